#pragma once

#include "tools/Classifiche.h"

#include <QString>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace platform {
class Griglia;
} // namespace platform

namespace session {
class ControlliIntervallo;
} // namespace session

namespace tools {

// The pieces the delays and the hot-numbers windows share: their look, the ranking table `FgT`, and their
// wheel strip `FgR` with its "T" and "X" labels, which the spies and the groups windows use too.

QString FoglioClassifiche();

// The table of 39 columns and 92 rows with its two header rows (codes merged, "Nu" and `etichettaValore`),
// bold headers and widths: 360 twips each number column, 380 each value column, `larghezzaTotali` for
// the value columns of "SEL" and "TUT" (0 keeps 380).
void PreparaTabellaClassifica(platform::Griglia& fgT, const QString& etichettaValore,
                              int larghezzaTotali = 0);

// The "Tabella" tab of these windows: the title `titolo` and the button `Command24`, which copies the
// table, above the ranking table `fgT`.
QWidget* SchedaTabellaClassifica(platform::Griglia* fgT, const QString& titolo);

// Empties the data rows and writes the ranks, numbers and values of `testi`, with the table's colours.
void RiempiTabellaClassifica(platform::Griglia& fgT, const TabellaTesti& testi);

// What a chart of a group shows, for its titles: the wheel's name, "ruote segnate" or "dieci ruote da Bari
// a Venezia".
QString NomeGruppo(int gruppo);

// The wheel strip of these windows: 36 pixels a wheel, Bari chosen, a pointing hand and a tool tip.
platform::Griglia* CreaStrisciaRuote();
// The "T" (choose all) and "X" (choose none) labels.
QLabel* EtichettaTutte();
QLabel* EtichettaNessuna();
// A row of the title `titolo`, the "T" and "X" labels and the wheel strip `striscia`, the labels handed
// with the strip to the range controls `intervallo`, which work them.
QHBoxLayout* RigaRuote(const QString& titolo, platform::Griglia* striscia,
                       session::ControlliIntervallo& intervallo);

} // namespace tools
