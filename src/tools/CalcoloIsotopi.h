#pragma once

#include "model/Archivio.h"
#include "model/Ruote.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// Isotopes: a number drawn at the same position on two or more wheels in the same draw. Over a range of
// draws of the model archive and a set of wheels, every isotope, and for each pair of wheels how many
// there were beside what chance gives: for two wheels and one position 1/90 a draw, so 5/90 a draw for
// the five positions, counted over the draws where both wheels were drawn.

struct ParametriIsotopi {
    std::array<bool, model::NumeroRuote> Ruote{};
    int PosizioneInizio = 1;
    int PosizioneFine = 1;
};

struct Isotopo {
    int Estrazione = 0; // the draw
    int Posizione = 0;  // 1..5
    int Numero = 0;
    std::uint16_t Ruote = 0; // bit w for wheel w
    friend bool operator==(const Isotopo&, const Isotopo&) = default;
};

struct CoppiaRuote {
    int Prima = 0;
    int Seconda = 0;
    int Isotopi = 0;    // the isotopes of the range on both wheels (one on three wheels counts for each pair)
    int Estrazioni = 0; // the draws of the range where both wheels were drawn
    double Attesi() const { return Estrazioni * 5.0 / 90.0; }
};

struct RisultatoIsotopi {
    ParametriIsotopi Parametri;      // as computed: the range brought within the model archive
    std::vector<Isotopo> Isotopi;    // by draw, then position, then number
    std::vector<CoppiaRuote> Coppie; // every pair of the wheels chosen, in wheel order
    int Estrazioni = 0;              // draws of the range
};

// The Italian message for choices that cannot be computed (fewer than two wheels, the start after the
// end), or an empty text.
std::string VerificaIsotopi(const ParametriIsotopi& parametri);

// Throws model::Errore when VerificaIsotopi refuses the choices.
RisultatoIsotopi CalcolaIsotopi(const model::Archivio& archivio, const ParametriIsotopi& parametri);

// The wheels of a mask as codes joined by commas: "BA,CA".
std::string SigleDelleRuote(std::uint16_t ruote);
// A pair of wheels as "BA-CA".
std::string NomeCoppiaRuote(const CoppiaRuote& coppia);

// The lists as the command line and the window's copy button give them: the isotopes (`Data`,
// `Estrazione`, `Posizione`, `Numero`, `Ruote`), an empty row, then the pairs of wheels (`Ruote`,
// `Isotopi`, `Attesi` with one decimal, `Estrazioni`).
std::vector<std::vector<std::string>> TestoIsotopi(const model::Archivio& archivio,
                                                   const RisultatoIsotopi& r);
// The pairs of wheels alone, as the second of those lists.
std::vector<std::vector<std::string>> TestoCoppieRuote(const RisultatoIsotopi& r);

} // namespace tools
