#pragma once

// Hand-made archives that both the engine and the window tests of spies and groups read.

#include "Supporto.h"

#include <map>

namespace supporto {

// N draws dated 01/03/2021 onwards from the numbers of each wheel, draw by draw; a wheel whose numbers
// are all 0 in a draw is not drawn there.
template <std::size_t N>
std::vector<model::RigaEstrazione>
EstrazioniDiMarzo(const std::map<int, std::array<std::array<int, 5>, N>>& ruote) {
    std::vector<model::RigaEstrazione> righe(N);
    for (std::size_t i = 0; i < N; ++i) {
        righe[i].data = "0?/03/2021";
        righe[i].data[1] = static_cast<char>('1' + i);
        for (const auto& [w, estratti] : ruote) {
            if (estratti[i][0] != 0) {
                righe[i].ruote[static_cast<std::size_t>(w)] = storage::CampoRuota(estratti[i]);
            }
        }
    }
    return righe;
}

// Eight draws. On Bari 5 comes out in draws 1 (first extracted), 3 (second, with 53) and 7 (first); 10
// follows on Bari in draws 4 and 5, on Cagliari in 2, 5 and 8, on the Nazionale (drawn only in 3 and 6)
// in 3.
inline std::vector<model::RigaEstrazione> EstrazioniSpie() {
    return EstrazioniDiMarzo<8>({
        {0,
         {{{5, 10, 20, 30, 40},
           {7, 8, 9, 11, 12},
           {53, 5, 60, 61, 62},
           {10, 63, 64, 65, 66},
           {10, 67, 68, 69, 80},
           {44, 45, 46, 47, 48},
           {5, 86, 87, 88, 89},
           {1, 2, 3, 4, 6}}}},
        {1,
         {{{1, 2, 3, 4, 6},
           {10, 21, 22, 23, 24},
           {13, 14, 15, 16, 17},
           {25, 26, 27, 28, 29},
           {10, 36, 37, 38, 39},
           {50, 51, 52, 54, 55},
           {56, 57, 58, 59, 90},
           {10, 11, 12, 13, 14}}}},
        {model::RuotaNazionale, {{{}, {}, {10, 70, 71, 72, 73}, {}, {}, {81, 82, 83, 84, 85}, {}, {}}}},
    });
}

// Six draws on Bari, Cagliari and the Nazionale, which is drawn only in draws 2 and 5.
inline std::vector<model::RigaEstrazione> EstrazioniGruppi() {
    return EstrazioniDiMarzo<6>({
        {0,
         {{{10, 20, 30, 1, 2},
           {3, 4, 5, 6, 7},
           {81, 82, 83, 84, 85},
           {90, 80, 31, 32, 33},
           {11, 12, 13, 14, 16},
           {21, 22, 23, 24, 26}}}},
        {1,
         {{{11, 12, 13, 14, 15},
           {90, 9, 18, 27, 36},
           {21, 22, 23, 24, 25},
           {41, 42, 43, 44, 45},
           {10, 19, 28, 37, 46},
           {50, 51, 52, 53, 54}}}},
        {model::RuotaNazionale, {{{}, {40, 50, 51, 52, 53}, {}, {}, {60, 61, 62, 63, 64}, {}}}},
    });
}

} // namespace supporto
