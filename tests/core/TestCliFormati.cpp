// numerario-cli as a tool for scripts: help, version, the csv and json formats of every statistics command,
// standard output that cannot be written, exports to standard output and the checks of typed input.

#include "EseguiCli.h"

#include "Versione.h"
#include "cli/ComandiStatistici.h"
#include "model/Testo.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using supporto::Righe;

class CliFormati : public supporto::ArchivioCli {
protected:
    void SetUp() override {
        CreaArchivio(supporto::QuattroEstrazioni);
        cartella_.Scrivi("giocate.txt", "Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina\n"
                                        "53\tBA\t1\t\t\t\t\n");
    }
    // The options of a command with GIOCATE standing for the bets file above.
    std::string ConGiocate(std::string opzioni) const {
        if (const auto dove = opzioni.find("GIOCATE"); dove != std::string::npos) {
            std::string file(1, '\'');
            file += (cartella_ / "giocate.txt").string();
            opzioni.replace(dove, 7, file += '\'');
        }
        return opzioni;
    }

    // The command on the archive with its standard output sent to `uscita` (a shell redirection); the exit
    // status and standard error.
    std::pair<int, std::string> EseguiVerso(const std::string& comando, const std::string& uscita) {
        const auto err = cartella_ / "err.txt";
        const std::string riga = std::string("'") + NUMERARIO_CLI + "' --dati '" +
                                 (cartella_ / "dati").string() + "' --archivio '" +
                                 (cartella_ / "a.db").string() + "' " + comando + " " + uscita + " 2>'" +
                                 err.string() + "'";
        const int stato = std::system(riga.c_str());
        return {WEXITSTATUS(stato), supporto::LeggiFile(err)};
    }
};

// Options that give every statistics command some records on the four draws.
const std::map<std::string, std::string> OpzioniProva{
    {"estrazione", ""},
    {"ricerca", "--numeri 53,12 --ruote BA,CA"},
    {"ritardi", "--ruote BA,CA"},
    {"presenze", ""},
    {"tabellone", ""},
    {"trova", ""},
    {"quadrature", "5 53 12 88"},
    {"ambetti", "5 53 12"},
    {"classifica", "--primi 5"},
    {"spia", "--numeri 53 --ruota BA --colpi 1"},
    {"gruppi", "--tipo figure --ruote BA,CA"},
    {"verifica", "GIOCATE --inizio 1 --colpi 4"},
    {"sistema", "--numeri 5,53,12 --colonna 2"},
    {"metodo", "--tipo somma --da BA:1,CA:1 --colpi 1"},
};

TEST(CliAiuto, ProgrammaEComandi_SullUscitaStandard) {
    supporto::CartellaProvvisoria cartella;
    for (const char* aiuto : {"--help", "-h"}) {
        const auto esito = supporto::EseguiCli(cartella, aiuto);
        EXPECT_EQ(esito.uscita, 0);
        EXPECT_EQ(esito.out.rfind("uso: numerario-cli ", 0), 0U) << esito.out;
        for (const char* comando : {"crea", "demo", "usa", "info", "aggiorna", "esporta"}) {
            EXPECT_NE(esito.out.find("\n  " + std::string(comando) + " "), std::string::npos) << comando;
        }
        for (const cli::ComandoStatistico* c : cli::ComandiStatistici()) {
            EXPECT_NE(esito.out.find("\n  " + std::string(c->Nome) + " "), std::string::npos) << c->Nome;
        }
    }
    for (const cli::ComandoStatistico* c : cli::ComandiStatistici()) {
        const auto esito = supporto::EseguiCli(cartella, std::string(c->Nome) + " --numeri 5 -h");
        EXPECT_EQ(esito.uscita, 0) << c->Nome;
        EXPECT_EQ(Righe(esito.out).at(0), "uso: numerario-cli [--dati CARTELLA] [--archivio FILE] " +
                                              std::string(c->Uso) + " [--formato tsv|csv|json]");
        EXPECT_EQ(esito.err, "");
    }
    const auto versione = supporto::EseguiCli(cartella, "--version");
    EXPECT_EQ(versione.uscita, 0);
    EXPECT_EQ(versione.out, "numerario-cli " NUMERARIO_VERSIONE "\n");
    EXPECT_FALSE(std::filesystem::exists(cartella / "dati")) << "help touches no file";
}

