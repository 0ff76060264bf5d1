// numerario-cli verifica and sistema: their tables, the prize table of the program database and the
// refusals with their exit statuses.

#include "ArchivioGiocate.h"
#include "EseguiCli.h"

#include "play/GiocateSalvate.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/DatabaseProgramma.h"
#include "storage/FileEstrazioni.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

namespace {

using supporto::Righe;

// Fixture for the bet commands: each test gets its own temporary folder holding the archive a.db,
// built from supporto::EstrazioniGiocate, and the bets file giocate.txt with the content of
// supporto::FileSeiGiocate.
class CliGioco : public testing::Test {
protected:
    void SetUp() override {
        storage::ArchivioEstrazioni::Crea(cartella_ / "a.db", supporto::EstrazioniGiocate());
        cartella_.Scrivi("giocate.txt", supporto::FileSeiGiocate);
    }
    // Every command is prefixed with the quoted --archivio path, so it runs on the fixture's
    // archive with no archive chosen beforehand.
    supporto::Esito Esegui(const std::string& comando) {
        return supporto::EseguiCli(cartella_,
                                   "--archivio '" + (cartella_ / "a.db").string() + "' " + comando);
    }
    // The bets file, quoted for the shell.
    std::string Giocate() const {
        // The single quotes keep a path with spaces as one shell word.
        std::string file(1, '\'');
        file += (cartella_ / "giocate.txt").string();
        return file + '\'';
    }

    supporto::CartellaProvvisoria cartella_;
};

} // namespace

TEST_F(CliGioco, VerificaOgniVincitaEITotali) {
    // From 02/01/2024 for four draws; the table lists every win, then a blank line and the totals.
    const auto esito = Esegui("verifica " + Giocate() + " --inizio 02/01/2024 --colpi 4");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    const auto righe = Righe(esito.out);
    // Header, ten win rows, the blank line, then four totals with Spesa first and Saldo last.
    ASSERT_EQ(righe.size(), 16u) << esito.out;
    EXPECT_EQ(righe[0], "Giocata\tEstrazione\tData\tRuota\tSorte\tPresi\tLordo\tNetto");
    // The tsv layout writes euro with a decimal comma, unlike csv and json.
    EXPECT_EQ(righe[6], "4\t2\t04/01/2024\tNazionale\tQuaterna\t21-22-23-24\t120000,00\t110400,00");
    EXPECT_EQ(righe[11], "");
    EXPECT_EQ(righe[12], "Spesa\t24,40");
    EXPECT_EQ(righe[15], "Saldo\t156696,03");

    // By default the last draw only; with --fino-alla-vincita each bet stops at its first win.
    EXPECT_EQ(Righe(Esegui("verifica " + Giocate()).out).size(), 9u);
    // Stopping each bet at its first win shortens the table so that Spesa falls to row 9, and it
    // drops from 24,40 to 9,80.
    EXPECT_EQ(Righe(Esegui("verifica " + Giocate() + " --inizio 1 --colpi 4 --fino-alla-vincita").out)[9],
              "Spesa\t9,80");
}

// A bet whose line says from which day, for how many draws and whether to the first win is played so;
// the options hold for the bets that do not say.
TEST_F(CliGioco, VerificaConDalColpiEFinoAllaVincitaDiOgniGiocata) {
    // Three identical bets on 05 Bari: the first sets its own start, four draws and no stop; the
    // second has no extra columns and takes the defaults; the third writes its date as AAAA-MM-GG
    // and stops at its first win.
    cartella_.Scrivi("durate.txt", "Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina\tDal\tColpi\t"
                                   "FinoAllaVincita\n"
                                   "05\tBA\t1\t\t\t\t\t02/01/2024\t4\t0\n"
                                   "05\tBA\t1\n"
                                   "05\tBA\t1\t\t\t\t\t2024-01-02\t4\t1\n");
    const auto esito = Esegui("verifica '" + (cartella_ / "durate.txt").string() + "'");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    const auto righe = Righe(esito.out);
    ASSERT_EQ(righe.size(), 10u) << esito.out;
    // Rows are ordered by draw, then by bet: draw 1 wins for bets 1 and 3, draw 4 (the last) for
    // bets 1 and 2; bet 3 plays no more after its win.
    for (const auto& [riga, inizio] : {std::pair{1, "1\t1\t"}, {2, "3\t1\t"}, {3, "1\t4\t"}, {4, "2\t4\t"}}) {
        // The pair's first member is an int, so it is cast before indexing.
        EXPECT_TRUE(righe[static_cast<std::size_t>(riga)].starts_with(inizio))
            << righe[static_cast<std::size_t>(riga)];
    }
    // Six draws played in all: four, one and one.
    EXPECT_EQ(righe[6], "Spesa\t6,00") << "4 draws, the last one, 1 draw up to the first win";
}

