// Methods: the two rules, the cases with their colpi, runs and balance, the refusals, and the real archive
// against a count made straight from the history file.

#include "ArchivioMetodi.h"
#include "Supporto.h"

#include "model/Testo.h"
#include "play/RegoleMetodo.h"
#include "play/VerificaMetodo.h"
#include "storage/FileEstrazioni.h"
#include "tools/CalcoloSpie.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

constexpr int BA = 0;
constexpr int CA = 1;
constexpr int NA = 5;
constexpr int NZ = model::RuotaNazionale;

using Casi = std::vector<std::array<int, 4>>; // draw, ambata, colpo, wheels won

Casi Semplici(const play::EsitoMetodo& esito) {
    Casi casi;
    for (const auto& c : esito.Casi) {
        casi.push_back({c.Estrazione, c.Ambata, c.Colpo, c.RuoteVincenti});
    }
    return casi;
}

std::array<bool, model::NumeroRuote> Ruote(std::initializer_list<int> ruote) {
    std::array<bool, model::NumeroRuote> scelte{};
    for (int w : ruote) {
        scelte[static_cast<std::size_t>(w)] = true;
    }
    return scelte;
}

struct ArchivioMetodi : testing::Test {
    std::unique_ptr<model::Archivio> archivio = model::CaricaArchivioInMemoria(supporto::EstrazioniMetodi());
    play::RegolaSomma somma{BA, 1, CA, 1, 0};

    play::EsitoMetodo Verifica(int inizio, int fine, std::array<bool, model::NumeroRuote> bersaglio) {
        const play::ParametriMetodo p{bersaglio, 2, inizio, fine};
        return play::VerificaMetodo(*archivio, play::AmbateRegola(*archivio, somma, fine), p, {});
    }
};

} // namespace

TEST_F(ArchivioMetodi, Somma_UnAmbataPerEstrazioneNessunaSeMancaUnaRuota) {
    EXPECT_EQ(play::AmbateRegola(*archivio, somma, 8), (std::vector<int>{0, 15, 0, 2, 14, 42, 17, 90, 3}));
    // On the circle of 90: 24 + 66 + 1 is 1, 90 + 3 + 87 is 90.
    const std::pair<int, std::vector<int>> costanti[] = {{1, {0, 16, 0, 3, 15, 43, 18, 1, 4}},
                                                         {87, {0, 12, 0, 89, 11, 39, 14, 87, 90}}};
    for (const auto& [costante, attese] : costanti) {
        somma.Costante = costante;
        EXPECT_EQ(play::AmbateRegola(*archivio, somma, 8), attese) << costante;
    }
    // Other places: none while the Nazionale is missing.
    EXPECT_EQ(play::AmbateRegola(*archivio, play::RegolaSomma{BA, 2, NZ, 1, 0}, 5),
              (std::vector<int>{0, 0, 0, 62, 72, 14}));
}

