#pragma once

#include "tables/Tabella.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tables {

// The rarità beside a delay column: N of "1 su N" for an item of chance p on one wheel in one draw,
// missing where the delay is missing or 0.
Colonna ColonnaRarita(std::string nome);
void AggiungiRarita(Colonna& rarita, double p, std::optional<std::int64_t> ritardo);

// Puts a rarità column right after the delay column `ritardo`, its chance row by row from `p(riga)`.
template <typename Probabilita>
void AffiancaRarita(std::vector<Colonna>& colonne, const std::string& ritardo, const std::string& nome,
                    Probabilita p) {
    for (std::size_t c = 0; c < colonne.size(); ++c) {
        if (colonne[c].nome() != ritardo) {
            continue;
        }
        Colonna rarita = ColonnaRarita(nome);
        rarita.Riserva(colonne[c].size());
        for (std::size_t riga = 0; riga < colonne[c].size(); ++riga) {
            AggiungiRarita(rarita, p(riga),
                           colonne[c].Manca(riga) ? std::nullopt
                                                  : std::optional<std::int64_t>(colonne[c].Valore(riga)));
        }
        colonne.insert(colonne.begin() + static_cast<std::ptrdiff_t>(c) + 1, std::move(rarita));
        return;
    }
}

} // namespace tables
