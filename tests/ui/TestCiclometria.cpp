// The circle window driven as a user would: the picture and the lists of a draw on one or two wheels, the
// draw bar, a click on a number, the picture saved, and the isotopes tab.

#include "ArchiviSpie.h"
#include "ClicGriglia.h"
#include "Controlli.h"
#include "FinestreInMemoria.h"

#include "app/Container.h"
#include "platform/Appunti.h"
#include "platform/Documenti.h"
#include "platform/Stampante.h"
#include "search/RicercaNumeri.h"
#include "tools/CerchioNumeri.h"
#include "tools/Ciclometria.h"

#include <QComboBox>
#include <QFile>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using platform::Griglia;

namespace {

constexpr int BA = 0;
constexpr int CA = 1;
constexpr int NA = 5;

// Three draws. Draw 1: Bari 13 58 43 47 88 (two diametral pairs: a rectangle), Cagliari 36 13 8 82 43.
// Isotopes on Bari, Cagliari and Napoli: 13 first on Bari and Napoli in draw 1; 1 first on Bari and
// Cagliari and 31 second on Bari and Napoli in draw 2; 20 first on all three and 71 second on Cagliari and
// Napoli in draw 3.
std::vector<model::RigaEstrazione> EstrazioniCerchio() {
    return supporto::EstrazioniDiMarzo<3>({
        {BA, {{{13, 58, 43, 47, 88}, {1, 31, 61, 5, 10}, {20, 21, 22, 23, 24}}}},
        {CA, {{{36, 13, 8, 82, 43}, {1, 2, 3, 4, 5}, {20, 71, 72, 73, 74}}}},
        {NA, {{{13, 1, 2, 3, 4}, {7, 31, 9, 10, 11}, {20, 71, 1, 2, 3}}}},
    });
}

struct Finestra : supporto::FinestraStrumento<tools::Ciclometria> {
    platform::StampantePdf stampante{QString::fromStdString((cartella / "stampa.pdf").string())};

    Finestra() : FinestraStrumento(EstrazioniCerchio()) {
        new platform::Documenti(dialoghi, stampante, finestra.get());
    }
    QString riga(const char* nome, int r) const {
        QStringList celle;
        for (int c = 0; c < griglia(nome).colonne(); ++c) {
            celle << griglia(nome).testo(r, c);
        }
        return celle.join('|');
    }
    QStringList righe(const char* nome) const {
        QStringList tutte;
        for (int r = 1; r < griglia(nome).righe(); ++r) {
            tutte << riga(nome, r);
        }
        return tutte;
    }
    tools::CerchioNumeri& cerchio() const { return trova<tools::CerchioNumeri>("CerchioNumeri"); }
    // The colour of the picture at the mark of number n.
    QColor Colore(int n) const {
        const QImage immagine = cerchio().grab().toImage();
        const QPoint punto = cerchio().PuntoDelNumero(n).toPoint() + QPoint(0, -8);
        return immagine.pixelColor(punto * immagine.devicePixelRatio());
    }
};

} // namespace

