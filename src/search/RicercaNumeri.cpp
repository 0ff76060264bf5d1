/*
 * The window of the number search "in verticale": a strip of wheels, Capogioco and range bars
 * above two tabs, one with the 90-number board, the sorte, the summary, the sorti and the hit and
 * per-wheel grids, the other with the delay sequence and its chart. Elabora reads the controls
 * through LeggiScelte, runs search::Elabora, fills the hit grid, then formats it and builds the
 * sequence, chart and sorti from the records in the grid's current row order. ElaboraTutte fills
 * only the per-wheel grid and the chance line below it. record_, sequenza_ and sorti_ carry the
 * last search between these steps, and Imposta lets a caller set every control before either run.
 */
#include "search/RicercaNumeri.h"

#include "model/Colori.h"
#include "model/Ruote.h"
#include "model/Testo.h"
#include "platform/Appunti.h"
#include "platform/Cornice.h"
#include "platform/Dialoghi.h"
#include "platform/Documenti.h"
#include "platform/Figure.h"
#include "platform/Griglia.h"
#include "platform/Stile.h"
#include "platform/Superficie.h"
#include "platform/Testi.h"
#include "search/TestiRicerca.h"
#include "session/Applicazione.h"
#include "session/BarraIntervallo.h"
#include "session/ControlliIntervallo.h"
#include "session/GriglieScelta.h"
#include "session/RigaCaso.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace search {

namespace {

// The board is 9 rows of 10 cells: number n sits at row (n − 1) / 10, column (n − 1) % 10, so 37
// is at row 3, column 6 and 90 at row 8, column 9.
constexpr int RigheBoard = 9;
constexpr int ColonneBoard = 10;
// Columns of the hit grid.
constexpr int ColonnaEstr = 1;
// Data follows Estr; both are merged only once the grid is full, since FormattaUscite turns
// merging on again after Elabora turns it off.
constexpr int ColonnaData = 2;
constexpr int ColonnaRu = 3;
// The first of the five number columns, 4 to 8, that ScriviRecord colours by sorte.
constexpr int ColonnaN1 = 4;
constexpr int ColonnaRit = 9;
// The number of cells Elabora copies from each row of the text table into the hit grid.
constexpr int ColonneUscite = 15;

// The object names in the sheet match those given below: RicercaNumeri to the frame, Command6 to
// ELABORA and Command2 to ELABORA TUTTE.
QString FoglioFinestra() {
    return QStringLiteral("QWidget#RicercaNumeri { background: #f4f6f9; }") + platform::FoglioPannelli +
           QStringLiteral("QPushButton { padding: 6px 14px; border: 1px solid #b8c2cf; border-radius: 5px;"
                          " background: #ffffff; }"
                          "QPushButton:hover { background: #eaf1fb; border-color: #3b73b9; }"
                          "QPushButton#Command6 { background: #3b73b9; color: white; font-weight: 600;"
                          " border-color: #2f5f9c; }"
                          "QPushButton#Command6:hover { background: #2f5f9c; }"
                          "QPushButton#Command2 { font-weight: 600; color: #1f3b63; }") +
           platform::FoglioSchede;
}

using platform::Testo;

using enum platform::Figura;

} // namespace

// The range controls are made before CreaIntervallo, which hands them its bars, ultime field and
// wheel strip; apri runs only once the whole layout exists.
RicercaNumeri::RicercaNumeri(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                             QProgressBar& progresso, QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione), dialoghi_(dialoghi), progresso_(progresso) {
    auto* layout =
        platform::CorniceStrumento(*this, "RicercaNumeri", "Ricerca numeri in verticale", FoglioFinestra());

    // The range is counted in positions of the model archive, from 1 up to the number of draws,
    // over every draw.
    session::RegoleIntervallo regole;
    regole.posizione = session::PosizioneEstrazione::Modello;
    regole.data = session::RicercaData::TutteLeEstrazioni;
    regole.indiceMinimo = 1;
    regole.indiceMassimo = session::LimiteIndice::NumeroEstrazioni;
    regole.calcoloSuRichiesta = true;
    intervallo_ = new session::ControlliIntervallo(applicazione_, dialoghi_, regole, this);

    // The Tabelle tab is index 0, the one Imposta brings back into view.
    schede_ = new QTabWidget;
    schede_->setObjectName("SSTab1");
    schede_->addTab(CreaTabelle(), "Tabelle");
    schede_->addTab(CreaGrafico(), "Grafico");

    // What the caption's "in verticale" means, beside the tabs where there is room for it.
    auto* verticale =
        platform::Etichetta("In verticale: i numeri scelti cercati su ogni ruota, un'estrazione dopo l'altra",
                            "Didascalia", "LblVerticale");
    verticale->setToolTip(
        "Si scorre l'archivio come le colonne di un tabellone, una ruota alla volta, e non fra "
        "ruote diverse della stessa estrazione");
    verticale->setContentsMargins(0, 0, 6, 0);
    schede_->setCornerWidget(verticale, Qt::TopRightCorner);
    layout->addWidget(CreaIntervallo());
    layout->addWidget(schede_, 1);

    intervallo_->apri();
    platform::DimensionaPerLoSchermo(*this, QSize(1240, 860));
}