// tsv stays the window's copy layout; csv has one header of unique names and the same count of fields on
// every line, CRLF ended; a wrong format is refused before anything runs.
TEST_F(CliFormati, OgniStatistica_TsvCsvJson) {
    for (const cli::ComandoStatistico* c : cli::ComandiStatistici()) {
        SCOPED_TRACE(c->Nome);
        const std::string comando =
            std::string(c->Nome) + " " + ConGiocate(OpzioniProva.at(std::string(c->Nome)));
        const auto tsv = Esegui(comando);
        ASSERT_EQ(tsv.uscita, 0) << tsv.err;
        EXPECT_EQ(Esegui(comando + " --formato tsv").out, tsv.out);

        const auto csv = Esegui(comando + " --formato csv");
        ASSERT_EQ(csv.uscita, 0) << csv.err;
        const auto righe = Righe(csv.out);
        ASSERT_GE(righe.size(), 2U) << csv.out;
        // Views into the rows, which outlive them.
        const auto campi = [](std::string_view riga) {
            EXPECT_EQ(riga.back(), '\r') << riga;
            return model::Dividi(riga.substr(0, riga.size() - 1), ',');
        };
        const auto nomi = campi(righe[0]);
        EXPECT_EQ(std::set<std::string_view>(nomi.begin(), nomi.end()).size(), nomi.size()) << righe[0];
        for (const auto& riga : righe) {
            EXPECT_EQ(campi(riga).size(), nomi.size()) << riga;
        }

        const auto json = Esegui(comando + " --formato json");
        ASSERT_EQ(json.uscita, 0) << json.err;
        EXPECT_EQ(Righe(json.out).size(), righe.size() + 1) << json.out; // "[", one object a line, "]"
    }
    const auto errato = Esegui("ritardi --formato xml");
    EXPECT_EQ(errato.uscita, 1);
    EXPECT_EQ(errato.out, "");
    EXPECT_EQ(Esegui("info --formato csv").uscita, 1) << "only statistics have formats";
}

TEST_F(CliFormati, Ricerca_CsvEJson) {
    const auto csv = Esegui("ricerca --numeri 53,12 --ruote BA,CA --fine 06/01/2000 --formato csv");
    EXPECT_EQ(csv.out, "Prog,N° Estr,Data Estrazione,Ru,N1,N2,N3,N4,N5,Rit,Sorte,Conteggio\r\n"
                       "1,1,2000-01-04,BA,53,1,2,3,4,0,1,1\r\n"
                       "2,2,2000-01-06,BA,10,11,12,13,14,0,1,2\r\n"
                       "3,2,2000-01-06,CA,12,53,6,7,8,0,2,1\r\n");
    const auto json = Esegui("ricerca --numeri 53 --ruote TU --tutte --formato json");
    const auto righe = Righe(json.out);
    ASSERT_EQ(righe.size(), 14U) << json.out;
    EXPECT_EQ(righe[1], "{\"Ruota\":\"Bari\",\"Rit.Att\":0,\"Data Ultima\":\"2000-01-11\",\"Rit.Max\":2,"
                        "\"Data Max\":\"2000-01-11\",\"Presenze\":2},");
    EXPECT_EQ(righe[3], "{\"Ruota\":\"Firenze\",\"Rit.Att\":0,\"Data Ultima\":null,\"Rit.Max\":0,"
                        "\"Data Max\":null,\"Presenze\":0},");
    EXPECT_EQ(righe[12],
              "{\"Ruota\":\"Selezionate\",\"Rit.Att\":0,\"Data Ultima\":\"2000-01-11\",\"Rit.Max\":1,"
              "\"Data Max\":\"2000-01-11\",\"Presenze\":3}");
}

