#pragma once

#include "model/Archivio.h"
#include "search/Statistiche.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace search {

// The texts of the number search grids, cell by cell and header rows included, as the window shows them and
// its copy buttons put them on the clipboard.

using TabellaTesti = std::vector<std::vector<std::string>>;

inline constexpr std::string_view IntestazioneUscite =
    "Prog|N° Estr|Data Estrazione|Ru|N1|N2|N3|N4|N5|Rit|1|2|3|4|5";
inline constexpr std::string_view IntestazioneRuote =
    "  |Ruota              |Rit.Att      |Data Ultima         |Rit.Max     |Data Max            |Presenze   ";
inline constexpr std::string_view IntestazioneSorti = "|Ambate|Ambi|Terni|Quaterne|Cinquine";
inline constexpr std::string_view EtichettaTotaliSorti = "Tot";
// Why a current delay can stand above the maximum, told beside the columns that show both.
inline constexpr std::string_view SpiegazioneRitardoMassimo =
    "Rit.Max è il ritardo più lungo chiuso da un'uscita nell'intervallo: il ritardo attuale, ancora in "
    "corso, "
    "può superarlo, e allora la sua casella è arancione.";

// The cells of a grid header written as "a|b|c".
std::vector<std::string> CelleIntestazione(std::string_view intestazione);

// The hit grid: the header, then one row per record (only the column of the record's hit size is filled).
TabellaTesti TestoGrigliaUscite(const model::Archivio& archivio, const ElencoUscite& elenco);

// The per-wheel grid: 14 rows (header, the 11 wheels, an empty separator, "Selezionate").
TabellaTesti TestoGrigliaRuote(const model::Archivio& archivio, const StatisticheRuote& statistiche);
// Grid row of a StatisticheRuote row: 1 + w for the wheels, 13 for the selected wheels.
constexpr int RigaGrigliaRuote(int riga) {
    return riga == RigaSelezionate ? 13 : riga + 1;
}

// The sorti table: header, rows "1".."5", the totals row "Tot"; every value blank when `tabella` is absent
// (ELABORA found no hit, or stopped at the row limit).
TabellaTesti TestoTabellaSorti(const std::optional<TabellaSorti>& tabella);

} // namespace search
