// The follow-up of a spy: a hand-made archive followed up by hand, the choices refused, and a few spies
// on the real archive against a plain count.

#include "ArchiviSpie.h"
#include "model/Testo.h"
#include "tools/CalcoloSpie.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using tools::CalcolaSpia;
using tools::ParametriSpia;

// Wheel indices used both as positions in `RuoteBersaglio` and as the `Ruota` of a result row; 0
// shows as Bari and 1 as Cagliari in the tables.
constexpr int BA = 0;
constexpr int CA = 1;
constexpr int NZ = model::RuotaNazionale;

// The date of draw i (1..9).
std::string Data(int i) {
    // The `?` is replaced by the digit of the draw, so only 1 to 9 work; for example, 7 gives
    // 07/03/2021.
    std::string data = "0?/03/2021";
    data[1] = static_cast<char>('0' + i);
    return data;
}

std::unique_ptr<model::Archivio> ArchivioSpie() {
    return model::CaricaArchivioInMemoria(supporto::EstrazioniSpie(), 1);
}

// The spy is always followed on wheel 0, and callers change `RuotaSpia` when they need another.
// Start 1 and end 8 cover the whole hand-made archive. A position of 0 accepts the spy at any
// place among the five numbers.
ParametriSpia Parametri(std::vector<int> spia, std::vector<int> bersaglio, int colpi, int inizio = 1,
                        int fine = 8, int posizione = 0) {
    ParametriSpia p;
    p.Spia = std::move(spia);
    p.RuotaSpia = BA;
    for (int w : bersaglio) {
        p.RuoteBersaglio[static_cast<std::size_t>(w)] = true;
    }
    p.Colpi = colpi;
    p.PosizioneInizio = inizio;
    p.PosizioneFine = fine;
    p.Posizione = posizione;
    return p;
}

// The rows are searched one by one. A missing pair is reported as a failure, and -1 is returned so
// the test goes on.
int Uscite(const tools::RisultatoSpia& r, int numero, int ruota) {
    for (const auto& riga : r.Righe) {
        if (riga.Numero == numero && riga.Ruota == ruota) {
            return riga.Uscite;
        }
    }
    ADD_FAILURE() << numero << " " << ruota << " assente";
    return -1;
}

} // namespace

// With 2 colpi and end 8, draw 7 needs draws 8 and 9, so it is no case; 7 + 2 > 8. Draws with the
// spy count as a last appearance even when they are not cases, so `UltimaUscita` is 7. That leaves
// 8 − 7 = 1 colpo elapsed and 2 − 1 = 1 still to run.
TEST(Spie, ArchivioPiccolo_CasiEUsciteFattiAMano) {
    const auto a = ArchivioSpie();
    // Cases: draws 1 and 3; draw 7 is too close to the end. 10 counts once per case on Bari (draws 4 and
    // 5 follow the same case), twice on Cagliari, once on the Nazionale.
    const auto r = CalcolaSpia(*a, Parametri({5}, {BA, CA, NZ}, 2));
    EXPECT_EQ(r.Casi, 2);
    EXPECT_EQ(Uscite(r, 10, BA), 1);
    EXPECT_EQ(Uscite(r, 10, CA), 2);
    EXPECT_EQ(Uscite(r, 10, NZ), 1);
    EXPECT_EQ(Uscite(r, 86, BA), 0) << "draw 7 is not a case";
    // There is one row for every number on every target wheel, zero hits included.
    EXPECT_EQ(r.Righe.size(), 3U * 90);
    EXPECT_EQ(r.UltimaUscita, 7);
    EXPECT_EQ(r.ColpiTrascorsi(), 1);
    EXPECT_EQ(r.ColpiMancanti(), 1) << "the appearance of draw 7 still has one colpo to run";

    // The last argument limits how many ranked rows are printed. Rows are ordered by hits
    // descending, then number, then wheel. The expected percentage for 2 colpi is 1 − (17/18)^2 =
    // 35/324 = 10,8 %, and each row's percentage is hits over cases.
    const auto tabella = tools::TestoSpia(*a, r, 6);
    using Riga = std::vector<std::string>;
    const std::vector<Riga> attesa{
        {"Pos", "Numero", "Ruota", "Casi", "Uscite", "Percentuale"},
        {"1", "10", "Cagliari", "2", "2", "100,0"},
        // Then the single hits by number, equal numbers in wheel order.
        {"2", "05", "Bari", "2", "1", "50,0"},
        {"3", "07", "Bari", "2", "1", "50,0"},
        {"4", "08", "Bari", "2", "1", "50,0"},
        {"5", "09", "Bari", "2", "1", "50,0"},
        {"6", "10", "Bari", "2", "1", "50,0"},
        {},
        {"Casi", "2"},
        {"Percentuale attesa", "10,8"},
        {"Ultima uscita della spia", Data(7)},
        {"Colpi trascorsi", "1"},
    };
    EXPECT_EQ(tabella, attesa);
    // With 8 rows allowed, the seventh ranked row appears: 10 on the Nazionale, after 10 on Bari.
    EXPECT_EQ(tools::TestoSpia(*a, r, 8)[7], (Riga{"7", "10", "Nazionale", "2", "1", "50,0"}));
}

