// The delay chart of the number search as a display list: grid lines, bars, texts and the redraw on a click.

#include "search/Grafico.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

using platform::Ancoraggio;
using platform::Linea;
using platform::Testo;
using search::ColoreBarre;
using search::ColoreGriglia;
using search::RigaSequenza;

// Collects, in display-list order, only the lines of one colour, so grid lines and bars can be
// checked apart; texts are skipped even when they share the colour.
std::vector<Linea> Linee(const platform::ListaDisegno& d, model::Colore colore) {
    std::vector<Linea> linee;
    for (const auto& e : d.elementi) {
        if (const auto* l = std::get_if<Linea>(&e); l != nullptr && l->colore == colore) {
            linee.push_back(*l);
        }
    }
    return linee;
}

// Same filter for texts: with ColoreGriglia it yields the grid labels, with ColoreBarre the value
// written on each bar.
std::vector<Testo> Testi(const platform::ListaDisegno& d, model::Colore colore) {
    std::vector<Testo> testi;
    for (const auto& e : d.elementi) {
        if (const auto* t = std::get_if<Testo>(&e); t != nullptr && t->colore == colore) {
            testi.push_back(*t);
        }
    }
    return testi;
}

std::vector<std::string> Valori(const std::vector<Testo>& testi) {
    std::vector<std::string> valori;
    for (const auto& t : testi) {
        valori.push_back(t.testo);
    }
    return valori;
}

// Records 1..3 with delays 5, 4, 3 become rows that keep position, Prog and delay, while the last
// field counts down from the end: 3 for the first of three, 1 for the last.
TEST(Grafico, SequenzaRitardi_InvConteDallaFine) {
    std::vector<search::RecordUscita> record(3);
    for (int i = 0; i < 3; ++i) {
        record[static_cast<std::size_t>(i)].Prog = i + 1;
        record[static_cast<std::size_t>(i)].Posizione = 10 * (i + 1);
        record[static_cast<std::size_t>(i)].Ritardo = 5 - i;
    }
    EXPECT_EQ(search::SequenzaRitardi(record),
              (std::vector<RigaSequenza>{{10, 1, 5, 3}, {20, 2, 4, 2}, {30, 3, 3, 1}}));
}

TEST(Grafico, MargineEGriglia_Massimo99Contro100) {
    struct Caso {
        int massimo;
        double altezza;
        std::vector<std::string> lineeGriglia;
    };
    // Maxima 99 and 100 straddle a change of scale: 99 gives height 109 and grid labels every 18
    // up to 90, while 100 gives height 120 and labels every 20 up to 100.
    for (const Caso& caso :
         {Caso{99, 109, {"18", "36", "54", "72", "90"}}, Caso{100, 120, {"20", "40", "60", "80", "100"}}}) {
        SCOPED_TRACE(caso.massimo);
        const std::vector<RigaSequenza> righe{{3, 1, 2, 2}, {50, 2, caso.massimo, 1}};
        const auto g = search::CreazioneGrafico(righe);
        EXPECT_EQ(g.RitardoMassimo, caso.massimo);
        EXPECT_EQ(g.Presenze, 2);
        EXPECT_EQ(g.Disegno.larghezza, 3);
        EXPECT_EQ(g.Disegno.altezza, caso.altezza);
        EXPECT_EQ(Valori(Testi(g.Disegno, ColoreGriglia)), caso.lineeGriglia);
        // Every grid line is horizontal and spans the whole width, from x 0 to x 3.
        for (const auto& l : Linee(g.Disegno, ColoreGriglia)) {
            EXPECT_EQ(l.y1, l.y2);
            EXPECT_EQ(l.x1, 0);
            EXPECT_EQ(l.x2, 3);
        }
        // The y axis grows downward, so a value v is drawn at height minus v: the first label sits
        // at 109 - 18 = 91 for 99 and at 120 - 20 = 100 for 100.
        EXPECT_EQ(Testi(g.Disegno, ColoreGriglia)[0].y, caso.altezza - std::stoi(caso.lineeGriglia[0]));
        // The last bar, at x 2, rises from the bottom edge to height minus its delay, e.g. from
        // 109 to 10 for 99, and its value is anchored above-centre at that top.
        EXPECT_EQ(Linee(g.Disegno, ColoreBarre).back(),
                  (Linea{2, caso.altezza, 2, caso.altezza - caso.massimo, ColoreBarre}));
        EXPECT_EQ(Testi(g.Disegno, ColoreBarre).back(),
                  (Testo{2, caso.altezza - caso.massimo, std::to_string(caso.massimo), ColoreBarre,
                         Ancoraggio::SopraCentro}));
    }
}