TEST_F(ArchivioMetodi, CasiColpiRitardiESaldoContatiAMano) {
    const play::EsitoMetodo esito = Verifica(1, 8, Ruote({BA, NZ}));
    // Draw 7 is too close to the end: its 90 comes out at draw 8, but the case is not complete.
    EXPECT_EQ(Semplici(esito),
              (Casi{{1, 15, 1, 1}, {3, 2, 2, 2}, {4, 14, 0, 0}, {5, 42, 0, 0}, {6, 17, 2, 1}}));
    // 1 euro on two wheels: 5,615 gross a wheel, rounded half up; net 8% less.
    EXPECT_EQ(esito.PremioRuota, (play::Premio{562, 517}));
    EXPECT_EQ(esito.SaldiProgressivi(), (std::vector<std::int64_t>{417, 1251, 1051, 851, 1168}));
    EXPECT_EQ(play::TestoRiepilogo(esito),
              (std::vector<std::vector<std::string>>{{"Casi", "5"},
                                                     {"Vinti", "3"},
                                                     {"Percentuale", "60,0"},
                                                     {"Percentuale attesa", "20,4"},
                                                     {"Ritardo massimo", "2"},
                                                     {"Ritardo attuale", "0"},
                                                     {"Spesa", "9,00"},
                                                     {"Vinto netto", "20,68"},
                                                     {"Saldo", "11,68"},
                                                     {"Previsione", "03"}}));
    EXPECT_EQ(play::TestoCasi(*archivio, esito)[2],
              (std::vector<std::string>{"2", "3", "06/01/2024", "02", "2"}));
    EXPECT_EQ(play::TestoCasi(*archivio, esito)[3][4], "-");
    // What chance gives back on 9 euro of estratto: 9 × 11,23 × 5/90, less 8%.
    EXPECT_EQ(esito.NettoAtteso, 517);

    // Ending at draw 7: the two lost cases are the current run, and the forecast is the 90 of draw 7.
    const play::EsitoMetodo allaSettima = Verifica(1, 7, Ruote({BA, NZ}));
    EXPECT_EQ(allaSettima.Casi.size(), 4u);
    EXPECT_EQ(allaSettima.RitardoAttuale, 2);
    EXPECT_EQ(allaSettima.Previsione, 90);
    // On Bari alone, from draw 3: the 02 wins on one wheel only, at the whole prize; the 17 is lost.
    const play::EsitoMetodo bari = Verifica(3, 8, Ruote({BA}));
    EXPECT_EQ(Semplici(bari), (Casi{{3, 2, 2, 1}, {4, 14, 0, 0}, {5, 42, 0, 0}, {6, 17, 0, 0}}));
    EXPECT_EQ(bari.PremioRuota, (play::Premio{1123, 1033}));
    EXPECT_EQ(bari.RitardoMassimo, 3);
    EXPECT_EQ(play::TestoRiepilogo(bari)[2][1], "25,0");
}

TEST_F(ArchivioMetodi, SenzaCasiLaPercentualeEUnTrattino) {
    const play::EsitoMetodo esito = Verifica(7, 8, Ruote({BA}));
    EXPECT_TRUE(esito.Casi.empty());
    EXPECT_EQ(play::TestoRiepilogo(esito)[2], (std::vector<std::string>{"Percentuale", "-"}));
    EXPECT_EQ(play::TestoRiepilogo(esito)[8], (std::vector<std::string>{"Saldo", "0,00"}));
}

TEST(Metodi, Ritardatario_RitardiDallaPrimaEstrazioneParitaAlMinore) {
    const auto archivio = model::CaricaArchivioInMemoria(supporto::EstrazioniRitardatario());
    std::vector<int> attese{0};
    for (int d = 1; d <= 11; ++d) {
        attese.push_back(5 * d + 1);
    }
    attese.insert(attese.end(), {0, 61, 66, 71, 76, 81, 86, 1, 6, 11});
    EXPECT_EQ(play::AmbateRegola(*archivio, play::RegolaRitardatario{BA}, 21), attese);
    // No later draw is read: an archive that stops at draw 19 names the same ambate up to it.
    auto righe = supporto::EstrazioniRitardatario();
    righe.resize(19);
    attese.resize(20);
    EXPECT_EQ(play::AmbateRegola(*model::CaricaArchivioInMemoria(righe), play::RegolaRitardatario{BA}, 19),
              attese);

    // A case at draw 10 sees the delays from draw 1: its 51 comes out at the next draw.
    const play::ParametriMetodo p{Ruote({BA}), 1, 10, 11};
    const auto esito = play::VerificaMetodo(
        *archivio, play::AmbateRegola(*archivio, play::RegolaRitardatario{BA}, 11), p, {});
    EXPECT_EQ(Semplici(esito), (Casi{{10, 51, 1, 1}}));
}

