/*
 * Turns system error codes and file-system exceptions into short Italian phrases, and renders
 * arbitrary bytes as a bounded, printable quotation. DescriviErroreFile builds on
 * DescriviErroreSistema and names the folder only when the refused path is a directory. Citazione
 * walks the text one UTF-8 character at a time through CarattereStampabile. It copies each
 * well-formed printable character and escapes every other byte, so the result stays readable
 * whatever the input holds.
 */
#include "storage/DescrizioneErrori.h"

#include <cerrno>
#include <filesystem>

namespace storage {

// Only codes of the generic or system category are looked up, by value, as std::errc. Several errc
// values that mean the same thing to the user share one phrase. Any unmatched code, or a code of
// another category, falls through to the numeric text at the end.
std::string DescriviErroreSistema(const std::error_code& errore) {
    if (errore.category() == std::generic_category() || errore.category() == std::system_category()) {
        switch (static_cast<std::errc>(errore.value())) {
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted:
            return "permesso negato";
        case std::errc::too_many_symbolic_link_levels:
            return "troppi collegamenti simbolici (forse un collegamento rimanda a se stesso)";
        case std::errc::filename_too_long:
            return "nome troppo lungo";
        case std::errc::no_such_file_or_directory:
            return "il file o la cartella non esiste";
        case std::errc::not_a_directory:
            return "una parte del percorso non è una cartella";
        case std::errc::is_a_directory:
            return "è una cartella, non un file";
        case std::errc::file_exists:
            return "esiste già un file con quel nome";
        case std::errc::no_space_on_device:
            return "il disco è pieno";
        case std::errc::read_only_file_system:
            return "il disco è di sola lettura";
        case std::errc::io_error:
            return "errore di lettura o scrittura sul disco";
        case std::errc::not_enough_memory:
            return "memoria insufficiente";
        case std::errc::file_too_large:
            return "il file supera la dimensione massima consentita";
        case std::errc::bad_file_descriptor:
            return "il file o il canale non è aperto (forse è stato chiuso)";
        case std::errc::broken_pipe:
            return "il programma che leggeva si è fermato";
        case std::errc::invalid_argument:
            return "percorso o valore non valido";
        case std::errc::device_or_resource_busy:
        case std::errc::text_file_busy:
            return "il file è in uso";
        case std::errc::too_many_files_open:
        case std::errc::too_many_files_open_in_system:
            return "troppi file aperti";
        case std::errc::no_such_device:
        case std::errc::no_such_device_or_address:
            return "il dispositivo non esiste";
        case std::errc::directory_not_empty:
            return "la cartella non è vuota";
        case std::errc::cross_device_link:
            return "il file si trova su un altro disco";
        case std::errc::invalid_seek:
            return "il file non si può scorrere (è un canale)";
        case std::errc::interrupted:
            return "operazione interrotta";
        case std::errc::resource_unavailable_try_again:
            return "risorsa momentaneamente non disponibile";
        default:
            break;
        }
        // EDQUOT is checked apart from the switch because std::errc has no enumerator for it, and
        // it is reached only for codes of the two categories above.
        if (errore.value() == EDQUOT) {
            return "lo spazio concesso sul disco è esaurito";
        }
    }
    // Codes of every other category also end here, so the number alone does not say which category
    // it belongs to.
    return "errore del sistema n. " + std::to_string(errore.value());
}

// Permission and read-only failures on a path that is a directory are told as the folder refusing
// the write, with the system phrase in brackets. Every other case gives the plain system phrase.
std::string DescriviErroreFile(const std::filesystem::filesystem_error& errore) {
    const std::error_code& codice = errore.code();
    // The error_code overload keeps is_directory from throwing while an exception is being
    // described. A failed check counts as "not a directory" and yields the plain phrase.
    std::error_code ignorato;
    if ((codice == std::errc::permission_denied || codice == std::errc::operation_not_permitted ||
         codice == std::errc::read_only_file_system) &&
        std::filesystem::is_directory(errore.path1(), ignorato)) {
        return "nella cartella " + errore.path1().string() + " non si può scrivere (" +
               DescriviErroreSistema(codice) + ")";
    }
    return DescriviErroreSistema(codice);
}

namespace {

// The length of the UTF-8 sequence starting at `i` when it is a well-formed printable character, else 0.
std::size_t CarattereStampabile(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // Bytes 0x00–0x1F and 0x7F are controls and give 0; bytes 0x20–0x7E are single-byte printable
    // characters.
    if (b < 0x80) {
        return b >= 0x20 && b != 0x7f ? 1 : 0;
    }
    // The lead byte fixes the length: 0xC2–0xDF gives two, 0xE0–0xEF three, 0xF0–0xF4 four. Bytes
    // 0x80–0xC1 (stray continuations and overlong two-byte leads) and 0xF5–0xFF give 0.
    const std::size_t lunghezza = b >= 0xc2 && b <= 0xdf   ? 2
                                  : b >= 0xe0 && b <= 0xef ? 3
                                  : b >= 0xf0 && b <= 0xf4 ? 4
                                                           : 0;
    // A sequence cut off by the end of the text is refused rather than read past the view.
    if (lunghezza == 0 || i + lunghezza > s.size()) {
        return 0;
    }
    // Every byte after the lead must be a continuation byte of the form 10xxxxxx.
    for (std::size_t k = 1; k < lunghezza; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) {
            return 0;
        }
    }
    // Only the second byte narrows the range. For example, C2 85 gives 0, while C3 A9 ('é') gives
    // 2.
    const auto b1 = static_cast<unsigned char>(s[i + 1]);
    if ((b == 0xe0 && b1 < 0xa0) || (b == 0xed && b1 > 0x9f) || (b == 0xf0 && b1 < 0x90) ||
        (b == 0xf4 && b1 > 0x8f) || (b == 0xc2 && b1 < 0xa0)) {
        return 0; // overlong forms, surrogates, beyond U+10FFFF, C1 controls
    }
    return lunghezza;
}

} // namespace

// Counts characters, not bytes: a valid multi-byte sequence and an escaped byte each count as one.
// Once massimo characters are taken and text remains, the quotation ends with '…'; a text of
// exactly massimo characters is returned whole. For example, massimo 20 with 25 ASCII characters
// gives the first 20 plus '…', and a tab byte shows as \x09.
std::string Citazione(std::string_view testo, std::size_t massimo) {
    static constexpr char Esadecimali[] = "0123456789ABCDEF";
    std::string citazione;
    std::size_t caratteri = 0;
    std::size_t i = 0;
    while (i < testo.size()) {
        if (caratteri == massimo) {
            return citazione + "…";
        }
        // A zero length covers both a non-printable ASCII byte and a broken UTF-8 sequence. Only
        // the first byte is escaped and the scan resumes at the next byte, so a valid character
        // after it is still copied.
        const std::size_t lunghezza = CarattereStampabile(testo, i);
        if (lunghezza > 0) {
            citazione.append(testo.substr(i, lunghezza));
            i += lunghezza;
        } else {
            const auto b = static_cast<unsigned char>(testo[i]);
            citazione += "\\x";
            citazione += Esadecimali[b >> 4];
            citazione += Esadecimali[b & 0xf];
            ++i;
        }
        ++caratteri;
    }
    return citazione;
}

} // namespace storage
