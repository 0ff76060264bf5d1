#pragma once

#include "model/Archivio.h"
#include "search/ParametriRicerca.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace search {

// The statistics engine of the number search: hit decision, per-wheel delays and presences, hit list, sorti.

inline constexpr int RigaSelezionate = 11;        // row of StatisticheRuote for the selected wheels together
inline constexpr int RigheMassimeTabella = 10000; // rows of the hit grid, header included
inline constexpr std::string_view MessaggioTroppeRighe =
    "Attenzione, le righe della tabella sono più di 10000, ridefinire i parametri della ricerca";
inline constexpr std::string_view TitoloTroppeRighe = "Avviso";

// The size of the hit of wheel w in draw d: how many chosen numbers (at selected positions) it holds, or 0
// when it does not hit (fewer than SorteMinima, or the Capogioco is chosen and not among its five numbers).
// `p` is expected to come from PreparaParametri.
inline int DimensioneUscita(const model::Archivio& a, const ParametriRicerca& p, int d, int w) {
    bool CapogiocoPresente = p.Capogioco <= 0;
    int conteggio = 0;
    const auto& numeri = a.Estrazioni[static_cast<std::size_t>(d)][static_cast<std::size_t>(w)];
    for (std::size_t pos = 1; pos <= 5; ++pos) {
        const int n = numeri[pos - 1];
        if (n > 0 && n < 100 && p.PosizioniSelezionate[pos] && p.NumeriScelti[static_cast<std::size_t>(n)]) {
            ++conteggio;
        }
        if (p.Capogioco >= 1 && n == p.Capogioco) {
            CapogiocoPresente = true;
        }
    }
    return conteggio >= p.SorteMinima && CapogiocoPresente ? conteggio : 0;
}

// One row of the per-wheel table: a wheel 0..10 or the selected wheels together (row 11).
struct RigaStatistiche {
    int RitardoAttuale = 0;    // draws since the last hit up to the end of the range
    int RitardoMassimo = 0;    // longest completed delay in the range
    int Presenze = 0;          // hits whose size equals SorteMinima exactly
    int EstrazioneMassimo = 0; // position of the latest hit ending a delay of maximum length; 0 = no hit
    int EstrazioneUltima = 0;  // position of the last hit; 0 = no hit

    // The delay now running is a record for the range: the window highlights its cell.
    bool RitardoInCorsoRecord() const { return RitardoMassimo < RitardoAttuale; }
};

// The result of ElaboraTutte: rows 0..10 the wheels, row 11 the selected wheels taken together.
struct StatisticheRuote {
    std::array<RigaStatistiche, 12> Righe{};
    int PosizioneInizio = 1; // the range actually walked, after clamping
    int PosizioneFine = 0;
};

// Whether the draw counts as a delay step for the selected wheels taken together: when one of them was
// drawn (or when none is selected).
bool EstrazioneDelleSelezionate(const model::Archivio& archivio, const ParametriRicerca& p, int d);

// Per-wheel delays and presences over the range ("ELABORA TUTTE"). Every wheel is computed, selected or not;
// a wheel's delay advances only on the draws in which it was drawn (the Nazionale before 2005, Cagliari and
// Genova before July 1939 did not exist), and that of the selected wheels together on the draws in which
// one of them was drawn.
StatisticheRuote ElaboraTutte(const model::Archivio& archivio, const ParametriRicerca& parametri);

// The chance of a hit of row `riga` (a wheel, or RigaSelezionate for the selected wheels together) in one
// draw under fair draws: at least SorteMinima of the chosen numbers, the Capogioco among them if chosen.
double ProbabilitaRiga(const ParametriRicerca& parametri, int riga);

// The date of the last hit and of the hit that ended the maximum: empty when the row has no hit.
std::string DataUltima(const model::Archivio& archivio, const RigaStatistiche& riga);
std::string DataMassimo(const model::Archivio& archivio, const RigaStatistiche& riga);

// Which column of the per-wheel table a text colour is asked for.
enum class ColonnaRuote { RitardoAttuale, RitardoMassimo, Presenze };
enum class Estremo { Nessuno, Massimo, Minimo };

// For the wheel rows 0..10 only: whether the cell equals the column's smallest value (shown blue, and it wins
// when every wheel is equal) or its largest (shown red). Row 11 is never marked.
Estremo EstremoColonna(const StatisticheRuote& statistiche, int riga, ColonnaRuote colonna);

// One row of the hit list.
struct RecordUscita {
    int Prog = 0;       // 1-based, in order of creation
    int Posizione = 0;  // N° Estr: the position of the draw in the model archive
    int Estrazione = 0; // the draw index, for its date
    int Ruota = 0;      // 0..10
    std::array<std::int16_t, 5> Numeri{};
    std::array<bool, 5> Scelti{};    // which of the five numbers are chosen: coloured ColoriBase[Sorte]
    int Ritardo = 0;                 // draws strictly between the previous draw with a hit and this one
    int Sorte = 0;                   // hit size: chosen numbers among the five
    int ContatoreSorte = 0;          // records of this size so far, this one included
    bool VicinoAlPrecedente = false; // same draw as the previous record, or the next one
};

// The result of Elabora ("ELABORA").
struct ElencoUscite {
    std::vector<RecordUscita> Record;
    // The 10,001st record was about to be written: the list stops at 10,000 records and nothing is derived.
    bool Interrotto = false;
    int PosizioneFine = 0; // the end of the range actually walked, after clamping
    // The draws after the last one with a hit, counted as the delays are: those where a selected wheel
    // was drawn.
    int RitardoFinale = 0;
};

// The hit list over the range on the selected wheels. Its delays count only the draws in which at least
// one of the selected wheels was drawn, as "ELABORA TUTTE" counts them.
ElencoUscite Elabora(const model::Archivio& archivio, const ParametriRicerca& parametri);

// Summaries of the hit list; each is absent when the list has no record (the labels stay empty).
std::optional<int> RitardoMassimoElenco(const ElencoUscite& elenco);
std::optional<int> RitardoCorrente(const ElencoUscite& elenco); // the draws counted after the last record
std::optional<int> NumeroUscite(const ElencoUscite& elenco);

// The table of sorti won: Valori[k][s] for hits of k numbers (rows 1..5) and sorte s (columns 1..5), row 6
// the column totals. A cell is shown only where s ≤ k and row k had hits; the totals are always shown.
struct TabellaSorti {
    std::array<std::array<long, 6>, 7> Valori{};
    std::array<bool, 6> RigaCompilata{}; // rows 1..5 that received a value

    bool CellaVisibile(int k, int s) const {
        return k == 6 || (s <= k && RigaCompilata[static_cast<std::size_t>(k)]);
    }
};

// Derives the sorti from the hit grid as it stands (`righeGriglia` in the grid's current row order: the count
// of size k is taken from the lowest row carrying one) and adds them to `tabella`, which ELABORA clears
// first; the totals row is rewritten.
TabellaSorti CalcolaSorti(std::span<const RecordUscita> righeGriglia, TabellaSorti tabella = {});

} // namespace search
