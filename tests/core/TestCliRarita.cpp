// The rarità beside the delays in csv, on the real archive: the column equals round(1 / (1 − p)^d),
// computed here from the delay alone, at three end draws.

#include "EseguiCli.h"
#include "model/Testo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

TEST(CliRaritaReale, RitardiColonnaRaritaUgualeAllaFormula) {
    RICHIEDE_DATI_RIFERIMENTO();
    supporto::CartellaProvvisoria cartella;
    const auto archivio = (cartella / "reale.db").string();
    ASSERT_EQ(supporto::EseguiCli(cartella, "crea '" + archivio + "' --da '" +
                                                (supporto::DatiRiferimento() / "storico.txt").string() + "'")
                  .uscita,
              0);
    for (const char* fine : {"1000", "01/01/1990", "21/08/2026"}) {
        const auto csv =
            supporto::EseguiCli(cartella, "--archivio '" + archivio + "' ritardi --ruote BA,NA --fine " +
                                              fine + " --formato csv");
        ASSERT_EQ(csv.uscita, 0) << csv.err;
        std::istringstream righe(csv.out);
        std::string riga;
        std::getline(righe, riga);
        ASSERT_EQ(riga, "ruota,rango,numero,ritardo,rarita");
        int conRarita = 0;
        while (std::getline(righe, riga)) {
            const auto campi = model::Dividi(riga, ',');
            ASSERT_EQ(campi.size(), 5U) << riga;
            // A number is out on one wheel with chance 1/18; a draw misses it on the two chosen wheels (SEL)
            // with chance (17/18)^2, on the ten classic ones (TUT) with chance (17/18)^10.
            const double senza = std::pow(17.0 / 18.0, campi[0] == "SEL" ? 2 : (campi[0] == "TUT" ? 10 : 1));
            const int ritardo = campi[3].empty() ? 0 : std::stoi(std::string(campi[3]));
            const std::string attesa =
                ritardo == 0 ? "" : std::to_string(std::llround(std::pow(senza, -ritardo)));
            EXPECT_EQ(campi[4], attesa) << fine << ": " << riga;
            conRarita += ritardo > 0 ? 1 : 0;
        }
        EXPECT_GT(conRarita, 900) << fine;
    }
}
