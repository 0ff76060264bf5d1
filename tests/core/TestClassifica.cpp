// The ranking of ambi and terni by delay: a hand-made archive ranked by hand, the choices it refuses, and a
// sample of combinations checked against the number search engine itself on the real archive.

#include "ArchiviClassifiche.h"
#include "search/Classifica.h"
#include "search/Statistiche.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using search::CalcolaClassifica;
using search::ParametriClassifica;

constexpr int BA = 0;
constexpr int CA = 1;
constexpr int NZ = model::RuotaNazionale;

std::string Data(int i) {
    return "0" + std::to_string(i) + "/03/2021";
}

// The draws of supporto::EstrazioniClassifica in memory.
std::unique_ptr<model::Archivio> ArchivioPiccolo() {
    return model::CaricaArchivioInMemoria(supporto::EstrazioniClassifica(), 1);
}

ParametriClassifica Parametri(int sorte, std::vector<int> ruote, std::vector<int> numeri, bool unite = false,
                              int fine = 6) {
    ParametriClassifica p;
    p.Sorte = sorte;
    for (int w : ruote) {
        p.RuoteSelezionate[static_cast<std::size_t>(w)] = true;
    }
    p.ConINumeri = std::move(numeri);
    p.Unite = unite;
    p.PosizioneFine = fine;
    return p;
}

std::vector<std::vector<std::string>> Righe(const search::Classifica& c) {
    auto tabella = search::TestoClassifica(c, c.size());
    tabella.erase(tabella.begin());
    return tabella;
}

} // namespace

TEST(Classifica, ArchivioPiccolo_ClassificaFattaAMano) {
    const auto a = ArchivioPiccolo();
    using Tabella = std::vector<std::vector<std::string>>;
    struct Caso {
        const char* nome;
        ParametriClassifica parametri;
        Tabella attesa;
    };
    const std::vector<Caso> casi{
        // Delays: Bari 3 draws after draw 3, Cagliari 2 after draw 4; the Nazionale counts only draw 5.
        {"ambo su tre ruote",
         Parametri(2, {BA, CA, NZ}, {1, 2}),
         {{"1", "01-02", "Bari", "3", Data(3), "1", Data(3), "2"},
          {"2", "01-02", "Cagliari", "2", Data(4), "2", Data(4), "2"},
          {"3", "01-02", "Nazionale", "1", Data(2), "0", Data(2), "1"}}},
        // Never drawn: the whole range, or only the draws that have a Nazionale; equal delays in wheel order.
        {"ambo mai uscito",
         Parametri(2, {NZ, CA, BA}, {90, 89}),
         {{"1", "89-90", "Bari", "6", "", "0", "", "0"},
          {"2", "89-90", "Cagliari", "6", "", "0", "", "0"},
          {"3", "89-90", "Nazionale", "2", "", "0", "", "0"}}},
        // Together, one delay that any of the wheels resets; both wheels out in draw 1 count twice.
        {"ruote unite",
         Parametri(2, {BA, CA, NZ}, {1, 2}, true),
         {{"1", "01-02", "Selezionate", "2", Data(4), "0", Data(4), "5"}}},
        {"terno, fine alla quarta estrazione",
         Parametri(3, {BA, CA}, {1, 2, 3}, false, 4),
         {{"1", "01-02-03", "Cagliari", "4", "", "0", "", "0"},
          {"2", "01-02-03", "Bari", "3", Data(1), "0", Data(1), "1"}}},
    };
    for (const auto& caso : casi) {
        EXPECT_EQ(Righe(CalcolaClassifica(*a, caso.parametri)), caso.attesa) << caso.nome;
    }
}

TEST(Classifica, ParitaOrdinatePerCombinazione) {
    const auto a = ArchivioPiccolo();
    // The ambi with 1 on Bari: 82 never drawn (delay 6), then 1-3, 1-4, 1-5 (5), then 1-2 and 1-50..1-52
    // (3), each group in the order of the combinations.
    const auto c = CalcolaClassifica(*a, Parametri(2, {BA}, {1}));
    ASSERT_EQ(c.size(), 89U);
    const auto righe = Righe(c);
    const std::vector<std::pair<std::size_t, std::string>> attese{{0, "01-06"},  {81, "01-90"}, {82, "01-03"},
                                                                  {84, "01-05"}, {85, "01-02"}, {86, "01-50"},
                                                                  {88, "01-52"}};
    for (const auto& [i, combinazione] : attese) {
        EXPECT_EQ(righe[i][1], combinazione) << i;
    }
    EXPECT_EQ(righe[84][3], "5");
    EXPECT_EQ(righe[88][3], "3");
    // Every ambo and terno on the chosen wheels, with no number asked.
    EXPECT_EQ(CalcolaClassifica(*a, Parametri(2, {BA, NZ}, {})).size(), 2U * search::NumeroAmbi);
    EXPECT_EQ(CalcolaClassifica(*a, Parametri(3, {CA}, {})).size(),
              static_cast<std::size_t>(search::NumeroTerni));
}

