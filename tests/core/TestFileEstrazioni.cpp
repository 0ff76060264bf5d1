/*
 * Checks the reading of draw files: LeggiTestoEstrazioni turns a text into RigaEstrazione rows,
 * one per date and sorted by date, with each wheel a field such as 05-17-23-61-88 or empty.
 * RiconosciFormato tells the tab-separated history, with one wheel per line, from the publisher's
 * fixed-width layout, with all wheels on one line. A parameterised suite feeds defective texts and
 * checks that ErroreFormatoFile names the right line. Further tests cover the byte order mark, the
 * accepted date range, how messages quote a bad line, and the reference data, where both text
 * layouts and an Access archive must give the same draws.
 */
#include "Supporto.h"

#include "storage/DescrizioneErrori.h"
#include "storage/FileEstrazioni.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

using storage::ErroreFormatoFile;
using storage::LeggiFileEstrazioni;
using storage::LeggiTestoEstrazioni;

namespace {

// One line of the publisher's layout: date, eleven fields after one blank each, three closing characters.
std::string RigaPubblicata(const std::string& data, const std::vector<std::string>& campi,
                           const std::string& coda = "   ") {
    // Each field takes 15 characters, one blank and 14 for the field padded with blanks, so a full
    // line is 10 + 11×15 + 3 + 2 = 180 bytes. Wheels past the given fields are left blank.
    std::string riga = data;
    for (int w = 0; w < 11; ++w) {
        const std::string campo = w < static_cast<int>(campi.size()) ? campi[w] : "";
        riga += ' ' + campo + std::string(14 - campo.size(), ' ');
    }
    return riga + coda + "\r\n";
}

// At fourteen characters, this is exactly one field of the published layout.
const std::string Campo = "05-17-23-61-88";

} // namespace

TEST(FileEstrazioni, StoricoTabulato) {
    // The first two lines share a date and merge into one row. BA fills index 0, RN index 10 and
    // RM index 7, and single-digit numbers come back with two digits.
    const std::string testo = "1939/01/07\tBA\t58\t22\t47\t49\t69\r\n"
                              "1939/01/07\tRN\t1\t2\t3\t4\t90\r\n"
                              "1939/01/14\tRM\t18\t77\t33\t62\t19\r\n";
    EXPECT_EQ(storage::RiconosciFormato(testo), storage::FormatoFile::StoricoTabulato);
    const auto righe = LeggiTestoEstrazioni(testo);
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0].data, "07/01/1939");
    EXPECT_EQ(righe[0].ruote[0], "58-22-47-49-69");
    EXPECT_EQ(righe[0].ruote[10], "01-02-03-04-90");
    EXPECT_EQ(righe[0].ruote[7], "");
    EXPECT_EQ(righe[1].ruote[7], "18-77-33-62-19");
    EXPECT_EQ(storage::TestoStorico(righe), testo) << "written back as it was read";
}

TEST(FileEstrazioni, TracciatoPubblicato) {
    // The newer date comes first and carries " pr", and a line of blanks sits between the two
    // draws.
    const std::string testo = RigaPubblicata("14/01/1939", {Campo}, " pr") + "          \r\n" +
                              RigaPubblicata("07/01/1939", {"", "", Campo});
    EXPECT_EQ(storage::RiconosciFormato(testo), storage::FormatoFile::Pubblicato);
    const auto righe = LeggiTestoEstrazioni(testo);
    ASSERT_EQ(righe.size(), 2u) << "the blank line is dropped";
    EXPECT_EQ(righe[0].data, "07/01/1939") << "draws come back in date order";
    // A field's place on the line gives its wheel, so the third field fills index 2.
    EXPECT_EQ(righe[0].ruote[2], Campo);
    EXPECT_EQ(righe[1].ruote[0], Campo);
    EXPECT_EQ(righe[1].ruote[1], "");
}

struct FileDifettoso {
    const char* nome;
    std::string testo;
    int riga;
};

// Lets gtest print a parameter by its name in failure messages.
void PrintTo(const FileDifettoso& f, std::ostream* os) {
    *os << f.nome;
}

class FileRifiutato : public ::testing::TestWithParam<FileDifettoso> {};

TEST_P(FileRifiutato, RifiutatoConLaRigaNominata) {
    try {
        LeggiTestoEstrazioni(GetParam().testo);
        FAIL() << "the file must be refused";
    } catch (const ErroreFormatoFile& e) {
        // A riga() of 0 means the defect belongs to no single line, as for a text of blank lines
        // only; the message is then not searched for a line number.
        EXPECT_EQ(e.riga(), GetParam().riga) << e.what();
        if (GetParam().riga > 0) {
            EXPECT_NE(std::string(e.what()).find("riga " + std::to_string(GetParam().riga)),
                      std::string::npos)
                << e.what();
        }
    }
}

