#pragma once

// Small helpers the benchmarks share: the reference data and the real archive loaded from it.

#include "model/Archivio.h"
#include "storage/FileEstrazioni.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace supporto {

// The official history of every draw, in the reference data.
inline const std::filesystem::path Storico = std::filesystem::path(DATI_RIFERIMENTO) / "storico.txt";

// The real archive in memory, as the program loads it; null, with the benchmark skipped, when the
// reference data are missing.
inline std::unique_ptr<model::Archivio> ArchivioReale(benchmark::State& stato) {
    if (!std::filesystem::exists(Storico)) {
        stato.SkipWithError(("dati di riferimento assenti: " + Storico.string()).c_str());
        return nullptr;
    }
    return model::CaricaArchivioInMemoria(storage::LeggiFileEstrazioni(Storico), 1);
}

} // namespace supporto
