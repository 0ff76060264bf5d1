// The words for SQLite's failures, apart from those for files and text so that a build without SQLite (the
// browser's) can take those.

#include "storage/DescrizioneErrori.h"

#include "model/Errore.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <filesystem>
#include <new>

namespace storage {

// The low eight bits of an extended result code are its primary code, so plain and extended busy
// or locked codes are both recognised.
bool InUsoDaAltroProgramma(int codice) {
    const int primario = codice & 0xff;
    return primario == SQLITE_BUSY || primario == SQLITE_LOCKED;
}

// Busy and locked are tested first. SQLITE_READONLY_DIRECTORY is compared with the whole code, so
// only an extended code can reach it. The switch then matches the primary part, and the unexpected
// case prints the code exactly as given.
std::string DescriviErroreSqlite(int codice) {
    if (InUsoDaAltroProgramma(codice)) {
        return "è in uso da un altro programma";
    }
    if (codice == SQLITE_READONLY_DIRECTORY) {
        return "si trova in una cartella in cui non si può scrivere";
    }
    switch (codice & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
        return "è danneggiato o non è un database";
    case SQLITE_READONLY:
        return "è di sola lettura";
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return "non è accessibile: permesso negato";
    case SQLITE_CANTOPEN:
        return "non può essere aperto";
    case SQLITE_FULL:
        return "non può essere scritto: il disco è pieno";
    case SQLITE_IOERR:
        return "non può essere letto o scritto: errore del disco";
    case SQLITE_NOMEM:
        return "non può essere elaborato: memoria insufficiente";
    default:
        return "ha dato un errore imprevisto (codice " + std::to_string(codice) + ")";
    }
}

std::string DescriviErroreSqlite(const SQLite::Exception& errore) {
    // Exceptions made from a message alone carry no extended code.
    const int esteso = errore.getExtendedErrorCode();
    return DescriviErroreSqlite(esteso >= 0 ? esteso : errore.getErrorCode());
}

// Order matters: std::filesystem::filesystem_error derives from std::system_error, so it is tested
// first to keep the folder wording. Messages of model::Errore, including the storage error
// classes, are already Italian and pass unchanged.
std::string DescriviEccezione(const std::exception& e) {
    if (dynamic_cast<const model::Errore*>(&e) != nullptr) {
        return e.what();
    }
    if (const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&e)) {
        // The SQLite phrases are said of the file, so the subject is added here.
        return "il database " + DescriviErroreSqlite(*sqlite);
    }
    if (const auto* file = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) {
        return DescriviErroreFile(*file);
    }
    if (const auto* sistema = dynamic_cast<const std::system_error*>(&e)) {
        return DescriviErroreSistema(sistema->code());
    }
    if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) {
        return "memoria insufficiente";
    }
    return "errore imprevisto";
}

} // namespace storage
