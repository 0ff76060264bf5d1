#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace play {

// The five sorti of a win, from one number (estratto) to five (cinquina): slot k − 1 for sorte k.
inline constexpr int NumeroSorti = 5;
inline constexpr std::array<std::string_view, NumeroSorti> NomiSorti{"Estratto", "Ambo", "Terno", "Quaterna",
                                                                     "Cinquina"};

// What a win pays: for each sorte the prize of one euro staked on one wheel with as many numbers as the
// sorte, in cents, and the withholding taken from every win, in hundredths of a percent. Built with the
// values in force; the user changes them when the law does.
struct TabellaPremi {
    std::array<std::int64_t, NumeroSorti> Premi{1123, 25000, 450000, 12000000, 600000000};
    std::int64_t Ritenuta = 800;
    friend bool operator==(const TabellaPremi&, const TabellaPremi&) = default;
};

// The largest prize per euro (99,999,999.99 euro) and stake on one sorte of a bet (100,000 euro) the
// program accepts: with them every computation stays exact in 64-bit cents.
inline constexpr std::int64_t PremioMassimo = 9'999'999'999;
inline constexpr std::int64_t PuntataMassima = 10'000'000;

// Empty when every prize is from 0 to PremioMassimo and the withholding from 0 to 100%; otherwise what is
// wrong, in Italian.
std::string ControllaTabella(const TabellaPremi& tabella);

// One win: gross and net, in cents.
struct Premio {
    std::int64_t Lordo = 0;
    std::int64_t Netto = 0;
    friend bool operator==(const Premio&, const Premio&) = default;
};

// The win of sorte `sorte` (1..5) with `puntata` cents on it, for a bet on `numeri` numbers and `ruote`
// wheels whose draw on a played wheel holds `presi` of its numbers (presi ≥ sorte):
// puntata × premio × C(presi, sorte) / C(numeri, sorte) / ruote, computed exactly and rounded half up to
// the cent; the net is that gross less the withholding, rounded half up.
Premio CalcolaPremio(const TabellaPremi& tabella, int sorte, std::int64_t puntata, int numeri, int presi,
                     int ruote);

// What chance alone gives back, net, for `puntata` cents on sorte `sorte` in one draw on drawn wheels,
// whatever the numbers and wheels of the bet: puntata × premio × C(5, sorte) / C(90, sorte), less the
// withholding, in cents rounded half up.
std::int64_t NettoAtteso(const TabellaPremi& tabella, int sorte, std::int64_t puntata);

// C(n, k), 0 when k is out of 0..n.
std::int64_t Combinazioni(int n, int k);

} // namespace play
