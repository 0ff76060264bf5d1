// numerario-cli verifica and sistema: played bets checked against the draws with the prizes, and integral
// and reduced systems.

#include "cli/Argomenti.h"
#include "cli/Comandi.h"
#include "model/Testo.h"
#include "play/CalcoloSistemi.h"
#include "play/FileGiocate.h"
#include "play/GiocateSalvate.h"
#include "play/VerificaGiocate.h"
#include "session/Applicazione.h"

#include <ostream>

namespace cli {

void ComandoVerifica(Contesto& c) {
    const std::string uso = "verifica FILE [--inizio P] [--colpi K] [--fino-alla-vincita]";
    const Opzioni opzioni(c.argomenti, {"--inizio", "--colpi"}, {"--fino-alla-vincita"});
    opzioni.RichiediPosizionali(1, uso);
    const int colpi = opzioni.valore("--colpi")
                          ? LeggiIntero(*opzioni.valore("--colpi"), 1, play::MassimoColpi, "colpi")
                          : 1;
    const std::vector<play::Giocata> giocate = play::LeggiFileGiocate(opzioni.posizionali()[0]);
    const auto applicazione = CaricaApplicazione(c);
    const model::Archivio& archivio = applicazione->archivio();
    const int inizio = opzioni.valore("--inizio") ? LeggiPosizione(archivio, *opzioni.valore("--inizio"))
                                                  : archivio.UltimaEstrazione;
    std::vector<play::GiocataInGioco> inGioco;
    inGioco.reserve(giocate.size());
    for (const play::Giocata& g : giocate) {
        inGioco.push_back({g, inizio, colpi, opzioni.presente("--fino-alla-vincita")});
    }
    const play::EsitoVerifica esito =
        play::VerificaGiocate(archivio, inGioco, play::LeggiTabellaPremi(applicazione->programma()));
    StampaTabella(c.out, play::TestoVincite(archivio, esito));
    c.out << '\n';
    StampaTabella(c.out, play::TestoTotali(esito));
}

void ComandoSistema(Contesto& c) {
    const std::string uso = "sistema --numeri L --colonna C [--garanzia G/T]";
    const Opzioni opzioni(c.argomenti, {"--numeri", "--colonna", "--garanzia"});
    opzioni.RichiediPosizionali(0, uso);
    if (!opzioni.valore("--numeri") || !opzioni.valore("--colonna")) {
        throw ErroreUso("servono --numeri e --colonna (uso: numerario-cli " + uso + ").");
    }
    play::ParametriSistema p;
    p.Numeri = LeggiNumeri(*opzioni.valore("--numeri"));
    p.Colonna =
        LeggiIntero(*opzioni.valore("--colonna"), play::ColonnaMinima, play::ColonnaMassima, "colonna");
    if (const auto garanzia = opzioni.valore("--garanzia")) {
        const auto parti = model::Dividi(*garanzia, '/');
        if (parti.size() != 2) {
            throw ErroreUso("garanzia: \"" + *garanzia + "\" non è nella forma G/T (per esempio 2/3).");
        }
        p.Garanzia = LeggiIntero(std::string(parti[0]), 1, play::ColonnaMassima, "garanzia");
        p.Se = LeggiIntero(std::string(parti[1]), 1, play::MassimoNumeriSistema, "garanzia");
    }
    if (const std::string errore = play::ControllaParametri(p); !errore.empty()) {
        throw ErroreUso(errore);
    }
    StampaTabella(c.out, play::TestoSistema(play::SviluppaSistema(p)));
}

} // namespace cli
