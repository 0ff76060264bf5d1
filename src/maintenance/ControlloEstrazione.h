#pragma once

#include "model/Archivio.h"
#include "model/Errore.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace maintenance {

// The entry boxes of a draw: box 5w + p (1-based) holds position p of wheel w.
inline constexpr int NumeroCaselle = 55;
using Caselle = std::array<std::string, NumeroCaselle>;

// A draw typed in the boxes that cannot be written; the message names the wheel and the fault.
class ErroreEstrazione : public model::Errore {
public:
    using model::Errore::Errore;
};

// The draw dated `data` (GG/MM/AAAA, from 07/01/1939 to tomorrow) as the boxes hold it. A wheel whose five
// boxes are all empty or zero was not drawn and is stored empty; any other wheel must hold five different
// numbers from 1 to 90 and is stored as "05-17-23-61-88". Throws ErroreEstrazione for a date no draw can
// have, on the first faulty wheel, or when no wheel has numbers.
model::RigaEstrazione ComponiEstrazione(const std::string& data, const Caselle& caselle);

// The wheels `riga` leaves empty although the draw before its date in `archivio` has them: more often a
// slip of the keys than a wheel that was not drawn, so the window asks before writing.
std::vector<int> RuoteVuoteDopoLaPrecedente(const model::Archivio& archivio,
                                            const model::RigaEstrazione& riga);
// The question on those wheels: "La ruota di Bari è vuota: salvare comunque?".
std::string DomandaRuoteVuote(const std::vector<int>& ruote);

// The numbers of a pasted text: each run of digits is one number, in order, at most `massimo` of them.
// A date (GG/MM/AAAA, day and month of one or two digits) is skipped: a results page heads its numbers
// with the date of the draw. A run too long to be a number of the draw counts as 999999.
std::vector<int> NumeriDelTesto(std::string_view testo, std::size_t massimo = NumeroCaselle);

// The rules of one entry box, on its text as the box holds it (UTF-16 code units, so lengths count as the
// box counts them).
// The numeric value of a box: its leading digits after any blanks, 0 when there are none, 999999 at most.
int ValoreCasella(std::u16string_view testo);
// What the typing filter leaves of a text: "99" passes untested; a value above 90, a single non-digit or a
// non-digit in second place empties the box; any other text stays as it is.
std::u16string FiltroCasella(std::u16string_view testo);
// The text a box keeps on losing focus: its value in two digits at least; an empty box stays empty.
std::u16string CasellaCompletata(std::u16string_view testo);

} // namespace maintenance
