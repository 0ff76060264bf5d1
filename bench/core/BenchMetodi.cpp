// Speed of the back-test of a method over the whole real archive: each built-in rule with its check, and
// the check alone on ambate already named, as a rule written elsewhere hands them over.

#include "Supporto.h"

#include "play/RegoleMetodo.h"
#include "play/VerificaMetodo.h"

#include <benchmark/benchmark.h>

namespace {

play::ParametriMetodo SuTuttoLArchivio(const model::Archivio& archivio, int ruote) {
    play::ParametriMetodo p;
    for (int w = 0; w < ruote; ++w) {
        p.Bersaglio[static_cast<std::size_t>(w)] = true;
    }
    p.Colpi = 9;
    p.Inizio = 1;
    p.Fine = archivio.NumeroEstrazioni;
    return p;
}

// The rule names the ambate, then the cases are checked on Bari for 9 colpi.
void Metodo(benchmark::State& stato, const play::RegolaMetodo& regola) {
    const auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    const play::ParametriMetodo p = SuTuttoLArchivio(*archivio, 1);
    const play::TabellaPremi premi;
    std::size_t casi = 0;
    for (auto _ : stato) {
        const auto esito =
            play::VerificaMetodo(*archivio, play::AmbateRegola(*archivio, regola, p.Fine), p, premi);
        casi = esito.Casi.size();
        benchmark::DoNotOptimize(esito.Netto);
    }
    stato.counters["casi"] = static_cast<double>(casi);
}

void MetodoSomma(benchmark::State& stato) {
    Metodo(stato, play::RegolaSomma{0, 1, 5, 2, 10});
}
BENCHMARK(MetodoSomma)->Unit(benchmark::kMillisecond);

void MetodoRitardatario(benchmark::State& stato) {
    Metodo(stato, play::RegolaRitardatario{0});
}
BENCHMARK(MetodoRitardatario)->Unit(benchmark::kMillisecond);

// The check alone, on the first `ruote` wheels, of an ambata at every draw.
void VerificaAmbateDate(benchmark::State& stato) {
    const auto archivio = supporto::ArchivioReale(stato);
    if (!archivio) {
        return;
    }
    const play::ParametriMetodo p = SuTuttoLArchivio(*archivio, static_cast<int>(stato.range(0)));
    std::vector<int> ambate(static_cast<std::size_t>(p.Fine) + 1);
    for (std::size_t d = 1; d < ambate.size(); ++d) {
        ambate[d] = static_cast<int>(d * 37 % 90) + 1;
    }
    const play::TabellaPremi premi;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(play::VerificaMetodo(*archivio, ambate, p, premi).Netto);
    }
}
BENCHMARK(VerificaAmbateDate)->ArgName("ruote")->Arg(1)->Arg(11)->Unit(benchmark::kMillisecond);

} // namespace
