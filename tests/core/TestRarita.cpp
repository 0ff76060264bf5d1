// How rare a delay is under fair draws: the chance of each kind of item, "1 su N" and the record that
// chance alone gives among many items, against values worked out by hand.

#include "model/Rarita.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A probability from the model next to the fraction worked out by hand; `cosa` only labels a
// failure.
struct CasoProbabilita {
    const char* cosa;
    double calcolata;
    double attesa;
};

// `p` is the chance per draw, `ritardo` the delay, and `n` and `testo` the expected results of
// `UnoSu` and `TestoRarita`. A delay of zero expects no number and a dash; a delay of 1 at 1/18
// gives (18/17)^1 = 1,06, which shows as 1.
struct CasoRarita {
    double p;
    int ritardo;
    std::optional<std::int64_t> n;
    const char* testo;
};

// `elementi` items, each with chance `p` per draw, followed over `estrazioni` draws; `record` is
// the expected median of their longest delay.
struct CasoRecord {
    const char* cosa;
    double p;
    std::int64_t elementi;
    int estrazioni;
    int record;
};

} // namespace

TEST(Rarita, ProbabilitaDiOgniElemento) {
    const CasoProbabilita casi[] = {
        {"un numero", model::ProbabilitaAlmeno(1, 1), 1.0 / 18.0},
        {"un ambo", model::ProbabilitaAlmeno(2, 2), 2.0 / 801.0},
        {"un terno", model::ProbabilitaAlmeno(3, 3), 1.0 / 11748.0},
        // C(9,2)C(81,3) + C(9,3)C(81,2) + C(9,4)·81 + C(9,5) draws of the C(90,5).
        {"un gruppo di 9 con almeno 2", model::ProbabilitaAlmeno(9, 2), 3354012.0 / 43949268.0},
        {"due numeri con il capogioco", model::ProbabilitaAlmeno(2, 1, true), 1.0 / 18.0},
        {"un numero in 2 posizioni", model::ProbabilitaPosizioni({false, true, false, false, false, true}),
         1.0 / 45.0},
        {"un numero su 2 ruote", model::ProbabilitaSuRuote(1.0 / 18.0, 2), 1.0 - 289.0 / 324.0},
    };
    for (const auto& c : casi) {
        // A tolerance of 1e-15 is about the rounding step of a double below 1, so the model must
        // hit each exact fraction.
        EXPECT_NEAR(c.calcolata, c.attesa, 1e-15) << c.cosa;
    }
}

TEST(Rarita, UnoSuNConLeMigliaiaELaLineettaARitardoZero) {
    const CasoRarita casi[] = {
        {1.0 / 18.0, 0, std::nullopt, "—"},
        {1.0 / 18.0, 1, 1, "1 su 1"},          // 18/17
        {1.0 / 18.0, 18, 3, "1 su 3"},         // (18/17)^18 = 2,80
        {1.0 / 18.0, 153, 6281, "1 su 6.281"}, // (18/17)^153
        {2.0 / 801.0, 3000, 1808, "1 su 1.808"},
        {1.0 / 18.0, 5000, model::UnoSuMassimo, "meno di 1 su 1.000.000.000.000.000"},
    };
    // The same case is checked twice: once for the number and once for its text with thousands
    // points, which must agree.
    for (const auto& c : casi) {
        EXPECT_EQ(model::UnoSu(c.p, c.ritardo), c.n) << c.ritardo;
        EXPECT_EQ(model::TestoRarita(c.p, c.ritardo), c.testo) << c.ritardo;
    }
}

TEST(Rarita, RecordAttesoMedianaDelMassimo) {
    const CasoRecord casi[] = {
        {"un numero", 1.0 / 18.0, 1, 10000, 12},     // P(≤ 12) = 1 − (17/18)^13 = 0,524
        {"990 numeri", 1.0 / 18.0, 990, 10000, 127}, // 90 numbers on 11 wheels
        {"4.005 ambi", 2.0 / 801.0, 4005, 10000, 3464},
        {"990 numeri in 50 estrazioni", 1.0 / 18.0, 990, 50, 50}, // no delay is longer than the range
    };
    for (const auto& c : casi) {
        const std::vector<model::ElementiSeguiti> elementi{{c.p, c.elementi}};
        const int r = model::RecordAtteso(elementi, c.estrazioni);
        EXPECT_EQ(r, c.record) << c.cosa;
        // When the record equals the number of draws, the delay is capped by the range, so there
        // is no median to check; the last case, 50 of 50, stops here.
        if (r < c.estrazioni) {
            // The median: the longest delay reaches r at least half of the time, exceeds it at most half.
            EXPECT_GE(model::ProbabilitaRecord(elementi, r), 0.5) << c.cosa;
            EXPECT_LE(model::ProbabilitaRecord(elementi, r + 1), 0.5) << c.cosa;
        }
    }
}

// The sentence under the table compares the highest delay found, given with its label, against the
// median record of the items followed.
TEST(Rarita, RigaSottoLaTabella) {
    const std::vector<model::ElementiSeguiti> numeri{{1.0 / 18.0, 990}};
    EXPECT_EQ(model::RigaCaso(numeri, 10234, {130, "Bari (il 53)"}),
              "Per puro caso, fra 990 elementi seguiti su 10.234 estrazioni, il ritardo più lungo supera 127 "
              "una volta su due: il più alto qui, 130 su Bari (il 53), è nella norma.");
    // 1 − (1 − (17/18)^200)^990 = 1/93,6
    EXPECT_EQ(model::RigaCaso(numeri, 10234, {200, "Roma (il 7)"}),
              "Per puro caso, fra 990 elementi seguiti su 10.234 estrazioni, il ritardo più lungo supera 127 "
              "una volta su due: il più alto qui, 200 su Roma (il 7), è raro: 1 su 94.");
    // Here the record reaches all 50 draws, so the sentence says the delay covers every draw
    // instead of giving a threshold.
    EXPECT_EQ(model::RigaCaso(numeri, 50, {50, "Roma (il 7)"}),
              "Per puro caso, fra 990 elementi seguiti su 50 estrazioni, il ritardo più lungo copre tutte le "
              "estrazioni più di una volta su due: il più alto qui, 50 su Roma (il 7), è nella norma.");
    // With no items followed there is nothing to compare, and the line is empty.
    EXPECT_EQ(model::RigaCaso({}, 10234, {200, "Roma"}), "");
}
