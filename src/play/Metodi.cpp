/*
 * Builds the methods window. The user picks a rule that points to one number after each draw, then
 * the wheels, the colpi and a span of draws, and every change reruns the check. Verifica reads
 * these choices and the prize table, gets the outcome from AmbateRegola and VerificaMetodo, and
 * hands it to Mostra. Mostra spreads it over the cases grid, the summary, the prediction and the
 * balance chart, while Svuota blanks the same places and shows a message. The last outcome is kept
 * in verificato_, which double clicks, copy and print read, so they work on the check that is on
 * screen.
 */
#include "play/Metodi.h"

#include "model/Colori.h"
#include "model/Testo.h"
#include "platform/Cornice.h"
#include "platform/Dialoghi.h"
#include "platform/Figure.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "platform/Stampante.h"
#include "platform/Stile.h"
#include "platform/VistaGrafico.h"
#include "play/GiocateSalvate.h"
#include "play/PartiGioco.h"
#include "session/Applicazione.h"
#include "session/BarraIntervallo.h"
#include "session/ControlliIntervallo.h"
#include "session/GriglieScelta.h"

#include <QChart>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace play {

namespace {

// Columns of the cases grid.
constexpr int ColonnaEsito = 4;

// Rules appended to the tool's own stylesheet. They match labels by object name or by the errore
// and segno properties.
const char* const FoglioMetodi = "QLabel#LblPrevisione { font-size: 40pt; font-weight: 700; color: #1f3b63; }"
                                 "QLabel#LblMessaggio { color: #3a4656; padding: 2px 2px; }"
                                 "QLabel#LblMessaggio[errore=\"true\"] { color: #b3261e; font-weight: 600; }"
                                 "QLabel[segno=\"meno\"] { color: #b3261e; }"
                                 "QLabel[segno=\"piu\"] { color: #1e7b34; }";

// The rows of the summary: the name, the object name of its value and, where chance gives a figure of its
// own, the object name of that.
struct Voce {
    const char* nome;
    const char* valore;
    // Null where chance has no figure of its own; CreaRiepilogo then leaves that row's third cell
    // empty and stores a null partner label.
    const char* caso;
};
// This order is the order of the summary rows and of voci_, which Mostra fills by index.
constexpr std::array<Voce, 8> Voci{{{"Casi", "LblCasi", nullptr},
                                    {"Vinti", "LblVinti", nullptr},
                                    {"Percentuale", "LblPercentuale", "LblPercentualeAttesa"},
                                    {"Ritardo massimo", "LblRitardoMassimo", nullptr},
                                    {"Ritardo attuale", "LblRitardoAttuale", nullptr},
                                    {"Spesa", "LblSpesa", nullptr},
                                    {"Vinto netto", "LblNetto", "LblNettoAtteso"},
                                    {"Saldo", "LblSaldo", "LblSaldoAtteso"}}};

// Items follow model::NomiRuote, so the current index is the wheel's index, which LeggiRegola
// passes on unchanged.
QComboBox* ComboRuote(const char* nome, const QString& suggerimento) {
    auto* combo = new QComboBox;
    combo->setObjectName(nome);
    combo->setToolTip(suggerimento);
    for (int w = 0; w < model::NumeroRuote; ++w) {
        combo->addItem(Testo(model::NomiRuote[static_cast<std::size_t>(w)]));
    }
    return combo;
}

QSpinBox* Intero(const char* nome, int minimo, int massimo, int valore, const QString& suggerimento) {
    auto* spin = new QSpinBox;
    spin->setObjectName(nome);
    spin->setRange(minimo, massimo);
    spin->setValue(valore);
    spin->setToolTip(suggerimento);
    return spin;
}

// Positions run from the first to the fifth number drawn on a wheel.
QSpinBox* Posizione(const char* nome, int valore) {
    auto* spin = Intero(nome, 1, 5, valore, "Posizione del numero sulla ruota: dal 1° al 5° estratto");
    spin->setSuffix("°");
    return spin;
}

// The codes of the chosen wheels in words: "Bari", "Bari e Napoli", "Bari, Napoli e Roma".
QString ElencoRuote(const std::array<bool, model::NumeroRuote>& ruote) {
    std::vector<std::string> nomi;
    for (int w = 0; w < model::NumeroRuote; ++w) {
        if (ruote[static_cast<std::size_t>(w)]) {
            nomi.emplace_back(model::NomiRuote[static_cast<std::size_t>(w)]);
        }
    }
    return Testo(model::Elenco(nomi));
}

// `d` indexes DateEstrazioni directly and is not checked, so it must be a draw of the archive.
QString Estrazione(const model::Archivio& archivio, int d) {
    return QString("%1 (%2)").arg(Migliaia(d), Testo(archivio.DateEstrazioni[static_cast<std::size_t>(d)]));
}

} // namespace

