// "ELABORA" of the number search window filling its hit grid with 10,000 formatted rows.

#include "model/Date.h"
#include "platform/Dialoghi.h"
#include "platform/Griglia.h"
#include "search/RicercaNumeri.h"
#include "session/Applicazione.h"
#include "storage/FileEstrazioni.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// 5,000 draws in which the 1 comes out on every wheel: with Bari and Cagliari selected and sorte 1,
// every draw gives two records, 10,000 in all, just under the grid's limit.
std::vector<model::RigaEstrazione> OgniEstrazioneEsce() {
    std::vector<model::RigaEstrazione> righe;
    // Draws start on 1950-01-01 and step 1, 2, 3, 1, … days: Jan 1, Jan 2, Jan 4, Jan 7, Jan 8.
    std::chrono::sys_days giorno{std::chrono::year{1950} / 1 / 1};
    for (int i = 0; i < 5000; ++i, giorno += std::chrono::days{1 + i % 3}) {
        model::RigaEstrazione riga;
        riga.data = model::TestoData(std::chrono::year_month_day{giorno});
        for (int w = 0; w < model::NumeroRuote; ++w) {
            riga.ruote[static_cast<std::size_t>(w)] =
                storage::CampoRuota({1 + (i + w) % 3, 10 + (i + w) % 70, 81, 82, 83});
        }
        righe.push_back(riga);
    }
    return righe;
}

void ElaboraDiecimilaRighe(benchmark::State& stato) {
    QTemporaryDir cartella;
    // The program data goes under the temporary folder, which is removed with it when the
    // benchmark ends.
    session::Applicazione applicazione(QDir(cartella.path()).filePath("dati").toStdString());
    applicazione.SostituisciArchivio(model::CaricaArchivioInMemoria(OgniEstrazioneEsce(), 1));
    platform::DialoghiQt dialoghi;
    QProgressBar progresso;
    search::RicercaNumeri finestra(applicazione, dialoghi, progresso);
    finestra.show();

    auto* fgR = finestra.findChild<platform::Griglia*>("FgR");
    fgR->setSfondo(0, 1, model::VerdeSelezione);
    finestra.findChild<QComboBox*>("ComboSorte")->setCurrentIndex(0);
    auto* fg90 = finestra.findChild<platform::Griglia*>("Fg90");
    // Selects the first three cells of the number grid.
    for (int c : {0, 1, 2}) {
        fg90->setSfondo(0, c, model::GialloSelezione);
    }
    auto* elabora = finestra.findChild<QPushButton*>("Command6");
    // The grid where the hits are listed; its row count is checked after each round.
    auto* fgx = finestra.findChild<platform::Griglia*>("Fgx");

    for (auto _ : stato) {
        elabora->click();
        QApplication::processEvents();
        // A header plus 10,000 records is 10,001 rows. Any other count stops the run with an
        // error, so no round is timed on a wrong result.
        if (fgx->righe() != 10001) {
            stato.SkipWithError("the hit grid does not hold 10,000 records");
            break;
        }
    }
}
BENCHMARK(ElaboraDiecimilaRighe)->Unit(benchmark::kMillisecond);

} // namespace