QWidget* RicercaNumeri::CreaIntervallo() {
    auto* riquadro = platform::Riquadro();
    auto* griglia = platform::GrigliaDelRiquadro(*riquadro);

    // Wheel strip with its "T" and "X" shortcuts.
    fgR_ = session::CreaStrisciaRuote(38, session::RuoteIniziali::Bari);
    // An invalid index leaves the strip with no current cell.
    fgR_->setCurrentIndex({});

    auto* label11 =
        session::EtichettaStriscia("T", "Label11", "Seleziona tutte le ruote", "rgb(0,255,0)", "#7fb77f");
    auto* label6 = session::EtichettaStriscia("X", "Label6", "Deseleziona tutte le ruote", "rgb(255,255,255)",
                                              "#b8c2cf");

    // Each item's index equals its number, 0 meaning no Capogioco, so LeggiScelte reads the index
    // as the Capogioco and Imposta writes it back the same way.
    comboCapo_ = new QComboBox;
    comboCapo_->setObjectName("ComboCapo");
    for (int n = 0; n <= 90; ++n) {
        comboCapo_->addItem(QString::number(n));
    }
    comboCapo_->setCurrentIndex(0);
    comboCapo_->setMaxVisibleItems(15);

    auto* ultime = new QLineEdit;
    ultime->setObjectName("Txt_Ultime");
    ultime->setFixedWidth(60);
    ultime->setAlignment(Qt::AlignCenter);
    auto* command18 = platform::PulsanteFigura("Command18", Indietro, "Setta inizio ricerca");

    auto* riga1 = new QHBoxLayout;
    riga1->setSpacing(6);
    riga1->addWidget(platform::Etichetta("Ruote", "Titolo"));
    riga1->addWidget(label11);
    riga1->addWidget(label6);
    riga1->addWidget(fgR_);
    riga1->addSpacing(24);
    riga1->addWidget(platform::Etichetta("Capogioco", "Didascalia"));
    riga1->addWidget(comboCapo_);
    riga1->addSpacing(24);
    riga1->addWidget(platform::Etichetta("Ultime", "Didascalia"));
    riga1->addWidget(ultime);
    riga1->addWidget(command18);
    riga1->addStretch(1);
    griglia->addLayout(riga1, 0, 0, 1, 8);

    // The two range bars, each with its caption and helpers.
    session::DisponiInizioEFine(*griglia, 1, "Inizio", "Fine", *intervallo_, 300);
    // The range controls take over the ultime field with its button and the T/X shortcuts with the
    // strip; the widgets are made here only to be placed.
    intervallo_->setUltime(ultime, command18);
    intervallo_->setRuote(label11, label6, fgR_);
    return riquadro;
}

