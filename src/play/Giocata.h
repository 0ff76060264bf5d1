#pragma once

#include "model/Errore.h"
#include "model/Ruote.h"
#include "play/TabellaPremi.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace play {

inline constexpr int MassimoNumeriGiocata = 10;

// A played bet: 1 to 10 different numbers (ascending), the wheels it is played on and the stake on each
// sorte in cents, for the whole bet, all its wheels together: the five classic ones, the estratto
// determinato at its position 1..5, and the ambetto.
struct Giocata {
    std::vector<int> Numeri;
    std::array<bool, model::NumeroRuote> Ruote{};
    std::array<std::int64_t, NumeroSorti> Puntate{};
    std::int64_t Determinato = 0;
    int Posizione = 0; // of the estratto determinato, 1..5; 0 when it is not played
    std::int64_t Ambetto = 0;

    // The wheels written in the bet, drawn or not: the stakes are shared among them.
    int NumeroRuote() const;
    // What one draw of the bet costs: the sum of its stakes.
    std::int64_t Costo() const;
    friend bool operator==(const Giocata&, const Giocata&) = default;
};

// A piece of a bet that cannot be played; the message says what is wrong, in Italian.
class ErroreGiocata : public model::Errore {
public:
    using model::Errore::Errore;
};

// A piece of a bet quoted in a message: at most LunghezzaCitazione characters, control characters and bytes
// that are not UTF-8 text shown as \xNN, so that no file can write on the terminal or flood it.
inline constexpr std::size_t LunghezzaCitazione = 60;
std::string Citato(std::string_view testo);

// The pieces of a bet as a user writes them. Each throws ErroreGiocata.
// "05-53-88" (or with blanks or commas between): 1 to 10 different numbers 1..90, returned ascending.
std::vector<int> LeggiNumeriGiocata(std::string_view testo);
// "BA,NZ", "TU" (the ten classic wheels), "TU,NZ": wheel codes (RM and RN too) or names, any case, each
// at most once.
std::array<bool, model::NumeroRuote> LeggiRuoteGiocata(std::string_view testo);
// "1,50", "2", "0" or empty (no stake), for the sorte `sorte` (1..7).
std::int64_t LeggiPuntata(std::string_view testo, int sorte);
// The same for the stake called `nome` in a message ("puntata 10eLotto …").
std::int64_t LeggiPuntata(std::string_view testo, std::string_view nome);
// "1" to "5", or empty (0) when no position is written.
int LeggiPosizioneDeterminato(std::string_view testo);
// A whole bet: at least one wheel and one stake, no stake on a sorte larger than the numbers played, a
// position with the estratto determinato, at least two numbers with the ambetto.
void ControllaGiocata(const Giocata& giocata);

// "05-53-88".
std::string TestoNumeri(const std::vector<int>& numeri);
// "TU" for the ten classic wheels, then the codes of the others: "TU,NZ", "BA,NZ".
std::string TestoRuote(const std::array<bool, model::NumeroRuote>& ruote);
// "1,50", or "0" for no stake.
std::string TestoPuntata(std::int64_t puntata);

} // namespace play
