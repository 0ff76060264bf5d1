/*
 * Drives the number-search window through real mouse clicks on its grids, buttons and tabs, over
 * small in-memory archives, and checks what each action leaves in the grids, labels, colours,
 * progress bar, clipboard and chart. Each test builds a Finestra fixture, which owns a temporary
 * folder, a session loaded with the draws, scripted dialogs and a progress bar, then creates and
 * shows the window. Widgets are reached only by object name, so a renamed control breaks these
 * lookups. The usual order is to pick numbers on Fg90 and wheels on FgR, set the sorte, press a
 * calculation button such as Command6 or Command2, then read the results.
 */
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
#include "platform/Superficie.h"
#include "search/RicercaNumeri.h"
#include "session/Applicazione.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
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

// Text colour expected on cells the window leaves unmarked.
constexpr Colore Nero{0, 0, 0};

// A draw with its own numbers on each listed wheel; the other wheels stay empty.
model::RigaEstrazione Estrazione(int giorno, const std::map<int, std::array<int, 5>>& ruote) {
    model::RigaEstrazione riga;
    // The day becomes a two-digit, zero-padded field: giorno 5 gives "05/01/2020".
    riga.data = QString("%1/01/2020").arg(giorno, 2, 10, QChar('0')).toStdString();
    for (const auto& [w, numeri] : ruote) {
        // The map key is the wheel index; wheels not in the map keep a default-built field.
        riga.ruote[static_cast<std::size_t>(w)] = storage::CampoRuota(numeri);
    }
    return riga;
}

// Eight draws on Bari and Cagliari: with 1, 2 and 3 chosen, Bari hits with a terno in draw 1, ambi in
// draws 2 and 5; Cagliari repeats Bari in draw 2 only. The 7 comes out on Bari in draws 1, 2 and 6 and on
// Cagliari in draw 2; every other wheel has numbers above 80.
std::vector<model::RigaEstrazione> ArchivioPiccolo() {
    // Numbers above 80 can never match the 1, 2, 3 or 7 the tests choose, so only Bari and
    // Cagliari produce hits.
    const std::array<int, 5> neutri{81, 82, 83, 84, 85};
    const std::array<std::array<int, 5>, 8> bari{{{1, 2, 3, 4, 7},
                                                  {1, 2, 30, 40, 7},
                                                  {10, 11, 12, 13, 14},
                                                  {15, 16, 17, 18, 19},
                                                  {2, 3, 60, 61, 62},
                                                  {20, 21, 22, 23, 7},
                                                  {24, 25, 26, 27, 28},
                                                  {31, 32, 33, 34, 35}}};
    std::vector<model::RigaEstrazione> righe;
    for (int i = 0; i < 8; ++i) {
        std::map<int, std::array<int, 5>> ruote;
        // Every wheel starts neutral, then Bari (index 0) takes this draw's row and, in draw 2
        // only (i == 1), Cagliari (index 1) copies Bari.
        for (int w = 0; w < model::NumeroRuote; ++w) {
            ruote[w] = neutri;
        }
        ruote[0] = bari[static_cast<std::size_t>(i)];
        if (i == 1) {
            ruote[1] = bari[1];
        }
        // Draws are numbered from 1, so i = 0 is dated 01/01/2020.
        righe.push_back(Estrazione(i + 1, ruote));
    }
    return righe;
}

// Members are built in declaration order, so the folder exists before the session uses its path,
// and the dialogs and progress bar exist before the window takes them; the window, declared last,
// is destroyed first.
struct Finestra {
    supporto::CartellaProvvisoria cartella;
    session::Applicazione applicazione{cartella / "dati"};
    platform::DialoghiScriptati dialoghi;
    QProgressBar progresso;
    std::unique_ptr<search::RicercaNumeri> finestra;

    // Each fixture gets a fresh copy of the small archive unless a test passes its own draws.
    explicit Finestra(const std::vector<model::RigaEstrazione>& righe = ArchivioPiccolo()) {
        // The archive is replaced before the window is created, so the window reads these draws
        // when it opens; the default test expects HsFine at 8, one per draw.
        applicazione.SostituisciArchivio(model::CaricaArchivioInMemoria(righe, 1));
        finestra = std::make_unique<search::RicercaNumeri>(applicazione, dialoghi, progresso);
        finestra->show();
    }

