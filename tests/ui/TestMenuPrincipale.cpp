// The main window's menu bar beside its tiles, the about box, the change of archive, and the size and
// place every window keeps between runs.

#include "FinestreArchivio.h"

#include "Versione.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// The main window over the small archive, without the archive window.
struct Principale {
    // Declared first, so it outlives the window and the Applicazione built over its files.
    supporto::CartellaProvvisoria cartella;
    std::optional<session::Applicazione> applicazione;
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    std::unique_ptr<app::Container> finestra;

    // The archive is created, set up and loaded before the window is built over the Applicazione.
    Principale() {
        const auto file = cartella / "archivio.db";
        storage::ArchivioEstrazioni::Crea(file, supporto::Estrazioni());
        applicazione.emplace(cartella / "dati", file);
        applicazione->ImpostaIniziali();
        applicazione->CaricaArchivio();
        apri();
    }
    // Also called again after the window is reset, to stand for the program's next run in the same
    // folder.
    void apri() {
        finestra = std::make_unique<app::Container>(*applicazione, dialoghi, guida);
        finestra->show();
        // Lets the window finish showing before the tests look at it.
        QApplication::processEvents();
    }
    // Menu items are named "Voce" plus the tile's name, or plus a name of their own for items
    // without a tile.
    QAction& voce(const QString& nome) const { return supporto::Trova<QAction>(*finestra, "Voce" + nome); }
    // The menu of the bar that holds the item, by its title without the accelerator.
    QString menuDi(const QAction* azione) const {
        for (QAction* m : finestra->menuBar()->actions()) {
            if (m->menu()->actions().contains(azione)) {
                return m->text().remove('&');
            }
        }
        return {};
    }
};

// Drops the '&' accelerator markers, so "&Gioco" gives "Gioco".
QString SenzaAcceleratore(QString testo) {
    return testo.remove('&');
}

} // namespace

