/*
 * A window showing how long each number has gone undrawn on each wheel. It has three tabs: a
 * ranking table, a chart of the 30 most delayed numbers on one wheel, and a grid of the three most
 * delayed numbers per wheel. Elabora copies the ticked wheels into the shared filters;
 * RicavaRitardi then computes ritardiNumeri_ from the archive, and RicavaDati1 and RicavaDati2
 * derive the chart and the grid from it, so this order is required. Recomputation runs when the
 * interval's end draw changes, when the position changes and when ELABORA is pressed.
 */
#include "tools/Ambate_10PiuRitardati.h"

#include "model/Colori.h"
#include "model/Errore.h"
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
#include "session/RigaCaso.h"
#include "session/SceltaPosizione.h"
#include "tools/PartiClassifica.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

using platform::Figura;

// Barre is the number of chart bars. It sizes the txtRR_ boxes and the indexing of grafico_.barre.
constexpr int Barre = 30;
constexpr model::Colore ColoreValori{128, 255, 128};
constexpr model::Colore FasciaPari{192, 255, 192};
constexpr model::Colore BarraPari{0, 192, 0};
constexpr model::Colore BarraDispari{120, 160, 230};
const QColor ColoreBarre("#3b73b9");
const QColor ColoreBarraScelta("#e07b39");

QString Sigla(int ruota) {
    return platform::Testo(model::SigleRuote[static_cast<std::size_t>(ruota)]);
}

} // namespace

Ambate_10PiuRitardati::Ambate_10PiuRitardati(session::Applicazione& applicazione,
                                             platform::Dialoghi& dialoghi, platform::Guida& guida,
                                             QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione), dialoghi_(dialoghi), guida_(guida) {
    auto* layout =
        platform::CorniceStrumento(*this, "Ambate_10PiuRitardati", "Ritardi dei numeri", FoglioClassifiche());

    // The interval controls search by direct draw position over all draws, with the index capped
    // at the archive's draw count.
    session::RegoleIntervallo regole;
    regole.posizione = session::PosizioneEstrazione::Diretta;
    regole.data = session::RicercaData::TutteLeEstrazioni;
    regole.indiceMassimo = session::LimiteIndice::NumeroEstrazioni;
    intervallo_ = new session::ControlliIntervallo(applicazione_, dialoghi_, regole, this);

    schede_ = new QTabWidget;
    schede_->setObjectName("SSTab1");
    schede_->addTab(CreaTabella(), "Tabella");
    schede_->addTab(CreaGrafico(), "Grafico ruota");
    schede_->addTab(CreaGraficoTutte(), "Grafico tutte");

    // The command row is built after the tabs, and it wires the end-draw bar and the wheel strip
    // into intervallo_.
    layout->addWidget(CreaComandi());
    layout->addWidget(schede_, 1);

    schede_->setCurrentIndex(0);
    // fineCambiato is connected only after apri(). The first computation comes from the explicit
    // Elabora call at the end, once every widget exists.
    intervallo_->apri();
    connect(intervallo_, &session::ControlliIntervallo::fineCambiato, this, &Ambate_10PiuRitardati::Elabora);
    platform::DimensionaPerLoSchermo(*this, QSize(1120, 880));
    Elabora();
}

