#include "storage/ArchivioEstrazioni.h"

#include "model/Date.h"
#include "storage/ErroriArchivio.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <chrono>
#include <ctime>

namespace storage {

namespace {

constexpr const char* Colonne = "\"DataEstrazione\", \"Ba\", \"Ca\", \"Fi\", \"Ge\", \"Mi\", \"Na\", \"Pa\", "
                                "\"Ro\", \"To\", \"Ve\", \"Nz\"";

constexpr const char* Schema[] = {
    "CREATE TABLE EstrazioniLotto (\"DataEstrazione\" TEXT NOT NULL PRIMARY KEY, "
    "\"Ba\" TEXT NOT NULL DEFAULT '', \"Ca\" TEXT NOT NULL DEFAULT '', \"Fi\" TEXT NOT NULL DEFAULT '', "
    "\"Ge\" TEXT NOT NULL DEFAULT '', \"Mi\" TEXT NOT NULL DEFAULT '', \"Na\" TEXT NOT NULL DEFAULT '', "
    "\"Pa\" TEXT NOT NULL DEFAULT '', \"Ro\" TEXT NOT NULL DEFAULT '', \"To\" TEXT NOT NULL DEFAULT '', "
    "\"Ve\" TEXT NOT NULL DEFAULT '', \"Nz\" TEXT NOT NULL DEFAULT '', \"datareg\" TEXT, \"orareg\" TEXT)",
    "CREATE VIEW Query_AAMMGG AS SELECT \"DataEstrazione\", "
    "CAST(substr(\"DataEstrazione\", 1, 4) AS INTEGER) AS A, "
    "CAST(substr(\"DataEstrazione\", 6, 2) AS INTEGER) AS M, "
    "CAST(substr(\"DataEstrazione\", 9, 2) AS INTEGER) AS G FROM EstrazioniLotto",
    "CREATE TABLE InfoArchivio (\"Chiave\" TEXT NOT NULL PRIMARY KEY, \"Valore\" TEXT NOT NULL DEFAULT '')",
};

struct Registrazione {
    std::string data;
    std::string ora;
};

Registrazione Adesso() {
    const std::time_t t = std::time(nullptr);
    std::tm locale{};
    localtime_r(&t, &locale);
    char data[16];
    char ora[16];
    std::strftime(data, sizeof data, "%Y-%m-%d", &locale);
    std::strftime(ora, sizeof ora, "%H:%M:%S", &locale);
    return {data, ora};
}

model::RigaEstrazione LeggiRiga(SQLite::Statement& q) {
    model::RigaEstrazione riga;
    riga.data = model::DataDaIso(q.getColumn(0).getString());
    for (int w = 0; w < model::NumeroRuote; ++w) {
        riga.ruote[static_cast<std::size_t>(w)] = q.getColumn(w + 1).getString();
    }
    return riga;
}

void LegaRuote(SQLite::Statement& q, const model::RigaEstrazione& riga, int primo) {
    for (int w = 0; w < model::NumeroRuote; ++w) {
        q.bind(primo + w, riga.ruote[static_cast<std::size_t>(w)]);
    }
}

bool ChiaveDuplicata(const SQLite::Exception& e) {
    return e.getExtendedErrorCode() == SQLITE_CONSTRAINT_PRIMARYKEY ||
           e.getExtendedErrorCode() == SQLITE_CONSTRAINT_UNIQUE;
}

void Inserisci(SQLite::Statement& q, const model::RigaEstrazione& riga, const Registrazione& adesso) {
    q.reset();
    q.bind(1, model::DataInIso(riga.data));
    LegaRuote(q, riga, 2);
    q.bind(13, adesso.data);
    q.bind(14, adesso.ora);
    try {
        q.exec();
    } catch (const SQLite::Exception& e) {
        if (ChiaveDuplicata(e)) {
            throw ErroreDataDuplicata(riga.data);
        }
        throw;
    }
}

// Why a write was refused, in words for the user.
std::string CausaScrittura(const SQLite::Exception& e) {
    switch (e.getErrorCode()) {
    case SQLITE_READONLY:
        return "il file è di sola lettura";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "l'archivio è in uso da un altro programma";
    case SQLITE_FULL:
        return "il disco è pieno";
    case SQLITE_IOERR:
        return "errore di scrittura sul disco";
    default:
        return "errore del database (codice " + std::to_string(e.getErrorCode()) + ")";
    }
}

const std::string Inserimento = std::string("INSERT INTO EstrazioniLotto (") + Colonne +
                                ", \"datareg\", \"orareg\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

SQLite::Database ApriArchivio(const std::filesystem::path& percorso) {
    if (!std::filesystem::is_regular_file(percorso)) {
        throw ErroreDatabase("L'archivio " + percorso.string() + " non esiste.");
    }
    try {
        SQLite::Database db(percorso.string(), SQLite::OPEN_READWRITE);
        if (!db.tableExists("EstrazioniLotto")) {
            throw ErroreDatabase("Il file " + percorso.string() +
                                 " non è un archivio di estrazioni: manca la tabella EstrazioniLotto.");
        }
        return db;
    } catch (const SQLite::Exception&) {
        throw ErroreDatabase("Il file " + percorso.string() + " non è un archivio di estrazioni.");
    }
}

} // namespace

ArchivioEstrazioni::ArchivioEstrazioni(const std::filesystem::path& percorso)
    : percorso_(percorso), db_(ApriArchivio(percorso)) {}

void ArchivioEstrazioni::Crea(const std::filesystem::path& percorso, const std::vector<model::RigaEstrazione>& righe,
                              bool dimostrativo, const model::Progresso& progresso) {
    if (std::filesystem::exists(percorso)) {
        throw ErroreScrittura("Il file " + percorso.string() + " esiste già: scegliere un altro nome.");
    }
    std::filesystem::path provvisorio = percorso;
    provvisorio += ".nuovo";
    try {
        std::filesystem::remove(provvisorio);
        {
            SQLite::Database db(provvisorio.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            SQLite::Transaction transazione(db);
            for (const char* istruzione : Schema) {
                db.exec(istruzione);
            }
            if (dimostrativo) {
                db.exec("INSERT INTO InfoArchivio (\"Chiave\", \"Valore\") VALUES ('Dimostrazione', '1')");
            }
            SQLite::Statement q(db, Inserimento);
            const Registrazione adesso = Adesso();
            const int totale = static_cast<int>(righe.size());
            for (int i = 0; i < totale; ++i) {
                Inserisci(q, righe[static_cast<std::size_t>(i)], adesso);
                if (progresso && (i % 256 == 0 || i + 1 == totale)) {
                    progresso(i + 1, totale);
                }
            }
            transazione.commit();
        }
        std::filesystem::rename(provvisorio, percorso);
    } catch (const ErroreDataDuplicata&) {
        std::filesystem::remove(provvisorio);
        throw;
    } catch (const std::exception& e) {
        std::error_code ignorato;
        std::filesystem::remove(provvisorio, ignorato);
        throw ErroreScrittura("Impossibile creare l'archivio " + percorso.string() + ": " + e.what());
    }
}

std::vector<model::RigaEstrazione> ArchivioEstrazioni::LeggiEstrazioni() const {
    try {
        SQLite::Statement q(db_, std::string("SELECT ") + Colonne +
                                     " FROM EstrazioniLotto ORDER BY \"DataEstrazione\"");
        std::vector<model::RigaEstrazione> righe;
        righe.reserve(static_cast<std::size_t>(NumeroEstrazioni()));
        while (q.executeStep()) {
            righe.push_back(LeggiRiga(q));
        }
        return righe;
    } catch (const SQLite::Exception& e) {
        throw ErroreDatabase("Impossibile leggere le estrazioni dell'archivio " + percorso_.string() + ": " +
                             e.what());
    }
}

int ArchivioEstrazioni::NumeroEstrazioni() const {
    return db_.execAndGet("SELECT count(*) FROM EstrazioniLotto").getInt();
}

std::optional<model::RigaEstrazione> ArchivioEstrazioni::Cerca(const std::string& data) const {
    SQLite::Statement q(db_, std::string("SELECT ") + Colonne + " FROM EstrazioniLotto WHERE \"DataEstrazione\" = ?");
    q.bind(1, model::DataInIso(data));
    if (!q.executeStep()) {
        return std::nullopt;
    }
    return LeggiRiga(q);
}

void ArchivioEstrazioni::Aggiungi(const model::RigaEstrazione& riga) {
    SQLite::Transaction transazione(db_);
    if (NumeroEstrazioni() >= model::CapacitaArchivio) {
        throw ErroreArchivioPieno("L'archivio contiene già 9.999 estrazioni, il massimo che il programma può "
                                  "caricare: l'estrazione del " +
                                  riga.data + " non è stata aggiunta.");
    }
    SQLite::Statement q(db_, Inserimento);
    Inserisci(q, riga, Adesso());
    transazione.commit();
}

bool ArchivioEstrazioni::Modifica(const model::RigaEstrazione& riga) {
    SQLite::Statement q(db_, "UPDATE EstrazioniLotto SET \"Ba\" = ?, \"Ca\" = ?, \"Fi\" = ?, \"Ge\" = ?, "
                             "\"Mi\" = ?, \"Na\" = ?, \"Pa\" = ?, \"Ro\" = ?, \"To\" = ?, \"Ve\" = ?, "
                             "\"Nz\" = ?, \"datareg\" = ?, \"orareg\" = ? WHERE \"DataEstrazione\" = ?");
    LegaRuote(q, riga, 1);
    const Registrazione adesso = Adesso();
    q.bind(12, adesso.data);
    q.bind(13, adesso.ora);
    q.bind(14, model::DataInIso(riga.data));
    return q.exec() > 0;
}

bool ArchivioEstrazioni::Elimina(const std::string& data) {
    SQLite::Statement q(db_, "DELETE FROM EstrazioniLotto WHERE \"DataEstrazione\" = ?");
    q.bind(1, model::DataInIso(data));
    return q.exec() > 0;
}

std::vector<bool> ArchivioEstrazioni::ScriviInsieme(const std::vector<Scrittura>& scritture,
                                                    const model::Progresso& progresso) {
    std::vector<bool> applicate(scritture.size(), false);
    try {
        SQLite::Transaction transazione(db_);
        SQLite::Statement esiste(db_, "SELECT 1 FROM EstrazioniLotto WHERE \"DataEstrazione\" = ?");
        SQLite::Statement inserisci(db_, Inserimento);
        SQLite::Statement modifica(db_, "UPDATE EstrazioniLotto SET \"Ba\" = ?, \"Ca\" = ?, \"Fi\" = ?, "
                                        "\"Ge\" = ?, \"Mi\" = ?, \"Na\" = ?, \"Pa\" = ?, \"Ro\" = ?, "
                                        "\"To\" = ?, \"Ve\" = ?, \"Nz\" = ?, \"datareg\" = ?, "
                                        "\"orareg\" = ? WHERE \"DataEstrazione\" = ?");
        const Registrazione adesso = Adesso();
        const int totale = static_cast<int>(scritture.size());
        for (int i = 0; i < totale; ++i) {
            const Scrittura& s = scritture[static_cast<std::size_t>(i)];
            if (s.tipo == Scrittura::Tipo::Aggiunta) {
                esiste.reset();
                esiste.bind(1, model::DataInIso(s.riga.data));
                if (!esiste.executeStep()) {
                    Inserisci(inserisci, s.riga, adesso);
                    applicate[static_cast<std::size_t>(i)] = true;
                }
            } else {
                modifica.reset();
                LegaRuote(modifica, s.riga, 1);
                modifica.bind(12, adesso.data);
                modifica.bind(13, adesso.ora);
                modifica.bind(14, model::DataInIso(s.riga.data));
                applicate[static_cast<std::size_t>(i)] = modifica.exec() > 0;
            }
            if (progresso && (i % 256 == 0 || i + 1 == totale)) {
                progresso(i + 1, totale);
            }
        }
        transazione.commit();
    } catch (const model::Errore& e) {
        throw ErroreScrittura("Impossibile scrivere nell'archivio " + percorso_.string() + ": " + e.what() +
                              " Nessuna estrazione è stata scritta.");
    } catch (const SQLite::Exception& e) {
        throw ErroreScrittura("Impossibile scrivere nell'archivio " + percorso_.string() + ": " +
                              CausaScrittura(e) + ". Nessuna estrazione è stata scritta.");
    }
    return applicate;
}

std::vector<ArchivioEstrazioni::GiornoEstrazione> ArchivioEstrazioni::GiorniDellAnno(int anno) const {
    try {
        SQLite::Statement q(db_,
                            "SELECT \"M\", \"G\", "
                            "sum(CAST(strftime('%w', \"DataEstrazione\") AS INTEGER) + 1) "
                            "FROM Query_AAMMGG WHERE \"A\" = ? GROUP BY \"M\", \"G\" ORDER BY \"M\", \"G\"");
        q.bind(1, anno);
        std::vector<GiornoEstrazione> giorni;
        while (q.executeStep()) {
            giorni.push_back({q.getColumn(0).getInt(), q.getColumn(1).getInt(), q.getColumn(2).getInt()});
        }
        return giorni;
    } catch (const SQLite::Exception& e) {
        throw ErroreDatabase("Impossibile leggere il calendario dell'archivio " + percorso_.string() + ": " +
                             e.what());
    }
}

bool ArchivioEstrazioni::Dimostrativo() const {
    if (!db_.tableExists("InfoArchivio")) {
        return false;
    }
    SQLite::Statement q(db_, "SELECT \"Valore\" FROM InfoArchivio WHERE \"Chiave\" = 'Dimostrazione'");
    return q.executeStep() && q.getColumn(0).getString() == "1";
}

} // namespace storage
