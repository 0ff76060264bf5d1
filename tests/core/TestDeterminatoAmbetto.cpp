// The estratto determinato and the ambetto in the check of played bets, the bets file and the program
// database.

#include "ArchivioGiocate.h"
#include "Supporto.h"

#include "play/FileGiocate.h"
#include "play/GiocateSalvate.h"
#include "play/VerificaGiocate.h"
#include "storage/DatabaseProgramma.h"
#include "storage/FileEstrazioni.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

namespace {

// Wheel indices into Giocata::Ruote and into the draws built by supporto::EstrazioniDiverse.
constexpr int BA = 0;
constexpr int CA = 1;

// Builds a bet with only an ambetto stake on the given numbers and wheels; every other stake keeps
// its default.
play::Giocata Ambetto(std::vector<int> numeri, std::vector<int> ruote, std::int64_t puntata = 100) {
    play::Giocata g;
    g.Numeri = std::move(numeri);
    for (const int w : ruote) {
        g.Ruote[static_cast<std::size_t>(w)] = true;
    }
    g.Ambetto = puntata;
    return g;
}

// One draw on 07/09/2013 (after the ambetto began): Bari and Cagliari as given, the rest 80-84.
std::unique_ptr<model::Archivio> UnaEstrazione(std::array<int, 5> bari, std::array<int, 5> cagliari) {
    return model::CaricaArchivioInMemoria(
        supporto::EstrazioniDiverse<1>({"07/09/2013"}, {{{{BA, bari}, {CA, cagliari}}}}));
}

} // namespace

// Each case gives the bet, the Bari draw, and what CombinazioniAmbetto and the check must yield.
// Cagliari draws 70-74, which holds no neighbour of any played number, so only Bari can pay.
TEST(Ambetto, CombinazioniEPremiPerCaso) {
    struct Caso {
        const char* nome;
        std::vector<int> numeri;
        std::vector<int> ruote;
        std::array<int, 5> bari;
        // Combinations count, for each pair of played numbers, each number with each neighbour of
        // the other that is not itself played. 5-64 gives 5 with 63 and 65 and 64 with 4 and 6, so
        // 4. For 5-6 both neighbours 6 and 5 are played, leaving 2. 10, 11, 30 give 2 + 3 + 3 = 8.
        int combinazioni;
        int vinte;
        // Every expected lordo equals 26000 × vinte ÷ combinazioni ÷ wheels, rounded to the
        // nearest unit: 2 of 12 gives 4333, 1 of 12 gives 2167, and two wheels halve 6500 to 3250.
        std::int64_t lordo;
    };
    const Caso casi[] = {
        {"two numbers: 5 with 64's 65", {5, 64}, {BA}, {9, 5, 65, 44, 10}, 4, 1, 6500},
        {"the drawn ambo itself is no ambetto", {5, 64}, {BA}, {5, 64, 1, 2, 3}, 4, 0, 0},
        {"1's neighbour 90 across the circle", {1, 45}, {BA}, {45, 90, 20, 21, 22}, 4, 1, 6500},
        {"90's neighbour 1 across the circle", {30, 90}, {BA}, {1, 30, 20, 21, 22}, 4, 1, 6500},
        {"a played neighbour is no combination", {5, 6}, {BA}, {5, 7, 20, 21, 22}, 2, 1, 13000},
        {"5-6 drawn together wins nothing", {5, 6}, {BA}, {5, 6, 20, 21, 22}, 2, 0, 0},
        {"three numbers: 6 neighbours 5 and 7", {5, 7, 20}, {BA}, {20, 6, 30, 31, 32}, 12, 2, 4333},
        {"three numbers: one combination", {5, 7, 20}, {BA}, {5, 8, 30, 31, 32}, 12, 1, 2167},
        {"three with two consecutive", {10, 11, 30}, {BA}, {30, 9, 40, 41, 42}, 8, 1, 3250},
        {"two wheels share the stake", {5, 64}, {BA, CA}, {9, 5, 65, 44, 10}, 4, 1, 3250},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(play::CombinazioniAmbetto(c.numeri), c.combinazioni);
        const auto archivio = UnaEstrazione(c.bari, {70, 71, 72, 73, 74});
        // The bet starts at draw 1 and runs one draw, as the Spesa of 100 confirms.
        const std::vector<play::GiocataInGioco> giocate{{Ambetto(c.numeri, c.ruote), 1, 1, false}};
        const auto esito = play::VerificaGiocate(*archivio, giocate, play::TabellaPremi{});
        EXPECT_EQ(esito.Spesa, 100);
        // A losing case yields no Vincita at all, not one with zero ambetti.
        if (c.vinte == 0) {
            EXPECT_TRUE(esito.Vincite.empty());
            continue;
        }
        // Several winning combinations still form a single Vincita, counted in AmbettiVinti.
        ASSERT_EQ(esito.Vincite.size(), 1u);
        const play::Vincita& v = esito.Vincite[0];
        EXPECT_EQ(v.Sorte, play::SorteAmbetto);
        EXPECT_EQ(v.AmbettiVinti, c.vinte);
        EXPECT_EQ(esito.PremioDi(v).Lordo, c.lordo);
        EXPECT_EQ(esito.Lordo, c.lordo);
    }
}

