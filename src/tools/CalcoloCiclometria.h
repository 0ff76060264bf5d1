#pragma once

#include "model/Archivio.h"
#include "tools/CalcoloGruppi.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// The circle of the 90 numbers for one draw: the numbers of one or two wheels placed on it, the chords
// between the numbers of each wheel with their distances, and what the circle shows of them — the
// distance of every pair, the diametral, complementary, symmetric and reversed pairs present, the groups
// equally spaced (terzine, quintine, sestine) with at least two numbers present, and the equal-distance
// figures. The distance of two numbers is the shorter arc between them, 0..45 (DistanzaCircolare).

struct DistanzaCoppia {
    int A = 0;
    int B = 0;
    int Distanza = 0;
    friend bool operator==(const DistanzaCoppia&, const DistanzaCoppia&) = default;
};

// The distance of every pair of `numeri`, in the order given: the first with each later one, then the
// second with each later one, and so on.
std::vector<DistanzaCoppia> DistanzeTraNumeri(std::span<const int> numeri);
// The Italian message for numbers whose distances cannot be listed (fewer than 2 or more than 10, one
// outside 1..90, one repeated), or an empty text.
std::string VerificaNumeriDistanze(std::span<const int> numeri);

// A chord between two numbers of the same wheel: `Ruota` is its place among the wheels chosen (0 or 1).
struct Corda {
    int A = 0;
    int B = 0;
    int Distanza = 0;
    int Ruota = 0;
    friend bool operator==(const Corda&, const Corda&) = default;
};

enum class TipoCoppia { Diametrale, Complementare, Simmetrico, Vertibile };
// "diametrale", "complementare", "simmetrico", "vertibile".
std::string_view NomeCoppia(TipoCoppia tipo);

// Two numbers present that make a pair of that kind, A < B.
struct CoppiaPresente {
    TipoCoppia Tipo = TipoCoppia::Diametrale;
    int A = 0;
    int B = 0;
    friend bool operator==(const CoppiaPresente&, const CoppiaPresente&) = default;
};

// A group equally spaced on the circle with at least two of its numbers present.
struct GruppoPresente {
    TipoGruppi Tipo = TipoGruppi::Terzine;
    int Gruppo = 0;            // its place in GruppiDelTipo
    std::vector<int> Presenti; // ascending
};

enum class TipoFigura { Triangolo, TriangoloEquilatero, Rettangolo, Quadrato };
// "triangolo", "triangolo equilatero", "rettangolo", "quadrato".
std::string_view NomeFigura(TipoFigura tipo);

// Numbers present at equal distances. A triangle: a vertex at the same distance from two others (the
// equilateral one, 30 apart, is a terzina). A rectangle: two diametral pairs, its diagonals the diameters;
// a square when its sides are 22 and 23, as near to equal as the 90 numbers allow.
struct FiguraCiclometrica {
    TipoFigura Tipo = TipoFigura::Triangolo;
    std::vector<int> Numeri; // ascending, which is their order around the circle
    std::vector<int>
        Lati;         // the distance of each number from the next around the circle, the last to the first
    int Vertice = 0;  // a triangle's vertex (0 for the equilateral one and the rectangles)
    int Distanza = 0; // the equal distance: the triangle's equal sides, the rectangle's short side
};

// A number on the circle and the wheels chosen where it was drawn (bit 0 the first, bit 1 the second).
struct NumeroCerchio {
    int Numero = 0;
    std::uint8_t Ruote = 0;
};

struct Cerchio {
    int Estrazione = 0;     // the draw
    std::vector<int> Ruote; // the wheels chosen, one or two
    std::vector<std::vector<int>>
        Estratti;                      // the numbers of each wheel chosen, in drawn order (none if not drawn)
    std::vector<NumeroCerchio> Numeri; // every number present, ascending
    std::vector<Corda> Corde;          // each wheel's numbers pairwise, in drawn order
    std::vector<DistanzaCoppia> Distanze;   // every pair of Numeri, ascending
    std::vector<CoppiaPresente> Coppie;     // by kind, then numbers
    std::vector<GruppoPresente> Gruppi;     // terzine, quintine, sestine, each in group order
    std::vector<FiguraCiclometrica> Figure; // triangles, equilateral ones, rectangles, squares; by numbers
};

// The Italian message for wheels the circle cannot show (none, more than two, one repeated, one outside
// 0..10), or an empty text.
std::string VerificaRuoteCerchio(std::span<const int> ruote);

// The circle of draw `estrazione` (1..NumeroEstrazioni) for `ruote`. Throws model::Errore when
// VerificaRuoteCerchio refuses the wheels or the draw is not in the archive.
Cerchio CalcolaCerchio(const model::Archivio& archivio, int estrazione, std::span<const int> ruote);

// The figures of any set of numbers on the circle (ascending, different, 1..90).
std::vector<FiguraCiclometrica> FigureCiclometriche(std::span<const int> numeri);

// The singular name of a kind of group of the circle: "terzina", "quintina", "sestina".
std::string_view NomeGruppoCerchio(TipoGruppi tipo);
// A figure's sides as "30-15-30-15".
std::string TestoLati(const FiguraCiclometrica& figura);

// The lists as the command line and the window's copy button give them, an empty row between two: the
// table of distances (the numbers across and down, in two digits), the pairs (`Coppia`, `Numeri`,
// `Distanza`), the groups (`Gruppo`, `Numeri`, `Presenti`) and the figures (`Figura`, `Numeri`, `Lati`,
// `Distanza`, `Vertice`), each with its header even when empty.
TabellaTesti TestoCerchio(const Cerchio& cerchio);

} // namespace tools