const std::string Buona = "1939/01/07\tBA\t58\t22\t47\t49\t69\n";

INSTANTIATE_TEST_SUITE_P(
    Casi, FileRifiutato,
    ::testing::Values(
        FileDifettoso{"Spazzatura", "ciao mondo\n", 1}, FileDifettoso{"Vuoto", "\n\n", 0},
        FileDifettoso{"StoricoDataImpossibile", Buona + "1939/02/30\tBA\t1\t2\t3\t4\t5\n", 2},
        FileDifettoso{"StoricoNumeroZero", Buona + "1939/01/14\tBA\t0\t2\t3\t4\t5\n", 2},
        FileDifettoso{"StoricoNumero91", Buona + "1939/01/14\tBA\t91\t2\t3\t4\t5\n", 2},
        FileDifettoso{"StoricoNumeroRipetuto", Buona + "1939/01/14\tBA\t7\t2\t3\t7\t5\n", 2},
        FileDifettoso{"StoricoNonNumero", Buona + "1939/01/14\tBA\t7\tx\t3\t4\t5\n", 2},
        FileDifettoso{"StoricoRuotaIgnota", Buona + "1939/01/14\tXX\t1\t2\t3\t4\t5\n", 2},
        FileDifettoso{"StoricoRuotaDueVolte", Buona + "1939/01/07\tBA\t1\t2\t3\t4\t5\n", 2},
        FileDifettoso{"StoricoDataRipetuta",
                      Buona + "1939/01/14\tBA\t1\t2\t3\t4\t5\n1939/01/07\tFI\t1\t2\t3\t4\t5\n", 3},
        FileDifettoso{"StoricoCampiMancanti", Buona + "1939/01/14\tBA\t1\t2\t3\n", 2},
        FileDifettoso{"PubblicatoDataImpossibile",
                      RigaPubblicata("07/01/1939", {Campo}) + RigaPubblicata("31/04/1939", {Campo}), 2},
        FileDifettoso{"PubblicatoNumero91", RigaPubblicata("07/01/1939", {"05-17-23-61-91"}), 1},
        FileDifettoso{"PubblicatoNumeroRipetuto", RigaPubblicata("07/01/1939", {"", "05-17-23-05-88"}), 1},
        FileDifettoso{"PubblicatoCampoStorto", RigaPubblicata("07/01/1939", {"05-17-2x-61-88"}), 1},
        FileDifettoso{"PubblicatoRigaCorta", "07/01/1939 05-17-23-61-88\r\n", 1},
        FileDifettoso{"PubblicatoDataRipetuta",
                      RigaPubblicata("07/01/1939", {Campo}) + RigaPubblicata("07/01/1939", {Campo}), 2},
        // No draw before the first of the Lotto nor after tomorrow.
        FileDifettoso{"StoricoPrimaDel1939", "1899/12/30\tBA\t1\t2\t3\t4\t5\n", 1},
        FileDifettoso{"StoricoDelGiornoPrima", Buona + "1939/01/06\tBA\t1\t2\t3\t4\t5\n", 2},
        FileDifettoso{"StoricoNel2099", Buona + "2099/01/01\tBA\t1\t2\t3\t4\t5\n", 2},
        FileDifettoso{"PubblicatoNel9999", RigaPubblicata("31/12/9999", {Campo}), 1},
        FileDifettoso{"PubblicatoNel1899",
                      RigaPubblicata("07/01/1939", {Campo}) + RigaPubblicata("30/12/1899", {Campo}), 2},
        // A byte order mark is skipped; a UTF-16 file is still named as such, on no line.
        FileDifettoso{"SegnoDiOrdineEPoiUnaRigaErrata",
                      "\xEF\xBB\xBF" + Buona + "1939/01/14\tBA\t0\t2\t3\t4\t5\n", 2}),
    [](const auto& info) { return std::string(info.param.nome); });

// A file saved with a byte order mark (as Windows' Notepad saves it) reads as without it, in both layouts.
TEST(FileEstrazioni, SegnoDiOrdineIgnorato) {
    const std::string segno = "\xEF\xBB\xBF";
    // Equal row vectors show that the mark changes nothing, in either layout.
    EXPECT_EQ(LeggiTestoEstrazioni(segno + Buona), LeggiTestoEstrazioni(Buona));
    const std::string pubblicato = RigaPubblicata("07/01/1939", {Campo}, " pr");
    EXPECT_EQ(LeggiTestoEstrazioni(segno + pubblicato), LeggiTestoEstrazioni(pubblicato));
}

