// numerario-cli distanze, ciclometria and isotopi: the printed tables and the choices they refuse.

#include "EseguiCli.h"

#include <gtest/gtest.h>

namespace {

using supporto::Righe;

// The four draws of supporto::QuattroEstrazioni. Draw 3: Bari and Cagliari both 20 21 22 23 24; draw 4:
// Bari 30 53 12 33 34, Cagliari 30 31 32 33 34.
class CliCiclometria : public supporto::ArchivioCli {
protected:
    // Each test gets a fresh archive of the four draws, which every Esegui call uses.
    void SetUp() override { CreaArchivio(supporto::QuattroEstrazioni); }
};

TEST_F(CliCiclometria, Distanze) {
    const auto esito = Esegui("distanze 5 34 78");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    // Distance on the circle of 90 is the shorter way round. 5 to 78 is 73 one way, so the
    // distance is 90 − 73 = 17, while 5 to 34 stays 29.
    EXPECT_EQ(esito.out, "Primo\tSecondo\tDistanza\n05\t34\t29\n05\t78\t17\n34\t78\t44\n");
    // 25 and 78 are 53 apart, so the distance is 90 − 53 = 37.
    EXPECT_EQ(Righe(Esegui("distanze 25 78 --formato csv").out)[1].rfind("25,78,37", 0), 0U);
}

TEST_F(CliCiclometria, CerchioDiUnaEstrazione) {
    // Bari and Cagliari share 30, 33 and 34 in draw 4, which leaves seven distinct numbers in the
    // grid. 12 to 53 is 41, under 45, so it is not folded.
    const auto esito = Esegui("ciclometria --estrazione 4 --ruote BA,CA");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    const auto righe = Righe(esito.out);
    EXPECT_EQ(righe[0], "Distanze\t12\t30\t31\t32\t33\t34\t53");
    EXPECT_EQ(righe[1], "12\t\t18\t19\t20\t21\t22\t41");
    // The header plus seven rows end at row 7, and a blank line separates each section; the pairs
    // section has no rows here.
    EXPECT_EQ(righe[8], "");
    EXPECT_EQ(righe[9], "Coppia\tNumeri\tDistanza");
    EXPECT_EQ(righe[10], "");
    EXPECT_EQ(righe[11], "Gruppo\tNumeri\tPresenti");
    // The quintina of numbers 18 apart starting at 12 has 12 and 30 in the draw.
    EXPECT_EQ(righe[12], "quintina\t12-30-48-66-84\t12-30");
    EXPECT_EQ(righe[13], "");
    EXPECT_EQ(righe[14], "Figura\tNumeri\tLati\tDistanza\tVertice");
    // 31 between 30 and 32; 32 between 31 and 33, and between 30 and 34; 33 between 32 and 34.
    EXPECT_EQ(
        std::vector<std::string>(righe.begin() + 15, righe.end()),
        (std::vector<std::string>{"triangolo\t30-31-32\t1-1-2\t1\t31", "triangolo\t30-32-34\t2-2-4\t2\t32",
                                  "triangolo\t31-32-33\t1-1-2\t1\t32", "triangolo\t32-33-34\t1-1-2\t1\t33"}));

    const auto csv = Righe(Esegui("ciclometria --estrazione 4 --ruote BA,CA --formato csv").out);
    EXPECT_EQ(csv[0].rfind("elenco,tipo,numeri,presenti,distanza,lati,vertice", 0), 0U);
    EXPECT_EQ(csv[1].rfind("distanza,,12-30,,18,,", 0), 0U);
    // In CSV the 21 pairs of the seven numbers fill rows 1 to 21, so the group row is 22 and the
    // first figure is row 23.
    EXPECT_EQ(csv[22].rfind("gruppo,quintina,12-30-48-66-84,12-30,,,", 0), 0U);
    EXPECT_EQ(csv[23].rfind("figura,triangolo,30-31-32,,1,1-1-2,31", 0), 0U);
    // The last draw by default.
    EXPECT_EQ(Esegui("ciclometria --ruote BA").out, Esegui("ciclometria --estrazione 4 --ruote BA").out);
}

TEST_F(CliCiclometria, IsotopiEConteggiPerCoppia) {
    const auto esito = Esegui("isotopi --ruote BA,CA");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    // Draw 3 gives all five positions, and draw 4 gives only positions 1, 4 and 5, where both
    // wheels have 30, 33 and 34: 8 in all. Text output writes the expected value with a decimal
    // comma.
    EXPECT_EQ(esito.out, "Data\tEstrazione\tPosizione\tNumero\tRuote\n"
                         "08/01/2000\t3\t1\t20\tBA,CA\n"
                         "08/01/2000\t3\t2\t21\tBA,CA\n"
                         "08/01/2000\t3\t3\t22\tBA,CA\n"
                         "08/01/2000\t3\t4\t23\tBA,CA\n"
                         "08/01/2000\t3\t5\t24\tBA,CA\n"
                         "11/01/2000\t4\t1\t30\tBA,CA\n"
                         "11/01/2000\t4\t4\t33\tBA,CA\n"
                         "11/01/2000\t4\t5\t34\tBA,CA\n"
                         "\n"
                         "Ruote\tIsotopi\tAttesi\tEstrazioni\n"
                         "BA-CA\t8\t0,2\t4\n");
    // --inizio 4 keeps draw 4 alone, with its three isotopes.
    EXPECT_EQ(Esegui("isotopi --ruote BA,CA --inizio 4 --coppie").out,
              "Ruote\tIsotopi\tAttesi\tEstrazioni\nBA-CA\t3\t0,1\t1\n");
    // JSON writes the same kind of value with a decimal point.
    const auto json = Esegui("isotopi --ruote BA,CA,NZ --coppie --formato json").out;
    EXPECT_NE(
        json.find("{\"ruota_1\":\"BA\",\"ruota_2\":\"NZ\",\"isotopi\":0,\"attesi\":0.1,\"estrazioni\":1}"),
        std::string::npos)
        << json;
    // CSV uses ISO dates and quotes the wheel list because it holds a comma.
    EXPECT_NE(Esegui("isotopi --ruote BA,CA --formato csv").out.find("2000-01-08,3,1,20,\"BA,CA\""),
              std::string::npos);
}

TEST_F(CliCiclometria, SceltaErrata_Uscita1ENienteStampato) {
    const std::vector<std::pair<std::string, std::string>> casi{
        {"distanze 5", "Indicare da 2 a 10 numeri."},
        {"distanze 1 2 3 4 5 6 7 8 9 10 11", "Indicare da 2 a 10 numeri."},
        {"distanze 5 5", "il numero 5 è ripetuto."},
        {"distanze 5 91", "\"91\" non è un numero fra 1 e 90."},
        {"ciclometria", "manca l'opzione --ruote"},
        {"ciclometria --ruote BA,CA,NA", "Scegliere una o due ruote."},
        {"ciclometria --ruote BA,BA", "Le due ruote sono la stessa"},
        {"ciclometria --ruote TU", "ruota del cerchio: \"TU\" non è una ruota"},
        {"ciclometria --ruote BA --estrazione 9", "9"},
        {"isotopi --ruote BA", "Un isotopo esce su almeno due ruote"},
        {"isotopi --inizio 4 --fine 1", "la posizione iniziale 4 supera quella finale 1."},
    };
    // Every wrong choice exits 1, prints nothing on standard output and starts standard error with
    // "Uso errato: ".
    for (const auto& [comando, messaggio] : casi) {
        const auto esito = Esegui(comando);
        EXPECT_EQ(esito.uscita, 1) << comando;
        EXPECT_EQ(esito.out, "") << comando;
        EXPECT_EQ(esito.err.rfind("Uso errato: ", 0), 0U) << esito.err;
        EXPECT_NE(esito.err.find(messaggio), std::string::npos) << esito.err;
    }
}

} // namespace