// Opening state: first wheel Bari, second "nessuna", draw bar on the last of the three draws, and
// only Bari's draw 3 painted in the first wheel colour.
TEST(Ciclometria, IlCerchioMostraINumeriDelleRuoteScelte) {
    Finestra f;
    EXPECT_EQ(f.finestra->objectName(), "Ciclometria");
    EXPECT_EQ(f.finestra->windowTitle(), "Ciclometria");
    EXPECT_EQ(f.trova<QComboBox>("ComboRuota1").currentText(), "Bari");
    EXPECT_EQ(f.trova<QComboBox>("ComboRuota2").currentText(), "nessuna");
    // The last draw, on Bari alone.
    EXPECT_EQ(f.trova<QScrollBar>("Hs1").value(), 3);
    // Draw 3 on Bari is 20..24, so each of these must carry the first wheel's colour.
    for (const int n : {20, 21, 22, 23, 24}) {
        EXPECT_EQ(f.Colore(n), tools::CerchioNumeri::ColoreRuote(1)) << n;
    }
    // 71 is drawn in draw 3 only on Cagliari and Napoli, neither of them shown, so it takes
    // neither wheel colour.
    EXPECT_NE(f.Colore(71), tools::CerchioNumeri::ColoreRuote(1));
    EXPECT_NE(f.Colore(71), tools::CerchioNumeri::ColoreRuote(2));

    // Draw 1 on Bari and Cagliari: each wheel in its colour, 13 and 43 of both in the third.
    f.trova<QScrollBar>("Hs1").setValue(1);
    // ComboRuota2 lists "nessuna" before the wheels, so a wheel index is shifted by one here.
    f.trova<QComboBox>("ComboRuota2").setCurrentIndex(CA + 1);
    EXPECT_EQ(f.Colore(58), tools::CerchioNumeri::ColoreRuote(1));
    EXPECT_EQ(f.Colore(36), tools::CerchioNumeri::ColoreRuote(2));
    // 13 and 43 are drawn in draw 1 on both Bari and Cagliari, so they take the shared third
    // colour rather than either wheel's.
    EXPECT_EQ(f.Colore(13), tools::CerchioNumeri::ColoreRuote(3));
    EXPECT_EQ(f.Colore(20), QColor(Qt::white)) << "draw 3's numbers are gone";
    // 20 matches C(5,2) = 10 chords among each wheel's five numbers, for two wheels.
    EXPECT_EQ(f.cerchio().cerchio().Corde.size(), 20U);
    // The counts in the summary must match the data rows of FgCoppie (4), FgGruppiCerchio (3) and
    // FgFigure (2) checked below.
    EXPECT_EQ(f.testo("LblRiepilogoCerchio"),
              "Estrazione 1 del 01/03/2021: Bari 13 58 43 47 88; Cagliari 36 13 8 82 43. 4 coppie, 3 gruppi "
              "simmetrici, 2 figure.");

    // The header lists the eight distinct numbers of both wheels in ascending order; the shared 13
    // and 43 appear once.
    EXPECT_EQ(f.riga("FgDistanze", 0), "Distanze|08|13|36|43|47|58|82|88");
    // Row 2 is 13. Each distance is the shorter way round a circle of 90: 13 to 82 is 69 forward,
    // so 90 - 69 = 21; 13 to 58 is 45. The diagonal cell for 13 itself stays empty.
    EXPECT_EQ(f.riga("FgDistanze", 2), "13|5||23|30|34|45|21|15");
    // Diametral pairs lie 45 apart. Complementary pairs add up to 90: 8 + 82 gives distance 90 -
    // 74 = 16, and 43 + 47 gives 4.
    EXPECT_EQ(f.righe("FgCoppie"), (QStringList{"diametrale|13-58|45", "diametrale|43-88|45",
                                                "complementare|08-82|16", "complementare|43-47|4"}));
    // 13-43-73 steps by 30 and the sestina steps by 15. The last column keeps only the members
    // actually drawn, so the undrawn 73 and 28 are left out.
    EXPECT_EQ(f.righe("FgGruppiCerchio"), (QStringList{"terzina|13-43-73|13-43", "terzina|28-58-88|58-88",
                                                       "sestina|13-28-43-58-73-88|13-43-58-88"}));
    // Rectangle sides alternate 30 and 15, from the two diametral pairs 13-58 and 43-88.
    EXPECT_EQ(f.righe("FgFigure"),
              (QStringList{"triangolo|36-47-58|11-11-22|11|47", "rettangolo|13-43-58-88|30-15-30-15|15|"}));

    // The clipboard text is tab-separated, with rows ended by a carriage return and an empty row
    // between tables. That is why the pairs table follows "\r\r".
    f.premi("Command24");
    EXPECT_TRUE(platform::TestoDegliAppunti().startsWith("Distanze\t08\t13\t36"));
    EXPECT_TRUE(
        platform::TestoDegliAppunti().contains("\r\rCoppia\tNumeri\tDistanza\rdiametrale\t13-58\t45\r"));

    // The same wheel twice: said, and nothing drawn.
    f.trova<QComboBox>("ComboRuota2").setCurrentIndex(BA + 1);
    EXPECT_EQ(f.testo("LblRiepilogoCerchio"), "Le due ruote sono la stessa: sceglierne due diverse.");
    // The refusal also clears the model and the grids down to their header row, not just the
    // summary.
    EXPECT_TRUE(f.cerchio().cerchio().Numeri.empty());
    EXPECT_EQ(f.griglia("FgCoppie").righe(), 1);
}

