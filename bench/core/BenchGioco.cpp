// Speed of the check of played bets on the real archive and of the systems, integral and reduced.

#include "Supporto.h"

#include "play/CalcoloSistemi.h"
#include "play/DieciELotto.h"
#include "play/VerificaGiocate.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace {

// 100 bets of 10 different numbers each on all eleven wheels, a stake on every sorte (with altre_sorti 1
// also on the estratto determinato and the ambetto), over the last 1,000 draws of the real archive: every
// win of every sorte is worked out, and all of them kept or (prime 1) the first 100,000, as the window
// and the Python package keep them.
void VerificaCentoGiocateMilleEstrazioni(benchmark::State& stato) {
    const auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    std::vector<play::GiocataInGioco> giocate;
    for (int g = 0; g < 100; ++g) {
        play::GiocataInGioco giocata;
        for (int k = 0; k < 10; ++k) {
            giocata.giocata.Numeri.push_back((g + 9 * k) % 90 + 1);
        }
        std::sort(giocata.giocata.Numeri.begin(), giocata.giocata.Numeri.end());
        giocata.giocata.Ruote.fill(true);
        giocata.giocata.Puntate = {100, 100, 100, 100, 100};
        if (stato.range(0) == 1) {
            giocata.giocata.Determinato = 100;
            giocata.giocata.Posizione = 1 + g % 5;
            giocata.giocata.Ambetto = 100;
        }
        giocata.Inizio = archivio->NumeroEstrazioni - 999;
        giocata.Colpi = 1000;
        giocate.push_back(giocata);
    }
    const play::TabellaPremi premi;
    std::size_t vincite = 0;
    for (auto _ : stato) {
        const auto esito = play::VerificaGiocate(
            *archivio, giocate, premi,
            stato.range(1) == 1 ? play::VinciteTenute : std::numeric_limits<std::size_t>::max());
        vincite = static_cast<std::size_t>(esito.NumeroVincite);
        benchmark::DoNotOptimize(esito.Netto);
    }
    stato.counters["vincite"] = static_cast<double>(vincite);
}
BENCHMARK(VerificaCentoGiocateMilleEstrazioni)
    ->ArgNames({"altre_sorti", "prime"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The 10eLotto of every draw of the real archive since the game began.
void DieciELottoDiOgniEstrazione(benchmark::State& stato) {
    const auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    std::size_t estrazioni = 0;
    for (auto _ : stato) {
        const auto serie = play::DieciELottoDi(*archivio, 1, archivio->NumeroEstrazioni);
        estrazioni = serie.Estrazioni.size();
        benchmark::DoNotOptimize(serie.Estrazioni.data());
    }
    stato.counters["estrazioni"] = static_cast<double>(estrazioni);
}
BENCHMARK(DieciELottoDiOgniEstrazione)->Unit(benchmark::kMillisecond);

// Delays and presences of the 90 numbers among the 20, as Oro, in the Doppio Oro and in the Extra over
// every 10eLotto draw, its numbers already worked out.
void RitardiDieciELotto(benchmark::State& stato) {
    const auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    const auto serie = play::DieciELottoDi(*archivio, 1, archivio->NumeroEstrazioni);
    for (auto _ : stato) {
        const auto ritardi = play::CalcolaRitardiDieciELotto(serie);
        benchmark::DoNotOptimize(ritardi.Numeri.data());
    }
}
BENCHMARK(RitardiDieciELotto)->Unit(benchmark::kMillisecond);

// The first `numeri` multiples of 4 in columns of `colonna`, with the guarantee `garanzia` se `se` (0 for
// the integral system): built and, for a reduced one, checked on every group.
void Sistema(benchmark::State& stato) {
    play::ParametriSistema p;
    for (int n = 1; n <= 20; ++n) {
        p.Numeri.push_back(4 * n);
    }
    p.Colonna = static_cast<int>(stato.range(0));
    p.Garanzia = static_cast<int>(stato.range(1));
    p.Se = static_cast<int>(stato.range(2));
    std::size_t colonne = 0;
    for (auto _ : stato) {
        colonne = play::SviluppaSistema(p).Colonne.size();
    }
    stato.counters["colonne"] = static_cast<double>(colonne);
}
BENCHMARK(Sistema)
    ->ArgNames({"colonna", "garanzia", "se"})
    ->Args({4, 3, 4})
    ->Args({10, 8, 10})
    ->Args({6, 5, 10})
    ->Args({10, 0, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace
