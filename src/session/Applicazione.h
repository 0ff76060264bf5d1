#pragma once

#include "model/Archivio.h"
#include "model/Filtri.h"
#include "model/Progresso.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/DatabaseProgramma.h"
#include "storage/FileEstrazioni.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace session {

// The state of one run of the program: the program folder and database, the parameters read at start-up,
// the archive in memory and the shared analysis filters. Created by main() and handed to every window.
class Applicazione {
public:
    // Opens (or creates) the program database in `cartellaDati`; throws storage::ErroreDatabase when it is
    // damaged. `archivio`, when given, replaces the stored archive path for this run only.
    explicit Applicazione(std::filesystem::path cartellaDati,
                          std::optional<std::filesystem::path> archivio = std::nullopt);

    // The per-user data folder ($XDG_DATA_HOME/numerario, else ~/.local/share/numerario).
    static std::filesystem::path CartellaDatiPredefinita();

    const std::filesystem::path& cartellaDati() const { return cartellaDati_; }
    storage::DatabaseProgramma& programma() { return programma_; }

    // Reads "Ruote", "RuotaPrincipale" and "EstrazioneIniziale"; a missing key leaves its value as it was.
    void ImpostaIniziali();

    // Remembers the archive the user chose: the parameter (when its row exists), the path note and the
    // path used by this run. All of them or none: throws storage::ErroreScrittura (the program database or
    // the note refused the write) or storage::ErroreDatabase, leaving the three as they were.
    void ScegliArchivio(const std::filesystem::path& percorso);

    // Reads the draws of the archive at PercorsoArchivio into a new in-memory archive with the model
    // archive from InizioArchivioModello, and swaps it in. Throws model::Errore on any failure, leaving
    // the archive in use as it was.
    void CaricaArchivio(const model::Progresso& progresso = {});
    // The reload after a change of the archive file: the model archive becomes the whole archive. Returns
    // the rows read, for a window that also lists them.
    std::vector<model::RigaEstrazione> CaricaArchivioExNovo(const model::Progresso& progresso = {});

    // True when the archive file is no longer as it was when the archive in memory was read from it: another
    // program wrote it since.
    bool ArchivioCambiatoSulDisco() const;

    bool HaArchivio() const { return archivio_ != nullptr; }
    const model::Archivio& archivio() const { return *archivio_; }
    void SostituisciArchivio(std::unique_ptr<model::Archivio> nuovo) { archivio_ = std::move(nuovo); }
    // True when the archive in use is the demonstration archive.
    bool ArchivioDimostrativo() const { return dimostrativo_; }
    // The message of an archive found damaged at its load (its file fails the database's check, or a row
    // is one no draw can have): it was loaded as it is, to be read, and every write into it is refused.
    // Empty when the archive is sound.
    const std::string& DanniArchivio() const { return danni_; }

    std::string PercorsoArchivio;
    std::string IndirizzoInternet;
    std::int16_t InizioArchivioModello = 0;
    std::int16_t RuotaPrincipale = 0;
    std::array<std::int16_t, 11> Ruote{};
    model::Filtri filtri;

private:
    // Swaps in the archive read from `file`, with what its checks found.
    void Adotta(const storage::ArchivioEstrazioni& file, std::unique_ptr<model::Archivio> nuovo,
                const storage::ControlloRighe& controllo, const storage::ArchivioEstrazioni::Firma& firma);

    std::filesystem::path cartellaDati_;
    storage::DatabaseProgramma programma_;
    std::unique_ptr<model::Archivio> archivio_;
    bool dimostrativo_ = false;
    std::string danni_;
    // The archive file as it was when the archive in memory was read from it.
    storage::ArchivioEstrazioni::Firma firma_;
};

} // namespace session
