// numerario-cli spia and gruppi: the follow-up of a spy number or ambo, and the delays and frequencies of
// figures, cadences, tens and the groups of the circle.

#include "cli/Argomenti.h"
#include "cli/ComandiStatistici.h"
#include "model/Ruote.h"
#include "tools/CalcoloGruppi.h"
#include "tools/CalcoloSpie.h"

#include <tuple>

namespace cli {

namespace {

// Also serves as the `Uso` of `ComandoSpia`, and appears in the messages about missing options.
constexpr std::string_view UsoSpia = "spia --numeri S[,S2] --ruota W [--bersaglio WL] [--colpi K] "
                                     "[--posizione N] [--inizio P] [--fine P] [--primi N]";
constexpr std::string_view UsoGruppi =
    "gruppi --tipo figure|cadenze|decine|decine-naturali|diametrali|terzine|quintine|sestine|complementari|"
    "simmetrici|vertibili|gemelli [--ruote W] [--inizio P] [--fine P] [--minimo N]";

// Returns the option's value, even when it is empty, or throws a usage error naming the missing
// option.
std::string Obbligatoria(const Opzioni& opzioni, const std::string& nome, std::string_view uso) {
    const auto valore = opzioni.valore(nome);
    if (!valore) {
        throw ErroreUso("manca l'opzione " + nome + " (uso: numerario-cli " + std::string(uso) + ").");
    }
    return *valore;
}

// One wheel: its code (BA..NZ, RM, RN) or name, in any case.
int LeggiRuota(const std::string& testo) {
    // A negative result from `RuotaNominata` means the text names no wheel.
    const int ruota = model::RuotaNominata(testo);
    if (ruota < 0) {
        throw ErroreUso(
            "ruota della spia: \"" + testo +
            "\" non è una ruota (usare una sola sigla: BA, CA, FI, GE, MI, NA, PA, RO, TO, VE o NZ).");
    }
    return ruota;
}

tools::TipoGruppi LeggiTipo(const std::string& testo) {
    // Matching is an exact comparison with each name, in the order of this table.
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
    throw ErroreUso(
        "tipo: \"" + testo +
        "\" non valido: usare figure, cadenze, decine, decine-naturali, diametrali, terzine, quintine, "
        "sestine, complementari, simmetrici, vertibili o gemelli.");
}

// The range of positions --inizio..--fine (default the whole archive), the start not after the end.
Tabella CalcolaSpia(Richiesta& r) {
    // Every option the function reads is listed here.
    const Opzioni opzioni(r.argomenti(), {"--numeri", "--ruota", "--bersaglio", "--colpi", "--posizione",
                                          "--inizio", "--fine", "--primi"});
    opzioni.RichiediPosizionali(0, UsoSpia);
    // Every choice but the range, which needs the archive, is checked before the archive is even opened.
    tools::ParametriSpia p;
    // Both the spy numbers and the spy wheel are required.
    p.Spia = LeggiNumeri(Obbligatoria(opzioni, "--numeri", UsoSpia));
    p.RuotaSpia = LeggiRuota(Obbligatoria(opzioni, "--ruota", UsoSpia));
    if (const auto bersaglio = opzioni.valore("--bersaglio")) {
        // An empty `--bersaglio` is refused here rather than passed to `LeggiRuote`.
        if (bersaglio->empty()) {
            throw ErroreUso(
                "nessuna ruota bersaglio: indicarne almeno una con --bersaglio (per esempio BA,NZ o TU).");
        }
        p.RuoteBersaglio = LeggiRuote(*bersaglio);
    } else {
        // Without `--bersaglio`, the spy's own wheel becomes the target: with `--ruota NA`, only
        // NA's entry is set.
        p.RuoteBersaglio[static_cast<std::size_t>(p.RuotaSpia)] = true;
    }
    // The default number of shots goes through the same 1..`ColpiMassimi` check as a typed value.
    p.Colpi = LeggiIntero(opzioni.valore("--colpi").value_or(std::to_string(tools::ColpiPredefiniti)), 1,
                          tools::ColpiMassimi, "colpi");
    p.Posizione =
        opzioni.valore("--posizione") ? LeggiIntero(*opzioni.valore("--posizione"), 1, 5, "posizione") : 0;
    // By default at most 90 rows are listed.
    const std::size_t primi = LeggiPrimi(opzioni.valore("--primi").value_or("90"));
    // `VerificaSpia` checks how the parameters fit together; a non-empty string is its message.
    if (const std::string errore = tools::VerificaSpia(p); !errore.empty()) {
        throw ErroreUso(errore);
    }

    const model::Archivio& archivio = r.archivio();
    // The start and end can be read only now, because they are resolved against the loaded
    // archive.
    std::tie(p.PosizioneInizio, p.PosizioneFine) = LeggiInizioEFine(opzioni, archivio);
    const tools::RisultatoSpia risultato = tools::CalcolaSpia(archivio, p);
    std::vector<Tabella::Riga> righe;
    // The list stops at whichever comes first, the `primi` limit or the end of the result rows.
    for (std::size_t i = 0; i < risultato.Righe.size() && i < primi; ++i) {
        const tools::RigaSpia& riga = risultato.Righe[i];
        righe.push_back(
            {static_cast<std::int64_t>(i + 1), std::int64_t{riga.Numero},
             std::string(model::NomiRuote[static_cast<std::size_t>(riga.Ruota)]),
             std::int64_t{risultato.Casi}, std::int64_t{riga.Uscite},
             risultato.Casi > 0 ? Cella(DecimaleArrotondato(risultato.Percentuale(riga), 1)) : Cella()});
    }
    // The text layout is copied from `TestoSpia` with the same `primi` limit, so it lists the same
    // rows.
    Tabella tabella({{"Pos", Tipo::Intero},
                     {"Numero", Tipo::Intero},
                     {"Ruota", Tipo::Testo},
                     {"Casi", Tipo::Intero},
                     {"Uscite", Tipo::Intero},
                     {"Percentuale", Tipo::Decimale}},
                    std::move(righe), CopiaDi(tools::TestoSpia(archivio, risultato, primi)));
    // The figures after the table; "-" there is an empty cell here.
    const bool uscita = risultato.UltimaUscita > 0;
    tabella.Riepilogo = {
        {"Casi", std::int64_t{risultato.Casi}},
        {"Percentuale attesa", DecimaleArrotondato(risultato.PercentualeAttesa(), 1)},
        {"Ultima uscita della spia", uscita ? CellaData(archivio.DateEstrazioni[static_cast<std::size_t>(
                                                  archivio.EstrazioneModello(risultato.UltimaUscita))])
                                            : Cella()},
        {"Colpi trascorsi", uscita ? Cella(std::int64_t{risultato.ColpiTrascorsi()}) : Cella()}};
    return tabella;
}

// Reads the type first, because the allowed maximum for `--minimo` depends on it.
Tabella CalcolaGruppi(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), {"--tipo", "--ruote", "--inizio", "--fine", "--minimo"});
    opzioni.RichiediPosizionali(0, UsoGruppi);
    tools::ParametriGruppi p;
    p.Tipo = LeggiTipo(Obbligatoria(opzioni, "--tipo", UsoGruppi));
    // `--minimo` defaults to 1 and may go up to `MinimoMassimo` of the chosen type.
    p.Minimo =
        LeggiIntero(opzioni.valore("--minimo").value_or("1"), 1, tools::MinimoMassimo(p.Tipo), "minimo");
    // Without `--ruote` only BA is used; a given but empty value is refused.
    const std::string testoRuote = opzioni.valore("--ruote").value_or("BA");
    if (testoRuote.empty()) {
        throw ErroreUso("nessuna ruota scelta: indicarne almeno una con --ruote (per esempio BA,NZ o TU).");
    }
    const std::array<bool, model::NumeroRuote> ruote = LeggiRuote(testoRuote);

