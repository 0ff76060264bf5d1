// numerario-cli spia and gruppi: the follow-up of a spy number or ambo, and the delays and frequencies of
// figures, cadences and tens.

#include "cli/Argomenti.h"
#include "cli/Comandi.h"
#include "session/Applicazione.h"
#include "tools/CalcoloGruppi.h"
#include "tools/CalcoloSpie.h"

#include <algorithm>

namespace cli {

namespace {

const char* const UsoSpia = "spia --numeri S[,S2] --ruota W [--bersaglio WL] [--colpi K] [--posizione N] "
                            "[--inizio P] [--fine P] [--primi N]";
const char* const UsoGruppi = "gruppi --tipo figure|cadenze|decine|decine-naturali [--ruote W] [--inizio P] "
                              "[--fine P] [--minimo 1|2]";

std::string Richiesta(const Opzioni& opzioni, const std::string& nome, const char* uso) {
    const auto valore = opzioni.valore(nome);
    if (!valore) {
        throw ErroreUso("manca l'opzione " + nome + " (uso: numerario-cli " + uso + ").");
    }
    return *valore;
}

// One wheel code, BA..NZ.
int LeggiRuota(const std::string& testo) {
    const auto ruote = model::SigleRuote;
    const auto trovata = std::find(ruote.begin(), ruote.begin() + model::NumeroRuote, testo);
    if (trovata == ruote.begin() + model::NumeroRuote) {
        throw ErroreUso(
            "ruota della spia: \"" + testo +
            "\" non è una ruota (usare una sola sigla: BA, CA, FI, GE, MI, NA, PA, RO, TO, VE o NZ).");
    }
    return static_cast<int>(trovata - ruote.begin());
}

tools::TipoGruppi LeggiTipo(const std::string& testo) {
    const std::pair<const char*, tools::TipoGruppi> tipi[] = {
        {"figure", tools::TipoGruppi::Figure},
        {"cadenze", tools::TipoGruppi::Cadenze},
        {"decine", tools::TipoGruppi::Decine},
        {"decine-naturali", tools::TipoGruppi::DecineNaturali}};
    for (const auto& [nome, tipo] : tipi) {
        if (testo == nome) {
            return tipo;
        }
    }
    throw ErroreUso("tipo: \"" + testo + "\" non valido: usare figure, cadenze, decine o decine-naturali.");
}

// The range of positions --inizio..--fine (default the whole archive), the start not after the end.
std::pair<int, int> Intervallo(const Opzioni& opzioni, const model::Archivio& archivio) {
    const auto inizio = opzioni.valore("--inizio");
    const auto fine = opzioni.valore("--fine");
    const std::pair<int, int> intervallo{inizio ? LeggiPosizione(archivio, *inizio) : 1,
                                         fine ? LeggiPosizione(archivio, *fine) : archivio.UltimaEstrazione};
    if (intervallo.first > intervallo.second) {
        throw ErroreUso("la posizione iniziale " + std::to_string(intervallo.first) +
                        " supera quella finale " + std::to_string(intervallo.second) + ".");
    }
    return intervallo;
}

} // namespace

void ComandoSpia(Contesto& c) {
    const Opzioni opzioni(c.argomenti, {"--numeri", "--ruota", "--bersaglio", "--colpi", "--posizione",
                                        "--inizio", "--fine", "--primi"});
    opzioni.RichiediPosizionali(0, UsoSpia);
    // Every choice but the range, which needs the archive, is checked before the archive is even opened.
    tools::ParametriSpia p;
    p.Spia = LeggiNumeri(Richiesta(opzioni, "--numeri", UsoSpia));
    p.RuotaSpia = LeggiRuota(Richiesta(opzioni, "--ruota", UsoSpia));
    if (const auto bersaglio = opzioni.valore("--bersaglio")) {
        if (bersaglio->empty()) {
            throw ErroreUso(
                "nessuna ruota bersaglio: indicarne almeno una con --bersaglio (per esempio BA,NZ o TU).");
        }
        p.RuoteBersaglio = LeggiRuote(*bersaglio);
    } else {
        p.RuoteBersaglio[static_cast<std::size_t>(p.RuotaSpia)] = true;
    }
    p.Colpi = LeggiIntero(opzioni.valore("--colpi").value_or(std::to_string(tools::ColpiPredefiniti)), 1,
                          tools::ColpiMassimi, "colpi");
    p.Posizione =
        opzioni.valore("--posizione") ? LeggiIntero(*opzioni.valore("--posizione"), 1, 5, "posizione") : 0;
    const std::size_t primi = LeggiPrimi(opzioni.valore("--primi").value_or("90"));
    if (const std::string errore = tools::VerificaSpia(p); !errore.empty()) {
        throw ErroreUso(errore);
    }

    const auto applicazione = CaricaApplicazione(c);
    const model::Archivio& archivio = applicazione->archivio();
    std::tie(p.PosizioneInizio, p.PosizioneFine) = Intervallo(opzioni, archivio);
    StampaTabella(c.out, tools::TestoSpia(archivio, tools::CalcolaSpia(archivio, p), primi));
}

void ComandoGruppi(Contesto& c) {
    const Opzioni opzioni(c.argomenti, {"--tipo", "--ruote", "--inizio", "--fine", "--minimo"});
    opzioni.RichiediPosizionali(0, UsoGruppi);
    tools::ParametriGruppi p;
    p.Tipo = LeggiTipo(Richiesta(opzioni, "--tipo", UsoGruppi));
    p.Minimo = LeggiIntero(opzioni.valore("--minimo").value_or("1"), 1, 2, "minimo");
    const std::string testoRuote = opzioni.valore("--ruote").value_or("BA");
    if (testoRuote.empty()) {
        throw ErroreUso("nessuna ruota scelta: indicarne almeno una con --ruote (per esempio BA,NZ o TU).");
    }
    const std::array<bool, model::NumeroRuote> ruote = LeggiRuote(testoRuote);

    const auto applicazione = CaricaApplicazione(c);
    const model::Archivio& archivio = applicazione->archivio();
    std::tie(p.PosizioneInizio, p.PosizioneFine) = Intervallo(opzioni, archivio);
    StampaTabella(c.out, tools::TestoGruppi(tools::CalcolaGruppi(archivio, p), ruote));
}

} // namespace cli
