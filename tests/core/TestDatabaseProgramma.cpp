/*
 * Checks the program database DbNumerario.db through storage::DatabaseProgramma, together with the
 * path note written by storage::ScriviNotaPercorso and the settings loaded by
 * session::Applicazione. Each test works in a fresh supporto::CartellaProvvisoria. Tests that need
 * an altered database first create it with a DatabaseProgramma inside its own block, so that
 * object is gone before SQLite::Database edits the file directly, and then open it again. The
 * parameter table holds exactly eight keys. Reading an unknown key gives std::nullopt, and writing
 * one returns false without adding a row.
 */
#include "Supporto.h"

#include "session/Applicazione.h"
#include "storage/DatabaseProgramma.h"
#include "storage/ErroriArchivio.h"
#include "storage/NotaPercorso.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Reads the whole file in binary mode, so the CRLF of the path note is compared byte for byte.
std::string Contenuto(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream testo;
    testo << in.rdbuf();
    return testo.str();
}

} // namespace

TEST(DatabaseProgramma, CreatoConIValoriIniziali) {
    supporto::CartellaProvvisoria cartella;
    // The folder sotto does not exist yet; the constructor creates it along with the database
    // file.
    storage::DatabaseProgramma db(cartella.percorso() / "sotto");
    EXPECT_TRUE(std::filesystem::exists(cartella.percorso() / "sotto" / "DbNumerario.db"));
    // Every setting starts as empty text except EstrazioneIniziale, RuotaPrincipale and the eleven
    // flags of Ruote.
    EXPECT_EQ(db.LeggiParametro("PercorsoArchivio"), "");
    EXPECT_EQ(db.LeggiParametro("EstrazioneIniziale"), "1");
    EXPECT_EQ(db.LeggiParametro("RuotaPrincipale"), "1");
    EXPECT_EQ(db.LeggiParametro("Ruote"), "11111111111");
    EXPECT_EQ(db.LeggiParametro("IndirizzoInternet"), "");
    EXPECT_EQ(db.LeggiParametro("PercorsoDati.iii"), "");
    EXPECT_EQ(db.LeggiParametro(storage::DatabaseProgramma::ChiaveHostAggiornamento), "");
    EXPECT_EQ(db.LeggiParametro(storage::DatabaseProgramma::ChiaveControlloAvvio), "");
    EXPECT_EQ(db.ElencoParametri().size(), 8u);
}

TEST(DatabaseProgramma, ChiaveSenzaRiguardoAlleMaiuscole) {
    supporto::CartellaProvvisoria cartella;
    storage::DatabaseProgramma db(cartella.percorso());
    // Keys match without regard to case, both when writing and when reading.
    EXPECT_TRUE(db.ScriviParametro("percorsoarchivio", "/home/utente/Lotto.db"));
    EXPECT_EQ(db.LeggiParametro("PERCORSOARCHIVIO"), "/home/utente/Lotto.db");
    EXPECT_TRUE(db.ScriviParametro("Indirizzointernet", "https://esempio.it"));
    EXPECT_EQ(db.LeggiParametro("IndirizzoInternet"), "https://esempio.it");
}

TEST(DatabaseProgramma, ChiaveMancanteMaiCreata) {
    supporto::CartellaProvvisoria cartella;
    storage::DatabaseProgramma db(cartella.percorso());
    // An unknown key is never created: the write returns false and the count stays at eight.
    EXPECT_FALSE(db.ScriviParametro("Inesistente", "x"));
    EXPECT_EQ(db.LeggiParametro("Inesistente"), std::nullopt);
    EXPECT_EQ(db.ElencoParametri().size(), 8u);
}

TEST(DatabaseProgramma, ValoriConApiciRestanoTesto) {
    supporto::CartellaProvvisoria cartella;
    storage::DatabaseProgramma db(cartella.percorso());
    // Backslash, both kinds of quote, a semicolon and an SQL comment must all come back unchanged,
    // with the table still holding its eight rows.
    const std::string strano = "C:\\l'archivio\"; DROP TABLE ParametriProgramma; --";
    EXPECT_TRUE(db.ScriviParametro("PercorsoArchivio", strano));
    EXPECT_EQ(db.LeggiParametro("PercorsoArchivio"), strano);
    EXPECT_EQ(db.ElencoParametri().size(), 8u);
}

// A program database of an earlier version gains the settings added since, with their initial values; an
// original setting that is missing is still never created.
TEST(DatabaseProgramma, QuelloDiUnaVersionePrecedenteRiceveLeImpostazioniNuove) {
    supporto::CartellaProvvisoria cartella;
    const auto file = cartella / "DbNumerario.db";
    { storage::DatabaseProgramma crea(cartella.percorso()); }
    {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        // Removes the two settings reached through the class constants, plus IndirizzoInternet.
        // Opening again must add back only the first two, with empty values.
        db.exec("DELETE FROM ParametriProgramma WHERE Parametro IN ('ControlloAggiornamentiAvvio', "
                "'HostAggiornamento', 'IndirizzoInternet')");
    }
    const storage::DatabaseProgramma db(cartella.percorso());
    EXPECT_EQ(db.LeggiParametro(storage::DatabaseProgramma::ChiaveControlloAvvio), "");
    EXPECT_EQ(db.LeggiParametro(storage::DatabaseProgramma::ChiaveHostAggiornamento), "");
    EXPECT_EQ(db.LeggiParametro("IndirizzoInternet"), std::nullopt) << "an original setting is never created";
}

