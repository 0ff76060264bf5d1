// The table layer of the statistics commands: typed columns with a missing mark, and their csv and json
// texts.

#include "model/Errore.h"
#include "model/Testo.h"
#include "tables/Scrittura.h"
#include "tables/Tabella.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>

namespace {

using tables::Colonna;

// Every type of column, a missing value in each, and texts that csv must quote and json escape.
tables::Tabella Esempio() {
    std::vector<Colonna> c{Colonna::Testi("nome, lungo"), Colonna::Interi("n", 2),   Colonna::Decimali("euro", 2),
                           Colonna::Date("data"),         tables::ColonnaRuote(),   Colonna::Logici("mai"),
                           Colonna::Testi("nota")};
    c[0].AggiungiTesto("Bari");
    c[1].Aggiungi(-3);
    c[2].Aggiungi(1250);
    c[3].AggiungiData("07/01/1939");
    c[4].Aggiungi(tables::CodiceSelezionate);
    c[5].Aggiungi(1);
    c[6].AggiungiTesto("dice \"sì\", poi\nva\\a\t");
    c[0].AggiungiMancante();
    c[1].AggiungiMancante();
    c[2].AggiungiMancante();
    c[3].AggiungiData("31/02/2026");
    c[4].AggiungiMancante();
    c[5].Aggiungi(0);
    c[6].AggiungiTesto("più");
    return tables::Tabella(std::move(c), [](std::ostream& out) { out << "copia\n"; });
}

std::string Scritto(const tables::Tabella& tabella, tables::Formato formato, bool riepilogo = false) {
    std::ostringstream out;
    tables::ScriviTabella(out, tabella, formato, riepilogo);
    return out.str();
}

TEST(Tabella, ColonneTipizzate_ValoriEMancanti) {
    const tables::Tabella t = Esempio();
    ASSERT_EQ(t.righe(), 2U);
    const auto& c = t.colonne();
    EXPECT_EQ(c[1].byte(), 2);
    EXPECT_EQ(c[1].Valore(0), -3);
    EXPECT_TRUE(c[1].Manca(1));
    EXPECT_FALSE(c[1].Manca(0));
    EXPECT_EQ(c[3].Valore(0), -11317) << "days from 01/01/1970";
    EXPECT_TRUE(c[3].Manca(1)) << "a text that is no date is missing";
    EXPECT_EQ(c[4].Valore(1), -1) << "a missing label, as pandas marks it";
    EXPECT_EQ(c[4].etichette().size(), 13U);
    EXPECT_FALSE(c[5].QualcunoManca()) << "no mark is kept where nothing is missing";
}

TEST(Tabella, Csv_LF_CitaSoloDoveServe_DateIsoPuntoDecimaleMancantiVuoti) {
    EXPECT_EQ(Scritto(Esempio(), tables::Formato::Csv),
              "\"nome, lungo\",n,euro,data,ruota,mai,nota\n"
              "Bari,-3,12.50,1939-01-07,SEL,true,\"dice \"\"sì\"\", poi\nva\\a\t\"\n"
              ",,,,,false,più\n");
}

TEST(Tabella, Json_OggettiConGliStessiNomi_NullPerIMancanti) {
    EXPECT_EQ(Scritto(Esempio(), tables::Formato::Json),
              "[\n"
              "{\"nome, lungo\":\"Bari\",\"n\":-3,\"euro\":12.50,\"data\":\"1939-01-07\",\"ruota\":\"SEL\","
              "\"mai\":true,\"nota\":\"dice \\\"sì\\\", poi\\u000ava\\\\a\\u0009\"},\n"
              "{\"nome, lungo\":null,\"n\":null,\"euro\":null,\"data\":null,\"ruota\":null,\"mai\":false,"
              "\"nota\":\"più\"}\n"
              "]\n");
    const tables::Tabella vuota({Colonna::Interi("n", 4)}, [](std::ostream&) {});
    EXPECT_EQ(Scritto(vuota, tables::Formato::Json), "[]\n");
    EXPECT_EQ(Scritto(vuota, tables::Formato::Csv), "n\n");
}

// A result with a summary: json is an object with the records and the summary; csv and json with
// `riepilogo` write the summary alone; tsv is the copy layout, which already holds it.
TEST(Tabella, Riepilogo_OggettoJsonECsvARichiesta) {
    tables::Tabella t({Colonna::Interi("n", 1)}, [](std::ostream& out) { out << "copia\n"; });
    t.colonne()[0].Aggiungi(5);
    t.AggiungiVoce(tables::VoceIntera("casi", 12));
    t.AggiungiVoce(tables::VoceDecimale("saldo", -405, 2));
    t.AggiungiVoce(tables::VoceData("data_ultima", ""));
    EXPECT_EQ(Scritto(t, tables::Formato::Json),
              "{\"casi\":[\n{\"n\":5}\n],\n\"riepilogo\":{\"casi\":12,\"saldo\":-4.05,\"data_ultima\":null}}\n");
    EXPECT_EQ(Scritto(t, tables::Formato::Csv, true), "casi,saldo,data_ultima\n12,-4.05,\n");
    EXPECT_EQ(Scritto(t, tables::Formato::Json, true), "{\"casi\":12,\"saldo\":-4.05,\"data_ultima\":null}\n");
    EXPECT_EQ(Scritto(t, tables::Formato::Tsv), "copia\n");
}

// A result cut short by a limit: the copy layout shows the part done, as the window does, then the
// message; the records are no answer, so nothing else is printed.
TEST(Tabella, Interrotta_CopiaPoiErrore_AltriFormatiNulla) {
    for (const auto formato : {tables::Formato::Tsv, tables::Formato::Csv, tables::Formato::Json}) {
        tables::Tabella tabella = Esempio();
        tabella.Interruzione = "troppe righe";
        std::ostringstream out;
        try {
            tables::ScriviTabella(out, tabella, formato);
            ADD_FAILURE() << "no error";
        } catch (const model::Errore& e) {
            EXPECT_STREQ(e.what(), "troppe righe");
        }
        EXPECT_EQ(out.str(), formato == tables::Formato::Tsv ? "copia\n" : "");
    }
}

// A table written as it is made, in pieces of any size or none, writes what the same table held whole does.
TEST(Tabella, InPezzi_ScrittaComeIntera) {
    const auto colonne = [] { return std::vector<Colonna>{Colonna::Interi("n", 4), Colonna::Testi("t")}; };
    const auto riempi = [](std::vector<Colonna>& c, int da, int a) {
        for (int i = da; i < a; ++i) {
            c[0].Aggiungi(i);
            if (i % 3 == 0) {
                c[1].AggiungiMancante();
            } else {
                c[1].AggiungiTesto("riga, " + std::to_string(i));
            }
        }
    };
    const auto riepilogo = [](int righe) { return std::vector<Colonna>{tables::VoceIntera("righe", righe)}; };
    for (const std::vector<int>& pezzi : {std::vector<int>{}, {0}, {1}, {2, 2, 1}, {0, 3, 0, 4}}) {
        int righe = 0;
        for (const int p : pezzi) {
            righe += p;
        }
        tables::Tabella intera(colonne(), [](std::ostream& out) { out << "copia\n"; });
        riempi(intera.colonne(), 0, righe);
        intera.Riepilogo = riepilogo(righe);
        tables::Tabella inPezzi(colonne(), [](std::ostream& out) { out << "copia\n"; });
        inPezzi.Pezzi = [&](std::vector<Colonna>& c, const std::function<void()>& scrivi) {
            int fatte = 0;
            for (const int p : pezzi) {
                riempi(c, fatte, fatte + p);
                fatte += p;
                scrivi();
            }
            return riepilogo(fatte);
        };
        for (const auto formato : {tables::Formato::Tsv, tables::Formato::Csv, tables::Formato::Json}) {
            EXPECT_EQ(Scritto(inPezzi, formato), Scritto(intera, formato)) << righe << " rows";
            if (formato != tables::Formato::Tsv) {
                EXPECT_EQ(Scritto(inPezzi, formato, true), Scritto(intera, formato, true))
                    << righe << " rows";
            }
        }
    }
}

// Once the output fails (a closed pipe, a full disk) a table made as it is written stops being made.
TEST(Tabella, InPezzi_FermataQuandoLUscitaNonScrivePiu) {
    for (const auto formato : {tables::Formato::Csv, tables::Formato::Json}) {
        tables::Tabella tabella({Colonna::Interi("n", 4)}, [](std::ostream&) {});
        int pezzi = 0;
        tabella.Pezzi = [&pezzi](std::vector<Colonna>& c, const std::function<void()>& scrivi) {
            for (int i = 0; i < 1000; ++i) {
                c[0].Aggiungi(i);
                ++pezzi;
                scrivi();
            }
            return std::vector<Colonna>{tables::VoceIntera("righe", 1000)};
        };
        std::ostringstream out;
        out.setstate(std::ios::badbit);
        EXPECT_NO_THROW(tables::ScriviTabella(out, tabella, formato));
        EXPECT_EQ(pezzi, 1);
    }
}

TEST(Tabella, ColonneRipetuteODiversaLunghezza_SonoUnErroreDelComando) {
    const auto copia = [](std::ostream&) {};
    EXPECT_THROW(tables::Tabella({Colonna::Interi("a", 4), Colonna::Testi("a")}, copia), std::logic_error);
    Colonna lunga = Colonna::Interi("b", 4);
    lunga.Aggiungi(1);
    EXPECT_THROW(tables::Tabella({Colonna::Interi("a", 4), std::move(lunga)}, copia), std::logic_error);
    EXPECT_THROW(Colonna::Interi("c", 3), std::logic_error);
}

TEST(Tabella, TestoDecimale) {
    const struct {
        std::int64_t valore;
        int cifre;
        char separatore;
        const char* testo;
    } casi[] = {{1250, 2, ',', "12,50"},
                {-5, 2, '.', "-0.05"},
                {7, 0, '.', "7"},
                {0, 1, '.', "0.0"},
                {std::numeric_limits<std::int64_t>::min(), 3, '.', "-9223372036854775.808"}};
    for (const auto& c : casi) {
        EXPECT_EQ(tables::TestoDecimale(c.valore, c.cifre, c.separatore), c.testo);
    }
}

// A figure computed in floating point is rounded once, half away from zero, for the tables' cells and for
// the texts of the windows alike; a negative that rounds to nothing has no sign.
TEST(Tabella, DecimaleArrotondatoComeITestiDelleFinestre) {
    const struct {
        double valore;
        int cifre;
        std::int64_t d;
        const char* testo;
    } casi[] = {{40.24, 1, 402, "40,2"},   {-0.04, 1, 0, "0,0"},     {-0.06, 1, -1, "-0,1"},
                {57.5, 0, 58, "58"},       {2.5, 0, 3, "3"},         {0.004, 2, 0, "0,00"},
                {1234.5678, 2, 123457, "1234,57"}};
    for (const auto& c : casi) {
        EXPECT_EQ(tables::DecimaleArrotondato(c.valore, c.cifre), c.d) << c.valore;
        EXPECT_EQ(model::TestoDecimale(c.valore, c.cifre), c.testo) << c.valore;
    }
}

} // namespace
