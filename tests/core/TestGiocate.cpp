// Played bets: the prizes, the bets file, the check against the draws and the tables kept in the program
// database.

#include "ArchivioGiocate.h"
#include "Supporto.h"

#include "model/Archivio.h"
#include "model/Date.h"
#include "play/FileGiocate.h"
#include "play/Giocata.h"
#include "play/GiocateSalvate.h"
#include "play/Importi.h"
#include "play/VerificaGiocate.h"
#include "storage/DatabaseProgramma.h"
#include "storage/FileEstrazioni.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <tuple>

namespace {

// Every bet gets the same first draw, number of draws and stop-at-first-win flag.
std::vector<play::GiocataInGioco> InGioco(const std::vector<play::Giocata>& giocate, int inizio, int colpi,
                                          bool fino = false) {
    std::vector<play::GiocataInGioco> g;
    for (const auto& giocata : giocate) {
        g.push_back({giocata, inizio, colpi, fino});
    }
    return g;
}

// The bets of a bets file, without what the file says of their draws.
std::vector<play::Giocata> SoloGiocate(const std::vector<play::GiocataDelFile>& righe) {
    std::vector<play::Giocata> giocate;
    for (const auto& r : righe) {
        giocate.push_back(r.giocata);
    }
    return giocate;
}

// Joins the cells of each row with TAB and ends every row with a newline, matching the expected
// texts below.
std::string Unisci(const std::vector<std::vector<std::string>>& righe) {
    std::string testo;
    for (const auto& riga : righe) {
        for (std::size_t c = 0; c < riga.size(); ++c) {
            testo += (c > 0 ? "\t" : "") + riga[c];
        }
        testo += '\n';
    }
    return testo;
}

// Each test gets a fresh archive, loaded in memory from the fixed draws, and the six bets of the
// fixed bets file.
struct ArchivioSeiGiocate : testing::Test {
    std::unique_ptr<model::Archivio> archivio = model::CaricaArchivioInMemoria(supporto::EstrazioniGiocate());
    std::vector<play::Giocata> giocate = SoloGiocate(play::LeggiTestoGiocate(supporto::FileSeiGiocate));
};

} // namespace

TEST(Importi, LettiComeLiScriveUnGiocatore) {
    // Amounts are read as cents. Comma or dot may mark the decimals, blanks around the number are
    // ignored, and either side of the separator may be missing. Signs, a third decimal, thousands
    // separators, empty text, words, exponents and numbers too long are refused with nullopt.
    const std::pair<const char*, std::optional<std::int64_t>> casi[] = {{"1", 100},
                                                                        {"0,50", 50},
                                                                        {"2.5", 250},
                                                                        {" 3 ", 300},
                                                                        {",75", 75},
                                                                        {"12,", 1200},
                                                                        {"0", 0},
                                                                        {"-1", std::nullopt},
                                                                        {"1,005", std::nullopt},
                                                                        {"1.000,00", std::nullopt},
                                                                        {"", std::nullopt},
                                                                        {"uno", std::nullopt},
                                                                        {"1e3", std::nullopt},
                                                                        {"1234567890123", std::nullopt}};
    for (const auto& [testo, atteso] : casi) {
        EXPECT_EQ(play::LeggiImporto(testo), atteso) << testo;
    }
    // Cents are written back with a comma and always two decimals: 5 becomes 0,05, and a negative
    // sign is kept.
    EXPECT_EQ(play::TestoImporto(17034829), "170348,29");
    EXPECT_EQ(play::TestoImporto(5), "0,05");
    EXPECT_EQ(play::TestoImporto(-2440), "-24,40");
}