    // The default type QWidget lets premi click any named control, whatever its class.
    template <typename T = QWidget> T& trova(const char* nome) const {
        return supporto::Trova<T>(*finestra, nome);
    }
    Griglia& griglia(const char* nome) const { return trova<Griglia>(nome); }
    QString etichetta(const char* nome) const { return trova<QLabel>(nome).text(); }
    void premi(const char* nome) const { QTest::mouseClick(&trova(nome), Qt::LeftButton); }

    // A real mouse click on a cell under the fixed rows.
    void clicCella(const char* nome, int riga, int colonna) const {
        supporto::ClicCella(griglia(nome), riga, colonna);
    }
    void scegli(std::initializer_list<int> numeri) const {
        for (int n : numeri) {
            // Maps 1 to 90 onto nine rows of ten: 24 gives row 2, column 3, and 90 gives row 8,
            // column 9.
            clicCella("Fg90", (n - 1) / 10, (n - 1) % 10);
        }
    }
    // The combo lists sorti from 1, so sorte s sits at index s − 1.
    void sorte(int s) const { trova<QComboBox>("ComboSorte").setCurrentIndex(s - 1); }
    void mostraScheda(int indice) const {
        QTabBar* barra = trova<QTabWidget>("SSTab1").tabBar();
        // The click goes to the centre of the tab's rectangle, so the switch passes through the
        // tab bar as a user's click would.
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(indice).center());
    }
    QStringList riga(const char* nome, int r) const {
        QStringList celle;
        // Reads every column of row r; empty cells become empty fields when the tests join them
        // with '|'.
        for (int c = 0; c < griglia(nome).colonne(); ++c) {
            celle << griglia(nome).testo(r, c);
        }
        return celle;
    }
};

} // namespace

TEST(RicercaNumeri, ApreConLeSceltePredefinite) {
    Finestra f;
    EXPECT_EQ(f.finestra->windowTitle(), "Ricerca numeri in verticale");
    Griglia& fgr = f.griglia("FgR");
    EXPECT_EQ(fgr.testo(0, 0), "BA");
    EXPECT_EQ(fgr.testo(0, 10), "NZ");
    EXPECT_EQ(fgr.sfondo(0, 0), model::VerdeSelezione);
    EXPECT_EQ(fgr.sfondo(0, 1), model::Bianco);
    EXPECT_EQ(f.griglia("Fg90").testo(0, 0), "1");
    EXPECT_EQ(f.griglia("Fg90").testo(8, 9), "90");
    EXPECT_EQ(f.trova<QComboBox>("ComboSorte").currentText(), "2");
    EXPECT_EQ(f.trova<QComboBox>("ComboCapo").count(), 91);
    EXPECT_EQ(f.trova<QComboBox>("ComboCapo").currentText(), "0");
    // By default the search range covers the whole archive, draws 1 to 8.
    EXPECT_EQ(f.trova<QScrollBar>("HsInizio").value(), 1);
    EXPECT_EQ(f.trova<QScrollBar>("HsFine").value(), 8);
    EXPECT_EQ(f.etichetta("LabelInizio"), "1 01/01/2020");
    EXPECT_EQ(f.etichetta("LabelFine"), "8 08/01/2020");
    EXPECT_EQ(f.riga("Fgx", 0).join('|'), "Prog|N° Estr|Data Estrazione|Ru|N1|N2|N3|N4|N5|Rit|1|2|3|4|5");
    EXPECT_EQ(f.griglia("Fg2").testo(1, 1), "Bari");
    EXPECT_EQ(f.griglia("Fg2").testo(13, 1), "Selezionate");
    EXPECT_EQ(f.griglia("FgCo").testo(5, 0), "5");
    EXPECT_EQ(f.griglia("FgCo").larghezzaColonna(3), 795) << "800 twips at 15 a pixel";
    EXPECT_EQ(f.griglia("FgCo").allineamento(1, 3), Qt::AlignCenter);
    EXPECT_EQ(f.trova<QToolButton>("Command11").toolTip(), "Resetta");
    EXPECT_EQ(f.trova<QToolButton>("Command63").toolTip(), "Ordina estrazioni crescenti");
    EXPECT_EQ(f.trova<QToolButton>("Command18").toolTip(), "Setta inizio ricerca");
    EXPECT_FALSE(f.trova<QToolButton>("Command24").icon().isNull());
    EXPECT_EQ(f.trova<QPushButton>("Command5").text(), "Calcola sorti");
}

