#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace model {

// How rare a delay is under fair draws: the chance of an item (a number, an ambo, a group) on one wheel in
// one draw, the rarità of a delay as "1 su N", and the record that chance alone gives among many items.

inline constexpr double ProbabilitaNumero = 1.0 / 18.0;

// The chance that at least `minimo` of `numeri` chosen numbers are among the five drawn on a wheel (an ambo
// is 2 of 2: 2/801; a terno 3 of 3: 1/11,748); with `capogioco`, one given number of them must be drawn too.
double ProbabilitaAlmeno(int numeri, int minimo, bool capogioco = false);
// The chance that a number comes out at one of the positions 1..5 marked in `posizioni` of a draw.
double ProbabilitaPosizioni(const std::array<bool, 6>& posizioni);
// The chance that an item of chance p comes out on at least one of `ruote` wheels drawn together.
double ProbabilitaSuRuote(double p, int ruote);

// N of "1 su N" for a delay d: round(1 / (1 − p)^d), held below UnoSuMassimo; none for d ≤ 0.
inline constexpr std::int64_t UnoSuMassimo = 1'000'000'000'000'000;
std::optional<std::int64_t> UnoSu(double p, int ritardo);
// "1 su 6.140" (thousands grouped), "—" for d ≤ 0.
std::string TestoRarita(double p, int ritardo);
std::string TestoUnoSu(std::int64_t n);

// Items of one chance p, `quanti` of them, followed together.
struct ElementiSeguiti {
    double p = 0.0;
    std::int64_t quanti = 0;
};

// The chance that the longest of the current delays of the items reaches `ritardo` by chance alone:
// 1 − Π (1 − (1 − p)^d)^M.
double ProbabilitaRecord(std::span<const ElementiSeguiti> elementi, int ritardo);
// The median of that longest delay, over a range of `estrazioni` draws (a delay never exceeds it): the delay
// that the longest one exceeds half of the time.
int RecordAtteso(std::span<const ElementiSeguiti> elementi, int estrazioni);

// The longest delay a table shows and where: "153 su Bari".
struct RitardoPiuAlto {
    int Ritardo = 0;
    std::string Dove;
};

// A longest delay is called rare when chance alone reaches it less than once in this many times.
inline constexpr std::int64_t SogliaRaro = 20;

// The line under a delays table: "Per puro caso, fra N elementi seguiti su D estrazioni, il ritardo più
// lungo supera R una volta su due: il più alto qui, X su Y, è nella norma" (or "è raro: 1 su K").
// Empty when nothing is followed.
std::string RigaCaso(std::span<const ElementiSeguiti> elementi, int estrazioni, const RitardoPiuAlto& alto);

} // namespace model
