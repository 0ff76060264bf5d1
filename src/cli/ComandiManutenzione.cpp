/*
 * Implements the aggiorna and esporta commands. Aggiorna takes draws from a file, from standard
 * input or from the official site, checks the stored archive, compares the new draws with it, and
 * prints the anomalies before `ScriviAggiornamento` writes the changes, with corrections only when
 * asked. Esporta first picks a pair of functions by format: a whole-archive writer for a file, and
 * a per-draw record builder for standard output. Both check their options before they load
 * anything: aggiorna before it builds the application, and esporta before `CaricaApplicazione`.
 */
#include "tables/Argomenti.h"
#include "cli/Comandi.h"
#include "maintenance/AggiornamentoArchivio.h"
#include "maintenance/ContenutoAggiornamento.h"
#include "maintenance/Esportazioni.h"
#include "session/Applicazione.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/ErroriArchivio.h"
#include "storage/FileEstrazioni.h"

#include <ostream>

namespace cli {

namespace {

// The draws of the official archive at the stored address, or at `--indirizzo` for this run.
std::vector<model::RigaEstrazione> EstrazioniDaInternet(const Opzioni& opzioni,
                                                        session::Applicazione& applicazione) {
    // A `--indirizzo` value goes through `IndirizzoAggiornamento`, and its `model::Errore` becomes
    // a usage error because the user typed that value; the stored address goes through the same
    // function, but its errors propagate unchanged.
    std::string indirizzo;
    if (const auto scelto = opzioni.valore("--indirizzo")) {
        try {
            indirizzo = maintenance::IndirizzoAggiornamento(*scelto);
        } catch (const model::Errore& e) {
            throw ErroreUso(e.what());
        }
    } else {
        indirizzo =
            maintenance::IndirizzoAggiornamento(maintenance::IndirizzoMemorizzato(applicazione.programma()));
    }
    std::string scaricato;
    try {
        // A download failure is rethrown as a plain `model::Errore` carrying only `causa()`, so
        // the caller sees a single message.
        scaricato = maintenance::ScaricaAggiornamento(indirizzo);
    } catch (const maintenance::ErroreAggiornamento& e) {
        throw model::Errore(e.causa()); // one line: the address and why
    }
    // The downloaded content is turned into text and parsed with `Origine::Sito`, while a local
    // file uses `Origine::File`.
    return maintenance::LeggiEstrazioniAggiornamento(maintenance::TestoDelContenuto(std::move(scaricato)),
                                                     maintenance::Origine::Sito);
}

} // namespace

void ComandoAggiorna(Contesto& c) {
    const Opzioni opzioni(c.argomenti, {"--indirizzo"}, {"--correggi", "--internet"});
    const bool internet = opzioni.presente("--internet");
    // With `--internet` no file name is allowed; without it exactly one is required, either a path
    // or "-".
    opzioni.RichiediPosizionali(internet ? 0 : 1, c.uso);
    // This is rejected before the application or the archive is touched.
    if (!internet && opzioni.valore("--indirizzo")) {
        throw ErroreUso("--indirizzo vale solo con --internet.");
    }
    // An empty `PercorsoArchivio` means no archive has been chosen, so there is nothing to update.
    session::Applicazione applicazione(c.dati, c.archivio);
    if (applicazione.PercorsoArchivio.empty()) {
        throw storage::ErroreDatabase("Non è ancora stato scelto nessun archivio.");
    }
    std::vector<model::RigaEstrazione> file;
    if (internet) {
        file = EstrazioniDaInternet(opzioni, applicazione);
    } else {
        // "-" is standard input.
        const std::string& nome = opzioni.posizionali()[0];
        try {
            file = maintenance::LeggiEstrazioniAggiornamento(
                maintenance::LeggiTestoAggiornamento(nome == "-" ? std::filesystem::path("/dev/stdin")
                                                                 : std::filesystem::path(nome)),
                maintenance::Origine::File);
        } catch (const maintenance::ErroreFormatoAggiornamento& e) {
            // Format errors of the update text are reported as `storage::ErroreFormatoFile`, the
            // same kind the archive's file errors use.
            throw storage::ErroreFormatoFile(1, e.what());
        }
    }
    storage::ArchivioEstrazioni archivio(applicazione.PercorsoArchivio);
    // Nothing is compared with, nor written into, a damaged archive.
    archivio.ControllaIntegro();
    // An empty input skips the comparison, and `ScriviAggiornamento` receives a default
    // `Controllo`.
    const bool vuoto = file.empty();
    const maintenance::Controllo controllo =
        vuoto ? maintenance::Controllo{}
              : maintenance::ConfrontaConArchivio(std::move(file), archivio.LeggiEstrazioni());
    // Anomalies are printed before anything is written, so they appear even if the write then
    // throws.
    for (const auto& riga : controllo.anomalie) {
        c.out << riga << '\n';
    }
    const maintenance::EsitoAggiornamento esito =
        maintenance::ScriviAggiornamento(archivio, controllo, opzioni.presente("--correggi"));
    for (const auto& riga : esito.elenco) {
        c.out << riga << '\n';
    }
    // Only the "no draw" message is printed here; any other `messaggio` is not shown.
    if (esito.messaggio == maintenance::MessaggioNessunaEstrazione) {
        c.out << esito.messaggio << '\n';
    }
}

void ComandoEsporta(Contesto& c) {
    // Esporta takes no options: exactly two positionals, the format and then the destination.
    const Opzioni opzioni(c.argomenti, std::set<std::string>{});
    opzioni.RichiediPosizionali(2, c.uso);
    const std::string& formato = opzioni.posizionali()[0];
    const std::string& destinazione = opzioni.posizionali()[1];
    using Esporta = void (*)(const model::Archivio&, const std::filesystem::path&, const model::Progresso&);
    using Record = std::string (*)(const model::Archivio&, int);
    Esporta esporta = nullptr;
    Record record = nullptr;
    if (formato == "iii") {
        esporta = maintenance::EsportaDatiIii;
        // A capture-less lambda converts to the `Record` pointer. Building the string from
        // `data()` and `size()` keeps every byte of the record, including any zero bytes.
        record = [](const model::Archivio& a, int i) {
            const auto r = maintenance::RecordDatiIii(a, i);
            return std::string(r.data(), r.size());
        };
    } else if (formato == "tombolino") {
        esporta = maintenance::EsportaTombolino;
        record = maintenance::RigaTombolino;
    } else if (formato == "nazionale") {
        esporta = maintenance::EsportaNazionale;
        record = maintenance::RigaNazionale;
    } else {
        // An unknown format is refused before the archive is loaded.
        throw ErroreUso("formato sconosciuto: " + formato + " (uso: numerario-cli " + std::string(c.uso) +
                        ").");
    }
    const auto applicazione = CaricaApplicazione(c);
    const model::Archivio& archivio = applicazione->archivio();
    if (destinazione != "-") {
        // A default-constructed `Progresso` is passed to the writer.
        esporta(archivio, destinazione, {});
        return;
    }
    // "-" is standard output: the same records, one draw after the other.
    for (int i = 1; i <= archivio.NumeroEstrazioni; ++i) {
        c.out << record(archivio, i);
    }
}

} // namespace cli