QWidget* Ambate_10PiuRitardati::CreaComandi() {
    auto* riquadro = platform::Riquadro();
    auto* griglia = platform::GrigliaDelRiquadro(*riquadro, 10);

    fgR_ = CreaStrisciaRuote();
    auto* label11 = EtichettaTutte();
    auto* label6 = EtichettaNessuna();

    check1_ = new QCheckBox("Ordinamento crescente");
    check1_->setObjectName("Check1");
    check2_ = new QCheckBox("Solo numeri selezionati");
    check2_->setObjectName("Check2");
    numeri_ = new QLineEdit;
    numeri_->setObjectName("TxtNumeri");
    numeri_->setPlaceholderText("es. 5, 12, 90");
    numeri_->setToolTip("I numeri da mostrare nella tabella quando \"Solo numeri selezionati\" è spuntato");
    numeri_->setFixedWidth(150);

    auto* command1 = new QPushButton("ELABORA");
    command1->setObjectName("Command1");
    connect(command1, &QPushButton::clicked, this, &Ambate_10PiuRitardati::Elabora);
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
    riga1->addSpacing(12);
    riga1->addWidget(check2_);
    riga1->addWidget(numeri_);
    riga1->addStretch(1);
    riga1->addWidget(command1);
    riga1->addWidget(aiuto);
    griglia->addLayout(riga1, 0, 0, 1, -1);

    const session::ControlliBarra c = session::CreaBarra(
        {"HsFine", "LabelFine", nullptr, "CmdRff2", "CmdRN2", "CmdRD2"}, "Estrazione finale", 260);
    session::DisponiBarra(*griglia, 1, "Estrazione finale", c);
    griglia->setColumnStretch(1, 1);
    posizione_ = session::CreaSceltaPosizione();
    // Changing the position recomputes everything, not just the chart.
    connect(posizione_, &QComboBox::currentIndexChanged, this, &Ambate_10PiuRitardati::Elabora);
    griglia->addWidget(platform::Etichetta("Posizione", "Titolo"), 1, 6);
    griglia->addWidget(posizione_, 1, 7);
    intervallo_->setFine(c);
    intervallo_->setRuote(label11, label6, fgR_);
    return riquadro;
}

QWidget* Ambate_10PiuRitardati::CreaTabella() {
    fgT_ = new platform::Griglia;
    fgT_->setObjectName("FgT");
    PreparaTabellaClassifica(*fgT_, "Rit");
    fgT_->setToolTip(fgT_->toolTip() + "\n" + session::SpiegazioneRarita);
    QWidget* scheda = SchedaTabellaClassifica(fgT_, "Ritardo attuale di ogni numero, dal più ritardato");
    caso_ = session::EtichettaCaso();
    scheda->layout()->addWidget(caso_);
    return scheda;
}

