// numerario-cli ricerca: the hit list ("ELABORA") or the per-wheel table ("ELABORA TUTTE") of chosen numbers.

#include "cli/Argomenti.h"
#include "cli/Comandi.h"
#include "search/Statistiche.h"
#include "search/TestiRicerca.h"
#include "session/Applicazione.h"

#include <optional>
#include <ostream>

namespace cli {

namespace {

const char* const UsoRicerca = "ricerca --numeri L [--ruote W] [--sorte S] [--capogioco N] [--inizio P] "
                               "[--fine P] [--tutte]";

std::string Valore(const std::optional<int>& v) {
    return v ? std::to_string(*v) : std::string();
}

search::ParametriRicerca LeggiParametri(const Opzioni& opzioni, const model::Archivio& archivio) {
    search::ParametriRicerca p;
    const auto numeri = opzioni.valore("--numeri");
    if (!numeri) {
        throw ErroreUso("manca l'opzione --numeri (uso: numerario-cli " + std::string(UsoRicerca) + ").");
    }
    for (const int n : LeggiNumeri(*numeri)) {
        p.NumeriScelti[static_cast<std::size_t>(n)] = true;
    }
    p.RuoteSelezionate = LeggiRuote(opzioni.valore("--ruote").value_or("BA"));
    p.SorteMinima = LeggiIntero(opzioni.valore("--sorte").value_or("1"), 1, 5, "sorte");
    p.Capogioco = LeggiIntero(opzioni.valore("--capogioco").value_or("0"), 0, 90, "capogioco");
    p.PosizioneInizio =
        opzioni.valore("--inizio") ? LeggiPosizione(archivio, *opzioni.valore("--inizio")) : 1;
    p.PosizioneFine = opzioni.valore("--fine") ? LeggiPosizione(archivio, *opzioni.valore("--fine"))
                                               : archivio.UltimaEstrazione;
    if (p.PosizioneInizio > p.PosizioneFine) {
        throw ErroreUso("la posizione iniziale " + std::to_string(p.PosizioneInizio) +
                        " supera quella finale " + std::to_string(p.PosizioneFine) + ".");
    }
    search::SegnaCapogioco(p);
    return p;
}

void StampaElenco(Contesto& c, const model::Archivio& archivio, const search::ParametriRicerca& p) {
    const search::ElencoUscite elenco = search::Elabora(archivio, p);
    StampaTabella(c.out, search::TestoGrigliaUscite(archivio, elenco));
    if (elenco.Interrotto) {
        // The window leaves the partial list and derives nothing else.
        throw model::Errore(std::string(search::MessaggioTroppeRighe));
    }
    std::optional<search::TabellaSorti> sorti;
    if (!elenco.Record.empty()) {
        sorti = search::CalcolaSorti(elenco.Record);
    }
    c.out << '\n';
    StampaTabella(c.out, search::TestoTabellaSorti(sorti));
    c.out << '\n'
          << "Ritardo Max\t" << Valore(search::RitardoMassimoElenco(elenco)) << '\n'
          << "Ritardo Att\t" << Valore(search::RitardoCorrente(elenco)) << '\n'
          << "Presenze\t" << Valore(search::NumeroUscite(elenco)) << '\n';
}

} // namespace

void ComandoRicerca(Contesto& c) {
    const Opzioni opzioni(
        c.argomenti, {"--numeri", "--ruote", "--sorte", "--capogioco", "--inizio", "--fine"}, {"--tutte"});
    opzioni.RichiediPosizionali(0, UsoRicerca);
    const auto applicazione = CaricaApplicazione(c);
    const model::Archivio& archivio = applicazione->archivio();
    const search::ParametriRicerca p = LeggiParametri(opzioni, archivio);
    if (opzioni.presente("--tutte")) {
        StampaTabella(c.out, search::TestoGrigliaRuote(archivio, search::ElaboraTutte(archivio, p)));
    } else {
        StampaElenco(c, archivio, p);
    }
}

} // namespace cli