TEST(RicercaNumeri, ClicSuBoardERuoteAlterna) {
    Finestra f;
    Griglia& fg90 = f.griglia("Fg90");
    f.clicCella("Fg90", 2, 3); // 24
    EXPECT_EQ(fg90.sfondo(2, 3), model::GialloSelezione);
    EXPECT_TRUE(fg90.grassetto(2, 3));
    f.clicCella("Fg90", 2, 3);
    EXPECT_EQ(fg90.sfondo(2, 3), model::Bianco);
    EXPECT_FALSE(fg90.grassetto(2, 3));
    f.scegli({5, 90});
    // Command11, tooltip "Resetta", clears every chosen number on the board.
    f.premi("Command11");
    EXPECT_EQ(fg90.sfondo(0, 4), model::Bianco);
    EXPECT_FALSE(fg90.grassetto(8, 9));

    Griglia& fgr = f.griglia("FgR");
    f.clicCella("FgR", 0, 3);
    EXPECT_EQ(fgr.sfondo(0, 3), model::VerdeSelezione);
    f.clicCella("FgR", 0, 0);
    EXPECT_EQ(fgr.sfondo(0, 0), model::Bianco);
    // Label11 selects all eleven wheels and Label6 clears them all, including Bari's default.
    f.premi("Label11");
    for (int w = 0; w < 11; ++w) {
        EXPECT_EQ(fgr.sfondo(0, w), model::VerdeSelezione) << w;
    }
    f.premi("Label6");
    for (int w = 0; w < 11; ++w) {
        EXPECT_EQ(fgr.sfondo(0, w), model::Bianco) << w;
    }
    f.scegli({1, 2});
    f.premi("Command6");
    EXPECT_EQ(f.griglia("Fgx").righe(), 1) << "no wheel selected, no hit";
    EXPECT_EQ(f.etichetta("Label1"), "");
}

