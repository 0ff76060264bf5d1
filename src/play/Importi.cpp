/*
 * Converts money between whole cents and text, and narrows 128-bit sums to the 64-bit cents the
 * tables show.
 */
#include "play/Importi.h"

#include "model/Testo.h"
#include "play/Giocata.h"

#include <limits>

namespace play {

std::int64_t ImportoDellaSomma(Intero128 somma) {
    // Sums are built in 128 bits so they cannot overflow on the way. Only here is the result
    // checked against the 64-bit range, and a negative sum is refused as well.
    if (somma > std::numeric_limits<std::int64_t>::max() || somma < 0) {
        throw ErroreGiocata("le somme della verifica superano " +
                            TestoImporto(std::numeric_limits<std::int64_t>::max()) +
                            " euro, più di quanto il programma sa mostrare: ridurre le puntate, i premi o le "
                            "estrazioni giocate.");
    }
    return static_cast<std::int64_t>(somma);
}

std::string TestoImporto(std::int64_t centesimi) {
    return model::TestoDecimi(centesimi, 2);
}

std::optional<std::int64_t> LeggiImporto(std::string_view testo) {
    // Only spaces and tabs at the two ends are dropped; one between the digits makes the text
    // invalid.
    while (!testo.empty() && (testo.front() == ' ' || testo.front() == '\t')) {
        testo.remove_prefix(1);
    }
    while (!testo.empty() && (testo.back() == ' ' || testo.back() == '\t')) {
        testo.remove_suffix(1);
    }
    // Splits at the first comma or point, so "2.5" gives "2" and "5". A second separator ends up
    // in the decimals and fails the digit check.
    const std::size_t virgola = testo.find_first_of(",.");
    const std::string_view intero = testo.substr(0, virgola);
    const std::string_view decimali =
        virgola == std::string_view::npos ? std::string_view{} : testo.substr(virgola + 1);
    const auto cifre = [](std::string_view s) {
        for (const char c : s) {
            if (c < '0' || c > '9') {
                return false;
            }
        }
        return true;
    };
    // Either side may be empty but not both: ",5" and "3," are read, "." is not. Twelve integer
    // digits keep the result well within 64 bits.
    if ((intero.empty() && decimali.empty()) || intero.size() > 12 || decimali.size() > 2 || !cifre(intero) ||
        !cifre(decimali)) {
        return std::nullopt;
    }
    std::int64_t valore = 0;
    for (const char c : intero) {
        valore = valore * 10 + (c - '0');
    }
    std::int64_t centesimi = 0;
    // Missing decimals count as zeros, so "2.5" gives 2 * 100 + 50 = 250 cents.
    for (std::size_t i = 0; i < 2; ++i) {
        centesimi = centesimi * 10 + (i < decimali.size() ? decimali[i] - '0' : 0);
    }
    return valore * 100 + centesimi;
}

} // namespace play
