/*
 * Builds the pieces the ranking windows share: a style sheet, the ranking table and a tab holding
 * it with a copy button, and the wheel strip row with its choose-all and choose-none labels.
 * PreparaTabellaClassifica sets the table's headers, widths and fixed parts.
 * RiempiTabellaClassifica then rewrites only the data rows, from rows 2 on, with the texts of
 * TestoTabellaClassifica each time, so the table must be prepared before it is filled. RigaRuote
 * hands the labels and the strip to the range controls, which work them from then on.
 */
#include "tools/PartiClassifica.h"

#include "model/Colori.h"
#include "model/Ruote.h"
#include "platform/Appunti.h"
#include "platform/Figure.h"
#include "platform/Griglia.h"
#include "platform/Stile.h"
#include "platform/Testi.h"
#include "session/ControlliIntervallo.h"
#include "session/GriglieScelta.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tools {

QString FoglioClassifiche() {
    // The object names give the two ranking windows their background. The shared panel and tab
    // sheets are joined around the button rules.
    return QStringLiteral(
               "QWidget#Ambate_10PiuRitardati, QWidget#Ambate_numeriCaldi { background: #f4f6f9; }") +
           platform::FoglioPannelli +
           QStringLiteral("QPushButton { padding: 5px 12px; border: 1px solid #b8c2cf; border-radius: 5px;"
                          " background: #ffffff; }"
                          "QPushButton:hover { background: #eaf1fb; border-color: #3b73b9; }"
                          "QPushButton#Command1 { background: #3b73b9; color: white; font-weight: 600;"
                          " border-color: #2f5f9c; padding: 5px 18px; }"
                          "QPushButton#Command1:hover { background: #2f5f9c; }") +
           platform::FoglioSchede;
}

namespace {

constexpr model::Colore ColoreCodici{255, 192, 128};
constexpr model::Colore ColoreGruppoPari{255, 255, 128};
constexpr model::Colore ColoreSelezionate{128, 255, 128};
constexpr model::Colore ColoreTutte{255, 192, 128};
// Widths in twips. The spacer's 90 is 6 pixels at the factor of 15 used below.
constexpr int LarghezzaNumero = 360;
constexpr int LarghezzaValore = 380;
constexpr int LarghezzaSpaziatore = 90;
constexpr int LarghezzaPos = 600;

} // namespace

void PreparaTabellaClassifica(platform::Griglia& fgT, const QString& etichettaValore, int larghezzaTotali) {
    // The widths in twips are a floor: the columns always hold two bold digits, three-digit values and, in
    // the widened totals, four digits, whatever the size of the user's font.
    QFont neretto = fgT.font();
    neretto.setBold(true);
    const auto almeno = [](int twips, const QFontMetrics& misura, const QString& testo) {
        // Pixel advance plus 10 pixels of margin, times 15 twips per pixel. A "00" 14 px wide
        // gives (14 + 10) × 15 = 360, the floor itself, while 20 px gives 450.
        return std::max(twips, (misura.horizontalAdvance(testo) + 10) * 15);
    };
    const int numero = almeno(LarghezzaNumero, QFontMetrics(neretto), QStringLiteral("00"));
    const int valore = almeno(LarghezzaValore, QFontMetrics(fgT.font()), QStringLiteral("000"));
    // larghezzaTotali 0 gives SEL and TUT the same width as the other value columns.
    const int totali = larghezzaTotali > 0
                           ? almeno(larghezzaTotali, QFontMetrics(fgT.font()), QStringLiteral("0000"))
                           : valore;

    // Lowered before the widths are set, so the header's minimum does not widen the 6-pixel spacer
    // columns.
    fgT.horizontalHeader()->setMinimumSectionSize(4);
    platform::Griglia::Aggiornamento blocco(fgT);
    // The two header rows and the "Pos" column stay fixed while the rest scrolls.
    fgT.setRigheFisse(2);
    fgT.setFormato(QString::fromUtf8(FormatoTabellaClassifica.data(),
                                     static_cast<qsizetype>(FormatoTabellaClassifica.size())));
    fgT.setRighe(RigheTabellaClassifica);
    fgT.setColonneFisse(1);
    fgT.setUnisciRiga(0, true);
    fgT.setLarghezzaColonna(0, LarghezzaPos);
    fgT.setAllineamentoColonna(0, Qt::AlignCenter);
    for (int g = 0; g < NumeroGruppi; ++g) {
        const int c = ColonnaNumero(g);
        fgT.setTesto(1, c, QStringLiteral("Nu"));
        fgT.setTesto(1, c + 1, etichettaValore);
        fgT.setLarghezzaColonna(c, numero);
        // Groups 11 and 12, SEL and TUT, take the totals width.
        fgT.setLarghezzaColonna(c + 1, g >= GruppoSelezionate ? totali : valore);
        fgT.setLarghezzaColonna(c + 2, LarghezzaSpaziatore);
        fgT.setAllineamentoColonna(c, Qt::AlignCenter);
        fgT.setAllineamentoColonna(c + 1, Qt::AlignCenter);
    }
    fgT.setGrassetto(0, 0, 1, ColonneTabellaClassifica - 1, true);
    // Columns 1..32 hold the codes of the eleven wheels BA..NZ. The SEL and TUT codes keep the
    // plain header background.
    fgT.setSfondo(0, 1, 0, 32, ColoreCodici);
}

