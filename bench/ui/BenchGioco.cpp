// The bets window checking 100 bets of 10 numbers on every wheel over the last 1,000 real draws, and the
// systems window showing the largest integral system: 184,756 columns written in its grid and painted, on
// the interface thread once the worker is done.

#include "Programma.h"

#include "platform/DialoghiScriptati.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "play/Giocate.h"
#include "play/Sistemi.h"

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>

#include <benchmark/benchmark.h>

namespace {

void VerificaNellaFinestra(benchmark::State& stato) {
    const auto p = supporto::ConArchivioReale(stato);
    if (!p) {
        return;
    }
    const model::Archivio& archivio = p->applicazione.archivio();
    const std::string inizio =
        archivio.DateEstrazioni[static_cast<std::size_t>(archivio.NumeroEstrazioni - 999)];
    play::Giocate finestra(p->applicazione, p->dialoghi, p->guida);
    finestra.show();
    finestra.findChild<QLineEdit*>("TxtInizio")->setText(QString::fromStdString(inizio));
    finestra.findChild<QSpinBox*>("SpinColpi")->setValue(1000);
    std::vector<play::Giocata> giocate;
    for (int g = 0; g < 100; ++g) {
        play::Giocata giocata;
        for (int k = 0; k < 10; ++k) {
            giocata.Numeri.push_back((g + 9 * k) % 90 + 1);
        }
        std::sort(giocata.Numeri.begin(), giocata.Numeri.end());
        giocata.Ruote.fill(true);
        giocata.Puntate = {100, 100, 100, 100, 100};
        giocate.push_back(giocata);
    }
    finestra.AggiungiGiocate(giocate);
    QApplication::processEvents();
    for (auto _ : stato) {
        finestra.Verifica();
        QApplication::processEvents();
    }
    stato.counters["righe"] = finestra.findChild<platform::Griglia*>("FgVincite")->righe() - 1;
}
BENCHMARK(VerificaNellaFinestra)->Unit(benchmark::kMillisecond);

void SistemaIntegraleNellaFinestra(benchmark::State& stato) {
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    play::Sistemi finestra(dialoghi, guida);
    finestra.show();
    auto* fg90 = finestra.findChild<platform::Griglia*>("Fg90");
    for (int n = 1; n <= 20; ++n) {
        fg90->setSfondo((n - 1) / 10, (n - 1) % 10, model::GialloSelezione);
    }
    finestra.findChild<QSpinBox*>("SpinColonna")->setValue(10);
    QApplication::processEvents();
    for (auto _ : stato) {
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
