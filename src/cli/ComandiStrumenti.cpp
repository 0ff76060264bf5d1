// numerario-cli tabellone, trova, quadrature and ambetti: the tables of the analytic table, of find
// numbers, of quadratures and of generated pairs.

#include "cli/Argomenti.h"
#include "cli/ComandiStatistici.h"
#include "search/RitardiTabella.h"
#include "session/Applicazione.h"
#include "tools/CalcoloAmbetti.h"
#include "tools/CalcoloQuadrature.h"
#include "tools/Tabellone.h"

#include <algorithm>
#include <ostream>

namespace cli {

namespace {

// Also the `Uso` of `ComandoTabellone`, printed in its usage errors.
constexpr std::string_view UsoTabellone = "tabellone [--fine P]";
constexpr std::string_view UsoTrova = "trova [--posizione P]";
constexpr std::string_view UsoQuadrature = "quadrature A B C D";
constexpr std::string_view UsoAmbetti = "ambetti N1 N2 … [--ordinati]";

// A number of a quadrature corner or of a pick: a whole number 1..90.
int LeggiNumero(const std::string& testo, const std::string& nome) {
    // `LeggiAngolo` gives no value for text it cannot read; a read value of 0 is refused as well.
    const auto n = tools::LeggiAngolo(testo);
    if (!n || *n == 0) {
        throw ErroreUso(nome + ": \"" + testo + "\" non è un numero da 1 a 90.");
    }
    return *n;
}

// One record per draw walked, end draw first: its date, its distance from the end draw, the value new in
// the walk at each wheel and position (BA1 … NZ5, empty where the window leaves the cell empty), QN.
Tabella CalcolaTabellone(Richiesta& r) {
    // Only `--fine` is accepted, and no positionals.
    const Opzioni opzioni(r.argomenti(), {"--fine"});
    opzioni.RichiediPosizionali(0, UsoTabellone);
    const model::Archivio& archivio = r.archivio();
    // The default end is the last draw in the archive.
    const int fine = LeggiPosizione(opzioni, "--fine", archivio, archivio.UltimaEstrazione);
    const tools::Tabellone tabellone = tools::CostruisciTabellone(archivio, fine);
    std::vector<Colonna> colonne{{"Data", Tipo::Data}, {"Distanza", Tipo::Intero}};
    // After "Data" and "Distanza" come five columns per wheel, named by the wheel code and the
    // position (BA1..BA5, then the next wheel), and finally QN: 2 + 5 × `NumeroRuote` + 1 columns
    // in all. The cells of each row are appended in the order of `t.Valori`, so that order must
    // match these names.
    for (int w = 0; w < model::NumeroRuote; ++w) {
        for (int k = 1; k <= 5; ++k) {
            colonne.push_back(
                {std::string(model::SigleRuote[static_cast<std::size_t>(w)]) + std::to_string(k),
                 Tipo::Intero});
        }
    }
    colonne.push_back({"QN", Tipo::Intero});
    std::vector<Tabella::Riga> righe;
    for (const tools::RigaTabellone& t : tabellone.Righe) {
        Tabella::Riga riga{CellaData(archivio.DateEstrazioni[static_cast<std::size_t>(t.Estrazione)]),
                           std::int64_t{t.Distanza}};
        for (const std::int16_t v : t.Valori) {
            // `CellaVuota` becomes an empty cell instead of a number.
            riga.push_back(
                CellaIntero(v != tools::CellaVuota ? std::optional<std::int64_t>(v) : std::nullopt));
        }
        riga.emplace_back(std::int64_t{t.QN});
        righe.push_back(std::move(riga));
    }
    return Tabella(std::move(colonne), std::move(righe),
                   CopiaDi(tools::TestoTabellone(archivio, tabellone, false)));
}

// One record per number: its delay on each wheel, empty when it was never drawn there.
Tabella CalcolaTrova(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), {"--posizione"});
    opzioni.RichiediPosizionali(0, UsoTrova);
    const model::Archivio& archivio = r.archivio();
    // Without `--posizione`, the delays are computed at `NumeroEstrazioniModello`.
    const int posizione = LeggiPosizione(opzioni, "--posizione", archivio, archivio.NumeroEstrazioniModello);
    const search::RitardiTabella ritardi =
        search::CalcolaRitardiTabella(archivio, posizione, r.applicazione().filtri.PosizioniSelezionate);
    std::vector<Colonna> colonne{{"Numero", Tipo::Intero}};
    for (int w = 0; w < model::NumeroRuote; ++w) {
        colonne.push_back({std::string(model::SigleRuote[static_cast<std::size_t>(w)]), Tipo::Intero});
    }
    std::vector<Tabella::Riga> righe;
    // `Ritardi` is indexed by the number itself, from 1 to 90, with one value per wheel.
    for (int n = 1; n <= 90; ++n) {
        Tabella::Riga riga{std::int64_t{n}};
        for (const std::int16_t v : ritardi.Ritardi[static_cast<std::size_t>(n)]) {
            // `MaiEstratto` becomes an empty cell.
            riga.push_back(
                CellaIntero(v != search::MaiEstratto ? std::optional<std::int64_t>(v) : std::nullopt));
        }
        righe.push_back(std::move(riga));
    }
    return Tabella(std::move(colonne), std::move(righe), CopiaDi(search::TestoRitardiTabella(ritardi)));
}

