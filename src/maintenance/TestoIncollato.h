#pragma once

#include "maintenance/ControlloEstrazione.h"

#include <optional>
#include <string>
#include <string_view>

namespace maintenance {

// A draw read from a pasted text (a results page, a newspaper's table, a list of numbers): the 55 boxes
// and, when the text's heading names one day, its date.
struct EstrazioneIncollata {
    Caselle caselle;
    std::optional<std::string> data; // GG/MM/AAAA
};

// A pasted text that cannot be read as one draw; the message names the line or the wheel at fault.
class ErroreTestoIncollato : public model::Errore {
public:
    using model::Errore::Errore;
};

// Reads a pasted draw. A line that names a wheel (its code, RM and RN too, or its name, in any case,
// after an optional "Ruota di") takes the numbers that follow it, on the line or on the lines below; then
// the eleven wheels may come in any order and every other line is text. Without wheel names, the numbers
// are the wheels in order, Bari first, five each. A heading (a date, "n.", a weekday, a month, a year) is
// skipped either way. The draw must have five numbers from 1 to 90 on each of the eleven wheels and pass
// the check of the entry boxes; anything else throws ErroreTestoIncollato.
EstrazioneIncollata LeggiTestoIncollato(std::string_view testo);

} // namespace maintenance
