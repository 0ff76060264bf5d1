// numerario-cli ricerca: the printed grids and summaries, and its exit statuses.

#include "EseguiCli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

// The four draws of supporto::QuattroEstrazioni.
class CliRicerca : public supporto::ArchivioCli {
protected:
    // Every test rebuilds the archive of the four draws through
    // supporto::ArchivioCli::CreaArchivio, and Ricerca puts "ricerca " before the options.
    void SetUp() override { CreaArchivio(supporto::QuattroEstrazioni); }
    supporto::Esito Ricerca(const std::string& opzioni) { return Esegui("ricerca " + opzioni); }
};

// The last five columns count, hit by hit, how many times each sorte has come so far: the ambata
// of rows 1 and 2 gives 1 then 2, the ambo of rows 3 and 4 gives 1 then 2.
const std::string IntestazioneUscite =
    "Prog\tN° Estr\tData Estrazione\tRu\tN1\tN2\tN3\tN4\tN5\tRit\t1\t2\t3\t4\t5\n";
// One row for each count of numbers matched in a hit, one column for each sorte.
const std::string IntestazioneSorti = "\tAmbate\tAmbi\tTerni\tQuaterne\tCinquine\n";

TEST_F(CliRicerca, Elabora_GrigliaSortiERiepilogo) {
    // Row 1 of the sorti table holds the two one-number hits (2 ambate); row 2 the two two-number
    // hits (4 ambate, 2 ambi); Tot Ambate is 1+1+2+2 = 6. Presenze is the 4 hit rows, and Ritardo
    // Att is 0 because the last draw is a hit.
    const auto esito = Ricerca("--numeri 53,12 --ruote BA,CA --capogioco 0");
    EXPECT_EQ(esito.uscita, 0) << esito.err;
    EXPECT_EQ(esito.out, IntestazioneUscite +
                             "1\t1\t04/01/2000\tBA\t53\t1\t2\t3\t4\t0\t1\t\t\t\t\n"
                             "2\t2\t06/01/2000\tBA\t10\t11\t12\t13\t14\t0\t2\t\t\t\t\n"
                             "3\t2\t06/01/2000\tCA\t12\t53\t6\t7\t8\t0\t\t1\t\t\t\n"
                             "4\t4\t11/01/2000\tBA\t30\t53\t12\t33\t34\t1\t\t2\t\t\t\n"
                             "\n" +
                             IntestazioneSorti +
                             "1\t2\t\t\t\t\n"
                             "2\t4\t2\t\t\t\n"
                             "3\t\t\t\t\t\n"
                             "4\t\t\t\t\t\n"
                             "5\t\t\t\t\t\n"
                             "Tot\t6\t2\t0\t0\t0\n"
                             "\n"
                             "Ritardo Max\t1\n"
                             "Ritardo Att\t0\n"
                             "Presenze\t4\n");
    EXPECT_EQ(esito.err, "");
}

TEST_F(CliRicerca, Elabora_SenzaUscite_TabelleVuoteERiepilogoVuoto) {
    // Inizio 2 and fine 06/01/2000 leave draw 2 alone, where 90 is absent: every cell is empty,
    // not zero.
    const auto esito = Ricerca("--numeri 90 --inizio 2 --fine 06/01/2000");
    EXPECT_EQ(esito.uscita, 0) << esito.err;
    EXPECT_EQ(esito.out,
              IntestazioneUscite + "\n" + IntestazioneSorti +
                  "1\t\t\t\t\t\n2\t\t\t\t\t\n3\t\t\t\t\t\n4\t\t\t\t\t\n5\t\t\t\t\t\nTot\t\t\t\t\t\n"
                  "\nRitardo Max\t\nRitardo Att\t\nPresenze\t\n");
}

TEST_F(CliRicerca, ElaboraTutte_GrigliaPerRuota) {
    // A wheel's delay counts the draws in which it was drawn: the wheels never drawn have none.
    const auto esito = Ricerca("--numeri 53 --ruote TU --tutte --sorte 1");
    EXPECT_EQ(esito.uscita, 0) << esito.err;
    // The Selezionate row sums the presences of its wheels: Bari 2 plus Cagliari 1 gives 3.
    EXPECT_EQ(esito.out, "  \tRuota              \tRit.Att      \tData Ultima         \tRit.Max     \tData "
                         "Max            \tPresenze   \n"
                         "\tBari\t0\t11/01/2000\t2\t11/01/2000\t2\n"
                         "\tCagliari\t2\t06/01/2000\t1\t06/01/2000\t1\n"
                         "\tFirenze\t0\t\t0\t\t0\n"
                         "\tGenova\t0\t\t0\t\t0\n"
                         "\tMilano\t0\t\t0\t\t0\n"
                         "\tNapoli\t0\t\t0\t\t0\n"
                         "\tPalermo\t0\t\t0\t\t0\n"
                         "\tRoma\t0\t\t0\t\t0\n"
                         "\tTorino\t0\t\t0\t\t0\n"
                         "\tVenezia\t0\t\t0\t\t0\n"
                         "\tNazionale\t1\t\t0\t\t0\n"
                         "\t\t\t\t\t\t\n"
                         "\tSelezionate\t0\t11/01/2000\t1\t11/01/2000\t3\n");
}

