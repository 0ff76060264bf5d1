// Delays and presences of the 90 numbers on small hand-made archives and on the real one.

#include "ArchiviClassifiche.h"
#include "model/Errore.h"
#include "tools/Presenze.h"
#include "tools/Ritardi.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using tools::GruppoSelezionate;
using tools::GruppoTutte;

// Wheel indices for the cases below: Bari and Cagliari are the first two wheels, and NZ is
// whatever index the model gives the Nazionale.
constexpr int BA = 0;
constexpr int CA = 1;
constexpr int NZ = model::RuotaNazionale;

// The draws of supporto::EstrazioniRitardi in memory.
std::unique_ptr<model::Archivio> Archivio() {
    // Each test loads its own copy, so no test can see what another did to an archive.
    return model::CaricaArchivioInMemoria(supporto::EstrazioniRitardi(), 1);
}

// Builds the per-wheel selection flags from a list of wheel indices: unlisted wheels stay false,
// and an empty list selects none. Each index must be below model::NumeroRuote, because it is used
// unchecked.
std::array<bool, model::NumeroRuote> Ruote(std::initializer_list<int> ruote) {
    std::array<bool, model::NumeroRuote> r{};
    for (int w : ruote) {
        r[static_cast<std::size_t>(w)] = true;
    }
    return r;
}

// One delay case: the end draw, the wheels marked as selected, the group to read (a wheel index,
// GruppoTutte or GruppoSelezionate), the number from 1 to 90 and its expected delay.
struct CasoRitardo {
    const char* nome;
    int fine;
    std::array<bool, model::NumeroRuote> selezionate;
    int gruppo;
    int numero;
    int atteso;
};

class Ritardo : public testing::TestWithParam<CasoRitardo> {};

// Computes every delay up to the case's end draw and checks a single cell. The result is indexed
// by group first and then directly by the number, not by the number minus one.
TEST_P(Ritardo, DiUnNumero) {
    const auto archivio = Archivio();
    const CasoRitardo& c = GetParam();
    tools::ParametriRitardi p;
    p.EstrazioneFine = c.fine;
    p.RuoteSelezionate = c.selezionate;
    const tools::ValoriGruppi r = tools::RicavaRitardi(*archivio, p);
    EXPECT_EQ(r[static_cast<std::size_t>(c.gruppo)][static_cast<std::size_t>(c.numero)], c.atteso);
}

// The delay is the end draw minus the draw of the number's last appearance, and 0 when it never
// appeared: with end 5, number 2 last seen on Bari in draw 1 gives 4. Draws missing from the
// Nazionale still count in its distance. GruppoTutte takes the most recent appearance over the
// wheels but leaves out the Nazionale, so 11, drawn only there, gives 0. GruppoSelezionate looks
// only at the marked wheels, so 1 keeps Bari's 2. An end of 99 gives what draw 5 gives.
INSTANTIATE_TEST_SUITE_P(
    Archivio, Ritardo,
    testing::Values(CasoRitardo{"UscitoNellUltima", 5, Ruote({BA}), BA, 50, 0},
                    CasoRitardo{"DistanzaInEstrazioni", 5, Ruote({BA}), BA, 2, 4},
                    CasoRitardo{"UltimaUscitaConta", 5, Ruote({BA}), BA, 1, 2},
                    CasoRitardo{"MaiUscitoVale0", 5, Ruote({BA}), BA, 90, 0},
                    CasoRitardo{"FineAllaPrima_Uscito", 1, Ruote({BA}), BA, 3, 0},
                    CasoRitardo{"FineAllaPrima_NonUscito", 1, Ruote({BA}), CA, 1, 0},
                    CasoRitardo{"NazionaleAssenteContaNellaDistanza", 5, Ruote({BA}), NZ, 11, 4},
                    CasoRitardo{"TuttePrendeLUscitaPiuRecente", 5, Ruote({BA}), GruppoTutte, 1, 1},
                    CasoRitardo{"TutteSenzaNazionale", 5, Ruote({BA}), GruppoTutte, 11, 0},
                    CasoRitardo{"SelezionateConNazionale", 5, Ruote({BA, NZ}), GruppoSelezionate, 11, 4},
                    CasoRitardo{"SelezionateSoloLeSegnate", 5, Ruote({BA, NZ}), GruppoSelezionate, 1, 2},
                    CasoRitardo{"NessunaRuotaSegnata", 5, Ruote({}), GruppoSelezionate, 2, 0},
                    CasoRitardo{"FineOltreLArchivio", 99, Ruote({BA}), BA, 2, 4}),
    [](const auto& info) { return std::string(info.param.nome); });