// The records are the grid's twelve rows, the value as a number; the total follows the table.
Tabella CalcolaQuadrature(Richiesta& r) {
    // No options are accepted; exactly four numbers are required, the corners of the square.
    const Opzioni opzioni(r.argomenti(), {});
    opzioni.RichiediPosizionali(4, UsoQuadrature);
    // These names identify the offending corner in the error message.
    const std::array<std::string, 4> nomi{"E1", "E2", "E3", "E4"};
    std::array<int, 4> angoli{};
    std::array<std::string, 4> testi;
    for (std::size_t i = 0; i < 4; ++i) {
        angoli[i] = LeggiNumero(opzioni.posizionali()[i], nomi[i]);
        // The grid receives the text of the parsed number, not the text as typed.
        testi[i] = std::to_string(angoli[i]);
    }
    const tools::Quadratura q = tools::CalcolaQuadratura(angoli);
    auto griglia = tools::TestoGrigliaQuadrature(testi, q);
    std::vector<Tabella::Riga> righe;
    for (std::size_t i = 0; i < 12; ++i) {
        // Row 0 of the grid is skipped, so rows 1..12 are taken. The first six rows take
        // `Somme[i]` and the next six `Distanze[i - 6]`: row i = 7 takes `Distanze[1]`.
        const auto& celle = griglia[i + 1];
        righe.push_back({celle[0], celle[1], celle[2], std::int64_t{i < 6 ? q.Somme[i] : q.Distanze[i - 6]}});
    }
    std::vector<Voce> riepilogo{{"Totale", std::int64_t{q.Totale}}};
    Tabella tabella({{"Somma / Distanza", Tipo::Testo},
                     {"Elementi", Tipo::Testo},
                     {"Numeri", Tipo::Testo},
                     {"Valore", Tipo::Intero}},
                    std::move(righe), [griglia = std::move(griglia), riepilogo](std::ostream& out) {
                        StampaTabella(out, griglia);
                        StampaRiepilogo(out, riepilogo);
                    });
    tabella.Riepilogo = std::move(riepilogo);
    return tabella;
}

Tabella CalcolaAmbetti(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), {}, {"--ordinati"});
    const auto& posizionali = opzioni.posizionali();
    // The message spells out the limit as 10, while the check uses `tools::MassimoAmbetti`.
    if (posizionali.empty() || posizionali.size() > tools::MassimoAmbetti) {
        throw ErroreUso("servono da 1 a 10 numeri (uso: numerario-cli " + std::string(UsoAmbetti) + ").");
    }
    std::vector<int> scelti;
    for (const std::string& p : posizionali) {
        const int n = LeggiNumero(p, "numero");
        // Duplicates are found after parsing, so a number typed twice is refused with its parsed
        // value.
        if (std::find(scelti.begin(), scelti.end(), n) != scelti.end()) {
            throw ErroreUso("il numero " + std::to_string(n) + " è ripetuto.");
        }
        scelti.push_back(n);
    }
    // The board lists its picks in ascending order.
    std::sort(scelti.begin(), scelti.end());
    auto griglia = tools::TestoGrigliaAmbetti(tools::GeneraAmbetti(scelti), opzioni.presente("--ordinati"));
    std::vector<Tabella::Riga> righe;
    // Row 0 of the grid is skipped; cells 0, 2 and 3 must hold integer text, since `std::stoi`
    // throws otherwise.
    for (std::size_t i = 1; i < griglia.size(); ++i) {
        const auto& celle = griglia[i];
        righe.push_back({std::int64_t{std::stoi(celle[0])}, celle[1], std::int64_t{std::stoi(celle[2])},
                         std::int64_t{std::stoi(celle[3])}});
    }
    return Tabella(
        {{"Prog", Tipo::Intero}, {"Coppia", Tipo::Testo}, {"N1", Tipo::Intero}, {"N2", Tipo::Intero}},
        std::move(righe), CopiaDi(std::move(griglia)));
}

} // namespace

// Registers the analytic-table command; the example passes a date as `--fine`.
const ComandoStatistico ComandoTabellone{
    "tabellone", UsoTabellone,
    "il tabellone analitico: risalendo dall'estrazione finale, dove ogni numero è uscito per l'ultima "
    "volta su ogni ruota e posizione",
    "--fine 21/08/2026", CalcolaTabellone};

const ComandoStatistico ComandoTrova{
    "trova", UsoTrova, "la tabella dei ritardi di Trova numeri: il ritardo di ogni numero su ogni ruota",
    "--posizione 7000", CalcolaTrova};

const ComandoStatistico ComandoQuadrature{"quadrature", UsoQuadrature,
                                          "le somme e le distanze di quattro numeri posti in un quadrato",
                                          "5 53 12 88", CalcolaQuadrature};

const ComandoStatistico ComandoAmbetti{"ambetti", UsoAmbetti,
                                       "gli ambetti: gli ambi vicini a quelli formati dai numeri scelti",
                                       "5 53 12 --ordinati", CalcolaAmbetti};

} // namespace cli