QWidget* Ambate_10PiuRitardati::CreaGrafico() {
    auto* scheda = new QWidget;
    auto* layout = new QVBoxLayout(scheda);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);

    comboR_ = new QComboBox;
    comboR_->setObjectName("ComboR");
    for (int w = 0; w < model::NumeroRuote; ++w) {
        comboR_->addItem(Sigla(w));
    }
    comboR_->setCurrentIndex(0);
    // Choosing another wheel only redraws the chart from the delays already computed; it does not
    // recompute them.
    connect(comboR_, &QComboBox::activated, this, [this] { RicavaDati1(); });

    lblNumero_ = platform::Etichetta({}, "Valore", "LblNumero");
    lblDataVal_ = platform::Etichetta({}, "Valore", "lblDataVal");
    auto* scelta = new QGridLayout;
    scelta->setHorizontalSpacing(8);
    scelta->setVerticalSpacing(2);
    auto* didascalia = platform::Etichetta("Numero        Ritardo", "Didascalia");
    didascalia->setToolTip("Clic su una barra del grafico per leggerne numero e ritardo");
    scelta->addWidget(didascalia, 0, 0, 1, 2);
    scelta->addWidget(lblNumero_, 1, 0);
    scelta->addWidget(lblDataVal_, 1, 1);

    auto* testata = new QHBoxLayout;
    testata->setSpacing(8);
    testata->addWidget(platform::Etichetta("Ruota", "Titolo"));
    testata->addWidget(comboR_);
    testata->addSpacing(16);
    testata->addWidget(platform::Etichetta("I 30 numeri più ritardati", "Titolo"));
    testata->addStretch(1);
    testata->addLayout(scelta);
    layout->addLayout(testata);

    barre_ = new QBarSet("Ritardo");
    barre_->setColor(ColoreBarre);
    barre_->setBorderColor(ColoreBarre.darker(120));
    barre_->setSelectedColor(ColoreBarraScelta);
    // The 30 bars are created once at zero, so RicavaDati1 can replace their values by index.
    for (int i = 0; i < Barre; ++i) {
        barre_->append(0);
    }
    auto* serie = new QBarSeries;
    serie->append(barre_);
    serie->setBarWidth(0.7);
    chart_ = new QChart;
    chart_->addSeries(serie);
    chart_->legend()->hide();
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setBackgroundRoundness(0);
    chart_->setMargins(QMargins(6, 34, 6, 6));
    asseNumeri_ = new QBarCategoryAxis;
    asseNumeri_->setTitleText("Numero");
    asseRitardi_ = new QValueAxis;
    asseRitardi_->setLabelFormat("%d");
    asseRitardi_->setTitleText("Ritardo");
    asseRitardi_->setTickType(QValueAxis::TicksDynamic);
    asseRitardi_->setTickAnchor(0);
    chart_->addAxis(asseNumeri_, Qt::AlignBottom);
    chart_->addAxis(asseRitardi_, Qt::AlignLeft);
    serie->attachAxis(asseNumeri_);
    serie->attachAxis(asseRitardi_);
    connect(barre_, &QBarSet::clicked, this, &Ambate_10PiuRitardati::BarraCliccata);

    vista_ = new platform::VistaGrafico(chart_);
    vista_->setObjectName("MSChart1");
    vista_->setRenderHint(QPainter::Antialiasing);
    // A change of wheel moves the axis labels: repainting only what changed would leave pieces of the old
    // ones beside the new.
    vista_->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    vista_->setMinimumHeight(360);
    // Each bar gets a read-only box laid over the chart showing its value. The boxes are children
    // of the view and are placed by PosizionaValori.
    for (int i = 0; i < Barre; ++i) {
        auto* box = new QLineEdit(vista_);
        box->setObjectName(QStringLiteral("TxtRR_%1").arg(i + 1));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignCenter);
        box->setFrame(false);
        box->setStyleSheet(QStringLiteral("background: rgb(%1,%2,%3); border: 1px solid #7fbf7f; padding: 0;"
                                          " font-weight: 600;")
                               .arg(ColoreValori.r)
                               .arg(ColoreValori.g)
                               .arg(ColoreValori.b));
        txtRR_[static_cast<std::size_t>(i)] = box;
    }
    // The boxes follow the plot area whenever it moves, as on a resize or when new axis labels
    // change its width.
    connect(chart_, &QChart::plotAreaChanged, this, [this] { PosizionaValori(); });
    layout->addWidget(vista_, 1);
    return scheda;
}

QWidget* Ambate_10PiuRitardati::CreaGraficoTutte() {
    auto* scheda = new QWidget;
    auto* layout = new QVBoxLayout(scheda);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);
    layout->addWidget(platform::Etichetta("I tre numeri più ritardati di ogni ruota", "Titolo"));

    fg10R_ = new platform::Griglia;
    platform::SegnaSoggetto(*fg10R_, QStringLiteral("i tre più ritardati di ogni ruota"));
    fg10R_->setObjectName("Fg10R");
    fg10R_->setFormato("Ruota |Num|Rit");
    fg10R_->setRighe(34);
    fg10R_->setLarghezzaColonna(0, 70 * 15);
    fg10R_->setLarghezzaColonna(1, 60 * 15);
    fg10R_->setLarghezzaColonna(2, 420 * 15);
    for (int c = 0; c < 3; ++c) {
        fg10R_->setAllineamentoColonna(c, Qt::AlignCenter);
    }
    fg10R_->setAllineamentoColonna(2, Qt::AlignLeft | Qt::AlignVCenter);
    fg10R_->setGrassetto(0, 0, 0, 2, true);
    fg10R_->setUnisciColonna(0, true);
    fg10R_->verticalHeader()->setDefaultSectionSize(19);
    fg10R_->setFixedWidth(70 + 60 + 420 + 22);

    auto* riga = new QHBoxLayout;
    riga->addWidget(fg10R_);
    riga->addStretch(1);
    layout->addLayout(riga, 1);
    return scheda;
}

void Ambate_10PiuRitardati::Elabora() {
    // The ticked wheels go into the shared filters first, because RicavaRitardi reads them from
    // there.
    const std::array<bool, 11> segnate = session::RuoteScelte(*fgR_);
    std::copy(segnate.begin(), segnate.end(), applicazione_.filtri.RuoteSelezionate.begin());
    RicavaRitardi();
    RicavaDati1();
    RicavaDati2();
}

