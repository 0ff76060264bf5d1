/*
 * Exercises the Griglia grid widget through its own coordinate API and through the Qt view it
 * exposes. Fixed rows sit above the model: grid row r shows as model row r minus the fixed-row
 * count, and clicks on the header report grid coordinates in the fixed rows. Scoped Aggiornamento
 * and Modifica objects group many edits, and the tests check that merges, hidden rows, column
 * widths and scroll position survive the model resets or batched notifications around them.
 * Sorting, clipboard text, PDF printing and a ten-thousand-row fill are also covered.
 */
#include "Supporto.h"

#include "platform/Appunti.h"
#include "platform/Griglia.h"
#include "platform/Stampante.h"

#include <QApplication>
#include <QHeaderView>
#include <QPalette>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::Griglia;

namespace {

// A grid of `righe` rows (one fixed) and three columns, cell texts "r,c".
std::unique_ptr<Griglia> GrigliaDiProva(int righe) {
    auto g = std::make_unique<Griglia>();
    g->setObjectName("Fg");
    g->setRighe(righe);
    g->setColonne(3);
    for (int r = 0; r < righe; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Each cell holds its own coordinates as text, so a later check can tell from a text
            // where a cell came from: cell (2,1) holds "2,1".
            g->setTesto(r, c, QString("%1,%2").arg(r).arg(c));
        }
    }
    return g;
}

} // namespace

TEST(Griglia, TestiColoriGrassettoSiRileggonoUguali) {
    auto g = GrigliaDiProva(4);
    // A fixed cell is expected to take the application palette's Button colour, narrowed channel
    // by channel to the 8-bit Colore.
    const QColor bottone = QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(g->sfondo(1, 0), model::Bianco) << "a scrollable cell starts white";
    EXPECT_EQ(g->coloreTesto(1, 0), (model::Colore{0, 0, 0}));
    EXPECT_EQ(g->sfondo(0, 1), (model::Colore{static_cast<std::uint8_t>(bottone.red()),
                                              static_cast<std::uint8_t>(bottone.green()),
                                              static_cast<std::uint8_t>(bottone.blue())}))
        << "a fixed cell looks like a header";

    g->setSfondo(2, 1, model::Colore{1, 2, 3});
    // The overloads with four coordinates colour a rectangle from the first corner to the second:
    // here all three cells of row 0, then rows 1 to 3 of column 0 for the text colour.
    g->setSfondo(0, 0, 0, 2, model::VerdeSelezione);
    g->setColoreTesto(1, 0, 3, 0, model::Rosso);
    g->setGrassetto(3, 2, true);
    EXPECT_EQ(g->sfondo(2, 1), (model::Colore{1, 2, 3}));
    EXPECT_EQ(g->sfondo(2, 0), model::Bianco);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(g->sfondo(0, c), model::VerdeSelezione);
    }
    EXPECT_EQ(g->coloreTesto(3, 0), model::Rosso);
    EXPECT_EQ(g->coloreTesto(3, 1), (model::Colore{0, 0, 0}));
    EXPECT_TRUE(g->grassetto(3, 2));
    EXPECT_FALSE(g->grassetto(3, 1));
    EXPECT_EQ(g->testo(2, 1), "2,1");
    EXPECT_EQ(g->testo(9, 9), "") << "outside the grid nothing is read";

    // The view sees the same texts and colours, below the fixed row.
    const auto* m = g->model();
    // Four grid rows with one fixed give three model rows; grid row 2 is model row 1, so index(1,
    // 1) carries both the text "2,1" and the background set at grid cell (2,1).
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->index(1, 1).data().toString(), "2,1");
    EXPECT_EQ(m->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(1, 2, 3));
}

TEST(Griglia, ValoreNumerico) {
    Griglia g;
    g.setRighe(2);
    g.setColonne(1);
    // The number is taken from the front of the text after leading spaces, with a comma as the
    // decimal point; text with no leading number reads 0, and "05-17" stops at the dash and gives
    // 5.
    const std::vector<std::pair<QString, double>> casi{
        {"12", 12}, {" 7 giorni", 7}, {"-3", -3}, {"2,5", 2.5}, {"abc", 0}, {"", 0}, {"05-17", 5}};
    for (const auto& [testo, atteso] : casi) {
        g.setTesto(1, 0, testo);
        EXPECT_DOUBLE_EQ(g.valore(1, 0), atteso) << testo.toStdString();
    }
}

