#pragma once

#include "storage/ArchivioEstrazioni.h"

#include <string_view>
#include <vector>

namespace maintenance {

// The calendar of one year of draws: one row per month that has draws, in month order, and one column per
// day number that occurs among that year's draws, ascending. A cell holds the weekday of the draw of that
// date (Sunday = 1 .. Saturday = 7) or 0 when there was none.
struct Calendario {
    struct Mese {
        int mese = 0;
        std::vector<int> valori; // one per entry of `giorni`
    };
    int anno = 0;
    std::vector<int> giorni;
    std::vector<Mese> mesi;
};

// Lays the days of a year (in date order, as ArchivioEstrazioni::GiorniDellAnno gives them) out as the
// calendar.
Calendario CalendarioDaiGiorni(int anno,
                               const std::vector<storage::ArchivioEstrazioni::GiornoEstrazione>& giorni);

// The calendar of `anno` read from the archive's view Query_AAMMGG. Throws storage::ErroreDatabase when
// the view is missing.
Calendario CalendarioDellAnno(const storage::ArchivioEstrazioni& archivio, int anno);

// The letter of a weekday 1..7: "D", "L", "M", "m", "G", "V", "S" (Martedì "M", Mercoledì "m"); empty
// for any other value.
std::string_view SiglaGiorno(int settimana);

} // namespace maintenance