TEST(MenuPrincipale, OgniPulsanteHaLaSuaVoceCheApreLaStessaFinestra) {
    Principale f;
    QStringList titoli;
    for (QAction* m : f.finestra->menuBar()->actions()) {
        titoli << SenzaAcceleratore(m->text());
    }
    // The bar's menus, in order.
    EXPECT_EQ(titoli, (QStringList{"Archivio", "Statistiche", "Gioco", "Aiuto"}));

    struct Caso {
        const char* pulsante;
        const char* menu;
        const char* voce;
        const char* finestra; // the window opened; a help page for the help tiles
    };
    const Caso casi[] = {
        {"Command3", "Statistiche", "Ricerca numeri", "RicercaNumeri"},
        {"cMD_eSTRAZIONI", "Statistiche", "Trova numeri", "TrovaNumeriFrm"},
        {"Cmd_Ritardi", "Statistiche", "Ritardi dei numeri", "Ambate_10PiuRitardati"},
        {"Cmd_NumeriCaldi", "Statistiche", "Numeri caldi", "Ambate_numeriCaldi"},
        {"Cmd_TabAnalitico", "Statistiche", "Tabellone analitico", "TabelloneTutte"},
        {"Command7", "Statistiche", "Quadrature", "Quadrature"},
        {"Command8", "Statistiche", "Generazione ambetti", "Ambetti_Generazioni"},
        {"Command2", "Statistiche", "Mini elenco estrazioni", "Estrazioni_minielenco"},
        {"Command1", "Archivio", "Gestione archivio", "archivio"},
        {"CmdClassifica", "Statistiche", "Classifica ritardi di ambi e terni", "ClassificaCombinazioni"},
        {"CmdSpie", "Statistiche", "Numeri spia", "Spie"},
        {"CmdGruppi", "Statistiche", "Gruppi di numeri", "Gruppi"},
        {"CmdCiclometria", "Statistiche", "Ciclometria", "Ciclometria"},
        {"CmdGiocate", "Gioco", "Verifica giocate", "Giocate"},
        {"CmdSistemi", "Gioco", "Sistemi integrali e ridotti", "Sistemi"},
        {"CmdMetodi", "Gioco", "Metodi e loro verifica", "Metodi"},
        {"Cmd10eLotto", "Gioco", "10eLotto", "DieciELotto"},
        {"CmDHelp", "Aiuto", "Guida", "260"},
        {"Command9", "Aiuto", "Programmi disponibili", "360"},
    };
    // Direct children of the toolbar only; those with a default action are the tiles.
    const auto pulsanti = f.finestra->findChild<QToolBar*>("BarraStrumenti")
                              ->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    int tessere = 0;
    for (QToolButton* p : pulsanti) {
        tessere += p->defaultAction() != nullptr ? 1 : 0;
    }
    // The table must list every tile, so a tile added without an entry fails here.
    EXPECT_EQ(tessere, static_cast<int>(std::size(casi))) << "every tile in the table below";
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.pulsante);
        auto& pulsante = supporto::Trova<QToolButton>(*f.finestra, c.pulsante);
        QAction& voce = f.voce(c.pulsante);
        EXPECT_EQ(SenzaAcceleratore(voce.text()), c.voce) << "named in words";
        EXPECT_EQ(f.menuDi(&voce), c.menu);
        EXPECT_FALSE(voce.toolTip().isEmpty());
        EXPECT_EQ(voce.toolTip(), pulsante.toolTip()) << "the same tool tip as the tile";

        voce.trigger();
        QApplication::processEvents();
        // A digit first marks a help topic rather than a window's object name.
        if (QString(c.finestra).front().isDigit()) {
            EXPECT_EQ(f.guida.argomentoAperto(), QString(c.finestra).toInt());
            // Opens another topic first, so the tile's click has to set the expected topic again
            // to pass.
            f.guida.apri(100);
            QTest::mouseClick(&pulsante, Qt::LeftButton);
            EXPECT_EQ(f.guida.argomentoAperto(), QString(c.finestra).toInt()) << "the tile does the same";
            continue;
        }
        // Opened by the menu item, exactly once.
        const auto aperte = f.finestra->findChildren<QWidget*>(c.finestra, Qt::FindDirectChildrenOnly);
        ASSERT_EQ(aperte.size(), 1);
        QWidget* finestra = aperte.front();
        EXPECT_TRUE(finestra->isVisible());
        finestra->close();
        // Delivers the pending deletion, so the count below can only see a window opened by the
        // tile.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::mouseClick(&pulsante, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(f.finestra->findChildren<QWidget*>(c.finestra, Qt::FindDirectChildrenOnly).size(), 1);
        EXPECT_TRUE(f.finestra->findChild<QWidget*>(c.finestra)->isVisible()) << "the tile opens it again";
        // Triggering the menu item while the window is open must not add another.
        f.voce(c.pulsante).trigger();
        EXPECT_EQ(f.finestra->findChildren<QWidget*>(c.finestra, Qt::FindDirectChildrenOnly).size(), 1)
            << "never a second copy";
    }
    // Keyboard shortcuts of three items, two of them standard key sequences.
    EXPECT_EQ(f.voce("Command3").shortcut(), QKeySequence("Ctrl+R"));
    EXPECT_EQ(f.voce("Esci").shortcut(), QKeySequence(QKeySequence::Quit));
    EXPECT_EQ(f.voce("CmDHelp").shortcut(), QKeySequence(QKeySequence::HelpContents));
}

TEST(MenuPrincipale, VociDellArchivioEDellAiuto) {
    Principale f;
    // Opens the archive window on its exports tab.
    f.voce("Esportazioni").trigger();
    auto* archivio = f.finestra->findChild<QWidget*>("archivio");
    ASSERT_NE(archivio, nullptr);
    auto& schede = supporto::Trova<QTabWidget>(*archivio, "SSTab1");
    EXPECT_EQ(schede.tabText(schede.currentIndex()), "Salvataggi");
    // The same archive window switches tab; no second one is made.
    f.voce("Aggiornamento").trigger();
    EXPECT_EQ(schede.tabText(schede.currentIndex()), "Aggiornamenti");
    EXPECT_EQ(f.finestra->findChildren<QWidget*>("archivio", Qt::FindDirectChildrenOnly).size(), 1);

    f.voce("Glossario").trigger();
    EXPECT_EQ(f.guida.paginaAperta(), "glossario");

    f.voce("Informazioni").trigger();
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1U);
    const auto informazioni = f.dialoghi.messaggi()[0];
    EXPECT_EQ(informazioni.titolo, "Informazioni su Numerario");
    EXPECT_TRUE(informazioni.testo.startsWith("Numerario versione " NUMERARIO_VERSIONE));
    EXPECT_TRUE(informazioni.testo.contains("GNU General Public License"));
    EXPECT_TRUE(informazioni.testo.contains("versione 3 della licenza o (a scelta) una qualsiasi versione "
                                            "successiva"));
    // The help page 360 carries the license text too.
    EXPECT_TRUE(platform::Guida::TestoPagina("360").contains("GNU General Public License"));
}

