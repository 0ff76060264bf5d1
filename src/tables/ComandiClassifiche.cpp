// numerario-cli ritardi and presenze: the tables of the ten-most-delayed and the hot-numbers windows.

#include "model/Filtri.h"
#include "model/Testo.h"
#include "tables/Argomenti.h"
#include "tables/ComandiStatistici.h"
#include "tools/Presenze.h"
#include "tools/Ritardi.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace tables {

namespace {

// Usage lines for the usage errors of RichiediPosizionali and for the command declarations.
constexpr std::string_view UsoRitardi =
    "ritardi [--fine P] [--ruote W] [--posizione N] [--crescente] [--solo-numeri L]";
constexpr std::string_view UsoPresenze =
    "presenze [--inizio P] [--fine P] [--ruote W] [--posizione N] [--crescente]";

// --ruote defaults to BA, the value_or used in CalcolaRitardi; the wheels chosen form the SEL
// group of the tables.
constexpr Parametro ParametriRitardi[] = {
    {"--fine", Genere::Posizione, "", "", "l'estrazione finale (predefinita l'ultima)"},
    {"--ruote", Genere::Ruote, "BA", "", "le ruote scelte (SEL)"},
    {"--posizione", Genere::Intero, "", "1..5", "solo il N-esimo estratto"},
    {"--crescente", Genere::Interruttore, "", "", "dal meno ritardato"},
    {"--solo-numeri", Genere::Numeri, "", "", "solo questi numeri"},
};

constexpr Parametro ParametriPresenze[] = {
    {"--inizio", Genere::Posizione, "", "", "l'estrazione iniziale (predefinita la prima)"},
    {"--fine", Genere::Posizione, "", "", "l'estrazione finale (predefinita l'ultima)"},
    {"--ruote", Genere::Ruote, "BA", "", "le ruote scelte (SEL)"},
    {"--posizione", Genere::Intero, "", "1..5", "solo il N-esimo estratto"},
    {"--crescente", Genere::Interruttore, "", "", "dal meno presente"},
};

// The positions looked at: every one, or with --posizione N only the N-th extracted.
std::array<bool, 6> Posizioni(const Opzioni& opzioni) {
    // Without --posizione, 0 is passed to PosizioniDi for every position; with it N must be 1..5,
    // and slot p of the six then marks the p-th extracted.
    const auto testo = opzioni.valore("--posizione");
    return model::PosizioniDi(testo ? LeggiIntero(*testo, 1, 5, "posizione") : 0);
}

// The rankings side by side in the copy layout; one record per group and rank in the records (group
// BA … NZ, SEL or TUT), leaving out the numbers not shown. `valore` gives the figure of a number in a
// group, or nothing when it does not exist.
template <typename Valore>
Tabella TabellaClassifiche(const tools::ValoriGruppi& valori, bool crescente, std::string_view etichetta,
                           const std::string& nomeValore, const std::array<bool, 100>& mostrati,
                           Valore valore) {
    // The four columns grow in step, one record per shown number in each group.
    Colonna ruota = ColonnaRuote();
    Colonna rango = Colonna::Interi("rango", 1);
    Colonna numero = Colonna::Interi("numero", 1);
    Colonna cifra = Colonna::Interi(nomeValore, 4);
    // Groups below NumeroRuote are single wheels; the rest are SEL and TUT, decoded the same way
    // by EstrattoNelGruppo.
    for (int g = 0; g < tools::NumeroGruppi; ++g) {
        const tools::Classifica classifica = tools::Ordina(valori[static_cast<std::size_t>(g)], crescente);
        // The rank is i + 1 over the whole ranking, shown or not, so with --solo-numeri 7,53 the
        // two numbers keep the ranks they hold among all 90.
        for (std::size_t i = 0; i < classifica.size(); ++i) {
            if (mostrati[static_cast<std::size_t>(classifica[i].numero)]) {
                ruota.Aggiungi(g);
                rango.Aggiungi(static_cast<std::int64_t>(i + 1));
                numero.Aggiungi(classifica[i].numero);
                // valore may return nothing, stored as a missing cell.
                cifra.Aggiungi(valore(g, classifica[i]));
            }
        }
    }
    std::vector<Colonna> colonne;
    colonne.push_back(std::move(ruota));
    colonne.push_back(std::move(rango));
    colonne.push_back(std::move(numero));
    colonne.push_back(std::move(cifra));
    // The copy layout is built from all the values with the same mostrati filter, apart from these
    // records.
    return Tabella(std::move(colonne),
                   CopiaDi(tools::TestoTabellaClassifica(valori, crescente, etichetta, mostrati)));
}

// True when number n is among the selected positions of a wheel of group g in draw d.
bool EstrattoNelGruppo(const model::Archivio& archivio, int d, int g, int n,
                       const std::array<bool, model::NumeroRuote>& selezionate,
                       const std::array<bool, 6>& posizioni) {
    // Only the end draw is read, every wheel checked against group g in turn.
    const auto& estrazione = archivio.Estrazioni[static_cast<std::size_t>(d)];
    for (int w = 0; w < model::NumeroRuote; ++w) {
        // Group g below NumeroRuote is that wheel alone; GruppoSelezionate is the chosen wheels;
        // any other group is every wheel but the Nazionale.
        const bool nelGruppo = g < model::NumeroRuote ? w == g
                                                      : (g == tools::GruppoSelezionate
                                                             ? selezionate[static_cast<std::size_t>(w)]
                                                             : w != model::RuotaNazionale);
        if (!nelGruppo) {
            continue;
        }
        // Position p is slot p of posizioni and number p - 1 of the wheel, so with --posizione 2
        // only the second extracted is compared.
        for (int p = 1; p <= 5; ++p) {
            if (posizioni[static_cast<std::size_t>(p)] &&
                estrazione[static_cast<std::size_t>(w)][static_cast<std::size_t>(p - 1)] == n) {
                return true;
            }
        }
    }
    return false;
}

Tabella CalcolaRitardi(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), ParametriRitardi);
    opzioni.RichiediPosizionali(0, UsoRitardi);
    const std::array<bool, 6> posizioni = Posizioni(opzioni);
    const model::Archivio& archivio = r.archivio();
    tools::ParametriRitardi p;
    // --fine defaults to UltimaEstrazione of the archive.
    p.EstrazioneFine = LeggiPosizione(opzioni, "--fine", archivio, archivio.UltimaEstrazione);
    p.RuoteSelezionate = LeggiRuote(opzioni.valore("--ruote").value_or("BA"));
    p.PosizioniSelezionate = posizioni;
    // Every number is shown unless --solo-numeri lists some; then only those are marked, by the
    // number itself as index.
    std::array<bool, 100> mostrati = tools::TuttiINumeri();
    if (const auto numeri = opzioni.valore("--solo-numeri")) {
        mostrati = {};
        for (const int n : LeggiNumeri(*numeri)) {
            mostrati[static_cast<std::size_t>(n)] = true;
        }
    }
    // The engine gives 0 both to a number drawn in the end draw and to one never drawn up to it: only
    // the first has a delay.
    const int fine = std::min<int>(p.EstrazioneFine, archivio.NumeroEstrazioni);
    const auto valore = [&](int g, const tools::Voce& v) -> std::optional<std::int64_t> {
        // A 0 stays only if the number came out in the end draw in that group at a selected
        // position: 7 on BA keeps 0 when BA's end draw holds 7, otherwise its cell is missing.
        if (v.valore == 0 &&
            (fine < 1 || !EstrattoNelGruppo(archivio, fine, g, v.numero, p.RuoteSelezionate, posizioni))) {
            return std::nullopt;
        }
        return v.valore;
    };
    return TabellaClassifiche(tools::RicavaRitardi(archivio, p), opzioni.presente("--crescente"), "Rit",
                              "ritardo", mostrati, valore);
}

