// The 10eLotto window driven as a user would, on the real archive.

#include "Controlli.h"
#include "Supporto.h"

#include "model/Colori.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "play/GiocateSalvate.h"
#include "play/PremiDieciELotto.h"
#include "play/VistaDieciELotto.h"
#include "session/Applicazione.h"
#include "storage/FileEstrazioni.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using platform::Griglia;

namespace {

// Opens the 10eLotto window on the reference archive storico.txt, with the application's data in a
// "dati" subfolder of a temporary folder; the window is shown so that clicks reach its widgets.
struct FinestraDieciELotto {
    supporto::CartellaProvvisoria cartella;
    session::Applicazione applicazione{cartella / "dati"};
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    // Declared last, so the window is destroyed before the guide, the dialogs and the application
    // it was built with.
    std::unique_ptr<play::VistaDieciELotto> finestra;

    FinestraDieciELotto() {
        applicazione.SostituisciArchivio(model::CaricaArchivioInMemoria(
            storage::LeggiFileEstrazioni(supporto::DatiRiferimento() / "storico.txt")));
        finestra = std::make_unique<play::VistaDieciELotto>(applicazione, dialoghi, guida);
        finestra->show();
    }
    // Finds a descendant of the window by object name, as a QWidget unless another type is asked
    // for.
    template <typename T = QWidget> T& trova(const char* nome) const {
        return supporto::Trova<T>(*finestra, nome);
    }
    void premi(const char* nome) const { QTest::mouseClick(&trova(nome), Qt::LeftButton); }
    // Sets the text directly instead of typing it, so no input filter applies.
    void scrivi(const char* nome, const QString& testo) const { trova<QLineEdit>(nome).setText(testo); }
    // Collects the texts of every column of row r of the named grid, so a whole row can be
    // compared with join.
    QStringList riga(const char* griglia, int r) const {
        QStringList celle;
        for (int c = 0; c < trova<Griglia>(griglia).colonne(); ++c) {
            celle << trova<Griglia>(griglia).testo(r, c);
        }
        return celle;
    }
};

} // namespace

