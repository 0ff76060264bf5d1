#pragma once

#include "tables/Tabella.h"

#include <iosfwd>
#include <string>

namespace tables {

// How the command line writes a table.
enum class Formato { Tsv, Csv, Json };

// "tsv", "csv" or "json"; throws ErroreUso for anything else.
Formato LeggiFormato(const std::string& testo);

// The text of a value as machines read it: whole numbers, decimals with a point, dates AAAA-MM-GG, a
// label, true/false; a missing value is empty.
std::string TestoMacchina(const Colonna& colonna, std::size_t riga);

// Prints the table: tsv is the copy layout; csv one header row of the column names and one row per record
// (RFC 4180 with LF line ends: fields with a comma, a quote or a line end quoted); json an array of
// objects with the same names (missing values null) or, for a result with a summary, an object with the
// array as "casi" and the summary as the object "riepilogo". With `riepilogo`, csv and json write the
// summary alone, as a table of one row (ErroreUso for a result without one). Throws model::Errore with
// Interruzione after printing the copy layout, and before printing anything else. A result made as it is
// written (Tabella::Pezzi) stops at the first piece after `out` fails, and returns: the stream says why.
void ScriviTabella(std::ostream& out, const Tabella& tabella, Formato formato, bool riepilogo = false);

// A decimal as text with the given separator: 1250 with 2 digits and ',' give "12,50".
std::string TestoDecimale(std::int64_t valore, int cifre, char separatore);

} // namespace tables
