/*
 * Checks the mini-list window over a 40-draw in-memory archive. It opens on the last draw, follows
 * archive reloads announced through the AvvisoArchivio, and clears marks when the scroll bar
 * moves. It leaves the Nazionale blank before it existed, and jumps by index or date, ignoring
 * input outside the archive. Opened from the main window, its reset gives the wheel-code column
 * back the button-face colour. The Finestra fixture loads the archive into a session::Applicazione
 * before building the window, and finds labels, the Fg3 grid and the Hs1 bar by object name.
 */
#include "ClicGriglia.h"
#include "Supporto.h"

#include "app/Container.h"
#include "app/MiniElenco.h"
#include "model/Colori.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "session/Applicazione.h"
#include "session/AvvisoArchivio.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// 40 consecutive draws from 01/01/1950, the Nazionale present from draw 11.
std::vector<model::RigaEstrazione> Quaranta() {
    // Draws are one day apart from 01/01/1950, so draw 40 falls on 09/02/1950, the date the
    // opening test expects.
    auto righe = supporto::EstrazioniConsecutive(40);
    for (int i = 0; i < 10; ++i) {
        // Index 10 is the eleventh wheel, shown as NZ on row 11 of Fg3; emptying it for indices 0
        // to 9 leaves draws 1 to 10 without a Nazionale.
        righe[static_cast<std::size_t>(i)].ruote[10].clear();
    }
    return righe;
}

// The mini-list over a small archive.
struct Finestra {
    // Declared before applicazione because its initializer builds the data path from it, and
    // members are initialised in declaration order.
    supporto::CartellaProvvisoria cartella;
    session::Applicazione applicazione{cartella / "dati"};
    platform::DialoghiScriptati dialoghi;
    // The notice each reload in SegueOgniRicaricaDellArchivio sends through annuncia after
    // replacing the archive.
    session::AvvisoArchivio avviso;
    std::unique_ptr<app::MiniElenco> mini;

    Finestra() {
        // The archive is in place before the window is built, so the window opens on its last
        // draw.
        applicazione.SostituisciArchivio(model::CaricaArchivioInMemoria(Quaranta(), 1));
        mini = std::make_unique<app::MiniElenco>(applicazione, dialoghi, avviso);
        mini->show();
    }
    QString etichetta(const char* nome) const { return mini->findChild<QLabel*>(nome)->text(); }
    platform::Griglia& fg3() const { return *mini->findChild<platform::Griglia*>("Fg3"); }
    QScrollBar& hs1() const { return *mini->findChild<QScrollBar*>("Hs1"); }
    void clic(const char* nome) const {
        QTest::mouseClick(mini->findChild<QPushButton*>(nome), Qt::LeftButton);
    }
};

} // namespace

TEST(MiniElenco, ApreSullUltimaEstrazione) {
    Finestra f;
    EXPECT_EQ(f.mini->windowTitle(), "Mini elenco");
    // The bar holds the 1-based index of the draw shown: 40 for the last of 40.
    EXPECT_EQ(f.hs1().value(), 40);
    EXPECT_EQ(f.etichetta("Label2"), "40");
    EXPECT_EQ(f.etichetta("Label1"), "09/02/1950");
    EXPECT_EQ(f.etichetta("Label3"), "PM=9   PA=40");
    EXPECT_EQ(f.fg3().testo(1, 0), "BA");
    EXPECT_EQ(f.fg3().testo(11, 0), "NZ");
    EXPECT_TRUE(f.fg3().grassetto(11, 0));
    EXPECT_EQ(f.fg3().testo(1, 1), "40"); // draw 40 starts at 39 % 85 + 1
    // Numbers in a row run on by one, so column 5 of draw 40 holds 40 + 4 = 44.
    EXPECT_EQ(f.fg3().testo(1, 5), "44");
}

TEST(MiniElenco, SegueOgniRicaricaDellArchivio) {
    Finestra f;
    f.hs1().setValue(30);
    ASSERT_EQ(f.etichetta("Label1"), "30/01/1950");
    // Rebuilds the 40 draws without the listed dates, installs them and announces the reload, as
    // an archive reload reaches the window.
    const auto ricarica = [&f](std::vector<std::string> tolte) {
        auto righe = Quaranta();
        std::erase_if(righe, [&tolte](const model::RigaEstrazione& r) {
            return std::find(tolte.begin(), tolte.end(), r.data) != tolte.end();
        });
        f.applicazione.SostituisciArchivio(model::CaricaArchivioInMemoria(righe));
        f.avviso.annuncia();
    };
    // A draw before the one shown is deleted: the same draw, one place back.
    ricarica({"10/01/1950"});
    // With 10/01 gone, 30/01 moves from index 30 to 29, and the bar's range shrinks to 39.
    EXPECT_EQ(f.etichetta("Label2"), "29");
    EXPECT_EQ(f.etichetta("Label1"), "30/01/1950");
    EXPECT_EQ(f.hs1().maximum(), 39);
    // The draw shown is deleted: the one now at its place, never the deleted one.
    ricarica({"10/01/1950", "30/01/1950"});
    EXPECT_EQ(f.etichetta("Label2"), "29");
    EXPECT_EQ(f.etichetta("Label1"), "31/01/1950");
    // The row shows the draw originally 31st, whose numbers start at 30 % 85 + 1 = 31.
    EXPECT_EQ(f.fg3().testo(1, 1), "31");
    // The last draw shown and deleted: the new last one.
    f.hs1().setValue(38);
    ricarica({"10/01/1950", "30/01/1950", "09/02/1950"});
    EXPECT_EQ(f.etichetta("Label2"), "37");
    EXPECT_EQ(f.etichetta("Label1"), "08/02/1950");
}