TEST(Ambetto, PrimaEstrazioneRealeDelCinqueSettembre2013) {
    // Skipped unless the reference archive storico.txt is available.
    RICHIEDE_DATI_RIFERIMENTO();
    const auto archivio = model::CaricaArchivioInMemoria(
        storage::LeggiFileEstrazioni(supporto::DatiRiferimento() / "storico.txt"));
    // PrimaEstrazioneDal turns the date into a draw index into DateEstrazioni.
    const int d = play::PrimaEstrazioneDal(*archivio, "05/09/2013");
    ASSERT_EQ(archivio->DateEstrazioni[static_cast<std::size_t>(d)], "05/09/2013");
    const auto esito = play::VerificaGiocate(
        *archivio, std::vector<play::GiocataInGioco>{{Ambetto({5, 64}, {BA}), d, 1, false}},
        play::TabellaPremi{});
    ASSERT_EQ(esito.Vincite.size(), 1u);
    // Bari's draw holds 5 and 65, a neighbour of 64, and column 4 of the text row names the sorte.
    EXPECT_EQ(esito.Vincite[0].NumeriPresi(), (std::vector<int>{5, 65}));
    EXPECT_EQ(play::TestoVincita(*archivio, esito, esito.Vincite[0])[4], "Ambetto");
    EXPECT_EQ(esito.Lordo, 6500);
    // Netto is 8% below lordo: 6500 - 520 = 5980.
    EXPECT_EQ(esito.Netto, 5980);

    // The draw before: the ambetto did not exist, so it is neither charged nor won.
    const auto prima = play::VerificaGiocate(
        *archivio, std::vector<play::GiocataInGioco>{{Ambetto({5, 64}, {BA}), d - 1, 2, false}},
        play::TabellaPremi{});
    EXPECT_EQ(prima.Spesa, 100);
    EXPECT_EQ(prima.Lordo, 6500);
}

TEST(EstrattoDeterminato, SuTutteDivisoPerNumeriERuote) {
    // Draw 1: Bari 05 01 02 70 71; draw 4: Bari 05 72 …, Cagliari 90 01 76 77 78.
    const auto archivio = model::CaricaArchivioInMemoria(supporto::EstrazioniGiocate());
    play::Giocata primo;
    primo.Numeri = {5, 53};
    // TU gives the ten wheels that divide the prize in the comment below.
    primo.Ruote = play::LeggiRuoteGiocata("TU");
    primo.Determinato = 100;
    primo.Posizione = 1;
    // The copy keeps TU and the determinato stake of 100, then plays 1 at position 2 with an
    // estratto stake as well.
    play::Giocata secondo = primo;
    secondo.Numeri = {1};
    secondo.Posizione = 2;
    secondo.Puntate[0] = 100;
    const std::vector<play::GiocataInGioco> giocate{{primo, 1, 4, false}, {secondo, 1, 4, false}};
    const auto esito = play::VerificaGiocate(*archivio, giocate, play::TabellaPremi{});
    // Four draws each: 100 for the first bet, and 100 + 100 for the second.
    EXPECT_EQ(esito.Spesa, 4 * 100 + 4 * 200);
    const auto righe = play::TestoVincite(*archivio, esito);
    // 55 / 2 numbers / 10 wheels = 2.75; 55 / 1 / 10 = 5.50, beside the estratto 11.23 / 10 = 1.12.
    const std::vector<std::vector<std::string>> attese{
        play::IntestazioneVincite(),
        {"1", "1", "02/01/2024", "Bari", "Estratto determinato", "05", "2,75", "2,53"},
        {"2", "1", "02/01/2024", "Bari", "Estratto", "01", "1,12", "1,03"},
        {"2", "1", "02/01/2024", "Bari", "Estratto determinato", "01", "5,50", "5,06"},
        {"1", "4", "09/01/2024", "Bari", "Estratto determinato", "05", "2,75", "2,53"},
        {"2", "4", "09/01/2024", "Cagliari", "Estratto", "01", "1,12", "1,03"},
        {"2", "4", "09/01/2024", "Cagliari", "Estratto determinato", "01", "5,50", "5,06"},
    };
    // Rows come draw by draw, then bet by bet, with the estratto before the determinato for the
    // same number. 53 never comes out first, so it never pays. Netto is lordo less 8%: 2,75 gives
    // 2,53.
    EXPECT_EQ(righe, attese);
}

