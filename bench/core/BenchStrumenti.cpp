// Speed of the find-numbers delay table and of the analytic table walk at the last draw of the real
// archive.

#include "Supporto.h"

#include "model/Archivio.h"
#include "search/RitardiTabella.h"
#include "tools/Tabellone.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Runs on the archive from supporto::ArchivioReale; when it yields nothing, the benchmark returns
// before its loop and no round is timed.
void CalcolaRitardiTabellaUltimaEstrazione(benchmark::State& stato) {
    const auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    std::array<bool, 6> posizioni{};
    // All six position flags are set, so no position is left out of the delay table.
    posizioni.fill(true);
    for (auto _ : stato) {
        benchmark::DoNotOptimize(
            search::CalcolaRitardiTabella(*archivio, archivio->NumeroEstrazioniModello, posizioni));
    }
}
BENCHMARK(CalcolaRitardiTabellaUltimaEstrazione)->Unit(benchmark::kMicrosecond);

// Each round builds the table from scratch and then renders it as text, so both steps are timed
// together.
void TabelloneUltimaEstrazione(benchmark::State& stato) {
    const auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    for (auto _ : stato) {
        const auto tabellone = tools::CostruisciTabellone(*archivio, archivio->NumeroEstrazioniModello);
        benchmark::DoNotOptimize(tools::TestoTabellone(*archivio, tabellone, false));
        // This is set again every round, so the value reported is the row count of the last table
        // built.
        stato.counters["righe"] = static_cast<double>(tabellone.Righe.size());
    }
}
BENCHMARK(TabelloneUltimaEstrazione)->Unit(benchmark::kMicrosecond);

} // namespace
