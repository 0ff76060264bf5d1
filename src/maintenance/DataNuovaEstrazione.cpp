/*
 * Works out the date side of a hand-typed draw from the archive's last date and the draw calendar
 * in model. DataProposta reads the last date of the 1-based DateEstrazioni; AvvisoCalendario
 * gathers up to two warnings (a day off the calendar, then missed draws) and joins them into one
 * question. DomandaSalvataggio builds the final confirmation from the row alone. The window asks
 * these in turn, and a No to any of them stops the save.
 */
#include "maintenance/DataNuovaEstrazione.h"

#include "model/CalendarioEstrazioni.h"
#include "model/Date.h"
#include "model/Testo.h"

#include <algorithm>

namespace maintenance {

namespace {

using namespace std::chrono;

// The missed draws named one by one; beyond these, only how many more.
constexpr std::size_t DateElencate = 5;

} // namespace

year_month_day DataProposta(const model::Archivio& archivio, year_month_day oggi) {
    // The archive's last date is at index NumeroEstrazioni, because the date array is 1-based; an
    // unreadable last date falls back to `oggi` as well.
    if (archivio.NumeroEstrazioni == 0) {
        return oggi;
    }
    const auto ultima =
        model::LeggiData(archivio.DateEstrazioni[static_cast<std::size_t>(archivio.NumeroEstrazioni)]);
    return ultima ? model::ProssimaEstrazionePrevista(*ultima) : oggi;
}

std::string AvvisoCalendario(const model::Archivio& archivio, year_month_day data) {
    std::vector<std::string> avvisi;
    if (!model::GiornoDiEstrazione(data)) {
        // This only chooses how the message words the draw days; whether the day is a draw day is
        // decided by GiornoDiEstrazione. From 7 July 2023 the list includes Friday.
        const bool conVenerdi = sys_days(data) >= sys_days(year{2023} / July / day{7});
        avvisi.push_back("Il " + model::TestoData(data) + " cade di " + std::string(model::NomeGiorno(data)) +
                         ": in quel giorno di norma non c'è estrazione (si estrae " +
                         (conVenerdi ? "il martedì, il giovedì, il venerdì e il sabato)."
                                     : "il martedì, il giovedì e il sabato)."));
    }
    const auto ultima =
        archivio.NumeroEstrazioni > 0
            ? model::LeggiData(archivio.DateEstrazioni[static_cast<std::size_t>(archivio.NumeroEstrazioni)])
            : std::nullopt;
    // Missed draws are counted only for a date after the archive's last; a date on or before it
    // gets no such warning.
    if (ultima && sys_days(data) > sys_days(*ultima)) {
        // Counted in full, named only the first few.
        const auto mancanti = model::EstrazioniPrevisteFra(*ultima, data, 100000);
        if (!mancanti.empty()) {
            std::vector<std::string> date;
            // With 8 missed draws the list holds the first 5 dates and then "altre 3".
            for (std::size_t i = 0; i < mancanti.size() && i < DateElencate; ++i) {
                date.push_back(model::TestoData(mancanti[i]));
            }
            if (mancanti.size() > DateElencate) {
                date.push_back("altre " + std::to_string(mancanti.size() - DateElencate));
            }
            avvisi.push_back((mancanti.size() == 1
                                  ? std::string("Manca 1 estrazione")
                                  : "Mancano " + std::to_string(mancanti.size()) + " estrazioni") +
                             " fra l'ultima dell'archivio (" + model::TestoData(*ultima) +
                             ") e questa: " + model::Elenco(date) + ".");
        }
    }
    if (avvisi.empty()) {
        return {};
    }
    // Each warning takes its own line, and the question closes the text.
    std::string testo;
    for (const auto& a : avvisi) {
        testo += a + "\n";
    }
    return testo + "Salvare comunque?";
}

std::string DomandaSalvataggio(const model::RigaEstrazione& riga) {
    const auto data = model::LeggiData(riga.data);
    std::string testo = "Confermi il salvataggio dell'estrazione del " + riga.data +
                        (data ? " (" + std::string(model::NomeGiorno(*data)) + ")" : std::string()) + " ?\n";
    // Every wheel is listed by its short name, including undrawn ones, which read "non estratta";
    // the dashes of the stored field become spaces.
    for (std::size_t w = 0; w < model::NumeroRuote; ++w) {
        std::string numeri = riga.ruote[w];
        std::replace(numeri.begin(), numeri.end(), '-', ' ');
        testo += '\n';
        testo += model::SigleRuote[w];
        testo += "   ";
        testo += numeri.empty() ? "non estratta" : numeri;
    }
    return testo;
}

} // namespace maintenance
