#pragma once

#include "model/Archivio.h"
#include "play/Giocata.h"
#include "play/TabellaPremi.h"

#include <array>
#include <cstdint>
#include <limits>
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

// A check of bets that gives its wins one at a time, in their order (by draw, then bet, then wheel order,
// then sorte), and counts the money as it goes: a check of many bets over many draws wins hundreds of
// millions of times, more than any memory holds, so the wins are never kept here. Every draw played is
// charged the bet's stakes, and each sorte with a stake wins whenever a played wheel holds at least as
// many of its numbers (CalcolaPremio).
class ScorrimentoVincite {
public:
    // The bets and the prize table are copied: the walk may outlive them.
    ScorrimentoVincite(const model::Archivio& archivio, std::span<const GiocataInGioco> giocate,
                       const TabellaPremi& premi);

    // The next win; false when there is none left, the sums then being complete.
    bool Prossima(Vincita& v);

    const Premio& PremioDi(const Vincita& v) const {
        return premi_[static_cast<std::size_t>(v.NumeroGiocata - 1)][v.NumeroPresi]
                     [static_cast<std::size_t>(v.Sorte - 1)];
    }
    const std::vector<PremiGiocata>& Premi() const { return premi_; }
    // The sums so far, in cents: never past 64 bits' worth for want of room.
    Somma Spesa() const { return spesa_; }
    Somma Lordo() const { return lordo_; }
    Somma Netto() const { return netto_; }
    Somma NettoAtteso() const; // see NettoAtteso, on every stake charged so far
    std::uint64_t Vincite() const { return vincite_; }
    int Giocate() const { return giocateContate_; }

private:
    // A bet ready to be checked: its numbers as a table and the draws it plays.
    struct Pronta {
        GiocataInGioco giocata;
        std::array<bool, 91> numeri{};
        int inizio = 0;
        int fine = -1;
        bool ferma = false;
    };
    bool Gioca(std::size_t i) const;
    void EntraNellaGiocata();
    void EsceDallaGiocata();

    const model::Archivio& archivio_;
    TabellaPremi tabella_;
    std::vector<Pronta> pronte_;
    std::vector<PremiGiocata> premi_;
    int estrazione_ = 0; // the draw walked
    int ultima_ = 0;
    std::size_t giocata_ = 0; // the bet walked in that draw
    bool inGiocata_ = false;  // its stakes are charged, its wheels are walked
    bool vinto_ = false;      // it won in this draw
    int ruota_ = 0;           // the wheel walked in that bet
    int sorte_ = 0;           // the next sorte of that wheel; 0 when the wheel is done
    Vincita corrente_;        // the numbers taken on that wheel
    std::array<std::array<std::int16_t, 5>, model::NumeroRuote> estratti_{}; // ascending, each wheel
    Somma spesa_ = 0;
    Somma lordo_ = 0;
    Somma netto_ = 0;
    std::array<Somma, NumeroSorti> giocato_{};
    std::uint64_t vincite_ = 0;
    int giocateContate_ = 0;
};

// Every win of the bets, the first `massimo` of them kept, and the money of all of them, in cents.
struct EsitoVerifica {
    std::vector<Vincita> Vincite;    // the first ones, at most the `massimo` asked for
    std::uint64_t NumeroVincite = 0; // all of them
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

// Checks the bets against the draws of the archive with the prizes of `premi` (see ScorrimentoVincite),
// keeping the first `massimo` wins. Throws ErroreGiocata when the sums pass what the tables can show
// (92 million billion euro: only absurd prizes and stakes over thousands of draws get there).
EsitoVerifica VerificaGiocate(const model::Archivio& archivio, std::span<const GiocataInGioco> giocate,
                              const TabellaPremi& premi,
                              std::size_t massimo = std::numeric_limits<std::size_t>::max());
// The sums of a finished walk, as VerificaGiocate gives them (and refuses them).
void SommeVerifica(const ScorrimentoVincite& scorrimento, EsitoVerifica& esito);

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
