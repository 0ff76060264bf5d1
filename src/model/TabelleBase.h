#pragma once

#include <array>
#include <cstdint>

namespace model {

// The small lookup tables of the 90 numbers shared by every tool (slots 1..90 used).
struct TabelleBase {
    std::array<std::int16_t, 100> Decina{};
    std::array<std::int16_t, 100> Cadenza{};
    std::array<std::int16_t, 100> Figura{};
    // CombinazioniPerSorte[s - 1][k - 1] = groups of sorte s contained in k numbers, C(k, s).
    std::array<std::array<std::uint8_t, 5>, 5> CombinazioniPerSorte{};
};

constexpr TabelleBase CreaTabelleBase() {
    TabelleBase t;
    for (int n = 1; n <= 90; ++n) {
        t.Decina[n] = static_cast<std::int16_t>(n / 10);
        t.Cadenza[n] = static_cast<std::int16_t>(n % 10);
        t.Figura[n] = static_cast<std::int16_t>(n % 9 == 0 ? 9 : n % 9);
    }
    t.Decina[90] = 0;
    for (int k = 1; k <= 5; ++k) {
        for (int s = 1; s <= k; ++s) {
            int c = 1;
            for (int i = 0; i < s; ++i) {
                c = c * (k - i) / (i + 1);
            }
            t.CombinazioniPerSorte[s - 1][k - 1] = static_cast<std::uint8_t>(c);
        }
    }
    return t;
}

inline constexpr TabelleBase ValoriBase = CreaTabelleBase();

} // namespace model
