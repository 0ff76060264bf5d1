/*
 * Turns a command's result into printed output in three formats: tsv from the table's copy writer,
 * and csv and json built from the typed cells. A Tabella holds a column list, a row count, a row
 * reader and a copy writer. The reader may copy stored rows or compute each row when asked.
 * ScriviTabella picks the format and raises the interruption message, after tsv output but before
 * any csv or json is written. The cell helpers map engine values to cells, and empty or invalid
 * input becomes an empty cell.
 */
#include "cli/Tabella.h"

#include "cli/Argomenti.h"
#include "model/Date.h"
#include "model/Testo.h"

#include <cstdio>
#include <ostream>
#include <set>
#include <stdexcept>

namespace cli {

namespace {

// Stops at the first name that is already in the set; the views point into the Colonna names,
// which stay unchanged while the set exists.
void Controlla(const std::vector<Colonna>& colonne) {
    std::set<std::string_view> nomi;
    for (const Colonna& c : colonne) {
        if (!nomi.insert(c.Nome).second) {
            throw std::logic_error("colonna ripetuta: " + c.Nome);
        }
    }
}

void ScriviTestoJson(std::ostream& out, std::string_view testo) {
    out << '"';
    for (const char c : testo) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (u < 0x20) {
            // Six characters plus the terminating NUL need seven bytes, so eight is enough.
            char codice[8];
            std::snprintf(codice, sizeof codice, "\\u%04x", u);
            out << codice;
        } else {
            out << c;
        }
    }
    out << '"';
}

// The text of a cell in csv and json: numbers and dates as machines read them.
std::string TestoMacchina(const Cella& cella) {
    // An empty cell becomes an empty string, a decimal uses a point ({1250, 2} gives 12.50) and a
    // date uses the ISO form.
    struct Visita {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& t) const { return t; }
        std::string operator()(std::int64_t n) const { return std::to_string(n); }
        std::string operator()(const Decimale& d) const { return TestoDecimale(d, '.'); }
        std::string operator()(const std::chrono::year_month_day& d) const { return model::TestoDataIso(d); }
    };
    return std::visit(Visita{}, cella);
}

// The header is written once from the column names, then one line per record, with commas only
// between fields.
void ScriviCsv(std::ostream& out, const Tabella& tabella) {
    const auto& colonne = tabella.colonne();
    for (std::size_t c = 0; c < colonne.size(); ++c) {
        out << (c > 0 ? "," : "");
        out << model::CampoCsv(colonne[c].Nome);
    }
    out << "\r\n";
    // One row object is reused for every record, so its storage can be kept from row to row.
    Tabella::Riga riga;
    for (std::size_t i = 0; i < tabella.righe(); ++i) {
        tabella.LeggiRiga(i, riga);
        for (std::size_t c = 0; c < riga.size(); ++c) {
            out << (c > 0 ? "," : "");
            out << model::CampoCsv(TestoMacchina(riga[c]));
        }
        out << "\r\n";
    }
}

// Whole numbers and decimals are written bare, text and dates as quoted strings, and empty cells
// as null.
void ScriviJson(std::ostream& out, const Tabella& tabella) {
    const auto& colonne = tabella.colonne();
    out << '[';
    Tabella::Riga riga;
    for (std::size_t i = 0; i < tabella.righe(); ++i) {
        tabella.LeggiRiga(i, riga);
        // Each object goes on its own line, with a comma before every object except the first.
        out << (i > 0 ? ",\n{" : "\n{");
        for (std::size_t c = 0; c < riga.size(); ++c) {
            out << (c > 0 ? "," : "");
            ScriviTestoJson(out, colonne[c].Nome);
            out << ':';
            const Cella& cella = riga[c];
            if (std::holds_alternative<std::monostate>(cella)) {
                out << "null";
            } else if (std::holds_alternative<std::int64_t>(cella) ||
                       std::holds_alternative<Decimale>(cella)) {
                out << TestoMacchina(cella);
            } else {
                ScriviTestoJson(out, TestoMacchina(cella));
            }
        }
        out << '}';
    }
    // With no records the output is "[]" followed by a newline.
    out << (tabella.righe() > 0 ? "\n]\n" : "]\n");
}

} // namespace