TEST(Premi, DivisiPerCombinazioniERuoteArrotondatiAlCentesimo) {
    const play::TabellaPremi premi;
    struct Caso {
        int sorte;
        std::int64_t puntata;
        int numeri, presi, ruote;
        std::int64_t lordo, netto;
    };
    // The gross prize is the table prize scaled by the stake, times the winning combinations,
    // divided by the combinations played and by the wheels. For example, sorte 2 at 0,50 on 4
    // numbers with 3 taken on 10 wheels gives 0.5 × 250 × 3 won ambi / 6 played / 10 = 6.25, that
    // is 625 cents. The net prize is the gross less 8%, rounded to the cent: 625 × 0.92 = 575.
    const Caso casi[] = {
        {1, 100, 1, 1, 1, 1123, 1033},                          // 11.23; net 10.3316
        {1, 50, 1, 1, 1, 562, 517},                             // 5.615: half a cent goes up
        {1, 10, 1, 1, 1, 112, 103},                             // 1.123
        {1, 100, 10, 1, 10, 11, 10},                            // 11.23 / 10 / 10
        {1, 100, 3, 2, 1, 749, 689},                            // two numbers of three: 2 × 11.23 / 3
        {2, 100, 3, 2, 2, 4167, 3834},                          // 250 / 3 / 2
        {2, 50, 4, 3, 10, 625, 575},                            // 0.50 × 250 × 3 / 6 / 10
        {3, 200, 4, 3, 10, 22500, 20700},                       // 2 × 4,500 / 4 / 10
        {4, 100, 4, 4, 1, 12000000, 11040000},                  // 120,000
        {5, 10, 6, 5, 2, 5000000, 4600000},                     // 0.10 × 6,000,000 / 6 / 2
        {5, 10000000, 5, 5, 1, 60000000000000, 55200000000000}, // the largest stake: no overflow
    };
    for (const Caso& c : casi) {
        // The whole Premio is compared, so gross and net are both checked in each case.
        EXPECT_EQ(play::CalcolaPremio(premi, c.sorte, c.puntata, c.numeri, c.presi, c.ruote),
                  (play::Premio{c.lordo, c.netto}))
            << "sorte " << c.sorte << ", " << c.numeri << " numeri, " << c.presi << " presi";
    }
    play::TabellaPremi senzaRitenuta;
    senzaRitenuta.Ritenuta = 0;
    // With no withholding, the net prize equals the gross.
    EXPECT_EQ(play::CalcolaPremio(senzaRitenuta, 1, 100, 1, 1, 1), (play::Premio{1123, 1123}));
    // What chance gives back on 1 euro: 11.23 / 18 and 250 × 10 / 4,005, both about 62%, less 8%.
    EXPECT_EQ(play::NettoAtteso(premi, 1, 100), 57);
    EXPECT_EQ(play::NettoAtteso(premi, 2, 100), 57);
}

// The largest prizes and stakes on five numbers drawn on every wheel in every draw: 55 wins a draw, whose
// sums stay exact over 1,000 draws and pass what a table can show over 9,999, refused then, never shown as
// a negative amount.
TEST(VerificaGiocate, SommeEsatteORifiutateMaiNegative) {
    const auto archivio = model::CaricaArchivioInMemoria(supporto::EstrazioniSempreUguali(9999), 1);
    play::TabellaPremi massimi;
    // Every sorte pays the largest prize, with no withholding, so below the net total must equal
    // the gross.
    massimi.Premi.fill(play::PremioMassimo);
    massimi.Ritenuta = 0;
    play::Giocata g;
    g.Numeri = {1, 2, 3, 4, 5};
    g.Ruote.fill(true);
    g.Puntate.fill(play::PuntataMassima);
    std::vector<play::GiocataInGioco> giocate{{g, 1, 1000, false}};

    const auto esito = play::VerificaGiocate(*archivio, giocate, massimi);
    // Every draw gives five sorti won on each of the 11 wheels: 11 × 5 = 55 wins.
    EXPECT_EQ(esito.Vincite.size(), 1000u * 55);
    std::int64_t perEstrazione = 0;
    for (int k = 1; k <= 5; ++k) {
        // The prize is split over 11 wheels and then won on all 11, hence the multiplication by
        // 11.
        perEstrazione += 11 * play::CalcolaPremio(massimi, k, play::PuntataMassima, 5, 5, 11).Lordo;
    }
    EXPECT_EQ(esito.Lordo, 1000 * perEstrazione);
    EXPECT_EQ(esito.Netto, esito.Lordo);
    // A draw charges the five stakes once each, not once per wheel.
    EXPECT_EQ(esito.Spesa, 1000 * 5 * play::PuntataMassima);

    // Over 9999 draws the sums no longer fit, so the check must throw ErroreGiocata with
    // "superano" in its message rather than return them.
    giocate[0].Colpi = 9999;
    try {
        play::VerificaGiocate(*archivio, giocate, massimi);
        ADD_FAILURE() << "sums past 64 bits accepted";
    } catch (const play::ErroreGiocata& e) {
        EXPECT_NE(std::string(e.what()).find("superano"), std::string::npos) << e.what();
    }
}

