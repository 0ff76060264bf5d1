#pragma once

#include "model/Archivio.h"
#include "play/Giocata.h"
#include "play/TabellaPremi.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace play {

// The first days the estratto determinato and the ambetto were played: before them a bet's stake on them
// is neither charged nor won.
inline constexpr std::string_view InizioDeterminato = "16/03/2005";
inline constexpr std::string_view InizioAmbetto = "05/09/2013";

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
    std::int8_t Sorte = 0; // 1..7: the five, SorteDeterminato, SorteAmbetto
    // The numbers of the bet drawn on that wheel, ascending: the first NumeroPresi; for the estratto
    // determinato the one at its position, for the ambetto the numbers of the combinations won.
    std::array<std::uint8_t, 5> Presi{};
    std::uint8_t NumeroPresi = 0;
    std::uint8_t AmbettiVinti = 0; // the ambetto combinations won, for an ambetto
    std::vector<int> NumeriPresi() const { return {Presi.begin(), Presi.begin() + NumeroPresi}; }
};

// The most ambetto combinations one draw of a wheel can win: each of the ten pairs of its numbers at most
// twice (a number between two played ones).
inline constexpr int MassimoAmbettiVinti = 20;

// The win of each sorte of one bet: the five for each count of numbers taken ([presi][sorte - 1]), the
// estratto determinato, the ambetto for each count of combinations won.
struct PremiGiocata {
    std::array<std::array<Premio, NumeroSorti>, NumeroSorti + 1> Sorti{};
    Premio Determinato;
    std::array<Premio, MassimoAmbettiVinti + 1> Ambetto{};
};

// The ambetto combinations of the numbers played: for every ambo of them, each of its numbers with each
// neighbour on the circle (1's are 90 and 2) of the other that is not itself a number played.
int CombinazioniAmbetto(const std::vector<int>& numeri);
// The numbers of a bet as the ambetto reads them: which are played, and for each number not played how
// many played numbers are beside it on the circle (0, 1 or 2).
struct NumeriAmbetto {
    std::array<bool, 91> Giocati{};
    std::array<std::uint8_t, 91> Vicini{};
};
NumeriAmbetto PreparaAmbetto(const std::vector<int>& numeri);
// How many ambetto combinations the five numbers of a wheel hold; `coinvolti` (when given) gets true for
// each drawn number that is in one of them.
int AmbettiVinti(const NumeriAmbetto& numeri, std::span<const std::int16_t> estratti,
                 std::array<bool, 5>* coinvolti = nullptr);

// The wins of the bets, by draw, then bet, then wheel order, then sorte (the first ones when the check was
// asked to keep fewer); their count and the money, in cents, always of them all.
struct EsitoVerifica {
    std::vector<Vincita> Vincite;
    std::int64_t NumeroVincite = 0;
    std::vector<PremiGiocata> Premi; // by bet, from 0
    int Giocate = 0;                 // the draws played, counted once for each bet
    std::int64_t Spesa = 0;
    std::int64_t Lordo = 0;
    std::int64_t Netto = 0;
    // What chance alone gives back, net, on the same stakes in the same draws (see NettoAtteso).
    std::int64_t NettoAtteso = 0;
    std::int64_t Saldo() const { return Netto - Spesa; }
    const Premio& PremioDi(const Vincita& v) const {
        const PremiGiocata& p = Premi[static_cast<std::size_t>(v.NumeroGiocata - 1)];
        if (v.Sorte == SorteDeterminato) {
            return p.Determinato;
        }
        if (v.Sorte == SorteAmbetto) {
            return p.Ambetto[v.AmbettiVinti];
        }
        return p.Sorti[v.NumeroPresi][static_cast<std::size_t>(v.Sorte - 1)];
    }
};

// The wins a table that holds them keeps at most (the window's grid, a DataFrame, the browser's page): a
// check of many numbers on many wheels over years wins hundreds of thousands of times, more than anyone
// can read; the totals count them all.
inline constexpr std::size_t VinciteTenute = 100000;

// Each win as the check finds it, in the order of EsitoVerifica::Vincite, with its money.
using RiceviVincita = std::function<void(const Vincita& vincita, const Premio& premio)>;

// Checks the bets against the draws of the archive with the prizes of `premi`: every draw played is
// charged the bet's stakes, and each sorte with a stake wins whenever a played wheel holds at least as
// many of its numbers (CalcolaPremio), the estratto determinato when a number played is drawn at its
// position, the ambetto for the combinations the wheel holds (CalcolaQuota). The result keeps the first
// `tenute` wins; `ricevi`, when given, gets every win as it is found, so that a check of many bets over
// many draws, which wins hundreds of millions of times, needs not hold them. Throws ErroreGiocata when a
// sum passes what a table can show.
EsitoVerifica VerificaGiocate(const model::Archivio& archivio, std::span<const GiocataInGioco> giocate,
                              const TabellaPremi& premi,
                              std::size_t tenute = std::numeric_limits<std::size_t>::max(),
                              const RiceviVincita& ricevi = {});

// The first draw dated on or after `data` (GG/MM/AAAA); NumeroEstrazioni + 1 when there is none yet.
int PrimaEstrazioneDal(const model::Archivio& archivio, std::string_view data);

// The wins as the window's grid shows and copies them: the header, then one row a win.
std::vector<std::vector<std::string>> TestoVincite(const model::Archivio& archivio,
                                                   const EsitoVerifica& esito);
// The header: Giocata, Estrazione, Data, Ruota, Sorte, Presi, Lordo, Netto.
std::vector<std::string> IntestazioneVincite();
// The row of one win: "05-53" for the numbers taken, euro with two decimals and a comma.
std::vector<std::string> TestoVincita(const model::Archivio& archivio, const Vincita& v,
                                      const Premio& premio);
std::vector<std::string> TestoVincita(const model::Archivio& archivio, const EsitoVerifica& esito,
                                      const Vincita& v);
// The four totals, one row each: Spesa, Vinto lordo, Vinto netto, Saldo, and the amount.
std::vector<std::vector<std::string>> TestoTotali(const EsitoVerifica& esito);

} // namespace play
