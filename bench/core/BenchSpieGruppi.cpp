// Speed of the spies, the figure, cadence and ten groups and the ranking over a window of draws, on the
// real archive.

#include "Supporto.h"

#include "search/Classifica.h"
#include "tools/CalcoloGruppi.h"
#include "tools/CalcoloSpie.h"

#include <benchmark/benchmark.h>

namespace {

// Spy 53 on Bari followed on all eleven wheels for 9 colpi over the whole archive.
void SpiaUnaRuotaUndiciBersagli(benchmark::State& stato) {
    const auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    tools::ParametriSpia p;
    p.Spia = {53};
    p.RuoteBersaglio.fill(true);
    p.PosizioneFine = archivio->NumeroEstrazioniModello;
    for (auto _ : stato) {
        const auto r = tools::CalcolaSpia(*archivio, p);
        benchmark::DoNotOptimize(r.Righe.data());
        stato.counters["casi"] = r.Casi;
    }
}
BENCHMARK(SpiaUnaRuotaUndiciBersagli)->Unit(benchmark::kMillisecond);

// Every group of one kind (0 figures, 1 cadences, 2 tens, 3 natural tens, then the groups of the circle: 4
// diametrali, 5 terzine, 6 quintine, 7 sestine, 8 complementari, 9 simmetrici, 10 vertibili, 11 gemelli)
// on the eleven wheels over the whole archive.
void GruppiUndiciRuote(benchmark::State& stato) {
    const auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    tools::ParametriGruppi p;
    p.Tipo = static_cast<tools::TipoGruppi>(stato.range(0));
    p.PosizioneFine = archivio->NumeroEstrazioniModello;
    for (auto _ : stato) {
        const auto r = tools::CalcolaGruppi(*archivio, p);
        benchmark::DoNotOptimize(r.Valori.data());
    }
}
BENCHMARK(GruppiUndiciRuote)->DenseRange(0, tools::NumeroTipiGruppi - 1)->Unit(benchmark::kMillisecond);

// Every ambo ranked on the eleven wheels from a start draw (1: the whole archive; 6,000: the last 1,370
// draws) by delay (0) or by frequency (1).
void ClassificaAmbiFinestra(benchmark::State& stato) {
    const auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    search::ParametriClassifica p;
    p.RuoteSelezionate.fill(true);
    p.PosizioneInizio = static_cast<int>(stato.range(0));
    p.PosizioneFine = archivio->UltimaEstrazione;
    p.Ordine = stato.range(1) == 0 ? search::OrdineClassifica::Ritardo : search::OrdineClassifica::Frequenza;
    for (auto _ : stato) {
        const auto classifica = search::CalcolaClassifica(*archivio, p);
        benchmark::DoNotOptimize(classifica[0]);
    }
}
BENCHMARK(ClassificaAmbiFinestra)->ArgsProduct({{1, 6000}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace
