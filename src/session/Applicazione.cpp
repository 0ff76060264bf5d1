/*
 * Session state for one run. The constructor and ImpostaIniziali read parameters from the program
 * database. ScegliArchivio writes a new archive path to the database and to a path note, and rolls
 * the database back if the note fails. Both loaders open the file at PercorsoArchivio, take its
 * signature before reading, check every row and pass everything to Adotta, which swaps in the
 * archive together with its damage message, demo flag and signature. ArchivioCambiatoSulDisco
 * compares a fresh signature with the stored one.
 */
#include "session/Applicazione.h"

#include "storage/ArchivioEstrazioni.h"
#include "storage/ErroriArchivio.h"
#include "storage/FileEstrazioni.h"
#include "storage/NotaPercorso.h"

#include <charconv>
#include <cstdlib>

namespace session {

namespace {

// from_chars parses a leading decimal number, so "12abc" gives 12. Empty text, a leading space or
// letter, or a value out of int range gives nullopt.
std::optional<int> Intero(const std::string& testo) {
    int valore = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    if (errore != std::errc{} || fine == testo.data()) {
        return std::nullopt;
    }
    return valore;
}

// Refusing an empty path before any file access makes both loaders fail with the archive in use
// untouched.
storage::ArchivioEstrazioni ApriArchivio(const std::string& percorso) {
    if (percorso.empty()) {
        throw storage::ErroreDatabase("Non è ancora stato scelto nessun archivio.");
    }
    return storage::ArchivioEstrazioni(percorso);
}

} // namespace

Applicazione::Applicazione(std::filesystem::path cartellaDati, std::optional<std::filesystem::path> archivio)
    : cartellaDati_(std::move(cartellaDati)), programma_(cartellaDati_) {
    PercorsoArchivio = programma_.LeggiParametro("PercorsoArchivio").value_or("");
    // A given archive replaces the stored path for this run only; nothing is written back.
    if (archivio) {
        PercorsoArchivio = archivio->string();
    }
    // The stored web address is taken from the parameter list by its exact key.
    for (const auto& p : programma_.ElencoParametri()) {
        // When several rows carry this key, the last one read wins.
        if (p.Parametro == "IndirizzoInternet") {
            IndirizzoInternet = p.Valore1;
        }
    }
}

std::filesystem::path Applicazione::CartellaDatiPredefinita() {
    // An unset or empty variable is skipped. With neither XDG_DATA_HOME nor HOME set, the folder
    // goes under the current directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "numerario";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "numerario";
    }
    return std::filesystem::current_path() / "numerario";
}

void Applicazione::ImpostaIniziali() {
    if (const auto ruote = programma_.LeggiParametro("Ruote")) {
        // One character per wheel: a digit gives 0–9 and anything else gives 0. Characters past
        // the 11 slots are ignored, and slots past the text keep their values, so "120" sets slots
        // 0–2 to 1, 2 and 0.
        for (std::size_t i = 0; i < ruote->size() && i < Ruote.size(); ++i) {
            const char c = (*ruote)[i];
            Ruote[i] = static_cast<std::int16_t>(c >= '0' && c <= '9' ? c - '0' : 0);
        }
    }
    if (const auto valore = programma_.LeggiParametro("RuotaPrincipale")) {
        // A present but non-numeric value becomes 0, not the previous value.
        RuotaPrincipale = static_cast<std::int16_t>(Intero(*valore).value_or(0));
    }
    if (const auto valore = programma_.LeggiParametro("EstrazioneIniziale")) {
        InizioArchivioModello = static_cast<std::int16_t>(Intero(*valore).value_or(0));
    }
}

void Applicazione::ScegliArchivio(const std::filesystem::path& percorso) {
    // The parameter first: when the program database refuses it, nothing has changed yet. When the note
    // then cannot be written, the parameter goes back to its old value.
    const auto precedente = programma_.LeggiParametro("percorsoarchivio");
    const bool registrato = programma_.ScriviParametro("percorsoarchivio", percorso.string());
    try {
        storage::ScriviNotaPercorso(cartellaDati_, percorso);
    } catch (const model::Errore&) {
        // With no row written, or no old value to restore, there is nothing to roll back.
        if (registrato && precedente) {
            try {
                programma_.ScriviParametro("percorsoarchivio", *precedente);
            } catch (const model::Errore&) {
                // The note error below is the one to report.
            }
        }
        // The assignment below is never reached, so PercorsoArchivio keeps its old value.
        throw;
    }
    PercorsoArchivio = percorso.string();
}

void Applicazione::CaricaArchivio(const model::Progresso& progresso) {
    const storage::ArchivioEstrazioni file = ApriArchivio(PercorsoArchivio);
    // Taken before the read: a write that lands during it shows as a change at the next look.
    const auto firma = storage::ArchivioEstrazioni::FirmaDelFile(PercorsoArchivio);
    // Row by row into the new archive, each checked: the rows are never held all together.
    model::CostruttoreArchivio costruttore(progresso ? file.NumeroEstrazioni() : 0, progresso);
    storage::ControlloRighe controllo;
    file.LeggiEstrazioni([&](const model::RigaEstrazione& riga) {
        controllo.Controlla(riga);
        costruttore.Aggiungi(riga);
    });
    // If any read, check or build step throws, Adotta is never reached and the archive in use
    // stays.
    auto nuovo = costruttore.Completa(InizioArchivioModello);
    Adotta(file, std::move(nuovo), controllo, firma);
}

void Applicazione::Adotta(const storage::ArchivioEstrazioni& file, std::unique_ptr<model::Archivio> nuovo,
                          const storage::ControlloRighe& controllo,
                          const storage::ArchivioEstrazioni::Firma& firma) {
    // A defect of the database file takes precedence; row findings are reported only when the file
    // passes its own check.
    std::string difetti = file.DifettoDatabase();
    if (difetti.empty()) {
        difetti = controllo.Descrizione();
    }
    danni_ = difetti.empty() ? std::string()
                             : storage::ArchivioEstrazioni::MessaggioDanneggiato(file.percorso(), difetti);
    dimostrativo_ = file.Dimostrativo();
    archivio_ = std::move(nuovo);
    firma_ = firma;
}

std::vector<model::RigaEstrazione> Applicazione::CaricaArchivioExNovo(const model::Progresso& progresso) {
    const storage::ArchivioEstrazioni file = ApriArchivio(PercorsoArchivio);
    const auto firma = storage::ArchivioEstrazioni::FirmaDelFile(PercorsoArchivio);
    // Unlike CaricaArchivio, every row is held in memory at once so that the rows can be returned.
    auto righe = file.LeggiEstrazioni();
    auto nuovo = model::CaricaArchivioInMemoria(righe, progresso);
    storage::ControlloRighe controllo;
    for (const auto& riga : righe) {
        controllo.Controlla(riga);
    }
    Adotta(file, std::move(nuovo), controllo, firma);
    return righe;
}

bool Applicazione::ArchivioCambiatoSulDisco() const {
    // False when nothing is loaded or no path is set; otherwise any signature difference counts as
    // a change.
    return archivio_ != nullptr && !PercorsoArchivio.empty() &&
           storage::ArchivioEstrazioni::FirmaDelFile(PercorsoArchivio) != firma_;
}

} // namespace session
