/*
 * Builds the analytic table by walking the model archive backwards from an end draw, keeping on
 * each wheel only the numbers not yet met, and then turns the walk into grid texts.
 * CostruisciTabellone first scans forward to find where each wheel's draws begin. That bounds both
 * the expected pair count and how far back the walk must go. TestoTabellone places Valori index 5w
 * + k − 1 in grid column 5w + k + 1, so it stays in step with ColonnaTabellone.
 */
#include "tools/Tabellone.h"

#include "model/Ruote.h"

#include <algorithm>

namespace tools {

Tabellone CostruisciTabellone(const model::Archivio& archivio, int posizioneFine) {
    Tabellone t;
    // An end past the model archive starts the walk at its last draw; an end of zero or less gives
    // no rows.
    const int fine = std::min<int>(posizioneFine, archivio.NumeroEstrazioniModello);
    const auto estrazione = [&archivio](int p) -> const auto& {
        return archivio
            .Estrazioni[static_cast<std::size_t>(archivio.ElencoModello[static_cast<std::size_t>(p)])];
    };
    // Where the draws of each wheel begin up to the end (0: never drawn). Walking back past that draw no
    // number of the wheel is left to meet, even when some never came out (the Nazionale's first months).
    std::array<int, model::NumeroRuote> inizio{};
    // A wheel counts as drawn on a date when its first extraction holds a number above 0; the scan
    // stops as soon as every wheel has its start.
    int ruoteEstratte = 0;
    for (int p = 1; p <= fine && ruoteEstratte < model::NumeroRuote; ++p) {
        for (int w = 0; w < model::NumeroRuote; ++w) {
            if (inizio[static_cast<std::size_t>(w)] == 0 &&
                estrazione(p)[static_cast<std::size_t>(w)][0] > 0) {
                inizio[static_cast<std::size_t>(w)] = p;
                ++ruoteEstratte;
            }
        }
    }
    // With all 11 wheels drawn this is 90 × 11 = 990; a wheel never drawn up to the end adds
    // nothing and never keeps the walk open.
    t.CoppieAttese = 90 * ruoteEstratte;
    // The numbers each wheel has still to meet, and the wheels that still have some.
    std::array<int, model::NumeroRuote> mancanti{};
    for (int w = 0; w < model::NumeroRuote; ++w) {
        mancanti[static_cast<std::size_t>(w)] = inizio[static_cast<std::size_t>(w)] > 0 ? 90 : 0;
    }
    int aperte = ruoteEstratte;
    std::array<std::array<bool, 100>, model::NumeroRuote> visti{};
    // Starts at −1 so the end draw, counted first, gets distance 0.
    int distanza = -1;
    for (int p = fine; p >= 1 && aperte > 0; --p) {
        const std::int16_t d = archivio.ElencoModello[static_cast<std::size_t>(p)];
        ++distanza;
        RigaTabellone riga;
        riga.Estrazione = d;
        riga.Distanza = distanza;
        const auto& numeri = estrazione(p);
        for (int w = 0; w < model::NumeroRuote && aperte > 0; ++w) {
            int& mancano = mancanti[static_cast<std::size_t>(w)];
            for (int k = 0; k < 5; ++k) {
                const std::int16_t v = numeri[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)];
                if (v < 1 || v > 90) {
                    continue; // a wheel not drawn that day: no number, the cell stays empty
                }
                // Indexed by the number itself, so a number already met in a later draw on this
                // wheel gets no cell again.
                bool& visto = visti[static_cast<std::size_t>(w)][static_cast<std::size_t>(v)];
                if (visto) {
                    continue;
                }
                visto = true;
                riga.Valori[static_cast<std::size_t>(5 * w + k)] = v;
                riga.Nuovi = true;
                ++riga.QN;
                ++t.Coppie;
                // Thanks to the short-circuit, aperte drops only once per wheel, when its last
                // missing number is met; after the break the wheel loop's aperte test stops too.
                if (--mancano == 0 && --aperte == 0) {
                    break; // the last number of the last wheel: the walk ends here
                }
            }
        }
        t.Righe.push_back(riga);
        // A wheel whose draws begin at this draw and still misses numbers closes after this row,
        // since further back it has nothing; a wheel completed here already has mancanti 0, so it
        // never closes twice.
        for (int w = 0; w < model::NumeroRuote; ++w) {
            if (inizio[static_cast<std::size_t>(w)] == p && mancanti[static_cast<std::size_t>(w)] > 0) {
                --aperte;
            }
        }
    }
    return t;
}

TabellaTesti TestoTabellone(const model::Archivio& archivio, const Tabellone& tabellone, bool decrescente) {
    TabellaTesti tabella;
    tabella.reserve(tabellone.Righe.size() + 1);
    std::vector<std::string> intestazione(ColonneTabellone);
    for (int w = 0; w < model::NumeroRuote; ++w) {
        for (int k = 1; k <= 5; ++k) {
            intestazione[static_cast<std::size_t>(ColonnaTabellone(w, k))] =
                model::NomiRuoteBase[static_cast<std::size_t>(w)];
        }
    }
    intestazione[ColonnaQN] = "QN";
    tabella.push_back(std::move(intestazione));
    // The date comes from the archive entry the row names, not from its place in the walk.
    const auto scrivi = [&](const RigaTabellone& r) {
        std::vector<std::string> celle(ColonneTabellone);
        celle[0] = archivio.DateEstrazioni[static_cast<std::size_t>(r.Estrazione)];
        celle[ColonnaDistanza] = std::to_string(r.Distanza);
        for (std::size_t i = 0; i < r.Valori.size(); ++i) {
            if (r.Valori[i] != CellaVuota) {
                celle[i + 2] = std::to_string(r.Valori[i]);
            }
        }
        celle[ColonnaQN] = std::to_string(r.QN);
        tabella.push_back(std::move(celle));
    };
    // Rows are stored end draw first, so walking them in reverse puts the oldest draw at the top.
    if (decrescente) {
        std::for_each(tabellone.Righe.rbegin(), tabellone.Righe.rend(), scrivi);
    } else {
        std::for_each(tabellone.Righe.begin(), tabellone.Righe.end(), scrivi);
    }
    return tabella;
}

} // namespace tools
