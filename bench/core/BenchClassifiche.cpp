// Speed of the delays and presences of the 90 numbers over the real archive.

#include "Supporto.h"

#include "model/Archivio.h"
#include "tools/Presenze.h"
#include "tools/Ritardi.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// The 11 wheels, the marked wheels (all of them, Nazionale included) and the ten classic wheels.
void RicavaRitardiUltimaEstrazione(benchmark::State& stato) {
    const auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    tools::ParametriRitardi p;
    p.EstrazioneFine = archivio->UltimaEstrazione;
    p.RuoteSelezionate.fill(true);
    for (auto _ : stato) {
        benchmark::DoNotOptimize(tools::RicavaRitardi(*archivio, p));
    }
}
BENCHMARK(RicavaRitardiUltimaEstrazione)->Unit(benchmark::kMicrosecond);

void RicavaPresenzeTuttoLArchivio(benchmark::State& stato) {
    const auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    tools::ParametriPresenze p;
    p.EstrazioneInizio = 1;
    p.EstrazioneFine = archivio->UltimaEstrazione;
    p.RuoteSelezionate.fill(true);
    for (auto _ : stato) {
        benchmark::DoNotOptimize(tools::RicavaPresenzeNumeri(*archivio, p));
    }
}
BENCHMARK(RicavaPresenzeTuttoLArchivio)->Unit(benchmark::kMicrosecond);

} // namespace
