/*
 * Tells a zip from plain text by its first four bytes and, for a zip, unpacks its single entry
 * from memory with libzip. It refuses a damaged archive, anything but exactly one file, a folder
 * entry, a protected or unsupported entry, and text beyond DimensioneMassimaTestoZip. Each refusal
 * is a storage::ErroreFormatoFile carrying a sentence for the user.
 */
#include "maintenance/ContenutoAggiornamento.h"

#include "storage/FileEstrazioni.h"

#include <zip.h>

#include <memory>

namespace maintenance {

namespace {

using ErroreFormatoFile = storage::ErroreFormatoFile;

const std::string Danneggiato = "il file zip è danneggiato o incompleto.";

// Deleters for unique_ptr; zip_discard closes the archive without writing anything back.
struct ChiudiZip {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct ChiudiFileZip {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Whole megabytes, rounded down: the limit of 32 * 1024 * 1024 bytes reads "32 MB".
std::string Megabyte(std::uint64_t byte) {
    return std::to_string(byte / (1024 * 1024)) + " MB";
}

// Why an entry could not be read, in the user's words.
std::string CausaLettura(int codice) {
    switch (codice) {
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_ENCRNOTSUPP:
        return "il testo nel file zip è protetto da una password.";
    case ZIP_ER_COMPNOTSUPP:
        return "il testo nel file zip è compresso in un modo che il programma non legge.";
    default:
        return Danneggiato;
    }
}

} // namespace

bool ContenutoZip(std::string_view contenuto) {
    // Either the local file header signature or the end-of-central-directory signature, which
    // starts an empty zip; an empty zip is then refused as empty instead of being read as text.
    return contenuto.starts_with(std::string_view("PK\x03\x04", 4)) ||
           contenuto.starts_with(std::string_view("PK\x05\x06", 4));
}

std::string TestoDelContenuto(std::string contenuto) {
    if (!ContenutoZip(contenuto)) {
        return contenuto;
    }
    zip_error_t errore;
    zip_error_init(&errore);
    // The final 0 tells libzip not to free the buffer: `contenuto` owns it and lives until the
    // function returns.
    zip_source_t* sorgente = zip_source_buffer_create(contenuto.data(), contenuto.size(), 0, &errore);
    if (sorgente == nullptr) {
        zip_error_fini(&errore);
        throw ErroreFormatoFile(0, Danneggiato);
    }
    std::unique_ptr<zip_t, ChiudiZip> zip(
        zip_open_from_source(sorgente, ZIP_RDONLY | ZIP_CHECKCONS, &errore));
    zip_error_fini(&errore);
    if (!zip) {
        // A source that failed to open was not taken over by the archive, so it is freed here;
        // once the archive is open, zip_discard releases it.
        zip_source_free(sorgente);
        throw ErroreFormatoFile(0, Danneggiato);
    }
    const zip_int64_t voci = zip_get_num_entries(zip.get(), 0);
    if (voci != 1) {
        throw ErroreFormatoFile(0, voci <= 0 ? "il file zip è vuoto."
                                             : "il file zip contiene " + std::to_string(voci) +
                                                   " file: deve contenere solo il testo delle estrazioni.");
    }
    zip_stat_t stato;
    zip_stat_init(&stato);
    // Without a known size the entry cannot be checked against the limit, so it is refused.
    if (zip_stat_index(zip.get(), 0, 0, &stato) != 0 || (stato.valid & ZIP_STAT_SIZE) == 0) {
        throw ErroreFormatoFile(0, Danneggiato);
    }
    const std::string nome = (stato.valid & ZIP_STAT_NAME) != 0 ? stato.name : "";
    if (nome.ends_with('/')) {
        throw ErroreFormatoFile(0, "il file zip contiene la cartella " + nome +
                                       ", non il testo delle estrazioni.");
    }
    const std::string troppoGrande = "il testo nel file zip (" + nome + ") supera " +
                                     Megabyte(DimensioneMassimaTestoZip) +
                                     ": non è un archivio di estrazioni.";
    // Refused before any unpacking when the header already declares too much.
    if (stato.size > DimensioneMassimaTestoZip) {
        throw ErroreFormatoFile(0, troppoGrande);
    }
    std::unique_ptr<zip_file_t, ChiudiFileZip> voce(zip_fopen_index(zip.get(), 0, 0));
    if (!voce) {
        throw ErroreFormatoFile(0, CausaLettura(zip_error_code_zip(zip_get_error(zip.get()))));
    }
    // The header's size is not trusted: no more than the limit is ever unpacked.
    std::string testo;
    char pezzo[64 * 1024];
    for (;;) {
        const zip_int64_t letti = zip_fread(voce.get(), pezzo, sizeof pezzo);
        if (letti < 0) {
            throw ErroreFormatoFile(0, CausaLettura(zip_error_code_zip(zip_file_get_error(voce.get()))));
        }
        if (letti == 0) {
            break;
        }
        // The check comes before appending, so the text never grows past the limit, even when the
        // header understated the entry's size.
        if (testo.size() + static_cast<std::size_t>(letti) > DimensioneMassimaTestoZip) {
            throw ErroreFormatoFile(0, troppoGrande);
        }
        testo.append(pezzo, static_cast<std::size_t>(letti));
    }
    return testo;
}

} // namespace maintenance