TEST(RicercaNumeri, ElaboraElencaColoraERiassume) {
    Finestra f;
    f.scegli({1, 2, 3});
    f.premi("Command6");

    Griglia& fgx = f.griglia("Fgx");
    ASSERT_EQ(fgx.righe(), 4);
    // Draw 1 holds 1, 2 and 3, so the count lands in column "3"; Rit is 0 because no draw precedes
    // the first hit.
    EXPECT_EQ(f.riga("Fgx", 1).join('|'), "1|1|01/01/2020|BA|1|2|3|4|7|0|||1||");
    EXPECT_EQ(f.riga("Fgx", 2).join('|'), "2|2|02/01/2020|BA|1|2|30|40|7|0||1|||");
    // Rit 2 counts draws 3 and 4 between the hits of draws 2 and 5.
    EXPECT_EQ(f.riga("Fgx", 3).join('|'), "3|5|05/01/2020|BA|2|3|60|61|62|2||2|||");

    // Chosen numbers take the colour of the hit's size; the others stay white.
    EXPECT_EQ(fgx.sfondo(1, 4), model::ColoriBase[3]);
    EXPECT_EQ(fgx.sfondo(1, 6), model::ColoriBase[3]);
    EXPECT_EQ(fgx.sfondo(1, 7), model::Bianco);
    EXPECT_EQ(fgx.sfondo(2, 5), model::ColoriBase[2]);
    EXPECT_EQ(fgx.sfondo(2, 6), model::Bianco);
    // Draw 2 follows draw 1: blue text on row 2, the light-orange band over rows 1 and 2.
    for (int c : {1, 2}) {
        EXPECT_EQ(fgx.coloreTesto(2, c), model::Blu) << c;
        EXPECT_EQ(fgx.sfondo(1, c), model::ColoreArancioChiaro) << c;
        EXPECT_EQ(fgx.sfondo(2, c), model::ColoreArancioChiaro) << c;
        EXPECT_EQ(fgx.coloreTesto(1, c), Nero) << c;
        EXPECT_EQ(fgx.coloreTesto(3, c), Nero) << c;
        EXPECT_EQ(fgx.sfondo(3, c), model::Bianco) << c;
    }
    // Column looks.
    EXPECT_EQ(fgx.sfondo(3, 9), model::ColoreAzzurroChiaro);
    EXPECT_TRUE(fgx.grassetto(3, 9));
    EXPECT_EQ(fgx.sfondo(2, 3), model::ColoreVerdeChiaro);
    EXPECT_TRUE(fgx.grassetto(2, 3));
    EXPECT_TRUE(fgx.grassetto(1, 0));
    EXPECT_FALSE(fgx.grassetto(1, 4));
    EXPECT_EQ(fgx.allineamento(1, 2), Qt::AlignCenter);
    EXPECT_NE(fgx.allineamento(1, 0), Qt::AlignCenter);

    EXPECT_EQ(f.etichetta("Label1"), "3");
    EXPECT_EQ(f.etichetta("Label3"), "2");
    EXPECT_EQ(f.etichetta("Label4"), "3");
    EXPECT_EQ(f.etichetta("Label10"), "3");
    // The progress bar advances once per draw searched, ending at 8 of 8.
    EXPECT_EQ(f.progresso.maximum(), 8);
    EXPECT_EQ(f.progresso.value(), 8);

    // Two ambi and a terno: the sorti they contain, the totals row highlighted.
    Griglia& fgco = f.griglia("FgCo");
    EXPECT_EQ(f.riga("FgCo", 1).join('|'), "1|||||");
    EXPECT_EQ(f.riga("FgCo", 2).join('|'), "2|4|2|||");
    // A terno contains 3 estratti, 3 ambi and 1 terno; the two ambi of row 2 contain 4 estratti
    // and 2 ambi, and together they give Tot 7, 5, 1.
    EXPECT_EQ(f.riga("FgCo", 3).join('|'), "3|3|3|1||");
    EXPECT_EQ(f.riga("FgCo", 6).join('|'), "Tot|7|5|1|0|0");
    EXPECT_EQ(fgco.coloreTesto(3, 1), model::Rosso);
    EXPECT_EQ(fgco.sfondo(5, 4), model::ColoreGialloChiaro);
    EXPECT_EQ(fgco.sfondo(3, 3), model::Bianco);
    EXPECT_TRUE(fgco.grassetto(3, 3));
    EXPECT_FALSE(fgco.grassetto(3, 2));
    EXPECT_EQ(fgco.sfondo(6, 2), model::ColoreArancio);
    EXPECT_TRUE(fgco.grassetto(6, 5));

    // "Command5" adds the sorti of the grid to the values already there.
    f.premi("Command5");
    // Pressing Command5 again adds the same counts, so 4 estratti become 8 and 2 ambi become 4.
    EXPECT_EQ(f.riga("FgCo", 2).join('|'), "2|8|4|||");
    EXPECT_EQ(f.riga("FgCo", 6).join('|'), "Tot|14|10|2|0|0");

    // The delay sequence and the chart.
    Griglia& fgnu = f.griglia("FgNu");
    // A header row plus one row per hit record.
    ASSERT_EQ(fgnu.righe(), 4);
    EXPECT_EQ(f.riga("FgNu", 3).join('|'), "5|3|2|1");
    const auto& disegno = f.trova<platform::Superficie>("Picture1").lista();
    EXPECT_EQ(disegno.larghezza, 4);
    EXPECT_EQ(disegno.altezza, 12);
}

