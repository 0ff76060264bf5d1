// The ten-most-delayed and the hot-numbers windows, driven through their object names.

#include "ArchiviClassifiche.h"
#include "ClicGriglia.h"
#include "Controlli.h"
#include "FinestreInMemoria.h"

#include "model/Colori.h"
#include "platform/Appunti.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Documenti.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "session/Applicazione.h"
#include "tools/Ambate_10PiuRitardati.h"
#include "tools/Ambate_numeriCaldi.h"

#include <QAbstractBarSeries>
#include <QAbstractItemView>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

using model::Colore;
using platform::Griglia;

namespace {

constexpr int BA = 0;
constexpr int CA = 1;
// NZ is the Nazionale index, used for FgR cells, ComboR entries and wheel filters.
constexpr int NZ = model::RuotaNazionale;

// W is the tool window under test. EstrazioniRitardi is the default archive; processEvents lets
// the first computation and layout settle before any checks.
template <typename W> struct Finestra : supporto::FinestraStrumento<W> {
    explicit Finestra(const std::vector<model::RigaEstrazione>& righe = supporto::EstrazioniRitardi())
        : supporto::FinestraStrumento<W>(righe) {
        QApplication::processEvents();
    }

    // Rows `da`..`a` of a column of FgT, "number=value" or "" where blank.
    QStringList colonna(int c, int da, int a) const {
        QStringList celle;
        for (int r = da; r <= a; ++r) {
            const QString n = this->griglia("FgT").testo(r, c);
            celle << (n.isEmpty() ? QString() : n + "=" + this->griglia("FgT").testo(r, c + 1));
        }
        return celle;
    }
    void mostraScheda(int indice) const {
        QTabBar* barra = this->template trova<QTabWidget>("SSTab1").tabBar();
        // A real click on the tab's centre, so the tab change goes through the tab bar's signals
        // as a user's would.
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(indice).center());
        QApplication::processEvents();
    }
    // A real mouse click in the middle of bar `indice` of the chart.
    void clicBarra(int indice) const {
        auto& vista = this->template trova<QChartView>("MSChart1");
        QChart* chart = vista.chart();
        auto* serie = static_cast<QAbstractBarSeries*>(chart->series().front());
        const double valore = serie->barSets().front()->at(indice);
        const QPointF punto = chart->mapToPosition(QPointF(indice, valore / 2), serie);
        // mapToPosition gives chart item coordinates. mapToScene and then mapFromScene turn them
        // into viewport pixels for the click.
        QTest::mouseClick(vista.viewport(), Qt::LeftButton, {}, vista.mapFromScene(chart->mapToScene(punto)));
    }
};

using Ritardi = Finestra<tools::Ambate_10PiuRitardati>;
using Caldi = Finestra<tools::Ambate_numeriCaldi>;

// Background of shaded wheel columns in FgT (Cagliari's number and value columns here).
const Colore Pari{255, 255, 128};
// Background of SEL values.
const Colore Sel{128, 255, 128};
// Background of the TUT header and values.
const Colore Tut{255, 192, 128};

} // namespace

