// The download of the published file, in a file of its own: a program that only reads update files
// (the Python package) then never links the transfer library and the thirty libraries it loads.

#include "maintenance/AggiornamentoArchivio.h"

namespace maintenance {

std::string ScaricaAggiornamento(const std::string& indirizzo,
                                 const platform::OpzioniTrasferimento& opzioni) {
    try {
        return platform::ScaricaTesto(indirizzo, opzioni);
    } catch (const model::Errore& e) {
        throw ErroreAggiornamento(Fase::CollegamentoAlSito, ScaricoNonRiuscito(indirizzo, e.what()));
    }
}

Controllo ControlloDaInternet(const std::string& indirizzo, const std::filesystem::path& archivio,
                              const platform::OpzioniTrasferimento& opzioni) {
    return ControlloAggiornamenti(TestoScaricato(ScaricaAggiornamento(indirizzo, opzioni)), Origine::Sito,
                                  archivio);
}

} // namespace maintenance
