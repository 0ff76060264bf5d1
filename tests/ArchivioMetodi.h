#pragma once

// Hand-made archives whose method cases are known by hand, for the engine, command line and window tests
// of methods.

#include "Supporto.h"

#include <map>
#include <string>

namespace supporto {

// Eight draws, 02/01/2024 to 18/01/2024; every wheel holds 80-84 except Bari, Cagliari and the Nazionale:
//
//   draw  Bari            Cagliari   Nazionale         somma BA:1,CA:1 + 0
//   1     10 20 30 40 50  05 …       —                 15
//   2     15 …            —          —                 none (Cagliari missing)
//   3     01 02 03 04 05  01 …       60 61 62 63 64    02
//   4     06 07 08 09 11  08 …       65 …              14
//   5     02 12 13 16 17  40 …       02 66 67 68 69    42
//   6     18 19 21 22 23  89 …       70 …              17
//   7     24 25 26 27 28  66 …       75 …              90
//   8     90 33 29 31 32  03 …       17 76 77 78 79    03
//
// Played on Bari and the Nazionale for 2 colpi up to draw 8, the cases are draws 1, 3, 4, 5, 6: 15 wins at
// colpo 1 on Bari; 02 at colpo 2 on both wheels; 14 and 42 are lost; 17 wins at colpo 2 on the Nazionale.
// Draw 7 is too close to the end to be a case, though its 90 comes out at draw 8; the forecast is 03.
inline std::vector<model::RigaEstrazione> EstrazioniMetodi() {
    constexpr int BA = 0;
    constexpr int CA = 1;
    constexpr int NZ = model::RuotaNazionale;
    const std::array<std::string, 8> date{"02/01/2024", "04/01/2024", "06/01/2024", "09/01/2024",
                                          "11/01/2024", "13/01/2024", "16/01/2024", "18/01/2024"};
    const std::array<std::map<int, std::array<int, 5>>, 8> diverse{{
        {{BA, {10, 20, 30, 40, 50}}, {CA, {5, 85, 86, 87, 88}}, {NZ, {0, 0, 0, 0, 0}}},
        {{BA, {15, 85, 86, 87, 88}}, {CA, {0, 0, 0, 0, 0}}, {NZ, {0, 0, 0, 0, 0}}},
        {{BA, {1, 2, 3, 4, 5}}, {CA, {1, 85, 86, 87, 88}}, {NZ, {60, 61, 62, 63, 64}}},
        {{BA, {6, 7, 8, 9, 11}}, {CA, {8, 85, 86, 87, 88}}, {NZ, {65, 85, 86, 87, 88}}},
        {{BA, {2, 12, 13, 16, 17}}, {CA, {40, 85, 86, 87, 88}}, {NZ, {2, 66, 67, 68, 69}}},
        {{BA, {18, 19, 21, 22, 23}}, {CA, {89, 85, 86, 87, 88}}, {NZ, {70, 85, 86, 87, 88}}},
        {{BA, {24, 25, 26, 27, 28}}, {CA, {66, 85, 86, 87, 88}}, {NZ, {75, 85, 86, 87, 88}}},
        {{BA, {90, 33, 29, 31, 32}}, {CA, {3, 85, 86, 87, 88}}, {NZ, {17, 76, 77, 78, 79}}},
    }};
    return EstrazioniDiverse(date, diverse);
}

// Twenty-one draws from 01/03/2024 on Bari alone, except draw 12, where Bari is missing (Cagliari holds
// 01-05). The k-th draw holding Bari (k = 1..18) holds 5k−4 … 5k, so that every number has come out by draw
// 19; draw 20 holds 01-05 again and draw 21 holds 06-10. The ritardatario of Bari is 5d+1 at draw d < 12
// (the smallest number never drawn), none at 12, 61 at 13, 1 at 19 (01-05 drawn longest ago, the smaller
// wins the tie), 6 at 20, 11 at 21.
inline std::vector<model::RigaEstrazione> EstrazioniRitardatario() {
    std::vector<model::RigaEstrazione> righe;
    std::chrono::sys_days giorno{std::chrono::year{2024} / 3 / 1};
    int k = 0;
    for (int i = 1; i <= 21; ++i, giorno += std::chrono::days{2}) {
        const std::string data = model::TestoData(std::chrono::year_month_day{giorno});
        if (i == 12) {
            righe.push_back(Estrazione(data, {1, 2, 3, 4, 5}, {1}));
            continue;
        }
        const int primo = (++k - 1) % 18 * 5 + 1;
        righe.push_back(Estrazione(data, {primo, primo + 1, primo + 2, primo + 3, primo + 4}, {0}));
    }
    return righe;
}

} // namespace supporto
