#pragma once

#include "session/Applicazione.h"
#include "tables/ComandiStatistici.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace tables {

// What the command line and the Python package hand to a statistics command: the archive, the shared
// filters and the prize table of the program's state, the prize table read from its program database.
class SorgenteApplicazione : public Sorgente {
public:
    explicit SorgenteApplicazione(session::Applicazione& applicazione) : applicazione_(applicazione) {}

    const model::Archivio& archivio() const override { return applicazione_.archivio(); }
    const model::Filtri& filtri() const override { return applicazione_.filtri; }
    play::TabellaPremi premi() const override;
    play::TabellaPremiDieciELotto premiDieciELotto() const override;

private:
    session::Applicazione& applicazione_;
};

// The program folder `dati` and the archive (`archivio`, or the one chosen in the program folder), with the
// archive loaded in memory as the windows load it. Throws storage::ErroreDatabase or
// model::ErroreCaricamento when it cannot be loaded.
std::unique_ptr<session::Applicazione>
CaricaApplicazione(const std::filesystem::path& dati, const std::optional<std::filesystem::path>& archivio);

} // namespace tables
