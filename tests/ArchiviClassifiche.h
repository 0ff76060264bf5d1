#pragma once

// Hand-made archives that both the engine and the window tests of the rankings read.

#include "Supporto.h"

#include <map>

namespace supporto {

// Six draws, dated 01/03/2021 to 06/03/2021. Ambo 1-2 comes out on Bari in draws 1 and 3, on Cagliari in 1
// and 4, on the Nazionale in 2; the Nazionale is drawn only in draws 2 and 5. Nothing else repeats across
// draws.
inline std::vector<model::RigaEstrazione> EstrazioniClassifica() {
    constexpr int BA = 0;
    constexpr int CA = 1;
    constexpr int NZ = model::RuotaNazionale;
    const std::map<int, std::array<std::array<int, 5>, 6>> ruote{
        {BA,
         {{{1, 2, 3, 4, 5},
           {20, 21, 22, 23, 24},
           {1, 2, 50, 51, 52},
           {70, 71, 72, 73, 74},
           {13, 14, 15, 16, 17},
           {25, 26, 27, 28, 29}}}},
        {CA,
         {{{1, 2, 10, 11, 12},
           {30, 31, 32, 33, 34},
           {60, 61, 62, 63, 64},
           {1, 2, 75, 76, 77},
           {35, 36, 37, 38, 39},
           {65, 66, 67, 68, 69}}}},
        {NZ, {{{}, {1, 2, 40, 41, 42}, {}, {}, {43, 44, 45, 46, 47}, {}}}},
    };
    std::vector<model::RigaEstrazione> righe(6);
    for (int i = 0; i < 6; ++i) {
        righe[static_cast<std::size_t>(i)].data = "0?/03/2021";
        righe[static_cast<std::size_t>(i)].data[1] = static_cast<char>('1' + i);
        for (const auto& [w, estratti] : ruote) {
            if (estratti[static_cast<std::size_t>(i)][0] != 0) {
                righe[static_cast<std::size_t>(i)].ruote[static_cast<std::size_t>(w)] =
                    storage::CampoRuota(estratti[static_cast<std::size_t>(i)]);
            }
        }
    }
    return righe;
}

// Five draws, dated 01/03/2005 to 05/03/2005, on Bari, Cagliari and Nazionale; Nazionale is not drawn in
// draws 2 to 4, the other wheels never. At draw 5 Bari has 2..5 four draws back, 6..10 three; Nazionale has
// 11..15 four draws back.
inline std::vector<model::RigaEstrazione> EstrazioniRitardi() {
    constexpr int BA = 0;
    constexpr int CA = 1;
    constexpr int NZ = model::RuotaNazionale;
    const std::vector<std::map<int, std::array<int, 5>>> giocate{
        {{BA, {1, 2, 3, 4, 5}}, {CA, {6, 7, 8, 9, 10}}, {NZ, {11, 12, 13, 14, 15}}},
        {{BA, {6, 7, 8, 9, 10}}, {CA, {1, 2, 3, 4, 5}}},
        {{BA, {1, 20, 21, 22, 23}}, {CA, {30, 31, 32, 33, 34}}},
        {{BA, {40, 41, 42, 43, 44}}, {CA, {1, 45, 46, 47, 48}}},
        {{BA, {50, 51, 52, 53, 54}}, {CA, {55, 56, 57, 58, 59}}, {NZ, {60, 61, 62, 63, 64}}},
    };
    std::vector<model::RigaEstrazione> righe;
    for (std::size_t i = 0; i < giocate.size(); ++i) {
        model::RigaEstrazione riga;
        riga.data = "0?/03/2005";
        riga.data[1] = static_cast<char>('1' + i);
        for (const auto& [w, numeri] : giocate[i]) {
            riga.ruote[static_cast<std::size_t>(w)] = storage::CampoRuota(numeri);
        }
        righe.push_back(riga);
    }
    return righe;
}

} // namespace supporto
