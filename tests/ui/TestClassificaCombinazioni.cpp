// The ranking window driven as a user would: choices, errors, sorting, copy, the worker for the heaviest
// case and the double click that opens the number search.

#include "ArchiviClassifiche.h"
#include "ClicGriglia.h"
#include "Controlli.h"
#include "FinestreInMemoria.h"

#include "app/Container.h"
#include "model/Colori.h"
#include "platform/Appunti.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "search/ClassificaCombinazioni.h"
#include "search/RicercaNumeri.h"
#include "session/Applicazione.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

using platform::Griglia;

namespace {

constexpr int BA = 0;
constexpr int CA = 1;
// NZ is the Nazionale index, used both for FgR cells and in expected wheel names.
constexpr int NZ = model::RuotaNazionale;
// What chance gives, beside a ranking of ambi by delay on each wheel.
const QString AmboACaso =
    " Per puro caso un ambo esce su una ruota in media una volta ogni 400,5 estrazioni, qualunque sia il suo "
    "ritardo.";

QString Data(int i) {
    // The zero is fixed in front of the day, so Data suits only single-digit draws, which is all
    // the fixture has (1..6).
    return QString("0%1/03/2021").arg(i);
}

// Member order matters: cartella comes before applicazione, which stores its data inside it.
// finestra is declared last, so it is destroyed first, while the application it was built on still
// exists.
struct Finestra {
    supporto::CartellaProvvisoria cartella;
    session::Applicazione applicazione{cartella / "dati"};
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    std::unique_ptr<search::ClassificaCombinazioni> finestra;

    Finestra() {
        // The archive is replaced before the window is built, so it opens already computed on the
        // ranking fixture.
        applicazione.SostituisciArchivio(model::CaricaArchivioInMemoria(supporto::EstrazioniClassifica(), 1));
        finestra = std::make_unique<search::ClassificaCombinazioni>(applicazione, dialoghi, guida);
        finestra->show();
    }

    template <typename T = QWidget> T& trova(const char* nome) const {
        return supporto::Trova<T>(*finestra, nome);
    }
    Griglia& griglia() const { return trova<Griglia>("FgClassifica"); }
    QString riepilogo() const { return trova<QLabel>("LblRiepilogo").text(); }
    void premi(const char* nome) const { QTest::mouseClick(&trova(nome), Qt::LeftButton); }
    // Label6 clears every wheel first, so only the listed wheels end up marked, clicked in FgR row
    // 0.
    void ruote(std::initializer_list<int> scelte) const {
        premi("Label6");
        for (int w : scelte) {
            supporto::ClicCella(trova<Griglia>("FgR"), 0, w);
        }
    }
    // selectAll makes the typed text replace what the box held, and Return commits it. Every call
    // therefore stands for a whole new set of numbers.
    void numeri(const QString& testo) const {
        auto& box = trova<QLineEdit>("TxtNumeri");
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(&box, testo);
        QTest::keyClick(&box, Qt::Key_Return);
    }
    // The cells of the copy layout's columns; the rarità columns follow them.
    QStringList riga(int r) const {
        QStringList celle;
        for (int c = 0; c < 8; ++c) {
            celle << griglia().testo(r, c);
        }
        return celle;
    }
    void clicIntestazione(int colonna) const {
        QHeaderView* intestazione = griglia().horizontalHeader();
        // sectionViewportPosition is relative to the header viewport. Clicking 5 pixels in at half
        // height lands inside that section even when columns are scrolled.
        const int x = intestazione->sectionViewportPosition(colonna) + 5;
        QTest::mouseClick(intestazione->viewport(), Qt::LeftButton, {},
                          QPoint(x, intestazione->height() / 2));
    }
};

} // namespace

TEST(ClassificaCombinazioni, ApreConAmbiSuTutteLeRuoteFinoAllUltima) {
    Finestra f;
    EXPECT_EQ(f.finestra->objectName(), "ClassificaCombinazioni");
    EXPECT_EQ(f.finestra->windowTitle(), "Classifica ritardi di ambi e terni");
    EXPECT_TRUE(f.trova<QRadioButton>("OptAmbi").isChecked());
    for (int w = 0; w < model::NumeroRuote; ++w) {
        EXPECT_EQ(f.trova<Griglia>("FgR").sfondo(0, w), model::VerdeSelezione) << w;
    }
    EXPECT_EQ(f.trova<QScrollBar>("HsFine").value(), 6);
    EXPECT_EQ(f.trova<QLabel>("LabelFine").text(), "6 " + Data(6));
    EXPECT_EQ(f.trova<QComboBox>("ComboPrimi").currentText(), "100");
    // 101 rows: the header plus the 100 that ComboPrimi shows.
    ASSERT_EQ(f.griglia().righe(), 101);
    EXPECT_EQ(f.riga(0).join('|'), "Pos|Combinazione|Ruota|Rit.Att|Data Ultima|Rit.Max|Data Max|Presenze");
    // A wheel never drawn counts no delay: the first row is an ambo never drawn on a wheel drawn every time.
    EXPECT_EQ(f.riga(1).join('|'), "1|01-03|Cagliari|6||0||0");
    // 44.055 = C(90,2) × 11 wheels = 4005 × 11.
    EXPECT_EQ(f.riepilogo(), "Classifica di 44.055 righe (ambi su 11 ruote) fino all'estrazione 6 del " +
                                 Data(6) + ": mostrate le prime 100." + AmboACaso);
}

