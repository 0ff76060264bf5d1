// numerario-cli metodo: the back-test of a method, case by case, beside what chance gives.

#include "cli/Argomenti.h"
#include "cli/Comandi.h"
#include "play/GiocateSalvate.h"
#include "play/RegoleMetodo.h"
#include "play/VerificaMetodo.h"
#include "session/Applicazione.h"

#include <ostream>

namespace cli {

namespace {

const char* const UsoMetodo = "metodo --tipo somma --da W1:P1,W2:P2 [--costante C] | --tipo ritardatario "
                              "--ruota W, poi [--bersaglio WL] [--colpi K] [--inizio P] [--fine P]";

void Rifiuta(const Opzioni& opzioni, std::initializer_list<const char*> nomi, const std::string& tipo) {
    for (const char* nome : nomi) {
        if (opzioni.valore(nome)) {
            throw ErroreUso(std::string(nome) + " non vale per il metodo " + tipo + ".");
        }
    }
}

play::RegolaMetodo LeggiRegola(const Opzioni& opzioni) {
    const auto tipo = opzioni.valore("--tipo");
    try {
        if (tipo == "somma") {
            Rifiuta(opzioni, {"--ruota"}, *tipo);
            const auto da = opzioni.valore("--da");
            if (!da) {
                throw ErroreUso("il metodo somma chiede --da W1:P1,W2:P2 (per esempio --da BA:1,NA:2).");
            }
            const auto costante = opzioni.valore("--costante");
            return play::LeggiPostiSomma(
                *da, costante ? LeggiIntero(*costante, 0, play::CostanteMassima, "costante") : 0);
        }
        if (tipo == "ritardatario") {
            Rifiuta(opzioni, {"--da", "--costante"}, *tipo);
            const auto ruota = opzioni.valore("--ruota");
            if (!ruota) {
                throw ErroreUso("il metodo ritardatario chiede --ruota W (per esempio --ruota BA).");
            }
            return play::RegolaRitardatario{play::LeggiRuotaMetodo(*ruota)};
        }
    } catch (const play::ErroreMetodo& e) {
        throw ErroreUso(e.what());
    }
    throw ErroreUso(tipo ? "tipo di metodo sconosciuto: \"" + *tipo + "\" (usare somma o ritardatario)."
                         : std::string("manca --tipo (uso: numerario-cli ") + UsoMetodo + ").");
}

} // namespace

void ComandoMetodo(Contesto& c) {
    const Opzioni opzioni(c.argomenti, {"--tipo", "--da", "--costante", "--ruota", "--bersaglio", "--colpi",
                                        "--inizio", "--fine"});
    opzioni.RichiediPosizionali(0, UsoMetodo);
    const play::RegolaMetodo regola = LeggiRegola(opzioni);
    play::ParametriMetodo p;
    if (const auto bersaglio = opzioni.valore("--bersaglio")) {
        p.Bersaglio = bersaglio->empty() ? std::array<bool, model::NumeroRuote>{} : LeggiRuote(*bersaglio);
    }
    if (const auto colpi = opzioni.valore("--colpi")) {
        p.Colpi = LeggiIntero(*colpi, 1, play::MassimoColpiMetodo, "colpi");
    }
    const auto applicazione = CaricaApplicazione(c);
    const model::Archivio& archivio = applicazione->archivio();
    p.Inizio = opzioni.valore("--inizio") ? LeggiPosizione(archivio, *opzioni.valore("--inizio")) : 1;
    p.Fine = opzioni.valore("--fine") ? LeggiPosizione(archivio, *opzioni.valore("--fine"))
                                      : archivio.UltimaEstrazione;
    if (const std::string errore = play::ControllaParametri(p, archivio); !errore.empty()) {
        throw ErroreUso(errore);
    }
    const play::EsitoMetodo esito =
        play::VerificaMetodo(archivio, play::AmbateRegola(archivio, regola, p.Fine), p,
                             play::LeggiTabellaPremi(applicazione->programma()));
    StampaTabella(c.out, play::TestoCasi(archivio, esito));
    c.out << '\n';
    StampaTabella(c.out, play::TestoRiepilogo(esito));
}

} // namespace cli