// A check that keeps few wins still counts and sums them all, and hands every one, in order and with its
// money, to whoever writes them as they come.
TEST(VerificaGiocate, TenuteLePrime_ContateERicevuteTutte) {
    // Since 2014 every sorte is played; 1, 3 and 5 are drawn, and 2 and 4 beside them for the ambetto.
    const auto archivio = model::CaricaArchivioInMemoria(supporto::EstrazioniSempreUguali(300, 2014), 1);
    // The stakes are 1 euro on estratto and ambo and 0,50 on cinquina, plus ambetto and an
    // estratto determinato on position 3.
    play::Giocata g;
    g.Numeri = {1, 3, 5, 40, 60};
    g.Ruote.fill(true);
    g.Puntate = {100, 100, 0, 0, 50};
    g.Ambetto = 100;
    g.Determinato = 100;
    g.Posizione = 3;
    // The same bet twice: over 300 draws from draw 1, and over 50 draws from draw 100, stopping at
    // its first win.
    const std::vector<play::GiocataInGioco> giocate{{g, 1, 300, false}, {g, 100, 50, true}};
    const auto tutte = play::VerificaGiocate(*archivio, giocate, play::TabellaPremi{});
    // More than 1000 wins are needed, so that the limit of 1000 below really cuts the list.
    ASSERT_GT(tutte.Vincite.size(), 1000u);
    // The special sorti for determinato and ambetto must appear among the wins, as well as
    // estratto and ambo.
    for (const int sorte : {1, 2, play::SorteDeterminato, play::SorteAmbetto}) {
        EXPECT_TRUE(std::any_of(tutte.Vincite.begin(), tutte.Vincite.end(),
                                [sorte](const play::Vincita& v) { return v.Sorte == sorte; }))
            << "sorte " << sorte;
    }
    // Without a limit, the count of wins equals the length of the list.
    EXPECT_EQ(tutte.NumeroVincite, static_cast<std::int64_t>(tutte.Vincite.size()));

    std::vector<play::Vincita> ricevute;
    std::int64_t lordo = 0;
    // At most 1000 wins are kept, but the callback receives every win, with its prize, as it is
    // found.
    const auto prime = play::VerificaGiocate(*archivio, giocate, play::TabellaPremi{}, 1000,
                                             [&](const play::Vincita& v, const play::Premio& premio) {
                                                 ricevute.push_back(v);
                                                 lordo += premio.Lordo;
                                                 // The prize handed to the callback must equal the
                                                 // one the full result gives for the same win.
                                                 EXPECT_EQ(premio, tutte.PremioDi(v));
                                             });
    ASSERT_EQ(prime.Vincite.size(), 1000u);
    EXPECT_EQ(prime.NumeroVincite, tutte.NumeroVincite);
    // Cutting the list changes none of the totals.
    EXPECT_EQ(std::tie(prime.Spesa, prime.Lordo, prime.Netto, prime.NettoAtteso, prime.Giocate),
              std::tie(tutte.Spesa, tutte.Lordo, tutte.Netto, tutte.NettoAtteso, tutte.Giocate));
    EXPECT_EQ(lordo, tutte.Lordo);
    ASSERT_EQ(ricevute.size(), tutte.Vincite.size());
    // Compares the fields that identify a win and what it took, leaving the money to the callback
    // check.
    const auto uguali = [](const play::Vincita& a, const play::Vincita& b) {
        return std::tie(a.NumeroGiocata, a.Estrazione, a.Ruota, a.Sorte, a.Presi, a.NumeroPresi,
                        a.AmbettiVinti) == std::tie(b.NumeroGiocata, b.Estrazione, b.Ruota, b.Sorte, b.Presi,
                                                    b.NumeroPresi, b.AmbettiVinti);
    };
    for (std::size_t i = 0; i < ricevute.size(); ++i) {
        ASSERT_TRUE(uguali(ricevute[i], tutte.Vincite[i])) << "win " << i;
        // The kept wins are the first ones of the full list, in the same order.
        if (i < prime.Vincite.size()) {
            ASSERT_TRUE(uguali(prime.Vincite[i], tutte.Vincite[i])) << "win " << i;
        }
    }
    // A limit of 0 keeps no win at all.
    EXPECT_TRUE(play::VerificaGiocate(*archivio, giocate, play::TabellaPremi{}, 0).Vincite.empty());
}

