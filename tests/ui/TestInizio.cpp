/*
 * Drives the start-up window and the whole desktop start through their widgets, with every dialog
 * answered from a script in DialoghiScriptati. Each test therefore queues its answers in the order
 * the code will ask them, before the click that triggers them. The Avvio helper builds an
 * Applicazione over a temporary folder and a start-up window whose callback creates the main
 * window. The Partenza helper runs app::Avvio::Avvia as main() does and returns its exit status.
 * Results are read back through object names, the recorded dialogs, the program database
 * parameters and the files on disk; an archive of N draws shows N+1 grid rows in these tests.
 */
#include "Controlli.h"
#include "Supporto.h"

#include "app/Avvio.h"
#include "app/Container.h"
#include "app/Inizio.h"
#include "maintenance/AggiornamentoArchivio.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "session/Applicazione.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/DatabaseProgramma.h"

#include <SQLiteCpp/Database.h>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include <gtest/gtest.h>

using platform::DialoghiScriptati;

namespace {

// The warning expected whenever PROCEDI cannot open the chosen archive: after a cancelled first
// choice, a foreign file, or a path that cannot be examined.
const QString TestoAvviso =
    "Attenzione, probabilmente è stato selezionato un altro archivio. Chiudere il programma e riavviarlo";

// The start-up window over a program folder of its own, with the main window it opens kept here.
struct Avvio {
    // Declared first, so it is destroyed last, after the windows and the Applicazione built over
    // paths inside it.
    supporto::CartellaProvvisoria cartella;
    // Optional so it can be emplaced in the constructor body with a data folder under `cartella`.
    std::optional<session::Applicazione> applicazione;
    DialoghiScriptati dialoghi;
    platform::Guida guida;
    // Stays null until the start-up window runs its callback; the tests read null as "the main
    // window was not opened".
    std::unique_ptr<app::Container> principale;
    // Declared last, so it is destroyed first, before the main window, the dialogs and the
    // Applicazione it was built over.
    std::unique_ptr<app::Inizio> inizio;

