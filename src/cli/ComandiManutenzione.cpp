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
    opzioni.RichiediPosizionali(1, c.uso);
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
    opzioni.RichiediPosizionali(2, c.uso);
    const std::string& formato = opzioni.posizionali()[0];
    const std::string& destinazione = opzioni.posizionali()[1];
    using Esporta = void (*)(const model::Archivio&, const std::filesystem::path&, const model::Progresso&);
    using Record = std::string (*)(const model::Archivio&, int);
    Esporta esporta = nullptr;
    Record record = nullptr;
    if (formato == "iii") {
        esporta = maintenance::EsportaDatiIii;
        record = [](const model::Archivio& a, int i) {
            const auto r = maintenance::RecordDatiIii(a, i);
            return std::string(r.data(), r.size());
        };
    } else if (formato == "tombolino") {
        esporta = maintenance::EsportaTombolino;
        record = maintenance::RigaTombolino;
    } else if (formato == "nazionale") {
        esporta = maintenance::EsportaNazionale;
        record = maintenance::RigaNazionale;
    } else {
        throw ErroreUso("formato sconosciuto: " + formato + " (uso: numerario-cli " + std::string(c.uso) +
                        ").");
    }
    const auto applicazione = CaricaApplicazione(c);
    const model::Archivio& archivio = applicazione->archivio();
    if (destinazione != "-") {
        esporta(archivio, destinazione, {});
        return;
    }
    // "-" is standard output: the same records, one draw after the other.
    for (int i = 1; i <= archivio.NumeroEstrazioni; ++i) {
        c.out << record(archivio, i);
    }
}

} // namespace cli
