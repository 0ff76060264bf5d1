#include "search/Grafico.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace search {

std::vector<RigaSequenza> SequenzaRitardi(std::span<const RecordUscita> record) {
    std::vector<RigaSequenza> righe;
    righe.reserve(record.size());
    const int n = static_cast<int>(record.size());
    for (int i = 1; i <= n; ++i) {
        const RecordUscita& r = record[static_cast<std::size_t>(i - 1)];
        righe.push_back({r.Posizione, r.Prog, r.Ritardo, n + 1 - i});
    }
    return righe;
}

int RitardoMassimoElenco(std::span<const RigaSequenza> righe) {
    int massimo = 0;
    for (const RigaSequenza& r : righe) {
        massimo = std::max(massimo, r.Rit);
    }
    return massimo;
}

Grafico CreazioneGrafico(std::span<const RigaSequenza> righe) {
    Grafico g;
    g.RitardoMassimo = RitardoMassimoElenco(righe);
    g.Presenze = static_cast<int>(righe.size());
    const int margine = MargineGrafico(g.RitardoMassimo);
    const int altezza = g.RitardoMassimo + margine;
    auto& d = g.Disegno;
    d.larghezza = static_cast<double>(righe.size() + 1);
    d.altezza = altezza;

    const int passo = altezza / 6; // at least 1: the height is never below 10
    int linee = 0;
    for (int j = altezza; j >= margine && linee < 5; j -= passo) {
        ++linee;
        const int l = linee * passo;
        d.linea(0, altezza - l, d.larghezza, altezza - l, ColoreGriglia);
        d.testo(1, altezza - l, std::to_string(l), ColoreGriglia);
    }
    for (const RigaSequenza& r : righe) {
        const int cima = altezza - r.Rit;
        d.linea(r.Prog, altezza, r.Prog, cima, ColoreBarre);
        // The value sits on top of its bar, so a bar of height 0 still shows its 0.
        d.testo(r.Prog, cima, std::to_string(r.Rit), ColoreBarre, platform::Ancoraggio::SopraCentro);
    }
    return g;
}

Grafico RidisegnaGrafico(std::span<const RigaSequenza> righe, int riga) {
    if (riga < 1 || riga > static_cast<int>(righe.size())) {
        throw std::out_of_range("riga della sequenza dei ritardi fuori intervallo");
    }
    const auto scelte = righe.subspan(static_cast<std::size_t>(riga - 1));
    Grafico g;
    g.RitardoMassimo = RitardoMassimoElenco(scelte);
    g.Presenze = static_cast<int>(scelte.size());
    const int margine = MargineGrafico(g.RitardoMassimo);
    const int altezza = g.RitardoMassimo + margine;
    // Bars stand at Estaz less the Estaz of the row before the clicked one: the span starts there, so that
    // the last bar falls inside the surface.
    const int riferimento = riga == 1 ? 0 : righe[static_cast<std::size_t>(riga - 2)].Estaz;
    const int ampiezza = righe.back().Estaz - riferimento;
    auto& d = g.Disegno;
    // A span of 0 (the last row clicked, in the draw of the row before) keeps a width of 1.
    d.larghezza = std::max(1, ampiezza + ampiezza / 10);
    d.altezza = altezza;

    for (int j = altezza, l = 10; j >= margine; j -= 10, l += 10) {
        d.linea(0, altezza - l, d.larghezza, altezza - l, ColoreGriglia);
        d.testo(1, altezza - l, std::to_string(l), ColoreGriglia);
    }
    for (const RigaSequenza& r : scelte) {
        const int x = r.Estaz - riferimento;
        const int cima = altezza - r.Rit;
        d.linea(x, altezza, x, cima, ColoreBarre);
        d.testo(x, cima, std::to_string(r.Rit), ColoreBarre, platform::Ancoraggio::SopraCentro);
    }
    return g;
}

} // namespace search