TEST_F(CliGioco, VerificaConIPremiDelDatabaseDelProgramma) {
    {
        // The block closes the program database before the command opens it.
        storage::DatabaseProgramma db(cartella_ / "dati");
        play::TabellaPremi premi;
        // With no withholding, the first prize set to 1000 shows as 10,00 both gross and net.
        premi.Premi[0] = 1000;
        premi.Ritenuta = 0;
        play::RegistraTabellaPremi(db, premi);
    }
    const auto righe = Righe(Esegui("verifica " + Giocate() + " --inizio 1").out);
    ASSERT_GE(righe.size(), 2u);
    EXPECT_EQ(righe[1], "1\t1\t02/01/2024\tBari\tEstratto\t05\t10,00\t10,00");
}

// A program database of the previous version that cannot be written gains no tables: the check still
// runs, with the prizes in force.
TEST_F(CliGioco, VerificaSuUnVecchioDatabaseDelProgrammaDiSolaLettura) {
    const auto dati = cartella_ / "dati";
    {
        storage::DatabaseProgramma db(dati);
        // Storing the archive path lets the later command run without --archivio.
        db.ScriviParametro("PercorsoArchivio", (cartella_ / "a.db").string());
    }
    {
        // Dropping the two tables makes the database look like the older layout the command would
        // have to upgrade.
        SQLite::Database db((dati / "DbNumerario.db").string(), SQLite::OPEN_READWRITE);
        db.exec("DROP TABLE ElencoGiocate");
        db.exec("DROP TABLE Premi");
    }
    using std::filesystem::perms;
    // Both the file and its folder become read-only, so the command can neither add tables nor
    // create a journal beside the file.
    std::filesystem::permissions(dati / "DbNumerario.db", perms::owner_read);
    std::filesystem::permissions(dati, perms::owner_read | perms::owner_exec);
    const auto esito =
        supporto::EseguiCli(cartella_, "verifica " + Giocate() + " --inizio 1", supporto::SenzaPrivilegi());
    // Write permission comes back before any ASSERT can return early, so the temporary folder can
    // still be removed.
    std::filesystem::permissions(dati, perms::owner_all);
    std::filesystem::permissions(dati / "DbNumerario.db", perms::owner_read | perms::owner_write);
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    // The built-in prizes apply: 11,23 gross and 10,33 net for an Estratto.
    EXPECT_EQ(Righe(esito.out)[1], "1\t1\t02/01/2024\tBari\tEstratto\t05\t11,23\t10,33");
    // The read-only database was left as it was, with no Premi table added.
    EXPECT_FALSE(SQLite::Database((dati / "DbNumerario.db").string()).tableExists("Premi"));
}

TEST_F(CliGioco, FileDiGiocateRifiutatoConLaRiga) {
    cartella_.Scrivi("errate.txt",
                     "Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina\n05\tBA\t1\n05\tXY\t1\n");
    const auto esito = Esegui("verifica '" + (cartella_ / "errate.txt").string() + "'");
    // Exit status 3 marks a refused bets file, unlike the status 1 of a wrong option.
    EXPECT_EQ(esito.uscita, 3);
    EXPECT_EQ(esito.err,
              "File rifiutato, riga 3: ruota sconosciuta: \"XY\" (usare BA, CA, FI, GE, MI, NA, PA, RO, "
              "TO, VE, NZ o TU).\n");
    EXPECT_TRUE(esito.out.empty());
    // Zero draws and a missing bets file are both usage errors.
    EXPECT_EQ(Esegui("verifica " + Giocate() + " --colpi 0").uscita, 1);
    EXPECT_EQ(Esegui("verifica").uscita, 1);
}

TEST_F(CliGioco, SistemaIntegraleERidotto) {
    // Four numbers taken two at a time give 6 columns, written sorted with two digits, then a
    // blank line and the count.
    const auto integrale = Esegui("sistema --numeri 53,5,12,90 --colonna 2");
    ASSERT_EQ(integrale.uscita, 0) << integrale.err;
    EXPECT_EQ(integrale.out, "05-12\n05-53\n05-90\n12-53\n12-90\n53-90\n\nColonne\t6\n");

    // A reduced system has no fixed count of columns, so only the layout is checked.
    const auto ridotto = Esegui("sistema --numeri 1,2,3,4,5,6,7 --colonna 5 --garanzia 2/2");
    ASSERT_EQ(ridotto.uscita, 0) << ridotto.err;
    const auto righe = Righe(ridotto.out);
    ASSERT_GE(righe.size(), 5u);
    EXPECT_EQ(righe[righe.size() - 2], "");
    // The last two lines are the blank one and Colonne, so size minus 2 is the number of columns
    // printed.
    EXPECT_EQ(righe.back(), "Colonne\t" + std::to_string(righe.size() - 2));
}

