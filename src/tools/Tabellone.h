#pragma once

#include "model/Archivio.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// Cell texts of a table, row by row, header rows included.
using TabellaTesti = std::vector<std::vector<std::string>>;

// The analytic table ("grattacielo"): walking back from an end draw, each row shows only the numbers met
// for the first time in the walk, in the column of their wheel and extraction position.
inline constexpr int ColonneTabellone = 58;
inline constexpr int ColonnaDistanza = 1;
inline constexpr int ColonnaQN = 57;

// Grid column of wheel w (0..10) and extraction position k (1..5).
constexpr int ColonnaTabellone(int ruota, int posizione) {
    return 5 * ruota + posizione + 1;
}

// A cell of the walk with no number: the number there is not new, or the wheel was not drawn that day.
inline constexpr std::int16_t CellaVuota = -1;

// One draw walked: the numbers new in the walk (CellaVuota elsewhere), indexed 5w + k − 1.
struct RigaTabellone {
    std::int16_t Estrazione = 0;
    int Distanza = 0; // 0 for the end draw, 1 for the draw before it, ...
    std::array<std::int16_t, 55> Valori{};
    bool Nuovi = false; // the draw brought at least one new value
    int QN = 0;         // cells holding a number above 0

    RigaTabellone() { Valori.fill(CellaVuota); }
};

struct Tabellone {
    std::vector<RigaTabellone> Righe; // in walk order: the end draw first
    int Coppie = 0;                   // wheel–number pairs met (numbers 1..90)
    int CoppieAttese = 0;             // 90 for each wheel drawn at least once up to the end draw
};

// The walk from `posizioneFine` (a place in the model archive, kept within it) back to the draw where
// the last wheel–number pair is met (the 990th once every wheel is drawn), or to the draw where the draws
// of a wheel with numbers never drawn begin (the Nazionale's first months), or to position 1. A wheel not
// drawn on a date has no number there: its cells stay empty and count neither among the pairs nor in QN,
// so a wartime gap or the years before the Nazionale never end the walk before every real number has its
// row.
Tabellone CostruisciTabellone(const model::Archivio& archivio, int posizioneFine);

// The grid texts: the header row (the wheel names over their five columns, "QN") and one row per draw
// walked, end draw first, or oldest draw first when `decrescente`.
TabellaTesti TestoTabellone(const model::Archivio& archivio, const Tabellone& tabellone, bool decrescente);

} // namespace tools
