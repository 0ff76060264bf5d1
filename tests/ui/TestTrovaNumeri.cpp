// The find-numbers window on a small hand-made archive, driven through its object names.

#include "ClicGriglia.h"
#include "Controlli.h"
#include "FinestreInMemoria.h"
#include "Supporto.h"

#include "model/Colori.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "search/RitardiTabella.h"
#include "search/TrovaNumeriFrm.h"
#include "session/Applicazione.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>

using model::Colore;
using platform::Griglia;

namespace {

// Indices into riga.ruote and into the wheel rows and columns of the grids.
constexpr int BA = 0;
constexpr int CA = 1;
constexpr int FI = 2;

// 25 draws from 01/02/2001; every wheel but the Nazionale (never drawn) holds 81..85, except that the
// 11 comes out on Bari in draw 3 and draw 25 (the last) brings 10 and 20 on Bari and Cagliari and the
// 10 alone on Firenze.
std::vector<model::RigaEstrazione> Archivio() {
    std::vector<model::RigaEstrazione> righe;
    for (int d = 1; d <= 25; ++d) {
        char data[11];
        // For d = 3 this gives "03/02/2001"; the buffer holds the ten characters plus the
        // terminator.
        std::snprintf(data, sizeof data, "%02d/02/2001", d);
        model::RigaEstrazione riga =
            supporto::Estrazione(data, {81, 82, 83, 84, 85}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        if (d == 3) {
            // Bari's first number becomes 11, so 11 is last drawn on Bari in draw 3.
            riga.ruote[BA] = storage::CampoRuota({11, 81, 82, 83, 84});
        }
        if (d == 25) {
            riga.ruote[BA] = storage::CampoRuota({10, 20, 30, 40, 50});
            riga.ruote[CA] = storage::CampoRuota({10, 20, 31, 41, 51});
            riga.ruote[FI] = storage::CampoRuota({10, 32, 42, 52, 62});
        }
        righe.push_back(riga);
    }
    return righe;
}

// Members are destroyed in reverse order, so the window goes first, before the application and
// dialogs it was built with, and the temporary folder goes last, after everything stored in it.
struct Finestra {
    supporto::CartellaProvvisoria cartella;
    session::Applicazione applicazione{cartella / "dati"};
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    std::unique_ptr<search::TrovaNumeriFrm> finestra;

    Finestra() {
        // The archive is replaced before the window is built, so the window opens already showing
        // it.
        applicazione.SostituisciArchivio(model::CaricaArchivioInMemoria(Archivio(), 1));
        finestra = std::make_unique<search::TrovaNumeriFrm>(applicazione, dialoghi, guida);
        finestra->show();
    }
    template <typename T = QWidget> T& trova(const char* nome) const {
        return supporto::Trova<T>(*finestra, nome);
    }
    Griglia& griglia(const char* nome) const { return trova<Griglia>(nome); }
    void premi(const char* nome) const { QTest::mouseClick(&trova(nome), Qt::LeftButton); }
    void segna(std::initializer_list<int> numeri) const {
        for (int n : numeri) {
            // The board has ten numbers per row: n sits at row (n-1)/10 and column (n-1)%10, so 20
            // is at (1, 9) and 90 at (8, 9).
            supporto::ClicCella(griglia("Fgn"), (n - 1) / 10, (n - 1) % 10);
        }
    }
    // Row 0 of Fg1 holds positions and column 0 holds wheel names, so a wheel's row is ruota+1 and
    // a position's column is its number 1..5.
    Colore cella(int ruota, int posizione) const { return griglia("Fg1").sfondo(ruota + 1, posizione); }
    // FgR has one row per number (row 0 is the header) and column 0 holds the number, so a wheel's
    // column is ruota+1.
    QString ritardo(int numero, int ruota) const { return griglia("FgR").testo(numero, ruota + 1); }
};

TEST(TrovaNumeri, ApreAllUltimaEstrazioneConIRitardi) {
    Finestra f;
    EXPECT_EQ(f.finestra->windowTitle(), "Trova Numeri");
    // The scroll bar runs over the 25 draws and opens on the last.
    EXPECT_EQ(f.trova<QScrollBar>("Hs1").maximum(), 25);
    EXPECT_EQ(f.trova<QScrollBar>("Hs1").value(), 25);
    EXPECT_EQ(f.trova<QLabel>("Label1").text(), "25 del 25/02/2001");
    Griglia& fg1 = f.griglia("Fg1");
    EXPECT_EQ(fg1.testo(0, 1), "1");
    EXPECT_EQ(fg1.testo(1, 0), "Ba");
    EXPECT_EQ(fg1.testo(11, 0), "Nz");
    // Bari's second number in draw 25 is 20.
    EXPECT_EQ(fg1.testo(1, 2), "20");
    EXPECT_EQ(fg1.testo(11, 1), "") << "the Nazionale not drawn that day: empty, not 0";
    EXPECT_EQ(fg1.coloreTesto(3, 0), (Colore{0, 128, 0}));
    EXPECT_EQ(fg1.coloreTesto(3, 4), model::Blu);
    EXPECT_EQ(f.griglia("Fgn").testo(8, 9), "90");
    EXPECT_EQ(f.trova<QComboBox>("ComboSM").count(), 5);
    // The sorte index is sorte-1, so text "1" means the lowest sorte.
    EXPECT_EQ(f.trova<QComboBox>("ComboSM").currentText(), "1");
    EXPECT_EQ(f.trova<QToolButton>("CmdNavigazione_0").toolTip(), "Ricera per data");

    Griglia& fgR = f.griglia("FgR");
    // One header row plus the 90 numbers.
    ASSERT_EQ(fgR.righe(), 91);
    EXPECT_EQ(fgR.testo(0, 0), "Pr ");
    EXPECT_EQ(fgR.testo(0, 11), "NZ");
    EXPECT_EQ(fgR.testo(10, 0), "10");
    EXPECT_EQ(f.ritardo(10, BA), "0");
    // 11 was last seen on Bari in draw 3, shown draw 25: 25 - 3 = 22.
    EXPECT_EQ(f.ritardo(11, BA), "22");
    // 81 was last on Bari in draw 24, one draw before the one shown.
    EXPECT_EQ(f.ritardo(81, BA), "1");
    EXPECT_EQ(f.ritardo(10, 3), "-") << "never drawn up to the shown draw";
    EXPECT_EQ(f.ritardo(81, model::RuotaNazionale), "-");
}

// One highlighting case: the sorte chosen, whether Check1 is ticked, whether Cagliari is selected,
// and the background expected on Bari, Cagliari and Firenze.
struct CasoEvidenza {
    int sorte;
    bool sfondoDiverso;
    bool cagliariSelezionata;
    Colore ba, ca, fi;
};

TEST(TrovaNumeri, EvidenziaDoveEsceLaSorteMinima) {
    const Colore Giallo = model::GialloSelezione;
    const Colore Verde = model::VerdeSelezione;
    const Colore Bianco = model::Bianco;
    // With 10, 20 and 90 marked, draw 25 matches two numbers on Bari and Cagliari and one on
    // Firenze, so sorte 1 lights all three, sorte 2 only Bari and Cagliari, and sorte 3 none; the
    // ticked box turns the highlight green, except on the unselected Cagliari in the last case.
    const CasoEvidenza casi[] = {
        {1, false, true, Giallo, Giallo, Giallo}, {2, false, true, Giallo, Giallo, Bianco},
        {3, false, true, Bianco, Bianco, Bianco}, {1, true, true, Verde, Verde, Verde},
        {2, true, false, Verde, Giallo, Bianco},
    };
    for (const auto& c : casi) {
        Finestra f;
        // Set before marking, so the highlight is worked out with this selection.
        f.applicazione.filtri.RuoteSelezionate[CA] = c.cagliariSelezionata;
        f.trova<QComboBox>("ComboSM").setCurrentIndex(c.sorte - 1);
        if (c.sfondoDiverso) {
            QCheckBox& check = f.trova<QCheckBox>("Check1");
            // Clicks 8 pixels from the left edge at mid height; the assertion then confirms the
            // box really toggled.
            QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(8, check.height() / 2));
            ASSERT_TRUE(check.isChecked());
        }
        f.segna({10, 20, 90});
        EXPECT_EQ(f.griglia("Fgn").sfondo(0, 9), model::VerdeSelezione);
        // In draw 25, Bari holds 10 and 20 at positions 1 and 2, Cagliari holds 20 at position 2,
        // and Firenze holds 10 at position 1.
        EXPECT_EQ(f.cella(BA, 1), c.ba) << "sorte " << c.sorte;
        EXPECT_EQ(f.cella(BA, 2), c.ba) << "sorte " << c.sorte;
        EXPECT_EQ(f.cella(CA, 2), c.ca) << "sorte " << c.sorte;
        EXPECT_EQ(f.cella(FI, 1), c.fi) << "sorte " << c.sorte;
        EXPECT_EQ(f.cella(BA, 3), Bianco) << "an unmarked number stays white";
    }
}

TEST(TrovaNumeri, NumeriEstrattiEReset) {
    Finestra f;
    f.premi("Command33");
    // Command33 marks every number of the shown draw: 50 is at (4, 9) and 81 at (8, 0).
    EXPECT_EQ(f.griglia("Fgn").sfondo(4, 9), model::VerdeSelezione) << "50 of Bari";
    EXPECT_EQ(f.griglia("Fgn").sfondo(8, 0), model::VerdeSelezione) << "81 of the other wheels";
    f.premi("Command4");
    // Wheels 0..9 all draw their five numbers, and with every one marked each cell turns yellow.
    for (int w = 0; w < 10; ++w) {
        for (int p = 1; p <= 5; ++p) {
            EXPECT_EQ(f.cella(w, p), model::GialloSelezione) << w << " " << p;
        }
    }
    EXPECT_EQ(f.cella(model::RuotaNazionale, 1), model::Bianco) << "a wheel not drawn holds nothing to mark";

    // Command1 clears only the highlight; Command2 below clears the board as well.
    f.premi("Command1");
    EXPECT_EQ(f.cella(BA, 1), model::Bianco);
    EXPECT_EQ(f.griglia("Fgn").sfondo(0, 9), model::VerdeSelezione) << "the board keeps its marks";
    f.premi("Command4");
    EXPECT_EQ(f.cella(BA, 1), model::GialloSelezione);
    f.premi("Command2");
    EXPECT_EQ(f.cella(BA, 1), model::Bianco);
    EXPECT_EQ(f.griglia("Fgn").sfondo(4, 9), model::Bianco);
}

TEST(TrovaNumeri, ClicSullaTabellaDeiRitardi) {
    Finestra f;
    f.segna({20});
    // Row 5 of FgR is the number 5, column 3 is Firenze; the click marks that number and every row
    // above it, so 1..5 are marked bold and 6 is not.
    supporto::ClicCella(f.griglia("FgR"), 5, 3);
    Griglia& fgn = f.griglia("Fgn");
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(fgn.sfondo(0, c), model::VerdeSelezione) << c + 1;
        EXPECT_TRUE(fgn.grassetto(0, c));
    }
    EXPECT_EQ(fgn.sfondo(0, 5), model::Bianco);
    EXPECT_EQ(fgn.sfondo(1, 9), model::Bianco) << "the 20 was cleared by the reset";