    const model::Archivio& archivio = r.archivio();
    std::tie(p.PosizioneInizio, p.PosizioneFine) = LeggiInizioEFine(opzioni, archivio);
    const tools::RisultatoGruppi risultato = tools::CalcolaGruppi(archivio, p);
    const auto& gruppi = tools::GruppiDelTipo(p.Tipo);
    std::vector<Tabella::Riga> righe;
    // Rows go group by group and, within each group, through the chosen wheels in wheel order:
    // with two groups and BA,NA they are g1 BA, g1 NA, g2 BA, g2 NA. `Valori` is indexed by group
    // and then by wheel.
    for (std::size_t g = 0; g < gruppi.size(); ++g) {
        for (std::size_t w = 0; w < ruote.size(); ++w) {
            if (ruote[w]) {
                const tools::ValoriGruppo& v = risultato.Valori[g][w];
                righe.push_back({gruppi[g].Nome, std::string(model::NomiRuote[w]),
                                 std::int64_t{v.RitardoAttuale}, std::int64_t{v.RitardoMassimo},
                                 std::int64_t{v.Presenze}, std::int64_t{v.Estratti}});
            }
        }
    }
    // The text layout comes from `TestoGruppi` with the same wheel choice.
    return Tabella({{"Gruppo", Tipo::Testo},
                    {"Ruota", Tipo::Testo},
                    {"Rit.Att", Tipo::Intero},
                    {"Rit.Max", Tipo::Intero},
                    {"Presenze", Tipo::Intero},
                    {"Estratti", Tipo::Intero}},
                   std::move(righe), CopiaDi(tools::TestoGruppi(risultato, ruote)));
}

} // namespace

// Registers the spy command under its name, usage, Italian description and example.
const ComandoStatistico ComandoSpia{
    "spia", UsoSpia,
    "il seguito di una spia (un numero o un ambo sulla ruota W): in quanti casi ogni numero è uscito entro "
    "K colpi, accanto alla percentuale che dà il caso",
    "--numeri 5 --ruota BA --bersaglio BA,NA --colpi 9 --primi 10", CalcolaSpia};

// Registers the groups command; the description also states the `--minimo` limits that
// `MinimoMassimo` enforces.
const ComandoStatistico ComandoGruppi{
    "gruppi", UsoGruppi,
    "ritardo attuale e massimo, presenze ed estratti di figure, cadenze, decine, decine naturali o dei "
    "gruppi "
    "del cerchio (diametrali, terzine, quintine, sestine, complementari, simmetrici, vertibili, gemelli) su "
    "ogni ruota scelta; --minimo fino a 2, o fino ai numeri del gruppo (al massimo 5) per i gruppi del "
    "cerchio",
    "--tipo figure --ruote BA,NA --inizio 7000", CalcolaGruppi};

} // namespace cli
