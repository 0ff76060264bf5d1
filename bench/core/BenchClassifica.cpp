// Speed of the ranking of every ambo and terno by delay over the real archive, on all eleven wheels.

#include "Supporto.h"

#include "model/Archivio.h"
#include "search/Classifica.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// The whole ranking, from the archive to the ordered rows, on every wheel one by one or together.
void Classifica(benchmark::State& stato, int sorte, bool unite = false) {
    const auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    search::ParametriClassifica p;
    p.Sorte = sorte;
    p.RuoteSelezionate.fill(true);
    p.Unite = unite;
    p.PosizioneFine = archivio->UltimaEstrazione;
    for (auto _ : stato) {
        const auto classifica = search::CalcolaClassifica(*archivio, p);
        benchmark::DoNotOptimize(classifica[0]);
        stato.counters["righe"] = static_cast<double>(classifica.size());
        stato.counters["MB"] = static_cast<double>(classifica.Memoria()) / (1024.0 * 1024.0);
    }
}

void ClassificaAmbiUndiciRuote(benchmark::State& stato) {
    Classifica(stato, 2);
}
BENCHMARK(ClassificaAmbiUndiciRuote)->Unit(benchmark::kMillisecond);

void ClassificaTerniUndiciRuote(benchmark::State& stato) {
    Classifica(stato, 3);
}
BENCHMARK(ClassificaTerniUndiciRuote)->Unit(benchmark::kMillisecond);

// The wheels together: one row per terno, but as many hits to walk as on the wheels one by one.
void ClassificaTerniUndiciRuoteUnite(benchmark::State& stato) {
    Classifica(stato, 3, true);
}
BENCHMARK(ClassificaTerniUndiciRuoteUnite)->Unit(benchmark::kMillisecond);

} // namespace
