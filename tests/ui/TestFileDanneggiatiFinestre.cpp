/*
 * Runs the desktop program's start, as app::Avvio does it, over damaged archives, a program
 * database missing a table, draws files that must be refused, and leftovers of killed runs. Each
 * case builds its own Partenza, which holds a fresh temporary folder, the scripted dialogs, the
 * help window and the Avvio that uses both. Answers for the scripted dialogs are queued before
 * Avvia or before the click that asks for them, and each is used in the order it was queued. The
 * checks read the messages the dialogs recorded and Avvia's return code, and compare the files
 * byte for byte with their earlier contents.
 */
#include "Supporto.h"

#include "app/Avvio.h"
#include "app/Container.h"
#include "app/Inizio.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Guida.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/DatabaseProgramma.h"
#include "storage/FileProvvisorio.h"

#include <SQLiteCpp/Database.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include <gtest/gtest.h>

// Damaged files met by the desktop program's start: each is told in an Italian message, nothing crashes and
// no file is written.

namespace {

// The desktop program's start, as main() runs it, over a program folder of its own.
struct Partenza {
    // avvio is built last because it holds the dialoghi and guida members declared before it.
    supporto::CartellaProvvisoria cartella;
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    app::Avvio avvio{dialoghi, guida};

    std::filesystem::path dati() const { return cartella / "dati"; }
    // With no archive given, the start runs without one. The tests expect 0 when the start-up
    // window is shown, and 2 when the program database cannot be used.
    int Avvia(const std::optional<std::filesystem::path>& archivio = std::nullopt) {
        return avvio.Avvia(dati(), archivio);
    }
};

std::string Contenuto(const std::filesystem::path& file) {
    // Reads the whole file in binary, so a before-and-after comparison catches any written byte. A
    // missing file reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string RigaPubblicata(const std::string& data) {
    std::string riga = data;
    // The date is followed by 11 groups of " 01-02-03-04-05" and then " pr\r\n": 10 + 165 + 5 =
    // 180 bytes for a ten-character date.
    for (int w = 0; w < 11; ++w) {
        riga += " 01-02-03-04-05";
    }
    return riga + " pr\r\n";
}

// Two CRLF lines of tab-separated fields: a date, a two-letter code and five numbers.
const char* const Storico = "1939/01/07\tBA\t58\t22\t47\t49\t69\r\n1939/01/14\tBA\t18\t77\t33\t62\t4\r\n";

} // namespace

