#pragma once

#include "model/Archivio.h"
#include "play/Giocata.h"
#include "play/TabellaPremi.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace play {

// A bet with the draws it is played on: from draw `Inizio` for `Colpi` draws, those the archive holds so
// far; with `FinoAllaVincita` it stops after the first draw where it wins.
struct GiocataInGioco {
    Giocata giocata;
    int Inizio = 1;
    int Colpi = 1;
    bool FinoAllaVincita = false;
};

// One win: a sorte of one bet in one draw on one wheel. Sixteen bytes, since a long check of many
// numbers on many wheels makes hundreds of thousands of them; its money is EsitoVerifica::PremioDi.
struct Vincita {
    std::int32_t NumeroGiocata = 0; // the bet's place among the bets, from 1
    std::int16_t Estrazione = 0;
    std::int8_t Ruota = 0;
    std::int8_t Sorte = 0;
    // The numbers of the bet drawn on that wheel, ascending: the first NumeroPresi.
    std::array<std::uint8_t, 5> Presi{};
    std::uint8_t NumeroPresi = 0;
    std::vector<int> NumeriPresi() const { return {Presi.begin(), Presi.begin() + NumeroPresi}; }
};

// The win of each sorte of one bet for each count of numbers taken: [presi][sorte - 1].
using PremiGiocata = std::array<std::array<Premio, NumeroSorti>, NumeroSorti + 1>;

// Every win of the bets, by draw, then bet, then wheel order, then sorte; and the money, in cents.
struct EsitoVerifica {
    std::vector<Vincita> Vincite;
    std::vector<PremiGiocata> Premi; // by bet, from 0
    int Giocate = 0;                 // the draws played, counted once for each bet
    std::int64_t Spesa = 0;
    std::int64_t Lordo = 0;
    std::int64_t Netto = 0;
    // What chance alone gives back, net, on the same stakes in the same draws (see NettoAtteso).
    std::int64_t NettoAtteso = 0;
    std::int64_t Saldo() const { return Netto - Spesa; }
    const Premio& PremioDi(const Vincita& v) const {
        return Premi[static_cast<std::size_t>(v.NumeroGiocata - 1)][v.NumeroPresi]
                    [static_cast<std::size_t>(v.Sorte - 1)];
    }
};

// Checks the bets against the draws of the archive with the prizes of `premi`: every draw played is
// charged the bet's stakes, and each sorte with a stake wins whenever a played wheel holds at least as
// many of its numbers (CalcolaPremio).
EsitoVerifica VerificaGiocate(const model::Archivio& archivio, std::span<const GiocataInGioco> giocate,
                              const TabellaPremi& premi);

// The first draw dated on or after `data` (GG/MM/AAAA); NumeroEstrazioni + 1 when there is none yet.
int PrimaEstrazioneDal(const model::Archivio& archivio, std::string_view data);

// The wins as the window's grid shows and copies them: the header, then one row a win.
std::vector<std::vector<std::string>> TestoVincite(const model::Archivio& archivio,
                                                   const EsitoVerifica& esito);
// The header: Giocata, Estrazione, Data, Ruota, Sorte, Presi, Lordo, Netto.
std::vector<std::string> IntestazioneVincite();
// The row of one win: "05-53" for the numbers taken, euro with two decimals and a comma.
std::vector<std::string> TestoVincita(const model::Archivio& archivio, const EsitoVerifica& esito,
                                      const Vincita& v);
// The four totals, one row each: Spesa, Vinto lordo, Vinto netto, Saldo, and the amount.
std::vector<std::vector<std::string>> TestoTotali(const EsitoVerifica& esito);

} // namespace play
