/*
 * Drives the archive-management window through its widgets as a user would, using the
 * supporto::Finestre fixture, which opens the main window and the archive window over an archive
 * file of 40 draws, the last dated 28/03/2024. Each test presses buttons, types into the 55 number
 * boxes or clicks grid cells, and queues yes/no, text or file answers in dialoghi before the press
 * that asks for them. It then checks labels, grids, the messages shown, the rows on disk
 * (sulDisco) and the in-memory archive (memoria). Several tests also check that a write is seen by
 * other open views: the main window's labels and list, the mini-list, the calendar and the number
 * search.
 */
#include "ClicGriglia.h"
#include "FinestreArchivio.h"

#include "app/Container.h"
#include "maintenance/GestioneArchivio.h"
#include "model/Colori.h"
#include "platform/Appunti.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "search/RicercaNumeri.h"
#include "session/Applicazione.h"
#include "storage/ArchivioEstrazioni.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using platform::Griglia;
using Tipo = platform::DialoghiScriptati::Mostrato::Tipo;

using supporto::Finestre;

namespace {

// The text of the calendar cell of `giorno` in the row of `mese`; "?" when the grid has no such cell.
QString GiornoDelCalendario(const Griglia& g, int mese, int giorno) {
    // Row 0 holds the day numbers from column 3 on, and column 2 holds each row's month, so the
    // loop scans every month/day pair and returns the first cell where both match; for (3, 28) it
    // takes the row whose column 2 reads "3" and the column headed "28".
    for (int r = 1; r < g.righe(); ++r) {
        for (int c = 3; c < g.colonne(); ++c) {
            if (g.testo(r, 2).toInt() == mese && g.testo(0, c).toInt() == giorno) {
                return g.testo(r, c);
            }
        }
    }
    return "?";
}

// Gives the five boxes of wheel w joined by dashes, as in "40-41-42-43-44"; index 0 is Bari and 10
// is the wheel held in the list's column 12.
QString Ruota(const Finestre& f, int w) {
    return f.ruota(w);
}

} // namespace

TEST(GestioneArchivio, ApreSullUltimaEstrazioneConElencoEIndirizzo) {
    Finestre f;
    EXPECT_EQ(f.archivio->windowTitle(), "Gestione archivio DB");
    auto& schede = f.trova<QTabWidget>("SSTab1");
    ASSERT_EQ(schede.count(), 4);
    EXPECT_EQ(schede.tabText(0), "&Gestione estrazioni");
    EXPECT_EQ(schede.tabText(3), "Aggiornamenti");
    EXPECT_EQ(schede.currentIndex(), 0);
    // The number of draws and the date of the last one; the window opens on that draw, so the
    // index and date labels below match them.
    EXPECT_EQ(f.etichetta("LblNumEstraz"), "40");
    EXPECT_EQ(f.etichetta("LblAggiornato"), "28/03/2024");
    EXPECT_EQ(f.etichetta("LblIndice"), "40");
    EXPECT_EQ(f.etichetta("LblData"), "28/03/2024");
    EXPECT_EQ(f.etichetta("LblMensile"), "12");
    EXPECT_EQ(f.etichetta("LblAnnuale"), "38");
    EXPECT_EQ(Ruota(f, 0), "40-41-42-43-44");
    EXPECT_EQ(Ruota(f, 10), "40-41-42-43-44");
    Griglia& elenco = f.trova<Griglia>("FgElenco");
    // A header row plus one row per draw, so row n holds draw n and row 40 holds the last.
    EXPECT_EQ(elenco.righe(), 41);
    EXPECT_EQ(elenco.testo(40, 1), "28/03/2024");
    EXPECT_EQ(elenco.testo(40, 2), "40-41-42-43-44");
    EXPECT_EQ(elenco.testo(1, 12), "") << "the Nazionale of draw 1 is empty";
    EXPECT_EQ(f.etichetta("LblConteggio"), "40");
    f.premi("CmdHelp_0");
    EXPECT_EQ(f.guida.argomentoAperto(), 290);
    f.premi("CmdHelp_1");
    EXPECT_EQ(f.guida.argomentoAperto(), 300);
    EXPECT_TRUE(platform::Guida::esisteArgomento(290) && platform::Guida::esisteArgomento(300));
}

TEST(GestioneArchivio, UnaRuotaSenzaNumeriSiMostraConZeri) {
    Finestre f;
    // The scrollbar value is the draw index, so 1 shows the first draw of the archive.
    f.trova<QScrollBar>("HsEstrazione").setValue(1);
    EXPECT_EQ(f.etichetta("LblData"), "28/12/2023");
    // An empty wheel is shown as five "00" boxes rather than blank ones.
    EXPECT_EQ(Ruota(f, 10), "00-00-00-00-00");
    EXPECT_EQ(f.etichetta("LblMensile"), "1");
}

