/*
 * Checks 10eLotto bets against the archive and turns the result into text rows.
 * VerificaDieciELotto finds the draw span covered by all bets and loads it with DieciELottoDi. For
 * each valid draw it marks the twenty numbers and the Extra numbers, then scores every bet whose
 * window contains that draw. PremioPerEuro prices each score from the user's table. Cost, gross
 * and net add up in Intero128 and are narrowed at the end by ImportoDellaSomma. The Testo
 * functions lay out the rows and totals that go with IntestazioneDieciELotto.
 */
#include "play/VerificaDieciELotto.h"

#include "play/Giocata.h"
#include "play/Importi.h"

#include <algorithm>

namespace play {

// The checks run in this order, and the first one that fails throws: the count of numbers (1 to
// MassimoNumeriGiocata), Oro together with Doppio Oro, a stake of zero or less, and the stake
// above PuntataMassima.
void ControllaGiocataDieciELotto(const GiocataDieciELotto& giocata) {
    if (giocata.Numeri.empty() || static_cast<int>(giocata.Numeri.size()) > MassimoNumeriGiocata) {
        throw ErroreGiocata("il 10eLotto si gioca con 1 a 10 numeri.");
    }
    if (giocata.Oro && giocata.DoppioOro) {
        throw ErroreGiocata("Oro e Doppio Oro si giocano l'uno o l'altro, non insieme.");
    }
    if (giocata.Puntata <= 0) {
        throw ErroreGiocata("manca la puntata del 10eLotto.");
    }
    if (giocata.Puntata > PuntataMassima) {
        throw ErroreGiocata("la puntata del 10eLotto supera il massimo.");
    }
}

// `numeri` indexes the row directly, so it must be within 0..10. The row counts as filled when any
// point count in it has a prize.
bool TabellaPremiDieciELotto::Compilata(VocePremioDieciELotto voce, int numeri) const {
    const auto& riga = Premi[static_cast<std::size_t>(voce)][static_cast<std::size_t>(numeri)];
    return std::any_of(riga.begin(), riga.end(), [](const auto& p) { return p.has_value(); });
}

// Only rows for 1 to MassimoNumeriGiocata numbers are examined.
bool TabellaPremiDieciELotto::Vuota() const {
    for (int v = 0; v < NumeroVociDieciELotto; ++v) {
        for (int n = 1; n <= MassimoNumeriGiocata; ++n) {
            if (Compilata(static_cast<VocePremioDieciELotto>(v), n)) {
                return false;
            }
        }
    }
    return true;
}

namespace {

// The gross per euro of the parts a scoring wins, in cents; empty when one of them is not in the table.
std::optional<std::int64_t> PremioPerEuro(const TabellaPremiDieciELotto& tabella, const GiocataDieciELotto& g,
                                          const PuntiDieciELotto& p) {
    // Each part played and scored is added. A cell left empty in a filled row adds 0. A row that
    // is not filled at all makes the whole amount unknown.
    const int n = static_cast<int>(g.Numeri.size());
    std::int64_t totale = 0;
    const auto aggiungi = [&](VocePremioDieciELotto voce, int punti) {
        if (!tabella.Compilata(voce, n)) {
            return false;
        }
        totale += tabella.Premio(voce, n, punti).value_or(0);
        return true;
    };
    // The call is placed before `&& noto` so that it always runs. With the operands the other way
    // round, short-circuiting would skip it once noto was false.
    bool noto = aggiungi(VocePremioDieciELotto::Base, p.Punti);
    if (g.Oro && p.OroPreso) {
        noto = aggiungi(VocePremioDieciELotto::Oro, p.Punti) && noto;
    }
    if (g.DoppioOro && p.DoppioOroPresi > 0) {
        // Two Doppio Oro numbers taken select the row for both, and one selects the row for one.
        // In both cases the row is scored by the points among the 20.
        noto = aggiungi(p.DoppioOroPresi == 2 ? VocePremioDieciELotto::DoppioOroEntrambi
                                              : VocePremioDieciELotto::DoppioOroUno,
                        p.Punti) &&
               noto;
    }
    // The Extra row is scored by the points among the 15 Extra numbers, not by Punti.
    if (g.Extra) {
        noto = aggiungi(VocePremioDieciELotto::Extra, p.PuntiExtra) && noto;
    }
    return noto ? std::optional<std::int64_t>(totale) : std::nullopt;
}

} // namespace

EsitoDieciELotto VerificaDieciELotto(const model::Archivio& archivio,
                                     std::span<const GiocataDieciELottoInGioco> giocate,
                                     const TabellaPremiDieciELotto& tabella, const TabellaPremi& premi) {
    EsitoDieciELotto esito;
    Intero128 spesa = 0;
    Intero128 lordo = 0;
    Intero128 netto = 0;
    // prima starts past the last draw and ultima at 0, so each bet can only narrow the range. The
    // end of each window is summed in long long so that a large Colpi cannot overflow int, and it
    // is capped at NumeroEstrazioni. For example, Inizio 10 and Colpi 5 cover draws 10 to 14.
    int prima = archivio.NumeroEstrazioni + 1;
    int ultima = 0;
    for (const auto& g : giocate) {
        prima = std::min(prima, std::max(g.Inizio, 1));
        ultima = std::max(ultima, static_cast<int>(std::min<long long>(
                                      static_cast<long long>(std::max(g.Inizio, 1)) + g.Colpi - 1,
                                      archivio.NumeroEstrazioni)));
    }
    const SerieDieciELotto serie = DieciELottoDi(archivio, prima, ultima);
    for (std::size_t i = 0; i < serie.Estrazioni.size(); ++i) {
        // A draw with no 10eLotto is neither charged nor scored.
        if (!serie.Valida[i]) {
            continue;
        }
        // Index i of the series maps to archive draw serie.Prima + i.
        const int d = serie.Prima + static_cast<int>(i);
        const EstrazioneDieciELotto& e = serie.Estrazioni[i];
        // These tables are indexed by the number itself, from 1 to 90, and slot 0 is never set.
        std::array<bool, 91> venti{};
        std::array<bool, 91> extra{};
        for (const std::uint8_t n : e.Numeri) {
            venti[n] = true;
        }
        // Only the first NumeroExtra slots of Extra hold drawn numbers.
        for (int k = 0; k < e.NumeroExtra; ++k) {
            extra[e.Extra[static_cast<std::size_t>(k)]] = true;
        }
        for (std::size_t j = 0; j < giocate.size(); ++j) {
            const GiocataDieciELottoInGioco& gg = giocate[j];
            // Each bet checks its own window, again in long long.
            if (d < gg.Inizio ||
                static_cast<long long>(d) > static_cast<long long>(gg.Inizio) + gg.Colpi - 1) {
                continue;
            }
            const GiocataDieciELotto& g = gg.giocata;
            PuntiDieciELotto p;
            p.NumeroGiocata = static_cast<int>(j) + 1;
            p.Estrazione = d;
            for (const int n : g.Numeri) {
                if (venti[static_cast<std::size_t>(n)]) {
                    ++p.Punti;
                    p.Presi.push_back(n);
                }
                // The Oro and Doppio Oro hits are counted whether or not the option was played.
                // PuntiExtra counts only when Extra is played.
                p.OroPreso = p.OroPreso || n == e.Oro();
                p.DoppioOroPresi += (n == e.DoppioOro[0] || n == e.DoppioOro[1]) ? 1 : 0;
                p.PuntiExtra += g.Extra && extra[static_cast<std::size_t>(n)] ? 1 : 0;
            }
            // The full cost is charged for every valid draw in the window, even when the table
            // gives no amount.
            spesa += g.Costo();
            if (const auto perEuro = PremioPerEuro(tabella, g, p)) {
                // Cents × cents per euro.
                p.Vincita = ConRitenuta(premi, (g.Puntata * *perEuro + 50) / 100);
                lordo += p.Vincita->Lordo;
                netto += p.Vincita->Netto;
            } else {
                // The row stays in the result without an amount. The totals then hold only the
                // amounts that are known.
                esito.ImportiCompleti = false;
            }
            esito.Righe.push_back(std::move(p));
        }
    }
    esito.Spesa = ImportoDellaSomma(spesa);
    esito.Lordo = ImportoDellaSomma(lordo);
    esito.Netto = ImportoDellaSomma(netto);
    return esito;
}

// The column order matches that of TestoPuntiDieciELotto.
std::vector<std::string> IntestazioneDieciELotto() {
    return {"Giocata", "Estrazione", "Data",  "Punti", "Presi",
            "Oro",     "Doppio Oro", "Extra", "Lordo", "Netto"};
}

// Spesa is always shown. When any row lacks its amount, the wins show "-", because their sums are
// partial.
std::vector<std::vector<std::string>> TestoTotaliDieciELotto(const EsitoDieciELotto& esito) {
    const auto importo = [&esito](std::int64_t centesimi) {
        return esito.ImportiCompleti ? TestoImporto(centesimi) : std::string("-");
    };
    return {{"Spesa 10eLotto", TestoImporto(esito.Spesa)},
            {"Vinto lordo 10eLotto", importo(esito.Lordo)},
            {"Vinto netto 10eLotto", importo(esito.Netto)}};
}

// The date is looked up by draw number. Lordo and Netto stay empty when the row has no amount.
std::vector<std::string> TestoPuntiDieciELotto(const model::Archivio& archivio, const PuntiDieciELotto& p,
                                               const GiocataDieciELotto& giocata) {
    return {std::to_string(p.NumeroGiocata),
            std::to_string(p.Estrazione),
            archivio.DateEstrazioni[static_cast<std::size_t>(p.Estrazione)],
            std::to_string(p.Punti),
            TestoNumeri(p.Presi),
            p.OroPreso ? "sì" : "no",
            std::to_string(p.DoppioOroPresi),
            giocata.Extra ? std::to_string(p.PuntiExtra) : "-",
            p.Vincita ? TestoImporto(p.Vincita->Lordo) : "",
            p.Vincita ? TestoImporto(p.Vincita->Netto) : ""};
}

} // namespace play
