#pragma once

#include "model/Archivio.h"
#include "tools/Classifiche.h"

#include <array>

namespace tools {

// How many times each number came out on each wheel over a range of draws (its presences).

struct ParametriPresenze {
    int EstrazioneInizio = 1; // draw indices, both inclusive
    int EstrazioneFine = 1;
    std::array<bool, model::NumeroRuote> RuoteSelezionate{};                       // the wheels of "SEL"
    std::array<bool, 6> PosizioniSelezionate{false, true, true, true, true, true}; // positions 1..5
};

// Groups 0..10 the wheels, 11 the sum over the selected wheels, 12 the sum over the ten classic wheels. A
// wheel not drawn in a draw (first number 0) adds nothing for it. The range is brought within the archive;
// a start after the end counts nothing.
ValoriGruppi RicavaPresenzeNumeri(const model::Archivio& archivio, const ParametriPresenze& p);

// The presences a fair draw gives each number over the same range, group by group: on a wheel, one
// number in 90 at each selected position of every draw where that wheel was drawn (the Nazionale only on
// its own draws); "SEL" and "TUT" the sums over their wheels. It is the mean of the group's presences,
// worked out from the draws alone.
std::array<double, NumeroGruppi> PresenzeAttese(const model::Archivio& archivio, const ParametriPresenze& p);

} // namespace tools
