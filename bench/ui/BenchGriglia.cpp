// Filling the grid the way the windows do: the main window's draw list and a formatted result table.

#include "platform/Griglia.h"

#include <benchmark/benchmark.h>

namespace {

// The main window's draw list: index, date and the two ordinals, below the header.
void ElencoEstrazioni(benchmark::State& stato) {
    // Row 0 is the header, so the grid gets Righe + 1 rows.
    constexpr int Righe = 9999;
    for (auto _ : stato) {
        // A new grid each round, so every fill is timed from empty.
        platform::Griglia griglia;
        {
            // The update object lives only inside this block, so it is destroyed before
            // setRigaInCima and testo are called.
            platform::Griglia::Aggiornamento aggiornamento(griglia);
            // The format starts with '|', and the texts below go to columns 1 to 4; column 0 gets
            // none.
            griglia.setFormato("|Prog|Data|N° Mese|N° Anno");
            griglia.setRighe(Righe + 1);
            for (int r = 1; r <= Righe; ++r) {
                griglia.setTesto(r, 1, QString::number(r));
                // Builds the date from r. For r = 150: day 150 % 28 + 1 = 11, month 150 % 12 + 1 =
                // 7, year 1939 + 1 = 1940, giving "11/07/1940".
                griglia.setTesto(r, 2,
                                 QStringLiteral("%1/%2/%3")
                                     .arg(r % 28 + 1, 2, 10, QChar('0'))
                                     .arg(r % 12 + 1, 2, 10, QChar('0'))
                                     .arg(1939 + r / 150));
                // The two ordinals cycle through 1–13 and 1–150.
                griglia.setTesto(r, 3, QString::number(r % 13 + 1));
                griglia.setTesto(r, 4, QString::number(r % 150 + 1));
            }
        }
        griglia.setRigaInCima(Righe);
        // Reading back the last date keeps the fill from being discarded.
        benchmark::DoNotOptimize(griglia.testo(Righe, 2));
    }
}
BENCHMARK(ElencoEstrazioni)->Unit(benchmark::kMillisecond);

// A result table of 10,000 rows × 15 columns with backgrounds, bold and a merged first column.
void TabellaFormattata(benchmark::State& stato) {
    constexpr int Righe = 10000;
    constexpr int Colonne = 15;
    for (auto _ : stato) {
        platform::Griglia griglia;
        {
            platform::Griglia::Aggiornamento aggiornamento(griglia);
            griglia.setRighe(Righe + 1);
            griglia.setColonne(Colonne);
            // Column 0 is merged; its values come in runs of equal text.
            griglia.setUnisciColonna(0, true);
            for (int c = 0; c < Colonne; ++c) {
                griglia.setTesto(0, c, QStringLiteral("Col %1").arg(c));
            }
            for (int r = 1; r <= Righe; ++r) {
                // r / 5 repeats each value over consecutive rows: rows 5 to 9 all read "1". The
                // merged block at row 5 is queried after the fill.
                griglia.setTesto(r, 0, QString::number(r / 5));
                for (int c = 1; c < Colonne; ++c) {
                    griglia.setTesto(r, c, QString::number((r * c) % 90 + 1));
                    // (r + c) % 6 cycles through the six base colours and always stays within 0–5.
                    griglia.setSfondo(r, c, model::ColoriBase[static_cast<std::size_t>((r + c) % 6)]);
                }
                // Bold on even rows only, across columns 1 to 14.
                griglia.setGrassetto(r, 1, r, Colonne - 1, r % 2 == 0);
            }
        }
        benchmark::DoNotOptimize(griglia.righeUnite(5, 0));
    }
}
BENCHMARK(TabellaFormattata)->Unit(benchmark::kMillisecond);

// The same table drawn once on screen size, offscreen.
void DisegnoTabella(benchmark::State& stato) {
    // Built once outside the loop, so only the drawing is timed.
    platform::Griglia griglia;
    {
        platform::Griglia::Aggiornamento aggiornamento(griglia);
        griglia.setRighe(10001);
        griglia.setColonne(15);
        for (int r = 1; r <= 10000; ++r) {
            for (int c = 0; c < 15; ++c) {
                griglia.setTesto(r, c, QString::number((r * c) % 90 + 1));
            }
            // The bar in column 3 is filled to (r % 10) / 10, from 0.0 up to 0.9.
            griglia.setBarra(r, 3, (r % 10) / 10.0, model::Blu);
        }
    }
    griglia.resize(1000, 700);
    for (auto _ : stato) {
        // grab renders the 1000 × 700 widget into a pixmap, painting it whole each round.
        benchmark::DoNotOptimize(griglia.grab());
    }
}
BENCHMARK(DisegnoTabella)->Unit(benchmark::kMillisecond);

} // namespace
