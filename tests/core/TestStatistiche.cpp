// The number search engine on small hand-made archives: hit decision, per-wheel delays, hit list, sorti.

#include "Supporto.h"
#include "search/Statistiche.h"
#include "search/TestiRicerca.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using model::RuotaNazionale;
using search::RigaSelezionate;

// The wheel constants index both the draw rows built by CreaArchivio and the Righe of
// ElaboraTutte. NZ is taken from the model rather than written as a number.
constexpr int BA = 0;
constexpr int CA = 1;
constexpr int NZ = RuotaNazionale;
// A wheel holding Nulla counts as drawn but misses. A wheel left out of a Giocata is not drawn at
// all, and the cases rely on that difference for the delays.
constexpr std::array<int, 5> Nulla{81, 82, 83, 84, 85}; // never chosen in these cases

// One draw: the numbers of the wheels that were drawn; every other wheel (Nazionale included) is absent.
using Giocata = std::map<int, std::array<int, 5>>;

// The date of draw i: consecutive days from 01/01/2000.
std::string Data(int i) {
    // Draw positions are 1-based, so Data(1) is 01/01/2000 and Data(4) is 04/01/2000. These are
    // the texts the expected dates compare against.
    const std::chrono::sys_days giorno =
        std::chrono::sys_days{std::chrono::year{2000} / 1 / 1} + std::chrono::days{i - 1};
    return model::TestoData(std::chrono::year_month_day{giorno});
}

// Row i of the archive gets the date Data(i + 1), so test position 1 is the first Giocata.
// inizioModello goes straight to CaricaArchivioInMemoria. With 5 it makes draw 5 the model's
// position 1, as IntervalloOltreElencoModello_VieneLimitato checks.
std::unique_ptr<model::Archivio> CreaArchivio(const std::vector<Giocata>& giocate, int inizioModello = 1) {
    std::vector<model::RigaEstrazione> righe;
    for (std::size_t i = 0; i < giocate.size(); ++i) {
        model::RigaEstrazione riga;
        riga.data = Data(static_cast<int>(i) + 1);
        for (const auto& [w, numeri] : giocate[i]) {
            // Only the wheels named in the Giocata are filled. Every other slot of riga.ruote
            // keeps its default, which makes that wheel absent in this draw.
            riga.ruote[static_cast<std::size_t>(w)] = storage::CampoRuota(numeri);
        }
        righe.push_back(riga);
    }
    return model::CaricaArchivioInMemoria(righe, inizioModello);
}

// NumeriScelti is indexed by the number itself and RuoteSelezionate by the wheel constant. The
// default end of 99 lies past every small archive here, and the search clamps it to the last
// position.
search::ParametriRicerca Parametri(std::vector<int> numeri, std::vector<int> ruote, int sorte = 1,
                                   int capogioco = 0, int inizio = 1, int fine = 99) {
    search::ParametriRicerca p;
    for (int n : numeri) {
        p.NumeriScelti[static_cast<std::size_t>(n)] = true;
    }
    for (int w : ruote) {
        p.RuoteSelezionate[static_cast<std::size_t>(w)] = true;
    }
    p.SorteMinima = sorte;
    p.Capogioco = capogioco;
    p.PosizioneInizio = inizio;
    p.PosizioneFine = fine;
    return p;
}

// Empty date texts are expected where the row never hits.
struct RigaAttesa {
    int riga; // 0..10 wheels, 11 selected together
    int RitardoAttuale;
    int RitardoMassimo;
    int Presenze;
    std::string dataUltima;
    std::string dataMassimo;
};

// contatore is the running count of hits of the same sorte. In CalcolaSorti and in the grid's
// columns 1..5 it appears under that sorte.
struct RecordAtteso {
    int posizione;
    int ruota;
    int ritardo;
    int sorte;
    int contatore;
};

struct Caso {
    std::string nome;
    std::vector<Giocata> giocate;
    search::ParametriRicerca parametri;
    std::vector<RigaAttesa> righe;
    std::vector<RecordAtteso> record;
};

// gtest calls this to print a failing parameter, so a failure shows the case name instead of the
// bytes of Caso.
void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nome;
}