// `ultima` is the last appearance of the spy in the range, and `mancanti` the colpi still to run
// after it.
TEST(Spie, AmboPosizioneEIntervallo) {
    const auto a = ArchivioSpie();
    struct Caso {
        const char* nome;
        ParametriSpia parametri;
        int casi;
        int uscite10Bari;
        int ultima;
        int mancanti;
    };
    // Position 1 asks that the first extracted number be one of the spy's, so the order in which
    // the ambo is written does not matter. With end 7, the appearance in draw 7 is at the very
    // end: 0 elapsed, 2 to run. Nine colpi leave 9 − (8 − 7) = 8 to run. With no appearance, last
    // and remaining are both 0.
    const std::vector<Caso> casi{
        {"ambo 5-53: only draw 3", Parametri({53, 5}, {BA}, 2), 1, 1, 3, 0},
        {"5 as first extracted: draw 1, and 7 not a case", Parametri({5}, {BA}, 2, 1, 8, 1), 1, 0, 7, 1},
        {"5 as second extracted: draw 3", Parametri({5}, {BA}, 2, 1, 8, 2), 1, 1, 3, 0},
        {"ambo with 53 first", Parametri({5, 53}, {BA}, 2, 1, 8, 1), 1, 1, 3, 0},
        {"end at 7: the spy just out", Parametri({5}, {BA}, 2, 1, 7), 2, 1, 7, 2},
        {"start at 2", Parametri({5}, {BA}, 2, 2, 8), 1, 1, 7, 1},
        {"nine colpi: no room for a case", Parametri({5}, {BA}, 9), 0, 0, 7, 8},
        {"never out in the range", Parametri({5}, {BA}, 1, 4, 6), 0, 0, 0, 0},
    };
    for (const auto& c : casi) {
        const auto r = CalcolaSpia(*a, c.parametri);
        EXPECT_EQ(r.Casi, c.casi) << c.nome;
        EXPECT_EQ(Uscite(r, 10, BA), c.uscite10Bari) << c.nome;
        EXPECT_EQ(r.UltimaUscita, c.ultima) << c.nome;
        EXPECT_EQ(r.ColpiMancanti(), c.mancanti) << c.nome;
    }
    // Rows of the text: header, one ranked row, blank, cases, expected percentage, last
    // appearance, colpi elapsed. So with no case, rows 5 and 6 show dashes instead of a draw and a
    // count.
    const auto mai = tools::TestoSpia(*a, CalcolaSpia(*a, Parametri({5}, {BA}, 1, 4, 6)), 1);
    EXPECT_EQ(mai[1][5], "-") << "no case, no percentage";
    EXPECT_EQ(mai[5], (std::vector<std::string>{"Ultima uscita della spia", "-"}));
    EXPECT_EQ(mai[6], (std::vector<std::string>{"Colpi trascorsi", "-"}));
}

