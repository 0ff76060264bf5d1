// The analytic table walk on small hand-made archives.

#include "Supporto.h"
#include "storage/FileEstrazioni.h"
#include "tools/Tabellone.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using tools::ColonnaTabellone;

std::array<int, 5> Blocco(int b) {
    return {5 * b + 1, 5 * b + 2, 5 * b + 3, 5 * b + 4, 5 * b + 5};
}

// Draw 1 has 1..5 on every wheel and is never reached; draws 2..19 bring the blocks 1–5 … 86–90 on every
// wheel, so the 990th pair is met in draw 2; draw 20 (the end) repeats draw 19 in reverse order, which
// makes draw 19 a draw without anything new.
// `ruote` lists the wheels drawn (all when empty); `ruoteFine`, those of the end draw.
std::unique_ptr<model::Archivio> ArchivioCompleto(const std::vector<int>& ruote = {},
                                                  const std::vector<int>& ruoteFine = {}) {
    std::vector<model::RigaEstrazione> righe;
    righe.push_back(supporto::Estrazione("01/01/2001", Blocco(0), ruote));
    for (int d = 2; d <= 19; ++d) {
        char data[11];
        std::snprintf(data, sizeof data, "%02d/01/2001", d);
        righe.push_back(supporto::Estrazione(data, Blocco(d - 2), ruote));
    }
    righe.push_back(
        supporto::Estrazione("20/01/2001", {90, 89, 88, 87, 86}, ruoteFine.empty() ? ruote : ruoteFine));
    return model::CaricaArchivioInMemoria(righe, 1);
}

const std::vector<int> DieciRuote{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

std::size_t CellaNazionale(int k) {
    return static_cast<std::size_t>(ColonnaTabellone(model::RuotaNazionale, k) - 2);
}

TEST(Tabellone, FinoAlla990esimaCoppia) {
    const auto a = ArchivioCompleto();
    const tools::Tabellone t = tools::CostruisciTabellone(*a, 20);
    EXPECT_EQ(t.Coppie, 990);
    ASSERT_EQ(t.Righe.size(), 19u) << "draws 20 down to 2; draw 1 is never walked";

    // The end draw is row 0 with all its numbers, each at its own extraction position.
    const auto& fine = t.Righe[0];
    EXPECT_EQ(fine.Estrazione, 20);
    EXPECT_EQ(fine.Distanza, 0);
    EXPECT_EQ(fine.QN, 55);
    for (int w = 0; w < model::NumeroRuote; ++w) {
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(fine.Valori[static_cast<std::size_t>(ColonnaTabellone(w, k) - 2)], 91 - k);
        }
    }
    // Draw 19 brings nothing new: a row with its distance only.
    EXPECT_FALSE(t.Righe[1].Nuovi);
    EXPECT_EQ(t.Righe[1].QN, 0);
    EXPECT_EQ(t.Righe[1].Distanza, 1);
    // The last row holds the 990th pair.
    EXPECT_EQ(t.Righe.back().Estrazione, 2);
    EXPECT_EQ(t.Righe.back().Distanza, 18);
    EXPECT_EQ(t.Righe.back().QN, 55);
}

TEST(Tabellone, UnaRuotaNonEstrattaNonFaMancareUnNumero) {
    // The Nazionale is not drawn in the end draw: its cells stay empty, yet the walk still goes on to the
    // draw that brings its last real number.
    const auto a = ArchivioCompleto({}, DieciRuote);
    const tools::Tabellone t = tools::CostruisciTabellone(*a, 20);
    EXPECT_EQ(t.Coppie, 990);
    EXPECT_EQ(t.Righe[0].Valori[CellaNazionale(1)], tools::CellaVuota);
    EXPECT_EQ(t.Righe[0].QN, 50);
    ASSERT_EQ(t.Righe.back().Estrazione, 2);
    EXPECT_EQ(t.Righe.back().Valori[CellaNazionale(5)], 5) << "the last Nazionale number has its row";
}

TEST(Tabellone, PrimaDellaNazionaleSiFermaAlleNovecentoCoppie) {
    // No Nazionale in the archive yet: the walk ends where the ten wheels are complete, not at draw 1.
    const auto a = ArchivioCompleto(DieciRuote);
    const tools::Tabellone t = tools::CostruisciTabellone(*a, 20);
    EXPECT_EQ(t.CoppieAttese, 900);
    EXPECT_EQ(t.Coppie, 900);
    EXPECT_EQ(t.Righe.back().Estrazione, 2);
}

TEST(Tabellone, NeiPrimiMesiDellaNazionaleSiFermaDoveComincia) {
    // Draws 1..22 bring 1..5 on the ten wheels; the Nazionale begins in draw 20, always with 1..5; draws
    // 23..40 bring the blocks 1–5 … 86–90 on the ten wheels. Walking back from draw 40 the ten wheels are
    // complete in draw 23, and the Nazionale, which never drew 6..90, has nothing left to meet before 20.
    std::vector<model::RigaEstrazione> righe;
    for (int d = 1; d <= 40; ++d) {
        char data[11];
        std::snprintf(data, sizeof data, "%02d/%02d/2005", d % 28 + 1, d / 28 + 1);
        auto riga = supporto::Estrazione(data, d <= 22 ? Blocco(0) : Blocco(d - 23), DieciRuote);
        if (d >= 20) {
            riga.ruote[model::RuotaNazionale] = storage::CampoRuota({1, 2, 3, 4, 5});
        }
        righe.push_back(riga);
    }
    const auto a = model::CaricaArchivioInMemoria(righe, 1);
    const tools::Tabellone t = tools::CostruisciTabellone(*a, 40);
    ASSERT_EQ(t.Righe.size(), 21u) << "draws 40 down to 20, not to draw 1";
    EXPECT_EQ(t.Righe.back().Estrazione, 20);
    EXPECT_EQ(t.Coppie, 900 + 5);

    const tools::Tabellone prima = tools::CostruisciTabellone(*a, 19);
    EXPECT_EQ(prima.Righe.size(), 19u) << "before the Nazionale: the ten wheels never complete";
}