TEST_F(ArchivioSeiGiocate, OgniSortePerDivisioneEOrdine) {
    // The six bets are played from draw 1 for 4 draws.
    const auto esito = play::VerificaGiocate(*archivio, InGioco(giocate, 1, 4), play::TabellaPremi{});
    // Rows are ordered by draw, then by bet, then by sorte, and the amounts are divided as in the
    // prize test.
    EXPECT_EQ(Unisci(play::TestoVincite(*archivio, esito)),
              "Giocata\tEstrazione\tData\tRuota\tSorte\tPresi\tLordo\tNetto\n"
              "1\t1\t02/01/2024\tBari\tEstratto\t05\t11,23\t10,33\n"
              "2\t1\t02/01/2024\tBari\tAmbo\t01-02\t41,67\t38,34\n"
              "6\t1\t02/01/2024\tBari\tEstratto\t05\t5,62\t5,17\n"
              "3\t2\t04/01/2024\tRoma\tAmbo\t11-12-13\t6,25\t5,75\n"
              "3\t2\t04/01/2024\tRoma\tTerno\t11-12-13\t225,00\t207,00\n"
              "4\t2\t04/01/2024\tNazionale\tQuaterna\t21-22-23-24\t120000,00\t110400,00\n"
              "5\t3\t06/01/2024\tBari\tCinquina\t31-32-33-34-35\t50000,00\t46000,00\n"
              "1\t4\t09/01/2024\tBari\tEstratto\t05\t11,23\t10,33\n"
              "2\t4\t09/01/2024\tCagliari\tAmbo\t01-90\t41,67\t38,34\n"
              "6\t4\t09/01/2024\tBari\tEstratto\t05\t5,62\t5,17\n");
    // Every draw charged, the Nazionale's first one too though it was not drawn.
    EXPECT_EQ(Unisci(play::TestoTotali(esito)), "Spesa\t24,40\n"
                                                "Vinto lordo\t170348,29\n"
                                                "Vinto netto\t156720,43\n"
                                                "Saldo\t156696,03\n");
}

