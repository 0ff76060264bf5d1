#pragma once

#include "model/Archivio.h"
#include "model/Ruote.h"

#include <array>

namespace search {

// The choices of one number search: range of positions, chosen numbers, minimum sorte, Capogioco, wheels.
struct ParametriRicerca {
    int PosizioneInizio = 1; // positions of ElencoModello, 1-based
    int PosizioneFine = 1;
    std::array<bool, 100> NumeriScelti{}; // numbers 1..90
    int SorteMinima = 1;                  // 1..5
    int Capogioco = 0;                    // 0 = none
    std::array<bool, model::NumeroRuote> RuoteSelezionate{};
    std::array<bool, 6> PosizioniSelezionate{false, true, true, true, true, true}; // positions 1..5
};

// Marks the Capogioco among the chosen numbers: it is one of them, whether clicked on the board or not.
inline void SegnaCapogioco(ParametriRicerca& p) {
    if (p.Capogioco >= 1 && p.Capogioco <= 90) {
        p.NumeriScelti[static_cast<std::size_t>(p.Capogioco)] = true;
    }
}

// The parameters every computation actually uses: Capogioco marked, every position selected, sorte and
// Capogioco within their lists, and the range clamped to 1..NumeroEstrazioniModello so that no position
// past the end of the model archive is ever read (an empty range when the start lies beyond it).
inline ParametriRicerca PreparaParametri(ParametriRicerca p, const model::Archivio& archivio) {
    p.Capogioco = p.Capogioco < 0 || p.Capogioco > 90 ? 0 : p.Capogioco;
    p.SorteMinima = p.SorteMinima < 1 ? 1 : (p.SorteMinima > 5 ? 5 : p.SorteMinima);
    SegnaCapogioco(p);
    p.NumeriScelti[0] = false;
    p.PosizioniSelezionate.fill(true);
    p.PosizioneInizio = p.PosizioneInizio < 1 ? 1 : p.PosizioneInizio;
    if (p.PosizioneFine > archivio.NumeroEstrazioniModello) {
        p.PosizioneFine = archivio.NumeroEstrazioniModello;
    }
    return p;
}

} // namespace search