// An empty string becomes an empty cell, so csv and json cannot tell "" apart from a missing
// value.
Cella CellaTesto(std::string testo) {
    if (testo.empty()) {
        return {};
    }
    return testo;
}

Cella CellaIntero(std::optional<std::int64_t> valore) {
    if (!valore) {
        return {};
    }
    return *valore;
}

// Any text that model::LeggiData does not accept gives an empty cell rather than an error.
Cella CellaData(std::string_view data) {
    if (const auto giorno = model::LeggiData(data)) {
        return *giorno;
    }
    return {};
}

Decimale DecimaleArrotondato(double valore, int cifre) {
    return {model::Arrotondato(valore, cifre), cifre};
}

// righe_ takes the row count in the initializer list, before the body moves the rows into the
// reader.
Tabella::Tabella(std::vector<Colonna> colonne, std::vector<Riga> righe, ScrittoreCopia copia)
    : colonne_(std::move(colonne)), righe_(righe.size()), copia_(std::move(copia)) {
    Controlla(colonne_);
    // Every stored row is checked against the column count here, so a short row fails at
    // construction and not while printing.
    for (const Riga& r : righe) {
        if (r.size() != colonne_.size()) {
            throw std::logic_error("riga di " + std::to_string(r.size()) + " celle per " +
                                   std::to_string(colonne_.size()) + " colonne");
        }
    }
    // The reader copies stored row i into the caller's row; the index is not checked.
    lettore_ = [righe = std::move(righe)](std::size_t i, Riga& riga) { riga = righe[i]; };
}

// Rows are not checked here: the reader must give exactly one cell per column, in column order.
Tabella::Tabella(std::vector<Colonna> colonne, std::size_t righe, LettoreRighe lettore, ScrittoreCopia copia)
    : colonne_(std::move(colonne)), righe_(righe), lettore_(std::move(lettore)), copia_(std::move(copia)) {
    Controlla(colonne_);
}

Tabella::ScrittoreCopia CopiaDi(std::vector<std::vector<std::string>> testo) {
    // The precomputed texts are moved into the writer, and StampaTabella prints them each time the
    // copy is written.
    return [testo = std::move(testo)](std::ostream& out) { StampaTabella(out, testo); };
}

// Decimals use a comma and dates the GG/MM/AAAA form; any other value goes through TestoMacchina,
// so an empty cell prints nothing after the TAB.
void StampaRiepilogo(std::ostream& out, const std::vector<Voce>& voci) {
    for (const Voce& v : voci) {
        out << v.Nome << '\t';
        if (const auto* d = std::get_if<Decimale>(&v.Valore)) {
            out << TestoDecimale(*d, ',');
        } else if (const auto* data = std::get_if<std::chrono::year_month_day>(&v.Valore)) {
            out << model::TestoData(*data);
        } else {
            out << TestoMacchina(v.Valore);
        }
        out << '\n';
    }
}

// Only the exact lowercase names are accepted: "CSV" is refused.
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

void ScriviTabella(std::ostream& out, const Tabella& tabella, Formato formato) {
    // The copy is written before the interruption check, so tsv output shows the partial result
    // and then the error is raised.
    if (formato == Formato::Tsv) {
        tabella.ScriviCopia(out);
    }
    if (!tabella.Interruzione.empty()) {
        throw model::Errore(tabella.Interruzione);
    }
    // Csv and json are reached only when there was no interruption.
    if (formato == Formato::Csv) {
        ScriviCsv(out, tabella);
    } else if (formato == Formato::Json) {
        ScriviJson(out, tabella);
    }
}

std::string TestoDecimale(const Decimale& d, char separatore) {
    // The separator is passed on; {402, 1} with ',' gives "40,2".
    return model::TestoDecimi(d.Valore, d.Cifre, separatore);
}

} // namespace cli
