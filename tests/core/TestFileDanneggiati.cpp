/*
 * Each case prepares its files in a fresh temporary folder, takes a snapshot of the regular files,
 * runs the command-line tool through supporto::EseguiCli and compares the snapshot afterwards. The
 * first test drives table-built cases through crea, aggiorna and info. Each case builds its
 * arguments and any archive it needs inside prepara, so those files are already in the snapshot
 * taken before the run. The second test damages a valid twenty-draw SQLite archive, either with an
 * SQL statement or by altering one byte of its date index. It then checks that the tool still
 * reads the archive, names the damage and refuses every write, both through the tool and through
 * storage::ArchivioEstrazioni directly.
 */
#include "EseguiCli.h"

#include "storage/ArchivioEstrazioni.h"
#include "storage/DatabaseProgramma.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>

// Damaged and hostile files given to numerario-cli: each is refused with its exit status and one short
// Italian line on standard error, nothing on standard output, and no file written or changed.

namespace {

// Maps each regular file's path to its size and last write time. Two snapshots are equal only if
// the same files exist with the same values, so a write that kept both values would go unseen.
// Files named out.txt or err.txt are not recorded, at any depth.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>>
Istantanea(const std::filesystem::path& cartella) {
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> file;
    for (const auto& voce : std::filesystem::recursive_directory_iterator(cartella)) {
        const std::string nome = voce.path().filename().string();
        if (voce.is_regular_file() && nome != "out.txt" && nome != "err.txt") {
            file[voce.path().string()] = {voce.file_size(), voce.last_write_time()};
        }
    }
    return file;
}

// Wraps the path in single quotes so that a path with blanks stays one argument of the command
// string.
std::string Citato(const std::filesystem::path& p) {
    std::string citato = "'";
    citato.append(p.string()).push_back('\'');
    return citato;
}

// A line of the publisher's layout: every wheel 01-02-03-04-05, the first line ending in "pr".
std::string RigaPubblicata(const std::string& data, bool prima = false) {
    // Each wheel adds 15 characters, so a line is 10 + 11×15 + 3 + 2 = 180 bytes. The cases below
    // cut and insert at positions computed from this length.
    std::string riga = data;
    for (int w = 0; w < 11; ++w) {
        riga += " 01-02-03-04-05";
    }
    return riga + (prima ? " pr" : "   ") + "\r\n";
}

// Two valid lines of the tab-separated history, each with one Bari wheel.
std::string Storico() {
    return "1939/01/07\tBA\t58\t22\t47\t49\t69\r\n1939/01/14\tBA\t18\t77\t33\t62\t4\r\n";
}

// Writes a little-endian byte order mark, then each byte followed by a zero byte, which is correct
// UTF-16 only for ASCII text such as Storico.
std::string Utf16(const std::string& testo) {
    std::string utf16 = "\xFF\xFE";
    for (const char c : testo) {
        utf16 += c;
        utf16 += '\0';
    }
    return utf16;
}

// Texts of the libraries that must never reach the user.
bool TestoInglese(const std::string& messaggio) {
    // The search is by substring and case-sensitive, so a word merely containing "error" also
    // counts, while "Error" does not.
    for (const char* parola :
         {"error", "failed", "malformed", "unable", "not a database", "No such", "denied"}) {
        if (messaggio.find(parola) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(FileDanneggiati, RifiutatiConUnMessaggioSenzaScrivereNulla) {
    using Cartella = supporto::CartellaProvvisoria;
    // Builds the arguments that create nuovo.db in the folder from the file `da`.
    const auto crea = [](const Cartella& c, const std::filesystem::path& da) {
        return "crea " + Citato(c / "nuovo.db") + " --da " + Citato(da);
    };
    const auto aggiorna = [](const Cartella& c, const std::filesystem::path& da) {
        // Creating the twenty-draw archive here, inside prepara, puts it in the snapshot taken
        // before the run, so only changes made by the tool itself are caught.
        storage::ArchivioEstrazioni::Crea(c / "archivio.db", supporto::EstrazioniConsecutive(20));
        return "--archivio " + Citato(c / "archivio.db") + " aggiorna " + Citato(da);
    };
    const auto archivioTroncato = [](const Cartella& c) {
        const auto file = c / "troncato.db";
        // Writes 3000 draws, then cuts away half of the bytes, so the SQLite file ends partway
        // through its content.
        storage::ArchivioEstrazioni::Crea(file, supporto::EstrazioniConsecutive(3000));
        std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
        return file;
    };
    const auto cento = [](const Cartella& c) {
        const auto file = c.Scrivi("cento.txt", Storico());
        // At 100×1024×1024 bytes the file is past the 64 MB limit the expected message names.
        std::filesystem::resize_file(file, 100u * 1024 * 1024); // sparse: no disk is filled
        return file;
    };
    struct Caso {
        const char* nome;
        std::function<std::string(const Cartella&)> prepara; // the command's arguments
        int uscita;
        const char* parole; // a piece of the message
    };
    const std::vector<Caso> casi{
        {"ArchivioTroncato",
         [&](const Cartella& c) { return "--archivio " + Citato(archivioTroncato(c)) + " info"; }, 2,
         "danneggiato"},
        {"ArchivioTroncatoDaAggiornare",
         [&](const Cartella& c) {
             return "--archivio " + Citato(archivioTroncato(c)) + " aggiorna " +
                    Citato(c.Scrivi("nuove.txt", RigaPubblicata("01/02/2020", true)));
         },
         2, "danneggiato"},
        {"ArchivioDiByteCasuali",
         [](const Cartella& c) {
             // A fixed seed of 7 makes the 64 KiB of bytes the same on every run.
             std::mt19937 caso(7);
             std::string byte(64 * 1024, '\0');
             std::generate(byte.begin(), byte.end(), [&] { return static_cast<char>(caso()); });
             return "--archivio " + Citato(c.Scrivi("casuale.db", byte)) + " info";
         },
         2, "non è un archivio di estrazioni"},
        {"PubblicatoTroncatoAMetaRiga",
         [&](const Cartella& c) {
             const std::string testo = RigaPubblicata("01/02/2020", true) + RigaPubblicata("02/02/2020");
             // The two lines are 360 bytes; cutting 100 leaves 260, which ends 80 bytes into the
             // second line.
             return aggiorna(c, c.Scrivi("pubblicato.txt", testo.substr(0, testo.size() - 100)));
         },
         3, "troncato"},
        {"PubblicatoTroncatoAMetaRigaDaCreare",
         [&](const Cartella& c) {
             const std::string testo = RigaPubblicata("01/02/2020", true) + RigaPubblicata("02/02/2020");
             return crea(c, c.Scrivi("pubblicato.txt", testo.substr(0, testo.size() - 100)));
         },
         3, "troncato"},
        {"DatabaseDelProgrammaSenzaUnaTabella",
         [](const Cartella& c) {
             { storage::DatabaseProgramma programma(c / "dati"); }
             // The DatabaseProgramma above lives only inside its braces, so the program database
             // is created and closed before it is opened again here to drop one table.
             SQLite::Database((c / "dati" / storage::DatabaseProgramma::NomeFile).string(),
                              SQLite::OPEN_READWRITE)
                 .exec("DROP TABLE \"Previsioni\"");
             storage::ArchivioEstrazioni::Crea(c / "archivio.db", supporto::EstrazioniConsecutive(20));
             return "--archivio " + Citato(c / "archivio.db") + " info";
         },
         2, "non contiene la tabella"},
        {"FileDa100MB", [&](const Cartella& c) { return crea(c, cento(c)); }, 3, "più grande di 64 MB"},
        {"FileDa100MBDaAggiornare", [&](const Cartella& c) { return aggiorna(c, cento(c)); }, 3,
         "troppo grande"},
        {"RigaStoricaDa1MB",
         [&](const Cartella& c) {
             // The last number is followed by 2^20 more digits, so the field can no longer be read
             // as a number.
             return crea(c, c.Scrivi("lunga.txt", "1939/01/07\tBA\t58\t22\t47\t49\t69" +
                                                      std::string(1 << 20, '7') + "\r\n"));
         },
         3, "non è un numero"},
        {"RigaPubblicataDa1MB",
         [&](const Cartella& c) {
             std::string riga = RigaPubblicata("01/02/2020", true);
             // Position 175 is the end of the eleventh field (10 + 11×15), so a mebibyte of blanks
             // lands just before the three closing characters. The aggiorna case below inserts
             // letters instead and expects another message.
             riga.insert(175, std::string(1 << 20, ' '));
             return crea(c, c.Scrivi("lunga.txt", riga));
         },
         3, "al massimo 256"},
        {"RigaPubblicataDa1MBDaAggiornare",
         [&](const Cartella& c) {
             std::string riga = RigaPubblicata("01/02/2020", true);
             riga.insert(175, std::string(1 << 20, 'x'));
             return aggiorna(c, c.Scrivi("lunga.txt", riga));
         },
         3, "non sia del formato corretto"},
        {"Utf16", [&](const Cartella& c) { return crea(c, c.Scrivi("unicode.txt", Utf16(Storico()))); }, 3,
         "UTF-16"},
        {"Utf16DaAggiornare",
         [&](const Cartella& c) { return aggiorna(c, c.Scrivi("unicode.txt", Utf16(Storico()))); }, 3,
         "UTF-16"},
        {"ByteNulli",
         [&](const Cartella& c) {
             std::string testo = Storico();
             testo[testo.find("\t18")] = '\0';
             return crea(c, c.Scrivi("nulli.txt", testo));
         },
         3, "riga 2: la riga contiene caratteri nulli"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Cartella cartella;
        { storage::DatabaseProgramma programma(cartella / "dati"); }
        const std::string argomenti = caso.prepara(cartella);
        // The snapshot is taken after prepara, so it holds every file the case set up.
        const auto prima = Istantanea(cartella.percorso());
        const auto esito = supporto::EseguiCli(cartella, argomenti);
        EXPECT_EQ(esito.uscita, caso.uscita) << esito.err;
        EXPECT_EQ(esito.out, "");
        // Exactly one newline means the message is a single line.
        EXPECT_EQ(std::count(esito.err.begin(), esito.err.end(), '\n'), 1) << esito.err;
        EXPECT_NE(esito.err.find(caso.parole), std::string::npos) << esito.err;
        EXPECT_LT(esito.err.size(), 400u) << "a bad line is quoted only in part";
        EXPECT_FALSE(TestoInglese(esito.err)) << esito.err;
        EXPECT_TRUE(Istantanea(cartella.percorso()) == prima) << "nothing written";
    }
}

namespace {

// An archive of twenty draws, then damaged: `sql` run on the file, or one character of a date changed in
// the index of the dates (a row the index no longer finds, as a bad sector leaves it).
std::filesystem::path ArchivioDanneggiato(const supporto::CartellaProvvisoria& c, const std::string& sql) {
    // The damage is always applied to a file made by ArchivioEstrazioni::Crea, so every case
    // starts from the same twenty valid draws.
    const auto file = c / "archivio.db";
    storage::ArchivioEstrazioni::Crea(file, supporto::EstrazioniConsecutive(20));
    if (!sql.empty()) {
        // The statement runs on a temporary connection, which is closed at the end of this full
        // expression, before the path is returned.
        SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec(sql);
        return file;
    }
    int pagina = 0;
    int dimensione = 0;
    {
        SQLite::Database db(file.string());
        // rootpage is the 1-based page number of the automatic index on EstrazioniLotto, and
        // page_size is its length in bytes. The page therefore begins at (pagina − 1) ×
        // dimensione: page 3 of 4096-byte pages begins at byte 8192.
        pagina = db.execAndGet("SELECT rootpage FROM sqlite_master WHERE name = "
                               "'sqlite_autoindex_EstrazioniLotto_1'")
                     .getInt();
        dimensione = db.execAndGet("PRAGMA page_size").getInt();
    }
    std::string byte = supporto::LeggiFile(file);
    const auto inizio = static_cast<std::size_t>((pagina - 1) * dimensione);
    // The search starts at that page, and the next check requires the date found to lie inside it,
    // so the byte changed belongs to the index.
    const std::size_t data = byte.find("1950-01-05", inizio);
    EXPECT_LT(data, inizio + static_cast<std::size_t>(dimensione)) << "the date is in the index's page";
    // Index 9 is the last digit, so the index entry reads 1950-01-06 while the table row still
    // says 1950-01-05.
    byte[data + 9] = '6';
    // The whole file is written back in place after truncation, keeping its size.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << byte;
    return file;
}

} // namespace

// A damaged archive is read as it is, with its damage named on standard error, and nothing is ever written
// into it: not a new draw, not a correction.
TEST(FileDanneggiati, ArchivioDanneggiatoLettoMaiScritto) {
    // The date is spliced in as raw SQL, so callers pass a quoted literal, while the Bari field is
    // quoted here.
    const auto riga = [](const char* data, const char* bari) {
        return std::string("UPDATE EstrazioniLotto SET \"DataEstrazione\" = ") + data + ", \"Ba\" = '" +
               bari + "' WHERE \"DataEstrazione\" = '1950-01-10'";
    };
    // An empty statement selects the damaged index instead of an UPDATE. Each other statement
    // rewrites the row of 10/01/1950 and is paired with the piece of message that must name its
    // defect. The last one empties Bari and then every other wheel.
    const std::pair<std::string, std::string> casi[] = {
        {"", "la verifica del database ha trovato"},
        {riga("'1950-01-10'", "00-17-23-61-88"),
         "l'estrazione del 10/01/1950: il numero 0 della ruota Bari non è compreso fra 1 e 90"},
        {riga("'1950-01-10'", "91-17-23-61-88"), "il numero 91 della ruota Bari"},
        {riga("'1950-01-10'", "99-17-23-61-88"), "il numero 99 della ruota Bari"},
        {riga("'1950-01-10'", "17-17-23-61-88"), "il numero 17 è ripetuto sulla ruota Bari"},
        {riga("'1950-01-10'", "ab-cd-ef-gh-ij"), "non ha la forma 05-17-23-61-88"},
        {riga("'1950-01-10'", "05-17-23-61"), "non ha la forma"},
        {riga("'1950-01-10'", "05-17-23-61-88-12"), "non ha la forma"},
        {riga("'ieri'", "05-17-23-61-88"), "la data \"ieri\" di una riga non è valida"},
        {riga("'2026-02-30'", "05-17-23-61-88"), "la data \"30/02/2026\" di una riga non è valida"},
        {riga("'9999-12-31'", "05-17-23-61-88"),
         "l'estrazione del 31/12/9999: la data 31/12/9999 è nel futuro"},
        {riga("'1950-01-10'", "") + "; UPDATE EstrazioniLotto SET \"Ca\" = '', \"Fi\" = '', \"Ge\" = '', "
                                    "\"Mi\" = '', \"Na\" = '', \"Pa\" = '', \"Ro\" = '', \"To\" = '', "
                                    "\"Ve\" = '', \"Nz\" = '' WHERE \"DataEstrazione\" = '1950-01-10'",
         "non ha numeri su nessuna ruota"},
    };
    for (const auto& [sql, difetto] : casi) {
        SCOPED_TRACE(sql);
        supporto::CartellaProvvisoria cartella;
        { storage::DatabaseProgramma programma(cartella / "dati"); }
        const std::string archivio = "--archivio " + Citato(ArchivioDanneggiato(cartella, sql)) + " ";
        // These bytes are read after the damage, so the later "nothing written" checks compare
        // against the damaged file.
        const std::string prima = supporto::LeggiFile(cartella / "archivio.db");

        const auto info = supporto::EseguiCli(cartella, archivio + "info");
        EXPECT_EQ(info.uscita, 0) << info.err;
        // All 20 draws are still counted, so a damaged archive is read in full.
        EXPECT_TRUE(info.out.starts_with("Estrazioni\t20\n")) << info.out;
        EXPECT_NE(info.err.find("è danneggiato ("), std::string::npos) << info.err;
        EXPECT_NE(info.err.find(difetto), std::string::npos) << info.err;
        EXPECT_NE(info.err.find("resta in sola lettura"), std::string::npos) << info.err;
        EXPECT_EQ(std::count(info.err.begin(), info.err.end(), '\n'), 1) << info.err;

        // A new draw and a correction of one already there (the index may no longer find it).
        cartella.Scrivi("nuove.txt", "1950/01/05\tBA\t1\t2\t3\t4\t5\r\n1990/01/01\tBA\t1\t2\t3\t4\t5\r\n");
        // The file offers a correction for 05/01/1950, a row the damaged index may not find, and a
        // new draw of 01/01/1990. The run must end with status 2 and leave the file's bytes
        // unchanged.
        const auto aggiorna =
            supporto::EseguiCli(cartella, archivio + "aggiorna --correggi " + Citato(cartella / "nuove.txt"));
        EXPECT_EQ(aggiorna.uscita, 2) << aggiorna.err;
        EXPECT_EQ(aggiorna.out, "");
        EXPECT_NE(aggiorna.err.find(difetto), std::string::npos) << aggiorna.err;
        EXPECT_EQ(supporto::LeggiFile(cartella / "archivio.db"), prima) << "nothing written";

        // The archive itself refuses every write, whoever asks.
        storage::ArchivioEstrazioni file(cartella / "archivio.db");
        // Aggiungi, Modifica and Elimina must each throw ErroreArchivioDanneggiato, including
        // Elimina of 06/01/1950, the date the altered index entry holds in the index case.
        EXPECT_THROW(file.Aggiungi(supporto::Estrazione("01/01/1990", {1, 2, 3, 4, 5})),
                     storage::ErroreArchivioDanneggiato);
        EXPECT_THROW(file.Modifica(supporto::Estrazione("05/01/1950", {1, 2, 3, 4, 5})),
                     storage::ErroreArchivioDanneggiato);
        EXPECT_THROW(file.Elimina("06/01/1950"), storage::ErroreArchivioDanneggiato);
        EXPECT_EQ(supporto::LeggiFile(cartella / "archivio.db"), prima) << "nothing written";
    }
}
