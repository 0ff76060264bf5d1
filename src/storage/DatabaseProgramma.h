#pragma once

#include "storage/ErroriArchivio.h"

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

// A row of the program's parameters: key, main value, second value.
struct Parametro {
    std::string Parametro;
    std::string Valore1;
    std::string Valore2;
};

// The program database DbNumerario.db in the program folder: parameters and the program's own tables.
// Created with its initial rows when absent; a file that exists but is damaged is refused untouched.
class DatabaseProgramma {
public:
    static constexpr const char* NomeFile = "DbNumerario.db";
    static constexpr const char* ChiaveHostAggiornamento = "HostAggiornamento";

    // Throws ErroreDatabase when the file is damaged (a table, a column or a page), in use by another
    // program, or cannot be created.
    explicit DatabaseProgramma(const std::filesystem::path& cartellaDati);

    // Seeks the key without regard to letter case; empty when no row has it. Throws ErroreDatabase.
    std::optional<std::string> LeggiParametro(std::string_view chiave) const;
    // Rewrites the main value of an existing key; a missing key is never created (returns false). Throws
    // ErroreScrittura when the database refuses the write (read-only, in use by another program).
    bool ScriviParametro(std::string_view chiave, std::string_view valore);
    // Every parameter row, ordered by key. Throws ErroreDatabase.
    std::vector<Parametro> ElencoParametri() const;

    const std::filesystem::path& percorso() const { return percorso_; }

private:
    ErroreDatabase ErroreLettura(const SQLite::Exception& e) const;

    std::filesystem::path percorso_;
    SQLite::Database db_;
};

} // namespace storage
