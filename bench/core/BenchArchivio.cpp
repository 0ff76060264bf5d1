// Speed of bringing the real archive in: import of the official history, load from the database.

#include "Supporto.h"

#include "model/Archivio.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/FileEstrazioni.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

std::filesystem::path CartellaProvvisoria() {
    auto cartella = std::filesystem::temp_directory_path() / ("numerario-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(cartella);
    return cartella;
}

void ImportaStoricoInNuovoArchivio(benchmark::State& stato) {
    if (!std::filesystem::exists(supporto::Storico)) {
        stato.SkipWithError("dati di riferimento assenti");
        return;
    }
    const auto cartella = CartellaProvvisoria();
    int giro = 0;
    for (auto _ : stato) {
        const auto archivio = cartella / ("import-" + std::to_string(giro++) + ".db");
        storage::ArchivioEstrazioni::Crea(archivio, storage::LeggiFileEstrazioni(supporto::Storico));
        stato.PauseTiming();
        std::filesystem::remove(archivio);
        stato.ResumeTiming();
    }
    std::filesystem::remove_all(cartella);
}
BENCHMARK(ImportaStoricoInNuovoArchivio)->Unit(benchmark::kMillisecond);

// The real archive, written in a database first, loaded into memory by `carica` at each iteration.
template <typename Carica> void CaricaArchivioReale(benchmark::State& stato, Carica carica) {
    if (!std::filesystem::exists(supporto::Storico)) {
        stato.SkipWithError("dati di riferimento assenti");
        return;
    }
    const auto cartella = CartellaProvvisoria();
    const auto percorso = cartella / "reale.db";
    storage::ArchivioEstrazioni::Crea(percorso, storage::LeggiFileEstrazioni(supporto::Storico));
    for (auto _ : stato) {
        const storage::ArchivioEstrazioni archivio(percorso);
        auto caricato = carica(archivio);
        benchmark::DoNotOptimize(caricato);
    }
    std::filesystem::remove_all(cartella);
}

void CaricaArchivioRealeInMemoria(benchmark::State& stato) {
    CaricaArchivioReale(stato, [](const storage::ArchivioEstrazioni& archivio) {
        return model::CaricaArchivioInMemoria(archivio.LeggiEstrazioni(), 1);
    });
}
BENCHMARK(CaricaArchivioRealeInMemoria)->Unit(benchmark::kMillisecond);

// The same load as the start does it: row by row into the new archive, no list of every row in between,
// each row checked, then the database's own check of the file.
void CaricaArchivioRealeRigaPerRiga(benchmark::State& stato) {
    CaricaArchivioReale(stato, [](const storage::ArchivioEstrazioni& archivio) {
        model::CostruttoreArchivio costruttore;
        storage::ControlloRighe controllo;
        archivio.LeggiEstrazioni([&](const model::RigaEstrazione& riga) {
            controllo.Controlla(riga);
            costruttore.Aggiungi(riga);
        });
        benchmark::DoNotOptimize(archivio.DifettoDatabase());
        return costruttore.Completa(1);
    });
}
BENCHMARK(CaricaArchivioRealeRigaPerRiga)->Unit(benchmark::kMillisecond);

// The database's own check of the real archive alone (PRAGMA integrity_check), run at every load and
// before every write.
void VerificaDatabaseArchivioReale(benchmark::State& stato) {
    CaricaArchivioReale(
        stato, [](const storage::ArchivioEstrazioni& archivio) { return archivio.DifettoDatabase(); });
}
BENCHMARK(VerificaDatabaseArchivioReale)->Unit(benchmark::kMillisecond);

} // namespace
