// Fuzz target: the reader of the publisher's fixed-column layout (one line per draw).

#include "Verifiche.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const std::string_view testo(reinterpret_cast<const char*>(dati), dimensione);
    std::vector<model::RigaEstrazione> estrazioni;
    try {
        estrazioni = storage::LeggiTestoEstrazioni(testo, storage::FormatoFile::Pubblicato);
    } catch (const storage::ErroreFormatoFile& e) {
        fuzz::ControllaMessaggio(e.what());
        return 0;
    }
    fuzz::ControllaEstrazioni(estrazioni);
    if (!estrazioni.empty()) {
        fuzz::Richiedi(storage::LeggiTestoEstrazioni(fuzz::ComePubblicato(estrazioni),
                                                     storage::FormatoFile::Pubblicato) == estrazioni,
                       "riletto dal proprio testo uguale");
    }
    return 0;
}