QWidget* RicercaNumeri::CreaTabelle() {
    auto* scheda = new QWidget;
    auto* layout = new QHBoxLayout(scheda);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(12);

    // Left: the board, the sorte, the buttons, the summary and the sorti.
    auto* sinistra = new QVBoxLayout;
    sinistra->setSpacing(8);

    // Clicks toggle cells through CellaBoardCliccata; the yellow background is the mark
    // NumeriSegnati reads back as a chosen number.
    fg90_ = session::CreaTabellone90("Fg90", 31, 26);
    fg90_->setCurrentIndex({});
    connect(fg90_, &platform::Griglia::cliccata, this, &RicercaNumeri::CellaBoardCliccata);

    auto* command11 = platform::PulsanteFigura("Command11", Resetta, "Resetta");
    connect(command11, &QToolButton::clicked, this, [this] { session::PulisciTabellone(*fg90_); });
    auto* titoloBoard = new QHBoxLayout;
    titoloBoard->addWidget(platform::Etichetta("Numeri", "Titolo"));
    titoloBoard->addStretch(1);
    titoloBoard->addWidget(command11);
    sinistra->addLayout(titoloBoard);
    sinistra->addWidget(fg90_);

    comboSorte_ = new QComboBox;
    comboSorte_->setObjectName("ComboSorte");
    for (int s = 1; s <= 5; ++s) {
        comboSorte_->addItem(QString::number(s));
    }
    // The items hold sorte 1 to 5, so index 1 starts the window on sorte 2.
    comboSorte_->setCurrentIndex(1);
    auto* sorte = platform::Etichetta("Sorte", "Didascalia", "LabelSorte");
    auto* command6 = new QPushButton("ELABORA");
    command6->setObjectName("Command6");
    auto* command2 = new QPushButton("ELABORA TUTTE");
    command2->setObjectName("Command2");
    connect(command6, &QPushButton::clicked, this, &RicercaNumeri::Elabora);
    connect(command2, &QPushButton::clicked, this, &RicercaNumeri::ElaboraTutte);
    auto* comandi = new QHBoxLayout;
    comandi->addWidget(sorte);
    comandi->addWidget(comboSorte_);
    comandi->addSpacing(8);
    comandi->addWidget(command6, 1);
    comandi->addWidget(command2, 1);
    sinistra->addLayout(comandi);

    label3_ = platform::Etichetta({}, "Valore", "Label3");
    label4_ = platform::Etichetta({}, "Valore", "Label4");
    label10_ = platform::Etichetta({}, "Valore", "Label10");
    label1_ = platform::Etichetta({}, "Valore", "Label1");
    label1_->setToolTip("Righe dell'elenco delle uscite");
    auto* sommario = new QGridLayout;
    sommario->setHorizontalSpacing(8);
    auto* ritardoMassimo = platform::Etichetta("Ritardo Max", "Didascalia", "LabelRitardoMax");
    ritardoMassimo->setToolTip(Testo(SpiegazioneRitardoMassimo));
    sommario->addWidget(ritardoMassimo, 0, 0);
    sommario->addWidget(label3_, 0, 1);
    sommario->addWidget(platform::Etichetta("Ritardo Att", "Didascalia", "LabelRitardoAtt"), 0, 2);
    sommario->addWidget(label4_, 0, 3);
    sommario->addWidget(platform::Etichetta("Presenze", "Didascalia", "LabelPresenze"), 1, 0);
    sommario->addWidget(label10_, 1, 1);
    sommario->addWidget(platform::Etichetta("Righe", "Didascalia", "LabelRighe"), 1, 2);
    sommario->addWidget(label1_, 1, 3);
    sommario->setColumnStretch(1, 1);
    sommario->setColumnStretch(3, 1);
    sinistra->addLayout(sommario);

    fgCo_ = new platform::Griglia;
    fgCo_->setObjectName("FgCo");
    fgCo_->setFormato(Testo(IntestazioneSorti));
    fgCo_->setRighe(7);
    // The sorte columns are narrow: a slightly smaller type keeps "Quaterne" and "Cinquine" whole.
    QFont piccolo = fgCo_->font();
    piccolo.setPointSizeF(piccolo.pointSizeF() * 0.85);
    fgCo_->setFont(piccolo);
    fgCo_->horizontalHeader()->setFont(piccolo);
    fgCo_->setColonneFisse(1);
    // Before any computation only the first column holds text: the row captions of an empty sorti
    // table, rows 1 to 6.
    const TabellaTesti vuota = TestoTabellaSorti(std::nullopt);
    for (int k = 1; k <= 6; ++k) {
        fgCo_->setTesto(k, 0, Testo(vuota[static_cast<std::size_t>(k)][0]));
    }
    // The fixed size repeats the column widths divided by 15: 40 + 5 × 53 + 2 = 307 wide, and 7
    // rows of 24 + 2 = 170 tall.
    fgCo_->setLarghezzaColonna(0, 40 * 15);
    fgCo_->setAllineamentoColonna(0, Qt::AlignCenter);
    for (int s = 1; s <= 5; ++s) {
        fgCo_->setLarghezzaColonna(s, 800);
        fgCo_->setAllineamentoColonna(s, Qt::AlignCenter);
    }
    fgCo_->verticalHeader()->setDefaultSectionSize(24);
    fgCo_->bloccaDimensioni(40 + 5 * (800 / 15) + 2, 24 * 7 + 2);

    auto* command5 = new QPushButton("Calcola sorti");
    command5->setObjectName("Command5");
    command5->setToolTip("Calcola le sorti dell'elenco delle uscite");
    connect(command5, &QPushButton::clicked, this, &RicercaNumeri::CalcolaSorti);
    auto* titoloSorti = new QHBoxLayout;
    titoloSorti->addWidget(platform::Etichetta("Sorti", "Titolo"));
    titoloSorti->addStretch(1);
    titoloSorti->addWidget(command5);
    sinistra->addSpacing(4);
    sinistra->addLayout(titoloSorti);
    sinistra->addWidget(fgCo_);
    sinistra->addStretch(1);

    // Right: the hit grid and the per-wheel grid, each with its buttons.
    auto* destra = new QVBoxLayout;
    destra->setSpacing(6);

    fgx_ = new platform::Griglia;
    fgx_->setObjectName("Fgx");
    fgx_->setFormato(Testo(IntestazioneUscite));
    fgx_->setRighe(1);
    fgx_->adattaColonne();
    auto* barraUscite = new QHBoxLayout;
    barraUscite->setSpacing(4);
    barraUscite->addWidget(platform::Etichetta("Uscite", "Titolo"));
    barraUscite->addStretch(1);
    auto* command63 = platform::PulsanteFigura("Command63", Crescente, "Ordina estrazioni crescenti");
    auto* command42 = platform::PulsanteFigura("Command42", Decrescente, "Ordina estrazioni decrescenti");
    auto* command21 = platform::PulsanteFigura("Command21", Cima, "Inizio grid");
    auto* command8 = platform::PulsanteFigura("Command8", Fondo, "Fine grid");
    auto* command24 = platform::PulsanteFigura("Command24", Copia, "Copia negli appunti");
    for (QToolButton* b : {command63, command42, command21, command8, command24}) {
        barraUscite->addWidget(b);
    }
    // Column 0 holds each record's Prog, so these sorts reorder the hits; RecordInOrdineGriglia,
    // and with it "Calcola sorti", then follows the new order.
    connect(command63, &QToolButton::clicked, this, [this] { fgx_->ordinaNumerico(0, true); });
    connect(command42, &QToolButton::clicked, this, [this] { fgx_->ordinaNumerico(0, false); });
    connect(command21, &QToolButton::clicked, this, [this] { fgx_->setRigaInCima(1); });
    // Row 0 is the header, so righe() − 1 is the last hit.
    connect(command8, &QToolButton::clicked, this, [this] { fgx_->setRigaInCima(fgx_->righe() - 1); });
    connect(command24, &QToolButton::clicked, this,
            [this] { platform::CopiaNegliAppunti(fgx_->testoTutto()); });
    destra->addLayout(barraUscite);
    destra->addWidget(fgx_, 1);

    fg2_ = new platform::Griglia;
    fg2_->setObjectName("Fg2");
    fg2_->setFormato(Testo(IntestazioneRuote));
    // The grid reaches the Rarità max column; the two rarity headers are written over what the
    // format gives.
    fg2_->setColonne(ColonnaRaritaMassimo + 1);
    fg2_->setTesto(0, ColonnaRaritaAttuale, "Rarità att.");
    fg2_->setTesto(0, ColonnaRaritaMassimo, "Rarità max");
    // A header and 13 rows: the wheels through RigaGrigliaRuote, row 12 kept as a thin band, and
    // the "Selezionate" row.
    fg2_->setRighe(14);
    for (int w = 0; w < model::NumeroRuote; ++w) {
        fg2_->setTesto(RigaGrigliaRuote(w), 1, Testo(model::NomiRuote[static_cast<std::size_t>(w)]));
    }
    fg2_->setTesto(RigaGrigliaRuote(RigaSelezionate), 1, "Selezionate");
    for (int c = 0; c < fg2_->colonne(); ++c) {
        fg2_->setAllineamentoColonna(c, Qt::AlignCenter);
    }
    // A minimum of 4 is what lets row 12 be set 100 / 15 ≈ 6 pixels high.
    fg2_->verticalHeader()->setMinimumSectionSize(4);
    fg2_->verticalHeader()->setDefaultSectionSize(22);
    fg2_->setAltezzaRiga(12, 100);
    fg2_->adattaColonne();
    fg2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // 13 rows of 22, row 12 at 6 and 4 of border give 296, room for every row, so the vertical bar
    // is never needed.
    fg2_->setFixedHeight(22 * 13 + 100 / 15 + 4);
    fg2_->setToolTip(Testo(SpiegazioneRitardoMassimo) + "\n" + session::SpiegazioneRarita);
    auto* command4 = platform::PulsanteFigura("Command4", Copia, "Copia negli appunti");
    connect(command4, &QToolButton::clicked, this,
            [this] { platform::CopiaNegliAppunti(fg2_->testoTutto()); });
    auto* barraRuote = new QHBoxLayout;
    barraRuote->addWidget(platform::Etichetta("Ritardi e presenze per ruota", "Titolo"));
    barraRuote->addStretch(1);
    barraRuote->addWidget(command4);
    destra->addSpacing(4);
    destra->addLayout(barraRuote);
    destra->addWidget(fg2_);
    // Filled by ScriviRarita after each ELABORA TUTTE.
    caso_ = session::EtichettaCaso();
    destra->addWidget(caso_);

    layout->addWidget(platform::ColonnaScorrevole(sinistra));
    layout->addLayout(destra, 1);
    return scheda;
}

