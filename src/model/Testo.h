#pragma once

#include <string_view>
#include <vector>

namespace model {

// The pieces of a text between separators: "a|b||c" on '|' gives "a", "b", "", "c"; an empty text gives
// one empty piece. The pieces point into `testo`.
inline std::vector<std::string_view> Dividi(std::string_view testo, char separatore) {
    std::vector<std::string_view> parti;
    std::size_t inizio = 0;
    while (true) {
        const std::size_t fine = testo.find(separatore, inizio);
        if (fine == std::string_view::npos) {
            parti.push_back(testo.substr(inizio));
            return parti;
        }
        parti.push_back(testo.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
}

// The words of a text: the runs of characters between separators, empty runs left out; `separatore` tells a
// separator. "5, 12,,90" with ',' and ' ' as separators gives "5", "12", "90". The words point into `testo`.
template <typename Separatore>
std::vector<std::string_view> Parole(std::string_view testo, Separatore separatore) {
    std::vector<std::string_view> parole;
    std::size_t i = 0;
    while (i < testo.size()) {
        if (separatore(testo[i])) {
            ++i;
            continue;
        }
        std::size_t fine = i;
        while (fine < testo.size() && !separatore(testo[fine])) {
            ++fine;
        }
        parole.push_back(testo.substr(i, fine - i));
        i = fine;
    }
    return parole;
}

} // namespace model
