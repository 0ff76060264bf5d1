/*
 * Keeps the draw rows and the archive in memory built from them in step. Carica and Aggiungi each
 * build a new archive from a full row list, and only then replace both members, so a throw leaves
 * the old state whole. ComponiNuova checks a typed draw, Domande lists what to confirm, and
 * Aggiungi runs the checks again before inserting the draw in date order.
 */
#include "web/ArchivioWeb.h"

#include "maintenance/DataNuovaEstrazione.h"
#include "model/Date.h"
#include "storage/FileEstrazioni.h"

#include <algorithm>

namespace web {

void ArchivioWeb::Carica(const std::string& contenuto) {
    std::vector<model::RigaEstrazione> righe = storage::LeggiTestoEstrazioni(contenuto);
    // Built before any member changes, so a failing parse or build keeps the previous rows and
    // archive.
    auto nuovo = model::CaricaArchivioInMemoria(righe);
    righe_ = std::move(righe);
    archivio_ = std::move(nuovo);
}

const model::Archivio& ArchivioWeb::archivio() const {
    if (archivio_ == nullptr) {
        throw model::Errore("Nessun archivio caricato: aprire il file dello storico o l'archivio ufficiale.");
    }
    return *archivio_;
}

model::RigaEstrazione ArchivioWeb::ComponiNuova(const std::string& data,
                                                const maintenance::Caselle& caselle) const {
    // The capacity check comes first, so a full archive is refused whatever date or numbers are
    // typed.
    if (righe_.size() >= static_cast<std::size_t>(model::CapacitaArchivio)) {
        throw model::Errore(
            "L'archivio contiene già 9.999 estrazioni, il massimo che il programma può gestire: "
            "non si possono aggiungere altre estrazioni.");
    }
    if (!model::LeggiData(data)) {
        throw model::Errore("La data " + data + " non esiste: scriverla come GG/MM/AAAA.");
    }
    model::RigaEstrazione riga = maintenance::ComponiEstrazione(data, caselle);
    const std::string iso = model::DataInIso(data);
    // Dates are compared in ISO form, so a new draw is refused whenever any stored row falls on
    // the same day.
    if (std::any_of(righe_.begin(), righe_.end(),
                    [&](const model::RigaEstrazione& r) { return model::DataInIso(r.data) == iso; })) {
        throw model::Errore("Attenzione probabilmente hai inserito una data già memorizzata...");
    }
    return riga;
}

std::vector<std::string> ArchivioWeb::Domande(const model::RigaEstrazione& riga) const {
    std::vector<std::string> domande;
    // Without an archive only the save question is asked; with one, the save question always comes
    // last.
    if (archivio_ != nullptr) {
        const std::vector<int> vuote = maintenance::RuoteVuoteDopoLaPrecedente(*archivio_, riga);
        if (!vuote.empty()) {
            domande.push_back(maintenance::DomandaRuoteVuote(vuote));
        }
        std::string avviso = maintenance::AvvisoCalendario(*archivio_, *model::LeggiData(riga.data));
        if (!avviso.empty()) {
            domande.push_back(std::move(avviso));
        }
    }
    domande.push_back(maintenance::DomandaSalvataggio(riga));
    return domande;
}

void ArchivioWeb::Aggiungi(const std::string& data, const maintenance::Caselle& caselle) {
    model::RigaEstrazione riga = ComponiNuova(data, caselle);
    // Works on a copy, so righe_ changes only after the new archive has been built.
    std::vector<model::RigaEstrazione> righe = righe_;
    const std::string iso = model::DataInIso(data);
    // ISO dates sort as text. With rows 02/01 and 06/01, a draw dated 04/01 goes before 06/01; a
    // date later than every row goes at the end.
    const auto dopo = std::find_if(righe.begin(), righe.end(), [&](const model::RigaEstrazione& r) {
        return model::DataInIso(r.data) > iso;
    });
    righe.insert(dopo, std::move(riga));
    auto nuovo = model::CaricaArchivioInMemoria(righe);
    righe_ = std::move(righe);
    archivio_ = std::move(nuovo);
}

std::string ArchivioWeb::TestoStorico() const {
    return storage::TestoStorico(righe_);
}

} // namespace web
