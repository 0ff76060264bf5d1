/*
 * Measures distances on the circle of the 90 numbers, checks inputs, and finds the pairs, groups
 * and figures among the numbers of one or two wheels of a draw, then renders them as text tables.
 * CalcolaCerchio validates its inputs and collects each wheel's numbers with one bit per wheel. It
 * then derives chords, distances, pairs, groups and figures from that single set of numbers.
 * FigureCiclometriche and DistanzeTraNumeri also work on any list of numbers, and TestoCerchio
 * only reads a finished Cerchio.
 */
#include "tools/CalcoloCiclometria.h"

#include "model/Errore.h"
#include "model/Ruote.h"
#include "model/Testo.h"
#include "tools/Circolare.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace tools {

namespace {

// There is no range check: callers index arrays of 91 only with numbers known to lie in 1..90, or
// with wheel and draw indices already checked.
std::size_t Indice(int i) {
    return static_cast<std::size_t>(i);
}

using Presenti = std::array<bool, 91>;

// The distances around the circle of numbers in ascending order: each to the next, the last to the first.
std::vector<int> Lati(std::span<const int> numeri) {
    // Expects sorted numbers so that consecutive entries are neighbours on the circle; the modulo
    // wraps the last back to the first, so 1, 31, 61 gives 30-30-30, and an empty list gives no
    // sides.
    std::vector<int> lati;
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        lati.push_back(DistanzaCircolare(numeri[i], numeri[(i + 1) % numeri.size()]));
    }
    return lati;
}

FiguraCiclometrica Figura(TipoFigura tipo, std::vector<int> numeri, int vertice, int distanza) {
    // Sorting before Lati is what makes the sides follow the circle; the vertex is passed apart
    // because the sort loses its middle place.
    std::sort(numeri.begin(), numeri.end());
    FiguraCiclometrica f{tipo, std::move(numeri), {}, vertice, distanza};
    f.Lati = Lati(f.Numeri);
    return f;
}

} // namespace

std::vector<DistanzaCoppia> DistanzeTraNumeri(std::span<const int> numeri) {
    std::vector<DistanzaCoppia> distanze;
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        for (std::size_t j = i + 1; j < numeri.size(); ++j) {
            distanze.push_back({numeri[i], numeri[j], DistanzaCircolare(numeri[i], numeri[j])});
        }
    }
    return distanze;
}

std::string VerificaNumeriDistanze(std::span<const int> numeri) {
    // The count is checked first, then each number in order for range before repetition, and only
    // the first failure is reported: 5, 95, 5 names 95 as out of range.
    if (numeri.size() < 2 || numeri.size() > 10) {
        return "Indicare da 2 a 10 numeri.";
    }
    Presenti visto{};
    for (const int n : numeri) {
        if (n < 1 || n > 90) {
            return "Il numero " + std::to_string(n) + " non è fra 1 e 90.";
        }
        if (visto[Indice(n)]) {
            return "Il numero " + std::to_string(n) + " è ripetuto.";
        }
        visto[Indice(n)] = true;
    }
    return {};
}

std::string_view NomeCoppia(TipoCoppia tipo) {
    switch (tipo) {
    case TipoCoppia::Diametrale:
        return "diametrale";
    case TipoCoppia::Complementare:
        return "complementare";
    case TipoCoppia::Simmetrico:
        return "simmetrico";
    case TipoCoppia::Vertibile:
        return "vertibile";
    }
    // Reached only for a value outside the four named kinds, giving an empty name.
    return {};
}

std::string_view NomeFigura(TipoFigura tipo) {
    switch (tipo) {
    case TipoFigura::Triangolo:
        return "triangolo";
    case TipoFigura::TriangoloEquilatero:
        return "triangolo equilatero";
    case TipoFigura::Rettangolo:
        return "rettangolo";
    case TipoFigura::Quadrato:
        return "quadrato";
    }
    return {};
}

