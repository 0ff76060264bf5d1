#pragma once

#include <array>
#include <cstdint>

namespace model {

// The shared analysis filters: each tool overwrites them from its own controls just before it computes.
struct Filtri {
    std::array<bool, 12> RuoteSelezionate = Tutti<12>();     // wheels 0..10, slot 11 = "Tutte"
    std::array<bool, 6> PosizioniSelezionate = Tutti<6>();   // positions 1..5
    std::array<bool, 100> NumeriSelezionati = Tutti<100>();  // numbers 1..90
    std::int16_t ModoPresenze = 1;

private:
    template <std::size_t N>
    static constexpr std::array<bool, N> Tutti() {
        std::array<bool, N> a{};
        a.fill(true);
        return a;
    }
};

// The position flags of a position choice: every position for 0 ("tutte"), only the n-th extracted for
// n = 1..5.
inline std::array<bool, 6> PosizioniDi(int posizione) {
    std::array<bool, 6> posizioni{};
    for (int p = 1; p <= 5; ++p) {
        posizioni[static_cast<std::size_t>(p)] = posizione == 0 || posizione == p;
    }
    return posizioni;
}

// Resets the filters the main window sets when it opens: every wheel selected, presence mode 1.
inline void SettaValoriBase(Filtri& filtri) {
    filtri.RuoteSelezionate.fill(true);
    filtri.ModoPresenze = 1;
}

} // namespace model
