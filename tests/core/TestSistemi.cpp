// Integral and reduced systems: the columns, the guarantee against a count of every group, the refusals.

#include "model/Rarita.h"
#include "play/CalcoloSistemi.h"
#include "play/TabellaPremi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

namespace {

std::vector<int> PrimiNumeri(int quanti) {
    std::vector<int> numeri;
    for (int n = 1; n <= quanti; ++n) {
        numeri.push_back(n * 4);
    }
    return numeri;
}

// Every group of `se` of the numbers, walked by brute force over all subsets, meets a column in at least
// `garanzia` numbers.
bool GaranziaContata(const play::Sistema& s, int garanzia, int se) {
    const int n = static_cast<int>(s.Numeri.size());
    for (std::uint32_t gruppo = 0; gruppo < (1u << n); ++gruppo) {
        if (std::popcount(gruppo) != se) {
            continue;
        }
        if (std::none_of(s.Colonne.begin(), s.Colonne.end(),
                         [&](std::uint32_t c) { return std::popcount(c & gruppo) >= garanzia; })) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(Sistemi, IntegraleOgniColonnaInOrdine) {
    const play::Sistema s = play::SviluppaSistema({{53, 5, 12, 90, 1}, 3, 0, 0});
    EXPECT_EQ(s.Numeri, (std::vector<int>{1, 5, 12, 53, 90}));
    EXPECT_EQ(s.ColonneIntegrale, 10);
    const auto testo = play::TestoSistema(s);
    ASSERT_EQ(testo.size(), 12u);
    EXPECT_EQ(testo[0], (std::vector<std::string>{"01-05-12"}));
    EXPECT_EQ(testo[1], (std::vector<std::string>{"01-05-53"}));
    EXPECT_EQ(testo[3], (std::vector<std::string>{"01-12-53"}));
    EXPECT_EQ(testo[9], (std::vector<std::string>{"12-53-90"}));
    EXPECT_TRUE(testo[10].empty());
    EXPECT_EQ(testo[11], (std::vector<std::string>{"Colonne", "10"}));
    EXPECT_EQ(play::SviluppaSistema({PrimiNumeri(20), 10, 0, 0}).Colonne.size(), 184756u);
}

// Every small case: the guarantee holds by a count of every group, the check agrees with the count, and a
// reduced system never has more columns than the integral one.
TEST(Sistemi, GaranziaDeiRidottiComeLaContaDiOgniGruppo) {
    int casi = 0;
    for (int numeri = 3; numeri <= 9; ++numeri) {
        for (int colonna = 2; colonna <= std::min(numeri, 5); ++colonna) {
            for (int se = 1; se <= std::min(numeri, 6); ++se) {
                for (int garanzia = 1; garanzia <= std::min(colonna, se); ++garanzia) {
                    const play::Sistema s =
                        play::SviluppaSistema({PrimiNumeri(numeri), colonna, garanzia, se});
                    const std::string caso = std::to_string(numeri) + " numeri, colonne di " +
                                             std::to_string(colonna) + ", " + std::to_string(garanzia) +
                                             " se " + std::to_string(se);
                    ASSERT_TRUE(GaranziaContata(s, garanzia, se)) << caso;
                    EXPECT_LE(static_cast<std::int64_t>(s.Colonne.size()), s.ColonneIntegrale) << caso;
                    // Without one column the check and the count still agree.
                    play::Sistema meno = s;
                    meno.Colonne.erase(meno.Colonne.begin() + static_cast<long>(meno.Colonne.size() / 2));
                    EXPECT_EQ(play::GaranziaRispettata(meno, garanzia, se),
                              GaranziaContata(meno, garanzia, se))
                        << caso;
                    ++casi;
                }
            }
        }
    }
    EXPECT_GT(casi, 300);
}

TEST(Sistemi, RidottiNotiERisparmio) {
    // Every pair in a column of its own: nothing to save.
    EXPECT_EQ(play::SviluppaSistema({PrimiNumeri(8), 2, 2, 2}).Colonne.size(), 28u);
    // Terno guaranteed if three are drawn, columns of three: the integral one again.
    EXPECT_EQ(play::SviluppaSistema({PrimiNumeri(7), 3, 3, 3}).Colonne.size(), 35u);
    // Ambo if two, columns of five out of seven: no two numbers may be left without a common column; a
    // covering needs at least 3 columns.
    const auto piccolo = play::SviluppaSistema({PrimiNumeri(7), 5, 2, 2});
    EXPECT_GE(piccolo.Colonne.size(), 3u);
    EXPECT_LE(piccolo.Colonne.size(), 4u);
    // The largest case of the window: far fewer columns than the 4,845 of the integral one, always the same.
    const auto grande = play::SviluppaSistema({PrimiNumeri(20), 4, 3, 4});
    EXPECT_EQ(grande.ColonneIntegrale, 4845);
    EXPECT_LT(grande.Colonne.size(), 400u);
    EXPECT_TRUE(play::GaranziaRispettata(grande, 3, 4));
    EXPECT_EQ(play::SviluppaSistema({PrimiNumeri(20), 4, 3, 4}).Colonne, grande.Colonne);
}

TEST(Sistemi, ParametriErratiSpiegati) {
    const std::pair<play::ParametriSistema, const char*> casi[] = {
        {{{}, 2, 0, 0}, "Scegliere i numeri del sistema."},
        {{PrimiNumeri(21), 2, 0, 0}, "Un sistema si sviluppa con al massimo 20 numeri, non 21."},
        {{{5, 5, 6}, 2, 0, 0}, "Il numero 5 è ripetuto."},
        {{{5, 91, 6}, 2, 0, 0}, "Il numero 91 non è fra 1 e 90."},
        {{PrimiNumeri(12), 11, 0, 0}, "Le colonne vanno da 2 a 10 numeri, non 11."},
        {{PrimiNumeri(12), 1, 0, 0}, "Le colonne vanno da 2 a 10 numeri, non 1."},
        {{PrimiNumeri(4), 5, 0, 0}, "Con 4 numeri non si fanno colonne di 5 numeri."},
        {{PrimiNumeri(12), 4, 5, 6}, "La garanzia 5 se 6 chiede più numeri di quanti ne ha una colonna (4)."},
        {{PrimiNumeri(12), 4, 3, 2}, "La garanzia 3 se 2 non ha senso: 3 non può superare 2."},
        {{PrimiNumeri(12), 4, 2, 13},
         "La garanzia 2 se 13 chiede almeno 13 numeri: ne sono stati scelti 12."},
    };
    for (const auto& [p, messaggio] : casi) {
        EXPECT_EQ(play::ControllaParametri(p), messaggio);
        EXPECT_THROW(play::SviluppaSistema(p), model::Errore);
    }
    EXPECT_EQ(play::ControllaParametri({PrimiNumeri(20), 10, 10, 20}), "");
}

TEST(Sistemi, AnnullatoSiFerma) {
    std::atomic<bool> annulla{true};
    EXPECT_THROW(play::SviluppaSistema({PrimiNumeri(20), 4, 3, 4}, {}, &annulla), play::SistemaAnnullato);
    int ultimo = 0;
    play::SviluppaSistema({PrimiNumeri(12), 4, 3, 4}, [&](int valore, int massimo) {
        EXPECT_EQ(massimo, 1000);
        EXPECT_GE(valore, ultimo);
        ultimo = valore;
    });
    EXPECT_EQ(ultimo, 1000);
}

TEST(Sistemi, ProbabilitaDelCaso) {
    EXPECT_DOUBLE_EQ(model::ProbabilitaAlmeno(1, 1), 1.0 / 18);
    EXPECT_DOUBLE_EQ(model::ProbabilitaAlmeno(2, 2), 10.0 / 4005);
    EXPECT_DOUBLE_EQ(model::ProbabilitaAlmeno(90, 5), 1.0);
    EXPECT_DOUBLE_EQ(model::ProbabilitaAlmeno(4, 5), 0.0);
}