TEST_F(ArchivioSeiGiocate, FinoAllaVincitaEDopoLUltimaEstrazione) {
    // Stopping at the first win: the bets winning in draw 1 play one draw, the terno and the quaterna two
    // (the Nazionale missing in the first), the cinquina three.
    const auto fino = play::VerificaGiocate(*archivio, InGioco(giocate, 1, 4, true), play::TabellaPremi{});
    // Seven wins: bets 1, 2 and 6 in draw 1, the ambo and terno of bet 3, the quaterna of bet 4,
    // and the cinquina of bet 5.
    EXPECT_EQ(fino.Vincite.size(), 7u);
    EXPECT_EQ(fino.Spesa, 100 + 100 + 2 * 250 + 2 * 100 + 3 * 10 + 50);

    // From the last draw for five draws: only the one the archive holds is played and charged.
    const auto oltre = play::VerificaGiocate(*archivio, InGioco(giocate, 4, 5), play::TabellaPremi{});
    // Only draw 4 is played; bets 1, 2 and 6 win in it again.
    EXPECT_EQ(oltre.Vincite.size(), 3u);
    // 610 is one draw of all six bets: 100 + 100 + 250 + 100 + 10 + 50.
    EXPECT_EQ(oltre.Spesa, 610);
    // A bet starting after the archive: nothing played yet.
    EXPECT_EQ(play::PrimaEstrazioneDal(*archivio, "10/01/2024"), 5);
    EXPECT_EQ(play::PrimaEstrazioneDal(*archivio, "03/01/2024"), 2);
    EXPECT_EQ(play::PrimaEstrazioneDal(*archivio, "01/01/2020"), 1);
    // A bet starting past the last draw is charged nothing.
    EXPECT_EQ(play::VerificaGiocate(*archivio, InGioco(giocate, 5, 3), play::TabellaPremi{}).Spesa, 0);
}

TEST(FileGiocate, RigaErrataRifiutaIlFileNominandoLaRiga) {
    const std::string intestazione =
        "# commento\r\nNumeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina\r\n"
        "05-53\tBA\t1\t1\t\t\t\r\n";
    const std::pair<std::string, std::string> casi[] = {
        {"91\tBA\t1", "\"91\" non è un numero da 1 a 90"},
        {"05-05\tBA\t1", "il numero 5 è ripetuto"},
        {"1-2-3-4-5-6-7-8-9-10-11\tBA\t1", "si giocano al massimo 10 numeri, non 11"},
        {"05\tXX\t1", "ruota sconosciuta: \"XX\""},
        {"05\tTU,BA\t1", "la ruota Bari è scritta due volte"},
        {"05\tBA\t-1", "puntata Estratto \"-1\": è negativa"},
        {"05\tBA\tuno", "puntata Estratto \"uno\": non è un importo in euro"},
        {"05\tBA\t0\t\t", "manca la puntata"},
        {"05-53\tBA\t\t\t1", "puntata Terno con 2 numeri giocati: ne servono almeno 3"},
        {"05\tBA\t1\t0\t0\t0\t0\t0", "ci sono 8 campi"},
        {"05 BA 1", "mancano le ruote e le puntate"},
        // A field is quoted with its control characters and bad bytes escaped, and cut at 60 characters.
        {"05\tBA\t\x1b[31m", "puntata Estratto \"\\x1B[31m\""},
    };
    // The file is refused on line `numero`, the message naming it and the fault.
    const auto rifiutato = [](const std::string& testo, int numero, const std::string& difetto) {
        try {
            play::LeggiTestoGiocate(testo);
            ADD_FAILURE() << testo << ": accepted";
        } catch (const storage::ErroreFormatoFile& e) {
            EXPECT_EQ(e.riga(), numero) << testo;
            EXPECT_NE(std::string(e.what()).find("riga " + std::to_string(numero) + ": " + difetto),
                      std::string::npos)
                << e.what();
        }
    };
    for (const auto& [riga, difetto] : casi) {
        rifiutato(intestazione + riga + "\r\n", 4, difetto);
    }
    // The fields of the optional columns are quoted so too.
    const std::string conGioco =
        "Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina\tDeterminato\tPosizione\tGioco\tPuntata\n";
    const std::pair<std::string, std::string> citati[] = {
        {"05\tBA\t1\t\t\t\t\t\t\t\xff\x1b]0;t\x07", "il gioco \"\\xFF\\x1B]0;t\\x07\""},
        {"05\tBA\t1\t\t\t\t\t\t\t" + std::string(200, 'x'), "il gioco \"" + std::string(60, 'x') + "…\""},
        {"05\tBA\t\t\t\t\t\t1\t\x1b[2J\t", "la posizione dell'estratto determinato \"\\x1B[2J\""},
        {"03-30\t\t\t\t\t\t\t\t\t10eLotto\tuno", "puntata 10eLotto \"uno\": non è un importo"},
    };
    for (const auto& [riga, difetto] : citati) {
        rifiutato(conGioco + riga + "\n", 2, difetto);
    }
    // A bets file needs a header; empty text, and a header holding a NUL byte, are refused too.
    EXPECT_THROW(play::LeggiTestoGiocate("05\tBA\t1\n"), storage::ErroreFormatoFile) << "no header";
    EXPECT_THROW(play::LeggiTestoGiocate(""), storage::ErroreFormatoFile);
    EXPECT_THROW(play::LeggiTestoGiocate(std::string("Numeri\0", 7)), storage::ErroreFormatoFile);
}

