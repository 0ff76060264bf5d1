// numerario-cli verifica and sistema: played bets checked against the draws with the prizes, and integral
// and reduced systems.

#include "cli/Argomenti.h"
#include "cli/ComandiStatistici.h"
#include "model/Testo.h"
#include "play/CalcoloSistemi.h"
#include "play/FileGiocate.h"
#include "play/Giocata.h"
#include "play/GiocateSalvate.h"
#include "play/VerificaDieciELotto.h"
#include "play/VerificaGiocate.h"
#include "session/Applicazione.h"

#include <memory>
#include <ostream>

namespace cli {

namespace {

constexpr std::string_view UsoVerifica = "verifica FILE [--inizio P] [--colpi K] [--fino-alla-vincita]";
constexpr std::string_view UsoSistema = "sistema --numeri L --colonna C [--garanzia G/T]";

Tabella CalcolaVerifica(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), {"--inizio", "--colpi"}, {"--fino-alla-vincita"});
    opzioni.RichiediPosizionali(1, UsoVerifica);
    const int colpi = opzioni.valore("--colpi")
                          ? LeggiIntero(*opzioni.valore("--colpi"), 1, play::MassimoColpi, "colpi")
                          : 1;
    const std::vector<play::GiocataDelFile> giocate = play::LeggiFileGiocate(opzioni.posizionali()[0]);
    const model::Archivio& archivio = r.archivio();
    const int inizio = LeggiPosizione(opzioni, "--inizio", archivio, archivio.UltimaEstrazione);
    const bool fino = opzioni.presente("--fino-alla-vincita");
    std::vector<play::GiocataInGioco> inGioco;
    std::vector<play::GiocataDieciELottoInGioco> dieci;
    // The place of each bet of either game among all the bets of the file, from 1.
    std::vector<std::int64_t> numeroLotto;
    std::vector<std::int64_t> numeroDieci;
    // What a bet's own line says of its draws holds over the options.
    for (std::size_t i = 0; i < giocate.size(); ++i) {
        const play::GiocataDelFile& g = giocate[i];
        const int dal = g.Dal ? play::PrimaEstrazioneDal(archivio, *g.Dal) : inizio;
        if (g.DieciELotto) {
            dieci.push_back({*g.DieciELotto, dal, g.Colpi.value_or(colpi)});
            numeroDieci.push_back(static_cast<std::int64_t>(i) + 1);
        } else {
            inGioco.push_back({g.giocata, dal, g.Colpi.value_or(colpi), g.FinoAllaVincita.value_or(fino)});
            numeroLotto.push_back(static_cast<std::int64_t>(i) + 1);
        }
    }
    const play::TabellaPremi premi = play::LeggiTabellaPremi(r.applicazione().programma());
    // Read row by row in both layouts: a long check of many numbers on many wheels wins hundreds of
    // thousands of times.
    const auto esito =
        std::make_shared<const play::EsitoVerifica>(play::VerificaGiocate(archivio, inGioco, premi));
    const auto esitoDieci = std::make_shared<const play::EsitoDieciELotto>(
        dieci.empty()
            ? play::EsitoDieciELotto{}
            : play::VerificaDieciELotto(
                  archivio, dieci, play::LeggiTabellaPremiDieciELotto(r.applicazione().programma()), premi));
    const auto giocateDieci = std::make_shared<const std::vector<play::GiocataDieciELottoInGioco>>(dieci);
    const auto numeri =
        std::make_shared<const std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>>>(numeroLotto,
                                                                                                numeroDieci);
    const bool conDieci = !dieci.empty();
    std::vector<Colonna> colonne{{"Giocata", Tipo::Intero}, {"Estrazione", Tipo::Intero},
                                 {"Data", Tipo::Data},      {"Ruota", Tipo::Testo},
                                 {"Sorte", Tipo::Testo},    {"Presi", Tipo::Testo},
                                 {"Lordo", Tipo::Decimale}, {"Netto", Tipo::Decimale}};
    if (conDieci) {
        // The 10eLotto rows come after the wins of the Lotto, with their points.
        colonne.insert(colonne.end(), {{"Punti", Tipo::Intero},
                                       {"Oro", Tipo::Intero},
                                       {"DoppioOro", Tipo::Intero},
                                       {"PuntiExtra", Tipo::Intero}});
    }
    Tabella tabella(
        std::move(colonne), esito->Vincite.size() + esitoDieci->Righe.size(),
        [&archivio, esito, esitoDieci, giocateDieci, numeri, conDieci](std::size_t i, Tabella::Riga& riga) {
            if (i < esito->Vincite.size()) {
                const play::Vincita& v = esito->Vincite[i];
                const play::Premio& premio = esito->PremioDi(v);
                riga = {numeri->first[static_cast<std::size_t>(v.NumeroGiocata - 1)],
                        std::int64_t{v.Estrazione},
                        CellaData(archivio.DateEstrazioni[static_cast<std::size_t>(v.Estrazione)]),
                        std::string(model::NomiRuote[static_cast<std::size_t>(v.Ruota)]),
                        std::string(play::NomiPremi[static_cast<std::size_t>(v.Sorte - 1)]),
                        play::TestoNumeri(v.NumeriPresi()),
                        Decimale{premio.Lordo, 2},
                        Decimale{premio.Netto, 2}};
                if (conDieci) {
                    riga.resize(riga.size() + 4);
                }
                return;
            }
            const play::PuntiDieciELotto& p = esitoDieci->Righe[i - esito->Vincite.size()];
            const play::GiocataDieciELotto& g =
                (*giocateDieci)[static_cast<std::size_t>(p.NumeroGiocata - 1)].giocata;
            riga = {numeri->second[static_cast<std::size_t>(p.NumeroGiocata - 1)],
                    std::int64_t{p.Estrazione},
                    CellaData(archivio.DateEstrazioni[static_cast<std::size_t>(p.Estrazione)]),
                    std::monostate{},
                    std::string("10eLotto"),
                    play::TestoNumeri(p.Presi),
                    p.Vincita ? Cella(Decimale{p.Vincita->Lordo, 2}) : Cella{},
                    p.Vincita ? Cella(Decimale{p.Vincita->Netto, 2}) : Cella{},
                    std::int64_t{p.Punti},
                    std::int64_t{p.OroPreso ? 1 : 0},
                    std::int64_t{p.DoppioOroPresi},
                    g.Extra ? Cella(std::int64_t{p.PuntiExtra}) : Cella{}};
        },
        [&archivio, esito, esitoDieci, giocateDieci, numeri](std::ostream& out) {
            StampaTabella(out, {play::IntestazioneVincite()});
            for (const play::Vincita& v : esito->Vincite) {
                auto testo = play::TestoVincita(archivio, *esito, v);
                testo[0] = std::to_string(numeri->first[static_cast<std::size_t>(v.NumeroGiocata - 1)]);
                StampaTabella(out, {testo});
            }
            out << '\n';
            StampaTabella(out, play::TestoTotali(*esito));
            if (giocateDieci->empty()) {
                return;
            }
            out << '\n';
            StampaTabella(out, {play::IntestazioneDieciELotto()});
            for (const play::PuntiDieciELotto& p : esitoDieci->Righe) {
                auto testo = play::TestoPuntiDieciELotto(
                    archivio, p, (*giocateDieci)[static_cast<std::size_t>(p.NumeroGiocata - 1)].giocata);
                testo[0] = std::to_string(numeri->second[static_cast<std::size_t>(p.NumeroGiocata - 1)]);
                StampaTabella(out, {testo});
            }
            out << '\n';
            StampaTabella(out, play::TestoTotaliDieciELotto(*esitoDieci));
        });
    tabella.Riepilogo = {{"Spesa", Decimale{esito->Spesa, 2}},
                         {"Vinto lordo", Decimale{esito->Lordo, 2}},
                         {"Vinto netto", Decimale{esito->Netto, 2}},
                         {"Saldo", Decimale{esito->Saldo(), 2}}};
    if (conDieci) {
        const bool noti = esitoDieci->ImportiCompleti;
        tabella.Riepilogo.push_back({"Spesa 10eLotto", Decimale{esitoDieci->Spesa, 2}});
        tabella.Riepilogo.push_back(
            {"Vinto lordo 10eLotto", noti ? Cella(Decimale{esitoDieci->Lordo, 2}) : Cella{}});
        tabella.Riepilogo.push_back(
            {"Vinto netto 10eLotto", noti ? Cella(Decimale{esitoDieci->Netto, 2}) : Cella{}});
    }
    return tabella;
}

