#include "storage/DatabaseProgramma.h"

#include "storage/ErroriArchivio.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <array>
#include <system_error>

namespace storage {

namespace {

constexpr std::array<const char*, 9> Tabelle{"ParametriProgramma", "Salvataggi",     "Giocate",
                                             "Impostazioni",       "Operatori",      "PiramidiElenco",
                                             "PiramideComposizione", "Previsioni",   "PrevisioniDettaglio"};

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

// Builds a new program database beside the final path and renames it in place, so that an interrupted
// creation never leaves a half-made file under the real name.
void CreaDatabase(const std::filesystem::path& percorso) {
    std::filesystem::path provvisorio = percorso;
    provvisorio += ".nuovo";
    std::filesystem::remove(provvisorio);
    {
        SQLite::Database db(provvisorio.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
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
    std::filesystem::rename(provvisorio, percorso);
}

std::filesystem::path PercorsoDatabase(const std::filesystem::path& cartella) {
    try {
        std::filesystem::create_directories(cartella);
        const auto percorso = cartella / DatabaseProgramma::NomeFile;
        if (!std::filesystem::exists(percorso)) {
            CreaDatabase(percorso);
        }
        return percorso;
    } catch (const std::exception& e) {
        throw ErroreDatabase("Impossibile creare il database del programma nella cartella " + cartella.string() +
                             ": " + e.what());
    }
}

SQLite::Database ApriDatabase(const std::filesystem::path& percorso) {
    try {
        SQLite::Database db(percorso.string(), SQLite::OPEN_READWRITE);
        for (const char* tabella : Tabelle) {
            if (!db.tableExists(tabella)) {
                throw ErroreDatabase(std::string("Il database del programma ") + percorso.string() +
                                     " non contiene la tabella " + tabella +
                                     ". Il file non è stato modificato.");
            }
        }
        return db;
    } catch (const SQLite::Exception&) {
        throw ErroreDatabase("Il database del programma " + percorso.string() +
                             " è danneggiato o non è un database. Il file non è stato modificato.");
    }
}

} // namespace

DatabaseProgramma::DatabaseProgramma(const std::filesystem::path& cartellaDati)
    : percorso_(PercorsoDatabase(cartellaDati)), db_(ApriDatabase(percorso_)) {}

std::optional<std::string> DatabaseProgramma::LeggiParametro(std::string_view chiave) const {
    SQLite::Statement q(db_, "SELECT Valore1 FROM ParametriProgramma WHERE Parametro = ?");
    q.bind(1, std::string(chiave));
    if (!q.executeStep()) {
        return std::nullopt;
    }
    return q.getColumn(0).getString();
}

bool DatabaseProgramma::ScriviParametro(std::string_view chiave, std::string_view valore) {
    SQLite::Statement q(db_, "UPDATE ParametriProgramma SET Valore1 = ? WHERE Parametro = ?");
    q.bind(1, std::string(valore));
    q.bind(2, std::string(chiave));
    return q.exec() > 0;
}

std::vector<Parametro> DatabaseProgramma::ElencoParametri() const {
    SQLite::Statement q(db_, "SELECT ParametriProgramma.Parametro, ParametriProgramma.Valore1, "
                             "ParametriProgramma.Valore2 FROM ParametriProgramma "
                             "ORDER BY ParametriProgramma.Parametro");
    std::vector<Parametro> elenco;
    while (q.executeStep()) {
        elenco.push_back({q.getColumn(0).getString(), q.getColumn(1).getString(), q.getColumn(2).getString()});
    }
    return elenco;
}

} // namespace storage
