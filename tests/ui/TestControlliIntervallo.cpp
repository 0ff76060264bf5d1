/*
 * Tests ControlliIntervallo by driving a small window of scroll bars, captions and buttons, backed
 * by an in-memory archive and by scripted dialogs that answer its prompts. Programma owns the
 * temporary folder, the application and the dialogs. Finestra creates named widgets, hands them to
 * the controller through setInizio, setFine and setUltime, then calls apri, and the tests find the
 * widgets again by object name. Before pressing a button, a test queues an answer with
 * rispondiTesto. Afterwards it reads the prompts and messages shown, and clears them with svuota
 * between cases so the counts start from zero.
 */
#include "Supporto.h"

#include "platform/DialoghiScriptati.h"
#include "platform/Griglia.h"
#include "session/Applicazione.h"
#include "session/ControlliIntervallo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using platform::DialoghiScriptati;
using session::ControlliIntervallo;

namespace {

// A program with an in-memory archive of `estrazioni` consecutive draws, the model archive from `inizio`.
struct Programma {
    // Declared before applicazione because members are built in declaration order and
    // applicazione's initializer reads cartella.percorso().
    supporto::CartellaProvvisoria cartella;
    session::Applicazione applicazione{cartella.percorso()};
    DialoghiScriptati dialoghi;

    explicit Programma(int estrazioni, int inizio = 1) { Carica(estrazioni, inizio); }
    // Replaces the whole archive and can be called while a window is open, which is how
    // ArchivioCresciutoAFinestraAperta grows the archive under bars that were sized earlier.
    void Carica(int estrazioni, int inizio = 1) {
        applicazione.SostituisciArchivio(
            model::CaricaArchivioInMemoria(supporto::EstrazioniConsecutive(estrazioni), inizio));
    }
    // Indexes DateEstrazioni with the draw number as given, so Data(300) reads entry 300; the
    // tests build expected captions as "number date" from it.
    QString Data(int estrazione) const {
        return QString::fromStdString(
            applicazione.archivio().DateEstrazioni[static_cast<std::size_t>(estrazione)]);
    }
};

// A small window laid out like the number search: two bars with captions and their buttons.
struct Finestra {
    // Parent of every widget Crea makes; declared before intervallo, so the controller is
    // destroyed first and the widgets are deleted afterwards with their parent.
    QWidget finestra;
    ControlliIntervallo intervallo;

    // The parent owns and deletes each widget; the object name is what Trova and Premi later
    // search for with findChild.
    template <typename T> T* Crea(const char* nome) {
        auto* w = new T(&finestra);
        w->setObjectName(nome);
        return w;
    }
    template <typename T> T* Trova(const char* nome) { return finestra.findChild<T*>(nome); }
    QScrollBar* HsInizio() { return Trova<QScrollBar>("HsInizio"); }
    QScrollBar* HsFine() { return Trova<QScrollBar>("HsFine"); }
    // A real left click, so the button's click signal reaches the controller as it would from a
    // user.
    void Premi(const char* nome) { QTest::mouseClick(Trova<QWidget>(nome), Qt::LeftButton); }

    Finestra(Programma& p, session::RegoleIntervallo regole)
        : intervallo(p.applicazione, p.dialoghi, regole) {
        // Each bar is given as scroll bar, caption, caption tooltip and four buttons; the tests
        // show that Command14 moves the start to 1, Command15 moves it to the maximum, Command16
        // asks for an index and Command17 asks for a date.
        intervallo.setInizio({Crea<QScrollBar>("HsInizio"), Crea<QLabel>("LabelInizio"),
                              "Estrazione iniziale", Crea<QPushButton>("Command14"),
                              Crea<QPushButton>("Command15"), Crea<QPushButton>("Command16"),
                              Crea<QPushButton>("Command17")});
        // On the end bar the tests use Command9 to reach the last draw, Command10 to ask for an
        // index and Command13 to ask for a date.
        intervallo.setFine({Crea<QScrollBar>("HsFine"), Crea<QLabel>("LabelFine"), "Estrazione finale",
                            Crea<QPushButton>("Command12"), Crea<QPushButton>("Command9"),
                            Crea<QPushButton>("Command10"), Crea<QPushButton>("Command13")});
        intervallo.setUltime(Crea<QLineEdit>("Ultime"), Crea<QPushButton>("Command1"));
        // Called after every set call; ranges, values and captions are read only after it.
        intervallo.apri();
    }
};

// Rules of the number search: model position, date search over all draws, lowest accepted index 1,
// upper limit set by the number of draws.
session::RegoleIntervallo RicercaNumeri() {
    return {session::PosizioneEstrazione::Modello, session::RicercaData::TutteLeEstrazioni, 1,
            session::LimiteIndice::NumeroEstrazioni, false};
}

// Rules with date search in the model archive, lowest accepted index 20 and upper limit taken from
// the last draw.
session::RegoleIntervallo TrovaNumeri() {
    return {session::PosizioneEstrazione::Modello, session::RicercaData::ArchivioModello, 20,
            session::LimiteIndice::UltimaEstrazione, false};
}

} // namespace

