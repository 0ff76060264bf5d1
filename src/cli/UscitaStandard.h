#pragma once

#include <array>
#include <streambuf>

namespace cli {

// Standard output, written with write(2) so that the first failure and its reason are kept: after it the
// stream fails and writes nothing more, and the failure is told once, at the end.
class UscitaStandard : public std::streambuf {
public:
    UscitaStandard() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

    // Writes out what is left; throws model::Errore when some write failed.
    void Controlla();

protected:
    int overflow(int c) override;
    int sync() override { return Svuota() ? 0 : -1; }

private:
    bool Svuota();

    std::array<char, 1 << 16> buffer_{};
    int errore_ = 0;
};

} // namespace cli