TEST_F(CliRicerca, CodiciDiUscita) {
    struct Caso {
        std::string opzioni;
        int uscita;
    };
    // Each case is refused with status 1, standard output empty and a message on standard error.
    // 05/01/2000 would stand for draw 1, so the refusal of 5/1/2000 comes from its one-digit form.
    for (const Caso& caso : {Caso{"", 1}, Caso{"--numeri 91", 1}, Caso{"--numeri 5 --sorte 6", 1},
                             Caso{"--numeri 5 --capogioco 91", 1}, Caso{"--numeri 5 --ruote XX", 1},
                             Caso{"--numeri 5 --inizio 3 --fine 2", 1}, Caso{"--numeri 5 --inizio 5", 1},
                             Caso{"--numeri 5 --fine 5/1/2000", 1}, Caso{"--numeri 5 --boh", 1}}) {
        SCOPED_TRACE(caso.opzioni);
        const auto esito = Ricerca(caso.opzioni);
        EXPECT_EQ(esito.uscita, caso.uscita) << esito.err;
        EXPECT_EQ(esito.out, "");
        EXPECT_NE(esito.err, "");
    }
    // The fixture's archive became the one in use: a program folder of its own has none.
    const supporto::CartellaProvvisoria senzaArchivio;
    // Exit status 2 when the program folder holds no archive to use.
    EXPECT_EQ(supporto::EseguiCli(senzaArchivio, "ricerca --numeri 5").uscita, 2) << "no archive chosen";
}

// The real archive: the hit list of one number on one wheel agrees with that wheel's row of the per-wheel
// grid, and a search with too many hits stops at 10,000 records with status 4.
TEST(CliRicercaReale, ElencoEGrigliaConcordanoELimiteDiRighe) {
    // Needs the reference history, storico.txt, from which the archive is built below.
    RICHIEDE_DATI_RIFERIMENTO();
    supporto::CartellaProvvisoria cartella;
    const auto archivio = (cartella / "reale.db").string();
    ASSERT_EQ(supporto::EseguiCli(cartella, "crea '" + archivio + "' --da '" +
                                                (supporto::DatiRiferimento() / "storico.txt").string() + "'")
                  .uscita,
              0);

    const auto elenco =
        supporto::EseguiCli(cartella, "--archivio '" + archivio + "' ricerca --numeri 53 --ruote NA");
    ASSERT_EQ(elenco.uscita, 0) << elenco.err;
    const auto tutte =
        supporto::EseguiCli(cartella, "--archivio '" + archivio + "' ricerca --numeri 53 --ruote NA --tutte");
    ASSERT_EQ(tutte.uscita, 0) << tutte.err;

    // Reads the value of a summary line "\nNome\t...": the 2 skipped after the name are the
    // leading newline and the tab.
    auto valore = [&](const std::string& nome) {
        const auto inizio = elenco.out.find("\n" + nome + "\t");
        EXPECT_NE(inizio, std::string::npos) << nome;
        const auto da = inizio + nome.size() + 2;
        return elenco.out.substr(da, elenco.out.find('\n', da) - da);
    };
    std::istringstream righe(tutte.out);
    std::string riga;
    std::vector<std::string> napoli;
    while (std::getline(righe, riga)) {
        // rfind at position 0 tests whether the line starts with the Napoli cell.
        if (riga.rfind("\tNapoli\t", 0) == 0) {
            std::istringstream celle(riga);
            std::string cella;
            // The line opens with a tab, so the first cell is empty: the seven cells are empty,
            // wheel, Rit.Att, Data Ultima, Rit.Max, Data Max and Presenze, hence indices 2, 4 and
            // 6 below.
            while (std::getline(celle, cella, '\t')) {
                napoli.push_back(cella);
            }
        }
    }
    ASSERT_EQ(napoli.size(), 7u) << tutte.out;
    EXPECT_EQ(valore("Ritardo Att"), napoli[2]);
    EXPECT_EQ(valore("Ritardo Max"), napoli[4]);
    EXPECT_EQ(valore("Presenze"), napoli[6]);
    EXPECT_NE(elenco.out.find("\t" + napoli[5] + "\tNA\t"), std::string::npos)
        << "the date of the maximum is a hit";
    // Pins the presences of 53 on Napoli in the reference history.
    EXPECT_EQ(napoli[6], "411");

    // Sixteen numbers on all wheels give more hits than the table allows.
    const auto troppe = supporto::EseguiCli(
        cartella,
        "--archivio '" + archivio + "' ricerca --numeri 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16 --ruote TU");
    EXPECT_EQ(troppe.uscita, 4);
    EXPECT_EQ(troppe.err,
              "Attenzione, le righe della tabella sono più di 10000, ridefinire i parametri della ricerca\n");
    // The program stops at the cap: 10,001 newlines are the header and 10,000 rows, with no
    // summary after them.
    EXPECT_EQ(std::count(troppe.out.begin(), troppe.out.end(), '\n'), 10001) << "header and 10,000 records";
}

} // namespace
