/*
 * Back-tests the ambate a rule named for each draw. The parameters are checked first.
 * PresenzeBersaglio then counts, once, how many target wheels hold each number in each draw of
 * Inizio..Fine, so each colpo of a case costs one lookup. VerificaMetodo walks the draws in order
 * and turns each one with an ambata into a CasoMetodo, stopping at its first winning colpo. Along
 * the way it adds up the spend, the net win and the runs of lost cases. The Testo functions turn
 * an EsitoMetodo into the string rows of the grid and of the summary.
 */
#include "play/VerificaMetodo.h"

#include "model/Testo.h"
#include "play/Giocata.h"
#include "play/Importi.h"
#include "play/RegoleMetodo.h"
#include "tools/CalcoloSpie.h"

#include <algorithm>

namespace play {

namespace {

// For each draw of the range, how many target wheels hold each number: the check of a colpo is one look.
class PresenzeBersaglio {
public:
    // Keeps one row of 91 counters for each draw from Inizio to Fine, stored at index d − Inizio.
    // Index 0 is never counted, and drawn values outside 1..90 are skipped. Wheels not in
    // Bersaglio add nothing, so a counter holds the target wheels that drew that number.
    PresenzeBersaglio(const model::Archivio& archivio, const ParametriMetodo& p)
        : prima_(p.Inizio), presenze_(static_cast<std::size_t>(p.Fine - p.Inizio + 1)) {
        for (int d = p.Inizio; d <= p.Fine; ++d) {
            auto& riga = presenze_[static_cast<std::size_t>(d - prima_)];
            const auto& estrazione = archivio.Estrazioni[static_cast<std::size_t>(d)];
            for (std::size_t w = 0; w < estrazione.size(); ++w) {
                if (!p.Bersaglio[w]) {
                    continue;
                }
                for (const std::int16_t n : estrazione[w]) {
                    if (n >= 1 && n <= 90) {
                        ++riga[static_cast<std::size_t>(n)];
                    }
                }
            }
        }
    }
    // The draw must lie within Inizio..Fine of the parameters it was built with. VerificaMetodo
    // keeps d + j within that range because its loop ends at Fine − Colpi.
    int operator()(int estrazione, int numero) const {
        return presenze_[static_cast<std::size_t>(estrazione - prima_)][static_cast<std::size_t>(numero)];
    }

private:
    int prima_;
    std::vector<std::array<std::uint8_t, 91>> presenze_;
};

// The ambata named at draw d, refused with its draw when it is not a number 0..90.
int Ambata(const model::Archivio& archivio, std::span<const int> ambate, int d) {
    // An index past the end of the span reads as 0, which means no ambata. Only a value outside
    // 0..90 in the span throws.
    const int a = static_cast<std::size_t>(d) < ambate.size() ? ambate[static_cast<std::size_t>(d)] : 0;
    if (a < 0 || a > 90) {
        throw ErroreMetodo("Estrazione " + TestoEstrazione(archivio, d) + ": l'ambata " + std::to_string(a) +
                           " non è un numero da 1 a 90.");
    }
    return a;
}

// 0 (no ambata) shows as "-", and any other number is written by TestoNumeri.
std::string TestoAmbata(int ambata) {
    return ambata == 0 ? "-" : TestoNumeri({ambata});
}

} // namespace

std::string TestoEstrazione(const model::Archivio& archivio, int d) {
    return std::to_string(d) + " del " + archivio.DateEstrazioni[static_cast<std::size_t>(d)];
}

// The checks run in this order and the first failure is returned, so a message never mixes two
// problems; an empty string means every check passed.
std::string ControllaParametri(const ParametriMetodo& p, const model::Archivio& archivio) {
    if (std::none_of(p.Bersaglio.begin(), p.Bersaglio.end(), [](bool b) { return b; })) {
        return "Scegliere almeno una ruota su cui giocare l'ambata.";
    }
    if (p.Colpi < 1 || p.Colpi > MassimoColpiMetodo) {
        return "I colpi devono essere da 1 a " + std::to_string(MassimoColpiMetodo) + ": " +
               std::to_string(p.Colpi) + " non va bene.";
    }
    const int ultima = archivio.NumeroEstrazioni;
    // Both ends share one range check, and the pair carries the word the message uses to name the
    // end.
    for (const auto& [estrazione, quale] : {std::pair{p.Inizio, "iniziale"}, std::pair{p.Fine, "finale"}}) {
        if (estrazione < 1 || estrazione > ultima) {
            return std::string("L'estrazione ") + quale + " deve essere fra 1 e " + std::to_string(ultima) +
                   ": " + std::to_string(estrazione) + " non c'è.";
        }
    }
    // Inizio after Fine is only tested once both are known to be valid draws, so TestoEstrazione
    // can read their dates.
    if (p.Inizio > p.Fine) {
        return "L'estrazione iniziale (" + TestoEstrazione(archivio, p.Inizio) +
               ") viene dopo quella finale (" + TestoEstrazione(archivio, p.Fine) + ").";
    }
    return {};
}

std::int64_t EsitoMetodo::PercentualeDecimi() const {
    const auto casi = static_cast<std::int64_t>(Casi.size());
    // (2000·Vinti + casi) / (2·casi) rounds 1000·Vinti/casi half up in integers. For example, 1
    // win in 3 cases gives 2003/6 = 333, that is 33.3%, and 2 in 3 gives 4003/6 = 667.
    return casi == 0 ? 0 : (2000 * static_cast<std::int64_t>(Vinti) + casi) / (2 * casi);
}

std::int64_t EsitoMetodo::SpesaCaso(const CasoMetodo& c) const {
    // A won case pays only up to its winning colpo, and a lost one (Colpo 0) pays all the Colpi.
    // Each colpo costs 100 cents, so a win at colpo 3 costs 300.
    return 100 * static_cast<std::int64_t>(c.Colpo != 0 ? c.Colpo : Colpi);
}

std::vector<std::int64_t> EsitoMetodo::SaldiProgressivi() const {
    std::vector<std::int64_t> saldi;
    saldi.reserve(Casi.size());
    std::int64_t saldo = 0;
    // Adds each case's net minus its spend in the order of Casi, so the last element equals
    // Saldo().
    for (const CasoMetodo& c : Casi) {
        saldo += NettoCaso(c) - SpesaCaso(c);
        saldi.push_back(saldo);
    }
    return saldi;
}

EsitoMetodo VerificaMetodo(const model::Archivio& archivio, std::span<const int> ambate,
                           const ParametriMetodo& p, const TabellaPremi& premi) {
    if (const std::string errore = ControllaParametri(p, archivio); !errore.empty()) {
        throw ErroreMetodo(errore);
    }
    // The number of target wheels scales both the prize of one wheel and the chance figure.
    const int ruote = static_cast<int>(std::count(p.Bersaglio.begin(), p.Bersaglio.end(), true));
    EsitoMetodo esito;
    esito.Colpi = p.Colpi;
    // NettoCaso later multiplies this one-wheel prize by the wheels that held the ambata.
    esito.PremioRuota = CalcolaPremio(premi, 1, 100, 1, 1, ruote);
    // A number missed on one wheel in one draw with chance 17/18: colpi · ruote such misses in a row.
    esito.PercentualeAttesa = tools::PercentualeCasuale(p.Colpi * ruote);
    // The forecast is read at Fine itself, so an invalid ambata there throws even though Fine is
    // never a case.
    esito.Previsione = Ambata(archivio, ambate, p.Fine);

    const PresenzeBersaglio presenze(archivio, p);
    int persi = 0;
    // The loop stops at Fine − Colpi so every case has all its colpi inside the range
    // PresenzeBersaglio holds. When Colpi ≥ Fine − Inizio + 1 there are no cases at all.
    for (int d = p.Inizio; d <= p.Fine - p.Colpi; ++d) {
        const int a = Ambata(archivio, ambate, d);
        if (a == 0) {
            continue;
        }
        // A case starts as lost (Colpo 0, no wheels) and changes only if a colpo finds the ambata.
        CasoMetodo caso{static_cast<std::int16_t>(d), static_cast<std::uint8_t>(a), 0, 0};
        // The first colpo with at least one target wheel holding the ambata ends the case, and
        // later colpi are neither played nor charged.
        for (int j = 1; j <= p.Colpi; ++j) {
            if (const int ruoteVincenti = presenze(d + j, a); ruoteVincenti > 0) {
                caso.Colpo = static_cast<std::uint8_t>(j);
                caso.RuoteVincenti = static_cast<std::uint8_t>(ruoteVincenti);
                break;
            }
        }
        esito.Spesa += esito.SpesaCaso(caso);
        esito.Netto += esito.NettoCaso(caso);
        if (caso.Colpo != 0) {
            ++esito.Vinti;
            persi = 0;
        } else {
            // persi counts lost cases since the last win, and the maximum keeps the longest such
            // run.
            esito.RitardoMassimo = std::max(esito.RitardoMassimo, ++persi);
        }
        esito.Casi.push_back(caso);
    }
    // The run still open after the last case is the current delay; it is 0 when the last case won.
    esito.RitardoAttuale = persi;
    // The expected net is taken on the whole spend of every case.
    esito.NettoAtteso = NettoAtteso(premi, 1, esito.Spesa);
    return esito;
}

std::vector<std::string> IntestazioneCasi() {
    return {"Caso", "Estrazione", "Data", "Ambata", "Esito"};
}

// numero is the case's place from 1, supplied by the caller.
std::vector<std::string> TestoCaso(const model::Archivio& archivio, const CasoMetodo& c, int numero) {
    return {std::to_string(numero), std::to_string(c.Estrazione),
            archivio.DateEstrazioni[static_cast<std::size_t>(c.Estrazione)], TestoAmbata(c.Ambata),
            c.Colpo == 0 ? "-" : std::to_string(c.Colpo)};
}

std::vector<std::vector<std::string>> TestoCasi(const model::Archivio& archivio, const EsitoMetodo& esito) {
    std::vector<std::vector<std::string>> righe;
    // One extra slot for the header row.
    righe.reserve(esito.Casi.size() + 1);
    righe.push_back(IntestazioneCasi());
    for (std::size_t i = 0; i < esito.Casi.size(); ++i) {
        righe.push_back(TestoCaso(archivio, esito.Casi[i], static_cast<int>(i) + 1));
    }
    return righe;
}

// With no cases the percentage shows "-", while PercentualeDecimi would give 0 there.
std::vector<std::vector<std::string>> TestoRiepilogo(const EsitoMetodo& esito) {
    return {
        {"Casi", std::to_string(esito.Casi.size())},
        {"Vinti", std::to_string(esito.Vinti)},
        {"Percentuale", esito.Casi.empty()
                            ? "-"
                            : model::TestoDecimale(static_cast<double>(esito.PercentualeDecimi()) / 10.0, 1)},
        {"Percentuale attesa", model::TestoDecimale(esito.PercentualeAttesa, 1)},
        {"Ritardo massimo", std::to_string(esito.RitardoMassimo)},
        {"Ritardo attuale", std::to_string(esito.RitardoAttuale)},
        {"Spesa", TestoImporto(esito.Spesa)},
        {"Vinto netto", TestoImporto(esito.Netto)},
        {"Saldo", TestoImporto(esito.Saldo())},
        {"Previsione", TestoAmbata(esito.Previsione)}};
}

} // namespace play
