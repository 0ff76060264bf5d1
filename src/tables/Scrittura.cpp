/*
 * Writes a Tabella to a stream as csv, as json or as the tsv copy layout. ScriviTabella picks the
 * path: tsv runs the table's own copy writer, Interruzione is then checked, and a table built in
 * pieces (Pezzi) goes through ScriviPezzi while a whole table goes through ScriviCsv, ScriviJson
 * or ScriviSoloRiepilogo. Every value becomes text through TestoMacchina, and json strings are
 * escaped by ScriviTestoJson. When the output fails while pieces are being written,
 * Tabella::UscitaFallita unwinds the producer and ScriviTabella swallows it.
 */
#include "tables/Scrittura.h"

#include "model/Date.h"
#include "model/Errore.h"
#include "model/Testo.h"
#include "tables/Argomenti.h"

#include <cstdio>
#include <ostream>

namespace tables {

namespace {

void ScriviTestoJson(std::ostream& out, std::string_view testo) {
    out << '"';
    for (const char c : testo) {
        // Going through unsigned char matters where char is signed: a UTF-8 byte would otherwise
        // read as negative and fall below 0x20.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (u < 0x20) {
            char codice[8];
            std::snprintf(codice, sizeof codice, "\\u%04x", u);
            out << codice;
        } else {
            out << c;
        }
    }
    out << '"';
}

void ScriviIntestazioneCsv(std::ostream& out, const std::vector<Colonna>& colonne) {
    for (std::size_t c = 0; c < colonne.size(); ++c) {
        out << (c > 0 ? "," : "") << model::CampoCsv(colonne[c].nome());
    }
    out << '\n';
}

void ScriviRigheCsv(std::ostream& out, const std::vector<Colonna>& colonne) {
    // The row count comes from the first column because ControllaColonne keeps every column the
    // same length. With no columns there are no rows.
    const std::size_t righe = colonne.empty() ? 0 : colonne[0].size();
    for (std::size_t i = 0; i < righe; ++i) {
        for (std::size_t c = 0; c < colonne.size(); ++c) {
            out << (c > 0 ? "," : "");
            // Only texts and labels go through CampoCsv. Numbers, dates and true/false are written
            // bare, and a missing value is an empty field because TestoMacchina returns an empty
            // string for it.
            if (colonne[c].tipo() == Tipo::Testo || colonne[c].tipo() == Tipo::Categoria) {
                out << model::CampoCsv(TestoMacchina(colonne[c], i));
            } else {
                out << TestoMacchina(colonne[c], i);
            }
        }
        out << '\n';
    }
}

void ScriviCsv(std::ostream& out, const std::vector<Colonna>& colonne) {
    ScriviIntestazioneCsv(out, colonne);
    ScriviRigheCsv(out, colonne);
}

// Row i becomes one object keyed by the column names. Numbers and logical values are unquoted, so
// true/false are json literals, while dates, texts and labels are strings. A summary is written by
// calling this with i = 0.
void ScriviOggetto(std::ostream& out, const std::vector<Colonna>& colonne, std::size_t i) {
    out << '{';
    for (std::size_t c = 0; c < colonne.size(); ++c) {
        const Colonna& colonna = colonne[c];
        out << (c > 0 ? "," : "");
        ScriviTestoJson(out, colonna.nome());
        out << ':';
        if (colonna.Manca(i)) {
            out << "null";
        } else if (colonna.tipo() == Tipo::Intero || colonna.tipo() == Tipo::Decimale ||
                   colonna.tipo() == Tipo::Logico) {
            out << TestoMacchina(colonna, i);
        } else {
            ScriviTestoJson(out, TestoMacchina(colonna, i));
        }
    }
    out << '}';
}

// The objects of the rows, each after ",\n" or, for the first of the array, "\n".
void ScriviOggetti(std::ostream& out, const std::vector<Colonna>& colonne, bool& primo) {
    const std::size_t righe = colonne.empty() ? 0 : colonne[0].size();
    for (std::size_t i = 0; i < righe; ++i) {
        // `primo` is shared by reference across the calls of each piece, so the comma between
        // objects stays right across piece boundaries.
        out << (primo ? "\n" : ",\n");
        primo = false;
        ScriviOggetto(out, colonne, i);
    }
}

// The end of an array of objects begun with '[': on a line of its own after the last object.
void ChiudiElenco(std::ostream& out, bool vuoto) {
    out << (vuoto ? "]" : "\n]");
}

// With no rows this writes "[]"; with two rows it writes "[\n{…},\n{…}\n]".
void ScriviElenco(std::ostream& out, const std::vector<Colonna>& colonne) {
    bool primo = true;
    out << '[';
    ScriviOggetti(out, colonne, primo);
    ChiudiElenco(out, primo);
}

// A result with a summary in json is an object: the records as "casi", opened by this, then the summary.
constexpr std::string_view AperturaCasi = "{\"casi\":";
// This closes the object opened by AperturaCasi. It must come after the records' closing ']'.
void ChiudiConRiepilogo(std::ostream& out, const std::vector<Colonna>& cifre) {
    out << ",\n\"riepilogo\":";
    ScriviOggetto(out, cifre, 0);
    out << "}\n";
}

// The summary alone, as a table of one row.
void ScriviSoloRiepilogo(std::ostream& out, const std::vector<Colonna>& cifre, Formato formato) {
    // In csv the summary is a header line followed by one line of values.
    if (formato == Formato::Csv) {
        ScriviCsv(out, cifre);
    } else {
        ScriviOggetto(out, cifre, 0);
        out << '\n';
    }
}

void ScriviJson(std::ostream& out, const Tabella& tabella) {
    // A result without a summary is a bare array; with a summary the array is wrapped as "casi"
    // inside an object.
    if (tabella.Riepilogo.empty()) {
        ScriviElenco(out, tabella.colonne());
        out << '\n';
        return;
    }
    out << AperturaCasi;
    ScriviElenco(out, tabella.colonne());
    ChiudiConRiepilogo(out, tabella.Riepilogo);
}

// A table made as it is written: the records piece by piece, then the summary.
void ScriviPezzi(std::ostream& out, const Tabella& tabella, Formato formato, bool riepilogo) {
    // This is a copy of the empty columns, which carries only their names and types. Pezzi fills
    // the copy, and the table's own columns stay untouched.
    std::vector<Colonna> colonne = tabella.colonne();
    // Emptying the columns after each piece keeps only one piece in memory. The stream is checked
    // after each write, so the producer stops at the first piece whose output failed.
    const auto svuota = [&colonne, &out] {
        for (Colonna& c : colonne) {
            c.Svuota();
        }
        if (!out) {
            throw Tabella::UscitaFallita{};
        }
    };
    if (riepilogo) {
        // Even when only the summary is wanted, the pieces are still produced, because the summary
        // is what the producer returns. Each piece is simply emptied unwritten.
        ScriviSoloRiepilogo(out, tabella.Pezzi(colonne, svuota), formato);
    } else if (formato == Formato::Csv) {
        ScriviIntestazioneCsv(out, colonne);
        tabella.Pezzi(colonne, [&] {
            ScriviRigheCsv(out, colonne);
            svuota();
        });
    } else {
        bool primo = true;
        // A piecewise result always has a summary, so json always opens the enclosing object.
        out << AperturaCasi << '[';
        const std::vector<Colonna> cifre = tabella.Pezzi(colonne, [&] {
            ScriviOggetti(out, colonne, primo);
            svuota();
        });
        ChiudiElenco(out, primo);
        ChiudiConRiepilogo(out, cifre);
    }
}

} // namespace

