// Every window on a laptop's screen (the tests' offscreen screen is 1366 × 768): it opens within 1366 × 720
// and shrinks to it, on every tab, with no control laid over another. A new window is one more row.

#include "FinestreArchivio.h"

#include "app/Inizio.h"

#include <QLayout>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Both the size a window opens at and the smallest size it can shrink to are compared with this
// size through boundedTo. A window passes only when its width is at most 1366 and its height at
// most 720.
const QSize Portatile(1366, 720);

// The widgets a layout places, nested layouts included.
void WidgetDelLayout(const QLayout& layout, std::vector<QWidget*>& widget) {
    // Items are visited in layout order. A visible widget is collected, while a hidden widget, a
    // spacer or an empty item adds nothing. A nested layout is walked recursively, because the
    // widgets it places are still children of the same container, so all of their geometries share
    // one coordinate system.
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* voce = layout.itemAt(i);
        if (voce->widget() != nullptr && voce->widget()->isVisible()) {
            widget.push_back(voce->widget());
        } else if (voce->layout() != nullptr) {
            WidgetDelLayout(*voce->layout(), widget);
        }
    }
}

QString Nome(const QWidget* w) {
    // Falls back to the class name when no object name is set, so every message names something.
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The controls laid one over another, or out of the widget that holds them, in the shown part of the window.
QStringList Sovrapposizioni(QWidget& finestra) {
    QStringList trovate;
    // findChildren searches the whole tree but leaves out the window itself, so the window is put
    // first to have its own layout checked too.
    QList<QWidget*> contenitori = finestra.findChildren<QWidget*>();
    contenitori.prepend(&finestra);
    for (QWidget* contenitore : contenitori) {
        // Hidden containers, such as the pages of tabs that are not current, are skipped here.
        // Their faults show up only when SovrapposizioniInOgniScheda makes their tab current.
        if (!contenitore->isVisible() || contenitore->layout() == nullptr) {
            continue;
        }
        std::vector<QWidget*> widget;
        WidgetDelLayout(*contenitore->layout(), widget);
        for (std::size_t i = 0; i < widget.size(); ++i) {
            // geometry() is in the container's coordinates and rect() starts at 0,0, so this flags
            // a child that reaches past the container's edge. For example, a 20×10 child at x 90
            // inside a 100-wide container ends at x 109 and is reported.
            if (!contenitore->rect().contains(widget[i]->geometry())) {
                trovate << Nome(widget[i]) + " esce da " + Nome(contenitore);
            }
            // Each pair is tested once (j > i). Rectangles that only touch, one ending at x 9 and
            // the next starting at x 10, do not intersect and are not reported.
            for (std::size_t j = i + 1; j < widget.size(); ++j) {
                if (widget[i]->geometry().intersects(widget[j]->geometry())) {
                    trovate << Nome(widget[i]) + " sopra " + Nome(widget[j]) + " in " + Nome(contenitore);
                }
            }
        }
    }
    return trovate;
}

// The same on every tab of the window.
QStringList SovrapposizioniInOgniScheda(QWidget& finestra) {
    // The window is first checked as it stands, then once for each tab of each QTabWidget. A fault
    // in a part that is always shown comes back under each tab's text. removeDuplicates drops only
    // lines that are exactly the same.
    QStringList trovate = Sovrapposizioni(finestra);
    for (QTabWidget* schede : finestra.findChildren<QTabWidget*>()) {
        // The tab that was current is restored afterwards, so the later resizes and checks start
        // from the window as it opened.
        const int prima = schede->currentIndex();
        for (int i = 0; i < schede->count(); ++i) {
            schede->setCurrentIndex(i);
            for (const QString& t : Sovrapposizioni(finestra)) {
                trovate << schede->tabText(i) + ": " + t;
            }
        }
        schede->setCurrentIndex(prima);
    }
    trovate.removeDuplicates();
    return trovate;
}

// One row of the table: a name for the failure messages, and a function that opens the window from
// the shared Finestre and returns it, or null when it is not found.
struct Caso {
    const char* nome;
    std::function<QWidget*(supporto::Finestre&)> apri;
};

// The tool window its button on the main window opens.
std::function<QWidget*(supporto::Finestre&)> DalPulsante(const char* pulsante, const char* finestra) {
    // The lambda copies the two pointers, which point at string literals that outlive it. After
    // the click, the window is looked up by object name among the main window's children, and null
    // goes to ASSERT_NE in the test.
    return [pulsante, finestra](supporto::Finestre& f) -> QWidget* {
        QTest::mouseClick(f.principale->findChild<QToolButton*>(pulsante), Qt::LeftButton);
        return f.principale->findChild<QWidget*>(finestra);
    };
}

TEST(DimensioniFinestre, OgniFinestraStaInUnPortatile) {
    // The limits are meaningful only on this offscreen screen, so a different screen stops the
    // test here.
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1366, 768)) << "the tests' screen";
    // Declared outside the table so the start-up window created by the first row stays alive after
    // its lambda returns.
    std::unique_ptr<app::Inizio> inizio;
    const Caso finestre[] = {
        {"INIZIO",
         [&inizio](supporto::Finestre& f) {
             inizio = std::make_unique<app::Inizio>(*f.applicazione, f.dialoghi, f.guida, [] {});
             return inizio.get();
         }},
        {"Container", [](supporto::Finestre& f) { return f.principale.get(); }},
        {"archivio", [](supporto::Finestre& f) { return f.archivio; }},
        {"RicercaNumeri", DalPulsante("Command3", "RicercaNumeri")},
        {"TrovaNumeriFrm", DalPulsante("cMD_eSTRAZIONI", "TrovaNumeriFrm")},
        {"Ambate_10PiuRitardati", DalPulsante("Cmd_Ritardi", "Ambate_10PiuRitardati")},
        {"Ambate_numeriCaldi", DalPulsante("Cmd_NumeriCaldi", "Ambate_numeriCaldi")},
        {"TabelloneTutte", DalPulsante("Cmd_TabAnalitico", "TabelloneTutte")},
        {"Quadrature", DalPulsante("Command7", "Quadrature")},
        {"Ambetti_Generazioni", DalPulsante("Command8", "Ambetti_Generazioni")},
        {"Estrazioni_minielenco", DalPulsante("Command2", "Estrazioni_minielenco")},
        {"ClassificaCombinazioni", DalPulsante("CmdClassifica", "ClassificaCombinazioni")},
        {"Spie", DalPulsante("CmdSpie", "Spie")},
        {"Gruppi", DalPulsante("CmdGruppi", "Gruppi")},
        {"Ciclometria", DalPulsante("CmdCiclometria", "Ciclometria")},
        {"Giocate", DalPulsante("CmdGiocate", "Giocate")},
        {"Sistemi", DalPulsante("CmdSistemi", "Sistemi")},
        {"Metodi", DalPulsante("CmdMetodi", "Metodi")},
        {"Guida",
         [](supporto::Finestre& f) {
             // The help window is opened with the argument 260 and then checked like the others.
             f.guida.apri(260);
             return &f.guida;
         }},
    };
    // One Finestre serves every row, and the rows are opened in array order.
    supporto::Finestre f;
    for (const Caso& caso : finestre) {
        QWidget* finestra = caso.apri(f);
        ASSERT_NE(finestra, nullptr) << caso.nome;
        finestra->show();
        // Lets the pending show and layout events run before any size is read.
        QTest::qWait(1);
        // boundedTo keeps the smaller value of each side. For example, 1400×600 bounded to
        // 1366×720 gives 1366×600, which differs from 1400×600, so that window fails.
        EXPECT_TRUE(Portatile.boundedTo(finestra->size()) == finestra->size())
            << caso.nome << " opens at " << finestra->width() << "x" << finestra->height();
        // The larger of the layout's hint and any explicit minimum, side by side. A hint of
        // 800×500 and a minimum of 900×400 give 900×500.
        const QSize minima = finestra->minimumSizeHint().expandedTo(finestra->minimumSize());
        EXPECT_TRUE(Portatile.boundedTo(minima) == minima)
            << caso.nome << " cannot shrink below " << minima.width() << "x" << minima.height();
        // The faults are joined into one string and compared with the empty string, so gtest
        // prints every overlap at once.
        EXPECT_EQ(SovrapposizioniInOgniScheda(*finestra).join('\n').toStdString(), "")
            << caso.nome << " as it opens";
        // Checked again after a resize to the laptop size and then to the window's own minimum
        // size.
        for (const QSize dimensione : {Portatile, minima}) {
            finestra->resize(dimensione);
            QTest::qWait(1);
            EXPECT_EQ(SovrapposizioniInOgniScheda(*finestra).join('\n').toStdString(), "")
                << caso.nome << " at " << finestra->width() << "x" << finestra->height();
        }
    }
}

} // namespace
