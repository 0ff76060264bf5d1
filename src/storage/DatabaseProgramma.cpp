#include "storage/DatabaseProgramma.h"

#include "storage/DescrizioneErrori.h"
#include "storage/ErroriArchivio.h"
#include "storage/FileProvvisorio.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <array>
#include <set>
#include <system_error>

namespace storage {

namespace {

constexpr std::array<const char*, 9> Tabelle{"ParametriProgramma",   "Salvataggi", "Giocate",
                                             "Impostazioni",         "Operatori",  "PiramidiElenco",
                                             "PiramideComposizione", "Previsioni", "PrevisioniDettaglio"};

struct ValoreIniziale {
    const char* chiave;
    const char* valore;
};

constexpr std::array<ValoreIniziale, 7> ValoriIniziali{{{"PercorsoArchivio", ""},
                                                        {"EstrazioneIniziale", "1"},
                                                        {"RuotaPrincipale", "1"},
                                                        {"Ruote", "11111111111"},
                                                        {"IndirizzoInternet", ""},
                                                        {"PercorsoDati.iii", ""},
                                                        {DatabaseProgramma::ChiaveHostAggiornamento, ""}}};

// Builds a new program database in a provisional file beside the final path and renames it in place, so
// that an interrupted creation never leaves a half-made file under the real name.
void CreaDatabase(const std::filesystem::path& percorso) {
    FileProvvisorio provvisorio(percorso);
    {
        SQLite::Database db(provvisorio.percorso().string(), SQLite::OPEN_READWRITE, AttesaFileInUsoMs);
        SQLite::Transaction transazione(db);
        db.exec("CREATE TABLE ParametriProgramma (Parametro TEXT NOT NULL PRIMARY KEY COLLATE NOCASE, "
                "Valore1 TEXT NOT NULL DEFAULT '', Valore2 TEXT NOT NULL DEFAULT '')");
        for (std::size_t i = 1; i < Tabelle.size(); ++i) {
            db.exec(std::string("CREATE TABLE \"") + Tabelle[i] + "\" (Id INTEGER PRIMARY KEY, Dati TEXT)");
        }
        SQLite::Statement inserisci(db, "INSERT INTO ParametriProgramma (Parametro, Valore1) VALUES (?, ?)");
        for (const auto& [chiave, valore] : ValoriIniziali) {
            inserisci.bind(1, chiave);
            inserisci.bind(2, valore);
            inserisci.exec();
            inserisci.reset();
        }
        transazione.commit();
    }
    try {
        provvisorio.MettiAlPosto();
    } catch (const std::filesystem::filesystem_error& e) {
        // Another copy of the program created it at the same moment: that one is used.
        if (e.code() != std::errc::file_exists) {
            throw;
        }
    }
}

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
    if (db.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
        throw ErroreDatabase(Danneggiato(percorso));
    }
}

SQLite::Database ApriDatabase(const std::filesystem::path& percorso) {
    try {
        SQLite::Database db(percorso.string(), SQLite::OPEN_READWRITE, AttesaFileInUsoMs);
        ControllaStruttura(db, percorso);
        return db;
    } catch (const SQLite::Exception& e) {
        if (InUsoDaAltroProgramma(e.getErrorCode())) {
            throw ErroreDatabase("Il database del programma " + percorso.string() +
                                 " è in uso da un altro programma. Chiudere l'altro programma e riprovare.");
        }
        throw ErroreDatabase(Danneggiato(percorso));
    }
}

} // namespace

DatabaseProgramma::DatabaseProgramma(const std::filesystem::path& cartellaDati)
    : percorso_(PercorsoDatabase(cartellaDati)), db_(ApriDatabase(percorso_)) {}

ErroreDatabase DatabaseProgramma::ErroreLettura(const SQLite::Exception& e) const {
    return ErroreDatabase("Impossibile leggere i parametri: il database del programma " + percorso_.string() +
                          " " + DescriviErroreSqlite(e) + ".");
}

std::optional<std::string> DatabaseProgramma::LeggiParametro(std::string_view chiave) const {
    try {
        SQLite::Statement q(db_, "SELECT Valore1 FROM ParametriProgramma WHERE Parametro = ?");
        q.bind(1, std::string(chiave));
        if (!q.executeStep()) {
            return std::nullopt;
        }
        return q.getColumn(0).getString();
    } catch (const SQLite::Exception& e) {
        throw ErroreLettura(e);
    }
}

bool DatabaseProgramma::ScriviParametro(std::string_view chiave, std::string_view valore) {
    try {
        SQLite::Statement q(db_, "UPDATE ParametriProgramma SET Valore1 = ? WHERE Parametro = ?");
        q.bind(1, std::string(valore));
        q.bind(2, std::string(chiave));
        return q.exec() > 0;
    } catch (const SQLite::Exception& e) {
        throw ErroreScrittura("Impossibile registrare il parametro " + std::string(chiave) +
                              ": il database del programma " + percorso_.string() + " " +
                              DescriviErroreSqlite(e) + ".");
    }
}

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

} // namespace storage
