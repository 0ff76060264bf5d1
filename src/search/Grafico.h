#pragma once

#include "platform/ListaDisegno.h"
#include "search/Statistiche.h"

#include <span>
#include <string_view>
#include <vector>

namespace search {

// The delay chart of the number search: the delay sequence of the hit list and its bar chart as a display
// list in the surface's user coordinates (y = 0 at the top).

inline constexpr std::string_view IntestazioneSequenza = "Estaz|Prog|Rit   |Inv  ";
inline constexpr model::Colore ColoreGriglia{0, 255, 0};
inline constexpr model::Colore ColoreBarre{255, 255, 255};

// One row of the delay-sequence grid.
struct RigaSequenza {
    int Estaz = 0; // N° Estr of the record
    int Prog = 0;
    int Rit = 0;
    int Inv = 0; // records − row + 1: the last row has 1
    friend bool operator==(const RigaSequenza&, const RigaSequenza&) = default;
};

// The delay sequence of the hit list, in the given record order.
std::vector<RigaSequenza> SequenzaRitardi(std::span<const RecordUscita> record);

// The largest Rit of the rows (0 when there is none).
int RitardoMassimoElenco(std::span<const RigaSequenza> righe);

// The room above the tallest bar: 20 units when the maximum is 100 or more, else 10.
constexpr int MargineGrafico(int ritardoMassimo) {
    return ritardoMassimo >= 100 ? 20 : 10;
}

// A chart with the two summary values it publishes ("Ritardo Max" and "Presenze").
struct Grafico {
    platform::ListaDisegno Disegno;
    int RitardoMassimo = 0;
    int Presenze = 0;
};

// The chart of the whole sequence: width records + 1, bars at x = Prog, at most five grid lines; each
// bar's value sits on top of it.
Grafico CreazioneGrafico(std::span<const RigaSequenza> righe);

// The chart redrawn from the clicked row `riga` (1-based, as in the grid under its header) to the last:
// bars at x = Estaz − Estaz of the row before (0 for the first row), on a width from there to the last
// bar plus a tenth, a grid line every 10 units; each bar's value sits on top of it. A span of 0 draws on
// width 1.
// Throws std::out_of_range when `riga` is not a row of the sequence.
Grafico RidisegnaGrafico(std::span<const RigaSequenza> righe, int riga);

} // namespace search