std::vector<Caso> Casi() {
    // vuota draws both BA and CA with no 53, so each draw advances both wheels' delays. bari53
    // hits only on BA.
    const Giocata vuota{{BA, Nulla}, {CA, Nulla}};
    const Giocata bari53{{BA, {53, 1, 2, 3, 4}}, {CA, Nulla}};
    // Take the first case. BA hits at draws 1 and 4, so the records' delays are 0 and 2, and the
    // max is 2 dated Data(4). The current delay is 0 because the last draw hit. CA, drawn four
    // times without a hit, ends at 4.
    return {
        {"PrimaEUltimaEstrazione_RitardoZeroEAttualeZero",
         {bari53, vuota, vuota, bari53},
         Parametri({53}, {BA}),
         {{BA, 0, 2, 2, Data(4), Data(4)},
          {RigaSelezionate, 0, 2, 2, Data(4), Data(4)},
          {CA, 4, 0, 0, "", ""}},
         {{1, BA, 0, 1, 1}, {4, BA, 2, 1, 2}}},
        {"InizioIntervallo_ContaComeUscitaPrecedente",
         {bari53, vuota, vuota, bari53, vuota},
         Parametri({53}, {BA}, 1, 0, 2, 5),
         {{BA, 1, 2, 1, Data(4), Data(4)}},
         {{4, BA, 2, 1, 1}}},
        {"DueEstrazioniConsecutive_RitardoZero",
         {vuota, bari53, bari53, vuota},
         Parametri({53}, {BA}),
         {{BA, 1, 1, 2, Data(3), Data(2)}},
         {{2, BA, 1, 1, 1}, {3, BA, 0, 1, 2}}},
        {"DueRuoteNellaStessaEstrazione_StessoRitardoEDuePresenze",
         {vuota, {{BA, {53, 1, 2, 3, 4}}, {CA, {9, 8, 7, 6, 53}}}, vuota},
         Parametri({53}, {BA, CA}),
         {{BA, 1, 1, 1, Data(2), Data(2)},
          {CA, 1, 1, 1, Data(2), Data(2)},
          {RigaSelezionate, 1, 1, 2, Data(2), Data(2)}},
         {{2, BA, 1, 1, 1}, {2, CA, 1, 1, 2}}},
        {"RuotaNonSelezionata_CalcolataMaFuoriDaSelezionate",
         {vuota, {{BA, Nulla}, {CA, {53, 1, 2, 3, 4}}}, vuota},
         Parametri({53}, {BA}),
         {{CA, 1, 1, 1, Data(2), Data(2)}, {RigaSelezionate, 3, 0, 0, "", ""}},
         {}},
        {"MassimiUguali_VinceIlPiuRecente",
         {bari53, vuota, vuota, bari53, vuota, vuota, bari53, vuota},
         Parametri({53}, {BA}),
         {{BA, 1, 2, 3, Data(7), Data(7)}, {RigaSelezionate, 1, 2, 3, Data(7), Data(7)}},
         {{1, BA, 0, 1, 1}, {4, BA, 2, 1, 2}, {7, BA, 2, 1, 3}}},
        {"Capogioco_RichiestoEContato",
         {{{BA, {53, 1, 2, 3, 4}}}, {{BA, {10, 53, 1, 2, 3}}}, {{BA, {10, 1, 2, 3, 4}}}},
         Parametri({53}, {BA}, 2, 10),
         {{BA, 1, 1, 1, Data(2), Data(2)}},
         {{2, BA, 1, 2, 1}}},
        {"SorteDueConTreNumeri_UscitaSenzaPresenza",
         {vuota, {{BA, {1, 2, 3, 80, 81}}}, vuota},
         Parametri({1, 2, 3}, {BA}, 2),
         {{BA, 1, 1, 0, Data(2), Data(2)}, {RigaSelezionate, 1, 1, 0, Data(2), Data(2)}},
         {{2, BA, 1, 3, 1}}},
        {"RuotaNonEstratta_NonAvanza",
         {bari53,
          bari53,
          vuota,
          {{BA, Nulla}, {NZ, {53, 1, 2, 3, 4}}},
          {{NZ, Nulla}},
          {{NZ, {4, 3, 2, 1, 53}}}},
         Parametri({53}, {NZ}),
         {{NZ, 0, 1, 2, Data(6), Data(6)},
          {RigaSelezionate, 0, 1, 2, Data(6), Data(6)},
          {BA, 2, 0, 2, Data(2), Data(2)}},
         {{4, NZ, 0, 1, 1}, {6, NZ, 1, 1, 2}}},
        {"RuoteScelte_ContaLeEstrazioniConAlmenoUnaDiEsse",
         {bari53, {{BA, Nulla}}, {{CA, Nulla}}, {{NZ, Nulla}}, {{CA, {53, 1, 2, 3, 4}}}},
         Parametri({53}, {BA, CA}),
         {{BA, 1, 0, 1, Data(1), Data(1)},
          {CA, 0, 2, 1, Data(5), Data(5)},
          {RigaSelezionate, 0, 2, 2, Data(5), Data(5)}},
         {{1, BA, 0, 1, 1}, {5, CA, 2, 1, 2}}},
        {"NessunaUscita_RitardoUgualeAlIntervalloEDateVuote",
         {{{BA, Nulla}}, {{BA, Nulla}, {NZ, Nulla}}, {{BA, Nulla}, {NZ, Nulla}}},
         Parametri({53}, {BA, NZ}),
         {{BA, 3, 0, 0, "", ""}, {NZ, 2, 0, 0, "", ""}, {RigaSelezionate, 3, 0, 0, "", ""}},
         {}},
    };
}

