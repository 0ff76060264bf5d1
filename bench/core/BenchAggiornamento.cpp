// Speed of the online update and of the exports on the real archive.

#include "maintenance/AggiornamentoArchivio.h"
#include "maintenance/Esportazioni.h"
#include "session/Applicazione.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/FileEstrazioni.h"

#include <benchmark/benchmark.h>
#include <zip.h>

#include <filesystem>
#include <unistd.h>

namespace {

// The reference data folder; every benchmark here reads its inputs from it.
const std::filesystem::path Dati(DATI_RIFERIMENTO);
const std::filesystem::path Pubblicato = Dati / "archivio_pubblicato.txt";

// A folder named after the benchmark and the process id, emptied first with remove_all, so each
// benchmark starts from an empty folder even when one of the same name is left over.
std::filesystem::path Cartella(const std::string& nome) {
    auto cartella =
        std::filesystem::temp_directory_path() / ("numerario-bench-" + nome + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(cartella);
    std::filesystem::create_directories(cartella);
    return cartella;
}

// True, with the benchmark marked as skipped, when the published file is absent; every caller must
// return at once, before making any folder.
bool Mancano(benchmark::State& stato) {
    if (!std::filesystem::exists(Pubblicato)) {
        stato.SkipWithError("dati di riferimento assenti");
        return true;
    }
    return false;
}

// "AGGIORNA DA FILE" on the whole published file against an empty archive: read, validate, compare and
// build the cells of the 7,370 orange rows of the import grid.
void ControlloArchivioPubblicatoSuArchivioVuoto(benchmark::State& stato) {
    if (Mancano(stato)) {
        return;
    }
    const auto cartella = Cartella("controllo");
    const auto db = cartella / "vuoto.db";
    // An empty archive, so every draw of the published file is new and the check must yield 7,370
    // rows.
    storage::ArchivioEstrazioni::Crea(db);
    for (auto _ : stato) {
        const auto controllo = maintenance::ControlloAggiornamenti(
            maintenance::LeggiTestoAggiornamento(Pubblicato), maintenance::Origine::File, db);
        std::size_t celle = 0;
        for (const auto& riga : controllo.righe) {
            celle += maintenance::CelleImportazione(riga).size();
        }
        // Any other count marks the run as failed instead of timing a check that went wrong.
        if (controllo.righe.size() != 7370) {
            stato.SkipWithError("il controllo non ha dato 7370 righe");
        }
        // Keeps the building of the cells from being dropped as unused.
        benchmark::DoNotOptimize(celle);
    }
    std::filesystem::remove_all(cartella);
}
BENCHMARK(ControlloArchivioPubblicatoSuArchivioVuoto)->Unit(benchmark::kMillisecond);

// "AGGIORNAMENTO" of those 7,370 draws into the empty archive, then the reload of the archive in memory.
void AggiornamentoDi7370EstrazioniERicarica(benchmark::State& stato) {
    if (Mancano(stato)) {
        return;
    }
    const auto cartella = Cartella("aggiornamento");
    const auto db = cartella / "archivio.db";
    storage::ArchivioEstrazioni::Crea(db);
    // The check is made once, against the still empty archive, so only the update and the reload
    // are timed.
    const auto controllo = maintenance::ControlloAggiornamenti(
        maintenance::LeggiTestoAggiornamento(Pubblicato), maintenance::Origine::File, db);
    session::Applicazione applicazione(cartella / "dati", db);
    for (auto _ : stato) {
        // The check was made against an empty archive, so the database is deleted and created
        // empty again, outside the timing, before each update adds the same 7,370 draws.
        stato.PauseTiming();
        std::filesystem::remove(db);
        storage::ArchivioEstrazioni::Crea(db);
        stato.ResumeTiming();
        const auto esito = maintenance::Aggiornamento(applicazione, controllo, false);
        // Both the rows written and the archive reloaded in memory must count 7,370.
        if (esito.aggiunte != 7370 || applicazione.archivio().NumeroEstrazioni != 7370) {
            stato.SkipWithError("aggiornamento incompleto");
        }
    }
    std::filesystem::remove_all(cartella);
}
BENCHMARK(AggiornamentoDi7370EstrazioniERicarica)->Unit(benchmark::kMillisecond);

// The update of the 30 draws an archive lacks from the zip of the whole official history (about 80,000
// lines), once downloaded: unpacked, read, checked against the archive, written in one transaction and
// reloaded in memory.
void AggiornamentoDi30EstrazioniDalloZip(benchmark::State& stato) {
    const auto storico = Dati / "storico.txt";
    if (!std::filesystem::exists(storico)) {
        stato.SkipWithError("dati di riferimento assenti");
        return;
    }
    const auto cartella = Cartella("zip");
    // The whole history is read once; its text feeds both the zip and the model archive.
    const std::string testo = storage::LeggiFileFinoA(storico, storage::DimensioneMassimaFile, "");
    std::string zip;
    {
        const auto file = cartella / "storico01-oggi.zip";
        // A zip with one entry holding the history is written to disk and read back as bytes.
        // zip_source_buffer with 0 does not take ownership, so `testo` must live until zip_close,
        // which it does.
        zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        zip_file_add(z, "storico01-oggi.txt", zip_source_buffer(z, testo.data(), testo.size(), 0), 0);
        zip_close(z);
        zip = storage::LeggiFileFinoA(file, storage::DimensioneMassimaFile, "");
    }
    auto estrazioni = storage::LeggiTestoEstrazioni(testo);
    // Dropping the last 30 draws leaves the model archive short by exactly what the update must
    // add back; with 7,370 draws in the history this gives 7,340.
    estrazioni.resize(estrazioni.size() - 30);
    const auto modello = cartella / "modello.db";
    storage::ArchivioEstrazioni::Crea(modello, estrazioni);
    const auto db = cartella / "archivio.db";
    std::filesystem::copy_file(modello, db);
    session::Applicazione applicazione(cartella / "dati", db);
    for (auto _ : stato) {
        stato.PauseTiming();
        // Restoring the model outside the timing makes every iteration find the same 30 draws
        // missing.
        std::filesystem::copy_file(modello, db, std::filesystem::copy_options::overwrite_existing);
        stato.ResumeTiming();
        // Unlike the update from file, the check is timed here, since unpacking and reading the
        // zip belong to what is measured.
        const auto controllo = maintenance::ControlloAggiornamenti(maintenance::TestoScaricato(zip),
                                                                   maintenance::Origine::Sito, db);
        const auto esito = maintenance::Aggiornamento(applicazione, controllo, false);
        if (esito.aggiunte != 30 || applicazione.archivio().NumeroEstrazioni != 7370) {
            stato.SkipWithError("aggiornamento incompleto");
        }
    }
    std::filesystem::remove_all(cartella);
}
BENCHMARK(AggiornamentoDi30EstrazioniDalloZip)->Unit(benchmark::kMillisecond);

// One body for every export; each BENCHMARK_CAPTURE below passes its own export function.
void Esportazione(benchmark::State& stato,
                  void (*esporta)(const model::Archivio&, const std::filesystem::path&,
                                  const model::Progresso&)) {
    if (Mancano(stato)) {
        return;
    }
    const auto cartella = Cartella("esporta");
    // The archive is loaded once; only the writing of the export is timed.
    const auto archivio = model::CaricaArchivioInMemoria(storage::LeggiFileEstrazioni(Pubblicato));
    const auto file = cartella / "uscita";
    for (auto _ : stato) {
        // An empty progress callback, so reporting adds nothing to the time.
        esporta(*archivio, file, [](int, int) {});
    }
    std::filesystem::remove_all(cartella);
}
BENCHMARK_CAPTURE(Esportazione, DatiIii, maintenance::EsportaDatiIii)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Esportazione, Tombolino, maintenance::EsportaTombolino)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Esportazione, Nazionale, maintenance::EsportaNazionale)->Unit(benchmark::kMillisecond);

} // namespace
