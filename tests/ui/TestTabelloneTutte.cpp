// The analytic table window on a small hand-made archive, driven through its object names.

#include "Controlli.h"
#include "Supporto.h"

#include "model/Colori.h"
#include "platform/Appunti.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "platform/Stampante.h"
#include "session/Applicazione.h"
#include "tools/TabelloneTutte.h"

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>

using platform::Griglia;

namespace {

// Draw 1 has 1..5 on every wheel; draws 2..19 bring the blocks 1–5 … 86–90 on every wheel, so walking back
// from draw 20 the 990th pair is met in draw 2; draw 20 repeats draw 19 in reverse order, which leaves
// draw 19 without anything new.
std::vector<model::RigaEstrazione> Archivio() {
    std::vector<model::RigaEstrazione> righe;
    for (int d = 1; d <= 20; ++d) {
        // b picks the block of five: draws 1 and 2 both give 1–5, a draw d from 2 to 19 gives
        // 5(d−2)+1 … 5(d−2)+5, and draw 20 gives 86–90 like draw 19.
        const int b = d == 1 ? 0 : d == 20 ? 17 : d - 2;
        std::array<int, 5> numeri{5 * b + 1, 5 * b + 2, 5 * b + 3, 5 * b + 4, 5 * b + 5};
        // Reversed so draw 20 differs from draw 19 only in position: Bari's first cell reads 90
        // and its fifth 86.
        if (d == 20) {
            std::reverse(numeri.begin(), numeri.end());
        }
        char data[11];
        // A dd/mm/yyyy date takes ten characters plus the terminator, exactly the 11 bytes of
        // data.
        std::snprintf(data, sizeof data, "%02d/01/2001", d);
        righe.push_back(supporto::Estrazione(data, numeri));
    }
    return righe;
}

// Members are built in order: the temporary folder first, since the data and the PDF lie inside
// it, and the window last, so it is destroyed before the printer it points to.
struct Finestra {
    supporto::CartellaProvvisoria cartella;
    session::Applicazione applicazione{cartella / "dati"};
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    platform::StampantePdf stampante{QString::fromStdString((cartella / "tabellone.pdf").string())};
    std::unique_ptr<tools::TabelloneTutte> finestra;

