#pragma once

#include "play/Giocata.h"
#include "play/VerificaDieciELotto.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace play {

// The bets file: UTF-8 text, one bet a line, TAB between the fields; a line starting with "#" is a
// comment and the first other line is the header "Numeri Ruote Estratto Ambo Terno Quaterna Cinquina",
// which may go on with these columns in any order:
// - "Dal", "Colpi" and "FinoAllaVincita": the day of the first draw played (GG/MM/AAAA or AAAA-MM-GG; the
//   first draw on or after it), how many draws, and 1 to stop after the first win (0 not to). A bet that
//   leaves one of them out, or a file without them, takes the reader's own choice for it;
// - "Determinato", "Posizione" and "Ambetto": the stakes on the estratto determinato and its position
//   1..5, and on the ambetto;
// - "Gioco" ("Lotto", the default, or "10eLotto"), "Puntata", "Oro", "DoppioOro", "Extra": a 10eLotto bet
//   has its numbers, no wheels and no Lotto stakes, its stake in Puntata and 1 under each option played.

// A bet of a bets file with the draws it covers, as far as the file says.
struct GiocataDelFile {
    Giocata giocata;                // empty for a 10eLotto bet
    std::optional<std::string> Dal; // GG/MM/AAAA
    std::optional<int> Colpi;
    std::optional<bool> FinoAllaVincita;
    std::optional<GiocataDieciELotto> DieciELotto;
    // True when the file says all three.
    bool Completa() const { return Dal && Colpi && FinoAllaVincita; }
    friend bool operator==(const GiocataDelFile&, const GiocataDelFile&) = default;
};

// A bets file larger than this is refused before it is read.
inline constexpr std::uintmax_t DimensioneMassimaFileGiocate = 16u * 1024 * 1024;

// The bets of the text in their order. The first bad line refuses the whole text with
// storage::ErroreFormatoFile naming that line (counted from 1 in the file, comments included).
std::vector<GiocataDelFile> LeggiTestoGiocate(std::string_view testo);
// The same, reading a file. Throws storage::ErroreFormatoFile also when it cannot be read.
std::vector<GiocataDelFile> LeggiFileGiocate(const std::filesystem::path& file);

// The text of a bets file holding these bets, header first, LF line ends; the columns Dal, Colpi and
// FinoAllaVincita are written when some bet has one of them, those of the estratto determinato and the
// ambetto when some bet has a stake on them, those of the 10eLotto when some bet is one.
std::string TestoFileGiocate(const std::vector<GiocataDelFile>& giocate);
// Writes it in place of `file`, whole or not at all; `registro` notes the provisional file (see
// storage::FileProvvisorio). Throws storage::ErroreScrittura.
void ScriviFileGiocate(const std::filesystem::path& file, const std::vector<GiocataDelFile>& giocate,
                       const std::filesystem::path& registro = {});

} // namespace play