TEST(GestioneArchivio, FiltroDiScrittura) {
    Finestre f;
    struct Caso {
        const char* digitato;
        const char* resta;
    };
    // Each case clears box 12, types its text key by key through the box's filter and states what
    // must remain.
    for (const Caso c : {Caso{"95", ""}, Caso{"99", "99"}, Caso{"a", ""}, Caso{"7", "7"}, Caso{"9x", ""},
                         Caso{"00", "00"}}) {
        QLineEdit& box = f.casella(12);
        box.clear();
        QTest::keyClicks(&box, c.digitato);
        EXPECT_EQ(box.text(), c.resta) << c.digitato;
    }
    // setText bypasses the key filter, so a single digit reaches the box; the padding is then made
    // by losing focus.
    f.casella(12).setFocus();
    f.casella(12).setText("7");
    f.casella(13).setFocus();
    EXPECT_EQ(f.casella(12).text(), "07") << "padded on leaving the box";
    // The box with focus is painted yellow and turns white again when the user leaves it.
    EXPECT_EQ(f.casella(12).palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(f.casella(13).palette().color(QPalette::Base), QColor(255, 255, 0));
}

TEST(GestioneArchivio, TastiSpostanoTraLeCaselle) {
    Finestre f;
    struct Caso {
        int da;
        Qt::Key tasto;
        const char* testo;
        int a;
    };
    // Boxes are numbered 1 to 55, five per wheel. Right and Left wrap inside a wheel (10 to 6, 6
    // to 10), Up and Down move by five and wrap over all 55 (3 to 53, 53 to 3), Return on box 55
    // goes to 1, and Return on an empty box keeps the focus.
    for (const Caso c :
         {Caso{55, Qt::Key_Return, "12", 1}, Caso{10, Qt::Key_Right, "12", 6}, Caso{3, Qt::Key_Up, "", 53},
          Caso{53, Qt::Key_Down, "12", 3}, Caso{6, Qt::Key_Left, "12", 10}, Caso{8, Qt::Key_Return, "", 8},
          Caso{8, Qt::Key_Right, "4", 9}}) {
        f.casella(c.da).setText(c.testo);
        f.casella(c.da).setFocus();
        QTest::keyClick(&f.casella(c.da), c.tasto);
        // Compares widget pointers: the focus must have landed on that exact box.
        EXPECT_EQ(QApplication::focusWidget(), &f.casella(c.a)) << c.da << " -> " << c.a;
    }
    EXPECT_EQ(f.casella(8).text(), "04") << "one digit is padded by an arrow";
}

TEST(GestioneArchivio, InvioOFrecciaDopoUnaCifraLaCompletanoADueCifre) {
    Finestre f;
    struct Caso {
        const char* digitato;
        Qt::Key tasto;
        const char* resta;
        int fuoco;
    };
    // Box 1 is the first of Bari: Right and Return go to 2, Down to 6 and Left wraps to 5. A
    // one-digit entry is padded to "07" by any of these keys, while a two-digit entry is kept as
    // typed.
    for (const Caso c : {Caso{"7", Qt::Key_Return, "07", 2}, Caso{"7", Qt::Key_Right, "07", 2},
                         Caso{"7", Qt::Key_Down, "07", 6}, Caso{"7", Qt::Key_Left, "07", 5},
                         Caso{"15", Qt::Key_Return, "15", 2}, Caso{"15", Qt::Key_Right, "15", 2}}) {
        // Clearing all boxes for each case makes box 1 start empty whatever the previous case
        // left.
        f.premi("CmdAzzera");
        f.casella(1).setFocus();
        QTest::keyClicks(&f.casella(1), c.digitato);
        QTest::keyClick(&f.casella(1), c.tasto);
        EXPECT_EQ(f.casella(1).text(), c.resta) << c.digitato << " " << c.tasto;
        EXPECT_EQ(QApplication::focusWidget(), &f.casella(c.fuoco)) << c.digitato << " " << c.tasto;
    }
    // As the help tells: every number followed by Enter.
    f.premi("CmdAzzera");
    f.casella(1).setFocus();
    // Keys go to whichever box holds the focus, so these five numbers land in boxes 1 to 5 only if
    // each Return moves the focus on.
    for (const char* numero : {"7", "15", "22", "3", "88"}) {
        QTest::keyClicks(QApplication::focusWidget(), numero);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(Ruota(f, 0), "07-15-22-03-88");
}

TEST(GestioneArchivio, RuotaVuotaChiedePrimaDiScrivere) {
    Finestre f;
    // The last draw on show, a new date, Bari emptied as a slip of the keys would.
    f.scegliData(2024, 3, 30);
    for (int i = 1; i <= 5; ++i) {
        f.casella(i).clear();
    }
    // Clearing all five boxes of Bari counts as an empty wheel, and the save asks this before
    // writing anything.
    const QString domanda = "Salvataggio estrazione: La ruota di Bari è vuota: salvare comunque?";
    // A "no" stops the save, so the file keeps its 40 draws.
    f.dialoghi.rispondiSiNo(false);
    f.premi("CmdSalva");
    EXPECT_EQ(f.messaggi(), QStringList({domanda}));
    EXPECT_EQ(f.dialoghi.mostrati()[0].icona, platform::Icona::Esclamazione);
    EXPECT_EQ(f.sulDisco().size(), 40u);

    f.dialoghi.svuota();
    f.dialoghi.rispondiSiNo(false);
    // A correction runs the same check, and a "no" leaves the last draw on disk as it was.
    f.premi("CmdModifica");
    EXPECT_EQ(f.messaggi(), QStringList({domanda}));
    EXPECT_EQ(f.sulDisco().back().ruote[0], "40-41-42-43-44");

    // A wheel really not drawn (as in wartime) can still be saved.
    f.dialoghi.svuota();
    // Three answers in the order the questions come: the empty wheel, the missing day and the
    // final confirmation.
    f.dialoghi.rispondiSiNo(true);
    f.dialoghi.rispondiSiNo(true); // Friday 29/03/2024 missing before it
    f.dialoghi.rispondiSiNo(true);
    f.premi("CmdSalva");
    ASSERT_EQ(f.sulDisco().size(), 41u);
    // The cleared wheel is stored as an empty text, while the wheels left alone keep the numbers
    // on show.
    EXPECT_EQ(f.sulDisco().back().ruote[0], "");
    EXPECT_EQ(f.sulDisco().back().ruote[1], "40-41-42-43-44");
}

// One wheel alone, or more numbers than eleven wheels hold, cannot be a draw: the paste is refused and
// the boxes keep the draw on show.
TEST(GestioneArchivio, IncollaUnaRuotaSola) {
    Finestre f;
    // Five numbers cannot fill 55 boxes (11 wheels of 5), so the message reports 5 against the 55
    // needed.
    platform::CopiaNegliAppunti("5 12 33 40 87");
    f.premi("CmdIncolla");
    EXPECT_EQ(Ruota(f, 0), "40-41-42-43-44");
    EXPECT_EQ(Ruota(f, 10), "40-41-42-43-44");
    // The pasted text stays in TxtIncolla even when it is refused.
    EXPECT_EQ(f.trova<QPlainTextEdit>("TxtIncolla").toPlainText(), "5 12 33 40 87");
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_TRUE(f.dialoghi.messaggi()[0].testo.contains("Il testo contiene 5 numeri: ne servono 55"))
        << f.dialoghi.messaggi()[0].testo.toStdString();

    QString lungo;
    // Builds "1,2,...,60," with a trailing comma; the message counts 60, so the last separator
    // adds no number.
    for (int i = 1; i <= 60; ++i) {
        lungo += QString::number(i) + ",";
    }
    f.dialoghi.svuota();
    platform::CopiaNegliAppunti(lungo);
    f.premi("CmdIncolla");
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_TRUE(f.dialoghi.messaggi()[0].testo.contains("Il testo contiene 60 numeri: ne servono 55"));
    EXPECT_EQ(Ruota(f, 10), "40-41-42-43-44");
    EXPECT_EQ(f.trova<QPlainTextEdit>("TxtIncolla").toPlainText(), lungo);
}

TEST(GestioneArchivio, SalvaUnaNuovaEstrazioneERicaricaTutto) {
    Finestre f;
    // Clears every box first, so only Bari and wheel 7 are filled and the nine others trigger the
    // empty-wheel question.
    f.premi("CmdAzzera");
    f.scriviRuota(0, {5, 17, 23, 61, 88});
    f.scriviRuota(7, {1, 2, 3, 90, 45});
    f.scegliData(2024, 3, 30);
    EXPECT_EQ(f.trova<QLineEdit>("TxtDataSelezionata").text(), "30/03/2024");
    f.dialoghi.rispondiSiNo(true);
    f.dialoghi.rispondiSiNo(true);
    f.dialoghi.rispondiSiNo(true);
    f.premi("CmdSalva");
    const QStringList messaggi = f.messaggi();
    ASSERT_EQ(messaggi.size(), 4);
    EXPECT_EQ(messaggi[0], "Salvataggio estrazione: Le ruote Cagliari, Firenze, Genova, Milano, Napoli, "
                           "Palermo, Torino, Venezia e Nazionale sono vuote: salvare comunque?");
    EXPECT_EQ(messaggi[1],
              "Salvataggio estrazione: Manca 1 estrazione fra l'ultima dell'archivio (28/03/2024) "
              "e questa: 29/03/2024.\nSalvare comunque?");
    EXPECT_TRUE(messaggi[2].startsWith("Salvataggio estrazione: Confermi il salvataggio dell'estrazione del "
                                       "30/03/2024 (sabato) ?\n\nBA   05 17 23 61 88\nCA   non estratta\n"))
        << messaggi[2].toStdString();
    EXPECT_EQ(messaggi[3], "Salvataggio estrazione: Dati salvati correttamente. Ricarico archivio.");
    const auto disco = f.sulDisco();
    ASSERT_EQ(disco.size(), 41u);
    EXPECT_EQ(disco.back().data, "30/03/2024");
    EXPECT_EQ(disco.back().ruote[0], "05-17-23-61-88");
    EXPECT_EQ(disco.back().ruote[7], "01-02-03-90-45");
    EXPECT_EQ(disco.back().ruote[1], "") << "a wheel left empty is stored as not drawn";
    // The in-memory archive is reloaded after the write: 41 draws, and the new one is the 39th of
    // its year, one after the 38 shown at opening.
    EXPECT_EQ(f.memoria().NumeroEstrazioni, 41);
    EXPECT_EQ(f.memoria().ProgressivoAnno[41], 39);
    EXPECT_EQ(f.etichetta("LblNumEstraz"), "41");
    EXPECT_EQ(f.etichetta("LblData"), "30/03/2024");
    EXPECT_EQ(Ruota(f, 0), "05-17-23-61-88");
    // The scrollbar, the list and the main window's labels and list all grow by one, so every view
    // is reloaded together.
    EXPECT_EQ(f.trova<QScrollBar>("HsEstrazione").maximum(), 41);
    EXPECT_EQ(f.trova<Griglia>("FgElenco").righe(), 42);
    EXPECT_EQ(f.principale->findChild<QLabel*>("Lbl_fineNE")->text(), "41");
    EXPECT_EQ(f.principale->findChild<QLabel*>("LblFine")->text(), "30/03/2024");
    EXPECT_EQ(f.principale->findChild<Griglia*>("fgpa")->righe(), 42);

    // The same date again: refused by the archive, nothing added.
    f.dialoghi.svuota();
    f.scegliData(2024, 3, 30);
    // The two answers cover the questions asked before the archive rejects the date; the check
    // counts only dialoghi.messaggi(), where the rejection is the one entry.
    f.dialoghi.rispondiSiNo(true);
    f.dialoghi.rispondiSiNo(true);
    f.premi("CmdSalva");
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_EQ(f.dialoghi.messaggi()[0].titolo, "Anomalia archivio");
    EXPECT_EQ(f.dialoghi.messaggi()[0].testo,
              "Attenzione probabilmente hai inserito una data già memorizzata...");
    EXPECT_EQ(f.dialoghi.messaggi()[0].icona, platform::Icona::Critica);
    EXPECT_EQ(f.sulDisco().size(), 41u);
    EXPECT_EQ(f.memoria().NumeroEstrazioni, 41);
}

TEST(GestioneArchivio, RuotaSbagliataRifiutataSenzaScrivere) {
    struct Caso {
        std::array<int, 5> bari;
        const char* messaggio;
    };
    // Three Bari wheels that fail validation: a repeated number, a zero and a number above 90,
    // each with the start of its message.
    for (const Caso& c : {Caso{{5, 17, 23, 17, 88}, "Ruota di Bari: il numero 17 è ripetuto."},
                          Caso{{5, 17, 0, 61, 88}, "Ruota di Bari: mancano dei numeri."},
                          Caso{{5, 17, 99, 61, 88}, "Ruota di Bari: il numero 99 non è valido"}}) {
        // A new fixture per case, so each starts from the same 40 draws on disk.
        Finestre f;
        f.scriviRuota(0, c.bari);
        f.scegliData(2024, 3, 30);
        f.premi("CmdSalva");
        // Exactly one dialog is shown: the error comes before any yes/no question, and nothing is
        // written.
        ASSERT_EQ(f.dialoghi.mostrati().size(), 1u)
            << "no confirmation is asked for a draw that cannot be saved";
        EXPECT_TRUE(f.dialoghi.mostrati()[0].testo.startsWith(c.messaggio))
            << f.dialoghi.mostrati()[0].testo.toStdString();
        EXPECT_EQ(f.sulDisco().size(), 40u);

        f.dialoghi.svuota();
        // A correction validates the same way and leaves the last draw on disk unchanged.
        f.premi("CmdModifica");
        ASSERT_EQ(f.dialoghi.mostrati().size(), 1u);
        EXPECT_TRUE(f.dialoghi.mostrati()[0].testo.startsWith(c.messaggio));
        EXPECT_EQ(f.sulDisco().back().ruote[0], "40-41-42-43-44");
    }
}

TEST(GestioneArchivio, CorrezioneRestaSullEstrazioneMostrata) {
    Finestre f;
    // Goes to draw 10, so the correction applies to that draw and not to the last.
    f.trova<QScrollBar>("HsEstrazione").setValue(10);
    const std::string data = f.etichetta("LblData").toStdString();
    f.scriviRuota(3, {90, 80, 70, 60, 50});
    // One "yes", for the confirmation naming the draw's date.
    f.dialoghi.rispondiSiNo(true);
    f.premi("CmdModifica");
    EXPECT_EQ(f.messaggi().last(), "Salvataggio estrazione: Modifica effettuata. Ricarico archivio.");
    EXPECT_TRUE(f.messaggi().first().contains(QString::fromStdString(data) + " ?  La modifica è relativa"));
    // After the reload the window stays on draw 10 instead of jumping to the last draw.
    EXPECT_EQ(f.trova<QScrollBar>("HsEstrazione").value(), 10);
    EXPECT_EQ(f.etichetta("LblIndice"), "10");
    EXPECT_EQ(Ruota(f, 3), "90-80-70-60-50");
    // memoria().Estrazioni is indexed by draw, wheel and position: draw 10, wheel 3, first number.
    EXPECT_EQ(f.memoria().Estrazioni[10][3][0], 90);
    // Reads the file again by date to check the disk and not only the memory.
    const auto riga = storage::ArchivioEstrazioni(f.file).Cerca(data);
    ASSERT_TRUE(riga);
    EXPECT_EQ(riga->ruote[3], "90-80-70-60-50");
    EXPECT_EQ(riga->ruote[2], "10-11-12-13-14") << "the other wheels are kept";
    EXPECT_EQ(f.sulDisco().size(), 40u);
}

TEST(GestioneArchivio, EliminazioneMostraLUltimaConUnaInMeno) {
    Finestre f;
    // Draw 39 is 26/03/2024, the one before the last.
    f.trova<QScrollBar>("HsEstrazione").setValue(39);
    // A "no" to the delete question must leave the file as it was.
    f.dialoghi.rispondiSiNo(false);
    f.premi("CmdElimina");
    EXPECT_EQ(f.sulDisco().size(), 40u) << "nothing deleted without a yes";

    f.dialoghi.svuota();
    f.dialoghi.rispondiSiNo(true);
    f.premi("CmdElimina");
    EXPECT_EQ(f.messaggi(),
              QStringList({"Eliminazione record: Attenzione: sarà eliminata l'estrazione del "
                           "26/03/2024.  Confermi ?",
                           "Sistemazione Archivio estrazioni: Estrazione cancellata. L'archivio "
                           "verrà ricaricato."}));
    EXPECT_EQ(f.sulDisco().size(), 39u);
    EXPECT_FALSE(storage::ArchivioEstrazioni(f.file).Cerca("26/03/2024"));
    EXPECT_EQ(f.memoria().NumeroEstrazioni, 39);
    EXPECT_EQ(f.etichetta("LblNumEstraz"), "39");
    EXPECT_EQ(f.etichetta("LblIndice"), "39");
    // Once 26/03 is removed, 28/03 becomes draw 39 and is the one shown.
    EXPECT_EQ(f.etichetta("LblData"), "28/03/2024") << "the last draw is shown, numbers included";
    EXPECT_EQ(Ruota(f, 0), "40-41-42-43-44");
    // The main window's draw-count label follows the reload too.
    EXPECT_EQ(f.principale->findChild<QLabel*>("Lbl_Ev")->text(), "39");
}

TEST(GestioneArchivio, DopoUnaScritturaLeVisteMostranoLArchivioNuovo) {
    Finestre f;
    // The main window's list of draws, checked below for scrolling and content after each write.
    Griglia& elenco = *f.principale->findChild<Griglia*>("fgpa");
    // Opens the mini-list from the main window; activateWindow then brings the archive window back
    // before the test continues.
    QTest::mouseClick(f.principale->findChild<QToolButton*>("Command2"), Qt::LeftButton);
    auto* mini = f.principale->findChild<QWidget*>("Estrazioni_minielenco");
    ASSERT_NE(mini, nullptr);
    f.archivio->activateWindow();
    // Choosing the year fills the calendar grid with the draws of 2024.
    f.trova<QComboBox>("CmbAnno").setCurrentText("2024");
    Griglia& calendario = f.trova<Griglia>("FgCalendario");
    ASSERT_EQ(GiornoDelCalendario(calendario, 3, 28), "5") << "Thursday 28 March";
    ASSERT_TRUE(supporto::UltimaRigaInVista(elenco));

    // The last draw (28/03/2024) deleted with the main list scrolled to its top.
    elenco.setRigaInCima(1);
    f.dialoghi.rispondiSiNo(true);
    f.premi("CmdElimina");
    ASSERT_EQ(f.memoria().NumeroEstrazioni, 39);
    EXPECT_TRUE(supporto::UltimaRigaInVista(elenco));
    // With draw 39 removed, row 39 of the main list now holds 26/03/2024.
    EXPECT_EQ(elenco.testo(39, 2), "26/03/2024");
    EXPECT_EQ(mini->findChild<QLabel*>("Label1")->text(), "26/03/2024") << "never the deleted draw";
    EXPECT_EQ(mini->findChild<QLabel*>("Label2")->text(), "39");
    EXPECT_EQ(GiornoDelCalendario(calendario, 3, 28), "?")
        << "without pressing \"Carica calendario\": no draw of 2024 falls on a 28th any more";
    EXPECT_EQ(GiornoDelCalendario(calendario, 3, 26), "3");

    // A new draw saved: the list shows it.
    elenco.setRigaInCima(1);
    f.scegliData(2024, 3, 30);
    f.dialoghi.rispondiSiNo(true); // 28/03 and 29/03 missing before it
    f.dialoghi.rispondiSiNo(true);
    f.premi("CmdSalva");
    ASSERT_EQ(f.memoria().NumeroEstrazioni, 40);
    EXPECT_TRUE(supporto::UltimaRigaInVista(elenco));
    EXPECT_EQ(elenco.testo(40, 2), "30/03/2024");
    EXPECT_EQ(GiornoDelCalendario(calendario, 3, 30), "7") << "Saturday 30 March";
    EXPECT_EQ(mini->findChild<QLabel*>("Label1")->text(), "26/03/2024") << "the mini-list stays on its draw";
}

TEST(GestioneArchivio, RicercaPerIndiceDa20) {
    Finestre f;
    // 19 is refused and the index stays on 40; 20 is accepted, so the prompt only takes indexes
    // from 20 upward.
    f.dialoghi.rispondiTesto("19");
    f.premi("CmdIndice");
    EXPECT_EQ(f.etichetta("LblIndice"), "40");
    f.dialoghi.rispondiTesto("20");
    f.premi("CmdIndice");
    EXPECT_EQ(f.etichetta("LblIndice"), "20");
    EXPECT_EQ(f.dialoghi.mostrati()[0].testo, "Inserire il n° indice dell'archivio modello.");

    f.dialoghi.rispondiTesto("3");
    // Clicking the index label asks with its own prompt, titled "Indice estrazione", and there a 3
    // is accepted.
    QTest::mouseClick(&f.trova<QLabel>("LblIndice"), Qt::LeftButton);
    EXPECT_EQ(f.etichetta("LblIndice"), "3") << "the index label accepts any draw";
    EXPECT_EQ(f.dialoghi.mostrati().back().titolo, "Indice estrazione");
}

TEST(GestioneArchivio, CalendarioMostraSoloIGiorniDelleEstrazioni) {
    Finestre f;
    f.trova<QCheckBox>("ChkSigla").setChecked(true);
    f.trova<QComboBox>("CmbAnno").setCurrentText("2024");
    Griglia& g = f.trova<Griglia>("FgCalendario");
    // A header row plus one row per month that has draws, January to March 2024.
    ASSERT_EQ(g.righe(), 4) << "January to March";
    EXPECT_EQ(g.testo(1, 1), "2024");
    EXPECT_EQ(g.testo(3, 2), "3");
    // Column 1 holds the year and column 2 the month, each with its own background colour.
    EXPECT_EQ(g.sfondo(1, 1), model::ColoreGialloChiaro);
    EXPECT_EQ(g.sfondo(1, 2), model::ColoreVerdeChiaro);
    QSet<QString> sigle;
    for (int r = 1; r < g.righe(); ++r) {
        for (int c = 3; c < g.colonne(); ++c) {
            if (!g.testo(r, c).isEmpty()) {
                sigle.insert(g.testo(r, c));
            }
        }
    }
    EXPECT_EQ(sigle, QSet<QString>({"M", "G", "S"}));
    // The current cell is on the March row, in the column headed by the day of the last draw, 28.
    EXPECT_EQ(g.rigaCorrente(), 3);
    EXPECT_EQ(g.testo(0, g.colonnaCorrente()), "28") << "the latest day is the current cell";

    int colonna5 = 0;
    // Looks for the column headed "5"; it exists because March has a draw on the 5th.
    for (int c = 3; c < g.colonne(); ++c) {
        if (g.testo(0, c) == "5") {
            colonna5 = c;
        }
    }
    ASSERT_GT(colonna5, 0);
    EXPECT_EQ(g.testo(1, colonna5), "") << "no draw on Friday 05/01/2024: the day used by March stays empty";
}

TEST(GestioneArchivio, ClicSulCinqueMarzoMostraQuellEstrazione) {
    Finestre f;
    f.trova<QComboBox>("CmbAnno").setCurrentText("2024");
    Griglia& g = f.trova<Griglia>("FgCalendario");
    int colonna5 = 0;
    for (int c = 3; c < g.colonne(); ++c) {
        // Keeps the last column headed "5"; 0 means none was found.
        colonna5 = g.testo(0, c) == "5" ? c : colonna5;
    }
    ASSERT_GT(colonna5, 0);
    EXPECT_EQ(g.testo(3, colonna5), "3") << "05/03/2024 is a Tuesday";
    supporto::ClicCella(g, 3, colonna5);
    EXPECT_EQ(f.etichetta("LblData"), "05/03/2024");
    // 05/03/2024 is draw 30, so the scrollbar moves there along with the date labels.
    EXPECT_EQ(f.trova<QScrollBar>("HsEstrazione").value(), 30);
    EXPECT_EQ(f.trova<QLineEdit>("TxtDataSelezionata").text(), "05/03/2024");
    // Column 2 holds the month number, so a click there selects no draw.
    supporto::ClicCella(g, 3, 2);
    EXPECT_EQ(f.etichetta("LblData"), "05/03/2024") << "the month column does nothing";
}

TEST(GestioneArchivio, ElencoSelezioneEstrazione) {
    Finestre f;
    // Tab 1 holds the list of draws.
    f.trova<QTabWidget>("SSTab1").setCurrentIndex(1);
    Griglia& elenco = f.trova<Griglia>("FgElenco");
    // Scrolls the list to its first draw, so the clicked rows below are draws 3 and 5.
    f.premi("CmdPrima");
    EXPECT_EQ(elenco.rigaInCima(), 1);
    // A click in any column highlights the whole row, from column 1 to 12.
    supporto::ClicCella(elenco, 3, 4);
    EXPECT_EQ(elenco.sfondo(3, 1), model::GialloSelezione);
    EXPECT_EQ(elenco.sfondo(3, 12), model::GialloSelezione);
    // A new click clears the previous row's highlight, so only one row is selected at a time.
    supporto::ClicCella(elenco, 5, 2);
    EXPECT_EQ(elenco.sfondo(3, 1), model::Bianco);
    EXPECT_EQ(elenco.sfondo(5, 7), model::GialloSelezione);
    // Returns to tab 0 on the selected draw: row 5 is draw 5, and the selected date is copied from
    // column 1.
    f.premi("CmdSelezione");
    EXPECT_EQ(f.trova<QTabWidget>("SSTab1").currentIndex(), 0);
    EXPECT_EQ(f.etichetta("LblIndice"), "5");
    EXPECT_EQ(f.trova<QLineEdit>("TxtDataSelezionata").text(), elenco.testo(5, 1));
}

TEST(GestioneArchivio, RicercaNumeriApertaVedeLaNuovaEstrazione) {
    Finestre f;
    // Opens the number search from the main window before the save, to show that an already open
    // search sees the new draw.
    QTest::mouseClick(f.principale->findChild<QToolButton*>("Command3"), Qt::LeftButton);
    auto* ricerca = f.principale->findChild<search::RicercaNumeri*>("RicercaNumeri");
    ASSERT_NE(ricerca, nullptr);

    f.premi("CmdAzzera");
    f.scriviRuota(0, {77, 78, 79, 80, 81});
    f.scegliData(2024, 3, 30);
    f.dialoghi.rispondiSiNo(true); // the other wheels empty
    f.dialoghi.rispondiSiNo(true); // Friday 29/03/2024 missing before it
    f.dialoghi.rispondiSiNo(true);
    f.premi("CmdSalva");
    ASSERT_EQ(f.memoria().NumeroEstrazioni, 41);

    // After Command9 the search's last-draw label reads 41 30/03/2024.
    QTest::mouseClick(ricerca->findChild<QToolButton*>("Command9"), Qt::LeftButton);
    EXPECT_EQ(ricerca->findChild<QLabel*>("LabelFine")->text(), "41 30/03/2024");
    ricerca->findChild<QComboBox*>("ComboSorte")->setCurrentIndex(0);
    // Clears cell (0, 0) and marks cell (7, 6): with ten numbers per row, row 7 column 6 is number
    // 77.
    ricerca->findChild<Griglia*>("Fg90")->setSfondo(0, 0, model::Bianco);
    ricerca->findChild<Griglia*>("Fg90")->setSfondo(7, 6, model::GialloSelezione); // 77
    QTest::mouseClick(ricerca->findChild<QPushButton*>("Command6"), Qt::LeftButton);
    Griglia& fgx = *ricerca->findChild<Griglia*>("Fgx");
    // A header plus one result: 77 is found only in the draw saved above, dated 30/03/2024.
    ASSERT_EQ(fgx.righe(), 2);
    EXPECT_EQ(fgx.testo(1, 2), "30/03/2024");
}

TEST(GestioneArchivio, RicaricaFallitaTieneLArchivioDiPrima) {
    Finestre f;
    // Without the file the reload fails and returns false.
    std::filesystem::remove(f.file);
    EXPECT_FALSE(f.archivio->CaricaArchivioExNovo());
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_EQ(f.dialoghi.messaggi()[0].titolo, "Anomalia archivio");
    EXPECT_TRUE(f.dialoghi.messaggi()[0].testo.contains("I calcoli continuano sull'archivio di prima"));
    // The previous 40 draws stay in memory, as the message says.
    EXPECT_EQ(f.memoria().NumeroEstrazioni, 40);
    EXPECT_EQ(f.memoria().DateEstrazioni[40], "28/03/2024");
}

TEST(GestioneArchivio, LimiteDi9999Estrazioni) {
    // An archive already holding 9999 draws: one more cannot be saved, and the file keeps 9999.
    Finestre f(supporto::EstrazioniConsecutive(9999));
    f.scriviRuota(0, {1, 2, 3, 4, 5});
    f.scegliData(2024, 3, 19);
    f.premi("CmdSalva");
    ASSERT_EQ(f.dialoghi.mostrati().size(), 1u);
    EXPECT_TRUE(f.dialoghi.mostrati()[0].testo.contains("9.999 estrazioni"));
    EXPECT_EQ(storage::ArchivioEstrazioni(f.file).NumeroEstrazioni(), 9999);
}

// Stands in for the browser: records the addresses it is asked to open.
class Browser : public QObject {
    Q_OBJECT
public:
    // The addresses handed to this handler, in order.
    QList<QUrl> aperti;
    // QDesktopServices calls the handler through its method name, so the method must be
    // Q_INVOKABLE.
    Q_INVOKABLE void apri(const QUrl& indirizzo) { aperti << indirizzo; }
};

TEST(GestioneArchivio, CollegaAlSitoSoloHttp) {
    Browser apertura;
    // Handlers are set before the window exists, so every attempt to open an address ends in apri.
    QDesktopServices::setUrlHandler("http", &apertura, "apri");
    QDesktopServices::setUrlHandler("https", &apertura, "apri");
    Finestre f;
    // Only the https address is opened; each of the others, the empty one included, produces one
    // message instead.
    for (const char* indirizzo : {"file:///etc/passwd", "ftp://esempio.it/file.txt", "javascript:alert(1)",
                                  "", "www.esempio.it", "https://www.esempio.it/archivio"}) {
        f.dialoghi.svuota();
        f.trova<QLabel>("LblIndirizzo").setText(indirizzo);
        f.premi("CmdCollega");
        const bool web = QString(indirizzo).startsWith("https://");
        EXPECT_EQ(f.dialoghi.messaggi().size(), web ? 0u : 1u) << indirizzo;
    }
    // The handlers are removed before apertura goes out of scope, so later tests do not reach an
    // object that no longer exists.
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
    // The list holds the https address alone, so no other address reached the handler.
    EXPECT_EQ(apertura.aperti, QList<QUrl>({QUrl("https://www.esempio.it/archivio")}));
}

#include "TestGestioneArchivio.moc"
