#pragma once

// Runs numerario-cli as a user would from a terminal and collects what it printed.

#include "Supporto.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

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

// The lines of a printed text, without their ends.
inline std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> righe;
    std::istringstream in(testo);
    for (std::string riga; std::getline(in, riga);) {
        righe.push_back(riga);
    }
    return righe;
}

// Four draws on Bari and Cagliari, Nazionale only in the last one, as a history file for `crea --da`.
inline const std::string QuattroEstrazioni = "2000/01/04\tBA\t53\t1\t2\t3\t4\r\n"
                                             "2000/01/04\tCA\t5\t6\t7\t8\t9\r\n"
                                             "2000/01/06\tBA\t10\t11\t12\t13\t14\r\n"
                                             "2000/01/06\tCA\t12\t53\t6\t7\t8\r\n"
                                             "2000/01/08\tBA\t20\t21\t22\t23\t24\r\n"
                                             "2000/01/08\tCA\t20\t21\t22\t23\t24\r\n"
                                             "2000/01/11\tBA\t30\t53\t12\t33\t34\r\n"
                                             "2000/01/11\tCA\t30\t31\t32\t33\t34\r\n"
                                             "2000/01/11\tRN\t1\t2\t3\t4\t5\r\n";

// A test with an archive of its own, "a.db" in its folder, and numerario-cli run on it.
class ArchivioCli : public testing::Test {
protected:
    // Makes the archive with `crea --da` from a history text; the test stops when that fails.
    void CreaArchivio(const std::string& storico) {
        cartella_.Scrivi("storico.txt", storico);
        const auto crea = EseguiCli(cartella_, "crea '" + (cartella_ / "a.db").string() + "' --da '" +
                                                   (cartella_ / "storico.txt").string() + "'");
        ASSERT_EQ(crea.uscita, 0) << crea.err;
    }
    // numerario-cli on the archive; `comando` as typed in a shell after "--archivio a.db".
    Esito Esegui(const std::string& comando) {
        return EseguiCli(cartella_, "--archivio '" + (cartella_ / "a.db").string() + "' " + comando);
    }

    CartellaProvvisoria cartella_;
};

// As root, folder permissions do not hold: the command then runs without the capabilities that override
// them, so that a read-only folder is one for it too.
inline std::string SenzaPrivilegi() {
    return geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search,-fowner "
                            "--inh-caps=-dac_override,-dac_read_search,-fowner "
                          : "";
}

} // namespace supporto
