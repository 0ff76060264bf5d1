/*
 * Reads and writes draw dates in two text shapes, GG/MM/AAAA and AAAA-MM-GG, using std::chrono
 * calendar dates. The readers check the shape first, then let year_month_day::ok reject days that
 * do not exist. The converters swap the fields by position only, and Oggi reads the local clock.
 */
#include "model/Date.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace model {

namespace {

// It does not check bounds, so every caller must check the text's length first. Any non-digit
// fails the whole read.
bool Cifre(std::string_view testo, std::size_t inizio, std::size_t quante, int& valore) {
    valore = 0;
    for (std::size_t i = inizio; i < inizio + quante; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(testo[i]))) {
            return false;
        }
        valore = valore * 10 + (testo[i] - '0');
    }
    return true;
}

} // namespace

std::optional<std::chrono::year_month_day> LeggiData(std::string_view testo) {
    int g = 0;
    int m = 0;
    int a = 0;
    // The length and separators are tested before Cifre runs, so every index it reads exists.
    if (testo.size() != 10 || testo[2] != '/' || testo[5] != '/' || !Cifre(testo, 0, 2, g) ||
        !Cifre(testo, 3, 2, m) || !Cifre(testo, 6, 4, a)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day data{std::chrono::year{a}, std::chrono::month{static_cast<unsigned>(m)},
                                           std::chrono::day{static_cast<unsigned>(g)}};
    // A well-formed text naming a day that does not exist, such as day 31 of February, is rejected
    // here.
    if (!data.ok()) {
        return std::nullopt;
    }
    return data;
}

std::optional<std::chrono::year_month_day> LeggiDataUtente(std::string_view testo) {
    int g = 0;
    int m = 0;
    int a = 0;
    // The ISO shape is tried first. A text of that shape naming a day that does not exist gives
    // empty without the fallback, because it cannot also have the other shape.
    if (testo.size() == 10 && testo[4] == '-' && testo[7] == '-' && Cifre(testo, 0, 4, a) &&
        Cifre(testo, 5, 2, m) && Cifre(testo, 8, 2, g)) {
        const std::chrono::year_month_day data{std::chrono::year{a},
                                               std::chrono::month{static_cast<unsigned>(m)},
                                               std::chrono::day{static_cast<unsigned>(g)}};
        return data.ok() ? std::optional(data) : std::nullopt;
    }
    return LeggiData(testo);
}

std::chrono::year_month_day Oggi() {
    const std::time_t adesso = std::time(nullptr);
    std::tm locale{};
    // localtime_r fills the broken-down local time. tm_year counts from 1900 and tm_mon from 0,
    // hence the corrections below.
    localtime_r(&adesso, &locale);
    return std::chrono::year{locale.tm_year + 1900} / (locale.tm_mon + 1) / locale.tm_mday;
}

std::string TestoData(std::chrono::year_month_day data) {
    char testo[16];
    std::snprintf(testo, sizeof testo, "%02u/%02u/%04d", static_cast<unsigned>(data.day()),
                  static_cast<unsigned>(data.month()), static_cast<int>(data.year()));
    return testo;
}

std::string TestoDataIso(std::chrono::year_month_day data) {
    char testo[16];
    std::snprintf(testo, sizeof testo, "%04d-%02u-%02u", static_cast<int>(data.year()),
                  static_cast<unsigned>(data.month()), static_cast<unsigned>(data.day()));
    return testo;
}

std::string DataDaIso(std::string_view iso) {
    // Only the length and the separators are checked, not the digits, so "abcd-ef-gh" becomes
    // "gh/ef/abcd".
    if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-') {
        return std::string(iso);
    }
    std::string data;
    data.reserve(10);
    data.append(iso.substr(8, 2)).append("/").append(iso.substr(5, 2)).append("/").append(iso.substr(0, 4));
    return data;
}

std::string DataInIso(std::string_view data) {
    // Like DataDaIso, only the shape is checked: the fields are moved by position without reading
    // them.
    if (data.size() != 10 || data[2] != '/' || data[5] != '/') {
        return std::string(data);
    }
    std::string iso;
    iso.reserve(10);
    iso.append(data.substr(6, 4)).append("-").append(data.substr(3, 2)).append("-").append(data.substr(0, 2));
    return iso;
}

} // namespace model