Metodi::Metodi(session::Applicazione& applicazione, platform::Dialoghi& dialoghi, platform::Guida& guida,
               platform::Stampante* stampante, QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione), dialoghi_(dialoghi), guida_(guida),
      stampanteSistema_(stampante == nullptr ? std::make_unique<platform::StampanteQt>(this) : nullptr),
      stampante_(stampante == nullptr ? stampanteSistema_.get() : stampante) {
    auto* layout = platform::CorniceStrumento(*this, "Metodi", "Metodi e loro verifica",
                                              platform::FoglioStrumento("Metodi") + FoglioMetodi);
    layout->setSpacing(8);

    // The span controls take their rules from these three settings; Verifica later turns the
    // chosen values into draw indices through intervallo_->estrazione.
    session::RegoleIntervallo regole;
    regole.posizione = session::PosizioneEstrazione::Diretta;
    regole.data = session::RicercaData::TutteLeEstrazioni;
    regole.indiceMassimo = session::LimiteIndice::NumeroEstrazioni;
    intervallo_ = new session::ControlliIntervallo(applicazione_, dialoghi_, regole, this);

    // Verifica, Svuota and Mostra all write here through ScriviRiepilogo, with the error flag set
    // only for failures.
    messaggio_ = platform::Etichetta({}, "Didascalia", "LblMessaggio");
    messaggio_->setWordWrap(true);

    fgCasi_ = new platform::Griglia;
    fgCasi_->setObjectName("FgCasi");
    QStringList colonne;
    for (const std::string& c : IntestazioneCasi()) {
        colonne << Testo(c);
    }
    fgCasi_->setFormato(colonne.join('|'));
    fgCasi_->setRighe(1);
    for (int c = 0; c < fgCasi_->colonne(); ++c) {
        fgCasi_->setAllineamentoColonna(c, Qt::AlignCenter);
    }
    fgCasi_->setToolTip("Verde: caso vinto, con il colpo della vincita; rosso: caso perso.\n"
                        "Doppio clic su un caso: la ricerca numeri della sua ambata sulle ruote giocate.");
    // Wide enough for the widest case, so that no column is ever cut.
    fgCasi_->setRighe(2);
    // Sample texts: column 2 gets a date and every other column five digits. adattaColonne sizes
    // the columns to them, and the sample row is then dropped.
    for (int c = 0; c < fgCasi_->colonne(); ++c) {
        fgCasi_->setTesto(1, c, c == 2 ? "00/00/0000" : "00000");
    }
    fgCasi_->adattaColonne();
    fgCasi_->setRighe(1);
    // The vertical bar is always shown, so its width, counted here, never takes space from the
    // columns.
    fgCasi_->setFixedWidth(2 * fgCasi_->frameWidth() + fgCasi_->verticalScrollBar()->sizeHint().width() +
                           fgCasi_->larghezzaColonne());
    fgCasi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fgCasi_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Row 0 is the header; CasoDoppioClic ignores it, as it ignores rows past the last case.
    connect(fgCasi_, &platform::Griglia::doppioClic, this, [this](int riga, int) { CasoDoppioClic(riga); });

    auto* copia =
        platform::PulsanteFigura("CmdCopia", platform::Figura::Copia, "Copia i casi e il riepilogo");
    auto* stampa = platform::PulsanteFigura("CmdStampa", platform::Figura::Stampa, "Stampa i casi");
    auto* aiuto = platform::PulsanteFigura("CmdGuida", platform::Figura::Aiuto, "Guida");
    connect(copia, &QToolButton::clicked, this, &Metodi::CopiaTabella);
    connect(stampa, &QToolButton::clicked, this, &Metodi::Stampa);
    connect(aiuto, &QToolButton::clicked, this, [this] { guida_.apri(ArgomentoGuida); });

    auto* casi = platform::Riquadro();
    auto* colonnaCasi = platform::ColonnaDelRiquadro(*casi);
    auto* titoloCasi = new QHBoxLayout;
    titoloCasi->addWidget(platform::Etichetta("Casi", "Titolo"));
    titoloCasi->addStretch(1);
    titoloCasi->addWidget(copia);
    titoloCasi->addWidget(stampa);
    titoloCasi->addWidget(aiuto);
    colonnaCasi->addLayout(titoloCasi);
    colonnaCasi->addWidget(fgCasi_, 1);

    auto* destra = new QVBoxLayout;
    destra->setSpacing(10);
    auto* sopra = new QHBoxLayout;
    sopra->setSpacing(10);
    sopra->addWidget(CreaRiepilogo(), 3);
    sopra->addWidget(CreaPrevisione(), 2);
    destra->addLayout(sopra);

    grafico_ = new QChart;
    grafico_->setAnimationOptions(QChart::NoAnimation);
    grafico_->setBackgroundRoundness(0);
    grafico_->setMargins(QMargins(4, 4, 4, 4));
    grafico_->legend()->setAlignment(Qt::AlignRight);
    saldo_ = new QLineSeries;
    saldo_->setName("Metodo");
    saldo_->setPen(QPen(QColor("#3b73b9"), 2));
    saldoCaso_ = new QLineSeries;
    saldoCaso_->setName("Il solo caso, in media");
    saldoCaso_->setPen(QPen(QColor("#e07b39"), 2, Qt::DashLine));
    grafico_->addSeries(saldo_);
    grafico_->addSeries(saldoCaso_);
    asseCasi_ = new QValueAxis;
    asseCasi_->setLabelFormat("%.0f");
    asseCasi_->setTitleText("Casi");
    asseEuro_ = new QValueAxis;
    asseEuro_->setLabelFormat("%.0f");
    // Dynamic ticks anchored at 0, so the ticks fall on multiples of the interval ScriviGrafico
    // sets.
    for (QValueAxis* asse : {asseCasi_, asseEuro_}) {
        asse->setTickType(QValueAxis::TicksDynamic);
        asse->setTickAnchor(0);
    }
    grafico_->addAxis(asseCasi_, Qt::AlignBottom);
    grafico_->addAxis(asseEuro_, Qt::AlignLeft);
    // Both series share the two axes, so the method and chance are drawn on one scale.
    for (QLineSeries* serie : {saldo_, saldoCaso_}) {
        serie->attachAxis(asseCasi_);
        serie->attachAxis(asseEuro_);
    }
    auto* vista = new platform::VistaGrafico(grafico_);
    vista->setObjectName("GraficoSaldo");
    vista->setRenderHint(QPainter::Antialiasing);
    vista->setMinimumHeight(160);
    auto* riquadroGrafico = platform::Riquadro();
    auto* colonnaGrafico = new QVBoxLayout(riquadroGrafico);
    colonnaGrafico->setContentsMargins(12, 10, 12, 6);
    colonnaGrafico->setSpacing(2);
    colonnaGrafico->addWidget(platform::Etichetta("Saldo lungo i casi (euro)", "Titolo"));
    colonnaGrafico->addWidget(vista, 1);
    destra->addWidget(riquadroGrafico, 1);

    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(10);
    corpo->addWidget(casi, 0);
    corpo->addLayout(destra, 1);

    layout->addWidget(CreaScelte());
    layout->addWidget(messaggio_);
    layout->addLayout(corpo, 1);

    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] { guida_.apri(ArgomentoGuida); });
    platform::DimensionaPerLoSchermo(*this, QSize(1140, 670));

    // Verifica needs every control built above, so the first check runs only here, and the signals
    // that rerun it are connected after it.
    intervallo_->apri();
    Verifica();
    // Every change of a choice checks the method again.
    connect(intervallo_, &session::ControlliIntervallo::inizioCambiato, this, &Metodi::Verifica);
    connect(intervallo_, &session::ControlliIntervallo::fineCambiato, this, &Metodi::Verifica);
    connect(tipo_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The stack pages were added in the combo's order, 0 for the sum and 1 for the late
        // number, so the same index shows the matching parameters.
        parametriRegola_->setCurrentIndex(i);
        Verifica();
    });
    for (QComboBox* c : {ruota1_, ruota2_, ruotaRitardatario_}) {
        connect(c, &QComboBox::currentIndexChanged, this, &Metodi::Verifica);
    }
    // Each of these spin boxes reruns the whole check on every value change.
    for (QSpinBox* s : {posizione1_, posizione2_, costante_, colpi_}) {
        connect(s, &QSpinBox::valueChanged, this, &Metodi::Verifica);
    }
    connect(fgR_, &platform::Griglia::cliccata, this, &Metodi::Verifica);
    // After the strip was coloured by the buttons' own handlers.
    for (const char* nome : {"Label11", "Label6"}) {
        connect(findChild<QToolButton*>(nome), &QToolButton::clicked, this, &Metodi::Verifica);
    }
}