// The dates a draw may carry run from the first draw of the Lotto to tomorrow.
TEST(FileEstrazioni, DateDalPrimoLottoADomani) {
    using namespace std::chrono;
    // DifettoData takes today as an argument, so the fixed 13/12/2026 keeps the test independent
    // of the clock. An empty string means the date is accepted.
    const year_month_day oggi{year{2026}, December, day{13}};
    EXPECT_EQ(storage::DifettoData(year{1939} / January / 7, oggi), "");
    EXPECT_EQ(storage::DifettoData(year{2026} / December / 14, oggi), "") << "tomorrow";
    EXPECT_EQ(
        storage::DifettoData(year{2026} / December / 15, oggi),
        "la data 15/12/2026 è nel futuro: un'estrazione non può essere datata oltre domani (14/12/2026).");
    EXPECT_EQ(storage::DifettoData(year{1939} / January / 6, oggi),
              "la data 06/01/1939 precede la prima estrazione del Lotto (07/01/1939).");
}

// A message quotes only a short piece of a bad line; bytes that are not text are shown escaped.
TEST(FileEstrazioni, IlMessaggioCitaUnPezzoBreveEStampabile) {
    // The wheel field starts with B, byte 0x01, byte 0xFF and then 500 letters.
    const std::string riga =
        "1939/01/07\t" + std::string("B\x01\xff") + std::string(500, 'A') + "\t1\t2\t3\t4\t5\n";
    try {
        LeggiTestoEstrazioni(riga);
        FAIL() << "the wheel does not exist";
    } catch (const ErroreFormatoFile& e) {
        const std::string messaggio = e.what();
        // The quote keeps the first 20 bytes of the field, three bytes and seventeen letters. It
        // escapes the two non-printing bytes in upper-case hex and ends with an ellipsis.
        EXPECT_NE(messaggio.find("\"B\\x01\\xFFAAAAAAAAAAAAAAAAA…\""), std::string::npos) << messaggio;
        EXPECT_LT(messaggio.size(), 80u) << messaggio;
    }
    // A tab is escaped like any control byte, while UTF-8 letters pass unchanged.
    EXPECT_EQ(storage::Citazione("città\tè"), "città\\x09è") << "accented letters are text";
}

TEST(FileEstrazioni, EntrambiIFormatiRealiDannoLoStessoArchivio) {
    RICHIEDE_DATI_RIFERIMENTO();
    // The two reference files hold the same history in the two layouts.
    const auto storico = LeggiFileEstrazioni(supporto::DatiRiferimento() / "storico.txt");
    const auto pubblicato = LeggiFileEstrazioni(supporto::DatiRiferimento() / "archivio_pubblicato.txt");
    ASSERT_EQ(storico.size(), 7370u);
    EXPECT_EQ(storico.front().data, "07/01/1939");
    EXPECT_EQ(storico.back().data, "21/08/2026");
    EXPECT_EQ(storico.front().ruote[1], "") << "Cagliari starts on 08/07/1939";
    EXPECT_EQ(storico.back().ruote[10], "51-89-82-70-37");
    EXPECT_TRUE(storico == pubblicato);
    std::ifstream file(supporto::DatiRiferimento() / "storico.txt", std::ios::binary);
    const std::string ufficiale{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Writing the published rows back as history text must reproduce the history file exactly.
    EXPECT_TRUE(storage::TestoStorico(pubblicato) == ufficiale) << "the official history, byte for byte";
}

TEST(FileEstrazioni, ArchivioAccessDelVecchioProgramma) {
    RICHIEDE_DATI_RIFERIMENTO();
    const auto vecchio = LeggiFileEstrazioni(supporto::DatiRiferimento() / "ArchivioLotto2000.mdb");
    ASSERT_EQ(vecchio.size(), 255u);
    const auto storico = LeggiFileEstrazioni(supporto::DatiRiferimento() / "storico.txt");
    // The map is keyed by date, so each row of the Access file is compared with the history's row
    // of that date. The ASSERT before the lookup stops operator[] from adding an empty row for an
    // unknown date.
    std::map<std::string, model::RigaEstrazione> perData;
    for (const auto& riga : storico) {
        perData[riga.data] = riga;
    }
    for (const auto& riga : vecchio) {
        ASSERT_TRUE(perData.count(riga.data)) << riga.data;
        EXPECT_EQ(riga, perData[riga.data]) << riga.data;
    }
    EXPECT_EQ(vecchio.front().data, "07/01/1939");
    EXPECT_EQ(vecchio.front().ruote[1], "") << "Cagliari was not drawn yet";
}

TEST(FileEstrazioni, FileCheSiFingeAccessRifiutato) {
    supporto::CartellaProvvisoria cartella;
    // The header carries the Jet signature text but the rest is garbage, so the read must fail
    // with ErroreFormatoFile.
    const auto finto =
        cartella.Scrivi("finto.mdb", std::string("\0\1\0\0Standard Jet DB\0\0\0", 22) + "spazzatura");
    EXPECT_THROW(LeggiFileEstrazioni(finto), ErroreFormatoFile);
}