    // The header of a wheel sorts by delay, longest first: the 79 numbers never drawn on Bari ("-") come
    // before the longest delay, the 11's (22), and a click on the 11's row marks them all with it.
    QHeaderView* intestazione = f.griglia("FgR").horizontalHeader();
    // Clicks 5 pixels inside the header section of column 1, Bari's.
    QTest::mouseClick(intestazione->viewport(), Qt::LeftButton, {},
                      QPoint(intestazione->sectionViewportPosition(1) + 5, intestazione->height() / 2));
    Griglia& fgR = f.griglia("FgR");
    // Bari draws 11 distinct numbers (81..85, 11, and 10, 20, 30, 40, 50), so 90 - 11 = 79 rows
    // hold "-".
    for (int r = 1; r <= 79; ++r) {
        EXPECT_EQ(fgR.testo(r, 1), "-") << r;
    }
    // Among the never-drawn numbers, 1 comes first.
    EXPECT_EQ(fgR.testo(1, 0), "1");
    EXPECT_EQ(fgR.testo(80, 0), "11");
    EXPECT_EQ(fgR.testo(80, 1), "22");
    // The last row has delay 0: a number from the shown draw.
    EXPECT_EQ(fgR.testo(90, 1), "0");
    // Scrolls row 80 into view so the click lands on it.
    fgR.setRigaInCima(80);
    supporto::ClicCella(fgR, 80, 1);
    EXPECT_EQ(fgn.sfondo(1, 0), model::VerdeSelezione) << "11";
    EXPECT_EQ(fgn.sfondo(0, 0), model::VerdeSelezione) << "1, never drawn";
    // 10 sits in row 90, below the clicked row, so it stays unmarked.
    EXPECT_EQ(fgn.sfondo(0, 9), model::Bianco) << "10, drawn in the shown draw";
}

