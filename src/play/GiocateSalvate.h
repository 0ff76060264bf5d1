#pragma once

#include "play/Giocata.h"
#include "play/TabellaPremi.h"
#include "play/VerificaDieciELotto.h"

#include <string>
#include <vector>

namespace storage {
class DatabaseProgramma;
} // namespace storage

namespace play {

// A bet of the bets window as the program database keeps it: the bet, the date of the first draw it is
// played on (GG/MM/AAAA; the first draw on or after that day), how many draws, and whether it stops at the
// first win.
struct GiocataRegistrata {
    Giocata giocata;
    std::string Inizio;
    int Colpi = 1;
    bool FinoAllaVincita = false;
    friend bool operator==(const GiocataRegistrata&, const GiocataRegistrata&) = default;
};

inline constexpr int MassimoColpi = 9999;

// The bets kept in the program database. A row that is not a sound bet (a file edited by hand) is left
// out and described in `scartate` ("giocata 3: il numero 95 …"). Throws storage::ErroreDatabase.
std::vector<GiocataRegistrata> LeggiGiocateRegistrate(const storage::DatabaseProgramma& db,
                                                      std::vector<std::string>& scartate);
// Replaces the bets kept in the program database. Throws storage::ErroreScrittura.
void RegistraGiocate(storage::DatabaseProgramma& db, const std::vector<GiocataRegistrata>& giocate);

// The prize table of the program database, the one in force while the user never changed it. Throws
// storage::ErroreDatabase, also when the stored table is not sound.
TabellaPremi LeggiTabellaPremi(const storage::DatabaseProgramma& db);
// Throws storage::ErroreScrittura.
void RegistraTabellaPremi(storage::DatabaseProgramma& db, const TabellaPremi& tabella);

// The 10eLotto prize table the user wrote; empty while none. Throws storage::ErroreDatabase, also when a
// stored prize is not sound.
TabellaPremiDieciELotto LeggiTabellaPremiDieciELotto(const storage::DatabaseProgramma& db);
// Throws storage::ErroreScrittura.
void RegistraTabellaPremiDieciELotto(storage::DatabaseProgramma& db, const TabellaPremiDieciELotto& tabella);

} // namespace play
