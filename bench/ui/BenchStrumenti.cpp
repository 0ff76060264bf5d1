// The analytic table rebuilt at the last draw of the real archive, and one step of the find-numbers draw
// bar, each with its grids filled and painted.

#include "Programma.h"

#include "platform/Griglia.h"
#include "search/TrovaNumeriFrm.h"
#include "tools/TabelloneTutte.h"

#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

using supporto::ConArchivioReale;

// Times one rebuild of the analytic table with the events it posts. The window is shown and its
// events processed once before the loop, so the first timed pass does not also pay for the first
// layout and paint.
void TabelloneRicostruitoUltimaEstrazione(benchmark::State& stato) {
    const auto p = ConArchivioReale(stato);
    if (!p) {
        return;
    }
    tools::TabelloneTutte finestra(p->applicazione, p->dialoghi, p->guida);
    finestra.show();
    QApplication::processEvents();
    auto* fg1 = finestra.findChild<platform::Griglia*>("fg1");
    for (auto _ : stato) {
        finestra.Ricostruisci();
        QApplication::processEvents();
    }
    // Reported as the data rows of fg1, which is its row count less the one header row.
    stato.counters["righe"] = fg1->righe() - 1;
}
BENCHMARK(TabelloneRicostruitoUltimaEstrazione)->Unit(benchmark::kMillisecond);

void PassoBarraTrovaNumeri(benchmark::State& stato) {
    const auto p = ConArchivioReale(stato);
    if (!p) {
        return;
    }
    search::TrovaNumeriFrm finestra(p->applicazione, p->dialoghi, p->guida);
    finestra.show();
    auto* fgn = finestra.findChild<platform::Griglia*>("Fgn");
    for (int c : {0, 4, 9}) {
        // Columns 0, 4 and 9 of row 2 get the selection colour before the loop, so each timed step
        // paints a grid that carries it.
        fgn->setSfondo(2, c, model::VerdeSelezione);
    }
    QApplication::processEvents();
    auto* hs1 = finestra.findChild<QScrollBar*>("Hs1");
    const int ultima = hs1->maximum();
    int passo = 0;
    for (auto _ : stato) {
        // Alternates between the bar's last two positions so that every iteration really changes
        // the value: passo 1 gives ultima - 1, passo 2 gives ultima.
        hs1->setValue(ultima - (++passo % 2));
        QApplication::processEvents();
    }
}
BENCHMARK(PassoBarraTrovaNumeri)->Unit(benchmark::kMillisecond);

} // namespace
