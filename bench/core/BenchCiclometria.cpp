// Speed of the circle of one draw and of the isotopes over the real archive.

#include "Supporto.h"

#include "tools/CalcoloCiclometria.h"
#include "tools/CalcoloIsotopi.h"

#include <benchmark/benchmark.h>

namespace {

// The circle of the last draw on two wheels (Bari and Cagliari): chords, distances, pairs, groups, figures.
void CerchioDueRuote(benchmark::State& stato) {
    const auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    const std::vector<int> ruote{0, 1};
    for (auto _ : stato) {
        const auto c = tools::CalcolaCerchio(*archivio, archivio->UltimaEstrazione, ruote);
        benchmark::DoNotOptimize(c.Figure.data());
    }
}
BENCHMARK(CerchioDueRuote)->Unit(benchmark::kMicrosecond);

// Every isotope of the whole archive on the ten classic wheels (0) or all eleven (1).
void IsotopiArchivioIntero(benchmark::State& stato) {
    const auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    tools::ParametriIsotopi p;
    p.Ruote.fill(true);
    p.Ruote[model::RuotaNazionale] = stato.range(0) == 1;
    p.PosizioneFine = archivio->NumeroEstrazioniModello;
    for (auto _ : stato) {
        const auto r = tools::CalcolaIsotopi(*archivio, p);
        benchmark::DoNotOptimize(r.Isotopi.data());
        stato.counters["isotopi"] = static_cast<double>(r.Isotopi.size());
    }
}
BENCHMARK(IsotopiArchivioIntero)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace
