// Figures, cadences and tens: the groups themselves, a hand-made archive counted by hand, and every group
// on the real archive against the number search's "ELABORA TUTTE" and a plain count.

#include "ArchiviSpie.h"
#include "model/Rarita.h"
#include "search/Statistiche.h"
#include "tools/CalcoloGruppi.h"

#include <gtest/gtest.h>

namespace {

using tools::TipoGruppi;

// Wheel indices that pick a column of Valori: Bari and Cagliari are the first two wheels, the
// Nazionale the index the model names.
constexpr int BA = 0;
constexpr int CA = 1;
constexpr int NZ = model::RuotaNazionale;

// The hand-made draws, loaded with 1 as second argument, the same value the real-archive test uses
// for its whole archive.
std::unique_ptr<model::Archivio> ArchivioGruppi() {
    return model::CaricaArchivioInMemoria(supporto::EstrazioniGruppi(), 1);
}

// Numbers from da to a inclusive, every passo: Intervallo(1, 82, 9) is 1, 10, ..., 82, ten
// numbers.
std::vector<int> Intervallo(int da, int a, int passo) {
    std::vector<int> v;
    for (int n = da; n <= a; n += passo) {
        v.push_back(n);
    }
    return v;
}

} // namespace

TEST(Gruppi, NomiENumeriDeiGruppi) {
    // The figure at index i holds the numbers whose repeated digit sum is i + 1, so figure 1 runs
    // 1, 10, ..., 82 and figure 9 runs 9, 18, ..., 90.
    const auto& figure = tools::GruppiDelTipo(TipoGruppi::Figure);
    ASSERT_EQ(figure.size(), 9U);
    EXPECT_EQ(figure[0].Nome, "1");
    EXPECT_EQ(figure[0].Numeri, Intervallo(1, 82, 9));
    EXPECT_EQ(figure[8].Numeri, Intervallo(9, 90, 9));
    // Cadenze are indexed by last digit, 0 to 9: cadenza 0 is 10, 20, ..., 90.
    const auto& cadenze = tools::GruppiDelTipo(TipoGruppi::Cadenze);
    ASSERT_EQ(cadenze.size(), 10U);
    EXPECT_EQ(cadenze[0].Nome, "0");
    EXPECT_EQ(cadenze[0].Numeri, Intervallo(10, 90, 10));
    EXPECT_EQ(cadenze[9].Numeri, Intervallo(9, 89, 10));
    // The Decine put 90 with 1-9, so the last holds only 80-89, while the DecineNaturali run from
    // 1-10 to 81-90.
    const auto& decine = tools::GruppiDelTipo(TipoGruppi::Decine);
    ASSERT_EQ(decine.size(), 9U);
    EXPECT_EQ(decine[0].Nome, "1-9 e 90");
    EXPECT_EQ(decine[0].Numeri, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 90}));
    EXPECT_EQ(decine[8].Nome, "80-89");
    EXPECT_EQ(decine[8].Numeri, Intervallo(80, 89, 1));
    const auto& naturali = tools::GruppiDelTipo(TipoGruppi::DecineNaturali);
    ASSERT_EQ(naturali.size(), 9U);
    EXPECT_EQ(naturali[0].Nome, "1-10");
    EXPECT_EQ(naturali[8].Nome, "81-90");
    EXPECT_EQ(naturali[8].Numeri, Intervallo(81, 90, 1));
    // GruppoDelNumero returns the zero-based index: 85 is figure 4, index 3.
    EXPECT_EQ(tools::GruppoDelNumero(TipoGruppi::Figure, 85), 3) << "8 + 5 = 13, 1 + 3 = 4";
}

TEST(Gruppi, ArchivioPiccolo_RitardiEPresenzeFattiAMano) {
    const auto a = ArchivioGruppi();
    struct Caso {
        const char* nome;
        TipoGruppi tipo;
        int minimo;
        int gruppo;
        int ruota;
        tools::ValoriGruppo atteso;
    };
    // Each expectation is RitardoAttuale, RitardoMassimo, Presenze, Estratti. First case, traced
    // on the Bari row below: draw 1 has 10, 20, 30 and draw 4 has 90 and 80, so 2 presences and 5
    // numbers; draws 2-3 are the longest gap, 2, and draws 5-6 the current one, 2. With two needed
    // on Cagliari no draw qualifies, so the current delay is all six draws and the maximum stays
    // 0.
    const std::vector<Caso> casi{
        {"cadenza 0 su Bari: out in 1 and 4", TipoGruppi::Cadenze, 1, 0, BA, {2, 2, 2, 5}},
        {"cadenza 0 su Cagliari: 90, 10, 50", TipoGruppi::Cadenze, 1, 0, CA, {0, 2, 3, 3}},
        {"cadenza 0 su Cagliari, two needed", TipoGruppi::Cadenze, 2, 0, CA, {6, 0, 0, 3}},
        // The Nazionale counts only draws 2 and 5.
        {"cadenza 0 sulla Nazionale", TipoGruppi::Cadenze, 1, 0, NZ, {0, 0, 2, 3}},
        {"cadenza 0 sulla Nazionale, two needed", TipoGruppi::Cadenze, 2, 0, NZ, {1, 0, 1, 3}},
        {"figura 9 su Cagliari: five in draw 2, 45 and 54 after", TipoGruppi::Figure, 1, 8, CA, {0, 1, 3, 7}},
        {"figura 9 su Bari: 81, then 90", TipoGruppi::Figure, 1, 8, BA, {2, 2, 2, 2}},
        // 1-9 with 90: two in draw 1, five in draw 2, 90 alone in draw 4 is not an "ambo in decina".
        {"decina 1-9 e 90 su Bari, two needed", TipoGruppi::Decine, 2, 0, BA, {4, 0, 2, 8}},
        {"decina 1-9 e 90 su Bari", TipoGruppi::Decine, 1, 0, BA, {2, 1, 3, 8}},
        {"decina naturale 1-10 su Bari", TipoGruppi::DecineNaturali, 1, 0, BA, {4, 0, 2, 8}},
        {"decina naturale 81-90 su Bari", TipoGruppi::DecineNaturali, 1, 8, BA, {2, 2, 2, 6}},
        // The groups of the circle. Bari: 10 20 30 1 2 | 3 4 5 6 7 | 81 … 85 | 90 80 31 32 33 | 11 12 13 14
        // 16 | 21 22 23 24 26.
        {"diametrali 01-46 su Bari: 1 alone, in draw 1", TipoGruppi::Diametrali, 1, 0, BA, {5, 0, 1, 1}},
        {"terzina 01-31-61 su Bari: 1, then 31", TipoGruppi::Terzine, 1, 0, BA, {2, 2, 2, 2}},
        {"terzina 01-31-61 su Bari, two needed", TipoGruppi::Terzine, 2, 0, BA, {6, 0, 0, 2}},
        {"sestina 01-16-31-46-61-76 su Bari: draws 1, 4, 5", TipoGruppi::Sestine, 1, 0, BA, {1, 2, 3, 3}},
        // Cagliari: 19 and 37 together in draw 5.
        {"quintina 01-19-37-55-73 su Cagliari, two needed", TipoGruppi::Quintine, 2, 0, CA, {1, 4, 1, 2}},
        {"complementari 10-80 su Bari", TipoGruppi::Complementari, 1, 9, BA, {2, 2, 2, 2}},
        {"complementari 10-80 su Bari, both needed", TipoGruppi::Complementari, 2, 9, BA, {6, 0, 0, 2}},
        {"simmetrici 45-46 su Cagliari: draws 4 and 5", TipoGruppi::Simmetrici, 1, 44, CA, {1, 3, 2, 2}},
        {"vertibili 01-10 su Bari, both in draw 1", TipoGruppi::Vertibili, 2, 0, BA, {5, 0, 1, 2}},
        {"vertibili 12-21 su Bari: draws 5 and 6", TipoGruppi::Vertibili, 1, 9, BA, {0, 4, 2, 2}},
        {"gemelli su Bari: 33, 11, 22 in draws 4, 5, 6", TipoGruppi::Gemelli, 1, 0, BA, {0, 3, 3, 3}},
        {"gemelli su Bari, two needed", TipoGruppi::Gemelli, 2, 0, BA, {6, 0, 0, 3}},
        {"gemelli sulla Nazionale, drawn twice", TipoGruppi::Gemelli, 1, 0, NZ, {2, 0, 0, 0}},
    };
    for (const auto& c : casi) {
        // Minimo is how many of the group's numbers one draw on a wheel must hold to count as a
        // presence; PosizioneFine 6 ends at the sixth draw of the small archive.
        tools::ParametriGruppi p;
        p.Tipo = c.tipo;
        p.Minimo = c.minimo;
        p.PosizioneFine = 6;
        const auto r = tools::CalcolaGruppi(*a, p);
        // Valori is indexed by group, then by wheel.
        const auto& v = r.Valori[static_cast<std::size_t>(c.gruppo)][static_cast<std::size_t>(c.ruota)];
        EXPECT_EQ(v.RitardoAttuale, c.atteso.RitardoAttuale) << c.nome;
        EXPECT_EQ(v.RitardoMassimo, c.atteso.RitardoMassimo) << c.nome;
        EXPECT_EQ(v.Presenze, c.atteso.Presenze) << c.nome;
        EXPECT_EQ(v.Estratti, c.atteso.Estratti) << c.nome;
    }
}

TEST(Gruppi, TestoEIntervallo) {
    const auto a = ArchivioGruppi();
    tools::ParametriGruppi p;
    p.Tipo = TipoGruppi::Decine;
    // Only draws 2 to 4, and only Bari and the Nazionale in the text: after the header come one
    // row per group and chosen wheel, group by group, so row 1 + 2g + k is group g on the k-th
    // chosen wheel, and row 17 is 80-89 on Bari.
    p.PosizioneInizio = 2;
    p.PosizioneFine = 4;
    std::array<bool, model::NumeroRuote> ruote{};
    ruote[BA] = ruote[NZ] = true;
    const auto tabella = tools::TestoGruppi(tools::CalcolaGruppi(*a, p), ruote);
    ASSERT_EQ(tabella.size(), 1U + 9 * 2);
    EXPECT_EQ(tabella[0],
              (std::vector<std::string>{"Gruppo", "Ruota", "Rit.Att", "Rit.Max", "Presenze", "Estratti"}));
    // Draws 2..4: 1-9 and 90 out on Bari in 2 and 4; on the Nazionale, drawn only in 2, never.
    EXPECT_EQ(tabella[1], (std::vector<std::string>{"1-9 e 90", "Bari", "0", "1", "2", "6"}));
    EXPECT_EQ(tabella[2], (std::vector<std::string>{"1-9 e 90", "Nazionale", "1", "0", "0", "0"}));
    // 80-89 on Bari in draws 2..4: nothing in 2, 81-85 in 3, 80 in 4, so 6 numbers, 2 presences,
    // maximum delay 1 and current 0.
    EXPECT_EQ(tabella[17], (std::vector<std::string>{"80-89", "Bari", "0", "1", "2", "6"}));

    // VerificaGruppi returns the refusal as text, empty when the parameters pass, while
    // CalcolaGruppi throws on the same input.
    p.PosizioneInizio = 5;
    EXPECT_EQ(tools::VerificaGruppi(p), "L'estrazione iniziale (5) viene dopo quella finale (4).");
    EXPECT_THROW(tools::CalcolaGruppi(*a, p), model::Errore);
    p.PosizioneInizio = 1;
    // The range is valid again, so this refusal comes from a Minimo of 3 on the Decine alone.
    p.Minimo = 3;
    EXPECT_THROW(tools::CalcolaGruppi(*a, p), model::Errore);
    // The groups of the circle go up to their size, five at most.
    p.Tipo = TipoGruppi::Terzine;
    EXPECT_EQ(tools::VerificaGruppi(p), "");
    p.Minimo = 4;
    EXPECT_EQ(tools::VerificaGruppi(p),
              "Il gruppo esce con almeno 1 e fino a 3 dei suoi numeri: scegliere un valore da 1 a 3.");
    // Gemelli accept a Minimo up to 5 but not 6.
    p.Tipo = TipoGruppi::Gemelli;
    p.Minimo = 5;
    EXPECT_EQ(tools::VerificaGruppi(p), "");
    p.Minimo = 6;
    EXPECT_THROW(tools::CalcolaGruppi(*a, p), model::Errore);
}

TEST(Gruppi, QuantoDaIlCaso) {
    // No number of ten among five: C(80, 5) / C(90, 5).
    EXPECT_NEAR(model::ProbabilitaAlmeno(10, 1), 1.0 - 24040016.0 / 43949268.0, 1e-12);
    // At least two also removes exactly one: ten ways to pick that number times C(80, 4) = 1581580
    // for the other four.
    EXPECT_NEAR(model::ProbabilitaAlmeno(10, 2), 1.0 - (24040016.0 + 10 * 1581580.0) / 43949268.0, 1e-12);
    // Nine numbers on five drawn of 90 give 9 × 5 / 90 = 0.5 expected a draw.
    EXPECT_NEAR(tools::EstrattiAttesi(9), 0.5, 1e-12);
}