// Each case breaks a single rule. The message from `VerificaSpia` must be the same one
// `CalcolaSpia` throws; a call that does not throw is a failure.
TEST(Spie, SceltaRifiutata_MessaggioENienteCalcolato) {
    const auto a = ArchivioSpie();
    const std::vector<std::pair<ParametriSpia, std::string>> casi{
        {Parametri({}, {BA}, 9),
         "Scrivere il numero spia, o i due numeri dell'ambo spia (per esempio 5 oppure 5 53)."},
        {Parametri({1, 2, 3}, {BA}, 9),
         "Numeri spia: la spia è un numero o un ambo, ne sono stati scritti 3."},
        {Parametri({91}, {BA}, 9), "Numeri spia: 91 non è un numero fra 1 e 90."},
        {Parametri({7, 7}, {BA}, 9), "Numeri spia: il numero 7 è ripetuto."},
        {Parametri({7}, {}, 9), "Nessuna ruota bersaglio scelta: sceglierne almeno una."},
        {Parametri({7}, {BA}, 0), "I colpi devono essere da 1 a 36."},
        {Parametri({7}, {BA}, 37), "I colpi devono essere da 1 a 36."},
        {Parametri({7}, {BA}, 9, 5, 4), "L'estrazione iniziale (5) viene dopo quella finale (4)."},
    };
    for (const auto& [p, messaggio] : casi) {
        EXPECT_EQ(tools::VerificaSpia(p), messaggio);
        try {
            CalcolaSpia(*a, p);
            ADD_FAILURE() << messaggio;
        } catch (const tools::ErroreSpia& e) {
            EXPECT_EQ(e.what(), messaggio);
        }
    }
}

// Spaces and hyphens both separate numbers, and leading zeros are read, so "08" repeats 8. The
// numbers keep the order in which they were written: 53 before 5.
TEST(Spie, LeggiNumeriSpia) {
    EXPECT_EQ(tools::LeggiNumeriSpia(" 5 "), std::vector<int>{5});
    EXPECT_EQ(tools::LeggiNumeriSpia("53-05"), (std::vector<int>{53, 5}));
    const std::vector<std::pair<const char*, const char*>> errati{
        {"", "Scrivere il numero spia, o i due numeri dell'ambo spia (per esempio 5 oppure 5 53)."},
        {"5 x", "Numeri spia: \"x\" non è un numero fra 1 e 90."},
        {"0", "Numeri spia: \"0\" non è un numero fra 1 e 90."},
        {"8 08", "Numeri spia: il numero 8 è ripetuto."},
        {"1 2 3", "Numeri spia: la spia è un numero o un ambo, ne sono stati scritti 3."},
    };
    for (const auto& [testo, messaggio] : errati) {
        try {
            tools::LeggiNumeriSpia(testo);
            ADD_FAILURE() << testo;
        } catch (const tools::ErroreSpia& e) {
            EXPECT_EQ(e.what(), std::string(messaggio)) << testo;
        }
    }
}

// The chance, in percent, that a given number shows on one wheel within the given colpi is 1 −
// (17/18)^colpi. For 9 colpi, (17/18)^9 = 0,598, which gives 40,2; for 36 colpi it gives 87,2.
TEST(Spie, PercentualeCasuale) {
    EXPECT_NEAR(tools::PercentualeCasuale(1), 100.0 / 18, 1e-9);
    EXPECT_EQ(model::TestoDecimale(tools::PercentualeCasuale(9), 1), "40,2");
    EXPECT_EQ(model::TestoDecimale(tools::PercentualeCasuale(36), 1), "87,2");
}

