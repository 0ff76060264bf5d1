/*
 * Tests the SQLite draw archive: creating it from a list of draws, reading it back in date order,
 * and adding, changing and deleting draws by date. Further tests cover the columns written beside
 * each draw, refusing files that are not archives, and an update run through the command line that
 * waits for another connection's lock. The rest cover creation that leaves nothing behind when it
 * fails, the built-in demonstration archive, and an application that keeps its loaded archive when
 * a later load fails. Each test builds its files in a fresh provisional folder, so no test depends
 * on another.
 */
#include "EseguiCli.h"
#include "Supporto.h"

#include "session/Applicazione.h"
#include "storage/ArchivioDemo.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/ErroriArchivio.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

using storage::ArchivioEstrazioni;
using supporto::Estrazione;

TEST(ArchivioEstrazioni, LetturaInOrdineDiData) {
    supporto::CartellaProvvisoria cartella;
    const auto file = cartella / "a.db";
    // The draws are given out of date order, and the second one fills only wheel 0, so the
    // read-back checks both the sorting and an empty wheel.
    ArchivioEstrazioni::Crea(
        file, {Estrazione("02/01/2001", {1, 2, 3, 4, 5}), Estrazione("30/12/2000", {6, 7, 8, 9, 10}, {0})});
    const ArchivioEstrazioni archivio(file);
    const auto righe = archivio.LeggiEstrazioni();
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0].data, "30/12/2000");
    // Each wheel is stored as one text: five two-digit numbers joined by dashes, so 6 becomes
    // "06".
    EXPECT_EQ(righe[0].ruote[0], "06-07-08-09-10");
    EXPECT_EQ(righe[0].ruote[1], "");
    EXPECT_EQ(righe[1].data, "02/01/2001");
    EXPECT_FALSE(archivio.Dimostrativo());
}

TEST(ArchivioEstrazioni, AggiuntaModificaCancellazione) {
    supporto::CartellaProvvisoria cartella;
    const auto file = cartella / "a.db";
    ArchivioEstrazioni::Crea(file);
    ArchivioEstrazioni archivio(file);
    archivio.Aggiungi(Estrazione("05/03/2005", {5, 17, 23, 61, 88}));
    // A second draw with a date already present is refused with ErroreDataDuplicata rather than
    // replacing the first.
    EXPECT_THROW(archivio.Aggiungi(Estrazione("05/03/2005", {1, 2, 3, 4, 5})), storage::ErroreDataDuplicata);
    EXPECT_EQ(archivio.Cerca("05/03/2005")->ruote[4], "05-17-23-61-88")
        << "a refused duplicate changes nothing";
    // Cerca matches the date text exactly: without the zero padding the same day is not found.
    EXPECT_EQ(archivio.Cerca("5/3/2005"), std::nullopt);

    // Modifica replaces the draw of the same date and returns whether one existed; a date with no
    // draw gives false.
    EXPECT_TRUE(archivio.Modifica(Estrazione("05/03/2005", {9, 8, 7, 6, 5})));
    EXPECT_EQ(archivio.Cerca("05/03/2005")->ruote[10], "09-08-07-06-05");
    EXPECT_FALSE(archivio.Modifica(Estrazione("06/03/2005", {9, 8, 7, 6, 5})));

    // Elimina returns false the second time, and the count of zero afterwards also shows that the
    // refused Modifica added no row.
    EXPECT_TRUE(archivio.Elimina("05/03/2005"));
    EXPECT_FALSE(archivio.Elimina("05/03/2005"));
    EXPECT_EQ(archivio.NumeroEstrazioni(), 0);
}

TEST(ArchivioEstrazioni, RegistrazioneEVistaDelCalendario) {
    supporto::CartellaProvvisoria cartella;
    const auto file = cartella / "a.db";
    ArchivioEstrazioni::Crea(file, {Estrazione("05/03/2005", {5, 17, 23, 61, 88})});
    SQLite::Database db(file.string());
    // Query_AAMMGG holds the date as year, month and day columns; A * 10000 + M * 100 + G gives
    // 2005 * 10000 + 3 * 100 + 5 = 20050305.
    EXPECT_EQ(db.execAndGet("SELECT A * 10000 + M * 100 + G FROM Query_AAMMGG").getInt(), 20050305);
    // datareg is written as a ten-character text for the draw.
    EXPECT_EQ(db.execAndGet("SELECT length(datareg) FROM EstrazioniLotto").getInt(), 10);
}

