#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tools {

// Generated pairs ("ambetti"): for every two picked numbers, the pairs formed by keeping one and moving
// the other one step up or down on the circle of the 90 numbers.
inline constexpr int MassimoAmbetti = 10; // picks at most
inline constexpr std::string_view IntestazioneNumeriAmbetti = "Prog|Num";
inline constexpr std::string_view IntestazioneAmbetti = " Prog |Coppia|N1  |N2  ";

struct Ambetto {
    int I = 0; // positions 1.. in the list of picks of the two numbers it comes from, I < J
    int J = 0;
    int N1 = 0;
    int N2 = 0;
};

// The pairs of the picks, given in ascending order. For i < j (numbers a, b) the candidates are tried in
// the order (a, b+1), (a, b−1), (b, a+1), (b, a−1); a candidate is left out when its two numbers are
// equal, when it is a pair of two picks, or when it was already listed (in either order).
std::vector<Ambetto> GeneraAmbetti(const std::vector<int>& scelti);

// The result grid: header and one row per pair (Prog, "i-j", N1, N2); with `ordinati` each pair reads
// its smaller number first.
std::vector<std::vector<std::string>> TestoGrigliaAmbetti(const std::vector<Ambetto>& ambetti, bool ordinati);

} // namespace tools
