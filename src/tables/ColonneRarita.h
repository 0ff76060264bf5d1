#pragma once

#include "model/Rarita.h"
#include "tables/Tabella.h"

#include <optional>
#include <string>

namespace tables {

// Puts a rarità column right after the delay column `ritardo`: N of "1 su N" for an item of chance
// `p(riga)` on one wheel in one draw, missing where the delay is missing or 0.
template <typename Probabilita>
void AffiancaRarita(std::vector<Colonna>& colonne, const std::string& ritardo, const std::string& nome,
                    Probabilita p) {
    for (std::size_t c = 0; c < colonne.size(); ++c) {
        if (colonne[c].nome() != ritardo) {
            continue;
        }
        Colonna rarita = Colonna::Interi(nome, 8);
        rarita.Riserva(colonne[c].size());
        for (std::size_t riga = 0; riga < colonne[c].size(); ++riga) {
            rarita.Aggiungi(colonne[c].Manca(riga)
                                ? std::nullopt
                                : model::UnoSu(p(riga), static_cast<int>(colonne[c].Valore(riga))));
        }
        colonne.insert(colonne.begin() + static_cast<std::ptrdiff_t>(c) + 1, std::move(rarita));
        return;
    }
}

} // namespace tables