Metodi::~Metodi() = default;

QWidget* Metodi::CreaScelte() {
    auto* riquadro = platform::Riquadro();
    auto* griglia = platform::GrigliaDelRiquadro(*riquadro);

    tipo_ = new QComboBox;
    tipo_->setObjectName("CmbTipo");
    // The item order matters: LeggiRegola reads index 1 as the late-number rule and any other
    // index as the sum.
    tipo_->addItems({"Somma di due numeri", "Ritardatario di una ruota"});
    tipo_->setToolTip("La regola che dopo ogni estrazione indica l'ambata da giocare");

    auto* somma = new QWidget;
    auto* rigaSomma = new QHBoxLayout(somma);
    rigaSomma->setContentsMargins(0, 0, 0, 0);
    rigaSomma->setSpacing(6);
    ruota1_ = ComboRuote("CmbRuota1", "Ruota del primo numero");
    posizione1_ = Posizione("SpinPosizione1", 1);
    ruota2_ = ComboRuote("CmbRuota2", "Ruota del secondo numero");
    posizione2_ = Posizione("SpinPosizione2", 2);
    costante_ = Intero("SpinCostante", 0, CostanteMassima, 0,
                       "Numero da aggiungere alla somma, da 0 a 89; oltre 90 si riparte da 1");
    rigaSomma->addWidget(ruota1_);
    rigaSomma->addWidget(posizione1_);
    rigaSomma->addWidget(platform::Etichetta("+", "Titolo"));
    rigaSomma->addWidget(ruota2_);
    rigaSomma->addWidget(posizione2_);
    rigaSomma->addWidget(platform::Etichetta("+ costante", "Titolo"));
    rigaSomma->addWidget(costante_);
    rigaSomma->addSpacing(8);
    rigaSomma->addWidget(platform::Etichetta("(somma sul cerchio dei 90: 91 è 1)", "Didascalia"));
    rigaSomma->addStretch(1);

    auto* ritardatario = new QWidget;
    auto* rigaRitardatario = new QHBoxLayout(ritardatario);
    rigaRitardatario->setContentsMargins(0, 0, 0, 0);
    rigaRitardatario->setSpacing(6);
    ruotaRitardatario_ =
        ComboRuote("CmbRuotaRitardatario", "La ruota di cui si gioca il numero più ritardato");
    rigaRitardatario->addWidget(platform::Etichetta("il numero più ritardato di", "Titolo"));
    rigaRitardatario->addWidget(ruotaRitardatario_);
    rigaRitardatario->addSpacing(8);
    rigaRitardatario->addWidget(platform::Etichetta(
        "(ritardi contati dalla prima estrazione dell'archivio; a parità, il numero minore)", "Didascalia"));
    rigaRitardatario->addStretch(1);

    parametriRegola_ = new QStackedWidget;
    parametriRegola_->setObjectName("StkRegola");
    parametriRegola_->addWidget(somma);
    parametriRegola_->addWidget(ritardatario);
    parametriRegola_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* riga0 = new QHBoxLayout;
    riga0->setSpacing(6);
    riga0->addWidget(tipo_);
    riga0->addSpacing(8);
    riga0->addWidget(parametriRegola_, 1);
    griglia->addWidget(platform::Etichetta("Metodo", "Titolo"), 0, 0);
    griglia->addLayout(riga0, 0, 1, 1, 6);

    auto* riga1 = new QHBoxLayout;
    riga1->setSpacing(6);
    // AggiungiRuote puts the wheels strip into riga1 and returns its grid. Verifica reads the
    // target wheels from that grid, and the constructor reruns the check on its clicks.
    fgR_ = AggiungiRuote(
        *riga1, this, "Le ruote su cui si gioca l'ambata: clic su una ruota per sceglierla o toglierla", {});
    colpi_ = Intero("SpinColpi", 1, MassimoColpiMetodo, ColpiMetodoPredefiniti,
                    "Per quante estrazioni dopo il caso si gioca l'ambata, fermandosi alla vincita");
    riga1->addSpacing(18);
    riga1->addWidget(platform::Etichetta("Colpi", "Titolo"));
    riga1->addWidget(colpi_);
    riga1->addStretch(1);
    griglia->addWidget(platform::Etichetta("Ruote", "Titolo"), 1, 0);
    griglia->addLayout(riga1, 1, 1, 1, 6);

    // Row 2 of the grid holds the start and end controls of intervallo_.
    session::DisponiInizioEFine(*griglia, 2, "Inizio", "Fine", *intervallo_, 300);
    return riquadro;
}

QWidget* Metodi::CreaRiepilogo() {
    auto* riquadro = platform::Riquadro();
    auto* griglia = new QGridLayout(riquadro);
    griglia->setContentsMargins(12, 10, 12, 10);
    griglia->setHorizontalSpacing(10);
    griglia->setVerticalSpacing(4);
    griglia->addWidget(platform::Etichetta("Riepilogo", "Titolo"), 0, 0);
    griglia->addWidget(platform::Etichetta("Metodo", "Didascalia"), 0, 1, Qt::AlignCenter);
    auto* caso = platform::Etichetta("Il solo caso", "Didascalia");
    caso->setToolTip("Che cosa dà il caso, in media, giocando lo stesso numero di volte un numero qualunque");
    griglia->addWidget(caso, 0, 2, Qt::AlignCenter);
    // Row 0 holds the headers, so Voci[i] goes to row i + 1. voci_ gets one pair per row, in Voci
    // order, with a null second where there is no chance column.
    for (std::size_t i = 0; i < Voci.size(); ++i) {
        const int riga = static_cast<int>(i) + 1;
        auto* valore = platform::Etichetta({}, "Valore", Voci[i].valore);
        valore->setMinimumWidth(120);
        QLabel* attesa = nullptr;
        griglia->addWidget(platform::Etichetta(Voci[i].nome, "Titolo"), riga, 0);
        griglia->addWidget(valore, riga, 1);
        if (Voci[i].caso != nullptr) {
            attesa = platform::Etichetta({}, "Valore", Voci[i].caso);
            attesa->setMinimumWidth(120);
            griglia->addWidget(attesa, riga, 2);
        }
        voci_.emplace_back(valore, attesa);
    }
    griglia->setColumnStretch(1, 1);
    griglia->setColumnStretch(2, 1);
    return riquadro;
}

