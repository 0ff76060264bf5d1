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

} // namespace tools
