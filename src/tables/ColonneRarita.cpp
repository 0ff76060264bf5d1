/*
 * Builds rarità columns: 8-wide whole-number columns holding the N of "1 su N", missing where the
 * delay is missing or not above zero.
 */
#include "tables/ColonneRarita.h"

#include "model/Rarita.h"

namespace tables {

Colonna ColonnaRarita(std::string nome) {
    return Colonna::Interi(std::move(nome), 8);
}

void AggiungiRarita(Colonna& rarita, double p, std::optional<std::int64_t> ritardo) {
    rarita.Aggiungi(ritardo && *ritardo > 0 ? model::UnoSu(p, static_cast<int>(*ritardo)) : std::nullopt);
}

} // namespace tables