    // The optional archive path goes straight to the Applicazione; most tests leave it empty and
    // set PercorsoArchivio afterwards.
    explicit Avvio(std::optional<std::filesystem::path> archivio = std::nullopt) {
        applicazione.emplace(cartella / "dati", archivio);
        // The callback captures `this` to fill `principale`, so an Avvio must stay where it was
        // built.
        inizio = std::make_unique<app::Inizio>(*applicazione, dialoghi, guida, [this] {
            principale = std::make_unique<app::Container>(*applicazione, dialoghi, guida);
            principale->show();
        });
    }
    // Looks the widget up by object name under the start-up window only; a missing one is a
    // non-fatal failure naming it, and null is returned.
    template <typename T> T* trova(const char* nome) const {
        T* w = inizio->findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    void clic(const char* nome) const { QTest::mouseClick(trova<QPushButton>(nome), Qt::LeftButton); }
    // "SELEZIONE ARCHIVIO", "Crea archivio da file di estrazioni", then waits for the worker to end;
    // `controlloAvvio` answers the question on the check of the updates at start, when it is asked.
    bool CreaDaFile(const std::filesystem::path& sorgente, const std::filesystem::path& nuovo,
                    std::optional<bool> controlloAvvio = std::nullopt) {
        // Answers in the order they are asked: choice 1 of the selection menu, the source file,
        // the new archive's file, then the optional yes/no.
        dialoghi.rispondiScelta(1);
        dialoghi.rispondiFile(QString::fromStdString(sorgente.string()));
        dialoghi.rispondiFile(QString::fromStdString(nuovo.string()));
        if (controlloAvvio) {
            dialoghi.rispondiSiNo(*controlloAvvio);
        }
        // The spy is made before the click so that a signal emitted during the click itself is
        // still counted.
        QSignalSpy fatto(inizio.get(), &app::Inizio::creazioneTerminata);
        clic("Command4");
        // False after 10 s without the signal; callers turn it into a fatal assertion.
        return fatto.wait(10000);
    }
    std::filesystem::path Archivio(int estrazioni) const {
        // The count is in the file name so several archives can live in the same folder.
        const auto file = cartella / ("archivio-" + std::to_string(estrazioni) + ".db");
        storage::ArchivioEstrazioni::Crea(file, supporto::EstrazioniConsecutive(estrazioni));
        return file;
    }
};

} // namespace

TEST(Inizio, PrimoAvvioSenzaArchivioPoiAnnullaEProcediFallisce) {
    Avvio avvio;
    // No choice: the first-start selection is cancelled.
    avvio.dialoghi.rispondiScelta(std::nullopt);
    avvio.inizio->Apertura();
    const auto& mostrati = avvio.dialoghi.mostrati();
    // Two dialogs are recorded: the first-time notice, then the selection choice.
    ASSERT_EQ(mostrati.size(), 2u);
    EXPECT_EQ(mostrati[0].titolo, "Selezionare Archivio");
    EXPECT_TRUE(mostrati[0].testo.startsWith("Attenzione, la prima volta è necessario configurare l'origine "
                                             "dell'archivio\n\nConfigurare l'origine "
                                             "vuol dire scegliere il file delle estrazioni"))
        << mostrati[0].testo.toStdString();
    EXPECT_EQ(mostrati[0].icona, platform::Icona::Esclamazione);
    EXPECT_EQ(mostrati[1].tipo, DialoghiScriptati::Mostrato::Tipo::Scelta);
    EXPECT_TRUE(avvio.inizio->isVisible());
    EXPECT_TRUE(avvio.inizio->windowTitle().startsWith("Numerario: Versione "));

    // PROCEDI with no archive configured.
    avvio.clic("Command2");
    const auto messaggi = avvio.dialoghi.messaggi();
    // The first-time notice at index 0 and the warning at index 1; the cancelled choice is not
    // among the messages.
    ASSERT_EQ(messaggi.size(), 2u);
    EXPECT_EQ(messaggi[1].titolo, "Avviso");
    EXPECT_EQ(messaggi[1].testo, TestoAvviso);
    EXPECT_EQ(messaggi[1].icona, platform::Icona::Critica);
    EXPECT_EQ(avvio.principale, nullptr);
    EXPECT_TRUE(avvio.inizio->isVisible());
}

TEST(Inizio, ProcediApreLaFinestraPrincipaleConUnaRigaPerEstrazione) {
    Avvio avvio;
    const auto archivio = avvio.Archivio(120);
    avvio.applicazione->PercorsoArchivio = archivio.string();
    avvio.inizio->Apertura();
    // With a stored path to a valid archive, the start asks nothing.
    EXPECT_TRUE(avvio.dialoghi.mostrati().empty());
    EXPECT_EQ(avvio.trova<QLabel>("Lbl_Archivio")->text(), QString::fromStdString(archivio.string()));

    avvio.clic("Command2");
    ASSERT_NE(avvio.principale, nullptr);
    EXPECT_FALSE(avvio.inizio->isVisible());
    // The progress bar's maximum, 121, matches the grid's row count.
    EXPECT_EQ(avvio.trova<QProgressBar>("pb1")->maximum(), 121);
    auto* fgpa = avvio.principale->findChild<platform::Griglia*>("fgpa");
    ASSERT_NE(fgpa, nullptr);
    // 121 rows: row 0 plus one row per draw, so draw 120 is in row 120.
    EXPECT_EQ(fgpa->righe(), 121);
    EXPECT_EQ(fgpa->testo(120, 1), "120");
    // Consecutive draws fall one day apart from 01/01/1950, so draw 32 is dated 01/02/1950.
    EXPECT_EQ(fgpa->testo(1, 2), "01/01/1950");
    EXPECT_EQ(fgpa->testo(32, 3), "32"); // ordinal in the year
    EXPECT_EQ(fgpa->testo(32, 4), "1");  // first draw of February
    const auto etichetta = [&](const char* nome) {
        return avvio.principale->findChild<QLabel*>(nome)->text();
    };
    EXPECT_EQ(etichetta("LblInizio"), "01/01/1950");
    EXPECT_EQ(etichetta("Lbl_inizioNE"), "1");
    EXPECT_EQ(etichetta("Lbl_fineNE"), "120");
    // 120 draws counted from the first to the last; see the EstrazioneIniziale test for a later
    // first draw.
    EXPECT_EQ(etichetta("Lbl_Ev"), "120");
}

// An archive with no draw yet opens the archive window to be filled; once it holds a draw and the window
// is closed, the program goes on to the main window.
TEST(Inizio, ArchivioVuotoApreLaFinestraDellArchivioPerRiempirlo) {
    Avvio avvio;
    const auto vuoto = avvio.cartella / "vuoto.db";
    // An archive file created with an empty list of draws.
    storage::ArchivioEstrazioni::Crea(vuoto, {});
    avvio.applicazione->PercorsoArchivio = vuoto.string();
    avvio.inizio->Apertura();
    EXPECT_TRUE(avvio.dialoghi.mostrati().empty());

    avvio.clic("Command2");
    // Only the empty-archive message; the warning text is not shown.
    ASSERT_EQ(avvio.dialoghi.messaggi().size(), 1u);
    EXPECT_EQ(avvio.dialoghi.messaggi()[0].titolo, "Archivio vuoto");
    EXPECT_TRUE(
        avvio.dialoghi.messaggi()[0].testo.contains("è vuoto: non contiene ancora nessuna estrazione"));
    EXPECT_EQ(avvio.principale, nullptr);
    // The archive window is a top-level widget of its own, not a child of the start-up window, so
    // all top-level widgets are searched for a visible one named "archivio".
    QWidget* gestione = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "archivio" && w->isVisible()) {
            gestione = w;
        }
    }
    ASSERT_NE(gestione, nullptr) << "the archive window, to fill it";
    EXPECT_TRUE(avvio.inizio->isVisible());

    // The first draw, typed and saved.
    for (int i = 1; i <= 55; ++i) {
        // (i - 1) % 5 * 10 + 5 gives 5, 15, 25, 35, 45 for i = 1 to 5 and again from i = 6, so the
        // 55 fields hold eleven equal groups of five.
        supporto::Trova<QLineEdit>(*gestione, QString("txtin_%1").arg(i))
            .setText(QString::number((i - 1) % 5 * 10 + 5));
    }
    supporto::Trova<QCalendarWidget>(*gestione, "MonthView1").setSelectedDate(QDate(2024, 1, 2));
    // Answers the save confirmation; it must be queued before the click.
    avvio.dialoghi.rispondiSiNo(true);
    QTest::mouseClick(&supporto::Trova(*gestione, "CmdSalva"), Qt::LeftButton);
    // The draw is on disk, read back through a new ArchivioEstrazioni over the same file.
    EXPECT_EQ(storage::ArchivioEstrazioni(vuoto).NumeroEstrazioni(), 1);

    gestione->close();
    // Delivers pending deferred deletions so that anything tied to the window's removal has run
    // before the main window is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(avvio.principale, nullptr) << "PROCEDI goes on with the filled archive";
    EXPECT_FALSE(avvio.inizio->isVisible());
    // Two rows: row 0 and the one saved draw.
    EXPECT_EQ(avvio.principale->findChild<platform::Griglia*>("fgpa")->righe(), 2);
}

