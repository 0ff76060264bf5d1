/*
 * Exercises the three exports against a small archive of 122 draws: the 110-byte binary records of
 * Dati.iii, the quoted text lines for Tombolino and the numbered Nazionale lines. Single records
 * and lines are checked first through RecordDatiIii and RigaTombolino. The file writers are then
 * compared with those functions byte for byte, so a change to the record layout shows up in both
 * places. Later tests cover existing longer or shorter files, a missing folder, the lookup under
 * WINEPREFIX and a symbolic link as target.
 */
#include "EseguiCli.h"

#include "maintenance/Esportazioni.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// 120 draws of 1950 (year ordinals up to 120), then 10/06/1961 without Nazionale and 17/06/1961 with it.
std::unique_ptr<model::Archivio> ArchivioDiProva() {
    // The 120 draws come first, so draw 100 is the hundredth of its year and draw 121 opens a new
    // year. Wheel w of the next draw holds w+1, w+11, w+21, w+31 and w+41, so Bari gets 01 11 21
    // 31 41, and its eleventh wheel is left empty.
    auto righe = supporto::EstrazioniConsecutive(120);
    model::RigaEstrazione senzaNazionale;
    senzaNazionale.data = "10/06/1961";
    for (int w = 0; w < 10; ++w) {
        senzaNazionale.ruote[static_cast<std::size_t>(w)] =
            storage::CampoRuota({w + 1, w + 11, w + 21, w + 31, w + 41});
    }
    righe.push_back(senzaNazionale);
    righe.push_back(supporto::Estrazione("17/06/1961", {1, 2, 3, 4, 90}));
    return model::CaricaArchivioInMemoria(righe);
}

// These are the 100 ASCII digits expected for the 10/06/1961 draw: two per number, five numbers
// per wheel, ten wheels, in the order ArchivioDiProva fills them. For example, Bari gives
// "0111213141".
std::string Cifre1961() {
    std::string cifre;
    for (int w = 0; w < 10; ++w) {
        for (int n : {w + 1, w + 11, w + 21, w + 31, w + 41}) {
            cifre += static_cast<char>('0' + n / 10);
            cifre += static_cast<char>('0' + n % 10);
        }
    }
    return cifre;
}

} // namespace

TEST(Esportazioni, RecordDatiIii_DataNumeriEProgressiviLittleEndian) {
    const auto a = ArchivioDiProva();
    const auto record = maintenance::RecordDatiIii(*a, 121);
    // The record is 6 bytes of date as three 16-bit little-endian values, then the 100 digit
    // characters, then 4 bytes of two 16-bit values, 110 bytes in all.
    const std::string atteso =
        std::string("\x0A\x00\x06\x00\x3D\x00", 6) + Cifre1961() + std::string("\x01\x00\x01\x00", 4);
    EXPECT_EQ(std::string(record.data(), record.size()), atteso) << "10/06/1961: day 10, month 6, year 61";

    const auto centesimo = maintenance::RecordDatiIii(*a, 100); // 10/04/1950: 10th of April, 100th of 1950
    EXPECT_EQ(std::string(centesimo.data(), 6), std::string("\x0A\x00\x04\x00\x32\x00", 6));
    // Offset 106 is the 6 date bytes plus the 100 digits, where the two trailing values begin; for
    // this draw the second of them reads 100.
    EXPECT_EQ(std::string(centesimo.data() + 106, 4), std::string("\x0A\x00\x64\x00", 4));
}

TEST(Esportazioni, RigheTombolino_110O111CaratteriTraLeVirgolette) {
    const auto a = ArchivioDiProva();
    // The line is a quote, the 100 digits, the date as year, month and day in two digits each, two
    // counters of at least two digits, a closing quote and CRLF.
    EXPECT_EQ(maintenance::RigaTombolino(*a, 121), "\"" + Cifre1961() + "610610" + "01" + "01" + "\"\r\n");
    // The 110 characters between the quotes, plus the two quotes and CRLF, give the extra 4; a
    // counter of 100 needs three digits, so draw 100 is one character longer.
    EXPECT_EQ(maintenance::RigaTombolino(*a, 99).size(), 110u + 4);
    const std::string centesima = maintenance::RigaTombolino(*a, 100);
    EXPECT_EQ(centesima.size(), 111u + 4);
    // Index 101 is just past the opening quote and the 100 digits, so these 12 characters are the
    // date, the two counters and the closing quote.
    EXPECT_EQ(centesima.substr(101, 12), "500410"
                                         "10"
                                         "100\"");
}

