#include "EseguiCli.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

TEST(Cli, CreaDemoInfo) {
    supporto::CartellaProvvisoria cartella;
    const auto vuoto = supporto::EseguiCli(cartella, "crea '" + (cartella / "vuoto.db").string() + "'");
    EXPECT_EQ(vuoto.uscita, 0) << vuoto.err;
    EXPECT_EQ(vuoto.out, "Estrazioni\t0\n");

    const auto demo =
        supporto::EseguiCli(cartella, "demo '" + (cartella / "demo con spazi.db").string() + "'");
    EXPECT_EQ(demo.uscita, 0) << demo.err;
    const auto info =
        supporto::EseguiCli(cartella, "--archivio '" + (cartella / "demo con spazi.db").string() + "' info");
    EXPECT_EQ(info.uscita, 0) << info.err;
    EXPECT_EQ(info.out, demo.out + "Prima\t07/01/1939\nUltima\t22/08/2026\n");
}

TEST(Cli, CodiciDiUscita) {
    supporto::CartellaProvvisoria cartella;
    cartella.Scrivi("brutto.txt", "1939/01/07\tBA\t58\t22\t47\t49\t69\n1939/01/14\tBA\t58\t22\t47\t49\t91\n");
    const auto rifiutato =
        supporto::EseguiCli(cartella, "crea '" + (cartella / "a.db").string() + "' --da '" +
                                          (cartella / "brutto.txt").string() + "'");
    EXPECT_EQ(rifiutato.uscita, 3);
    EXPECT_NE(rifiutato.err.find("riga 2"), std::string::npos) << rifiutato.err;
    EXPECT_FALSE(std::filesystem::exists(cartella / "a.db")) << "a refused file leaves no archive behind";

    EXPECT_EQ(supporto::EseguiCli(cartella, "sconosciuto").uscita, 1);
    EXPECT_EQ(supporto::EseguiCli(cartella, "crea").uscita, 1);
    EXPECT_EQ(supporto::EseguiCli(cartella, "info").uscita, 2) << "no archive chosen yet";
    EXPECT_EQ(
        supporto::EseguiCli(cartella, "--archivio '" + (cartella / "brutto.txt").string() + "' info").uscita,
        2);

    supporto::EseguiCli(cartella, "crea '" + (cartella / "vuoto.db").string() + "'");
    const auto vuoto =
        supporto::EseguiCli(cartella, "--archivio '" + (cartella / "vuoto.db").string() + "' info");
    EXPECT_EQ(vuoto.uscita, 2) << "an empty archive cannot be loaded";
    EXPECT_EQ(supporto::EseguiCli(cartella, "crea '" + (cartella / "vuoto.db").string() + "'").uscita, 4)
        << "an existing archive is never overwritten";
}

TEST(Cli, DatabaseDelProgrammaDanneggiato) {
    supporto::CartellaProvvisoria cartella;
    std::filesystem::create_directories(cartella / "dati");
    cartella.Scrivi("dati/DbNumerario.db", "rovinato");
    const auto esito = supporto::EseguiCli(cartella, "info");
    EXPECT_EQ(esito.uscita, 2);
    EXPECT_NE(esito.err.find("danneggiato"), std::string::npos) << esito.err;
    EXPECT_EQ(supporto::LeggiFile(cartella / "dati" / "DbNumerario.db"), "rovinato");
}

TEST(Cli, CreaDalloStoricoReale) {
    RICHIEDE_DATI_RIFERIMENTO();
    supporto::CartellaProvvisoria cartella;
    const auto crea =
        supporto::EseguiCli(cartella, "crea '" + (cartella / "reale.db").string() + "' --da '" +
                                          (supporto::DatiRiferimento() / "storico.txt").string() + "'");
    EXPECT_EQ(crea.uscita, 0) << crea.err;
    EXPECT_EQ(crea.out, "Estrazioni\t7370\n");
    const auto info =
        supporto::EseguiCli(cartella, "--archivio '" + (cartella / "reale.db").string() + "' info");
    EXPECT_EQ(info.out, "Estrazioni\t7370\nPrima\t07/01/1939\nUltima\t21/08/2026\n");
}