// With 300 draws both bars span 1 to 300, the start opens at 1 and the end at 300; each caption is
// the index followed by that draw's date, and its tooltip is the text passed to setInizio or
// setFine.
TEST(ControlliIntervallo, ApreDaUnoAlMassimoConDidascalie) {
    Programma p(300);
    Finestra f(p, RicercaNumeri());
    EXPECT_EQ(f.HsInizio()->minimum(), 1);
    EXPECT_EQ(f.HsInizio()->maximum(), 300);
    EXPECT_EQ(f.intervallo.inizio(), 1);
    EXPECT_EQ(f.intervallo.fine(), 300);
    EXPECT_EQ(f.Trova<QLabel>("LabelInizio")->text(), "1 01/01/1950");
    EXPECT_EQ(f.Trova<QLabel>("LabelFine")->text(), "300 " + p.Data(300));
    EXPECT_EQ(f.Trova<QLabel>("LabelInizio")->toolTip(), "Estrazione iniziale");
    EXPECT_EQ(f.Trova<QLabel>("LabelFine")->toolTip(), "Estrazione finale");

    f.Premi("Command15");
    EXPECT_EQ(f.HsInizio()->value(), 300);
    f.Premi("Command14");
    EXPECT_EQ(f.HsInizio()->value(), 1);
}

// The model archive starts at draw 11. Under Modello, index 1 shows the date of draw 11, while
// Diretta shows draw 1's own date; index 50 would map to draw 60, beyond the 50 draws, so the
// caption stays on draw 50.
TEST(ControlliIntervallo, DidascaliaPassaPerLArchivioModello) {
    Programma p(50, 11);
    Finestra modello(p, RicercaNumeri());
    EXPECT_EQ(modello.HsFine()->maximum(), 50);
    EXPECT_EQ(modello.Trova<QLabel>("LabelInizio")->text(), "1 " + p.Data(11));
    EXPECT_EQ(modello.Trova<QLabel>("LabelFine")->text(), "50 " + p.Data(50))
        << "past the list it stays at the end";

    auto regole = RicercaNumeri();
    regole.posizione = session::PosizioneEstrazione::Diretta;
    Finestra diretta(p, regole);
    EXPECT_EQ(diretta.Trova<QLabel>("LabelInizio")->text(), "1 " + p.Data(1));
}

// The bars chase each other: an end of 150 below a start of 200 pulls the start down to 150, and a
// start of 250 pushes the end up to 250.
TEST(ControlliIntervallo, InizioEFineSiInseguono) {
    Programma p(300);
    Finestra f(p, RicercaNumeri());
    f.HsInizio()->setValue(200);
    f.HsFine()->setValue(150);
    EXPECT_EQ(f.intervallo.inizio(), 150) << "the end below the start pulls the start";
    EXPECT_EQ(f.Trova<QLabel>("LabelInizio")->text(), "150 " + p.Data(150));
    f.HsInizio()->setValue(250);
    EXPECT_EQ(f.intervallo.fine(), 250) << "the start above the end pushes the end";
    EXPECT_EQ(f.HsFine()->value(), 250);
}

