#pragma once

#include "model/Archivio.h"

#include <chrono>
#include <string>

// The date of a draw typed by hand, as the calendar of the draws sees it: the day proposed for a new draw,
// and what to ask before saving a day off the calendar or after missed draws.
namespace maintenance {

// The next day of the calendar after the archive's last draw; `oggi` when the archive is empty.
std::chrono::year_month_day DataProposta(const model::Archivio& archivio, std::chrono::year_month_day oggi);

// The question before saving a draw dated `data`: the day is not one of the calendar, or draws of the
// calendar are missing between the archive's last and it. Empty when neither is the case.
std::string AvvisoCalendario(const model::Archivio& archivio, std::chrono::year_month_day data);

// The confirmation of a save: "Confermi il salvataggio dell'estrazione del 22/08/2026 (sabato) ?" and the
// eleven wheels with their numbers.
std::string DomandaSalvataggio(const model::RigaEstrazione& riga);

} // namespace maintenance
