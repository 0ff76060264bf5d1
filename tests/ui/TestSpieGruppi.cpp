// The spies and the groups windows driven as a user would: choices, errors, colours, copy, and the click
// that opens the number search.

#include "ArchiviSpie.h"
#include "ClicGriglia.h"
#include "Controlli.h"
#include "FinestreInMemoria.h"

#include "app/Container.h"
#include "model/Colori.h"
#include "platform/Appunti.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "search/RicercaNumeri.h"
#include "session/Applicazione.h"
#include "tools/Gruppi.h"
#include "tools/Spie.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using platform::Griglia;

namespace {

// Column indices of Bari, Cagliari and the Nazionale in the wheel grid FgR; the same values serve
// as indices of ComboRuotaSpia and as the wheel codes compared with RuoteSegnate.
constexpr int BA = 0;
constexpr int CA = 1;
constexpr int NZ = model::RuotaNazionale;

// Adds two helpers to the shared tool-window fixture: reading a whole grid row as one string, and
// typing into a line edit as a user does.
template <typename W> struct Finestra : supporto::FinestraStrumento<W> {
    using supporto::FinestraStrumento<W>::FinestraStrumento;

    // Joins every cell of row r with '|', so one expectation checks a whole row; an empty cell
    // leaves two bars side by side, or a trailing '|' when the last cell is empty.
    QString riga(const char* nome, int r) const {
        QStringList celle;
        for (int c = 0; c < this->griglia(nome).colonne(); ++c) {
            celle << this->griglia(nome).testo(r, c);
        }
        return celle.join('|');
    }
    // Focus, select-all and typed keys replace whatever the box held; Return makes the box emit
    // editingFinished, the signal the window acts on (the double-click test emits it by hand
    // instead).
    void scrivi(const char* nome, const QString& testo) const {
        auto& box = this->template trova<QLineEdit>(nome);
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(&box, testo);
        QTest::keyClick(&box, Qt::Key_Return);
    }
};

// Date of draw i in the test archive, e.g. Data(7) is "07/03/2021"; the leading zero is fixed, so
// it only fits i from 1 to 9.
QString Data(int i) {
    return QString("0%1/03/2021").arg(i);
}

} // namespace