TEST(ControlliIntervallo, IndiceFuoriDaiLimitiNonSposta) {
    struct Caso {
        std::optional<QString> risposta;
        int atteso;
    };
    Programma p(300);
    // Zero, negative, non-numeric, above-maximum, cancelled and empty answers all leave the start
    // at 1; " 300 " is accepted, so surrounding spaces are trimmed.
    const std::vector<Caso> casi{{"0", 1},          {"-1", 1}, {"abc", 1}, {"301", 1},
                                 {std::nullopt, 1}, {"", 1},   {"7", 7},   {" 300 ", 300}};
    for (const auto& caso : casi) {
        // A fresh window per case, so every case starts from index 1 with exactly one prompt
        // shown.
        Finestra f(p, RicercaNumeri());
        p.dialoghi.rispondiTesto(caso.risposta);
        f.Premi("Command16");
        EXPECT_EQ(f.HsInizio()->value(), caso.atteso) << caso.risposta.value_or("(annullato)").toStdString();
        ASSERT_EQ(p.dialoghi.mostrati().size(), 1u);
        EXPECT_EQ(p.dialoghi.mostrati()[0].testo, "Inserire il n° indice dell'archivio modello.");
        EXPECT_EQ(p.dialoghi.mostrati()[0].titolo, "Scelta estrazione");
        EXPECT_TRUE(p.dialoghi.messaggi().empty()) << "a wrong index says nothing";
        p.dialoghi.svuota();
    }
}

// Under TrovaNumeri an index of 19 is refused and the end stays at 100, while 20, the lowest
// accepted, moves it.
TEST(ControlliIntervallo, LimiteMinimoVenti) {
    Programma p(300);
    Finestra f(p, TrovaNumeri());
    f.HsFine()->setValue(100);
    p.dialoghi.rispondiTesto("19");
    f.Premi("Command10");
    EXPECT_EQ(f.HsFine()->value(), 100);
    p.dialoghi.rispondiTesto("20");
    f.Premi("Command10");
    EXPECT_EQ(f.HsFine()->value(), 20);
}

TEST(ControlliIntervallo, RicercaPerDataEsatta) {
    Programma p(300, 11);
    {
        Finestra f(p, RicercaNumeri());
        p.dialoghi.rispondiTesto("5/1/1950");
        f.Premi("Command17");
        EXPECT_EQ(f.HsInizio()->value(), 1);
        const auto messaggi = p.dialoghi.messaggi();
        ASSERT_EQ(messaggi.size(), 1u);
        // A date written with one-digit day and month is not accepted; the information message
        // carries the title "Cerca data", and the prompt itself is "Data ?" with no title.
        EXPECT_TRUE(messaggi[0].testo.startsWith("Data non trovata: \"5/1/1950\" non è una data"));
        EXPECT_EQ(messaggi[0].titolo, "Cerca data");
        EXPECT_EQ(messaggi[0].icona, platform::Icona::Informazione);
        EXPECT_EQ(p.dialoghi.mostrati()[0].testo, "Data ?");
        EXPECT_EQ(p.dialoghi.mostrati()[0].titolo, "");

        p.dialoghi.svuota();
        p.dialoghi.rispondiTesto(p.Data(15));
        f.Premi("Command17");
        // Under TutteLeEstrazioni the date of draw 15 selects index 15 even though the model
        // archive starts at 11.
        EXPECT_EQ(f.HsInizio()->value(), 15) << "family A finds the draw itself";
        p.dialoghi.rispondiTesto(std::nullopt);
        // A cancelled date box still leaves one message, which is why the count is 1 after svuota.
        f.Premi("Command13");
        EXPECT_EQ(p.dialoghi.messaggi().size(), 1u) << "a cancelled box finds nothing";
        p.dialoghi.svuota();
    }
    struct Caso {
        session::RicercaData ricerca;
        int atteso;
    };
    // With the model archive starting at 11, ArchivioModello maps draw 15 to index 5 (15 - 11 +
    // 1), while ArchivioModelloIndiceEstrazione keeps 15.
    for (const auto& caso : {Caso{session::RicercaData::ArchivioModello, 5},
                             Caso{session::RicercaData::ArchivioModelloIndiceEstrazione, 15}}) {
        auto regole = TrovaNumeri();
        regole.data = caso.ricerca;
        Finestra f(p, regole);
        p.dialoghi.rispondiTesto(p.Data(15));
        f.Premi("Command13");
        EXPECT_EQ(f.HsFine()->value(), caso.atteso);
        EXPECT_EQ(p.dialoghi.mostrati()[0].titolo, "Ricerca per data GG/MM/AAAA");
        p.dialoghi.rispondiTesto(p.Data(5));
        f.Premi("Command13");
        // Draw 5 lies before the model archive's first draw, so its date yields a message instead
        // of a position.
        EXPECT_EQ(p.dialoghi.messaggi().size(), 1u) << "a draw before the model archive is not in it";
        p.dialoghi.svuota();
    }
}

