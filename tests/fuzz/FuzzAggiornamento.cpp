// Fuzz target: the check of the online update on a downloaded text and on a file chosen on disk: the first
// line test, the line splitting and validation, then the comparison with a small archive and the cells of
// the import grid.

#include "Verifiche.h"

#include "maintenance/AggiornamentoArchivio.h"

#include <cstdint>

namespace {

const std::vector<model::RigaEstrazione>& Archivio() {
    static const std::vector<model::RigaEstrazione> archivio = [] {
        std::vector<model::RigaEstrazione> righe(2);
        righe[0].data = "07/01/1939";
        righe[1].data = "14/01/1939";
        for (auto& r : righe) {
            for (auto& campo : r.ruote) {
                campo = "01-02-03-04-05";
            }
        }
        righe[1].ruote[10].clear();
        return righe;
    }();
    return archivio;
}

void Controlla(std::string_view testo, maintenance::Origine origine) {
    std::vector<model::RigaEstrazione> estrazioni;
    try {
        estrazioni = maintenance::LeggiEstrazioniAggiornamento(testo, origine);
    } catch (const maintenance::ErroreFormatoAggiornamento& e) {
        fuzz::Richiedi(origine == maintenance::Origine::File, "prova della prima riga solo sui file scelti");
        fuzz::ControllaMessaggio(e.what());
        return;
    } catch (const storage::ErroreFormatoFile& e) {
        fuzz::ControllaMessaggio(e.what());
        return;
    }
    fuzz::ControllaEstrazioni(estrazioni);
    const std::size_t quante = estrazioni.size();
    const maintenance::Controllo controllo =
        maintenance::ConfrontaConArchivio(std::move(estrazioni), Archivio());
    fuzz::Richiedi(controllo.righe.size() == quante, "una riga della griglia per estrazione");
    fuzz::Richiedi(!controllo.anomalie.empty(), "elenco delle anomalie mai vuoto");
    for (const auto& riga : controllo.righe) {
        const auto celle = maintenance::CelleImportazione(riga);
        fuzz::Richiedi(celle[1].testo == riga.estrazione.data, "data nella colonna 1");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const std::string_view testo(reinterpret_cast<const char*>(dati), dimensione);
    Controlla(testo, maintenance::Origine::Sito);
    Controlla(testo, maintenance::Origine::File);
    return 0;
}