TEST(EstrattoDeterminato, PrimaDelSedici03Duemilacinque_NonGiocato) {
    // The draw of 12/03/2005 comes before the determinato existed, so only draw 2 is charged and
    // can win.
    const auto archivio =
        model::CaricaArchivioInMemoria(supporto::EstrazioniDiverse<2>({"12/03/2005", "17/03/2005"}, {}));
    play::Giocata g;
    g.Numeri = {80};
    g.Ruote[BA] = true;
    g.Determinato = 100;
    g.Posizione = 1;
    const auto esito = play::VerificaGiocate(*archivio, std::vector<play::GiocataInGioco>{{g, 1, 2, false}},
                                             play::TabellaPremi{});
    EXPECT_EQ(esito.Spesa, 100);
    ASSERT_EQ(esito.Vincite.size(), 1u);
    EXPECT_EQ(esito.Vincite[0].Estrazione, 2);
    // 5500 is the determinato prize for a stake of 100 on one number and one wheel.
    EXPECT_EQ(esito.Lordo, 5500);
}

TEST(FileGiocate, DeterminatoAmbettoE10eLottoScrittiERiletti) {
    const std::string intestazione = "Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina";
    // The extra columns are found by name in any order. Amounts are written in units with a
    // decimal comma and stored ×100, so 0,50 becomes 50 and 2 becomes 200. "03" reads as 3, and a
    // lowercase "10elotto" is accepted.
    const auto giocate = play::LeggiTestoGiocate(
        intestazione + "\tAmbetto\tPosizione\tDeterminato\tGioco\tPuntata\tOro\tDoppioOro\tExtra\n"
                       "05-64\tBA\t\t1\t\t\t\t0,50\t3\t2\n"
                       "05-64\tBA\t1\n"
                       "03-30-45\t\t\t\t\t\t\t\t\t\t10elotto\t2\t1\t\t1\n");
    ASSERT_EQ(giocate.size(), 3u);
    EXPECT_EQ(giocate[0].giocata.Ambetto, 50);
    EXPECT_EQ(giocate[0].giocata.Determinato, 200);
    EXPECT_EQ(giocate[0].giocata.Posizione, 3);
    // 350 = 100 ambo + 50 ambetto + 200 determinato.
    EXPECT_EQ(giocate[0].giocata.Costo(), 350);
    EXPECT_FALSE(giocate[1].DieciELotto);
    ASSERT_TRUE(giocate[2].DieciELotto);
    // The 10eLotto bet has no wheels. It holds the numbers, a stake of 200 and the Oro, DoppioOro
    // and Extra flags, with 1 read as true and an empty cell as false.
    EXPECT_EQ(*giocate[2].DieciELotto, (play::GiocataDieciELotto{{3, 30, 45}, 200, true, false, true}));
    // Cost 600 for a stake of 200 with Oro and Extra both set.
    EXPECT_EQ(giocate[2].DieciELotto->Costo(), 600);

    // Writing uses its own column order and spelling: Determinato before Ambetto, zeros in place
    // of empty Lotto amounts, and 10eLotto with a capital L. Reading that text back must give
    // equal bets.
    const std::string testo = play::TestoFileGiocate(giocate);
    EXPECT_EQ(testo, intestazione +
                         "\tDeterminato\tPosizione\tAmbetto\tGioco\tPuntata\tOro\tDoppioOro\tExtra\n"
                         "05-64\tBA\t0\t1,00\t0\t0\t0\t2,00\t3\t0,50\tLotto\t\t\t\t\n"
                         "05-64\tBA\t1,00\t0\t0\t0\t0\t0\t\t0\tLotto\t\t\t\t\n"
                         "03-30-45\t\t\t\t\t\t\t\t\t\t10eLotto\t2,00\t1\t0\t1\n");
    EXPECT_EQ(play::LeggiTestoGiocate(testo), giocate);

    // Each file tail is paired with the start of the message its refusal must carry; riga 2 is the
    // first bet line after the header.
    const std::pair<std::string, std::string> casi[] = {
        {"\tDeterminato\n05\tBA\t\t\t\t\t\t1", "riga 2: puntata estratto determinato senza la posizione"},
        {"\tDeterminato\tPosizione\n05\tBA\t\t\t\t\t\t1\t6",
         "riga 2: la posizione dell'estratto determinato"},
        {"\tAmbetto\n05\tBA\t\t\t\t\t\t1", "riga 2: puntata ambetto con 1 numero giocato"},
        {"\tGioco\tPuntata\n05\tBA\t\t\t\t\t\t10eLotto\t1", "riga 2: una giocata 10eLotto non ha ruote"},
        {"\tGioco\tPuntata\tOro\tDoppioOro\n05\t\t\t\t\t\t\t10eLotto\t1\t1\t1", "riga 2: Oro e Doppio Oro"},
        {"\tGioco\n05\t\t\t\t\t\t\t10eLotto", "riga 2: manca la puntata del 10eLotto"},
        {"\tGioco\n05\tBA\t1\t\t\t\t\tSuperenalotto", "riga 2: il gioco \"Superenalotto\""},
        {"\tPuntata\n05\tBA\t1\t\t\t\t\t1", "riga 2: Puntata, Oro, DoppioOro ed Extra valgono solo"},
        {"\tGioco\tPuntata\tFinoAllaVincita\n05\t\t\t\t\t\t\t10eLotto\t1\t1",
         "riga 2: FinoAllaVincita non vale per il 10eLotto"},
    };
    supporto::FileGiocateRifiutati(casi);
}