TEST(Inizio, InvioPremeProcedi) {
    Avvio avvio;
    avvio.applicazione->PercorsoArchivio = avvio.Archivio(30).string();
    avvio.inizio->Apertura();
    avvio.inizio->activateWindow();
    // The key only reaches the window once it is active, so the test waits for that before
    // pressing Return.
    ASSERT_TRUE(QTest::qWaitForWindowActive(avvio.inizio.get()));
    QTest::keyClick(avvio.inizio.get(), Qt::Key_Return);
    EXPECT_NE(avvio.principale, nullptr);
}

TEST(Inizio, ArchivioModelloDaEstrazioneIniziale) {
    Avvio avvio;
    avvio.applicazione->PercorsoArchivio = avvio.Archivio(100).string();
    // Written into the program database before Apertura, so the main window starts from draw 5.
    avvio.applicazione->programma().ScriviParametro("EstrazioneIniziale", "5");
    avvio.inizio->Apertura();
    avvio.clic("Command2");
    ASSERT_NE(avvio.principale, nullptr);
    EXPECT_EQ(avvio.principale->findChild<QLabel*>("Lbl_inizioNE")->text(), "5");
    EXPECT_EQ(avvio.principale->findChild<QLabel*>("LblInizio")->text(), "05/01/1950");
    // 100 − 5 + 1 = 96 draws from draw 5 to draw 100.
    EXPECT_EQ(avvio.principale->findChild<QLabel*>("Lbl_Ev")->text(), "96");
}

TEST(Inizio, FileCheNonEUnArchivioDaAvviso) {
    Avvio avvio;
    avvio.applicazione->PercorsoArchivio = avvio.Archivio(10).string();
    avvio.inizio->Apertura();
    // A plain text file with a .db name.
    const auto estraneo = avvio.cartella.Scrivi("estraneo.db", "non sono un archivio");
    // Choice 0 picks an existing file, answered by the next file name.
    avvio.dialoghi.rispondiScelta(0);
    avvio.dialoghi.rispondiFile(QString::fromStdString(estraneo.string()));
    avvio.clic("Command4");
    EXPECT_EQ(avvio.trova<QLabel>("Lbl_Archivio")->text(),
              "Database: " + QString::fromStdString(estraneo.string()));
    // The choice is stored even though the file is not an archive; the failure comes only at
    // PROCEDI.
    EXPECT_EQ(avvio.applicazione->programma().LeggiParametro("PercorsoArchivio"), estraneo.string());
    avvio.clic("Command2");
    ASSERT_EQ(avvio.dialoghi.messaggi().size(), 1u);
    EXPECT_EQ(avvio.dialoghi.messaggi()[0].testo, TestoAvviso);
    EXPECT_EQ(avvio.principale, nullptr);
}

