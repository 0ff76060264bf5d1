#pragma once

#include "model/Colori.h"
#include "model/Ruote.h"

#include <QString>

#include <array>

class QLabel;

namespace platform {
class Griglia;
} // namespace platform

namespace session {

// The grids the windows' choices are made on, the wheel strip `FgR` and the board of the 90 numbers; what
// is chosen lives in the cell colours and is read back from them when a computation starts.

// The wheels chosen when the strip is made.
enum class RuoteIniziali { Bari, Tutte };

// The wheel strip `FgR`: one row of the codes BA..NZ in bold, `larghezza` pixels a column, shown whole and
// never taking the focus. A chosen wheel is green (0,255,0), the others white; a click on a wheel turns it
// from one to the other.
platform::Griglia* CreaStrisciaRuote(int larghezza, RuoteIniziali iniziali);
// The wheels chosen on the strip.
std::array<bool, model::NumeroRuote> RuoteScelte(const platform::Griglia& fgR);
// Colours the strip after `ruote`.
void ScegliRuote(platform::Griglia& fgR, const std::array<bool, model::NumeroRuote>& ruote);
// A "T" or "X" label beside the strip (ControlliIntervallo::setRuote gives it its action): 26 pixels
// square, bold and centred, on the background `sfondo` framed by `bordo`, with a pointing hand.
QLabel* EtichettaStriscia(const QString& testo, const char* nome, const QString& suggerimento,
                          const char* sfondo, const char* bordo);

// The board of the 90 numbers named `nome`: nine rows of ten, "1".."90" centred, `lato` pixels a column and
// `altezza` a row, shown whole, with a pointing hand, never taking the focus. What a click does is the
// window's.
platform::Griglia* CreaTabellone90(const char* nome, int lato, int altezza);
// The numbers 1..90 whose cell has the background `colore`.
std::array<bool, 100> NumeriSegnati(const platform::Griglia& tabellone, model::Colore colore);
// Every number back to white and not bold.
void PulisciTabellone(platform::Griglia& tabellone);

} // namespace session
