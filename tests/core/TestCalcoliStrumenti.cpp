// Quadratures, generated pairs and the delay table of find numbers.

#include "Supporto.h"
#include "search/RitardiTabella.h"
#include "tools/CalcoloAmbetti.h"
#include "tools/CalcoloQuadrature.h"

#include <gtest/gtest.h>

namespace {

// One pair passed as the first two of four numbers, with the expected first sum and first
// distance.
struct CasoCoppia {
    int a, b, somma, distanza;
};

// Sums wrap into 1..90: 45+45 is 90 and 1+90 = 91 becomes 1. Distances go the shorter way round
// 90: 10 and 56 are 46 apart one way and 44 the other, so 44. Likewise 80 and 10 give 20, and 0
// and 20 give a sum of 20 and a distance of 20.
TEST(Quadrature, SommeEDistanzeCircolari) {
    const CasoCoppia casi[] = {
        {45, 45, 90, 0}, {1, 90, 1, 1}, {10, 56, 66, 44}, {80, 10, 90, 20}, {0, 20, 20, 20}};
    for (const auto& c : casi) {
        // The other two numbers are 0, so only index 0, the pair of the first two numbers, is
        // checked.
        const tools::Quadratura q = tools::CalcolaQuadratura({c.a, c.b, 0, 0});
        EXPECT_EQ(q.Somme[0], c.somma) << c.a << " + " << c.b;
        EXPECT_EQ(q.Distanze[0], c.distanza) << c.a << " , " << c.b;
    }
}

TEST(Quadrature, NumeriIniziali) {
    const tools::Quadratura q = tools::CalcolaQuadratura({10, 20, 30, 40});
    // For 10, 20, 30, 40 the six pairs in order are N1+N2, N3+N4, N1+N3, N2+N4, N1+N4 and N2+N3:
    // sums 30, 70, 40, 60, 50, 50 and distances 10, 10, 20, 20, 30, 10.
    EXPECT_EQ(q.Somme, (std::array<int, 6>{30, 70, 40, 60, 50, 50}));
    EXPECT_EQ(q.Distanze, (std::array<int, 6>{10, 10, 20, 20, 30, 10}));
    EXPECT_EQ(q.Totale, 10);
    const auto testo = tools::TestoGrigliaQuadrature({"10", "20", "30", "40"}, q);
    // Thirteen rows: a header, six sum rows and six distance rows, with the second diagonal's sum
    // at row 6 and its distance at row 12.
    ASSERT_EQ(testo.size(), 13u);
    EXPECT_EQ(testo[0][0], "Somma / Distanza            ");
    EXPECT_EQ(testo[6], (std::vector<std::string>{"Somma diagonale 2", "N2+N3", "20 30", "50"}));
    EXPECT_EQ(testo[12], (std::vector<std::string>{"Distanza diagonale 2", "N2 N3", "20 30", "10"}));
}

TEST(Quadrature, LetturaDegliAngoli) {
    // Empty or blank text reads as 0. A number is accepted only from 1 to 90, with surrounding
    // spaces allowed; anything else gives nullopt, including 0, a sign, inner spaces, trailing
    // letters or three digits.
    const std::pair<const char*, std::optional<int>> casi[] = {{"", 0},
                                                               {"   ", 0},
                                                               {"7", 7},
                                                               {"90", 90},
                                                               {" 12 ", 12},
                                                               {"abc", std::nullopt},
                                                               {"0", std::nullopt},
                                                               {"91", std::nullopt},
                                                               {"12abc", std::nullopt},
                                                               {"-5", std::nullopt},
                                                               {"1 2", std::nullopt},
                                                               {"123", std::nullopt}};
    for (const auto& [testo, atteso] : casi) {
        EXPECT_EQ(tools::LeggiAngolo(testo), atteso) << '"' << testo << '"';
    }
}

// Picks and the expected pairs in order, each pair as the pick indexes i and j (counted from 1)
// and the numbers N1 and N2.
struct CasoAmbetti {
    std::vector<int> scelti;
    std::vector<std::array<int, 4>> attesi; // i, j, N1, N2
};

// Picks a and b are taken in index order, and the candidates are a with b+1, a with b-1, b with
// a+1 and b with a-1, wrapping 90 to 1 and 1 to 90. A candidate is dropped when its second number
// is itself a pick, or when the same two numbers were already listed. For 5 and 40 this gives 41,
// 39, 6 and 4; for 1 and 90 only 1 with 89 and 90 with 2 remain.
TEST(Ambetti, CoppieGenerate) {
    const CasoAmbetti casi[] = {
        {{10, 11}, {{1, 2, 10, 12}, {1, 2, 11, 9}}},
        {{1, 90}, {{1, 2, 1, 89}, {1, 2, 90, 2}}},
        {{5, 40}, {{1, 2, 5, 41}, {1, 2, 5, 39}, {1, 2, 40, 6}, {1, 2, 40, 4}}},
        // (10, 12) is a pair of two picks: never listed, though it is (10, succ(11)).
        {{10, 11, 12}, {{1, 2, 11, 9}, {1, 3, 10, 13}, {1, 3, 12, 9}, {2, 3, 11, 13}}},
        // (20, 11) is listed for 1-3 and left out for 2-3.
        {{10, 12, 20},
         {{1, 2, 10, 13},
          {1, 2, 10, 11},
          {1, 2, 12, 11},
          {1, 2, 12, 9},
          {1, 3, 10, 21},
          {1, 3, 10, 19},
          {1, 3, 20, 11},
          {1, 3, 20, 9},
          {2, 3, 12, 21},
          {2, 3, 12, 19},
          {2, 3, 20, 13}}},
        {{7}, {}},
    };
    for (const auto& c : casi) {
        std::vector<std::array<int, 4>> ottenuti;
        for (const tools::Ambetto& a : tools::GeneraAmbetti(c.scelti)) {
            ottenuti.push_back({a.I, a.J, a.N1, a.N2});
        }
        // A failure names its case only by the first pick.
        EXPECT_EQ(ottenuti, c.attesi) << "picks starting with " << c.scelti.front();
    }
}

TEST(Ambetti, NumeriOrdinatiNelTesto) {
    const auto ambetti = tools::GeneraAmbetti({5, 40});
    // With true each row shows the smaller number first, so the pair 40 and 6 reads 6, 40; with
    // false it keeps the generated order 40, 6.
    const auto ordinati = tools::TestoGrigliaAmbetti(ambetti, true);
    // A header row and one row for each of the four pairs.
    ASSERT_EQ(ordinati.size(), 5u);
    EXPECT_EQ(ordinati[0], (std::vector<std::string>{" Prog ", "Coppia", "N1  ", "N2  "}));
    EXPECT_EQ(ordinati[3], (std::vector<std::string>{"3", "1-2", "6", "40"}));
    EXPECT_EQ(ordinati[4], (std::vector<std::string>{"4", "1-2", "4", "40"}));
    EXPECT_EQ(tools::TestoGrigliaAmbetti(ambetti, false)[3],
              (std::vector<std::string>{"3", "1-2", "40", "6"}));
}

// Five draws: the 1 at position 1 on every wheel in draw 1, the 2 at position 2 on Bari in draw 3,
// the 3 at position 5 on Bari in draw 5 (the shown one); the Nazionale only in draw 5.
std::unique_ptr<model::Archivio> ArchivioRitardi(int inizioModello = 1) {
    // A third argument lists the filled wheels; without one every wheel is filled, which is how
    // draw 5 reaches the Nazionale.
    std::vector<model::RigaEstrazione> righe{
        supporto::Estrazione("01/03/2001", {1, 81, 82, 83, 84}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
        supporto::Estrazione("02/03/2001", {85, 81, 82, 83, 84}, {0}),
        supporto::Estrazione("03/03/2001", {85, 2, 82, 83, 84}, {0}),
        supporto::Estrazione("04/03/2001", {85, 81, 82, 83, 84}, {0}),
        supporto::Estrazione("05/03/2001", {85, 81, 82, 83, 3}),
    };
    // inizioModello picks the draw that becomes position 1 of the model archive; with 2, draw 1 is
    // left outside.
    return model::CaricaArchivioInMemoria(righe, inizioModello);
}

std::array<bool, 6> Posizioni(std::initializer_list<int> scelte) {
    // Index k flags extraction position k, so index 0 stays unset by these calls.
    std::array<bool, 6> p{};
    for (int k : scelte) {
        p[static_cast<std::size_t>(k)] = true;
    }
    return p;
}

TEST(RitardiTabella, RitardiAllEstrazioneMostrata) {
    const auto a = ArchivioRitardi();
    // Delays count back from draw 5: the 3 drawn in it is 0, the 2 of draw 3 is 5 - 3 = 2 and the
    // 1 of draw 1 is 4. A number never drawn up to there is MaiEstratto rather than a count.
    const auto t = search::CalcolaRitardiTabella(*a, 5, Posizioni({1, 2, 3, 4, 5}));
    const auto& r = t.Ritardi;
    EXPECT_EQ(r[3][0], 0) << "drawn in the shown draw";
    EXPECT_EQ(r[2][0], 2);
    EXPECT_EQ(r[1][0], 4);
    EXPECT_EQ(r[1][1], 4);
    EXPECT_EQ(r[1][model::RuotaNazionale], search::MaiEstratto) << "the Nazionale had no 1";
    EXPECT_EQ(r[85][model::RuotaNazionale], 0);
    EXPECT_EQ(r[50][0], search::MaiEstratto);
    const auto testo = search::TestoRitardiTabella(t);
    // 91 rows: a header and one row for each number from 1 to 90. Each row has 12 columns, the
    // number and eleven wheels, with "-" standing for MaiEstratto.
    ASSERT_EQ(testo.size(), 91u);
    EXPECT_EQ(testo[0][0], "Pr ");
    EXPECT_EQ(testo[0][11], "NZ");
    EXPECT_EQ(testo[1],
              (std::vector<std::string>{"1", "4", "4", "4", "4", "4", "4", "4", "4", "4", "4", "-"}));
}

TEST(RitardiTabella, PrimaPosizioneEPosizioniScelte) {
    const auto a = ArchivioRitardi();
    // Shown at draw 1, the 1 and the 84 drawn there are 0, while the 2 of draw 3, still ahead,
    // counts as never drawn.
    const auto prima = search::CalcolaRitardiTabella(*a, 1, Posizioni({1, 2, 3, 4, 5}));
    EXPECT_EQ(prima.Ritardi[1][0], 0);
    EXPECT_EQ(prima.Ritardi[84][9], 0);
    EXPECT_EQ(prima.Ritardi[2][0], search::MaiEstratto) << "never drawn up to the first draw: not a 0";

    // Only position 1 counts here: the 3 at position 5 is ignored, while the 1 at position 1 of
    // draw 1 is still 4 behind.
    const auto soloPrima = search::CalcolaRitardiTabella(*a, 5, Posizioni({1}));
    EXPECT_EQ(soloPrima.Ritardi[3][0], search::MaiEstratto) << "the 3 came out at position 5";
    EXPECT_EQ(soloPrima.Ritardi[1][0], 4);
}

TEST(RitardiTabella, ArchivioModelloCheNonIniziaDa1) {
    const auto a = ArchivioRitardi(2); // positions 1..4 are draws 2..5
    // Position 4 is draw 5, and the 2 of draw 3 sits at position 2, so its delay is 4 - 2 = 2.
    const auto t = search::CalcolaRitardiTabella(*a, 4, Posizioni({1, 2, 3, 4, 5}));
    EXPECT_EQ(t.Ritardi[2][0], 2);
    EXPECT_EQ(t.Ritardi[1][0], search::MaiEstratto) << "draw 1 lies outside the model archive";
    const auto oltre = search::CalcolaRitardiTabella(*a, 99, Posizioni({1, 2, 3, 4, 5}));
    EXPECT_EQ(oltre.Ritardi, t.Ritardi) << "a position past the list stays at its last draw";
}

} // namespace
