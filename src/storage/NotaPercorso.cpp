/*
 * Records the chosen archive path in PercorsoDatabase.txt in the program folder, written in binary
 * mode so the CR LF line end stays as written.
 */
#include "storage/NotaPercorso.h"

#include "storage/ErroriArchivio.h"

#include <fstream>

namespace storage {

void ScriviNotaPercorso(const std::filesystem::path& cartellaDati, const std::filesystem::path& archivio) {
    std::ofstream nota(cartellaDati / "PercorsoDatabase.txt", std::ios::binary | std::ios::trunc);
    nota << '"' << archivio.string() << "\"\r\n";
    nota.close();
    // Checked after close(), so a failed final flush also counts as a failed write.
    if (!nota) {
        throw ErroreScrittura("Impossibile scrivere il file PercorsoDatabase.txt nella cartella " +
                              cartellaDati.string() + ".");
    }
}

} // namespace storage