TEST(Tabellone, DatiRealiFine4006) {
    RICHIEDE_DATI_RIFERIMENTO();
    const auto a = model::CaricaArchivioInMemoria(
        storage::LeggiFileEstrazioni(supporto::DatiRiferimento() / "storico.txt"), 1);
    // 28/01/2006: the Nazionale, begun on 04/05/2005 (draw 3897), has not drawn every number yet. The walk
    // ends where the ten wheels have met their 90 numbers, not at 07/01/1939.
    const tools::Tabellone t = tools::CostruisciTabellone(*a, 4006);
    ASSERT_EQ(t.Righe.size(), 178u);
    EXPECT_EQ(t.Righe.back().Estrazione, 4006 - 177);
    EXPECT_GT(t.Righe.back().QN, 0) << "the last row brings the last number of a wheel";
    EXPECT_LT(t.Coppie, 990);
}

TEST(Tabellone, TestiInOrdineCrescenteEDecrescente) {
    const auto a = ArchivioCompleto();
    const tools::Tabellone t = tools::CostruisciTabellone(*a, 20);
    const auto crescente = tools::TestoTabellone(*a, t, false);
    ASSERT_EQ(crescente.size(), 20u);
    const auto& intestazione = crescente[0];
    ASSERT_EQ(intestazione.size(), 58u);
    EXPECT_EQ(intestazione[0], "");
    EXPECT_EQ(intestazione[1], "");
    EXPECT_EQ(intestazione[2], "Bari");
    EXPECT_EQ(intestazione[6], "Bari");
    EXPECT_EQ(intestazione[7], "Cagliari");
    EXPECT_EQ(intestazione[56], "Nazionale");
    EXPECT_EQ(intestazione[57], "QN");
    EXPECT_EQ(crescente[1][0], "20/01/2001");
    EXPECT_EQ(crescente[1][1], "0");
    EXPECT_EQ(crescente[1][2], "90");
    EXPECT_EQ(crescente[1][57], "55");
    EXPECT_EQ(crescente[2][0], "19/01/2001");
    EXPECT_EQ(crescente[2][2], "");
    EXPECT_EQ(crescente[2][57], "0");

    const auto decrescente = tools::TestoTabellone(*a, t, true);
    EXPECT_EQ(decrescente[0], intestazione);
    EXPECT_EQ(decrescente[1][0], "02/01/2001");
    EXPECT_EQ(decrescente[1][1], "18");
    EXPECT_EQ(decrescente.back()[1], "0");
}

TEST(Tabellone, CamminoFinoAllaPrimaEstrazioneERuotaNonEstratta) {
    // Three draws, the Nazionale not drawn in the end draw: its cells stay empty (never a 0), in the table
    // and in its texts, and nothing is counted in QN.
    std::vector<model::RigaEstrazione> righe{
        supporto::Estrazione("01/02/2001", {1, 2, 3, 4, 5}),
        supporto::Estrazione("02/02/2001", {1, 2, 3, 4, 6}),
        supporto::Estrazione("03/02/2001", {7, 2, 8, 9, 10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
    };
    const auto a = model::CaricaArchivioInMemoria(righe, 1);
    const tools::Tabellone t = tools::CostruisciTabellone(*a, 3);
    ASSERT_EQ(t.Righe.size(), 3u) << "fewer than 990 pairs: the walk ends at position 1";
    EXPECT_EQ(t.Righe.back().Estrazione, 1);
    const auto nz = CellaNazionale;
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(t.Righe[0].Valori[nz(k)], tools::CellaVuota);
    }
    EXPECT_EQ(t.Righe[0].QN, 50);
    EXPECT_EQ(t.Coppie, 50 + 45 + 11);
    // Draw 2: 1, 3, 4 and 6 are new on the ten wheels (2 was seen), 1..4 and 6 on the Nazionale.
    EXPECT_EQ(t.Righe[1].QN, 10 * 4 + 5);
    // Draw 1: only the 5 is new, on every wheel.
    EXPECT_EQ(t.Righe[2].QN, 11);
    EXPECT_EQ(tools::TestoTabellone(*a, t, false)[1][static_cast<std::size_t>(nz(1) + 2)], "");
}

TEST(Tabellone, FineOltreLArchivioModelloRestaNellElenco) {
    const auto a = model::CaricaArchivioInMemoria(supporto::EstrazioniConsecutive(30), 21);
    ASSERT_EQ(a->NumeroEstrazioniModello, 10);
    const tools::Tabellone t = tools::CostruisciTabellone(*a, 30);
    ASSERT_FALSE(t.Righe.empty());
    EXPECT_EQ(t.Righe.front().Estrazione, 30);
    EXPECT_EQ(t.Righe.back().Estrazione, 21) << "position 1 of the model archive";
}

} // namespace