// Shows every number unless "Solo numeri selezionati" is ticked. A valid list is also saved to the
// shared filters. A list that fails to parse unticks the box and warns the user, and the table
// then shows every number.
std::array<bool, 100> Ambate_10PiuRitardati::NumeriMostrati() {
    if (!check2_->isChecked()) {
        return TuttiINumeri();
    }
    try {
        const std::array<bool, 100> scelti = LeggiFiltroNumeri(numeri_->text().toStdString());
        applicazione_.filtri.NumeriSelezionati = scelti;
        return scelti;
    } catch (const model::Errore& e) {
        check2_->setChecked(false);
        dialoghi_.messaggio(QString::fromStdString(e.what()) + "\nLa tabella mostra tutti i numeri.",
                            "Solo numeri selezionati", platform::Icona::Esclamazione);
        return TuttiINumeri();
    }
}

void Ambate_10PiuRitardati::RicavaRitardi() {
    const std::array<bool, 100> mostrati = NumeriMostrati();
    ParametriRitardi p;
    p.EstrazioneFine = intervallo_->fine();
    // Only the first NumeroRuote flags are copied into the parameters.
    std::copy_n(applicazione_.filtri.RuoteSelezionate.begin(), model::NumeroRuote,
                p.RuoteSelezionate.begin());
    // The position is this window's own choice: no other window counts by it.
    p.PosizioniSelezionate = model::PosizioniDi(session::PosizioneScelta(*posizione_));
    // With no archive the delays are empty, and the table, chart and grid are filled from empty
    // values.
    ritardiNumeri_ =
        applicazione_.HaArchivio() ? tools::RicavaRitardi(applicazione_.archivio(), p) : ValoriGruppi{};
    RiempiTabellaClassifica(*fgT_,
                            TestoTabellaClassifica(ritardiNumeri_, check1_->isChecked(), "Rit", mostrati));
    ScriviRigaCaso(p);
}

void Ambate_10PiuRitardati::ScriviRigaCaso(const ParametriRitardi& p) {
    // The 90 numbers of every wheel drawn up to the end draw (a wheel never drawn has every delay 0).
    model::RitardoPiuAlto alto{-1, {}};
    std::int64_t seguiti = 0;
    for (int w = 0; w < model::NumeroRuote; ++w) {
        const Valori& v = ritardiNumeri_[static_cast<std::size_t>(w)];
        // The search starts past index 0, so the index of the maximum is the number itself: a
        // maximum at index 37 reads "(il 37)".
        const auto piuAlto = std::max_element(v.begin() + 1, v.end());
        // A wheel whose delays are all 0 is skipped, so it adds neither its 90 numbers nor a
        // candidate for the highest delay.
        if (*piuAlto == 0) {
            continue;
        }
        seguiti += 90;
        // Using a strict comparison keeps the first wheel in order when two wheels tie on the
        // highest delay.
        if (*piuAlto > alto.Ritardo) {
            alto = {*piuAlto, std::string(model::NomiRuote[static_cast<std::size_t>(w)]) + " (il " +
                                  std::to_string(piuAlto - v.begin()) + ")"};
        }
    }
    const model::ElementiSeguiti numeri[] = {{ProbabilitaGruppoRitardi(p, 0), seguiti}};
    // The draw count is the end draw, capped at the archive's draw count.
    const int estrazioni = applicazione_.HaArchivio()
                               ? std::min<int>(p.EstrazioneFine, applicazione_.archivio().NumeroEstrazioni)
                               : 0;
    session::ScriviRigaCaso(*caso_, numeri, estrazioni, alto);
}

