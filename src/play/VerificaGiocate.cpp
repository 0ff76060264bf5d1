#include "play/VerificaGiocate.h"

#include "model/Date.h"
#include "play/Importi.h"

#include <algorithm>

namespace play {

namespace {

// A bet ready to be checked: its numbers as a table and the draws it plays.
struct Pronta {
    const GiocataInGioco* giocata = nullptr;
    std::array<bool, 91> numeri{};
    int inizio = 0;
    int fine = -1;
    bool ferma = false;
};

// The win of each sorte for each count of numbers taken, worked out once for the bet.
PremiGiocata Premi(const Giocata& g, const TabellaPremi& tabella) {
    PremiGiocata premi{};
    const int numeri = static_cast<int>(g.Numeri.size());
    for (int presi = 1; presi <= std::min(numeri, NumeroSorti); ++presi) {
        for (int sorte = 1; sorte <= presi; ++sorte) {
            const std::int64_t puntata = g.Puntate[static_cast<std::size_t>(sorte - 1)];
            if (puntata > 0) {
                premi[static_cast<std::size_t>(presi)][static_cast<std::size_t>(sorte - 1)] =
                    CalcolaPremio(tabella, sorte, puntata, numeri, presi, g.NumeroRuote());
            }
        }
    }
    return premi;
}

} // namespace

EsitoVerifica VerificaGiocate(const model::Archivio& archivio, std::span<const GiocataInGioco> giocate,
                              const TabellaPremi& premi) {
    EsitoVerifica esito;
    std::vector<Pronta> pronte;
    pronte.reserve(giocate.size());
    esito.Premi.reserve(giocate.size());
    int prima = archivio.NumeroEstrazioni + 1;
    int ultima = 0;
    for (const GiocataInGioco& g : giocate) {
        Pronta p;
        p.giocata = &g;
        for (const int n : g.giocata.Numeri) {
            p.numeri[static_cast<std::size_t>(n)] = true;
        }
        p.inizio = std::max(g.Inizio, 1);
        p.fine = static_cast<int>(
            std::min<long long>(static_cast<long long>(p.inizio) + g.Colpi - 1, archivio.NumeroEstrazioni));
        prima = std::min(prima, p.inizio);
        ultima = std::max(ultima, p.fine);
        pronte.push_back(p);
        esito.Premi.push_back(Premi(g.giocata, premi));
    }
    std::array<std::int64_t, NumeroSorti> giocato{};
    // Draw by draw, then bet by bet, wheel by wheel and sorte by sorte: the wins come in their order.
    for (int d = prima; d <= ultima; ++d) {
        // The numbers of each wheel ascending, so that those taken come out in order.
        std::array<std::array<std::int16_t, 5>, model::NumeroRuote> estratti =
            archivio.Estrazioni[static_cast<std::size_t>(d)];
        for (auto& ruota : estratti) {
            std::sort(ruota.begin(), ruota.end());
        }
        for (std::size_t i = 0; i < pronte.size(); ++i) {
            Pronta& p = pronte[i];
            if (d < p.inizio || d > p.fine || p.ferma) {
                continue;
            }
            const Giocata& g = p.giocata->giocata;
            const PremiGiocata& premiGiocata = esito.Premi[i];
            ++esito.Giocate;
            esito.Spesa += g.Costo();
            for (std::size_t k = 0; k < giocato.size(); ++k) {
                giocato[k] += g.Puntate[k];
            }
            bool vinto = false;
            for (std::size_t w = 0; w < estratti.size(); ++w) {
                if (!g.Ruote[w]) {
                    continue;
                }
                Vincita v{static_cast<std::int32_t>(i) + 1,
                          static_cast<std::int16_t>(d),
                          static_cast<std::int8_t>(w),
                          0,
                          {},
                          0};
                for (const std::int16_t n : estratti[w]) {
                    if (n >= 1 && n <= 90 && p.numeri[static_cast<std::size_t>(n)]) {
                        v.Presi[v.NumeroPresi++] = static_cast<std::uint8_t>(n);
                    }
                }
                for (int sorte = 1; sorte <= v.NumeroPresi; ++sorte) {
                    if (g.Puntate[static_cast<std::size_t>(sorte - 1)] == 0) {
                        continue;
                    }
                    v.Sorte = static_cast<std::int8_t>(sorte);
                    const Premio& premio = premiGiocata[v.NumeroPresi][static_cast<std::size_t>(sorte - 1)];
                    esito.Lordo += premio.Lordo;
                    esito.Netto += premio.Netto;
                    esito.Vincite.push_back(v);
                    vinto = true;
                }
            }
            p.ferma = vinto && p.giocata->FinoAllaVincita;
        }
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

std::vector<std::string> IntestazioneVincite() {
    return {"Giocata", "Estrazione", "Data", "Ruota", "Sorte", "Presi", "Lordo", "Netto"};
}

std::vector<std::string> TestoVincita(const model::Archivio& archivio, const EsitoVerifica& esito,
                                      const Vincita& v) {
    const Premio& premio = esito.PremioDi(v);
    return {std::to_string(v.NumeroGiocata),
            std::to_string(v.Estrazione),
            archivio.DateEstrazioni[static_cast<std::size_t>(v.Estrazione)],
            std::string(model::NomiRuote[static_cast<std::size_t>(v.Ruota)]),
            std::string(NomiSorti[static_cast<std::size_t>(v.Sorte - 1)]),
            TestoNumeri(v.NumeriPresi()),
            TestoImporto(premio.Lordo),
            TestoImporto(premio.Netto)};
}

std::vector<std::vector<std::string>> TestoVincite(const model::Archivio& archivio,
                                                   const EsitoVerifica& esito) {
    std::vector<std::vector<std::string>> righe;
    righe.reserve(esito.Vincite.size() + 1);
    righe.push_back(IntestazioneVincite());
    for (const Vincita& v : esito.Vincite) {
        righe.push_back(TestoVincita(archivio, esito, v));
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
