// numerario-cli verifica and sistema: played bets checked against the draws with the prizes, and integral
// and reduced systems.

#include "tables/Argomenti.h"
#include "tables/ComandiStatistici.h"
#include "model/Testo.h"
#include "play/CalcoloSistemi.h"
#include "play/FileGiocate.h"
#include "play/Giocata.h"
#include "play/GiocateSalvate.h"
#include "play/TabellaPremi.h"
#include "play/VerificaGiocate.h"

#include <memory>
#include <ostream>

namespace tables {

namespace {

constexpr std::string_view UsoVerifica = "verifica FILE [--inizio P] [--colpi K] [--fino-alla-vincita]";
constexpr std::string_view UsoSistema = "sistema --numeri L --colonna C [--garanzia G/T]";

constexpr Parametro ParametriVerifica[] = {
    {"file", Genere::File, "", "", "il file delle giocate (- legge l'ingresso standard)"},
    {"--inizio", Genere::Posizione, "", "", "la prima estrazione giocata (predefinita l'ultima)"},
    {"--colpi", Genere::Intero, "1", "1..", "quante estrazioni"},
    {"--fino-alla-vincita", Genere::Interruttore, "", "", "ogni giocata si ferma alla prima vincita"},
};

constexpr Parametro ParametriSistema[] = {
    {"--numeri", Genere::Numeri, "", "", "i numeri del sistema (obbligatori)"},
    {"--colonna", Genere::Intero, "", "", "i numeri di ogni colonna (obbligatorio)"},
    {"--garanzia", Genere::Testo, "", "", "G/T: quando escono T numeri, una colonna ne ha G"},
};

// The sorti's names, from Estratto to Cinquina.
std::shared_ptr<const std::vector<std::string>> EtichetteSorti() {
    static const auto etichette =
        std::make_shared<const std::vector<std::string>>(play::NomiSorti.begin(), play::NomiSorti.end());
    return etichette;
}

Tabella CalcolaVerifica(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), ParametriVerifica);
    opzioni.RichiediPosizionali(1, UsoVerifica);
    const int colpi = opzioni.valore("--colpi")
                          ? LeggiIntero(*opzioni.valore("--colpi"), 1, play::MassimoColpi, "colpi")
                          : 1;
    const std::string& file = opzioni.posizionali()[0];
    const std::vector<play::GiocataDelFile> giocate =
        play::LeggiFileGiocate(file == "-" ? std::filesystem::path("/dev/stdin") : std::filesystem::path(file));
    const model::Archivio& archivio = r.archivio();
    const int inizio = LeggiPosizione(opzioni, "--inizio", archivio, archivio.UltimaEstrazione);
    const bool fino = opzioni.presente("--fino-alla-vincita");
    std::vector<play::GiocataInGioco> inGioco;
    inGioco.reserve(giocate.size());
    // What a bet's own line says of its draws holds over the options.
    for (const play::GiocataDelFile& g : giocate) {
        inGioco.push_back({g.giocata, g.Dal ? play::PrimaEstrazioneDal(archivio, *g.Dal) : inizio,
                           g.Colpi.value_or(colpi), g.FinoAllaVincita.value_or(fino)});
    }
    // Read row by row in both layouts: a long check of many numbers on many wheels wins hundreds of
    // thousands of times.
    const auto esito = std::make_shared<const play::EsitoVerifica>(
        play::VerificaGiocate(archivio, inGioco, r.sorgente().premi()));
    const std::size_t righe = esito->Vincite.size();
    std::vector<Colonna> colonne{Colonna::Interi("giocata", 4),
                                 Colonna::Interi("estrazione", 2),
                                 Colonna::Date("data"),
                                 ColonnaRuote(),
                                 Colonna::Categorie("sorte", EtichetteSorti()),
                                 Colonna::Testi("presi"),
                                 Colonna::Decimali("lordo", 2),
                                 Colonna::Decimali("netto", 2)};
    for (Colonna& c : colonne) {
        c.Riserva(righe);
    }
    for (const play::Vincita& v : esito->Vincite) {
        const play::Premio& premio = esito->PremioDi(v);
        colonne[0].Aggiungi(v.NumeroGiocata);
        colonne[1].Aggiungi(v.Estrazione);
        colonne[2].AggiungiData(archivio.DateEstrazioni[static_cast<std::size_t>(v.Estrazione)]);
        colonne[3].Aggiungi(v.Ruota);
        colonne[4].Aggiungi(v.Sorte - 1);
        colonne[5].AggiungiTesto(play::TestoNumeri(v.NumeriPresi()));
        colonne[6].Aggiungi(premio.Lordo);
        colonne[7].Aggiungi(premio.Netto);
    }
    Tabella tabella(std::move(colonne), [&archivio, esito](std::ostream& out) {
        StampaTabella(out, {play::IntestazioneVincite()});
        for (const play::Vincita& v : esito->Vincite) {
            StampaTabella(out, {play::TestoVincita(archivio, *esito, v)});
        }
        out << '\n';
        StampaTabella(out, play::TestoTotali(*esito));
    });
    tabella.AggiungiVoce(VoceDecimale("spesa", esito->Spesa, 2));
    tabella.AggiungiVoce(VoceDecimale("vinto_lordo", esito->Lordo, 2));
    tabella.AggiungiVoce(VoceDecimale("vinto_netto", esito->Netto, 2));
    tabella.AggiungiVoce(VoceDecimale("saldo", esito->Saldo(), 2));
    return tabella;
}

