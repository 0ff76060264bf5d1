#include "Supporto.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

struct Esito {
    int uscita;
    std::string out;
    std::string err;
};

std::string Leggi(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream testo;
    testo << in.rdbuf();
    return testo.str();
}

// Runs numerario-cli with its own program folder inside `cartella`.
Esito Esegui(const supporto::CartellaProvvisoria& cartella, const std::string& argomenti) {
    const auto out = cartella / "out.txt";
    const auto err = cartella / "err.txt";
    const std::string comando = std::string("'") + NUMERARIO_CLI + "' --dati '" + (cartella / "dati").string() +
                                "' " + argomenti + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int stato = std::system(comando.c_str());
    return {WEXITSTATUS(stato), Leggi(out), Leggi(err)};
}

} // namespace

TEST(Cli, CreaDemoInfo) {
    supporto::CartellaProvvisoria cartella;
    const auto vuoto = Esegui(cartella, "crea '" + (cartella / "vuoto.db").string() + "'");
    EXPECT_EQ(vuoto.uscita, 0) << vuoto.err;
    EXPECT_EQ(vuoto.out, "Estrazioni\t0\n");

    const auto demo = Esegui(cartella, "demo '" + (cartella / "demo con spazi.db").string() + "'");
    EXPECT_EQ(demo.uscita, 0) << demo.err;
    const auto info = Esegui(cartella, "--archivio '" + (cartella / "demo con spazi.db").string() + "' info");
    EXPECT_EQ(info.uscita, 0) << info.err;
    EXPECT_EQ(info.out, demo.out + "Prima\t07/01/1939\nUltima\t22/08/2026\n");
}

TEST(Cli, CodiciDiUscita) {
    supporto::CartellaProvvisoria cartella;
    cartella.Scrivi("brutto.txt", "1939/01/07\tBA\t58\t22\t47\t49\t69\n1939/01/14\tBA\t58\t22\t47\t49\t91\n");
    const auto rifiutato = Esegui(cartella, "crea '" + (cartella / "a.db").string() + "' --da '" +
                                                (cartella / "brutto.txt").string() + "'");
    EXPECT_EQ(rifiutato.uscita, 3);
    EXPECT_NE(rifiutato.err.find("riga 2"), std::string::npos) << rifiutato.err;
    EXPECT_FALSE(std::filesystem::exists(cartella / "a.db")) << "a refused file leaves no archive behind";

    EXPECT_EQ(Esegui(cartella, "sconosciuto").uscita, 1);
    EXPECT_EQ(Esegui(cartella, "crea").uscita, 1);
    EXPECT_EQ(Esegui(cartella, "info").uscita, 2) << "no archive chosen yet";
    EXPECT_EQ(Esegui(cartella, "--archivio '" + (cartella / "brutto.txt").string() + "' info").uscita, 2);

    Esegui(cartella, "crea '" + (cartella / "vuoto.db").string() + "'");
    const auto vuoto = Esegui(cartella, "--archivio '" + (cartella / "vuoto.db").string() + "' info");
    EXPECT_EQ(vuoto.uscita, 2) << "an empty archive cannot be loaded";
    EXPECT_EQ(Esegui(cartella, "crea '" + (cartella / "vuoto.db").string() + "'").uscita, 4)
        << "an existing archive is never overwritten";
}

TEST(Cli, DatabaseDelProgrammaDanneggiato) {
    supporto::CartellaProvvisoria cartella;
    std::filesystem::create_directories(cartella / "dati");
    cartella.Scrivi("dati/DbNumerario.db", "rovinato");
    const auto esito = Esegui(cartella, "info");
    EXPECT_EQ(esito.uscita, 2);
    EXPECT_NE(esito.err.find("danneggiato"), std::string::npos) << esito.err;
    EXPECT_EQ(Leggi(cartella / "dati" / "DbNumerario.db"), "rovinato");
}

TEST(Cli, CreaDalloStoricoReale) {
    RICHIEDE_DATI_RIFERIMENTO();
    supporto::CartellaProvvisoria cartella;
    const auto crea = Esegui(cartella, "crea '" + (cartella / "reale.db").string() + "' --da '" +
                                           (supporto::DatiRiferimento() / "storico.txt").string() + "'");
    EXPECT_EQ(crea.uscita, 0) << crea.err;
    EXPECT_EQ(crea.out, "Estrazioni\t7370\n");
    const auto info = Esegui(cartella, "--archivio '" + (cartella / "reale.db").string() + "' info");
    EXPECT_EQ(info.out, "Estrazioni\t7370\nPrima\t07/01/1939\nUltima\t21/08/2026\n");
}