// The date searched is written GG/MM/AAAA or AAAA-MM-GG; a day without a draw finds the last draw before it
// (the caption then shows which one), a day before the archive finds nothing and says why.
TEST(ControlliIntervallo, RicercaPerDataIsoEAllaData) {
    // Starts with a single draw, then swaps in four draws with gaps between their days so that
    // missing days can be searched.
    Programma p(1);
    p.applicazione.SostituisciArchivio(
        model::CaricaArchivioInMemoria({supporto::Estrazione("02/01/2024", {1, 2, 3, 4, 5}),
                                        supporto::Estrazione("04/01/2024", {1, 2, 3, 4, 5}),
                                        supporto::Estrazione("06/01/2024", {1, 2, 3, 4, 5}),
                                        supporto::Estrazione("09/01/2024", {1, 2, 3, 4, 5})},
                                       1));
    Finestra f(p, RicercaNumeri());
    struct Caso {
        const char* scritta;
        int trovata; // 0: the bar does not move
        const char* messaggio;
    };
    // A day without a draw falls back to the previous draw (for example, the day between the
    // second and third draws gives 2), and a day after the last draw gives draw 4.
    const Caso casi[] = {
        {"04/01/2024", 2, ""},
        {"2024-01-06", 3, ""},
        {"2024-01-05", 2, ""},
        {"08/01/2024", 3, ""},
        {"2030-12-31", 4, ""},
        {"01/01/2024", 0,
         "Data non trovata: il 01/01/2024 viene prima della prima estrazione dell'archivio."},
        {"5/1/2024", 0,
         "Data non trovata: \"5/1/2024\" non è una data (scriverla come GG/MM/AAAA o AAAA-MM-GG)."},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.scritta);
        p.dialoghi.svuota();
        // Resetting the end to 1 each time makes a found draw visible and a miss leave 1.
        f.HsFine()->setValue(1);
        p.dialoghi.rispondiTesto(QString(caso.scritta));
        f.Premi("Command13");
        EXPECT_EQ(f.HsFine()->value(), caso.trovata > 0 ? caso.trovata : 1);
        if (caso.trovata > 0) {
            EXPECT_EQ(f.Trova<QLabel>("LabelFine")->text(),
                      QString("%1 %2").arg(caso.trovata).arg(p.Data(caso.trovata)));
        }
        // Compares the first message, or an empty string when there is none, so cases without a
        // message also check that nothing was said.
        EXPECT_EQ(p.dialoghi.messaggi().empty() ? QString() : p.dialoghi.messaggi()[0].testo,
                  QString(caso.messaggio));
    }
}

// The start is set to end - N + 1: an end of 500 with 50 typed gives 451, and "5a0" reaches the
// same result because the letter is filtered out while typing.
TEST(ControlliIntervallo, InizioIndietroDiNEstrazioni) {
    struct Caso {
        int fine;
        const char* digitato;
        int inizioAtteso;
    };
    Programma p(600);
    for (const auto& caso : {Caso{500, "50", 451}, Caso{150, "60", 1}, Caso{500, "5a0", 451},
                             Caso{500, "50,3", 451}, Caso{500, "", 1}}) {
        Finestra f(p, RicercaNumeri());
        f.HsFine()->setValue(caso.fine);
        auto* ultime = f.Trova<QLineEdit>("Ultime");
        QTest::keyClicks(ultime, caso.digitato);
        f.Premi("Command1");
        // An empty field leaves the start at 1.
        EXPECT_EQ(f.intervallo.inizio(), caso.inizioAtteso) << caso.fine << " " << caso.digitato;
    }

    Finestra f(p, RicercaNumeri());
    auto* ultime = f.Trova<QLineEdit>("Ultime");
    QTest::keyClicks(ultime, "1x2-3");
    // The field's input filter drops letters and signs as they are typed, so keyClicks only leaves
    // the digits.
    EXPECT_EQ(ultime->text(), "123") << "only digits and the comma are typed";
    QTest::keyClick(ultime, Qt::Key_Backspace);
    EXPECT_EQ(ultime->text(), "12");
    QTest::keyClick(ultime, Qt::Key_Return);
    // An end of 600 with 12 typed gives a start of 589.
    EXPECT_EQ(f.intervallo.inizio(), 600 - 12 + 1) << "Enter sets the start";
    // A double click empties the field.
    QTest::mouseDClick(ultime, Qt::LeftButton);
    EXPECT_EQ(ultime->text(), "");
}

