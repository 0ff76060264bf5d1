// numerario-cli ricerca: the hit list ("ELABORA") or the per-wheel table ("ELABORA TUTTE") of chosen numbers.

#include "cli/Argomenti.h"
#include "cli/ComandiStatistici.h"
#include "search/Statistiche.h"
#include "search/TestiRicerca.h"
#include "session/Applicazione.h"

#include <memory>
#include <optional>
#include <ostream>
#include <tuple>

namespace cli {

namespace {

// The usage text, also quoted in the error raised when --numeri is missing.
constexpr std::string_view UsoRicerca =
    "ricerca --numeri L [--ruote W] [--sorte S] [--capogioco N] [--inizio P] "
    "[--fine P] [--tutte]";

// Needs the archive because the range is read here together with the other choices.
search::ParametriRicerca LeggiParametri(const Opzioni& opzioni, const model::Archivio& archivio) {
    search::ParametriRicerca p;
    const auto numeri = opzioni.valore("--numeri");
    if (!numeri) {
        throw ErroreUso("manca l'opzione --numeri (uso: numerario-cli " + std::string(UsoRicerca) + ").");
    }
    for (const int n : LeggiNumeri(*numeri)) {
        // NumeriScelti is indexed by the number itself, so 5 sets entry 5.
        p.NumeriScelti[static_cast<std::size_t>(n)] = true;
    }
    // Without options the search uses wheel BA, a minimum sorte of 1 and capogioco 0; sorte must
    // lie between 1 and 5, capogioco between 0 and 90.
    p.RuoteSelezionate = LeggiRuote(opzioni.valore("--ruote").value_or("BA"));
    p.SorteMinima = LeggiIntero(opzioni.valore("--sorte").value_or("1"), 1, 5, "sorte");
    p.Capogioco = LeggiIntero(opzioni.valore("--capogioco").value_or("0"), 0, 90, "capogioco");
    std::tie(p.PosizioneInizio, p.PosizioneFine) = LeggiInizioEFine(opzioni, archivio);
    // Called last, after every other field of p has been set.
    search::SegnaCapogioco(p);
    return p;
}

// Its copy layout is the hit grid, the sorti table and the three summary lines, each after an empty line.
Tabella Elenco(const model::Archivio& archivio, const search::ParametriRicerca& p) {
    // The list is shared so that the copy writer can keep it after this function returns.
    auto elenco = std::make_shared<const search::ElencoUscite>(search::Elabora(archivio, p));
    std::vector<Colonna> colonne{
        {"Prog", Tipo::Intero}, {"N° Estr", Tipo::Intero}, {"Data Estrazione", Tipo::Data},
        {"Ru", Tipo::Testo},    {"N1", Tipo::Intero},      {"N2", Tipo::Intero},
        {"N3", Tipo::Intero},   {"N4", Tipo::Intero},      {"N5", Tipo::Intero},
        {"Rit", Tipo::Intero},  {"Sorte", Tipo::Intero},   {"Conteggio", Tipo::Intero}};
    std::vector<Tabella::Riga> righe;
    righe.reserve(elenco->Record.size());
    // Each record gives progressive, draw number, date, wheel code, the five numbers, delay, sorte
    // and its count, in column order.
    for (const search::RecordUscita& r : elenco->Record) {
        Tabella::Riga riga{std::int64_t{r.Prog}, std::int64_t{r.Posizione},
                           CellaData(archivio.DateEstrazioni[static_cast<std::size_t>(r.Estrazione)]),
                           std::string(model::SigleRuote[static_cast<std::size_t>(r.Ruota)])};
        for (const auto n : r.Numeri) {
            riga.emplace_back(std::int64_t{n});
        }
        riga.insert(riga.end(),
                    {std::int64_t{r.Ritardo}, std::int64_t{r.Sorte}, std::int64_t{r.ContatoreSorte}});
        righe.push_back(std::move(riga));
    }
    std::optional<search::TabellaSorti> sorti;
    // The sorti table is computed only when the list is complete and not empty; otherwise an empty
    // optional is handed to TestoTabellaSorti.
    if (!elenco->Interrotto && !elenco->Record.empty()) {
        sorti = search::CalcolaSorti(elenco->Record);
    }
    std::vector<Voce> riepilogo{{"Ritardo Max", CellaIntero(search::RitardoMassimoElenco(*elenco))},
                                {"Ritardo Att", CellaIntero(search::RitardoCorrente(*elenco))},
                                {"Presenze", CellaIntero(search::NumeroUscite(*elenco))}};
    Tabella tabella(std::move(colonne), std::move(righe),
                    [&archivio, elenco, sorti, riepilogo](std::ostream& out) {
                        StampaTabella(out, search::TestoGrigliaUscite(archivio, *elenco));
                        // An interrupted list prints only the grid, with no sorti or summary.
                        if (elenco->Interrotto) {
                            return;
                        }
                        out << '\n';
                        StampaTabella(out, search::TestoTabellaSorti(sorti));
                        out << '\n';
                        StampaRiepilogo(out, riepilogo);
                    });
    if (elenco->Interrotto) {
        // The window leaves the partial list and derives nothing else.
        tabella.Interruzione = search::MessaggioTroppeRighe;
    }
    // The summary is still set when interrupted, but ScriviTabella raises the interruption before
    // csv or json is written.
    tabella.Riepilogo = std::move(riepilogo);
    return tabella;
}

// One record per wheel and one for the selected wheels together; the copy layout also has the grid's
// empty separator row.
Tabella Ruote(const model::Archivio& archivio, const search::ParametriRicerca& p) {
    const search::StatisticheRuote statistiche = search::ElaboraTutte(archivio, p);
    std::vector<Tabella::Riga> righe;
    // Rows below RigaSelezionate take their wheel's name; the last row, RigaSelezionate itself, is
    // the selected wheels together.
    for (int r = 0; r <= search::RigaSelezionate; ++r) {
        const search::RigaStatistiche& s = statistiche.Righe[static_cast<std::size_t>(r)];
        righe.push_back(
            {std::string(r == search::RigaSelezionate ? "Selezionate"
                                                      : model::NomiRuote[static_cast<std::size_t>(r)]),
             std::int64_t{s.RitardoAttuale}, CellaData(search::DataUltima(archivio, s)),
             std::int64_t{s.RitardoMassimo}, CellaData(search::DataMassimo(archivio, s)),
             std::int64_t{s.Presenze}});
    }
    return Tabella({{"Ruota", Tipo::Testo},
                    {"Rit.Att", Tipo::Intero},
                    {"Data Ultima", Tipo::Data},
                    {"Rit.Max", Tipo::Intero},
                    {"Data Max", Tipo::Data},
                    {"Presenze", Tipo::Intero}},
                   std::move(righe), CopiaDi(search::TestoGrigliaRuote(archivio, statistiche)));
}

// The archive is opened before any option is read, because LeggiParametri needs it for the range.
Tabella CalcolaRicerca(Richiesta& r) {
    const Opzioni opzioni(
        r.argomenti(), {"--numeri", "--ruote", "--sorte", "--capogioco", "--inizio", "--fine"}, {"--tutte"});
    opzioni.RichiediPosizionali(0, UsoRicerca);
    const model::Archivio& archivio = r.archivio();
    const search::ParametriRicerca p = LeggiParametri(opzioni, archivio);
    // --tutte switches from the hit list to the per-wheel table.
    return opzioni.presente("--tutte") ? Ruote(archivio, p) : Elenco(archivio, p);
}

} // namespace

// Registers the command; the example searches 5 and 53 on Bari and Napoli from ambo up.
const ComandoStatistico ComandoRicerca{
    "ricerca", UsoRicerca,
    "la ricerca numeri: le uscite dei numeri scelti (\"ELABORA\"), con --tutte i ritardi e le presenze "
    "su ogni ruota (\"ELABORA TUTTE\"); i ritardi contano solo le estrazioni in cui una ruota scelta era "
    "estratta (la Nazionale dal 2005, Cagliari e Genova dall'8 luglio 1939)",
    "--numeri 5,53 --ruote BA,NA --sorte 2", CalcolaRicerca};

} // namespace cli
