// The circle of the 90 numbers: its definitions in one table, the circle of one real draw, and isotopes.

#include "Supporto.h"
#include "model/Testo.h"
#include "tools/CalcoloCiclometria.h"
#include "tools/CalcoloIsotopi.h"
#include "tools/Circolare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace {

using tools::TipoGruppi;

std::unique_ptr<model::Archivio> ArchivioReale() {
    return model::CaricaArchivioInMemoria(
        storage::LeggiFileEstrazioni(supporto::DatiRiferimento() / "storico.txt"), 1);
}

int Posizione(const model::Archivio& a, std::string_view data) {
    for (int d = 1; d <= a.NumeroEstrazioni; ++d) {
        if (a.DateEstrazioni[static_cast<std::size_t>(d)] == data) {
            return d;
        }
    }
    return 0;
}

} // namespace

// DistanzaCircolare is the shorter way round the circle of 90. For 25 and 78 the forward gap is
// 53, so the result is 90 − 53 = 37. For 1 and 90 it is 1, and 45 is the largest distance
// possible. Diametrale moves 45 places round the circle, so 90 maps to 45.
TEST(Ciclometria, Definizioni) {
    EXPECT_EQ(tools::DistanzaCircolare(5, 34), 29);
    EXPECT_EQ(tools::DistanzaCircolare(25, 78), 37);
    EXPECT_EQ(tools::DistanzaCircolare(1, 90), 1);
    EXPECT_EQ(tools::DistanzaCircolare(13, 58), 45);
    EXPECT_EQ(tools::Diametrale(13), 58);
    EXPECT_EQ(tools::Diametrale(58), 13);
    EXPECT_EQ(tools::Diametrale(90), 45);

    // Each case describes one kind of group: how many groups it has, the size of each, the names
    // of the first and last, what MinimoMassimo gives, and which numbers no group of that kind
    // contains.
    struct Caso {
        TipoGruppi tipo;
        std::size_t gruppi;
        std::size_t numeri; // of each group
        const char* primo;
        const char* ultimo;
        int minimoMassimo;
        std::vector<int> fuori; // numbers in no group
    };
    const std::vector<Caso> casi{
        {TipoGruppi::Diametrali, 45, 2, "01-46", "45-90", 2, {}},
        {TipoGruppi::Terzine, 30, 3, "01-31-61", "30-60-90", 3, {}},
        {TipoGruppi::Quintine, 18, 5, "01-19-37-55-73", "18-36-54-72-90", 5, {}},
        {TipoGruppi::Sestine, 15, 6, "01-16-31-46-61-76", "15-30-45-60-75-90", 5, {}},
        {TipoGruppi::Complementari, 44, 2, "01-89", "44-46", 2, {45, 90}},
        {TipoGruppi::Simmetrici, 45, 2, "01-90", "45-46", 2, {}},
        {TipoGruppi::Vertibili, 37, 2, "01-10", "78-87", 2, {11, 19, 29, 55, 88, 89}},
        {TipoGruppi::Gemelli, 1, 8, "11-22-33-44-55-66-77-88", "11-22-33-44-55-66-77-88", 5, {1, 90}},
    };
    // For every kind, the test counts how often each number occurs across the groups. It also
    // checks that GruppoDelNumero sends each member back to a group with the same name. The ASSERT
    // on the size stops this case before front() and back() are read from a table of the wrong
    // length.
    for (const auto& c : casi) {
        const auto& gruppi = tools::GruppiDelTipo(c.tipo);
        // The first group's name labels this kind in the failure messages.
        const std::string tipo = std::string(c.primo);
        ASSERT_EQ(gruppi.size(), c.gruppi) << tipo;
        EXPECT_EQ(gruppi.front().Nome, c.primo);
        EXPECT_EQ(gruppi.back().Nome, c.ultimo);
        EXPECT_EQ(tools::MinimoMassimo(c.tipo), c.minimoMassimo) << tipo;
        // The vector has 91 slots so that numbers 1 to 90 index it directly; slot 0 stays at zero.
        std::vector<int> volte(91);
        for (const auto& g : gruppi) {
            EXPECT_EQ(g.Numeri.size(), c.numeri) << g.Nome;
            for (const int n : g.Numeri) {
                ++volte[static_cast<std::size_t>(n)];
                EXPECT_EQ(
                    tools::GruppiDelTipo(c.tipo)[static_cast<std::size_t>(tools::GruppoDelNumero(c.tipo, n))]
                        .Nome,
                    g.Nome);
            }
        }
        for (const int n : c.fuori) {
            EXPECT_EQ(volte[static_cast<std::size_t>(n)], 0) << tipo << " " << n;
            EXPECT_EQ(tools::GruppoDelNumero(c.tipo, n), -1) << tipo << " " << n;
        }
        // A maximum of 1 means no number sits in two groups of the same kind. For Diametrali, 45 ×
        // 2 = 90 also makes the groups cover every number.
        EXPECT_LE(*std::max_element(volte.begin(), volte.end()), 1) << tipo << ": a number in two groups";
    }
    // Every pair's rule, on every group of its kind.
    for (const auto& g : tools::GruppiDelTipo(TipoGruppi::Diametrali)) {
        EXPECT_EQ(tools::Diametrale(g.Numeri[0]), g.Numeri[1]);
    }
    for (const auto& g : tools::GruppiDelTipo(TipoGruppi::Complementari)) {
        EXPECT_EQ(g.Numeri[0] + g.Numeri[1], 90);
    }
    for (const auto& g : tools::GruppiDelTipo(TipoGruppi::Simmetrici)) {
        EXPECT_EQ(g.Numeri[0] + g.Numeri[1], 91);
    }
    std::vector<std::string> vertibili;
    for (const auto& g : tools::GruppiDelTipo(TipoGruppi::Vertibili)) {
        vertibili.push_back(g.Nome);
    }
    for (const char* coppia : {"01-10", "09-90", "12-21", "18-81", "23-32", "47-74"}) {
        EXPECT_NE(std::find(vertibili.begin(), vertibili.end(), coppia), vertibili.end()) << coppia;
    }
}

