/*
 * Keeps the draws in an SQLite file, in the table EstrazioniLotto with one row per date. Opening
 * checks the file system, the table and every needed column, so a constructed object always holds
 * a usable connection. Reads stream rows in date order. Every write runs in an IMMEDIATE
 * transaction whose first step is ControllaIntegro, so a damaged archive is never written.
 * Creation builds the whole database in a temporary file before moving it into place. Dates are
 * stored in ISO form through DataInIso and read back through DataDaIso. FirmaDelFile gives a cheap
 * signature for spotting writes made by other programs.
 */
#include "storage/ArchivioEstrazioni.h"

#include "model/Date.h"
#include "storage/DescrizioneErrori.h"
#include "storage/ErroriArchivio.h"
#include "storage/FileEstrazioni.h"
#include "storage/FileProvvisorio.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <unistd.h>

namespace storage {

namespace {

// The wheel order here is the index order of RigaEstrazione::ruote: LeggiRiga reads column w+1
// into ruote[w], and LegaRuote binds them in the same order.
constexpr const char* Colonne = "\"DataEstrazione\", \"Ba\", \"Ca\", \"Fi\", \"Ge\", \"Mi\", \"Na\", \"Pa\", "
                                "\"Ro\", \"To\", \"Ve\", \"Nz\"";

// The date is the primary key, so a second row with the same date is refused; Inserisci turns that
// refusal into ErroreDataDuplicata. Query_AAMMGG splits the ISO date text by position: characters
// 1-4 are the year, 6-7 the month and 9-10 the day.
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

// The registration stamp uses local time; localtime_r fills a local struct instead of a shared
// static one.
Registrazione Adesso() {
    const std::time_t t = std::time(nullptr);
    std::tm locale{};
    localtime_r(&t, &locale);
    char data[16];
    char ora[16];
    // The 16-byte buffers hold the 10 characters of the date and the 8 of the time, plus the
    // terminator.
    std::strftime(data, sizeof data, "%Y-%m-%d", &locale);
    std::strftime(ora, sizeof ora, "%H:%M:%S", &locale);
    return {data, ora};
}

// Every field is overwritten, so the caller can reuse one row object for a whole scan.
void LeggiRiga(SQLite::Statement& q, model::RigaEstrazione& riga) {
    riga.data = model::DataDaIso(q.getColumn(0).getString());
    for (int w = 0; w < model::NumeroRuote; ++w) {
        riga.ruote[static_cast<std::size_t>(w)] = q.getColumn(w + 1).getString();
    }
}

// primo is the placeholder of the first wheel: 2 in Inserimento, after the date, and 1 in the
// UPDATE statements, where the date comes last.
void LegaRuote(SQLite::Statement& q, const model::RigaEstrazione& riga, int primo) {
    for (int w = 0; w < model::NumeroRuote; ++w) {
        q.bind(primo + w, riga.ruote[static_cast<std::size_t>(w)]);
    }
}

// Either extended constraint code means a row with this date already exists.
bool ChiaveDuplicata(const SQLite::Exception& e) {
    return e.getExtendedErrorCode() == SQLITE_CONSTRAINT_PRIMARYKEY ||
           e.getExtendedErrorCode() == SQLITE_CONSTRAINT_UNIQUE;
}

void Inserisci(SQLite::Statement& q, const model::RigaEstrazione& riga, const Registrazione& adesso) {
    // reset() lets one prepared statement serve many rows. All 14 placeholders are bound again, so
    // no value carries over from the previous row.
    q.reset();
    q.bind(1, model::DataInIso(riga.data));
    LegaRuote(q, riga, 2);
    q.bind(13, adesso.data);
    q.bind(14, adesso.ora);
    try {
        q.exec();
    } catch (const SQLite::Exception& e) {
        if (ChiaveDuplicata(e)) {
            // A duplicate date becomes ErroreDataDuplicata naming the draw's date; any other
            // SQLite error is rethrown unchanged.
            throw ErroreDataDuplicata(riga.data);
        }
        throw;
    }
}

// 14 placeholders: 1 for the date, 2..12 for the wheels, 13 for datareg and 14 for orareg,
// matching the bind indices in Inserisci.
const std::string Inserimento =
    std::string("INSERT INTO EstrazioniLotto (") + Colonne +
    ", \"datareg\", \"orareg\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// The columns the draws query reads and the maintenance writes.
constexpr std::array<const char*, 14> ColonneNecessarie{
    "DataEstrazione", "Ba", "Ca", "Fi", "Ge", "Mi", "Na", "Pa", "Ro", "To", "Ve", "Nz", "datareg", "orareg"};

// SQLite reads an unknown double-quoted name as a text, so a missing column would load as empty wheels or
// as a date "DataEstrazione": the columns are checked before anything is read.
void ControllaColonne(SQLite::Database& db, const std::filesystem::path& percorso) {
    SQLite::Statement q(db, "SELECT name FROM pragma_table_info('EstrazioniLotto')");
    std::set<std::string> presenti;
    while (q.executeStep()) {
        presenti.insert(q.getColumn(0).getString());
    }
    for (const char* colonna : ColonneNecessarie) {
        if (presenti.count(colonna) == 0) {
            throw ErroreDatabase(
                "Il file " + percorso.string() +
                " non è un archivio di estrazioni: alla tabella EstrazioniLotto manca il campo " + colonna +
                ".");
        }
    }
}

SQLite::Database ApriArchivio(const std::filesystem::path& percorso) {
    std::error_code errore;
    // The error_code overload does not throw, so a missing file can get its own message below.
    const auto stato = std::filesystem::status(percorso, errore);
    // "Not found" is left to the exists test that follows; any other error, such as a denied
    // directory, is reported here.
    if (errore && errore != std::errc::no_such_file_or_directory) {
        throw ErroreDatabase("L'archivio " + percorso.string() +
                             " non può essere esaminato: " + DescriviErroreSistema(errore) + ".");
    }
    if (!std::filesystem::exists(stato)) {
        throw ErroreDatabase("L'archivio " + percorso.string() + " non esiste.");
    }
    if (!std::filesystem::is_regular_file(stato)) {
        throw ErroreDatabase("Il percorso " + percorso.string() + " non è un file di archivio.");
    }
    // SQLite tells only that it cannot open a file; the file system says why (a file without read
    // permission is no less an archive).
    if (const int fd = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        ::close(fd);
    } else {
        // errno is read right after the failed open, before any other call can change it.
        const std::error_code perche(errno, std::generic_category());
        throw ErroreDatabase("L'archivio " + percorso.string() +
                             " non può essere letto: " + DescriviErroreSistema(perche) + ".");
    }
    try {
        // An archive object is used by one thread at a time: SQLite need not lock at every call, which
        // would cost a fair part of reading every draw.
        SQLite::Database db(percorso.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX,
                            AttesaFileInUsoMs);
        // Opening a file that is not a database may succeed in SQLite, so the table and its
        // columns are checked before the connection is returned.
        if (!db.tableExists("EstrazioniLotto")) {
            throw ErroreDatabase("Il file " + percorso.string() +
                                 " non è un archivio di estrazioni: manca la tabella EstrazioniLotto.");
        }
        ControllaColonne(db, percorso);
        return db;
    } catch (const SQLite::Exception& e) {
        // A file held by another program gets the SQLite description, which tells that it is in
        // use.
        if (InUsoDaAltroProgramma(e.getErrorCode())) {
            throw ErroreDatabase("L'archivio " + percorso.string() + " " + DescriviErroreSqlite(e) + ".");
        }
        // The mask takes the primary result code out of an extended one, so every variant of
        // SQLITE_CORRUPT is caught.
        if ((e.getErrorCode() & 0xff) == SQLITE_CORRUPT) {
            throw ErroreDatabase("L'archivio " + percorso.string() +
                                 " è danneggiato (forse troncato) e non può essere letto.");
        }
        // Any other SQLite failure while opening or checking means the file is not a usable
        // archive.
        throw ErroreDatabase("Il file " + percorso.string() + " non è un archivio di estrazioni.");
    }
}

} // namespace

// ApriArchivio throws on any failure, so no object exists without an opened and checked database.
ArchivioEstrazioni::ArchivioEstrazioni(const std::filesystem::path& percorso)
    : percorso_(percorso), db_(ApriArchivio(percorso)) {}

void ArchivioEstrazioni::Crea(const std::filesystem::path& percorso,
                              const std::vector<model::RigaEstrazione>& righe, bool dimostrativo,
                              const model::Progresso& progresso, const std::filesystem::path& registro) {
    std::error_code errore;
    // With the error_code overload, a failed existence check counts as "not there", and creation
    // goes on. A file that appears meanwhile is caught through file_exists below.
    if (std::filesystem::exists(percorso, errore)) {
        throw ErroreScrittura("Il file " + percorso.string() + " esiste già: scegliere un altro nome.");
    }
    try {
        // The database is built at provvisorio.percorso(). The inner block closes db after the
        // commit, and only then is MettiAlPosto called.
        FileProvvisorio provvisorio(percorso, registro);
        {
            SQLite::Database db(provvisorio.percorso().string(), SQLite::OPEN_READWRITE, AttesaFileInUsoMs);
            // One transaction covers the schema, the mark and every row, so an exception leaves
            // nothing half written in the temporary file.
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
                // Progress is reported every 256 rows and at the last one. Example with 1000 rows:
                // the calls are 1, 257, 513, 769 and 1000.
                if (progresso && (i % 256 == 0 || i + 1 == totale)) {
                    progresso(i + 1, totale);
                }
            }
            transazione.commit();
        }
        provvisorio.MettiAlPosto();
    } catch (const ErroreDataDuplicata&) {
        // A duplicate date passes through unwrapped, so the caller still knows which draw was
        // repeated.
        throw;
    } catch (const std::filesystem::filesystem_error& e) {
        // This covers a file that appeared at percorso after the check at the start.
        if (e.code() == std::errc::file_exists) {
            throw ErroreScrittura("Il file " + percorso.string() + " esiste già: scegliere un altro nome.");
        }
        throw ErroreScrittura("Impossibile creare l'archivio " + percorso.string() + ": " +
                              DescriviErroreFile(e) + ".");
    } catch (const SQLite::Exception& e) {
        throw ErroreScrittura("Impossibile creare l'archivio " + percorso.string() + ": il file " +
                              DescriviErroreSqlite(e) + ".");
    }
}

