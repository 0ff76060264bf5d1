/*
 * Builds the calendar of one year from the archive's list of draw days. The distinct day numbers
 * become the columns, each run of entries in the same month becomes a row, and each cell gets the
 * weekday of that date.
 */
#include "maintenance/Calendario.h"

#include <algorithm>
#include <array>

namespace maintenance {

Calendario CalendarioDaiGiorni(int anno,
                               const std::vector<storage::ArchivioEstrazioni::GiornoEstrazione>& giorni) {
    Calendario c;
    c.anno = anno;
    for (const auto& g : giorni) {
        c.giorni.push_back(g.giorno);
    }
    std::sort(c.giorni.begin(), c.giorni.end());
    c.giorni.erase(std::unique(c.giorni.begin(), c.giorni.end()), c.giorni.end());
    // A new row starts only when the month changes, so the input must come in date order; a month
    // met again after another would get a second row.
    for (const auto& g : giorni) {
        if (c.mesi.empty() || c.mesi.back().mese != g.mese) {
            c.mesi.push_back({g.mese, std::vector<int>(c.giorni.size(), 0)});
        }
        // Binary search among the sorted distinct days: with days {3, 5, 7}, day 5 falls in column
        // 1.
        const auto colonna = std::lower_bound(c.giorni.begin(), c.giorni.end(), g.giorno) - c.giorni.begin();
        c.mesi.back().valori[static_cast<std::size_t>(colonna)] += g.settimana;
    }
    return c;
}

Calendario CalendarioDellAnno(const storage::ArchivioEstrazioni& archivio, int anno) {
    return CalendarioDaiGiorni(anno, archivio.GiorniDellAnno(anno));
}

std::string_view SiglaGiorno(int settimana) {
    static constexpr std::array<std::string_view, 7> Sigle{"D", "L", "M", "m", "G", "V", "S"};
    return settimana >= 1 && settimana <= 7 ? Sigle[static_cast<std::size_t>(settimana - 1)]
                                            : std::string_view{};
}

} // namespace maintenance