// Pairs come out in input order with their circular distance. For 5 and 78 the forward gap is 73,
// so the distance is 17. An empty string from VerificaNumeriDistanze means the numbers are
// accepted; otherwise it holds the first reason for refusing them.
TEST(Ciclometria, DistanzeTraNumeriEVerifica) {
    const std::vector<int> numeri{5, 34, 78};
    EXPECT_EQ(tools::DistanzeTraNumeri(numeri),
              (std::vector<tools::DistanzaCoppia>{{5, 34, 29}, {5, 78, 17}, {34, 78, 44}}));
    EXPECT_EQ(tools::VerificaNumeriDistanze(numeri), "");
    EXPECT_EQ(tools::VerificaNumeriDistanze(std::vector<int>{5}), "Indicare da 2 a 10 numeri.");
    EXPECT_EQ(tools::VerificaNumeriDistanze(std::vector<int>{5, 91}), "Il numero 91 non è fra 1 e 90.");
    EXPECT_EQ(tools::VerificaNumeriDistanze(std::vector<int>{5, 5}), "Il numero 5 è ripetuto.");
}

TEST(Ciclometria, FigureAUgualeDistanza) {
    // 1-31-61: equilateral; 10 is the vertex of 5 and 15; 2-24-47-69 as square as the circle allows.
    const std::vector<int> numeri{1, 2, 5, 10, 15, 24, 31, 47, 61, 69};
    const auto figure = tools::FigureCiclometriche(numeri);
    std::vector<std::string> testi;
    for (const auto& f : figure) {
        std::ostringstream t;
        t << tools::NomeFigura(f.Tipo) << " " << model::NumeriInDueCifre(f.Numeri) << " lati";
        for (const int l : f.Lati) {
            t << " " << l;
        }
        t << " vertice " << f.Vertice << " distanza " << f.Distanza;
        testi.push_back(t.str());
    }
    // The full list is long: the cases that matter.
    const auto ha = [&testi](const std::string& t) {
        return std::find(testi.begin(), testi.end(), t) != testi.end();
    };
    // Each side of 1-31-61 is 30. Four corners cannot split 90 evenly, so the square's sides
    // alternate 22 and 23.
    EXPECT_TRUE(ha("triangolo equilatero 01-31-61 lati 30 30 30 vertice 0 distanza 30"));
    // From 5 to 10 and from 10 to 15 is 5 each way, and 15 back to 5 is 10, which makes 10 the
    // vertex of the two equal sides.
    EXPECT_TRUE(ha("triangolo 05-10-15 lati 5 5 10 vertice 10 distanza 5"));
    EXPECT_TRUE(ha("quadrato 02-24-47-69 lati 22 23 22 23 vertice 0 distanza 22"));
    // Among these ten numbers only 1, 31 and 61 are 30 apart all round, so exactly one equilateral
    // triangle is expected.
    EXPECT_EQ(std::count_if(testi.begin(), testi.end(),
                            [](const std::string& t) { return t.starts_with("triangolo equilatero"); }),
              1);
}

