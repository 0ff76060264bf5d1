// numerario-cli ritardi and presenze: the printed tables and their exit statuses.

#include "EseguiCli.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The four draws of supporto::QuattroEstrazioni.
class CliClassifiche : public supporto::ArchivioCli {
protected:
    void SetUp() override { CreaArchivio(supporto::QuattroEstrazioni); }
};

using supporto::Righe;

const std::string Codici =
    "Pos \tBA\tBA\t\tCA\tCA\t\tFI\tFI\t\tGE\tGE\t\tMI\tMI\t\tNA\tNA\t\tPA\tPA\t\tRO\tRO\t\t"
    "TO\tTO\t\tVE\tVE\t\tNZ\tNZ\t\tSEL\tSEL\t\tTUT\tTUT";

std::string Intestazione(const std::string& valore) {
    std::string riga;
    for (int g = 0; g < 13; ++g) {
        riga += (g > 0 ? "\t\tNu\t" : "\tNu\t") + valore;
    }
    return riga;
}

TEST_F(CliClassifiche, Ritardi_TabellaComeGliAppunti) {
    const auto esito = Esegui("ritardi --fine 3 --ruote CA");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    const auto righe = Righe(esito.out);
    ASSERT_EQ(righe.size(), 92U);
    EXPECT_EQ(righe[0], Codici);
    EXPECT_EQ(righe[1], Intestazione("Rit"));
    // Bari: 53, 1..4 two draws back; Cagliari and SEL: 5 (6..8 came again in draw 2); TUT: Bari and
    // Cagliari together; the wheels never drawn: every number 0, in number order.
    EXPECT_EQ(righe[2],
              "1\t1\t2\t\t5\t2\t\t1\t0\t\t1\t0\t\t1\t0\t\t1\t0\t\t1\t0\t\t1\t0\t\t1\t0\t\t1\t0\t\t1\t0"
              "\t\t5\t2\t\t1\t2");
    EXPECT_EQ(righe[6].substr(0, 7), "5\t53\t2\t");
    EXPECT_EQ(righe[91].substr(0, 8), "90\t90\t0\t");
    EXPECT_EQ(esito.err, "");
}

TEST_F(CliClassifiche, Ritardi_SoloNumeriECrescente) {
    const auto esito = Esegui("ritardi --fine 11/01/2000 --solo-numeri 53,12 --crescente");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    const auto righe = Righe(esito.out);
    ASSERT_EQ(righe.size(), 92U);
    std::vector<std::string> bari;
    for (std::size_t r = 2; r < righe.size(); ++r) {
        std::istringstream celle(righe[r]);
        std::string rango, numero, ritardo;
        std::getline(celle, rango, '\t');
        std::getline(celle, numero, '\t');
        std::getline(celle, ritardo, '\t');
        if (!numero.empty()) {
            bari.push_back(rango + ":" + numero + "=" + ritardo);
        }
    }
    // Both drawn in the end draw: delay 0, ranked among the 77 zeros of Bari in number order.
    EXPECT_EQ(bari, (std::vector<std::string>{"6:12=0", "40:53=0"}));
}

TEST_F(CliClassifiche, Presenze_UnaSolaEstrazione) {
    const auto esito = Esegui("presenze --inizio 06/01/2000 --fine 2 --ruote BA,CA");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    const auto righe = Righe(esito.out);
    ASSERT_EQ(righe.size(), 92U);
    EXPECT_EQ(righe[0], Codici);
    EXPECT_EQ(righe[1], Intestazione("Pre"));
    // SEL = Bari + Cagliari: 12 twice; TUT the same (Nazionale was not drawn and never counts there).
    EXPECT_EQ(righe[2],
              "1\t10\t1\t\t6\t1\t\t1\t0\t\t1\t0\t\t1\t0\t\t1\t0\t\t1\t0\t\t1\t0\t\t1\t0\t\t1\t0\t\t1\t0"
              "\t\t12\t2\t\t12\t2");
}

TEST_F(CliClassifiche, SoloUnaPosizione) {
    // First extracted on Bari: 53 in draw 1, 10 in 2, 20 in 3, 30 in 4; every other number never first.
    const auto ritardi = Righe(Esegui("ritardi --posizione 1").out);
    ASSERT_EQ(ritardi.size(), 92U);
    EXPECT_EQ(ritardi[2].substr(0, 7), "1\t53\t3\t");
    EXPECT_EQ(ritardi[3].substr(0, 7), "2\t10\t2\t");
    EXPECT_EQ(ritardi[4].substr(0, 7), "3\t20\t1\t");
    // Second extracted on Bari over the whole archive: 1, 11, 21 and 53 once each.
    const auto presenze = Righe(Esegui("presenze --posizione 2").out);
    ASSERT_EQ(presenze.size(), 92U);
    EXPECT_EQ(presenze[2].substr(0, 6), "1\t1\t1\t");
    EXPECT_EQ(presenze[5].substr(0, 7), "4\t53\t1\t");
    EXPECT_EQ(presenze[6].substr(0, 6), "5\t2\t0\t");
    EXPECT_EQ(Esegui("presenze --posizione 0").uscita, 1);
    EXPECT_EQ(Esegui("ritardi --posizione 6").uscita, 1);
}

TEST_F(CliClassifiche, CodiciDiUscita) {
    struct Caso {
        std::string comando;
        int uscita;
    };
    for (const Caso& caso : {Caso{"ritardi --solo-numeri 5,ab", 1}, Caso{"ritardi --solo-numeri 91", 1},
                             Caso{"ritardi --fine 0", 1}, Caso{"ritardi --fine 5", 1},
                             Caso{"ritardi --fine 4/1/2000", 1}, Caso{"ritardi --ruote XX", 1},
                             Caso{"ritardi --inizio 1", 1}, Caso{"presenze --inizio 3 --fine 2", 1},
                             Caso{"presenze --solo-numeri 5", 1}, Caso{"presenze 3", 1}}) {
        SCOPED_TRACE(caso.comando);
        const auto esito = Esegui(caso.comando);
        EXPECT_EQ(esito.uscita, caso.uscita) << esito.err;
        EXPECT_EQ(esito.out, "");
        EXPECT_NE(esito.err, "");
    }
    // The fixture's archive became the one in use: a program folder of its own has none.
    const supporto::CartellaProvvisoria senzaArchivio;
    EXPECT_EQ(supporto::EseguiCli(senzaArchivio, "ritardi").uscita, 2) << "no archive chosen";
}

} // namespace
