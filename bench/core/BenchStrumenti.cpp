// Speed of the find-numbers delay table and of the analytic table walk at the last draw of the real
// archive.

#include "model/Archivio.h"
#include "search/RitardiTabella.h"
#include "storage/FileEstrazioni.h"
#include "tools/Tabellone.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

const std::filesystem::path Storico = std::filesystem::path(DATI_RIFERIMENTO) / "storico.txt";

std::unique_ptr<model::Archivio> ArchivioReale(benchmark::State& stato) {
    if (!std::filesystem::exists(Storico)) {
        stato.SkipWithError(("dati di riferimento assenti: " + Storico.string()).c_str());
        return nullptr;
    }
    return model::CaricaArchivioInMemoria(storage::LeggiFileEstrazioni(Storico), 1);
}

void CalcolaRitardiTabellaUltimaEstrazione(benchmark::State& stato) {
    const auto archivio = ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    std::array<bool, 6> posizioni{};
    posizioni.fill(true);
    for (auto _ : stato) {
        benchmark::DoNotOptimize(
            search::CalcolaRitardiTabella(*archivio, archivio->NumeroEstrazioniModello, posizioni));
    }
}
BENCHMARK(CalcolaRitardiTabellaUltimaEstrazione)->Unit(benchmark::kMicrosecond);

void TabelloneUltimaEstrazione(benchmark::State& stato) {
    const auto archivio = ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    for (auto _ : stato) {
        const auto tabellone = tools::CostruisciTabellone(*archivio, archivio->NumeroEstrazioniModello);
        benchmark::DoNotOptimize(tools::TestoTabellone(*archivio, tabellone, false));
        stato.counters["righe"] = static_cast<double>(tabellone.Righe.size());
    }
}
BENCHMARK(TabelloneUltimaEstrazione)->Unit(benchmark::kMicrosecond);

} // namespace