TEST(Ambate_10PiuRitardati, ApreCalcolaEMostraIlGrafico) {
    Ritardi f;
    EXPECT_EQ(f.finestra->windowTitle(), "Ritardi dei numeri");
    EXPECT_EQ(f.griglia("FgR").sfondo(0, 0), model::VerdeSelezione);
    EXPECT_EQ(f.griglia("FgR").sfondo(0, 1), model::Bianco);
    EXPECT_EQ(f.trova<QScrollBar>("HsFine").value(), 5);
    EXPECT_EQ(f.testo("LabelFine"), "5 05/03/2005");
    EXPECT_EQ(f.trova<QLabel>("LabelFine").toolTip(), "Estrazione finale");
    EXPECT_EQ(f.trova<QToolButton>("Command24").toolTip(), "Copia la tabella negli appunti");

    Griglia& fgT = f.griglia("FgT");
    // 92 rows are two header rows plus the numbers 1..90. 39 columns are Pos, three per wheel for
    // 11 wheels (number, value, blank), then SEL and TUT.
    ASSERT_EQ(fgT.righe(), 92);
    ASSERT_EQ(fgT.colonne(), 39);
    EXPECT_EQ(fgT.testo(0, 0), "Pos ");
    EXPECT_EQ(fgT.testo(0, 35), "SEL");
    EXPECT_TRUE(fgT.unisciRiga(0));
    EXPECT_EQ(fgT.testo(1, 37), "Nu");
    EXPECT_EQ(fgT.testo(1, 38), "Rit");
    EXPECT_TRUE(fgT.grassetto(1, 2));
    EXPECT_EQ(fgT.sfondo(0, 32), Tut);
    EXPECT_EQ(fgT.testo(91, 0), "90");
    // Bari's delays, highest first, ending on the first numbers with 3.
    EXPECT_EQ(f.colonna(1, 2, 7), (QStringList{"2=4", "3=4", "4=4", "5=4", "6=3", "7=3"}));
    // Bari is the only wheel marked at opening, so SEL repeats Bari's column.
    EXPECT_EQ(f.colonna(34, 2, 3), (QStringList{"2=4", "3=4"})) << "SEL = Bari, marked at opening";
    EXPECT_EQ(fgT.sfondo(2, 4), Pari);
    EXPECT_EQ(fgT.sfondo(91, 5), Pari);
    EXPECT_EQ(fgT.sfondo(2, 1), model::Bianco);
    EXPECT_EQ(fgT.sfondo(2, 34), Sel);
    EXPECT_EQ(fgT.sfondo(2, 38), Tut);
    EXPECT_TRUE(fgT.grassetto(2, 1));
    EXPECT_FALSE(fgT.grassetto(2, 2));

    // The chart tab: value boxes only there, a click on a bar shows its number and delay.
    auto& box = f.trova<QLineEdit>("TxtRR_1");
    // TxtRR_1 lives on the chart tab and is hidden until that tab is shown.
    EXPECT_FALSE(box.isVisible());
    f.mostraScheda(1);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.text(), "4");
    EXPECT_EQ(f.trova<QLineEdit>("TxtRR_30").text(), "0");
    EXPECT_EQ(f.testo("LblNumero"), "");
    // Bars follow the table order. Bar 5 is table row 7, "7=3".
    f.clicBarra(5);
    EXPECT_EQ(f.testo("LblNumero"), "7");
    EXPECT_EQ(f.testo("lblDataVal"), "3");

    // Another wheel redraws the chart from the delays already computed.
    auto& combo = f.trova<QComboBox>("ComboR");
    combo.setCurrentIndex(CA);
    // setCurrentIndex does not emit activated, so it is emitted by hand as a user's choice would.
    emit combo.activated(CA);
    EXPECT_EQ(box.text(), "4");
    EXPECT_EQ(f.testo("LblNumero"), "");
    f.clicBarra(0);
    EXPECT_EQ(f.testo("LblNumero"), "6");

    // The three most delayed of each wheel, drawn as bars against the longest.
    Griglia& fg10R = f.griglia("Fg10R");
    // Header plus three rows for each of 11 wheels. The wheel code is merged across its three
    // rows.
    ASSERT_EQ(fg10R.righe(), 34);
    EXPECT_EQ(fg10R.testo(1, 0) + fg10R.testo(1, 1) + "=" + fg10R.testo(1, 2), "BA2=4");
    EXPECT_EQ(fg10R.righeUnite(1, 0), 3);
    EXPECT_EQ(fg10R.sfondo(2, 1), (Colore{192, 255, 192}));
    EXPECT_EQ(fg10R.sfondo(4, 1), model::Bianco);
    EXPECT_EQ(fg10R.testo(31, 0) + fg10R.testo(31, 1) + "=" + fg10R.testo(31, 2), "NZ11=4");
    // Bar lengths are relative to the longest delay, 4, so Bari's first is 1.0. Row 7, the first
    // of the third wheel, is 0.0.
    EXPECT_DOUBLE_EQ(fg10R.barra(1, 2), 1.0);
    EXPECT_DOUBLE_EQ(fg10R.barra(7, 2), 0.0) << "Firenze never drawn";
}