std::vector<FiguraCiclometrica> FigureCiclometriche(std::span<const int> numeri) {
    Presenti presente{};
    for (const int n : numeri) {
        presente[Indice(n)] = true;
    }
    std::vector<FiguraCiclometrica> figure;
    // Triangles: a vertex with two numbers at the same distance on either side. The equilateral one is
    // found from each of its vertices and kept once, from its smallest.
    for (const int v : numeri) {
        // Distance 45 is left out because stepping 45 either way reaches the same number, which
        // would make prima and dopo one point.
        for (int d = 1; d <= 44; ++d) {
            // Adding 90 − d lands d places back around the circle of 90, so prima and dopo sit d
            // places either side of v: with v = 10 and d = 5 they are 5 and 15.
            const int prima = SommaCircolare(v, 90 - d);
            const int dopo = SommaCircolare(v, d);
            if (!presente[Indice(prima)] || !presente[Indice(dopo)]) {
                continue;
            }
            // Only d = 30 makes the third side, 90 − 2d, equal to d, so every other triangle has a
            // single vertex with equal sides and is found once.
            if (d != 30) {
                figure.push_back(Figura(TipoFigura::Triangolo, {prima, v, dopo}, v, d));
            } else if (v < prima && v < dopo) {
                figure.push_back(Figura(TipoFigura::TriangoloEquilatero, {prima, v, dopo}, 0, d));
            }
        }
    }
    // Rectangles: every two diametral pairs present.
    std::vector<int> diametri; // the smaller number of each pair
    for (const int n : numeri) {
        // Keeping only the number up to 45 counts each diametral pair once, from its smaller end.
        if (n <= 45 && presente[Indice(Diametrale(n))]) {
            diametri.push_back(n);
        }
    }
    for (std::size_t i = 0; i < diametri.size(); ++i) {
        for (std::size_t j = i + 1; j < diametri.size(); ++j) {
            const int a = diametri[i];
            const int b = diametri[j];
            // Going round from a, the arc to b and the arc from b to a's opposite end add up to
            // 45, so the shorter is the short side: 1 and 10 give 9 and 36, a rectangle of side 9,
            // while 1 and 23 give 22 and 23, a square.
            const int lato = std::min(DistanzaCircolare(a, b), 45 - DistanzaCircolare(a, b));
            figure.push_back(Figura(lato == 22 ? TipoFigura::Quadrato : TipoFigura::Rettangolo,
                                    {a, Diametrale(a), b, Diametrale(b)}, 0, lato));
        }
    }
    // Ordering by kind follows the enum, so triangles come before equilateral ones, then
    // rectangles and squares, each group by its ascending numbers.
    std::sort(figure.begin(), figure.end(), [](const FiguraCiclometrica& x, const FiguraCiclometrica& y) {
        return std::tie(x.Tipo, x.Numeri) < std::tie(y.Tipo, y.Numeri);
    });
    return figure;
}

std::string VerificaRuoteCerchio(std::span<const int> ruote) {
    // The count is checked first, then the range of each wheel, then repetition; the first message
    // that applies is returned.
    if (ruote.empty() || ruote.size() > 2) {
        return "Scegliere una o due ruote.";
    }
    for (const int w : ruote) {
        if (w < 0 || w >= model::NumeroRuote) {
            return "Ruota non valida.";
        }
    }
    if (ruote.size() == 2 && ruote[0] == ruote[1]) {
        return "Le due ruote sono la stessa: sceglierne due diverse.";
    }
    return {};
}

Cerchio CalcolaCerchio(const model::Archivio& archivio, int estrazione, std::span<const int> ruote) {
    if (const std::string errore = VerificaRuoteCerchio(ruote); !errore.empty()) {
        throw model::Errore(errore);
    }
    // Once inside 1..NumeroEstrazioni, the draw number indexes archivio.Estrazioni directly.
    if (estrazione < 1 || estrazione > archivio.NumeroEstrazioni) {
        throw model::Errore("L'estrazione " + std::to_string(estrazione) + " non è nell'archivio.");
    }
    Cerchio c;
    c.Estrazione = estrazione;
    c.Ruote.assign(ruote.begin(), ruote.end());
    std::array<std::uint8_t, 91> ruoteDel{};
    for (std::size_t i = 0; i < ruote.size(); ++i) {
        std::vector<int> estratti;
        for (const int n : archivio.Estrazioni[Indice(estrazione)][Indice(ruote[i])]) {
            if (n >= 1 && n <= 90) {
                estratti.push_back(n);
                // Bit i records the i-th chosen wheel: a number drawn on both wheels gets 3, one
                // drawn on the second alone gets 2.
                ruoteDel[Indice(n)] |= static_cast<std::uint8_t>(1U << i);
            }
        }
        for (const DistanzaCoppia& d : DistanzeTraNumeri(estratti)) {
            // Chords link numbers of the same wheel only, while Distanze below pairs numbers
            // across both wheels.
            c.Corde.push_back({d.A, d.B, d.Distanza, static_cast<int>(i)});
        }
        c.Estratti.push_back(std::move(estratti));
    }
    std::vector<int> numeri;
    // Scanning 1..90 leaves Numeri and numeri already ascending, as Distanze and the figures
    // expect.
    for (int n = 1; n <= 90; ++n) {
        if (ruoteDel[Indice(n)] != 0) {
            c.Numeri.push_back({n, ruoteDel[Indice(n)]});
            numeri.push_back(n);
        }
    }
    c.Distanze = DistanzeTraNumeri(numeri);

    const std::pair<TipoCoppia, TipoGruppi> coppie[] = {
        {TipoCoppia::Diametrale, TipoGruppi::Diametrali},
        {TipoCoppia::Complementare, TipoGruppi::Complementari},
        {TipoCoppia::Simmetrico, TipoGruppi::Simmetrici},
        {TipoCoppia::Vertibile, TipoGruppi::Vertibili}};
    for (const auto& [coppia, tipo] : coppie) {
        for (const Gruppo& g : GruppiDelTipo(tipo)) {
            // A pair counts when both of its numbers are present on any chosen wheel, even with
            // one on each.
            if (ruoteDel[Indice(g.Numeri[0])] != 0 && ruoteDel[Indice(g.Numeri[1])] != 0) {
                c.Coppie.push_back({coppia, g.Numeri[0], g.Numeri[1]});
            }
        }
    }
    for (const TipoGruppi tipo : {TipoGruppi::Terzine, TipoGruppi::Quintine, TipoGruppi::Sestine}) {
        const auto& gruppi = GruppiDelTipo(tipo);
        for (std::size_t g = 0; g < gruppi.size(); ++g) {
            GruppoPresente presente{tipo, static_cast<int>(g), {}};
            for (const int n : gruppi[g].Numeri) {
                if (ruoteDel[Indice(n)] != 0) {
                    presente.Presenti.push_back(n);
                }
            }
            // A group with a single number present is left out; Presenti stays ascending because
            // each group lists its numbers in ascending order.
            if (presente.Presenti.size() >= 2) {
                c.Gruppi.push_back(std::move(presente));
            }
        }
    }
    c.Figure = FigureCiclometriche(numeri);
    return c;
}

