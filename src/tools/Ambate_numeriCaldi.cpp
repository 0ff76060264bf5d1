/*
 * Builds and runs the hot-numbers window: range controls and a wheel strip on top, a ranked table
 * tab and a bar chart tab below. Elabora copies the wheel marks into the application's filters,
 * then RicavaPresenzeNumeri counts the presences and expected values for the range and position,
 * fills the table and redraws the chart. The results stay in presenze_ and attese_, so choosing
 * another group in ComboR only redraws the chart through AggiornaGrafico without counting again.
 * ELABORA, the position box and the four "Ultime" buttons all count again.
 */
#include "tools/Ambate_numeriCaldi.h"

#include "model/Filtri.h"
#include "model/Ruote.h"
#include "platform/Cornice.h"
#include "platform/Dialoghi.h"
#include "platform/Documenti.h"
#include "platform/Figure.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "platform/Stile.h"
#include "platform/Testi.h"
#include "platform/VistaGrafico.h"
#include "session/Applicazione.h"
#include "session/BarraIntervallo.h"
#include "session/ControlliIntervallo.h"
#include "session/GriglieScelta.h"
#include "session/SceltaPosizione.h"
#include "tools/PartiClassifica.h"
#include "tools/Presenze.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace tools {

namespace {

using platform::Figura;

// Width handed to PreparaTabellaClassifica together with the "Pre" heading of the table.
constexpr int LarghezzaTotali = 500;
const QColor ColoreBarre("#e07b39");
const QColor ColoreAttese("#c0392b");

} // namespace

Ambate_numeriCaldi::Ambate_numeriCaldi(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                                       platform::Guida& guida, QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione), dialoghi_(dialoghi), guida_(guida) {
    auto* layout = platform::CorniceStrumento(*this, "Ambate_numeriCaldi",
                                              "Presenze dei 90 numeri (Numeri caldi )", FoglioClassifiche());
    platform::SegnaNomeBreve(*this, "Numeri caldi");

    session::RegoleIntervallo regole;
    regole.posizione = session::PosizioneEstrazione::Diretta;
    regole.data = session::RicercaData::TutteLeEstrazioni;
    regole.indiceMassimo = session::LimiteIndice::NumeroEstrazioni;
    regole.calcoloSuRichiesta = true;
    // intervallo_ must exist before CreaComandi, which hands it the start and end bars and the
    // wheel strip; apri is called only after that.
    intervallo_ = new session::ControlliIntervallo(applicazione_, dialoghi_, regole, this);

    schede_ = new QTabWidget;
    schede_->setObjectName("SSTab1");
    schede_->addTab(CreaTabella(), "Tabella");
    schede_->addTab(CreaGrafico(), "Grafico");

    layout->addWidget(CreaComandi());
    layout->addWidget(schede_, 1);

    intervallo_->apri();
    platform::DimensionaPerLoSchermo(*this, QSize(1120, 860));
    // The first computation needs every widget built above, since it fills fgT_ and reads comboR_,
    // posizione_ and check1_.
    Elabora();
}

QWidget* Ambate_numeriCaldi::CreaTabella() {
    fgT_ = new platform::Griglia;
    fgT_->setObjectName("FgT");
    PreparaTabellaClassifica(*fgT_, "Pre", LarghezzaTotali);
    return SchedaTabellaClassifica(fgT_, "Presenze di ogni numero nell'intervallo, dal più frequente");
}