QWidget* RicercaNumeri::CreaGrafico() {
    auto* scheda = new QWidget;
    auto* layout = new QHBoxLayout(scheda);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);

    // Four columns, Estaz, Prog, Rit and Inv, each 56 wide, plus 22 for the border and bar: 246 in
    // all.
    fgNu_ = new platform::Griglia;
    fgNu_->setObjectName("FgNu");
    fgNu_->setFormato(Testo(IntestazioneSequenza));
    fgNu_->setRighe(1);
    for (int c = 0; c < fgNu_->colonne(); ++c) {
        fgNu_->setAllineamentoColonna(c, Qt::AlignCenter);
        fgNu_->setLarghezzaColonna(c, 56 * 15);
    }
    fgNu_->setFixedWidth(4 * 56 + 22);
    fgNu_->setToolTip("Clic su una riga: il grafico da quell'uscita in poi");
    connect(fgNu_, &platform::Griglia::cliccata, this, &RicercaNumeri::SequenzaCliccata);
    // The filter catches the grid's Show event, so a sequence built while the Grafico tab was
    // hidden can be scrolled once it appears.
    fgNu_->installEventFilter(this);

    superficie_ = new platform::Superficie;
    superficie_->setObjectName("Picture1");

    layout->addWidget(fgNu_);
    layout->addWidget(superficie_, 1);
    return scheda;
}