TEST(Gruppi, UgualeAElaboraTutteEAlConteggio_ArchivioReale) {
    RICHIEDE_DATI_RIFERIMENTO();
    const auto righe = storage::LeggiFileEstrazioni(supporto::DatiRiferimento() / "storico.txt");
    const auto intero = model::CaricaArchivioInMemoria(righe, 1);
    // The same rows loaded with 2500; its cases run from model position 100 to its
    // NumeroEstrazioniModello.
    const auto modello = model::CaricaArchivioInMemoria(righe, 2500);
    struct Caso {
        const model::Archivio* archivio;
        TipoGruppi tipo;
        int minimo;
        int inizio;
        int fine;
    };
    const std::vector<Caso> casi{
        {intero.get(), TipoGruppi::Figure, 1, 1, intero->NumeroEstrazioniModello},
        {intero.get(), TipoGruppi::Cadenze, 2, 1, intero->NumeroEstrazioniModello},
        {intero.get(), TipoGruppi::Decine, 2, 6000, 7000},
        {modello.get(), TipoGruppi::DecineNaturali, 1, 100, modello->NumeroEstrazioniModello},
        {intero.get(), TipoGruppi::Diametrali, 2, 1, intero->NumeroEstrazioniModello},
        {intero.get(), TipoGruppi::Terzine, 3, 1, intero->NumeroEstrazioniModello},
        {intero.get(), TipoGruppi::Quintine, 2, 6000, 7000},
        {modello.get(), TipoGruppi::Sestine, 1, 100, modello->NumeroEstrazioniModello},
        {intero.get(), TipoGruppi::Complementari, 1, 1, intero->NumeroEstrazioniModello},
        {intero.get(), TipoGruppi::Simmetrici, 2, 1, intero->NumeroEstrazioniModello},
        {intero.get(), TipoGruppi::Vertibili, 1, 1, intero->NumeroEstrazioniModello},
        {intero.get(), TipoGruppi::Gemelli, 3, 1, intero->NumeroEstrazioniModello},
    };
    // Current and maximum delays are checked against ElaboraTutte searching the group's numbers on
    // every wheel with the same Minimo and range; presences and numbers drawn against a count made
    // here, draw by draw.
    for (const auto& c : casi) {
        const model::Archivio& a = *c.archivio;
        // Aggregate order is Tipo, Minimo, PosizioneInizio, PosizioneFine.
        tools::ParametriGruppi p{c.tipo, c.minimo, c.inizio, c.fine};
        const auto r = tools::CalcolaGruppi(a, p);
        const auto& gruppi = tools::GruppiDelTipo(c.tipo);
        for (std::size_t g = 0; g < gruppi.size(); ++g) {
            search::ParametriRicerca ricerca;
            for (int n : gruppi[g].Numeri) {
                // NumeriScelti is indexed by the number itself.
                ricerca.NumeriScelti[static_cast<std::size_t>(n)] = true;
            }
            ricerca.SorteMinima = c.minimo;
            ricerca.RuoteSelezionate.fill(true);
            ricerca.PosizioneInizio = c.inizio;
            ricerca.PosizioneFine = c.fine;
            const auto tutte = search::ElaboraTutte(a, ricerca);
            for (int w = 0; w < model::NumeroRuote; ++w) {
                int presenze = 0;
                int estratti = 0;
                for (int i = c.inizio; i <= c.fine; ++i) {
                    int quanti = 0;
                    // Model position i maps through ElencoModello to a draw of Estrazioni; quanti
                    // is how many of the wheel's numbers belong to the group, so a presence needs
                    // at least Minimo of them and Estratti adds them all.
                    for (int n : a.Estrazioni[static_cast<std::size_t>(
                             a.ElencoModello[static_cast<std::size_t>(i)])][static_cast<std::size_t>(w)]) {
                        quanti +=
                            static_cast<int>(std::count(gruppi[g].Numeri.begin(), gruppi[g].Numeri.end(), n));
                    }
                    presenze += quanti >= c.minimo ? 1 : 0;
                    estratti += quanti;
                }
                const auto& v = r.Valori[g][static_cast<std::size_t>(w)];
                const auto& atteso = tutte.Righe[static_cast<std::size_t>(w)];
                const std::string dove =
                    gruppi[g].Nome + " ruota " + std::to_string(w) + " da " + std::to_string(c.inizio);
                EXPECT_EQ(v.RitardoAttuale, atteso.RitardoAttuale) << dove;
                EXPECT_EQ(v.RitardoMassimo, atteso.RitardoMassimo) << dove;
                EXPECT_EQ(v.Presenze, presenze) << dove;
                EXPECT_EQ(v.Estratti, estratti) << dove;
            }
        }
    }
}