TEST(RicercaNumeri, SenzaNumeriNessunRecordEEtichetteVuote) {
    Finestra f;
    f.scegli({1, 2});
    f.premi("Command6");
    ASSERT_EQ(f.etichetta("Label10"), "2");
    // After Command11 clears the board, the next search has no chosen numbers and must blank the
    // previous results.
    f.premi("Command11");
    f.premi("Command6");
    EXPECT_EQ(f.griglia("Fgx").righe(), 1);
    for (const char* nome : {"Label1", "Label3", "Label4", "Label10"}) {
        EXPECT_EQ(f.etichetta(nome), "") << nome;
    }
    EXPECT_EQ(f.riga("FgCo", 2).join('|'), "2|||||");
    EXPECT_EQ(f.riga("FgCo", 6).join('|'), "Tot|||||");
    EXPECT_EQ(f.griglia("FgNu").righe(), 1) << "the previous sequence no longer answers a click";
    EXPECT_TRUE(f.trova<platform::Superficie>("Picture1").lista().elementi.empty());
}

// FgNu is filled while the "Grafico" tab is hidden: its last rows are in sight when the tab opens, after
// every "ELABORA".
TEST(RicercaNumeri, SequenzaMostraLUltimaRigaQuandoSiApreIlGrafico) {
    std::vector<model::RigaEstrazione> righe;
    std::chrono::sys_days giorno{std::chrono::year{1950} / 1 / 1};
    // Every draw contains 1, so with sorte 1 each of the 300 draws gives a row in FgNu, plus the
    // header: 301.
    for (int i = 0; i < 300; ++i, giorno += std::chrono::days{1}) {
        righe.push_back(supporto::Estrazione(model::TestoData(std::chrono::year_month_day{giorno}),
                                             {1, 2, 3, 4, 5}, {0}));
    }
    Finestra f(righe);
    f.sorte(1);
    f.scegli({1});
    Griglia& fgnu = f.griglia("FgNu");
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta);
        f.mostraScheda(0);
        f.premi("Command6");
        ASSERT_EQ(fgnu.righe(), 301);
        f.mostraScheda(1);
        EXPECT_GT(fgnu.verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(fgnu.verticalScrollBar()->value(), fgnu.verticalScrollBar()->maximum());
        // Scrolling back up makes the second pass prove the window scrolls FgNu down again, not
        // that the old position survived.
        fgnu.setRigaInCima(1); // the user scrolls back up before the next search
    }
}

TEST(RicercaNumeri, DueRuoteNellaStessaEstrazioneUnite) {
    Finestra f;
    // Cagliari repeats Bari only in draw 2, so that draw yields two records, BA then CA.
    f.clicCella("FgR", 0, 1); // Cagliari too
    f.scegli({1, 2});
    f.premi("Command6");
    Griglia& fgx = f.griglia("Fgx");
    ASSERT_EQ(fgx.righe(), 4);
    EXPECT_EQ(f.riga("Fgx", 2).mid(0, 4).join('|'), "2|2|02/01/2020|BA");
    EXPECT_EQ(f.riga("Fgx", 3).mid(0, 4).join('|'), "3|2|02/01/2020|CA");
    EXPECT_EQ(fgx.testo(3, 9), "0") << "both records of a draw carry the same delay";
    // Columns 1 and 2 of the first record span two rows; the second record starts no span of its
    // own.
    EXPECT_EQ(fgx.righeUnite(2, 1), 2);
    EXPECT_EQ(fgx.righeUnite(2, 2), 2);
    EXPECT_EQ(fgx.righeUnite(3, 2), 0);
    EXPECT_EQ(fgx.sfondo(3, 1), model::ColoreArancioChiaro);
}

TEST(RicercaNumeri, CapogiocoAggiuntoEEvidenziatoSullaBoard) {
    Finestra f;
    f.sorte(1);
    // ComboCapo starts at "0", so index 7 selects 7.
    f.trova<QComboBox>("ComboCapo").setCurrentIndex(7);
    f.premi("Command6");
    Griglia& fg90 = f.griglia("Fg90");
    EXPECT_EQ(fg90.sfondo(0, 6), model::GialloSelezione);
    EXPECT_TRUE(fg90.grassetto(0, 6));
    ASSERT_EQ(f.griglia("Fgx").righe(), 4);
    // With sorte 1 and only the Capogioco, the hits are draws 1, 2 and 6 on Bari; the last row is
    // draw 6.
    EXPECT_EQ(f.griglia("Fgx").testo(3, 1), "6");

    // With the Capogioco a hit must contain it: the 2 of draw 5 alone does not make an ambo.
    f.scegli({2});
    f.sorte(2);
    f.premi("Command6");
    ASSERT_EQ(f.griglia("Fgx").righe(), 3);
    // Draws 1 and 2 hold both 2 and 7; draw 5 has 2 without 7, so only two rows follow the header.
    EXPECT_EQ(f.griglia("Fgx").testo(2, 1), "2");
}

