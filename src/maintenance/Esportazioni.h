#pragma once

#include "model/Archivio.h"
#include "model/Errore.h"
#include "model/Progresso.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

// The archive written out for other programs: the fixed records of "Dati.iii", the text archive of
// Tombolino and the list of the Nazionale wheel. Each export walks draws 1..NumeroEstrazioni, reports
// progress every ten draws and writes beside the final name, so a failed export never leaves a
// half-written file.
namespace maintenance {

inline constexpr std::size_t LunghezzaRecordIii = 110;
inline constexpr std::string_view MessaggioTombolinoAssente = "Attenzione Tombolino non presente.";

// An export that could not be written; the message says so in Italian.
class ErroreEsportazione : public model::Errore {
public:
    using model::Errore::Errore;
};

// Record of draw `i` (1..NumeroEstrazioni): day, month and two-digit year as 16-bit little-endian
// integers, the 50 numbers of the ten classic wheels as two digits each, the month and year ordinals.
std::array<char, LunghezzaRecordIii> RecordDatiIii(const model::Archivio& archivio, int i);
// Line of draw `i`: the 50 numbers, YYMMDD, the month and year ordinals (two digits at least), in double
// quotes and ended by CR LF.
std::string RigaTombolino(const model::Archivio& archivio, int i);
// Line of draw `i`: "00042-" and its five Nazionale numbers, ended by CR LF; empty when the draw has no
// Nazionale numbers.
std::string RigaNazionale(const model::Archivio& archivio, int i);

// Writes record i at offset (i-1) × 110; records of an existing longer file past the last draw stay.
void EsportaDatiIii(const model::Archivio& archivio, const std::filesystem::path& file,
                    const model::Progresso& progresso = {});
// Replaces the file. Throws ErroreEsportazione with "Attenzione Tombolino non presente." when its folder is
// missing or the file cannot be written.
void EsportaTombolino(const model::Archivio& archivio, const std::filesystem::path& file,
                      const model::Progresso& progresso = {});
void EsportaNazionale(const model::Archivio& archivio, const std::filesystem::path& file,
                      const model::Progresso& progresso = {});

// The folder C:\QNTA3 of the Wine prefix ($WINEPREFIX, else ~/.wine), where Quintana 3 and Tombolino
// keep their archives when they run under Wine. An existing folder spelled in other letter case is used as
// it is.
std::filesystem::path CartellaQnta3();
// Where Tombolino keeps its archive: DATI32.III in CartellaQnta3(), an existing file spelled in other
// letter case as it is.
std::filesystem::path PercorsoTombolino();

} // namespace maintenance