TEST(Griglia, FormatoETwips) {
    Griglia g;
    // The format separates columns with '|'; a leading '>' or '^' sets right or centred alignment
    // and is left out of the header text written into row 0.
    g.setFormato("Prog|>N° Estr|^Data");
    EXPECT_EQ(g.colonne(), 3);
    EXPECT_EQ(g.testo(0, 1), "N° Estr");
    EXPECT_EQ(g.testo(0, 2), "Data");
    g.setRighe(3);
    // Alignment from the format still applies to row 1, which only exists after setRighe.
    EXPECT_TRUE(g.allineamento(1, 1) & Qt::AlignRight);
    EXPECT_TRUE(g.allineamento(1, 2) & Qt::AlignHCenter);
    // Widths are set and read back in twips but applied in pixels: here 1500 twips become a
    // 100-pixel column while larghezzaColonna still returns 1500.
    g.setLarghezzaColonna(0, 1500);
    EXPECT_EQ(g.columnWidth(0), 100);
    EXPECT_EQ(g.larghezzaColonna(0), 1500);
    g.setTesto(1, 0, "qualcosa"); // a reset of the model keeps the widths
    // Both the text change and the new row count go through a model reset, and the pixel width
    // must outlive it.
    g.setRighe(10);
    EXPECT_EQ(g.columnWidth(0), 100);
}

TEST(Griglia, UnioneDiCelleUgualiAdiacenti) {
    Griglia g;
    g.setRighe(6);
    g.setColonne(2);
    // Row 1 is blank in both columns, then rows 1 to 3 of the data hold "A" and rows 4 and 5 hold
    // "B", so a merged column should show one span of 3 from row 1 and one of 2 from row 4.
    const QStringList testi{"", "A", "A", "A", "B", "B"};
    {
        // Edits and the merge request are grouped inside this scope; the checks after the closing
        // brace see the merged result.
        Griglia::Aggiornamento aggiornamento(g);
        for (int r = 1; r < 6; ++r) {
            g.setTesto(r, 0, testi[r]);
            g.setTesto(r, 1, testi[r]);
        }
        g.setUnisciColonna(0, true);
    }
    // righeUnite gives the span length on the first row of a group, 0 on the rows it covers and 1
    // on a lone cell; the view's rowSpan reports the same span at model row 0.
    EXPECT_EQ(g.righeUnite(1, 0), 3);
    EXPECT_EQ(g.righeUnite(2, 0), 0);
    EXPECT_EQ(g.righeUnite(4, 0), 2);
    EXPECT_EQ(g.righeUnite(1, 1), 1) << "only the chosen column merges";
    EXPECT_EQ(g.rowSpan(0, 0), 3);

    // Rows 1, 2 and 3 now read A, C, A, so no two neighbours match and every span falls back to 1.
    g.setTesto(2, 0, "C"); // outside an update the merge follows too
    EXPECT_EQ(g.righeUnite(1, 0), 1);
    EXPECT_EQ(g.righeUnite(2, 0), 1);
}

TEST(Griglia, UnioneDiCelleUgualiInUnaRigaFissa) {
    Griglia g;
    // Seven columns: an empty header, three "Bari", two "Roma" and "QN"; colonneUnite returns the
    // first and last column of the group a cell belongs to.
    g.setFormato("|Bari|Bari|Bari|Roma|Roma|QN");
    g.setRighe(3);
    g.setTesto(1, 1, "Bari");
    g.setTesto(1, 2, "Bari");
    EXPECT_EQ(g.colonneUnite(0, 2), std::make_pair(2, 2)) << "not merged until asked";
    g.setUnisciRiga(0, true);
    EXPECT_EQ(g.colonneUnite(0, 2), std::make_pair(1, 3));
    EXPECT_EQ(g.colonneUnite(0, 4), std::make_pair(4, 5));
    EXPECT_EQ(g.colonneUnite(0, 6), std::make_pair(6, 6));
    EXPECT_EQ(g.colonneUnite(0, 0), std::make_pair(0, 0)) << "empty cells stay apart";
    EXPECT_EQ(g.colonneUnite(1, 2), std::make_pair(2, 2)) << "only fixed rows merge";
}

TEST(Griglia, OrdinamentoNumericoPortaConSeLAspettoDelleCelle) {
    Griglia g;
    g.setRighe(5);
    g.setColonne(2);
    g.setTesto(0, 0, "Num");
    // The data rows hold 10, 9, 100 and 9 (the first list entry is unused), with a repeated 9 to
    // test that equal values keep their order.
    const QStringList valori{"", "10", "9", "100", "9"};
    for (int r = 1; r < 5; ++r) {
        g.setTesto(r, 0, valori[r]);
        g.setTesto(r, 1, QString("riga%1").arg(r));
    }
    g.setSfondo(3, 1, model::GialloSelezione);
    g.setGrassetto(3, 0, true);
    g.setRigaNascosta(2, true);

    // The second argument false sorts descending, so rows become 100, 10, 9, 9 and carry along
    // their other cells, backgrounds, bold flags and hidden state: former row 3 ("riga3") moves to
    // row 1.
    g.ordinaNumerico(0, false);
    EXPECT_EQ(g.testo(0, 0), "Num") << "the fixed row stays";
    EXPECT_EQ(g.testoIntervallo(1, 0, 4, 0), "100\r10\r9\r9") << "numeric, not alphabetical";
    EXPECT_EQ(g.testo(1, 1), "riga3");
    EXPECT_EQ(g.sfondo(1, 1), model::GialloSelezione);
    EXPECT_TRUE(g.grassetto(1, 0));
    EXPECT_EQ(g.sfondo(2, 1), model::Bianco);
    EXPECT_EQ(g.testo(3, 1), "riga2") << "equal values keep their order";
    EXPECT_TRUE(g.rigaNascosta(3)) << "a hidden row stays hidden where it went";
    // Grid row 3 is model row 2 in the view, one fixed row above.
    EXPECT_TRUE(g.isRowHidden(2));

    g.ordinaNumerico(0, true);
    EXPECT_EQ(g.testoIntervallo(1, 0, 4, 0), "9\r9\r10\r100");
}

