#pragma once

#include "model/Archivio.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace play {

// The evening 10eLotto of a Lotto draw: its numbers come from the numbers of the ten classic wheels, so
// every draw of the archive since the game began has one.

// The first day of the 10eLotto tied to the Lotto draws.
inline constexpr std::string_view InizioDieciELotto = "28/07/2009";
inline constexpr int NumeriDieciELotto = 20;
inline constexpr int NumeriExtra = 15;

// The 10eLotto of one draw: the 20 numbers and the 15 Extra ascending, the Numero Oro (Bari's first) and
// the Doppio Oro (Bari's first and second, in that order).
struct EstrazioneDieciELotto {
    std::array<std::uint8_t, NumeriDieciELotto> Numeri{};
    std::array<std::uint8_t, NumeriExtra> Extra{};
    std::uint8_t NumeroExtra = 0; // fewer than 15 only when the wheels hold too few different numbers
    std::array<std::uint8_t, 2> DoppioOro{};
    std::uint8_t Oro() const { return DoppioOro[0]; }
};

// The 10eLotto of the five numbers of the ten classic wheels of a draw (wheel order Bari … Venezia):
// the first and second numbers of every wheel, column by column; a number already taken is passed over
// and the walk goes on with the third numbers from Bari down, then the fourth and the fifth, until 20
// different numbers; the Extra are the next 15 different numbers of the same walk. False when the wheels
// do not make 20 different numbers or Bari is missing (a draw with wheels not drawn).
bool CalcolaDieciELotto(const std::array<std::array<std::int16_t, 5>, model::NumeroRuote>& ruote,
                        EstrazioneDieciELotto& risultato);

// The first draw of the archive with a 10eLotto (on or after 28/07/2009); NumeroEstrazioni + 1 when none.
int PrimaEstrazioneDieciELotto(const model::Archivio& archivio);

// The 10eLotto of draws inizio..fine (clamped to the draws that have one): Estrazioni[i] belongs to draw
// Prima + i; a draw that cannot make one (a wheel missing) has Valida false.
struct SerieDieciELotto {
    int Prima = 0;
    std::vector<EstrazioneDieciELotto> Estrazioni;
    std::vector<bool> Valida;
};
SerieDieciELotto DieciELottoDi(const model::Archivio& archivio, int inizio, int fine);

// Where a number is counted: among the 20, as Numero Oro, in the Doppio Oro, among the 15 Extra.
enum class Insieme { Venti, Oro, DoppioOro, Extra };
inline constexpr int NumeroInsiemi = 4;
inline constexpr std::array<std::string_view, NumeroInsiemi> NomiInsiemi{"10eLotto", "Oro", "Doppio Oro",
                                                                         "Extra"};
// The chance of a number in each of them in one draw: 20/90, 1/90, 2/90, 15/90 (the Extra come from the 70
// not among the 20: 70/90 × 15/70).
inline constexpr std::array<double, NumeroInsiemi> ProbabilitaInsiemi{20.0 / 90, 1.0 / 90, 2.0 / 90,
                                                                      15.0 / 90};

// The delay and presences of a number in one of them over a range of draws.
struct RitardoDieciELotto {
    int Presenze = 0;
    int RitardoAttuale = 0; // draws of the range after its last presence (all of them when never)
    int RitardoMassimo = 0; // the longest run of draws of the range without it, the current one included
    int Ultima = 0;         // its last draw in the range; 0 when never
};

// For every number 1..90 (slot 0 unused) and every Insieme, over the draws of the range that have a
// 10eLotto, and how many draws those are.
struct RitardiDieciELotto {
    int Estrazioni = 0;
    std::array<std::array<RitardoDieciELotto, NumeroInsiemi>, 91> Numeri{};
    // The presences chance alone gives in that many draws.
    double Attese(Insieme insieme) const {
        return Estrazioni * ProbabilitaInsiemi[static_cast<std::size_t>(insieme)];
    }
};
RitardiDieciELotto CalcolaRitardiDieciELotto(const SerieDieciELotto& serie);

// The tables as the window's grids show and copy them.
// Data, Estrazione, 10eLotto ("03-04-…"), Oro, Doppio Oro ("30-04"), Extra; then one row per valid draw.
std::vector<std::vector<std::string>> TestoSerieDieciELotto(const model::Archivio& archivio,
                                                            const SerieDieciELotto& serie);
// Two header rows (the Insieme over its four columns, then Numero, Presenze, Attese, Rit.Att, Rit.Max),
// then one row per number: for each Insieme its presences, the presences chance gives (one decimal,
// comma), the current and the longest delay.
std::vector<std::vector<std::string>> TestoRitardiDieciELotto(const RitardiDieciELotto& ritardi);

} // namespace play