TEST(Esportazioni, FileScrittiByteAByte) {
    const auto a = ArchivioDiProva();
    supporto::CartellaProvvisoria cartella;
    std::vector<std::pair<int, int>> avanzamento;
    maintenance::EsportaDatiIii(*a, cartella / "Dati.iii",
                                [&](int valore, int massimo) { avanzamento.emplace_back(valore, massimo); });
    const std::string iii = supporto::LeggiFile(cartella / "Dati.iii");
    // There is one 110-byte record per draw, including the draw without Nazionale.
    ASSERT_EQ(iii.size(), 122u * 110);
    EXPECT_EQ(iii.substr(120 * 110, 110), std::string(maintenance::RecordDatiIii(*a, 121).data(), 110));
    // With 122 draws the callback fires at 10, 20, … 120, twelve times.
    ASSERT_EQ(avanzamento.size(), 12u);
    EXPECT_EQ(avanzamento.back(), std::make_pair(120, 122)) << "progress every ten draws";

    maintenance::EsportaNazionale(*a, cartella / "nazionale.txt");
    const std::string nazionale = supporto::LeggiFile(cartella / "nazionale.txt");
    // Each line is a 5-digit ordinal, a dash, 10 digits and CRLF, 18 bytes. The ordinal is the
    // draw's place in the archive, so the last line reads 00122 although only 121 lines are
    // written.
    EXPECT_EQ(nazionale.size(), 121u * 18) << "the draw without Nazionale is skipped";
    EXPECT_EQ(nazionale.substr(0, 18), "00001-0102030405\r\n");
    EXPECT_EQ(nazionale.substr(120 * 18), "00122-0102030490\r\n");

    maintenance::EsportaTombolino(*a, cartella / "DATI32.III");
    std::string tombolino;
    for (int i = 1; i <= 122; ++i) {
        tombolino += maintenance::RigaTombolino(*a, i);
    }
    // The file must be exactly RigaTombolino of draws 1 to 122, joined in order.
    EXPECT_EQ(supporto::LeggiFile(cartella / "DATI32.III"), tombolino);
}

TEST(Esportazioni, DatiIiiPiuLungoTieneLaCoda) {
    const auto a = ArchivioDiProva();
    supporto::CartellaProvvisoria cartella;
    // The tail of three records and seven bytes lies beyond the 122 records. The export overwrites
    // the first 122×110 bytes and must leave what follows as it was.
    const std::string coda = std::string(3 * 110 + 7, 'Z');
    cartella.Scrivi("lungo.iii", std::string(122 * 110, 'A') + coda);
    maintenance::EsportaDatiIii(*a, cartella / "lungo.iii");
    const std::string lungo = supporto::LeggiFile(cartella / "lungo.iii");
    EXPECT_EQ(lungo.substr(0, 110), std::string(maintenance::RecordDatiIii(*a, 1).data(), 110));
    EXPECT_EQ(lungo.substr(122 * 110), coda);

    cartella.Scrivi("corto.iii", std::string(50, 'A'));
    maintenance::EsportaDatiIii(*a, cartella / "corto.iii");
    // A file shorter than the export is grown to the full size.
    EXPECT_EQ(supporto::LeggiFile(cartella / "corto.iii").size(), 122u * 110);
}

TEST(Esportazioni, TombolinoAssente) {
    const auto a = ArchivioDiProva();
    supporto::CartellaProvvisoria cartella;
    try {
        maintenance::EsportaTombolino(*a, cartella / "QNTA3" / "DATI32.III");
        ADD_FAILURE() << "written without its folder";
    } catch (const maintenance::ErroreEsportazione& e) {
        EXPECT_STREQ(e.what(), "Attenzione Tombolino non presente.");
    }
    // The failed export must not create the folder it found missing.
    EXPECT_FALSE(std::filesystem::exists(cartella / "QNTA3"));

    const char* vecchio = std::getenv("WINEPREFIX");
    // WINEPREFIX is saved here and restored at the end, so later tests see the environment as
    // before; setenv and unsetenv are POSIX calls.
    const std::string salvato = vecchio != nullptr ? vecchio : "";
    setenv("WINEPREFIX", cartella.percorso().c_str(), 1);
    // With no Tombolino folder present, the path is built in the default upper-case spelling under
    // drive_c.
    EXPECT_EQ(maintenance::PercorsoTombolino(), cartella / "drive_c" / "QNTA3" / "DATI32.III");
    std::filesystem::create_directories(cartella / "drive_c" / "Qnta3");
    cartella.Scrivi("drive_c/Qnta3/Dati32.iii", "vecchio");
    EXPECT_EQ(maintenance::PercorsoTombolino(), cartella / "drive_c" / "Qnta3" / "Dati32.iii")
        << "Wine ignores letter case, so does the lookup";
    vecchio != nullptr ? setenv("WINEPREFIX", salvato.c_str(), 1) : unsetenv("WINEPREFIX");
}

// The export replaces the file a link points at and keeps the link; a file of the user that happens to
// bear the export's name with another ending is not touched, and nothing is left beside the export.
TEST(Esportazioni, CollegamentoSeguitoEFileAltruiIntatti) {
    const auto a = ArchivioDiProva();
    supporto::CartellaProvvisoria cartella;
    cartella.Scrivi("vero.txt", "vecchio");
    std::filesystem::create_symlink(cartella / "vero.txt", cartella / "collegamento.txt");
    cartella.Scrivi("collegamento.txt.nuovo", "dell'utente");
    cartella.Scrivi("vero.txt.nuovo", "dell'utente");
    maintenance::EsportaNazionale(*a, cartella / "collegamento.txt");
    EXPECT_TRUE(std::filesystem::is_symlink(cartella / "collegamento.txt"));
    EXPECT_EQ(supporto::LeggiFile(cartella / "vero.txt").substr(0, 18), "00001-0102030405\r\n");
    EXPECT_EQ(supporto::LeggiFile(cartella / "collegamento.txt.nuovo"), "dell'utente");
    EXPECT_EQ(supporto::LeggiFile(cartella / "vero.txt.nuovo"), "dell'utente");
    // Only the four files made above remain, so the export left nothing beside its target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cartella.percorso()),
                            std::filesystem::directory_iterator()),
              4);
}
