#pragma once

#include "model/Archivio.h"
#include "play/DieciELotto.h"
#include "play/TabellaPremi.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace play {

// A 10eLotto bet: 1 to 10 different numbers (ascending), the stake in cents, and the options played, each
// costing the stake again (Numero Oro and Doppio Oro are one or the other).
struct GiocataDieciELotto {
    std::vector<int> Numeri;
    std::int64_t Puntata = 0;
    bool Oro = false;
    bool DoppioOro = false;
    bool Extra = false;
    std::int64_t Costo() const {
        return Puntata * (1 + (Oro ? 1 : 0) + (DoppioOro ? 1 : 0) + (Extra ? 1 : 0));
    }
    friend bool operator==(const GiocataDieciELotto&, const GiocataDieciELotto&) = default;
};

// Throws ErroreGiocata when the bet cannot be played: no stake, Oro with Doppio Oro.
void ControllaGiocataDieciELotto(const GiocataDieciELotto& giocata);

// The parts of the 10eLotto prize table: the game itself by the numbers taken among the 20, the Numero Oro
// (when it is among the numbers played) and the Doppio Oro with one or both of its numbers played, by the
// numbers taken among the 20, and the Extra by the numbers taken among the 15.
enum class VocePremioDieciELotto { Base, Oro, DoppioOroUno, DoppioOroEntrambi, Extra };
inline constexpr int NumeroVociDieciELotto = 5;
inline constexpr std::array<std::string_view, NumeroVociDieciELotto> NomiVociDieciELotto{
    "10eLotto", "Oro", "Doppio Oro (uno)", "Doppio Oro (entrambi)", "Extra"};

// The 10eLotto prize table the user writes: for each part, numbers played (1..10) and points (0..10), the
// prize of one euro in cents, or nothing. It starts empty: the program ships no 10eLotto prize.
struct TabellaPremiDieciELotto {
    std::array<std::array<std::array<std::optional<std::int64_t>, 11>, 11>, NumeroVociDieciELotto> Premi{};
    std::optional<std::int64_t>& Premio(VocePremioDieciELotto voce, int numeri, int punti) {
        return Premi[static_cast<std::size_t>(voce)][static_cast<std::size_t>(numeri)]
                    [static_cast<std::size_t>(punti)];
    }
    const std::optional<std::int64_t>& Premio(VocePremioDieciELotto voce, int numeri, int punti) const {
        return Premi[static_cast<std::size_t>(voce)][static_cast<std::size_t>(numeri)]
                    [static_cast<std::size_t>(punti)];
    }
    // True when some prize of that part for bets on `numeri` numbers is written: its empty cells pay
    // nothing. Otherwise no amount of that part is known.
    bool Compilata(VocePremioDieciELotto voce, int numeri) const;
    bool Vuota() const;
    friend bool operator==(const TabellaPremiDieciELotto&, const TabellaPremiDieciELotto&) = default;
};

// What one 10eLotto bet scored in one draw.
struct PuntiDieciELotto {
    int NumeroGiocata = 0; // from 1
    int Estrazione = 0;
    int Punti = 0;                 // numbers played among the 20
    bool OroPreso = false;         // the Numero Oro among the numbers played
    int DoppioOroPresi = 0;        // the Doppio Oro numbers among the numbers played
    int PuntiExtra = 0;            // numbers played among the 15 Extra (counted when Extra is played)
    std::vector<int> Presi;        // the numbers played among the 20
    std::optional<Premio> Vincita; // the amount, when the prize table says it
};

struct EsitoDieciELotto {
    std::vector<PuntiDieciELotto> Righe; // by draw, then bet
    std::int64_t Spesa = 0;
    std::int64_t Lordo = 0; // of the amounts known
    std::int64_t Netto = 0;
    bool ImportiCompleti = true; // every row has its amount
};

// Checks the 10eLotto bets, each from draw `Inizio` for `Colpi` draws (only draws with a 10eLotto are
// played and charged), with `tabella`; the net takes the withholding of `premi`. Throws ErroreGiocata when
// a sum passes what a table can show.
struct GiocataDieciELottoInGioco {
    GiocataDieciELotto giocata;
    int Inizio = 1;
    int Colpi = 1;
};
EsitoDieciELotto VerificaDieciELotto(const model::Archivio& archivio,
                                     std::span<const GiocataDieciELottoInGioco> giocate,
                                     const TabellaPremiDieciELotto& tabella, const TabellaPremi& premi);

// The rows of the check as the window's grid shows and copies them: Giocata, Estrazione, Data, Punti,
// Presi, Oro ("sì" when among the numbers played), Doppio Oro (how many of them), Extra (points, "-" when not
// played), Lordo and Netto (empty when the prize table does not say them).
std::vector<std::string> IntestazioneDieciELotto();
// The totals, one row each: Spesa 10eLotto, and Vinto lordo 10eLotto and Vinto netto 10eLotto when every
// row has its amount ("-" otherwise).
std::vector<std::vector<std::string>> TestoTotaliDieciELotto(const EsitoDieciELotto& esito);
std::vector<std::string> TestoPuntiDieciELotto(const model::Archivio& archivio, const PuntiDieciELotto& p,
                                               const GiocataDieciELotto& giocata);

} // namespace play
