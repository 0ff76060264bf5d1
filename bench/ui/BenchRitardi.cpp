// One step of the end bar in the delays window over the real archive: the delays recomputed, the table,
// the chart and the three-per-wheel grid refilled, then the pending events run as the event loop runs them
// while the user drags, repainting what changed, with the table or the chart in sight. And "ELABORA" of
// the hot numbers the same way.

#include "Supporto.h"

#include "platform/Dialoghi.h"
#include "platform/Guida.h"
#include "session/Applicazione.h"
#include "tools/Ambate_10PiuRitardati.h"
#include "tools/Ambate_numeriCaldi.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void PassoBarraFine(benchmark::State& stato) {
    auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    QTemporaryDir cartella;
    session::Applicazione applicazione(QDir(cartella.path()).filePath("dati").toStdString());
    applicazione.SostituisciArchivio(std::move(archivio));
    platform::DialoghiQt dialoghi;
    platform::Guida guida;
    tools::Ambate_10PiuRitardati finestra(applicazione, dialoghi, guida);
    finestra.show();
    finestra.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(static_cast<int>(stato.range(0)));
    QApplication::processEvents();
    auto* fine = finestra.findChild<QScrollBar*>("HsFine");
    const int ultima = applicazione.archivio().UltimaEstrazione;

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
    auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    QTemporaryDir cartella;
    session::Applicazione applicazione(QDir(cartella.path()).filePath("dati").toStdString());
    applicazione.SostituisciArchivio(std::move(archivio));
    platform::DialoghiQt dialoghi;
    platform::Guida guida;
    tools::Ambate_numeriCaldi finestra(applicazione, dialoghi, guida);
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