QWidget* Metodi::CreaPrevisione() {
    auto* riquadro = platform::Riquadro();
    auto* colonna = platform::ColonnaDelRiquadro(*riquadro, 4);
    colonna->addWidget(platform::Etichetta("Previsione", "Titolo", "LblTitoloPrevisione"));
    previsione_ = new QLabel;
    previsione_->setObjectName("LblPrevisione");
    previsione_->setAlignment(Qt::AlignCenter);
    previsione_->setToolTip("L'ambata che il metodo indica all'estrazione finale");
    colonna->addWidget(previsione_, 1);
    previsioneCaso_ = platform::Etichetta({}, "Didascalia", "LblPrevisioneCaso");
    previsioneCaso_->setWordWrap(true);
    previsioneCaso_->setAlignment(Qt::AlignCenter);
    colonna->addWidget(previsioneCaso_);
    return riquadro;
}

RegolaMetodo Metodi::LeggiRegola() const {
    // Index 1 is the late-number rule on the chosen wheel; anything else reads the five sum
    // controls.
    if (tipo_->currentIndex() == 1) {
        return RegolaRitardatario{ruotaRitardatario_->currentIndex()};
    }
    return RegolaSomma{ruota1_->currentIndex(), posizione1_->value(), ruota2_->currentIndex(),
                       posizione2_->value(), costante_->value()};
}

