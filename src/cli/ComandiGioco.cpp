// numerario-cli verifica and sistema: played bets checked against the draws with the prizes, and integral
// and reduced systems.

#include "cli/Argomenti.h"
#include "cli/ComandiStatistici.h"
#include "model/Testo.h"
#include "play/CalcoloSistemi.h"
#include "play/FileGiocate.h"
#include "play/Giocata.h"
#include "play/GiocateSalvate.h"
#include "play/VerificaGiocate.h"
#include "session/Applicazione.h"

#include <memory>
#include <ostream>

namespace cli {

namespace {

// Also serves as the `Uso` of `ComandoVerifica`.
constexpr std::string_view UsoVerifica = "verifica FILE [--inizio P] [--colpi K] [--fino-alla-vincita]";
constexpr std::string_view UsoSistema = "sistema --numeri L --colonna C [--garanzia G/T]";

// Reads the bets file before asking for the archive, so a bad file or a bad option fails before
// the archive is loaded. It then gives each bet its start, number of shots and stop-on-win flag,
// checks all bets at once against the program's prize table, and returns a table of one row per
// win that is filled only when rows are read.
Tabella CalcolaVerifica(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), {"--inizio", "--colpi"}, {"--fino-alla-vincita"});
    opzioni.RichiediPosizionali(1, UsoVerifica);
    // Without `--colpi`, each bet is checked on a single draw; a given value must lie in
    // 1..`play::MassimoColpi`.
    const int colpi = opzioni.valore("--colpi")
                          ? LeggiIntero(*opzioni.valore("--colpi"), 1, play::MassimoColpi, "colpi")
                          : 1;
    const std::vector<play::GiocataDelFile> giocate = play::LeggiFileGiocate(opzioni.posizionali()[0]);
    const model::Archivio& archivio = r.archivio();
    // The default start is the last draw in the archive.
    const int inizio = LeggiPosizione(opzioni, "--inizio", archivio, archivio.UltimaEstrazione);
    const bool fino = opzioni.presente("--fino-alla-vincita");
    std::vector<play::GiocataInGioco> inGioco;
    inGioco.reserve(giocate.size());
    // What a bet's own line says of its draws holds over the options.
    for (const play::GiocataDelFile& g : giocate) {
        // Per bet, a `Dal` date is turned into its first draw with `PrimaEstrazioneDal`, and the
        // bet's own `Colpi` and `FinoAllaVincita` replace the command-line values. For example, a
        // line with 3 shots run with `--colpi 9` is checked on 3 draws.
        inGioco.push_back({g.giocata, g.Dal ? play::PrimaEstrazioneDal(archivio, *g.Dal) : inizio,
                           g.Colpi.value_or(colpi), g.FinoAllaVincita.value_or(fino)});
    }
    // Read row by row in both layouts: a long check of many numbers on many wheels wins hundreds of
    // thousands of times.
    const auto esito = std::make_shared<const play::EsitoVerifica>(
        play::VerificaGiocate(archivio, inGioco, play::LeggiTabellaPremi(r.applicazione().programma())));
    // The table takes the columns, the row count and a filler for row i, plus a printer for the
    // text layout.
    Tabella tabella(
        {{"Giocata", Tipo::Intero},
         {"Estrazione", Tipo::Intero},
         {"Data", Tipo::Data},
         {"Ruota", Tipo::Testo},
         {"Sorte", Tipo::Testo},
         {"Presi", Tipo::Testo},
         {"Lordo", Tipo::Decimale},
         {"Netto", Tipo::Decimale}},
        esito->Vincite.size(),
        [&archivio, esito](std::size_t i, Tabella::Riga& riga) {
            const play::Vincita& v = esito->Vincite[i];
            const play::Premio& premio = esito->PremioDi(v);
            riga = {std::int64_t{v.NumeroGiocata},
                    std::int64_t{v.Estrazione},
                    CellaData(archivio.DateEstrazioni[static_cast<std::size_t>(v.Estrazione)]),
                    std::string(model::NomiRuote[static_cast<std::size_t>(v.Ruota)]),
                    std::string(play::NomiSorti[static_cast<std::size_t>(v.Sorte - 1)]),
                    play::TestoNumeri(v.NumeriPresi()),
                    Decimale{premio.Lordo, 2},
                    Decimale{premio.Netto, 2}};
        },
        [&archivio, esito](std::ostream& out) {
            // The text layout is a header, then one line per win, a blank line, and the totals.
            StampaTabella(out, {play::IntestazioneVincite()});
            for (const play::Vincita& v : esito->Vincite) {
                StampaTabella(out, {play::TestoVincita(archivio, *esito, v)});
            }
            out << '\n';
            StampaTabella(out, play::TestoTotali(*esito));
        });
    // The summary is given in euros with two decimals; `Saldo()` is computed by the result.
    tabella.Riepilogo = {{"Spesa", Decimale{esito->Spesa, 2}},
                         {"Vinto lordo", Decimale{esito->Lordo, 2}},
                         {"Vinto netto", Decimale{esito->Netto, 2}},
                         {"Saldo", Decimale{esito->Saldo(), 2}}};
    return tabella;
}