ErroreDatabase ArchivioEstrazioni::ErroreLettura(const SQLite::Exception& e) const {
    return ErroreDatabase("Impossibile leggere l'archivio " + percorso_.string() + ": il file " +
                          DescriviErroreSqlite(e) + ".");
}

ErroreScrittura ArchivioEstrazioni::ErroreModifica(const SQLite::Exception& e) const {
    return ErroreScrittura("L'archivio " + percorso_.string() + " non è stato modificato: il file " +
                           DescriviErroreSqlite(e) + ".");
}

std::vector<model::RigaEstrazione> ArchivioEstrazioni::LeggiEstrazioni() const {
    std::vector<model::RigaEstrazione> righe;
    // The count query costs one extra statement, but it lets the vector be allocated once.
    righe.reserve(static_cast<std::size_t>(NumeroEstrazioni()));
    LeggiEstrazioni([&righe](const model::RigaEstrazione& riga) { righe.push_back(riga); });
    return righe;
}

void ArchivioEstrazioni::LeggiEstrazioni(
    const std::function<void(const model::RigaEstrazione&)>& ricevi) const {
    try {
        // The connection's cache size is saved and lowered to 16 pages for the scan. Ripristino's
        // destructor puts it back on every exit, exceptions included.
        const int cache = db_.execAndGet("PRAGMA cache_size").getInt();
        db_.exec("PRAGMA cache_size = 16");
        struct Ripristino {
            SQLite::Database& db;
            int cache;
            ~Ripristino() {
                try {
                    // Errors are swallowed, because a destructor that throws while the stack is
                    // unwinding would end the program.
                    db.exec("PRAGMA cache_size = " + std::to_string(cache));
                } catch (const SQLite::Exception&) {
                    // Only the speed of later reads on this connection depends on it.
                }
            }
        } ripristino{db_, cache};
        SQLite::Statement q(db_, std::string("SELECT ") + Colonne +
                                     " FROM EstrazioniLotto ORDER BY \"DataEstrazione\"");
        model::RigaEstrazione riga;
        while (q.executeStep()) {
            LeggiRiga(q, riga);
            ricevi(riga);
        }
    } catch (const SQLite::Exception& e) {
        throw ErroreLettura(e);
    }
}