void Metodi::Verifica() {
    // Without an archive, or with an archive of no draws, there is nothing to check, so the window
    // is emptied and the reason is shown as an error.
    if (!applicazione_.HaArchivio() || applicazione_.archivio().NumeroEstrazioni == 0) {
        Svuota("L'archivio non contiene estrazioni.", true);
        return;
    }
    const model::Archivio& archivio = applicazione_.archivio();
    ParametriMetodo p;
    p.Bersaglio = session::RuoteScelte(*fgR_);
    p.Colpi = colpi_->value();
    // The controls give positions in the span; estrazione turns them into draw indices of the
    // archive.
    p.Inizio = intervallo_->estrazione(intervallo_->inizio());
    p.Fine = intervallo_->estrazione(intervallo_->fine());
    // Any model::Errore thrown while reading the prize table, reading the rule or running the
    // check empties the window and shows its text.
    try {
        const TabellaPremi premi = LeggiTabellaPremi(applicazione_.programma());
        const RegolaMetodo regola = LeggiRegola();
        // AmbateRegola works up to the end draw p.Fine. VerificaMetodo then checks those ambate
        // against p and the prize table, and Mostra receives the rule, the parameters and the
        // outcome together.
        Mostra({regola, p, VerificaMetodo(archivio, AmbateRegola(archivio, regola, p.Fine), p, premi)});
    } catch (const model::Errore& e) {
        Svuota(QString::fromUtf8(e.what()), true);
    }
}

void Metodi::Svuota(const QString& motivo, bool errore) {
    // Clearing verificato_ first means double clicks, copy and print find no check while the
    // window is empty.
    verificato_.reset();
    // Only the header row is left.
    fgCasi_->setRighe(1);
    for (const auto& [valore, attesa] : voci_) {
        valore->clear();
        if (attesa != nullptr) {
            attesa->clear();
        }
    }
    ScriviGrafico({});
    previsione_->clear();
    previsioneCaso_->clear();
    platform::ScriviRiepilogo(*messaggio_, motivo, errore);
}