TEST(Griglia, TestoPerGliAppunti) {
    auto g = GrigliaDiProva(3);
    // Cells are joined by tabs and rows by carriage returns, with no separator after the last row.
    EXPECT_EQ(g->testoTutto(), "0,0\t0,1\t0,2\r1,0\t1,1\t1,2\r2,0\t2,1\t2,2");
    EXPECT_EQ(g->testoIntervallo(2, 2, 1, 1), "1,1\t1,2\r2,1\t2,2") << "corners in any order";
    // Round trip through the system clipboard must return the same text.
    platform::CopiaNegliAppunti(g->testoTutto());
    EXPECT_EQ(platform::TestoDegliAppunti(), g->testoTutto());
}

TEST(Griglia, RigheNascosteECellaCorrente) {
    auto g = GrigliaDiProva(5);
    g->setRigaNascosta(2, true);
    EXPECT_TRUE(g->rigaNascosta(2));
    // Grid row 2 is model row 1 in the view.
    EXPECT_TRUE(g->isRowHidden(1));
    // Five rows give four row separators even with one hidden.
    EXPECT_EQ(g->testoTutto().count('\r'), 4) << "hidden rows are still copied";
    g->setRighe(6); // a reset of the model keeps hidden rows
    EXPECT_TRUE(g->isRowHidden(1));
    g->setRigaNascosta(2, false);
    EXPECT_FALSE(g->isRowHidden(1));

    g->setCellaCorrente(3, 2);
    EXPECT_EQ(g->rigaCorrente(), 3);
    EXPECT_EQ(g->colonnaCorrente(), 2);
    // The current cell is set and read in grid coordinates, while the view's current index sits
    // one row higher.
    EXPECT_EQ(g->currentIndex().row(), 2);
}

TEST(Griglia, ClicDannoCoordinateDellaGrigliaAncheSulleRigheFisse) {
    auto g = GrigliaDiProva(40);
    g->resize(400, 300);
    g->show();
    // The view must be exposed before visualRect gives usable pixel positions.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    QSignalSpy clic(g.get(), &Griglia::cliccata);
    QSignalSpy doppio(g.get(), &Griglia::doppioClic);

    // Model index (2,1) is grid row 3, so the click is reported as row 3, column 1.
    const QRect cella = g->visualRect(g->model()->index(2, 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cella.center());
    ASSERT_EQ(clic.size(), 1);
    EXPECT_EQ(clic[0][0].toInt(), 3);
    EXPECT_EQ(clic[0][1].toInt(), 1);
    EXPECT_EQ(g->rigaCorrente(), 3);

    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cella.center());
    ASSERT_GE(doppio.size(), 1);
    EXPECT_EQ(doppio.back()[0].toInt(), 3);

    QHeaderView* intestazione = g->horizontalHeader();
    // A click 5 pixels inside header section 2 lands on the fixed row and is reported as grid row
    // 0, column 2.
    const int x = intestazione->sectionViewportPosition(2) + 5;
    QTest::mouseClick(intestazione->viewport(), Qt::LeftButton, {}, QPoint(x, intestazione->height() / 2));
    EXPECT_EQ(clic.back()[0].toInt(), 0);
    EXPECT_EQ(clic.back()[1].toInt(), 2);
}

