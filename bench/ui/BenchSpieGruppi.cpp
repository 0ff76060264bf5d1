// One step of a range bar in the spies, the groups and the circle windows over the real archive: the
// figures recomputed, the grid (and the spies' chart, the circle) rewritten and repainted.

#include "Programma.h"

#include "platform/Griglia.h"
#include "tools/Ciclometria.h"
#include "tools/Gruppi.h"
#include "tools/Spie.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QLineEdit>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

// The window W on the real archive, shown; `prepara` makes its choices first.
template <typename W> void PassoBarra(benchmark::State& stato, const char* barra, void (*prepara)(W&)) {
    const auto p = supporto::ConArchivioReale(stato);
    if (!p) {
        return;
    }
    W finestra(p->applicazione, p->dialoghi, p->guida);
    prepara(finestra);
    finestra.show();
    QApplication::processEvents();
    auto* hs = finestra.template findChild<QScrollBar*>(barra);
    // The end moves back from the last draw, the start forward from the first.
    const int partenza = hs->value();
    const int verso = partenza == 1 ? 1 : -1;
    int passo = 0;
    for (auto _ : stato) {
        // Back and forth, as a user dragging the bar.
        hs->setValue(partenza + verso * (passo++ % 40));
        finestra.repaint();
        QApplication::processEvents();
    }
}

// Spy 53 on Bari followed on all eleven wheels: 990 rows and the chart; the end bar (0) or the start (1).
void SpiePassoBarra(benchmark::State& stato) {
    PassoBarra<tools::Spie>(stato, stato.range(0) == 0 ? "HsFine" : "HsInizio", [](tools::Spie& f) {
        auto* box = f.findChild<QLineEdit*>("TxtSpia");
        box->setText("53");
        emit box->editingFinished();
        for (int w = 1; w < 11; ++w) {
            emit f.findChild<platform::Griglia*>("FgR")->cliccata(0, w);
        }
    });
}
BENCHMARK(SpiePassoBarra)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The figures on the eleven wheels; the end bar (0) or the start (1).
void GruppiPassoBarra(benchmark::State& stato) {
    PassoBarra<tools::Gruppi>(stato, stato.range(0) == 0 ? "HsFine" : "HsInizio", [](tools::Gruppi&) {});
}
BENCHMARK(GruppiPassoBarra)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The circle of one draw on Bari and Cagliari: the draw bar (0); the isotopes of the ten wheels, the start
// bar of their tab (1).
void CiclometriaPassoBarra(benchmark::State& stato) {
    if (stato.range(0) == 0) {
        PassoBarra<tools::Ciclometria>(stato, "Hs1", [](tools::Ciclometria& f) {
            f.findChild<QComboBox*>("ComboRuota2")->setCurrentIndex(2);
        });
    } else {
        PassoBarra<tools::Ciclometria>(stato, "HsInizio", [](tools::Ciclometria& f) {
            f.findChild<QTabWidget*>("SchedeCiclometria")->setCurrentIndex(1);
        });
    }
}
BENCHMARK(CiclometriaPassoBarra)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
