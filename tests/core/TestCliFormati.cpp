// numerario-cli as a tool for scripts: help, version, the csv and json formats of every statistics command,
// standard output that cannot be written, exports to standard output and the checks of typed input.

#include "EseguiCli.h"

#include "Versione.h"
#include "tables/ComandiStatistici.h"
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
    {"distanze", "5 34 78"},
    {"ciclometria", "--ruote BA,CA"},
    {"isotopi", "--ruote BA,CA --coppie"},
    {"verifica", "GIOCATE --inizio 1 --colpi 4"},
    {"sistema", "--numeri 5,53,12 --colonna 2"},
    {"metodo", "--tipo somma --da BA:1,CA:1 --colpi 1"},
    // The 10eLotto begins in 2009, after these draws: its formats are checked on the real draws.
    {"diecielotto", ""},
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
        for (const tables::ComandoStatistico* c : tables::ComandiStatistici()) {
            EXPECT_NE(esito.out.find("\n  " + std::string(c->Nome) + " "), std::string::npos) << c->Nome;
        }
    }
    for (const tables::ComandoStatistico* c : tables::ComandiStatistici()) {
        const auto esito = supporto::EseguiCli(cartella, std::string(c->Nome) + " -h");
        EXPECT_EQ(esito.uscita, 0) << c->Nome;
        EXPECT_EQ(Righe(esito.out).at(0), "uso: numerario-cli [--dati CARTELLA] [--archivio FILE] " +
                                              std::string(c->Uso) + " [--formato tsv|csv|json] [--riepilogo]");
        EXPECT_EQ(esito.err, "");
    }
    // Help beside other words is no answer a script can take for the table.
    for (const char* ambiguo : {"ritardi --fine 3 --help", "--help ritardi", "-h info"}) {
        const auto esito = supporto::EseguiCli(cartella, ambiguo);
        EXPECT_EQ(esito.uscita, 1) << ambiguo;
        EXPECT_EQ(esito.out, "") << ambiguo;
    }
    const auto versione = supporto::EseguiCli(cartella, "--version");
    EXPECT_EQ(versione.uscita, 0);
    EXPECT_EQ(versione.out, "numerario-cli " NUMERARIO_VERSIONE "\n");
    EXPECT_FALSE(std::filesystem::exists(cartella / "dati")) << "help touches no file";
}

// tsv stays the window's copy layout; csv has one header of unique snake_case names and the same count of
// fields on every line, LF ended; json the same records (an object with "casi" and "riepilogo" where the
// command has a summary); a wrong format is refused before anything runs.
TEST_F(CliFormati, OgniStatistica_TsvCsvJson) {
    for (const tables::ComandoStatistico* c : tables::ComandiStatistici()) {
        SCOPED_TRACE(c->Nome);
        const std::string comando =
            std::string(c->Nome) + " " + ConGiocate(OpzioniProva.at(std::string(c->Nome)));
        if (std::string(c->Nome) == "diecielotto") {
            EXPECT_EQ(Esegui(comando).uscita, 1) << "no 10eLotto before 28/07/2009";
            continue;
        }
        const auto tsv = Esegui(comando);
        ASSERT_EQ(tsv.uscita, 0) << tsv.err;
        EXPECT_EQ(Esegui(comando + " --formato tsv").out, tsv.out);

        const auto csv = Esegui(comando + " --formato csv");
        ASSERT_EQ(csv.uscita, 0) << csv.err;
        const auto righe = Righe(csv.out);
        ASSERT_GE(righe.size(), 2U) << csv.out;
        EXPECT_EQ(csv.out.find('\r'), std::string::npos);
        const auto nomi = model::Dividi(righe[0], ',');
        EXPECT_EQ(std::set<std::string_view>(nomi.begin(), nomi.end()).size(), nomi.size()) << righe[0];
        for (const std::string_view nome : nomi) {
            EXPECT_TRUE(std::all_of(nome.begin(), nome.end(),
                                    [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }))
                << nome;
        }
        for (const auto& riga : righe) {
            EXPECT_EQ(model::Dividi(riga, ',').size(), nomi.size()) << riga;
        }

        const auto json = Esegui(comando + " --formato json");
        ASSERT_EQ(json.uscita, 0) << json.err;
        const auto riepilogo = Esegui(comando + " --formato csv --riepilogo");
        if (riepilogo.uscita == 1) {
            // "[", one object a line, "]"
            EXPECT_EQ(Righe(json.out).size(), righe.size() + 1) << json.out;
        } else {
            // "{"casi":[", one object a line, "],", the summary
            EXPECT_EQ(json.out.rfind("{\"casi\":[", 0), 0U) << json.out;
            EXPECT_EQ(Righe(json.out).size(), righe.size() + 2) << json.out;
            EXPECT_EQ(Righe(riepilogo.out).size(), 2U) << riepilogo.out;
        }
    }
    const auto errato = Esegui("ritardi --formato xml");
    EXPECT_EQ(errato.uscita, 1);
    EXPECT_EQ(errato.out, "");
    EXPECT_EQ(Esegui("info --formato csv").uscita, 1) << "only statistics have formats";
    EXPECT_EQ(Esegui("ritardi --riepilogo").uscita, 1) << "the copy layout holds its summary already";
}

