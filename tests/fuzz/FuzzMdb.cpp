// Fuzz target: the reader of old Access archives as the programs run it, in two halves: what the reader
// program prints for the bytes of a file (libmdb behind the checks of the table definition), then the
// parent's reading of that output, with every draw checked.

#include "Verifiche.h"

#include "storage/ArchivioMdb.h"
#include "storage/LettoreMdb.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const std::string uscita =
        storage::LeggiMdb(std::string(reinterpret_cast<const char*>(dati), dimensione));
    fuzz::Richiedi(!uscita.empty() && uscita.back() == '\n', "uscita del lettore completa");
    std::vector<model::RigaEstrazione> estrazioni;
    try {
        estrazioni = storage::EstrazioniDelLettoreMdb(uscita, "archivio.mdb");
    } catch (const storage::ErroreFormatoFile& e) {
        fuzz::ControllaMessaggio(e.what());
        return 0;
    }
    fuzz::ControllaEstrazioni(estrazioni);
    return 0;
}