// A fresh window has no spy: just the header row, an invitation not flagged as error, nine shots,
// all positions, Bari as spy wheel and only target, and the range spanning draws 1 to 8.
TEST(Spie, ApreSenzaSpiaPoiSegueLaSpiaScritta) {
    Finestra<tools::Spie> f(supporto::EstrazioniSpie());
    EXPECT_EQ(f.finestra->objectName(), "Spie");
    EXPECT_EQ(f.finestra->windowTitle(), "Numeri spia");
    EXPECT_EQ(f.testo("LblRiepilogo"),
              "Scrivere il numero spia, o i due numeri dell'ambo spia (per esempio 5 oppure 5 53).");
    EXPECT_FALSE(f.trova<QLabel>("LblRiepilogo").property("errore").toBool())
        << "an invitation, not an error";
    EXPECT_EQ(f.griglia("FgSpie").righe(), 1);
    EXPECT_EQ(f.trova<QSpinBox>("SpinColpi").value(), 9);
    EXPECT_EQ(f.trova<QComboBox>("ComboPosizione").currentText(), "tutte");
    EXPECT_EQ(f.trova<QComboBox>("ComboRuotaSpia").currentText(), "Bari");
    EXPECT_EQ(supporto::RuoteSegnate(f.griglia("FgR")), (std::vector<int>{BA}));
    EXPECT_EQ(f.testo("LabelInizio"), "1 " + Data(1));
    EXPECT_EQ(f.testo("LabelFine"), "8 " + Data(8));

    // Spy 5 on Bari gives 90 rows plus the header; with nine shots no exit of the spy is far
    // enough before draw 8, so every number shows 0 cases and a '-' percentage.
    f.scrivi("TxtSpia", "5");
    ASSERT_EQ(f.griglia("FgSpie").righe(), 91);
    EXPECT_EQ(f.testo("LblRiepilogo"), "Spia 5 su Bari, 9 colpi: nessun caso dal " + Data(1) + " al " +
                                           Data(8) +
                                           " (la spia deve uscire almeno 9 colpi prima della fine).");
    EXPECT_EQ(f.riga("FgSpie", 1), "1|01|Bari|0|0|-|");

    // Two shots and two more targets: the clicks add Cagliari and the Nazionale to Bari, so 3
    // wheels × 90 numbers plus the header give the 271 rows checked below.
    f.trova<QSpinBox>("SpinColpi").setValue(2);
    supporto::ClicCella(f.griglia("FgR"), 0, CA);
    supporto::ClicCella(f.griglia("FgR"), 0, NZ);
    // 10,8 equals 1 − (85/90)², the chance of a given number coming out at least once in two draws
    // of five from ninety.
    EXPECT_EQ(
        f.testo("LblRiepilogo"),
        "Spia 5 su Bari, 2 colpi: 2 casi dal " + Data(1) + " al " + Data(8) +
            ". Per puro caso un numero esce su una ruota entro 2 colpi nel 10,8% dei casi. Con meno di 30 "
            "casi le percentuali si allontanano molto da quella del caso anche quando la spia non c'entra.");
    Griglia& g = f.griglia("FgSpie");
    ASSERT_EQ(g.righe(), 271);
    EXPECT_EQ(g.testo(0, 6), "Rispetto al caso");
    // The last column is the percentage minus that chance: 100,0 − 10,8 = +89,2, 50,0 − 10,8 =
    // +39,2 and 0,0 − 10,8 = −10,8.
    EXPECT_EQ(f.riga("FgSpie", 1), "1|10|Cagliari|2|2|100,0|+89,2");
    EXPECT_EQ(f.riga("FgSpie", 7), "7|10|Nazionale|2|1|50,0|+39,2");
    EXPECT_EQ(f.riga("FgSpie", 270), "270|90|Nazionale|2|0|0,0|-10,8");
    // Cells above chance get a light green background; the 0,0 row gets light orange.
    EXPECT_EQ(g.sfondo(1, 5), model::ColoreVerdeChiaro);
    EXPECT_EQ(g.sfondo(1, 6), model::ColoreVerdeChiaro);
    EXPECT_EQ(g.sfondo(270, 5), model::ColoreArancioChiaro);
    // The spy last came out in draw 7, one draw before the end of the range at draw 8, so with two
    // shots one is still to come.
    EXPECT_EQ(f.testo("LblUltima"), "Ultima uscita della spia: " + Data(7) +
                                        " (estrazione 7), 1 estrazione fa: spia attiva, manca 1 colpo.");

    // The chart: the first twenty, and chance across them.
    auto* chart = f.trova<QChartView>("GraficoSpie").chart();
    // Series 0 holds the bars, capped at twenty although the table has 270 rows; its first two
    // bars read 100 and 50.
    auto* barre = qobject_cast<QAbstractBarSeries*>(chart->series().at(0))->barSets().at(0);
    ASSERT_EQ(barre->count(), 20);
    EXPECT_DOUBLE_EQ(barre->at(0), 100.0);
    EXPECT_DOUBLE_EQ(barre->at(1), 50.0);
    // Two points are enough for a flat chance line at 10,8 across the bars.
    auto* caso = qobject_cast<QLineSeries*>(chart->series().at(1));
    ASSERT_EQ(caso->count(), 2);
    EXPECT_NEAR(caso->at(0).y(), 10.8, 0.01);

    // Command24 copies the table: fields split by tabs, rows by carriage returns, without the
    // 'Rispetto al caso' column, then a blank line and summary pairs of label and value.
    f.premi("Command24");
    const QString appunti = platform::TestoDegliAppunti();
    EXPECT_TRUE(
        appunti.startsWith("Pos\tNumero\tRuota\tCasi\tUscite\tPercentuale\r1\t10\tCagliari\t2\t2\t100,0\r"))
        << appunti.left(80).toStdString();
    EXPECT_TRUE(appunti.endsWith("\r\rCasi\t2\rPercentuale attesa\t10,8\rUltima uscita della spia\t" +
                                 Data(7) + "\rColpi trascorsi\t1"))
        << appunti.right(120).toStdString();
}

