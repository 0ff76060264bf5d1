// numerario-cli classifica: every ambo or terno ranked by current delay, or by frequency, on the chosen
// wheels over a range of draws.

#include "model/Date.h"
#include "model/Ruote.h"
#include "model/Testo.h"
#include "search/Classifica.h"
#include "tables/Argomenti.h"
#include "tables/ColonneRarita.h"
#include "tables/ComandiStatistici.h"

#include <memory>
#include <ostream>

namespace tables {

namespace {

// Passed to RichiediPosizionali in CalcolaClassifica and stored in ComandoClassifica as the
// command's usage line.
constexpr std::string_view UsoClassifica = "classifica [--sorte 2|3] [--ruote W] [--unite] [--inizio P] "
                                           "[--fine P] [--ordine ritardo|frequenza] [--uscite] [--primi N]";

// Each entry gives the option name, its kind, its default, its allowed values and its description.
// The defaults "2", "TU", "ritardo" and "100" are repeated in the value_or fallbacks of
// CalcolaClassifica, so a change here must be made there too.
constexpr Parametro ParametriClassifica[] = {
    {"--sorte", Genere::Scelta, "2", "2|3", "ambi (2) o terni (3)"},
    {"--ruote", Genere::Ruote, "TU", "", "le ruote"},
    {"--unite", Genere::Interruttore, "", "", "le ruote scelte insieme"},
    {"--inizio", Genere::Posizione, "", "", "l'estrazione iniziale (predefinita la prima)"},
    {"--fine", Genere::Posizione, "", "", "l'estrazione finale (predefinita l'ultima)"},
    {"--ordine", Genere::Scelta, "ritardo", "ritardo|frequenza", "l'ordine"},
    {"--uscite", Genere::Interruttore, "", "", "solo le combinazioni uscite"},
    {"--primi", Genere::Intero, "100", "1..", "quante righe (tutte: un numero grande)"},
};

// Only the exact texts "2" and "3" pass, so "02" or " 3" throw ErroreUso.
int LeggiSorte(const std::string& testo) {
    if (testo != "2" && testo != "3") {
        throw ErroreUso("sorte: \"" + testo + "\" non valida: usare 2 (ambi) o 3 (terni).");
    }
    return testo == "2" ? 2 : 3;
}

// The match is exact and case-sensitive, so "Ritardo" throws ErroreUso like any other unknown
// text.
search::OrdineClassifica LeggiOrdine(const std::string& testo) {
    if (testo != "ritardo" && testo != "frequenza") {
        throw ErroreUso("ordine: \"" + testo + "\" non valido: usare ritardo o frequenza.");
    }
    return testo == "ritardo" ? search::OrdineClassifica::Ritardo : search::OrdineClassifica::Frequenza;
}

// Writes the cells separated by tabs, with no tab before the first cell or after the last, then a
// newline. An empty range of cells writes only the newline. Any range whose elements can be
// streamed is accepted.
void StampaRiga(std::ostream& out, const auto& celle) {
    bool prima = true;
    for (const auto& cella : celle) {
        if (!prima) {
            out << '\t';
        }
        out << cella;
        prima = false;
    }
    out << '\n';
}

// Every ambo or terno as the ranking writes it ("05-53"), at the index of its rank.
std::shared_ptr<const std::vector<std::string>> EtichetteCombinazioni(int sorte) {
    // Both label lists are function-local statics, built once on the first call whatever the
    // sorte, and C++ makes that first initialisation thread-safe. Returning a shared pointer lets
    // every table's combination column share the same labels.
    static const auto ambi = std::make_shared<const std::vector<std::string>>([] {
        std::vector<std::string> e(static_cast<std::size_t>(search::NumeroAmbi));
        for (std::size_t i = 0; i < e.size(); ++i) {
            e[i] = search::TestoCombinazione(2, static_cast<int>(i));
        }
        return e;
    }());
    static const auto terni = std::make_shared<const std::vector<std::string>>([] {
        std::vector<std::string> e(static_cast<std::size_t>(search::NumeroTerni));
        for (std::size_t i = 0; i < e.size(); ++i) {
            e[i] = search::TestoCombinazione(3, static_cast<int>(i));
        }
        return e;
    }());
    // Any sorte other than 2 gets the terni. CalcolaClassifica only passes values that LeggiSorte
    // accepted.
    return sorte == 2 ? ambi : terni;
}

Tabella CalcolaClassifica(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), ParametriClassifica);
    opzioni.RichiediPosizionali(0, UsoClassifica);
    // Every choice but the range, which needs the archive, is checked before the archive is even opened.
    search::ParametriClassifica p;
    // Until the range is read, the end is set equal to the start so the range is not inverted. The
    // first VerificaParametri therefore judges only the other choices.
    p.PosizioneFine = p.PosizioneInizio;
    p.Sorte = LeggiSorte(opzioni.valore("--sorte").value_or("2"));
    const std::string ruote = opzioni.valore("--ruote").value_or("TU");
    // value_or covers only an absent option. An option given with an empty value reaches this
    // check and is rejected here.
    if (ruote.empty()) {
        throw ErroreUso("nessuna ruota scelta: indicarne almeno una con --ruote (per esempio BA,NZ o TU).");
    }
    p.RuoteSelezionate = LeggiRuote(ruote);
    p.Unite = opzioni.presente("--unite");
    p.Ordine = LeggiOrdine(opzioni.valore("--ordine").value_or("ritardo"));
    p.SoloUscite = opzioni.presente("--uscite");
    // --primi is read now but only used after the ranking is built, to cap the rows.
    const std::size_t primi = LeggiPrimi(opzioni.valore("--primi").value_or("100"));
    if (const std::string errore = search::VerificaParametri(p); !errore.empty()) {
        throw ErroreUso(errore);
    }

