#pragma once

// The program as the window benchmarks open it: a session in a folder of its own, dialogs that answer from
// a queue (an unexpected box stops the benchmark instead of waiting for a click) and the help.

#include "Supporto.h"

#include "model/Archivio.h"
#include "model/Date.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Guida.h"
#include "session/Applicazione.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace supporto {

struct Programma {
    QTemporaryDir cartella;
    session::Applicazione applicazione{QDir(cartella.path()).filePath("dati").toStdString()};
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
};

// The program on the real archive; null, with the benchmark skipped, when the reference data are missing.
inline std::unique_ptr<Programma> ConArchivioReale(benchmark::State& stato) {
    auto archivio = ArchivioReale(stato);
    if (!archivio) {
        return nullptr;
    }
    auto p = std::make_unique<Programma>();
    p->applicazione.SostituisciArchivio(std::move(archivio));
    return p;
}

// The program on `quante` draws on consecutive days from 01/01/1950, each with Bari alone: 1 2 3 4 5.
inline std::unique_ptr<Programma> ConEstrazioniDiProva(int quante) {
    std::vector<model::RigaEstrazione> righe;
    std::chrono::sys_days giorno{std::chrono::year{1950} / 1 / 1};
    for (int i = 0; i < quante; ++i, giorno += std::chrono::days{1}) {
        model::RigaEstrazione riga;
        riga.data = model::TestoData(std::chrono::year_month_day{giorno});
        riga.ruote[0] = "01-02-03-04-05";
        righe.push_back(riga);
    }
    auto p = std::make_unique<Programma>();
    p->applicazione.SostituisciArchivio(model::CaricaArchivioInMemoria(righe, 1));
    return p;
}

} // namespace supporto