// Default parameters mark no wheel, so the selected group must come out 0 for all 90 numbers.
TEST(Ritardi, NessunaRuotaSegnata_SelTuttiZero) {
    const auto archivio = Archivio();
    tools::ParametriRitardi p;
    p.EstrazioneFine = 5;
    const auto r = tools::RicavaRitardi(*archivio, p);
    for (int n = 1; n <= 90; ++n) {
        EXPECT_EQ(r[GruppoSelezionate][static_cast<std::size_t>(n)], 0) << n;
    }
}

// Returns the cells of one column from row da to row a, both included. Rows are read with
// operator[], so both must lie within the table.
std::vector<std::string> Colonna(const tools::TabellaTesti& t, int colonna, int da, int a) {
    std::vector<std::string> celle;
    for (int r = da; r <= a; ++r) {
        celle.push_back(t[static_cast<std::size_t>(r)][static_cast<std::size_t>(colonna)]);
    }
    return celle;
}

TEST(TabellaClassifica, IntestazioniERanghi) {
    const auto archivio = Archivio();
    tools::ParametriRitardi p;
    p.EstrazioneFine = 5;
    const auto t = tools::TestoTabellaClassifica(tools::RicavaRitardi(*archivio, p), false, "Rit",
                                                 tools::TuttiINumeri());
    // One row for the format, one for the headings and one for each of the 90 ranks: 2 + 90 = 92.
    ASSERT_EQ(t.size(), 92U);
    std::string riga0;
    for (const auto& c : t[0]) {
        riga0 += c + "|";
    }
    // Row 0 holds the pieces of FormatoTabellaClassifica, so joining them with '|' plus one
    // trailing '|' rebuilds that string.
    EXPECT_EQ(riga0, std::string(tools::FormatoTabellaClassifica) + "|");
    EXPECT_EQ(t[1][0], "");
    EXPECT_EQ(t[1][37], "Nu");
    // The label passed in, "Rit", heads the value column next to "Nu".
    EXPECT_EQ(t[1][38], "Rit");
    EXPECT_EQ(t[1][3], "");
    // Column 0 is the rank, from 1 in row 2 up to 90 in row 91, whatever the values are.
    EXPECT_EQ(Colonna(t, 0, 2, 3), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(t[91][0], "90");
    // Bari, descending; equal delays keep ascending number order; the numbers of the end draw (50..54,
    // delay 0) come after every delayed number.
    EXPECT_EQ(Colonna(t, 1, 2, 11),
              (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "9", "10", "1"}));
    EXPECT_EQ(Colonna(t, 2, 2, 11),
              (std::vector<std::string>{"4", "4", "4", "4", "3", "3", "3", "3", "3", "2"}));
    // Bari's last delayed number, 44, closes at row 20, so 19 numbers have a delay. Row 21 opens
    // the 71 zeros with 11, the lowest of them.
    EXPECT_EQ(t[20][1], "44");
    EXPECT_EQ(t[21][1], "11");
    EXPECT_EQ(t[21][2], "0");
}

TEST(TabellaClassifica, CrescenteEFiltro) {
    const auto archivio = Archivio();
    tools::ParametriRitardi p;
    p.EstrazioneFine = 5;
    // The flags are indexed by the number itself, and only 2 and 50 are shown.
    std::array<bool, 100> mostrati{};
    mostrati[2] = mostrati[50] = true;
    const auto t = tools::TestoTabellaClassifica(tools::RicavaRitardi(*archivio, p), true, "Rit", mostrati);
    // Ascending: the zeros first, in number order (50 is rank 31 among the 71 zeros of Bari).
    EXPECT_EQ(t[2][1], "");
    EXPECT_EQ(t[32][1], "50");
    EXPECT_EQ(t[32][2], "0");
    // The four numbers with delay 4 (2, 3, 4 and 5) fill ranks 87 to 90, so 2 sits at rank 87, row
    // 88.
    EXPECT_EQ(t[88][1], "2");
    EXPECT_EQ(t[88][2], "4");
    // A number left out of the filter keeps its rank but empties both its number cell and its
    // value cell. The count shows that only the two chosen numbers are filled.
    int piene = 0;
    for (int r = 2; r < 92; ++r) {
        piene += t[static_cast<std::size_t>(r)][1].empty() ? 0 : 1;
        EXPECT_EQ(t[static_cast<std::size_t>(r)][1].empty(), t[static_cast<std::size_t>(r)][2].empty());
    }
    EXPECT_EQ(piene, 2);
}

