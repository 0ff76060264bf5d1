// numerario-cli classifica: every ambo or terno ranked by current delay on the chosen wheels.

#include "cli/Argomenti.h"
#include "cli/Comandi.h"
#include "model/Testo.h"
#include "search/Classifica.h"
#include "session/Applicazione.h"

#include <charconv>
#include <ostream>

namespace cli {

namespace {

const char* const UsoClassifica = "classifica [--sorte 2|3] [--ruote W] [--unite] [--fine P] [--primi N]";

int LeggiSorte(const std::string& testo) {
    if (testo != "2" && testo != "3") {
        throw ErroreUso("sorte: \"" + testo + "\" non valida: usare 2 (ambi) o 3 (terni).");
    }
    return testo == "2" ? 2 : 3;
}

std::size_t LeggiPrimi(const std::string& testo) {
    unsigned long long valore = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    if (testo.empty() || errore == std::errc::invalid_argument || fine != testo.data() + testo.size() ||
        (errore == std::errc{} && valore == 0)) {
        throw ErroreUso("primi: \"" + testo + "\" non è un numero intero maggiore di zero.");
    }
    // A number too large to read asks for every row anyway.
    return errore == std::errc::result_out_of_range ? static_cast<std::size_t>(-1)
                                                    : static_cast<std::size_t>(valore);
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
    const Opzioni opzioni(c.argomenti, {"--sorte", "--ruote", "--fine", "--primi"}, {"--unite"});
    opzioni.RichiediPosizionali(0, UsoClassifica);
    // Every choice is checked before the archive is even opened.
    search::ParametriClassifica p;
    p.Sorte = LeggiSorte(opzioni.valore("--sorte").value_or("2"));
    const std::string ruote = opzioni.valore("--ruote").value_or("TU");
    if (ruote.empty()) {
        throw ErroreUso("nessuna ruota scelta: indicarne almeno una con --ruote (per esempio BA,NZ o TU).");
    }
    p.RuoteSelezionate = LeggiRuote(ruote);
    p.Unite = opzioni.presente("--unite");
    const std::size_t primi = LeggiPrimi(opzioni.valore("--primi").value_or("100"));
    if (const std::string errore = search::VerificaParametri(p); !errore.empty()) {
        throw ErroreUso(errore);
    }

    const auto applicazione = CaricaApplicazione(c);
    const model::Archivio& archivio = applicazione->archivio();
    p.PosizioneFine = opzioni.valore("--fine") ? LeggiPosizione(archivio, *opzioni.valore("--fine"))
                                               : archivio.UltimaEstrazione;
    const search::Classifica classifica = search::CalcolaClassifica(archivio, p);
    // Row by row: every terno on every wheel is more than a million lines.
    StampaRiga(c.out, model::Dividi(search::IntestazioneClassifica, '|'));
    for (std::size_t i = 0; i < classifica.size() && i < primi; ++i) {
        StampaRiga(c.out, search::CelleClassifica(classifica, i));
    }
}

} // namespace cli