void Ambate_10PiuRitardati::RicavaDati1() {
    grafico_ = tools::RicavaDati1(ritardiNumeri_, comboR_->currentIndex());
    platform::SegnaSoggetto(*vista_, NomeGruppo(comboR_->currentIndex()));
    QStringList numeri;
    for (int i = 0; i < Barre; ++i) {
        const Voce& v = grafico_.barre[static_cast<std::size_t>(i)];
        barre_->replace(i, v.valore);
        numeri << QString::number(v.numero);
        txtRR_[static_cast<std::size_t>(i)]->setText(QString::number(v.valore));
    }
    barre_->deselectAllBars();
    // The axis categories are replaced only when the numbers differ from the ones shown.
    if (asseNumeri_->categories() != numeri) {
        asseNumeri_->setCategories(numeri);
    }
    // At most eight parts, of a whole number of draws.
    const int passo = static_cast<int>(std::max(1.0, platform::PassoTondo(grafico_.massimo, 8)));
    // The top of the axis rounds the maximum up to a whole step: a maximum of 57 with a step of 10
    // gives 60. A maximum of 0 counts as 1, so the axis still spans one step.
    const int cima = (std::max(grafico_.massimo, 1) + passo - 1) / passo * passo;
    asseRitardi_->setTickInterval(passo);
    asseRitardi_->setRange(0, cima);
    lblNumero_->clear();
    lblDataVal_->clear();
    PosizionaValori();
}

void Ambate_10PiuRitardati::PosizionaValori() {
    const QRectF area = chart_->plotArea();
    // Before the chart has been laid out the plot area has no width, so there is nothing to place
    // yet.
    if (area.width() <= 0) {
        return;
    }
    // The chart fills the view's scene from its origin: chart coordinates are viewport coordinates.
    const QPoint origine = vista_->viewport()->geometry().topLeft();
    const double passo = area.width() / Barre;
    // Each box is the bar slot less 2 pixels, kept between 14 and 40 pixels wide.
    const int larghezza = std::clamp(static_cast<int>(passo) - 2, 14, 40);
    const int altezza = 20;
    for (int i = 0; i < Barre; ++i) {
        // Each box is centred over its bar, 16 pixels above the top of the plot area.
        const QPointF centro = chart_->mapToScene(QPointF(area.left() + (i + 0.5) * passo, area.top() - 16));
        txtRR_[static_cast<std::size_t>(i)]->setGeometry(
            origine.x() + static_cast<int>(centro.x()) - larghezza / 2,
            origine.y() + static_cast<int>(centro.y()) - altezza / 2, larghezza, altezza);
    }
}

void Ambate_10PiuRitardati::BarraCliccata(int indice) {
    // Clicks outside the 30 bars are ignored.
    if (indice < 0 || indice >= Barre) {
        return;
    }
    const Voce& v = grafico_.barre[static_cast<std::size_t>(indice)];
    lblNumero_->setText(QString::number(v.numero));
    lblDataVal_->setText(QString::number(v.valore));
    barre_->deselectAllBars();
    barre_->selectBar(indice);
}

void Ambate_10PiuRitardati::RicavaDati2() {
    const TreRitardati tre = tools::RicavaDati2(ritardiNumeri_);
    platform::Griglia::Modifica blocco(*fg10R_);
    for (int w = 0; w < model::NumeroRuote; ++w) {
        for (int k = 0; k < 3; ++k) {
            // Row 0 is the header. Wheel w fills three rows from 3w + 1: wheel 0 fills rows 1–3
            // and wheel 1 fills rows 4–6.
            const int r = 3 * w + k + 1;
            const Voce& v = tre.ruote[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)];
            // Even wheels get green bars and a shaded band; odd wheels get blue bars and no band.
            const bool pari = w % 2 == 0;
            fg10R_->setTesto(r, 0, Sigla(w));
            fg10R_->setTesto(r, 1, QString::number(v.numero));
            fg10R_->setTesto(r, 2, QString::number(v.valore));
            // Each bar's length is the delay's share of the largest delay in the grid.
            fg10R_->setBarra(r, 2, Riempimento(v.valore, tre.massimo), pari ? BarraPari : BarraDispari);
            if (pari) {
                fg10R_->setSfondo(r, 0, r, 2, FasciaPari);
            }
        }
    }
    // The code and number columns of the data rows are made bold.
    fg10R_->setGrassetto(1, 0, 33, 1, true);
}

} // namespace tools
