#pragma once

#include "model/Archivio.h"
#include "model/Filtri.h"
#include "play/TabellaPremi.h"
#include "play/VerificaDieciELotto.h"
#include "tables/Argomenti.h"
#include "tables/Tabella.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

// The statistics commands, shared by numerario-cli and the Python package: each reads its options as the
// command line writes them and computes its Tabella, which the command line prints and the package turns
// into a DataFrame. Both faces run the same function, so they cannot disagree.

// What a statistics command reads beside its options: the archive in memory, the shared filters and the
// prize table. The command line and the Python package take them from the program's state
// (SorgenteApplicazione), the browser from the archive it keeps.
class Sorgente {
public:
    virtual ~Sorgente() = default;
    virtual const model::Archivio& archivio() const = 0;
    virtual const model::Filtri& filtri() const = 0;
    virtual play::TabellaPremi premi() const = 0;
    // The user's own 10eLotto prizes: none where nobody could fill them in.
    virtual play::TabellaPremiDieciELotto premiDieciELotto() const { return {}; }
};

// What a statistics command works on: its own arguments, as typed after its name, and the archive, loaded
// only when first asked for, so that a command refuses wrong options before it opens anything.
class Richiesta {
public:
    Richiesta(std::vector<std::string> argomenti, std::function<const Sorgente&()> carica)
        : argomenti_(std::move(argomenti)), carica_(std::move(carica)) {}

    const std::vector<std::string>& argomenti() const { return argomenti_; }
    const Sorgente& sorgente();
    const model::Archivio& archivio() { return sorgente().archivio(); }

    // The records a reader that holds its table takes at most (a DataFrame of the Python package, the
    // browser): a command whose records can pass it keeps the first ones, and its summary counts them all.
    std::size_t RigheMassime = std::numeric_limits<std::size_t>::max();
    // True when the reader writes the records as they come (the command line): a command whose records can
    // pass what memory holds may then give them in pieces (Tabella::Pezzi) rather than all at once.
    bool Scorrevole = false;

private:
    std::vector<std::string> argomenti_;
    std::function<const Sorgente&()> carica_;
    const Sorgente* sorgente_ = nullptr;
};

// A statistics command: its name, its usage after "numerario-cli " (the options as the command line reads
// them), what it gives in a few Italian words, an example of its options, the function computing it and
// its options and plain arguments as the command line, the Python package and the completion read them.
struct ComandoStatistico {
    std::string_view Nome;
    std::string_view Uso;
    std::string_view Descrizione;
    std::string_view Esempio;
    Tabella (*Calcola)(Richiesta&);
    std::span<const Parametro> Parametri;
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
extern const ComandoStatistico ComandoDistanze;
extern const ComandoStatistico ComandoCiclometria;
extern const ComandoStatistico ComandoIsotopi;
extern const ComandoStatistico ComandoVerifica;
extern const ComandoStatistico ComandoSistema;
extern const ComandoStatistico ComandoMetodo;
extern const ComandoStatistico ComandoDieciELotto;

} // namespace tables