// A wrong spy is reported twice, in a dialog box and in the summary label flagged as error, and
// leaves the table with just its header.
TEST(Spie, SceltaErrata_MessaggioENienteCalcolato) {
    Finestra<tools::Spie> f(supporto::EstrazioniSpie());
    f.trova<QSpinBox>("SpinColpi").setValue(2);
    f.scrivi("TxtSpia", "5 5");
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1U);
    EXPECT_EQ(f.dialoghi.messaggi()[0].testo, "Numeri spia: il numero 5 è ripetuto.");
    EXPECT_EQ(f.dialoghi.messaggi()[0].titolo, "Numeri spia");
    EXPECT_EQ(f.griglia("FgSpie").righe(), 1);
    EXPECT_EQ(f.testo("LblRiepilogo"), "Numeri spia: il numero 5 è ripetuto.");
    EXPECT_TRUE(f.trova<QLabel>("LblRiepilogo").property("errore").toBool());
    // Another choice does not compute with the wrong numbers still there.
    f.trova<QSpinBox>("SpinColpi").setValue(3);
    EXPECT_EQ(f.griglia("FgSpie").righe(), 1);

    // Three numbers are refused too; the count in the message is the number of values typed.
    f.scrivi("TxtSpia", "5 53 7");
    EXPECT_EQ(f.dialoghi.messaggi().back().testo,
              "Numeri spia: la spia è un numero o un ambo, ne sono stati scritti 3.");
    // A valid spy computes again at once; Label6 then clears the targets, which only rewrites the
    // summary, so the dialog count stays at the two errors above.
    f.scrivi("TxtSpia", "5");
    EXPECT_EQ(f.griglia("FgSpie").righe(), 91);
    f.premi("Label6");
    EXPECT_EQ(f.griglia("FgSpie").righe(), 1);
    EXPECT_EQ(f.testo("LblRiepilogo"), "Nessuna ruota bersaglio scelta: sceglierne almeno una.");
    EXPECT_EQ(f.dialoghi.messaggi().size(), 2U) << "choosing the wheels is not an error to box";
    // Label11 marks all eleven wheels, hence 11 × 90 rows plus the header.
    f.premi("Label11");
    EXPECT_EQ(f.griglia("FgSpie").righe(), 1 + 11 * 90);

    // The spy as second extracted: only draw 3.
    f.trova<QComboBox>("ComboPosizione").setCurrentIndex(2);
    EXPECT_TRUE(f.testo("LblRiepilogo").startsWith("Spia 5 su Bari come 2° estratto, 3 colpi: 1 caso dal "))
        << f.testo("LblRiepilogo").toStdString();
    // Targets that are just the spy's wheel follow it; any other choice stays.
    f.trova<QComboBox>("ComboRuotaSpia").setCurrentIndex(CA);
    // The targets are all eleven wheels, not just the spy's, so moving the spy to Cagliari leaves
    // Bari marked.
    EXPECT_EQ(f.griglia("FgR").sfondo(0, BA), model::VerdeSelezione);
    // Clearing and picking Cagliari makes the targets exactly the spy's wheel, so moving the spy
    // to the Nazionale moves the single target with it.
    f.premi("Label6");
    supporto::ClicCella(f.griglia("FgR"), 0, CA);
    f.trova<QComboBox>("ComboRuotaSpia").setCurrentIndex(NZ);
    EXPECT_EQ(supporto::RuoteSegnate(f.griglia("FgR")), (std::vector<int>{NZ}));
}