TEST(RicercaNumeri, ElaboraTutteRiempieEColoraPerRuota) {
    Finestra f;
    f.sorte(1);
    f.scegli({7});
    // The search stops at draw 6, so the delays are counted over six draws.
    f.trova<QScrollBar>("HsFine").setValue(6);
    f.premi("Command2");

    Griglia& fg2 = f.griglia("Fg2");
    // The rarità of both delays after the copy layout's columns: "—" at 0; (18/17)^4 rounds to 1.
    EXPECT_EQ(f.riga("Fg2", 1).join('|'), "|Bari|0|06/01/2020|3|06/01/2020|3|—|1 su 1");
    EXPECT_EQ(f.riga("Fg2", 2).join('|'), "|Cagliari|4|02/01/2020|1|02/01/2020|1|1 su 1|1 su 1");
    // Row 11 never drew 7 in the six draws, so its delay is all 6.
    EXPECT_EQ(fg2.testo(11, 2), "6");
    // Only Bari is selected, so the Selezionate row repeats Bari's values; row 12 stays blank
    // between them.
    EXPECT_EQ(f.riga("Fg2", 13).join('|'), "|Selezionate|0|06/01/2020|3|06/01/2020|3|—|1 su 1");
    EXPECT_EQ(f.riga("Fg2", 12).join('|'), "||||||||");
    // The line under the grid: number 7 came out on Bari and Cagliari only, the longest delay is Cagliari's.
    EXPECT_EQ(f.trova<QLabel>("LabelCaso").text(),
              "Per puro caso, fra 2 elementi seguiti su 6 estrazioni, il ritardo più lungo copre tutte le "
              "estrazioni più di una volta su due: il più alto qui, 4 su Cagliari, è nella norma.");

    // Backgrounds: the delay now running is a record on Cagliari and on the wheels without hits.
    EXPECT_EQ(fg2.sfondo(1, 2), model::ColoreVerdeChiaro);
    EXPECT_EQ(fg2.sfondo(1, 3), model::ColoreVerdeChiaro);
    EXPECT_EQ(fg2.sfondo(2, 2), model::ColoreArancio);
    EXPECT_EQ(fg2.sfondo(5, 2), model::ColoreArancio);
    EXPECT_EQ(fg2.sfondo(13, 2), model::ColoreVerdeChiaro);
    EXPECT_EQ(fg2.sfondo(1, 4), model::ColoreGialloChiaro);
    EXPECT_EQ(fg2.sfondo(13, 5), model::ColoreGialloChiaro);
    EXPECT_EQ(fg2.sfondo(12, 3), model::Bianco);
    EXPECT_TRUE(fg2.grassetto(1, 2));
    EXPECT_TRUE(fg2.grassetto(13, 6));
    EXPECT_FALSE(fg2.grassetto(1, 3));

    // Extremes over the wheels: largest red, smallest blue, the Selezionate row never marked.
    struct Caso {
        int riga, colonna;
        Colore atteso;
    };
    const Caso casi[] = {{1, 2, model::Blu},    {2, 2, Nero},         {3, 2, model::Rosso},
                         {11, 2, model::Rosso}, {1, 4, model::Rosso}, {2, 4, Nero},
                         {4, 4, model::Blu},    {1, 6, model::Rosso}, {2, 6, Nero},
                         {10, 6, model::Blu},   {13, 2, Nero},        {13, 4, Nero}};
    for (const Caso& c : casi) {
        EXPECT_EQ(fg2.coloreTesto(c.riga, c.colonna), c.atteso) << c.riga << "," << c.colonna;
    }

    // Priming the clipboard with other text proves that Command4 wrote the table instead of
    // leaving old content.
    platform::CopiaNegliAppunti("altro");
    f.premi("Command4");
    const QString appunti = platform::TestoDegliAppunti();
    EXPECT_TRUE(appunti.startsWith("  \tRuota              \tRit.Att      \t")) << appunti.toStdString();
    EXPECT_TRUE(appunti.contains("\r\tBari\t0\t06/01/2020\t3\t06/01/2020\t3\t—\t1 su 1\r"))
        << appunti.toStdString();
}

