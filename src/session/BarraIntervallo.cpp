/*
 * Builds the widgets of a range bar and places them along a grid row or a box row. CreaBarra
 * always makes the scroll bar and caption, and makes each picture button only when its name is
 * given. InOrdine drops the missing widgets, so the layout functions place only what exists.
 * DisponiInizioEFine builds the usual start/end pair and hands both bars to a ControlliIntervallo
 * for their behaviour.
 */
#include "session/BarraIntervallo.h"

#include "platform/Figure.h"
#include "platform/Stile.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

#include <vector>

namespace session {

namespace {

QToolButton* Pulsante(const char* nome, platform::Figura figura, const char* suggerimento) {
    // A null name yields a null button, which InOrdine and ControlliIntervallo both skip.
    return nome != nullptr ? platform::PulsanteFigura(nome, figura, suggerimento) : nullptr;
}

// The widgets after the title, in their order on screen.
std::vector<QWidget*> InOrdine(const ControlliBarra& c) {
    std::vector<QWidget*> widget;
    // The casts give the braced list one element type. The order here is the order on screen.
    for (QWidget* w : {c.prima, static_cast<QWidget*>(c.barra), c.ultima, c.indice, c.data,
                       static_cast<QWidget*>(c.didascalia)}) {
        if (w != nullptr) {
            widget.push_back(w);
        }
    }
    return widget;
}

} // namespace

ControlliBarra CreaBarra(const NomiBarra& nomi, const QString& suggerimento, int larghezza) {
    ControlliBarra c;
    c.barra = new QScrollBar(Qt::Horizontal);
    c.barra->setObjectName(nomi.barra);
    c.barra->setMinimumWidth(larghezza);
    c.didascalia = platform::Etichetta({}, "Intervallo", nomi.didascalia);
    c.suggerimento = suggerimento;
    c.prima = Pulsante(nomi.prima, platform::Figura::Prima, "Prima estrazione");
    c.ultima = Pulsante(nomi.ultima, platform::Figura::Ultima, "Ultima estrazione");
    c.indice = Pulsante(nomi.indice, platform::Figura::Indice, "Scelta per numero indice");
    c.data = Pulsante(nomi.data, platform::Figura::Data, "Ricerca per data");
    return c;
}

void DisponiBarra(QGridLayout& griglia, int riga, const QString& titolo, const ControlliBarra& c) {
    griglia.addWidget(platform::Etichetta(titolo, "Titolo"), riga, 0);
    int colonna = 1;
    // Columns are used one per present widget, so without a first button the scroll bar lands in
    // column 1.
    for (QWidget* w : InOrdine(c)) {
        griglia.addWidget(w, riga, colonna++);
    }
}

void DisponiInizioEFine(QGridLayout& griglia, int riga, const QString& titoloInizio,
                        const QString& titoloFine, ControlliIntervallo& intervallo, int larghezza) {
    const ControlliBarra inizio =
        CreaBarra({"HsInizio", "LabelInizio", "Command14", "Command15", "Command16", "Command17"},
                  "Estrazione iniziale", larghezza);
    const ControlliBarra fine =
        CreaBarra({"HsFine", "LabelFine", "Command12", "Command9", "Command10", "Command13"},
                  "Estrazione finale", larghezza);
    DisponiBarra(griglia, riga, titoloInizio, inizio);
    DisponiBarra(griglia, riga + 1, titoloFine, fine);
    // Both bars have all their buttons, so each scroll bar sits in column 2 (title, first, bar)
    // and takes the spare width.
    griglia.setColumnStretch(2, 1);
    intervallo.setInizio(inizio);
    intervallo.setFine(fine);
}

void DisponiBarra(QBoxLayout& riga, const QString& titolo, const ControlliBarra& c) {
    riga.addWidget(platform::Etichetta(titolo, "Titolo"));
    for (QWidget* w : InOrdine(c)) {
        // Only the bar gets a stretch factor, so it absorbs the row's spare width.
        riga.addWidget(w, w == c.barra ? 1 : 0);
    }
}

} // namespace session
