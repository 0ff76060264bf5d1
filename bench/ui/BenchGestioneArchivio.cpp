// The archive window on the real archive: opening it, saving one draw with everything that shows the
// archive rebuilt, the calendar of one year, and the check of the whole published file.

#include "Supporto.h"

#include "app/Container.h"
#include "maintenance/GestioneArchivio.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Guida.h"
#include "session/Applicazione.h"
#include "session/AvvisoArchivio.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/FileEstrazioni.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

// The real archive in a folder of its own, loaded as at start-up.
struct ArchivioReale {
    std::filesystem::path cartella =
        std::filesystem::temp_directory_path() / ("numerario-bench-archivio-" + std::to_string(getpid()));
    std::filesystem::path file = cartella / "reale.db";
    std::optional<session::Applicazione> applicazione;

    bool prepara() {
        if (!std::filesystem::exists(supporto::Storico)) {
            return false;
        }
        std::filesystem::remove_all(cartella);
        std::filesystem::create_directories(cartella);
        storage::ArchivioEstrazioni::Crea(file, storage::LeggiFileEstrazioni(supporto::Storico));
        applicazione.emplace(cartella / "dati", file);
        applicazione->ImpostaIniziali();
        applicazione->CaricaArchivio();
        return true;
    }
    ~ArchivioReale() {
        applicazione.reset();
        std::filesystem::remove_all(cartella);
    }
};

// The window built, shown and painted once, with its list of every draw.
void AperturaGestioneArchivio(benchmark::State& stato) {
    ArchivioReale reale;
    if (!reale.prepara()) {
        stato.SkipWithError("dati di riferimento assenti");
        return;
    }
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    QProgressBar progresso;
    session::AvvisoArchivio avviso;
    for (auto _ : stato) {
        maintenance::GestioneArchivio finestra(*reale.applicazione, dialoghi, guida, progresso, avviso);
        finestra.show();
        QApplication::processEvents();
    }
}
BENCHMARK(AperturaGestioneArchivio)->Unit(benchmark::kMillisecond)->UseRealTime();

// "SALVA ESTRAZIONE" on a new date: the write, the archive rebuilt and swapped in, the window's labels and
// list, the main window's list and summary, all painted. The draw is taken out again between rounds, so
// every round saves into an archive of 7,370 draws.
void SalvaEstrazioneERicarica(benchmark::State& stato) {
    ArchivioReale reale;
    if (!reale.prepara()) {
        stato.SkipWithError("dati di riferimento assenti");
        return;
    }
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    app::Container principale(*reale.applicazione, dialoghi, guida);
    principale.show();
    principale.findChild<QToolButton*>("Command1")->click();
    auto* finestra = principale.findChild<maintenance::GestioneArchivio*>("archivio");
    auto* salva = finestra->findChild<QPushButton*>("CmdSalva");
    QApplication::processEvents();
    const int prima = reale.applicazione->archivio().NumeroEstrazioni;
    for (auto _ : stato) {
        stato.PauseTiming();
        dialoghi.svuota();
        dialoghi.rispondiSiNo(true); // the draws of the calendar missing before it, if any
        dialoghi.rispondiSiNo(true);
        stato.ResumeTiming();

        salva->click();
        QApplication::processEvents();

        stato.PauseTiming();
        if (reale.applicazione->archivio().NumeroEstrazioni != prima + 1) {
            stato.SkipWithError("the draw was not saved");
            break;
        }
        // The draw saved, on the date the window proposed after the last one.
        const model::Archivio& archivio = reale.applicazione->archivio();
        storage::ArchivioEstrazioni(reale.file).Elimina(
            archivio.DateEstrazioni[static_cast<std::size_t>(archivio.NumeroEstrazioni)]);
        stato.ResumeTiming();
    }
}
BENCHMARK(SalvaEstrazioneERicarica)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Carica calendario" for 2025: the query on the archive file and the grid filled.
void CalendarioDiUnAnno(benchmark::State& stato) {
    ArchivioReale reale;
    if (!reale.prepara()) {
        stato.SkipWithError("dati di riferimento assenti");
        return;
    }
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    QProgressBar progresso;
    session::AvvisoArchivio avviso;
    maintenance::GestioneArchivio finestra(*reale.applicazione, dialoghi, guida, progresso, avviso);
    finestra.show();
    finestra.findChild<QComboBox*>("CmbAnno")->setCurrentText("2025");
    for (auto _ : stato) {
        finestra.CaricaCalendario();
    }
}
BENCHMARK(CalendarioDiUnAnno)->Unit(benchmark::kMillisecond);

// "AGGIORNA DA FILE" with the real published file (7,370 draws, all equal to the archive): read, validated,
// compared, and every row of the import grid coloured and painted.
void AggiornaDaFileArchivioPubblicato(benchmark::State& stato) {
    ArchivioReale reale;
    const auto pubblicato = std::filesystem::path(DATI_RIFERIMENTO) / "archivio_pubblicato.txt";
    if (!reale.prepara() || !std::filesystem::exists(pubblicato)) {
        stato.SkipWithError("dati di riferimento assenti");
        return;
    }
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    QProgressBar progresso;
    session::AvvisoArchivio avviso;
    maintenance::GestioneArchivio finestra(*reale.applicazione, dialoghi, guida, progresso, avviso);
    finestra.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(3);
    finestra.show();
    auto* daFile = finestra.findChild<QPushButton*>("CmdDaFile");
    QApplication::processEvents();
    for (auto _ : stato) {
        stato.PauseTiming();
        dialoghi.svuota();
        dialoghi.rispondiFile(QString::fromStdString(pubblicato.string()));
        stato.ResumeTiming();

        daFile->click();
        QApplication::processEvents();

        stato.PauseTiming();
        if (!dialoghi.messaggi().empty()) {
            stato.SkipWithError("the check failed");
            break;
        }
        stato.ResumeTiming();
    }
}
BENCHMARK(AggiornaDaFileArchivioPubblicato)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