std::string TestoDecimale(std::int64_t valore, int cifre, char separatore) {
    return model::TestoDecimi(valore, cifre, separatore);
}

// The missing check comes first: a missing label holds index -1, and that index must never reach
// etichette().
std::string TestoMacchina(const Colonna& colonna, std::size_t riga) {
    if (colonna.Manca(riga)) {
        return {};
    }
    switch (colonna.tipo()) {
    case Tipo::Intero:
        return std::to_string(colonna.Valore(riga));
    case Tipo::Decimale:
        return TestoDecimale(colonna.Valore(riga), colonna.cifre(), '.');
    case Tipo::Data:
        // A date is stored as days since 1970-01-01. It is turned back into a calendar day for the
        // ISO text.
        return model::TestoDataIso(std::chrono::year_month_day(
            std::chrono::sys_days(std::chrono::days(colonna.Valore(riga)))));
    case Tipo::Testo:
        return colonna.Testo(riga);
    case Tipo::Categoria:
        return colonna.etichette()[static_cast<std::size_t>(colonna.Valore(riga))];
    case Tipo::Logico:
        return colonna.Valore(riga) != 0 ? "true" : "false";
    }
    return {};
}

Formato LeggiFormato(const std::string& testo) {
    if (testo == "tsv") {
        return Formato::Tsv;
    }
    if (testo == "csv") {
        return Formato::Csv;
    }
    if (testo == "json") {
        return Formato::Json;
    }
    throw ErroreUso("formato sconosciuto: \"" + testo + "\" (usare tsv, csv o json).");
}

// The order of checks matters: tsv refuses --riepilogo before writing anything; the copy layout is
// written before Interruzione is checked; csv and json see the Interruzione error before any
// output.
void ScriviTabella(std::ostream& out, const Tabella& tabella, Formato formato, bool riepilogo) {
    if (formato == Formato::Tsv) {
        if (riepilogo) {
            throw ErroreUso("--riepilogo vale solo con --formato csv o json.");
        }
        try {
            // If the copy layout's output fails, the function returns quietly and leaves the
            // stream's state to the caller.
            tabella.ScriviCopia(out);
        } catch (const Tabella::UscitaFallita&) {
            return;
        }
    }
    if (!tabella.Interruzione.empty()) {
        throw model::Errore(tabella.Interruzione);
    }
    if (formato == Formato::Tsv) {
        return;
    }
    // A piecewise result always has a summary, so the empty-summary check below does not apply to
    // it. A failed output ends the writing silently.
    if (tabella.Pezzi) {
        try {
            ScriviPezzi(out, tabella, formato, riepilogo);
        } catch (const Tabella::UscitaFallita&) {
        }
        return;
    }
    if (riepilogo && tabella.Riepilogo.empty()) {
        throw ErroreUso("questo risultato non ha un riepilogo: togliere --riepilogo.");
    }
    if (riepilogo) {
        ScriviSoloRiepilogo(out, tabella.Riepilogo, formato);
    } else if (formato == Formato::Csv) {
        ScriviCsv(out, tabella.colonne());
    } else {
        ScriviJson(out, tabella);
    }
}

} // namespace tables