TEST(DatabaseProgramma, FileDanneggiatoRifiutatoEIntatto) {
    supporto::CartellaProvvisoria cartella;
    const std::string spazzatura = "questo non è un database\n";
    const auto file = cartella.Scrivi("DbNumerario.db", spazzatura);
    // The braces build a temporary. The constructor must throw ErroreDatabase on a file that is
    // not SQLite, and the file must keep its bytes rather than being replaced by a new database.
    EXPECT_THROW(storage::DatabaseProgramma{cartella.percorso()}, storage::ErroreDatabase);
    EXPECT_EQ(Contenuto(file), spazzatura);
}

TEST(DatabaseProgramma, TabellaMancanteRifiutata) {
    supporto::CartellaProvvisoria cartella;
    { storage::DatabaseProgramma crea(cartella.percorso()); }
    {
        SQLite::Database db((cartella / "DbNumerario.db").string(), SQLite::OPEN_READWRITE);
        // Drops one required table, so the next open must fail.
        db.exec("DROP TABLE Previsioni");
    }
    // try/catch rather than EXPECT_THROW, so the test can check that the message names the missing
    // table; reaching FAIL means nothing was thrown.
    try {
        storage::DatabaseProgramma db(cartella.percorso());
        FAIL() << "a program database without a table must be refused";
    } catch (const storage::ErroreDatabase& e) {
        EXPECT_NE(std::string(e.what()).find("Previsioni"), std::string::npos) << e.what();
    }
}

TEST(NotaPercorso, PercorsoTraVirgoletteConCrLf) {
    supporto::CartellaProvvisoria cartella;
    // The path is written between double quotes, with its spaces kept and a CRLF ending.
    storage::ScriviNotaPercorso(cartella.percorso(), "/home/utente/Archivi Lotto/Mio archivio.db");
    EXPECT_EQ(Contenuto(cartella / "PercorsoDatabase.txt"),
              "\"/home/utente/Archivi Lotto/Mio archivio.db\"\r\n");
    // A second call replaces the file, and the shorter path leaves nothing of the first one
    // behind.
    storage::ScriviNotaPercorso(cartella.percorso(), "/a.db");
    EXPECT_EQ(Contenuto(cartella / "PercorsoDatabase.txt"), "\"/a.db\"\r\n");
}

TEST(Applicazione, SceltaSenzaRigaDelParametroValeSoloPerQuestaVolta) {
    supporto::CartellaProvvisoria cartella;
    { storage::DatabaseProgramma crea(cartella.percorso()); }
    {
        SQLite::Database db((cartella / "DbNumerario.db").string(), SQLite::OPEN_READWRITE);
        // Without the PercorsoArchivio row the choice has nowhere to be stored in the database.
        db.exec("DELETE FROM ParametriProgramma WHERE Parametro = 'PercorsoArchivio'");
    }
    session::Applicazione applicazione(cartella.percorso());
    // The choice still takes effect in memory and in the path note, but no row is created, so it
    // lasts only for this run.
    applicazione.ScegliArchivio("/dati/nuovo.db");
    EXPECT_EQ(applicazione.PercorsoArchivio, "/dati/nuovo.db");
    EXPECT_EQ(Contenuto(cartella / "PercorsoDatabase.txt"), "\"/dati/nuovo.db\"\r\n");
    EXPECT_EQ(applicazione.programma().LeggiParametro("PercorsoArchivio"), std::nullopt);
}

TEST(Applicazione, ParametriIniziali) {
    supporto::CartellaProvvisoria cartella;
    session::Applicazione applicazione(cartella.percorso());
    // Ruote has only five flags here. Position 5, past the end of the text, reads as 0, as
    // Ruote[5] shows.
    applicazione.programma().ScriviParametro("Ruote", "10101");
    applicazione.programma().ScriviParametro("EstrazioneIniziale", "5");
    // ImpostaIniziali copies the stored settings into the public fields, and RuotaPrincipale keeps
    // its initial 1.
    applicazione.ImpostaIniziali();
    EXPECT_EQ(applicazione.InizioArchivioModello, 5);
    EXPECT_EQ(applicazione.RuotaPrincipale, 1);
    EXPECT_EQ(applicazione.Ruote[0], 1);
    EXPECT_EQ(applicazione.Ruote[1], 0);
    EXPECT_EQ(applicazione.Ruote[4], 1);
    EXPECT_EQ(applicazione.Ruote[5], 0);
}
