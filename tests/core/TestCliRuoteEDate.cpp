// The vocabulary of the command line: wheels as codes, RM and RN of the official history, names, in any
// case; dates as GG/MM/AAAA or AAAA-MM-GG, a day without a draw standing for the last draw before it,
// named on standard error; one draw printed with `estrazione`.

#include "EseguiCli.h"

#include <gtest/gtest.h>

namespace {

class CliRuoteEDate : public supporto::ArchivioCli {
protected:
    void SetUp() override { CreaArchivio(supporto::QuattroEstrazioni); }
};

// Each way of writing gives the table of its plain form, and the note of the draw it took, if any.
TEST_F(CliRuoteEDate, OgniScritturaComeLaSuaFormaSemplice) {
    struct Caso {
        std::string scritta;
        std::string semplice;
        std::string avviso;
    };
    const Caso casi[] = {
        {"ricerca --numeri 53,12 --ruote ba,Ca", "ricerca --numeri 53,12 --ruote BA,CA", ""},
        {"ricerca --numeri 1 --ruote RN,roma", "ricerca --numeri 1 --ruote NZ,RO", ""},
        {"ritardi --ruote Bari,CAGLIARI,rm,tutte", "ritardi --ruote TU", ""},
        {"ritardi --fine 2000-01-06", "ritardi --fine 06/01/2000", ""},
        {"ritardi --fine 07/01/2000", "ritardi --fine 06/01/2000", "fine: 06/01/2000, estrazione 2\n"},
        {"presenze --inizio 2000-01-05 --fine 2000-01-10", "presenze --inizio 1 --fine 3",
         "inizio: 04/01/2000, estrazione 1\nfine: 08/01/2000, estrazione 3\n"},
        {"tabellone --fine 2099-12-31", "tabellone --fine 4", "fine: 11/01/2000, estrazione 4\n"},
        {"spia --numeri 53 --ruota ba --bersaglio rn,Cagliari",
         "spia --numeri 53 --ruota BA --bersaglio NZ,CA", ""},
        {"metodo --tipo ritardatario --ruota rn --bersaglio Roma",
         "metodo --tipo ritardatario --ruota NZ "
         "--bersaglio RO",
         ""},
        {"estrazione", "estrazione 4", ""},
        {"estrazione ULTIMA", "estrazione 2000-01-11", ""},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.scritta);
        const auto scritta = Esegui(caso.scritta);
        const auto semplice = Esegui(caso.semplice);
        EXPECT_EQ(scritta.uscita, 0) << scritta.err;
        EXPECT_EQ(scritta.out, semplice.out);
        EXPECT_EQ(scritta.err, caso.avviso);
    }
}

TEST_F(CliRuoteEDate, EstrazioneRuotaPerRuota) {
    const auto tsv = Esegui("estrazione 10/01/2000");
    EXPECT_EQ(tsv.uscita, 0) << tsv.err;
    EXPECT_EQ(tsv.err, "estrazione: 08/01/2000, estrazione 3\n");
    EXPECT_EQ(tsv.out, "Data\t08/01/2000\nEstrazione\t3\nBA\t20\t21\t22\t23\t24\nCA\t20\t21\t22\t23\t24\n"
                       "FI\t\t\t\t\t\nGE\t\t\t\t\t\nMI\t\t\t\t\t\nNA\t\t\t\t\t\nPA\t\t\t\t\t\nRO\t\t\t\t\t\n"
                       "TO\t\t\t\t\t\nVE\t\t\t\t\t\nNZ\t\t\t\t\t\n");
    const auto json = Esegui("estrazione 4 --formato json");
    EXPECT_NE(json.out.find("{\"data\":\"2000-01-11\",\"estrazione\":4,\"ruota\":\"NZ\",\"n1\":1,\"n2\":2,"
                            "\"n3\":3,\"n4\":4,\"n5\":5}"),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("\"ruota\":\"FI\",\"n1\":null"), std::string::npos) << json.out;
    const std::pair<const char*, const char*> rifiutati[] = {
        {"estrazione 2000-01-03",
         "la data 03/01/2000 precede la prima estrazione dell'archivio (04/01/2000)."},
        {"estrazione 2000-02-30", "\"2000-02-30\" non è una data valida (GG/MM/AAAA o AAAA-MM-GG)."},
        {"estrazione 5", "posizione: \"5\" non è un numero fra 1 e 4."},
        {"estrazione 1 2", "uso: numerario-cli estrazione [DATA|P|ultima]"},
    };
    for (const auto& [comando, messaggio] : rifiutati) {
        const auto esito = Esegui(comando);
        EXPECT_EQ(esito.uscita, 1) << comando;
        EXPECT_EQ(esito.out, "") << comando;
        EXPECT_NE(esito.err.find(messaggio), std::string::npos) << esito.err;
    }
}

} // namespace