QWidget* Ambate_numeriCaldi::CreaGrafico() {
    auto* scheda = new QWidget;
    auto* layout = new QVBoxLayout(scheda);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);

    comboR_ = new QComboBox;
    comboR_->setObjectName("ComboR");
    // The item order matters: indices 0 to NumeroRuote-1 are the wheels, then SEL and TUT, because
    // AggiornaGrafico uses currentIndex directly as the group index into presenze_ and compares it
    // with GruppoSelezionate and GruppoTutte.
    for (int w = 0; w < model::NumeroRuote; ++w) {
        comboR_->addItem(platform::Testo(model::SigleRuote[static_cast<std::size_t>(w)]));
    }
    comboR_->addItem("SEL");
    comboR_->addItem("TUT");
    comboR_->setToolTip("La ruota del grafico; SEL le ruote segnate, TUT le dieci ruote da Bari a Venezia");
    // activated fires only on a user choice, and only redraws from the stored result.
    connect(comboR_, &QComboBox::activated, this, [this] { AggiornaGrafico(); });
    lblAttese_ = platform::Etichetta({}, "Didascalia", "LblAttese");
    lblAttese_->setWordWrap(true);

    auto* testata = new QHBoxLayout;
    testata->setSpacing(8);
    testata->addWidget(platform::Etichetta("Ruota", "Titolo"));
    testata->addWidget(comboR_);
    testata->addSpacing(16);
    testata->addWidget(lblAttese_, 1);
    layout->addLayout(testata);

    barre_ = new QBarSet("Presenze");
    barre_->setColor(ColoreBarre);
    barre_->setBorderColor(ColoreBarre.darker(120));
    // Placeholder heights for the 90 bars; AggiornaGrafico replaces them all.
    for (int n = 1; n <= 90; ++n) {
        barre_->append(0);
    }
    auto* serie = new QBarSeries;
    serie->append(barre_);
    serie->setBarWidth(0.8);
    lineaAttese_ = new QLineSeries;
    lineaAttese_->setName("Presenze attese con estrazioni eque");
    lineaAttese_->setPen(QPen(ColoreAttese, 2, Qt::DashLine));
    chart_ = new QChart;
    chart_->addSeries(serie);
    chart_->addSeries(lineaAttese_);
    chart_->legend()->setAlignment(Qt::AlignTop);
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setBackgroundRoundness(0);
    chart_->setMargins(QMargins(6, 6, 6, 6));
    // The bars stand at 0..89: every fifth number is named under its bar, with a line up the chart.
    auto* asseNumeri = new QCategoryAxis;
    asseNumeri->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Bar i stands for number i+1, so the half-unit margins centre the first and last bars.
    asseNumeri->setRange(-0.5, 89.5);
    asseNumeri->append("1", 0);
    for (int n = 5; n <= 90; n += 5) {
        // Number n is labelled at position n-1: 5 at 4, 45 at 44, 90 at 89.
        asseNumeri->append(QString::number(n), n - 1);
    }
    asseNumeri->setTitleText("Numero");
    asseValori_ = new QValueAxis;
    // Presences are whole counts, so the labels show no decimals.
    asseValori_->setLabelFormat("%d");
    asseValori_->setTitleText("Presenze");
    chart_->addAxis(asseNumeri, Qt::AlignBottom);
    chart_->addAxis(asseValori_, Qt::AlignLeft);
    // Both series share the same two axes, so the expected-value line is read on the same scale as
    // the bar heights.
    for (QAbstractSeries* s :
         {static_cast<QAbstractSeries*>(serie), static_cast<QAbstractSeries*>(lineaAttese_)}) {
        s->attachAxis(asseNumeri);
        s->attachAxis(asseValori_);
    }
    // The hover index is the bar position, so the number is indice + 1; the height is read from
    // barre_ at that moment, so the tooltip follows the group currently drawn.
    connect(barre_, &QBarSet::hovered, this, [this](bool sopra, int indice) {
        if (sopra) {
            QToolTip::showText(
                QCursor::pos(),
                QStringLiteral("Numero %1: %2 presenze").arg(indice + 1).arg(barre_->at(indice)));
        } else {
            QToolTip::hideText();
        }
    });

    auto* vista = new platform::VistaGrafico(chart_);
    // Kept as a plain widget because it is used only to label the chart with the group name in
    // AggiornaGrafico.
    vista_ = vista;
    vista->setObjectName("GraficoPresenze");
    vista->setRenderHint(QPainter::Antialiasing);
    vista->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    vista->setMinimumHeight(300);
    layout->addWidget(vista, 1);
    return scheda;
}