// The name function passes the case nome as the test name. gtest accepts only letters, digits and
// underscores there, so each nome must keep to those.
class StatisticheCasi : public testing::TestWithParam<Caso> {};

TEST_P(StatisticheCasi, ElaboraTutteEdElabora) {
    const Caso& caso = GetParam();
    const auto archivio = CreaArchivio(caso.giocate);

    // Righe is indexed by wheel, with RigaSelezionate holding the combined row. The expected rows
    // list only the wheels a case cares about, and the others go unchecked.
    const search::StatisticheRuote tutte = search::ElaboraTutte(*archivio, caso.parametri);
    for (const RigaAttesa& attesa : caso.righe) {
        SCOPED_TRACE("riga " + std::to_string(attesa.riga));
        const auto& riga = tutte.Righe[static_cast<std::size_t>(attesa.riga)];
        EXPECT_EQ(riga.RitardoAttuale, attesa.RitardoAttuale);
        EXPECT_EQ(riga.RitardoMassimo, attesa.RitardoMassimo);
        EXPECT_EQ(riga.Presenze, attesa.Presenze);
        EXPECT_EQ(search::DataUltima(*archivio, riga), attesa.dataUltima);
        EXPECT_EQ(search::DataMassimo(*archivio, riga), attesa.dataMassimo);
    }

    // The record list must come out in draw order with Prog numbered 1, 2, 3…. ASSERT_EQ on the
    // size guards the indexed loop below.
    const search::ElencoUscite elenco = search::Elabora(*archivio, caso.parametri);
    EXPECT_FALSE(elenco.Interrotto);
    ASSERT_EQ(elenco.Record.size(), caso.record.size());
    for (std::size_t i = 0; i < caso.record.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i + 1));
        const auto& r = elenco.Record[i];
        const auto& atteso = caso.record[i];
        EXPECT_EQ(r.Prog, static_cast<int>(i) + 1);
        EXPECT_EQ(r.Posizione, atteso.posizione);
        EXPECT_EQ(r.Ruota, atteso.ruota);
        EXPECT_EQ(r.Ritardo, atteso.ritardo);
        EXPECT_EQ(r.Sorte, atteso.sorte);
        EXPECT_EQ(r.ContatoreSorte, atteso.contatore);
    }
}

INSTANTIATE_TEST_SUITE_P(Ricerca, StatisticheCasi, testing::ValuesIn(Casi()),
                         [](const testing::TestParamInfo<Caso>& info) { return info.param.nome; });