QWidget* SchedaTabellaClassifica(platform::Griglia* fgT, const QString& titolo) {
    auto* scheda = new QWidget;
    auto* layout = new QVBoxLayout(scheda);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);
    auto* copia =
        platform::PulsanteFigura("Command24", platform::Figura::Copia, "Copia la tabella negli appunti");
    // fgT is the connection's context, so the connection ends when the table is destroyed.
    QObject::connect(copia, &QToolButton::clicked, fgT,
                     [fgT] { platform::CopiaNegliAppunti(fgT->testoTutto()); });
    // What the two columns after the wheels stand for, where they are seen.
    auto* legenda = platform::Etichetta(
        QStringLiteral("SEL: le ruote segnate, insieme · TUT: le dieci ruote da Bari a Venezia, insieme"),
        "Didascalia", "LblLegendaTabella");
    fgT->setToolTip(QStringLiteral("SEL conta le ruote segnate nella striscia delle ruote come una sola; TUT "
                                   "conta così le dieci ruote da Bari a Venezia (la Nazionale esclusa)"));
    auto* barra = new QHBoxLayout;
    barra->addWidget(platform::Etichetta(titolo, "Titolo"));
    barra->addSpacing(16);
    barra->addWidget(legenda);
    barra->addStretch(1);
    barra->addWidget(copia);
    layout->addLayout(barra);
    layout->addWidget(fgT, 1);
    return scheda;
}

void RiempiTabellaClassifica(platform::Griglia& fgT, const TabellaTesti& testi) {
    // Every data cell is rewritten, blank ones included: the table keeps its rows, its layout and the
    // place the user scrolled to, and repaints once.
    platform::Griglia::Modifica blocco(fgT);
    // Walks rows 2..91 and columns 0..38, so testi must have the 92 × 39 shape that
    // TestoTabellaClassifica builds.
    for (int r = 2; r < RigheTabellaClassifica; ++r) {
        const auto& riga = testi[static_cast<std::size_t>(r)];
        for (int c = 0; c < ColonneTabellaClassifica; ++c) {
            const std::string& testo = riga[static_cast<std::size_t>(c)];
            // Blank texts are written as an empty QString, so a number hidden since the last fill
            // is cleared.
            fgT.setTesto(r, c, testo.empty() ? QString() : QString::fromStdString(testo));
        }
    }
    const int ultima = RigheTabellaClassifica - 1;
    for (int g = 0; g < NumeroGruppi; ++g) {
        const int c = ColonnaNumero(g);
        // Odd g is the 2nd, 4th … group (CA, GE, NA, RO, VE, SEL), shaded to tell neighbouring
        // groups apart.
        if (g % 2 == 1) {
            fgT.setSfondo(2, c, ultima, c + 1, ColoreGruppoPari);
        }
        fgT.setGrassetto(2, c, ultima, c, true);
    }
    // Written after the alternating shades, so SEL's colour replaces the one its odd index gave
    // it.
    fgT.setSfondo(2, ColonnaNumero(GruppoSelezionate), ultima, ColonnaNumero(GruppoSelezionate) + 1,
                  ColoreSelezionate);
    fgT.setSfondo(2, ColonnaNumero(GruppoTutte), ultima, ColonnaNumero(GruppoTutte) + 1, ColoreTutte);
}

QString NomeGruppo(int gruppo) {
    if (gruppo == GruppoSelezionate) {
        return QStringLiteral("ruote segnate");
    }
    if (gruppo == GruppoTutte) {
        return QStringLiteral("dieci ruote da Bari a Venezia");
    }
    // Any other index is taken as a wheel.
    return platform::Testo(model::NomiRuote[static_cast<std::size_t>(gruppo)]);
}

platform::Griglia* CreaStrisciaRuote() {
    // Unlike the groups window's strip, this one starts with Bari alone.
    auto* fgR = session::CreaStrisciaRuote(36, session::RuoteIniziali::Bari);
    fgR->setCursor(Qt::PointingHandCursor);
    fgR->setToolTip(QStringLiteral("Clic su una ruota per segnarla o toglierla"));
    return fgR;
}

QLabel* EtichettaTutte() {
    return session::EtichettaStriscia("T", "Label11", "Segna tutte le ruote", "rgb(0,255,0)", "#9aa6b5");
}

QLabel* EtichettaNessuna() {
    return session::EtichettaStriscia("X", "Label6", "Togli tutte le ruote", "rgb(255,255,255)", "#9aa6b5");
}

QHBoxLayout* RigaRuote(const QString& titolo, platform::Griglia* striscia,
                       session::ControlliIntervallo& intervallo) {
    auto* tutte = EtichettaTutte();
    auto* nessuna = EtichettaNessuna();
    intervallo.setRuote(tutte, nessuna, striscia);
    auto* riga = new QHBoxLayout;
    riga->setSpacing(6);
    riga->addWidget(platform::Etichetta(titolo, "Titolo"));
    riga->addWidget(tutte);
    riga->addWidget(nessuna);
    riga->addWidget(striscia);
    riga->addStretch(1);
    return riga;
}

} // namespace tools
