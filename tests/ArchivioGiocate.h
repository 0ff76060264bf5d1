#pragma once

// A hand-made archive with a known win of every sorte, and the bets that win it, for the engine, command
// line and window tests of played bets.

#include "Supporto.h"

#include "play/FileGiocate.h"
#include "storage/FileEstrazioni.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>

namespace supporto {

// Four draws, 02/01/2024 to 09/01/2024. Every wheel holds 80-84 except:
// draw 1: Bari 05 01 02 70 71, the Nazionale not drawn;
// draw 2: Roma 11 12 13 60 61, Nazionale 21 22 23 24 62;
// draw 3: Bari 31 32 33 34 35;
// draw 4: Bari 05 72 73 74 75, Cagliari 90 01 76 77 78.
inline std::vector<model::RigaEstrazione> EstrazioniGiocate() {
    constexpr int BA = 0;
    constexpr int CA = 1;
    constexpr int RO = 7;
    constexpr int NZ = model::RuotaNazionale;
    const std::array<std::string, 4> date{"02/01/2024", "04/01/2024", "06/01/2024", "09/01/2024"};
    const std::array<std::map<int, std::array<int, 5>>, 4> diverse{{
        {{BA, {5, 1, 2, 70, 71}}, {NZ, {0, 0, 0, 0, 0}}},
        {{RO, {11, 12, 13, 60, 61}}, {NZ, {21, 22, 23, 24, 62}}},
        {{BA, {31, 32, 33, 34, 35}}},
        {{BA, {5, 72, 73, 74, 75}}, {CA, {90, 1, 76, 77, 78}}},
    }};
    return EstrazioniDiverse(date, diverse);
}

// The bets file of six bets that win on that archive: an estratto, an ambo with three numbers on two
// wheels, a terno and an ambo with four numbers on the ten classic wheels, a quaterna on the Nazionale, a
// cinquina with six numbers on two wheels, and an estratto whose prize ends in half a cent.
inline const std::string FileSeiGiocate = "# le giocate della settimana\n"
                                          "Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina\n"
                                          "05\tBA\t1\t\t\t\t\n"
                                          "01-02-90\tBA,CA\t0\t1,00\t0\t0\t0\n"
                                          "11-12-13-14\tTU\t\t0.50\t2\t\t\n"
                                          "21-22-23-24\tNZ\t\t\t\t1\t\n"
                                          "31-32-33-34-35-36\tBA,CA\t\t\t\t\t0,10\n"
                                          "05\tBA\t0,50\n";

// Each bets file made of the header of the seven fixed columns, then `coda` and a line end, is refused with
// a message holding `difetto`.
inline void FileGiocateRifiutati(std::span<const std::pair<std::string, std::string>> casi) {
    const std::string intestazione = "Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina";
    for (const auto& [coda, difetto] : casi) {
        try {
            play::LeggiTestoGiocate(intestazione + coda + "\n");
            ADD_FAILURE() << coda << ": accepted";
        } catch (const storage::ErroreFormatoFile& e) {
            EXPECT_NE(std::string(e.what()).find(difetto), std::string::npos) << e.what();
        }
    }
}

} // namespace supporto