// Euro and percentages with a decimal point, a lost case's colpo as an empty cell, a system's numbers both
// as the copy layout writes them and one a column.
TEST_F(CliFormati, GiocoSpiaEMetodo_CsvEJson) {
    EXPECT_EQ(Esegui(ConGiocate("verifica GIOCATE --inizio 1 --colpi 4 --formato csv")).out,
              "Giocata,Estrazione,Data,Ruota,Sorte,Presi,Lordo,Netto\r\n"
              "1,1,2000-01-04,Bari,Estratto,53,11.23,10.33\r\n"
              "1,4,2000-01-11,Bari,Estratto,53,11.23,10.33\r\n");
    EXPECT_EQ(Esegui("sistema --numeri 5,53,12 --colonna 2 --formato csv").out,
              "Colonna,Numeri,N1,N2\r\n1,05-12,5,12\r\n2,05-53,5,53\r\n3,12-53,12,53\r\n");
    EXPECT_EQ(Esegui("spia --numeri 53 --ruota BA --colpi 1 --primi 2 --formato csv").out,
              "Pos,Numero,Ruota,Casi,Uscite,Percentuale\r\n1,10,Bari,1,1,100.0\r\n2,11,Bari,1,1,100.0\r\n");
    const auto metodo = Righe(Esegui("metodo --tipo somma --da BA:1,CA:1 --colpi 1 --formato json").out);
    ASSERT_EQ(metodo.size(), 5U);
    EXPECT_EQ(metodo[1],
              "{\"Caso\":1,\"Estrazione\":1,\"Data\":\"2000-01-04\",\"Ambata\":58,\"Esito\":null},");
    EXPECT_EQ(metodo[2], "{\"Caso\":2,\"Estrazione\":2,\"Data\":\"2000-01-06\",\"Ambata\":22,\"Esito\":1},");
}

// Standard output that refuses the writes (a full device, a closed descriptor) is a failure, told once.
TEST_F(CliFormati, UscitaNonScrivibile_Uscita4ConMessaggio) {
    for (const char* comando : {"info", "ritardi", "ricerca --numeri 53 --formato csv", "esporta nazionale -",
                                "classifica --primi 5 --formato json", "--help"}) {
        SCOPED_TRACE(comando);
        for (const auto& [destinazione, motivo] :
             {std::pair{">/dev/full", "il disco è pieno"}, std::pair{">&-", ""}}) {
            const auto [uscita, err] = EseguiVerso(comando, destinazione);
            EXPECT_EQ(uscita, 4);
            EXPECT_EQ(err.rfind("Impossibile scrivere sull'uscita standard: " + std::string(motivo), 0), 0U)
                << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        }
    }
}

TEST_F(CliFormati, EsportaSullUscitaStandard_ComeNelFile) {
    for (const char* formato : {"iii", "tombolino", "nazionale"}) {
        SCOPED_TRACE(formato);
        const auto file = cartella_ / (std::string("uscita.") + formato);
        ASSERT_EQ(Esegui(std::string("esporta ") + formato + " '" + file.string() + "'").uscita, 0);
        const auto esito = Esegui(std::string("esporta ") + formato + " -");
        EXPECT_EQ(esito.uscita, 0) << esito.err;
        EXPECT_EQ(esito.out, supporto::LeggiFile(file));
    }
    EXPECT_FALSE(std::filesystem::exists("-"));
}

// Typed input that cannot be meant: a number twice, a day that does not exist or comes before the archive.
TEST_F(CliFormati, IngressiRifiutati_ConIlPerche) {
    const std::pair<const char*, const char*> casi[] = {
        {"ricerca --numeri 5,5", "il numero 5 è ripetuto."},
        {"ritardi --solo-numeri 12,53,12", "il numero 12 è ripetuto."},
        {"ricerca --numeri 5 --fine 31/02/2000",
         "\"31/02/2000\" non è una data valida (GG/MM/AAAA o AAAA-MM-GG)."},
        {"tabellone --fine 4/1/2000", "\"4/1/2000\" non è una data valida (GG/MM/AAAA o AAAA-MM-GG)."},
        {"trova --posizione 2000-01-03",
         "la data 03/01/2000 precede la prima estrazione dell'archivio (04/01/2000)."},
    };
    for (const auto& [comando, messaggio] : casi) {
        SCOPED_TRACE(comando);
        const auto esito = Esegui(comando);
        EXPECT_EQ(esito.uscita, 1);
        EXPECT_EQ(esito.out, "");
        EXPECT_NE(esito.err.find(messaggio), std::string::npos) << esito.err;
    }
}

} // namespace
