#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace SQLite {
class Exception;
} // namespace SQLite

namespace storage {

// Italian words for the failures reported by the file system and by SQLite, so that a message never
// carries the libraries' own English texts.

// What went wrong on a file or folder: "permesso negato", "nome troppo lungo", ...
std::string DescriviErroreSistema(const std::error_code& errore);
// The same for a file that could not be made or written, said of its folder when the folder refused it
// (path1 of the error is then the folder): "nella cartella /x non si può scrivere (permesso negato)".
std::string DescriviErroreFile(const std::filesystem::filesystem_error& errore);

// What is wrong with a database file, said of the file: "è danneggiato o non è un database",
// "è in uso da un altro programma", ... `codice` is a SQLite result code, plain or extended (only the
// extended one tells a folder that cannot be written from a read-only file).
std::string DescriviErroreSqlite(int codice);
std::string DescriviErroreSqlite(const SQLite::Exception& errore);

// True when the SQLite result code says another program holds the file.
bool InUsoDaAltroProgramma(int codice);

// How long every connection to a database waits for another program's lock (another reader or writer of
// the same file) before it reports the file in use.
inline constexpr int AttesaFileInUsoMs = 5000;

// A short Italian description of any failure: the message of a model::Errore as it stands, the words of
// the two functions above for file-system and SQLite errors, a plain Italian text for everything else.
std::string DescriviEccezione(const std::exception& e);

// A piece of a bad line fit to be quoted in a message: at most `massimo` characters, the rest replaced
// by "…"; bytes that are not printable UTF-8 text are shown as \xNN.
std::string Citazione(std::string_view testo, std::size_t massimo = 20);

} // namespace storage
