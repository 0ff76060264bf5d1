#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// The quadrature of four numbers at the corners of a 2 × 2 square: E1 top left, E2 top right, E3 bottom
// left, E4 bottom right. The six pairs, in the order of the summary grid: horizontal 1 (E1 E2), horizontal
// 2 (E3 E4), vertical 1 (E1 E3), vertical 2 (E2 E4), diagonal 1 (E1 E4), diagonal 2 (E2 E3).
inline constexpr std::array<std::array<int, 2>, 6> CoppieQuadratura{
    {{0, 1}, {2, 3}, {0, 2}, {1, 3}, {0, 3}, {1, 2}}};

inline constexpr std::string_view IntestazioneQuadrature =
    "Somma / Distanza            |Elementi|Numeri |Valore";

struct Quadratura {
    std::array<int, 6> Somme{};
    std::array<int, 6> Distanze{};
    int Totale = 0;
};

// The sums, distances and total of the four corners (0 stands for an empty corner).
Quadratura CalcolaQuadratura(const std::array<int, 4>& angoli);

// The number a corner box holds: empty or blanks give 0; a whole number 1..90 gives itself; anything
// else (letters, 0, 91, a number followed by other text) gives nothing.
std::optional<int> LeggiAngolo(std::string_view testo);

// The summary grid: its header and twelve rows (caption, elements, the two corner texts joined by a
// blank, value). With no result, the last two columns stay empty.
std::vector<std::vector<std::string>> TestoGrigliaQuadrature(const std::array<std::string, 4>& testi,
                                                             const std::optional<Quadratura>& risultato);

} // namespace tools
