// One step of the end bar in the delays window over the real archive: the delays recomputed, the table,
// the chart and the three-per-wheel grid refilled, then the pending events run as the event loop runs them
// while the user drags, repainting what changed, with the table or the chart in sight. And "ELABORA" of
// the hot numbers the same way.

#include "Programma.h"

#include "tools/Ambate_10PiuRitardati.h"
#include "tools/Ambate_numeriCaldi.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

void PassoBarraFine(benchmark::State& stato) {
    const auto p = supporto::ConArchivioReale(stato);
    if (!p) {
        return;
    }
    tools::Ambate_10PiuRitardati finestra(p->applicazione, p->dialoghi, p->guida);
    finestra.show();
    finestra.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(static_cast<int>(stato.range(0)));
    QApplication::processEvents();
    auto* fine = finestra.findChild<QScrollBar*>("HsFine");
    const int ultima = p->applicazione.archivio().UltimaEstrazione;

    int passo = 0;
    for (auto _ : stato) {
        // Back and forth over the last draws, as a user dragging the bar.
        fine->setValue(ultima - (passo++ % 40));
        QApplication::processEvents();
    }
}
// 0: the table in sight; 1: the chart of one wheel in sight.
BENCHMARK(PassoBarraFine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ElaboraNumeriCaldi(benchmark::State& stato) {
    const auto p = supporto::ConArchivioReale(stato);
    if (!p) {
        return;
    }
    tools::Ambate_numeriCaldi finestra(p->applicazione, p->dialoghi, p->guida);
    finestra.show();
    finestra.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(static_cast<int>(stato.range(0)));
    QApplication::processEvents();
    auto* elabora = finestra.findChild<QPushButton*>("Command1");
    for (auto _ : stato) {
        elabora->click();
        QApplication::processEvents();
    }
}
// The whole real archive, every wheel counted; 0: the table in sight; 1: the chart in sight.
BENCHMARK(ElaboraNumeriCaldi)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
