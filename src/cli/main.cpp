// numerario-cli: the archive and the statistics of Numerario from a terminal.

#include "cli/Comandi.h"
#include "session/Applicazione.h"
#include "storage/DescrizioneErrori.h"
#include "storage/ErroriArchivio.h"
#include "storage/FileEstrazioni.h"
#include "storage/FileProvvisorio.h"

#include <csignal>
#include <functional>
#include <iostream>
#include <map>

namespace {

const char* const Uso =
    "uso: numerario-cli [--dati CARTELLA] [--archivio FILE] COMANDO [OPZIONI]; "
    "comandi: crea, demo, info, ricerca, ritardi, presenze, tabellone, trova, quadrature, "
    "ambetti, classifica, spia, gruppi, aggiorna, esporta, verifica, sistema, metodo";

int Uscita(const model::Errore& e) {
    if (dynamic_cast<const cli::ErroreUso*>(&e) != nullptr) {
        return cli::UsoErrato;
    }
    if (dynamic_cast<const storage::ErroreFormatoFile*>(&e) != nullptr) {
        return cli::FileRifiutato;
    }
    if (dynamic_cast<const storage::ErroreDatabase*>(&e) != nullptr ||
        dynamic_cast<const model::ErroreCaricamento*>(&e) != nullptr) {
        return cli::ArchivioNonDisponibile;
    }
    return cli::AltroErrore;
}

} // namespace

int main(int argc, char** argv) {
    // A file-size limit of the shell (ulimit -f) makes a write fail with an error the program reports,
    // instead of ending it silently.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::map<std::string, std::function<void(cli::Contesto&)>> comandi{
        {"crea", cli::ComandoCrea},
        {"demo", cli::ComandoDemo},
        {"info", cli::ComandoInfo},
        {"ricerca", cli::ComandoRicerca},
        {"aggiorna", cli::ComandoAggiorna},
        {"esporta", cli::ComandoEsporta},
        {"classifica", cli::ComandoClassifica},
        {"tabellone", cli::ComandoTabellone},
        {"trova", cli::ComandoTrova},
        {"quadrature", cli::ComandoQuadrature},
        {"ambetti", cli::ComandoAmbetti},
        {"ritardi", cli::ComandoRitardi},
        {"presenze", cli::ComandoPresenze},
        {"verifica", cli::ComandoVerifica},
        {"sistema", cli::ComandoSistema},
        {"spia", cli::ComandoSpia},
        {"gruppi", cli::ComandoGruppi},
        {"metodo", cli::ComandoMetodo},
    };
    cli::Contesto contesto{session::Applicazione::CartellaDatiPredefinita(), std::nullopt, {}, std::cout};
    std::string comando;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            if (comando.empty() && (a == "--dati" || a == "--archivio")) {
                if (i + 1 >= argc) {
                    throw cli::ErroreUso("manca il valore dell'opzione " + a + ".");
                }
                (a == "--dati" ? contesto.dati : contesto.archivio.emplace()) = argv[++i];
            } else if (comando.empty()) {
                comando = a;
            } else {
                contesto.argomenti.push_back(a);
            }
        }
        // Whatever the command, the provisional files of runs that were killed go first.
        storage::RimuoviProvvisoriAbbandonati(contesto.dati);
        const auto it = comandi.find(comando);
        if (it == comandi.end()) {
            throw cli::ErroreUso(comando.empty() ? "manca il comando."
                                                 : "comando sconosciuto: " + comando + ".");
        }
        it->second(contesto);
        std::cout.flush();
        return cli::Fatto;
    } catch (const cli::ErroreUso& e) {
        std::cerr << "Uso errato: " << e.what() << " (" << Uso << ")\n";
        return cli::UsoErrato;
    } catch (const model::Errore& e) {
        std::cerr << e.what() << '\n';
        return Uscita(e);
    } catch (const std::exception& e) {
        std::cerr << "Operazione non riuscita: " << storage::DescriviEccezione(e) << ".\n";
        return cli::AltroErrore;
    }
}
