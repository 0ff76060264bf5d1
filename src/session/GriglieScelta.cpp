/*
 * Builds the grids and labels on which the windows make their choices, and reads those choices
 * back from the cell backgrounds. The wheel strip is one row with a column per wheel. Its click
 * handler, RuoteScelte and ScegliRuote all use the same two colours, VerdeSelezione and Bianco, so
 * a cell's background is the only record of a choice. The board of the 90 numbers is nine rows of
 * ten, where cell (r, c) shows r*10+c+1. NumeriSegnati reverses that mapping to find the marked
 * numbers, and PulisciTabellone resets the whole board.
 */
#include "session/GriglieScelta.h"

#include "platform/Griglia.h"
#include "platform/Testi.h"

#include <QHeaderView>
#include <QLabel>

namespace session {

namespace {

// Nine rows of ten cells hold exactly the numbers 1..90, one per cell.
constexpr int RigheTabellone = 9;
constexpr int ColonneTabellone = 10;

} // namespace

platform::Griglia* CreaStrisciaRuote(int larghezza, RuoteIniziali iniziali) {
    auto* fgR = new platform::Griglia;
    fgR->setObjectName("FgR");
    fgR->setRigheFisse(0);
    fgR->setRighe(1);
    fgR->setColonne(model::NumeroRuote);
    for (int w = 0; w < model::NumeroRuote; ++w) {
        fgR->setTesto(0, w, platform::Testo(model::SigleRuote[static_cast<std::size_t>(w)]));
        fgR->setLarghezzaColonna(w, larghezza * 15);
        fgR->setAllineamentoColonna(w, Qt::AlignCenter);
    }
    fgR->setGrassetto(0, 0, 0, model::NumeroRuote - 1, true);
    std::array<bool, model::NumeroRuote> scelte{};
    // The array starts all true for RuoteIniziali::Tutte and all false otherwise; wheel 0 is then
    // forced on, so with RuoteIniziali::Bari it is the only wheel chosen.
    scelte.fill(iniziali == RuoteIniziali::Tutte);
    scelte[0] = true;
    ScegliRuote(*fgR, scelte);
    fgR->verticalHeader()->setDefaultSectionSize(26);
    // The size is fixed so the strip is shown whole and never scrolls: the column sum plus 2
    // across, and the 26-pixel row set just above plus 2 down.
    fgR->bloccaDimensioni(larghezza * model::NumeroRuote + 2, 28);
    fgR->setFocusPolicy(Qt::NoFocus);
    // The row the signal passes is ignored because the strip has only row 0. A green cell turns
    // white, and a cell of any other colour turns green.
    QObject::connect(fgR, &platform::Griglia::cliccata, fgR, [fgR](int, int colonna) {
        // The colour must match VerdeSelezione exactly, so a cell painted any other colour counts
        // as not chosen and turns green on a click.
        const bool scelta = fgR->sfondo(0, colonna) == model::VerdeSelezione;
        fgR->setSfondo(0, colonna, scelta ? model::Bianco : model::VerdeSelezione);
    });
    return fgR;
}

// Reads only row 0: a wheel is chosen exactly when its background equals VerdeSelezione, which is
// the same test the click handler uses.
std::array<bool, model::NumeroRuote> RuoteScelte(const platform::Griglia& fgR) {
    std::array<bool, model::NumeroRuote> scelte{};
    for (int w = 0; w < model::NumeroRuote; ++w) {
        scelte[static_cast<std::size_t>(w)] = fgR.sfondo(0, w) == model::VerdeSelezione;
    }
    return scelte;
}

// Every cell is written, the unchosen ones included, so no colour left from an earlier choice
// survives.
void ScegliRuote(platform::Griglia& fgR, const std::array<bool, model::NumeroRuote>& ruote) {
    for (int w = 0; w < model::NumeroRuote; ++w) {
        fgR.setSfondo(0, w, ruote[static_cast<std::size_t>(w)] ? model::VerdeSelezione : model::Bianco);
    }
}

QLabel* EtichettaStriscia(const QString& testo, const char* nome, const QString& suggerimento,
                          const char* sfondo, const char* bordo) {
    auto* l = new QLabel(testo);
    l->setObjectName(nome);
    l->setToolTip(suggerimento);
    // sfondo and bordo go into the style sheet verbatim, so they must be valid style-sheet colour
    // values.
    l->setStyleSheet(QStringLiteral("background: %1; border: 1px solid %2; border-radius: 4px;"
                                    " font-weight: 600; qproperty-alignment: AlignCenter;")
                         .arg(sfondo, bordo));
    l->setFixedSize(26, 26);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

platform::Griglia* CreaTabellone90(const char* nome, int lato, int altezza) {
    auto* tabellone = new platform::Griglia;
    tabellone->setObjectName(nome);
    tabellone->setRigheFisse(0);
    tabellone->setRighe(RigheTabellone);
    tabellone->setColonne(ColonneTabellone);
    for (int r = 0; r < RigheTabellone; ++r) {
        for (int c = 0; c < ColonneTabellone; ++c) {
            // Example: row 2, column 4 shows 2*10+4+1 = 25; the last cell, row 8, column 9, shows
            // 90.
            tabellone->setTesto(r, c, QString::number(r * 10 + c + 1));
        }
    }
    for (int c = 0; c < ColonneTabellone; ++c) {
        tabellone->setLarghezzaColonna(c, lato * 15);
        tabellone->setAllineamentoColonna(c, Qt::AlignCenter);
    }
    tabellone->verticalHeader()->setDefaultSectionSize(altezza);
    tabellone->setCursor(Qt::PointingHandCursor);
    // The extra 2 pixels on each side leave room for the frame, so the board never needs scroll
    // bars.
    tabellone->bloccaDimensioni(lato * ColonneTabellone + 2, altezza * RigheTabellone + 2);
    tabellone->setFocusPolicy(Qt::NoFocus);
    return tabellone;
}

// The array is indexed by the number itself: index 0 and 91..99 always stay false. Cell (r, c)
// maps back to r*10+c+1, the same formula CreaTabellone90 writes.
std::array<bool, 100> NumeriSegnati(const platform::Griglia& tabellone, model::Colore colore) {
    std::array<bool, 100> segnati{};
    for (int r = 0; r < RigheTabellone; ++r) {
        for (int c = 0; c < ColonneTabellone; ++c) {
            if (tabellone.sfondo(r, c) == colore) {
                segnati[static_cast<std::size_t>(r * 10 + c + 1)] = true;
            }
        }
    }
    return segnati;
}

void PulisciTabellone(platform::Griglia& tabellone) {
    // The range overloads cover the whole board, from cell (0, 0) to (8, 9), in one call each.
    tabellone.setSfondo(0, 0, RigheTabellone - 1, ColonneTabellone - 1, model::Bianco);
    tabellone.setGrassetto(0, 0, RigheTabellone - 1, ColonneTabellone - 1, false);
}

} // namespace session
