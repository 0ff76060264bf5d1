// What the rarity of the delays adds to a window step: the line under a table and the rarity cells of
// a screenful of rows, and the look for the longest delay in a ranking ordered by frequency.

#include "Supporto.h"

#include "model/Archivio.h"
#include "model/Rarita.h"
#include "search/Classifica.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The line under the ranking of every terno on eleven wheels: the record by bisection over the range.
void RigaCasoTerniUndiciRuote(benchmark::State& stato) {
    const std::vector<model::ElementiSeguiti> terni{{1.0 / 11748.0, 117480 * 11}};
    for (auto _ : stato) {
        benchmark::DoNotOptimize(model::RigaCaso(terni, 7370, {7369, "Roma (16-42-77)"}));
    }
}
BENCHMARK(RigaCasoTerniUndiciRuote)->Unit(benchmark::kMicrosecond);

// The two rarity cells of the 100 rows a ranking shows.
void RaritaDiCentoRighe(benchmark::State& stato) {
    for (auto _ : stato) {
        for (int d = 0; d < 100; ++d) {
            benchmark::DoNotOptimize(model::TestoRarita(2.0 / 801.0, 5205 - 7 * d));
            benchmark::DoNotOptimize(model::TestoRarita(2.0 / 801.0, 424 + d));
        }
    }
}
BENCHMARK(RaritaDiCentoRighe)->Unit(benchmark::kMicrosecond);

// Ordered by frequency the ranking finds its most delayed row while it orders the rows: the ranking of
// every terno by frequency, to compare with ClassificaTerniUndiciRuote.
void ClassificaTerniPerFrequenza(benchmark::State& stato) {
    const auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    search::ParametriClassifica p;
    p.Sorte = 3;
    p.RuoteSelezionate.fill(true);
    p.Ordine = search::OrdineClassifica::Frequenza;
    p.PosizioneFine = archivio->UltimaEstrazione;
    for (auto _ : stato) {
        const auto c = search::CalcolaClassifica(*archivio, p);
        benchmark::DoNotOptimize(c.PiuRitardata());
    }
}
BENCHMARK(ClassificaTerniPerFrequenza)->Unit(benchmark::kMillisecond);

} // namespace
