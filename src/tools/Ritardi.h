#pragma once

#include "model/Archivio.h"
#include "tools/Classifiche.h"

#include <array>
#include <string_view>

namespace tools {

// The current delays of the 90 numbers at an end draw, wheel by wheel and on groups of wheels.
//
// The delay of number n on a wheel at end draw E is E - d, d being the latest draw up to E in which n came
// out on that wheel at a selected position. Draws in which the wheel was not drawn (its first number is 0)
// are skipped but still count in the distance. A number drawn in E, or never drawn up to E, has delay 0.

struct ParametriRitardi {
    int EstrazioneFine = 1;                                  // a draw index, 1..NumeroEstrazioni
    std::array<bool, model::NumeroRuote> RuoteSelezionate{}; // the wheels of "SEL"
    std::array<bool, 6> PosizioniSelezionate{false, true, true, true, true, true}; // positions 1..5
};

// The delays of every number on the set of wheels `ruote` taken together: the latest draw in which it came
// out on any of them. The backward scan stops as soon as all 90 numbers have been met.
Valori RitardiSuRuote(const model::Archivio& archivio, int fine,
                      const std::array<bool, model::NumeroRuote>& ruote,
                      const std::array<bool, 6>& posizioni);

// Groups 0..10 the wheels (`RitardiNumeri`), 11 the selected wheels, 12 the ten classic wheels. An end
// draw outside the archive is brought back within it.
ValoriGruppi RicavaRitardi(const model::Archivio& archivio, const ParametriRitardi& p);

// The chance that a number comes out in one draw on the wheels of group g (0..12) at the selected positions,
// under fair draws.
double ProbabilitaGruppoRitardi(const ParametriRitardi& p, int gruppo);

// The chart of one wheel: its 30 most delayed numbers, always in descending order, and the largest delay.
struct Grafico30 {
    std::array<Voce, 30> barre{};
    int massimo = 0;
};
Grafico30 RicavaDati1(const ValoriGruppi& ritardi, int ruota);

// The three most delayed numbers of each wheel and the largest of those 33 delays.
struct TreRitardati {
    std::array<std::array<Voce, 3>, model::NumeroRuote> ruote{};
    int massimo = 0;
};
TreRitardati RicavaDati2(const ValoriGruppi& ritardi);

// The part of a cell a bar fills for `valore` when the longest bar is `massimo`: 0 when `massimo` is 0.
double Riempimento(int valore, int massimo);

// The numbers typed for "Solo numeri selezionati": whole numbers 1..90 separated by commas, semicolons or
// blanks. Throws model::Errore with a message for the user when a piece is not such a number or the text
// holds none.
std::array<bool, 100> LeggiFiltroNumeri(std::string_view testo);

} // namespace tools
