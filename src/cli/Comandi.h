#pragma once

#include "model/Errore.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace session {
class Applicazione;
} // namespace session

namespace cli {

// Exit statuses of numerario-cli.
enum Uscita : int {
    Fatto = 0,
    UsoErrato = 1,
    ArchivioNonDisponibile = 2,
    FileRifiutato = 3,
    AltroErrore = 4,
};

// Wrong usage of the command line (unknown command or option, missing or bad value).
class ErroreUso : public model::Errore {
public:
    using model::Errore::Errore;
};

// What every command receives: the folders chosen on the command line, its own arguments and the output.
struct Contesto {
    std::filesystem::path dati;
    std::optional<std::filesystem::path> archivio;
    std::vector<std::string> argomenti;
    std::ostream& out;
};

// The program folder and the archive of the command line, with the archive loaded in memory as the
// windows load it. Throws storage::ErroreDatabase or model::ErroreCaricamento when it cannot be loaded.
std::unique_ptr<session::Applicazione> CaricaApplicazione(const Contesto& c);

// Each command prints its result on `out` and throws a model::Errore on failure; main() turns the error
// into its exit status and one line on standard error.
void ComandoCrea(Contesto& c);
void ComandoDemo(Contesto& c);
void ComandoInfo(Contesto& c);
void ComandoRicerca(Contesto& c);
void ComandoAggiorna(Contesto& c);
void ComandoEsporta(Contesto& c);
void ComandoClassifica(Contesto& c);
void ComandoTabellone(Contesto& c);
void ComandoTrova(Contesto& c);
void ComandoQuadrature(Contesto& c);
void ComandoAmbetti(Contesto& c);
void ComandoRitardi(Contesto& c);
void ComandoPresenze(Contesto& c);
void ComandoVerifica(Contesto& c);
void ComandoSistema(Contesto& c);
void ComandoSpia(Contesto& c);
void ComandoGruppi(Contesto& c);
void ComandoMetodo(Contesto& c);

} // namespace cli
