#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace model {

// Draw dates as texts: GG/MM/AAAA in memory and on screen, AAAA-MM-GG as the database key.

// The calendar date of a GG/MM/AAAA text with two-digit day and month; empty when the text is not
// exactly that form or the day does not exist.
std::optional<std::chrono::year_month_day> LeggiData(std::string_view testo);

// A date as a user writes it: GG/MM/AAAA or AAAA-MM-GG; empty for any other text or a day that does
// not exist.
std::optional<std::chrono::year_month_day> LeggiDataUtente(std::string_view testo);

// Today on this computer's clock, in its time zone.
std::chrono::year_month_day Oggi();

std::string TestoData(std::chrono::year_month_day data);    // GG/MM/AAAA
std::string TestoDataIso(std::chrono::year_month_day data); // AAAA-MM-GG

// AAAA-MM-GG to GG/MM/AAAA and back; texts of another shape are returned unchanged.
std::string DataDaIso(std::string_view iso);
std::string DataInIso(std::string_view data);

} // namespace model
