// numerario-cli tabellone, trova, quadrature and ambetti: the tables of the analytic table, of find
// numbers, of quadratures and of generated pairs.

#include "model/Rarita.h"
#include "model/Testo.h"
#include "search/RitardiTabella.h"
#include "tables/Argomenti.h"
#include "tables/ColonneRarita.h"
#include "tables/ComandiStatistici.h"
#include "tools/CalcoloAmbetti.h"
#include "tools/CalcoloQuadrature.h"
#include "tools/Tabellone.h"

#include <algorithm>
#include <ostream>

namespace tables {

namespace {

// Usage texts after "numerario-cli "; square brackets mark optional options, and capitals mark
// values.
constexpr std::string_view UsoTabellone = "tabellone [--fine P]";
constexpr std::string_view UsoTrova = "trova [--estrazione P]";
constexpr std::string_view UsoQuadrature = "quadrature A B C D";
// The count of numbers is checked in CalcolaAmbetti against tools::MassimoAmbetti, not by
// RichiediPosizionali.
constexpr std::string_view UsoAmbetti = "ambetti N1 N2 … [--ordinati]";

// A number of a quadrature corner or of a pick: a whole number 1..90.
int LeggiNumero(const std::string& testo, const std::string& nome) {
    // An empty result and a 0 both give the same error, so only the range the message states gets
    // through.
    const auto n = tools::LeggiAngolo(testo);
    if (!n || *n == 0) {
        throw ErroreUso(nome + ": \"" + testo + "\" non è un numero da 1 a 90.");
    }
    return *n;
}

// Each one-row table describes the single option of its command for the help and the completion.
constexpr Parametro ParametriTabellone[] = {
    {"--fine", Genere::Posizione, "", "", "l'estrazione da cui si risale (predefinita l'ultima)"},
};
constexpr Parametro ParametriTrova[] = {
    {"--estrazione", Genere::Posizione, "", "", "l'estrazione mostrata (predefinita l'ultima)"},
};
// A name without "--" describes the plain arguments, here the four corners read by position.
constexpr Parametro ParametriQuadrature[] = {
    {"numeri", Genere::Numero, "", "", "i quattro numeri A B C D"},
};
constexpr Parametro ParametriAmbetti[] = {
    {"numeri", Genere::Numero, "", "", "da 1 a 10 numeri"},
    {"--ordinati", Genere::Interruttore, "", "", "in ordine"},
};

// One record per draw walked, end draw first: its date, its distance from the end draw, the number new in
// the walk at each wheel and position (ba_1 … nz_5, missing where the window leaves the cell empty), qn.
Tabella CalcolaTabellone(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), ParametriTabellone);
    opzioni.RichiediPosizionali(0, UsoTabellone);
    const model::Archivio& archivio = r.archivio();
    // Without --fine the walk starts from archivio.UltimaEstrazione.
    const int fine = LeggiPosizione(opzioni, "--fine", archivio, archivio.UltimaEstrazione);
    const tools::Tabellone tabellone = tools::CostruisciTabellone(archivio, fine);
    // After data and distanza come five columns per wheel, named like ba_1 … ba_5, then qn:
    // NumeroRuote*5+3 columns in all.
    std::vector<Colonna> colonne{Colonna::Date("data"), Colonna::Interi("distanza", 2)};
    for (int w = 0; w < model::NumeroRuote; ++w) {
        for (int k = 1; k <= 5; ++k) {
            colonne.push_back(Colonna::Interi(
                SiglaMinuscola(w) + "_" + std::to_string(k),
                1));
        }
    }
    colonne.push_back(Colonna::Interi("qn", 1));
    // Each row's Valori must run wheel by wheel and position by position in the same order as the
    // columns built above. After the inner loop, c lands on qn only if Valori has exactly
    // NumeroRuote*5 entries.
    for (const tools::RigaTabellone& t : tabellone.Righe) {
        colonne[0].AggiungiData(archivio.DateEstrazioni[static_cast<std::size_t>(t.Estrazione)]);
        colonne[1].Aggiungi(t.Distanza);
        std::size_t c = 2;
        for (const std::int16_t v : t.Valori) {
            // A tools::CellaVuota cell becomes a missing value rather than a number.
            colonne[c++].Aggiungi(v != tools::CellaVuota ? std::optional<std::int64_t>(v) : std::nullopt);
        }
        colonne[c].Aggiungi(t.QN);
    }
    return Tabella(std::move(colonne), CopiaDi(tools::TestoTabellone(archivio, tabellone, false)));
}