void Metodi::Mostra(const Verificato& v) {
    const model::Archivio& archivio = applicazione_.archivio();
    const EsitoMetodo& esito = v.esito;
    const ParametriMetodo& p = v.parametri;
    {
        // The braces bound `blocco`, so the grid is filled inside its scope and mostraUltimaRiga
        // runs after it has ended.
        platform::Griglia::Aggiornamento blocco(*fgCasi_);
        fgCasi_->setRighe(1);
        fgCasi_->setRighe(static_cast<int>(esito.Casi.size()) + 1);
        for (std::size_t i = 0; i < esito.Casi.size(); ++i) {
            const int riga = static_cast<int>(i) + 1;
            const CasoMetodo& c = esito.Casi[i];
            const auto celle = TestoCaso(archivio, c, riga);
            for (std::size_t k = 0; k < celle.size(); ++k) {
                fgCasi_->setTesto(riga, static_cast<int>(k), Testo(celle[k]));
            }
            // A nonzero Colpo means the case was won on that colpo: its row turns light green and
            // its ColonnaEsito cell bold. Colpo 0 means lost, and the row turns light red.
            fgCasi_->setSfondo(riga, 0, riga, fgCasi_->colonne() - 1,
                               c.Colpo != 0 ? model::ColoreVerdeChiaro : model::ColoreRossoChiaro);
            fgCasi_->setGrassetto(riga, ColonnaEsito, c.Colpo != 0);
        }
    }
    // The last cases, the current run, stay in sight while the window's labels settle their height.
    fgCasi_->mostraUltimaRiga();

    const auto riepilogo = TestoRiepilogo(esito);
    // Row 2 of the summary texts is the method's percentage and row 3 is chance's; a "-" gets no
    // percent sign.
    const auto percento = [](const std::string& testo) { return Testo(testo) + (testo == "-" ? "" : " %"); };
    // Chance's balance is its expected net minus the same spending: 12000 cents spent and 7200
    // expected back give -4800, shown as -48,00.
    const std::int64_t saldoAtteso = esito.NettoAtteso - esito.Spesa;
    const std::array<QString, 8> valori{Migliaia(static_cast<std::int64_t>(esito.Casi.size())),
                                        Migliaia(esito.Vinti),
                                        percento(riepilogo[2][1]),
                                        Migliaia(esito.RitardoMassimo),
                                        Migliaia(esito.RitardoAttuale),
                                        Euro(esito.Spesa),
                                        Euro(esito.Netto),
                                        Euro(esito.Saldo())};
    // The eight values follow Voci, so index i fills summary row i.
    for (std::size_t i = 0; i < valori.size(); ++i) {
        voci_[i].first->setText(valori[i]);
    }
    // Only rows 2, 6 and 7 have a chance label, because only those Voci have a caso name; any
    // other row's second is null.
    voci_[2].second->setText(percento(riepilogo[3][1]));
    voci_[6].second->setText(Euro(esito.NettoAtteso));
    voci_[7].second->setText(Euro(saldoAtteso));
    // Only the saldo row, for the method and for chance, is marked by its sign.
    Segno(*voci_[7].first, esito.Saldo());
    Segno(*voci_[7].second, saldoAtteso);

    const QString ruote = ElencoRuote(p.Bersaglio);
    // front and back are read only when there is at least one case; the empty branch names the
    // span and the colpi instead.
    platform::ScriviRiepilogo(
        *messaggio_,
        esito.Casi.empty()
            ? QString("Nessun caso: fra le estrazioni %1 e %2 nessuna indica un'ambata ed è "
                      "seguita da %3 in archivio.")
                  .arg(Estrazione(archivio, p.Inizio), Estrazione(archivio, p.Fine),
                       p.Colpi == 1 ? QString("un'estrazione") : QString("%1 estrazioni").arg(p.Colpi))
            : QString("%1 casi: ogni estrazione dalla %2 alla %3 che indica un'ambata, giocata su %4 per %5 "
                      "dopo il caso (1 euro di estratto a colpo, diviso fra le ruote), fino alla vincita.")
                  .arg(Migliaia(static_cast<std::int64_t>(esito.Casi.size())),
                       Estrazione(archivio, esito.Casi.front().Estrazione),
                       Estrazione(archivio, esito.Casi.back().Estrazione), ruote,
                       platform::Quanti(p.Colpi, "colpo", "colpi")),
        false);

    const QString fine = Estrazione(archivio, p.Fine);
    // Previsione 0 means the rule gave no number at the end draw; otherwise row 9 of the summary
    // texts holds the number shown.
    if (esito.Previsione == 0) {
        previsione_->setText("–");
        previsioneCaso_->setText(QString("All'estrazione %1 il metodo non indica un'ambata: una ruota della "
                                         "regola non è stata estratta.")
                                     .arg(fine));
    } else {
        const QString numero = Testo(riepilogo[9][1]);
        previsione_->setText(numero);
        previsioneCaso_->setText(QString("Ambata indicata all'estrazione %1. Per il solo caso il %2, come "
                                         "qualunque altro numero, esce entro %3 su %4 %5 volte su 100.")
                                     .arg(fine, numero, platform::Quanti(p.Colpi, "colpo", "colpi"), ruote,
                                          Testo(riepilogo[3][1])));
    }
    ScriviGrafico(esito);
    // Stored last, after everything is shown, so verificato_ describes what the window shows.
    verificato_ = v;
}

