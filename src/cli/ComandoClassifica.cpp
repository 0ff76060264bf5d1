// numerario-cli classifica: every ambo or terno ranked by current delay, or by frequency, on the chosen
// wheels over a range of draws.

#include "cli/Argomenti.h"
#include "cli/Comandi.h"
#include "model/Testo.h"
#include "search/Classifica.h"
#include "session/Applicazione.h"

#include <ostream>

namespace cli {

namespace {

const char* const UsoClassifica = "classifica [--sorte 2|3] [--ruote W] [--unite] [--inizio P] [--fine P] "
                                  "[--ordine ritardo|frequenza] [--uscite] [--primi N]";

int LeggiSorte(const std::string& testo) {
    if (testo != "2" && testo != "3") {
        throw ErroreUso("sorte: \"" + testo + "\" non valida: usare 2 (ambi) o 3 (terni).");
    }
    return testo == "2" ? 2 : 3;
}

search::OrdineClassifica LeggiOrdine(const std::string& testo) {
    if (testo != "ritardo" && testo != "frequenza") {
        throw ErroreUso("ordine: \"" + testo + "\" non valido: usare ritardo o frequenza.");
    }
    return testo == "ritardo" ? search::OrdineClassifica::Ritardo : search::OrdineClassifica::Frequenza;
}

void StampaRiga(std::ostream& out, const auto& celle) {
    bool prima = true;
    for (const auto& cella : celle) {
        if (!prima) {
            out << '\t';
        }
        out << cella;
        prima = false;
    }
    out << '\n';
}

} // namespace

void ComandoClassifica(Contesto& c) {
    const Opzioni opzioni(c.argomenti, {"--sorte", "--ruote", "--inizio", "--fine", "--ordine", "--primi"},
                          {"--unite", "--uscite"});
    opzioni.RichiediPosizionali(0, UsoClassifica);
    // Every choice but the range, which needs the archive, is checked before the archive is even opened.
    search::ParametriClassifica p;
    p.PosizioneFine = p.PosizioneInizio;
    p.Sorte = LeggiSorte(opzioni.valore("--sorte").value_or("2"));
    const std::string ruote = opzioni.valore("--ruote").value_or("TU");
    if (ruote.empty()) {
        throw ErroreUso("nessuna ruota scelta: indicarne almeno una con --ruote (per esempio BA,NZ o TU).");
    }
    p.RuoteSelezionate = LeggiRuote(ruote);
    p.Unite = opzioni.presente("--unite");
    p.Ordine = LeggiOrdine(opzioni.valore("--ordine").value_or("ritardo"));
    p.SoloUscite = opzioni.presente("--uscite");
    const std::size_t primi = LeggiPrimi(opzioni.valore("--primi").value_or("100"));
    if (const std::string errore = search::VerificaParametri(p); !errore.empty()) {
        throw ErroreUso(errore);
    }

    const auto applicazione = CaricaApplicazione(c);
    const model::Archivio& archivio = applicazione->archivio();
    p.PosizioneInizio =
        opzioni.valore("--inizio") ? LeggiPosizione(archivio, *opzioni.valore("--inizio")) : 1;
    p.PosizioneFine = opzioni.valore("--fine") ? LeggiPosizione(archivio, *opzioni.valore("--fine"))
                                               : archivio.UltimaEstrazione;
    if (const std::string errore = search::VerificaParametri(p); !errore.empty()) {
        throw ErroreUso(errore);
    }
    const search::Classifica classifica = search::CalcolaClassifica(archivio, p);
    // Row by row: every terno on every wheel is more than a million lines.
    StampaRiga(c.out, model::Dividi(search::IntestazioneClassifica, '|'));
    for (std::size_t i = 0; i < classifica.size() && i < primi; ++i) {
        StampaRiga(c.out, search::CelleClassifica(classifica, i));
    }
}

} // namespace cli
