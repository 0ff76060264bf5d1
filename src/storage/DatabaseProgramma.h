#pragma once

#include "storage/ErroriArchivio.h"

#include <SQLiteCpp/Database.h>

#include <array>
#include <cstdint>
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

// A played bet as the program database keeps it: numbers and wheels as the bets file writes them
// ("05-53-88", "TU,NZ"), the stake of each sorte in cents, the date it is played from, how many draws and
// whether it stops at the first win.
struct RigaGiocata {
    std::string Numeri;
    std::string Ruote;
    std::array<std::int64_t, 5> Puntate{};
    std::string Inizio;
    int Colpi = 1;
    bool FinoAllaVincita = false;
    std::int64_t Determinato = 0; // stake on the estratto determinato at Posizione (1..5, 0 for none)
    int Posizione = 0;
    std::int64_t Ambetto = 0;
    friend bool operator==(const RigaGiocata&, const RigaGiocata&) = default;
};

// The prize table as the program database keeps it: the prize of each sorte per euro on one wheel, in
// cents (estratto … cinquina, estratto determinato, ambetto), and the withholding in hundredths of a
// percent.
struct RigaPremi {
    std::array<std::int64_t, 7> Premi{};
    std::int64_t Ritenuta = 0;
    friend bool operator==(const RigaPremi&, const RigaPremi&) = default;
};

// The program database DbNumerario.db in the program folder: parameters and the program's own tables.
// Created with its initial rows when absent; a file that exists but is damaged is refused untouched. A file
// of an earlier version gains the tables it lacks (played bets, prizes) and the rows of the settings added
// since (the update's address, the check at start) when it is opened.
class DatabaseProgramma {
public:
    static constexpr const char* NomeFile = "DbNumerario.db";
    // The address of the online update: once only the server's name, now the whole address.
    static constexpr const char* ChiaveHostAggiornamento = "HostAggiornamento";
    // Whether the update is looked for at start: empty while the user was never asked, "1" or "0".
    static constexpr const char* ChiaveControlloAvvio = "ControlloAggiornamentiAvvio";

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

    // The played bets in their order. Throws ErroreDatabase.
    std::vector<RigaGiocata> LeggiGiocate() const;
    // Replaces every played bet with these, all of them or none. Throws ErroreScrittura.
    void ScriviGiocate(const std::vector<RigaGiocata>& giocate);
    // The prize table; empty while the user never changed it. Throws ErroreDatabase.
    std::optional<RigaPremi> LeggiPremi() const;
    // Throws ErroreScrittura.
    void ScriviPremi(const RigaPremi& premi);
    // The 10eLotto prizes the user wrote: part (0..4), numbers played, points, prize per euro in cents.
    // Empty while none was written. Throws ErroreDatabase.
    std::vector<std::array<std::int64_t, 4>> LeggiPremiDieciELotto() const;
    // Replaces them, all or none. Throws ErroreScrittura.
    void ScriviPremiDieciELotto(const std::vector<std::array<std::int64_t, 4>>& premi);

    const std::filesystem::path& percorso() const { return percorso_; }

private:
    ErroreDatabase ErroreLettura(const SQLite::Exception& e) const;
    ErroreDatabase ErroreLettura(const std::string& cosa, const SQLite::Exception& e) const;
    ErroreScrittura ErroreRegistrazione(const std::string& cosa, const SQLite::Exception& e) const;

    std::filesystem::path percorso_;
    SQLite::Database db_;
};

} // namespace storage
