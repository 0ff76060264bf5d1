/*
 * Writes the archive in memory to three outside formats: fixed 110-byte records, quoted text lines
 * and lines of the Nazionale wheel. Each export builds its whole content in a string through
 * RecordDatiIii, RigaTombolino or RigaNazionale, reporting progress through Avanza. It then hands
 * the string to ScriviFile, which either replaces the file through a temporary beside it or writes
 * straight into a non-regular file. CartellaQnta3 and PercorsoTombolino find the Wine folders,
 * using SenzaMaiuscole to accept any letter case.
 */
#include "maintenance/Esportazioni.h"

#include "storage/DescrizioneErrori.h"
#include "storage/FileProvvisorio.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace maintenance {

namespace {

// Only the first ten wheels are exported in the record and the text line; the Nazionale is left
// out of both.
constexpr int RuoteClassiche = 10;

// Text shorter than `inizio + 2` gives 0; a non-digit stops the read with the digits seen so far:
// "7/" gives 7, "x7" gives 0.
int DueCifre(const std::string& testo, std::size_t inizio) {
    if (testo.size() < inizio + 2) {
        return 0;
    }
    int valore = 0;
    for (std::size_t i = inizio; i < inizio + 2; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(testo[i]))) {
            return valore;
        }
        valore = valore * 10 + (testo[i] - '0');
    }
    return valore;
}

// Writes the last two decimal digits: 5 gives "05", 123 gives "23".
void AggiungiDueCifre(std::string& testo, int valore) {
    testo += static_cast<char>('0' + valore / 10 % 10);
    testo += static_cast<char>('0' + valore % 10);
}

// "0#": two digits at least.
std::string AlmenoDueCifre(int valore) {
    std::string testo = std::to_string(valore);
    return testo.size() < 2 ? "0" + testo : testo;
}

// Low byte first: 26 is written as 0x1A then 0x00.
void ScriviIntero(char* dove, std::int16_t valore) {
    const auto v = static_cast<std::uint16_t>(valore);
    dove[0] = static_cast<char>(v & 0xFF);
    dove[1] = static_cast<char>(v >> 8);
}

// Reports only on every tenth draw, and only when a callback is set; a total that is not a
// multiple of ten never has its last step reported.
void Avanza(const model::Progresso& progresso, int i, int totale) {
    if (progresso && i % 10 == 0) {
        progresso(i, totale);
    }
}

[[noreturn]] void NonScritto(const std::filesystem::path& file, const std::string& motivo) {
    throw ErroreEsportazione("Impossibile scrivere il file " + file.string() + ": " + motivo + ".");
}
[[noreturn]] void NonScritto(const std::filesystem::path& file, const std::error_code& errore) {
    NonScritto(file, storage::DescriviErroreSistema(errore));
}

// Writes the whole content beside the file and renames it into place, so a failed export leaves the old
// file as it was. A symbolic link is followed: the file it points at is replaced and the link stays. What
// is no plain file (a device, a pipe) cannot be replaced and is written directly; a folder is refused.
void ScriviFile(const std::filesystem::path& file, const std::string& contenuto) {
    std::error_code errore;
    std::filesystem::path vero = file;
    // A link is resolved to its target, so the replace below lands on the file the link points at
    // and leaves the link itself in place.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, errore))) {
        vero = std::filesystem::weakly_canonical(file, errore);
        if (errore) {
            NonScritto(file, errore);
        }
    }
    const auto stato = std::filesystem::status(vero, errore);
    if (std::filesystem::is_directory(stato)) {
        NonScritto(file, std::make_error_code(std::errc::is_a_directory));
    }
    // An existing device or pipe cannot be renamed over, so it is opened and written in a loop.
    // The loop retries on EINTR, continues after short writes and treats a write of 0 bytes as
    // EIO.
    if (std::filesystem::exists(stato) && !std::filesystem::is_regular_file(stato)) {
        const int fd = ::open(vero.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) {
            NonScritto(file, std::error_code(errno, std::generic_category()));
        }
        for (std::size_t fatto = 0; fatto < contenuto.size();) {
            const ssize_t scritti = ::write(fd, contenuto.data() + fatto, contenuto.size() - fatto);
            if (scritti < 0 && errno == EINTR) {
                continue;
            }
            if (scritti <= 0) {
                const int numero = scritti < 0 ? errno : EIO;
                ::close(fd);
                NonScritto(file, std::error_code(numero, std::generic_category()));
            }
            fatto += static_cast<std::size_t>(scritti);
        }
        ::close(fd);
        return;
    }
    // FileProvvisorio writes beside `vero` and then replaces it; a filesystem error on the way
    // becomes ErroreEsportazione.
    try {
        storage::FileProvvisorio provvisorio(vero);
        provvisorio.Scrivi(contenuto);
        provvisorio.Sostituisci();
    } catch (const std::filesystem::filesystem_error& e) {
        NonScritto(file, storage::DescriviErroreFile(e));
    }
}