Tabella CalcolaSistema(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), {"--numeri", "--colonna", "--garanzia"});
    opzioni.RichiediPosizionali(0, UsoSistema);
    if (!opzioni.valore("--numeri") || !opzioni.valore("--colonna")) {
        throw ErroreUso("servono --numeri e --colonna (uso: numerario-cli " + std::string(UsoSistema) + ").");
    }
    play::ParametriSistema p;
    p.Numeri = LeggiNumeri(*opzioni.valore("--numeri"));
    p.Colonna =
        LeggiIntero(*opzioni.valore("--colonna"), play::ColonnaMinima, play::ColonnaMassima, "colonna");
    if (const auto garanzia = opzioni.valore("--garanzia")) {
        const auto parti = model::Dividi(*garanzia, '/');
        if (parti.size() != 2) {
            throw ErroreUso("garanzia: \"" + *garanzia + "\" non è nella forma G/T (per esempio 2/3).");
        }
        p.Garanzia = LeggiIntero(std::string(parti[0]), 1, play::ColonnaMassima, "garanzia");
        p.Se = LeggiIntero(std::string(parti[1]), 1, play::MassimoNumeriSistema, "garanzia");
    }
    if (const std::string errore = play::ControllaParametri(p); !errore.empty()) {
        throw ErroreUso(errore);
    }
    // An integral system of 20 numbers in columns of 10 has 184,756 columns: read row by row.
    const auto sistema = std::make_shared<const play::Sistema>(play::SviluppaSistema(p));
    std::vector<Colonna> colonne{{"Colonna", Tipo::Intero}, {"Numeri", Tipo::Testo}};
    for (int i = 1; i <= p.Colonna; ++i) {
        std::string nome(1, 'N');
        nome += std::to_string(i);
        colonne.push_back({std::move(nome), Tipo::Intero});
    }
    Tabella tabella(
        std::move(colonne), sistema->Colonne.size(),
        [sistema](std::size_t i, Tabella::Riga& riga) {
            const std::vector<int> numeri = sistema->NumeriColonna(i);
            riga = {static_cast<std::int64_t>(i + 1), play::TestoNumeri(numeri)};
            for (const int n : numeri) {
                riga.emplace_back(std::int64_t{n});
            }
        },
        [sistema](std::ostream& out) { StampaTabella(out, play::TestoSistema(*sistema)); });
    tabella.Riepilogo = {{"Colonne", static_cast<std::int64_t>(sistema->Colonne.size())}};
    return tabella;
}

} // namespace

const ComandoStatistico ComandoVerifica{
    "verifica", UsoVerifica,
    "controlla le giocate di FILE sulle estrazioni da P (predefinita l'ultima) per K estrazioni, con i "
    "premi del programma: ogni vincita, poi spesa, vinto e saldo in euro",
    "giocate.txt --inizio 01/08/2026 --colpi 9", CalcolaVerifica};

const ComandoStatistico ComandoSistema{
    "sistema", UsoSistema,
    "il sistema integrale dei numeri L in colonne di C numeri o, con --garanzia G/T, uno ridotto (quando "
    "escono T dei numeri, una colonna ne contiene G)",
    "--numeri 5,12,27,53,61,88 --colonna 3 --garanzia 2/3", CalcolaSistema};

} // namespace cli