int ArchivioEstrazioni::NumeroEstrazioni() const {
    try {
        return db_.execAndGet("SELECT count(*) FROM EstrazioniLotto").getInt();
    } catch (const SQLite::Exception& e) {
        throw ErroreLettura(e);
    }
}

std::optional<model::RigaEstrazione> ArchivioEstrazioni::Cerca(const std::string& data) const {
    try {
        SQLite::Statement q(db_, std::string("SELECT ") + Colonne +
                                     " FROM EstrazioniLotto WHERE \"DataEstrazione\" = ?");
        // The lookup uses the ISO form of the date, and an absent date gives nullopt, not an
        // error.
        q.bind(1, model::DataInIso(data));
        if (!q.executeStep()) {
            return std::nullopt;
        }
        model::RigaEstrazione riga;
        LeggiRiga(q, riga);
        return riga;
    } catch (const SQLite::Exception& e) {
        throw ErroreLettura(e);
    }
}

void ArchivioEstrazioni::Aggiungi(const model::RigaEstrazione& riga) {
    try {
        // IMMEDIATE takes the write lock at the start, so the integrity check, the count and the
        // insert all see the same file with no other writer in between. If anything throws before
        // the commit, the Transaction destructor rolls the whole thing back.
        SQLite::Transaction transazione(db_, SQLite::TransactionBehavior::IMMEDIATE);
        ControllaIntegro();
        // The limit is checked against the rows actually in the file. ErroreArchivioPieno,
        // ErroreArchivioDanneggiato and ErroreDataDuplicata are not SQLite::Exception, so the
        // catch below lets them through unchanged.
        if (NumeroEstrazioni() >= model::CapacitaArchivio) {
            throw ErroreArchivioPieno("L'archivio contiene già 9.999 estrazioni, il massimo che il programma "
                                      "può caricare: l'estrazione del " +
                                      riga.data + " non è stata aggiunta.");
        }
        SQLite::Statement q(db_, Inserimento);
        Inserisci(q, riga, Adesso());
        transazione.commit();
    } catch (const SQLite::Exception& e) {
        throw ErroreModifica(e);
    }
}

