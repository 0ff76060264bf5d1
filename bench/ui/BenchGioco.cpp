// The bets window checking 100 bets of 10 numbers on every wheel over the last 1,000 real draws, and the
// systems window showing the largest integral system: 184,756 columns written in its grid and painted, on
// the interface thread once the worker is done.

#include "Programma.h"

#include "platform/Griglia.h"
#include "play/Giocate.h"
#include "play/Sistemi.h"

#include <QApplication>
#include <QSpinBox>

#include <benchmark/benchmark.h>

namespace {

void VerificaNellaFinestra(benchmark::State& stato) {
    const auto p = supporto::ConArchivioReale(stato);
    if (!p) {
        return;
    }
    const model::Archivio& archivio = p->applicazione.archivio();
    // Picks the date 999 draws before the last one, so the bets cover the last 1,000 draws counted
    // inclusively. With 7,370 draws that is index 6,371, and the last draw sits at index 7,370.
    const std::string inizio =
        archivio.DateEstrazioni[static_cast<std::size_t>(archivio.NumeroEstrazioni - 999)];
    play::Giocate finestra(p->applicazione, p->dialoghi, p->guida);
    finestra.show();
    std::vector<play::GiocataRegistrata> giocate;
    for (int g = 0; g < 100; ++g) {
        play::GiocataRegistrata giocata{{}, inizio, 1000, false};
        for (int k = 0; k < 10; ++k) {
            // Gives ten distinct numbers 9 apart, wrapping past 90; the span is 81, so none
            // repeat. For g = 85 the list is 86, 5, 14, …, 77, which is why the sort that follows
            // is needed.
            giocata.giocata.Numeri.push_back((g + 9 * k) % 90 + 1);
        }
        std::sort(giocata.giocata.Numeri.begin(), giocata.giocata.Numeri.end());
        // Every wheel is played.
        giocata.giocata.Ruote.fill(true);
        giocata.giocata.Puntate = {100, 100, 100, 100, 100};
        giocate.push_back(giocata);
    }
    finestra.AggiungiGiocate(giocate);
    // Lets the window handle the added bets before timing starts, so only the check is measured.
    QApplication::processEvents();
    for (auto _ : stato) {
        finestra.Verifica();
        QApplication::processEvents();
    }
    // Minus the one header row.
    stato.counters["righe"] = finestra.findChild<platform::Griglia*>("FgVincite")->righe() - 1;
}
BENCHMARK(VerificaNellaFinestra)->Unit(benchmark::kMillisecond);

void SistemaIntegraleNellaFinestra(benchmark::State& stato) {
    const auto p = supporto::ConEstrazioniDiProva(1);
    play::Sistemi finestra(p->applicazione, p->dialoghi, p->guida);
    finestra.show();
    auto* fg90 = finestra.findChild<platform::Griglia*>("Fg90");
    // Marks the cells for n = 1 to 20 with the selection colour: row 0 holds n 1–10 and row 1
    // holds n 11–20. Twenty numbers in columns of 10 give C(20,10) = 184,756 columns.
    for (int n = 1; n <= 20; ++n) {
        fg90->setSfondo((n - 1) / 10, (n - 1) % 10, model::GialloSelezione);
    }
    finestra.findChild<QSpinBox*>("SpinColonna")->setValue(10);
    QApplication::processEvents();
    for (auto _ : stato) {
        // Sviluppa leaves the work to the worker. The loop waits, at most 50 ms per call, until
        // inCalcolo turns false. The call after it runs whatever is still pending, such as filling
        // the grid and painting.
        finestra.Sviluppa();
        while (finestra.inCalcolo()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        QApplication::processEvents();
    }
    stato.counters["righe"] = finestra.findChild<platform::Griglia*>("FgColonne")->righe() - 1;
}
BENCHMARK(SistemaIntegraleNellaFinestra)->Unit(benchmark::kMillisecond);

} // namespace
