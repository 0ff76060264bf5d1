#pragma once

#include "play/Giocata.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace play {

// The bets file: UTF-8 text, one bet a line, TAB between the fields; a line starting with "#" is a
// comment and the first other line is the header "Numeri Ruote Estratto Ambo Terno Quaterna Cinquina".

// A bets file larger than this is refused before it is read.
inline constexpr std::uintmax_t DimensioneMassimaFileGiocate = 16u * 1024 * 1024;

// The bets of the text in their order. The first bad line refuses the whole text with
// storage::ErroreFormatoFile naming that line (counted from 1 in the file, comments included).
std::vector<Giocata> LeggiTestoGiocate(std::string_view testo);
// The same, reading a file. Throws storage::ErroreFormatoFile also when it cannot be read.
std::vector<Giocata> LeggiFileGiocate(const std::filesystem::path& file);

// The text of a bets file holding these bets, header first, LF line ends.
std::string TestoFileGiocate(const std::vector<Giocata>& giocate);
// Writes it in place of `file`, whole or not at all; `registro` notes the provisional file (see
// storage::FileProvvisorio). Throws storage::ErroreScrittura.
void ScriviFileGiocate(const std::filesystem::path& file, const std::vector<Giocata>& giocate,
                       const std::filesystem::path& registro = {});

} // namespace play