TEST(ClassificaCombinazioni, OgniSceltaRicalcolaSubito) {
    Finestra f;
    f.ruote({NZ, BA, CA});
    f.numeri("1 2");
    // Header plus one row per wheel. The rows are ranked by running delay (3, 2, 1), not in the
    // order the wheels were clicked.
    ASSERT_EQ(f.griglia().righe(), 4);
    // Columns after Pos: combination, wheel, running delay, last date, maximum delay, date of the
    // maximum, presences.
    EXPECT_EQ(f.riga(1).join('|'), "1|01-02|Bari|3|" + Data(3) + "|1|" + Data(3) + "|2");
    EXPECT_EQ(f.riga(2).join('|'), "2|01-02|Cagliari|2|" + Data(4) + "|2|" + Data(4) + "|2");
    EXPECT_EQ(f.riga(3).join('|'), "3|01-02|Nazionale|1|" + Data(2) + "|0|" + Data(2) + "|1");
    // The running delay beats the maximum on Bari and the Nazionale only.
    EXPECT_EQ(f.griglia().sfondo(1, 3), model::ColoreArancio);
    EXPECT_EQ(f.griglia().sfondo(2, 3), model::ColoreVerdeChiaro);
    EXPECT_EQ(f.griglia().sfondo(3, 3), model::ColoreArancio);

    // One step back of the end: the ranking of draw 5.
    f.trova<QScrollBar>("HsFine").setValue(5);
    // With the end at draw 5, Bari's running delay drops from 3 to 2. The maximum and its date
    // stay the same.
    EXPECT_EQ(f.riga(1).join('|'), "1|01-02|Bari|2|" + Data(3) + "|1|" + Data(3) + "|2");

    f.premi("ChkUnite");
    // With the wheels united, the three wheels become one "Selezionate" row.
    ASSERT_EQ(f.griglia().righe(), 2);
    EXPECT_EQ(f.riga(1).join('|'), "1|01-02|Selezionate|1|" + Data(4) + "|0|" + Data(4) + "|5");

    f.premi("OptTerni");
    // Terni holding 1 and 2 have 88 possible third numbers (3..90), plus the header.
    ASSERT_EQ(f.griglia().righe(), 89);
    EXPECT_EQ(f.riga(1)[1], "01-02-06");
    EXPECT_EQ(f.riepilogo(),
              "Classifica di 88 righe (terni con 1-2 sulle 3 ruote unite) fino all'estrazione 5 del " +
                  Data(5) +
                  ": mostrate tutte. Per puro caso un terno esce sulle ruote unite in media una volta ogni "
                  "3.916 estrazioni, qualunque sia il suo ritardo.");
}

TEST(ClassificaCombinazioni, SceltaErrata_MessaggioENienteCalcolato) {
    Finestra f;
    f.premi("Label6");
    EXPECT_EQ(f.griglia().righe(), 1);
    // Refusals of the wheel choice go only to the summary; the dialog list stays empty.
    EXPECT_EQ(f.riepilogo(), "Nessuna ruota scelta: sceglierne almeno una.");
    EXPECT_TRUE(f.dialoghi.mostrati().empty()) << "choosing the wheels is not an error to box";

    f.premi("Label11");
    // The grid after this shows eleven rows of terni, which means Label11 has put the wheels back
    // before the numbers are checked.
    f.numeri("5 91");
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1U);
    EXPECT_EQ(f.dialoghi.messaggi()[0].testo, "Con i numeri: \"91\" non è un numero fra 1 e 90.");
    EXPECT_EQ(f.dialoghi.messaggi()[0].titolo, "Con i numeri");
    EXPECT_EQ(f.griglia().righe(), 1);
    // Another choice does not compute with the wrong numbers still there.
    f.premi("OptTerni");
    // The grid stays at the header alone and the summary keeps the earlier error, so switching
    // sorte never computes on the numbers rejected before.
    EXPECT_EQ(f.griglia().righe(), 1);
    EXPECT_EQ(f.riepilogo(), "Con i numeri: \"91\" non è un numero fra 1 e 90.");

    f.numeri("5 5");
    EXPECT_EQ(f.dialoghi.messaggi().back().testo, "Con i numeri: il numero 5 è ripetuto.");
    f.numeri("5 53 7");
    // Three numbers are valid for terni, so no new message is added.
    EXPECT_EQ(f.dialoghi.messaggi().size(), 2U);
    // With eleven wheels the terno computation may run on the worker, so the test waits until
    // inCalcolo clears.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.finestra->inCalcolo(); }, 20000));
    // Header plus one row per wheel.
    EXPECT_EQ(f.griglia().righe(), 12) << "one terno on eleven wheels";
    f.premi("OptAmbi");
    EXPECT_EQ(f.griglia().righe(), 1);
    // Switching back to ambi re-checks the same three numbers and now rejects them, in the summary
    // only.
    EXPECT_EQ(f.riepilogo(), "Con i numeri: un ambo ha 2 numeri, ne sono stati scritti 3.");
}

