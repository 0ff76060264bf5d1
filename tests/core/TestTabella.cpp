// The table layer of the statistics commands: the csv and json texts of typed records.

#include "cli/Tabella.h"
#include "model/Errore.h"
#include "model/Testo.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace {

using cli::Cella;
using cli::Tipo;

// Every kind of cell, and texts that csv must quote and json escape.
cli::Tabella Esempio() {
    return cli::Tabella({{"Nome, lungo", Tipo::Testo},
                         {"N", Tipo::Intero},
                         {"Euro", Tipo::Decimale},
                         {"Data", Tipo::Data},
                         {"Nota", Tipo::Testo}},
                        {{std::string("Bari"), std::int64_t{-3}, cli::Decimale{1250, 2},
                          cli::CellaData("07/01/1939"), std::string("dice \"sì\", poi\nva\\a\t")},
                         {cli::CellaTesto(""), cli::CellaIntero(std::nullopt), Cella(),
                          cli::CellaData("31/02/2026"), std::string("più")}},
                        [](std::ostream& out) { out << "copia\n"; });
}

std::string Scritto(const cli::Tabella& tabella, cli::Formato formato) {
    std::ostringstream out;
    cli::ScriviTabella(out, tabella, formato);
    return out.str();
}

TEST(Tabella, Csv_CitaSoloDoveServe_DateIsoPuntoDecimaleCelleVuote) {
    EXPECT_EQ(Scritto(Esempio(), cli::Formato::Csv),
              "\"Nome, lungo\",N,Euro,Data,Nota\r\n"
              "Bari,-3,12.50,1939-01-07,\"dice \"\"sì\"\", poi\nva\\a\t\"\r\n"
              ",,,,più\r\n");
}

TEST(Tabella, Json_OggettiConGliStessiNomi_NullPerLeCelleVuote) {
    EXPECT_EQ(Scritto(Esempio(), cli::Formato::Json),
              "[\n"
              "{\"Nome, lungo\":\"Bari\",\"N\":-3,\"Euro\":12.50,\"Data\":\"1939-01-07\","
              "\"Nota\":\"dice \\\"sì\\\", poi\\u000ava\\\\a\\u0009\"},\n"
              "{\"Nome, lungo\":null,\"N\":null,\"Euro\":null,\"Data\":null,\"Nota\":\"più\"}\n"
              "]\n");
    const cli::Tabella vuota({{"N", Tipo::Intero}}, std::vector<cli::Tabella::Riga>{}, [](std::ostream&) {});
    EXPECT_EQ(Scritto(vuota, cli::Formato::Json), "[]\n");
    EXPECT_EQ(Scritto(vuota, cli::Formato::Csv), "N\r\n");
}

TEST(Tabella, Tsv_ELaCopiaDellaFinestra) {
    EXPECT_EQ(Scritto(Esempio(), cli::Formato::Tsv), "copia\n");
}

TEST(Tabella, RiepilogoComeLoScriveLaFinestra) {
    std::ostringstream out;
    cli::StampaRiepilogo(out, {{"Casi", std::int64_t{12}},
                               {"Percentuale attesa", cli::Decimale{405, 1}},
                               {"Ultima", cli::CellaData("21/08/2026")},
                               {"Ritardo Max", cli::CellaIntero(std::nullopt)}});
    EXPECT_EQ(out.str(), "Casi\t12\nPercentuale attesa\t40,5\nUltima\t21/08/2026\nRitardo Max\t\n");
}

// A result cut short by a limit: the copy layout shows the part done, as the window does, then the
// message; the records are no answer, so nothing else is printed.
TEST(Tabella, Interrotta_CopiaPoiErrore_AltriFormatiNulla) {
    for (const auto formato : {cli::Formato::Tsv, cli::Formato::Csv, cli::Formato::Json}) {
        cli::Tabella tabella = Esempio();
        tabella.Interruzione = "troppe righe";
        std::ostringstream out;
        EXPECT_THROW(
            {
                try {
                    cli::ScriviTabella(out, tabella, formato);
                } catch (const model::Errore& e) {
                    EXPECT_STREQ(e.what(), "troppe righe");
                    throw;
                }
            },
            model::Errore);
        EXPECT_EQ(out.str(), formato == cli::Formato::Tsv ? "copia\n" : "");
    }
}

TEST(Tabella, ColonneRipetuteORigheStorte_SonoUnErroreDelComando) {
    const auto copia = [](std::ostream&) {};
    EXPECT_THROW(
        cli::Tabella({{"A", Tipo::Intero}, {"A", Tipo::Testo}}, std::vector<cli::Tabella::Riga>{}, copia),
        std::logic_error);
    EXPECT_THROW(cli::Tabella({{"A", Tipo::Intero}}, {{std::int64_t{1}, std::int64_t{2}}}, copia),
                 std::logic_error);
}

TEST(Tabella, TestoDecimale) {
    const struct {
        cli::Decimale d;
        char separatore;
        const char* testo;
    } casi[] = {{{1250, 2}, ',', "12,50"},
                {{-5, 2}, '.', "-0.05"},
                {{7, 0}, '.', "7"},
                {{0, 1}, '.', "0.0"},
                {{std::numeric_limits<std::int64_t>::min(), 3}, '.', "-9223372036854775.808"}};
    for (const auto& c : casi) {
        EXPECT_EQ(cli::TestoDecimale(c.d, c.separatore), c.testo);
    }
}

// A figure computed in floating point is rounded once, half away from zero, for the tables' cells and for
// the texts of the windows alike; a negative that rounds to nothing has no sign.
TEST(Tabella, DecimaleArrotondatoComeITestiDelleFinestre) {
    const struct {
        double valore;
        int cifre;
        cli::Decimale d;
        const char* testo;
    } casi[] = {{40.24, 1, {402, 1}, "40,2"},
                {-0.04, 1, {0, 1}, "0,0"},
                {-0.06, 1, {-1, 1}, "-0,1"},
                {57.5, 0, {58, 0}, "58"},
                {2.5, 0, {3, 0}, "3"},
                {0.004, 2, {0, 2}, "0,00"},
                {1234.5678, 2, {123457, 2}, "1234,57"}};
    for (const auto& c : casi) {
        EXPECT_EQ(cli::DecimaleArrotondato(c.valore, c.cifre), c.d) << c.valore;
        EXPECT_EQ(model::TestoDecimale(c.valore, c.cifre), c.testo) << c.valore;
    }
}

} // namespace