// One record per number: its delay on each wheel, missing when it was never drawn there.
Tabella CalcolaTrova(Richiesta& r) {
    // --posizione is the older name of --estrazione.
    const Opzioni opzioni(r.argomenti(), {"--estrazione", "--posizione"});
    opzioni.RichiediPosizionali(0, UsoTrova);
    const model::Archivio& archivio = r.archivio();
    // When both names are given, --estrazione wins and --posizione is ignored.
    const char* nome = opzioni.valore("--estrazione") ? "--estrazione" : "--posizione";
    // The default here is archivio.NumeroEstrazioniModello, not UltimaEstrazione as in tabellone.
    const int posizione = LeggiPosizione(opzioni, nome, archivio, archivio.NumeroEstrazioniModello);
    const search::RitardiTabella ritardi =
        search::CalcolaRitardiTabella(archivio, posizione, r.sorgente().filtri().PosizioniSelezionate);
    std::vector<Colonna> colonne{Colonna::Interi("numero", 1)};
    for (int w = 0; w < model::NumeroRuote; ++w) {
        colonne.push_back(Colonna::Interi(
            "ritardo_" + SiglaMinuscola(w), 2));
    }
    for (int n = 1; n <= 90; ++n) {
        colonne[0].Aggiungi(n);
        std::size_t c = 1;
        // Ritardi is indexed directly by the number 1..90, and each entry holds one delay per
        // wheel in column order.
        for (const std::int16_t v : ritardi.Ritardi[static_cast<std::size_t>(n)]) {
            colonne[c++].Aggiungi(v != search::MaiEstratto ? std::optional<std::int64_t>(v) : std::nullopt);
        }
    }
    // A single probability, from the selected positions of the shared filters, serves every row
    // and every wheel, so the lambda ignores its row.
    const double p = model::ProbabilitaPosizioni(r.sorgente().filtri().PosizioniSelezionate);
    for (int w = 0; w < model::NumeroRuote; ++w) {
        const std::string sigla = SiglaMinuscola(w);
        AffiancaRarita(colonne, "ritardo_" + sigla, "rarita_" + sigla, [p](std::size_t) { return p; });
    }
    return Tabella(std::move(colonne), CopiaDi(search::TestoRitardiTabella(ritardi)));
}

// The records are the grid's twelve rows, the value as a number; the total follows the table.
Tabella CalcolaQuadrature(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), ParametriQuadrature);
    // Exactly four plain arguments are required. Their names E1..E4 appear in LeggiNumero's error
    // messages.
    opzioni.RichiediPosizionali(4, UsoQuadrature);
    const std::array<std::string, 4> nomi{"E1", "E2", "E3", "E4"};
    std::array<int, 4> angoli{};
    std::array<std::string, 4> testi;
    for (std::size_t i = 0; i < 4; ++i) {
        angoli[i] = LeggiNumero(opzioni.posizionali()[i], nomi[i]);
        testi[i] = std::to_string(angoli[i]);
    }
    const tools::Quadratura q = tools::CalcolaQuadratura(angoli);
    auto griglia = tools::TestoGrigliaQuadrature(testi, q);
    std::vector<Colonna> colonne{Colonna::Testi("operazione"), Colonna::Testi("elementi"),
                                 Colonna::Testi("numeri"), Colonna::Interi("valore", 2)};
    // Row 0 of the grid is skipped, so rows 1..12 feed the records.
    for (std::size_t i = 0; i < 12; ++i) {
        const auto& celle = griglia[i + 1];
        for (std::size_t c = 0; c < 3; ++c) {
            colonne[c].AggiungiTesto(celle[c]);
        }
        // The first six values are the sums and the last six the distances: i = 7 reads
        // q.Distanze[1].
        colonne[3].Aggiungi(i < 6 ? q.Somme[i] : q.Distanze[i - 6]);
    }
    const int totale = q.Totale;
    // griglia is moved into the printer only after the loop has read it. The printer writes the
    // grid, then one "Totale" line.
    Tabella tabella(std::move(colonne), [griglia = std::move(griglia), totale](std::ostream& out) {
        StampaTabella(out, griglia);
        out << "Totale\t" << totale << '\n';
    });
    tabella.AggiungiVoce(VoceIntera("totale", totale));
    return tabella;
}