// The window is opened from the main window's toolbar button, so that the number search it opens
// is found as a child of the main window.
TEST(Spie, DoppioClicApreLaRicercaConElaboraTutte) {
    supporto::FinestraPrincipale f(supporto::EstrazioniSpie());
    app::Container& principale = *f.principale;
    auto& pulsante = *principale.findChild<QToolButton*>("CmdSpie");
    EXPECT_EQ(pulsante.toolTip(), "Numeri spia");
    QTest::mouseClick(&pulsante, Qt::LeftButton);
    auto* spie = principale.findChild<tools::Spie*>("Spie");
    ASSERT_NE(spie, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(spie));
    // Values are set directly and editingFinished is emitted by hand, the signal Return would
    // send, so no key events reach this window.
    spie->findChild<QSpinBox*>("SpinColpi")->setValue(2);
    spie->findChild<QScrollBar*>("HsInizio")->setValue(2);
    auto& box = *spie->findChild<QLineEdit*>("TxtSpia");
    box.setText("5");
    emit box.editingFinished();
    auto& g = *spie->findChild<Griglia*>("FgSpie");
    // From draw 2 the only case is draw 3; 10 follows it on Bari.
    ASSERT_EQ(g.testo(1, 1), "10");

    // Double-clicking number 10 on Bari hands the number, the wheel, the range 2–8 and sorte 1 to
    // the number search and runs it, as the checks below trace.
    supporto::DoppioClicCella(g, 1, 1);

    auto* ricerca = principale.findChild<search::RicercaNumeri*>("RicercaNumeri");
    ASSERT_NE(ricerca, nullptr);
    EXPECT_TRUE(ricerca->isVisible());
    auto& fg90 = *ricerca->findChild<Griglia*>("Fg90");
    EXPECT_EQ(supporto::NumeriSegnati(fg90), (std::vector<int>{10}));
    auto& ruote = *ricerca->findChild<Griglia*>("FgR");
    EXPECT_EQ(supporto::RuoteSegnate(ruote), (std::vector<int>{BA}));
    EXPECT_EQ(ricerca->findChild<QComboBox*>("ComboSorte")->currentText(), "1");
    EXPECT_EQ(ricerca->findChild<QScrollBar*>("HsInizio")->value(), 2);
    EXPECT_EQ(ricerca->findChild<QScrollBar*>("HsFine")->value(), 8);
    // "ELABORA TUTTE" done: 10 on Bari in draws 4 and 5 of the range.
    auto& fg2 = *ricerca->findChild<Griglia*>("Fg2");
    EXPECT_EQ(fg2.testo(1, 1), "Bari");
    EXPECT_EQ(fg2.testo(1, 6), "2");
}

// The groups window opens on the figures, at least one number, current delay, over all eleven
// wheels.
TEST(Gruppi, ApreSulleFigureDiTutteLeRuote) {
    Finestra<tools::Gruppi> f(supporto::EstrazioniGruppi());
    EXPECT_EQ(f.finestra->objectName(), "Gruppi");
    EXPECT_EQ(f.finestra->windowTitle(), "Gruppi di numeri");
    EXPECT_EQ(f.trova<QComboBox>("ComboTipo").currentText(), "figure");
    EXPECT_EQ(f.trova<QComboBox>("ComboMinimo").currentText(), "almeno 1");
    EXPECT_EQ(f.trova<QComboBox>("ComboValore").currentText(), "ritardo attuale");
    // Figures 1 to 9 plus the header make 10 rows; group name, its numbers and one column per
    // wheel make 13 columns.
    Griglia& g = f.griglia("FgGruppi");
    ASSERT_EQ(g.righe(), 10);
    ASSERT_EQ(g.colonne(), 13);
    EXPECT_EQ(f.riga("FgGruppi", 0), "Gruppo|Numeri|BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ");
    // Figure 9 on Bari last out in draw 4 (90), on Cagliari in draw 6 (54), on the Nazionale in its last
    // draw (63); a delay counts only the draws of its wheel, so the wheels never drawn have none.
    EXPECT_EQ(f.riga("FgGruppi", 9), "9|9 18 27 36 45 54 63 72 81 90|2|0|0|0|0|0|0|0|0|0|0");
    // Bari: figure 1 the most delayed (red), those out in the last draw the least (blue); all equal: blue.
    EXPECT_EQ(g.testo(1, 2), "3");
    // Text colours rank the values within one wheel's column: most delayed red, least blue, the
    // rest neither; column 4 (FI) has equal values, which come out blue.
    EXPECT_EQ(g.coloreTesto(1, 2), model::Rosso);
    EXPECT_EQ(g.coloreTesto(3, 2), model::Blu);
    EXPECT_NE(g.coloreTesto(2, 2), model::Rosso);
    EXPECT_NE(g.coloreTesto(2, 2), model::Blu);
    EXPECT_EQ(g.coloreTesto(5, 4), model::Blu);
    EXPECT_EQ(g.sfondo(9, 2), model::ColoreVerdeChiaro);
    EXPECT_EQ(g.sfondo(1, 2), model::ColoreArancio) << "out last in draw 3 after one draw: a record";
    EXPECT_EQ(f.testo("LblRiepilogo"),
              "Figure su 11 ruote, dall'estrazione 1 del " + Data(1) + " all'estrazione 6 del " + Data(6) +
                  " (6 estrazioni). Clic su una casella: la ricerca numeri del gruppo su "
                  "quella ruota.");
    // The chance figures match 1 − C(80,5)/C(90,5) ≈ 45,3% for a group of 10: 6 × 0,453 ≈ 3
    // presences, 6 × 5 × 10/90 ≈ 3 numbers drawn, and 0,547/0,453 ≈ 1,2 draws of delay.
    EXPECT_EQ(
        f.testo("LblCaso"),
        "Per puro caso un gruppo di 10 numeri esce con almeno un numero nel 45,3% delle estrazioni: in 6 "
        "estrazioni di una ruota sono circa 3 presenze e 3 numeri estratti, e il ritardo medio fra due "
        "uscite è di 1,2 estrazioni. Sulla Nazionale, estratta solo in 2 di queste estrazioni, le attese "
        "sono "
        "in proporzione.");
}