TEST(RicercaNumeri, CopiaOrdinamentoEGraficoCliccato) {
    Finestra f;
    f.scegli({1, 2, 3});
    f.premi("Command6");

    platform::CopiaNegliAppunti("altro");
    f.premi("Command24");
    EXPECT_EQ(platform::TestoDegliAppunti(),
              "Prog\tN° Estr\tData Estrazione\tRu\tN1\tN2\tN3\tN4\tN5\tRit\t1\t2\t3\t4\t5\r"
              "1\t1\t01/01/2020\tBA\t1\t2\t3\t4\t7\t0\t\t\t1\t\t\r"
              "2\t2\t02/01/2020\tBA\t1\t2\t30\t40\t7\t0\t\t1\t\t\t\r"
              "3\t5\t05/01/2020\tBA\t2\t3\t60\t61\t62\t2\t\t2\t\t\t");

    const platform::ListaDisegno prima = f.trova<platform::Superficie>("Picture1").lista();
    // Command42 lists the records in descending order, putting draw 5's record first; Command63
    // restores ascending order.
    f.premi("Command42");
    Griglia& fgx = f.griglia("Fgx");
    EXPECT_EQ(fgx.testo(1, 0), "3");
    EXPECT_EQ(fgx.sfondo(3, 6), model::ColoriBase[3]) << "cells keep their looks";
    EXPECT_EQ(f.etichetta("Label3"), "2");
    EXPECT_EQ(f.etichetta("Label4"), "3");
    EXPECT_EQ(f.etichetta("Label10"), "3");
    // Re-sorting the list leaves the chart's elements unchanged in number.
    EXPECT_EQ(f.trova<platform::Superficie>("Picture1").lista().elementi.size(), prima.elementi.size());
    f.premi("Command63");
    EXPECT_EQ(fgx.testo(1, 0), "1");

    // A click on the second row of the sequence: hits of draws 2 and 5, bars at 2 − 1 and 5 − 1.
    f.mostraScheda(1);
    // Row 2 of FgNu is clicked after the Grafico tab is shown, so the cell is visible to the
    // mouse.
    f.clicCella("FgNu", 2, 0);
    EXPECT_EQ(f.etichetta("Label3"), "2");
    EXPECT_EQ(f.etichetta("Label10"), "2");
    const platform::ListaDisegno& dopo = f.trova<platform::Superficie>("Picture1").lista();
    EXPECT_EQ(dopo.larghezza, 4);
    EXPECT_EQ(dopo.altezza, 12);
    const platform::Linea barra{4, 12, 4, 10, model::Bianco};
    const platform::Testo valore{4, 10, "2", model::Bianco, platform::Ancoraggio::SopraCentro};
    EXPECT_NE(
        std::find(dopo.elementi.begin(), dopo.elementi.end(), decltype(dopo.elementi)::value_type(barra)),
        dopo.elementi.end());
    EXPECT_NE(
        std::find(dopo.elementi.begin(), dopo.elementi.end(), decltype(dopo.elementi)::value_type(valore)),
        dopo.elementi.end());
}

TEST(RicercaNumeri, RiletturaDellArchivioAdOgniCalcolo) {
    Finestra f;
    f.scegli({1, 2});
    f.premi("Command6");
    ASSERT_EQ(f.griglia("Fgx").righe(), 3);
    auto righe = ArchivioPiccolo();
    // Draw 7 now holds 1 and 2 on Bari only; the second search must find it, showing that each
    // calculation reads the archive afresh.
    righe[6] = Estrazione(7, {{0, {1, 2, 50, 51, 52}}});
    f.applicazione.SostituisciArchivio(model::CaricaArchivioInMemoria(righe, 1));
    f.premi("Command6");
    ASSERT_EQ(f.griglia("Fgx").righe(), 4);
    EXPECT_EQ(f.griglia("Fgx").testo(3, 1), "7");
    EXPECT_EQ(f.etichetta("Label4"), "1");
}

