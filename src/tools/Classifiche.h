#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// The rankings of the 90 numbers shared by the delays and the hot numbers: one ranking per wheel, one for
// the wheels the user marked ("SEL") and one for the ten classic wheels ("TUT"), laid out side by side.

inline constexpr int NumeroGruppi = 13;
inline constexpr int GruppoSelezionate = 11; // "SEL": the wheels marked in the wheel strip
inline constexpr int GruppoTutte = 12;       // "TUT": Bari..Venezia, never Nazionale

// A value for each number of each group: [gruppo][n], n = 1..90 (slot 0 unused).
using Valori = std::array<int, 91>;
using ValoriGruppi = std::array<Valori, NumeroGruppi>;

// One row of a ranking.
struct Voce {
    int numero = 0;
    int valore = 0;
    friend bool operator==(const Voce&, const Voce&) = default;
};
using Classifica = std::array<Voce, 90>;

// The 90 numbers ranked on their value, descending unless `crescente`. Equal values keep ascending number
// order, so the same archive always gives the same table.
Classifica Ordina(const Valori& valori, bool crescente);

using TabellaTesti = std::vector<std::vector<std::string>>;

inline constexpr std::string_view FormatoTabellaClassifica =
    "Pos |BA|BA||CA|CA||FI|FI||GE|GE||MI|MI||NA|NA||PA|PA||RO|RO||TO|TO||VE|VE||NZ|NZ||SEL|SEL||TUT|TUT";
inline constexpr int ColonneTabellaClassifica = 39;
inline constexpr int RigheTabellaClassifica = 92; // two header rows and the 90 ranks

// The first column of a group in the table: its number; the value is in the next one, then a spacer.
constexpr int ColonnaNumero(int gruppo) {
    return 3 * gruppo + 1;
}

// The table `FgT` cell by cell, header rows included, as the window shows it and its copy button puts it on
// the clipboard: row 0 the codes, row 1 "Nu" and `etichettaValore` over every group, then rank i in row
// i + 1. A number that is not in `mostrati` (slots 1..90) leaves its two cells blank in every group.
TabellaTesti TestoTabellaClassifica(const ValoriGruppi& valori, bool crescente,
                                    std::string_view etichettaValore, const std::array<bool, 100>& mostrati);

// Every number shown.
std::array<bool, 100> TuttiINumeri();

} // namespace tools