TEST_F(CliFormati, Ricerca_CsvEJson) {
    const auto csv = Esegui("ricerca --numeri 53,12 --ruote BA,CA --fine 06/01/2000 --formato csv");
    EXPECT_EQ(csv.out, "progressivo,estrazione,data,ruota,n1,n2,n3,n4,n5,ritardo,sorte,conteggio\n"
                       "1,1,2000-01-04,BA,53,1,2,3,4,0,1,1\n"
                       "2,2,2000-01-06,BA,10,11,12,13,14,0,1,2\n"
                       "3,2,2000-01-06,CA,12,53,6,7,8,0,2,1\n");
    EXPECT_EQ(Esegui("ricerca --numeri 53,12 --ruote BA,CA --fine 06/01/2000 --formato csv --riepilogo").out,
              "ritardo,ritardo_max,presenze\n0,0,3\n");
    // A wheel where the number never came out has no delay: missing, never 0.
    const auto json = Esegui("ricerca --numeri 53 --ruote TU --tutte --formato json");
    const auto righe = Righe(json.out);
    ASSERT_EQ(righe.size(), 14U) << json.out;
    // Beside each delay its rarità, missing at 0: (18/17)^2 rounds to 1; on the ten wheels together a draw
    // without the number has chance (17/18)^10, and 1 / (17/18)^10 rounds to 2.
    EXPECT_EQ(righe[1],
              "{\"ruota\":\"BA\",\"ritardo\":0,\"rarita\":null,\"data_ultima\":\"2000-01-11\","
              "\"ritardo_max\":2,\"rarita_max\":1,\"data_ritardo_max\":\"2000-01-11\",\"presenze\":2},");
    EXPECT_EQ(righe[3],
              "{\"ruota\":\"FI\",\"ritardo\":null,\"rarita\":null,\"data_ultima\":null,"
              "\"ritardo_max\":null,\"rarita_max\":null,\"data_ritardo_max\":null,\"presenze\":0},");
    EXPECT_EQ(righe[12],
              "{\"ruota\":\"SEL\",\"ritardo\":0,\"rarita\":null,\"data_ultima\":\"2000-01-11\","
              "\"ritardo_max\":1,\"rarita_max\":2,\"data_ritardo_max\":\"2000-01-11\",\"presenze\":3}");
}

