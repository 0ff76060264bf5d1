#include "play/VerificaGiocate.h"

#include "model/Date.h"
#include "play/Importi.h"

#include <algorithm>
#include <tuple>

namespace play {

namespace {

// The wins of one bet in draw `d`, appended to `vincite`; true when there is one.
bool VinciteNellEstrazione(const model::Archivio& archivio, const GiocataInGioco& g, int numeroGiocata, int d,
                           const std::array<bool, 91>& giocato, const TabellaPremi& premi,
                           std::vector<Vincita>& vincite) {
    const int numeri = static_cast<int>(g.giocata.Numeri.size());
    const int ruote = g.giocata.NumeroRuote();
    bool vinto = false;
    for (int w = 0; w < model::NumeroRuote; ++w) {
        if (!g.giocata.Ruote[static_cast<std::size_t>(w)]) {
            continue;
        }
        std::vector<int> presi;
        for (const std::int16_t n :
             archivio.Estrazioni[static_cast<std::size_t>(d)][static_cast<std::size_t>(w)]) {
            if (n >= 1 && n <= 90 && giocato[static_cast<std::size_t>(n)]) {
                presi.push_back(n);
            }
        }
        const int m = static_cast<int>(presi.size());
        if (m == 0) {
            continue;
        }
        std::sort(presi.begin(), presi.end());
        for (int sorte = 1; sorte <= std::min(m, NumeroSorti); ++sorte) {
            const std::int64_t puntata = g.giocata.Puntate[static_cast<std::size_t>(sorte - 1)];
            if (puntata == 0) {
                continue;
            }
            vincite.push_back(
                {numeroGiocata, d, w, sorte, presi, CalcolaPremio(premi, sorte, puntata, numeri, m, ruote)});
            vinto = true;
        }
    }
    return vinto;
}

} // namespace

EsitoVerifica VerificaGiocate(const model::Archivio& archivio, std::span<const GiocataInGioco> giocate,
                              const TabellaPremi& premi) {
    EsitoVerifica esito;
    std::array<std::int64_t, NumeroSorti> giocato{};
    for (std::size_t i = 0; i < giocate.size(); ++i) {
        const GiocataInGioco& g = giocate[i];
        std::array<bool, 91> numeri{};
        for (const int n : g.giocata.Numeri) {
            numeri[static_cast<std::size_t>(n)] = true;
        }
        const int inizio = std::max(g.Inizio, 1);
        const int fine = static_cast<int>(
            std::min<long long>(static_cast<long long>(inizio) + g.Colpi - 1, archivio.NumeroEstrazioni));
        for (int d = inizio; d <= fine; ++d) {
            ++esito.Giocate;
            esito.Spesa += g.giocata.Costo();
            for (int k = 0; k < NumeroSorti; ++k) {
                giocato[static_cast<std::size_t>(k)] += g.giocata.Puntate[static_cast<std::size_t>(k)];
            }
            const bool vinto =
                VinciteNellEstrazione(archivio, g, static_cast<int>(i) + 1, d, numeri, premi, esito.Vincite);
            if (vinto && g.FinoAllaVincita) {
                break;
            }
        }
    }
    std::stable_sort(esito.Vincite.begin(), esito.Vincite.end(), [](const Vincita& a, const Vincita& b) {
        return std::tie(a.Estrazione, a.NumeroGiocata, a.Ruota, a.Sorte) <
               std::tie(b.Estrazione, b.NumeroGiocata, b.Ruota, b.Sorte);
    });
    for (const Vincita& v : esito.Vincite) {
        esito.Lordo += v.premio.Lordo;
        esito.Netto += v.premio.Netto;
    }
    for (int k = 1; k <= NumeroSorti; ++k) {
        esito.NettoAtteso += NettoAtteso(premi, k, giocato[static_cast<std::size_t>(k - 1)]);
    }
    return esito;
}

int PrimaEstrazioneDal(const model::Archivio& archivio, std::string_view data) {
    // The dates ascend with the draws: the ISO texts compare as the dates do.
    const std::string cercata = model::DataInIso(data);
    int primo = 1;
    int oltre = archivio.NumeroEstrazioni + 1;
    while (primo < oltre) {
        const int mezzo = primo + (oltre - primo) / 2;
        if (model::DataInIso(archivio.DateEstrazioni[static_cast<std::size_t>(mezzo)]) < cercata) {
            primo = mezzo + 1;
        } else {
            oltre = mezzo;
        }
    }
    return primo;
}

std::vector<std::vector<std::string>> TestoVincite(const model::Archivio& archivio,
                                                   const EsitoVerifica& esito) {
    std::vector<std::vector<std::string>> righe;
    righe.reserve(esito.Vincite.size() + 1);
    righe.push_back({"Giocata", "Estrazione", "Data", "Ruota", "Sorte", "Presi", "Lordo", "Netto"});
    for (const Vincita& v : esito.Vincite) {
        righe.push_back({std::to_string(v.NumeroGiocata), std::to_string(v.Estrazione),
                         archivio.DateEstrazioni[static_cast<std::size_t>(v.Estrazione)],
                         std::string(model::NomiRuote[static_cast<std::size_t>(v.Ruota)]),
                         std::string(NomiSorti[static_cast<std::size_t>(v.Sorte - 1)]), TestoNumeri(v.Presi),
                         TestoImporto(v.premio.Lordo), TestoImporto(v.premio.Netto)});
    }
    return righe;
}

std::vector<std::vector<std::string>> TestoTotali(const EsitoVerifica& esito) {
    return {{"Spesa", TestoImporto(esito.Spesa)},
            {"Vinto lordo", TestoImporto(esito.Lordo)},
            {"Vinto netto", TestoImporto(esito.Netto)},
            {"Saldo", TestoImporto(esito.Saldo())}};
}

} // namespace play
