#include "storage/FileProvvisorio.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace storage {

namespace {

std::filesystem::filesystem_error Errore(const char* cosa, const std::filesystem::path& percorso,
                                         int numero) {
    return std::filesystem::filesystem_error(cosa, percorso,
                                             std::error_code(numero, std::generic_category()));
}

} // namespace

FileProvvisorio::FileProvvisorio(const std::filesystem::path& destinazione) : destinazione_(destinazione) {
    std::random_device casuale;
    constexpr char Lettere[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        std::string coda = ".";
        for (int i = 0; i < 8; ++i) {
            coda += Lettere[casuale() % (sizeof Lettere - 1)];
        }
        std::filesystem::path candidato = destinazione_;
        candidato += coda + ".provvisorio";
        // O_EXCL: the name is ours only if the file did not exist; the mode follows the user's umask.
        const int fd = ::open(candidato.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            percorso_ = candidato;
            return;
        }
        if (errno != EEXIST) {
            throw Errore("creazione del file provvisorio", candidato, errno);
        }
    }
    throw Errore("creazione del file provvisorio", destinazione_, EEXIST);
}

FileProvvisorio::~FileProvvisorio() {
    if (!alPosto_) {
        std::error_code ignorato;
        std::filesystem::remove(percorso_, ignorato);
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

} // namespace storage
