#pragma once

#include "tables/Argomenti.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace session {
class Applicazione;
} // namespace session

namespace cli {

using tables::ErroreUso;
using tables::Opzioni;

// Exit statuses of numerario-cli.
enum Uscita : int {
    Fatto = 0,
    UsoErrato = 1,
    ArchivioNonDisponibile = 2,
    FileRifiutato = 3,
    AltroErrore = 4,
};

// What every command of the archive receives: the folders chosen on the command line, its usage, its own
// arguments and the output.
struct Contesto {
    std::filesystem::path dati;
    std::optional<std::filesystem::path> archivio;
    std::string_view uso;
    std::vector<std::string> argomenti;
    std::ostream& out;
};

// The archive of the command line loaded in memory (see CaricaApplicazione of ComandiStatistici.h); when it
// is damaged, its message goes to standard error and the command goes on reading it.
std::unique_ptr<session::Applicazione> CaricaApplicazione(const Contesto& c);

// The commands that make, choose, update and export archives (the statistics commands are in
// ComandiStatistici.h). Each prints its result on `out` and throws a model::Errore on failure; main()
// turns the error into its exit status and one line on standard error.
void ComandoCrea(Contesto& c);
void ComandoDemo(Contesto& c);
void ComandoInfo(Contesto& c);
void ComandoUsa(Contesto& c);
void ComandoAggiorna(Contesto& c);
void ComandoEsporta(Contesto& c);

} // namespace cli