// An archive that was chosen before and is now damaged: the choice message says so, "PROCEDI" gives its
// "Avviso", and the file is left as it was.
TEST(FileDanneggiatiFinestre, ArchivioDanneggiatoAllAvvio) {
    const std::pair<const char*, std::function<std::filesystem::path(const supporto::CartellaProvvisoria&)>>
        casi[] = {
            {"Troncato",
             [](const auto& c) {
                 const auto file = c / "troncato.db";
                 storage::ArchivioEstrazioni::Crea(file, supporto::EstrazioniConsecutive(3000));
                 // Cut to half its length, so a file of 1000000 bytes keeps 500000.
                 std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
                 return file;
             }},
            {"ByteCasuali",
             [](const auto& c) {
                 // Seed 11 makes the 65536 random bytes the same on every run.
                 std::mt19937 caso(11);
                 std::string byte(64 * 1024, '\0');
                 for (char& b : byte) {
                     b = static_cast<char>(caso());
                 }
                 return c.Scrivi("casuale.db", byte);
             }},
        };
    for (const auto& [nome, prepara] : casi) {
        SCOPED_TRACE(nome);
        Partenza p;
        const auto archivio = prepara(p.cartella);
        const std::string prima = Contenuto(archivio);
        // The choice dialog is answered with no choice. The test then checks that its text names
        // the file and says what is wrong with it.
        p.dialoghi.rispondiScelta(std::nullopt);
        ASSERT_EQ(p.Avvia(archivio), 0);
        const auto& avviso = p.dialoghi.mostrati().at(0);
        EXPECT_EQ(avviso.titolo, "Selezionare Archivio");
        EXPECT_TRUE(avviso.testo.contains(QString::fromStdString(archivio.string())));
        EXPECT_TRUE(avviso.testo.contains("danneggiato") ||
                    avviso.testo.contains("non è un archivio di estrazioni"))
            << avviso.testo.toStdString();
        // Command2 is "PROCEDI". Over this archive it gives an "Avviso" and opens no main window.
        QTest::mouseClick(p.avvio.inizio()->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        EXPECT_EQ(p.dialoghi.messaggi().back().titolo, "Avviso");
        EXPECT_EQ(p.avvio.principale(), nullptr);
        EXPECT_EQ(Contenuto(archivio), prima);
    }
}

// An archive that opens but holds a row no draw can have: "PROCEDI" opens it to be read, says it is
// damaged and how to mend it, and the archive window's writes are refused, the file left as it was.
TEST(FileDanneggiatiFinestre, ArchivioConUnaRigaImpossibileApertoInSolaLettura) {
    Partenza p;
    const auto archivio = p.cartella / "danneggiato.db";
    storage::ArchivioEstrazioni::Crea(archivio, supporto::EstrazioniConsecutive(30));
    // One row's Bari column is rewritten to hold 91. The temporary Database is destroyed at the
    // end of the statement, before the file's bytes are taken.
    SQLite::Database(archivio.string(), SQLite::OPEN_READWRITE)
        .exec("UPDATE EstrazioniLotto SET \"Ba\" = '91-17-23-61-88' WHERE \"DataEstrazione\" = '1950-01-10'");
    const std::string prima = Contenuto(archivio);
    ASSERT_EQ(p.Avvia(archivio), 0);
    QTest::mouseClick(p.avvio.inizio()->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    ASSERT_NE(p.avvio.principale(), nullptr) << "opened, to be read";
    const auto avviso = p.dialoghi.messaggi().back();
    EXPECT_EQ(avviso.titolo, "Archivio danneggiato");
    EXPECT_TRUE(avviso.testo.contains("l'estrazione del 10/01/1950: il numero 91 della ruota Bari"))
        << avviso.testo.toStdString();
    EXPECT_TRUE(avviso.testo.contains("Crea archivio da file di estrazioni")) << avviso.testo.toStdString();

    // Command1 opens the archive window. The yes answer is queued before CmdElimina so its
    // confirmation question is answered, and the delete is then refused with a message.
    p.avvio.principale()->findChild<QToolButton*>("Command1")->click();
    auto* finestra = p.avvio.principale()->findChild<QWidget*>("archivio");
    ASSERT_NE(finestra, nullptr);
    p.dialoghi.rispondiSiNo(true);
    finestra->findChild<QPushButton*>("CmdElimina")->click();
    EXPECT_TRUE(p.dialoghi.messaggi().back().testo.contains("è danneggiato"))
        << p.dialoghi.messaggi().back().testo.toStdString();
    EXPECT_EQ(Contenuto(archivio), prima);
}

TEST(FileDanneggiatiFinestre, DatabaseDelProgrammaSenzaUnaTabella) {
    Partenza p;
    { storage::DatabaseProgramma crea(p.dati()); }
    const auto db = p.dati() / storage::DatabaseProgramma::NomeFile;
    SQLite::Database(db.string(), SQLite::OPEN_READWRITE).exec("DROP TABLE \"Giocate\"");
    const std::string prima = Contenuto(db);
    // Return code 2, and exactly one dialog, which names the missing table.
    EXPECT_EQ(p.Avvia(), 2);
    ASSERT_EQ(p.dialoghi.mostrati().size(), 1u);
    EXPECT_TRUE(p.dialoghi.mostrati()[0].testo.contains("non contiene la tabella Giocate"))
        << p.dialoghi.mostrati()[0].testo.toStdString();
    EXPECT_EQ(Contenuto(db), prima);
}

// Files refused by "Crea archivio da file di estrazioni" of the start-up window: one "Avviso" naming the
// fault, and no archive.
TEST(FileDanneggiatiFinestre, FileDiEstrazioniOstiliNonCreanoNulla) {
    struct Caso {
        const char* nome;
        std::function<std::filesystem::path(const supporto::CartellaProvvisoria&)> prepara;
        const char* parole;
    };
    const Caso casi[] = {
        {"Da100MB",
         [](const auto& c) {
             const auto file = c.Scrivi("cento.txt", Storico);
             // resize_file pads the two lines with zero bytes up to 104857600 bytes, which the
             // message reports as larger than 64 MB.
             std::filesystem::resize_file(file, 100u * 1024 * 1024);
             return file;
         },
         "più grande di 64 MB"},
        {"RigaDa1MB",
         [](const auto& c) {
             // One field made of 1048576 copies of the digit '6'.
             return c.Scrivi("lunga.txt",
                             "1939/01/07\tBA\t58\t22\t47\t49\t" + std::string(1 << 20, '6') + "\r\n");
         },
         "non è un numero"},
        {"Utf16",
         [](const auto& c) {
             // FF FE followed by each byte of Storico and a zero byte: the text as little-endian
             // UTF-16.
             std::string utf16 = "\xFF\xFE";
             for (const char* s = Storico; *s != '\0'; ++s) {
                 utf16 += *s;
                 utf16 += '\0';
             }
             return c.Scrivi("unicode.txt", utf16);
         },
         "UTF-16"},
        {"ByteNulli",
         [](const auto& c) {
             std::string testo = Storico;
             // Puts a zero byte inside the first date.
             testo[3] = '\0';
             return c.Scrivi("nulli.txt", testo);
         },
         "caratteri nulli"},
        {"PubblicatoTroncatoAMetaRiga",
         [](const auto& c) {
             // Each line is 180 bytes, so the 360 bytes minus 90 leave the whole first line and
             // the first 90 bytes of the second.
             const std::string testo = RigaPubblicata("01/02/2020") + RigaPubblicata("02/02/2020");
             return c.Scrivi("pubblicato.txt", testo.substr(0, testo.size() - 90));
         },
         "troncato"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Partenza p;
        const auto sorgente = caso.prepara(p.cartella);
        const auto nuovo = p.cartella / "nuovo.db";
        // Answers in the order they are asked: choice 1, then the draws file to read, then the
        // path of the new archive.
        p.dialoghi.rispondiScelta(1);
        p.dialoghi.rispondiFile(QString::fromStdString(sorgente.string()));
        p.dialoghi.rispondiFile(QString::fromStdString(nuovo.string()));
        ASSERT_EQ(p.Avvia(), 0);
        // Waits up to 20 seconds for creazioneTerminata before reading the last message.
        QSignalSpy fatto(p.avvio.inizio(), &app::Inizio::creazioneTerminata);
        ASSERT_TRUE(fatto.wait(20000));
        const auto ultimo = p.dialoghi.messaggi().back();
        EXPECT_EQ(ultimo.titolo, "Avviso");
        EXPECT_TRUE(ultimo.testo.startsWith("L'archivio non è stato creato.\n"))
            << ultimo.testo.toStdString();
        EXPECT_TRUE(ultimo.testo.contains(caso.parole)) << ultimo.testo.toStdString();
        // A short message even for the 1 MB line, so the bad field is not repeated whole.
        EXPECT_LT(ultimo.testo.size(), 400);
        EXPECT_FALSE(std::filesystem::exists(nuovo));
        std::vector<std::string> restano;
        for (const auto& voce : std::filesystem::directory_iterator(p.cartella.percorso())) {
            restano.push_back(voce.path().filename().string());
        }
        // Only the draws file and the program folder remain, so no temporary file is left behind
        // either.
        EXPECT_EQ(restano.size(), 2u) << "the draws file and the program folder";
    }
}

// What killed runs left is removed when the desktop program starts, even when it then cannot go on; files
// that only look alike stay.
TEST(FileDanneggiatiFinestre, AvanziDiCorseUcciseRimossiAllAvvio) {
    Partenza p;
    supporto::CartellaProvvisoria altrove;
    { storage::DatabaseProgramma crea(p.dati()); }
    SQLite::Database((p.dati() / storage::DatabaseProgramma::NomeFile).string(), SQLite::OPEN_READWRITE)
        .exec("DROP TABLE \"Giocate\"");
    // A name in the shape the start treats as a leftover: a database name, a random part and
    // ".provvisorio", with a "-journal" next to it.
    const auto qui = p.dati() / "DbNumerario.db.q1w2e3r4.provvisorio";
    std::ofstream(qui) << "SQLite format 3";
    std::ofstream(qui.string() + "-journal") << "giornale";
    const auto la = altrove / "Lotto.db.a1s2d3f4.provvisorio";
    std::ofstream(la) << "SQLite format 3";
    // The register folder in the program folder holds a symbolic link to a leftover elsewhere. The
    // start removes the file it points to and empties the register.
    std::filesystem::create_directories(storage::RegistroProvvisori(p.dati()));
    std::filesystem::create_symlink(la, storage::RegistroProvvisori(p.dati()) / la.filename());
    // A look-alike with no ".provvisorio" ending and no link in the register, so it must stay.
    const auto estraneo = altrove.Scrivi("Lotto.db.nuovo", "dell'utente");

    // The program database lacks Giocate, so the start returns 2, yet the leftovers are already
    // gone.
    EXPECT_EQ(p.Avvia(), 2);
    EXPECT_FALSE(std::filesystem::exists(qui));
    EXPECT_FALSE(std::filesystem::exists(qui.string() + "-journal"));
    EXPECT_FALSE(std::filesystem::exists(la));
    EXPECT_TRUE(std::filesystem::is_empty(storage::RegistroProvvisori(p.dati())));
    EXPECT_EQ(Contenuto(estraneo), "dell'utente");
}