// The hit list on a wheel that began after the archive: its delays count only the draws in which the wheel
// was drawn, and agree with "ELABORA TUTTE" (the press gives 257 for the 53 on the Nazionale).
TEST(Statistiche, ElencoUsciteComeElaboraTutteSulleRuoteNateDopo_ArchivioReale) {
    RICHIEDE_DATI_RIFERIMENTO();
    const auto a = model::CaricaArchivioInMemoria(
        storage::LeggiFileEstrazioni(supporto::DatiRiferimento() / "storico.txt"), 1);
    struct Uscite {
        int numero;
        int ruota;
        const char* fine;
        const char* primaUscita;
        int primoRitardo;
        int massimo;
    };
    const Uscite casi[] = {
        {53, NZ, "24/01/2017", "21/06/2005", 14, 257},
        {1, CA, "21/08/2026", "07/10/1939", 13, 116},
        {7, 3, "29/12/1945", "15/07/1939", 1, 48},
    };
    for (const Uscite& caso : casi) {
        SCOPED_TRACE(std::to_string(caso.numero) + " su " + std::string(model::SigleRuote[caso.ruota]));
        // The range ends at the position of the draw on the given date, so the delays stop at the
        // same point as in the reference figures.
        const int fine = model::EstrazioneAlGiorno(*a, *model::LeggiData(caso.fine));
        const auto p = Parametri({caso.numero}, {caso.ruota}, 1, 0, 1, fine);
        const auto elenco = search::Elabora(*a, p);
        const auto tutte = search::ElaboraTutte(*a, p);
        ASSERT_FALSE(elenco.Record.empty());
        // The first record's draw date and delay show that the delay counts only the draws in
        // which that wheel was drawn.
        EXPECT_EQ(a->DateEstrazioni[static_cast<std::size_t>(elenco.Record[0].Estrazione)], caso.primaUscita);
        EXPECT_EQ(elenco.Record[0].Ritardo, caso.primoRitardo);
        EXPECT_EQ(search::RitardoMassimoElenco(elenco), caso.massimo);
        // Only one wheel is selected, so its own row and the RigaSelezionate row must both agree
        // with the list-based summaries.
        for (const int riga : {caso.ruota, RigaSelezionate}) {
            const auto& r = tutte.Righe[static_cast<std::size_t>(riga)];
            EXPECT_EQ(r.RitardoMassimo, caso.massimo);
            EXPECT_EQ(search::RitardoCorrente(elenco), r.RitardoAttuale);
            EXPECT_EQ(search::NumeroUscite(elenco), r.Presenze);
        }
    }
}

