/*
 * Produces a fixed, repeatable set of demonstration draws and writes it as a new archive.
 * EstrazioniDimostrative walks every day from Inizio to Fine and keeps only the days
 * GiornoDiEstrazione accepts. For each wheel already in service on that day, it draws five
 * distinct numbers from an urn of 1..90 by a partial shuffle. CreaArchivioDemo passes the rows to
 * ArchivioEstrazioni::Crea with the demonstration mark set, and returns how many draws it wrote.
 */
#include "storage/ArchivioDemo.h"

#include "model/Date.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/FileEstrazioni.h"

#include <chrono>
#include <numeric>
#include <random>

namespace storage {

namespace {

using namespace std::chrono;

constexpr year_month_day Inizio{year{1939}, January, day{7}};
constexpr year_month_day Fine{year{2026}, August, day{22}};
constexpr year_month_day InizioCagliariGenova{year{1939}, July, day{8}};
constexpr year_month_day InizioDueSettimanali{year{1997}, January, day{1}};
constexpr year_month_day InizioTreSettimanali{year{2005}, January, day{1}};
constexpr year_month_day InizioNazionale{year{2005}, May, day{4}};

// Saturdays only until 1996, Wednesday and Saturday from 1997, Tuesday, Thursday and Saturday from 2005.
bool GiornoDiEstrazione(sys_days giorno) {
    const weekday w{giorno};
    // Saturday is tested first because it is a draw day in every period. The later threshold is
    // tested before the earlier one, so from InizioTreSettimanali on, Wednesday is not a draw day.
    if (w == Saturday) {
        return true;
    }
    if (giorno >= sys_days{InizioTreSettimanali}) {
        return w == Tuesday || w == Thursday;
    }
    return giorno >= sys_days{InizioDueSettimanali} && w == Wednesday;
}

} // namespace

std::vector<model::RigaEstrazione> EstrazioniDimostrative() {
    // std::mt19937 produces a sequence fixed by the C++ standard for a given seed, so every run
    // and every platform gets the same draws.
    std::mt19937 generatore(19390107u);
    std::array<int, 90> urna{};
    std::vector<model::RigaEstrazione> estrazioni;
    for (sys_days giorno{Inizio}; giorno <= sys_days{Fine}; giorno += days{1}) {
        if (!GiornoDiEstrazione(giorno)) {
            continue;
        }
        model::RigaEstrazione riga;
        riga.data = model::TestoData(year_month_day{giorno});
        for (int w = 0; w < model::NumeroRuote; ++w) {
            // Wheels 1 and 3, the columns Ca and Ge in the archive's column order, are absent
            // before InizioCagliariGenova. The national wheel is absent before InizioNazionale. An
            // absent wheel keeps its default field in the row.
            const bool assente = (w == 1 || w == 3)           ? giorno < sys_days{InizioCagliariGenova}
                                 : w == model::RuotaNazionale ? giorno < sys_days{InizioNazionale}
                                                              : false;
            if (assente) {
                continue;
            }
            // The urn is refilled with 1..90 for each wheel, because the swaps below leave it
            // shuffled.
            std::iota(urna.begin(), urna.end(), 1);
            std::array<int, 5> numeri{};
            for (int p = 0; p < 5; ++p) {
                // This is a partial Fisher–Yates shuffle: position p swaps with a random position
                // in p..89, so the five numbers are distinct. Example: at p=4 the choice is 4 + r
                // % 86, which lies in 4..89.
                const auto scelta = p + static_cast<int>(generatore() % static_cast<unsigned>(90 - p));
                std::swap(urna[static_cast<std::size_t>(p)], urna[static_cast<std::size_t>(scelta)]);
                numeri[p] = urna[static_cast<std::size_t>(p)];
            }
            riga.ruote[static_cast<std::size_t>(w)] = CampoRuota(numeri);
        }
        estrazioni.push_back(std::move(riga));
    }
    return estrazioni;
}

int CreaArchivioDemo(const std::filesystem::path& percorso, const std::filesystem::path& registro) {
    const auto estrazioni = EstrazioniDimostrative();
    // No progress callback is passed. Crea throws if a file already exists at percorso.
    ArchivioEstrazioni::Crea(percorso, estrazioni, true, {}, registro);
    return static_cast<int>(estrazioni.size());
}

} // namespace storage