// Never asks for the archive: the system depends only on the chosen numbers, the column size and
// the optional guarantee.
Tabella CalcolaSistema(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), {"--numeri", "--colonna", "--garanzia"});
    opzioni.RichiediPosizionali(0, UsoSistema);
    // Both options are required even though `Opzioni` declares them as optional values.
    if (!opzioni.valore("--numeri") || !opzioni.valore("--colonna")) {
        throw ErroreUso("servono --numeri e --colonna (uso: numerario-cli " + std::string(UsoSistema) + ").");
    }
    play::ParametriSistema p;
    p.Numeri = LeggiNumeri(*opzioni.valore("--numeri"));
    p.Colonna =
        LeggiIntero(*opzioni.valore("--colonna"), play::ColonnaMinima, play::ColonnaMassima, "colonna");
    if (const auto garanzia = opzioni.valore("--garanzia")) {
        // For example, "2/3" splits into "2" and "3"; "2" alone or "2/3/4" does not give two parts
        // and is refused.
        const auto parti = model::Dividi(*garanzia, '/');
        if (parti.size() != 2) {
            throw ErroreUso("garanzia: \"" + *garanzia + "\" non è nella forma G/T (per esempio 2/3).");
        }
        // Here G is only checked against 1..`ColonnaMassima` and T against
        // 1..`MassimoNumeriSistema`; the checks between G, T, the columns and the numbers are left
        // to `ControllaParametri`.
        p.Garanzia = LeggiIntero(std::string(parti[0]), 1, play::ColonnaMassima, "garanzia");
        p.Se = LeggiIntero(std::string(parti[1]), 1, play::MassimoNumeriSistema, "garanzia");
    }
    // A non-empty string is the message explaining why the parameters do not fit together.
    if (const std::string errore = play::ControllaParametri(p); !errore.empty()) {
        throw ErroreUso(errore);
    }
    // An integral system of 20 numbers in columns of 10 has 184,756 columns: read row by row.
    const auto sistema = std::make_shared<const play::Sistema>(play::SviluppaSistema(p));
    // After "Colonna" and "Numeri" there is one integer column per number of a column: `--colonna
    // 3` adds N1, N2 and N3.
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
            // Column numbers count from 1, then the numbers appear once as text and then once each
            // in its own cell.
            riga = {static_cast<std::int64_t>(i + 1), play::TestoNumeri(numeri)};
            for (const int n : numeri) {
                riga.emplace_back(std::int64_t{n});
            }
        },
        [sistema](std::ostream& out) { StampaTabella(out, play::TestoSistema(*sistema)); });
    // The summary gives the number of columns of the developed system.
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
