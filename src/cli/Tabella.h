#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

// The result of a statistics command, once for every reader: the records, with uniquely named columns and
// typed cells, which the command line prints as csv or json and the Python package turns into a
// DataFrame; and the window's copy layout of the same result, which the command line prints as tsv.

// A number with a fixed count of decimals, kept exact: Valore / 10^Cifre (12,50 euro is {1250, 2}).
struct Decimale {
    std::int64_t Valore = 0;
    int Cifre = 0;
    friend bool operator==(const Decimale&, const Decimale&) = default;
};

// One cell: empty, text, whole number, decimal or date.
using Cella = std::variant<std::monostate, std::string, std::int64_t, Decimale, std::chrono::year_month_day>;

enum class Tipo { Testo, Intero, Decimale, Data };

struct Colonna {
    std::string Nome;
    Tipo tipo = Tipo::Testo;
};

// A name and its value, printed after the table in the copy layout (a total, a summary figure).
struct Voce {
    std::string Nome;
    Cella Valore;
};

// Cells from what the engines give: an empty text, an absent number or a date text that is not a real
// GG/MM/AAAA date are empty cells.
Cella CellaTesto(std::string testo);
Cella CellaIntero(std::optional<std::int64_t> valore);
Cella CellaData(std::string_view data);
// A figure computed in floating point with `cifre` decimals, rounded half away from zero as the tables
// print it (model::TestoDecimale): 40.24 with one decimal is {402, 1}.
Decimale DecimaleArrotondato(double valore, int cifre);

class Tabella {
public:
    using Riga = std::vector<Cella>;
    // Fills `riga` (one cell per column) with record `indice`.
    using LettoreRighe = std::function<void(std::size_t indice, Riga& riga)>;
    // Writes the copy layout: the window's cells, separated by TAB, one line per row, LF line ends.
    using ScrittoreCopia = std::function<void(std::ostream& out)>;

    // Records held here. Throws std::logic_error when two columns share a name or a row has the wrong
    // number of cells: a fault of the command, never of its input.
    Tabella(std::vector<Colonna> colonne, std::vector<Riga> righe, ScrittoreCopia copia);
    // Records read on demand, for results too large to hold twice (a million ranked terni).
    Tabella(std::vector<Colonna> colonne, std::size_t righe, LettoreRighe lettore, ScrittoreCopia copia);

    const std::vector<Colonna>& colonne() const { return colonne_; }
    std::size_t righe() const { return righe_; }
    void LeggiRiga(std::size_t indice, Riga& riga) const { lettore_(indice, riga); }
    void ScriviCopia(std::ostream& out) const { copia_(out); }

    // Figures of the whole result that the copy layout prints after the table.
    std::vector<Voce> Riepilogo;
    // Set when the work stopped before its end (a limit of rows): the copy layout still shows what was
    // done, as the window does, but the records are no answer and every other reader gets this message.
    std::string Interruzione;

private:
    std::vector<Colonna> colonne_;
    std::size_t righe_ = 0;
    LettoreRighe lettore_;
    ScrittoreCopia copia_;
};

// The copy layout of a table of cell texts computed beforehand.
Tabella::ScrittoreCopia CopiaDi(std::vector<std::vector<std::string>> testo);
// Prints figures as the copy layout shows them after a table: "Nome<TAB>valore" lines, numbers with a
// decimal comma, dates GG/MM/AAAA, an empty cell as nothing.
void StampaRiepilogo(std::ostream& out, const std::vector<Voce>& voci);

enum class Formato { Tsv, Csv, Json };

// "tsv", "csv" or "json"; throws ErroreUso for anything else.
Formato LeggiFormato(const std::string& testo);

// Prints the table: tsv is the copy layout; csv one header row of the column names and one row per record
// (RFC 4180: CRLF line ends, fields with a comma, a quote or a line end quoted; dates AAAA-MM-GG, decimal
// point); json an array of objects with the same names (empty cells null). Throws model::Errore with
// Interruzione after printing the copy layout, and before printing anything else.
void ScriviTabella(std::ostream& out, const Tabella& tabella, Formato formato);

// A decimal as text with the given separator: {1250, 2} and ',' give "12,50".
std::string TestoDecimale(const Decimale& d, char separatore);

} // namespace cli