// The entry of `cartella` named `nome` regardless of letter case; `nome` itself when there is none.
std::filesystem::path SenzaMaiuscole(const std::filesystem::path& cartella, const std::string& nome) {
    auto minuscolo = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    std::error_code errore;
    // The exact name wins. Otherwise the folder is scanned, comparing names lowered with tolower
    // one byte at a time. A scan error ends the scan quietly and the exact name is returned.
    if (std::filesystem::exists(cartella / nome, errore)) {
        return cartella / nome;
    }
    for (std::filesystem::directory_iterator it(cartella, errore), fine; !errore && it != fine;
         it.increment(errore)) {
        if (minuscolo(it->path().filename().string()) == minuscolo(nome)) {
            return it->path();
        }
    }
    return cartella / nome;
}

} // namespace

std::array<char, LunghezzaRecordIii> RecordDatiIii(const model::Archivio& archivio, int i) {
    // Layout: bytes 0-5 hold day, month and year as three 16-bit integers; bytes 6-105 hold 50
    // numbers of two ASCII digits; bytes 106-109 hold the two ordinals. "22/08/2026" gives 22 from
    // offset 0, 8 from offset 3 and 26 from the last two characters.
    std::array<char, LunghezzaRecordIii> record{};
    const std::string& data = archivio.DateEstrazioni[static_cast<std::size_t>(i)];
    ScriviIntero(&record[0], static_cast<std::int16_t>(DueCifre(data, 0)));
    ScriviIntero(&record[2], static_cast<std::int16_t>(DueCifre(data, 3)));
    ScriviIntero(&record[4],
                 static_cast<std::int16_t>(data.size() >= 2 ? DueCifre(data, data.size() - 2) : 0));
    std::size_t k = 6;
    for (int w = 0; w < RuoteClassiche; ++w) {
        for (int p = 0; p < 5; ++p) {
            const int n = archivio.Estrazioni[static_cast<std::size_t>(i)][w][p];
            record[k++] = static_cast<char>('0' + n / 10 % 10);
            record[k++] = static_cast<char>('0' + n % 10);
        }
    }
    ScriviIntero(&record[106], archivio.ProgressivoMese[static_cast<std::size_t>(i)]);
    ScriviIntero(&record[108], archivio.ProgressivoAnno[static_cast<std::size_t>(i)]);
    return record;
}

// A quote, 100 digits, 6 date digits, at least 4 ordinal digits, a quote and CR LF make 114
// characters; the reservation allows for longer ordinals.
std::string RigaTombolino(const model::Archivio& archivio, int i) {
    const auto d = static_cast<std::size_t>(i);
    const std::string& data = archivio.DateEstrazioni[d];
    std::string riga;
    riga.reserve(116);
    riga += '"';
    for (int w = 0; w < RuoteClassiche; ++w) {
        for (int p = 0; p < 5; ++p) {
            AggiungiDueCifre(riga, archivio.Estrazioni[d][w][p]);
        }
    }
    // The date is rewritten year, month, day: "22/08/2026" gives "260822".
    riga += data.size() >= 2 ? data.substr(data.size() - 2) : data;
    riga += data.substr(std::min<std::size_t>(3, data.size()), 2);
    riga += data.substr(0, 2);
    riga += AlmenoDueCifre(archivio.ProgressivoMese[d]);
    riga += AlmenoDueCifre(archivio.ProgressivoAnno[d]);
    riga += "\"\r\n";
    return riga;
}