TEST(RicavaDati, SempreDecrescentiEBarreSenzaDivisionePerZero) {
    const auto archivio = Archivio();
    tools::ParametriRitardi p;
    p.EstrazioneFine = 5;
    const auto r = tools::RicavaRitardi(*archivio, p);
    // Cagliari's bars go from the highest delay down: number 6 with 4 comes first, and the sixth
    // bar is number 2 with 3. massimo matches the first bar's value.
    const tools::Grafico30 g = tools::RicavaDati1(r, CA);
    EXPECT_EQ(g.massimo, 4);
    EXPECT_EQ(g.barre[0], (tools::Voce{6, 4}));
    EXPECT_EQ(g.barre[5], (tools::Voce{2, 3}));
    // Holds the three most delayed numbers of each wheel, with massimo taken over all of them.
    // Firenze, never drawn, has only zeros and starts with number 1.
    const tools::TreRitardati tre = tools::RicavaDati2(r);
    EXPECT_EQ(tre.massimo, 4);
    EXPECT_EQ(tre.ruote[NZ][0], (tools::Voce{11, 4}));
    EXPECT_EQ(tre.ruote[2][0], (tools::Voce{1, 0}));

    // With the end at the first draw every delay is 0, so massimo is 0 and Riempimento must give
    // 0.0 instead of dividing by zero. Otherwise it is the value over the maximum: 3 / 4 = 0.75.
    p.EstrazioneFine = 1;
    const tools::TreRitardati zero = tools::RicavaDati2(tools::RicavaRitardi(*archivio, p));
    EXPECT_EQ(zero.massimo, 0);
    EXPECT_EQ(tools::Riempimento(0, zero.massimo), 0.0);
    EXPECT_EQ(tools::Riempimento(3, 4), 0.75);
}

TEST(FiltroNumeri, LeggeONeSpiegaIlMotivo) {
    // Commas, semicolons and runs of spaces all separate numbers, and the result has one flag per
    // index from 0 to 99.
    const auto scelti = tools::LeggiFiltroNumeri(" 5, 12;90  7");
    for (int n = 0; n < 100; ++n) {
        EXPECT_EQ(scelti[static_cast<std::size_t>(n)], n == 5 || n == 12 || n == 90 || n == 7) << n;
    }
    // Each of these is refused: no number at all, only separators, a word, 0 and 91 outside 1..90,
    // a number followed by letters, and a sign.
    for (const char* sbagliato : {"", " , ", "5, ab", "0", "91", "12x", "-3"}) {
        EXPECT_THROW(tools::LeggiFiltroNumeri(sbagliato), model::Errore) << sbagliato;
    }
    // The loop above already proved the throw; here only the start of the message is checked,
    // which quotes the offending piece.
    try {
        tools::LeggiFiltroNumeri("5, ab");
    } catch (const model::Errore& e) {
        EXPECT_EQ(std::string(e.what()).rfind("\"ab\" non è un numero da 1 a 90.", 0), 0U) << e.what();
    }
}

TEST(Presenze, ContaPerRuotaESomma) {
    const auto archivio = Archivio();
    tools::ParametriPresenze p;
    p.EstrazioneInizio = 1;
    p.EstrazioneFine = 5;
    p.RuoteSelezionate = Ruote({BA, NZ});
    // Counts over draws 1 to 5: number 1 came out twice on Bari and twice on Cagliari, so
    // GruppoTutte sums 4. The selection of Bari and the Nazionale gives only Bari's 2.
    const auto v = tools::RicavaPresenzeNumeri(*archivio, p);
    EXPECT_EQ(v[BA][1], 2);
    EXPECT_EQ(v[CA][1], 2);
    EXPECT_EQ(v[NZ][11], 1);
    EXPECT_EQ(v[GruppoTutte][1], 4);
    EXPECT_EQ(v[GruppoTutte][11], 0) << "Nazionale is never in TUT";
    EXPECT_EQ(v[GruppoSelezionate][1], 2);
    EXPECT_EQ(v[GruppoSelezionate][11], 1);

    // An empty selection leaves the selected group all zero.
    p.RuoteSelezionate = {};
    const auto nessuna = tools::RicavaPresenzeNumeri(*archivio, p);
    for (int n = 1; n <= 90; ++n) {
        EXPECT_EQ(nessuna[GruppoSelezionate][static_cast<std::size_t>(n)], 0) << n;
    }
}

