// Speed of the number search over the real archive: one number on every wheel, the whole range.

#include "Supporto.h"

#include "model/Archivio.h"
#include "search/Statistiche.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// The real archive and the parameters of the search, or nothing when the reference data is missing.
struct Ricerca {
    std::unique_ptr<model::Archivio> archivio;
    search::ParametriRicerca parametri;
};

Ricerca Prepara(benchmark::State& stato) {
    Ricerca r;
    r.archivio = supporto::ArchivioReale(stato);
    if (!r.archivio) {
        return r;
    }
    r.parametri.NumeriScelti[53] = true;
    r.parametri.RuoteSelezionate.fill(true);
    r.parametri.PosizioneFine = r.archivio->UltimaEstrazione;
    return r;
}

void ElaboraTutteArchivioReale(benchmark::State& stato) {
    const Ricerca r = Prepara(stato);
    if (!r.archivio) {
        return;
    }
    for (auto _ : stato) {
        benchmark::DoNotOptimize(search::ElaboraTutte(*r.archivio, r.parametri));
    }
}
BENCHMARK(ElaboraTutteArchivioReale)->Unit(benchmark::kMicrosecond);

void ElaboraArchivioReale(benchmark::State& stato) {
    const Ricerca r = Prepara(stato);
    if (!r.archivio) {
        return;
    }
    for (auto _ : stato) {
        auto elenco = search::Elabora(*r.archivio, r.parametri);
        benchmark::DoNotOptimize(elenco);
        stato.counters["record"] = static_cast<double>(elenco.Record.size());
    }
}
BENCHMARK(ElaboraArchivioReale)->Unit(benchmark::kMicrosecond);

} // namespace