// Program databases whose bets and prizes tables predate these sorti gain their columns, with the prizes
// in force, and keep their rows.
TEST(DatabaseProgramma, TabelleDelGiocoPrecedentiRicevonoLeNuoveSorti) {
    supporto::CartellaProvvisoria cartella;
    { storage::DatabaseProgramma nuovo(cartella.percorso()); }
    {
        SQLite::Database db((cartella / "DbNumerario.db").string(), SQLite::OPEN_READWRITE);
        // Replaces the bets and prizes tables with narrower ones that lack the determinato,
        // ambetto and 10eLotto columns, and drops the 10eLotto prizes table.
        db.exec("DROP TABLE ElencoGiocate");
        db.exec("DROP TABLE Premi");
        db.exec("DROP TABLE PremiDieciELotto");
        db.exec(
            "CREATE TABLE ElencoGiocate (Id INTEGER PRIMARY KEY, Numeri TEXT NOT NULL, Ruote TEXT NOT NULL, "
            "Estratto INTEGER NOT NULL DEFAULT 0, Ambo INTEGER NOT NULL DEFAULT 0, Terno INTEGER NOT NULL "
            "DEFAULT 0, Quaterna INTEGER NOT NULL DEFAULT 0, Cinquina INTEGER NOT NULL DEFAULT 0, Inizio "
            "TEXT "
            "NOT NULL DEFAULT '', Colpi INTEGER NOT NULL DEFAULT 1, FinoAllaVincita INTEGER NOT NULL DEFAULT "
            "0)");
        db.exec("INSERT INTO ElencoGiocate (Numeri, Ruote, Ambo, Inizio) VALUES ('05-53', 'BA', 100, "
                "'02/01/2024')");
        db.exec(
            "CREATE TABLE Premi (Id INTEGER PRIMARY KEY CHECK (Id = 1), Estratto INTEGER NOT NULL, Ambo "
            "INTEGER NOT NULL, Terno INTEGER NOT NULL, Quaterna INTEGER NOT NULL, Cinquina INTEGER NOT NULL, "
            "Ritenuta INTEGER NOT NULL)");
        // A prize row with an estratto prize of 1000, which opening the database again must keep.
        db.exec("INSERT INTO Premi VALUES (1, 1000, 25000, 450000, 12000000, 600000000, 800)");
    }
    storage::DatabaseProgramma db(cartella.percorso());
    // Opening again adds the missing columns: the stored estratto prize stays 1000, and the new
    // sorti take 5500 and 26000.
    const play::TabellaPremi premi = play::LeggiTabellaPremi(db);
    EXPECT_EQ(premi.Premi[0], 1000);
    EXPECT_EQ(premi.Premi[play::SorteDeterminato - 1], 5500);
    EXPECT_EQ(premi.Premi[play::SorteAmbetto - 1], 26000);
    std::vector<std::string> scartate;
    auto giocate = play::LeggiGiocateRegistrate(db, scartate);
    ASSERT_EQ(giocate.size(), 1u);
    // The stored bet survives with its ambo stake in Puntate[1].
    EXPECT_EQ(giocate[0].giocata.Puntate[1], 100);

    giocate[0].giocata.Determinato = 50;
    giocate[0].giocata.Posizione = 5;
    giocate[0].giocata.Ambetto = 20;
    // The new fields must be writable into the widened table and read back equal.
    play::RegistraGiocate(db, giocate);
    EXPECT_EQ(play::LeggiGiocateRegistrate(db, scartate), giocate);
    // The 10eLotto prize table comes back, but empty.
    EXPECT_TRUE(play::LeggiTabellaPremiDieciELotto(db).Vuota()) << "no 10eLotto prize is shipped";
    play::TabellaPremiDieciELotto dieci;
    // Sets one cell, picked by voce and two indices, then writes the table and reads it back
    // equal.
    dieci.Premio(play::VocePremioDieciELotto::Extra, 4, 3) = 1234;
    play::RegistraTabellaPremiDieciELotto(db, dieci);
    EXPECT_EQ(play::LeggiTabellaPremiDieciELotto(db), dieci);
}
