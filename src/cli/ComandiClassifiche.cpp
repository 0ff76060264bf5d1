// numerario-cli ritardi and presenze: the tables of the ten-most-delayed and the hot-numbers windows.

#include "cli/Argomenti.h"
#include "cli/Comandi.h"
#include "model/Filtri.h"
#include "session/Applicazione.h"
#include "tools/Presenze.h"
#include "tools/Ritardi.h"

namespace cli {

namespace {

const char* const UsoRitardi =
    "ritardi [--fine P] [--ruote W] [--posizione N] [--crescente] [--solo-numeri L]";
const char* const UsoPresenze = "presenze [--inizio P] [--fine P] [--ruote W] [--posizione N] [--crescente]";

int Posizione(const Opzioni& opzioni, const std::string& nome, const model::Archivio& archivio,
              int predefinita) {
    const auto testo = opzioni.valore(nome);
    return testo ? LeggiPosizione(archivio, *testo) : predefinita;
}

// The positions looked at: every one, or with --posizione N only the N-th extracted.
std::array<bool, 6> Posizioni(const Opzioni& opzioni) {
    const auto testo = opzioni.valore("--posizione");
    return model::PosizioniDi(testo ? LeggiIntero(*testo, 1, 5, "posizione") : 0);
}

} // namespace

void ComandoRitardi(Contesto& c) {
    const Opzioni opzioni(c.argomenti, {"--fine", "--ruote", "--solo-numeri", "--posizione"},
                          {"--crescente"});
    opzioni.RichiediPosizionali(0, UsoRitardi);
    const std::array<bool, 6> posizioni = Posizioni(opzioni);
    const auto applicazione = CaricaApplicazione(c);
    const model::Archivio& archivio = applicazione->archivio();
    tools::ParametriRitardi p;
    p.EstrazioneFine = Posizione(opzioni, "--fine", archivio, archivio.UltimaEstrazione);
    p.RuoteSelezionate = LeggiRuote(opzioni.valore("--ruote").value_or("BA"));
    p.PosizioniSelezionate = posizioni;
    std::array<bool, 100> mostrati = tools::TuttiINumeri();
    if (const auto numeri = opzioni.valore("--solo-numeri")) {
        mostrati = {};
        for (const int n : LeggiNumeri(*numeri)) {
            mostrati[static_cast<std::size_t>(n)] = true;
        }
    }
    StampaTabella(c.out, tools::TestoTabellaClassifica(tools::RicavaRitardi(archivio, p),
                                                       opzioni.presente("--crescente"), "Rit", mostrati));
}

void ComandoPresenze(Contesto& c) {
    const Opzioni opzioni(c.argomenti, {"--inizio", "--fine", "--ruote", "--posizione"}, {"--crescente"});
    opzioni.RichiediPosizionali(0, UsoPresenze);
    const std::array<bool, 6> posizioni = Posizioni(opzioni);
    const auto applicazione = CaricaApplicazione(c);
    const model::Archivio& archivio = applicazione->archivio();
    tools::ParametriPresenze p;
    p.EstrazioneInizio = Posizione(opzioni, "--inizio", archivio, 1);
    p.EstrazioneFine = Posizione(opzioni, "--fine", archivio, archivio.UltimaEstrazione);
    if (p.EstrazioneInizio > p.EstrazioneFine) {
        throw ErroreUso("la posizione iniziale " + std::to_string(p.EstrazioneInizio) +
                        " supera quella finale " + std::to_string(p.EstrazioneFine) + ".");
    }
    p.RuoteSelezionate = LeggiRuote(opzioni.valore("--ruote").value_or("BA"));
    p.PosizioniSelezionate = posizioni;
    StampaTabella(c.out, tools::TestoTabellaClassifica(tools::RicavaPresenzeNumeri(archivio, p),
                                                       opzioni.presente("--crescente"), "Pre",
                                                       tools::TuttiINumeri()));
}

} // namespace cli
