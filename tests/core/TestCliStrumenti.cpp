// numerario-cli tabellone, trova, quadrature and ambetti: their tables and their refusals.

#include "EseguiCli.h"

#include <gtest/gtest.h>

namespace {

using supporto::Righe;

// Three draws on Bari and Cagliari only: the second repeats the first, the third changes Bari's 1 to 11.
class CliStrumenti : public supporto::ArchivioCli {
protected:
    // Each line holds a date, a wheel code and five numbers, separated by tabs and ending in CRLF.
    // Wheels with no line are left undrawn in each draw, as the tabellone test shows.
    void SetUp() override {
        CreaArchivio("2000/01/04\tBA\t1\t2\t3\t4\t5\r\n"
                     "2000/01/04\tCA\t6\t7\t8\t9\t10\r\n"
                     "2000/01/06\tBA\t1\t2\t3\t4\t5\r\n"
                     "2000/01/06\tCA\t6\t7\t8\t9\t10\r\n"
                     "2000/01/08\tBA\t11\t2\t3\t4\t5\r\n"
                     "2000/01/08\tCA\t6\t7\t8\t9\t10\r\n");
    }
};

TEST_F(CliStrumenti, Tabellone) {
    const auto esito = Esegui("tabellone");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    const auto righe = Righe(esito.out);
    // The header plus one row per draw, newest first.
    ASSERT_EQ(righe.size(), 4u) << esito.out;
    // The header is empty over the date and counter columns, then has five columns per wheel in
    // fixed order, then QN.
    std::string intestazione = "\t";
    for (const char* ruota : {"Bari", "Cagliari", "Firenze", "Genova", "Milano", "Napoli", "Palermo", "Roma",
                              "Torino", "Venezia", "Nazionale"}) {
        for (int k = 0; k < 5; ++k) {
            intestazione += std::string("\t") + ruota;
        }
    }
    EXPECT_EQ(righe[0], intestazione + "\tQN");
    // The end draw: Bari and Cagliari in full, the wheels not drawn empty.
    EXPECT_EQ(righe[1], "08/01/2000\t0\t11\t2\t3\t4\t5\t6\t7\t8\t9\t10" + std::string(45, '\t') + "\t10");
    // An older row shows only the values that differ from the row above: Bari's first number is 1
    // here against 11 on 08/01, so QN is 1. The second column counts draws back from the end: 0,
    // 1, 2.
    EXPECT_EQ(righe[2], "06/01/2000\t1\t1" + std::string(54, '\t') + "\t1");
    EXPECT_EQ(righe[3], "04/01/2000\t2" + std::string(55, '\t') + "\t0") << "nothing new in the first draw";

    // --fine given as a date makes 06/01/2000 the end draw, so its counter restarts at 0. The
    // substring skips the header line and its newline.
    EXPECT_EQ(Esegui("tabellone --fine 06/01/2000").out.substr(righe[0].size() + 1, 13), "06/01/2000\t0\t");
    const auto csv = Righe(Esegui("tabellone --formato csv").out);
    ASSERT_EQ(csv.size(), 4u);
    // CSV dates are yyyy-mm-dd, and undrawn wheels leave empty fields. The comparison first trims
    // any trailing \r from the row.
    const std::string fine = "2000-01-08,0,11,2,3,4,5,6,7,8,9,10" + std::string(45, ',') + ",10";
    EXPECT_EQ(csv[1].substr(0, csv[1].find_last_not_of('\r') + 1), fine)
        << "a wheel not drawn is empty, never 0";
}

TEST_F(CliStrumenti, Trova) {
    const auto esito = Esegui("trova");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    const auto righe = Righe(esito.out);
    // The header plus one row per number 1-90. Each cell is the number's delay on that wheel, or -
    // where it never came out in the range.
    ASSERT_EQ(righe.size(), 91u);
    EXPECT_EQ(righe[0], "Pr \tBA\tCA\tFI\tGE\tMI\tNA\tPA\tRO\tTO\tVE\tNZ");
    // 1 last came out in draw 2, one draw before the end, and 11 came out in the end draw, so
    // their delays are 1 and 0.
    EXPECT_EQ(righe[1], "1\t1\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-");
    EXPECT_EQ(righe[6], "6\t-\t0\t-\t-\t-\t-\t-\t-\t-\t-\t-");
    EXPECT_EQ(righe[11], "11\t0\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-");
    // --posizione 1 ends the range at draw 1, where 1 came out, so its delay drops to 0.
    EXPECT_EQ(Righe(Esegui("trova --posizione 1").out)[1], "1\t0\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-");
}

TEST_F(CliStrumenti, QuadratureEAmbetti) {
    const auto quadrature = Esegui("quadrature 1 90 45 45");
    ASSERT_EQ(quadrature.uscita, 0) << quadrature.err;
    const auto righe = Righe(quadrature.out);
    ASSERT_EQ(righe.size(), 14u);
    EXPECT_EQ(righe[0], "Somma / Distanza            \tElementi\tNumeri \tValore");
    // Sums above 90 wrap around: 1+90 = 91 gives 1, while 45+45 stays 90.
    EXPECT_EQ(righe[1], "Somma orizzontale 1\tN1+N2\t1 90\t1");
    EXPECT_EQ(righe[2], "Somma orizzontale 2\tN3+N4\t45 45\t90");
    // Distances run round the circle of 90: 1 and 90 are 1 apart, and equal numbers are 0 apart.
    EXPECT_EQ(righe[7], "Distanza orizzontale 1\tN1 N2\t1 90\t1");
    EXPECT_EQ(righe[8], "Distanza orizzontale 2\tN3 N4\t45 45\t0");
    EXPECT_EQ(righe[13], "Totale\t1");

    const auto ambetti = Esegui("ambetti 40 5 --ordinati");
    ASSERT_EQ(ambetti.uscita, 0) << ambetti.err;
    // --ordinati puts 5 before 40. Each row pairs one played number with a neighbour of the other:
    // 5 with 41 and 39, then 6 and 4 with 40.
    EXPECT_EQ(ambetti.out, " Prog \tCoppia\tN1  \tN2  \n"
                           "1\t1-2\t5\t41\n"
                           "2\t1-2\t5\t39\n"
                           "3\t1-2\t6\t40\n"
                           "4\t1-2\t4\t40\n");
}

TEST_F(CliStrumenti, IngressiRifiutati) {
    // For quadrature the E code names the bad argument by its place: E1 for the first, E2 for the
    // second, E4 for the fourth. A blank or "12x" token fails like a word. trova --posizione also
    // accepts a date, and tabellone --fine 4 fails because the archive has only three draws.
    const std::pair<const char*, const char*> casi[] = {
        {"quadrature 10 20 30", "uso"},
        {"quadrature 10 abc 30 40", "E2: \"abc\" non è un numero da 1 a 90"},
        {"quadrature 0 20 30 40", "E1"},
        {"quadrature 10 20 30 91", "E4"},
        {"quadrature 10 ' ' 30 40", "E2"},
        {"quadrature 10 12x 30 40", "E2"},
        {"ambetti", "da 1 a 10 numeri"},
        {"ambetti 1 2 3 4 5 6 7 8 9 10 11", "da 1 a 10 numeri"},
        {"ambetti 5 x", "\"x\" non è un numero"},
        {"ambetti 5 91", "\"91\""},
        {"ambetti 5 5", "ripetuto"},
        {"trova --posizione 0", "posizione"},
        {"trova --posizione 01/01/1990", "precede la prima estrazione"},
        {"tabellone --fine 4", "posizione"},
    };
    for (const auto& [comando, messaggio] : casi) {
        const auto esito = Esegui(comando);
        EXPECT_EQ(esito.uscita, 1) << comando;
        EXPECT_EQ(esito.out, "") << comando;
        // Each refusal must exit with 1 and leave stdout empty.
        EXPECT_NE(esito.err.find(messaggio), std::string::npos) << comando << ": " << esito.err;
    }
}

} // namespace
