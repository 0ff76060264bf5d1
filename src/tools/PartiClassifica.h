#pragma once

#include "tools/Classifiche.h"

#include <QString>

class QLabel;
class QWidget;

namespace platform {
class Griglia;
} // namespace platform

namespace tools {

// The pieces the delays and the hot-numbers windows share: their look, the ranking table `FgT`, the wheel
// strip `FgR`.

QString FoglioClassifiche();

// The table of 39 columns and 92 rows with its two header rows (codes merged, "Nu" and `etichettaValore`),
// bold headers and widths: 360 twips each number column, 380 each value column, `larghezzaTotali` for
// the value columns of "SEL" and "TUT" (0 keeps 380).
void PreparaTabellaClassifica(platform::Griglia& fgT, const QString& etichettaValore,
                              int larghezzaTotali = 0);

// Empties the data rows and writes the ranks, numbers and values of `testi`, with the table's colours.
void RiempiTabellaClassifica(platform::Griglia& fgT, const TabellaTesti& testi);

// The wheel strip: one row of the codes BA..NZ, only Bari marked.
platform::Griglia* CreaStrisciaRuote();
// Toggles a column of the strip between marked and unmarked.
void CommutaRuota(platform::Griglia& fgR, int colonna);
// The marks of the strip, wheels 0..10.
std::array<bool, 11> RuoteSegnate(const platform::Griglia& fgR);
// The "T" (mark all) and "X" (unmark all) labels.
QLabel* EtichettaTutte();
QLabel* EtichettaNessuna();

} // namespace tools