void RicercaNumeri::CellaBoardCliccata(int riga, int colonna) {
    // A chosen cell goes back to white and plain; any other turns yellow and bold.
    const bool scelto = fg90_->sfondo(riga, colonna) == model::GialloSelezione;
    fg90_->setSfondo(riga, colonna, scelto ? model::Bianco : model::GialloSelezione);
    fg90_->setGrassetto(riga, colonna, !scelto);
}

// Besides returning the choices, it writes the wheels into the shared filters, selects all their
// positions, marks the Capogioco on the board and has the range controls mark their range.
ParametriRicerca RicercaNumeri::LeggiScelte() {
    ParametriRicerca p;
    model::Filtri& filtri = applicazione_.filtri;
    p.RuoteSelezionate = session::RuoteScelte(*fgR_);
    std::copy(p.RuoteSelezionate.begin(), p.RuoteSelezionate.end(), filtri.RuoteSelezionate.begin());
    filtri.PosizioniSelezionate.fill(true);
    p.PosizioniSelezionate.fill(true);
    p.SorteMinima = comboSorte_->currentIndex() + 1;
    p.Capogioco = comboCapo_->currentIndex();
    p.NumeriScelti = session::NumeriSegnati(*fg90_, model::GialloSelezione);
    if (p.Capogioco >= 1) {
        SegnaCapogioco(p);
        // The Capogioco is painted as chosen on the board too, so the board shows every number
        // that is searched; 90 gives row 8, column 9.
        const int r = (p.Capogioco - 1) / 10;
        const int c = (p.Capogioco - 1) % 10;
        fg90_->setSfondo(r, c, model::GialloSelezione);
        fg90_->setGrassetto(r, c, true);
    }
    p.PosizioneInizio = intervallo_->inizio();
    p.PosizioneFine = intervallo_->fine();
    intervallo_->segnaIntervallo();
    return p;
}

// record_ and the hit grid are left alone: Elabora replaces them itself.
void RicercaNumeri::SvuotaRisultati() {
    for (QLabel* l : {label1_, label3_, label4_, label10_}) {
        l->clear();
    }
    // The previous search's sequence and chart would no longer answer a click: they go too.
    sequenza_.clear();
    fgNu_->setRighe(1);
    superficie_->setLista({});
    // Emptied so the next CalcolaSorti starts without the last search's sorti.
    sorti_ = {};
    for (int k = 1; k < fgCo_->righe(); ++k) {
        for (int s = 1; s < fgCo_->colonne(); ++s) {
            fgCo_->setTesto(k, s, {});
        }
    }
}

void RicercaNumeri::Elabora() {
    // Cleared before reading, so an interrupted or empty search leaves no figures of the last one.
    SvuotaRisultati();
    const ParametriRicerca p = LeggiScelte();
    // The chart's titles name the numbers and wheels it follows.
    std::vector<int> numeri;
    for (int n = 1; n <= 90; ++n) {
        if (p.NumeriScelti[static_cast<std::size_t>(n)]) {
            numeri.push_back(n);
        }
    }
    std::vector<std::string> ruote;
    for (int w = 0; w < model::NumeroRuote; ++w) {
        if (p.RuoteSelezionate[static_cast<std::size_t>(w)]) {
            ruote.emplace_back(model::NomiRuote[static_cast<std::size_t>(w)]);
        }
    }
    // Six numbers or fewer are listed in two digits; with more only the count is named, e.g. "8
    // numeri su " and the wheels.
    platform::SegnaSoggetto(*superficie_, (numeri.size() <= 6 ? Testo(model::NumeriInDueCifre(numeri))
                                                              : QString("%1 numeri").arg(numeri.size())) +
                                              " su " + Testo(model::Elenco(ruote)));
    const model::Archivio& archivio = applicazione_.archivio();
    // A maximum of at least 1 keeps the bar valid when the end is 0; the start is clamped into the
    // bar's range.
    progresso_.setMaximum(std::max(1, p.PosizioneFine));
    progresso_.setValue(std::clamp(p.PosizioneInizio, progresso_.minimum(), progresso_.maximum()));

    const ElencoUscite elenco = search::Elabora(archivio, p);
    record_ = elenco.Record;
    const TabellaTesti testi = TestoGrigliaUscite(archivio, elenco);
    {
        // The update guard covers only the filling and ends at the closing brace, before
        // FormattaUscite opens its own.
        platform::Griglia::Aggiornamento blocco(*fgx_);
        // Merging is off while the rows are written; FormattaUscite turns it back on over the
        // complete list.
        fgx_->setUnisciColonna(ColonnaEstr, false);
        fgx_->setUnisciColonna(ColonnaData, false);
        // Shrunk to the header before growing, so every hit row is a new one rather than a row of
        // the last search.
        fgx_->setRighe(1);
        fgx_->setRighe(static_cast<int>(testi.size()));
        for (std::size_t i = 0; i < record_.size(); ++i) {
            const int riga = static_cast<int>(i) + 1;
            // The text table's row 0 is the header, so record i has its cells at i + 1 and grid
            // row i + 1.
            const auto& celle = testi[i + 1];
            for (int c = 0; c < ColonneUscite; ++c) {
                fgx_->setTesto(riga, c, Testo(celle[static_cast<std::size_t>(c)]));
            }
            ScriviRecord(riga, record_[i]);
            progresso_.setValue(record_[i].Posizione);
        }
    }
    // The bar ends at the last position the search reached, kept inside the bar's range.
    progresso_.setValue(std::max(progresso_.minimum(), std::min(elenco.PosizioneFine, progresso_.maximum())));

    // An interrupted list keeps the rows written so far, but gets no formatting, chart, sorti or
    // summary.
    if (elenco.Interrotto) {
        dialoghi_.messaggio(Testo(MessaggioTroppeRighe), Testo(TitoloTroppeRighe), platform::Icona::Critica);
        return;
    }
    // With no hits the summary labels stay as SvuotaRisultati left them.
    if (record_.empty()) {
        return;
    }
    FormattaUscite();
    CreazioneGrafico();
    CalcolaSorti();
    fgx_->setRigaInCima(fgx_->righe() - 1);
    // Both values are read only after the interrupted and empty cases have returned.
    label1_->setText(QString::number(*NumeroUscite(elenco)));
    label4_->setText(QString::number(*RitardoCorrente(elenco)));
}

