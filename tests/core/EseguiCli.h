#pragma once

// Runs numerario-cli as a user would from a terminal and collects what it printed.

#include "Supporto.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace supporto {

struct Esito {
    int uscita;
    std::string out;
    std::string err;
};

inline std::string LeggiFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream testo;
    testo << in.rdbuf();
    return testo.str();
}

// numerario-cli with its own program folder inside `cartella`; `argomenti` as typed in a shell; `prefisso`
// a command that runs it (see SenzaPrivilegi).
inline Esito EseguiCli(const CartellaProvvisoria& cartella, const std::string& argomenti,
                       const std::string& prefisso = "") {
    const auto out = cartella / "out.txt";
    const auto err = cartella / "err.txt";
    const std::string comando = prefisso + "'" + NUMERARIO_CLI + "' --dati '" + (cartella / "dati").string() +
                                "' " + argomenti + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int stato = std::system(comando.c_str());
    return {WEXITSTATUS(stato), LeggiFile(out), LeggiFile(err)};
}

// As root, folder permissions do not hold: the command then runs without the capabilities that override
// them, so that a read-only folder is one for it too.
inline std::string SenzaPrivilegi() {
    return geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search,-fowner "
                            "--inh-caps=-dac_override,-dac_read_search,-fowner "
                          : "";
}

} // namespace supporto