TEST(MenuPrincipale, CambiaArchivioTornaAllAvvioDopoLaConferma) {
    Principale f;
    // Disabled while no callback is set.
    EXPECT_FALSE(f.voce("CambiaArchivio").isEnabled()) << "nothing to go back to";
    int ritorni = 0;
    f.finestra->setCambioArchivio([&ritorni] { ++ritorni; });
    ASSERT_TRUE(f.voce("CambiaArchivio").isEnabled());
    // Answering no leaves the callback uncalled.
    f.dialoghi.rispondiSiNo(false);
    f.voce("CambiaArchivio").trigger();
    EXPECT_EQ(ritorni, 0);
    f.dialoghi.rispondiSiNo(true);
    f.voce("CambiaArchivio").trigger();
    EXPECT_EQ(ritorni, 1);
    // The question was asked under this title.
    EXPECT_EQ(f.dialoghi.mostrati().back().titolo, "Cambia archivio");
}

TEST(MenuPrincipale, OgniFinestraRitrovaDimensioneEPosizione) {
    Principale f;
    f.voce("Command7").trigger();
    auto* quadrature = f.finestra->findChild<QWidget*>("Quadrature");
    ASSERT_NE(quadrature, nullptr);
    const QSize minima = quadrature->minimumSizeHint();
    // 40 by 30 over the minimum, so the size is not clamped on restore; for example, a minimum of
    // 300×200 gives 340×230.
    const QSize scelta = minima + QSize(40, 30);
    quadrature->resize(scelta);
    quadrature->move(60, 50);
    f.finestra->resize(820, 560);
    f.finestra->move(30, 20);
    quadrature->close();
    // Delivers the deferred deletion, so the next trigger builds a new window that has to read the
    // saved geometry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    f.voce("Command7").trigger();
    quadrature = f.finestra->findChild<QWidget*>("Quadrature");
    EXPECT_EQ(quadrature->size(), scelta);
    EXPECT_EQ(quadrature->pos(), QPoint(60, 50));

    // The next run, in the same program folder.
    f.finestra->close();
    f.finestra.reset();
    f.apri();
    EXPECT_EQ(f.finestra->size(), QSize(820, 560));
    EXPECT_EQ(f.finestra->pos(), QPoint(30, 20));
    f.voce("Command7").trigger();
    EXPECT_EQ(f.finestra->findChild<QWidget*>("Quadrature")->pos(), QPoint(60, 50));

    // Remembered on a larger screen, or placed off it: brought back whole within this one.
    const QString file = QString::fromStdString((f.applicazione->cartellaDati() / "finestre.ini").string());
    f.finestra->close();
    f.finestra.reset();
    {
        QSettings impostazioni(file, QSettings::IniFormat);
        // A place and size beyond the screen.
        impostazioni.setValue("Container/posizione", QPoint(2500, 1400));
        impostazioni.setValue("Container/dimensione", QSize(2400, 1300));
    }
    f.apri();
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    // The restored window lies wholly within the primary screen's available area.
    EXPECT_TRUE(schermo.contains(QRect(f.finestra->pos(), f.finestra->size())))
        << f.finestra->x() << "," << f.finestra->y() << " " << f.finestra->width() << "x"
        << f.finestra->height();
    // Shrunk to fit, but never below its minimum size hint.
    EXPECT_GE(f.finestra->width(), f.finestra->minimumSizeHint().width());
}
