// The methods window checking somma over the whole real archive, as a change of a choice does: the rule,
// the check, 7,356 cases written in the grid, the summary, the chart and the forecast, painted.

#include "Programma.h"

#include "platform/Griglia.h"
#include "play/Metodi.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void MetodoNellaFinestra(benchmark::State& stato) {
    const auto p = supporto::ConArchivioReale(stato);
    if (!p) {
        return;
    }
    play::Metodi finestra(p->applicazione, p->dialoghi, p->guida);
    finestra.show();
    QApplication::processEvents();
    for (auto _ : stato) {
        finestra.Verifica();
        QApplication::processEvents();
    }
    stato.counters["casi"] = finestra.findChild<platform::Griglia*>("FgCasi")->righe() - 1;
}
BENCHMARK(MetodoNellaFinestra)->Unit(benchmark::kMillisecond);

} // namespace