QWidget* Ambate_numeriCaldi::CreaComandi() {
    auto* riquadro = platform::Riquadro();
    auto* griglia = platform::GrigliaDelRiquadro(*riquadro, 10);

    // The strip and the "Tutte"/"Nessuna" labels are handed to intervallo_ by setRuote at the end
    // of this method.
    fgR_ = CreaStrisciaRuote();
    auto* label11 = EtichettaTutte();
    auto* label6 = EtichettaNessuna();
    check1_ = new QCheckBox("Ordinamento crescente");
    check1_->setObjectName("Check1");

    auto* command1 = new QPushButton("ELABORA");
    command1->setObjectName("Command1");
    connect(command1, &QPushButton::clicked, this, &Ambate_numeriCaldi::Elabora);
    auto* aiuto = platform::PulsanteFigura("CmdHelp", Figura::Aiuto, "Guida");
    connect(aiuto, &QToolButton::clicked, this, [this] { guida_.apri(ArgomentoGuida); });

    auto* riga1 = new QHBoxLayout;
    riga1->setSpacing(6);
    riga1->addWidget(platform::Etichetta("Ruote", "Titolo"));
    riga1->addWidget(label11);
    riga1->addWidget(label6);
    riga1->addWidget(fgR_);
    riga1->addSpacing(18);
    riga1->addWidget(check1_);
    riga1->addSpacing(18);
    riga1->addWidget(platform::Etichetta("Ultime", "Didascalia"));
    // One button for each length in Lunghezze; each lambda captures its own length by value.
    for (int i = 0; i < 4; ++i) {
        const int lunghezza = Lunghezze[i];
        auto* pulsante = new QPushButton(QString::number(lunghezza));
        pulsante->setObjectName(QStringLiteral("Command2_%1").arg(i));
        pulsante->setToolTip(
            QStringLiteral("Le ultime %1 estrazioni fino all'estrazione finale").arg(lunghezza));
        connect(pulsante, &QPushButton::clicked, this, [this, lunghezza] { UltimeEstrazioni(lunghezza); });
        riga1->addWidget(pulsante);
    }
    riga1->addStretch(1);
    riga1->addWidget(command1);
    riga1->addWidget(aiuto);
    griglia->addLayout(riga1, 0, 0, 1, 7);

    const session::ControlliBarra inizio =
        session::CreaBarra({"HsInizio", "LabelInizio", "Command14", "Command15", "Command16", "Command17"},
                           "Estrazione iniziale", 260);
    const session::ControlliBarra fine = session::CreaBarra(
        {"HsFine", "LabelFine", "Command12", "Command9", "Command10", "Command13"}, "Estrazione finale", 260);
    session::DisponiBarra(*griglia, 1, "Estrazione iniziale", inizio);
    session::DisponiBarra(*griglia, 2, "Estrazione finale", fine);
    intervallo_->setInizio(inizio);
    // Kept so UltimeEstrazioni can move the start bar.
    hsInizio_ = inizio.barra;
    posizione_ = session::CreaSceltaPosizione();
    // A new position changes the counts themselves, not only the chart, so it triggers a full
    // recomputation.
    connect(posizione_, &QComboBox::currentIndexChanged, this, &Ambate_numeriCaldi::Elabora);
    griglia->addWidget(platform::Etichetta("Posizione", "Titolo"), 1, 7);
    griglia->addWidget(posizione_, 1, 8);
    intervallo_->setFine(fine);
    griglia->setColumnStretch(2, 1);
    intervallo_->setRuote(label11, label6, fgR_);
    return riquadro;
}

void Ambate_numeriCaldi::Elabora() {
    const std::array<bool, 11> segnate = session::RuoteScelte(*fgR_);
    // RicavaPresenzeNumeri reads the wheels from the application's filters, not from the strip, so
    // the marks must be copied first.
    std::copy(segnate.begin(), segnate.end(), applicazione_.filtri.RuoteSelezionate.begin());
    RicavaPresenzeNumeri();
}

