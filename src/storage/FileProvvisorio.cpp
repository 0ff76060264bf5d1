#include "storage/FileProvvisorio.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

constexpr std::string_view Coda = ".provvisorio";
constexpr std::string_view Giornale = "-journal";
constexpr std::size_t LettereCasuali = 8;

std::filesystem::filesystem_error Errore(const char* cosa, const std::filesystem::path& percorso,
                                         int numero) {
    return std::filesystem::filesystem_error(cosa, percorso,
                                             std::error_code(numero, std::generic_category()));
}

// "NOME.xxxxxxxx.provvisorio", x a lower-case letter or a digit: the names FileProvvisorio gives.
bool NomeProvvisorio(std::string_view nome) {
    if (!nome.ends_with(Coda) || nome.size() < Coda.size() + LettereCasuali + 2) {
        return false;
    }
    nome.remove_suffix(Coda.size());
    const std::string_view casuale = nome.substr(nome.size() - LettereCasuali);
    for (const char c : casuale) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return nome[nome.size() - LettereCasuali - 1] == '.';
}

std::filesystem::path ConGiornale(const std::filesystem::path& file) {
    auto giornale = file;
    giornale += std::string(Giornale);
    return giornale;
}

// Creates `candidato` already locked, so that no other run ever sees it unlocked: where the file system
// allows it, an unnamed file is locked first and then given its name. Returns the descriptor, or -1 with
// errno (EEXIST when the name is taken).
int CreaBloccato(const std::filesystem::path& cartella, const std::filesystem::path& candidato) {
    const int senzaNome = ::open(cartella.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (senzaNome >= 0) {
        ::flock(senzaNome, LOCK_EX);
        const std::string proprio = "/proc/self/fd/" + std::to_string(senzaNome);
        if (::linkat(AT_FDCWD, proprio.c_str(), AT_FDCWD, candidato.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return senzaNome;
        }
        const int errore = errno;
        ::close(senzaNome);
        if (errore == EEXIST) {
            errno = EEXIST;
            return -1;
        }
    }
    // O_EXCL: the name is ours only if the file did not exist; the mode follows the user's umask.
    const int fd = ::open(candidato.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::flock(fd, LOCK_EX);
    }
    return fd;
}

bool FileNormale(const std::filesystem::path& file, struct stat& stato) {
    return ::lstat(file.c_str(), &stato) == 0 && S_ISREG(stato.st_mode);
}

enum class Esito { Rimosso, InUso, Assente };

// Removes a provisional file and its journal when no living run holds the file locked. The lock is tried
// on a descriptor of its own: this runs at start-up, before the process opens any such file itself.
Esito RimuoviSeAbbandonato(const std::filesystem::path& file, int& rimossi) {
    struct stat stato {};
    if (::lstat(file.c_str(), &stato) != 0) {
        if (errno != ENOENT) {
            return Esito::InUso;
        }
        // A journal whose file is gone belongs to no one.
        struct stat giornale {};
        if (FileNormale(ConGiornale(file), giornale) && ::unlink(ConGiornale(file).c_str()) == 0) {
            ++rimossi;
        }
        return Esito::Assente;
    }
    if (!S_ISREG(stato.st_mode)) {
        return Esito::InUso;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return errno == ENOENT ? Esito::Assente : Esito::InUso;
    }
    struct stat aperto {};
    Esito esito = Esito::InUso;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &aperto) == 0 && aperto.st_dev == stato.st_dev &&
        aperto.st_ino == stato.st_ino) {
        struct stat giornale {};
        if (FileNormale(ConGiornale(file), giornale) && ::unlink(ConGiornale(file).c_str()) == 0) {
            ++rimossi;
        }
        if (::unlink(file.c_str()) == 0) {
            ++rimossi;
        }
        esito = Esito::Rimosso;
    }
    ::close(fd);
    return esito;
}

} // namespace

