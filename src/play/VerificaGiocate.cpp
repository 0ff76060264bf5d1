#include "play/VerificaGiocate.h"

#include "model/Date.h"
#include "play/Importi.h"

#include <algorithm>
#include <limits>

namespace play {

namespace {

// The win of each sorte for each count of numbers taken, worked out once for the bet.
PremiGiocata PremiDellaGiocata(const Giocata& g, const TabellaPremi& tabella) {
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

// A sum as the tables show it, in 64-bit cents.
std::int64_t Importo(Somma somma) {
    if (somma > std::numeric_limits<std::int64_t>::max() ||
        somma < std::numeric_limits<std::int64_t>::min()) {
        throw ErroreGiocata("le somme della verifica superano " +
                            TestoImporto(std::numeric_limits<std::int64_t>::max()) +
                            " euro, più di quanto il programma sa mostrare: ridurre le puntate, i premi o le "
                            "estrazioni giocate.");
    }
    return static_cast<std::int64_t>(somma);
}

} // namespace

ScorrimentoVincite::ScorrimentoVincite(const model::Archivio& archivio,
                                       std::span<const GiocataInGioco> giocate, const TabellaPremi& premi)
    : archivio_(archivio), tabella_(premi) {
    pronte_.reserve(giocate.size());
    premi_.reserve(giocate.size());
    int prima = archivio.NumeroEstrazioni + 1;
    for (const GiocataInGioco& g : giocate) {
        Pronta p;
        p.giocata = g;
        for (const int n : g.giocata.Numeri) {
            p.numeri[static_cast<std::size_t>(n)] = true;
        }
        p.inizio = std::max(g.Inizio, 1);
        p.fine = static_cast<int>(
            std::min<long long>(static_cast<long long>(p.inizio) + g.Colpi - 1, archivio.NumeroEstrazioni));
        prima = std::min(prima, p.inizio);
        ultima_ = std::max(ultima_, p.fine);
        pronte_.push_back(p);
        premi_.push_back(PremiDellaGiocata(g.giocata, premi));
    }
    // The walk stands before the first bet of the first draw.
    estrazione_ = prima - 1;
    giocata_ = pronte_.size();
}

bool ScorrimentoVincite::Gioca(std::size_t i) const {
    const Pronta& p = pronte_[i];
    return estrazione_ >= p.inizio && estrazione_ <= p.fine && !p.ferma;
}

void ScorrimentoVincite::EntraNellaGiocata() {
    const Giocata& g = pronte_[giocata_].giocata.giocata;
    ++giocateContate_;
    spesa_ += g.Costo();
    for (std::size_t k = 0; k < giocato_.size(); ++k) {
        giocato_[k] += g.Puntate[k];
    }
    inGiocata_ = true;
    vinto_ = false;
    ruota_ = -1;
    sorte_ = 0;
}

void ScorrimentoVincite::EsceDallaGiocata() {
    Pronta& p = pronte_[giocata_];
    p.ferma = vinto_ && p.giocata.FinoAllaVincita;
    inGiocata_ = false;
    ++giocata_;
}

bool ScorrimentoVincite::Prossima(Vincita& v) {
    for (;;) {
        if (inGiocata_) {
            const Pronta& p = pronte_[giocata_];
            const Giocata& g = p.giocata.giocata;
            // The sorti of the wheel walked, each with a stake and no more than the numbers taken.
            while (sorte_ > 0 && sorte_ <= corrente_.NumeroPresi) {
                const int sorte = sorte_++;
                if (g.Puntate[static_cast<std::size_t>(sorte - 1)] == 0) {
                    continue;
                }
                v = corrente_;
                v.Sorte = static_cast<std::int8_t>(sorte);
                const Premio& premio = PremioDi(v);
                lordo_ += premio.Lordo;
                netto_ += premio.Netto;
                ++vincite_;
                vinto_ = true;
                return true;
            }
            // The next wheel played.
            do {
                ++ruota_;
            } while (ruota_ < model::NumeroRuote && !g.Ruote[static_cast<std::size_t>(ruota_)]);
            if (ruota_ < model::NumeroRuote) {
                corrente_ = {static_cast<std::int32_t>(giocata_) + 1,
                             static_cast<std::int16_t>(estrazione_),
                             static_cast<std::int8_t>(ruota_),
                             0,
                             {},
                             0};
                for (const std::int16_t n : estratti_[static_cast<std::size_t>(ruota_)]) {
                    if (n >= 1 && n <= 90 && p.numeri[static_cast<std::size_t>(n)]) {
                        corrente_.Presi[corrente_.NumeroPresi++] = static_cast<std::uint8_t>(n);
                    }
                }
                sorte_ = 1;
                continue;
            }
            EsceDallaGiocata();
        }
        // The next bet played in this draw, or the next draw.
        while (giocata_ < pronte_.size() && !Gioca(giocata_)) {
            ++giocata_;
        }
        if (giocata_ < pronte_.size()) {
            EntraNellaGiocata();
            continue;
        }
        if (estrazione_ >= ultima_) {
            return false;
        }
        ++estrazione_;
        giocata_ = 0;
        // The numbers of each wheel ascending, so that those taken come out in order.
        estratti_ = archivio_.Estrazioni[static_cast<std::size_t>(estrazione_)];
        for (auto& ruota : estratti_) {
            std::sort(ruota.begin(), ruota.end());
        }
    }
}

Somma ScorrimentoVincite::NettoAtteso() const {
    Somma atteso = 0;
    for (int k = 1; k <= NumeroSorti; ++k) {
        atteso += play::NettoAtteso(tabella_, k, giocato_[static_cast<std::size_t>(k - 1)]);
    }
    return atteso;
}

void SommeVerifica(const ScorrimentoVincite& scorrimento, EsitoVerifica& esito) {
    esito.NumeroVincite = scorrimento.Vincite();
    esito.Giocate = scorrimento.Giocate();
    esito.Spesa = Importo(scorrimento.Spesa());
    esito.Lordo = Importo(scorrimento.Lordo());
    esito.Netto = Importo(scorrimento.Netto());
    esito.NettoAtteso = Importo(scorrimento.NettoAtteso());
    Importo(scorrimento.Netto() - scorrimento.Spesa());
}

EsitoVerifica VerificaGiocate(const model::Archivio& archivio, std::span<const GiocataInGioco> giocate,
                              const TabellaPremi& premi, std::size_t massimo) {
    ScorrimentoVincite scorrimento(archivio, giocate, premi);
    EsitoVerifica esito;
    Vincita v;
    while (scorrimento.Prossima(v)) {
        if (esito.Vincite.size() < massimo) {
            esito.Vincite.push_back(v);
        }
    }
    esito.Premi = scorrimento.Premi();
    SommeVerifica(scorrimento, esito);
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
