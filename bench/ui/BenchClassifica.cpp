// The ranking window over the real archive: one step of the end draw with ambi on one wheel, and the grid
// filled with every row it can show.

#include "Programma.h"

#include "platform/Griglia.h"
#include "search/ClassificaCombinazioni.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

struct Finestra {
    std::unique_ptr<supporto::Programma> programma;
    std::unique_ptr<search::ClassificaCombinazioni> finestra;

    // Empty when the reference data is missing.
    explicit Finestra(benchmark::State& stato) : programma(supporto::ConArchivioReale(stato)) {
        if (!programma) {
            return;
        }
        finestra = std::make_unique<search::ClassificaCombinazioni>(programma->applicazione,
                                                                    programma->dialoghi, programma->guida);
        finestra->show();
        QApplication::processEvents();
    }
    template <typename T> T* trova(const char* nome) const { return finestra->findChild<T*>(nome); }
    platform::Griglia* griglia() const { return trova<platform::Griglia>("FgClassifica"); }
    void soloBari() const {
        trova<QToolButton>("Label6")->click();
        emit trova<platform::Griglia>("FgR")->cliccata(0, 0);
    }
};

// The end bar moved one draw back and forth: ambi on Bari ranked again and the 100 rows written and
// painted.
void ClassificaPassoFineAmbiUnaRuota(benchmark::State& stato) {
    Finestra f(stato);
    if (!f.finestra) {
        return;
    }
    f.soloBari();
    auto* fine = f.trova<QScrollBar>("HsFine");
    const int ultima = fine->maximum();
    int passo = 0;
    for (auto _ : stato) {
        fine->setValue(ultima - (passo++ % 2));
        f.finestra->repaint();
        QApplication::processEvents();
    }
    if (f.griglia()->righe() != 101) {
        stato.SkipWithError("the grid does not hold 100 rows");
    }
}
BENCHMARK(ClassificaPassoFineAmbiUnaRuota)->Unit(benchmark::kMillisecond);

// "Tutte": every ambo on every wheel, 44,055 rows, or the grid's limit of 100,000 rows of terni.
void ClassificaTutteLeRighe(benchmark::State& stato) {
    Finestra f(stato);
    if (!f.finestra) {
        return;
    }
    if (stato.range(0) == 3) {
        f.trova<QRadioButton>("OptTerni")->setChecked(true);
        while (f.finestra->inCalcolo()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    auto* primi = f.trova<QComboBox>("ComboPrimi");
    for (auto _ : stato) {
        primi->setCurrentIndex(2);
        primi->setCurrentIndex(3);
        QApplication::processEvents();
    }
    stato.counters["righe"] = f.griglia()->righe() - 1;
}
BENCHMARK(ClassificaTutteLeRighe)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
