#pragma once

#include "model/Archivio.h"
#include "play/Giocata.h"
#include "play/TabellaPremi.h"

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

// One win: a sorte of one bet in one draw on one wheel.
struct Vincita {
    int NumeroGiocata = 0; // the bet's place among the bets, from 1
    int Estrazione = 0;
    int Ruota = 0;
    int Sorte = 0;
    std::vector<int> Presi; // the numbers of the bet drawn on that wheel, ascending
    Premio premio;
};

// Every win of the bets, by draw, then bet, then wheel order, then sorte; and the money, in cents.
struct EsitoVerifica {
    std::vector<Vincita> Vincite;
    int Giocate = 0; // the draws played, counted once for each bet
    std::int64_t Spesa = 0;
    std::int64_t Lordo = 0;
    std::int64_t Netto = 0;
    // What chance alone gives back, net, on the same stakes in the same draws (see NettoAtteso).
    std::int64_t NettoAtteso = 0;
    std::int64_t Saldo() const { return Netto - Spesa; }
};

// Checks the bets against the draws of the archive with the prizes of `premi`: every draw played is
// charged the bet's stakes, and each sorte with a stake wins whenever a played wheel holds at least as
// many of its numbers (CalcolaPremio).
EsitoVerifica VerificaGiocate(const model::Archivio& archivio, std::span<const GiocataInGioco> giocate,
                              const TabellaPremi& premi);

// The first draw dated on or after `data` (GG/MM/AAAA); NumeroEstrazioni + 1 when there is none yet.
int PrimaEstrazioneDal(const model::Archivio& archivio, std::string_view data);

// The wins as the window's grid shows and copies them: the header Giocata, Estrazione, Data, Ruota, Sorte,
// Presi, Lordo, Netto, then one row a win, euro with two decimals and a comma.
std::vector<std::vector<std::string>> TestoVincite(const model::Archivio& archivio,
                                                   const EsitoVerifica& esito);
// The four totals, one row each: Spesa, Vinto lordo, Vinto netto, Saldo, and the amount.
std::vector<std::vector<std::string>> TestoTotali(const EsitoVerifica& esito);

} // namespace play