void Metodi::ScriviGrafico(const EsitoMetodo& esito) {
    const std::vector<std::int64_t> saldi = esito.SaldiProgressivi();
    // Chance gives back the same share of every euro played, whatever the number and the stop.
    const double resa =
        esito.Spesa > 0 ? static_cast<double>(esito.NettoAtteso) / static_cast<double>(esito.Spesa) : 0.0;
    // The chart is a few hundred pixels wide: about one point a pixel shows the whole line, and many more
    // only slow every repaint. So beyond PuntiMassimi cases, one in `passo` is drawn, and the last.
    constexpr std::size_t PuntiMassimi = 600;
    // Ceiling of the cases over PuntiMassimi: 1500 cases give (1500 + 599) / 600 = 3, so cases 3,
    // 6, … 1500 are drawn, 500 points after the origin. With 600 cases or fewer, passo is 1 and
    // every case is drawn. With no cases it is 0, but the loop below never runs.
    const std::size_t passo = (saldi.size() + PuntiMassimi - 1) / PuntiMassimi;
    // Both lines start at the origin: zero cases, zero balance.
    QList<QPointF> metodo{{0, 0}};
    QList<QPointF> caso{{0, 0}};
    double minimo = 0;
    double massimo = 0;
    std::int64_t spesa = 0;
    for (std::size_t i = 0; i < saldi.size(); ++i) {
        // Spending is summed case by case with SpesaCaso. The loop reads Casi[i] for each
        // progressive balance, so it needs one balance per case.
        spesa += esito.SpesaCaso(esito.Casi[i]);
        const double euro = static_cast<double>(saldi[i]) / 100.0;
        // Chance's line at the same spending: with resa 0,6 and 1000 cents spent, 1000 * (0,6 - 1)
        // / 100 = -4 euro.
        const double atteso = static_cast<double>(spesa) * (resa - 1.0) / 100.0;
        // The extremes take in every case, drawn or not, and both lines. They start from 0, so the
        // euro axis always includes zero.
        minimo = std::min({minimo, euro, atteso});
        massimo = std::max({massimo, euro, atteso});
        if ((i + 1) % passo == 0 || i + 1 == saldi.size()) {
            const double x = static_cast<double>(i + 1);
            metodo.append({x, euro});
            caso.append({x, atteso});
        }
    }
    saldo_->replace(metodo);
    saldoCaso_->replace(caso);
    // The case axis runs at least from 0 to 4, so an empty or very short run still gets a usable
    // scale.
    const double casi = std::max(4.0, static_cast<double>(saldi.size()));
    asseCasi_->setRange(0, casi);
    // About four ticks on each axis.
    asseCasi_->setTickInterval(std::max(1.0, platform::PassoTondo(casi, 4)));
    // The margin is a twentieth of the span, at least 5 euro: from -200 to 100 it is 15, and the
    // axis runs from -215 to 115.
    const double margine = std::max(5.0, (massimo - minimo) / 20);
    asseEuro_->setRange(minimo - margine, massimo + margine);
    asseEuro_->setTickInterval(platform::PassoTondo(massimo - minimo + 2 * margine, 4));
}

void Metodi::CasoDoppioClic(int riga) {
    // Row 0 is the header, so row r is case r - 1; without a kept check nothing happens.
    if (!verificato_ || riga < 1 || riga > static_cast<int>(verificato_->esito.Casi.size())) {
        return;
    }
    const CasoMetodo& c = verificato_->esito.Casi[static_cast<std::size_t>(riga - 1)];
    // Up to the draw that closed the case: the win, or the last colpo.
    const int chiuso = c.Estrazione + (c.Colpo != 0 ? c.Colpo : verificato_->parametri.Colpi);
    // The search opens on the case's number, on the wheels played, up to the closing draw. A case
    // at draw 100 won at colpo 2 gives 102; a case lost with 9 colpi gives 109.
    emit apriRicerca(c.Ambata, verificato_->parametri.Bersaglio, chiuso);
}

void Metodi::CopiaTabella() {
    // With no kept check, the grid is copied with an empty summary.
    CopiaConRiepilogo(*fgCasi_, verificato_ ? TestoRiepilogo(verificato_->esito)
                                            : std::vector<std::vector<std::string>>{});
}

void Metodi::Stampa() {
    QString titolo = "Verifica del metodo";
    // The rule, the wheels, the colpi and summary rows 0, 2, 3 and 9 are added only when a check
    // is kept; otherwise the title is the plain heading.
    if (verificato_) {
        const auto riepilogo = TestoRiepilogo(verificato_->esito);
        titolo += " " + Testo(DescriviRegola(verificato_->regola)) + " su " +
                  ElencoRuote(verificato_->parametri.Bersaglio) + ", " +
                  platform::Quanti(verificato_->parametri.Colpi, "colpo", "colpi") + " - Casi " +
                  Testo(riepilogo[0][1]) + ", vinti " + Testo(riepilogo[2][1]) + "% (caso " +
                  Testo(riepilogo[3][1]) + "%), saldo " + Euro(verificato_->esito.Saldo()) + ", previsione " +
                  Testo(riepilogo[9][1]);
    }
    // Goes to the printer passed in or to the owned system one, whichever the constructor chose.
    stampante_->stampa(*fgCasi_, titolo);
}

} // namespace play
