/*
 * Qt wrappers around the model's rarità results: the text of one rarità cell, the label under a
 * delays table, and the text of that label.
 */
#include "session/RigaCaso.h"

#include "platform/Stile.h"

#include <QLabel>

namespace session {

QString TestoRarita(double p, std::optional<int> ritardo) {
    // With no delay the text is an empty QString; otherwise the model's text is converted from its
    // std::string.
    return ritardo ? QString::fromStdString(model::TestoRarita(p, *ritardo)) : QString();
}

QLabel* EtichettaCaso() {
    auto* etichetta = platform::Etichetta({}, "Didascalia", "LabelCaso");
    etichetta->setWordWrap(true);
    // The line follows the table's width and never widens the window.
    etichetta->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    etichetta->setToolTip(QString(SpiegazioneRarita) +
                          "\nIl ritardo più lungo fra molti elementi è, per il solo caso, ben più lungo di "
                          "quello di uno solo: la riga lo confronta con quanto dà il caso.");
    return etichetta;
}

void ScriviRigaCaso(QLabel& etichetta, std::span<const model::ElementiSeguiti> elementi, int estrazioni,
                    const model::RitardoPiuAlto& alto) {
    // The whole text is replaced at each call, so nothing from the previous computation survives.
    etichetta.setText(QString::fromStdString(model::RigaCaso(elementi, estrazioni, alto)));
}

} // namespace session
