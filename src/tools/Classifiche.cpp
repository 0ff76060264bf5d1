/*
 * Ranks the 90 numbers of each group on their values and lays the thirteen rankings side by side
 * as a table of text cells. TestoTabellaClassifica calls Ordina once per group, writes the two
 * header rows and the rank column, and blanks the cells of numbers its mask hides. TuttiINumeri
 * gives the mask that hides none.
 */
#include "tools/Classifiche.h"

#include "model/Testo.h"

#include <algorithm>

namespace tools {

Classifica Ordina(const Valori& valori, bool crescente) {
    Classifica c;
    // Filled in ascending number order before a stable sort, so equal values keep that order.
    for (int n = 1; n <= 90; ++n) {
        c[static_cast<std::size_t>(n - 1)] = {n, valori[static_cast<std::size_t>(n)]};
    }
    if (crescente) {
        std::stable_sort(c.begin(), c.end(),
                         [](const Voce& a, const Voce& b) { return a.valore < b.valore; });
    } else {
        std::stable_sort(c.begin(), c.end(),
                         [](const Voce& a, const Voce& b) { return a.valore > b.valore; });
    }
    return c;
}

std::array<bool, 100> TuttiINumeri() {
    std::array<bool, 100> tutti{};
    std::fill(tutti.begin() + 1, tutti.begin() + 91, true);
    return tutti;
}

TabellaTesti TestoTabellaClassifica(const ValoriGruppi& valori, bool crescente,
                                    std::string_view etichettaValore, const std::array<bool, 100>& mostrati) {
    TabellaTesti t(RigheTabellaClassifica, std::vector<std::string>(ColonneTabellaClassifica));
    const auto codici = model::Dividi(FormatoTabellaClassifica, '|');
    for (std::size_t c = 0; c < codici.size(); ++c) {
        t[0][c] = std::string(codici[c]);
    }
    for (int g = 0; g < NumeroGruppi; ++g) {
        const auto cn = static_cast<std::size_t>(ColonnaNumero(g));
        t[1][cn] = "Nu";
        t[1][cn + 1] = std::string(etichettaValore);
        const Classifica classifica = Ordina(valori[static_cast<std::size_t>(g)], crescente);
        for (std::size_t i = 0; i < classifica.size(); ++i) {
            const Voce& v = classifica[i];
            // A hidden number still takes its rank. Its row stays blank in that group, and the
            // ranking is not closed up.
            if (mostrati[static_cast<std::size_t>(v.numero)]) {
                t[i + 2][cn] = std::to_string(v.numero);
                t[i + 2][cn + 1] = std::to_string(v.valore);
            }
        }
    }
    for (int i = 1; i <= 90; ++i) {
        t[static_cast<std::size_t>(i + 1)][0] = std::to_string(i);
    }
    return t;
}

} // namespace tools
