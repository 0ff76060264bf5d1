/*
 * Matches a wheel typed by a user against the wheel codes and names of Ruote.h, in any letter
 * case. It returns the wheel's index 0..10, or -1 when nothing matches.
 */
#include "model/Ruote.h"

#include <cctype>

namespace model {

namespace {

// Lengths are compared first, then characters one by one; casting to unsigned char keeps
// std::tolower defined for bytes above 127.
bool UgualiSenzaMaiuscole(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

int RuotaNominata(std::string_view testo) {
    // The loop covers indexes 0..10 only, so "TU" and "Tutte" at index 11 never match.
    for (int w = 0; w < NumeroRuote; ++w) {
        const auto i = static_cast<std::size_t>(w);
        if (UgualiSenzaMaiuscole(testo, SigleRuote[i]) || UgualiSenzaMaiuscole(testo, NomiRuoteBase[i])) {
            return w;
        }
    }
    // 7 is Roma's index in SigleRuote and NomiRuoteBase.
    if (UgualiSenzaMaiuscole(testo, "RM")) {
        return 7;
    }
    if (UgualiSenzaMaiuscole(testo, "RN")) {
        return RuotaNazionale;
    }
    return -1;
}

} // namespace model
