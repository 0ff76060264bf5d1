// numerario-lettore-mdb: reads an archive of the old Access program for numerario and numerario-cli, which
// run it as a child process and check what it prints (see storage/ArchivioMdb.h). Usage: FILE.

#include "storage/FileEstrazioni.h"
#include "storage/LettoreMdb.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool ConSanitizer = true;
#elif defined(__has_feature)
constexpr bool ConSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool ConSanitizer = false;
#endif

// A crash inside libmdb leaves no core file beside the user's files, and a damaged file that makes it
// allocate without end meets a limit long before the machine does.
void LimitaRisorse() {
    const rlimit nessuno{0, 0};
    setrlimit(RLIMIT_CORE, &nessuno);
    if (!ConSanitizer) { // AddressSanitizer reserves far more address space than it uses
        const rlimit memoria{1024L * 1024 * 1024, 1024L * 1024 * 1024};
        setrlimit(RLIMIT_AS, &memoria);
    }
}

} // namespace

int main(int argc, char** argv) {
    LimitaRisorse();
    if (argc != 2) {
        std::fputs("uso: numerario-lettore-mdb FILE\n", stderr);
        return 1;
    }
    // Read no further than the largest file the program takes.
    std::ifstream in(argv[1], std::ios::binary);
    std::string byte;
    std::array<char, 1 << 16> blocco;
    while (in && byte.size() <= storage::DimensioneMassimaFile) {
        in.read(blocco.data(), blocco.size());
        byte.append(blocco.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (!in.eof() || byte.size() > storage::DimensioneMassimaFile) {
        std::fputs("file illeggibile\n", stderr);
        return 1;
    }
    const std::string uscita = storage::LeggiMdb(std::move(byte));
    const bool scritto = std::fwrite(uscita.data(), 1, uscita.size(), stdout) == uscita.size();
    return scritto && std::fflush(stdout) == 0 ? 0 : 1;
}
