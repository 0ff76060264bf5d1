// Start-up as the user lives it: from the program's start to the main window on screen, and the main
// window's draw list filled on a full archive.

#include "Programma.h"

#include "app/Container.h"
#include "app/Inizio.h"
#include "maintenance/AggiornamentoArchivio.h"
#include "maintenance/ControlloAllAvvio.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Guida.h"
#include "session/Applicazione.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/DatabaseProgramma.h"
#include "storage/FileEstrazioni.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

struct Cartella {
    std::filesystem::path percorso =
        std::filesystem::temp_directory_path() / ("numerario-bench-avvio-" + std::to_string(getpid()));
    Cartella() { std::filesystem::create_directories(percorso); }
    ~Cartella() { std::filesystem::remove_all(percorso); }
};

// Program database opened, archive checked, "PROCEDI", main window shown and painted once. With argument 1
// the check of the updates at start is on and due: it must add nothing before the window shows (its
// transfer, to a port that refuses it, runs on its own thread and is waited for outside the timing).
void AvvioFinoAllaFinestraPrincipale(benchmark::State& stato) {
    if (!std::filesystem::exists(supporto::Storico)) {
        stato.SkipWithError("dati di riferimento assenti");
        return;
    }
    Cartella cartella;
    const auto archivio = cartella.percorso / "reale.db";
    storage::ArchivioEstrazioni::Crea(archivio, storage::LeggiFileEstrazioni(supporto::Storico));
    if (stato.range(0) == 1) {
        storage::DatabaseProgramma programma(cartella.percorso / "dati");
        programma.ScriviParametro(storage::DatabaseProgramma::ChiaveHostAggiornamento,
                                  "http://127.0.0.1:1/x.zip");
        maintenance::ScriviControlloAvvio(programma, true);
    }
    for (auto _ : stato) {
        session::Applicazione applicazione(cartella.percorso / "dati", archivio);
        platform::DialoghiScriptati dialoghi;
        platform::Guida guida;
        std::unique_ptr<app::Container> principale;
        app::Inizio inizio(applicazione, dialoghi, guida, [&] {
            principale = std::make_unique<app::Container>(applicazione, dialoghi, guida);
            principale->show();
        });
        inizio.Apertura();
        inizio.Procedi();
        QApplication::processEvents();
        benchmark::DoNotOptimize(principale.get());
        if (stato.range(0) == 1 && !principale->controlloAllAvvio().inCorso()) {
            stato.SkipWithError("the check at start did not run");
        }
        stato.PauseTiming();
        principale.reset();
        stato.ResumeTiming();
    }
}
BENCHMARK(AvvioFinoAllaFinestraPrincipale)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The main window's list refilled from an archive of 9,999 draws.
void ElencoDi9999Estrazioni(benchmark::State& stato) {
    const auto p = supporto::ConEstrazioniDiProva(9999);
    app::Container principale(p->applicazione, p->dialoghi, p->guida);
    for (auto _ : stato) {
        principale.CaricaElenco();
    }
}
BENCHMARK(ElencoDi9999Estrazioni)->Unit(benchmark::kMillisecond);

} // namespace
