/*
 * Turns search results into grids of strings, one vector of cells per row with the header row
 * first. The same texts serve the window's grids and its copy buttons. Nothing is computed here
 * beyond formatting and placing rows and columns.
 */
#include "search/TestiRicerca.h"

#include "model/Testo.h"

namespace search {

std::vector<std::string> CelleIntestazione(std::string_view intestazione) {
    const auto parti = model::Dividi(intestazione, '|');
    return {parti.begin(), parti.end()};
}

TabellaTesti TestoGrigliaUscite(const model::Archivio& archivio, const ElencoUscite& elenco) {
    TabellaTesti tabella;
    tabella.reserve(elenco.Record.size() + 1);
    // Each record row has 15 cells matching the header: Prog, position, date, wheel abbreviation,
    // the five numbers unpadded, the delay, then one cell per hit size 1..5.
    tabella.push_back(CelleIntestazione(IntestazioneUscite));
    for (const RecordUscita& r : elenco.Record) {
        std::vector<std::string> riga;
        riga.reserve(15);
        riga.push_back(std::to_string(r.Prog));
        riga.push_back(std::to_string(r.Posizione));
        riga.push_back(archivio.DateEstrazioni[static_cast<std::size_t>(r.Estrazione)]);
        riga.emplace_back(model::SigleRuote[static_cast<std::size_t>(r.Ruota)]);
        for (const auto n : r.Numeri) {
            riga.push_back(std::to_string(n));
        }
        riga.push_back(std::to_string(r.Ritardo));
        for (int k = 1; k <= 5; ++k) {
            riga.push_back(k == r.Sorte ? std::to_string(r.ContatoreSorte) : std::string());
        }
        tabella.push_back(std::move(riga));
    }
    return tabella;
}

TabellaTesti TestoGrigliaRuote(const model::Archivio& archivio, const StatisticheRuote& statistiche) {
    // Every row starts as seven empty cells. Grid row 12, which no statistics row maps to, stays
    // an empty separator, and column 0 of the data rows stays blank.
    TabellaTesti tabella(14, std::vector<std::string>(7));
    tabella[0] = CelleIntestazione(IntestazioneRuote);
    for (int riga = 0; riga <= RigaSelezionate; ++riga) {
        const RigaStatistiche& s = statistiche.Righe[static_cast<std::size_t>(riga)];
        auto& celle = tabella[static_cast<std::size_t>(RigaGrigliaRuote(riga))];
        celle[1] = riga == RigaSelezionate ? "Selezionate"
                                           : std::string(model::NomiRuote[static_cast<std::size_t>(riga)]);
        celle[2] = std::to_string(s.RitardoAttuale);
        celle[3] = DataUltima(archivio, s);
        celle[4] = std::to_string(s.RitardoMassimo);
        celle[5] = DataMassimo(archivio, s);
        celle[6] = std::to_string(s.Presenze);
    }
    return tabella;
}

TabellaTesti TestoTabellaSorti(const std::optional<TabellaSorti>& tabella) {
    TabellaTesti testo(7, std::vector<std::string>(6));
    testo[0] = CelleIntestazione(IntestazioneSorti);
    for (int k = 1; k <= 6; ++k) {
        auto& celle = testo[static_cast<std::size_t>(k)];
        celle[0] = k == 6 ? std::string(EtichettaTotaliSorti) : std::to_string(k);
        // With no table the inner loop never runs, so only the label column has text. Hidden cells
        // likewise stay empty rather than showing 0.
        for (int s = 1; s <= 5 && tabella; ++s) {
            if (tabella->CellaVisibile(k, s)) {
                celle[static_cast<std::size_t>(s)] =
                    std::to_string(tabella->Valori[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)]);
            }
        }
    }
    return testo;
}

} // namespace search
