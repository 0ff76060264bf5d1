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

} // namespace model
