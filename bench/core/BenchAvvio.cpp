// Start of numerario-cli against sqlite3, process against process: `info` (start, program database, the
// whole archive read into memory) beside sqlite3 dumping the same table, and the two bare starts.
// Needs the sqlite3 program (package sqlite3).

#include "Supporto.h"

#include "storage/ArchivioEstrazioni.h"
#include "storage/FileEstrazioni.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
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

// Time of one run of a program: wall and processor (user and system of the child), in milliseconds.
struct Tempo {
    double parete = 0;
    double processore = 0;
};

// Runs the program with its standard output on /dev/null and waits for it; nothing when it cannot run or
// does not end well.
std::optional<Tempo> Esegui(std::vector<std::string> argomenti) {
    std::vector<char*> argv;
    for (auto& a : argomenti) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto inizio = std::chrono::steady_clock::now();
    pid_t figlio = 0;
    const int errore = posix_spawnp(&figlio, argv[0], &azioni, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&azioni);
    int stato = 0;
    rusage uso{};
    if (errore != 0 || wait4(figlio, &stato, 0, &uso) != figlio || !WIFEXITED(stato) ||
        WEXITSTATUS(stato) != 0) {
        return std::nullopt;
    }
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return Tempo{std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio).count(),
                 ms(uso.ru_utime) + ms(uso.ru_stime)};
}

// numerario-cli and sqlite3 in turns, each iteration one run of each, so that both meet the same state of
// the machine; the counters are their mean times and the ratios numerario-cli / sqlite3.
void ControSqlite3(benchmark::State& stato, const std::vector<std::string>& cli,
                   const std::vector<std::string>& sqlite3) {
    if (!std::filesystem::exists(Dati().archivio)) {
        stato.SkipWithError("dati di riferimento assenti");
        return;
    }
    if (!Esegui(cli) || !Esegui(sqlite3)) {
        stato.SkipWithError("numerario-cli o sqlite3 (pacchetto sqlite3) non si avviano");
        return;
    }
    Tempo a;
    Tempo b;
    for (auto _ : stato) {
        const auto uno = Esegui(cli);
        const auto due = Esegui(sqlite3);
        a.parete += uno->parete;
        a.processore += uno->processore;
        b.parete += due->parete;
        b.processore += due->processore;
    }
    const auto n = static_cast<double>(stato.iterations());
    stato.counters["cli_ms"] = a.parete / n;
    stato.counters["sqlite3_ms"] = b.parete / n;
    stato.counters["rapporto"] = a.parete / b.parete;
    stato.counters["rapporto_cpu"] = a.processore / b.processore;
}

// `info`: the start, the program database and the whole archive read into memory, against sqlite3
// printing the same table.
void AvvioInfoControSqlite3(benchmark::State& stato) {
    ControSqlite3(stato,
                  {NUMERARIO_CLI, "--dati", (Dati().percorso / "dati").string(), "--archivio",
                   Dati().archivio.string(), "info"},
                  {"sqlite3", Dati().archivio.string(), "SELECT * FROM EstrazioniLotto"});
}
BENCHMARK(AvvioInfoControSqlite3)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The bare start: the libraries loaded and the program's own start, nothing read.
void AvvioNudoControSqlite3(benchmark::State& stato) {
    ControSqlite3(stato, {NUMERARIO_CLI, "--version"}, {"sqlite3", "--version"});
}
BENCHMARK(AvvioNudoControSqlite3)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace
