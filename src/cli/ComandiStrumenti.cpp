// numerario-cli tabellone, trova, quadrature and ambetti: the tables of the analytic table, of find
// numbers, of quadratures and of generated pairs.

#include "cli/Argomenti.h"
#include "cli/Comandi.h"
#include "search/RitardiTabella.h"
#include "session/Applicazione.h"
#include "tools/CalcoloAmbetti.h"
#include "tools/CalcoloQuadrature.h"
#include "tools/Tabellone.h"

#include <algorithm>
#include <ostream>

namespace cli {

namespace {

// A number of a quadrature corner or of a pick: a whole number 1..90.
int LeggiNumero(const std::string& testo, const std::string& nome) {
    const auto n = tools::LeggiAngolo(testo);
    if (!n || *n == 0) {
        throw ErroreUso(nome + ": \"" + testo + "\" non è un numero da 1 a 90.");
    }
    return *n;
}

} // namespace

void ComandoTabellone(Contesto& c) {
    const Opzioni opzioni(c.argomenti, {"--fine"});
    opzioni.RichiediPosizionali(0, "tabellone [--fine P]");
    const auto applicazione = CaricaApplicazione(c);
    const model::Archivio& archivio = applicazione->archivio();
    const int fine = opzioni.valore("--fine") ? LeggiPosizione(archivio, *opzioni.valore("--fine"))
                                              : archivio.UltimaEstrazione;
    StampaTabella(c.out, tools::TestoTabellone(archivio, tools::CostruisciTabellone(archivio, fine), false));
}

void ComandoTrova(Contesto& c) {
    const Opzioni opzioni(c.argomenti, {"--posizione"});
    opzioni.RichiediPosizionali(0, "trova [--posizione P]");
    const auto applicazione = CaricaApplicazione(c);
    const model::Archivio& archivio = applicazione->archivio();
    const int posizione = opzioni.valore("--posizione")
                              ? LeggiPosizione(archivio, *opzioni.valore("--posizione"))
                              : archivio.NumeroEstrazioniModello;
    StampaTabella(c.out, search::TestoRitardiTabella(search::CalcolaRitardiTabella(
                             archivio, posizione, applicazione->filtri.PosizioniSelezionate)));
}

void ComandoQuadrature(Contesto& c) {
    const Opzioni opzioni(c.argomenti, {});
    opzioni.RichiediPosizionali(4, "quadrature A B C D");
    const std::array<std::string, 4> nomi{"E1", "E2", "E3", "E4"};
    std::array<int, 4> angoli{};
    std::array<std::string, 4> testi;
    for (std::size_t i = 0; i < 4; ++i) {
        angoli[i] = LeggiNumero(opzioni.posizionali()[i], nomi[i]);
        testi[i] = std::to_string(angoli[i]);
    }
    const tools::Quadratura q = tools::CalcolaQuadratura(angoli);
    StampaTabella(c.out, tools::TestoGrigliaQuadrature(testi, q));
    c.out << "Totale\t" << q.Totale << '\n';
}

void ComandoAmbetti(Contesto& c) {
    const Opzioni opzioni(c.argomenti, {}, {"--ordinati"});
    const auto& posizionali = opzioni.posizionali();
    if (posizionali.empty() || posizionali.size() > tools::MassimoAmbetti) {
        throw ErroreUso("servono da 1 a 10 numeri (uso: numerario-cli ambetti N1 N2 … [--ordinati]).");
    }
    std::vector<int> scelti;
    for (const std::string& p : posizionali) {
        const int n = LeggiNumero(p, "numero");
        if (std::find(scelti.begin(), scelti.end(), n) != scelti.end()) {
            throw ErroreUso("il numero " + std::to_string(n) + " è ripetuto.");
        }
        scelti.push_back(n);
    }
    // The board lists its picks in ascending order.
    std::sort(scelti.begin(), scelti.end());
    StampaTabella(c.out,
                  tools::TestoGrigliaAmbetti(tools::GeneraAmbetti(scelti), opzioni.presente("--ordinati")));
}

} // namespace cli
