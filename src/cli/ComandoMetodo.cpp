// numerario-cli metodo: the back-test of a method, case by case, beside what chance gives.

#include "cli/ComandoMetodo.h"

#include "cli/Argomenti.h"
#include "play/GiocateSalvate.h"
#include "play/RegoleMetodo.h"
#include "session/Applicazione.h"

#include <memory>
#include <ostream>

namespace cli {

namespace {

// The usage text, also quoted in the error raised when --tipo is missing.
constexpr std::string_view UsoMetodo =
    "metodo --tipo somma|ritardatario [--da W1:P1,W2:P2] [--costante C] [--ruota W] [--bersaglio WL] "
    "[--colpi K] [--inizio P] [--fine P]";

// Throws for the first listed option that was given a value for this method type.
void Rifiuta(const Opzioni& opzioni, std::initializer_list<const char*> nomi, const std::string& tipo) {
    for (const char* nome : nomi) {
        if (opzioni.valore(nome)) {
            throw ErroreUso(std::string(nome) + " non vale per il metodo " + tipo + ".");
        }
    }
}

// A missing --tipo leaves an empty optional, which equals neither name, so it falls through to the
// final error.
play::RegolaMetodo LeggiRegola(const Opzioni& opzioni) {
    const auto tipo = opzioni.valore("--tipo");
    try {
        if (tipo == "somma") {
            // The somma rule takes its places from --da, so --ruota is refused.
            Rifiuta(opzioni, {"--ruota"}, *tipo);
            const auto da = opzioni.valore("--da");
            if (!da) {
                throw ErroreUso("il metodo somma chiede --da W1:P1,W2:P2 (per esempio --da BA:1,NA:2).");
            }
            const auto costante = opzioni.valore("--costante");
            // Without --costante the constant is 0; a given value must lie between 0 and
            // CostanteMassima.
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
                         : "manca --tipo (uso: numerario-cli " + std::string(UsoMetodo) + ").");
}

// Where and how long the ambate are played: the choices that need no archive are read before it is opened.
play::ParametriMetodo LeggiGioco(const Opzioni& opzioni, Richiesta& r) {
    play::ParametriMetodo p;
    if (const auto bersaglio = opzioni.valore("--bersaglio")) {
        // An explicit empty --bersaglio gives all wheels false; without the option the default in
        // p is kept.
        p.Bersaglio = bersaglio->empty() ? std::array<bool, model::NumeroRuote>{} : LeggiRuote(*bersaglio);
    }
    if (const auto colpi = opzioni.valore("--colpi")) {
        // The number of plays must be between 1 and MassimoColpiMetodo.
        p.Colpi = LeggiIntero(*colpi, 1, play::MassimoColpiMetodo, "colpi");
    }
    const model::Archivio& archivio = r.archivio();
    p.Inizio = LeggiPosizione(opzioni, "--inizio", archivio, 1);
    p.Fine = LeggiPosizione(opzioni, "--fine", archivio, archivio.UltimaEstrazione);
    // The range and the play settings are checked together against the archive; any message
    // becomes a usage error.
    if (const std::string errore = play::ControllaParametri(p, archivio); !errore.empty()) {
        throw ErroreUso(errore);
    }
    return p;
}

// The rule is read before the play settings, so rule errors are reported before the archive is
// opened.
Tabella CalcolaMetodo(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), {"--tipo", "--da", "--costante", "--ruota", "--bersaglio", "--colpi",
                                          "--inizio", "--fine"});
    opzioni.RichiediPosizionali(0, UsoMetodo);
    const play::RegolaMetodo regola = LeggiRegola(opzioni);
    const play::ParametriMetodo p = LeggiGioco(opzioni, r);
    // The ambate are computed only up to the last draw of the range.
    return TabellaMetodo(r, play::AmbateRegola(r.archivio(), regola, p.Fine), p);
}

} // namespace

// Accepts only the four play options and no flags; the ambate come from the caller, who passes
// them to TabellaMetodo.
play::ParametriMetodo ParametriVerificaMetodo(Richiesta& r) {
    return LeggiGioco(Opzioni(r.argomenti(), {"--bersaglio", "--colpi", "--inizio", "--fine"}), r);
}

Tabella TabellaMetodo(Richiesta& r, std::span<const int> ambate, const play::ParametriMetodo& p) {
    const model::Archivio& archivio = r.archivio();
    // The prize table is read from the program's settings and used for spending and winnings.
    const auto esito = std::make_shared<const play::EsitoMetodo>(
        play::VerificaMetodo(archivio, ambate, p, play::LeggiTabellaPremi(r.applicazione().programma())));
    // Read on demand: a rule written in Python is checked over the whole archive at every change, and its
    // texts of the copy layout are never asked for.
    Tabella tabella(
        {{"Caso", Tipo::Intero},
         {"Estrazione", Tipo::Intero},
         {"Data", Tipo::Data},
         {"Ambata", Tipo::Intero},
         {"Esito", Tipo::Intero}},
        esito->Casi.size(),
        [&archivio, esito](std::size_t i, Tabella::Riga& riga) {
            const play::CasoMetodo& c = esito->Casi[i];
            // Caso counts from 1; a Colpo of 0 gives an empty Esito cell, otherwise the cell holds
            // the Colpo number.
            riga = {static_cast<std::int64_t>(i + 1), std::int64_t{c.Estrazione},
                    CellaData(archivio.DateEstrazioni[static_cast<std::size_t>(c.Estrazione)]),
                    std::int64_t{c.Ambata}, c.Colpo == 0 ? Cella() : Cella(std::int64_t{c.Colpo})};
        },
        [&archivio, esito](std::ostream& out) {
            // The copy layout is the cases table, then a blank line, then the summary table.
            StampaTabella(out, play::TestoCasi(archivio, *esito));
            out << '\n';
            StampaTabella(out, play::TestoRiepilogo(*esito));
        });
    // The figures after the table; "-" there is an empty cell here.
    tabella.Riepilogo = {
        {"Casi", static_cast<std::int64_t>(esito->Casi.size())},
        {"Vinti", std::int64_t{esito->Vinti}},
        {"Percentuale", esito->Casi.empty() ? Cella() : Cella(Decimale{esito->PercentualeDecimi(), 1})},
        {"Percentuale attesa", DecimaleArrotondato(esito->PercentualeAttesa, 1)},
        {"Ritardo massimo", std::int64_t{esito->RitardoMassimo}},
        {"Ritardo attuale", std::int64_t{esito->RitardoAttuale}},
        {"Spesa", Decimale{esito->Spesa, 2}},
        {"Vinto netto", Decimale{esito->Netto, 2}},
        {"Saldo", Decimale{esito->Saldo(), 2}},
        {"Previsione", esito->Previsione == 0 ? Cella() : Cella(std::int64_t{esito->Previsione})}};
    // With no cases the Percentuale cell is empty; PercentualeDecimi 425 with one decimal prints
    // as 42,5.
    return tabella;
}

// Registers the command; the example plays the sum of two draws plus 10 on Bari for nine draws.
const ComandoStatistico ComandoMetodo{
    "metodo", UsoMetodo,
    "la verifica di un metodo (somma di due estratti più C, o ritardatario di W), caso per caso, con ogni "
    "ambata vista solo dalle estrazioni già uscite: casi vinti, ritardi e saldo accanto a ciò che dà il "
    "caso, e la previsione",
    "--tipo somma --da BA:1,NA:2 --costante 10 --bersaglio BA --colpi 9", CalcolaMetodo};

} // namespace cli