bool ArchivioEstrazioni::Modifica(const model::RigaEstrazione& riga) {
    try {
        SQLite::Transaction transazione(db_, SQLite::TransactionBehavior::IMMEDIATE);
        ControllaIntegro();
        SQLite::Statement q(db_, "UPDATE EstrazioniLotto SET \"Ba\" = ?, \"Ca\" = ?, \"Fi\" = ?, \"Ge\" = ?, "
                                 "\"Mi\" = ?, \"Na\" = ?, \"Pa\" = ?, \"Ro\" = ?, \"To\" = ?, \"Ve\" = ?, "
                                 "\"Nz\" = ?, \"datareg\" = ?, \"orareg\" = ? WHERE \"DataEstrazione\" = ?");
        LegaRuote(q, riga, 1);
        const Registrazione adesso = Adesso();
        q.bind(12, adesso.data);
        q.bind(13, adesso.ora);
        q.bind(14, model::DataInIso(riga.data));
        // exec() returns the number of rows changed, so false means no draw has that date; the
        // transaction still commits.
        const bool modificata = q.exec() > 0;
        transazione.commit();
        return modificata;
    } catch (const SQLite::Exception& e) {
        throw ErroreModifica(e);
    }
}

bool ArchivioEstrazioni::Elimina(const std::string& data) {
    try {
        SQLite::Transaction transazione(db_, SQLite::TransactionBehavior::IMMEDIATE);
        ControllaIntegro();
        SQLite::Statement q(db_, "DELETE FROM EstrazioniLotto WHERE \"DataEstrazione\" = ?");
        q.bind(1, model::DataInIso(data));
        // False when no row had that date; deleting again is harmless.
        const bool eliminata = q.exec() > 0;
        transazione.commit();
        return eliminata;
    } catch (const SQLite::Exception& e) {
        throw ErroreModifica(e);
    }
}

std::vector<bool> ArchivioEstrazioni::ScriviInsieme(const std::vector<Scrittura>& scritture,
                                                    const model::Progresso& progresso) {
    // Every entry starts false. On an exception nothing is returned and the rollback undoes every
    // write.
    std::vector<bool> applicate(scritture.size(), false);
    try {
        SQLite::Transaction transazione(db_, SQLite::TransactionBehavior::IMMEDIATE);
        ControllaIntegro();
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
            // An addition whose date already exists is skipped and left false. Unlike Aggiungi,
            // this is not an error.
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
                // An update of an absent date changes no row and is marked false.
                applicate[static_cast<std::size_t>(i)] = modifica.exec() > 0;
            }
            if (progresso && (i % 256 == 0 || i + 1 == totale)) {
                progresso(i + 1, totale);
            }
        }
        transazione.commit();
    } catch (const ErroreArchivioDanneggiato&) {
        // The damage message from ControllaIntegro is kept as it is, because it already names the
        // archive and the remedy.
        throw;
    } catch (const model::Errore& e) {
        // Any other model error, such as a duplicate date, aborts the whole batch. The rollback is
        // why the message says no draw was written.
        throw ErroreScrittura("Impossibile scrivere nell'archivio " + percorso_.string() + ": " + e.what() +
                              " Nessuna estrazione è stata scritta.");
    } catch (const SQLite::Exception& e) {
        throw ErroreScrittura("Impossibile scrivere nell'archivio " + percorso_.string() + ": il file " +
                              DescriviErroreSqlite(e) + ". Nessuna estrazione è stata scritta.");
    }
    return applicate;
}