TEST(Classifica, RangoENumeriCorrispondono) {
    for (int sorte : {2, 3}) {
        const int quante = sorte == 2 ? search::NumeroAmbi : search::NumeroTerni;
        std::string precedente;
        for (int r = 0; r < quante; r += 7) {
            const auto n = search::NumeriCombinazione(sorte, r);
            EXPECT_EQ(search::RangoCombinazione(sorte, n), r);
            const std::string testo = search::TestoCombinazione(sorte, r);
            EXPECT_LT(precedente, testo);
            precedente = testo;
        }
        EXPECT_EQ(search::TestoCombinazione(sorte, quante - 1), sorte == 2 ? "89-90" : "88-89-90");
    }
}

TEST(Classifica, SceltaRifiutata_MessaggioENienteCalcolato) {
    const auto a = ArchivioPiccolo();
    const std::vector<std::pair<ParametriClassifica, std::string>> casi{
        {Parametri(4, {BA}, {}), "La sorte deve essere 2 (ambi) o 3 (terni)."},
        {Parametri(1, {BA}, {}), "La sorte deve essere 2 (ambi) o 3 (terni)."},
        {Parametri(2, {}, {}), "Nessuna ruota scelta: sceglierne almeno una."},
        {Parametri(2, {BA}, {91}), "Con i numeri: 91 non è un numero fra 1 e 90."},
        {Parametri(2, {BA}, {0}), "Con i numeri: 0 non è un numero fra 1 e 90."},
        {Parametri(3, {BA}, {5, 5}), "Con i numeri: il numero 5 è ripetuto."},
        {Parametri(2, {BA}, {1, 2, 3}), "Con i numeri: un ambo ha 2 numeri, ne sono stati scritti 3."},
    };
    for (const auto& [p, messaggio] : casi) {
        EXPECT_EQ(search::VerificaParametri(p), messaggio);
        try {
            CalcolaClassifica(*a, p);
            ADD_FAILURE() << messaggio;
        } catch (const search::ErroreClassifica& e) {
            EXPECT_EQ(e.what(), messaggio);
        }
    }
}

TEST(Classifica, LeggiConINumeri) {
    EXPECT_EQ(search::LeggiConINumeri(""), std::vector<int>{});
    EXPECT_EQ(search::LeggiConINumeri(" 5, 53 "), (std::vector<int>{5, 53}));
    EXPECT_EQ(search::LeggiConINumeri("05-17.90"), (std::vector<int>{5, 17, 90}));
    const std::vector<std::pair<const char*, const char*>> errati{
        {"5 91", "Con i numeri: \"91\" non è un numero fra 1 e 90."},
        {"0", "Con i numeri: \"0\" non è un numero fra 1 e 90."},
        {"5 a", "Con i numeri: \"a\" non è un numero fra 1 e 90."},
        {"100", "Con i numeri: \"100\" non è un numero fra 1 e 90."},
        {"7 07", "Con i numeri: il numero 7 è ripetuto."},
    };
    for (const auto& [testo, messaggio] : errati) {
        try {
            search::LeggiConINumeri(testo);
            ADD_FAILURE() << testo;
        } catch (const search::ErroreClassifica& e) {
            EXPECT_EQ(e.what(), std::string(messaggio)) << testo;
        }
    }
}

