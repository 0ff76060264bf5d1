/*
 * Checks lotto bets against the archive draw by draw. Each bet is first prepared: a table of its
 * numbers, its ambetto neighbours, its window of draws, and, through Premi, the amount of every
 * possible win. The draws are then walked in ascending order. For each one, every active bet and
 * every played wheel is checked for wins of the sorti, the determinato and the ambetto. Every win
 * updates the totals and the count and goes to `ricevi`, but only the first `tenute` are stored. A
 * bet played until it wins stops after the draw of its first win.
 */
#include "play/VerificaGiocate.h"

#include "model/Date.h"
#include "play/Importi.h"
#include "tools/Circolare.h"

#include <algorithm>
#include <limits>

namespace play {

namespace {

// A bet ready to be checked: its numbers as a table and the draws it plays.
struct Pronta {
    // This points into the `giocate` span, which must outlive the check.
    const GiocataInGioco* giocata = nullptr;
    std::array<bool, 91> numeri{};
    NumeriAmbetto ambetto;
    int inizio = 0;
    // With inizio 0 and fine −1, a default Pronta plays no draw.
    int fine = -1;
    // Set once a bet played until it wins has won, so that later draws skip it.
    bool ferma = false;
};

// The win of each sorte for each count of numbers taken, worked out once for the bet.
PremiGiocata Premi(const Giocata& g, const TabellaPremi& tabella) {
    // Sorti[presi][sorte − 1] holds the win for each count taken from 1 up to min(numbers, 5), and
    // only for sorti with a stake. The other cells stay at {0, 0}. For example, with 3 numbers,
    // 100 cents on ambo, 1 wheel and an ambo prize of 25000: Sorti[2][1] has a gross of 8333 and
    // Sorti[3][1] a gross of 25000.
    PremiGiocata premi{};
    const int numeri = static_cast<int>(g.Numeri.size());
    for (int presi = 1; presi <= std::min(numeri, NumeroSorti); ++presi) {
        for (int sorte = 1; sorte <= presi; ++sorte) {
            const std::int64_t puntata = g.Puntate[static_cast<std::size_t>(sorte - 1)];
            if (puntata > 0) {
                premi.Sorti[static_cast<std::size_t>(presi)][static_cast<std::size_t>(sorte - 1)] =
                    CalcolaPremio(tabella, sorte, puntata, numeri, presi, g.NumeroRuote());
            }
        }
    }
    // The determinato wins with one number out of `numeri`: 1 winning case over numeri cases.
    if (g.Determinato > 0) {
        premi.Determinato =
            CalcolaQuota(tabella, SorteDeterminato, g.Determinato, 1, numeri, g.NumeroRuote());
    }
    // One amount is worked out per count of ambetti won, from 1 to MassimoAmbettiVinti, each as
    // that many cases over all the bet's combinations.
    const int combinazioni = g.Ambetto > 0 ? CombinazioniAmbetto(g.Numeri) : 0;
    for (int vinte = 1; combinazioni > 0 && vinte <= MassimoAmbettiVinti; ++vinte) {
        premi.Ambetto[static_cast<std::size_t>(vinte)] =
            CalcolaQuota(tabella, SorteAmbetto, g.Ambetto, vinte, combinazioni, g.NumeroRuote());
    }
    return premi;
}

} // namespace

// The neighbour counts are summed and multiplied by the other played numbers. For example, two
// played numbers with four unplayed neighbours in all give 4 × 1 = 4. A neighbour shared by two
// played numbers counts twice.
int CombinazioniAmbetto(const std::vector<int>& numeri) {
    // Each number of an ambo pairs with the neighbours of the other that are not played: every such
    // neighbour once for each played number beside it, with each of the other numbers.
    const NumeriAmbetto ambetto = PreparaAmbetto(numeri);
    int vicini = 0;
    for (const std::uint8_t v : ambetto.Vicini) {
        vicini += v;
    }
    return vicini * (static_cast<int>(numeri.size()) - 1);
}

// All played numbers are marked before any neighbour is counted, so a played number is never a
// neighbour. Vicini counts how many played numbers stand next to each unplayed one.
NumeriAmbetto PreparaAmbetto(const std::vector<int>& numeri) {
    NumeriAmbetto a;
    for (const int n : numeri) {
        a.Giocati[static_cast<std::size_t>(n)] = true;
    }
    for (const int n : numeri) {
        for (const int vicino : {tools::Precedente(n), tools::Successivo(n)}) {
            if (!a.Giocati[static_cast<std::size_t>(vicino)]) {
                ++a.Vicini[static_cast<std::size_t>(vicino)];
            }
        }
    }
    return a;
}

// Because Vicini is zero for played numbers, b is always an unplayed neighbour. Each drawn played
// a adds Vicini[b] pairs, less one when a itself is beside b. Slots outside 1..90 are skipped.
// When a pair counts, coinvolti marks both drawn positions. Coinvolti may be null.
int AmbettiVinti(const NumeriAmbetto& numeri, std::span<const std::int16_t> estratti,
                 std::array<bool, 5>* coinvolti) {
    int vinti = 0;
    for (std::size_t j = 0; j < estratti.size(); ++j) {
        // b, a neighbour of played numbers, pairs with every played number drawn except its own neighbour.
        const int b = estratti[j];
        if (b < 1 || b > 90 || numeri.Vicini[static_cast<std::size_t>(b)] == 0) {
            continue;
        }
        for (std::size_t i = 0; i < estratti.size(); ++i) {
            const int a = estratti[i];
            if (a < 1 || a > 90 || !numeri.Giocati[static_cast<std::size_t>(a)]) {
                continue;
            }
            const int qui = numeri.Vicini[static_cast<std::size_t>(b)] -
                            (a == tools::Precedente(b) || a == tools::Successivo(b) ? 1 : 0);
            if (qui > 0 && coinvolti != nullptr) {
                (*coinvolti)[i] = true;
                (*coinvolti)[j] = true;
            }
            vinti += qui;
        }
    }
    return vinti;
}

EsitoVerifica VerificaGiocate(const model::Archivio& archivio, std::span<const GiocataInGioco> giocate,
                              const TabellaPremi& premi, std::size_t tenute, const RiceviVincita& ricevi) {
    EsitoVerifica esito;
    Intero128 spesa = 0;
    Intero128 lordo = 0;
    Intero128 netto = 0;
    std::vector<Pronta> pronte;
    pronte.reserve(giocate.size());
    esito.Premi.reserve(giocate.size());
    int prima = archivio.NumeroEstrazioni + 1;
    int ultima = 0;
    for (const GiocataInGioco& g : giocate) {
        Pronta p;
        p.giocata = &g;
        for (const int n : g.giocata.Numeri) {
            p.numeri[static_cast<std::size_t>(n)] = true;
        }
        if (g.giocata.Ambetto > 0) {
            p.ambetto = PreparaAmbetto(g.giocata.Numeri);
        }
        // The window starts no earlier than draw 1 and is capped at the last draw in the archive.
        // The end is summed in long long.
        p.inizio = std::max(g.Inizio, 1);
        p.fine = static_cast<int>(
            std::min<long long>(static_cast<long long>(p.inizio) + g.Colpi - 1, archivio.NumeroEstrazioni));
        prima = std::min(prima, p.inizio);
        ultima = std::max(ultima, p.fine);
        pronte.push_back(p);
        // esito.Premi[i], pronte[i] and giocate[i] all refer to the same bet.
        esito.Premi.push_back(Premi(g.giocata, premi));
    }
    std::array<Intero128, NumeroPremi> giocato{};
    // Before a sorte existed its stake is neither charged nor won.
    const int primaDeterminato = PrimaEstrazioneDal(archivio, InizioDeterminato);
    const int primaAmbetto = PrimaEstrazioneDal(archivio, InizioAmbetto);
    // A long check of many bets wins hundreds of thousands of times: after the first draws the room for the
    // wins is made once, from their pace so far, rather than grown and copied again and again.
    constexpr int EstrazioniDiStima = 32;
    // Draw by draw, then bet by bet, wheel by wheel and sorte by sorte: the wins come in their order.
    for (int d = prima; d <= ultima; ++d) {
        // The estimate applies only when the span is longer than 64 draws. It scales the wins so
        // far to the whole span and adds a quarter, capped at `tenute`. For example, 1000 wins in
        // the first 32 of 3200 draws give 1000 × 3200 × 5 / 128 = 125000.
        if (d == prima + EstrazioniDiStima && ultima - prima + 1 > 2 * EstrazioniDiStima) {
            const auto stima = esito.Vincite.size() * static_cast<std::size_t>(ultima - prima + 1) * 5 /
                               (4 * static_cast<std::size_t>(EstrazioniDiStima));
            esito.Vincite.reserve(std::min(stima, tenute));
        }
        // The numbers of each wheel ascending, so that those taken come out in order.
        std::array<std::array<std::int16_t, 5>, model::NumeroRuote> estratti =
            archivio.Estrazioni[static_cast<std::size_t>(d)];
        for (auto& ruota : estratti) {
            std::sort(ruota.begin(), ruota.end());
        }
        for (std::size_t i = 0; i < pronte.size(); ++i) {
            Pronta& p = pronte[i];
            if (d < p.inizio || d > p.fine || p.ferma) {
                continue;
            }
            const Giocata& g = p.giocata->giocata;
            const bool determinato = g.Determinato > 0 && d >= primaDeterminato;
            const bool ambetto = g.Ambetto > 0 && d >= primaAmbetto;
            const PremiGiocata& premiGiocata = esito.Premi[i];
            ++esito.Giocate;
            // The stakes on sorti not yet in force are removed from the cost.
            spesa += g.Costo() - (determinato ? 0 : g.Determinato) - (ambetto ? 0 : g.Ambetto);
            // The staked totals per sorte feed NettoAtteso once all draws are done.
            for (std::size_t k = 0; k < NumeroSorti; ++k) {
                giocato[k] += g.Puntate[k];
            }
            giocato[SorteDeterminato - 1] += determinato ? g.Determinato : 0;
            giocato[SorteAmbetto - 1] += ambetto ? g.Ambetto : 0;
            bool vinto = false;
            for (std::size_t w = 0; w < estratti.size(); ++w) {
                if (!g.Ruote[w]) {
                    continue;
                }
                Vincita v{static_cast<std::int32_t>(i) + 1,
                          static_cast<std::int16_t>(d),
                          static_cast<std::int8_t>(w),
                          0,
                          {},
                          0};
                // The ambetto needs, beside a number played, a neighbour of one drawn too.
                bool vicino = false;
                // The wheel is sorted, so Presi collects the taken numbers in ascending order.
                for (const std::int16_t n : estratti[w]) {
                    if (n < 1 || n > 90) {
                        continue;
                    }
                    if (p.numeri[static_cast<std::size_t>(n)]) {
                        v.Presi[v.NumeroPresi++] = static_cast<std::uint8_t>(n);
                    } else {
                        vicino = vicino || p.ambetto.Vicini[static_cast<std::size_t>(n)] > 0;
                    }
                }
                // Every win adds to the totals and the count and is passed to `ricevi`. Only the
                // first `tenute` wins are stored.
                const auto vinci = [&](const Vincita& nuova, const Premio& premio) {
                    lordo += premio.Lordo;
                    netto += premio.Netto;
                    vinto = true;
                    ++esito.NumeroVincite;
                    if (esito.Vincite.size() < tenute) {
                        esito.Vincite.push_back(nuova);
                    }
                    if (ricevi) {
                        ricevi(nuova, premio);
                    }
                };
                // Every sorte up to the count taken that has a stake wins, priced from the row for
                // that count. For example, 3 taken with estratto and ambo staked make two wins.
                for (int sorte = 1; sorte <= v.NumeroPresi; ++sorte) {
                    if (g.Puntate[static_cast<std::size_t>(sorte - 1)] != 0) {
                        v.Sorte = static_cast<std::int8_t>(sorte);
                        vinci(v, premiGiocata.Sorti[v.NumeroPresi][static_cast<std::size_t>(sorte - 1)]);
                    }
                }
                // Posizione − 1 indexes the unsorted archive row, that is, the number drawn in
                // that position.
                if (determinato) {
                    const int n = archivio.Estrazioni[static_cast<std::size_t>(d)][w]
                                                     [static_cast<std::size_t>(g.Posizione - 1)];
                    if (n >= 1 && n <= 90 && p.numeri[static_cast<std::size_t>(n)]) {
                        Vincita nuova = v;
                        nuova.Sorte = SorteDeterminato;
                        nuova.Presi = {static_cast<std::uint8_t>(n)};
                        nuova.NumeroPresi = 1;
                        vinci(nuova, premiGiocata.Determinato);
                    }
                }
                // This is a quick test before counting pairs: it needs one played number taken and
                // one unplayed neighbour drawn. Presi then lists the drawn numbers involved, in
                // sorted order.
                if (ambetto && v.NumeroPresi > 0 && vicino) {
                    std::array<bool, 5> coinvolti{};
                    const int vinti = AmbettiVinti(p.ambetto, estratti[w], &coinvolti);
                    if (vinti > 0) {
                        Vincita nuova = v;
                        nuova.Sorte = SorteAmbetto;
                        nuova.NumeroPresi = 0;
                        for (std::size_t i = 0; i < coinvolti.size(); ++i) {
                            if (coinvolti[i]) {
                                nuova.Presi[nuova.NumeroPresi++] = static_cast<std::uint8_t>(estratti[w][i]);
                            }
                        }
                        nuova.AmbettiVinti = static_cast<std::uint8_t>(vinti);
                        vinci(nuova, premiGiocata.Ambetto[static_cast<std::size_t>(vinti)]);
                    }
                }
            }
            // Stopping is decided after all wheels, so every win of the stopping draw counts.
            p.ferma = vinto && p.giocata->FinoAllaVincita;
        }
    }
    esito.Spesa = ImportoDellaSomma(spesa);
    esito.Lordo = ImportoDellaSomma(lordo);
    esito.Netto = ImportoDellaSomma(netto);
    Intero128 atteso = 0;
    for (int k = 1; k <= NumeroPremi; ++k) {
        // The expected net is summed sorte by sorte from the total staked on each.
        atteso += NettoAtteso(premi, k, ImportoDellaSomma(giocato[static_cast<std::size_t>(k - 1)]));
    }
    esito.NettoAtteso = ImportoDellaSomma(atteso);
    return esito;
}

// This search finds the first draw dated on or after `data`, or NumeroEstrazioni + 1 when there is
// none. For example, with draws 1 to 4 and a date between those of draws 2 and 3, primo ends at 3.
int PrimaEstrazioneDal(const model::Archivio& archivio, std::string_view data) {
    // The dates ascend with the draws: the ISO texts compare as the dates do.
    const std::string cercata = model::DataInIso(data);
    int primo = 1;
    int oltre = archivio.NumeroEstrazioni + 1;
    while (primo < oltre) {
        const int mezzo = primo + (oltre - primo) / 2;
        if (model::DataInIso(archivio.DateEstrazioni[static_cast<std::size_t>(mezzo)]) < cercata) {
            primo = mezzo + 1;
        } else {
            oltre = mezzo;
        }
    }
    return primo;
}

// The column order matches that of TestoVincita.
std::vector<std::string> IntestazioneVincite() {
    return {"Giocata", "Estrazione", "Data", "Ruota", "Sorte", "Presi", "Lordo", "Netto"};
}

// The amount is found again through esito.PremioDi rather than stored with the win.
std::vector<std::string> TestoVincita(const model::Archivio& archivio, const EsitoVerifica& esito,
                                      const Vincita& v) {
    return TestoVincita(archivio, v, esito.PremioDi(v));
}

std::vector<std::string> TestoVincita(const model::Archivio& archivio, const Vincita& v,
                                      const Premio& premio) {
    // Sorte − 1 indexes NomiPremi. The date is looked up by draw number.
    return {std::to_string(v.NumeroGiocata),
            std::to_string(v.Estrazione),
            archivio.DateEstrazioni[static_cast<std::size_t>(v.Estrazione)],
            std::string(model::NomiRuote[static_cast<std::size_t>(v.Ruota)]),
            std::string(NomiPremi[static_cast<std::size_t>(v.Sorte - 1)]),
            TestoNumeri(v.NumeriPresi()),
            TestoImporto(premio.Lordo),
            TestoImporto(premio.Netto)};
}

std::vector<std::vector<std::string>> TestoVincite(const model::Archivio& archivio,
                                                   const EsitoVerifica& esito) {
    std::vector<std::vector<std::string>> righe;
    righe.reserve(esito.Vincite.size() + 1);
    // The header row comes first, followed by the stored wins only, which are at most `tenute`.
    righe.push_back(IntestazioneVincite());
    for (const Vincita& v : esito.Vincite) {
        righe.push_back(TestoVincita(archivio, esito, v));
    }
    return righe;
}

std::vector<std::vector<std::string>> TestoTotali(const EsitoVerifica& esito) {
    // Saldo comes from esito.Saldo().
    return {{"Spesa", TestoImporto(esito.Spesa)},
            {"Vinto lordo", TestoImporto(esito.Lordo)},
            {"Vinto netto", TestoImporto(esito.Netto)},
            {"Saldo", TestoImporto(esito.Saldo())}};
}

} // namespace play
