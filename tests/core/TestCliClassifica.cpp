// numerario-cli classifica: the printed ranking and the choices it refuses.

#include "EseguiCli.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using supporto::Righe;

// Three draws: Bari in the first two, Cagliari in the first, the Nazionale only in the third.
class CliClassifica : public supporto::ArchivioCli {
protected:
    void SetUp() override {
        CreaArchivio("2000/01/04\tBA\t1\t2\t3\t4\t5\r\n"
                     "2000/01/04\tCA\t5\t6\t7\t8\t9\r\n"
                     "2000/01/06\tBA\t12\t1\t2\t10\t11\r\n"
                     "2000/01/08\tRN\t1\t2\t3\t4\t5\r\n");
    }
    supporto::Esito Classifica(const std::string& opzioni) { return Esegui("classifica " + opzioni); }
};

const std::string Intestazione =
    "Pos\tCombinazione\tRuota\tRit.Att\tData Ultima\tRit.Max\tData Max\tPresenze";

TEST_F(CliClassifica, PredefinitoCentoAmbiSuTutteLeRuote) {
    const auto esito = Classifica("");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    const auto righe = Righe(esito.out);
    ASSERT_EQ(righe.size(), 101U);
    EXPECT_EQ(righe[0], Intestazione);
    // A delay counts only the draws in which its wheel was drawn: twice Bari, once Cagliari and the
    // Nazionale, never the others. The ambi never drawn on Bari come first, delay 2, in their order.
    EXPECT_EQ(righe[1], "1\t01-06\tBari\t2\t\t0\t\t0");
    EXPECT_EQ(righe[100], "100\t02-26\tBari\t2\t\t0\t\t0");
}

TEST_F(CliClassifica, TutteLeRigheFinoAllaMenoRitardata) {
    const auto esito = Classifica("--ruote BA --primi 5000");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    const auto righe = Righe(esito.out);
    ASSERT_EQ(righe.size(), 4006U);
    // The ten ambi of the last draw on Bari close the ranking, in the order of the combinations.
    EXPECT_EQ(righe[3996], "3996\t01-02\tBari\t0\t06/01/2000\t0\t06/01/2000\t2");
    EXPECT_EQ(righe[4005], "4005\t11-12\tBari\t0\t06/01/2000\t1\t06/01/2000\t1");
}

TEST_F(CliClassifica, TerniUnitiFinoAUnaData) {
    const auto esito = Classifica("--sorte 3 --ruote BA,CA --unite --fine 06/01/2000 --primi 1");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    EXPECT_EQ(esito.out, Intestazione + "\n1\t01-02-06\tSelezionate\t2\t\t0\t\t0\n");
}

TEST_F(CliClassifica, DaUnInizioPerFrequenzaSoloUscite) {
    // Draws 2..3 on Bari: the ten ambi of draw 2, once each; Cagliari's ambi of draw 1 are left out.
    const auto esito = Classifica("--ruote BA,CA --inizio 06/01/2000 --ordine frequenza --uscite --primi 20");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    const auto righe = Righe(esito.out);
    ASSERT_EQ(righe.size(), 11U);
    EXPECT_EQ(righe[1], "1\t01-02\tBari\t0\t06/01/2000\t0\t06/01/2000\t1");
    EXPECT_EQ(righe[10], "10\t11-12\tBari\t0\t06/01/2000\t0\t06/01/2000\t1");
    // By delay from draw 2, every ambo is there: those never drawn count the one draw of the window that
    // has Bari.
    const auto ritardo = Classifica("--ruote BA --inizio 2 --primi 1");
    EXPECT_EQ(ritardo.out, Intestazione + "\n1\t01-03\tBari\t1\t\t0\t\t0\n");
}

TEST_F(CliClassifica, SceltaErrata_Uscita1ENienteStampato) {
    const std::vector<std::pair<std::string, std::string>> casi{
        {"--sorte 4", "sorte: \"4\" non valida: usare 2 (ambi) o 3 (terni)."},
        {"--sorte 1", "sorte: \"1\" non valida"},
        {"--ruote ''", "nessuna ruota scelta"},
        {"--ruote XX", "ruota sconosciuta: \"XX\""},
        {"--primi 0", "primi: \"0\" non è un numero intero maggiore di zero."},
        {"--primi -3", "primi: \"-3\" non è un numero intero maggiore di zero."},
        {"--primi dieci", "primi: \"dieci\" non è un numero intero maggiore di zero."},
        {"--fine 31/12/1999", "la data 31/12/1999 precede la prima estrazione dell'archivio (04/01/2000)."},
        {"--numeri 5", "opzione sconosciuta: --numeri."},
        {"--ordine presenze", "ordine: \"presenze\" non valido: usare ritardo o frequenza."},
        {"--inizio 3 --fine 2", "L'estrazione iniziale (3) viene dopo quella finale (2)."},
    };
    for (const auto& [opzioni, messaggio] : casi) {
        const auto esito = Classifica(opzioni);
        EXPECT_EQ(esito.uscita, 1) << opzioni;
        EXPECT_EQ(esito.out, "") << opzioni;
        EXPECT_EQ(esito.err.rfind("Uso errato: ", 0), 0U) << esito.err;
        EXPECT_NE(esito.err.find(messaggio), std::string::npos) << esito.err;
    }
}

} // namespace
