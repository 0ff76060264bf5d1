#pragma once

#include "model/Archivio.h"
#include "play/TabellaPremi.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace play {

// The back-test of a method: whatever rule named the ambate, each is played as it would have been played,
// on the draws after it, and every figure comes with what chance alone gives.

inline constexpr int MassimoColpiMetodo = 36;
inline constexpr int ColpiMetodoPredefiniti = 9;

// Where and how long the ambate are played, and the draws whose ambate are cases: a case is every draw d of
// Inizio..Fine − Colpi with an ambata, played on the Bersaglio wheels at d + 1 … d + Colpi until it wins.
struct ParametriMetodo {
    std::array<bool, model::NumeroRuote> Bersaglio{true}; // Bari
    int Colpi = ColpiMetodoPredefiniti;
    int Inizio = 1;
    int Fine = 1;
};

// "7370 del 21/08/2026": draw d as the messages of a check name it.
std::string TestoEstrazione(const model::Archivio& archivio, int d);

// Empty when the method can be checked on the archive: a target wheel at least, colpi 1..36, a start at or
// before the end, both among the draws; otherwise what is wrong, in Italian.
std::string ControllaParametri(const ParametriMetodo& p, const model::Archivio& archivio);

// One case: the draw, its ambata and how it went.
struct CasoMetodo {
    std::int16_t Estrazione = 0;
    std::uint8_t Ambata = 0;
    std::uint8_t Colpo = 0;         // the colpo of the win, 1..Colpi; 0 when lost
    std::uint8_t RuoteVincenti = 0; // the target wheels holding the ambata at that colpo
};

// What a check found: the cases in draw order, the runs of lost cases, the money and the chance figures.
struct EsitoMetodo {
    int Colpi = ColpiMetodoPredefiniti;
    std::vector<CasoMetodo> Casi;
    int Vinti = 0;
    int RitardoMassimo = 0; // the most lost cases in a row
    int RitardoAttuale = 0; // the lost cases after the last win
    // 1 euro of estratto each colpo, shared by the target wheels, until the win; in cents.
    std::int64_t Spesa = 0;
    std::int64_t Netto = 0;
    Premio PremioRuota; // what the ambata wins on one target wheel
    // What chance alone gives back, net, on the same stakes (NettoAtteso).
    std::int64_t NettoAtteso = 0;
    // The chance that a number comes out within the colpi on at least one target wheel, in percent:
    // 100 · (1 − (17/18)^(colpi · target wheels)).
    double PercentualeAttesa = 0;
    int Previsione = 0; // the ambata named at the end draw; 0 for none
    std::int64_t Saldo() const { return Netto - Spesa; }
    // The cases won, in tenths of a percent rounded half up; 0 without cases.
    std::int64_t PercentualeDecimi() const;
    // The balance after each case, in cents.
    std::vector<std::int64_t> SaldiProgressivi() const;
    // What one case costs and gives back, in cents.
    std::int64_t SpesaCaso(const CasoMetodo& c) const;
    std::int64_t NettoCaso(const CasoMetodo& c) const { return c.RuoteVincenti * PremioRuota.Netto; }
};

// Checks the ambate a rule named, `ambate[d]` at draw d (0 for none), from draws 1..d only; an ambata
// past the end of the list is none. Throws ErroreMetodo for parameters ControllaParametri refuses, and for
// an ambata outside 0..90 among the draws checked, naming its draw.
EsitoMetodo VerificaMetodo(const model::Archivio& archivio, std::span<const int> ambate,
                           const ParametriMetodo& p, const TabellaPremi& premi);

// The cases as the window's grid shows and copies them: the header Caso, Estrazione, Data, Ambata (two
// digits), Esito (the colpo, or "-"), then one row a case.
std::vector<std::string> IntestazioneCasi();
std::vector<std::string> TestoCaso(const model::Archivio& archivio, const CasoMetodo& c, int numero);
std::vector<std::vector<std::string>> TestoCasi(const model::Archivio& archivio, const EsitoMetodo& esito);
// The summary, one NAME, VALUE row each: Casi, Vinti, Percentuale, Percentuale attesa, Ritardo massimo,
// Ritardo attuale, Spesa, Vinto netto, Saldo, Previsione (two digits, or "-"); the percentage of no case
// is "-".
std::vector<std::vector<std::string>> TestoRiepilogo(const EsitoMetodo& esito);

} // namespace play