TEST(Ambate_10PiuRitardati, CambioDiRuotaRidisegnaTuttoIlGrafico) {
    // 200 draws: Bari never again draws the 1..5 of draw 1 (delays of 199, three-digit axis labels),
    // Cagliari draws all 90 numbers in turn (delays below 20).
    std::vector<model::RigaEstrazione> righe = supporto::EstrazioniConsecutive(200);
    for (int d = 0; d < 200; ++d) {
        // Draw 0 gives Bari 1..5. Later draws cycle through 17 blocks covering 6..90, so 1..5
        // reach a delay of 199 by draw 200.
        const int b = d == 0 ? 0 : 5 + (d - 1) % 17 * 5;
        righe[static_cast<std::size_t>(d)].ruote[BA] =
            storage::CampoRuota({b + 1, b + 2, b + 3, b + 4, b + 5});
        // Cagliari cycles through 18 blocks of five covering 1..90, so each number returns every
        // 18 draws.
        const int c = d % 18 * 5;
        righe[static_cast<std::size_t>(d)].ruote[CA] =
            storage::CampoRuota({c + 1, c + 2, c + 3, c + 4, c + 5});
    }
    Ritardi f(righe);
    f.mostraScheda(1);
    auto& combo = f.trova<QComboBox>("ComboR");
    const auto& vista = f.trova<QChartView>("MSChart1");
    // What the screen shows of the chart against the chart drawn whole: a partial repaint leaves pieces of
    // the old axis labels beside the new ones.
    for (const Qt::Key tasto : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_Up}) {
        // Chosen from the list, as a player does.
        combo.showPopup();
        // The short wait lets the popup open before the keys reach its view.
        QTest::qWait(20);
        QTest::keyClick(combo.view(), tasto);
        QTest::keyClick(combo.view(), Qt::Key_Return);
        const QRect area(vista.mapTo(f.finestra.get(), QPoint(0, 0)), vista.size());
        const auto immagine = [&area](const QPixmap& p) {
            // Both images are cut to the chart area and converted to one format, so the comparison
            // is pixel by pixel.
            return p.toImage().copy(area).convertToFormat(QImage::Format_RGB32);
        };
        // Once the repaint is done the two agree; leftovers never go away.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // grabWindow reads what the screen shows, while grab repaints the window from
                // scratch. They stay different while stale labels remain.
                return immagine(QGuiApplication::primaryScreen()->grabWindow(f.finestra->winId())) ==
                       immagine(f.finestra->grab());
            },
            1000))
            << "wheel " << combo.currentText().toStdString();
    }
    EXPECT_EQ(f.trova<QLineEdit>("TxtRR_1").text(), "199") << "back on Bari";
}

TEST(Ambate_10PiuRitardati, CrescenteSoloNellaTabella) {
    Ritardi f;
    f.trova<QCheckBox>("Check1").setChecked(true);
    // Ticking Check1 alone changes nothing until Command1 recomputes.
    EXPECT_EQ(f.colonna(1, 2, 2), QStringList{"2=4"}) << "a tick waits for ELABORA";
    f.premi("Command1");
    EXPECT_EQ(f.colonna(1, 2, 2), QStringList{"11=0"});
    EXPECT_EQ(f.colonna(1, 91, 91), QStringList{"5=4"});
    // Ascending order reaches the table only: the chart box and Fg10R still start from the highest
    // delay.
    EXPECT_EQ(f.trova<QLineEdit>("TxtRR_1").text(), "4");
    EXPECT_EQ(f.griglia("Fg10R").testo(1, 1), "2");
}

