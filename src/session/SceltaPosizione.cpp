/*
 * Builds the position list and reads it back; the item index is the position itself.
 */
#include "session/SceltaPosizione.h"

#include <QComboBox>

#include <algorithm>

namespace session {

QComboBox* CreaSceltaPosizione() {
    auto* scelta = new QComboBox;
    scelta->setObjectName("ComboPosizione");
    scelta->addItem(QStringLiteral("tutte"));
    for (int p = 1; p <= 5; ++p) {
        scelta->addItem(QStringLiteral("%1° estratto").arg(p));
    }
    scelta->setToolTip(QStringLiteral("Conta solo i numeri estratti in questa posizione, o in tutte"));
    return scelta;
}

int PosizioneScelta(const QComboBox& scelta) {
    // "tutte" is item 0 and "p° estratto" is item p. currentIndex() is -1 when nothing is
    // selected, and the clamp turns that into 0, meaning every position.
    return std::max(0, scelta.currentIndex());
}

} // namespace session