TEST(Gruppi, TipoMinimoValoreRuoteECopia) {
    Finestra<tools::Gruppi> f(supporto::EstrazioniGruppi());
    Griglia& g = f.griglia("FgGruppi");
    // Index 1 switches to the cadences, ten groups 0 to 9, so 11 rows; cadence 0 is 10, 20, … 90.
    f.trova<QComboBox>("ComboTipo").setCurrentIndex(1);
    EXPECT_EQ(g.righe(), 11);
    EXPECT_EQ(f.riga("FgGruppi", 1).left(25), "0|10 20 30 40 50 60 70 80");
    // Index 2 gives groups named like '1-9 e 90', and ComboMinimo index 1 asks for two of their
    // numbers in the same draw.
    f.trova<QComboBox>("ComboTipo").setCurrentIndex(2);
    f.trova<QComboBox>("ComboMinimo").setCurrentIndex(1);
    // 1-9 and 90, two needed: out on Bari in draws 1 and 2, never since.
    EXPECT_EQ(g.testo(1, 0), "1-9 e 90");
    EXPECT_EQ(g.testo(1, 2), "4");
    EXPECT_EQ(g.sfondo(1, 2), model::ColoreArancio);
    // ComboValore index 3 shows the numbers drawn, the 8 that the copied Bari row lists under
    // Estratti, on a white background; index 1 turns the cell light yellow.
    f.trova<QComboBox>("ComboValore").setCurrentIndex(3);
    EXPECT_EQ(g.testo(1, 2), "8");
    EXPECT_EQ(g.sfondo(1, 2), model::Bianco);
    f.trova<QComboBox>("ComboValore").setCurrentIndex(1);
    EXPECT_EQ(g.sfondo(1, 2), model::ColoreGialloChiaro);

    // Label6 clears the wheels: only the header row remains and the summary is flagged as an
    // error.
    f.premi("Label6");
    EXPECT_EQ(g.righe(), 1);
    EXPECT_EQ(f.testo("LblRiepilogo"), "Nessuna ruota scelta: sceglierne almeno una.");
    EXPECT_TRUE(f.trova<QLabel>("LblRiepilogo").property("errore").toBool());
    // With only Bari and the Nazionale chosen, the grid keeps just those two wheel columns.
    supporto::ClicCella(f.griglia("FgR"), 0, BA);
    supporto::ClicCella(f.griglia("FgR"), 0, NZ);
    EXPECT_EQ(f.riga("FgGruppi", 0), "Gruppo|Numeri|BA|NZ");

    // The copy is in long form, one line per group and wheel with all four values, although the
    // grid shows only the one ComboValore picks.
    f.premi("Command24");
    EXPECT_TRUE(
        platform::TestoDegliAppunti().startsWith("Gruppo\tRuota\tRit.Att\tRit.Max\tPresenze\tEstratti\r"
                                                 "1-9 e 90\tBari\t4\t0\t2\t8\r"
                                                 "1-9 e 90\tNazionale\t2\t0\t0\t0\r"))
        << platform::TestoDegliAppunti().left(120).toStdString();

    // From draw 2: 1-9 and 90 two by two only in draw 2 on Bari.
    f.trova<QScrollBar>("HsInizio").setValue(2);
    // Index 2 shows presences: from draw 2 there is 1 on Bari, against the 2 of the full-range
    // copy.
    f.trova<QComboBox>("ComboValore").setCurrentIndex(2);
    EXPECT_EQ(g.testo(1, 2), "1");
}