TEST(TrovaNumeri, SpostamentiDellEstrazione) {
    Finestra f;
    f.segna({81});
    f.trova<QScrollBar>("Hs1").setValue(1);
    EXPECT_EQ(f.trova<QLabel>("Label1").text(), "1 del 01/02/2001");
    EXPECT_EQ(f.griglia("Fg1").testo(1, 1), "81");
    // In draw 1, Bari's first number is the marked 81.
    EXPECT_EQ(f.cella(BA, 1), model::GialloSelezione) << "the highlight follows the shown draw";
    EXPECT_EQ(f.ritardo(81, BA), "0");
    EXPECT_EQ(f.ritardo(11, BA), "-") << "not yet drawn at the first draw: not a 0";

    // The scripted dialog answers the next text prompt with "19", which leaves the draw unchanged;
    // "20" is then accepted.
    f.dialoghi.rispondiTesto("19");
    f.premi("CmdNavigazione_1");
    EXPECT_EQ(f.trova<QScrollBar>("Hs1").value(), 1) << "below the window's index limit";
    f.dialoghi.rispondiTesto("20");
    f.premi("CmdNavigazione_1");
    EXPECT_EQ(f.trova<QScrollBar>("Hs1").value(), 20);
    // At draw 20 the 11 last seen in draw 3 has a delay of 20 - 3 = 17.
    EXPECT_EQ(f.ritardo(11, BA), "17");

    // A date without leading zeros is not found: the draw stays at 20 and exactly one message is
    // shown.
    f.dialoghi.rispondiTesto("3/2/2001");
    f.premi("CmdNavigazione_0");
    EXPECT_EQ(f.trova<QScrollBar>("Hs1").value(), 20);
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_TRUE(f.dialoghi.messaggi()[0].testo.startsWith("Data non trovata"));
    f.dialoghi.rispondiTesto("03/02/2001");
    f.premi("CmdNavigazione_0");
    EXPECT_EQ(f.trova<QScrollBar>("Hs1").value(), 3);
    EXPECT_EQ(f.dialoghi.mostrati().back().titolo, "Ricerca per data GG/MM/AAAA");
    EXPECT_EQ(f.ritardo(11, BA), "0");

    // CmdNavigazione_2 jumps back to the last draw.
    f.premi("CmdNavigazione_2");
    EXPECT_EQ(f.trova<QScrollBar>("Hs1").value(), 25);
}