Tabella CalcolaPresenze(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), ParametriPresenze);
    opzioni.RichiediPosizionali(0, UsoPresenze);
    const std::array<bool, 6> posizioni = Posizioni(opzioni);
    const model::Archivio& archivio = r.archivio();
    tools::ParametriPresenze p;
    std::tie(p.EstrazioneInizio, p.EstrazioneFine) = LeggiInizioEFine(opzioni, archivio);
    p.RuoteSelezionate = LeggiRuote(opzioni.valore("--ruote").value_or("BA"));
    p.PosizioniSelezionate = posizioni;
    // Presences are given for every number and are never missing.
    return TabellaClassifiche(tools::RicavaPresenzeNumeri(archivio, p), opzioni.presente("--crescente"),
                              "Pre", "presenze", tools::TuttiINumeri(),
                              [](int, const tools::Voce& v) { return std::optional<std::int64_t>(v.valore); });
}

} // namespace

// The declarations of the two commands, with their usage, description, example, builder and
// parameters.
const ComandoStatistico ComandoRitardi{
    "ritardi", UsoRitardi,
    "i ritardi attuali dei 90 numeri su ogni ruota, sulle ruote scelte (SEL) e sulle dieci ruote classiche "
    "(TUT), dal più ritardato",
    "--ruote BA,NA --fine 21/08/2026", CalcolaRitardi, ParametriRitardi};

const ComandoStatistico ComandoPresenze{
    "presenze", UsoPresenze,
    "le presenze dei 90 numeri su ogni ruota in un intervallo di estrazioni, dal più presente",
    "--inizio 7000 --ruote TU", CalcolaPresenze, ParametriPresenze};

} // namespace tables