std::string RigaNazionale(const model::Archivio& archivio, int i) {
    const auto& nazionale = archivio.Estrazioni[static_cast<std::size_t>(i)][model::RuotaNazionale];
    // A draw whose first Nazionale number is outside 1..90 counts as having no Nazionale.
    if (nazionale[0] < 1 || nazionale[0] > 90) {
        return {};
    }
    // The draw index is padded to five digits (42 gives "00042-") and the five numbers follow
    // without separators, as in "00042-0517236188". An index of six digits or more is not padded.
    std::string riga = std::to_string(i);
    riga.insert(0, riga.size() < 5 ? 5 - riga.size() : 0, '0');
    riga += '-';
    for (const auto n : nazionale) {
        AggiungiDueCifre(riga, n);
    }
    riga += "\r\n";
    return riga;
}

void EsportaDatiIii(const model::Archivio& archivio, const std::filesystem::path& file,
                    const model::Progresso& progresso) {
    const int n = archivio.NumeroEstrazioni;
    std::string contenuto;
    contenuto.reserve(static_cast<std::size_t>(n) * LunghezzaRecordIii);
    for (int i = 1; i <= n; ++i) {
        const auto record = RecordDatiIii(archivio, i);
        contenuto.append(record.data(), record.size());
        Avanza(progresso, i, n);
    }
    // The records of an older, longer file past the last draw stay where they are.
    std::error_code errore;
    // A missing file gives an error here and so no tail to keep. When the old file is longer, its
    // bytes past the new content are appended, so the file never shrinks. A failed read throws
    // before anything is written.
    const auto dimensione = std::filesystem::file_size(file, errore);
    if (!errore && dimensione > contenuto.size()) {
        std::ifstream vecchio(file, std::ios::binary);
        vecchio.seekg(static_cast<std::streamoff>(contenuto.size()));
        std::string coda(dimensione - contenuto.size(), '\0');
        if (!vecchio.read(coda.data(), static_cast<std::streamsize>(coda.size()))) {
            throw ErroreEsportazione("Impossibile leggere il file " + file.string() + ".");
        }
        contenuto += coda;
    }
    ScriviFile(file, contenuto);
}

void EsportaTombolino(const model::Archivio& archivio, const std::filesystem::path& file,
                      const model::Progresso& progresso) {
    std::error_code errore;
    // A name with no folder part is checked against the current directory.
    if (!std::filesystem::is_directory(file.parent_path().empty() ? "." : file.parent_path(), errore)) {
        throw ErroreEsportazione(std::string(MessaggioTombolinoAssente));
    }
    const int n = archivio.NumeroEstrazioni;
    std::string contenuto;
    contenuto.reserve(static_cast<std::size_t>(n) * 116);
    for (int i = 1; i <= n; ++i) {
        contenuto += RigaTombolino(archivio, i);
        Avanza(progresso, i, n);
    }
    try {
        ScriviFile(file, contenuto);
    } catch (const ErroreEsportazione&) {
        throw ErroreEsportazione(std::string(MessaggioTombolinoAssente));
    }
}

void EsportaNazionale(const model::Archivio& archivio, const std::filesystem::path& file,
                      const model::Progresso& progresso) {
    const int n = archivio.NumeroEstrazioni;
    std::string contenuto;
    // Draws without a Nazionale add no line, but the index in each line keeps the draw's place in
    // the archive.
    for (int i = 1; i <= n; ++i) {
        contenuto += RigaNazionale(archivio, i);
        Avanza(progresso, i, n);
    }
    ScriviFile(file, contenuto);
}

std::filesystem::path CartellaQnta3() {
    std::filesystem::path prefisso;
    // A non-empty WINEPREFIX wins, then HOME/.wine, then a relative ".wine".
    if (const char* wine = std::getenv("WINEPREFIX"); wine != nullptr && *wine != '\0') {
        prefisso = wine;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        prefisso = std::filesystem::path(home) / ".wine";
    } else {
        prefisso = ".wine";
    }
    // Only QNTA3 is matched in any letter case; "drive_c" must be spelled exactly.
    return SenzaMaiuscole(prefisso / "drive_c", "QNTA3");
}

std::filesystem::path PercorsoTombolino() {
    return SenzaMaiuscole(CartellaQnta3(), "DATI32.III");
}

} // namespace maintenance