namespace {

// Checks a sample of combinations against "ELABORA TUTTE" of the number search: every wheel one by one,
// and the chosen wheels together.
void ConfrontaConRicerca(const model::Archivio& a, int sorte, int fine, const std::vector<int>& unite,
                         int passo, int inizio = 1) {
    ParametriClassifica perRuota;
    perRuota.Sorte = sorte;
    perRuota.RuoteSelezionate.fill(true);
    perRuota.PosizioneInizio = inizio;
    perRuota.PosizioneFine = fine;
    ParametriClassifica insieme = perRuota;
    insieme.Unite = true;
    insieme.RuoteSelezionate.fill(false);
    for (int w : unite) {
        insieme.RuoteSelezionate[static_cast<std::size_t>(w)] = true;
    }
    const auto classifica = CalcolaClassifica(a, perRuota);
    const auto classificaUnite = CalcolaClassifica(a, insieme);
    const int quante = sorte == 2 ? search::NumeroAmbi : search::NumeroTerni;
    // Where each (combination, row) landed in the rankings.
    std::vector<std::size_t> dove(static_cast<std::size_t>(quante) * 12);
    for (std::size_t i = 0; i < classifica.size(); ++i) {
        const auto r = classifica[i];
        dove[static_cast<std::size_t>(r.Rango) * 12 + static_cast<std::size_t>(r.Ruota)] = i;
    }
    for (std::size_t i = 0; i < classificaUnite.size(); ++i) {
        dove[static_cast<std::size_t>(classificaUnite[i].Rango) * 12 + 11] = i;
    }

    for (int rango = passo / 3; rango < quante; rango += passo) {
        search::ParametriRicerca p;
        for (int k = 0; k < sorte; ++k) {
            p.NumeriScelti[static_cast<std::size_t>(search::NumeriCombinazione(sorte, rango)[k])] = true;
        }
        p.SorteMinima = sorte;
        p.RuoteSelezionate = insieme.RuoteSelezionate;
        p.PosizioneInizio = inizio;
        p.PosizioneFine = fine;
        const auto attese = search::ElaboraTutte(a, p);
        for (int riga = 0; riga <= search::RigaSelezionate; ++riga) {
            const auto& attesa = attese.Righe[static_cast<std::size_t>(riga)];
            const auto& c = riga == search::RigaSelezionate ? classificaUnite : classifica;
            const std::size_t i = dove[static_cast<std::size_t>(rango) * 12 + static_cast<std::size_t>(riga)];
            const auto r = c[i];
            ASSERT_EQ(r.Rango, rango);
            const std::string dove = search::TestoCombinazione(sorte, rango) + " riga " +
                                     std::to_string(riga) + " fine " + std::to_string(fine);
            EXPECT_EQ(r.RitardoAttuale, attesa.RitardoAttuale) << dove;
            EXPECT_EQ(r.RitardoMassimo, attesa.RitardoMassimo) << dove;
            EXPECT_EQ(r.Presenze, attesa.Presenze) << dove;
            EXPECT_EQ(c.Data(r.EstrazioneUltima), search::DataUltima(a, attesa)) << dove;
            EXPECT_EQ(c.Data(r.EstrazioneMassimo), search::DataMassimo(a, attesa)) << dove;
        }
    }
}

} // namespace

TEST(Classifica, CampioneUgualeAllaRicercaNumeri_ArchivioReale) {
    RICHIEDE_DATI_RIFERIMENTO();
    const auto righe = storage::LeggiFileEstrazioni(supporto::DatiRiferimento() / "storico.txt");
    const auto a = model::CaricaArchivioInMemoria(righe, 1);
    // The whole archive; an end before the Nazionale existed; a model archive starting later.
    ConfrontaConRicerca(*a, 2, a->NumeroEstrazioniModello, {BA, 7, NZ}, 97);
    ConfrontaConRicerca(*a, 3, a->NumeroEstrazioniModello, {CA, NZ}, 1009);
    ConfrontaConRicerca(*a, 2, 3000, {BA, CA, 3}, 131);
    // Wheels together that all began after the archive: only the draws where one of them was drawn count.
    ConfrontaConRicerca(*a, 2, 400, {CA, 3}, 173);
    ConfrontaConRicerca(*a, 3, a->NumeroEstrazioniModello, {NZ}, 1201);
    const auto modello = model::CaricaArchivioInMemoria(righe, 2500);
    ConfrontaConRicerca(*modello, 3, modello->NumeroEstrazioniModello - 10,
                        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, NZ}, 2003);
    // Windows of draws: the last year and a half, one across the Nazionale's first draws, one of a model
    // archive starting later.
    ConfrontaConRicerca(*a, 2, a->NumeroEstrazioniModello, {BA, NZ}, 89, a->NumeroEstrazioniModello - 230);
    ConfrontaConRicerca(*a, 2, 6500, {CA, 4, NZ}, 113, 6000);
    ConfrontaConRicerca(*modello, 3, modello->NumeroEstrazioniModello, {2, NZ}, 1511, 3000);
}

