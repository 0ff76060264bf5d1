// The 10eLotto of the Lotto draws: its numbers, their delays and the check of its bets.

#include "Supporto.h"

#include "play/DieciELotto.h"
#include "play/GiocateSalvate.h"
#include "play/VerificaDieciELotto.h"
#include "play/VerificaGiocate.h"
#include "storage/FileEstrazioni.h"

#include <gtest/gtest.h>

#include <numeric>
#include <span>

namespace {

std::vector<int> Numeri(std::span<const std::uint8_t> numeri) {
    return {numeri.begin(), numeri.end()};
}

const model::Archivio& Reale() {
    static const auto archivio = model::CaricaArchivioInMemoria(
        storage::LeggiFileEstrazioni(supporto::DatiRiferimento() / "storico.txt"));
    return *archivio;
}

int Estrazione(const model::Archivio& a, std::string_view data) {
    const int d = play::PrimaEstrazioneDal(a, data);
    EXPECT_EQ(a.DateEstrazioni[static_cast<std::size_t>(d)], data);
    return d;
}

} // namespace

TEST(DieciELotto, DueEstrazioniReali) {
    RICHIEDE_DATI_RIFERIMENTO();
    const model::Archivio& a = Reale();
    struct Caso {
        const char* data;
        std::vector<int> venti;
        std::vector<int> extra;
        std::array<std::uint8_t, 2> doppioOro;
    };
    const Caso casi[] = {
        {"08/07/2021",
         {3, 4, 12, 13, 17, 20, 25, 30, 45, 46, 47, 52, 59, 61, 62, 66, 73, 74, 78, 80},
         {10, 15, 19, 21, 22, 32, 33, 34, 44, 48, 50, 56, 63, 69, 77},
         {30, 4}},
        // Seven numbers repeat among the first two of the wheels: the third of nine wheels complete the 20;
        // the fifty numbers hold only 14 more.
        {"03/12/2013",
         {5, 6, 7, 13, 26, 27, 29, 35, 42, 45, 48, 49, 57, 61, 65, 68, 71, 81, 84, 88},
         {1, 9, 12, 14, 22, 34, 47, 51, 59, 60, 69, 77, 83, 89},
         {57, 45}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.data);
        const int d = Estrazione(a, c.data);
        const auto serie = play::DieciELottoDi(a, d, d);
        ASSERT_EQ(serie.Estrazioni.size(), 1u);
        ASSERT_TRUE(serie.Valida[0]);
        const auto& e = serie.Estrazioni[0];
        EXPECT_EQ(Numeri(e.Numeri), c.venti);
        EXPECT_EQ(Numeri(std::span(e.Extra).first(e.NumeroExtra)), c.extra);
        EXPECT_EQ(e.Oro(), c.doppioOro[0]);
        EXPECT_EQ(e.DoppioOro, c.doppioOro);
    }
    // Nothing before the game began.
    EXPECT_TRUE(play::DieciELottoDi(a, 1, Estrazione(a, "25/07/2009")).Estrazioni.empty());
    EXPECT_EQ(play::DieciELottoDi(a, 1, Estrazione(a, "28/07/2009")).Estrazioni.size(), 1u);
}

// Every wheel opens with 01 02: the walk takes the third numbers (03 … 12), then the fourth (13 … 22), where
// the 20th arrives; the Extra follow, and the wheels hold only 12 more.
TEST(DieciELotto, RipetizioniRisolteNellaQuartaColonna) {
    std::array<std::array<std::int16_t, 5>, model::NumeroRuote> ruote{};
    for (int w = 0; w < 10; ++w) {
        ruote[static_cast<std::size_t>(w)] = {1, 2, static_cast<std::int16_t>(3 + w),
                                              static_cast<std::int16_t>(13 + w),
                                              static_cast<std::int16_t>(23 + w)};
    }
    play::EstrazioneDieciELotto e;
    ASSERT_TRUE(play::CalcolaDieciELotto(ruote, e));
    std::vector<int> venti(20);
    std::iota(venti.begin(), venti.end(), 1);
    EXPECT_EQ(Numeri(e.Numeri), venti);
    EXPECT_EQ(Numeri(std::span(e.Extra).first(e.NumeroExtra)),
              (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}));
    EXPECT_EQ(e.DoppioOro, (std::array<std::uint8_t, 2>{1, 2}));

    ruote[0] = {};
    EXPECT_FALSE(play::CalcolaDieciELotto(ruote, e)) << "Bari not drawn: no Numero Oro";
}

