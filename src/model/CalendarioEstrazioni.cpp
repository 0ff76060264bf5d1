/*
 * Works out the weekly draw calendar and when its results are out in Italian civil time.
 * GiornoDiEstrazione decides single days, and ProssimaEstrazionePrevista and EstrazioniPrevisteFra
 * step forward through the days it accepts. OraItaliana applies a fixed summer-time rule, which
 * UltimaEstrazioneUscita uses to step back to the last draw whose results have been published.
 * AggiornamentoDovuto compares that day with the archive's last date.
 */
#include "model/CalendarioEstrazioni.h"

#include "model/Date.h"

#include <array>

namespace model {

namespace {

using namespace std::chrono;

// Fridays count as draw days only from this day on.
constexpr year_month_day PrimoVenerdi{year{2023}, July, day{7}};

// Results are out half an hour after the 20:00 draw.
constexpr minutes OraDeiRisultati = hours{20} + minutes{30};

} // namespace

bool GiornoDiEstrazione(year_month_day giorno) {
    const weekday w{sys_days(giorno)};
    if (w == Tuesday || w == Thursday || w == Saturday) {
        return true;
    }
    return w == Friday && sys_days(giorno) >= sys_days(PrimoVenerdi);
}

year_month_day ProssimaEstrazionePrevista(year_month_day giorno) {
    // The search starts the day after `giorno`, so a draw day never returns itself. At most a week
    // of steps is needed.
    sys_days d = sys_days(giorno) + days{1};
    while (!GiornoDiEstrazione(year_month_day(d))) {
        d += days{1};
    }
    return year_month_day(d);
}

std::vector<year_month_day> EstrazioniPrevisteFra(year_month_day dopo, year_month_day prima,
                                                  std::size_t massimo) {
    std::vector<year_month_day> giorni;
    for (year_month_day d = ProssimaEstrazionePrevista(dopo);
         sys_days(d) < sys_days(prima) && giorni.size() < massimo; d = ProssimaEstrazionePrevista(d)) {
        giorni.push_back(d);
    }
    return giorni;
}

local_seconds OraItaliana(sys_seconds istante) {
    // The year comes from the UTC day. The two switches fall at 01:00 UTC on the last Sunday of
    // March and of October, and the end is excluded. For example, 19:00 UTC in July becomes 21:00.
    const year anno = year_month_day(floor<days>(istante)).year();
    const sys_seconds inizioEstiva =
        sys_days(year_month_weekday_last(anno, March, weekday_last(Sunday))) + hours{1};
    const sys_seconds fineEstiva =
        sys_days(year_month_weekday_last(anno, October, weekday_last(Sunday))) + hours{1};
    const hours scarto = istante >= inizioEstiva && istante < fineEstiva ? hours{2} : hours{1};
    return local_seconds(istante.time_since_epoch() + scarto);
}

year_month_day UltimaEstrazioneUscita(sys_seconds adesso) {
    const local_seconds locale = OraItaliana(adesso);
    const local_days oggi = floor<days>(locale);
    sys_days d(oggi.time_since_epoch());
    // A day without a draw, or a draw day before 20:30 local time, steps back to the previous draw
    // day. Tuesday at 20:10 gives the Saturday before, while Tuesday at 21:00 gives that Tuesday.
    if (!GiornoDiEstrazione(year_month_day(d)) || locale - oggi < OraDeiRisultati) {
        d -= days{1};
        while (!GiornoDiEstrazione(year_month_day(d))) {
            d -= days{1};
        }
    }
    return year_month_day(d);
}

bool AggiornamentoDovuto(std::string_view ultimaData, sys_seconds adesso) {
    const auto ultima = LeggiData(ultimaData);
    return ultima && sys_days(*ultima) < sys_days(UltimaEstrazioneUscita(adesso));
}

std::string_view NomeGiorno(year_month_day giorno) {
    static constexpr std::array<std::string_view, 7> Nomi{"domenica", "lunedì",  "martedì", "mercoledì",
                                                          "giovedì",  "venerdì", "sabato"};
    // c_encoding gives 0 for Sunday, which is why the names start with "domenica".
    return Nomi[weekday(sys_days(giorno)).c_encoding()];
}

} // namespace model