TEST(Statistiche, GrigliaUscite_TestiEColoriDelRecord) {
    // The trace goes like this with Capogioco 10. Draw 1 has no 10 and draw 2 hits BA and CA with
    // 53 and 10 (sorte 2). In draw 3 BA hits with 10 alone (sorte 1), while CA's 53 lacks the 10
    // and misses. Draw 4 draws BA only, so the current delay is 1.
    const auto archivio = CreaArchivio({{{BA, {1, 2, 3, 4, 5}}},
                                        {{BA, {53, 7, 10, 8, 9}}, {CA, {11, 12, 10, 14, 53}}},
                                        {{BA, {10, 20, 30, 40, 50}}, {CA, {53, 1, 2, 3, 4}}},
                                        {{BA, Nulla}}});
    const auto elenco = search::Elabora(*archivio, Parametri({53}, {BA, CA}, 1, 10));
    ASSERT_EQ(elenco.Record.size(), 3u) << "a wheel without the Capogioco never hits";
    EXPECT_EQ(elenco.Record[0].Scelti, (std::array<bool, 5>{true, false, true, false, false}))
        << "the Capogioco is one of the chosen numbers";
    EXPECT_EQ(elenco.Record[2].Scelti, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_FALSE(elenco.Record[0].VicinoAlPrecedente);
    EXPECT_TRUE(elenco.Record[1].VicinoAlPrecedente) << "same draw";
    EXPECT_TRUE(elenco.Record[2].VicinoAlPrecedente) << "next draw";
    // The columns "1".."5" hold ContatoreSorte under the record's sorte. The two sorte-2 hits show
    // 1 and 2 in column "2", and the sorte-1 hit shows 1 in column "1". "Rit" is 1 for both draw-2
    // records and 0 for draw 3.
    EXPECT_EQ(search::TestoGrigliaUscite(*archivio, elenco),
              (search::TabellaTesti{
                  {"Prog", "N° Estr", "Data Estrazione", "Ru", "N1", "N2", "N3", "N4", "N5", "Rit", "1", "2",
                   "3", "4", "5"},
                  {"1", "2", "02/01/2000", "BA", "53", "7", "10", "8", "9", "1", "", "1", "", "", ""},
                  {"2", "2", "02/01/2000", "CA", "11", "12", "10", "14", "53", "1", "", "2", "", "", ""},
                  {"3", "3", "03/01/2000", "BA", "10", "20", "30", "40", "50", "0", "1", "", "", "", ""}}));
    EXPECT_EQ(search::RitardoCorrente(elenco), 1);
    EXPECT_EQ(search::RitardoMassimoElenco(elenco), 1);
    EXPECT_EQ(search::NumeroUscite(elenco), 3);

    // 77 is never drawn, so an empty list gives nullopt rather than 0 for each summary.
    const auto nessuna = search::Elabora(*archivio, Parametri({77}, {BA, CA}));
    EXPECT_EQ(search::RitardoCorrente(nessuna), std::nullopt);
    EXPECT_EQ(search::RitardoMassimoElenco(nessuna), std::nullopt);
    EXPECT_EQ(search::NumeroUscite(nessuna), std::nullopt);
}

TEST(Statistiche, GrigliaRuote_QuattordiciRigheEdEstremi) {
    // BA hits in draw 1 and misses in draw 2, giving a current delay of 1. CA is drawn twice
    // without a hit, giving 2. Nazionale is never drawn and stays at 0.
    const auto archivio = CreaArchivio({{{BA, {53, 1, 2, 3, 4}}, {CA, Nulla}}, {{BA, Nulla}, {CA, Nulla}}});
    const auto tutte = search::ElaboraTutte(*archivio, Parametri({53}, {BA}));
    const auto testo = search::TestoGrigliaRuote(*archivio, tutte);
    // The fourteen rows are the header, the eleven wheels in rows 1..11, a blank row 12 and the
    // selected row 13.
    ASSERT_EQ(testo.size(), 14u);
    EXPECT_EQ(testo[0],
              (std::vector<std::string>{"  ", "Ruota              ", "Rit.Att      ", "Data Ultima         ",
                                        "Rit.Max     ", "Data Max            ", "Presenze   "}));
    EXPECT_EQ(testo[1], (std::vector<std::string>{"", "Bari", "1", "01/01/2000", "0", "01/01/2000", "1"}));
    EXPECT_EQ(testo[2], (std::vector<std::string>{"", "Cagliari", "2", "", "0", "", "0"}));
    EXPECT_EQ(testo[11], (std::vector<std::string>{"", "Nazionale", "0", "", "0", "", "0"}));
    EXPECT_EQ(testo[12], std::vector<std::string>(7));
    EXPECT_EQ(testo[13],
              (std::vector<std::string>{"", "Selezionate", "1", "01/01/2000", "0", "01/01/2000", "1"}));

    using search::ColonnaRuote;
    using search::Estremo;
    // In these values BA's presence of 1 is the largest and CA's 0 the smallest. CA's current
    // delay of 2 is the largest and Nazionale's 0 the smallest, while BA's 1 is neither.
    EXPECT_EQ(search::EstremoColonna(tutte, BA, ColonnaRuote::Presenze), Estremo::Massimo);
    EXPECT_EQ(search::EstremoColonna(tutte, CA, ColonnaRuote::Presenze), Estremo::Minimo);
    EXPECT_EQ(search::EstremoColonna(tutte, CA, ColonnaRuote::RitardoAttuale), Estremo::Massimo);
    EXPECT_EQ(search::EstremoColonna(tutte, NZ, ColonnaRuote::RitardoAttuale), Estremo::Minimo);
    EXPECT_EQ(search::EstremoColonna(tutte, BA, ColonnaRuote::RitardoAttuale), Estremo::Nessuno);
    EXPECT_EQ(search::EstremoColonna(tutte, BA, ColonnaRuote::RitardoMassimo), Estremo::Minimo)
        << "all equal: blue";
    // CA's current delay of 2 is above its max of 0. Nazionale's 0 is not above its max of 0.
    EXPECT_TRUE(tutte.Righe[CA].RitardoInCorsoRecord());
    EXPECT_FALSE(tutte.Righe[NZ].RitardoInCorsoRecord());
}

// Only Sorte and ContatoreSorte are set, which is all the CalcolaSorti case needs.
search::RecordUscita Record(int sorte, int contatore) {
    search::RecordUscita r;
    r.Sorte = sorte;
    r.ContatoreSorte = contatore;
    return r;
}

TEST(Statistiche, CalcolaSorti_MoltiplicatoriETotali) {
    // Three ambate, one ambo-sized hit, no terno-sized hit, two quaterne-sized, one cinquina-sized, mixed
    // order.
    search::ElencoUscite elenco;
    elenco.Record = {Record(1, 1), Record(4, 1), Record(1, 2), Record(2, 1),
                     Record(5, 1), Record(4, 2), Record(1, 3)};
    // Each row multiplies the hits of that sorte by the ways to pick k of its numbers. Sorte 4
    // with 2 hits gives 8 ambate, 12 ambi, 8 terni and 2 quaterne. Sorte 2 with 1 hit gives 2 and
    // 1. Cells where k exceeds the sorte, and the row with no hits, stay blank. The totals sum
    // each column, for example ambate 3 + 2 + 8 + 5 = 18.
    EXPECT_EQ(search::TestoTabellaSorti(search::CalcolaSorti(elenco.Record)),
              (search::TabellaTesti{{"", "Ambate", "Ambi", "Terni", "Quaterne", "Cinquine"},
                                    {"1", "3", "", "", "", ""},
                                    {"2", "2", "1", "", "", ""},
                                    {"3", "", "", "", "", ""},
                                    {"4", "8", "12", "8", "2", ""},
                                    {"5", "5", "10", "10", "5", "1"},
                                    {"Tot", "18", "23", "18", "7", "1"}}));
    // With no list, row 6 (Tot) still comes out, with every figure blank.
    EXPECT_EQ(search::TestoTabellaSorti(std::nullopt)[6],
              (std::vector<std::string>{"Tot", "", "", "", "", ""}));
}

// The 1001 draws times ten wheels give up to 10010 hits. An end of 1000 gives exactly 10000
// records and no stop. An end of 1001 needs a 10001st record, so the list stops at 10000 with
// Interrotto set.
TEST(Statistiche, LimiteDiDiecimilaRighe_IlRecord10001Interrompe) {
    // Every draw hits on the ten city wheels (all numbers chosen, Nazionale absent): ten records a draw.
    std::vector<Giocata> giocate(1001);
    for (auto& g : giocate) {
        for (int w = 0; w < 10; ++w) {
            g[w] = {1, 2, 3, 4, 5};
        }
    }
    const auto archivio = CreaArchivio(giocate);
    // All ninety numbers are chosen, so every drawn wheel hits in every draw.
    std::vector<int> tutti(90);
    for (int n = 1; n <= 90; ++n) {
        tutti[static_cast<std::size_t>(n - 1)] = n;
    }
    struct Limite {
        int fine;
        std::size_t record;
        bool interrotto;
    };
    for (const Limite& caso : {Limite{1000, 10000, false}, Limite{1001, 10000, true}}) {
        SCOPED_TRACE("fine " + std::to_string(caso.fine));
        const auto elenco =
            search::Elabora(*archivio, Parametri(tutti, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, 0, 1, caso.fine));
        EXPECT_EQ(elenco.Record.size(), caso.record);
        EXPECT_EQ(elenco.Interrotto, caso.interrotto);
        EXPECT_EQ(elenco.Record.back().Prog, 10000);
    }
}

TEST(Statistiche, IntervalloOltreElencoModello_VieneLimitato) {
    // Eight draws, model archive from draw 5: positions 1..4 stand for draws 5..8.
    const Giocata bari53{{BA, {53, 1, 2, 3, 4}}};
    // The four bari53 draws lie before the model start and are never counted. In the model,
    // position 1 (draw 5) misses, position 2 (draw 6) hits, and positions 3 and 4 miss.
    const auto archivio = CreaArchivio(
        {bari53, bari53, bari53, bari53, {{BA, Nulla}}, bari53, {{BA, Nulla}}, {{BA, Nulla}}}, 5);
    ASSERT_EQ(archivio->NumeroEstrazioniModello, 4);
    const auto p = Parametri({53}, {BA}, 1, 0, 1, archivio->UltimaEstrazione);

    const auto tutte = search::ElaboraTutte(*archivio, p);
    // UltimaEstrazione lies past the model's four positions, so the end is clamped to 4.
    EXPECT_EQ(tutte.PosizioneFine, 4);
    EXPECT_EQ(tutte.Righe[BA].RitardoAttuale, 2);
    EXPECT_EQ(tutte.Righe[BA].Presenze, 1);
    EXPECT_EQ(search::DataUltima(*archivio, tutte.Righe[BA]), Data(6));

    const auto elenco = search::Elabora(*archivio, p);
    ASSERT_EQ(elenco.Record.size(), 1u);
    // Posizione counts within the model and Estrazione within the whole archive. Here they differ
    // by the start offset: 2 + 4 = 6.
    EXPECT_EQ(elenco.Record[0].Posizione, 2);
    EXPECT_EQ(elenco.Record[0].Estrazione, 6);
    EXPECT_EQ(elenco.Record[0].Ritardo, 1);
    EXPECT_EQ(search::RitardoCorrente(elenco), 2);

    // A range of 6..8 starts past the model's last position, so no draw is counted and the delay
    // is 0.
    const auto oltre = search::ElaboraTutte(*archivio, Parametri({53}, {BA}, 1, 0, 6, 8));
    EXPECT_EQ(oltre.Righe[BA].RitardoAttuale, 0) << "a start past the model archive is an empty range";
}

} // namespace