TEST_F(ArchivioMetodi, ParametriERegoleErratiDiconoCosaNonVa) {
    const std::pair<play::RegolaMetodo, const char*> regole[] = {
        {play::RegolaSomma{BA, 6, CA, 1, 0}, "posizione"},
        {play::RegolaSomma{BA, 1, 11, 1, 0}, "ruota"},
        {play::RegolaSomma{BA, 1, CA, 1, 90}, "costante deve essere da 0 a 89: 90"},
        {play::RegolaRitardatario{-1}, "ruota del ritardatario"},
    };
    for (const auto& [regola, messaggio] : regole) {
        EXPECT_THAT(play::ControllaRegola(regola), testing::HasSubstr(messaggio)) << messaggio;
        EXPECT_THROW(play::AmbateRegola(*archivio, regola, 8), play::ErroreMetodo);
    }
    const std::pair<play::ParametriMetodo, const char*> parametri[] = {
        {{Ruote({}), 9, 1, 8}, "almeno una ruota"},
        {{Ruote({BA}), 0, 1, 8}, "da 1 a 36: 0"},
        {{Ruote({BA}), 37, 1, 8}, "da 1 a 36: 37"},
        {{Ruote({BA}), 9, 5, 4}, "iniziale (5 del 11/01/2024) viene dopo quella finale (4 del 09/01/2024)"},
        {{Ruote({BA}), 9, 1, 9}, "finale deve essere fra 1 e 8: 9"},
    };
    for (const auto& [p, messaggio] : parametri) {
        EXPECT_THAT(play::ControllaParametri(p, *archivio), testing::HasSubstr(messaggio)) << messaggio;
        EXPECT_THROW(play::VerificaMetodo(*archivio, {}, p, {}), play::ErroreMetodo);
    }
    std::vector<int> ambate(9, 0);
    ambate[3] = 95;
    try {
        play::VerificaMetodo(*archivio, ambate, {Ruote({BA}), 2, 1, 8}, {});
        ADD_FAILURE() << "an ambata of 95 was checked";
    } catch (const play::ErroreMetodo& e) {
        EXPECT_STREQ(e.what(), "Estrazione 3 del 06/01/2024: l'ambata 95 non è un numero da 1 a 90.");
    }
}

TEST(Metodi, PostiDellaSommaLettiComeLiScriveUnGiocatore) {
    EXPECT_EQ(play::LeggiPostiSomma("ba:1,NZ:5", 7), (play::RegolaSomma{BA, 1, NZ, 5, 7}));
    const std::pair<const char*, const char*> errati[] = {
        {"BA:1", "i numeri della somma sono due"},  {"BA:1,XY:2", "ruota sconosciuta: \"XY\""},
        {"BA:1,NA:6", "posizione \"6\" di Napoli"}, {"BA1,NA:2", "\"BA1\" non è nella forma RUOTA:POSIZIONE"},
        {"TU:1,NA:2", "ruota sconosciuta: \"TU\""},
    };
    for (const auto& [testo, messaggio] : errati) {
        try {
            play::LeggiPostiSomma(testo, 0);
            ADD_FAILURE() << testo;
        } catch (const play::ErroreMetodo& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(messaggio)) << testo;
        }
    }
}

TEST(Metodi, PercentualeAttesaDelCaso) {
    EXPECT_EQ(model::TestoDecimale(tools::PercentualeCasuale(9 * 1), 1), "40,2");
    EXPECT_EQ(model::TestoDecimale(tools::PercentualeCasuale(1 * 1), 1), "5,6");
    EXPECT_EQ(model::TestoDecimale(tools::PercentualeCasuale(36 * 11), 1), "100,0");
}