std::string_view NomeGruppoCerchio(TipoGruppi tipo) {
    switch (tipo) {
    case TipoGruppi::Terzine:
        return "terzina";
    case TipoGruppi::Quintine:
        return "quintina";
    case TipoGruppi::Sestine:
        return "sestina";
    // Other kinds of group have no name here.
    default:
        return "";
    }
}

std::string TestoLati(const FiguraCiclometrica& figura) {
    std::string testo;
    // A dash goes before every side but the first: sides 9, 36, 9, 36 give "9-36-9-36", and no
    // sides give an empty text.
    for (const int l : figura.Lati) {
        if (!testo.empty()) {
            testo += '-';
        }
        testo += std::to_string(l);
    }
    return testo;
}

TabellaTesti TestoCerchio(const Cerchio& c) {
    TabellaTesti t;
    // The distances as a square table: the number of each row against the number of each column.
    std::vector<std::string> intestazione{"Distanze"};
    for (const NumeroCerchio& n : c.Numeri) {
        intestazione.push_back(model::DueCifre(n.Numero));
    }
    t.push_back(intestazione);
    // The table is symmetric with an empty diagonal; n numbers give n + 1 rows of n + 1 cells, the
    // header row included.
    for (const NumeroCerchio& riga : c.Numeri) {
        std::vector<std::string> celle{model::DueCifre(riga.Numero)};
        for (const NumeroCerchio& colonna : c.Numeri) {
            celle.push_back(riga.Numero == colonna.Numero
                                ? std::string()
                                : std::to_string(DistanzaCircolare(riga.Numero, colonna.Numero)));
        }
        t.push_back(std::move(celle));
    }
    t.emplace_back();
    t.push_back({"Coppia", "Numeri", "Distanza"});
    for (const CoppiaPresente& coppia : c.Coppie) {
        t.push_back({std::string(NomeCoppia(coppia.Tipo)),
                     model::NumeriInDueCifre(std::array{coppia.A, coppia.B}),
                     std::to_string(DistanzaCircolare(coppia.A, coppia.B))});
    }
    t.emplace_back();
    t.push_back({"Gruppo", "Numeri", "Presenti"});
    for (const GruppoPresente& g : c.Gruppi) {
        // Gruppo is an index into GruppiDelTipo for the same kind, which is where the group's name
        // is read back.
        t.push_back({std::string(NomeGruppoCerchio(g.Tipo)), GruppiDelTipo(g.Tipo)[Indice(g.Gruppo)].Nome,
                     model::NumeriInDueCifre(g.Presenti)});
    }
    t.emplace_back();
    t.push_back({"Figura", "Numeri", "Lati", "Distanza", "Vertice"});
    for (const FiguraCiclometrica& f : c.Figure) {
        t.push_back({std::string(NomeFigura(f.Tipo)), model::NumeriInDueCifre(f.Numeri), TestoLati(f),
                     std::to_string(f.Distanza), f.Vertice > 0 ? model::DueCifre(f.Vertice) : std::string()});
    }
    return t;
}

} // namespace tools
