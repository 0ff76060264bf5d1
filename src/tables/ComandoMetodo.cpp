// numerario-cli metodo: the back-test of a method, case by case, beside what chance gives.

#include "tables/ComandoMetodo.h"

#include "tables/Argomenti.h"
#include "play/GiocateSalvate.h"
#include "play/RegoleMetodo.h"
#include "session/Applicazione.h"

#include <memory>
#include <ostream>

namespace tables {

namespace {

// Passed to RichiediPosizionali and quoted in the error for a missing --tipo.
constexpr std::string_view UsoMetodo =
    "metodo --tipo somma|ritardatario [--da W1:P1,W2:P2] [--costante C] [--ruota W] [--bersaglio WL] "
    "[--colpi K] [--inizio P] [--fine P]";

// The options of the rule, then those of the play, which verifica_metodo shares.
constexpr Parametro ParametriMetodo[] = {
    {"--tipo", Genere::Scelta, "", "somma|ritardatario", "il metodo (obbligatorio)"},
    {"--da", Genere::Testo, "", "", "W1:P1,W2:P2: i due estratti sommati (metodo somma)"},
    {"--costante", Genere::Intero, "0", "0..89", "la costante sommata (metodo somma)"},
    {"--ruota", Genere::Ruota, "", "", "la ruota del ritardatario (metodo ritardatario)"},
    {"--bersaglio", Genere::Ruote, "BA", "", "le ruote su cui si gioca l'ambata"},
    {"--colpi", Genere::Intero, "9", "1..36", "i colpi di gioco"},
    {"--inizio", Genere::Posizione, "", "", "l'estrazione iniziale (predefinita la prima)"},
    {"--fine", Genere::Posizione, "", "", "l'estrazione finale (predefinita l'ultima)"},
};

// Only whether each named option was given is checked, not its value. The first one given throws
// ErroreUso naming that option and the method type.
void Rifiuta(const Opzioni& opzioni, std::initializer_list<const char*> nomi, const std::string& tipo) {
    for (const char* nome : nomi) {
        if (opzioni.valore(nome)) {
            throw ErroreUso(std::string(nome) + " non vale per il metodo " + tipo + ".");
        }
    }
}

// Comparing the optional with a literal is false when --tipo is absent, so that case falls through
// to the final throw.
play::RegolaMetodo LeggiRegola(const Opzioni& opzioni) {
    const auto tipo = opzioni.valore("--tipo");
    // ErroreMetodo thrown while reading the rule is turned into ErroreUso with the same message.
    try {
        if (tipo == "somma") {
            Rifiuta(opzioni, {"--ruota"}, *tipo);
            const auto da = opzioni.valore("--da");
            if (!da) {
                throw ErroreUso("il metodo somma chiede --da W1:P1,W2:P2 (per esempio --da BA:1,NA:2).");
            }
            const auto costante = opzioni.valore("--costante");
            // An absent --costante gives 0. A given one must lie between 0 and
            // play::CostanteMassima.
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
    // Reached when --tipo is absent or names neither method, and the message differs between the
    // two cases.
    throw ErroreUso(tipo ? "tipo di metodo sconosciuto: \"" + *tipo + "\" (usare somma o ritardatario)."
                         : "manca --tipo (uso: numerario-cli " + std::string(UsoMetodo) + ").");
}

// Where and how long the ambate are played: the choices that need no archive are read before it is opened.
play::ParametriMetodo LeggiGioco(const Opzioni& opzioni, Richiesta& r) {
    // Options that are absent keep the values that play::ParametriMetodo starts with.
    play::ParametriMetodo p;
    if (const auto bersaglio = opzioni.valore("--bersaglio")) {
        // An empty --bersaglio selects no wheel at all. It is not refused here, and
        // ControllaParametri judges it.
        p.Bersaglio = bersaglio->empty() ? std::array<bool, model::NumeroRuote>{} : LeggiRuote(*bersaglio);
    }
    if (const auto colpi = opzioni.valore("--colpi")) {
        // --colpi must lie between 1 and play::MassimoColpiMetodo.
        p.Colpi = LeggiIntero(*colpi, 1, play::MassimoColpiMetodo, "colpi");
    }
    // The archive is obtained only after --bersaglio and --colpi have been read.
    const model::Archivio& archivio = r.archivio();
    p.Inizio = LeggiPosizione(opzioni, "--inizio", archivio, 1);
    p.Fine = LeggiPosizione(opzioni, "--fine", archivio, archivio.UltimaEstrazione);
    // A non-empty text from ControllaParametri is the error message.
    if (const std::string errore = play::ControllaParametri(p, archivio); !errore.empty()) {
        throw ErroreUso(errore);
    }
    return p;
}

// The rule is read before LeggiGioco, so mistakes in the rule are reported before the archive is
// opened.
Tabella CalcolaMetodo(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), ParametriMetodo);
    opzioni.RichiediPosizionali(0, UsoMetodo);
    const play::RegolaMetodo regola = LeggiRegola(opzioni);
    const play::ParametriMetodo p = LeggiGioco(opzioni, r);
    // AmbateRegola is given the end of the range, p.Fine.
    return TabellaMetodo(r, play::AmbateRegola(r.archivio(), regola, p.Fine), p);
}

} // namespace

// Skipping the first four entries leaves only --bersaglio, --colpi, --inizio and --fine, so the
// rule options are not part of this option table. This depends on the order of ParametriMetodo.
play::ParametriMetodo ParametriVerificaMetodo(Richiesta& r) {
    return LeggiGioco(Opzioni(r.argomenti(), std::span(ParametriMetodo).subspan(4)), r);
}

Tabella TabellaMetodo(Richiesta& r, std::span<const int> ambate, const play::ParametriMetodo& p) {
    const model::Archivio& archivio = r.archivio();
    // Held by a shared pointer because the copy-layout lambda keeps it. The prize table comes from
    // the running program.
    const auto esito = std::make_shared<const play::EsitoMetodo>(
        play::VerificaMetodo(archivio, ambate, p, play::LeggiTabellaPremi(r.applicazione().programma())));
    // The case loop fills these columns by position 0 to 4.
    std::vector<Colonna> colonne{Colonna::Interi("caso", 2), Colonna::Interi("estrazione", 2),
                                 Colonna::Date("data"), Colonna::Interi("ambata", 1), Colonna::Interi("esito", 1)};
    for (Colonna& c : colonne) {
        c.Riserva(esito->Casi.size());
    }
    for (std::size_t i = 0; i < esito->Casi.size(); ++i) {
        const play::CasoMetodo& c = esito->Casi[i];
        colonne[0].Aggiungi(static_cast<std::int64_t>(i + 1));
        colonne[1].Aggiungi(c.Estrazione);
        colonne[2].AggiungiData(archivio.DateEstrazioni[static_cast<std::size_t>(c.Estrazione)]);
        colonne[3].Aggiungi(c.Ambata);
        // A Colpo of 0 leaves esito missing.
        colonne[4].Aggiungi(c.Colpo == 0 ? std::nullopt : std::optional<std::int64_t>(c.Colpo));
    }
    // The copy layout's texts are made only when asked for: a rule written in Python is checked over the
    // whole archive at every change.
    Tabella tabella(std::move(colonne), [&archivio, esito](std::ostream& out) {
        // The cases are printed first, then an empty line, then the summary.
        StampaTabella(out, play::TestoCasi(archivio, *esito));
        out << '\n';
        StampaTabella(out, play::TestoRiepilogo(*esito));
    });
    // The figures after the table; "-" there is a missing value here.
    tabella.AggiungiVoce(VoceIntera("numero_casi", static_cast<std::int64_t>(esito->Casi.size())));
    // Each figure comes from esito. The percentage is missing when there are no cases, and the
    // forecast is missing when it is 0.
    tabella.AggiungiVoce(VoceIntera("vinti", esito->Vinti));
    tabella.AggiungiVoce(VoceDecimale(
        "percentuale", esito->Casi.empty() ? std::nullopt : std::optional<std::int64_t>(esito->PercentualeDecimi()),
        1));
    tabella.AggiungiVoce(VoceDecimale("percentuale_attesa", DecimaleArrotondato(esito->PercentualeAttesa, 1), 1));
    tabella.AggiungiVoce(VoceIntera("ritardo_max", esito->RitardoMassimo));
    tabella.AggiungiVoce(VoceIntera("ritardo", esito->RitardoAttuale));
    tabella.AggiungiVoce(VoceDecimale("spesa", esito->Spesa, 2));
    tabella.AggiungiVoce(VoceDecimale("vinto_netto", esito->Netto, 2));
    tabella.AggiungiVoce(VoceDecimale("saldo", esito->Saldo(), 2));
    tabella.AggiungiVoce(VoceIntera(
        "previsione", esito->Previsione == 0 ? std::nullopt : std::optional<std::int64_t>(esito->Previsione)));
    return tabella;
}

const ComandoStatistico ComandoMetodo{
    "metodo", UsoMetodo,
    "la verifica di un metodo (somma di due estratti più C, o ritardatario di W), caso per caso, con ogni "
    "ambata vista solo dalle estrazioni già uscite: casi vinti, ritardi e saldo accanto a ciò che dà il "
    "caso, e la previsione",
    "--tipo somma --da BA:1,NA:2 --costante 10 --bersaglio BA --colpi 9", CalcolaMetodo, ParametriMetodo};

} // namespace tables
