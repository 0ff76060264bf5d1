/*
 * Counts how often each number was drawn on each wheel at the chosen positions over a range of
 * draws, adds the SEL and TUT totals, and gives what chance expects for each group. A wheel whose
 * first number is outside 1..90 in a draw counts as not drawn in both functions, so the counts and
 * the expectations rest on the same draws.
 */
#include "tools/Presenze.h"

#include <algorithm>

namespace tools {

namespace {

// The draws of the range, brought within the archive.
std::pair<int, int> Intervallo(const model::Archivio& archivio, const ParametriPresenze& p) {
    // A start below 1 becomes 1 and an end past the archive becomes its last draw. A start after
    // the end gives no draws and all zeros.
    return {std::max(1, p.EstrazioneInizio), std::min<int>(p.EstrazioneFine, archivio.NumeroEstrazioni)};
}

} // namespace

ValoriGruppi RicavaPresenzeNumeri(const model::Archivio& archivio, const ParametriPresenze& p) {
    ValoriGruppi presenze{};
    const auto [inizio, fine] = Intervallo(archivio, p);
    for (int d = inizio; d <= fine; ++d) {
        const auto& estrazione = archivio.Estrazioni[static_cast<std::size_t>(d)];
        for (std::size_t w = 0; w < estrazione.size(); ++w) {
            const auto& numeri = estrazione[w];
            if (numeri[0] < 1 || numeri[0] > 90) {
                continue;
            }
            // Position k reads numeri[k - 1]. Slot 0 of PosizioniSelezionate is not used.
            for (std::size_t k = 1; k <= 5; ++k) {
                const int n = numeri[k - 1];
                if (p.PosizioniSelezionate[k] && n >= 1 && n <= 90) {
                    ++presenze[w][static_cast<std::size_t>(n)];
                }
            }
        }
    }
    for (int n = 1; n <= 90; ++n) {
        const auto i = static_cast<std::size_t>(n);
        for (std::size_t w = 0; w < model::NumeroRuote; ++w) {
            if (p.RuoteSelezionate[w]) {
                presenze[GruppoSelezionate][i] += presenze[w][i];
            }
            if (w != model::RuotaNazionale) {
                presenze[GruppoTutte][i] += presenze[w][i];
            }
        }
    }
    return presenze;
}

std::array<double, NumeroGruppi> PresenzeAttese(const model::Archivio& archivio, const ParametriPresenze& p) {
    std::array<int, model::NumeroRuote> estratte{};
    const auto [inizio, fine] = Intervallo(archivio, p);
    for (int d = inizio; d <= fine; ++d) {
        const auto& estrazione = archivio.Estrazioni[static_cast<std::size_t>(d)];
        for (std::size_t w = 0; w < estratte.size(); ++w) {
            if (estrazione[w][0] >= 1 && estrazione[w][0] <= 90) {
                ++estratte[w];
            }
        }
    }
    const auto posizioni = std::count(p.PosizioniSelezionate.begin() + 1, p.PosizioniSelezionate.end(), true);
    std::array<double, NumeroGruppi> attese{};
    for (std::size_t w = 0; w < estratte.size(); ++w) {
        // Each drawn position holds a given number with chance 1/90, so 1.000 draws with 5
        // positions expect 1.000 × 5 / 90 ≈ 55.6.
        attese[w] = static_cast<double>(estratte[w] * posizioni) / 90.0;
        if (p.RuoteSelezionate[w]) {
            attese[GruppoSelezionate] += attese[w];
        }
        if (w != model::RuotaNazionale) {
            attese[GruppoTutte] += attese[w];
        }
    }
    return attese;
}

} // namespace tools
