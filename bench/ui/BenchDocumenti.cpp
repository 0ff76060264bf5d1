// What the context menus and the menu bar cost: a table of 10,000 rows saved as CSV, a context menu and a
// menu of the main window opened and closed.

#include "Programma.h"

#include "app/Container.h"
#include "platform/Documenti.h"
#include "platform/Griglia.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// A result table of 10,000 rows under two header rows, 12 columns of numbers and dates.
void Riempi(platform::Griglia& griglia) {
    platform::Griglia::Aggiornamento aggiornamento(griglia);
    griglia.setRighe(10002);
    griglia.setColonne(12);
    griglia.setRigheFisse(2);
    for (int c = 0; c < 12; ++c) {
        griglia.setTesto(0, c, QStringLiteral("Ruota %1").arg(c));
        griglia.setTesto(1, c, c % 2 == 0 ? QStringLiteral("Nu") : QStringLiteral("Data"));
    }
    for (int r = 2; r < 10002; ++r) {
        for (int c = 0; c < 12; ++c) {
            griglia.setTesto(r, c,
                             c % 2 == 0 ? QString::number((r * c) % 90 + 1)
                                        : QStringLiteral("%1/03/2005").arg(r % 28 + 1, 2, 10, QChar('0')));
        }
    }
}

// "Salva come CSV…" past the dialog: the text of the table and the file written whole.
void SalvaCsvDiecimilaRighe(benchmark::State& stato) {
    QTemporaryDir cartella;
    platform::Griglia griglia;
    Riempi(griglia);
    const QString file = QDir(cartella.path()).filePath("tabella.csv");
    for (auto _ : stato) {
        benchmark::DoNotOptimize(platform::ScriviFile(file, griglia.testoCsv()));
    }
    stato.counters["KB"] = static_cast<double>(QFileInfo(file).size()) / 1024;
}
BENCHMARK(SalvaCsvDiecimilaRighe)->Unit(benchmark::kMillisecond)->UseRealTime();

// A popup menu shown and painted, then closed: the time from the request to the menu on screen.
void ApriEChiudi(QMenu& menu, const QPoint& dove) {
    menu.popup(dove);
    QApplication::processEvents();
    benchmark::DoNotOptimize(menu.isVisible());
    menu.close();
    QApplication::processEvents();
}

// The right click on a grid of 10,000 rows: the context menu opened and painted, then closed.
void MenuContestualeGriglia(benchmark::State& stato) {
    platform::Griglia griglia;
    Riempi(griglia);
    griglia.resize(900, 600);
    griglia.show();
    QApplication::processEvents();
    for (auto _ : stato) {
        QTimer::singleShot(0, [] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                menu->close();
            }
        });
        QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(40, 40),
                                 griglia.mapToGlobal(QPoint(40, 40)));
        QApplication::sendEvent(griglia.viewport(), &evento);
    }
}
BENCHMARK(MenuContestualeGriglia)->Unit(benchmark::kMillisecond)->UseRealTime();

// The "Statistiche" menu of the main window opened and painted, then closed (after the first opening).
void MenuPrincipale(benchmark::State& stato) {
    const auto p = supporto::ConEstrazioniDiProva(100);
    app::Container principale(p->applicazione, p->dialoghi, p->guida);
    principale.show();
    QApplication::processEvents();
    QMenu* statistiche = principale.menuBar()->actions().at(1)->menu();
    const QPoint dove = principale.mapToGlobal(QPoint(60, 30));
    ApriEChiudi(*statistiche, dove);
    for (auto _ : stato) {
        ApriEChiudi(*statistiche, dove);
    }
}
BENCHMARK(MenuPrincipale)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
