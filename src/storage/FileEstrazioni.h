#pragma once

#include "model/Archivio.h"
#include "model/Date.h"
#include "model/Errore.h"
#include "model/Progresso.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

// A draws file refused whole; the message names the line and the fault.
class ErroreFormatoFile : public model::Errore {
public:
    ErroreFormatoFile(int riga, const std::string& difetto)
        : model::Errore(riga > 0 ? "File rifiutato, riga " + std::to_string(riga) + ": " + difetto
                                 : "File rifiutato: " + difetto),
          riga_(riga) {}
    int riga() const { return riga_; }

private:
    int riga_;
};

enum class FormatoFile { StoricoTabulato, Pubblicato };

// A draws file larger than this is refused before it is read (the whole real history is about 2 MB).
inline constexpr std::uintmax_t DimensioneMassimaFile = 64u * 1024 * 1024;

// Reads every draw of a draws file: the official tab-separated history (one line per draw and wheel) or
// the publisher's fixed-column layout (one line per draw), told apart by the content. Every line is
// checked (a real date, no date twice, five different numbers from 1 to 90 on each wheel present); the
// first bad line refuses the whole file with ErroreFormatoFile, and so does a last line without the line
// end the others have (a file cut short), and a text with NUL bytes (a binary file, or UTF-16, which the
// message names). Draws come back in date order. A file larger than DimensioneMassimaFile is refused unread.
std::vector<model::RigaEstrazione> LeggiTestoEstrazioni(std::string_view contenuto,
                                                        const model::Progresso& progresso = {});
// The same, reading the text in the given layout without looking at its content first.
std::vector<model::RigaEstrazione> LeggiTestoEstrazioni(std::string_view contenuto, FormatoFile formato,
                                                        const model::Progresso& progresso = {});
std::vector<model::RigaEstrazione> LeggiFileEstrazioni(const std::filesystem::path& file,
                                                       const model::Progresso& progresso = {});

FormatoFile RiconosciFormato(std::string_view contenuto);

// The text without the UTF-8 byte order mark some editors put at its start (Windows' Notepad does).
std::string_view SenzaSegnoDiOrdine(std::string_view testo);

// The whole content of `file`, read no further than `limite` bytes, whatever the file (a device, a pipe)
// says of its size. Throws ErroreFormatoFile: the file cannot be opened or read, or `troppoGrande` past the
// limit.
std::string LeggiFileFinoA(const std::filesystem::path& file, std::uintmax_t limite,
                           const std::string& troppoGrande);

// The check of a draw that every way in shares (draws files, Access archives, the entry boxes and the
// archive itself at load): a real date from the first draw of the Lotto to tomorrow, each wheel empty or
// five different numbers from 1 to 90, at least one wheel with numbers.

// The first draw of the Lotto: no draw is older.
inline constexpr std::chrono::year_month_day PrimaEstrazioneLotto{std::chrono::year{1939},
                                                                  std::chrono::January, std::chrono::day{7}};
// Why no draw can carry this date (before 07/01/1939, or after the day after `oggi`: the evening's draw may
// already be dated tomorrow somewhere); empty when one can.
std::string DifettoData(std::chrono::year_month_day data, std::chrono::year_month_day oggi = model::Oggi());
// Why `riga` cannot be a draw as the archive stores it (the date GG/MM/AAAA, each wheel "" or
// "05-17-23-61-88"); empty when it can.
std::string DifettoEstrazione(const model::RigaEstrazione& riga,
                              std::chrono::year_month_day oggi = model::Oggi());

// The rows of an archive checked as they are read, in date order: a row no draw can have (DifettoEstrazione)
// or a date twice makes the archive damaged; the first few are named.
class ControlloRighe {
public:
    explicit ControlloRighe(std::chrono::year_month_day oggi = model::Oggi()) : oggi_(oggi) {}
    void Controlla(const model::RigaEstrazione& riga);
    // "l'estrazione del 23/10/2007: il numero 91 della ruota Bari non è compreso fra 1 e 90" and the
    // others named (a date that is none: "la data "ieri" di una riga non è valida"), then how many more;
    // empty when every row is sound.
    std::string Descrizione() const;

private:
    std::chrono::year_month_day oggi_;
    std::string precedente_;
    int difettose_ = 0;
    std::vector<std::string> nominate_;
};

// Checks the text of one wheel field ("05-17-23-61-88": five different numbers 1..90, two digits each,
// "-" between them) and returns it; empty for a blank field. Throws ErroreFormatoFile naming `riga`.
std::string ControllaCampoRuota(std::string_view campo, int ruota, int riga);

// The draws keyed by ISO date, as a list in date order.
std::vector<model::RigaEstrazione> InOrdineDiData(std::map<std::string, model::RigaEstrazione>&& perData);

// The official tab-separated history of these draws, in their order: one line per draw and wheel drawn,
// "AAAA/MM/GG<TAB>RUOTA<TAB>n1<TAB>…<TAB>n5" with the official codes (RM for Roma, RN for the Nazionale),
// numbers without leading zeros, CRLF line ends. LeggiTestoEstrazioni reads it back as it was.
std::string TestoStorico(const std::vector<model::RigaEstrazione>& righe);

// The wheel field text of five numbers: "05-17-23-61-88".
std::string CampoRuota(const std::array<int, 5>& numeri);

} // namespace storage