// Each chosen number's cell takes the colour of the record's sorte.
void RicercaNumeri::ScriviRecord(int riga, const RecordUscita& r) {
    for (int k = 0; k < 5; ++k) {
        if (r.Scelti[static_cast<std::size_t>(k)]) {
            fgx_->setSfondo(riga, ColonnaN1 + k, model::ColoriBase[static_cast<std::size_t>(r.Sorte)]);
        }
    }
    // A record close to the one before shows Estr and Data in blue, and the light orange spans its
    // own and the previous row, so the pair reads together; row 1 has no previous row and colours
    // itself alone.
    if (r.VicinoAlPrecedente) {
        fgx_->setColoreTesto(riga, ColonnaEstr, riga, ColonnaData, model::Blu);
        fgx_->setSfondo(riga > 1 ? riga - 1 : riga, ColonnaEstr, riga, ColonnaData,
                        model::ColoreArancioChiaro);
    }
}

// Over the filled rows: Rit in light blue and bold, Ru in light green and bold, column 0 bold, and
// every column but the first centred.
void RicercaNumeri::FormattaUscite() {
    platform::Griglia::Aggiornamento blocco(*fgx_);
    const int ultima = fgx_->righe() - 1;
    fgx_->setUnisciColonna(ColonnaEstr, true);
    fgx_->setUnisciColonna(ColonnaData, true);
    fgx_->setSfondo(1, ColonnaRit, ultima, ColonnaRit, model::ColoreAzzurroChiaro);
    fgx_->setGrassetto(1, ColonnaRit, ultima, ColonnaRit, true);
    fgx_->setSfondo(1, ColonnaRu, ultima, ColonnaRu, model::ColoreVerdeChiaro);
    fgx_->setGrassetto(1, ColonnaRu, ultima, ColonnaRu, true);
    for (int c = 1; c < ColonneUscite; ++c) {
        fgx_->setAllineamentoColonna(c, Qt::AlignCenter);
    }
    fgx_->setGrassetto(1, 0, ultima, 0, true);
    fgx_->adattaColonne();
}

void RicercaNumeri::CreazioneGrafico() {
    // Built from the grid's rows, not from record_ directly, so the sequence follows the order
    // shown.
    sequenza_ = SequenzaRitardi(RecordInOrdineGriglia());
    {
        platform::Griglia::Aggiornamento blocco(*fgNu_);
        fgNu_->setRighe(1);
        // Shrunk to the header first, then one row per sequence entry below it.
        fgNu_->setRighe(static_cast<int>(sequenza_.size()) + 1);
        for (std::size_t i = 0; i < sequenza_.size(); ++i) {
            const int riga = static_cast<int>(i) + 1;
            const RigaSequenza& s = sequenza_[i];
            fgNu_->setTesto(riga, 0, QString::number(s.Estaz));
            fgNu_->setTesto(riga, 1, QString::number(s.Prog));
            fgNu_->setTesto(riga, 2, QString::number(s.Rit));
            fgNu_->setTesto(riga, 3, QString::number(s.Inv));
        }
    }
    // A hidden grid has no height to scroll in: the last rows are brought into sight when it shows.
    sequenzaDaScorrere_ = true;
    if (fgNu_->isVisible()) {
        ScorriSequenza();
    }
    MostraGrafico(search::CreazioneGrafico(sequenza_));
}