TEST(Ambate_10PiuRitardati, RuoteSegnateEFineSpostata) {
    Ritardi f;
    f.applicazione.filtri.RuoteSelezionate[model::RuotaTutte] = true;
    // Label6 clears the eleven wheel entries. The RuotaTutte entry past them keeps the true set by
    // hand.
    f.premi("Label6");
    f.premi("Command1");
    for (int w = 0; w < model::NumeroRuote; ++w) {
        EXPECT_FALSE(f.applicazione.filtri.RuoteSelezionate[static_cast<std::size_t>(w)]) << w;
    }
    EXPECT_TRUE(f.applicazione.filtri.RuoteSelezionate[model::RuotaTutte]) << "entry 11 untouched";
    // With no wheel marked, SEL counts nothing, so every delay is 0 and numbers stay in order 1,
    // 2.
    EXPECT_EQ(f.colonna(34, 2, 3), (QStringList{"1=0", "2=0"})) << "no wheel marked: every delay 0";

    supporto::ClicCella(f.griglia("FgR"), 0, NZ);
    f.premi("Command1");
    EXPECT_EQ(f.colonna(34, 2, 2), QStringList{"11=4"}) << "SEL takes Nazionale when marked";
    // TUT leaves the Nazionale out, so its top is 2 with 3, not the Nazionale's 11 with 4.
    EXPECT_EQ(f.colonna(37, 2, 2), QStringList{"2=3"}) << "TUT never takes Nazionale, where 11 is 4";

    // Moving the end bar recomputes at once: at draw 1 every delay is 0 and the bars stay empty.
    f.trova<QScrollBar>("HsFine").setValue(1);
    EXPECT_EQ(f.testo("LabelFine"), "1 01/03/2005");
    EXPECT_EQ(f.colonna(1, 2, 3), (QStringList{"1=0", "2=0"}));
    EXPECT_EQ(f.griglia("Fg10R").testo(1, 2), "0");
    EXPECT_DOUBLE_EQ(f.griglia("Fg10R").barra(1, 2), 0.0);
}

