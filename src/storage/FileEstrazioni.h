#pragma once

#include "model/Archivio.h"
#include "model/Errore.h"
#include "model/Progresso.h"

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

// The whole content of `file`, read no further than `limite` bytes, whatever the file (a device, a pipe)
// says of its size. Throws ErroreFormatoFile: the file cannot be opened or read, or `troppoGrande` past the
// limit.
std::string LeggiFileFinoA(const std::filesystem::path& file, std::uintmax_t limite,
                           const std::string& troppoGrande);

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