Tabella CalcolaAmbetti(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), ParametriAmbetti);
    const auto& posizionali = opzioni.posizionali();
    // There is no RichiediPosizionali here, because the count varies: it must be
    // 1..tools::MassimoAmbetti.
    if (posizionali.empty() || posizionali.size() > tools::MassimoAmbetti) {
        throw ErroreUso("servono da 1 a 10 numeri (uso: numerario-cli " + std::string(UsoAmbetti) + ").");
    }
    std::vector<int> scelti;
    for (const std::string& p : posizionali) {
        const int n = LeggiNumero(p, "numero");
        // A repeated number is refused, so "5 12 5" throws "il numero 5 è ripetuto.".
        if (std::find(scelti.begin(), scelti.end(), n) != scelti.end()) {
            throw ErroreUso("il numero " + std::to_string(n) + " è ripetuto.");
        }
        scelti.push_back(n);
    }
    // The board lists its picks in ascending order.
    std::sort(scelti.begin(), scelti.end());
    // --ordinati is a switch: only its presence matters.
    auto griglia = tools::TestoGrigliaAmbetti(tools::GeneraAmbetti(scelti), opzioni.presente("--ordinati"));
    std::vector<Colonna> colonne{Colonna::Interi("progressivo", 4), Colonna::Testi("coppia"),
                                 Colonna::Interi("n1", 1), Colonna::Interi("n2", 1)};
    // Starts at 1 to skip the grid's first row. Cells 0, 2 and 3 are parsed back with std::stoi,
    // so they must hold plain integers.
    for (std::size_t i = 1; i < griglia.size(); ++i) {
        const auto& celle = griglia[i];
        colonne[0].Aggiungi(std::stoi(celle[0]));
        colonne[1].AggiungiTesto(celle[1]);
        colonne[2].Aggiungi(std::stoi(celle[2]));
        colonne[3].Aggiungi(std::stoi(celle[3]));
    }
    // The grid is moved into the copy layout only after the records have been read from it.
    return Tabella(std::move(colonne), CopiaDi(std::move(griglia)));
}

} // namespace

// The example uses a date for --fine, which is read as a position like any other.
const ComandoStatistico ComandoTabellone{
    "tabellone", UsoTabellone,
    "il tabellone analitico: risalendo dall'estrazione finale, dove ogni numero è uscito per l'ultima "
    "volta su ogni ruota e posizione",
    "--fine 21/08/2026", CalcolaTabellone, ParametriTabellone};

// The help lists only --estrazione, while CalcolaTrova also accepts --posizione.
const ComandoStatistico ComandoTrova{
    "trova", UsoTrova, "la tabella dei ritardi di Trova numeri: il ritardo di ogni numero su ogni ruota",
    "--estrazione 7000", CalcolaTrova, ParametriTrova};

// The example gives the four corners A B C D in order.
const ComandoStatistico ComandoQuadrature{"quadrature", UsoQuadrature,
                                          "le somme e le distanze di quattro numeri posti in un quadrato",
                                          "5 53 12 88", CalcolaQuadrature, ParametriQuadrature};

// The example passes three numbers together with the --ordinati switch.
const ComandoStatistico ComandoAmbetti{"ambetti", UsoAmbetti,
                                       "gli ambetti: gli ambi vicini a quelli formati dai numeri scelti",
                                       "5 53 12 --ordinati", CalcolaAmbetti, ParametriAmbetti};

} // namespace tables