void RicercaNumeri::ScorriSequenza() {
    // Clearing the flag keeps later shows of the tab from scrolling again.
    sequenzaDaScorrere_ = false;
    fgNu_->setRigaInCima(fgNu_->righe() - 1);
}

bool RicercaNumeri::eventFilter(QObject* oggetto, QEvent* evento) {
    // The event is passed on to the base class in every case, so the grid still shows normally.
    if (oggetto == fgNu_ && evento->type() == QEvent::Show && sequenzaDaScorrere_) {
        ScorriSequenza();
    }
    return QWidget::eventFilter(oggetto, evento);
}

void RicercaNumeri::MostraGrafico(const Grafico& grafico) {
    superficie_->setLista(grafico.Disegno);
    label3_->setText(QString::number(grafico.RitardoMassimo));
    label10_->setText(QString::number(grafico.Presenze));
}

// Clicks on the header, or after SvuotaRisultati has emptied sequenza_, are ignored;
// RidisegnaGrafico would throw on them.
void RicercaNumeri::SequenzaCliccata(int riga, int) {
    if (riga < 1 || riga > static_cast<int>(sequenza_.size())) {
        return;
    }
    MostraGrafico(RidisegnaGrafico(sequenza_, riga));
}

// Column 0 holds each record's 1-based Prog: with three hits sorted decreasing the grid shows 3,
// 2, 1 and the records come back in that reverse order. A cell outside 1 to record_.size() adds
// nothing.
std::vector<RecordUscita> RicercaNumeri::RecordInOrdineGriglia() const {
    std::vector<RecordUscita> righe;
    righe.reserve(record_.size());
    for (int r = 1; r < fgx_->righe(); ++r) {
        const auto prog = static_cast<std::size_t>(fgx_->valore(r, 0));
        if (prog >= 1 && prog <= record_.size()) {
            righe.push_back(record_[prog - 1]);
        }
    }
    return righe;
}

void RicercaNumeri::CalcolaSorti() {
    // The previous sorti_ is handed back to the computation; SvuotaRisultati empties it before
    // each new search.
    sorti_ = search::CalcolaSorti(RecordInOrdineGriglia(), sorti_);
    ScriviSorti();
}

void RicercaNumeri::ScriviSorti() {
    platform::Griglia::Aggiornamento blocco(*fgCo_);
    // For k = 3 the cells (3, 1) and (3, 2) turn red on light yellow and (3, 3) bold: below the
    // diagonal coloured, the diagonal bold.
    for (int k = 2; k <= 5; ++k) {
        for (int s = 1; s < k; ++s) {
            fgCo_->setColoreTesto(k, s, model::Rosso);
            fgCo_->setSfondo(k, s, model::ColoreGialloChiaro);
        }
        fgCo_->setGrassetto(k, k, true);
    }
    fgCo_->setGrassetto(1, 1, true);
    const TabellaTesti testi = TestoTabellaSorti(sorti_);
    for (int k = 1; k <= 6; ++k) {
        for (int s = 1; s <= 5; ++s) {
            fgCo_->setTesto(k, s, Testo(testi[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)]));
        }
    }
    // The sixth row is set off in orange and bold.
    fgCo_->setSfondo(6, 1, 6, 5, model::ColoreArancio);
    fgCo_->setGrassetto(6, 1, 6, 5, true);
}