TEST(Ambate_10PiuRitardati, InputErratiEFiltroNumeri) {
    Ritardi f;
    auto& solo = f.trova<QCheckBox>("Check2");
    solo.setChecked(true);
    QTest::keyClicks(&f.trova<QLineEdit>("TxtNumeri"), "5, ab");
    f.premi("Command1");
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1U);
    // Only the first 31 characters are compared: the message's start, which names the bad item.
    EXPECT_EQ(f.dialoghi.messaggi()[0].testo.left(31), "\"ab\" non è un numero da 1 a 90.");
    EXPECT_EQ(f.dialoghi.messaggi()[0].titolo, "Solo numeri selezionati");
    // The failed check unticks Check2 and the table is computed unfiltered.
    EXPECT_FALSE(solo.isChecked());
    EXPECT_EQ(f.colonna(1, 2, 2), QStringList{"2=4"}) << "the whole table, not half of it";

    f.trova<QLineEdit>("TxtNumeri").setText("50 2");
    solo.setChecked(true);
    f.premi("Command1");
    EXPECT_EQ(f.dialoghi.messaggi().size(), 1U);
    const QStringList bari = f.colonna(1, 2, 91);
    // Only 50 and 2 keep a row. 50's delay ranks below 2's, so "2=4" leads.
    EXPECT_EQ(bari.size() - bari.count(QString()), 2);
    EXPECT_EQ(bari[0], "2=4");
    EXPECT_TRUE(f.applicazione.filtri.NumeriSelezionati[50]);
    EXPECT_FALSE(f.applicazione.filtri.NumeriSelezionati[3]);

    // End draw by index and by date: a wrong answer leaves the bar where it was.
    auto& fine = f.trova<QScrollBar>("HsFine");
    // Not a number, zero, and 6 past the five draws all leave the end unchanged.
    for (const char* risposta : {"abc", "0", "6"}) {
        f.dialoghi.rispondiTesto(QString(risposta));
        f.premi("CmdRN2");
        EXPECT_EQ(fine.value(), 5) << risposta;
    }
    // The date is matched as written, so an unpadded date is not found and a message is shown.
    f.dialoghi.rispondiTesto(QString("3/3/2005"));
    f.premi("CmdRD2");
    EXPECT_EQ(fine.value(), 5);
    EXPECT_TRUE(f.dialoghi.messaggi().back().testo.startsWith("Data non trovata"));
    f.dialoghi.rispondiTesto(QString("03/03/2005"));
    f.premi("CmdRD2");
    EXPECT_EQ(f.testo("LabelFine"), "3 03/03/2005");
    EXPECT_EQ(f.colonna(1, 2, 2), QStringList{"2=2"}) << "recomputed at draw 3, filter kept";
    f.premi("CmdRff2");
    // CmdRff2 takes the end back to the last draw.
    EXPECT_EQ(fine.value(), 5);

    f.premi("Command24");
    const QString appunti = platform::TestoDegliAppunti();
    EXPECT_TRUE(appunti.startsWith("Pos \tBA\tBA\t\tCA\tCA\t")) << appunti.left(40).toStdString();
    // 92 rows give 91 carriage returns, none after the last row. 39 columns give 38 tabs per row,
    // 92 × 38 in all.
    EXPECT_EQ(appunti.count('\r'), 91);
    EXPECT_EQ(appunti.count('\t'), 92 * 38);

    f.premi("CmdHelp");
    EXPECT_EQ(f.guida.argomentoAperto(), tools::Ambate_10PiuRitardati::ArgomentoGuida);
    EXPECT_TRUE(platform::Guida::esisteArgomento(tools::Ambate_10PiuRitardati::ArgomentoGuida));
}

TEST(Ambate_10PiuRitardati, SoloUnaPosizioneSubito) {
    Finestra<tools::Ambate_10PiuRitardati> f;
    EXPECT_EQ(f.trova<QComboBox>("ComboPosizione").currentText(), "tutte");
    EXPECT_EQ(f.colonna(1, 2, 3), (QStringList{"2=4", "3=4"}));
    // First extracted on Bari at draw 5: 50, 40, 1 and 6 going back; every other number never first.
    f.trova<QComboBox>("ComboPosizione").setCurrentIndex(1);
    EXPECT_EQ(f.colonna(1, 2, 5), (QStringList{"6=3", "1=2", "40=1", "2=0"}));
    // The position choice is the window's own; the shared filters still equal a default Filtri.
    EXPECT_EQ(f.applicazione.filtri.PosizioniSelezionate, model::Filtri{}.PosizioniSelezionate)
        << "the window's own choice: the shared filter is left as it was";
    f.trova<QComboBox>("ComboPosizione").setCurrentIndex(0);
    EXPECT_EQ(f.colonna(1, 2, 3), (QStringList{"2=4", "3=4"}));
}

TEST(Ambate_numeriCaldi, SoloUnaPosizioneSubito) {
    Finestra<tools::Ambate_numeriCaldi> f;
    // Second extracted on Bari: 2, 7, 20, 41 and 51 once each.
    f.trova<QComboBox>("ComboPosizione").setCurrentIndex(2);
    // Each second-position number on Bari has one presence; the first number with none follows.
    EXPECT_EQ(f.colonna(1, 2, 7), (QStringList{"2=1", "7=1", "20=1", "41=1", "51=1", "1=0"}));
}

