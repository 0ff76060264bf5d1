// The quadratures and generated-pairs windows, and the main window's buttons of the four tools.

#include "ClicGriglia.h"
#include "Controlli.h"
#include "FinestreInMemoria.h"
#include "Supporto.h"

#include "app/Container.h"
#include "model/Colori.h"
#include "platform/Appunti.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "session/Applicazione.h"
#include "tools/Ambetti_Generazioni.h"
#include "tools/Quadrature.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using platform::Griglia;

namespace {

// Plain colours compared with the backgrounds of the corner edits and the text colour of the
// result labels.
const QColor Bianco(255, 255, 255);
const QColor Giallo(255, 255, 0);
const QColor Azzurro(0, 255, 255);
const QColor Nero(0, 0, 0);
const QColor Rosso(255, 0, 0);

struct FinestraQuadrature {
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    // Built after dialoghi and guida, which it takes in its constructor.
    tools::Quadrature finestra{dialoghi, guida};

    FinestraQuadrature() {
        finestra.show();
        finestra.activateWindow();
        // The window must be active before the clicks and keystrokes below are sent to it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
    }
    template <typename T = QWidget> T& trova(const QString& nome) {
        return supporto::Trova<T>(finestra, nome);
    }
    QLineEdit& angolo(int i) { return trova<QLineEdit>(QStringLiteral("TxtQ_%1").arg(i)); }
    QString valore(const char* nome) { return trova<QLabel>(nome).text(); }
    // QPalette::Base is the background the line edit paints behind its text.
    QColor sfondo(int i) { return angolo(i).palette().color(QPalette::Base); }
    QColor colore(const char* nome) { return trova<QLabel>(nome).palette().color(QPalette::WindowText); }
    Griglia& fg1() { return trova<Griglia>("Fg1"); }
    void calcola() { QTest::mouseClick(&trova("Command1"), Qt::LeftButton); }
};

TEST(Quadrature, NumeriInizialiESomme) {
    FinestraQuadrature f;
    EXPECT_EQ(f.finestra.windowTitle(), "Quadrature");
    EXPECT_EQ(f.angolo(1).text(), "10");
    EXPECT_EQ(f.angolo(4).text(), "40");
    EXPECT_FALSE(f.trova<QListWidget>("List1").isVisible());
    EXPECT_EQ(f.trova<QListWidget>("List1").count(), 90);
    EXPECT_EQ(f.fg1().testo(0, 0), "Somma / Distanza            ");
    EXPECT_EQ(f.fg1().testo(7, 0), "Distanza orizzontale 1");
    EXPECT_EQ(f.fg1().testo(7, 1), "N1 N2");
    EXPECT_EQ(f.fg1().testo(7, 3), "") << "nothing computed before the first request";

    // The corners open at 10, 20, 30 and 40. Sums and differences pair them up: SO1 = 10 + 20 =
    // 30, Sv1 = 10 + 30 = 40, SD1 = 10 + 40 = 50, DO1 = 20 − 10 = 10, Dv1 = 30 − 10 = 20, DD1 = 40
    // − 10 = 30, DD2 = 30 − 20 = 10.
    f.calcola();
    const std::pair<const char*, const char*> attesi[] = {
        {"LblSO1", "30"}, {"LblSO2", "70"}, {"LblSv1", "40"}, {"LblSv2", "60"}, {"LblSD1", "50"},
        {"LblSD2", "50"}, {"LblDO1", "10"}, {"LblDO2", "10"}, {"LblDv1", "20"}, {"LblDv2", "20"},
        {"LblDD1", "30"}, {"LblDD2", "10"}, {"LblTS", "10"}};
    for (const auto& [nome, valore] : attesi) {
        EXPECT_EQ(f.valore(nome), valore) << nome;
    }
    // Row 12 pairs corners 2 and 3: 30 − 20 = 10.
    EXPECT_EQ(f.fg1().testo(12, 2), "20 30");
    EXPECT_EQ(f.fg1().testo(12, 3), "10");
}

TEST(Quadrature, AngoliDallElencoEDoppioClic) {
    FinestraQuadrature f;
    QTest::mouseClick(&f.angolo(2), Qt::LeftButton);
    EXPECT_TRUE(f.trova<QListWidget>("List1").isVisible());
    EXPECT_EQ(f.sfondo(2), Giallo);
    EXPECT_EQ(f.sfondo(1), Bianco);
    // Keystrokes reach the corner but leave its text at 20; only the list sets a corner.
    QTest::keyClicks(&f.angolo(2), "55");
    EXPECT_EQ(f.angolo(2).text(), "20") << "the corners take no typing";

    QListWidget& elenco = f.trova<QListWidget>("List1");
    QListWidgetItem* novanta = elenco.item(89);
    elenco.scrollToItem(novanta);
    // The item is scrolled into view first, so its rectangle lies inside the viewport that
    // receives the click.
    QTest::mouseClick(elenco.viewport(), Qt::LeftButton, {}, elenco.visualItemRect(novanta).center());
    EXPECT_EQ(f.angolo(2).text(), "90");
    EXPECT_FALSE(elenco.isVisible());
    // Picking 90 recomputes at once: 10 + 90 = 100, which counts as 100 − 90 = 10, and 90 − 10 =
    // 80 is counted as 90 − 80 = 10.
    EXPECT_EQ(f.valore("LblSO1"), "10") << "100 on the circle";
    EXPECT_EQ(f.valore("LblDO1"), "10") << "80 folds to 10";

    QTest::mouseDClick(&f.angolo(1), Qt::LeftButton);
    EXPECT_EQ(f.angolo(1).text(), "");
    EXPECT_EQ(f.valore("LblSO1"), "10") << "not recomputed until asked";
    f.calcola();
    // With corner 1 empty: 0 + 90 = 90, and Dv1 = 30 − 0 = 30.
    EXPECT_EQ(f.valore("LblSO1"), "90") << "an empty corner counts 0";
    EXPECT_EQ(f.valore("LblDv1"), "30");
    EXPECT_EQ(f.fg1().testo(1, 2), " 90");
}

TEST(Quadrature, ClicSullaTabellaEReset) {
    FinestraQuadrature f;
    f.calcola();
    // Row 5 highlights corners 1 and 4 and reddens LblSD1, their sum. Row 9 moves the highlight to
    // corners 1 and 3 and the red to LblDv1.
    supporto::ClicCella(f.fg1(), 5, 0);
    EXPECT_EQ(f.sfondo(1), Azzurro);
    EXPECT_EQ(f.sfondo(4), Azzurro);
    EXPECT_EQ(f.sfondo(2), Bianco);
    EXPECT_EQ(f.colore("LblSD1"), Rosso);
    supporto::ClicCella(f.fg1(), 9, 0);
    EXPECT_EQ(f.sfondo(1), Azzurro);
    EXPECT_EQ(f.sfondo(3), Azzurro);
    EXPECT_EQ(f.sfondo(4), Bianco);
    EXPECT_EQ(f.colore("LblSD1"), Nero);
    EXPECT_EQ(f.colore("LblDv1"), Rosso);
    // Command2 clears the colours but keeps the corner numbers.
    QTest::mouseClick(&f.trova("Command2"), Qt::LeftButton);
    EXPECT_EQ(f.sfondo(1), Bianco);
    EXPECT_EQ(f.colore("LblDv1"), Nero);
    EXPECT_EQ(f.angolo(1).text(), "10") << "the numbers stay";
}

TEST(Quadrature, AngoloNonValidoNonSiCalcola) {
    // A fresh window for each text keeps the count of messages at zero before the failing request.
    for (const char* testo : {"abc", "0", "91", "12x"}) {
        FinestraQuadrature f;
        f.calcola();
        f.angolo(3).setText(testo);
        f.calcola();
        ASSERT_EQ(f.dialoghi.messaggi().size(), 1u) << testo;
        EXPECT_TRUE(f.dialoghi.messaggi()[0].testo.contains("E3")) << testo;
        EXPECT_EQ(f.dialoghi.messaggi()[0].icona, platform::Icona::Esclamazione);
        // The first request filled the results; the failing one must empty them, not leave the old
        // values.
        EXPECT_EQ(f.valore("LblSO1"), "") << "nothing is left from a half-read square";
        EXPECT_EQ(f.fg1().testo(1, 3), "");
    }
    FinestraQuadrature f;
    // Blanks count as an empty corner, so Sv1 = 10 + 0 = 10.
    f.angolo(3).setText("  ");
    f.calcola();
    EXPECT_TRUE(f.dialoghi.messaggi().empty()) << "blanks are an empty corner";
    EXPECT_EQ(f.valore("LblSv1"), "10");
}

struct FinestraAmbetti {
    platform::Guida guida;
    tools::Ambetti_Generazioni finestra{guida};

