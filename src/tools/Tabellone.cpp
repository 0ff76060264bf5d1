#include "tools/Tabellone.h"

#include "model/Ruote.h"

#include <algorithm>

namespace tools {

Tabellone CostruisciTabellone(const model::Archivio& archivio, int posizioneFine) {
    Tabellone t;
    const int fine = std::min<int>(posizioneFine, archivio.NumeroEstrazioniModello);
    // Only the wheels drawn at least once up to the end can have all their 90 numbers met. Looking back from
    // the end, a recent end draw holds every wheel and the look stops at once.
    std::array<bool, model::NumeroRuote> estratta{};
    int ruoteEstratte = 0;
    for (int p = fine; p >= 1 && ruoteEstratte < model::NumeroRuote; --p) {
        const auto& numeri =
            archivio
                .Estrazioni[static_cast<std::size_t>(archivio.ElencoModello[static_cast<std::size_t>(p)])];
        for (int w = 0; w < model::NumeroRuote; ++w) {
            if (!estratta[static_cast<std::size_t>(w)] && numeri[static_cast<std::size_t>(w)][0] > 0) {
                estratta[static_cast<std::size_t>(w)] = true;
                ++ruoteEstratte;
            }
        }
    }
    t.CoppieAttese = 90 * ruoteEstratte;
    std::array<std::array<bool, 100>, model::NumeroRuote> visti{};
    int distanza = -1;
    for (int p = fine; p >= 1; --p) {
        const std::int16_t d = archivio.ElencoModello[static_cast<std::size_t>(p)];
        ++distanza;
        RigaTabellone riga;
        riga.Estrazione = d;
        riga.Distanza = distanza;
        const auto& numeri = archivio.Estrazioni[static_cast<std::size_t>(d)];
        for (int w = 0; w < model::NumeroRuote && t.Coppie < t.CoppieAttese; ++w) {
            for (int k = 0; k < 5; ++k) {
                const std::int16_t v = numeri[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)];
                bool& visto = visti[static_cast<std::size_t>(w)][static_cast<std::size_t>(v)];
                if (visto) {
                    continue;
                }
                visto = true;
                riga.Valori[static_cast<std::size_t>(5 * w + k)] = v;
                riga.Nuovi = true;
                if (v < 1 || v > 90) {
                    continue;
                }
                ++riga.QN;
                if (++t.Coppie == t.CoppieAttese) {
                    break;
                }
            }
        }
        t.Righe.push_back(riga);
        if (t.Coppie == t.CoppieAttese) {
            break;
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
    const auto scrivi = [&](const RigaTabellone& r) {
        std::vector<std::string> celle(ColonneTabellone);
        celle[0] = archivio.DateEstrazioni[static_cast<std::size_t>(r.Estrazione)];
        celle[ColonnaDistanza] = std::to_string(r.Distanza);
        for (std::size_t i = 0; i < r.Valori.size(); ++i) {
            if (r.Valori[i] >= 0) {
                celle[i + 2] = std::to_string(r.Valori[i]);
            }
        }
        celle[ColonnaQN] = std::to_string(r.QN);
        tabella.push_back(std::move(celle));
    };
    if (decrescente) {
        std::for_each(tabellone.Righe.rbegin(), tabellone.Righe.rend(), scrivi);
    } else {
        std::for_each(tabellone.Righe.begin(), tabellone.Righe.end(), scrivi);
    }
    return tabella;
}

} // namespace tools
