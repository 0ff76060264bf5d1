// The methods window checking somma over the whole real archive, as a change of a choice does: the rule,
// the check, 7,356 cases written in the grid, the summary, the chart and the forecast, painted.

#include "Supporto.h"

#include "platform/DialoghiScriptati.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "play/Metodi.h"
#include "session/Applicazione.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void MetodoNellaFinestra(benchmark::State& stato) {
    auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    QTemporaryDir cartella;
    session::Applicazione applicazione(QDir(cartella.path()).filePath("dati").toStdString());
    applicazione.SostituisciArchivio(std::move(archivio));
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    play::Metodi finestra(applicazione, dialoghi, guida);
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
