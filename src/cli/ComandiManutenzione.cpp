#include "cli/Argomenti.h"
#include "cli/Comandi.h"
#include "maintenance/AggiornamentoArchivio.h"
#include "maintenance/Esportazioni.h"
#include "session/Applicazione.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/ErroriArchivio.h"
#include "storage/FileEstrazioni.h"

#include <ostream>

namespace cli {

void ComandoAggiorna(Contesto& c) {
    const Opzioni opzioni(c.argomenti, {}, {"--correggi"});
    opzioni.RichiediPosizionali(1, "aggiorna FILE [--correggi]");
    const session::Applicazione applicazione(c.dati, c.archivio);
    if (applicazione.PercorsoArchivio.empty()) {
        throw storage::ErroreDatabase("Non è ancora stato scelto nessun archivio.");
    }
    std::vector<model::RigaEstrazione> file;
    try {
        file = maintenance::LeggiEstrazioniAggiornamento(
            maintenance::LeggiTestoAggiornamento(opzioni.posizionali()[0]), maintenance::Origine::File);
    } catch (const maintenance::ErroreFormatoAggiornamento& e) {
        throw storage::ErroreFormatoFile(1, e.what());
    }
    storage::ArchivioEstrazioni archivio(applicazione.PercorsoArchivio);
    const bool vuoto = file.empty();
    const maintenance::Controllo controllo =
        vuoto ? maintenance::Controllo{}
              : maintenance::ConfrontaConArchivio(std::move(file), archivio.LeggiEstrazioni());
    for (const auto& riga : controllo.anomalie) {
        c.out << riga << '\n';
    }
    const maintenance::EsitoAggiornamento esito =
        maintenance::ScriviAggiornamento(archivio, controllo, opzioni.presente("--correggi"));
    for (const auto& riga : esito.elenco) {
        c.out << riga << '\n';
    }
    if (esito.messaggio == maintenance::MessaggioNessunaEstrazione) {
        c.out << esito.messaggio << '\n';
    }
}

void ComandoEsporta(Contesto& c) {
    const Opzioni opzioni(c.argomenti, {});
    const std::string uso = "esporta iii|tombolino|nazionale FILE";
    opzioni.RichiediPosizionali(2, uso);
    const std::string& formato = opzioni.posizionali()[0];
    const std::filesystem::path destinazione = opzioni.posizionali()[1];
    using Esporta = void (*)(const model::Archivio&, const std::filesystem::path&, const model::Progresso&);
    Esporta esporta = nullptr;
    if (formato == "iii") {
        esporta = maintenance::EsportaDatiIii;
    } else if (formato == "tombolino") {
        esporta = maintenance::EsportaTombolino;
    } else if (formato == "nazionale") {
        esporta = maintenance::EsportaNazionale;
    } else {
        throw ErroreUso("formato sconosciuto: " + formato + " (" + uso + ").");
    }
    const auto applicazione = CaricaApplicazione(c);
    esporta(applicazione->archivio(), destinazione, {});
}

} // namespace cli