namespace {

// A plain count of the follow-up: every case, every target wheel, every number, every colpo.
void ConfrontaConConteggio(const model::Archivio& a, const ParametriSpia& p) {
    const auto r = CalcolaSpia(a, p);
    // A model position goes through `ElencoModello` to the draw in `Estrazioni`, and then to the
    // five numbers of that wheel.
    const auto numeri = [&a](int posizione, int ruota) {
        return a.Estrazioni[static_cast<std::size_t>(a.ElencoModello[static_cast<std::size_t>(posizione)])]
                           [static_cast<std::size_t>(ruota)];
    };
    const auto ha = [](const auto& cinque, int n) {
        return std::find(cinque.begin(), cinque.end(), n) != cinque.end();
    };
    int casi = 0;
    int ultima = 0;
    std::map<std::pair<int, int>, int> uscite;
    for (int d = p.PosizioneInizio; d <= p.PosizioneFine; ++d) {
        const auto spia = numeri(d, p.RuotaSpia);
        // Every spy number must be among the five. With a position, the number at that place must
        // also be one of the spy's.
        bool presente = std::all_of(p.Spia.begin(), p.Spia.end(), [&](int s) { return ha(spia, s); });
        if (p.Posizione > 0) {
            presente = presente && ha(p.Spia, spia[static_cast<std::size_t>(p.Posizione - 1)]);
        }
        if (!presente) {
            continue;
        }
        // The last appearance is set before the range check, as in the model, so a spy too close
        // to the end still counts as the last one.
        ultima = d;
        if (d + p.Colpi > p.PosizioneFine) {
            continue;
        }
        ++casi;
        for (int t = 0; t < model::NumeroRuote; ++t) {
            // `+=` creates a zero entry for every number of every target wheel. So the map has one
            // entry per result row, and the size check holds even for numbers that never hit.
            for (int x = 1; x <= 90 && p.RuoteBersaglio[static_cast<std::size_t>(t)]; ++x) {
                bool uscito = false;
                for (int j = 1; j <= p.Colpi; ++j) {
                    uscito = uscito || ha(numeri(d + j, t), x);
                }
                uscite[{x, t}] += uscito ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(r.Casi, casi);
    EXPECT_EQ(r.UltimaUscita, ultima);
    ASSERT_EQ(r.Righe.size(), uscite.size());
    for (std::size_t i = 0; i < r.Righe.size(); ++i) {
        const auto& riga = r.Righe[i];
        EXPECT_EQ(riga.Uscite, (uscite[{riga.Numero, riga.Ruota}])) << riga.Numero << " " << riga.Ruota;
        if (i > 0) {
            const auto& prima = r.Righe[i - 1];
            // Rows must be sorted by hits descending, then by number, then by wheel.
            EXPECT_TRUE(
                prima.Uscite > riga.Uscite ||
                (prima.Uscite == riga.Uscite &&
                 (prima.Numero < riga.Numero || (prima.Numero == riga.Numero && prima.Ruota < riga.Ruota))))
                << i;
        }
    }
}

} // namespace

TEST(Spie, UgualeAlConteggioDiretto_ArchivioReale) {
    RICHIEDE_DATI_RIFERIMENTO();
    const auto righe = storage::LeggiFileEstrazioni(supporto::DatiRiferimento() / "storico.txt");
    const auto a = model::CaricaArchivioInMemoria(righe, 1);
    // Model positions run from 1 to `NumeroEstrazioniModello`, so `fine` covers the whole archive.
    const int fine = a->NumeroEstrazioniModello;
    ParametriSpia tutte = Parametri({53}, {}, 9, 1, fine);
    tutte.RuoteBersaglio.fill(true);
    ConfrontaConConteggio(*a, tutte);
    // An ambo on the Nazionale followed on Bari and the Nazionale over the last thousand draws.
    ParametriSpia ambo = Parametri({1, 90}, {BA, NZ}, 36, fine - 1000, fine);
    ambo.RuotaSpia = NZ;
    ConfrontaConConteggio(*a, ambo);
    // Spy 7 at position 5 on wheel 0, followed on wheel 1 for 3 colpi, from draw 2000 to 5000.
    ConfrontaConConteggio(*a, Parametri({7}, {CA}, 3, 2000, 5000, 5));
}