// A value placed at the bottom with its top there would be drawn below the surface: it sits on its bar.
TEST(Grafico, TuttiRitardiZero_UnaLineaEZeriSopraLeBarre) {
    // With every delay 0 the height is 10 and one grid line, labelled 1, sits at y 9; each bar is
    // a zero-length line at the bottom, and elements come as grid line, its label, then each bar
    // followed by its value.
    const std::vector<RigaSequenza> righe{{1, 1, 0, 2}, {2, 2, 0, 1}};
    const auto g = search::CreazioneGrafico(righe);
    EXPECT_EQ(g.Disegno.larghezza, 3);
    EXPECT_EQ(g.Disegno.altezza, 10);
    using E = std::variant<Linea, Testo>;
    EXPECT_EQ(g.Disegno.elementi,
              (std::vector<E>{Linea{0, 9, 3, 9, ColoreGriglia}, Testo{1, 9, "1", ColoreGriglia},
                              Linea{1, 10, 1, 10, ColoreBarre},
                              Testo{1, 10, "0", ColoreBarre, Ancoraggio::SopraCentro},
                              Linea{2, 10, 2, 10, ColoreBarre},
                              Testo{2, 10, "0", ColoreBarre, Ancoraggio::SopraCentro}}));
}

TEST(Grafico, RidisegnaGrafico_DallaRigaCliccata) {
    // Clicking row 3 keeps rows 3 and 4 and measures x from the Estaz of row 2, 30: bars at 42 -
    // 30 = 12 and 60 - 30 = 30. Only their delays count: maximum 17, height 17 + 10 = 27, bar tops
    // at 27 - 11 = 16 and 27 - 17 = 10.
    const std::vector<RigaSequenza> righe{{5, 1, 4, 4}, {30, 2, 24, 3}, {42, 3, 11, 2}, {60, 4, 17, 1}};

    const auto g = search::RidisegnaGrafico(righe, 3);
    EXPECT_EQ(g.RitardoMassimo, 17);
    EXPECT_EQ(g.Presenze, 2);
    EXPECT_EQ(g.Disegno.larghezza, 30 + 3) << "from the row before the clicked one to the last, plus a tenth";
    EXPECT_EQ(g.Disegno.altezza, 27);
    EXPECT_EQ(Valori(Testi(g.Disegno, ColoreGriglia)), (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(Linee(g.Disegno, ColoreBarre),
              (std::vector<Linea>{{12, 27, 12, 16, ColoreBarre}, {30, 27, 30, 10, ColoreBarre}}))
        << "bars at Estaz minus the Estaz of the row before the clicked one";

    // From row 1 the reference is 0, so the span is the last Estaz, 60, plus a tenth, 6.
    const auto prima = search::RidisegnaGrafico(righe, 1);
    EXPECT_EQ(prima.Disegno.larghezza, 60 + 6);
    EXPECT_EQ(Linee(prima.Disegno, ColoreBarre).front().x1, 5) << "the first row has reference 0";

    // Rows are numbered from 1 to the row count; 0 and 5 are outside four rows.
    EXPECT_THROW(search::RidisegnaGrafico(righe, 0), std::out_of_range);
    EXPECT_THROW(search::RidisegnaGrafico(righe, 5), std::out_of_range);
}

// From whichever row, every bar of the span lies on the surface and each value sits on top of its bar.
TEST(Grafico, RidisegnaGrafico_OgniBarraSullaSuperficieColSuoValore) {
    // The last two rows share Estaz 60 and the last has delay 0, so clicking row 5 gives a span of
    // 0 and a zero-length bar at x 0.
    const std::vector<RigaSequenza> righe{
        {5, 1, 4, 5}, {30, 2, 24, 4}, {42, 3, 11, 3}, {60, 4, 17, 2}, {60, 5, 0, 1}};
    for (int riga = 1; riga <= static_cast<int>(righe.size()); ++riga) {
        SCOPED_TRACE(riga);
        const auto g = search::RidisegnaGrafico(righe, riga);
        const auto barre = Linee(g.Disegno, ColoreBarre);
        const auto valori = Testi(g.Disegno, ColoreBarre);
        // A click on a row keeps that row and every later one: 5 bars from row 1, 1 from row 5.
        ASSERT_EQ(barre.size(), righe.size() - static_cast<std::size_t>(riga - 1));
        ASSERT_EQ(valori.size(), barre.size());
        for (std::size_t i = 0; i < barre.size(); ++i) {
            EXPECT_GE(barre[i].x1, 0);
            EXPECT_LE(barre[i].x1, g.Disegno.larghezza);
            const int rit = righe[static_cast<std::size_t>(riga - 1) + i].Rit;
            EXPECT_EQ(valori[i], (Testo{barre[i].x1, barre[i].y2, std::to_string(rit), ColoreBarre,
                                        Ancoraggio::SopraCentro}));
        }
    }
    const auto ultima = search::RidisegnaGrafico(righe, 5);
    EXPECT_EQ(ultima.Disegno.larghezza, 1) << "the last row in the draw of the row before: a span of 0";
    EXPECT_EQ(Linee(ultima.Disegno, ColoreBarre), (std::vector<Linea>{{0, 10, 0, 10, ColoreBarre}}));
}

} // namespace
