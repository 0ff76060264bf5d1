#pragma once

#include "model/Archivio.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

// True when the bytes start like an Access (Jet) database file; the second, when the file does.
bool SembraArchivioMdb(std::string_view inizio);
bool FileArchivioMdb(const std::filesystem::path& file);

// A wheel empty in a draw although the draws before and after it have it: in an old archive more often a
// damaged record than a wheel that was not drawn, so the import names it and asks before writing.
struct RuotaVuota {
    std::string data; // GG/MM/AAAA
    int ruota = 0;
};
// Such wheels of draws in date order (the first and the last draw have one neighbour only).
std::vector<RuotaVuota> RuoteVuoteFraPiene(const std::vector<model::RigaEstrazione>& estrazioni);
// "14/01/1939 (Bari), 14/08/2026 (Roma, Torino)": the wheels of the first few dates, then "e altre N".
std::string DescriviRuoteVuote(const std::vector<RuotaVuota>& vuote);

// The program that reads Access archives with libmdb, run as a child process: a fault left inside the
// library ends the child, never the program that asked. It prints on standard output one line per record
// of EstrazioniLotto (the date and the eleven wheels as libmdb gives them, TAB between them) and then the
// line "fine<TAB>N" with the number of records; or only a line "rifiuto<TAB>REASON[<TAB>FIELD]" when the
// file is not such an archive (REASON as below). Anything else, draws printed along with a word on
// standard error, an exit that is not 0 or a reader that does not end within its time limit means a
// damaged archive.
inline constexpr std::string_view NomeLettoreMdb = "numerario-lettore-mdb";
namespace lettura_mdb {
inline constexpr std::string_view Fine = "fine";
inline constexpr std::string_view Rifiuto = "rifiuto";
// Reasons of a refusal: not an Access file, no table EstrazioniLotto, a missing field (named), a table
// definition out of shape, fewer or more rows than the table counts.
inline constexpr std::string_view Illeggibile = "illeggibile";
inline constexpr std::string_view SenzaTabella = "tabella";
inline constexpr std::string_view SenzaCampo = "campo";
inline constexpr std::string_view Struttura = "struttura";
inline constexpr std::string_view Righe = "righe";
} // namespace lettura_mdb

// Reads every draw of an archive of the old Access program (table EstrazioniLotto) through the reader
// program, found beside the running program or where it is installed. The draws are checked as a draws
// file is (a date from 07/01/1939 to tomorrow, no date twice, five different numbers from 1 to 90 on each
// wheel present, at least one wheel), and a wheel empty in every draw it should hold, or equal to another
// wheel in every draw, refuses the archive as damaged. Throws ErroreFormatoFile naming the record at fault,
// when the file is not such an archive, and when it is damaged (the reader refused it, crashed, printed
// nonsense or ran out of time); throws model::Errore when the reader program cannot be found or started.
std::vector<model::RigaEstrazione> LeggiArchivioMdb(const std::filesystem::path& file);

// The same with a given reader program and time limit.
std::vector<model::RigaEstrazione> LeggiArchivioMdb(const std::filesystem::path& file,
                                                    const std::filesystem::path& lettore,
                                                    std::chrono::milliseconds limite);

// The draws in what a reader printed for `file` (named in the messages), checked as above.
std::vector<model::RigaEstrazione> EstrazioniDelLettoreMdb(std::string_view uscita,
                                                           const std::filesystem::path& file);

// The reader program beside the running program, or beside the file holding this code (the Python
// package's module, run by the interpreter), or where it is installed relative to either; empty when
// there is none.
std::filesystem::path PercorsoLettoreMdb();

} // namespace storage