TEST(Inizio, CreaArchivioDaFileSulLavoratore) {
    Avvio avvio;
    avvio.dialoghi.rispondiScelta(std::nullopt);
    avvio.inizio->Apertura();
    // Two tab-separated draws with CRLF line endings.
    const auto storico = avvio.cartella.Scrivi("storico.txt", "1939/01/07\tBA\t58\t22\t47\t49\t69\r\n"
                                                              "1939/01/14\tBA\t1\t2\t3\t4\t5\r\n");
    const auto nuovo = avvio.cartella / "Mio Lotto.db";
    ASSERT_TRUE(avvio.CreaDaFile(storico, nuovo, true)); // the check of the updates at start, asked once
    EXPECT_EQ(avvio.dialoghi.messaggi().back().testo, "Archivio creato con 2 estrazioni.");
    // The new archive becomes the one in use.
    EXPECT_EQ(avvio.applicazione->PercorsoArchivio, nuovo.string());
    const auto& domanda = avvio.dialoghi.mostrati().back();
    EXPECT_EQ(domanda.titolo, "Aggiornamenti");
    EXPECT_TRUE(domanda.testo.startsWith("Controllare gli aggiornamenti all'avvio?"))
        << domanda.testo.toStdString();
    // Answering yes to the question leaves the start check on.
    EXPECT_EQ(maintenance::LeggiControlloAvvio(avvio.applicazione->programma()),
              maintenance::ControlloAvvio::Acceso);
    // A second archive made is not asked about again.
    ASSERT_TRUE(avvio.CreaDaFile(storico, avvio.cartella / "Altro.db"));
    // Only the two file names were queued for the second creation, and all of them were used.
    EXPECT_TRUE(avvio.dialoghi.risposteEsaurite());
    // The last dialog is the creation message, not the updates question, so that question was not
    // asked again.
    EXPECT_EQ(avvio.dialoghi.mostrati().back().testo, "Archivio creato con 2 estrazioni.");
    avvio.clic("Command2");
    ASSERT_NE(avvio.principale, nullptr);
    // Three rows: row 0 and the two draws of Altro.db, the archive now in use.
    EXPECT_EQ(avvio.principale->findChild<platform::Griglia*>("fgpa")->righe(), 3);
}

TEST(Inizio, FileDiEstrazioniRifiutatoNonCreaNulla) {
    Avvio avvio;
    avvio.applicazione->PercorsoArchivio = avvio.Archivio(10).string();
    avvio.inizio->Apertura();
    const auto storico = avvio.cartella.Scrivi("brutto.txt", "1939/01/07\tBA\t58\t22\t47\t49\t0\r\n");
    const auto nuovo = avvio.cartella / "nuovo.db";
    // The worker still signals the end on a refused file, so the wait succeeds.
    ASSERT_TRUE(avvio.CreaDaFile(storico, nuovo));
    const auto ultimo = avvio.dialoghi.messaggi().back();
    EXPECT_EQ(ultimo.titolo, "Avviso");
    EXPECT_TRUE(ultimo.testo.contains("riga 1")) << ultimo.testo.toStdString();
    // The refused import leaves no database file behind and keeps the previous archive in use.
    EXPECT_FALSE(std::filesystem::exists(nuovo));
    EXPECT_NE(avvio.applicazione->PercorsoArchivio, nuovo.string());
}

TEST(Inizio, ArchivioDimostrativoSegnalatoNellaFinestraPrincipale) {
    Avvio avvio;
    // Choice 2 of the first-start selection, which makes the demonstration archive.
    avvio.dialoghi.rispondiScelta(2);
    // The spy is made before Apertura because the creation starts from there; it gets a longer
    // wait, 20 s.
    QSignalSpy fatto(avvio.inizio.get(), &app::Inizio::creazioneTerminata);
    avvio.inizio->Apertura();
    ASSERT_TRUE(fatto.wait(20000));
    avvio.clic("Command2");
    ASSERT_NE(avvio.principale, nullptr);
    EXPECT_TRUE(avvio.principale->windowTitle().contains("dimostrativo"));
    EXPECT_NE(avvio.principale->findChild<QLabel*>("AvvisoDimostrativo"), nullptr);
}

TEST(Inizio, AiutoApreLArgomento490) {
    Avvio avvio;
    avvio.applicazione->PercorsoArchivio = avvio.Archivio(10).string();
    avvio.inizio->Apertura();
    // The start-up window's help button.
    avvio.clic("CmDHelp");
    EXPECT_EQ(avvio.guida.argomentoAperto(), 490);
}

