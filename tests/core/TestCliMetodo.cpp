// numerario-cli metodo: the cases and the summary of both rules, and every refusal with exit status 1.

#include "ArchivioMetodi.h"
#include "EseguiCli.h"

#include "storage/ArchivioEstrazioni.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from a fresh temporary folder with two archives: a.db from
// supporto::EstrazioniMetodi and r.db from supporto::EstrazioniRitardatario.
class CliMetodo : public testing::Test {
protected:
    void SetUp() override {
        storage::ArchivioEstrazioni::Crea(cartella_ / "a.db", supporto::EstrazioniMetodi());
        storage::ArchivioEstrazioni::Crea(cartella_ / "r.db", supporto::EstrazioniRitardatario());
    }
    // Prefixes the archive option and the metodo subcommand; archivio picks the file in the
    // folder, a.db unless "r.db" is given.
    supporto::Esito Esegui(const std::string& comando, const char* archivio = "a.db") {
        return supporto::EseguiCli(cartella_,
                                   "--archivio '" + (cartella_ / archivio).string() + "' metodo " + comando);
    }

    supporto::CartellaProvvisoria cartella_;
};

} // namespace

TEST_F(CliMetodo, SommaCasoPerCasoEPoiIlRiepilogo) {
    // Summary figures follow from the rows: 3 of the 5 cases won (Esito not "-"), so Percentuale
    // is 60,0; cases 3 and 4 lost in a row, so Ritardo massimo is 2; case 5 won, so Ritardo
    // attuale is 0; Saldo 11,68 is Vinto netto 20,68 less Spesa 9,00. Decimals are written with a
    // comma.
    const auto esito = Esegui("--tipo somma --da BA:1,CA:1 --bersaglio BA,NZ --colpi 2");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    EXPECT_EQ(esito.out, "Caso\tEstrazione\tData\tAmbata\tEsito\n"
                         "1\t1\t02/01/2024\t15\t1\n"
                         "2\t3\t06/01/2024\t02\t2\n"
                         "3\t4\t09/01/2024\t14\t-\n"
                         "4\t5\t11/01/2024\t42\t-\n"
                         "5\t6\t13/01/2024\t17\t2\n"
                         "\n"
                         "Casi\t5\n"
                         "Vinti\t3\n"
                         "Percentuale\t60,0\n"
                         "Percentuale attesa\t20,4\n"
                         "Ritardo massimo\t2\n"
                         "Ritardo attuale\t0\n"
                         "Spesa\t9,00\n"
                         "Vinto netto\t20,68\n"
                         "Saldo\t11,68\n"
                         "Previsione\t03\n");
    // By default on Bari for 9 colpi: no draw is far enough from the end to be a case.
    const auto righe = supporto::Righe(Esegui("--tipo somma --da BA:1,CA:1 --costante 1 --fine 7").out);
    // Header, blank line and the ten summary lines, with no case row between them.
    ASSERT_EQ(righe.size(), 12u);
    EXPECT_EQ(righe[1], "");
    EXPECT_EQ(righe[2], "Casi\t0");
    // With no case the percentage is printed as "-", not computed.
    EXPECT_EQ(righe[4], "Percentuale\t-");
    EXPECT_EQ(righe[5], "Percentuale attesa\t40,2");
    EXPECT_EQ(righe[11], "Previsione\t01");
}

TEST_F(CliMetodo, RitardatarioContaDallaPrimaEstrazioneQualunqueSiaLInizio) {
    // The ritardatario rule reads r.db; the wheel code is given in lower case.
    const auto esito = Esegui("--tipo ritardatario --ruota ba --inizio 10 --fine 13 --colpi 1", "r.db");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    const auto righe = supporto::Righe(esito.out);
    // Header, two case rows, blank line and the ten summary lines.
    ASSERT_EQ(righe.size(), 14u) << esito.out;
    // Draw 12 lacks Bari: no case; the 56 of draw 11 waits for draw 13, one colpo too late.
    EXPECT_EQ(righe[1], "1\t10\t19/03/2024\t51\t1");
    EXPECT_EQ(righe[2], "2\t11\t21/03/2024\t56\t-");
    EXPECT_EQ(righe[13], "Previsione\t61");
}

TEST_F(CliMetodo, ScelteErrateUscita1ConUnMessaggioChiaro) {
    // Each refused command and a fragment its message must contain.
    const std::pair<const char*, const char*> casi[] = {
        {"--tipo somma --da XY:1,CA:1", "ruota sconosciuta: \"XY\""},
        {"--tipo somma --da BA:6,CA:1", "posizione \"6\" di Bari: le posizioni vanno da 1 a 5"},
        {"--tipo somma --da BA:1,CA:1 --costante 90", "costante: \"90\" non è un numero fra 0 e 89"},
        {"--tipo somma --da BA:1,CA:1 --costante -1", "costante: \"-1\" non è un numero fra 0 e 89"},
        {"--tipo somma --da BA:1,CA:1 --colpi 0", "colpi: \"0\" non è un numero fra 1 e 36"},
        {"--tipo somma --da BA:1,CA:1 --colpi 37", "colpi: \"37\" non è un numero fra 1 e 36"},
        {"--tipo somma --da BA:1,CA:1 --bersaglio ''", "Scegliere almeno una ruota"},
        {"--tipo somma --da BA:1,CA:1 --bersaglio BA,XX", "ruota sconosciuta: \"XX\""},
        {"--tipo somma --da BA:1,CA:1 --inizio 5 --fine 4",
         "L'estrazione iniziale (5 del 11/01/2024) viene dopo"},
        {"--tipo somma --da BA:1,CA:1 --inizio 01/01/2024", "la data 01/01/2024 precede la prima estrazione"},
        {"--tipo somma", "il metodo somma chiede --da"},
        {"--tipo somma --da BA:1,CA:1 --ruota BA", "--ruota non vale per il metodo somma"},
        {"--tipo ritardatario", "il metodo ritardatario chiede --ruota"},
        {"--tipo ritardatario --ruota TU", "ruota sconosciuta: \"TU\""},
        {"--tipo ritardatario --ruota BA --costante 3", "--costante non vale per il metodo ritardatario"},
        {"--tipo media --ruota BA", "tipo di metodo sconosciuto: \"media\""},
        {"--ruota BA", "manca --tipo"},
    };
    for (const auto& [argomenti, messaggio] : casi) {
        const auto esito = Esegui(argomenti);
        EXPECT_EQ(esito.uscita, 1) << argomenti;
        EXPECT_NE(esito.err.find(messaggio), std::string::npos) << argomenti << ": " << esito.err;
        // The only newline is the last character: each refusal is a single line.
        EXPECT_EQ(esito.err.find('\n'), esito.err.size() - 1) << "one line: " << esito.err;
        // A refusal prints nothing on standard output.
        EXPECT_TRUE(esito.out.empty()) << argomenti;
    }
}
