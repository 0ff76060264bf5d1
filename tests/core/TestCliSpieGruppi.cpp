// numerario-cli spia and gruppi: the printed tables and the choices they refuse.

#include "EseguiCli.h"

#include <gtest/gtest.h>

namespace {

using supporto::Righe;

// The four draws of supporto::QuattroEstrazioni: 53 on Bari in draws 1 and 4, on Cagliari in 2.
class CliSpieGruppi : public supporto::ArchivioCli {
protected:
    // Each test starts from a new archive built from supporto::QuattroEstrazioni, so every Esegui
    // below reads the same four draws.
    void SetUp() override { CreaArchivio(supporto::QuattroEstrazioni); }
};

// --primi 3 cuts the ranking to three rows. Numbers print with two digits, percentages with a
// decimal comma and dates as dd/mm/yyyy. Colpi trascorsi is 0 because the last appearance,
// 11/01/2000, is draw 4, the final draw.
TEST_F(CliSpieGruppi, Spia_TabellaERiepilogo) {
    // One case (draw 1); draw 4 is too close to the end, and is the last appearance.
    const auto esito = Esegui("spia --numeri 53 --ruota BA --colpi 1 --primi 3");
    // ASSERT stops the test on a non-zero exit and prints stderr, so the table is never compared
    // against the output of a failed run.
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    EXPECT_EQ(esito.out, "Pos\tNumero\tRuota\tCasi\tUscite\tPercentuale\n"
                         "1\t10\tBari\t1\t1\t100,0\n"
                         "2\t11\tBari\t1\t1\t100,0\n"
                         "3\t12\tBari\t1\t1\t100,0\n"
                         "\n"
                         "Casi\t1\n"
                         "Percentuale attesa\t5,6\n"
                         "Ultima uscita della spia\t11/01/2000\n"
                         "Colpi trascorsi\t0\n");
    // A successful run writes nothing on stderr.
    EXPECT_EQ(esito.err, "");
}

TEST_F(CliSpieGruppi, Spia_BersagliColpiEIntervallo) {
    // With two target wheels the rows rank number-wheel pairs from both wheels together, so
    // Cagliari's 06 comes first and 12 takes two rows, one per wheel, at positions 6 and 7.
    const auto due = Righe(Esegui("spia --numeri 53 --ruota BA --bersaglio BA,CA --colpi 2").out);
    // Without --primi the table has 90 rows: header, 90 rows, the blank line and four summary
    // lines make 96.
    ASSERT_EQ(due.size(), 1U + 90 + 5);
    EXPECT_EQ(due[1], "1\t06\tCagliari\t1\t1\t100,0");
    EXPECT_EQ(due[6], "6\t12\tBari\t1\t1\t100,0");
    EXPECT_EQ(due[7], "7\t12\tCagliari\t1\t1\t100,0");
    // Index 95 is the last summary line.
    EXPECT_EQ(due[95], "Colpi trascorsi\t0");
    // The ambo 53-1 with 53 first, draws 1..3: one case, the last appearance two draws before the end.
    const auto ambo =
        Righe(Esegui("spia --numeri 1,53 --ruota BA --colpi 2 --fine 3 --posizione 1 --primi 1").out);
    // With two colpi the expected percentage rises from 5,6 to 10,8.
    EXPECT_EQ(ambo,
              (std::vector<std::string>{"Pos\tNumero\tRuota\tCasi\tUscite\tPercentuale",
                                        "1\t10\tBari\t1\t1\t100,0", "", "Casi\t1", "Percentuale attesa\t10,8",
                                        "Ultima uscita della spia\t04/01/2000", "Colpi trascorsi\t2"}));
}

TEST_F(CliSpieGruppi, Gruppi_CadenzeEDecine) {
    const auto cadenze = Esegui("gruppi --tipo cadenze");
    ASSERT_EQ(cadenze.uscita, 0) << cadenze.err;
    const auto righe = Righe(cadenze.out);
    // Without --ruote there is one row per cadence 0-9 after the header, on the single default
    // wheel, Bari.
    ASSERT_EQ(righe.size(), 11U);
    EXPECT_EQ(righe[0], "Gruppo\tRuota\tRit.Att\tRit.Max\tPresenze\tEstratti");
    // 10, 20 and 30 in draws 2, 3 and 4.
    EXPECT_EQ(righe[1], "0\tBari\t0\t1\t3\t3");
    // --inizio takes a position and --fine a date; 11/01/2000 is draw 4, so all four draws count.
    // With --minimo 2 a draw is a presence only when at least two numbers of the group come out.
    const auto decine =
        Righe(Esegui("gruppi --tipo decine --minimo 2 --ruote BA,NZ --inizio 1 --fine 11/01/2000").out);
    // The header plus 9 decine for each of the two wheels gives 19 lines.
    ASSERT_EQ(decine.size(), 19U);
    // Bari's only presence is draw 1, so Rit.Att is 3 while Rit.Max stays 0. The expected rows
    // count the gap before a presence but not the one still running.
    EXPECT_EQ(decine[1], "1-9 e 90\tBari\t3\t0\t1\t4");
    EXPECT_EQ(decine[2], "1-9 e 90\tNazionale\t0\t0\t1\t5");
    const auto naturali = Righe(Esegui("gruppi --tipo decine-naturali --ruote CA --fine 1").out);
    // --fine 1 keeps only draw 1, where all five Cagliari numbers fall in 1-10.
    EXPECT_EQ(naturali[1], "1-10\tCagliari\t0\t0\t1\t5");
    EXPECT_EQ(Righe(Esegui("gruppi --tipo figure --ruote CA").out)[9], "9\tCagliari\t3\t0\t1\t1");
}

TEST_F(CliSpieGruppi, Gruppi_DelCerchio) {
    // 53 on Bari in draws 1 and 4: the diametrali 08-53 out twice.
    const auto diametrali = Righe(Esegui("gruppi --tipo diametrali").out);
    // The 45 diametrali pair each number n from 1 to 45 with n+45, so row 8 is 08-53.
    ASSERT_EQ(diametrali.size(), 1U + 45);
    EXPECT_EQ(diametrali[1], "01-46\tBari\t3\t0\t1\t1");
    EXPECT_EQ(diametrali[8], "08-53\tBari\t0\t2\t2\t2");
    // 11, 22, 33 on Bari in draws 2, 3, 4; 22 and 33 on Cagliari in 3 and 4; never two at once.
    EXPECT_EQ(Righe(Esegui("gruppi --tipo gemelli --ruote BA,CA").out),
              (std::vector<std::string>{"Gruppo\tRuota\tRit.Att\tRit.Max\tPresenze\tEstratti",
                                        "11-22-33-44-55-66-77-88\tBari\t0\t1\t3\t3",
                                        "11-22-33-44-55-66-77-88\tCagliari\t0\t2\t2\t2"}));
    // With --minimo 2 no draw holds two gemelli, so there are 0 presences and Rit.Att spans all
    // four draws. Estratti still counts the three single gemelli.
    EXPECT_EQ(Righe(Esegui("gruppi --tipo gemelli --minimo 2").out)[1],
              "11-22-33-44-55-66-77-88\tBari\t4\t0\t0\t3");
    const auto csv = Esegui("gruppi --tipo terzine --minimo 3 --formato csv");
    ASSERT_EQ(csv.uscita, 0) << csv.err;
    // The CSV form writes the wheel as its code. rfind at 0 checks only the start of the row.
    EXPECT_EQ(Righe(csv.out)[1].rfind("01-31-61,BA,,,0,1", 0), 0U) << csv.out << "never out: no delay";
}

TEST_F(CliSpieGruppi, SceltaErrata_Uscita1ENienteStampato) {
    // Every refusal must exit with 1, print nothing on stdout and put a message starting with "Uso
    // errato: " on stderr. The cases mark the limits: colpi 1-36, posizione 1-5, a spia of one or
    // two distinct numbers, and a --minimo capped by the group type (2 for figure, 3 for terzine,
    // 5 for gemelli).
    const std::vector<std::pair<std::string, std::string>> casi{
        {"spia --ruota BA", "manca l'opzione --numeri"},
        {"spia --numeri 53", "manca l'opzione --ruota"},
        {"spia --numeri 91 --ruota BA", "numero: \"91\" non è un numero fra 1 e 90."},
        {"spia --numeri 5,5 --ruota BA", "il numero 5 è ripetuto."},
        {"spia --numeri 1,2,3 --ruota BA", "la spia è un numero o un ambo, ne sono stati scritti 3."},
        {"spia --numeri 5 --ruota TU", "ruota della spia: \"TU\" non è una ruota"},
        {"spia --numeri 5 --ruota BA --bersaglio ''", "nessuna ruota bersaglio"},
        {"spia --numeri 5 --ruota BA --colpi 0", "colpi: \"0\" non è un numero fra 1 e 36."},
        {"spia --numeri 5 --ruota BA --colpi 37", "colpi: \"37\" non è un numero fra 1 e 36."},
        {"spia --numeri 5 --ruota BA --posizione 6", "posizione: \"6\" non è un numero fra 1 e 5."},
        {"spia --numeri 5 --ruota BA --inizio 3 --fine 2", "la posizione iniziale 3 supera quella finale 2."},
        {"gruppi", "manca l'opzione --tipo"},
        {"gruppi --tipo ambi", "tipo: \"ambi\" non valido"},
        {"gruppi --tipo figure --minimo 3", "minimo: \"3\" non è un numero fra 1 e 2."},
        {"gruppi --tipo figure --ruote ''", "nessuna ruota scelta"},
        {"gruppi --tipo terzine --minimo 4", "minimo: \"4\" non è un numero fra 1 e 3."},
        {"gruppi --tipo gemelli --minimo 6", "minimo: \"6\" non è un numero fra 1 e 5."},
        {"gruppi --tipo figure --inizio 4 --fine 1", "la posizione iniziale 4 supera quella finale 1."},
    };
    for (const auto& [comando, messaggio] : casi) {
        const auto esito = Esegui(comando);
        EXPECT_EQ(esito.uscita, 1) << comando;
        EXPECT_EQ(esito.out, "") << comando;
        EXPECT_EQ(esito.err.rfind("Uso errato: ", 0), 0U) << esito.err;
        // find rather than equality, because only the given part of each message is checked.
        EXPECT_NE(esito.err.find(messaggio), std::string::npos) << esito.err;
    }
}

} // namespace