TEST(MiniElenco, SegniCancellatiSpostandoLaBarra) {
    Finestra f;
    supporto::ClicCella(f.fg3(), 3, 2);
    supporto::ClicCella(f.fg3(), 5, 4);
    // The first click on (5,4) marks it, so the second must unmark it.
    EXPECT_EQ(f.fg3().sfondo(3, 2), model::VerdeSelezione);
    supporto::ClicCella(f.fg3(), 5, 4);
    EXPECT_EQ(f.fg3().sfondo(5, 4), model::Bianco) << "a second click unmarks";
    f.hs1().setValue(39);
    EXPECT_EQ(f.etichetta("Label2"), "39");
    EXPECT_EQ(f.fg3().sfondo(3, 2), model::Bianco);
}

TEST(MiniElenco, NazionalePrimaCheEsistesseVuotaENumeriADueCifre) {
    Finestra f;
    f.hs1().setValue(5);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(f.fg3().testo(11, k), "") << "not drawn: nothing, not 0";
    }
    // Row 10 is Venezia's wheel index 9, still drawn at draw 5, whose first number 5 is written
    // with two digits.
    EXPECT_EQ(f.fg3().testo(10, 1), "05");
}

TEST(MiniElenco, IndiceEDataFuoriArchivio) {
    Finestra f;
    for (const char* risposta : {"0", "41", "abc"}) {
        f.dialoghi.rispondiTesto(QString(risposta));
        f.clic("Command42_0");
        EXPECT_EQ(f.hs1().value(), 40) << risposta;
    }
    EXPECT_TRUE(f.dialoghi.messaggi().empty());
    f.dialoghi.rispondiTesto(QString("12"));
    f.clic("Command42_0");
    EXPECT_EQ(f.etichetta("Label2"), "12");

    // The archive holds 01/01/1950, but this unpadded form is answered as not found, with a single
    // message titled "Cerca data".
    f.dialoghi.rispondiTesto(QString("1/1/1950"));
    f.clic("Command42_1");
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_TRUE(f.dialoghi.messaggi()[0].testo.startsWith("Data non trovata"));
    EXPECT_EQ(f.dialoghi.messaggi()[0].titolo, "Cerca data");
    f.dialoghi.rispondiTesto(QString("03/01/1950"));
    f.clic("Command42_1");
    EXPECT_EQ(f.etichetta("Label2"), "3");

    // Command56 goes back to the last draw from wherever the bar stands.
    f.clic("Command56");
    EXPECT_EQ(f.etichetta("Label2"), "40");
}

// Opened from the main window, whose look the grid inherits: the wheel codes go back to the button-face
// colour they had, not to the grid's own (white) palette.
TEST(MiniElenco, ResettaColorazioneRidaAllaColonnaDelleRuoteIlColoreDeiPulsanti) {
    Finestra f;
    platform::Guida guida;
    app::Container principale(f.applicazione, f.dialoghi, guida);
    QTest::mouseClick(principale.findChild<QToolButton*>("Command2"), Qt::LeftButton);
    auto& fg3 = *principale.findChild<platform::Griglia*>("Fg3");
    // The button-face colour is read from the application palette and converted to model::Colore,
    // so the comparison follows the running style.
    const QColor pulsante = QApplication::palette().color(QPalette::Button);
    const model::Colore facciaPulsante{static_cast<std::uint8_t>(pulsante.red()),
                                       static_cast<std::uint8_t>(pulsante.green()),
                                       static_cast<std::uint8_t>(pulsante.blue())};
    ASSERT_EQ(fg3.sfondo(4, 0), facciaPulsante);
    supporto::ClicCella(fg3, 2, 3);
    supporto::ClicCella(fg3, 4, 0);
    EXPECT_EQ(fg3.sfondo(4, 0), model::VerdeSelezione);
    // After the reset, the mark in the number cells turns white, while every wheel-code row from 1
    // to 11 returns to the button face.
    QTest::mouseClick(principale.findChild<QPushButton*>("Command81"), Qt::LeftButton);
    EXPECT_EQ(fg3.sfondo(2, 3), model::Bianco);
    for (int r = 1; r <= 11; ++r) {
        EXPECT_EQ(fg3.sfondo(r, 0), facciaPulsante) << r;
    }
}
