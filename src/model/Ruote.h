#pragma once

#include <array>
#include <string_view>

namespace model {

// The wheel vocabulary: index 0..10 in the fixed order of the draws, 11 standing for every wheel.
inline constexpr int NumeroRuote = 11;
inline constexpr int RuotaNazionale = 10;
inline constexpr int RuotaTutte = 11;

inline constexpr std::array<std::string_view, 14> NomiRuote{
    "Bari", "Cagliari", "Firenze", "Genova",    "Milano", "Napoli", "Palermo",
    "Roma", "Torino",   "Venezia", "Nazionale", "Tutte",  "",       ""};

inline constexpr std::array<std::string_view, 12> SigleRuote{"BA", "CA", "FI", "GE", "MI", "NA",
                                                             "PA", "RO", "TO", "VE", "NZ", "TU"};

inline constexpr std::array<std::string_view, 11> CampiRuote{"Ba", "Ca", "Fi", "Ge", "Mi", "Na",
                                                             "Pa", "Ro", "To", "Ve", "Nz"};

inline constexpr std::array<std::string_view, 11> NomiRuoteBase{"Bari",   "Cagliari", "Firenze",  "Genova",
                                                                "Milano", "Napoli",   "Palermo",  "Roma",
                                                                "Torino", "Venezia",  "Nazionale"};

// The wheel 0..10 whose code is `sigla` ("BA" … "NZ", in capitals); -1 for anything else, "TU" included.
inline constexpr int RuotaDellaSigla(std::string_view sigla) {
    for (int w = 0; w < NumeroRuote; ++w) {
        if (SigleRuote[static_cast<std::size_t>(w)] == sigla) {
            return w;
        }
    }
    return -1;
}

// The wheel 0..10 a user names: its code (BA … NZ; also RM for Roma and RN for the Nazionale, as the
// official history writes them) or its name ("Roma", "nazionale"), in any letter case; -1 for anything
// else, "TU" and "Tutte" included (each reader decides what "every wheel" means for it).
int RuotaNominata(std::string_view testo);

} // namespace model