TEST(Container, StrumentoApertoUnaVolta) {
    Avvio avvio;
    avvio.applicazione->PercorsoArchivio = avvio.Archivio(30).string();
    avvio.inizio->Apertura();
    avvio.clic("Command2");
    ASSERT_NE(avvio.principale, nullptr);
    // The main window's Command2 is a tool button, not the start-up window's PROCEDI.
    auto* pulsante = avvio.principale->findChild<QToolButton*>("Command2");
    EXPECT_EQ(pulsante->toolTip(), "Mini elenco estrazioni");
    QTest::mouseClick(pulsante, Qt::LeftButton);
    QTest::mouseClick(pulsante, Qt::LeftButton);
    // Two clicks, yet a single mini list window.
    EXPECT_EQ(avvio.principale->findChildren<QWidget*>("Estrazioni_minielenco").size(), 1);

    QTest::mouseClick(avvio.principale->findChild<QToolButton*>("CmDHelp"), Qt::LeftButton);
    EXPECT_EQ(avvio.guida.argomentoAperto(), 260);
    QTest::mouseClick(avvio.principale->findChild<QToolButton*>("Command9"), Qt::LeftButton);
    EXPECT_EQ(avvio.guida.argomentoAperto(), 360);
    // Each tool is clicked twice; the checks below show it still has one window.
    for (const char* nome : {"Cmd_Ritardi", "Cmd_NumeriCaldi"}) {
        QTest::mouseClick(avvio.principale->findChild<QToolButton*>(nome), Qt::LeftButton);
        QTest::mouseClick(avvio.principale->findChild<QToolButton*>(nome), Qt::LeftButton);
    }
    EXPECT_EQ(avvio.principale->findChildren<QWidget*>("Ambate_10PiuRitardati").size(), 1);
    EXPECT_EQ(avvio.principale->findChildren<QWidget*>("Ambate_numeriCaldi").size(), 1);
}

// Every picture button of the main window says what it opens, also while a tool window has the focus.
TEST(Container, SuggerimentiMostratiAncheConUnAltraFinestraAttiva) {
    Avvio avvio;
    avvio.applicazione->PercorsoArchivio = avvio.Archivio(30).string();
    avvio.inizio->Apertura();
    avvio.clic("Command2");
    ASSERT_NE(avvio.principale, nullptr);
    // Opens a tool window and waits for it to be active, so the main window no longer has the
    // focus while the tool tips are checked.
    QTest::mouseClick(avvio.principale->findChild<QToolButton*>("Command2"), Qt::LeftButton);
    auto* mini = avvio.principale->findChild<QWidget*>("Estrazioni_minielenco");
    ASSERT_TRUE(QTest::qWaitForWindowActive(mini));
    const auto pulsanti =
        avvio.principale->findChild<QToolBar*>("BarraStrumenti")->findChildren<QToolButton*>();
    int provati = 0;
    for (QToolButton* pulsante : pulsanti) {
        if (pulsante->toolTip().isEmpty()) {
            continue; // the toolbar's own extension button
        }
        ++provati;
        // Hovers each button and waits up to 3 s for its own tool tip to appear.
        QTest::mouseMove(pulsante, pulsante->rect().center());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QToolTip::isVisible() && QToolTip::text() == pulsante->toolTip(); }, 3000))
            << pulsante->objectName().toStdString();
    }
    // A floor on the buttons tried, so an empty toolbar cannot pass.
    EXPECT_GE(provati, 12);
}

