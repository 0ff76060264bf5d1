/*
 * Computes the quadrature of four corners through the circular sum and distance helpers. It also
 * reads corner boxes as numbers and builds the twelve-row summary grid, which uses the six pairs
 * twice: sums first, then distances.
 */
#include "tools/CalcoloQuadrature.h"

#include "model/Testo.h"
#include "tools/Circolare.h"

namespace tools {

namespace {

constexpr std::array<std::string_view, 12> Didascalie{
    "Somma orizzontale 1",  "Somma orizzontale 2",  "Somma verticale 1",      "Somma verticale 2",
    "Somma diagonale 1",    "Somma diagonale 2",    "Distanza orizzontale 1", "Distanza orizzontale 2",
    "Distanza verticale 1", "Distanza verticale 2", "Distanza diagonale 1",   "Distanza diagonale 2"};

constexpr std::array<std::string_view, 12> Elementi{"N1+N2", "N3+N4", "N1+N3", "N2+N4", "N1+N4", "N2+N3",
                                                    "N1 N2", "N3 N4", "N1 N3", "N2 N4", "N1 N4", "N2 N3"};

} // namespace

Quadratura CalcolaQuadratura(const std::array<int, 4>& angoli) {
    Quadratura q;
    for (std::size_t i = 0; i < CoppieQuadratura.size(); ++i) {
        const int a = angoli[static_cast<std::size_t>(CoppieQuadratura[i][0])];
        const int b = angoli[static_cast<std::size_t>(CoppieQuadratura[i][1])];
        q.Somme[i] = SommaCircolare(a, b);
        q.Distanze[i] = DistanzaCircolare(a, b);
    }
    // The two pair sums (each up to 180) go to SommaCircolare unreduced.
    q.Totale = SommaCircolare(angoli[0] + angoli[1], angoli[2] + angoli[3]);
    return q;
}

std::optional<int> LeggiAngolo(std::string_view testo) {
    const auto inizio = testo.find_first_not_of(' ');
    if (inizio == std::string_view::npos) {
        // Empty or all-blank text stands for an empty corner.
        return 0;
    }
    // Only spaces are trimmed, from both ends: " 7 " becomes "7".
    testo = testo.substr(inizio, testo.find_last_not_of(' ') - inizio + 1);
    // More than two characters fail, so "090" and "100" are rejected.
    if (testo.size() > 2) {
        return std::nullopt;
    }
    int n = 0;
    for (const char c : testo) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        n = n * 10 + (c - '0');
    }
    // "0" and "00" parse but are rejected here.
    if (n < 1 || n > 90) {
        return std::nullopt;
    }
    return n;
}

std::vector<std::vector<std::string>> TestoGrigliaQuadrature(const std::array<std::string, 4>& testi,
                                                             const std::optional<Quadratura>& risultato) {
    std::vector<std::vector<std::string>> tabella;
    const auto intestazione = model::Dividi(IntestazioneQuadrature, '|');
    tabella.emplace_back(intestazione.begin(), intestazione.end());
    for (std::size_t r = 0; r < 12; ++r) {
        // Rows 0..5 are the sums and rows 6..11 the distances, in the same pair order: row 8 takes
        // pair 2 (E1 E3).
        const auto& coppia = CoppieQuadratura[r % 6];
        std::vector<std::string> riga{std::string(Didascalie[r]), std::string(Elementi[r]), {}, {}};
        if (risultato) {
            // This column joins the corner texts as typed, not the parsed numbers.
            riga[2] =
                testi[static_cast<std::size_t>(coppia[0])] + " " + testi[static_cast<std::size_t>(coppia[1])];
            riga[3] = std::to_string(r < 6 ? risultato->Somme[r] : risultato->Distanze[r - 6]);
        }
        tabella.push_back(std::move(riga));
    }
    return tabella;
}

} // namespace tools