Tabella CalcolaSistema(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), ParametriSistema);
    opzioni.RichiediPosizionali(0, UsoSistema);
    if (!opzioni.valore("--numeri") || !opzioni.valore("--colonna")) {
        throw ErroreUso("servono --numeri e --colonna (uso: numerario-cli " + std::string(UsoSistema) + ").");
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
    // An integral system of 20 numbers in columns of 10 has 184,756 columns: read row by row.
    const auto sistema = std::make_shared<const play::Sistema>(play::SviluppaSistema(p));
    std::vector<Colonna> colonne{Colonna::Interi("colonna", 4), Colonna::Testi("numeri")};
    for (int i = 1; i <= p.Colonna; ++i) {
        colonne.push_back(Colonna::Interi("n" + std::to_string(i), 1));
    }
    for (Colonna& c : colonne) {
        c.Riserva(sistema->Colonne.size());
    }
    for (std::size_t i = 0; i < sistema->Colonne.size(); ++i) {
        const std::vector<int> numeri = sistema->NumeriColonna(i);
        colonne[0].Aggiungi(static_cast<std::int64_t>(i + 1));
        colonne[1].AggiungiTesto(play::TestoNumeri(numeri));
        for (std::size_t k = 0; k < numeri.size(); ++k) {
            colonne[2 + k].Aggiungi(numeri[k]);
        }
    }
    Tabella tabella(std::move(colonne),
                    [sistema](std::ostream& out) { StampaTabella(out, play::TestoSistema(*sistema)); });
    tabella.AggiungiVoce(VoceIntera("colonne", static_cast<std::int64_t>(sistema->Colonne.size())));
    return tabella;
}

} // namespace

const ComandoStatistico ComandoVerifica{
    "verifica", UsoVerifica,
    "controlla le giocate di FILE sulle estrazioni da P (predefinita l'ultima) per K estrazioni, con i "
    "premi del programma: ogni vincita, poi spesa, vinto e saldo in euro",
    "giocate.txt --inizio 01/08/2026 --colpi 9", CalcolaVerifica, ParametriVerifica};

const ComandoStatistico ComandoSistema{
    "sistema", UsoSistema,
    "il sistema integrale dei numeri L in colonne di C numeri o, con --garanzia G/T, uno ridotto (quando "
    "escono T dei numeri, una colonna ne contiene G)",
    "--numeri 5,12,27,53,61,88 --colonna 3 --garanzia 2/3", CalcolaSistema, ParametriSistema};

} // namespace tables
