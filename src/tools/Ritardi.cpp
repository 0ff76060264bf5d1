/*
 * Computes the current delays of the 90 numbers and derives the data of the delay charts and their
 * chance. RicavaRitardi runs the backward scan of RitardiSuRuote once per wheel, once over the
 * classic wheels and once over the selected ones; RicavaDati1 and RicavaDati2 rank those values
 * with Ordina, and Riempimento turns a delay into a bar length. LeggiFiltroNumeri parses the typed
 * number filter on its own.
 */
#include "tools/Ritardi.h"

#include "model/Errore.h"
#include "model/Rarita.h"
#include "model/Testo.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace tools {

// A single wheel has the chance of the selected positions; any other group takes that chance over
// as many wheels as it holds: the count of selected wheels for "SEL", NumeroRuote − 1 for every
// other group.
double ProbabilitaGruppoRitardi(const ParametriRitardi& p, int gruppo) {
    const double una = model::ProbabilitaPosizioni(p.PosizioniSelezionate);
    if (gruppo < model::NumeroRuote) {
        return una;
    }
    const auto ruote = gruppo == GruppoSelezionate
                           ? std::count(p.RuoteSelezionate.begin(), p.RuoteSelezionate.end(), true)
                           : model::NumeroRuote - 1;
    return model::ProbabilitaSuRuote(una, static_cast<int>(ruote));
}

Valori RitardiSuRuote(const model::Archivio& archivio, int fine,
                      const std::array<bool, model::NumeroRuote>& ruote,
                      const std::array<bool, 6>& posizioni) {
    Valori ritardi{};
    std::array<bool, 91> trovato{};
    int trovati = 0;
    // Going back from fine, the first draw that shows a number is its latest, so each number is
    // set once. d also steps over draws where these wheels were not drawn, so those still add to
    // the distance: with fine 100 and number 7 last out in draw 96, its delay is 4.
    for (int d = fine; d >= 1 && trovati < 90; --d) {
        const auto& estrazione = archivio.Estrazioni[static_cast<std::size_t>(d)];
        for (std::size_t w = 0; w < ruote.size(); ++w) {
            const auto& numeri = estrazione[w];
            // A first number outside 1..90 marks the wheel as not drawn in that draw.
            if (!ruote[w] || numeri[0] < 1 || numeri[0] > 90) {
                continue;
            }
            // posizioni is indexed by position 1..5 with slot 0 unused, while the draw holds those
            // positions at 0..4.
            for (std::size_t p = 1; p <= 5; ++p) {
                const int n = numeri[p - 1];
                if (posizioni[p] && n >= 1 && n <= 90 && !trovato[static_cast<std::size_t>(n)]) {
                    trovato[static_cast<std::size_t>(n)] = true;
                    ritardi[static_cast<std::size_t>(n)] = fine - d;
                    ++trovati;
                }
            }
        }
    }
    return ritardi;
}

ValoriGruppi RicavaRitardi(const model::Archivio& archivio, const ParametriRitardi& p) {
    ValoriGruppi ritardi{};
    // An empty archive gives every group all delays 0.
    if (archivio.NumeroEstrazioni < 1) {
        return ritardi;
    }
    const int fine = std::clamp<int>(p.EstrazioneFine, 1, archivio.NumeroEstrazioni);
    for (int w = 0; w < model::NumeroRuote; ++w) {
        std::array<bool, model::NumeroRuote> una{};
        una[static_cast<std::size_t>(w)] = true;
        ritardi[static_cast<std::size_t>(w)] = RitardiSuRuote(archivio, fine, una, p.PosizioniSelezionate);
    }
    std::array<bool, model::NumeroRuote> classiche{};
    // The wheels before RuotaNazionale are the classic ones.
    std::fill(classiche.begin(), classiche.begin() + model::RuotaNazionale, true);
    ritardi[GruppoTutte] = RitardiSuRuote(archivio, fine, classiche, p.PosizioniSelezionate);
    ritardi[GruppoSelezionate] = RitardiSuRuote(archivio, fine, p.RuoteSelezionate, p.PosizioniSelezionate);
    return ritardi;
}

// ruota is clamped, so an index outside the wheels shows the first or the last wheel; the bars are
// the first 30 entries of the ranking, and massimo stays 0 when all of them are 0.
Grafico30 RicavaDati1(const ValoriGruppi& ritardi, int ruota) {
    Grafico30 g;
    const Classifica c =
        Ordina(ritardi[static_cast<std::size_t>(std::clamp(ruota, 0, model::NumeroRuote - 1))], false);
    std::copy_n(c.begin(), g.barre.size(), g.barre.begin());
    for (const Voce& v : g.barre) {
        g.massimo = std::max(g.massimo, v.valore);
    }
    return g;
}

TreRitardati RicavaDati2(const ValoriGruppi& ritardi) {
    TreRitardati t;
    for (std::size_t w = 0; w < t.ruote.size(); ++w) {
        const Classifica c = Ordina(ritardi[w], false);
        for (std::size_t k = 0; k < 3; ++k) {
            t.ruote[w][k] = c[k];
            t.massimo = std::max(t.massimo, c[k].valore);
        }
    }
    return t;
}

// A delay of 15 with a longest bar of 60 fills 0.25 of the cell.
double Riempimento(int valore, int massimo) {
    return massimo > 0 ? static_cast<double>(valore) / massimo : 0.0;
}

// from_chars must consume each piece whole, so a piece like "5x" or "+5" is refused, as is any
// value outside 1..90. A number typed twice is marked again, and indices above 90 are never set.
std::array<bool, 100> LeggiFiltroNumeri(std::string_view testo) {
    std::array<bool, 100> scelti{};
    bool qualcuno = false;
    const auto separatore = [](char c) { return c == ',' || c == ';' || c == ' ' || c == '\t'; };
    for (const std::string_view pezzo : model::Parole(testo, separatore)) {
        int n = 0;
        const auto [resto, errore] = std::from_chars(pezzo.data(), pezzo.data() + pezzo.size(), n);
        if (errore != std::errc{} || resto != pezzo.data() + pezzo.size() || n < 1 || n > 90) {
            throw model::Errore("\"" + std::string(pezzo) +
                                "\" non è un numero da 1 a 90. Scrivere i numeri da mostrare separati da una "
                                "virgola, per esempio 5, 12, 90.");
        }
        scelti[static_cast<std::size_t>(n)] = true;
        qualcuno = true;
    }
    if (!qualcuno) {
        throw model::Errore("Scrivere i numeri da mostrare separati da una virgola, per esempio 5, 12, 90.");
    }
    return scelti;
}

} // namespace tools