TEST(RicercaNumeri, OltreDiecimilaRigheAvvisaESiFerma) {
    std::vector<model::RigaEstrazione> righe;
    std::chrono::sys_days giorno{std::chrono::year{1950} / 1 / 1};
    // 5001 draws, with Bari and Cagliari both selected, would give more than 10000 records.
    for (int i = 0; i < 5001; ++i, giorno += std::chrono::days{1}) {
        righe.push_back(supporto::Estrazione(model::TestoData(std::chrono::year_month_day{giorno}),
                                             {1, 2 + i % 80, 83, 84, 85}));
    }
    Finestra f(righe);
    f.clicCella("FgR", 0, 1);
    f.sorte(1);
    f.scegli({1});
    // Emptying the dialog log leaves only the warning raised by this search to be counted.
    f.dialoghi.svuota();
    f.premi("Command6");

    const auto messaggi = f.dialoghi.messaggi();
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].testo,
              "Attenzione, le righe della tabella sono più di 10000, ridefinire i parametri della ricerca");
    EXPECT_EQ(messaggi[0].titolo, "Avviso");
    EXPECT_EQ(messaggi[0].icona, platform::Icona::Critica);
    Griglia& fgx = f.griglia("Fgx");
    // Two records per draw mean the list stops at record 10000, from draw 5000, and draw 5001 is
    // never listed.
    ASSERT_EQ(fgx.righe(), 10001);
    EXPECT_EQ(fgx.testo(10000, 0), "10000");
    EXPECT_EQ(fgx.testo(10000, 1), "5000");
    EXPECT_EQ(fgx.sfondo(10000, 4), model::ColoriBase[1]);
    for (const char* nome : {"Label1", "Label3", "Label4", "Label10"}) {
        EXPECT_EQ(f.etichetta(nome), "") << nome;
    }
    // When the limit is hit, the summary labels, the sequence and the totals are left empty.
    EXPECT_EQ(f.griglia("FgNu").righe(), 1);
    EXPECT_EQ(f.riga("FgCo", 6).join('|'), "Tot|||||");

    // Command8 moves the list's top row close to the end and Command21 brings it back to row 1.
    f.premi("Command8");
    EXPECT_GT(fgx.rigaInCima(), 9900);
    f.premi("Command21");
    EXPECT_EQ(fgx.rigaInCima(), 1);
}

TEST(RicercaNumeri, ApertaDallaFinestraPrincipaleUsaLaSuaBarraDiProgresso) {
    supporto::FinestraPrincipale f(ArchivioPiccolo());
    app::Container& principale = *f.principale;
    // Command3 on the main window opens the search window as its child named "RicercaNumeri".
    QTest::mouseClick(principale.findChild<QToolButton*>("Command3"), Qt::LeftButton);
    auto* ricerca = principale.findChild<search::RicercaNumeri*>("RicercaNumeri");
    ASSERT_NE(ricerca, nullptr);
    EXPECT_TRUE(ricerca->isVisible());
    ricerca->findChild<QComboBox*>("ComboSorte")->setCurrentIndex(0);
    // Colouring the cell of 7 yellow directly counts as choosing it: 7 is on Bari in draws 1, 2
    // and 6, hence Label10 shows 3.
    ricerca->findChild<Griglia*>("Fg90")->setSfondo(0, 6, model::GialloSelezione);
    QTest::mouseClick(ricerca->findChild<QPushButton*>("Command6"), Qt::LeftButton);
    EXPECT_EQ(ricerca->findChild<QLabel*>("Label10")->text(), "3");
    // When opened from the main window, the search advances the main window's progress bar, one
    // step per each of the 8 draws.
    EXPECT_EQ(principale.barraProgresso()->maximum(), 8);
    EXPECT_EQ(principale.barraProgresso()->value(), 8);
}
