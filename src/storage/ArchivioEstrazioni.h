#pragma once

#include "model/Archivio.h"
#include "model/Progresso.h"
#include "storage/ErroriArchivio.h"

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace storage {

// An archive of draws: a SQLite file with the table EstrazioniLotto (one row per draw, keyed by the ISO
// date) and the view Query_AAMMGG. Dates go in and out as GG/MM/AAAA; every write binds its values.
class ArchivioEstrazioni {
public:
    // Opens an existing archive. Throws ErroreDatabase when the path cannot be examined, the file is
    // missing, in use by another program, is not a SQLite file or lacks the table EstrazioniLotto or one of
    // its columns. Reads throw ErroreDatabase and writes ErroreScrittura, with Italian messages.
    explicit ArchivioEstrazioni(const std::filesystem::path& percorso);

    // Creates a new archive holding `righe`, written in one transaction in a provisional file of its own
    // beside the final name and renamed in place: either the whole archive appears or nothing at all.
    // Throws ErroreScrittura when the file exists or cannot be written, ErroreDataDuplicata when two rows
    // share a date. The provisional file leaves a note in `registro` (see FileProvvisorio) while it lives.
    static void Crea(const std::filesystem::path& percorso,
                     const std::vector<model::RigaEstrazione>& righe = {}, bool dimostrativo = false,
                     const model::Progresso& progresso = {}, const std::filesystem::path& registro = {});

    // The draws query: every draw in date order.
    std::vector<model::RigaEstrazione> LeggiEstrazioni() const;
    // The same draws handed one at a time to `ricevi`, which may throw to stop; the row is reused. Reads
    // through a small page cache: one pass over the whole file needs no more, and a start touches less
    // memory.
    void LeggiEstrazioni(const std::function<void(const model::RigaEstrazione&)>& ricevi) const;
    int NumeroEstrazioni() const;
    // Seeks a draw by its GG/MM/AAAA date.
    std::optional<model::RigaEstrazione> Cerca(const std::string& data) const;
    // Adds a draw stamped with today's date and time, in one transaction; throws ErroreDataDuplicata when
    // the date is there and ErroreArchivioPieno when the archive already holds 9,999 draws.
    void Aggiungi(const model::RigaEstrazione& riga);
    // Rewrites the wheels of the draw with that date; false when there is none.
    bool Modifica(const model::RigaEstrazione& riga);
    // Deletes the draw with that date; false when there is none.
    bool Elimina(const std::string& data);
    // The draws of one year as the view Query_AAMMGG splits them, in date order: month, day and weekday
    // (Sunday = 1 .. Saturday = 7, summed over the draws of the day). Throws ErroreDatabase when the
    // archive has no such view.
    struct GiornoEstrazione {
        int mese = 0;
        int giorno = 0;
        int settimana = 0;
    };
    std::vector<GiornoEstrazione> GiorniDellAnno(int anno) const;
    // True for the demonstration archive of random numbers.
    bool Dimostrativo() const;

    // What the database's own check finds wrong in the file (pages, indexes, a key twice), in Italian;
    // empty when the file passes it.
    std::string DifettoDatabase() const;
    // Throws ErroreArchivioDanneggiato when the file fails that check or holds a row no draw can have.
    // Every write runs it first, within its transaction: nothing is ever written into a damaged archive.
    void ControllaIntegro() const;
    // The message of a damaged archive: what is wrong (`difetti`), that it is only read, the way out.
    static std::string MessaggioDanneggiato(const std::filesystem::path& percorso,
                                            const std::string& difetti);

    // One change of a batch: add a draw whose date is missing, or rewrite the wheels of one that is there.
    struct Scrittura {
        enum class Tipo { Aggiunta, Modifica } tipo;
        model::RigaEstrazione riga;
    };
    // Applies the changes in order in one transaction: all of them land or none. An addition whose date is
    // there, or a rewrite whose date is missing, is skipped; the result tells for each change whether it
    // was applied. Throws ErroreScrittura when the write fails, leaving the archive as it was.
    std::vector<bool> ScriviInsieme(const std::vector<Scrittura>& scritture,
                                    const model::Progresso& progresso = {});

    const std::filesystem::path& percorso() const { return percorso_; }

    // What tells one state of an archive file from another without opening the database: its size, the
    // time of its last change and the count of changes SQLite keeps in its header (raised by every write,
    // so that two writes within the same tick of a coarse clock still differ).
    struct Firma {
        std::uintmax_t dimensione = 0;
        std::filesystem::file_time_type modifica{};
        std::uint32_t modifiche = 0;
        bool operator==(const Firma&) const = default;
    };
    // The signature of the file as it is now; all zero when it cannot be read.
    static Firma FirmaDelFile(const std::filesystem::path& percorso);

private:
    ErroreDatabase ErroreLettura(const SQLite::Exception& e) const;
    ErroreScrittura ErroreModifica(const SQLite::Exception& e) const;

    std::filesystem::path percorso_;
    mutable SQLite::Database db_;
};

} // namespace storage