// For the circle groups the entries of ComboMinimo follow the size of the group.
TEST(Gruppi, GruppiDelCerchioConIlLoroMinimo) {
    Finestra<tools::Gruppi> f(supporto::EstrazioniGruppi());
    Griglia& g = f.griglia("FgGruppi");
    auto& tipo = f.trova<QComboBox>("ComboTipo");
    auto& minimo = f.trova<QComboBox>("ComboMinimo");
    // The combo index is the TipoGruppi value cast to int, so the enum order matches the combo
    // entries.
    tipo.setCurrentIndex(static_cast<int>(tools::TipoGruppi::Terzine));
    EXPECT_EQ(tipo.currentText(), "terzine");
    ASSERT_EQ(minimo.count(), 3);
    // Thirty triples of numbers 30 apart plus the header make 31 rows.
    EXPECT_EQ(g.righe(), 31);
    EXPECT_EQ(f.riga("FgGruppi", 1).left(21), "01-31-61|1 31 61|2|6|");
    minimo.setCurrentIndex(2);
    // All three numbers among five drawn from ninety is 10/C(90,3) ≈ 0,0085%, shown rounded as
    // 0,0%.
    EXPECT_TRUE(f.testo("LblCaso").startsWith(
        "Per puro caso un gruppo di 3 numeri esce con almeno tre numeri nel 0,0% delle estrazioni"))
        << f.testo("LblCaso").toStdString();
    // Pairs allow two at most: the choice comes down to it.
    tipo.setCurrentIndex(static_cast<int>(tools::TipoGruppi::Diametrali));
    // With only two entries the index 2 chosen above is gone and the combo settles on 'almeno 2';
    // 45 diametral pairs plus the header make 46 rows, ending with 45-90.
    EXPECT_EQ(minimo.count(), 2);
    EXPECT_EQ(minimo.currentText(), "almeno 2");
    EXPECT_EQ(g.righe(), 46);
    EXPECT_EQ(g.testo(45, 0), "45-90");
}

// A single click on a group cell opens the number search on that group's ten numbers and on that
// wheel only, with the range ending at draw 6, the archive's last.
TEST(Gruppi, ClicApreLaRicercaDelGruppo) {
    supporto::FinestraPrincipale f(supporto::EstrazioniGruppi());
    app::Container& principale = *f.principale;
    auto& pulsante = *principale.findChild<QToolButton*>("CmdGruppi");
    EXPECT_EQ(pulsante.toolTip(), "Gruppi di numeri: figure, cadenze, decine, diametrali, terzine…");
    QTest::mouseClick(&pulsante, Qt::LeftButton);
    auto* gruppi = principale.findChild<tools::Gruppi*>("Gruppi");
    ASSERT_NE(gruppi, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gruppi));
    auto& g = *gruppi->findChild<Griglia*>("FgGruppi");
    supporto::ClicCella(g, 9, 3); // figure 9 on Cagliari

    auto* ricerca = principale.findChild<search::RicercaNumeri*>("RicercaNumeri");
    ASSERT_NE(ricerca, nullptr);
    auto& fg90 = *ricerca->findChild<Griglia*>("Fg90");
    EXPECT_EQ(supporto::NumeriSegnati(fg90), (std::vector<int>{9, 18, 27, 36, 45, 54, 63, 72, 81, 90}));
    auto& ruote = *ricerca->findChild<Griglia*>("FgR");
    EXPECT_EQ(supporto::RuoteSegnate(ruote), (std::vector<int>{CA}));
    EXPECT_EQ(ricerca->findChild<QComboBox*>("ComboSorte")->currentText(), "1");
    EXPECT_EQ(ricerca->findChild<QScrollBar*>("HsFine")->value(), 6);
    // The same delays as the cell; the number search's presences count only hits of exactly one number.
    auto& fg2 = *ricerca->findChild<Griglia*>("Fg2");
    EXPECT_EQ(fg2.testo(2, 2), "0");
    EXPECT_EQ(fg2.testo(2, 4), "1");
}