// Euro and percentages with a decimal point, a lost case's colpo as a missing value, a system's numbers
// both as the copy layout writes them and one a column; the summary beside the records.
TEST_F(CliFormati, GiocoSpiaEMetodo_CsvEJson) {
    EXPECT_EQ(Esegui(ConGiocate("verifica GIOCATE --inizio 1 --colpi 4 --formato csv")).out,
              "giocata,estrazione,data,ruota,sorte,presi,lordo,netto\n"
              "1,1,2000-01-04,BA,Estratto,53,11.23,10.33\n"
              "1,4,2000-01-11,BA,Estratto,53,11.23,10.33\n");
    EXPECT_EQ(Esegui(ConGiocate("verifica GIOCATE --inizio 1 --colpi 4 --formato csv --riepilogo")).out,
              "spesa,vinto_lordo,vinto_netto,saldo,vincite\n4.00,22.46,20.66,16.66,2\n");
    EXPECT_EQ(
        Esegui(ConGiocate("verifica GIOCATE --inizio 1 --colpi 4 --formato json")).out,
        "{\"casi\":[\n"
        "{\"giocata\":1,\"estrazione\":1,\"data\":\"2000-01-04\",\"ruota\":\"BA\",\"sorte\":\"Estratto\","
        "\"presi\":\"53\",\"lordo\":11.23,\"netto\":10.33},\n"
        "{\"giocata\":1,\"estrazione\":4,\"data\":\"2000-01-11\",\"ruota\":\"BA\",\"sorte\":\"Estratto\","
        "\"presi\":\"53\",\"lordo\":11.23,\"netto\":10.33}\n"
        "],\n\"riepilogo\":{\"spesa\":4.00,\"vinto_lordo\":22.46,\"vinto_netto\":20.66,\"saldo\":16.66,"
        "\"vincite\":2}}\n");
    EXPECT_EQ(Esegui("sistema --numeri 5,53,12 --colonna 2 --formato csv").out,
              "colonna,numeri,n1,n2\n1,05-12,5,12\n2,05-53,5,53\n3,12-53,12,53\n");
    EXPECT_EQ(Esegui("spia --numeri 53 --ruota BA --colpi 1 --primi 2 --formato csv").out,
              "rango,numero,ruota,casi,uscite,percentuale\n1,10,BA,1,1,100.0\n2,11,BA,1,1,100.0\n");
    const auto metodo = Righe(Esegui("metodo --tipo somma --da BA:1,CA:1 --colpi 1 --formato json").out);
    ASSERT_EQ(metodo.size(), 6U);
    EXPECT_EQ(metodo[0], "{\"casi\":[");
    EXPECT_EQ(metodo[1], "{\"caso\":1,\"estrazione\":1,\"data\":\"2000-01-04\",\"ambata\":58,\"esito\":null},");
    EXPECT_EQ(metodo[2], "{\"caso\":2,\"estrazione\":2,\"data\":\"2000-01-06\",\"ambata\":22,\"esito\":1},");
    EXPECT_EQ(metodo[5].rfind("\"riepilogo\":{\"numero_casi\":3,\"vinti\":", 0), 0U) << metodo[5];
}

// The command line in a pipeline: --opzione=valore, "-" as standard input, csv filtered by a field.
TEST_F(CliFormati, Pipeline_UgualeStdinEFiltroSuiCampi) {
    EXPECT_EQ(Esegui("ritardi --ruote=BA,CA --formato=csv").out, Esegui("ritardi --ruote BA,CA --formato csv").out);
    EXPECT_EQ(Esegui("--archivio=" + (cartella_ / "a.db").string() + " info").uscita, 0);
    EXPECT_EQ(Esegui("ritardi --crescente=sì").uscita, 1) << "a switch takes no value";

    const auto uscita = cartella_ / "uscita.txt";
    const auto [stato, err] = EseguiVerso("verifica - --inizio 1 --colpi 4 --formato csv",
                                          "< '" + (cartella_ / "giocate.txt").string() + "' > '" +
                                              uscita.string() + "'");
    EXPECT_EQ(stato, 0) << err;
    EXPECT_EQ(supporto::LeggiFile(uscita), Esegui(ConGiocate("verifica GIOCATE --inizio 1 --colpi 4 --formato csv")).out);

    // Rows where the delay exceeds 2: the fourth field of every line, as awk splits it.
    const auto [filtro, errFiltro] =
        EseguiVerso("ritardi --ruote BA --formato csv", "| awk -F, 'NR > 1 && $4 > 2' > '" + uscita.string() + "'");
    EXPECT_EQ(filtro, 0) << errFiltro;
    const auto righe = Righe(supporto::LeggiFile(uscita));
    EXPECT_FALSE(righe.empty());
    for (const auto& riga : righe) {
        const auto campi = model::Dividi(riga, ',');
        ASSERT_EQ(campi.size(), 5U) << riga; // ruota, rango, numero, ritardo, rarita
        EXPECT_GT(std::stoi(std::string(campi[3])), 2) << riga;
    }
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