    Finestra() {
        applicazione.SostituisciArchivio(model::CaricaArchivioInMemoria(Archivio(), 1));
        finestra = std::make_unique<tools::TabelloneTutte>(applicazione, dialoghi, guida, &stampante);
        finestra->show();
    }
    template <typename T = QWidget> T& trova(const char* nome) const {
        return supporto::Trova<T>(*finestra, nome);
    }
    // fg1 is the table grid; testo reads one of its cells.
    Griglia& fg1() const { return trova<Griglia>("fg1"); }
    void premi(const char* nome) const { QTest::mouseClick(&trova(nome), Qt::LeftButton); }
    QString testo(int r, int c) const { return fg1().testo(r, c); }
};

TEST(TabelloneTutte, ApreAllUltimaEstrazione) {
    Finestra f;
    EXPECT_EQ(f.finestra->windowTitle(),
              "Tabellone analitico (in questa versione la barra degli strumenti superiore è disabilitata)");
    EXPECT_EQ(f.trova<QScrollBar>("HsFine").value(), 20);
    EXPECT_EQ(f.trova<QLabel>("LabelFine").text(), "20 20/01/2001");
    Griglia& g = f.fg1();
    // Date, distance, 11 wheels × 5 positions and the QN column: 2 + 55 + 1 = 58 columns.
    ASSERT_EQ(g.colonne(), 58);
    ASSERT_EQ(g.righe(), 20) << "the header and draws 20 down to 2";
    EXPECT_EQ(f.testo(0, 2), "Bari");
    EXPECT_EQ(f.testo(0, 56), "Nazionale");
    EXPECT_EQ(f.testo(0, 57), "QN");
    EXPECT_EQ(g.colonneUnite(0, 4), std::make_pair(2, 6)) << "a wheel name over its five columns";

    // The end draw is row 1, distance 0, every number at its extraction position.
    EXPECT_EQ(f.testo(1, 0), "20/01/2001");
    // Row 1 is the end draw itself, at distance 0.
    EXPECT_EQ(f.testo(1, 1), "0");
    EXPECT_EQ(f.testo(1, 2), "90");
    EXPECT_EQ(f.testo(1, 6), "86");
    EXPECT_EQ(f.testo(1, 57), "55");
    // Draw 19 brings nothing new: red distance, QN 0.
    EXPECT_EQ(f.testo(2, 0), "19/01/2001");
    EXPECT_EQ(f.testo(2, 2), "");
    EXPECT_EQ(f.testo(2, 57), "0");
    // The distance cell is red on a draw that adds no new pair and white on the end draw.
    EXPECT_EQ(g.sfondo(2, 1), model::Rosso);
    EXPECT_EQ(g.sfondo(1, 1), model::Bianco);
    // The last row holds the 990th pair.
    EXPECT_EQ(f.testo(19, 0), "02/01/2001");
    // Draw 2 is 20 − 2 = 18 draws back and completes the 990 pairs, 90 numbers on 11 wheels, so
    // the walk stops there.
    EXPECT_EQ(f.testo(19, 1), "18");
    // The bands of Bari, Firenze, … from the header to the last row.
    EXPECT_EQ(g.sfondo(0, 2), model::ColoreGialloChiaro);
    EXPECT_EQ(g.sfondo(19, 56), model::ColoreGialloChiaro);
    EXPECT_EQ(g.sfondo(5, 7), model::Bianco);
    EXPECT_EQ(g.sfondo(5, 57), model::Bianco);

    EXPECT_EQ(g.larghezzaColonna(1), 390) << "400 twips at 15 a pixel";
    for (const char* nome :
         {"CmdElencoRidotto", "CmdSfaldamenti", "CmdFigure", "CmdNumerica", "ComboSorte"}) {
        EXPECT_FALSE(f.trova(nome).isEnabled()) << nome;
    }
    EXPECT_EQ(f.trova<QToolButton>("CmdSfaldamenti").toolTip(), "Evidenzia primi sfaldamenti numeri");
    EXPECT_EQ(f.trova<QToolButton>("CmdFigure").text(), "F");
    EXPECT_EQ(f.trova<QComboBox>("ComboSorte").count(), 5);
}

TEST(TabelloneTutte, OrdineDecrescenteRestaDopoLaRicostruzione) {
    Finestra f;
    // Command22 puts the largest distance first; rebuilding for end draw 19 keeps that order:
    // draws 19 back to 2 make 18 rows plus the header, with draw 2 now 17 back.
    f.premi("Command22");
    EXPECT_EQ(f.testo(1, 1), "18");
    EXPECT_EQ(f.testo(19, 1), "0");
    f.trova<QScrollBar>("HsFine").setValue(19);
    EXPECT_EQ(f.trova<QLabel>("LabelFine").text(), "19 19/01/2001");
    ASSERT_EQ(f.fg1().righe(), 19);
    EXPECT_EQ(f.testo(1, 0), "02/01/2001");
    EXPECT_EQ(f.testo(1, 1), "17");
    EXPECT_EQ(f.testo(18, 0), "19/01/2001");
    // Command23 returns to the ascending order.
    f.premi("Command23");
    EXPECT_EQ(f.testo(1, 1), "0");
}

TEST(TabelloneTutte, FineScrittaAMano) {
    Finestra f;
    // An index near the start: the walk ends at the first draw with fewer than 990 pairs.
    f.dialoghi.rispondiTesto("3");
    f.premi("Command8");
    EXPECT_EQ(f.trova<QScrollBar>("HsFine").value(), 3);
    ASSERT_EQ(f.fg1().righe(), 4);
    EXPECT_EQ(f.testo(3, 0), "01/01/2001");
    EXPECT_EQ(f.testo(3, 1), "2");
    EXPECT_EQ(f.fg1().sfondo(3, 1), model::Rosso) << "draw 1 repeats draw 2";

    // Refused inputs leave the table as it is.
    f.dialoghi.rispondiTesto("abc");
    f.premi("Command8");
    f.dialoghi.rispondiTesto("21");
    f.premi("Command8");
    f.dialoghi.rispondiTesto("1/1/2001");
    f.premi("Command10");
    EXPECT_EQ(f.trova<QScrollBar>("HsFine").value(), 3);
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_TRUE(f.dialoghi.messaggi()[0].testo.startsWith("Data non trovata"));

    // Command10 moves the end to a written date; Command9 returns to the last draw.
    f.dialoghi.rispondiTesto("10/01/2001");
    f.premi("Command10");
    EXPECT_EQ(f.testo(1, 0), "10/01/2001");
    f.premi("Command9");
    EXPECT_EQ(f.testo(1, 0), "20/01/2001");
}

TEST(TabelloneTutte, ResetECopia) {
    Finestra f;
    // Command21 clears the red distance marks but not the wheel bands.
    f.premi("Command21");
    EXPECT_EQ(f.fg1().sfondo(2, 1), model::Bianco) << "the red marks go";
    EXPECT_EQ(f.fg1().sfondo(2, 2), model::ColoreGialloChiaro) << "the bands stay";
    EXPECT_EQ(f.fg1().sfondo(0, 12), model::ColoreGialloChiaro);

    // The clipboard is filled first so the check cannot pass on text left by an earlier copy.
    platform::CopiaNegliAppunti("altro");
    f.premi("Command19");
    const QStringList righe = platform::TestoDegliAppunti().split('\r');
    // Header plus draws 20 down to 2 give 20 lines; each wheel name repeats over its five columns,
    // after two empty cells over date and distance.
    ASSERT_EQ(righe.size(), 20);
    EXPECT_TRUE(righe[0].startsWith("\t\tBari\tBari\tBari\tBari\tBari\tCagliari")) << righe[0].toStdString();
    EXPECT_TRUE(righe[0].endsWith("\tNazionale\tQN"));
    EXPECT_TRUE(righe[2].startsWith("19/01/2001\t1\t\t")) << righe[2].toStdString();
}

TEST(TabelloneTutte, StampaInPdfConIlTitolo) {
    Finestra f;
    const auto pdf = f.cartella / "tabellone.pdf";
    const int larghezza = f.fg1().larghezzaColonna(2);
    // The scripted No answers the confirmation, so nothing is written, and the dialog is recorded
    // with its text and title.
    f.dialoghi.rispondiSiNo(false);
    f.premi("Command20");
    EXPECT_FALSE(std::filesystem::exists(pdf)) << "No prints nothing";
    ASSERT_EQ(f.dialoghi.mostrati().size(), 1u);
    EXPECT_EQ(f.dialoghi.mostrati()[0].testo, "Confermi la stampa ?");
    EXPECT_EQ(f.dialoghi.mostrati()[0].titolo, "Stampa");

    f.dialoghi.rispondiSiNo(true);
    f.premi("Command20");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(f.fg1().larghezzaColonna(2), larghezza) << "the columns are narrowed back after the print";
    // Reading the PDF's text needs pdftotext; without it the test is skipped, after the file
    // checks above.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) assente: il testo del PDF non si può leggere";
    }
    QProcess processo;
    // '-' sends the text to standard output, read whole once the process has ended.
    processo.start(pdftotext, {QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(processo.waitForFinished());
    const QString testo = QString::fromUtf8(processo.readAllStandardOutput());
    EXPECT_TRUE(testo.contains("Grattacielo estratti al 20 20/01/2001")) << testo.left(300).toStdString();
    EXPECT_TRUE(testo.contains("Nazionale"));
    EXPECT_TRUE(testo.contains("02/01/2001"));
}

} // namespace
