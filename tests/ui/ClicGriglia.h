#pragma once

// Real mouse clicks on the cells of a grid, given in the grid's own coordinates (fixed rows counted), and
// what a board or a wheel strip shows as chosen.

#include "model/Colori.h"
#include "model/Ruote.h"
#include "platform/Griglia.h"

#include <QTest>

#include <vector>

namespace supporto {

inline void ClicCella(platform::Griglia& griglia, int riga, int colonna) {
    const QRect cella = griglia.visualRect(griglia.model()->index(riga - griglia.righeFisse(), colonna));
    QTest::mouseClick(griglia.viewport(), Qt::LeftButton, {}, cella.center());
}

// A double click as the mouse makes it: a first click, then the second one.
inline void DoppioClicCella(platform::Griglia& griglia, int riga, int colonna) {
    ClicCella(griglia, riga, colonna);
    const QRect cella = griglia.visualRect(griglia.model()->index(riga - griglia.righeFisse(), colonna));
    QTest::mouseDClick(griglia.viewport(), Qt::LeftButton, {}, cella.center());
}

// The numbers marked yellow on a board of the 90 numbers (ten to a row).
inline std::vector<int> NumeriSegnati(const platform::Griglia& tabellone) {
    std::vector<int> segnati;
    for (int n = 1; n <= 90; ++n) {
        if (tabellone.sfondo((n - 1) / 10, (n - 1) % 10) == model::GialloSelezione) {
            segnati.push_back(n);
        }
    }
    return segnati;
}

// The wheels marked green on a wheel strip.
inline std::vector<int> RuoteSegnate(const platform::Griglia& striscia) {
    std::vector<int> segnate;
    for (int w = 0; w < model::NumeroRuote; ++w) {
        if (striscia.sfondo(0, w) == model::VerdeSelezione) {
            segnate.push_back(w);
        }
    }
    return segnate;
}

} // namespace supporto