TEST_F(CliGioco, SistemaErratoUscita1) {
    const std::pair<const char*, const char*> casi[] = {
        {"--numeri 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21 --colonna 2",
         "al massimo 20 numeri"},
        {"--numeri 1,2,3 --colonna 11", "colonna: \"11\" non è un numero fra 2 e 10"},
        {"--numeri 1,2,3,4 --colonna 3 --garanzia 4/4", "chiede più numeri di quanti ne ha una colonna"},
        {"--numeri 1,2,3,4 --colonna 3 --garanzia 3/2", "3 non può superare 2"},
        {"--numeri 1,2,3,4 --colonna 3 --garanzia 2/5", "chiede almeno 5 numeri"},
        {"--numeri 1,2,2 --colonna 2", "il numero 2 è ripetuto"},
        {"--numeri 1,2,3 --colonna 2 --garanzia 2", "non è nella forma G/T"},
        {"--colonna 2", "servono --numeri e --colonna"},
    };
    // Each case must fail with status 1 and give its reason on standard error.
    for (const auto& [argomenti, messaggio] : casi) {
        const auto esito = Esegui(std::string("sistema ") + argomenti);
        EXPECT_EQ(esito.uscita, 1) << argomenti;
        EXPECT_NE(esito.err.find(messaggio), std::string::npos) << esito.err;
    }
}

// The 10eLotto of the real draws, its delays, and a bets file with an ambetto and a 10eLotto bet.
TEST(CliDieciELotto, EstrazioniRitardiEGiocate) {
    RICHIEDE_DATI_RIFERIMENTO();
    supporto::CartellaProvvisoria cartella;
    // The archive is built from the reference history file, the only data here that reaches the
    // 10eLotto years.
    storage::ArchivioEstrazioni::Crea(
        cartella / "reale.db", storage::LeggiFileEstrazioni(supporto::DatiRiferimento() / "storico.txt"));
    const auto esegui = [&cartella](const std::string& comando) {
        return supporto::EseguiCli(cartella,
                                   "--archivio '" + (cartella / "reale.db").string() + "' " + comando);
    };
    // Start and end on the same day give the header and one row.
    auto esito = esegui("diecielotto --inizio 08/07/2021 --fine 08/07/2021");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    auto righe = Righe(esito.out);
    ASSERT_EQ(righe.size(), 2u) << esito.out;
    EXPECT_EQ(righe[0], "Data\tEstrazione\t10eLotto\tOro\tDoppio Oro\tExtra");
    EXPECT_TRUE(righe[1].starts_with("08/07/2021\t"));
    // The row ends with the 20 numbers, the Oro, the two Doppio Oro numbers and the 15 Extra
    // numbers.
    EXPECT_TRUE(
        righe[1].ends_with("\t03-04-12-13-17-20-25-30-45-46-47-52-59-61-62-66-73-74-78-80\t30\t30-04\t"
                           "10-15-19-21-22-32-33-34-44-48-50-56-63-69-77"))
        << righe[1];

    esito = esegui("diecielotto --inizio 08/07/2021 --fine 20/07/2021 --ritardi --formato csv");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    righe = Righe(esito.out);
    // Header plus one row for each number from 1 to 90, so row n holds number n.
    ASSERT_EQ(righe.size(), 91u);
    EXPECT_TRUE(righe[0].starts_with("numero,presenze,attese,ritardo,ritardo_max,data_ultima,presenze_oro,"))
        << righe[0];
    EXPECT_TRUE(righe[30].starts_with("30,1,1.3,5,5,2021-07-08,1,0.1,5,5,2021-07-08,")) << righe[30];
    // A number never drawn in the window has an empty last date instead of a value.
    EXPECT_TRUE(righe[1].starts_with("1,0,1.3,6,6,,")) << "never among the 20: no last date";
    const auto json = esegui("diecielotto --inizio 08/07/2021 --fine 08/07/2021 --formato json");
    EXPECT_NE(json.out.find("\"oro\":30,\"doppio_oro_1\":30,\"doppio_oro_2\":4,\"e1\":10,"),
              std::string::npos)
        << json.out;

    EXPECT_EQ(esegui("diecielotto --fine 25/07/2009").uscita, 1) << "before the game began";

    // The first bet is a 10eLotto of five numbers with Oro and Extra; the second is an ambetto on
    // 05-64 on Bari.
    cartella.Scrivi("giocate.txt", "Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina\tDal\tAmbetto\t"
                                   "Gioco\tPuntata\tOro\tDoppioOro\tExtra\n"
                                   "01-04-10-15-30\t\t\t\t\t\t\t08/07/2021\t\t10eLotto\t1\t1\t0\t1\n"
                                   "05-64\tBA\t\t\t\t\t\t05/09/2013\t1\n");
    esito = esegui("verifica '" + (cartella / "giocate.txt").string() + "'");
    ASSERT_EQ(esito.uscita, 0) << esito.err;
    righe = Righe(esito.out);
    ASSERT_EQ(righe.size(), 14u) << esito.out;
    // The lotto table comes first, so the ambetto, the file's second bet, opens it with its number
    // 2.
    EXPECT_TRUE(righe[1].starts_with("2\t")) << "numbered among every bet of the file";
    // The ambetto wins with 65 beside 05.
    EXPECT_TRUE(righe[1].ends_with("\t05/09/2013\tBari\tAmbetto\t05-65\t65,00\t59,80")) << righe[1];
    EXPECT_EQ(righe[3], "Spesa\t1,00");
    // The 10eLotto bets get a table of their own, with their own header and totals, after the
    // lotto totals.
    EXPECT_EQ(righe[8], "Giocata\tEstrazione\tData\tPunti\tPresi\tOro\tDoppio Oro\tExtra\tLordo\tNetto");
    EXPECT_TRUE(righe[9].starts_with("1\t")) << righe[9];
    // Two numbers caught, the Oro among them, and no prize, so the Lordo and Netto cells are
    // empty.
    EXPECT_TRUE(righe[9].ends_with("\t08/07/2021\t2\t04-30\tsì\t2\t2\t\t")) << righe[9];
    EXPECT_EQ(righe[11], "Spesa 10eLotto\t3,00");
    // With nothing won, the gross total shows a dash.
    EXPECT_EQ(righe[12], "Vinto lordo 10eLotto\t-");
}

