/*
 * Builds, for each number 1–90 on each wheel, how many draws back it last came out at the chosen
 * positions, counted from a given draw, and turns that table into text rows. Pairs never found
 * keep MaiEstratto, which the text form prints as TestoMaiEstratto.
 */
#include "search/RitardiTabella.h"

#include "model/Testo.h"

#include <algorithm>

namespace search {

RitardiTabella CalcolaRitardiTabella(const model::Archivio& archivio, int posizione,
                                     const std::array<bool, 6>& posizioni) {
    RitardiTabella t;
    for (auto& riga : t.Ritardi) {
        riga.fill(MaiEstratto);
    }
    // A position past the model's last draw is clamped, so with 4000 model draws a request for
    // 5000 counts from draw 4000.
    const int j = std::min<int>(posizione, archivio.NumeroEstrazioniModello);
    // One walk back for all 990 wheel–number pairs, stopping once every pair has its delay.
    int mancanti = model::NumeroRuote * 90;
    for (int i = j; i >= 1 && mancanti > 0; --i) {
        const auto& estrazione =
            archivio
                .Estrazioni[static_cast<std::size_t>(archivio.ElencoModello[static_cast<std::size_t>(i)])];
        for (int w = 0; w < model::NumeroRuote; ++w) {
            for (int p = 1; p <= 5; ++p) {
                // Only indices 1–5 of `posizioni` are read; index 0 is ignored.
                if (!posizioni[static_cast<std::size_t>(p)]) {
                    continue;
                }
                const int n = estrazione[static_cast<std::size_t>(w)][static_cast<std::size_t>(p - 1)];
                // Values outside 1–90 are skipped.
                if (n < 1 || n > 90) {
                    continue;
                }
                std::int16_t& r = t.Ritardi[static_cast<std::size_t>(n)][static_cast<std::size_t>(w)];
                // Walking backwards, the first hit found is the latest, so later hits never
                // overwrite it; a hit in draw j itself gives delay 0.
                if (r == MaiEstratto) {
                    r = static_cast<std::int16_t>(j - i);
                    --mancanti;
                }
            }
        }
    }
    return t;
}

std::vector<std::vector<std::string>> TestoRitardiTabella(const RitardiTabella& ritardi) {
    std::vector<std::vector<std::string>> tabella;
    // One header row plus 90 number rows.
    tabella.reserve(91);
    const auto intestazione = model::Dividi(IntestazioneRitardiTabella, '|');
    tabella.emplace_back(intestazione.begin(), intestazione.end());
    for (int n = 1; n <= 90; ++n) {
        std::vector<std::string> riga;
        riga.reserve(1 + model::NumeroRuote);
        riga.push_back(std::to_string(n));
        for (const std::int16_t r : ritardi.Ritardi[static_cast<std::size_t>(n)]) {
            riga.push_back(r == MaiEstratto ? std::string(TestoMaiEstratto) : std::to_string(r));
        }
        tabella.push_back(std::move(riga));
    }
    return tabella;
}

} // namespace search