void Ambate_numeriCaldi::RicavaPresenzeNumeri() {
    ParametriPresenze p;
    p.EstrazioneInizio = intervallo_->inizio();
    p.EstrazioneFine = intervallo_->fine();
    // copy_n takes only the first NumeroRuote entries of the filter array.
    std::copy_n(applicazione_.filtri.RuoteSelezionate.begin(), model::NumeroRuote,
                p.RuoteSelezionate.begin());
    // The position is this window's own choice: no other window counts by it.
    p.PosizioniSelezionate = model::PosizioniDi(session::PosizioneScelta(*posizione_));
    // Without an archive both results become zero-filled, so the table and chart show zeros
    // instead of stale values.
    presenze_ = applicazione_.HaArchivio() ? tools::RicavaPresenzeNumeri(applicazione_.archivio(), p)
                                           : ValoriGruppi{};
    attese_ = applicazione_.HaArchivio() ? tools::PresenzeAttese(applicazione_.archivio(), p)
                                         : std::array<double, NumeroGruppi>{};
    intervallo_->segnaIntervallo();
    // check1_ reverses the ranking to ascending; every number is shown.
    RiempiTabellaClassifica(*fgT_,
                            TestoTabellaClassifica(presenze_, check1_->isChecked(), "Pre", TuttiINumeri()));
    AggiornaGrafico();
}

void Ambate_numeriCaldi::AggiornaGrafico() {
    const int gruppo = comboR_->currentIndex();
    platform::SegnaSoggetto(*vista_, NomeGruppo(gruppo));
    // The group's values are indexed by number, 1 to 90, and number n goes to bar n-1.
    const Valori& valori = presenze_[static_cast<std::size_t>(gruppo)];
    const double attesa = attese_[static_cast<std::size_t>(gruppo)];
    QList<qreal> altezze;
    for (int n = 1; n <= 90; ++n) {
        altezze << valori[static_cast<std::size_t>(n)];
    }
    // All old heights are removed and the new list is appended in one call.
    barre_->remove(0, barre_->count());
    barre_->append(altezze);
    // A horizontal line across the whole axis range at the expected value.
    lineaAttese_->replace(QList<QPointF>{{-0.5, attesa}, {89.5, attesa}});
    const double massimo = std::max(*std::max_element(altezze.begin(), altezze.end()), attesa);
    // The top is the larger of the highest bar and the line, plus 5%, and never below 5. For
    // example, a highest bar of 40 over an expected value of 33.3 gives 42, which applyNiceNumbers
    // may then round outward.
    asseValori_->setRange(0, std::max(5.0, massimo * 1.05));
    asseValori_->applyNiceNumbers();

    QString dove;
    if (gruppo == GruppoSelezionate) {
        dove = "sulle ruote segnate";
    } else if (gruppo == GruppoTutte) {
        dove = "sulle dieci ruote da Bari a Venezia";
    } else {
        dove = "su " + platform::Testo(model::NomiRuote[static_cast<std::size_t>(gruppo)]);
    }
    // Position index 0 counts all five numbers of each draw; any single position counts one number
    // per draw, and this feeds the "%3 numeri su 90" in the label.
    const auto estratti = session::PosizioneScelta(*posizione_) == 0 ? 5 : 1;
    lblAttese_->setText(
        QStringLiteral("Linea rossa: %1 presenze, quante ne dà il caso in media a ogni numero %2 "
                       "(%3 numeri su 90 a ogni estrazione). Un numero sopra la linea non ha "
                       "per questo più probabilità di uscire.")
            .arg(platform::Decimale(attesa, 1), dove)
            .arg(estratti));
}

void Ambate_numeriCaldi::UltimeEstrazioni(int lunghezza) {
    // The start becomes fine - lunghezza + 1, clamped to draw 1. For example, end 1000 with 90
    // gives 911, which covers 911..1000, exactly 90 draws; end 50 with 90 gives 1.
    hsInizio_->setValue(std::max(1, intervallo_->fine() - lunghezza + 1));
    // Recomputes, reading the new start back through intervallo_->inizio().
    Elabora();
}

} // namespace tools