TEST(ClassificaCombinazioni, OrdinaPerColonnaCopiaEPrimi) {
    Finestra f;
    f.ruote({BA, CA});
    f.numeri("1");
    ASSERT_EQ(f.griglia().righe(), 101);
    f.trova<QComboBox>("ComboPrimi").setCurrentIndex(3);
    // Index 3 of ComboPrimi shows every row: 89 ambi with 1 times 2 wheels is 178, plus the
    // header.
    ASSERT_EQ(f.griglia().righe(), 179) << "all 89 ambi with 1 on two wheels";
    f.clicIntestazione(5); // Rit.Max, largest first; equal ones stay in ranking order
    EXPECT_EQ(f.riga(1).mid(1, 5).join('|'), "01-75|Cagliari|2|" + Data(4) + "|3");
    EXPECT_EQ(f.riga(3)[1], "01-77");
    // Sorting moves rows but keeps each row's original Pos, here 176.
    EXPECT_EQ(f.riga(1)[0], "176") << "Pos keeps the place in the ranking";
    f.clicIntestazione(5); // again: smallest first
    EXPECT_EQ(f.riga(1)[5], "0");
    // Sorting on Pos restores ranking order, with row 178 last.
    f.clicIntestazione(0);
    EXPECT_EQ(f.riga(1)[0], "1");
    EXPECT_EQ(f.riga(178)[0], "178");

    f.premi("CmdCopia");
    const QString appunti = platform::TestoDegliAppunti();
    // The copy is exactly the grid's own full text.
    EXPECT_EQ(appunti, f.griglia().testoTutto());
    EXPECT_TRUE(appunti.startsWith("Pos\tCombinazione\tRuota\t"));
}

TEST(ClassificaCombinazioni, DaUnInizioPerFrequenzaSoloUscite) {
    Finestra f;
    f.ruote({BA, CA});
    f.numeri("1");
    f.trova<QScrollBar>("HsInizio").setValue(3);
    EXPECT_EQ(f.trova<QLabel>("LabelInizio").text(), "3 " + Data(3));
    EXPECT_EQ(f.riepilogo(), "Classifica di 178 righe (ambi con 1 su 2 ruote) dall'estrazione 3 del " +
                                 Data(3) + " all'estrazione 6 del " + Data(6) + ": mostrate le prime 100." +
                                 AmboACaso);
    // Never drawn since draw 3: the four draws of the window.
    EXPECT_EQ(f.riga(1).join('|'), "1|01-03|Bari|4||0||0");

    // Index 1 of ComboOrdine ranks by frequency, so ambi already drawn come first.
    f.trova<QComboBox>("ComboOrdine").setCurrentIndex(1);
    EXPECT_EQ(f.riga(1).join('|'), "1|01-02|Bari|3|" + Data(3) + "|0|" + Data(3) + "|1");
    EXPECT_EQ(f.riga(2).mid(1, 2).join('|'), "01-02|Cagliari");
    EXPECT_EQ(f.riga(3).mid(1, 2).join('|'), "01-50|Bari");
    f.premi("ChkUscite");
    // ChkUscite keeps only the eight ambi drawn in the window, plus the header.
    ASSERT_EQ(f.griglia().righe(), 9);
    EXPECT_EQ(f.riga(8).mid(1, 2).join('|'), "01-77|Cagliari");
    EXPECT_EQ(f.riepilogo(),
              "Classifica di 8 righe (ambi già usciti con 1 su 2 ruote, per frequenza) "
              "dall'estrazione 3 del " +
                  Data(3) + " all'estrazione 6 del " + Data(6) +
                  ": mostrate tutte. Per puro caso un ambo esce in media 0,01 volte su una ruota in "
                  "queste estrazioni.");
}