    // The archive is obtained only after every choice that does not need it has passed the check.
    const model::Archivio& archivio = r.archivio();
    // The start defaults to draw 1 and the end to the archive's last draw.
    p.PosizioneInizio = LeggiPosizione(opzioni, "--inizio", archivio, 1);
    p.PosizioneFine = LeggiPosizione(opzioni, "--fine", archivio, archivio.UltimaEstrazione);
    // The second check repeats the first with the real range in place.
    if (const std::string errore = search::VerificaParametri(p); !errore.empty()) {
        throw ErroreUso(errore);
    }
    // Held by a shared pointer so the copy-layout lambda returned in the Tabella keeps the ranking
    // alive after this function returns.
    const auto classifica =
        std::make_shared<const search::Classifica>(search::CalcolaClassifica(archivio, p));
    // The table and the copy layout both stop at this count. For example, --primi 100 with a
    // 40-row ranking gives 40 rows.
    const std::size_t righe = std::min(primi, classifica->size());
    // Only the draws the rows name are read as days: a few hundred, not the whole range.
    const auto data = [&](Colonna& colonna, int d) {
        // A draw index of 0 means there is no such draw, so the cell is left missing.
        if (d > 0) {
            colonna.AggiungiData(classifica->Data(d));
        } else {
            colonna.AggiungiMancante();
        }
    };
    // The loop below fills these columns by position 0 to 8. The names "ritardo" and "ritardo_max"
    // are also looked up by AffiancaRarita, so order and names must stay in step.
    std::vector<Colonna> colonne{Colonna::Interi("rango", 4),
                                 Colonna::Categorie("combinazione", EtichetteCombinazioni(p.Sorte)),
                                 ColonnaRuote(),
                                 Colonna::Interi("ritardo", 2),
                                 Colonna::Date("data_ultima"),
                                 Colonna::Interi("ritardo_max", 2),
                                 Colonna::Date("data_ritardo_max"),
                                 Colonna::Interi("presenze", 4),
                                 Colonna::Logici("mai_uscito")};
    for (Colonna& c : colonne) {
        c.Riserva(righe);
    }
    for (std::size_t i = 0; i < righe; ++i) {
        const search::RigaClassifica c = (*classifica)[i];
        const bool uscita = c.Presenze > 0;
        // Column 0 holds the row's position, starting at 1. Column 1 takes c.Rango as an index
        // into the labels from EtichetteCombinazioni.
        colonne[0].Aggiungi(static_cast<std::int64_t>(i + 1));
        colonne[1].Aggiungi(c.Rango);
        // A wheel equal to NumeroRuote marks the row of the chosen wheels together, written as
        // CodiceSelezionate.
        colonne[2].Aggiungi(c.Ruota == model::NumeroRuote ? CodiceSelezionate : c.Ruota);
        // A combination never drawn is ranked by the draws since the range began; on a wheel never drawn in
        // the range there is no count at all.
        colonne[3].Aggiungi(uscita || c.RitardoAttuale > 0 ? std::optional<std::int64_t>(c.RitardoAttuale)
                                                           : std::nullopt);
        // Missing when the combination has no last draw, that is when its index is 0.
        data(colonne[4], c.EstrazioneUltima);
        // The longest delay exists only for a combination drawn at least once.
        colonne[5].Aggiungi(uscita ? std::optional<std::int64_t>(c.RitardoMassimo) : std::nullopt);
        data(colonne[6], c.EstrazioneMassimo);
        colonne[7].Aggiungi(c.Presenze);
        // mai_uscito is 1 exactly when there are no presences.
        colonne[8].Aggiungi(uscita ? 0 : 1);
    }
    // Every row shares the same sorte and wheels, so one probability serves them all, and the
    // lambdas ignore the row index.
    const double probabilita = search::ProbabilitaCombinazione(p);
    // Each call receives the name of a delay column, the name of the column to add and the
    // probability of each row.
    AffiancaRarita(colonne, "ritardo_max", "rarita_max", [probabilita](std::size_t) { return probabilita; });
    AffiancaRarita(colonne, "ritardo", "rarita", [probabilita](std::size_t) { return probabilita; });
    // The copy layout is read row by row: every terno on every wheel is more than a million lines.
    return Tabella(std::move(colonne), [classifica, righe](std::ostream& out) {
        // The header is the single '|'-separated text IntestazioneClassifica, split into cells.
        StampaRiga(out, model::Dividi(search::IntestazioneClassifica, '|'));
        // Prints the same first rows as the table and no more.
        for (std::size_t i = 0; i < righe; ++i) {
            StampaRiga(out, search::CelleClassifica(*classifica, i));
        }
    });
}

} // namespace

// Fields in order: command name, usage, description, example arguments, the function that builds
// the table and the option table.
const ComandoStatistico ComandoClassifica{
    "classifica", UsoClassifica,
    "la classifica di tutti gli ambi (o terni) per ritardo attuale o per frequenza, su ogni ruota scelta o "
    "sulle ruote scelte insieme, in un intervallo di estrazioni",
    "--sorte 2 --ruote TU --fine 7000 --primi 100", CalcolaClassifica, ParametriClassifica};

} // namespace tables