TEST(ArchivioEstrazioni, FileNonValidi) {
    supporto::CartellaProvvisoria cartella;
    // Opening never creates a file: a missing path, a text file and a SQLite database without the
    // archive's tables are all refused with ErroreDatabase.
    EXPECT_THROW(ArchivioEstrazioni{cartella / "manca.db"}, storage::ErroreDatabase);
    EXPECT_THROW(ArchivioEstrazioni{cartella.Scrivi("testo.db", "non sono un database")},
                 storage::ErroreDatabase);
    {
        // The block closes this connection before the archive opens the same file.
        SQLite::Database altro((cartella / "altro.db").string(),
                               SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        altro.exec("CREATE TABLE Qualcosa (x)");
    }
    EXPECT_THROW(ArchivioEstrazioni{cartella / "altro.db"}, storage::ErroreDatabase);
}

// Another program reading the archive, or writing it, for a moment: an update run meanwhile waits for it and
// then writes, instead of failing at once as "in uso da un altro programma".
TEST(ArchivioEstrazioni, LAggiornamentoAttendeChiLeggeOScriveLoStessoArchivio) {
    // Each entry leaves a transaction open: a deferred BEGIN followed by a read holds a shared
    // lock, and BEGIN IMMEDIATE with a no-op UPDATE holds the write lock.
    const std::pair<const char*, const char*> altri[] = {
        {"lettore", "BEGIN; SELECT count(*) FROM EstrazioniLotto"},
        {"scrittore", "BEGIN IMMEDIATE; UPDATE EstrazioniLotto SET \"orareg\" = \"orareg\""},
    };
    for (const auto& [nome, blocco] : altri) {
        SCOPED_TRACE(nome);
        supporto::CartellaProvvisoria cartella;
        const auto file = cartella / "a.db";
        ArchivioEstrazioni::Crea(file, supporto::EstrazioniConsecutive(20));
        const auto nuove =
            cartella.Scrivi("nuove.txt", supporto::Pubblicato({Estrazione("21/01/1950", {7, 8, 9, 10, 11})}));
        SQLite::Database altro(file.string(), SQLite::OPEN_READWRITE);
        altro.exec(blocco);
        // The other connection commits from a separate thread after 1.5 seconds, while the
        // command-line update is already running and blocked on the lock.
        std::thread finisce([&altro] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            altro.exec("COMMIT");
        });
        const auto esito = supporto::EseguiCli(cartella, "--archivio '" + file.string() + "' aggiorna '" +
                                                             nuove.string() + "'");
        // Joined before any check, so the other transaction is over and the thread has ended even
        // when the update failed.
        finisce.join();
        EXPECT_EQ(esito.uscita, 0) << esito.err;
        // Twenty draws plus the one in the text: 21 shows the update wrote its draw after the
        // wait.
        EXPECT_EQ(ArchivioEstrazioni(file).NumeroEstrazioni(), 21);
    }
}

// An archive is built in a provisional file of its own: a file of someone else's beside it is never
// touched, and a failed creation leaves the folder as it was.
TEST(ArchivioEstrazioni, CreazioneNonToccaAltriFileENonLasciaNulla) {
    supporto::CartellaProvvisoria cartella;
    // A file named like the archive plus ".nuovo" belongs to someone else; its content is compared
    // again at the end.
    const auto altrui = cartella.Scrivi("a.db.nuovo", "di qualcun altro");
    const auto file = cartella / "a.db";
    ArchivioEstrazioni::Crea(file, {Estrazione("05/03/2005", {1, 2, 3, 4, 5})});
    EXPECT_EQ(ArchivioEstrazioni(file).NumeroEstrazioni(), 1);
    // A second Crea on an existing archive throws ErroreScrittura.
    EXPECT_THROW(ArchivioEstrazioni::Crea(file), storage::ErroreScrittura)
        << "an archive is never overwritten";
    // Duplicate dates in the initial list fail the whole creation, and doppio.db must not be left
    // in the folder.
    EXPECT_THROW(
        ArchivioEstrazioni::Crea(cartella / "doppio.db", {Estrazione("05/03/2005", {1, 2, 3, 4, 5}),
                                                          Estrazione("05/03/2005", {1, 2, 3, 4, 6})}),
        storage::ErroreDataDuplicata);
    try {
        ArchivioEstrazioni::Crea(cartella / "manca" / "b.db");
        FAIL() << "a folder that does not exist";
    } catch (const storage::ErroreScrittura& e) {
        EXPECT_NE(std::string(e.what()).find("non esiste"), std::string::npos) << e.what();
    }
    std::vector<std::string> presenti;
    // Listing the sorted names shows only the archive and the other file: no provisional or
    // partial file survives the failed creations.
    for (const auto& voce : std::filesystem::directory_iterator(cartella.percorso())) {
        presenti.push_back(voce.path().filename().string());
    }
    std::sort(presenti.begin(), presenti.end());
    EXPECT_EQ(presenti, (std::vector<std::string>{"a.db", "a.db.nuovo"}));
    EXPECT_EQ(supporto::LeggiFile(altrui), "di qualcun altro");
}