// A position chosen in any window that offers one is that window's own: the delays of Trova numeri count
// every position, as the command line's trova prints them.
TEST(TrovaNumeri, LaPosizioneDiUnAltraFinestraNonCambiaIRitardi) {
    supporto::FinestraPrincipale f(Archivio());
    // Triggers the menu action named "Voce" plus the button name, processes events so the window
    // opens, and returns it by object name.
    const auto apri = [&f](const char* pulsante, const char* finestra) -> QWidget& {
        supporto::Trova<QAction>(*f.principale, QString("Voce") + pulsante).trigger();
        QApplication::processEvents();
        return supporto::Trova(*f.principale, finestra);
    };
    int posizione = 1;
    for (const auto& [pulsante, finestra] : {std::pair{"Cmd_Ritardi", "Ambate_10PiuRitardati"},
                                             {"Cmd_NumeriCaldi", "Ambate_numeriCaldi"},
                                             {"CmdSpie", "Spie"}}) {
        // Each of the three windows gets a different position, 1, 2 and 3, before Trova numeri is
        // opened.
        supporto::Trova<QComboBox>(apri(pulsante, finestra), "ComboPosizione").setCurrentIndex(posizione++);
    }
    QWidget& trova = apri("cMD_eSTRAZIONI", "TrovaNumeriFrm");
    const model::Archivio& a = f.applicazione.archivio();
    // The reference table the command line prints for draw 25.
    const auto cli = search::TestoRitardiTabella(search::CalcolaRitardiTabella(a, 25, model::PosizioniDi(0)));
    const auto uguale = [&] {
        const Griglia& fgR = supporto::Trova<Griglia>(trova, "FgR");
        // Row 0, the header, is skipped; every other cell must match the text of the grid.
        for (std::size_t r = 1; r < cli.size(); ++r) {
            for (std::size_t c = 0; c < cli[r].size(); ++c) {
                if (fgR.testo(static_cast<int>(r), static_cast<int>(c)).toStdString() != cli[r][c]) {
                    return testing::AssertionFailure() << "row " << r << ", column " << c;
                }
            }
        }
        return testing::AssertionSuccess();
    };
    EXPECT_TRUE(uguale());
    // 82 is second on Bari in draw 24, so at draw 25 its delay is 1.
    EXPECT_EQ(supporto::Trova<Griglia>(trova, "FgR").testo(82, BA + 1), "1")
        << "drawn second in the draw before";

    // A position chosen while Trova is open changes nothing either.
    supporto::Trova<QComboBox>(apri("Cmd_Ritardi", "Ambate_10PiuRitardati"), "ComboPosizione")
        .setCurrentIndex(5);
    // After Command3 is pressed, the table must still match the reference.
    QTest::mouseClick(&supporto::Trova(trova, "Command3"), Qt::LeftButton);
    EXPECT_TRUE(uguale());
    // The shared filters keep their default positions despite the choices made in the other
    // windows.
    EXPECT_EQ(f.applicazione.filtri.PosizioniSelezionate, model::Filtri{}.PosizioniSelezionate);
}

} // namespace
