// Start of numerario-cli against sqlite3, process against process: `info` (start, program database, the
// whole archive read into memory) beside sqlite3 dumping the same table, and the two bare starts.

#include "Supporto.h"

#include "storage/ArchivioEstrazioni.h"
#include "storage/FileEstrazioni.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The real archive and a program folder, made once for every benchmark of this file.
struct Cartella {
    std::filesystem::path percorso =
        std::filesystem::temp_directory_path() / ("numerario-bench-avvio-" + std::to_string(getpid()));
    std::filesystem::path archivio = percorso / "reale.db";
    Cartella() {
        std::filesystem::create_directories(percorso / "dati");
        if (std::filesystem::exists(supporto::Storico)) {
            storage::ArchivioEstrazioni::Crea(archivio, storage::LeggiFileEstrazioni(supporto::Storico));
        }
    }
    ~Cartella() { std::filesystem::remove_all(percorso); }
};

const Cartella& Dati() {
    static const Cartella cartella;
    return cartella;
}

// Runs the program with its standard output on /dev/null and waits for it; false when it cannot run or
// does not end well.
bool Esegui(std::vector<std::string> argomenti) {
    std::vector<char*> argv;
    for (auto& a : argomenti) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t figlio = 0;
    const int errore = posix_spawnp(&figlio, argv[0], &azioni, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&azioni);
    int stato = 0;
    return errore == 0 && waitpid(figlio, &stato, 0) == figlio && WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
}

void Processo(benchmark::State& stato, const std::vector<std::string>& argomenti) {
    if (!std::filesystem::exists(Dati().archivio)) {
        stato.SkipWithError("dati di riferimento assenti");
        return;
    }
    if (!Esegui(argomenti)) {
        stato.SkipWithError(("non si avvia: " + argomenti[0]).c_str());
        return;
    }
    for (auto _ : stato) {
        Esegui(argomenti);
    }
}

void AvvioCliInfo(benchmark::State& stato) {
    Processo(stato, {NUMERARIO_CLI, "--dati", (Dati().percorso / "dati").string(), "--archivio",
                     Dati().archivio.string(), "info"});
}
BENCHMARK(AvvioCliInfo)->Unit(benchmark::kMillisecond)->UseRealTime();

void AvvioSqlite3Tabella(benchmark::State& stato) {
    Processo(stato, {"sqlite3", Dati().archivio.string(), "SELECT * FROM EstrazioniLotto"});
}
BENCHMARK(AvvioSqlite3Tabella)->Unit(benchmark::kMillisecond)->UseRealTime();

void AvvioCliVersione(benchmark::State& stato) {
    Processo(stato, {NUMERARIO_CLI, "--version"});
}
BENCHMARK(AvvioCliVersione)->Unit(benchmark::kMillisecond)->UseRealTime();

void AvvioSqlite3Versione(benchmark::State& stato) {
    Processo(stato, {"sqlite3", "--version"});
}
BENCHMARK(AvvioSqlite3Versione)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
