// numerario-cli spia and gruppi: the follow-up of a spy number or ambo, and the delays and frequencies of
// figures, cadences, tens and the groups of the circle.

#include "model/Rarita.h"
#include "model/Ruote.h"
#include "tables/Argomenti.h"
#include "tables/ColonneRarita.h"
#include "tables/ComandiStatistici.h"
#include "tools/CalcoloGruppi.h"
#include "tools/CalcoloSpie.h"

#include <algorithm>
#include <tuple>

namespace tables {

namespace {

// Usage text printed after "numerario-cli " in the message Obbligatoria throws and stored as
// ComandoSpia's usage; square brackets mark the optional options.
constexpr std::string_view UsoSpia = "spia --numeri S[,S2] --ruota W [--bersaglio WL] [--colpi K] "
                                     "[--posizione N] [--inizio P] [--fine P] [--primi N]";
constexpr std::string_view UsoGruppi =
    "gruppi --tipo figure|cadenze|decine|decine-naturali|diametrali|terzine|quintine|sestine|complementari|"
    "simmetrici|vertibili|gemelli [--ruote W] [--inizio P] [--fine P] [--minimo N]";

// Each entry gives the option, its kind, its default as text, its range as text and its help line.
// CalcolaSpia writes its fallbacks again with value_or ("90" for --primi, tools::ColpiPredefiniti
// for --colpi), so a default changed here must also change there.
constexpr Parametro ParametriSpia[] = {
    {"--numeri", Genere::Numeri, "", "", "la spia: un numero o un ambo (obbligatoria)"},
    {"--ruota", Genere::Ruota, "", "", "la ruota della spia (obbligatoria)"},
    {"--bersaglio", Genere::Ruote, "", "", "le ruote bersaglio (predefinita quella della spia)"},
    {"--colpi", Genere::Intero, "9", "1..36", "i colpi"},
    {"--posizione", Genere::Intero, "", "1..5", "la spia solo al N-esimo estratto"},
    {"--inizio", Genere::Posizione, "", "", "l'estrazione iniziale (predefinita la prima)"},
    {"--fine", Genere::Posizione, "", "", "l'estrazione finale (predefinita l'ultima)"},
    {"--primi", Genere::Intero, "90", "1..", "quante righe"},
};

// The --tipo choices repeat the names in LeggiTipo's table and in UsoGruppi, so a new type of
// group needs all three. The "BA" default of --ruote is also written again in CalcolaGruppi.
constexpr Parametro ParametriGruppi[] = {
    {"--tipo", Genere::Scelta, "",
     "figure|cadenze|decine|decine-naturali|diametrali|terzine|quintine|sestine|complementari|simmetrici|"
     "vertibili|gemelli",
     "il tipo di gruppi (obbligatorio)"},
    {"--ruote", Genere::Ruote, "BA", "", "le ruote"},
    {"--inizio", Genere::Posizione, "", "", "l'estrazione iniziale (predefinita la prima)"},
    {"--fine", Genere::Posizione, "", "", "l'estrazione finale (predefinita l'ultima)"},
    {"--minimo", Genere::Intero, "1", "1..5",
     "quanti numeri del gruppo fanno un'uscita (fino a 2 per figure, cadenze e decine)"},
};

// Returns the text of a required option, or throws ErroreUso naming it with the whole usage: a
// missing --ruota gives "manca l'opzione --ruota (uso: numerario-cli spia --numeri ...)".
std::string Obbligatoria(const Opzioni& opzioni, const std::string& nome, std::string_view uso) {
    const auto valore = opzioni.valore(nome);
    if (!valore) {
        throw ErroreUso("manca l'opzione " + nome + " (uso: numerario-cli " + std::string(uso) + ").");
    }
    return *valore;
}

// One wheel: its code (BA..NZ, RM, RN) or name, in any case.
int LeggiRuota(const std::string& testo) {
    const int ruota = model::RuotaNominata(testo);
    // A negative result from model::RuotaNominata marks text that names no wheel. The message asks
    // for a single code because the spy sits on exactly one wheel.
    if (ruota < 0) {
        throw ErroreUso(
            "ruota della spia: \"" + testo +
            "\" non è una ruota (usare una sola sigla: BA, CA, FI, GE, MI, NA, PA, RO, TO, VE o NZ).");
    }
    return ruota;
}

// Finds the type by exact, whole-string comparison, so "decine" never matches "decine-naturali".
// Any other text throws with the full list of names.
tools::TipoGruppi LeggiTipo(const std::string& testo) {
    const std::pair<const char*, tools::TipoGruppi> tipi[] = {
        {"figure", tools::TipoGruppi::Figure},
        {"cadenze", tools::TipoGruppi::Cadenze},
        {"decine", tools::TipoGruppi::Decine},
        {"decine-naturali", tools::TipoGruppi::DecineNaturali},
        {"diametrali", tools::TipoGruppi::Diametrali},
        {"terzine", tools::TipoGruppi::Terzine},
        {"quintine", tools::TipoGruppi::Quintine},
        {"sestine", tools::TipoGruppi::Sestine},
        {"complementari", tools::TipoGruppi::Complementari},
        {"simmetrici", tools::TipoGruppi::Simmetrici},
        {"vertibili", tools::TipoGruppi::Vertibili},
        {"gemelli", tools::TipoGruppi::Gemelli}};
    for (const auto& [nome, tipo] : tipi) {
        if (testo == nome) {
            return tipo;
        }
    }
    throw ErroreUso("tipo: \"" + testo +
                    "\" non valido: usare figure, cadenze, decine, decine-naturali, diametrali, terzine, "
                    "quintine, sestine, complementari, simmetrici, vertibili o gemelli.");
}

// The range of positions --inizio..--fine (default the whole archive), the start not after the end.
Tabella CalcolaSpia(Richiesta& r) {
    // Reads the arguments against ParametriSpia, and RichiediPosizionali(0, ...) then refuses any
    // plain argument.
    const Opzioni opzioni(r.argomenti(), ParametriSpia);
    opzioni.RichiediPosizionali(0, UsoSpia);
    // Every choice but the range, which needs the archive, is checked before the archive is even opened.
    tools::ParametriSpia p;
    p.Spia = LeggiNumeri(Obbligatoria(opzioni, "--numeri", UsoSpia));
    p.RuotaSpia = LeggiRuota(Obbligatoria(opzioni, "--ruota", UsoSpia));
    // A --bersaglio given with an empty value is an error, not a fallback. Without --bersaglio,
    // only the spy's own wheel is a target.
    if (const auto bersaglio = opzioni.valore("--bersaglio")) {
        if (bersaglio->empty()) {
            throw ErroreUso(
                "nessuna ruota bersaglio: indicarne almeno una con --bersaglio (per esempio BA,NZ o TU).");
        }
        p.RuoteBersaglio = LeggiRuote(*bersaglio);
    } else {
        // RuoteBersaglio holds one flag per wheel, indexed by the wheel number LeggiRuota
        // returned.
        p.RuoteBersaglio[static_cast<std::size_t>(p.RuotaSpia)] = true;
    }
    // --colpi must lie in 1..tools::ColpiMassimi. Without it, the count is
    // tools::ColpiPredefiniti.
    p.Colpi = LeggiIntero(opzioni.valore("--colpi").value_or(std::to_string(tools::ColpiPredefiniti)), 1,
                          tools::ColpiMassimi, "colpi");
    // Without --posizione this is 0. With it, the value must be 1..5.
    p.Posizione =
        opzioni.valore("--posizione") ? LeggiIntero(*opzioni.valore("--posizione"), 1, 5, "posizione") : 0;
    // --primi caps both the table rows and the copy text that TestoSpia lays out.
    const std::size_t primi = LeggiPrimi(opzioni.valore("--primi").value_or("90"));
    // VerificaSpia returns an empty string when the parameters fit together. Any other text
    // becomes the usage error, still before the archive is loaded.
    if (const std::string errore = tools::VerificaSpia(p); !errore.empty()) {
        throw ErroreUso(errore);
    }

    // The first call to r.archivio() is what loads the source (Richiesta::sorgente), so every
    // error thrown above comes without opening it.
    const model::Archivio& archivio = r.archivio();
    // --inizio and --fine are read only now, because turning them into positions needs the
    // archive.
    std::tie(p.PosizioneInizio, p.PosizioneFine) = LeggiInizioEFine(opzioni, archivio);
    const tools::RisultatoSpia risultato = tools::CalcolaSpia(archivio, p);
    // rango counts from 1, and casi repeats the one total of cases on every row so that each
    // record stands alone.
    std::vector<Colonna> colonne{Colonna::Interi("rango", 2), Colonna::Interi("numero", 1), ColonnaRuote(),
                                 Colonna::Interi("casi", 2),  Colonna::Interi("uscite", 2),
                                 Colonna::Decimali("percentuale", 1)};
    // Stops at whichever is smaller, the rows computed or --primi: with 40 rows and --primi 10,
    // only ranks 1..10 are kept.
    for (std::size_t i = 0; i < risultato.Righe.size() && i < primi; ++i) {
        const tools::RigaSpia& riga = risultato.Righe[i];
        colonne[0].Aggiungi(static_cast<std::int64_t>(i + 1));
        colonne[1].Aggiungi(riga.Numero);
        colonne[2].Aggiungi(riga.Ruota);
        colonne[3].Aggiungi(risultato.Casi);
        colonne[4].Aggiungi(riga.Uscite);
        // With no cases there is no percentage, so the cell is left missing instead of being
        // computed.
        colonne[5].Aggiungi(risultato.Casi > 0
                                ? std::optional<std::int64_t>(DecimaleArrotondato(risultato.Percentuale(riga), 1))
                                : std::nullopt);
    }
    Tabella tabella(std::move(colonne), CopiaDi(tools::TestoSpia(archivio, risultato, primi)));
    // The figures after the table; "-" there is a missing value here.
    const bool uscita = risultato.UltimaUscita > 0;
    tabella.AggiungiVoce(VoceIntera("numero_casi", risultato.Casi));
    tabella.AggiungiVoce(VoceDecimale("percentuale_attesa", DecimaleArrotondato(risultato.PercentualeAttesa(), 1), 1));
    tabella.AggiungiVoce(VoceData("data_ultima_uscita",
                                  uscita ? std::string_view(archivio.DateEstrazioni[static_cast<std::size_t>(
                                               archivio.EstrazioneModello(risultato.UltimaUscita))])
                                         : std::string_view()));
    tabella.AggiungiVoce(VoceIntera(
        "colpi_trascorsi", uscita ? std::optional<std::int64_t>(risultato.ColpiTrascorsi()) : std::nullopt));
    return tabella;
}

Tabella CalcolaGruppi(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), ParametriGruppi);
    opzioni.RichiediPosizionali(0, UsoGruppi);
    tools::ParametriGruppi p;
    p.Tipo = LeggiTipo(Obbligatoria(opzioni, "--tipo", UsoGruppi));
    // The upper bound depends on the type through tools::MinimoMassimo, so "--tipo figure --minimo
    // 3" is refused as out of range.
    p.Minimo =
        LeggiIntero(opzioni.valore("--minimo").value_or("1"), 1, tools::MinimoMassimo(p.Tipo), "minimo");
    // An absent --ruotes falls back to BA, but "--ruote" given with an empty value throws before
    // the archive is opened.
    const std::string testoRuote = opzioni.valore("--ruote").value_or("BA");
    if (testoRuote.empty()) {
        throw ErroreUso("nessuna ruota scelta: indicarne almeno una con --ruote (per esempio BA,NZ o TU).");
    }
    const std::array<bool, model::NumeroRuote> ruote = LeggiRuote(testoRuote);

