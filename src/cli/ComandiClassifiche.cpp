// numerario-cli ritardi and presenze: the tables of the ten-most-delayed and the hot-numbers windows.

#include "cli/Argomenti.h"
#include "cli/ComandiStatistici.h"
#include "model/Filtri.h"
#include "model/Testo.h"
#include "tools/Presenze.h"
#include "tools/Ritardi.h"

namespace cli {

namespace {

constexpr std::string_view UsoRitardi =
    "ritardi [--fine P] [--ruote W] [--posizione N] [--crescente] [--solo-numeri L]";
constexpr std::string_view UsoPresenze =
    "presenze [--inizio P] [--fine P] [--ruote W] [--posizione N] [--crescente]";

// The positions looked at: every one, or with --posizione N only the N-th extracted.
std::array<bool, 6> Posizioni(const Opzioni& opzioni) {
    const auto testo = opzioni.valore("--posizione");
    return model::PosizioniDi(testo ? LeggiIntero(*testo, 1, 5, "posizione") : 0);
}

// The rankings side by side in the copy layout; one record per group and rank in the records (group
// BA … NZ, SEL or TUT), leaving out the numbers not shown.
Tabella TabellaClassifiche(const tools::ValoriGruppi& valori, bool crescente, std::string_view etichetta,
                           const std::string& nomeValore, const std::array<bool, 100>& mostrati) {
    // Splitting the format at '|' gives the group codes, and ColonnaNumero maps each group to its
    // code.
    const auto codici = model::Dividi(tools::FormatoTabellaClassifica, '|');
    std::vector<Tabella::Riga> righe;
    for (int g = 0; g < tools::NumeroGruppi; ++g) {
        const std::string gruppo(codici[static_cast<std::size_t>(tools::ColonnaNumero(g))]);
        // Each group is ranked descending, or ascending with --crescente.
        const tools::Classifica classifica = tools::Ordina(valori[static_cast<std::size_t>(g)], crescente);
        for (std::size_t i = 0; i < classifica.size(); ++i) {
            // Numbers are filtered after ranking, so Pos keeps the full rank: a shown number that
            // is 12th stays 12 even when it is the only record.
            if (mostrati[static_cast<std::size_t>(classifica[i].numero)]) {
                righe.push_back({gruppo, static_cast<std::int64_t>(i + 1), std::int64_t{classifica[i].numero},
                                 std::int64_t{classifica[i].valore}});
            }
        }
    }
    return Tabella(
        {{"Ruota", Tipo::Testo}, {"Pos", Tipo::Intero}, {"Numero", Tipo::Intero}, {nomeValore, Tipo::Intero}},
        std::move(righe), CopiaDi(tools::TestoTabellaClassifica(valori, crescente, etichetta, mostrati)));
}

Tabella CalcolaRitardi(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), {"--fine", "--ruote", "--solo-numeri", "--posizione"},
                          {"--crescente"});
    opzioni.RichiediPosizionali(0, UsoRitardi);
    const std::array<bool, 6> posizioni = Posizioni(opzioni);
    const model::Archivio& archivio = r.archivio();
    tools::ParametriRitardi p;
    // --fine defaults to the last draw; there is no start, because delays run up to the end.
    p.EstrazioneFine = LeggiPosizione(opzioni, "--fine", archivio, archivio.UltimaEstrazione);
    // The default is the single wheel BA.
    p.RuoteSelezionate = LeggiRuote(opzioni.valore("--ruote").value_or("BA"));
    p.PosizioniSelezionate = posizioni;
    std::array<bool, 100> mostrati = tools::TuttiINumeri();
    if (const auto numeri = opzioni.valore("--solo-numeri")) {
        // With --solo-numeri nothing is shown except the listed numbers; a number listed twice is
        // simply set twice.
        mostrati = {};
        for (const int n : LeggiNumeri(*numeri)) {
            mostrati[static_cast<std::size_t>(n)] = true;
        }
    }
    return TabellaClassifiche(tools::RicavaRitardi(archivio, p), opzioni.presente("--crescente"), "Rit",
                              "Ritardo", mostrati);
}

Tabella CalcolaPresenze(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), {"--inizio", "--fine", "--ruote", "--posizione"}, {"--crescente"});
    opzioni.RichiediPosizionali(0, UsoPresenze);
    const std::array<bool, 6> posizioni = Posizioni(opzioni);
    const model::Archivio& archivio = r.archivio();
    tools::ParametriPresenze p;
    p.EstrazioneInizio = LeggiPosizione(opzioni, "--inizio", archivio, 1);
    p.EstrazioneFine = LeggiPosizione(opzioni, "--fine", archivio, archivio.UltimaEstrazione);
    // Equal positions are allowed and count a single draw; only a start after the end is refused.
    if (p.EstrazioneInizio > p.EstrazioneFine) {
        throw ErroreUso("la posizione iniziale " + std::to_string(p.EstrazioneInizio) +
                        " supera quella finale " + std::to_string(p.EstrazioneFine) + ".");
    }
    p.RuoteSelezionate = LeggiRuote(opzioni.valore("--ruote").value_or("BA"));
    p.PosizioniSelezionate = posizioni;
    return TabellaClassifiche(tools::RicavaPresenzeNumeri(archivio, p), opzioni.presente("--crescente"),
                              "Pre", "Presenze", tools::TuttiINumeri());
}

} // namespace

// Registered like the other statistics commands: name, usage, description, example and table
// function.
const ComandoStatistico ComandoRitardi{
    "ritardi", UsoRitardi,
    "i ritardi attuali dei 90 numeri su ogni ruota, sulle ruote scelte (SEL) e sulle dieci ruote classiche "
    "(TUT), dal più ritardato",
    "--ruote BA,NA --fine 21/08/2026", CalcolaRitardi};

const ComandoStatistico ComandoPresenze{
    "presenze", UsoPresenze,
    "le presenze dei 90 numeri su ogni ruota in un intervallo di estrazioni, dal più presente",
    "--inizio 7000 --ruote TU", CalcolaPresenze};

} // namespace cli