TEST(Ciclometria, ImmagineSalvataInSvgEStampata) {
    Finestra f;
    const QString file = QString::fromStdString((f.cartella / "cerchio.svg").string());
    // The file answer is queued before the press so the scripted save dialog returns it at once.
    // The dialog records the proposed path, which is checked next.
    f.dialoghi.rispondiFile(file);
    f.premi("CmdSalvaImmagine");
    ASSERT_EQ(f.dialoghi.mostrati().size(), 1U);
    EXPECT_TRUE(f.dialoghi.mostrati()[0].percorso.contains("Ciclometria - Bari - estrazione 3"))
        << f.dialoghi.mostrati()[0].percorso.toStdString();
    QFile letto(file);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    const QByteArray svg = letto.readAll();
    EXPECT_TRUE(svg.contains("<svg"));
    // 24 is one of Bari's draw 3 numbers. Finding it between tags shows the marks were written as
    // SVG text elements.
    EXPECT_TRUE(svg.contains(">24<")) << "the numbers stay texts";

    f.premi("CmdStampa");
    // The printer was built on stampa.pdf in the test folder, so the printed output is read back
    // from that file.
    QFile pdf(f.stampante.file());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

TEST(Ciclometria, IsotopiEConteggiPerCoppiaDiRuote) {
    Finestra f;
    f.trova<QTabWidget>("SchedeCiclometria").setCurrentIndex(1);
    // Label6 clears every wheel. Isotopes need at least two wheels, so the summary turns into a
    // request.
    f.premi("Label6"); // no wheel
    EXPECT_EQ(f.testo("LblRiepilogoIsotopi"), "Un isotopo esce su almeno due ruote: sceglierne almeno due.");
    for (const int w : {BA, CA, NA}) {
        // Clicking row 0, column w of FgR marks wheel w, for Bari, Cagliari and Napoli in turn.
        supporto::ClicCella(f.griglia("FgR"), 0, w);
    }
    // Columns: date, draw, position, number, wheels. Each row is one number drawn in the same
    // position on two or more of the marked wheels.
    EXPECT_EQ(f.righe("FgIsotopi"),
              (QStringList{"01/03/2021|1|1|13|BA,NA", "02/03/2021|2|1|01|BA,CA", "02/03/2021|2|2|31|BA,NA",
                           "03/03/2021|3|1|20|BA,CA,NA", "03/03/2021|3|2|71|CA,NA"}));
    // The second column counts the isotopes of each pair: BA-CA has 1 and 20, BA-NA has 13, 31 and
    // 20, CA-NA has 20 and 71.
    EXPECT_EQ(f.righe("FgCoppieRuote"), (QStringList{"BA-CA|2|0,2|3", "BA-NA|3|0,2|3", "CA-NA|2|0,2|3"}));
    EXPECT_EQ(f.griglia("FgCoppieRuote").coloreTesto(1, 1), model::Rosso) << "more than chance gives";
    EXPECT_TRUE(
        f.testo("LblRiepilogoIsotopi").startsWith("Isotopi: 5 nelle estrazioni dalla 1 del 01/03/2021"));

    // From draw 2 on.
    f.trova<QScrollBar>("HsInizio").setValue(2);
    // From draw 2 on, draw 1's isotope 13 drops out: the header plus four rows, where there were
    // header plus five.
    EXPECT_EQ(f.griglia("FgIsotopi").righe(), 5);
}

TEST(Ciclometria, ClicSuUnNumeroApreLaRicerca) {
    supporto::FinestraPrincipale f(EstrazioniCerchio());
    app::Container& principale = *f.principale;
    auto& pulsante = *principale.findChild<QToolButton*>("CmdCiclometria");
    QTest::mouseClick(&pulsante, Qt::LeftButton);
    auto* finestra = principale.findChild<tools::Ciclometria*>("Ciclometria");
    ASSERT_NE(finestra, nullptr);
    // The window must be exposed before the click, so the circle has its real geometry when
    // PuntoDelNumero gives the point of 22.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra));
    auto& cerchio = *finestra->findChild<tools::CerchioNumeri*>("CerchioNumeri");
    // 22 is drawn on Bari in draw 3, the wheel and draw shown at opening.
    QTest::mouseClick(&cerchio, Qt::LeftButton, {}, cerchio.PuntoDelNumero(22).toPoint());

    auto* ricerca = principale.findChild<search::RicercaNumeri*>("RicercaNumeri");
    ASSERT_NE(ricerca, nullptr);
    // The search opens on the clicked number, the circle's first wheel and its draw as end.
    EXPECT_EQ(supporto::NumeriSegnati(*ricerca->findChild<Griglia*>("Fg90")), (std::vector<int>{22}));
    EXPECT_EQ(supporto::RuoteSegnate(*ricerca->findChild<Griglia*>("FgR")), (std::vector<int>{BA}));
    EXPECT_EQ(ricerca->findChild<QScrollBar*>("HsFine")->value(), 3);
}