namespace {

// The real history read straight from its text, apart from the program's readers: for each date in order,
// the five numbers of each wheel (the Nazionale's code RN as the last wheel).
std::vector<std::array<std::array<int, 5>, model::NumeroRuote>> StoricoDiretto() {
    const std::map<std::string, int> codici{{"BA", 0}, {"CA", 1}, {"FI", 2}, {"GE", 3}, {"MI", 4}, {"NA", 5},
                                            {"PA", 6}, {"RM", 7}, {"TO", 8}, {"VE", 9}, {"RN", 10}};
    std::vector<std::array<std::array<int, 5>, model::NumeroRuote>> estrazioni;
    std::ifstream file(supporto::DatiRiferimento() / "storico.txt");
    std::string riga;
    std::string ultimaData;
    while (std::getline(file, riga)) {
        std::istringstream campi(riga);
        std::string data;
        std::string ruota;
        campi >> data >> ruota;
        if (data != ultimaData) {
            estrazioni.emplace_back();
            ultimaData = data;
        }
        for (int& n : estrazioni.back()[static_cast<std::size_t>(codici.at(ruota))]) {
            campi >> n;
        }
    }
    return estrazioni;
}

} // namespace

TEST(Metodi, ArchivioReale_ComeUnConteggioDirettoDelloStorico) {
    RICHIEDE_DATI_RIFERIMENTO();
    const auto archivio = model::CaricaArchivioInMemoria(
        storage::LeggiFileEstrazioni(supporto::DatiRiferimento() / "storico.txt"), 1);
    const auto storico = StoricoDiretto();
    ASSERT_EQ(static_cast<int>(storico.size()), archivio->NumeroEstrazioni);
    const auto numeri = [&](int d, int w) {
        return storico[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(w)];
    };
    // The first colpo 1..9 at which `a` comes out on Bari or Napoli after draw d; 0 when none.
    const auto colpo = [&](int d, int a) {
        for (int j = 1; j <= 9; ++j) {
            for (int w : {BA, NA}) {
                const auto n = numeri(d + j, w);
                if (std::find(n.begin(), n.end(), a) != n.end()) {
                    return j;
                }
            }
        }
        return 0;
    };
    const play::ParametriMetodo p{Ruote({BA, NA}), 9, 1, archivio->NumeroEstrazioni};

    // somma Cagliari 3° + Venezia 5° + 45: none while Cagliari was not yet drawn.
    const auto somma = play::VerificaMetodo(
        *archivio, play::AmbateRegola(*archivio, play::RegolaSomma{CA, 3, 9, 5, 45}, p.Fine), p, {});
    int casi = 0;
    for (int d = 1; d <= p.Fine - 9; ++d) {
        casi += numeri(d, CA)[2] != 0 && numeri(d, 9)[4] != 0;
    }
    ASSERT_EQ(static_cast<int>(somma.Casi.size()), casi);
    for (std::size_t i = 0; i < somma.Casi.size(); i += 97) {
        const auto& c = somma.Casi[i];
        const int a = (numeri(c.Estrazione, CA)[2] + numeri(c.Estrazione, 9)[4] + 45 - 1) % 90 + 1;
        EXPECT_EQ(c.Ambata, a) << c.Estrazione;
        EXPECT_EQ(c.Colpo, colpo(c.Estrazione, a)) << c.Estrazione;
    }

    // ritardatario of Roma, recounted at each case from draw 1 on.
    const auto ritardatario = play::VerificaMetodo(
        *archivio, play::AmbateRegola(*archivio, play::RegolaRitardatario{7}, p.Fine), p, {});
    for (std::size_t i = 0; i < ritardatario.Casi.size(); i += 89) {
        const auto& c = ritardatario.Casi[i];
        std::array<int, 91> ultima{};
        for (int d = 1; d <= c.Estrazione; ++d) {
            for (int n : numeri(d, 7)) {
                if (n != 0) {
                    ultima[static_cast<std::size_t>(n)] = d;
                }
            }
        }
        const int a = static_cast<int>(std::min_element(ultima.begin() + 1, ultima.end()) - ultima.begin());
        EXPECT_EQ(c.Ambata, a) << c.Estrazione;
        EXPECT_EQ(c.Colpo, colpo(c.Estrazione, a)) << c.Estrazione;
    }
}