TEST(Ciclometria, CerchioDiUnaEstrazioneReale) {
    RICHIEDE_DATI_RIFERIMENTO();
    const auto a = ArchivioReale();
    // Posizione returns 0 when the date is missing. The ASSERT then stops the test before d is
    // used as a position.
    const int d = Posizione(*a, "19/06/2026");
    ASSERT_GT(d, 0);
    constexpr int MI = 4;
    constexpr int NA = 5;
    // Milano 13 58 43 47 88, Napoli 36 13 8 82 43.
    const auto solo = tools::CalcolaCerchio(*a, d, std::vector<int>{MI});
    // With one wheel, every pair of its five numbers becomes a chord, in draw order: 5·4/2 = 10
    // chords, each tagged 0. For example, 13 and 88 are 75 apart forward, which gives 15.
    EXPECT_EQ(solo.Corde, (std::vector<tools::Corda>{{13, 58, 45, 0},
                                                     {13, 43, 30, 0},
                                                     {13, 47, 34, 0},
                                                     {13, 88, 15, 0},
                                                     {58, 43, 15, 0},
                                                     {58, 47, 11, 0},
                                                     {58, 88, 30, 0},
                                                     {43, 47, 4, 0},
                                                     {43, 88, 45, 0},
                                                     {47, 88, 41, 0}}));

    const auto c = tools::CalcolaCerchio(*a, d, std::vector<int>{MI, NA});
    EXPECT_EQ(c.Corde.size(), 20U);
    // Milano's ten chords come first, so index 10 is Napoli's first chord. Napoli is tagged 1 as
    // the second chosen wheel, and 36 to 13 is 23.
    EXPECT_EQ(c.Corde[10], (tools::Corda{36, 13, 23, 1}));
    std::vector<std::pair<int, int>> numeri;
    for (const auto& n : c.Numeri) {
        numeri.emplace_back(n.Numero, n.Ruote);
    }
    // Ruote behaves as a mask of the chosen wheels: 1 for Milano, 2 for Napoli and 3 for both. So
    // 13 and 43, drawn on both wheels, give 3, while 8, 36 and 82, drawn only on Napoli, give 2.
    EXPECT_EQ(numeri, (std::vector<std::pair<int, int>>{
                          {8, 2}, {13, 3}, {36, 2}, {43, 3}, {47, 1}, {58, 1}, {82, 2}, {88, 1}}));
    // Eight distinct numbers give 8·7/2 = 28 distances, sorted by pair: first 8 and 13, last 82
    // and 88.
    EXPECT_EQ(c.Distanze.size(), 28U);
    EXPECT_EQ(c.Distanze.front(), (tools::DistanzaCoppia{8, 13, 5}));
    EXPECT_EQ(c.Distanze.back(), (tools::DistanzaCoppia{82, 88, 6}));
    using tools::TipoCoppia;
    // 13-58 and 43-88 are 45 apart, while 8 + 82 and 43 + 47 both make 90. The diametral pairs are
    // listed before the complementary ones.
    EXPECT_EQ(c.Coppie, (std::vector<tools::CoppiaPresente>{{TipoCoppia::Diametrale, 13, 58},
                                                            {TipoCoppia::Diametrale, 43, 88},
                                                            {TipoCoppia::Complementare, 8, 82},
                                                            {TipoCoppia::Complementare, 43, 47}}));
    std::vector<std::string> gruppi;
    for (const auto& g : c.Gruppi) {
        std::ostringstream t;
        t << tools::GruppiDelTipo(g.Tipo)[static_cast<std::size_t>(g.Gruppo)].Nome << ": "
          << model::NumeriInDueCifre(g.Presenti);
        gruppi.push_back(t.str());
    }
    // Each listed group holds at least two of the drawn numbers. A group with only one, such as
    // the terzina 08-38-68, is absent.
    EXPECT_EQ(gruppi, (std::vector<std::string>{"13-43-73: 13-43", "28-58-88: 58-88",
                                                "13-28-43-58-73-88: 13-43-58-88"}));
    ASSERT_EQ(c.Figure.size(), 2U);
    EXPECT_EQ(c.Figure[0].Tipo, tools::TipoFigura::Triangolo);
    // 47 is 11 from both 36 and 58, so it is the vertex and 11 is the distance.
    EXPECT_EQ(c.Figure[0].Numeri, (std::vector<int>{36, 47, 58}));
    EXPECT_EQ(c.Figure[0].Vertice, 47);
    EXPECT_EQ(c.Figure[0].Distanza, 11);
    EXPECT_EQ(c.Figure[1].Tipo, tools::TipoFigura::Rettangolo);
    EXPECT_EQ(c.Figure[1].Numeri, (std::vector<int>{13, 43, 58, 88}));
    EXPECT_EQ(c.Figure[1].Lati, (std::vector<int>{30, 15, 30, 15}));
    EXPECT_EQ(c.Figure[1].Distanza, 15);

    // A repeated wheel, no wheels at all, and a position past the last draw each throw instead of
    // returning a circle.
    EXPECT_THROW(tools::CalcolaCerchio(*a, d, std::vector<int>{MI, MI}), model::Errore);
    EXPECT_THROW(tools::CalcolaCerchio(*a, d, std::vector<int>{}), model::Errore);
    EXPECT_THROW(tools::CalcolaCerchio(*a, a->NumeroEstrazioni + 1, std::vector<int>{MI}), model::Errore);
}

