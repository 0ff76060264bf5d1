/*
 * Tests CaricaArchivioInMemoria, which turns draw rows, a first draw for the model list and an
 * optional progress callback into an in-memory archive whose per-draw arrays start at index 1.
 * Further tests cover the fixed base tables and the vocabulary helpers for wheel names, typed
 * dates and the draw in force on a given day.
 */
#include "Supporto.h"

#include "model/Archivio.h"
#include "model/Date.h"
#include "model/Errore.h"
#include "model/TabelleBase.h"

#include <gtest/gtest.h>

using model::CaricaArchivioInMemoria;
using supporto::Estrazione;

// Wheel fields are read leniently: empty gives five zeros, missing numbers become zeros, blanks
// around digits are ignored, and an unlisted wheel is all zeros.
TEST(CaricaArchivio, CampoRuotaVuotoOCortoDaZeri) {
    auto riga = Estrazione("07/01/1939", {5, 17, 23, 61, 88}, {0});
    riga.ruote[1] = "";
    riga.ruote[2] = "05-17-2";
    riga.ruote[3] = " 5-7 -23";
    const auto a = CaricaArchivioInMemoria({riga}, 1);
    EXPECT_EQ(a->Estrazioni[1][0], (std::array<std::int16_t, 5>{5, 17, 23, 61, 88}));
    EXPECT_EQ(a->Estrazioni[1][1], (std::array<std::int16_t, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(a->Estrazioni[1][2], (std::array<std::int16_t, 5>{5, 17, 2, 0, 0}));
    EXPECT_EQ(a->Estrazioni[1][3], (std::array<std::int16_t, 5>{5, 7, 23, 0, 0}));
    EXPECT_EQ(a->Estrazioni[1][10], (std::array<std::int16_t, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(a->DateEstrazioni[1], "07/01/1939");
}

TEST(CaricaArchivio, ProgressiviDiMeseEAnno) {
    // Across a month inside a year, across a year, and a new year whose month equals the old one's.
    const std::vector<std::string> date{"14/11/1998", "21/11/1998", "05/12/1998", "12/12/1998",
                                        "02/01/1999", "09/01/1999", "06/02/1999", "10/01/2000"};
    // The month counter restarts whenever the month changes, the year counter whenever the year
    // does: 05/12/1998 is month 1 and year 3, and 02/01/1999 is 1 and 1.
    const std::vector<int> mese{1, 2, 1, 2, 1, 2, 1, 1};
    const std::vector<int> anno{1, 2, 3, 4, 1, 2, 3, 1};
    std::vector<model::RigaEstrazione> righe;
    for (const auto& d : date) {
        righe.push_back(Estrazione(d, {1, 2, 3, 4, 5}));
    }
    const auto a = CaricaArchivioInMemoria(righe, 1);
    for (std::size_t i = 0; i < date.size(); ++i) {
        const int d = static_cast<int>(i) + 1;
        EXPECT_EQ(a->ProgressivoMese[d], mese[i]) << date[i];
        EXPECT_EQ(a->ProgressivoAnno[d], anno[i]) << date[i];
    }
}

TEST(CaricaArchivio, ProgressivoMeseConfrontaSoloIlMese) {
    // January 1999 follows January 1998 directly: only the month number is compared, so it goes on.
    const auto a = CaricaArchivioInMemoria(
        {Estrazione("31/01/1998", {1, 2, 3, 4, 5}), Estrazione("02/01/1999", {1, 2, 3, 4, 5})}, 1);
    EXPECT_EQ(a->ProgressivoMese[2], 2);
    EXPECT_EQ(a->ProgressivoAnno[2], 1);
}

// 9999 draws load, with the model list covering them all; a 10000th makes the load fail.
TEST(CaricaArchivio, LimiteDi9999Estrazioni) {
    const auto righe = supporto::EstrazioniConsecutive(9999);
    const auto a = CaricaArchivioInMemoria(righe, 1);
    EXPECT_EQ(a->NumeroEstrazioni, 9999);
    EXPECT_EQ(a->UltimaEstrazione, 9999);
    EXPECT_EQ(a->NumeroEstrazioniModello, 9999);
    EXPECT_EQ(a->ElencoModello[9999], 9999);

    auto troppe = righe;
    troppe.push_back(Estrazione("01/01/2099", {1, 2, 3, 4, 5}));
    EXPECT_THROW(CaricaArchivioInMemoria(troppe, 1), model::ErroreCaricamento);
}

TEST(CaricaArchivio, ArchivioVuotoFallisce) {
    EXPECT_THROW(CaricaArchivioInMemoria({}, 1), model::ErroreCaricamento);
    EXPECT_THROW(CaricaArchivioInMemoria({}), model::ErroreCaricamento);
}

TEST(CaricaArchivio, ArchivioModello) {
    const auto righe = supporto::EstrazioniConsecutive(100);
    // Starting at draw 5 of 100, the model list holds 100 − 5 + 1 = 96 draws at positions 1 to 96,
    // with index 0 unused, hence size 97.
    const auto da5 = CaricaArchivioInMemoria(righe, 5);
    EXPECT_EQ(da5->NumeroEstrazioniModello, 96);
    EXPECT_EQ(da5->ElencoModello[1], 5);
    EXPECT_EQ(da5->ElencoModello[96], 100);
    EXPECT_EQ(da5->ElencoModello.size(), 97u);
    EXPECT_EQ(da5->EstrazioneModello(200), 100) << "positions past the list are clamped";

    const auto ricarica = CaricaArchivioInMemoria(righe);
    EXPECT_EQ(ricarica->NumeroEstrazioniModello, 100);
    EXPECT_EQ(ricarica->ElencoModello[1], 1);

    // A first draw of 0, below 0 or past the last draw is refused; the last draw itself (100) is
    // accepted.
    for (int fuori : {0, -1, 101}) {
        EXPECT_THROW(CaricaArchivioInMemoria(righe, fuori), model::ErroreCaricamento) << fuori;
    }
    EXPECT_NO_THROW(CaricaArchivioInMemoria(righe, 100));
}

TEST(CaricaArchivio, ProgressoFinoAlTotalePiuUno) {
    int ultimo = -1;
    int massimo = -1;
    // The callback gets the current value and the maximum; for 300 draws the maximum is 301 and
    // the last value reported is 300.
    CaricaArchivioInMemoria(supporto::EstrazioniConsecutive(300), 1, [&](int v, int m) {
        ultimo = v;
        massimo = m;
    });
    EXPECT_EQ(massimo, 301);
    EXPECT_EQ(ultimo, 300);
}

TEST(TabelleBase, ValoriNoti) {
    const auto& t = model::ValoriBase;
    // Multiples of 9 have figure 9, and 10 has 1; cadenza is the last digit, and decina is the
    // tens digit with 90 counted as 0.
    for (int n : {9, 18, 45, 90}) {
        EXPECT_EQ(t.Figura[n], 9) << n;
    }
    EXPECT_EQ(t.Figura[10], 1);
    EXPECT_EQ(t.Cadenza[90], 0);
    EXPECT_EQ(t.Cadenza[37], 7);
    EXPECT_EQ(t.Decina[90], 0);
    EXPECT_EQ(t.Decina[89], 8);
    EXPECT_EQ(t.Decina[9], 0);
    // Row s, column k equals the binomial C(k+1, s+1), e.g. s=2, k=4 gives C(5,3) = 10.
    const std::array<std::array<int, 5>, 5> attese{
        {{1, 2, 3, 4, 5}, {0, 1, 3, 6, 10}, {0, 0, 1, 4, 10}, {0, 0, 0, 1, 5}, {0, 0, 0, 0, 1}}};
    for (int s = 0; s < 5; ++s) {
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(t.CombinazioniPerSorte[s][k], attese[s][k]) << "s=" << s + 1 << " k=" << k + 1;
        }
    }
}

TEST(Vocabolario, RuoteNominateInOgniForma) {
    // Codes are case-insensitive and full names are accepted; RO and RM both give 7, and NZ, RN
    // and NAZIONALE give 10. "Tutte", a partial code, a trailing blank or an empty text give −1.
    const std::vector<std::pair<std::string, int>> casi{
        {"BA", 0},     {"ba", 0},   {"Bari", 0}, {"RO", 7},         {"RM", 7},    {"rm", 7},
        {"Roma", 7},   {"NZ", 10},  {"RN", 10},  {"NAZIONALE", 10}, {"ve", 9},    {"TU", -1},
        {"Tutte", -1}, {"NAZ", -1}, {"", -1},    {"B", -1},         {"Bari ", -1}};
    for (const auto& [testo, ruota] : casi) {
        EXPECT_EQ(model::RuotaNominata(testo), ruota) << testo;
    }
}

TEST(Vocabolario, DateInDueFormeEGiorniInesistentiRifiutati) {
    using namespace std::chrono;
    // Only dd/mm/yyyy and yyyy-mm-dd are read; impossible days, other separators and an unpadded
    // month give no date.
    const std::vector<std::pair<std::string, std::optional<year_month_day>>> casi{
        {"21/08/2026", 2026y / August / 21},
        {"2026-08-21", 2026y / August / 21},
        {"29/02/2024", 2024y / February / 29},
        {"2026-02-30", std::nullopt},
        {"31/02/2026", std::nullopt},
        {"2026/08/21", std::nullopt},
        {"21-08-2026", std::nullopt},
        {"2026-8-21", std::nullopt},
        {"ieri", std::nullopt},
        {"", std::nullopt}};
    for (const auto& [testo, data] : casi) {
        EXPECT_EQ(model::LeggiDataUtente(testo), data) << testo;
    }
}

TEST(Vocabolario, UnGiornoSenzaEstrazioneValeLUltimaPrimaDiLui) {
    using namespace std::chrono;
    const auto a = CaricaArchivioInMemoria({Estrazione("07/01/1939", {1, 2, 3, 4, 5}),
                                            Estrazione("14/01/1939", {1, 2, 3, 4, 5}),
                                            Estrazione("21/01/1939", {1, 2, 3, 4, 5})},
                                           1);
    // Before the first draw the result is 0; a day between draws gives the last draw on or before
    // it; any later day gives the final draw.
    const std::vector<std::pair<year_month_day, int>> casi{
        {1939y / January / 6, 0},  {1939y / January / 7, 1},  {1939y / January / 13, 1},
        {1939y / January / 14, 2}, {1939y / January / 20, 2}, {1939y / January / 21, 3},
        {2026y / December / 13, 3}};
    for (const auto& [giorno, estrazione] : casi) {
        EXPECT_EQ(model::EstrazioneAlGiorno(*a, giorno), estrazione) << model::TestoData(giorno);
    }
}
