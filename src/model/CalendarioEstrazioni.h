#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

// The weekly calendar of the draws: Tuesday, Thursday and Saturday, and Friday too from 07/07/2023, at
// 20:00 Italian time, with the results out by 20:30. A draw moved by a holiday falls outside it: the
// program only asks about such a day, it never refuses it.
namespace model {

// True on a weekday that holds a draw by the calendar of its time.
bool GiornoDiEstrazione(std::chrono::year_month_day giorno);
// The first day of the calendar after `giorno`.
std::chrono::year_month_day ProssimaEstrazionePrevista(std::chrono::year_month_day giorno);
// The days of the calendar after `dopo` and before `prima`, both excluded, the first `massimo` of them.
std::vector<std::chrono::year_month_day> EstrazioniPrevisteFra(std::chrono::year_month_day dopo,
                                                               std::chrono::year_month_day prima,
                                                               std::size_t massimo = 1000);

// The Italian civil time of an instant: UTC+1, and UTC+2 from the last Sunday of March to the last
// Sunday of October (01:00 UTC both).
std::chrono::local_seconds OraItaliana(std::chrono::sys_seconds istante);
// The last day of the calendar whose results are out at `adesso` (its 20:30 Italian time has passed).
std::chrono::year_month_day UltimaEstrazioneUscita(std::chrono::sys_seconds adesso);
// True when a draw of the calendar came out after the archive's last draw (GG/MM/AAAA): a check of the
// official archive may find it. False for a date that cannot be read.
bool AggiornamentoDovuto(std::string_view ultimaData, std::chrono::sys_seconds adesso);

// "lunedì" … "domenica".
std::string_view NomeGiorno(std::chrono::year_month_day giorno);

} // namespace model