TEST(Isotopi, TreEstrazioniReali) {
    RICHIEDE_DATI_RIFERIMENTO();
    const auto a = ArchivioReale();
    const int d = Posizione(*a, "13/08/2026");
    ASSERT_GT(d, 0);
    tools::ParametriIsotopi p;
    p.Ruote.fill(true);
    p.PosizioneInizio = d;
    // The end is inclusive, so three draws are read.
    p.PosizioneFine = d + 2; // 13, 14 and 17 August
    const auto r = tools::CalcolaIsotopi(*a, p);
    std::vector<std::string> isotopi;
    for (const auto& i : r.Isotopi) {
        std::ostringstream t;
        // Each line gives the draw's offset from d, the position, the number, and the wheels that
        // share it.
        t << i.Estrazione - d << " " << i.Posizione << " " << i.Numero << " "
          << tools::SigleDelleRuote(i.Ruote);
        isotopi.push_back(t.str());
    }
    EXPECT_EQ(isotopi,
              (std::vector<std::string>{"0 3 28 PA,NZ", "0 4 82 BA,NZ", "0 5 72 BA,NA", "1 2 84 GE,TO",
                                        "1 3 54 MI,VE", "1 5 80 MI,PA", "2 2 12 PA,NZ", "2 4 10 NA,NZ"}));
    // 55 = 11·10/2, one entry for each pair of wheels.
    EXPECT_EQ(r.Coppie.size(), 55U);

    p.Ruote = {};
    // The three pairs BA-NA, BA-NZ and NA-NZ each share exactly one isotope above: 72, 82 and 10.
    // Attesi is 3 draws × 5 positions / 90.
    p.Ruote[0] = p.Ruote[5] = p.Ruote[model::RuotaNazionale] = true;
    const auto tre = tools::CalcolaIsotopi(*a, p);
    ASSERT_EQ(tre.Coppie.size(), 3U);
    for (const auto& c : tre.Coppie) {
        EXPECT_EQ(c.Isotopi, 1) << c.Prima << "-" << c.Seconda;
        EXPECT_EQ(c.Estrazioni, 3);
        EXPECT_NEAR(c.Attesi(), 15.0 / 90.0, 1e-12);
    }
    p.Ruote = {};
    p.Ruote[0] = true;
    // One wheel cannot form a pair, so the check refuses it and the calculation throws.
    EXPECT_EQ(tools::VerificaIsotopi(p), "Un isotopo esce su almeno due ruote: sceglierne almeno due.");
    EXPECT_THROW(tools::CalcolaIsotopi(*a, p), model::Errore);
}