// Only the per-wheel grid and the chance line change; the hit grid, chart and sorti stay from the
// last ELABORA.
void RicercaNumeri::ElaboraTutte() {
    const ParametriRicerca p = LeggiScelte();
    const model::Archivio& archivio = applicazione_.archivio();
    const StatisticheRuote statistiche = search::ElaboraTutte(archivio, p);
    const TabellaTesti testi = TestoGrigliaRuote(archivio, statistiche);

    platform::Griglia::Aggiornamento blocco(*fg2_);
    for (int r = 1; r <= 13; ++r) {
        for (int c = 1; c <= 6; ++c) {
            fg2_->setTesto(r, c, Testo(testi[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
        }
    }
    // The rarity columns are written here, before the colours below paint over columns 1 to 6.
    ScriviRarita(p, statistiche);
    fg2_->setColoreTesto(1, 1, 13, 6, model::Colore{0, 0, 0});
    fg2_->setSfondo(1, 2, 13, 3, model::ColoreVerdeChiaro);
    fg2_->setSfondo(1, 4, 13, 5, model::ColoreGialloChiaro);
    // Row 12 is the thin band between the wheels and "Selezionate", kept white.
    fg2_->setSfondo(12, 1, 12, 6, model::Bianco);
    for (int c : {2, 4, 6}) {
        fg2_->setGrassetto(1, c, 13, c, true);
    }
    // The loop runs up to RigaSelezionate, so the "Selezionate" row is checked as well as every
    // wheel.
    for (int w = 0; w <= RigaSelezionate; ++w) {
        if (statistiche.Righe[static_cast<std::size_t>(w)].RitardoInCorsoRecord()) {
            fg2_->setSfondo(RigaGrigliaRuote(w), 2, model::ColoreArancio);
        }
    }
    const std::pair<ColonnaRuote, int> colonne[] = {
        {ColonnaRuote::RitardoAttuale, 2}, {ColonnaRuote::RitardoMassimo, 4}, {ColonnaRuote::Presenze, 6}};
    // Only the wheels are compared; an extreme that is Massimo turns red, any other blue.
    for (const auto& [colonna, c] : colonne) {
        for (int w = 0; w < model::NumeroRuote; ++w) {
            const Estremo e = EstremoColonna(statistiche, w, colonna);
            if (e != Estremo::Nessuno) {
                fg2_->setColoreTesto(RigaGrigliaRuote(w), c,
                                     e == Estremo::Massimo ? model::Rosso : model::Blu);
            }
        }
    }
    fg2_->adattaColonne();
}

void RicercaNumeri::ScriviRarita(const ParametriRicerca& scelte, const StatisticheRuote& statistiche) {
    // The rarity needs the prepared choices, with the sorte and Capogioco clamped and the range
    // inside the model archive.
    const ParametriRicerca p = PreparaParametri(scelte, applicazione_.archivio());
    // Starting at −1 lets the first wheel that ever came out win even with a delay of 0; the
    // strict comparison keeps the earlier wheel on a tie.
    model::RitardoPiuAlto alto{-1, {}};
    std::int64_t seguite = 0;
    for (int w = 0; w <= RigaSelezionate; ++w) {
        const RigaStatistiche& s = statistiche.Righe[static_cast<std::size_t>(w)];
        // A wheel where the numbers never came out gets a rarity text with no delay.
        const bool uscito = s.EstrazioneUltima > 0;
        const double probabilita = ProbabilitaRiga(p, w);
        const int riga = RigaGrigliaRuote(w);
        fg2_->setTesto(
            riga, ColonnaRaritaAttuale,
            session::TestoRarita(probabilita, uscito ? std::optional(s.RitardoAttuale) : std::nullopt));
        fg2_->setTesto(
            riga, ColonnaRaritaMassimo,
            session::TestoRarita(probabilita, uscito ? std::optional(s.RitardoMassimo) : std::nullopt));
        // The "Selezionate" row is left out: seguite counts only single wheels that came out, and
        // only they compete for the highest delay.
        if (uscito && w != RigaSelezionate) {
            ++seguite;
            if (s.RitardoAttuale > alto.Ritardo) {
                alto = {s.RitardoAttuale, std::string(model::NomiRuote[static_cast<std::size_t>(w)])};
            }
        }
    }
    const model::ElementiSeguiti ruote[] = {{ProbabilitaRiga(p, 0), seguite}};
    // The draws followed are the statistics' own range, end − start + 1.
    session::ScriviRigaCaso(*caso_, ruote, statistiche.PosizioneFine - statistiche.PosizioneInizio + 1, alto);
}

// For callers that hand a complete search: the controls are set, then the per-wheel statistics
// run.
void RicercaNumeri::ImpostaEdElaboraTutte(const ParametriRicerca& p) {
    Imposta(p);
    ElaboraTutte();
}

void RicercaNumeri::ImpostaEdElabora(const ParametriRicerca& p) {
    Imposta(p);
    Elabora();
}

// Every cell of the board is rewritten, so numbers marked before and not in `p` are cleared.
void RicercaNumeri::Imposta(const ParametriRicerca& p) {
    for (int n = 1; n <= RigheBoard * ColonneBoard; ++n) {
        const bool scelto = p.NumeriScelti[static_cast<std::size_t>(n)];
        fg90_->setSfondo((n - 1) / 10, (n - 1) % 10, scelto ? model::GialloSelezione : model::Bianco);
        fg90_->setGrassetto((n - 1) / 10, (n - 1) % 10, scelto);
    }
    session::ScegliRuote(*fgR_, p.RuoteSelezionate);
    // The sorte and Capogioco are clamped into their lists before becoming combo indices.
    comboSorte_->setCurrentIndex(std::clamp(p.SorteMinima, 1, 5) - 1);
    comboCapo_->setCurrentIndex(std::clamp(p.Capogioco, 0, 90));
    // The end first: the range controls then keep the start at or below it.
    for (const auto& [nome, valore] :
         {std::pair{"HsFine", p.PosizioneFine}, std::pair{"HsInizio", p.PosizioneInizio}}) {
        auto* barra = findChild<QScrollBar*>(nome);
        barra->setMaximum(std::max(barra->maximum(), valore));
        barra->setValue(valore);
    }
    // Brings back the Tabelle tab, where ELABORA and ELABORA TUTTE show their results.
    schede_->setCurrentIndex(0);
}

} // namespace search