TEST(Griglia, RigheFisseRestanoInVistaScorrendo) {
    auto g = GrigliaDiProva(200);
    g->setRigheFisse(2);
    g->resize(400, 300);
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    // Two of the 200 rows are fixed, leaving 198 in the model, and the header is at least two rows
    // tall.
    EXPECT_EQ(g->model()->rowCount(), 198);
    EXPECT_GE(g->horizontalHeader()->height(), 2 * g->verticalHeader()->defaultSectionSize());

    g->setRigaInCima(120);
    EXPECT_EQ(g->rigaInCima(), 120);
    EXPECT_TRUE(g->horizontalHeader()->isVisible()) << "the fixed rows are the header, always in sight";
    // After scrolling to row 120 the header is still placed at its own geometry, not moved with
    // the rows.
    EXPECT_EQ(g->horizontalHeader()->mapTo(g.get(), QPoint(0, 0)).y(), g->horizontalHeader()->geometry().y());

    QSignalSpy clic(g.get(), &Griglia::cliccata);
    QHeaderView* intestazione = g->horizontalHeader();
    // Half the header height is one fixed row, so a click at one and a half rows down falls in
    // grid row 1.
    const int altezzaRiga = intestazione->height() / 2;
    QTest::mouseClick(intestazione->viewport(), Qt::LeftButton, {},
                      QPoint(10, altezzaRiga + altezzaRiga / 2));
    ASSERT_EQ(clic.size(), 1);
    EXPECT_EQ(clic[0][0].toInt(), 1) << "the second fixed row";
}

TEST(Griglia, StampaInPdf) {
    supporto::CartellaProvvisoria cartella;
    auto g = GrigliaDiProva(300);
    // A bar filling half of cell (2,1) is drawn in blue, so printing also covers bar painting.
    g->setBarra(2, 1, 0.5, model::Blu);
    const QString file = QString::fromStdString((cartella / "stampa.pdf").string());
    platform::StampantePdf stampante(file);
    EXPECT_TRUE(stampante.stampa(*g, "Prova di stampa"));
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray contenuto = pdf.readAll();
    EXPECT_TRUE(contenuto.startsWith("%PDF"));
    // Page objects are counted whether the key is followed by a newline or a space; "/Type /Pages"
    // matches neither pattern.
    EXPECT_GE(contenuto.count("/Type /Page\n") + contenuto.count("/Type /Page "), 2)
        << "300 rows need more than one page";
}

TEST(Griglia, DiecimilaRigheConFormattazione) {
    Griglia g;
    {
        Griglia::Aggiornamento aggiornamento(g);
        // With one fixed row, 10001 rows leave 10000 in the model.
        g.setRighe(10001);
        g.setColonne(15);
        g.setUnisciColonna(0, true);
        for (int r = 1; r <= 10000; ++r) {
            // r / 4 gives 0 for rows 1 to 3 and 1 for rows 4 to 7, so row 4 starts a merged span
            // of 4.
            g.setTesto(r, 0, QString::number(r / 4));
            for (int c = 1; c < 15; ++c) {
                g.setTesto(r, c, QString::number(r * c % 90 + 1));
                if (c % 3 == 0) {
                    // Only columns 3, 6, 9 and 12 are coloured, using ColoriBase[c % 6]: column 3
                    // takes entry 3.
                    g.setSfondo(r, c, model::ColoriBase[static_cast<std::size_t>(c % 6)]);
                }
            }
            // Even rows are bold in column 2, so row 10000 is bold.
            g.setGrassetto(r, 2, r % 2 == 0);
        }
    }
    EXPECT_EQ(g.model()->rowCount(), 10000);
    EXPECT_EQ(g.testo(10000, 14), QString::number(10000 * 14 % 90 + 1));
    EXPECT_EQ(g.sfondo(9999, 3), model::ColoriBase[3]);
    EXPECT_TRUE(g.grassetto(10000, 2));
    EXPECT_EQ(g.righeUnite(4, 0), 4);
    g.setRigaInCima(9000);
    EXPECT_EQ(g.rigaInCima(), 9000);
}

TEST(Griglia, ModificaRidisegnaSenzaPerdereLaPosizione) {
    auto g = GrigliaDiProva(200);
    g->resize(300, 200);
    g->show();
    g->setRigaInCima(100);
    QSignalSpy azzeramenti(g->model(), &QAbstractItemModel::modelReset);
    QSignalSpy cambi(g->model(), &QAbstractItemModel::dataChanged);
    {
        // While Modifica is alive no dataChanged is sent; when it ends a single dataChanged is
        // sent, with no model reset, so the top row stays at 100.
        Griglia::Modifica modifica(*g);
        for (int r = 1; r < 200; ++r) {
            g->setTesto(r, 1, QString::number(r * 2));
        }
        g->setBarra(5, 2, 0.25, model::Rosso);
        EXPECT_EQ(cambi.count(), 0) << "nothing told while the changes run";
    }
    EXPECT_EQ(azzeramenti.count(), 0);
    EXPECT_EQ(cambi.count(), 1);
    EXPECT_EQ(g->rigaInCima(), 100);
    EXPECT_EQ(g->testo(150, 1), "300");
    EXPECT_DOUBLE_EQ(g->barra(5, 2), 0.25);
    // The bar is set only in the cell asked for; its neighbour reads 0.
    EXPECT_DOUBLE_EQ(g->barra(6, 2), 0.0);
}
