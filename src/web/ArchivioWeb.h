#pragma once

#include "maintenance/ControlloEstrazione.h"
#include "model/Archivio.h"
#include "model/Filtri.h"
#include "play/TabellaPremi.h"
#include "tables/ComandiStatistici.h"

#include <memory>
#include <string>
#include <vector>

namespace web {

// The archive of the browser app: the draws read from a history text or added by hand, the archive in
// memory built from them as the desktop builds it, and the source of the statistics commands (the shared
// filters and the prize table as the program ships them).
class ArchivioWeb : public tables::Sorgente {
public:
    // Reads a history text (official tab-separated history or the publisher's layout) and puts its draws
    // in place of the archive's. Throws model::Errore (storage::ErroreFormatoFile naming the line), leaving
    // the archive as it was.
    void Carica(const std::string& contenuto);

    bool Vuoto() const { return archivio_ == nullptr; }
    const model::Archivio& archivio() const override;
    const model::Filtri& filtri() const override { return filtri_; }
    play::TabellaPremi premi() const override { return {}; }

    // The draw typed by hand, dated `data` (GG/MM/AAAA), with the desktop's checks: throws
    // maintenance::ErroreEstrazione for a wheel that is not sound or no numbers at all, model::Errore when
    // the archive is full or already holds that day.
    model::RigaEstrazione ComponiNuova(const std::string& data, const maintenance::Caselle& caselle) const;
    // The questions to ask before saving it, in order; empty ones are left out.
    std::vector<std::string> Domande(const model::RigaEstrazione& riga) const;
    // Adds the draw (checked again) and rebuilds the archive in memory.
    void Aggiungi(const std::string& data, const maintenance::Caselle& caselle);

    // The archive as the official history text, to be kept or saved.
    std::string TestoStorico() const;

private:
    std::vector<model::RigaEstrazione> righe_;
    std::unique_ptr<model::Archivio> archivio_;
    model::Filtri filtri_;
};

} // namespace web
