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

// numerario-cli with its own program folder inside `cartella`; `argomenti` as typed in a shell.
inline Esito EseguiCli(const CartellaProvvisoria& cartella, const std::string& argomenti) {
    const auto out = cartella / "out.txt";
    const auto err = cartella / "err.txt";
    const std::string comando = std::string("'") + NUMERARIO_CLI + "' --dati '" +
                                (cartella / "dati").string() + "' " + argomenti + " >'" + out.string() +
                                "' 2>'" + err.string() + "'";
    const int stato = std::system(comando.c_str());
    return {WEXITSTATUS(stato), LeggiFile(out), LeggiFile(err)};
}

} // namespace supporto
