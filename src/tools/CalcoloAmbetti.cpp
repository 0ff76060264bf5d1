/*
 * Builds the generated pairs of up to ten picks and turns them into the text grid the window
 * shows. GeneraAmbetti keeps one symmetric table of marked pairs, holding every pair of picks and
 * every pair already emitted, so later candidates repeating either are dropped.
 * TestoGrigliaAmbetti then numbers the pairs in the order they were produced.
 */
#include "tools/CalcoloAmbetti.h"

#include "model/Testo.h"
#include "tools/Circolare.h"

#include <array>
#include <utility>

namespace tools {

std::vector<Ambetto> GeneraAmbetti(const std::vector<int>& scelti) {
    // Indexed directly by number, so picks must lie in 1..90; both orders are marked so that (x,
    // y) and (y, x) count as one pair.
    std::array<std::array<bool, 91>, 91> segnate{};
    const auto segna = [&](int x, int y) {
        segnate[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
        segnate[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
    };
    const int n = static_cast<int>(scelti.size());
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            segna(scelti[static_cast<std::size_t>(i)], scelti[static_cast<std::size_t>(j)]);
        }
    }
    std::vector<Ambetto> ambetti;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const int a = scelti[static_cast<std::size_t>(i)];
            const int b = scelti[static_cast<std::size_t>(j)];
            const std::array<std::pair<int, int>, 4> candidati{
                {{a, Successivo(b)}, {a, Precedente(b)}, {b, Successivo(a)}, {b, Precedente(a)}}};
            for (const auto& [x, y] : candidati) {
                // Picks 5 and 6 give the candidates (5,7), (5,5), (6,6), (6,4): the two with equal
                // numbers are dropped, and (5,7) would be dropped too were 7 also a pick.
                if (x == y || segnate[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                    continue;
                }
                ambetti.push_back({i + 1, j + 1, x, y});
                segna(x, y);
            }
        }
    }
    return ambetti;
}

std::vector<std::vector<std::string>> TestoGrigliaAmbetti(const std::vector<Ambetto>& ambetti,
                                                          bool ordinati) {
    std::vector<std::vector<std::string>> tabella;
    tabella.reserve(ambetti.size() + 1);
    const auto intestazione = model::Dividi(IntestazioneAmbetti, '|');
    tabella.emplace_back(intestazione.begin(), intestazione.end());
    int prog = 0;
    for (const Ambetto& a : ambetti) {
        // Swapping only changes the printed order; Prog still follows the order of generation.
        const bool scambia = ordinati && a.N1 > a.N2;
        tabella.push_back({std::to_string(++prog), std::to_string(a.I) + "-" + std::to_string(a.J),
                           std::to_string(scambia ? a.N2 : a.N1), std::to_string(scambia ? a.N1 : a.N2)});
    }
    return tabella;
}

} // namespace tools