// An old Access archive with wheels empty between draws that have them (here a copy cut by its last byte)
// is copied only when the user, told which, says so.
TEST(Inizio, ArchivioAccessConRuoteVuoteCopiatoSoloSeConfermato) {
    RICHIEDE_DATI_RIFERIMENTO();
    Avvio avvio;
    avvio.applicazione->PercorsoArchivio = avvio.Archivio(10).string();
    avvio.inizio->Apertura();
    std::string intero;
    {
        // Reads the whole reference file in binary mode.
        std::ifstream in(supporto::DatiRiferimento() / "ArchivioLotto2000.mdb", std::ios::binary);
        intero.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Everything but the last byte.
    const auto vecchio = avvio.cartella.Scrivi("Troncato.mdb", intero.substr(0, intero.size() - 1));
    const auto nuovo = avvio.cartella / "Copia.db";
    // Declines, then confirms, on the same files.
    for (const bool conferma : {false, true}) {
        SCOPED_TRACE(conferma);
        // Queued in the order asked: choice 0, the old file, yes to copying it, the destination
        // file, then the question on the empty wheels answered with `conferma`.
        avvio.dialoghi.rispondiScelta(0);
        avvio.dialoghi.rispondiFile(QString::fromStdString(vecchio.string()));
        avvio.dialoghi.rispondiSiNo(true);
        avvio.dialoghi.rispondiFile(QString::fromStdString(nuovo.string()));
        avvio.dialoghi.rispondiSiNo(conferma);
        avvio.dialoghi.rispondiSiNo(false); // no check of the updates at start
        // A new spy each pass, so the first pass's signal is not counted in the second.
        QSignalSpy fatto(avvio.inizio.get(), &app::Inizio::creazioneTerminata);
        avvio.clic("Command4");
        ASSERT_TRUE(fatto.wait(10000));
        const auto& mostrati = avvio.dialoghi.mostrati();
        // The warning on the empty wheels is shown exactly once in each pass; `svuota` at the end
        // of a pass keeps the first pass's dialogs out of the second count.
        EXPECT_EQ(std::count_if(mostrati.begin(), mostrati.end(),
                                [](const auto& m) {
                                    return m.testo.contains("4 ruote sono vuote fra estrazioni che le hanno: "
                                                            "14/08/2026 (Roma, Torino, Venezia, Nazionale)");
                                }),
                  1);
        // The copy exists only when the user confirmed.
        EXPECT_EQ(std::filesystem::exists(nuovo), conferma);
        avvio.dialoghi.svuota();
    }
    // 255 draws copied on the confirmed pass.
    EXPECT_EQ(storage::ArchivioEstrazioni(nuovo).NumeroEstrazioni(), 255);
}

TEST(Inizio, ArchivioAccessCopiatoDopoConferma) {
    RICHIEDE_DATI_RIFERIMENTO();
    Avvio avvio;
    avvio.applicazione->PercorsoArchivio = avvio.Archivio(10).string();
    avvio.inizio->Apertura();
    const auto vecchio =
        QString::fromStdString((supporto::DatiRiferimento() / "ArchivioLotto2000.mdb").string());
    const auto nuovo = avvio.cartella / "Copia.db";

    avvio.dialoghi.rispondiScelta(0);
    avvio.dialoghi.rispondiFile(vecchio);
    // No to copying the old archive, and no worker starts, so nothing is waited for.
    avvio.dialoghi.rispondiSiNo(false);
    avvio.clic("Command4");
    EXPECT_NE(avvio.applicazione->PercorsoArchivio, vecchio.toStdString()) << "declined: nothing chosen";

    avvio.dialoghi.rispondiScelta(0);
    avvio.dialoghi.rispondiFile(vecchio);
    avvio.dialoghi.rispondiSiNo(true);
    avvio.dialoghi.rispondiFile(QString::fromStdString(nuovo.string()));
    avvio.dialoghi.rispondiSiNo(false); // no check of the updates at start
    QSignalSpy fatto(avvio.inizio.get(), &app::Inizio::creazioneTerminata);
    avvio.clic("Command4");
    ASSERT_TRUE(fatto.wait(10000));
    // The full reference file gives 255 draws.
    EXPECT_EQ(avvio.dialoghi.messaggi().back().testo, "Archivio creato con 255 estrazioni.");
    EXPECT_EQ(maintenance::LeggiControlloAvvio(avvio.applicazione->programma()),
              maintenance::ControlloAvvio::Spento);
    EXPECT_EQ(avvio.applicazione->PercorsoArchivio, nuovo.string());
    EXPECT_TRUE(std::filesystem::exists(vecchio.toStdString())) << "the old archive is only read";
}

namespace {

// The desktop program's start, as main() runs it, over a program folder of its own.
struct Partenza {
    supporto::CartellaProvvisoria cartella;
    DialoghiScriptati dialoghi;
    platform::Guida guida;
    // Declared after `dialoghi` and `guida`; members are built in declaration order, so both exist
    // before app::Avvio receives them.
    app::Avvio avvio{dialoghi, guida};

    // The program folder handed to Avvia; the program database lives inside it.
    std::filesystem::path dati() const { return cartella / "dati"; }
    std::filesystem::path database() const { return dati() / storage::DatabaseProgramma::NomeFile; }
    int Avvia(const std::optional<std::filesystem::path>& archivio = std::nullopt) {
        return avvio.Avvia(dati(), archivio);
    }
    // Building the object creates the program database; the object is dropped at once.
    void CreaDatabase() const { storage::DatabaseProgramma crea(dati()); }
    // The program database, and two archives: "vecchio.db" of 10 draws, the one in use, and "nuovo.db" of 20.
    std::filesystem::path vecchio() const { return cartella / "vecchio.db"; }
    std::filesystem::path nuovo() const { return cartella / "nuovo.db"; }
    void CreaVecchioENuovo() const {
        CreaDatabase();
        storage::ArchivioEstrazioni::Crea(vecchio(), supporto::EstrazioniConsecutive(10));
        storage::ArchivioEstrazioni::Crea(nuovo(), supporto::EstrazioniConsecutive(20));
        // Makes "vecchio.db" the archive in use.
        storage::DatabaseProgramma(dati()).ScriviParametro("PercorsoArchivio", vecchio().string());
    }
};

// The bytes of a file, to see it was not touched.
std::string Contenuto(const std::filesystem::path& file) {
    // A missing file reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// An archive path that cannot even be examined is an archive that cannot be opened: the user is asked to
// choose one, and the program goes on.
TEST(Avvio, PercorsoArchivioInesaminabileChiedeLaScelta) {
    // The same check with the path stored in the program database and with the path given on
    // start.
    for (const bool memorizzato : {false, true}) {
        SCOPED_TRACE(memorizzato ? "stored in the program database" : "given with --archivio");
        Partenza p;
        p.CreaDatabase();
        const auto anello = p.cartella / "anello";
        // A symbolic link that points to itself, so it cannot be resolved.
        std::filesystem::create_symlink(anello, anello);
        // A file name of 300 characters, beyond the name length common file systems allow.
        const std::string lungo = (p.cartella / (std::string(300, 'x') + ".db")).string();
        // Left empty when the path is stored, so Avvia falls back on the parameter.
        std::optional<std::filesystem::path> opzione;
        if (memorizzato) {
            storage::DatabaseProgramma(p.dati()).ScriviParametro("PercorsoArchivio", lungo);
        } else {
            opzione = anello;
        }
        p.dialoghi.rispondiScelta(std::nullopt);
        // Exit status 0: the start goes on to the start-up window.
        ASSERT_EQ(p.Avvia(opzione), 0);
        ASSERT_GE(p.dialoghi.mostrati().size(), 2u);
        EXPECT_EQ(p.dialoghi.mostrati()[0].titolo, "Selezionare Archivio");
        EXPECT_TRUE(p.avvio.inizio()->isVisible());
        QTest::mouseClick(p.avvio.inizio()->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        EXPECT_EQ(p.dialoghi.messaggi().back().testo, TestoAvviso);
        EXPECT_EQ(p.avvio.principale(), nullptr);
    }
}

// A program database that opens but is damaged inside, or is held by another program, ends the start with
// one Italian message and exit status 2; the file is left as it was.
TEST(Avvio, DatabaseDelProgrammaDanneggiatoTerminaConUnMessaggio) {
    // Each entry is a name for the trace and a function that damages the program database in
    // place.
    const std::pair<const char*, void (*)(const std::filesystem::path&)> danni[] = {
        {"SenzaColonnaValore1", supporto::TogliColonnaValore1},
        {"PaginaRovinata", supporto::RovinaPaginaParametri}};
    for (const auto& [nome, rovina] : danni) {
        SCOPED_TRACE(nome);
        Partenza p;
        p.CreaDatabase();
        rovina(p.database());
        // The bytes before the start, to show the start writes nothing to the damaged file.
        const std::string prima = Contenuto(p.database());
        // Exit status 2, and no start-up window is created.
        EXPECT_EQ(p.Avvia(), 2);
        ASSERT_EQ(p.dialoghi.mostrati().size(), 1u);
        const auto& messaggio = p.dialoghi.mostrati()[0];
        EXPECT_EQ(messaggio.icona, platform::Icona::Critica);
        EXPECT_TRUE(messaggio.testo.contains("danneggiato")) << messaggio.testo.toStdString();
        EXPECT_EQ(p.avvio.inizio(), nullptr);
        EXPECT_EQ(Contenuto(p.database()), prima);
    }

    Partenza p;
    p.CreaDatabase();
    // A second connection holding an exclusive transaction until the end of the test, so the start
    // finds the database held.
    SQLite::Database altro(p.database().string(), SQLite::OPEN_READWRITE);
    altro.exec("BEGIN EXCLUSIVE");
    EXPECT_EQ(p.Avvia(), 2);
    ASSERT_EQ(p.dialoghi.mostrati().size(), 1u);
    EXPECT_TRUE(p.dialoghi.mostrati()[0].testo.contains("in uso da un altro programma"))
        << p.dialoghi.mostrati()[0].testo.toStdString();
    // The held database is told apart from a damaged one.
    EXPECT_FALSE(p.dialoghi.mostrati()[0].testo.contains("danneggiato"));
}

// A choice the program database refuses to keep (held by another program, or a read-only file) is told
// to the user, and the archive in use, the parameter and the path note stay as they were.
TEST(Avvio, SceltaRifiutataDalDatabaseDelProgrammaNonCambiaNulla) {
    // Root writes read-only files anyway, so the read-only case is skipped for root.
    const bool amministratore = geteuid() == 0; // root writes a read-only file all the same
    for (const bool solaLettura : {false, true}) {
        if (solaLettura && amministratore) {
            continue;
        }
        SCOPED_TRACE(solaLettura ? "read-only" : "held by another program");
        Partenza p;
        p.CreaVecchioENuovo();
        const auto vecchio = p.vecchio();
        const auto nuovo = p.nuovo();
        if (solaLettura) {
            // Owner read only, so writes to the program database fail.
            std::filesystem::permissions(p.database(), std::filesystem::perms::owner_read);
        }
        // Started before the lock is taken, so the start itself succeeds.
        ASSERT_EQ(p.Avvia(), 0);
        std::optional<SQLite::Database> altro;
        if (!solaLettura) {
            altro.emplace(p.database().string(), SQLite::OPEN_READWRITE);
            // BEGIN IMMEDIATE takes the write lock at once, so the program's later write of the
            // choice is refused while reads still work.
            altro->exec("BEGIN IMMEDIATE");
        }
        p.dialoghi.rispondiScelta(0);
        p.dialoghi.rispondiFile(QString::fromStdString(nuovo.string()));
        // The selection button, with choice 0 and the new file queued.
        QTest::mouseClick(p.avvio.inizio()->findChild<QPushButton*>("Command4"), Qt::LeftButton);

        ASSERT_EQ(p.dialoghi.messaggi().size(), 1u);
        const auto messaggio = p.dialoghi.messaggi()[0]; // messaggi() gives a new list: keep a copy
        EXPECT_EQ(messaggio.icona, platform::Icona::Critica);
        EXPECT_TRUE(messaggio.testo.contains(solaLettura ? "sola lettura" : "in uso da un altro programma"))
            << messaggio.testo.toStdString();
        // The archive in use, the label and the stored parameter all still point to "vecchio.db".
        EXPECT_EQ(p.avvio.applicazione()->PercorsoArchivio, vecchio.string());
        EXPECT_EQ(p.avvio.inizio()->findChild<QLabel*>("Lbl_Archivio")->text(),
                  QString::fromStdString(vecchio.string()));
        EXPECT_FALSE(std::filesystem::exists(p.dati() / "PercorsoDatabase.txt"));
        // Ends the other connection and releases its lock before the parameter is read back.
        altro.reset();
        EXPECT_EQ(p.avvio.applicazione()->programma().LeggiParametro("PercorsoArchivio"), vecchio.string());
        QTest::mouseClick(p.avvio.inizio()->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        ASSERT_NE(p.avvio.principale(), nullptr) << "the archive in use still loads";
        // Eleven rows: row 0 and the ten draws of "vecchio.db".
        EXPECT_EQ(p.avvio.principale()->findChild<platform::Griglia*>("fgpa")->righe(), 11);
    }
}

// "Cambia archivio…" of the main window: after the question, back to the start-up window, where the new
// archive is chosen and "PROCEDI" opens a main window on it.
TEST(Avvio, CambiaArchivioTornaAllaFinestraDiAvvio) {
    Partenza p;
    p.CreaVecchioENuovo();
    const auto vecchio = p.vecchio();
    const auto nuovo = p.nuovo();
    ASSERT_EQ(p.Avvia(), 0);
    QTest::mouseClick(p.avvio.inizio()->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    ASSERT_NE(p.avvio.principale(), nullptr);
    EXPECT_FALSE(p.avvio.inizio()->isVisible());
    EXPECT_EQ(p.avvio.principale()->findChild<platform::Griglia*>("fgpa")->righe(), 11);

    // Yes answers the main window's question; the choice and the file are answered on the start-up
    // window it goes back to.
    p.dialoghi.rispondiSiNo(true);
    p.dialoghi.rispondiScelta(0);
    p.dialoghi.rispondiFile(QString::fromStdString(nuovo.string()));
    p.avvio.principale()->findChild<QAction*>("VoceCambiaArchivio")->trigger();
    // Delivers the deferred deletions, so the main window and its tools are gone before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(p.avvio.principale(), nullptr) << "the main window and its tools closed";
    EXPECT_TRUE(p.avvio.inizio()->isVisible());
    EXPECT_TRUE(p.dialoghi.risposteEsaurite());

    QTest::mouseClick(p.avvio.inizio()->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    ASSERT_NE(p.avvio.principale(), nullptr);
    // 21 rows: row 0 and the twenty draws of "nuovo.db".
    EXPECT_EQ(p.avvio.principale()->findChild<platform::Griglia*>("fgpa")->righe(), 21) << "the new archive";
}
