// numerario-cli ricerca: the hit list ("ELABORA") or the per-wheel table ("ELABORA TUTTE") of chosen numbers.

#include "search/Statistiche.h"
#include "search/TestiRicerca.h"
#include "tables/Argomenti.h"
#include "tables/ColonneRarita.h"
#include "tables/ComandiStatistici.h"

#include <memory>
#include <optional>
#include <ostream>
#include <tuple>

namespace tables {

namespace {

// Passed to RichiediPosizionali and quoted in the error for a missing --numeri.
constexpr std::string_view UsoRicerca =
    "ricerca --numeri L [--ruote W] [--sorte S] [--capogioco N] [--inizio P] "
    "[--fine P] [--tutte]";

// --numeri is the only option this command requires. The other defaults are repeated in the
// value_or fallbacks of LeggiParametri.
constexpr Parametro ParametriRicerca[] = {
    {"--numeri", Genere::Numeri, "", "", "i numeri scelti (obbligatori)"},
    {"--ruote", Genere::Ruote, "BA", "", "le ruote"},
    {"--sorte", Genere::Intero, "1", "1..5", "la sorte minima"},
    {"--capogioco", Genere::Intero, "0", "0..90", "il capogioco"},
    {"--inizio", Genere::Posizione, "", "", "l'estrazione iniziale (predefinita la prima)"},
    {"--fine", Genere::Posizione, "", "", "l'estrazione finale (predefinita l'ultima)"},
    {"--tutte", Genere::Interruttore, "", "", "ritardi e presenze su ogni ruota"},
};

// Reads every option, including the range, so it needs the archive.
search::ParametriRicerca LeggiParametri(const Opzioni& opzioni, const model::Archivio& archivio) {
    search::ParametriRicerca p;
    const auto numeri = opzioni.valore("--numeri");
    if (!numeri) {
        throw ErroreUso("manca l'opzione --numeri (uso: numerario-cli " + std::string(UsoRicerca) + ").");
    }
    for (const int n : LeggiNumeri(*numeri)) {
        // Each number read marks its own index in NumeriScelti, so a repeated number simply marks
        // the same slot again.
        p.NumeriScelti[static_cast<std::size_t>(n)] = true;
    }
    p.RuoteSelezionate = LeggiRuote(opzioni.valore("--ruote").value_or("BA"));
    // --sorte is limited to 1..5 and --capogioco to 0..90, matching the ranges in the option
    // table.
    p.SorteMinima = LeggiIntero(opzioni.valore("--sorte").value_or("1"), 1, 5, "sorte");
    p.Capogioco = LeggiIntero(opzioni.valore("--capogioco").value_or("0"), 0, 90, "capogioco");
    std::tie(p.PosizioneInizio, p.PosizioneFine) = LeggiInizioEFine(opzioni, archivio);
    // Called last, once the capogioco and the chosen numbers are both set.
    search::SegnaCapogioco(p);
    return p;
}

// Widens to the 64-bit optional that VoceIntera takes, and keeps an empty value empty.
std::optional<std::int64_t> Opzionale(std::optional<int> n) {
    return n ? std::optional<std::int64_t>(*n) : std::nullopt;
}

// The summary as the copy layout prints it after the table: "Nome<TAB>valore" lines, an empty value as
// nothing.
void StampaVoci(std::ostream& out, const std::vector<std::pair<std::string, std::optional<int>>>& voci) {
    // An empty value prints as nothing after the tab.
    for (const auto& [nome, valore] : voci) {
        out << nome << '\t' << (valore ? std::to_string(*valore) : std::string()) << '\n';
    }
}

// Its copy layout is the hit grid, the sorti table and the three summary lines, each after an empty line.
Tabella Elenco(const model::Archivio& archivio, const search::ParametriRicerca& p) {
    // Shared because the copy-layout lambda keeps the list alive after Elenco returns.
    auto elenco = std::make_shared<const search::ElencoUscite>(search::Elabora(archivio, p));
    // With the five numbers appended next, the columns run from 0 to 11 in the order the record
    // loop fills them.
    std::vector<Colonna> colonne{Colonna::Interi("progressivo", 4), Colonna::Interi("estrazione", 2),
                                 Colonna::Date("data"), ColonnaRuote()};
    Numerate(colonne, 'n', 5);
    colonne.push_back(Colonna::Interi("ritardo", 2));
    colonne.push_back(Colonna::Interi("sorte", 1));
    colonne.push_back(Colonna::Interi("conteggio", 4));
    for (Colonna& c : colonne) {
        c.Riserva(elenco->Record.size());
    }
    for (const search::RecordUscita& r : elenco->Record) {
        colonne[0].Aggiungi(r.Prog);
        colonne[1].Aggiungi(r.Posizione);
        colonne[2].AggiungiData(archivio.DateEstrazioni[static_cast<std::size_t>(r.Estrazione)]);
        colonne[3].Aggiungi(r.Ruota);
        for (std::size_t k = 0; k < 5; ++k) {
            colonne[4 + k].Aggiungi(r.Numeri[k]);
        }
        colonne[9].Aggiungi(r.Ritardo);
        colonne[10].Aggiungi(r.Sorte);
        colonne[11].Aggiungi(r.ContatoreSorte);
    }
    // The sorti table is computed only for a complete, non-empty list. Otherwise TestoTabellaSorti
    // receives an empty optional.
    std::optional<search::TabellaSorti> sorti;
    if (!elenco->Interrotto && !elenco->Record.empty()) {
        sorti = search::CalcolaSorti(elenco->Record);
    }
    const std::optional<int> massimo = search::RitardoMassimoElenco(*elenco);
    const std::optional<int> attuale = search::RitardoCorrente(*elenco);
    const std::optional<int> presenze = search::NumeroUscite(*elenco);
    // The archive is captured by reference, so it must outlive the table. Everything else is
    // captured by value.
    Tabella tabella(std::move(colonne), [&archivio, elenco, sorti, massimo, attuale, presenze](std::ostream& out) {
        StampaTabella(out, search::TestoGrigliaUscite(archivio, *elenco));
        // An interrupted list prints only its grid.
        if (elenco->Interrotto) {
            return;
        }
        out << '\n';
        StampaTabella(out, search::TestoTabellaSorti(sorti));
        out << '\n';
        StampaVoci(out, {{"Ritardo Max", massimo}, {"Ritardo Att", attuale}, {"Presenze", presenze}});
    });
    if (elenco->Interrotto) {
        // The window leaves the partial list and derives nothing else.
        tabella.Interruzione = search::MessaggioTroppeRighe;
    }
    // The three figures are attached even for an interrupted list, and an empty value stays
    // missing.
    tabella.AggiungiVoce(VoceIntera("ritardo", Opzionale(attuale), 2));
    tabella.AggiungiVoce(VoceIntera("ritardo_max", Opzionale(massimo), 2));
    tabella.AggiungiVoce(VoceIntera("presenze", Opzionale(presenze), 4));
    return tabella;
}

// One record per wheel and one for the selected wheels together (SEL); the copy layout also has the
// grid's empty separator row. A wheel on which the numbers never came out in the range has no delay.
Tabella Ruote(const model::Archivio& archivio, const search::ParametriRicerca& p) {
    // Computed before the columns are made, so ColonnaRuote is not filled from a partial result.
    const search::StatisticheRuote statistiche = search::ElaboraTutte(archivio, p);
    std::vector<Colonna> colonne{ColonnaRuote(),          Colonna::Interi("ritardo", 2),
                                 Colonna::Date("data_ultima"), Colonna::Interi("ritardo_max", 2),
                                 Colonna::Date("data_ritardo_max"), Colonna::Interi("presenze", 4)};
    // Rows 0 up to and including RigaSelezionate. The last one is the chosen wheels together,
    // written as CodiceSelezionate.
    for (int r = 0; r <= search::RigaSelezionate; ++r) {
        const search::RigaStatistiche& s = statistiche.Righe[static_cast<std::size_t>(r)];
        // An EstrazioneUltima of 0 means no presence in the range, so both delays are left
        // missing.
        const bool uscito = s.EstrazioneUltima > 0;
        colonne[0].Aggiungi(r == search::RigaSelezionate ? CodiceSelezionate : r);
        colonne[1].Aggiungi(uscito ? std::optional<std::int64_t>(s.RitardoAttuale) : std::nullopt);
        colonne[2].AggiungiData(search::DataUltima(archivio, s));
        colonne[3].Aggiungi(uscito ? std::optional<std::int64_t>(s.RitardoMassimo) : std::nullopt);
        colonne[4].AggiungiData(search::DataMassimo(archivio, s));
        colonne[5].Aggiungi(s.Presenze);
    }
    // The probabilities are taken from the prepared parameters, not from p as read.
    const search::ParametriRicerca preparati = search::PreparaParametri(p, archivio);
    // Rows were added in the order of statistiche.Righe, so the row index handed to the lambda is
    // also the statistics row.
    const auto probabilita = [&](std::size_t riga) {
        return search::ProbabilitaRiga(preparati, static_cast<int>(riga));
    };
    AffiancaRarita(colonne, "ritardo_max", "rarita_max", probabilita);
    AffiancaRarita(colonne, "ritardo", "rarita", probabilita);
    return Tabella(std::move(colonne), CopiaDi(search::TestoGrigliaRuote(archivio, statistiche)));
}

// All options are read, and checked against the archive, before either table is built.
Tabella CalcolaRicerca(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), ParametriRicerca);
    opzioni.RichiediPosizionali(0, UsoRicerca);
    const model::Archivio& archivio = r.archivio();
    const search::ParametriRicerca p = LeggiParametri(opzioni, archivio);
    // --tutte gives the table per wheel; otherwise the list of hits.
    return opzioni.presente("--tutte") ? Ruote(archivio, p) : Elenco(archivio, p);
}

} // namespace

// Registers the command: name, usage, description, example arguments, builder function and option
// table.
const ComandoStatistico ComandoRicerca{
    "ricerca", UsoRicerca,
    "la ricerca numeri: le uscite dei numeri scelti (\"ELABORA\"), con --tutte i ritardi e le presenze "
    "su ogni ruota (\"ELABORA TUTTE\"); i ritardi contano solo le estrazioni in cui una ruota scelta era "
    "estratta (la Nazionale dal 2005, Cagliari e Genova dall'8 luglio 1939)",
    "--numeri 5,53 --ruote BA,NA --sorte 2", CalcolaRicerca, ParametriRicerca};

} // namespace tables