TEST(Isotopi, ArchivioRealeUgualeAlConfrontoDiOgniCoppia) {
    RICHIEDE_DATI_RIFERIMENTO();
    const auto a = ArchivioReale();
    tools::ParametriIsotopi p;
    p.Ruote.fill(true);
    // This sets the range to the model's last draw.
    p.PosizioneFine = a->NumeroEstrazioniModello;
    const auto r = tools::CalcolaIsotopi(*a, p);
    std::map<std::pair<int, int>, std::pair<int, int>> attese; // pair -> isotopes, draws with both
    int conTre = 0;
    for (int d = 1; d <= a->NumeroEstrazioni; ++d) {
        const auto& e = a->Estrazioni[static_cast<std::size_t>(d)];
        for (int x = 0; x < model::NumeroRuote; ++x) {
            for (int y = x + 1; y < model::NumeroRuote; ++y) {
                // operator[] creates the pair's entry before the skip below. That way every pair
                // of wheels is present, even with no shared draws, and the size comparison further
                // down depends on it.
                auto& [isotopi, estrazioni] = attese[{x, y}];
                const auto& ex = e[static_cast<std::size_t>(x)];
                const auto& ey = e[static_cast<std::size_t>(y)];
                // A draw where either wheel's first number is 0 counts for neither the isotopes
                // nor the draws of that pair.
                if (ex[0] == 0 || ey[0] == 0) {
                    continue;
                }
                ++estrazioni;
                for (std::size_t k = 0; k < 5; ++k) {
                    // The comparison is position by position, so the same number in different
                    // positions is not an isotope.
                    isotopi += ex[k] == ey[k] ? 1 : 0;
                }
            }
        }
    }
    for (const auto& i : r.Isotopi) {
        // An isotope on three wheels carries three bits and is counted once in r.Isotopi. The
        // brute force above, by contrast, adds it separately to each of its three pairs.
        conTre += std::popcount(i.Ruote) >= 3 ? 1 : 0;
    }
    ASSERT_EQ(r.Coppie.size(), attese.size());
    for (const auto& c : r.Coppie) {
        const auto& [isotopi, estrazioni] = attese[std::make_pair(c.Prima, c.Seconda)];
        EXPECT_EQ(c.Isotopi, isotopi) << c.Prima << "-" << c.Seconda;
        EXPECT_EQ(c.Estrazioni, estrazioni) << c.Prima << "-" << c.Seconda;
    }
    EXPECT_GT(conTre, 0) << "the archive holds isotopes on three wheels, each counted for its three pairs";
}
