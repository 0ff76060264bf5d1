#pragma once

#include <array>
#include <cstdint>

namespace model {

// A colour as red, green and blue, the way every grid of the program reports its cells.
struct Colore {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Colore, Colore) = default;
};

inline constexpr Colore Bianco{255, 255, 255};
inline constexpr Colore Rosso{255, 0, 0};
inline constexpr Colore Blu{0, 0, 255};
inline constexpr Colore VerdeSelezione{0, 255, 0};
inline constexpr Colore GialloSelezione{255, 255, 0};

// Backgrounds of a hit by its size: slot k for k numbers out of five (slot 0 unused).
inline constexpr std::array<Colore, 6> ColoriBase{
    Colore{255, 255, 255}, Colore{128, 255, 128}, Colore{255, 255, 0},
    Colore{255, 192, 128}, Colore{192, 192, 255}, Colore{255, 128, 255}};

inline constexpr Colore ColoreGialloChiaro{255, 255, 192};
inline constexpr Colore ColoreGiallo{255, 255, 128};
inline constexpr Colore ColoreVerdeChiaro{192, 255, 192};
inline constexpr Colore ColoreVerde{128, 255, 128};
inline constexpr Colore ColoreVerdeScuro{0, 192, 0};
inline constexpr Colore ColoreArancioChiaro{255, 224, 192};
inline constexpr Colore ColoreArancio{255, 192, 128};
inline constexpr Colore ColoreAzzurroChiaro{192, 255, 255};
inline constexpr Colore ColoreRossoChiaro{255, 192, 192};

} // namespace model
