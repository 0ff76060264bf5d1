#include "tools/Presenze.h"

#include <algorithm>

namespace tools {

ValoriGruppi RicavaPresenzeNumeri(const model::Archivio& archivio, const ParametriPresenze& p) {
    ValoriGruppi presenze{};
    const int inizio = std::max(1, p.EstrazioneInizio);
    const int fine = std::min<int>(p.EstrazioneFine, archivio.NumeroEstrazioni);
    for (int d = inizio; d <= fine; ++d) {
        const auto& estrazione = archivio.Estrazioni[static_cast<std::size_t>(d)];
        for (std::size_t w = 0; w < estrazione.size(); ++w) {
            const auto& numeri = estrazione[w];
            if (numeri[0] < 1 || numeri[0] > 90) {
                continue;
            }
            for (std::size_t k = 1; k <= 5; ++k) {
                const int n = numeri[k - 1];
                if (p.PosizioniSelezionate[k] && n >= 1 && n <= 90) {
                    ++presenze[w][static_cast<std::size_t>(n)];
                }
            }
        }
    }
    for (int n = 1; n <= 90; ++n) {
        const auto i = static_cast<std::size_t>(n);
        for (std::size_t w = 0; w < model::NumeroRuote; ++w) {
            if (p.RuoteSelezionate[w]) {
                presenze[GruppoSelezionate][i] += presenze[w][i];
            }
            if (w != model::RuotaNazionale) {
                presenze[GruppoTutte][i] += presenze[w][i];
            }
        }
    }
    return presenze;
}

} // namespace tools