TEST(DieciELottoFinestra, EstrazioneRitardiEGiocate) {
    RICHIEDE_DATI_RIFERIMENTO();
    FinestraDieciELotto f;
    EXPECT_EQ(f.finestra->windowTitle(), "10eLotto");
    EXPECT_EQ(f.finestra->objectName(), "DieciELotto");
    EXPECT_TRUE(f.trova<QLabel>("LblNumeri").text().startsWith("10eLotto del 21/08/2026"))
        << "the last draw at opening";

    f.scrivi("TxtData", "08/07/2021");
    f.premi("CmdMostra");
    EXPECT_TRUE(f.trova<QLabel>("LblNumeri")
                    .text()
                    .endsWith("03 04 12 13 17 20 25 30 45 46 47 52 59 61 62 66 73 74 78 80"))
        << f.trova<QLabel>("LblNumeri").text().toStdString();
    EXPECT_EQ(f.trova<QLabel>("LblOro").text(), "Numero Oro 30 · Doppio Oro 30-04");
    // The board has ten numbers per row, with number n at row (n-1)/10 and column (n-1)%10: 30
    // sits at (2, 9), 04 at (0, 3), 03 at (0, 2) and 10 at (0, 9).
    Griglia& tabellone = f.trova<Griglia>("Fg90");
    EXPECT_EQ(tabellone.sfondo(2, 9), (model::Colore{255, 215, 0})) << "30, the Numero Oro";
    EXPECT_EQ(tabellone.sfondo(0, 3), model::ColoreGiallo) << "04, the other of the Doppio Oro";
    EXPECT_EQ(tabellone.sfondo(0, 2), model::ColoreAzzurroChiaro) << "03 among the 20";
    EXPECT_EQ(tabellone.sfondo(0, 9), model::ColoreVerdeChiaro) << "10 among the Extra";
    EXPECT_EQ(tabellone.sfondo(0, 0), model::Bianco) << "01 nowhere";
    f.premi("CmdSeguente");
    EXPECT_EQ(f.trova<QLineEdit>("TxtData").text(), "10/07/2021");

    f.scrivi("TxtInizio", "08/07/2021");
    f.scrivi("TxtFine", "20/07/2021");
    f.premi("CmdCalcola");
    // Row 1 holds the headers and number n is on row n+1, so number 30 is on row 31.
    EXPECT_EQ(f.riga("FgRitardi", 1).mid(0, 6).join('|'), "Numero|Presenze|Attese|Rit.Att|Rit.Max|Presenze");
    EXPECT_EQ(f.riga("FgRitardi", 31).mid(0, 9).join('|'), "30|1|1,3|5|5|1|0,1|5|5");
    EXPECT_TRUE(f.trova<QLabel>("LblCaso").text().startsWith("6 estrazioni."));

    f.scrivi("TxtInizio", "01/01/2009");
    // A start day before the 10eLotto begins gives exactly one message and no table.
    f.premi("CmdCalcola");
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_EQ(
        f.dialoghi.messaggi()[0].testo,
        "Il 10eLotto delle estrazioni del Lotto comincia il 28/07/2009: scegliere un giorno da allora.");
    f.dialoghi.svuota();

    f.scrivi("TxtNumeri", "1 4 10 15 30");
    // Clicked 8 pixels from the left, where the box is drawn, rather than at the widget's centre.
    QTest::mouseClick(&f.trova("ChkOro"), Qt::LeftButton, {}, QPoint(8, f.trova("ChkOro").height() / 2));
    QTest::mouseClick(&f.trova("ChkExtra"), Qt::LeftButton, {}, QPoint(8, f.trova("ChkExtra").height() / 2));
    f.scrivi("TxtDal", "08/07/2021");
    f.premi("CmdVerifica");
    ASSERT_TRUE(f.dialoghi.messaggi().empty()) << f.dialoghi.messaggi()[0].testo.toStdString();
    // One header row plus one row for the single draw checked.
    ASSERT_EQ(f.trova<Griglia>("FgPunti").righe(), 2);
    EXPECT_EQ(f.riga("FgPunti", 1).mid(2).join('|'), "08/07/2021|2|04-30|sì|2|2||");
    EXPECT_TRUE(f.trova<QLabel>("LblTotali").text().contains("Spesa 3,00 €"));
    EXPECT_TRUE(f.trova<QLabel>("LblTotali").text().contains("Premi 10eLotto"));

    // The user's prizes for 5 numbers: the game pays nothing with 2 points, the Oro 25, the Extra 7.
    f.premi("CmdPremi10eLotto");
    // The prize dialog is found as a child of the window by its object name.
    auto* premi = f.finestra->findChild<play::PremiDieciELotto*>("PremiDieciELotto");
    ASSERT_NE(premi, nullptr);
    // In each prize table, row 4 is the line for 5 numbers and the column is the points, so
    // item(4, 3) is 5 numbers with 3 points.
    supporto::Trova<QTableWidget>(*premi, "TabPremi_0").item(4, 3)->setText("15");
    supporto::Trova<QTableWidget>(*premi, "TabPremi_1").item(4, 2)->setText("25");
    supporto::Trova<QTableWidget>(*premi, "TabPremi_4").item(4, 2)->setText("7");
    supporto::Trova<QTableWidget>(*premi, "TabPremi_4").item(4, 3)->setText("tanto");
    // A cell that is not an amount blocks confirmation with a message naming the table, the
    // numbers and the points.
    QTest::mouseClick(&supporto::Trova(*premi, "CmdOk"), Qt::LeftButton);
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_EQ(f.dialoghi.messaggi()[0].testo,
              "Extra, 5 numeri, 3 punti: \"tanto\" non è un importo in euro (per esempio 2,50).");
    // Clearing the bad cell lets the dialog confirm, after which the rows are checked again with
    // the new prizes.
    supporto::Trova<QTableWidget>(*premi, "TabPremi_4").item(4, 3)->setText("");
    QTest::mouseClick(&supporto::Trova(*premi, "CmdOk"), Qt::LeftButton);
    // Columns from 8 onward hold the gross win and the net win.
    EXPECT_EQ(f.riga("FgPunti", 1).mid(8).join('|'), "32,00|29,44") << "checked again";
    EXPECT_TRUE(f.trova<QLabel>("LblTotali").text().contains("Vinto lordo 32,00 €"));
    // A bets file: its 10eLotto bets are checked here, its Lotto bets left to their window.
    const auto file = f.cartella.Scrivi(
        "giocate.txt", "Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina\tDal\tColpi\t"
                       "Gioco\tPuntata\n"
                       "05\tBA\t1\n"
                       "03-30\t\t\t\t\t\t\t08/07/2021\t2\t10eLotto\t1\n"
                       "01-02\t\t\t\t\t\t\t\t\t10eLotto\t1\n");
    // Cleared so that only the messages produced by opening the file are counted.
    f.dialoghi.svuota();
    f.dialoghi.rispondiFile(QString::fromStdString(file.string()));
    f.premi("CmdApriFile");
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    // The file's Lotto line is reported in a single message and is not added to the grid.
    EXPECT_TRUE(f.dialoghi.messaggi()[0].testo.startsWith("Le giocate del Lotto del file (1)"));
    // Header plus three rows: two draws for the first 10eLotto line and one for the second.
    ASSERT_EQ(f.trova<Griglia>("FgPunti").righe(), 4) << "two draws of the first, one of the second";
    EXPECT_EQ(f.riga("FgPunti", 1).mid(2, 3).join('|'), "08/07/2021|2|03-30");
    EXPECT_EQ(f.riga("FgPunti", 2).mid(0, 1).join('|'), "2");
    EXPECT_EQ(f.riga("FgPunti", 2)[2], "08/07/2021") << "the form's day for a line without one";
    EXPECT_EQ(f.riga("FgPunti", 3)[2], "10/07/2021") << "the second draw of the first";

    // The 25 entered in the Oro table for 5 numbers and 2 points is read back as 2500, so saved
    // amounts are in hundredths of a euro.
    EXPECT_EQ(play::LeggiTabellaPremiDieciELotto(f.applicazione.programma())
                  .Premio(play::VocePremioDieciELotto::Oro, 5, 2),
              2500);
}