FileProvvisorio::FileProvvisorio(const std::filesystem::path& destinazione,
                                 const std::filesystem::path& registro)
    : destinazione_(destinazione) {
    const std::filesystem::path cartella =
        destinazione_.has_parent_path() ? destinazione_.parent_path() : std::filesystem::path(".");
    std::random_device casuale;
    constexpr char Lettere[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::error_code errore;
    if (!registro.empty()) {
        std::filesystem::create_directories(registro, errore);
    }
    for (int tentativo = 0; tentativo < 100 && descrittore_ < 0; ++tentativo) {
        std::string coda = ".";
        for (std::size_t i = 0; i < LettereCasuali; ++i) {
            coda += Lettere[casuale() % (sizeof Lettere - 1)];
        }
        std::filesystem::path candidato = destinazione_;
        candidato += coda + std::string(Coda);
        // The note comes before the file: a run killed in between leaves a note without a file, which the
        // next start removes, and never a file that no note names.
        std::filesystem::path nota;
        if (!registro.empty()) {
            nota = registro / candidato.filename();
            errore.clear();
            std::filesystem::create_symlink(std::filesystem::absolute(candidato, errore), nota, errore);
            if (errore) {
                nota.clear();
            }
        }
        descrittore_ = CreaBloccato(cartella, candidato);
        const int motivo = errno;
        if (descrittore_ >= 0) {
            percorso_ = candidato;
            nota_ = nota;
            break;
        }
        if (!nota.empty()) {
            std::filesystem::remove(nota, errore);
        }
        if (motivo == EACCES || motivo == EPERM || motivo == EROFS) {
            throw Errore("creazione del file provvisorio", cartella, motivo); // the folder refused it
        }
        if (motivo != EEXIST) {
            throw Errore("creazione del file provvisorio", candidato, motivo);
        }
    }
    if (descrittore_ < 0) {
        throw Errore("creazione del file provvisorio", destinazione_, EEXIST);
    }
}

FileProvvisorio::~FileProvvisorio() {
    std::error_code ignorato;
    if (!alPosto_) {
        std::filesystem::remove(ConGiornale(percorso_), ignorato);
        std::filesystem::remove(percorso_, ignorato);
    }
    if (!nota_.empty()) {
        std::filesystem::remove(nota_, ignorato);
    }
    ::close(descrittore_);
}

void FileProvvisorio::Scrivi(std::string_view testo) {
    while (!testo.empty()) {
        const ssize_t scritti = ::write(descrittore_, testo.data(), testo.size());
        if (scritti < 0 && errno == EINTR) {
            continue;
        }
        if (scritti <= 0) {
            throw Errore("scrittura del file provvisorio", percorso_, scritti < 0 ? errno : EIO);
        }
        testo.remove_prefix(static_cast<std::size_t>(scritti));
    }
    if (::fsync(descrittore_) != 0) {
        throw Errore("scrittura del file provvisorio", percorso_, errno);
    }
}

void FileProvvisorio::MettiAlPosto() {
    if (::renameat2(AT_FDCWD, percorso_.c_str(), AT_FDCWD, destinazione_.c_str(), RENAME_NOREPLACE) == 0) {
        alPosto_ = true;
        return;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        throw Errore("rinomina del file provvisorio", destinazione_, errno);
    }
    // A file system without an atomic rename that refuses to replace: check first, then rename.
    std::error_code errore;
    if (std::filesystem::exists(destinazione_, errore) || errore) {
        throw Errore("rinomina del file provvisorio", destinazione_, errore ? errore.value() : EEXIST);
    }
    std::filesystem::rename(percorso_, destinazione_);
    alPosto_ = true;
}

void FileProvvisorio::Sostituisci() {
    std::filesystem::rename(percorso_, destinazione_);
    alPosto_ = true;
}

std::filesystem::path RegistroProvvisori(const std::filesystem::path& cartellaDati) {
    return cartellaDati / "provvisori";
}

int RimuoviProvvisoriAbbandonati(const std::filesystem::path& cartellaDati) {
    int rimossi = 0;
    std::error_code errore;
    for (std::filesystem::directory_iterator it(cartellaDati, errore), fine; !errore && it != fine;
         it.increment(errore)) {
        std::string nome = it->path().filename().string();
        if (nome.ends_with(Giornale)) {
            nome.resize(nome.size() - Giornale.size());
        }
        if (NomeProvvisorio(nome)) {
            RimuoviSeAbbandonato(cartellaDati / nome, rimossi);
        }
    }
    const auto registro = RegistroProvvisori(cartellaDati);
    for (std::filesystem::directory_iterator it(registro, errore), fine; !errore && it != fine;
         it.increment(errore)) {
        std::error_code ignorato;
        if (!it->is_symlink(ignorato)) {
            continue;
        }
        const auto file = std::filesystem::read_symlink(it->path(), ignorato);
        if (ignorato || !file.is_absolute() || !NomeProvvisorio(file.filename().string()) ||
            RimuoviSeAbbandonato(file, rimossi) != Esito::InUso) {
            std::filesystem::remove(it->path(), ignorato);
        }
    }
    return rimossi;
}

} // namespace storage
