// The analytic table rebuilt at the last draw of the real archive, and one step of the find-numbers draw
// bar, each with its grids filled and painted.

#include "Supporto.h"

#include "platform/Dialoghi.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "search/TrovaNumeriFrm.h"
#include "session/Applicazione.h"
#include "tools/TabelloneTutte.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

struct Programma {
    QTemporaryDir cartella;
    session::Applicazione applicazione{QDir(cartella.path()).filePath("dati").toStdString()};
    platform::DialoghiQt dialoghi;
    platform::Guida guida;
};

std::unique_ptr<Programma> ConArchivioReale(benchmark::State& stato) {
    auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return nullptr;
    }
    auto p = std::make_unique<Programma>();
    p->applicazione.SostituisciArchivio(std::move(archivio));
    return p;
}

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
        fgn->setSfondo(2, c, model::VerdeSelezione);
    }
    QApplication::processEvents();
    auto* hs1 = finestra.findChild<QScrollBar*>("Hs1");
    const int ultima = hs1->maximum();
    int passo = 0;
    for (auto _ : stato) {
        hs1->setValue(ultima - (++passo % 2));
        QApplication::processEvents();
    }
}
BENCHMARK(PassoBarraTrovaNumeri)->Unit(benchmark::kMillisecond);

} // namespace
