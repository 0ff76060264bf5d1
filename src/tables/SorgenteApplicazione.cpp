/*
 * Reads the prize tables from the application's program database on every call. It also builds an
 * Applicazione for a data folder and an optional archive, setting its initial state and then
 * loading the archive.
 */
#include "tables/SorgenteApplicazione.h"

#include "play/GiocateSalvate.h"

namespace tables {

play::TabellaPremi SorgenteApplicazione::premi() const {
    return play::LeggiTabellaPremi(applicazione_.programma());
}

play::TabellaPremiDieciELotto SorgenteApplicazione::premiDieciELotto() const {
    return play::LeggiTabellaPremiDieciELotto(applicazione_.programma());
}

std::unique_ptr<session::Applicazione>
CaricaApplicazione(const std::filesystem::path& dati, const std::optional<std::filesystem::path>& archivio) {
    auto applicazione = std::make_unique<session::Applicazione>(dati, archivio);
    applicazione->ImpostaIniziali();
    applicazione->CaricaArchivio();
    return applicazione;
}

} // namespace tables