    FinestraAmbetti() { finestra.show(); }
    template <typename T = QWidget> T& trova(const char* nome) { return supporto::Trova<T>(finestra, nome); }
    Griglia& griglia(const char* nome) { return trova<Griglia>(nome); }
    void scegli(std::initializer_list<int> numeri) {
        for (int n : numeri) {
            // The 90-number board has 10 per row: 90 maps to row 8, column 9 and 10 to row 0,
            // column 9.
            supporto::ClicCella(griglia("Fg90"), (n - 1) / 10, (n - 1) % 10);
        }
    }
    QStringList riga(int r) {
        QStringList celle;
        // Only the first four columns of Fg1 are read.
        for (int c = 0; c < 4; ++c) {
            celle << griglia("Fg1").testo(r, c);
        }
        return celle;
    }
};

TEST(Ambetti, SceltaEGenerazione) {
    FinestraAmbetti f;
    EXPECT_EQ(f.finestra.windowTitle(), "Generazione di ambetti");
    EXPECT_EQ(f.griglia("Fg1").testo(0, 0), " Prog ");
    f.scegli({11, 10});
    EXPECT_EQ(f.griglia("Fg90").sfondo(0, 9), model::GialloSelezione);
    EXPECT_TRUE(f.griglia("Fg90").grassetto(0, 9));
    ASSERT_EQ(f.griglia("FgN").righe(), 3);
    // 11 is clicked before 10, yet FgN lists 10 first.
    EXPECT_EQ(f.griglia("FgN").testo(1, 1), "10") << "picks in board order";
    EXPECT_EQ(f.griglia("FgN").testo(2, 0), "2");
    ASSERT_EQ(f.griglia("Fg1").righe(), 3);
    EXPECT_EQ(f.riga(1).join(' '), "1 1-2 10 12");
    EXPECT_EQ(f.riga(2).join(' '), "2 1-2 11 9");
    EXPECT_EQ(f.trova<QLabel>("Label2").text(), "2");
    EXPECT_EQ(f.griglia("Fg1").sfondo(1, 2), model::ColoreGiallo);
    EXPECT_TRUE(f.griglia("Fg1").grassetto(2, 3));
    EXPECT_EQ(f.griglia("Fg1").sfondo(1, 1), model::Bianco);

    // The clipboard is filled beforehand, so the check proves Command24 wrote it.
    platform::CopiaNegliAppunti("altro");
    QTest::mouseClick(&f.trova("Command24"), Qt::LeftButton);
    // Tabs separate cells and \r separates rows; the headers keep their padding.
    EXPECT_EQ(platform::TestoDegliAppunti(), " Prog \tCoppia\tN1  \tN2  \r1\t1-2\t10\t12\r2\t1-2\t11\t9");

    // A second click on 10 unmarks it, leaving one pick: Fg1 keeps only its header and the count
    // drops to 0.
    f.scegli({10});
    EXPECT_EQ(f.griglia("Fg1").righe(), 1);
    EXPECT_EQ(f.trova<QLabel>("Label2").text(), "0") << "one pick makes no pair";
}

TEST(Ambetti, NumeriOrdinati) {
    FinestraAmbetti f;
    QCheckBox& ordinati = f.trova<QCheckBox>("Check1");
    // The click at x = 8 lands on the check box's indicator rather than on its text.
    QTest::mouseClick(&ordinati, Qt::LeftButton, {}, QPoint(8, ordinati.height() / 2));
    ASSERT_TRUE(ordinati.isChecked());
    f.scegli({40, 5});
    ASSERT_EQ(f.griglia("Fg1").righe(), 5);
    EXPECT_EQ(f.riga(3).join(' '), "3 1-2 6 40");
    EXPECT_EQ(f.riga(4).join(' '), "4 1-2 4 40");
}

TEST(Ambetti, UndicesimoNumeroRifiutatoECancella) {
    FinestraAmbetti f;
    f.scegli({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const QString conteggio = f.trova<QLabel>("Label2").text();
    EXPECT_EQ(f.trova<QLabel>("LabelAvviso").text(), "");
    // An eleventh pick is refused: its cell stays white, FgN keeps a header plus ten rows, the
    // count is unchanged and a warning appears.
    f.scegli({90});
    EXPECT_EQ(f.griglia("Fg90").sfondo(8, 9), model::Bianco);
    EXPECT_EQ(f.griglia("FgN").righe(), 11);
    EXPECT_EQ(f.trova<QLabel>("Label2").text(), conteggio);
    EXPECT_EQ(f.trova<QLabel>("LabelAvviso").text(), "Si possono scegliere al massimo 10 numeri.");
    // Unmarking 1 frees a place, so 90 is accepted and listed last, on row 10.
    f.scegli({1, 90});
    EXPECT_EQ(f.griglia("Fg90").sfondo(0, 0), model::Bianco);
    EXPECT_EQ(f.griglia("Fg90").sfondo(8, 9), model::GialloSelezione);
    EXPECT_EQ(f.griglia("FgN").testo(10, 1), "90");

    QTest::mouseClick(&f.trova("Command2"), Qt::LeftButton);
    EXPECT_EQ(f.griglia("Fg90").sfondo(8, 9), model::Bianco);
    EXPECT_FALSE(f.griglia("Fg90").grassetto(8, 9));
    EXPECT_EQ(f.griglia("FgN").righe(), 1);
    EXPECT_EQ(f.griglia("Fg1").righe(), 1);
    // After Command2 the count is empty, not "0" as with a single pick.
    EXPECT_EQ(f.trova<QLabel>("Label2").text(), "");
}

TEST(Strumenti, LaFinestraPrincipaleApreIQuattroStrumenti) {
    supporto::FinestraPrincipale f(supporto::EstrazioniConsecutive(30));
    app::Container& principale = *f.principale;
    const std::pair<const char*, const char*> strumenti[] = {{"cMD_eSTRAZIONI", "TrovaNumeriFrm"},
                                                             {"Cmd_TabAnalitico", "TabelloneTutte"},
                                                             {"Command7", "Quadrature"},
                                                             {"Command8", "Ambetti_Generazioni"}};
    for (const auto& [pulsante, finestra] : strumenti) {
        auto* b = principale.findChild<QToolButton*>(pulsante);
        ASSERT_NE(b, nullptr) << pulsante;
        EXPECT_TRUE(b->isEnabled()) << pulsante;
        QTest::mouseClick(b, Qt::LeftButton);
        QWidget* aperta = principale.findChild<QWidget*>(finestra);
        ASSERT_NE(aperta, nullptr) << finestra;
        EXPECT_TRUE(aperta->isVisible()) << finestra;
        // A second click on the same button must not build a second window of that name.
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(principale.findChildren<QWidget*>(finestra).size(), 1)
            << "opened once, then brought forward";
    }
    // Help from the Quadrature window opens its own topic, and that topic must exist in the guide.
    QTest::mouseClick(principale.findChild<QWidget*>("Quadrature")->findChild<QToolButton*>("CmDHelp"),
                      Qt::LeftButton);
    EXPECT_EQ(f.guida.argomentoAperto(), tools::Quadrature::ArgomentoGuida);
    EXPECT_TRUE(platform::Guida::esisteArgomento(tools::Quadrature::ArgomentoGuida));
}

} // namespace
