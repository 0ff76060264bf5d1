#pragma once

#include "model/Archivio.h"
#include "model/Errore.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace play {

// The built-in rules of a method. A rule names at each draw d the ambata to play next (or none), from the
// draws 1..d only: what it names at d never depends on a later draw.

// `somma`: the number at position Posizione1 (1..5) of wheel Ruota1 and the one at Posizione2 of Ruota2,
// summed with Costante (0..89) on the circle of 90 (91 is 1). A draw where either wheel is missing names
// none.
struct RegolaSomma {
    int Ruota1 = 0;
    int Posizione1 = 1;
    int Ruota2 = 0;
    int Posizione2 = 2;
    int Costante = 0;
    friend bool operator==(const RegolaSomma&, const RegolaSomma&) = default;
};

// `ritardatario`: the number with the longest delay on the wheel at d, the delays counted from draw 1 of
// the archive (a number never drawn counts from draw 1; ties go to the smaller number). A draw where the
// wheel is missing names none.
struct RegolaRitardatario {
    int Ruota = 0;
    friend bool operator==(const RegolaRitardatario&, const RegolaRitardatario&) = default;
};

using RegolaMetodo = std::variant<RegolaSomma, RegolaRitardatario>;

inline constexpr int CostanteMassima = 89;

// A method that cannot be checked as written; the message says what is wrong, in Italian.
class ErroreMetodo : public model::Errore {
public:
    using model::Errore::Errore;
};

// Empty when the rule names existing wheels and positions and a constant 0..89; otherwise what is wrong.
std::string ControllaRegola(const RegolaMetodo& regola);

// The ambata the rule names at each draw 1..fine: element d, 0 for none (element 0 is never a draw).
// The ritardatario carries the delays forward draw by draw, in one walk of the archive.
std::vector<int> AmbateRegola(const model::Archivio& archivio, const RegolaMetodo& regola, int fine);

// A wheel code BA..NZ (any case); throws ErroreMetodo for anything else.
int LeggiRuotaMetodo(std::string_view sigla);
// The two places of `somma` as "W1:P1,W2:P2" ("BA:1,NA:2"), the constant aside; throws ErroreMetodo.
RegolaSomma LeggiPostiSomma(std::string_view testo, int costante);

// "somma BA 1 + NA 2 + 0", "ritardatario di Bari": the rule in a few words, for titles.
std::string DescriviRegola(const RegolaMetodo& regola);

} // namespace play