TEST(ArchivioDemo, CalendarioRealisticoEMarcato) {
    supporto::CartellaProvvisoria cartella;
    const auto file = cartella / "demo.db";
    // CreaArchivioDemo returns the number of draws written, which must equal the rows read back.
    const int totale = storage::CreaArchivioDemo(file);
    const ArchivioEstrazioni archivio(file);
    EXPECT_TRUE(archivio.Dimostrativo());
    const auto righe = archivio.LeggiEstrazioni();
    ASSERT_EQ(static_cast<int>(righe.size()), totale);
    EXPECT_GT(totale, 7000);
    EXPECT_LE(totale, 9999);
    EXPECT_EQ(righe.front().data, "07/01/1939");
    EXPECT_EQ(righe.front().ruote[1], "") << "Cagliari starts in July 1939";
    // Fourteen characters are five two-digit numbers and four dashes: wheel 3 is filled on
    // 08/07/1939 but empty on 01/07/1939.
    EXPECT_EQ(archivio.Cerca("08/07/1939")->ruote[3].size(), 14u);
    EXPECT_EQ(archivio.Cerca("01/07/1939")->ruote[3], "");
    // Wheel 10 is empty on 30/04/2005 and filled from 05/05/2005.
    EXPECT_EQ(archivio.Cerca("30/04/2005")->ruote[10], "");
    EXPECT_EQ(archivio.Cerca("05/05/2005")->ruote[10].size(), 14u);
    // The demo calendar keeps the weekday rules: a Wednesday is present in 1997 but not in 1996,
    // and a Tuesday is present in 2005.
    EXPECT_TRUE(archivio.Cerca("05/03/1997")) << "a Wednesday of 1997";
    EXPECT_FALSE(archivio.Cerca("06/03/1996")) << "a Wednesday of 1996";
    EXPECT_TRUE(archivio.Cerca("03/05/2005")) << "a Tuesday of 2005";
    // EstrazioniDimostrative gives the same list as the demo file holds.
    EXPECT_EQ(storage::EstrazioniDimostrative(), righe) << "the same numbers every time";
}

TEST(Applicazione, CaricamentoFallitoLasciaLArchivioInUso) {
    supporto::CartellaProvvisoria cartella;
    const auto buono = cartella / "buono.db";
    ArchivioEstrazioni::Crea(buono, supporto::EstrazioniConsecutive(10));
    ArchivioEstrazioni::Crea(cartella / "vuoto.db");
    session::Applicazione applicazione(cartella.percorso(), buono);
    applicazione.ImpostaIniziali();
    applicazione.CaricaArchivio();
    ASSERT_TRUE(applicazione.HaArchivio());
    // An archive that was created but left empty is refused with ErroreCaricamento, and the
    // archive loaded before stays in use with its 10 draws.
    applicazione.PercorsoArchivio = (cartella / "vuoto.db").string();
    EXPECT_THROW(applicazione.CaricaArchivio(), model::ErroreCaricamento);
    EXPECT_EQ(applicazione.archivio().NumeroEstrazioni, 10);
    // With no path set, the load fails with ErroreDatabase instead.
    applicazione.PercorsoArchivio.clear();
    EXPECT_THROW(applicazione.CaricaArchivio(), storage::ErroreDatabase);
}