TEST(Classifica, IntervalloOrdinePerFrequenzaESoloUscite) {
    const auto a = ArchivioPiccolo();
    // From draw 3: ambo 1-2 out on Bari in 3, on Cagliari in 4; the Nazionale is drawn only in 5.
    auto p = Parametri(2, {BA, CA, NZ}, {1, 2});
    p.PosizioneInizio = 3;
    EXPECT_EQ(
        Righe(CalcolaClassifica(*a, p)),
        (std::vector<std::vector<std::string>>{{"1", "01-02", "Bari", "3", Data(3), "0", Data(3), "1"},
                                               {"2", "01-02", "Cagliari", "2", Data(4), "1", Data(4), "1"},
                                               {"3", "01-02", "Nazionale", "1", "", "0", "", "0"}}));
    const auto c = CalcolaClassifica(*a, p);
    EXPECT_EQ(c.PosizioneInizio(), 3);
    EXPECT_EQ(c.PosizioneFine(), 6);
    EXPECT_EQ(c[0].EstrazioneUltima, 3) << "positions of the archive, not of the window";

    // By frequency over the whole archive, only the drawn ones: the ambi with 1 on Bari and Cagliari.
    auto f = Parametri(2, {BA, CA}, {1});
    f.Ordine = search::OrdineClassifica::Frequenza;
    f.SoloUscite = true;
    const auto frequenza = Righe(CalcolaClassifica(*a, f));
    // 1-2 twice on both wheels, then those out once: by combination, then wheel.
    std::vector<std::string> ordine;
    for (const auto& riga : frequenza) {
        ordine.push_back(riga[1] + " " + riga[2] + " " + riga[7]);
    }
    EXPECT_EQ(ordine,
              (std::vector<std::string>{"01-02 Bari 2", "01-02 Cagliari 2", "01-03 Bari 1", "01-04 Bari 1",
                                        "01-05 Bari 1", "01-10 Cagliari 1", "01-11 Cagliari 1",
                                        "01-12 Cagliari 1", "01-50 Bari 1", "01-51 Bari 1", "01-52 Bari 1",
                                        "01-75 Cagliari 1", "01-76 Cagliari 1", "01-77 Cagliari 1"}));
    // The most delayed row, looked for while ordering by frequency: the first in that order among the
    // longest current delays, as ranking by delay finds it first.
    const auto perFrequenza = CalcolaClassifica(*a, f).PiuRitardata();
    f.Ordine = search::OrdineClassifica::Ritardo;
    const auto perRitardo = CalcolaClassifica(*a, f);
    ASSERT_TRUE(perFrequenza);
    EXPECT_EQ(perFrequenza->RitardoAttuale, perRitardo[0].RitardoAttuale);
    EXPECT_EQ(perRitardo.PiuRitardata()->Rango, perRitardo[0].Rango);
    f.Ordine = search::OrdineClassifica::Frequenza;
    f.SoloUscite = false;
    EXPECT_EQ(CalcolaClassifica(*a, f).size(), 2U * 89) << "without the tick, the ambi never drawn follow";
}

TEST(Classifica, PrimaDellInizioNienteFineDopoLArchivio) {
    const auto a = ArchivioPiccolo();
    auto p = Parametri(2, {BA}, {1, 2});
    p.PosizioneInizio = 4;
    p.PosizioneFine = 3;
    EXPECT_EQ(search::VerificaParametri(p), "L'estrazione iniziale (4) viene dopo quella finale (3).");
    EXPECT_THROW(CalcolaClassifica(*a, p), search::ErroreClassifica);
    // An end past the model archive is brought back to its last draw.
    p.PosizioneFine = 50;
    EXPECT_EQ(CalcolaClassifica(*a, p).PosizioneFine(), 6);
}

TEST(Classifica, NumeroRipetutoSullaRuota_ComeLaRicercaNumeri) {
    // A damaged archive with 7 twice on Bari: the number search counts both positions, so every ambo
    // with 7 comes out there, and so does it here.
    model::RigaEstrazione riga;
    riga.data = Data(1);
    riga.ruote[BA] = "07-07-20-21-22";
    model::RigaEstrazione seconda;
    seconda.data = Data(2);
    seconda.ruote[BA] = "30-31-32-33-34";
    const auto a = model::CaricaArchivioInMemoria({riga, seconda}, 1);
    ConfrontaConRicerca(*a, 2, 2, {BA}, 13);
    ConfrontaConRicerca(*a, 3, 2, {BA}, 501);
    const auto c = CalcolaClassifica(*a, Parametri(2, {BA}, {7, 55}, false, 2));
    EXPECT_EQ(c[0].Presenze, 1);
}
