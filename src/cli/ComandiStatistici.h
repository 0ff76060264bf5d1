#pragma once

#include "cli/Tabella.h"
#include "model/Archivio.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace session {
class Applicazione;
} // namespace session

namespace cli {

// The statistics commands, shared by numerario-cli and the Python package: each reads its options as the
// command line writes them and computes its Tabella, which the command line prints and the package turns
// into a DataFrame. Both faces run the same function, so they cannot disagree.

// The program folder `dati` and the archive (`archivio`, or the one chosen in the program folder), with the
// archive loaded in memory as the windows load it. Throws storage::ErroreDatabase or
// model::ErroreCaricamento when it cannot be loaded.
std::unique_ptr<session::Applicazione>
CaricaApplicazione(const std::filesystem::path& dati, const std::optional<std::filesystem::path>& archivio);

// What a statistics command works on: its own arguments, as typed after its name, and the archive, loaded
// only when first asked for, so that a command refuses wrong options before it opens anything.
class Richiesta {
public:
    Richiesta(std::vector<std::string> argomenti, std::function<session::Applicazione&()> carica)
        : argomenti_(std::move(argomenti)), carica_(std::move(carica)) {}

    const std::vector<std::string>& argomenti() const { return argomenti_; }
    session::Applicazione& applicazione();
    const model::Archivio& archivio();

private:
    std::vector<std::string> argomenti_;
    std::function<session::Applicazione&()> carica_;
    session::Applicazione* applicazione_ = nullptr;
};

// A statistics command: its name, its usage after "numerario-cli " (the options as the command line reads
// them), what it gives in a few Italian words, an example of its options, and the function computing it.
struct ComandoStatistico {
    std::string_view Nome;
    std::string_view Uso;
    std::string_view Descrizione;
    std::string_view Esempio;
    Tabella (*Calcola)(Richiesta&);
};

// Every statistics command, in the order of the help.
std::span<const ComandoStatistico* const> ComandiStatistici();
// The command of that name, or nullptr.
const ComandoStatistico* CercaComandoStatistico(std::string_view nome);

// The commands, each defined in its own file beside the function that computes it.
extern const ComandoStatistico ComandoEstrazione;
extern const ComandoStatistico ComandoRicerca;
extern const ComandoStatistico ComandoRitardi;
extern const ComandoStatistico ComandoPresenze;
extern const ComandoStatistico ComandoTabellone;
extern const ComandoStatistico ComandoTrova;
extern const ComandoStatistico ComandoQuadrature;
extern const ComandoStatistico ComandoAmbetti;
extern const ComandoStatistico ComandoClassifica;
extern const ComandoStatistico ComandoSpia;
extern const ComandoStatistico ComandoGruppi;
extern const ComandoStatistico ComandoVerifica;
extern const ComandoStatistico ComandoSistema;
extern const ComandoStatistico ComandoMetodo;

} // namespace cli
