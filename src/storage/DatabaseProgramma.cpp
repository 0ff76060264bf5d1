/*
 * Opens, creates and upgrades the program's SQLite database, and reads and writes its parameters,
 * played bets and prize tables. The constructor first resolves the path, making the folder and,
 * when the file is absent, a new database built in a provisional file and moved into place. It
 * then opens the file, checks its tables, columns and pages, and, when the file can be written,
 * adds the bet tables and newer settings rows. Reads handle an older read-only file by checking
 * which tables and columns exist, and fall back to fewer columns or to defaults. Writes run in a
 * transaction that first makes any missing bet tables, and SQLite exceptions become ErroreDatabase
 * on reads or ErroreScrittura on writes, naming the file.
 */
#include "storage/DatabaseProgramma.h"

#include "storage/DescrizioneErrori.h"
#include "storage/ErroriArchivio.h"
#include "storage/FileProvvisorio.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <array>
#include <set>
#include <system_error>

namespace storage {

namespace {

// ControllaStruttura requires all nine. ParametriProgramma must stay first, because CreaDatabase
// gives it its own columns and starts its loop at index 1 for the other eight.
constexpr std::array<const char*, 9> Tabelle{"ParametriProgramma",   "Salvataggi", "Giocate",
                                             "Impostazioni",         "Operatori",  "PiramidiElenco",
                                             "PiramideComposizione", "Previsioni", "PrevisioniDettaglio"};

// The tables of played bets and of prizes, which program databases of earlier versions lack. Stakes and
// prizes are cents, the withholding hundredths of a percent; the prize table holds one row at most.
constexpr std::array<const char*, 3> CreaTabelleGioco{
    "CREATE TABLE IF NOT EXISTS ElencoGiocate (Id INTEGER PRIMARY KEY, Numeri TEXT NOT NULL, "
    "Ruote TEXT NOT NULL, Estratto INTEGER NOT NULL DEFAULT 0, Ambo INTEGER NOT NULL DEFAULT 0, "
    "Terno INTEGER NOT NULL DEFAULT 0, Quaterna INTEGER NOT NULL DEFAULT 0, "
    "Cinquina INTEGER NOT NULL DEFAULT 0, Inizio TEXT NOT NULL DEFAULT '', Colpi INTEGER NOT NULL DEFAULT 1, "
    "FinoAllaVincita INTEGER NOT NULL DEFAULT 0, Determinato INTEGER NOT NULL DEFAULT 0, "
    "Posizione INTEGER NOT NULL DEFAULT 0, Ambetto INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS Premi (Id INTEGER PRIMARY KEY CHECK (Id = 1), Estratto INTEGER NOT NULL, "
    "Ambo INTEGER NOT NULL, Terno INTEGER NOT NULL, Quaterna INTEGER NOT NULL, Cinquina INTEGER NOT NULL, "
    "Ritenuta INTEGER NOT NULL, Determinato INTEGER NOT NULL DEFAULT 5500, "
    "Ambetto INTEGER NOT NULL DEFAULT 26000)",
    "CREATE TABLE IF NOT EXISTS PremiDieciELotto (Voce INTEGER NOT NULL, Numeri INTEGER NOT NULL, "
    "Punti INTEGER NOT NULL, Premio INTEGER NOT NULL, PRIMARY KEY (Voce, Numeri, Punti))"};

// The columns added to those tables since they were first made, with their definitions.
struct ColonnaAggiunta {
    const char* tabella;
    const char* colonna;
    // Appended verbatim after the column name in ALTER TABLE ... ADD COLUMN. SQLite accepts an
    // added NOT NULL column only with a non-null default, so each definition carries one.
    const char* definizione;
};
// Each entry also appears in the CREATE statements above, with the same default. A table created
// just now therefore already has them all, and only an older table gets the missing ones.
constexpr std::array<ColonnaAggiunta, 5> ColonneAggiunte{{
    {"ElencoGiocate", "Determinato", "INTEGER NOT NULL DEFAULT 0"},
    {"ElencoGiocate", "Posizione", "INTEGER NOT NULL DEFAULT 0"},
    {"ElencoGiocate", "Ambetto", "INTEGER NOT NULL DEFAULT 0"},
    {"Premi", "Determinato", "INTEGER NOT NULL DEFAULT 5500"},
    {"Premi", "Ambetto", "INTEGER NOT NULL DEFAULT 26000"},
}};

bool HaColonna(const SQLite::Database& db, const char* tabella, const char* colonna) {
    SQLite::Statement q(db, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
    q.bind(1, tabella);
    q.bind(2, colonna);
    return q.executeStep();
}

// Every column added since is there (a read-only file of an earlier version may lack them).
bool TabelleDiGiocoComplete(const SQLite::Database& db) {
    // A single missing table or column is enough for AggiungiTabelleDiGioco to attempt a write.
    return db.tableExists("ElencoGiocate") && db.tableExists("Premi") && db.tableExists("PremiDieciELotto") &&
           std::all_of(ColonneAggiunte.begin(), ColonneAggiunte.end(),
                       [&db](const ColonnaAggiunta& c) { return HaColonna(db, c.tabella, c.colonna); });
}

// Can be repeated safely: IF NOT EXISTS and the column check make a second call add nothing. The
// writers rely on this and call it inside their own transaction before every write.
void CreaTabelleDiGioco(SQLite::Database& db) {
    for (const char* crea : CreaTabelleGioco) {
        db.exec(crea);
    }
    // Runs after the CREATE statements, so it only touches tables that existed before.
    for (const ColonnaAggiunta& c : ColonneAggiunte) {
        if (!HaColonna(db, c.tabella, c.colonna)) {
            // Names from the fixed list above, never from input.
            db.exec(std::string("ALTER TABLE ") + c.tabella + " ADD COLUMN " + c.colonna + " " +
                    c.definizione);
        }
    }
}

// A parameter key and the Valore1 it starts with.
struct ValoreIniziale {
    const char* chiave;
    const char* valore;
};

// Inserted in this order into a new database. Entries from PrimoValoreAggiunto on are also added
// to older files, so new settings must be appended at the end.
constexpr std::array<ValoreIniziale, 8> ValoriIniziali{{{"PercorsoArchivio", ""},
                                                        {"EstrazioneIniziale", "1"},
                                                        {"RuotaPrincipale", "1"},
                                                        {"Ruote", "11111111111"},
                                                        {"IndirizzoInternet", ""},
                                                        {"PercorsoDati.iii", ""},
                                                        {DatabaseProgramma::ChiaveHostAggiornamento, ""},
                                                        {DatabaseProgramma::ChiaveControlloAvvio, ""}}};

// The settings that program databases of earlier versions may lack: the first of ValoriIniziali are the
// original ones.
constexpr std::size_t PrimoValoreAggiunto = 6;

// Builds a new program database in a provisional file beside the final path and renames it in place, so
// that an interrupted creation never leaves a half-made file under the real name.
void CreaDatabase(const std::filesystem::path& percorso) {
    // The database is built at provvisorio.percorso(), and MettiAlPosto then moves it to percorso.
    FileProvvisorio provvisorio(percorso);
    {
        // The inner block closes this connection before the file is moved. OPEN_READWRITE without
        // OPEN_CREATE needs the provisional file to exist already.
        SQLite::Database db(provvisorio.percorso().string(), SQLite::OPEN_READWRITE, AttesaFileInUsoMs);
        // If anything throws before commit, the Transaction's destructor rolls back, so no partial
        // schema is ever committed.
        SQLite::Transaction transazione(db);
        // COLLATE NOCASE makes the primary key, LeggiParametro, ScriviParametro and the ordering
        // of ElencoParametri ignore ASCII letter case. Two keys differing only in case would
        // collide here.
        db.exec("CREATE TABLE ParametriProgramma (Parametro TEXT NOT NULL PRIMARY KEY COLLATE NOCASE, "
                "Valore1 TEXT NOT NULL DEFAULT '', Valore2 TEXT NOT NULL DEFAULT '')");
        for (std::size_t i = 1; i < Tabelle.size(); ++i) {
            db.exec(std::string("CREATE TABLE \"") + Tabelle[i] + "\" (Id INTEGER PRIMARY KEY, Dati TEXT)");
        }
        CreaTabelleDiGioco(db);
        // One prepared statement is reused for every row. reset after each exec lets it run again
        // with the new bindings.
        SQLite::Statement inserisci(db, "INSERT INTO ParametriProgramma (Parametro, Valore1) VALUES (?, ?)");
        for (const auto& [chiave, valore] : ValoriIniziali) {
            inserisci.bind(1, chiave);
            inserisci.bind(2, valore);
            inserisci.exec();
            inserisci.reset();
        }
        transazione.commit();
    }
    // Runs only after the commit and after the connection is closed, so the file that is moved is
    // complete.
    try {
        provvisorio.MettiAlPosto();
    } catch (const std::filesystem::filesystem_error& e) {
        // Another copy of the program created it at the same moment: that one is used.
        if (e.code() != std::errc::file_exists) {
            // Any other filesystem failure reaches PercorsoDatabase, which reports it as
            // ErroreDatabase.
            throw;
        }
    }
}

// An existing file is never replaced, even a damaged one; ApriDatabase judges it afterwards. Two
// copies may both see the file absent, and the file_exists case in CreaDatabase covers the one
// that loses the race.
std::filesystem::path PercorsoDatabase(const std::filesystem::path& cartella) {
    const std::string nonCreato =
        "Impossibile creare il database del programma nella cartella " + cartella.string();
    try {
        std::filesystem::create_directories(cartella);
        const auto percorso = cartella / DatabaseProgramma::NomeFile;
        if (!std::filesystem::exists(percorso)) {
            CreaDatabase(percorso);
        }
        return percorso;
    } catch (const std::filesystem::filesystem_error& e) {
        throw ErroreDatabase(nonCreato + ": " + DescriviErroreFile(e) + ".");
    } catch (const SQLite::Exception& e) {
        throw ErroreDatabase(nonCreato + ": il file " + DescriviErroreSqlite(e) + ".");
    }
}

// Shared text for every case where the file is refused as damaged. It also tells the user nothing
// was written.
std::string Danneggiato(const std::filesystem::path& percorso) {
    return "Il database del programma " + percorso.string() +
           " è danneggiato o non è un database. Il file non è stato modificato.";
}

// The nine tables, the columns of the parameters and every page must be sound before anything is read.
void ControllaStruttura(SQLite::Database& db, const std::filesystem::path& percorso) {
    for (const char* tabella : Tabelle) {
        if (!db.tableExists(tabella)) {
            throw ErroreDatabase(std::string("Il database del programma ") + percorso.string() +
                                 " non contiene la tabella " + tabella + ". Il file non è stato modificato.");
        }
    }
    // Extra columns are accepted; only the three this class reads and writes are required.
    SQLite::Statement colonne(db, "SELECT name FROM pragma_table_info('ParametriProgramma')");
    std::set<std::string, std::less<>> presenti;
    while (colonne.executeStep()) {
        presenti.insert(colonne.getColumn(0).getString());
    }
    for (const char* colonna : {"Parametro", "Valore1", "Valore2"}) {
        if (presenti.count(colonna) == 0) {
            throw ErroreDatabase(Danneggiato(percorso));
        }
    }
    // quick_check with a limit of 1 stops at the first fault and returns the single word "ok" when
    // it finds none.
    if (db.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
        throw ErroreDatabase(Danneggiato(percorso));
    }
}

// A program database of an earlier version gains the tables of played bets and prizes. A file that cannot
// be written (read-only) stays as it is and works without them: it shows no bets and the usual prizes, and
// a write of bets or prizes reports that the file is read-only.
void AggiungiTabelleDiGioco(SQLite::Database& db) {
    // An up-to-date file is left alone, so a read-only file of the current version never meets a
    // write attempt.
    if (TabelleDiGiocoComplete(db)) {
        return;
    }
    // A failure is swallowed and rolled back. This is why the readers check that each table and
    // column exists instead of assuming it.
    try {
        SQLite::Transaction transazione(db);
        CreaTabelleDiGioco(db);
        transazione.commit();
    } catch (const SQLite::Exception&) {
    }
}

// A program database of an earlier version gains the rows of the settings added since, with their initial
// values; a read-only file stays as it is, and its missing settings keep their defaults.
void AggiungiValoriMancanti(SQLite::Database& db) {
    // There is no transaction here, so each insert commits on its own. If a later insert fails,
    // the rows already added stay.
    try {
        SQLite::Statement cerca(db, "SELECT 1 FROM ParametriProgramma WHERE Parametro = ?");
        SQLite::Statement inserisci(db, "INSERT INTO ParametriProgramma (Parametro, Valore1) VALUES (?, ?)");
        for (std::size_t i = PrimoValoreAggiunto; i < ValoriIniziali.size(); ++i) {
            cerca.bind(1, ValoriIniziali[i].chiave);
            const bool presente = cerca.executeStep();
            // Must reset before binding the next key, or the statement cannot run again.
            cerca.reset();
            // The match ignores case because of the column's NOCASE collation, so a differently
            // cased existing key is not duplicated.
            if (presente) {
                continue;
            }
            inserisci.bind(1, ValoriIniziali[i].chiave);
            inserisci.bind(2, ValoriIniziali[i].valore);
            inserisci.exec();
            inserisci.reset();
        }
    } catch (const SQLite::Exception&) {
    }
}

// The structure is checked before any upgrade writes, so a damaged file is refused without having
// been touched. The busy timeout AttesaFileInUsoMs lets a short lock clear before SQLite gives up.
SQLite::Database ApriDatabase(const std::filesystem::path& percorso) {
    try {
        SQLite::Database db(percorso.string(), SQLite::OPEN_READWRITE, AttesaFileInUsoMs);
        ControllaStruttura(db, percorso);
        AggiungiTabelleDiGioco(db);
        AggiungiValoriMancanti(db);
        return db;
    } catch (const SQLite::Exception& e) {
        // The error code decides the message: in use by another program, or otherwise damaged.
        if (InUsoDaAltroProgramma(e.getErrorCode())) {
            throw ErroreDatabase("Il database del programma " + percorso.string() +
                                 " è in uso da un altro programma. Chiudere l'altro programma e riprovare.");
        }
        throw ErroreDatabase(Danneggiato(percorso));
    }
}

} // namespace

// percorso_ is declared before db_, so it is initialized first and ApriDatabase receives the
// resolved path.
DatabaseProgramma::DatabaseProgramma(const std::filesystem::path& cartellaDati)
    : percorso_(PercorsoDatabase(cartellaDati)), db_(ApriDatabase(percorso_)) {}

// The one-argument form is used by the parameter reads and names "i parametri" as the subject.
ErroreDatabase DatabaseProgramma::ErroreLettura(const SQLite::Exception& e) const {
    return ErroreLettura("i parametri", e);
}

// Builds, for example, "Impossibile leggere le giocate: il database del programma <path> <SQLite
// description>."
ErroreDatabase DatabaseProgramma::ErroreLettura(const std::string& cosa, const SQLite::Exception& e) const {
    return ErroreDatabase("Impossibile leggere " + cosa + ": il database del programma " +
                          percorso_.string() + " " + DescriviErroreSqlite(e) + ".");
}

ErroreScrittura DatabaseProgramma::ErroreRegistrazione(const std::string& cosa,
                                                       const SQLite::Exception& e) const {
    return ErroreScrittura("Impossibile registrare " + cosa + ": il database del programma " +
                           percorso_.string() + " " + DescriviErroreSqlite(e) + ".");
}

std::optional<std::string> DatabaseProgramma::LeggiParametro(std::string_view chiave) const {
    try {
        SQLite::Statement q(db_, "SELECT Valore1 FROM ParametriProgramma WHERE Parametro = ?");
        q.bind(1, std::string(chiave));
        // No row means the key is absent, which gives nullopt rather than an empty string.
        if (!q.executeStep()) {
            return std::nullopt;
        }
        return q.getColumn(0).getString();
    } catch (const SQLite::Exception& e) {
        throw ErroreLettura(e);
    }
}

// UPDATE never adds a row. exec returns the number of rows matched, so an existing key gives true
// even when the value is unchanged, and an absent key gives 0, hence false.
bool DatabaseProgramma::ScriviParametro(std::string_view chiave, std::string_view valore) {
    try {
        SQLite::Statement q(db_, "UPDATE ParametriProgramma SET Valore1 = ? WHERE Parametro = ?");
        q.bind(1, std::string(valore));
        q.bind(2, std::string(chiave));
        return q.exec() > 0;
    } catch (const SQLite::Exception& e) {
        throw ErroreRegistrazione("il parametro " + std::string(chiave), e);
    }
}

// Ordered by key under the column's NOCASE collation.
std::vector<Parametro> DatabaseProgramma::ElencoParametri() const {
    try {
        SQLite::Statement q(db_, "SELECT ParametriProgramma.Parametro, ParametriProgramma.Valore1, "
                                 "ParametriProgramma.Valore2 FROM ParametriProgramma "
                                 "ORDER BY ParametriProgramma.Parametro");
        std::vector<Parametro> elenco;
        while (q.executeStep()) {
            elenco.push_back(
                {q.getColumn(0).getString(), q.getColumn(1).getString(), q.getColumn(2).getString()});
        }
        return elenco;
    } catch (const SQLite::Exception& e) {
        throw ErroreLettura(e);
    }
}

// On an older read-only file the table may be missing, which gives an empty list rather than an
// error.
std::vector<RigaGiocata> DatabaseProgramma::LeggiGiocate() const {
    try {
        std::vector<RigaGiocata> giocate;
        if (!db_.tableExists("ElencoGiocate")) {
            return giocate;
        }
        // A read-only file of an earlier version has no stakes on the sorti added since.
        const bool altreSorti = HaColonna(db_, "ElencoGiocate", "Ambetto");
        SQLite::Statement q(db_, altreSorti
                                     ? "SELECT Numeri, Ruote, Estratto, Ambo, Terno, Quaterna, Cinquina, "
                                       "Inizio, Colpi, FinoAllaVincita, Determinato, Posizione, Ambetto "
                                       "FROM ElencoGiocate ORDER BY Id"
                                     : "SELECT Numeri, Ruote, Estratto, Ambo, Terno, Quaterna, Cinquina, "
                                       "Inizio, Colpi, FinoAllaVincita FROM ElencoGiocate ORDER BY Id");
        while (q.executeStep()) {
            RigaGiocata g;
            g.Numeri = q.getColumn(0).getString();
            g.Ruote = q.getColumn(1).getString();
            // Columns 2 to 6, Estratto to Cinquina, go into Puntate[0] to Puntate[4].
            for (int k = 0; k < 5; ++k) {
                g.Puntate[static_cast<std::size_t>(k)] = q.getColumn(2 + k).getInt64();
            }
            g.Inizio = q.getColumn(7).getString();
            g.Colpi = q.getColumn(8).getInt();
            g.FinoAllaVincita = q.getColumn(9).getInt() != 0;
            if (altreSorti) {
                g.Determinato = q.getColumn(10).getInt64();
                g.Posizione = q.getColumn(11).getInt();
                g.Ambetto = q.getColumn(12).getInt64();
            }
            giocate.push_back(std::move(g));
        }
        return giocate;
    } catch (const SQLite::Exception& e) {
        throw ErroreLettura("le giocate", e);
    }
}

// Deletes every row and reinserts inside one transaction. If any insert fails, the rollback leaves
// the previous bets as they were.
void DatabaseProgramma::ScriviGiocate(const std::vector<RigaGiocata>& giocate) {
    try {
        SQLite::Transaction transazione(db_);
        CreaTabelleDiGioco(db_);
        db_.exec("DELETE FROM ElencoGiocate");
        SQLite::Statement inserisci(db_,
                                    "INSERT INTO ElencoGiocate (Id, Numeri, Ruote, Estratto, Ambo, Terno, "
                                    "Quaterna, Cinquina, Inizio, Colpi, FinoAllaVincita, Determinato, "
                                    "Posizione, Ambetto) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (std::size_t i = 0; i < giocate.size(); ++i) {
            const RigaGiocata& g = giocate[i];
            // Ids are 1..n in vector order, so the third bet gets Id 3. LeggiGiocate's ORDER BY Id
            // then returns the same order.
            inserisci.bind(1, static_cast<std::int64_t>(i + 1));
            inserisci.bind(2, g.Numeri);
            inserisci.bind(3, g.Ruote);
            for (int k = 0; k < 5; ++k) {
                inserisci.bind(4 + k, g.Puntate[static_cast<std::size_t>(k)]);
            }
            inserisci.bind(9, g.Inizio);
            inserisci.bind(10, g.Colpi);
            inserisci.bind(11, g.FinoAllaVincita ? 1 : 0);
            inserisci.bind(12, g.Determinato);
            inserisci.bind(13, g.Posizione);
            inserisci.bind(14, g.Ambetto);
            inserisci.exec();
            inserisci.reset();
        }
        transazione.commit();
    } catch (const SQLite::Exception& e) {
        throw ErroreRegistrazione("le giocate", e);
    }
}

// nullopt both when the table is missing and when it has no row yet.
std::optional<RigaPremi> DatabaseProgramma::LeggiPremi() const {
    try {
        if (!db_.tableExists("Premi")) {
            return std::nullopt;
        }
        const bool altreSorti = HaColonna(db_, "Premi", "Ambetto");
        // An older table lacks the two added columns, so the constants 5500 and 26000 are selected
        // in their place. They equal those columns' defaults.
        SQLite::Statement q(db_, altreSorti ? "SELECT Estratto, Ambo, Terno, Quaterna, Cinquina, Ritenuta, "
                                              "Determinato, Ambetto FROM Premi"
                                            : "SELECT Estratto, Ambo, Terno, Quaterna, Cinquina, Ritenuta, "
                                              "5500, 26000 FROM Premi");
        if (!q.executeStep()) {
            return std::nullopt;
        }
        RigaPremi premi;
        for (int k = 0; k < 5; ++k) {
            premi.Premi[static_cast<std::size_t>(k)] = q.getColumn(k).getInt64();
        }
        premi.Ritenuta = q.getColumn(5).getInt64();
        // Premi[5] is the estratto determinato and Premi[6] the ambetto, read from the last two
        // selected columns.
        premi.Premi[5] = q.getColumn(6).getInt64();
        premi.Premi[6] = q.getColumn(7).getInt64();
        return premi;
    } catch (const SQLite::Exception& e) {
        throw ErroreLettura("la tabella dei premi", e);
    }
}

void DatabaseProgramma::ScriviPremi(const RigaPremi& premi) {
    try {
        SQLite::Transaction transazione(db_);
        CreaTabelleDiGioco(db_);
        // Id is fixed at 1, and the CHECK on Id keeps the table to one row. OR REPLACE overwrites
        // that row instead of failing on the second write.
        SQLite::Statement q(db_,
                            "INSERT OR REPLACE INTO Premi (Id, Estratto, Ambo, Terno, Quaterna, Cinquina, "
                            "Ritenuta, Determinato, Ambetto) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int k = 0; k < 5; ++k) {
            q.bind(1 + k, premi.Premi[static_cast<std::size_t>(k)]);
        }
        // Bound as Premi[0..4], then Ritenuta, then Premi[5] and Premi[6], matching the column
        // list.
        q.bind(6, premi.Ritenuta);
        q.bind(7, premi.Premi[5]);
        q.bind(8, premi.Premi[6]);
        q.exec();
        transazione.commit();
    } catch (const SQLite::Exception& e) {
        throw ErroreRegistrazione("la tabella dei premi", e);
    }
}

// Returned in primary-key order. The list is empty when the table is missing or holds no rows.
std::vector<std::array<std::int64_t, 4>> DatabaseProgramma::LeggiPremiDieciELotto() const {
    try {
        std::vector<std::array<std::int64_t, 4>> premi;
        if (!db_.tableExists("PremiDieciELotto")) {
            return premi;
        }
        SQLite::Statement q(db_, "SELECT Voce, Numeri, Punti, Premio FROM PremiDieciELotto ORDER BY Voce, "
                                 "Numeri, Punti");
        while (q.executeStep()) {
            premi.push_back({q.getColumn(0).getInt64(), q.getColumn(1).getInt64(), q.getColumn(2).getInt64(),
                             q.getColumn(3).getInt64()});
        }
        return premi;
    } catch (const SQLite::Exception& e) {
        throw ErroreLettura("la tabella dei premi del 10eLotto", e);
    }
}

// A repeated (Voce, Numeri, Punti) violates the primary key and throws. The rollback then keeps
// the previous rows.
void DatabaseProgramma::ScriviPremiDieciELotto(const std::vector<std::array<std::int64_t, 4>>& premi) {
    try {
        SQLite::Transaction transazione(db_);
        CreaTabelleDiGioco(db_);
        db_.exec("DELETE FROM PremiDieciELotto");
        SQLite::Statement q(db_,
                            "INSERT INTO PremiDieciELotto (Voce, Numeri, Punti, Premio) VALUES (?, ?, ?, ?)");
        for (const auto& riga : premi) {
            for (int i = 0; i < 4; ++i) {
                q.bind(1 + i, riga[static_cast<std::size_t>(i)]);
            }
            q.exec();
            q.reset();
        }
        transazione.commit();
    } catch (const SQLite::Exception& e) {
        throw ErroreRegistrazione("la tabella dei premi del 10eLotto", e);
    }
}

} // namespace storage