TEST(Ambate_numeriCaldi, ApreSuTuttoLArchivioECalcolaSuElabora) {
    Caldi f;
    EXPECT_EQ(f.finestra->windowTitle(), "Presenze dei 90 numeri (Numeri caldi )");
    EXPECT_EQ(f.trova<QScrollBar>("HsInizio").value(), 1);
    EXPECT_EQ(f.trova<QScrollBar>("HsFine").value(), 5);
    EXPECT_EQ(f.testo("LabelInizio"), "1 01/03/2005");
    Griglia& fgT = f.griglia("FgT");
    EXPECT_EQ(fgT.testo(1, 2), "Pre");
    // Column 35 is wider than column 2.
    EXPECT_GT(fgT.larghezzaColonna(35), fgT.larghezzaColonna(2));
    EXPECT_EQ(fgT.sfondo(2, 10), Pari);
    EXPECT_EQ(f.colonna(1, 2, 2), QStringList{"1=2"});
    // Column 37 sums Bari and Cagliari, the wheels in the default archive.
    EXPECT_EQ(f.colonna(37, 2, 2), QStringList{"1=4"}) << "Bari and Cagliari";

    // Moving a bar changes nothing until ELABORA; the bars keep start <= end.
    f.trova<QScrollBar>("HsInizio").setValue(4);
    f.trova<QScrollBar>("HsFine").setValue(3);
    // An end before the start pulls the start back with it, keeping start <= end.
    EXPECT_EQ(f.trova<QScrollBar>("HsInizio").value(), 3);
    EXPECT_EQ(f.colonna(1, 2, 2), QStringList{"1=2"});
    supporto::ClicCella(f.griglia("FgR"), 0, NZ);
    f.trova<QCheckBox>("Check1").setChecked(true);
    f.premi("Command1");
    // One draw: five numbers with 1 on Bari, coldest first; Nazionale not drawn, so SEL is Bari alone.
    EXPECT_EQ(f.colonna(1, 2, 3), (QStringList{"2=0", "3=0"}));
    // The five numbers drawn on Bari in draw 3 close the table, rows 87..91.
    EXPECT_EQ(f.colonna(1, 87, 91), (QStringList{"1=1", "20=1", "21=1", "22=1", "23=1"}));
    // The Nazionale has no draw in the range, so SEL equals Bari: its last row is 23.
    EXPECT_EQ(f.colonna(34, 91, 91), QStringList{"23=1"});

    f.premi("Command24");
    EXPECT_TRUE(platform::TestoDegliAppunti().startsWith("Pos \tBA\tBA\t\tCA"));
    f.premi("CmdHelp");
    EXPECT_EQ(f.guida.argomentoAperto(), tools::Ambate_numeriCaldi::ArgomentoGuida);
    EXPECT_TRUE(platform::Guida::esisteArgomento(tools::Ambate_numeriCaldi::ArgomentoGuida));
}

TEST(Ambate_numeriCaldi, UltimeEstrazioniFinoAllaFine) {
    Caldi f(supporto::EstrazioniConsecutive(100));
    f.premi("Command2_0");
    // Command2_0 sets the start 89 draws before the end: 100 - 89 = 11.
    EXPECT_EQ(f.trova<QScrollBar>("HsInizio").value(), 11);
    int totale = 0;
    for (int r = 2; r < 92; ++r) {
        totale += f.griglia("FgT").testo(r, 2).toInt();
    }
    // Every one of the 90 draws puts five numbers on Bari, so presences sum to 450.
    EXPECT_EQ(totale, 90 * 5) << "the last 90 draws, recomputed at once";

    f.dialoghi.rispondiTesto(QString("50"));
    f.premi("Command10");
    EXPECT_EQ(f.trova<QScrollBar>("HsFine").value(), 50);
    f.premi("Command2_3");
    EXPECT_EQ(f.trova<QScrollBar>("HsInizio").value(), 1) << "the start stops at draw 1";
    // Command2_3 stands for 360 draws. From an end of 50 the start would fall below 1, so it stops
    // at draw 1.
    EXPECT_EQ(f.trova<QPushButton>("Command2_3").text(), "360");
}