// The wheels of a bet as the official history and the press write them: RM, RN, names, any case.
TEST(FileGiocate, RuoteConSigleDelloStoricoENomi) {
    // Wheel indices: Bari is 0, Roma 7, Nazionale 10; "tutte" sets all eleven.
    const std::pair<const char*, std::vector<int>> casi[] = {
        {"RM,RN", {7, 10}},
        {"ro, nz", {7, 10}},
        {"Roma,NAZIONALE,bari", {0, 7, 10}},
        {"tutte,rn", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const auto& [testo, attese] : casi) {
        // Builds the expected wheel flags from the listed indices.
        std::array<bool, model::NumeroRuote> ruote{};
        for (const int w : attese) {
            ruote[static_cast<std::size_t>(w)] = true;
        }
        EXPECT_EQ(play::LeggiRuoteGiocata(testo), ruote) << testo;
    }
    // RM and RO both name Roma, so the bet is refused.
    EXPECT_THROW(play::LeggiRuoteGiocata("RM,RO"), play::ErroreGiocata) << "Roma twice";
}

TEST(FileGiocate, ScrittoERilettoUguale) {
    // Accepted here: a byte order mark, a lowercase header, a blank line, numbers separated by
    // blanks and unsorted, and amounts with either separator.
    const auto giocate =
        play::LeggiTestoGiocate("\xEF\xBB\xBFnumeri\truote\testratto\tambo\tterno\tquaterna\tcinquina\n"
                                "\n53 5 88\tba, nz\t0,5\t1.25\t2\t\t\n"
                                "1-2-3-4-5\tTU,NZ\t\t\t\t\t0,01\n");
    ASSERT_EQ(giocate.size(), 2u);
    // The numbers come back sorted.
    EXPECT_EQ(giocate[0].giocata.Numeri, (std::vector<int>{5, 53, 88}));
    EXPECT_EQ(giocate[0].giocata.NumeroRuote(), 2);
    // In cents: 0,5 is 50, 1.25 is 125 and 2 is 200.
    EXPECT_EQ(giocate[0].giocata.Puntate, (std::array<std::int64_t, 5>{50, 125, 200, 0, 0}));
    EXPECT_EQ(giocate[1].giocata.NumeroRuote(), 11);
    // Without optional columns, none of the three settings has a value.
    EXPECT_FALSE(giocate[0].Dal || giocate[0].Colpi || giocate[0].FinoAllaVincita) << "not in the file";
    const std::string testo = play::TestoFileGiocate(giocate);
    // Written in one form: capitalized header, two-digit numbers joined by dashes, uppercase wheel
    // codes, and 0 or an amount with two decimals.
    EXPECT_EQ(testo, "Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina\n"
                     "05-53-88\tBA,NZ\t0,50\t1,25\t2,00\t0\t0\n"
                     "01-02-03-04-05\tTU,NZ\t0\t0\t0\t0\t0,01\n");
    // Reading back the written text gives the same bets.
    EXPECT_EQ(play::LeggiTestoGiocate(testo), giocate);

    supporto::CartellaProvvisoria cartella;
    play::ScriviFileGiocate(cartella / "giocate.txt", giocate);
    EXPECT_EQ(play::LeggiFileGiocate(cartella / "giocate.txt"), giocate);
    // A missing file and a folder are both refused as ErroreFormatoFile.
    EXPECT_THROW(play::LeggiFileGiocate(cartella / "assente.txt"), storage::ErroreFormatoFile);
    EXPECT_THROW(play::LeggiFileGiocate(cartella.percorso()), storage::ErroreFormatoFile);
}

TEST(FileGiocate, DalColpiEFinoAllaVincitaPerOgniGiocata) {
    const std::string intestazione = "Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina";
    // The optional columns in any order, each cell empty or not.
    const auto giocate = play::LeggiTestoGiocate(intestazione + "\tColpi\tfinoallavincita\tDal\n"
                                                                "05\tBA\t1\t\t\t\t\t9\t1\t2024-01-04\n"
                                                                "05\tBA\t1\t\t\t\t\t\t0\n"
                                                                "05\tBA\t1\n");
    ASSERT_EQ(giocate.size(), 3u);
    // An ISO date is stored as day/month/year.
    EXPECT_EQ(giocate[0].Dal, "04/01/2024");
    EXPECT_EQ(giocate[0].Colpi, 9);
    EXPECT_EQ(giocate[0].FinoAllaVincita, true);
    EXPECT_TRUE(giocate[0].Completa());
    EXPECT_EQ(giocate[1].Dal, std::nullopt);
    EXPECT_EQ(giocate[1].Colpi, std::nullopt);
    EXPECT_EQ(giocate[1].FinoAllaVincita, false);
    // The third line leaves the optional columns empty, so none of the three settings has a value.
    EXPECT_FALSE(giocate[2].Dal || giocate[2].Colpi || giocate[2].FinoAllaVincita);

    // Written in a fixed order and read back the same.
    const std::string testo = play::TestoFileGiocate(giocate);
    // The optional columns are written as Dal, Colpi, FinoAllaVincita. An explicit 0 stays 0,
    // while a value never given stays empty.
    EXPECT_EQ(testo, intestazione + "\tDal\tColpi\tFinoAllaVincita\n"
                                    "05\tBA\t1,00\t0\t0\t0\t0\t04/01/2024\t9\t1\n"
                                    "05\tBA\t1,00\t0\t0\t0\t0\t\t\t0\n"
                                    "05\tBA\t1,00\t0\t0\t0\t0\t\t\t\n");
    EXPECT_EQ(play::LeggiTestoGiocate(testo), giocate);

    // Each case adds a header suffix and a line. Colpi must lie between 1 and 9999, a date must
    // exist, and a column must be known and appear only once.
    const std::pair<std::string, std::string> casi[] = {
        {"\tDal\n05\tBA\t1\t\t\t\t\t31/02/2024", "riga 2: il giorno di inizio \"31/02/2024\" non è una data"},
        {"\tColpi\n05\tBA\t1\t\t\t\t\t0", "riga 2: i colpi \"0\" non sono un numero da 1 a 9999"},
        {"\tColpi\n05\tBA\t1\t\t\t\t\t10000", "riga 2: i colpi \"10000\" non sono"},
        {"\tFinoAllaVincita\n05\tBA\t1\t\t\t\t\tsì", "riga 2: FinoAllaVincita vale 1"},
        {"\tColpi\n05\tBA\t1\t\t\t\t\t3\t1", "riga 2: ci sono 9 campi separati da TAB, al massimo 8"},
        {"\tSorte\n", "riga 1: la colonna \"Sorte\" non è prevista"},
        {"\tDal\tdal\n", "riga 1: la colonna Dal compare due volte"},
    };
    supporto::FileGiocateRifiutati(casi);
}

// A program database of the previous version has neither bets nor prizes: it is accepted, gains both
// tables and keeps everything else as it was.
TEST(DatabaseProgramma, QuelloDellaVersionePrecedenteRiceveLeTabelleDelGioco) {
    supporto::CartellaProvvisoria cartella;
    const auto file = cartella / "DbNumerario.db";
    {
        storage::DatabaseProgramma nuovo(cartella.percorso());
        nuovo.ScriviParametro("PercorsoArchivio", "/dati/Lotto.db");
    }
    {
        // The two tables are dropped directly with SQLite, leaving the database as the previous
        // version would have it.
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        db.exec("DROP TABLE ElencoGiocate");
        db.exec("DROP TABLE Premi");
    }
    {
        storage::DatabaseProgramma vecchio(cartella.percorso());
        EXPECT_EQ(vecchio.LeggiParametro("PercorsoArchivio"), "/dati/Lotto.db");
        EXPECT_TRUE(vecchio.LeggiGiocate().empty());
        // Missing prizes read as the default table.
        EXPECT_EQ(play::LeggiTabellaPremi(vecchio), play::TabellaPremi{}) << "the prizes in force";

        // The third bet of the six, numbers 11-12-13-14, registered with its start, number of
        // draws and stop flag.
        play::GiocataRegistrata g{play::LeggiTestoGiocate(supporto::FileSeiGiocate)[2].giocata, "04/01/2024",
                                  3, true};
        // The same bet is registered twice, and both copies must come back.
        play::RegistraGiocate(vecchio, {g, g});
        play::TabellaPremi premi;
        premi.Premi[0] = 1000;
        premi.Ritenuta = 2000;
        play::RegistraTabellaPremi(vecchio, premi);
    }
    storage::DatabaseProgramma riaperto(cartella.percorso());
    std::vector<std::string> scartate;
    const auto giocate = play::LeggiGiocateRegistrate(riaperto, scartate);
    EXPECT_TRUE(scartate.empty());
    ASSERT_EQ(giocate.size(), 2u);
    EXPECT_EQ(giocate[1].giocata.Numeri, (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(giocate[1].Inizio, "04/01/2024");
    EXPECT_EQ(giocate[1].Colpi, 3);
    EXPECT_TRUE(giocate[1].FinoAllaVincita);
    EXPECT_EQ(play::LeggiTabellaPremi(riaperto).Premi[0], 1000);
    EXPECT_EQ(play::LeggiTabellaPremi(riaperto).Ritenuta, 2000);
    EXPECT_EQ(riaperto.ElencoParametri().size(), 8u);
}

TEST(DatabaseProgramma, GiocataGuastaNelDatabaseTralasciataConIlSuoNumero) {
    supporto::CartellaProvvisoria cartella;
    storage::DatabaseProgramma db(cartella.percorso());
    // Raw rows written straight to the database; the second holds 95, outside 1–90.
    db.ScriviGiocate({{"05-53", "BA", {100, 0, 0, 0, 0}, "02/01/2024", 1, false},
                      {"05-95", "BA", {100, 0, 0, 0, 0}, "02/01/2024", 1, false}});
    std::vector<std::string> scartate;
    // The bad row is skipped, not thrown, and the good one is still read.
    EXPECT_EQ(play::LeggiGiocateRegistrate(db, scartate).size(), 1u);
    ASSERT_EQ(scartate.size(), 1u);
    // The skipped bet is reported with its 1-based position in the list.
    EXPECT_EQ(scartate[0], "giocata 2: \"95\" non è un numero da 1 a 90.");

    // A negative prize in the stored table makes reading fail with ErroreDatabase instead of
    // returning a table.
    db.ScriviPremi({{1123, -1, 0, 0, 0}, 800});
    EXPECT_THROW(play::LeggiTabellaPremi(db), storage::ErroreDatabase);
}
