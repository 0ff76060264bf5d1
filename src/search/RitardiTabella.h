#pragma once

#include "model/Archivio.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace search {

inline constexpr std::string_view IntestazioneRitardiTabella = "Pr |BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ";
inline constexpr std::int16_t MaiEstratto = -1;
inline constexpr std::string_view TestoMaiEstratto = "-";

// The delay of every number on every wheel at one draw of find numbers: Ritardi[n][w] counts the draws of
// the model archive after the last one in which n came out on wheel w, up to the shown one (0 when it came
// out in the shown draw); MaiEstratto when it never came out up to there.
struct RitardiTabella {
    std::array<std::array<std::int16_t, model::NumeroRuote>, 91> Ritardi{};
};

// The delays at `posizione` of the model archive (kept within it), counting only the extraction
// positions 1..5 marked in `posizioni`.
RitardiTabella CalcolaRitardiTabella(const model::Archivio& archivio, int posizione,
                                     const std::array<bool, 6>& posizioni);

// The delay table: header and rows 1..90 (the number, then its delay on each wheel, "-" for never).
std::vector<std::vector<std::string>> TestoRitardiTabella(const RitardiTabella& ritardi);

} // namespace search