TEST(Ambate_numeriCaldi, GraficoDellePresenzeConLaLineaDelCaso) {
    Caldi f;
    f.mostraScheda(1);
    auto& vista = f.trova<QChartView>("GraficoPresenze");
    EXPECT_TRUE(vista.isVisible()) << "on the tab beside the table";
    const auto serie = vista.chart()->series();
    ASSERT_EQ(serie.size(), 2);
    const QBarSet* barre = static_cast<QAbstractBarSeries*>(serie[0])->barSets().front();
    const auto* linea = static_cast<QLineSeries*>(serie[1]);
    // The presences of 1..90 on the wheel chosen, in number order; the line at 5/90 of its draws.
    const auto barra = [&](int numero) { return barre->at(numero - 1); };
    const auto attesa = [&] { return linea->at(0).y(); };
    ASSERT_EQ(barre->count(), 90);
    EXPECT_EQ(barra(1), 2);
    EXPECT_EQ(barra(20), 1);
    EXPECT_EQ(barra(90), 0);
    // Bari has 5 draws of 5 numbers, so chance gives 25 presences spread over 90 numbers.
    EXPECT_DOUBLE_EQ(attesa(), 25.0 / 90);
    EXPECT_EQ(linea->at(1).y(), attesa()) << "a level line";
    // 25 / 90 ≈ 0,28, shown with one decimal.
    EXPECT_TRUE(f.testo("LblAttese").startsWith("Linea rossa: 0,3 presenze"))
        << f.testo("LblAttese").toStdString();
    EXPECT_TRUE(f.testo("LblAttese").contains("su Bari"));

    auto& combo = f.trova<QComboBox>("ComboR");
    combo.setCurrentIndex(NZ);
    emit combo.activated(NZ);
    EXPECT_EQ(barra(11), 1);
    // The Nazionale has two draws, so 2 × 5 / 90.
    EXPECT_DOUBLE_EQ(attesa(), 10.0 / 90) << "the Nazionale only on the two draws it has";
    combo.setCurrentIndex(tools::GruppoTutte);
    emit combo.activated(tools::GruppoTutte);
    EXPECT_EQ(barra(1), 4);
    EXPECT_DOUBLE_EQ(attesa(), 50.0 / 90);

    // The chart follows ELABORA, as the table; the titles name the window's subject in brief, the wheels
    // of the chart and the range of the results, not the bars.
    const QString intervallo = "estrazioni dalla 1 del 01/03/2005 alla 5 del 05/03/2005";
    EXPECT_EQ(platform::TitoloDocumento(f.griglia("FgT")), "Numeri caldi - " + intervallo);
    const QString titolo = "Numeri caldi - dieci ruote da Bari a Venezia - " + intervallo;
    EXPECT_EQ(platform::TitoloDocumento(vista), titolo);
    EXPECT_EQ(platform::NomeDocumento(vista),
              "Numeri caldi - dieci ruote da Bari a Venezia - estrazioni 1-5 al 05/03/2005");
    f.trova<QScrollBar>("HsInizio").setValue(4);
    // Moving HsInizio alone leaves both the bars and the title unchanged until Command1.
    EXPECT_EQ(barra(1), 4);
    EXPECT_EQ(platform::TitoloDocumento(vista), titolo);
    f.premi("Command1");
    EXPECT_EQ(barra(1), 1);
    EXPECT_DOUBLE_EQ(attesa(), 20.0 / 90);
    EXPECT_EQ(platform::TitoloDocumento(vista), "Numeri caldi - dieci ruote da Bari a Venezia - estrazioni "
                                                "dalla 4 del 04/03/2005 alla 5 del 05/03/2005");
    combo.setCurrentIndex(BA);
    emit combo.activated(BA);
    // With one wheel chosen, the chart title names it instead of the ten-wheel group.
    EXPECT_TRUE(platform::TitoloDocumento(vista).startsWith("Numeri caldi - Bari - "));
}