// Six real draws from 08/07/2021, counted by hand from the history.
TEST(DieciELotto, RitardiEPresenzeAccantoAlCaso) {
    RICHIEDE_DATI_RIFERIMENTO();
    const model::Archivio& a = Reale();
    const int d = Estrazione(a, "08/07/2021");
    const auto r = play::CalcolaRitardiDieciELotto(play::DieciELottoDi(a, d, d + 5));
    EXPECT_EQ(r.Estrazioni, 6);
    EXPECT_NEAR(r.Attese(play::Insieme::Venti), 6 * 2.0 / 9, 1e-9);
    struct Caso {
        int numero;
        play::Insieme insieme;
        int presenze, attuale, massimo;
    };
    const Caso casi[] = {
        {30, play::Insieme::Venti, 1, 5, 5},    {30, play::Insieme::Oro, 1, 5, 5},
        {30, play::Insieme::Extra, 2, 3, 3},    {4, play::Insieme::Venti, 4, 2, 2},
        {4, play::Insieme::Extra, 1, 0, 5},     {13, play::Insieme::Venti, 2, 0, 4},
        {1, play::Insieme::Venti, 0, 6, 6},     {1, play::Insieme::Extra, 2, 0, 2},
        {4, play::Insieme::DoppioOro, 1, 5, 5},
    };
    for (const Caso& c : casi) {
        const auto& x = r.Numeri[static_cast<std::size_t>(c.numero)][static_cast<std::size_t>(c.insieme)];
        EXPECT_EQ(x.Presenze, c.presenze) << c.numero;
        EXPECT_EQ(x.RitardoAttuale, c.attuale) << c.numero;
        EXPECT_EQ(x.RitardoMassimo, c.massimo) << c.numero;
        EXPECT_EQ(x.Ultima == 0, c.presenze == 0) << c.numero;
    }
}

TEST(DieciELotto, GiocateInPuntiEImportiSoloDallaTabellaDellUtente) {
    RICHIEDE_DATI_RIFERIMENTO();
    const model::Archivio& a = Reale();
    const int d = Estrazione(a, "08/07/2021");
    // 30 is the Oro, 4 the second of the Doppio Oro, 10 and 15 among the Extra, 1 nowhere.
    const std::vector<play::GiocataDieciELottoInGioco> giocate{
        {{{1, 4, 10, 15, 30}, 100, true, false, true}, d, 1},
        {{{1, 4, 30}, 200, false, true, false}, d, 1},
    };
    play::TabellaPremiDieciELotto tabella;
    auto esito = play::VerificaDieciELotto(a, giocate, tabella, play::TabellaPremi{});
    ASSERT_EQ(esito.Righe.size(), 2u);
    const auto& primo = esito.Righe[0];
    EXPECT_EQ(primo.Punti, 2);
    EXPECT_EQ(primo.Presi, (std::vector<int>{4, 30}));
    EXPECT_TRUE(primo.OroPreso);
    EXPECT_EQ(primo.PuntiExtra, 2);
    EXPECT_EQ(esito.Righe[1].DoppioOroPresi, 2);
    EXPECT_FALSE(primo.Vincita) << "no amount without the user's table";
    EXPECT_FALSE(esito.ImportiCompleti);
    EXPECT_EQ(esito.Spesa, 300 + 400);

    // The 5-number game and its Oro and Extra written: a cell left empty there pays nothing.
    tabella.Premio(play::VocePremioDieciELotto::Base, 5, 2) = 0;
    tabella.Premio(play::VocePremioDieciELotto::Base, 5, 3) = 1000;
    tabella.Premio(play::VocePremioDieciELotto::Oro, 5, 2) = 2500;
    tabella.Premio(play::VocePremioDieciELotto::Extra, 5, 3) = 700;
    esito = play::VerificaDieciELotto(a, giocate, tabella, play::TabellaPremi{});
    ASSERT_TRUE(esito.Righe[0].Vincita);
    EXPECT_EQ(esito.Righe[0].Vincita->Lordo, 2500);
    EXPECT_EQ(esito.Righe[0].Vincita->Netto, 2300);
    EXPECT_FALSE(esito.Righe[1].Vincita) << "the 3-number table is not written";
    EXPECT_EQ(esito.Lordo, 2500);
}

// The largest stake and prize on every 10eLotto draw since 2009: the sums stay exact for one bet and are
// refused, never shown negative, when four bets pass what a table can show.
TEST(DieciELotto, SommeEsatteORifiutateMaiNegative) {
    RICHIEDE_DATI_RIFERIMENTO();
    const model::Archivio& a = Reale();
    play::TabellaPremiDieciELotto tabella;
    tabella.Premio(play::VocePremioDieciELotto::Base, 1, 0) = play::PremioMassimo;
    tabella.Premio(play::VocePremioDieciELotto::Base, 1, 1) = play::PremioMassimo;
    play::TabellaPremi senzaRitenuta;
    senzaRitenuta.Ritenuta = 0;
    std::vector<play::GiocataDieciELottoInGioco> giocate{
        {{{1}, play::PuntataMassima, false, false, false}, 1, play::MassimoColpi}};
    const auto esito = play::VerificaDieciELotto(a, giocate, tabella, senzaRitenuta);
    const auto righe = static_cast<std::int64_t>(esito.Righe.size());
    ASSERT_GT(righe, 2000);
    EXPECT_EQ(esito.Lordo, righe * ((play::PuntataMassima * play::PremioMassimo + 50) / 100));
    EXPECT_EQ(esito.Spesa, righe * play::PuntataMassima);

    giocate.resize(4, giocate[0]);
    try {
        play::VerificaDieciELotto(a, giocate, tabella, senzaRitenuta);
        ADD_FAILURE() << "sums past 64 bits accepted";
    } catch (const play::ErroreGiocata& e) {
        EXPECT_NE(std::string(e.what()).find("superano"), std::string::npos) << e.what();
    }
}
