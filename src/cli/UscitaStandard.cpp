/*
 * Buffers standard output in buffer_ and passes it to write(2) when it fills, on sync and in
 * Controlla. The first failing write keeps its errno in errore_. After that, Svuota discards
 * pending bytes and reports failure, and Controlla turns the kept error into model::Errore.
 */
#include "cli/UscitaStandard.h"

#include "model/Errore.h"
#include "storage/DescrizioneErrori.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace cli {

void UscitaStandard::Controlla() {
    Svuota();
    if (errore_ != 0) {
        throw model::Errore(
            "Impossibile scrivere sull'uscita standard: " +
            storage::DescriviErroreSistema(std::error_code(errore_, std::generic_category())) + ".");
    }
}

int UscitaStandard::overflow(int c) {
    if (!Svuota()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        sputc(traits_type::to_char_type(c));
    }
    return traits_type::not_eof(c);
}

bool UscitaStandard::Svuota() {
    for (const char* p = pbase(); errore_ == 0 && p < pptr();) {
        const ssize_t scritti = ::write(STDOUT_FILENO, p, static_cast<std::size_t>(pptr() - p));
        if (scritti < 0 && errno == EINTR) {
            continue;
        }
        // A zero-byte write is kept as EIO, so the loop cannot spin on a descriptor that accepts
        // nothing.
        if (scritti <= 0) {
            errore_ = scritti < 0 ? errno : EIO;
        } else {
            p += scritti;
        }
    }
    // The buffer is reset even after a failure, so later output is dropped instead of piling up.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return errore_ == 0;
}

} // namespace cli