    const model::Archivio& archivio = r.archivio();
    std::tie(p.PosizioneInizio, p.PosizioneFine) = LeggiInizioEFine(opzioni, archivio);
    // risultato.Valori is indexed [group][wheel] in the same order as GruppiDelTipo lists the
    // groups of that type.
    const tools::RisultatoGruppi risultato = tools::CalcolaGruppi(archivio, p);
    const auto& gruppi = tools::GruppiDelTipo(p.Tipo);
    std::vector<Colonna> colonne{Colonna::Testi("gruppo"),         ColonnaRuote(),
                                 Colonna::Interi("ritardo", 2),     Colonna::Interi("ritardo_max", 2),
                                 Colonna::Interi("presenze", 2),    Colonna::Interi("estratti", 4)};
    // The rows go group by group, with only the chosen wheels inside each group. The probabilita
    // lambda below relies on this order: with two wheels, rows 2 and 3 belong to group 1.
    for (std::size_t g = 0; g < gruppi.size(); ++g) {
        for (std::size_t w = 0; w < ruote.size(); ++w) {
            if (ruote[w]) {
                // A group never out in the range has no delay.
                const tools::ValoriGruppo& v = risultato.Valori[g][w];
                const bool uscito = v.Presenze > 0;
                colonne[0].AggiungiTesto(std::string(gruppi[g].Nome));
                colonne[1].Aggiungi(static_cast<std::int64_t>(w));
                colonne[2].Aggiungi(uscito ? std::optional<std::int64_t>(v.RitardoAttuale) : std::nullopt);
                colonne[3].Aggiungi(uscito ? std::optional<std::int64_t>(v.RitardoMassimo) : std::nullopt);
                colonne[4].Aggiungi(v.Presenze);
                colonne[5].Aggiungi(v.Estratti);
            }
        }
    }
    // The rows run group by group, one per chosen wheel.
    const auto perGruppo = static_cast<std::size_t>(std::count(ruote.begin(), ruote.end(), true));
    // Turns a row index back into its group (riga / perGruppo) and returns
    // model::ProbabilitaAlmeno for that group's size and p.Minimo. All rows of one group share one
    // value.
    const auto probabilita = [&](std::size_t riga) {
        return model::ProbabilitaAlmeno(static_cast<int>(gruppi[riga / perGruppo].Numeri.size()), p.Minimo);
    };
    // Places a rarity column beside each delay column, computed from that delay and the row's
    // probability.
    AffiancaRarita(colonne, "ritardo_max", "rarita_max", probabilita);
    AffiancaRarita(colonne, "ritardo", "rarita", probabilita);
    // The copy layout comes from TestoGruppi with the same wheel flags, so it shows the same
    // wheels as the records.
    return Tabella(std::move(colonne), CopiaDi(tools::TestoGruppi(risultato, ruote)));
}

} // namespace

// Registers spia under its name, usage, description, example, computing function and options. The
// Elenco list in ComandiStatistici.cpp points to this object.
const ComandoStatistico ComandoSpia{
    "spia", UsoSpia,
    "il seguito di una spia (un numero o un ambo sulla ruota W): in quanti casi ogni numero è uscito entro "
    "K colpi, accanto alla percentuale che dà il caso",
    "--numeri 5 --ruota BA --bersaglio BA,NA --colpi 9 --primi 10", CalcolaSpia, ParametriSpia};

// Registers gruppi. Its description states the --minimo limits that tools::MinimoMassimo enforces
// in CalcolaGruppi.
const ComandoStatistico ComandoGruppi{
    "gruppi", UsoGruppi,
    "ritardo attuale e massimo, presenze ed estratti di figure, cadenze, decine, decine naturali o dei "
    "gruppi del cerchio (diametrali, terzine, quintine, sestine, complementari, simmetrici, vertibili, "
    "gemelli) su ogni ruota scelta; --minimo fino a 2, o fino ai numeri del gruppo (al massimo 5) per i "
    "gruppi del cerchio",
    "--tipo figure --ruote BA,NA --inizio 7000", CalcolaGruppi, ParametriGruppi};

} // namespace tables