// Ten thousand wins, written as they are found, a piece at a time: every format whole and in order, the
// summary counting them all.
TEST_F(CliGioco, VerificaDiMigliaiaDiVinciteScrittaPerIntero) {
    // A thousand identical draws, so every draw wins the same way.
    storage::ArchivioEstrazioni::Crea(cartella_ / "lungo.db", supporto::EstrazioniSempreUguali(1000));
    // One cinquina on two wheels, all five sorti staked: ten wins per draw, ten thousand in all.
    cartella_.Scrivi("cinquina.txt", "Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina\n"
                                     "1-2-3-4-5\tBA,CA\t1\t1\t1\t1\t1\n");
    const auto verifica = [this](const std::string& formato) {
        const auto esito = supporto::EseguiCli(
            cartella_, "--archivio '" + (cartella_ / "lungo.db").string() + "' verifica '" +
                           (cartella_ / "cinquina.txt").string() + "' --inizio 1 --colpi 1000 " + formato);
        EXPECT_EQ(esito.uscita, 0) << esito.err;
        return Righe(esito.out);
    };
    // Each draw wins the five sorti on Bari, then on Cagliari.
    const auto csv = verifica("--formato csv");
    // Header plus the 10000 wins.
    ASSERT_EQ(csv.size(), 10001u);
    for (std::size_t i = 1; i < csv.size(); ++i) {
        // Row i belongs to draw (i-1)/10+1; for example, row 11 opens draw 2, and within each ten
        // the first five rows are Bari and the next five Cagliari.
        const std::size_t d = (i - 1) / 10 + 1;
        ASSERT_EQ(csv[i].rfind("1," + std::to_string(d) + ",", 0), 0u) << "row " << i << ": " << csv[i];
        ASSERT_NE(csv[i].find((i - 1) % 10 < 5 ? ",BA," : ",CA,"), std::string::npos) << csv[i];
    }
    EXPECT_EQ(csv.back(), "1,1000,1952-09-26,CA,Cinquina,01-02-03-04-05,3000000.00,2760000.00");

    const auto json = verifica("--formato json");
    // The opening line, 10000 records, the closing "]," and the summary line.
    ASSERT_EQ(json.size(), 10003u);
    EXPECT_EQ(json[0], "{\"casi\":[");
    EXPECT_EQ(json[10000].back(), '}') << "the last record has no comma after it";
    EXPECT_EQ(json[10001], "],");
    EXPECT_NE(json[10002].find("\"vincite\":10000}"), std::string::npos) << json[10002];

    const auto riepilogo = verifica("--formato csv --riepilogo");
    ASSERT_EQ(riepilogo.size(), 2u);
    EXPECT_EQ(riepilogo[0], "spesa,vinto_lordo,vinto_netto,saldo,vincite");
    // The spend over the thousand draws opens the summary, and the win count closes it.
    EXPECT_EQ(riepilogo[1].substr(0, 8), "5000.00,");
    EXPECT_EQ(riepilogo[1].substr(riepilogo[1].rfind(',')), ",10000");
    const auto tsv = verifica("");
    // Header, 10000 rows, the blank line and four totals.
    ASSERT_EQ(tsv.size(), 10006u);
    EXPECT_EQ(tsv[10002], "Spesa\t5000,00");
}