TEST(ClassificaCombinazioni, TerniSuTutteLeRuoteFuoriDalFiloDellInterfaccia) {
    Finestra f;
    f.premi("OptTerni");
    // Terni on all wheels run on the worker, so inCalcolo is already true right after the click
    // and the summary shows the progress text.
    EXPECT_TRUE(f.finestra->inCalcolo());
    EXPECT_EQ(f.riepilogo(), "Calcolo della classifica in corso…");
    // A choice made meanwhile is not lost: the end moves while the worker is busy.
    f.trova<QScrollBar>("HsFine").setValue(4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.finestra->inCalcolo(); }, 20000));
    EXPECT_EQ(f.griglia().righe(), 101);
    // 1.292.280 = C(90,3) × 11 = 117.480 × 11. The end reads draw 4, the value set during the
    // computation.
    EXPECT_EQ(f.riepilogo(), "Classifica di 1.292.280 righe (terni su 11 ruote) fino all'estrazione 4 del " +
                                 Data(4) +
                                 ": mostrate le prime 100. Per puro caso un terno esce su una ruota in media "
                                 "una volta ogni 11.748 estrazioni, qualunque sia il suo ritardo.");
    // Delay 4 with no dates: never drawn in the four draws up to the end.
    EXPECT_EQ(f.riga(1).join('|'), "1|01-02-03|Cagliari|4||0||0");
}

TEST(ClassificaCombinazioni, DoppioClicApreLaRicercaConElaboraTutte) {
    supporto::FinestraPrincipale f(supporto::EstrazioniClassifica());
    app::Container& principale = *f.principale;
    auto& pulsante = *principale.findChild<QToolButton*>("CmdClassifica");
    EXPECT_EQ(pulsante.toolTip(), "Classifica ritardi di ambi e terni");
    QTest::mouseClick(&pulsante, Qt::LeftButton);
    auto* classifica = principale.findChild<search::ClassificaCombinazioni*>("ClassificaCombinazioni");
    ASSERT_NE(classifica, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(classifica));
    auto& fgR = *classifica->findChild<Griglia*>("FgR");
    QTest::mouseClick(classifica->findChild<QToolButton*>("Label6"), Qt::LeftButton);
    supporto::ClicCella(fgR, 0, BA);
    supporto::ClicCella(fgR, 0, CA);
    classifica->findChild<QScrollBar*>("HsFine")->setValue(5);
    auto& box = *classifica->findChild<QLineEdit*>("TxtNumeri");
    box.setText("2 1");
    // setText alone does not commit the box, so editingFinished is emitted by hand, as leaving the
    // box would.
    emit box.editingFinished();
    auto& g = *classifica->findChild<Griglia*>("FgClassifica");
    // Row 2 must be Cagliari for the double click to pick that wheel.
    ASSERT_EQ(g.testo(2, 2), "Cagliari");

    supporto::DoppioClicCella(g, 2, 1);

    auto* ricerca = principale.findChild<search::RicercaNumeri*>("RicercaNumeri");
    ASSERT_NE(ricerca, nullptr);
    EXPECT_TRUE(ricerca->isVisible());
    auto& fg90 = *ricerca->findChild<Griglia*>("Fg90");
    // The numbers are marked in ascending order, whatever order they were typed in ("2 1").
    EXPECT_EQ(supporto::NumeriSegnati(fg90), (std::vector<int>{1, 2}));
    auto& ruoteRicerca = *ricerca->findChild<Griglia*>("FgR");
    EXPECT_EQ(supporto::RuoteSegnate(ruoteRicerca), (std::vector<int>{CA}));
    EXPECT_EQ(ricerca->findChild<QComboBox*>("ComboSorte")->currentText(), "2");
    EXPECT_EQ(ricerca->findChild<QComboBox*>("ComboCapo")->currentIndex(), 0);
    EXPECT_EQ(ricerca->findChild<QScrollBar*>("HsInizio")->value(), 1);
    EXPECT_EQ(ricerca->findChild<QScrollBar*>("HsFine")->value(), 5);
    // "ELABORA TUTTE" done: Cagliari's row shows what the ranking showed.
    auto& fg2 = *ricerca->findChild<Griglia*>("Fg2");
    EXPECT_EQ(fg2.testo(2, 1), "Cagliari");
    for (int c = 2; c <= 6; ++c) {
        // Fg2 columns 2..6 match the ranking's running delay through presences, which sit one
        // column further right.
        EXPECT_EQ(fg2.testo(2, c), g.testo(2, c + 1)) << c;
    }
}
