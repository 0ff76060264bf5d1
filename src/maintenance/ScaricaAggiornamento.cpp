// The download of the published file, in a file of its own: a program that only reads update files
// (numerario-cli) then never links the transfer library and the thirty libraries it loads.

#include "maintenance/AggiornamentoArchivio.h"

namespace maintenance {

std::string ScaricaAggiornamento(const std::string& indirizzo,
                                 const platform::OpzioniTrasferimento& opzioni) {
    try {
        return platform::ScaricaTesto(indirizzo, opzioni);
    } catch (const model::Errore& e) {
        throw ErroreAggiornamento(Fase::CollegamentoAlSito, e.what());
    }
}

} // namespace maintenance