TEST(Presenze, InizioUgualeFine_UnaSolaEstrazione) {
    const auto archivio = Archivio();
    tools::ParametriPresenze p;
    p.EstrazioneInizio = p.EstrazioneFine = 3;
    // A start equal to the end counts a single draw, draw 3.
    const auto v = tools::RicavaPresenzeNumeri(*archivio, p);
    const auto t = tools::TestoTabellaClassifica(v, false, "Pre", tools::TuttiINumeri());
    // Bari's five numbers of draw 3 have 1 each and are ranked by number; 2 then leads the zeros.
    EXPECT_EQ(Colonna(t, 1, 2, 7), (std::vector<std::string>{"1", "20", "21", "22", "23", "2"}));
    EXPECT_EQ(Colonna(t, 2, 2, 7), (std::vector<std::string>{"1", "1", "1", "1", "1", "0"}));
    EXPECT_EQ(t[1][2], "Pre");
    int totale = 0;
    for (int n = 1; n <= 90; ++n) {
        totale += v[NZ][static_cast<std::size_t>(n)];
    }
    EXPECT_EQ(totale, 0) << "Nazionale not drawn in draw 3";
}

TEST(Presenze, AtteseConEstrazioniEque_CinqueSuNovantaDelleEstrazioniDiOgniRuota) {
    const auto archivio = Archivio();
    tools::ParametriPresenze p;
    p.EstrazioneInizio = 1;
    p.EstrazioneFine = 5;
    p.RuoteSelezionate = Ruote({BA, NZ});
    // The expected presence of one number is the count of numbers drawn on the group divided by
    // 90. Bari has five numbers in each of 5 draws, giving 25 / 90; the Nazionale is counted only
    // on its two draws, giving 10 / 90.
    auto attese = tools::PresenzeAttese(*archivio, p);
    EXPECT_DOUBLE_EQ(attese[BA], 25.0 / 90);
    EXPECT_DOUBLE_EQ(attese[NZ], 10.0 / 90) << "the Nazionale only on the two draws it has";
    EXPECT_DOUBLE_EQ(attese[2], 0.0) << "Firenze never drawn";
    EXPECT_DOUBLE_EQ(attese[GruppoSelezionate], 35.0 / 90);
    EXPECT_DOUBLE_EQ(attese[GruppoTutte], 50.0 / 90) << "Bari and Cagliari, never the Nazionale";
    const auto presenze = tools::RicavaPresenzeNumeri(*archivio, p);
    // For every group the expected value must equal the mean of the real counts over the 90
    // numbers, so the two functions agree group by group.
    for (int g = 0; g < tools::NumeroGruppi; ++g) {
        double somma = 0;
        for (int n = 1; n <= 90; ++n) {
            somma += presenze[static_cast<std::size_t>(g)][static_cast<std::size_t>(n)];
        }
        EXPECT_DOUBLE_EQ(attese[static_cast<std::size_t>(g)], somma / 90) << "the mean of group " << g;
    }

    // From draw 4 on, with three positions marked: Bari has 2 draws × 3 = 6, and the Nazionale has
    // one draw × 3 = 3.
    p.EstrazioneInizio = 4;
    p.PosizioniSelezionate = {false, true, true, true, false, false};
    attese = tools::PresenzeAttese(*archivio, p);
    EXPECT_DOUBLE_EQ(attese[BA], 6.0 / 90) << "two draws, three positions";
    EXPECT_DOUBLE_EQ(attese[NZ], 3.0 / 90);
}

// The delay counted the plain way: walk back from the end until the number shows up on the wheel.
int RitardoContato(const model::Archivio& a, int fine, int ruota, int numero) {
    // Walks down from the end to draw 1, so the first match is the latest appearance. Falling out
    // of the loop gives 0, the same value a never-drawn number has in RicavaRitardi.
    for (int d = fine; d >= 1; --d) {
        for (int n : a.Estrazioni[static_cast<std::size_t>(d)][static_cast<std::size_t>(ruota)]) {
            if (n == numero) {
                return fine - d;
            }
        }
    }
    return 0;
}

TEST(Ritardi, ArchivioReale_UgualiAlConteggioDiretto) {
    RICHIEDE_DATI_RIFERIMENTO();
    const auto archivio = model::CaricaArchivioInMemoria(
        storage::LeggiFileEstrazioni(supporto::DatiRiferimento() / "storico.txt"), 1);
    // Checks both the last draw and draw 4000, for every wheel and every number. ASSERT_EQ stops
    // at the first mismatch.
    for (const int fine : {static_cast<int>(archivio->UltimaEstrazione), 4000}) {
        tools::ParametriRitardi p;
        p.EstrazioneFine = fine;
        const auto r = tools::RicavaRitardi(*archivio, p);
        for (int w = 0; w < model::NumeroRuote; ++w) {
            for (int n = 1; n <= 90; ++n) {
                ASSERT_EQ(r[static_cast<std::size_t>(w)][static_cast<std::size_t>(n)],
                          RitardoContato(*archivio, fine, w, n))
                    << "fine " << fine << " ruota " << w << " numero " << n;
            }
        }
    }
}

} // namespace