std::vector<ArchivioEstrazioni::GiornoEstrazione> ArchivioEstrazioni::GiorniDellAnno(int anno) const {
    try {
        // strftime('%w') gives 0 for Sunday through 6 for Saturday, and +1 shifts that to 1..7.
        // Each date has one row, so each group's sum is its own weekday code: a Saturday gives 7.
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

ArchivioEstrazioni::Firma ArchivioEstrazioni::FirmaDelFile(const std::filesystem::path& percorso) {
    Firma firma;
    std::error_code dimensione;
    std::error_code modifica;
    // The error_code overloads do not throw. If either call fails, the whole signature is the
    // default Firma.
    firma.dimensione = std::filesystem::file_size(percorso, dimensione);
    firma.modifica = std::filesystem::last_write_time(percorso, modifica);
    if (dimensione || modifica) {
        return {};
    }
    // The file change counter: four bytes, most significant first, at offset 24 of the header.
    std::ifstream in(percorso, std::ios::binary);
    std::array<unsigned char, 28> intestazione{};
    // For a file shorter than 28 bytes the read fails and modifiche keeps its initial value.
    if (in.read(reinterpret_cast<char*>(intestazione.data()), intestazione.size())) {
        for (std::size_t i = 24; i < 28; ++i) {
            // Each byte is shifted in after the earlier ones, so bytes b24..b27 give b24<<24 |
            // b25<<16 | b26<<8 | b27.
            firma.modifiche = (firma.modifiche << 8) | intestazione[i];
        }
    }
    return firma;
}

std::string ArchivioEstrazioni::DifettoDatabase() const {
    try {
        // The full check: the quick one does not compare the indexes with the table, and a row missing
        // from the index of the dates would let a write add a draw already there.
        SQLite::Statement q(db_, "PRAGMA integrity_check");
        int errori = 0;
        while (q.executeStep()) {
            // A healthy database gives a single "ok" row; otherwise there is one row per problem
            // found, and each one is counted.
            errori += q.getColumn(0).getString() == "ok" ? 0 : 1;
        }
        if (errori == 0) {
            return {};
        }
        return "la verifica del database ha trovato " +
               (errori == 1 ? std::string("un errore") : std::to_string(errori) + " errori") +
               " nelle sue pagine o nei suoi indici";
    } catch (const SQLite::Exception& e) {
        // A check that cannot run is itself returned as a defect, so ControllaIntegro refuses the
        // write.
        return "la verifica del database non si è potuta fare: il file " + DescriviErroreSqlite(e);
    }
}

void ArchivioEstrazioni::ControllaIntegro() const {
    // The row check runs only when the database check found nothing, and an empty Descrizione
    // means no defect. This reads every draw before each write.
    std::string difetti = DifettoDatabase();
    if (difetti.empty()) {
        ControlloRighe righe;
        LeggiEstrazioni([&righe](const model::RigaEstrazione& riga) { righe.Controlla(riga); });
        difetti = righe.Descrizione();
    }
    if (!difetti.empty()) {
        throw ErroreArchivioDanneggiato(MessaggioDanneggiato(percorso_, difetti));
    }
}

std::string ArchivioEstrazioni::MessaggioDanneggiato(const std::filesystem::path& percorso,
                                                     const std::string& difetti) {
    return "L'archivio " + percorso.string() + " è danneggiato (" + difetti +
           "): resta in sola lettura, nulla vi viene scritto. Rimedio: ricrearlo dallo storico ufficiale "
           "(\"Crea archivio da file di estrazioni...\" all'avvio, o numerario-cli crea --da) o rimettere "
           "una sua copia di salvataggio.";
}

bool ArchivioEstrazioni::Dimostrativo() const {
    try {
        // An archive without InfoArchivio, or without the Dimostrazione key, counts as a real
        // archive.
        if (!db_.tableExists("InfoArchivio")) {
            return false;
        }
        SQLite::Statement q(db_, "SELECT \"Valore\" FROM InfoArchivio WHERE \"Chiave\" = 'Dimostrazione'");
        // Only the value "1", the one Crea writes, marks a demonstration archive.
        return q.executeStep() && q.getColumn(0).getString() == "1";
    } catch (const SQLite::Exception& e) {
        throw ErroreLettura(e);
    }
}

} // namespace storage
