#pragma once

#include "model/Archivio.h"
#include "model/Ruote.h"
#include "tools/Classifiche.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// Delays and frequencies of the groups of numbers players follow on each wheel: the nine figures (the
// digital root: 1, 10, 19 … 82 are figure 1), the ten cadences (the last digit: 10, 20 … 90 are cadence 0),
// the tens as the press counts them (1-9 with 90, 10-19 … 80-89) and the natural tens (1-10 … 81-90); and
// the groups of the circle of the 90 numbers: numbers equally spaced on it (diametrali 45 apart, terzine
// 30, quintine 18, sestine 15), the pairs summing to 90 (complementari, 1-89 … 44-46) or to 91 (simmetrici,
// 1-90 … 45-46), the vertibili (a number and its digits reversed, 12-21 … 78-87, and n with 10·n, 1-10 …
// 9-90) and the gemelli 11 22 … 88 as one group. A number may belong to no group of a kind (45 and 90 to
// no complementare pair).
//
// A group is out on a wheel's draw when at least `Minimo` of the wheel's five numbers belong to it: 1, or
// 2 for "ambo in decina"; the groups of the circle up to their size (five at most). Its delays are counted as
// the number search's "ELABORA TUTTE" counts them: a wheel's delay counts only the draws in which that wheel
// was drawn. Positions are those of the model archive.

enum class TipoGruppi {
    Figure,
    Cadenze,
    Decine,
    DecineNaturali,
    Diametrali,
    Terzine,
    Quintine,
    Sestine,
    Complementari,
    Simmetrici,
    Vertibili,
    Gemelli,
};
inline constexpr int NumeroTipiGruppi = 12;
// The most groups a kind has (the diametrali and the simmetrici).
inline constexpr int MassimoGruppi = 45;

inline constexpr std::string_view IntestazioneGruppi = "Gruppo|Ruota|Rit.Att|Rit.Max|Presenze|Estratti";

// The groups of a kind, in their order: the name shown ("4", "0", "1-9 e 90", "81-90"; the groups of the
// circle by their numbers, "01-46", "01-31-61") and the numbers. Every group of a kind has the same size.
struct Gruppo {
    std::string Nome;
    std::vector<int> Numeri; // ascending
};
const std::vector<Gruppo>& GruppiDelTipo(TipoGruppi tipo);
// The place of number n (1..90) among the groups of the kind, or -1 when it belongs to none.
int GruppoDelNumero(TipoGruppi tipo, int n);
// The largest "at least" a kind offers: 2 for figures, cadences and tens; the group's size, five at most,
// for the groups of the circle.
int MinimoMassimo(TipoGruppi tipo);

struct ParametriGruppi {
    TipoGruppi Tipo = TipoGruppi::Figure;
    int Minimo = 1; // 1 .. MinimoMassimo(Tipo)
    int PosizioneInizio = 1;
    int PosizioneFine = 1;
};

// The figures of one group on one wheel.
struct ValoriGruppo {
    int RitardoAttuale = 0; // draws since the group was last out, up to the end of the range
    int RitardoMassimo = 0; // the longest completed delay in the range
    int Presenze = 0;       // draws of the range where the group is out
    int Estratti = 0;       // numbers of the group drawn on the wheel in every draw of the range

    // The delay now running is a record for the range.
    bool RitardoInCorsoRecord() const { return RitardoMassimo < RitardoAttuale; }
};

struct RisultatoGruppi {
    ParametriGruppi Parametri; // as computed: the range brought within the model archive
    // Valori[g][w]: group g (in GruppiDelTipo order) on wheel w = 0..10.
    std::vector<std::array<ValoriGruppo, model::NumeroRuote>> Valori;
    int Estrazioni = 0;          // draws of the range
    int EstrazioniNazionale = 0; // those with a Nazionale extraction
};

// The Italian message for choices that cannot be computed, or an empty text when they are fine.
std::string VerificaGruppi(const ParametriGruppi& parametri);

// Every group on every wheel. Throws model::Errore when VerificaGruppi refuses the choices.
RisultatoGruppi CalcolaGruppi(const model::Archivio& archivio, const ParametriGruppi& parametri);

// The numbers of a group of `numeri` expected among the five of a draw out of 90, by chance alone (the
// chance that at least some of them come out is model::ProbabilitaAlmeno).
double EstrattiAttesi(int numeri);

// The table as the command line and the window's copy button give it: the header, then one row per group
// and wheel of `ruote`, in group order, then wheel order (wheel names).
TabellaTesti TestoGruppi(const RisultatoGruppi& risultato, const std::array<bool, model::NumeroRuote>& ruote);

} // namespace tools