// The archive grows to 301 while the window is open. An index of 301 is refused because the bar
// still ends at 300, but a date search for draw 301 raises the maximum and moves the start there,
// which pushes the end to 301 too.
TEST(ControlliIntervallo, ArchivioCresciutoAFinestraAperta) {
    Programma p(300);
    Finestra f(p, RicercaNumeri());
    p.Carica(301);

    p.dialoghi.rispondiTesto("301");
    f.Premi("Command10");
    EXPECT_EQ(f.HsFine()->value(), 300) << "above the bar's maximum the index is ignored";
    EXPECT_EQ(f.HsFine()->maximum(), 300);

    p.dialoghi.rispondiTesto(p.Data(301));
    f.Premi("Command17");
    EXPECT_EQ(f.HsInizio()->value(), 301) << "the date search raises the maximum";
    EXPECT_EQ(f.HsFine()->maximum(), 301);
    EXPECT_EQ(f.HsFine()->value(), 301);
    EXPECT_EQ(f.Trova<QLabel>("LabelFine")->text(), "301 " + p.Data(301));

    // Window g opens with 301 draws and the archive then grows to 302; Command9 reaches draw 302
    // and raises both bars, after which index 302 is accepted on the start bar.
    Finestra g(p, RicercaNumeri());
    p.Carica(302);
    g.Premi("Command9");
    EXPECT_EQ(g.HsFine()->value(), 302) << "the last-draw button reaches the new draw";
    EXPECT_EQ(g.HsInizio()->maximum(), 302) << "every bar of the window is raised";
    p.dialoghi.rispondiTesto("302");
    g.Premi("Command16");
    EXPECT_EQ(g.HsInizio()->value(), 302) << "after the raise the index is accepted";
}

// Only an end bar and a caption are set, with no buttons and no start bar; apri puts the bar at
// its maximum of 80, and moving it emits fineCambiato with the new value and rewrites the caption.
TEST(ControlliIntervallo, UnaSolaBarraStaAlMassimoESegnala) {
    Programma p(80);
    QWidget finestra;
    auto* barra = new QScrollBar(Qt::Horizontal, &finestra);
    auto* didascalia = new QLabel(&finestra);
    ControlliIntervallo intervallo(p.applicazione, p.dialoghi, RicercaNumeri());
    session::ControlliBarra controlli;
    controlli.barra = barra;
    controlli.didascalia = didascalia;
    intervallo.setFine(controlli);
    intervallo.apri();
    EXPECT_EQ(barra->value(), 80);
    int segnalato = 0;
    QObject::connect(&intervallo, &ControlliIntervallo::fineCambiato, [&](int v) { segnalato = v; });
    barra->setValue(40);
    EXPECT_EQ(segnalato, 40);
    EXPECT_EQ(didascalia->text(), "40 " + p.Data(40));
}

// Column 3 starts green, and clicking T turns all 12 cells of the row green; clicking X turns them
// all white.
TEST(ControlliIntervallo, TEXColoranoLaStrisciaDelleRuote) {
    Programma p(30);
    QWidget finestra;
    auto* t = new QLabel("T", &finestra);
    auto* x = new QLabel("X", &finestra);
    auto* ruote = new platform::Griglia(&finestra);
    ruote->setRighe(1);
    ruote->setColonne(12);
    ruote->setSfondo(0, 3, model::VerdeSelezione);
    ControlliIntervallo intervallo(p.applicazione, p.dialoghi, RicercaNumeri());
    intervallo.setRuote(t, x, ruote);

    QTest::mouseClick(t, Qt::LeftButton);
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(ruote->sfondo(0, c), model::VerdeSelezione) << c;
    }
    QTest::mouseClick(x, Qt::LeftButton);
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(ruote->sfondo(0, c), model::Bianco) << c;
    }
}
