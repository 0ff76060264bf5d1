#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace play {

// Amounts with two decimals kept as whole hundredths (euro in cents, a percent in hundredths), read from
// what a user writes and written as the tables show them.

// "1234,56"; "-12,50" below zero.
std::string TestoImporto(std::int64_t centesimi);

// "1", "0,50", "2.5", " 3 ": digits with at most two decimals after a comma or a point; empty for anything
// else (a sign, a thousands separator, a third decimal, more than twelve digits before the decimals).
std::optional<std::int64_t> LeggiImporto(std::string_view testo);

// Whole numbers of 128 bits, for products and sums of money over many bets and draws, which no stake,
// prize and count of draws the program accepts can overflow.
__extension__ typedef __int128 Intero128;

// A sum as the tables show it, in 64-bit cents; past that (or below zero) the check is refused rather than
// shown wrong: throws ErroreGiocata.
std::int64_t ImportoDellaSomma(Intero128 somma);

} // namespace play
