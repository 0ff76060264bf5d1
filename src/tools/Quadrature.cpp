/*
 * Builds the quadratures window and keeps its parts in step: the four read-only corner boxes, the
 * hidden list of 1..90 that fills them, and the results shown both in labels and in the twelve-row
 * grid. A press on a corner, caught by eventFilter, records it in corrente_ and shows the list;
 * picking a number writes it into that corner and runs Calcola at once. Calcola always clears the
 * results first, then reads all four corners and fills labels and grid from one CalcolaQuadratura
 * result. Clicking a grid row recolours that pair's two corners and its result label; Reset and
 * TogliColori undo colours only, never the numbers.
 */
#include "tools/Quadrature.h"

#include "platform/Cornice.h"
#include "platform/Dialoghi.h"
#include "platform/Figure.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "platform/Stile.h"
#include "platform/Testi.h"
#include "tools/CalcoloQuadrature.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tools {

namespace {

// White is the resting colour of the corners, yellow marks the focused corner and cyan the two
// corners of a clicked row; black and red do the same for the result labels.
const QColor Bianco(255, 255, 255);
const QColor Giallo(255, 255, 0);
const QColor Azzurro(0, 255, 255);
const QColor Nero(0, 0, 0);
const QColor Rosso(255, 0, 0);

// Object names of the six sum and six distance labels, in the same pair order as DidascalieCoppie
// and as the grid rows: sums on rows 1..6, distances on rows 7..12.
const char* const NomiSomme[] = {"LblSO1", "LblSO2", "LblSv1", "LblSv2", "LblSD1", "LblSD2"};
const char* const NomiDistanze[] = {"LblDO1", "LblDO2", "LblDv1", "LblDv2", "LblDD1", "LblDD2"};
const char* const DidascalieCoppie[] = {"Orizzontale 1 (E1 E2)", "Orizzontale 2 (E3 E4)",
                                        "Verticale 1 (E1 E3)",   "Verticale 2 (E2 E4)",
                                        "Diagonale 1 (E1 E4)",   "Diagonale 2 (E2 E3)"};

using platform::Testo;

// Changes only the WindowText role of the label's own palette, the role a QLabel draws its text
// with.
void ColoraTesto(QLabel* etichetta, const QColor& colore) {
    QPalette p = etichetta->palette();
    p.setColor(QPalette::WindowText, colore);
    etichetta->setPalette(p);
}

} // namespace

Quadrature::Quadrature(platform::Dialoghi& dialoghi, platform::Guida& guida, QWidget* genitore)
    : QWidget(genitore), dialoghi_(dialoghi), guida_(guida) {
    // The corner boxes take their colours from their palettes: the sheet leaves them alone.
    auto* layout = platform::CorniceStrumento(
        *this, "Quadrature", "Quadrature",
        platform::FoglioStrumento("Quadrature") +
            "QListWidget { border: 1px solid #9fb0c6; border-radius: 4px; background: white; }");
    layout->setSpacing(12);

    // The square: E1 E2 over E3 E4, with the list of numbers beside it.
    auto* quadrato = platform::Riquadro();
    auto* grigliaQuadrato = new QGridLayout(quadrato);
    grigliaQuadrato->setContentsMargins(16, 12, 16, 12);
    grigliaQuadrato->setHorizontalSpacing(10);
    grigliaQuadrato->setVerticalSpacing(10);
    // The title spans columns 0..3; each corner puts its name in column 0 or 3 and its box in
    // column 1 or 2.
    grigliaQuadrato->addWidget(platform::Etichetta("Quadrato", "Titolo"), 0, 0, 1, 4);
    const char* const testiIniziali[] = {"10", "20", "30", "40"};
    // i / 2 picks the row (E1 E2 on row 1, E3 E4 on row 2) and i % 2 the side, so the names sit
    // outside the square and the boxes inside it.
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(testiIniziali[i]);
        box->setObjectName(QStringLiteral("TxtQ_%1").arg(i + 1));
        // Read-only, with no context menu and no drops: a corner changes only through the list or
        // through a double click that empties it, and Calcola still checks its text.
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignCenter);
        QFont grande = box->font();
        grande.setPointSizeF(grande.pointSizeF() * 1.6);
        grande.setBold(true);
        box->setFont(grande);
        box->setFixedSize(64, 44);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setAcceptDrops(false);
        box->setToolTip("Clic: scegliere il numero dall'elenco; doppio clic: svuotare la casella");
        // The same filter serves all four boxes; eventFilter tells them apart by finding the
        // object in txtQ_.
        box->installEventFilter(this);
        txtQ_[static_cast<std::size_t>(i)] = box;
        auto* nome = platform::Etichetta(QStringLiteral("E%1").arg(i + 1), "Didascalia");
        const int riga = 1 + i / 2;
        const bool sinistra = i % 2 == 0;
        grigliaQuadrato->addWidget(nome, riga, sinistra ? 0 : 3, Qt::AlignCenter);
        grigliaQuadrato->addWidget(box, riga, sinistra ? 1 : 2);
    }
    // Placed in column 4 over rows 1..3, beside the square; the column keeps the list's width, so
    // showing or hiding the list does not shift the layout.
    list1_ = new QListWidget;
    list1_->setObjectName("List1");
    for (int n = 1; n <= 90; ++n) {
        list1_->addItem(QString::number(n));
    }
    list1_->setFixedSize(70, 150);
    list1_->hide();
    grigliaQuadrato->addWidget(list1_, 1, 4, 3, 1, Qt::AlignTop);
    grigliaQuadrato->setColumnMinimumWidth(4, 70);

    auto* command1 = new QPushButton("Calcola");
    command1->setObjectName("Command1");
    command1->setProperty("class", "Principale");
    auto* command2 = new QPushButton("RESET");
    command2->setObjectName("Command2");
    command2->setToolTip("Toglie i colori; i numeri restano");
    auto* aiuto = platform::PulsanteFigura("CmDHelp", platform::Figura::Aiuto, "Guida");
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(command1);
    pulsanti->addWidget(command2);
    pulsanti->addStretch(1);
    pulsanti->addWidget(aiuto);
    grigliaQuadrato->addLayout(pulsanti, 3, 0, 1, 4);
    grigliaQuadrato->setRowStretch(4, 1);

    // The results: sums and distances of the six pairs, and the total.
    auto* risultati = platform::Riquadro();
    auto* grigliaRisultati = new QGridLayout(risultati);
    grigliaRisultati->setContentsMargins(16, 12, 16, 12);
    grigliaRisultati->setHorizontalSpacing(12);
    grigliaRisultati->setVerticalSpacing(6);
    grigliaRisultati->addWidget(platform::Etichetta("SOMME", "Titolo"), 0, 1, Qt::AlignCenter);
    grigliaRisultati->addWidget(platform::Etichetta("DISTANZE", "Titolo"), 0, 2, Qt::AlignCenter);
    for (int i = 0; i < 6; ++i) {
        grigliaRisultati->addWidget(platform::Etichetta(DidascalieCoppie[i], "Didascalia"), i + 1, 0);
        somme_[static_cast<std::size_t>(i)] = platform::Etichetta({}, "Valore", NomiSomme[i]);
        distanze_[static_cast<std::size_t>(i)] = platform::Etichetta({}, "Valore", NomiDistanze[i]);
        grigliaRisultati->addWidget(somme_[static_cast<std::size_t>(i)], i + 1, 1);
        grigliaRisultati->addWidget(distanze_[static_cast<std::size_t>(i)], i + 1, 2);
    }
    lblTS_ = platform::Etichetta({}, "Valore", "LblTS");
    grigliaRisultati->addWidget(platform::Etichetta("Somma dei quattro numeri", "Didascalia"), 7, 0);
    grigliaRisultati->addWidget(lblTS_, 7, 1);

    fg1_ = new platform::Griglia;
    fg1_->setObjectName("Fg1");
    // Called with no texts and no result, only for the fixed texts of columns 0 and 1; the grid
    // gets as many rows as that table, and row 0 is left to the header from setFormato.
    const auto fisse = TestoGrigliaQuadrature({}, std::nullopt);
    fg1_->setFormato(QString::fromUtf8(IntestazioneQuadrature.data(),
                                       static_cast<qsizetype>(IntestazioneQuadrature.size())));
    fg1_->setRighe(static_cast<int>(fisse.size()));
    for (std::size_t r = 1; r < fisse.size(); ++r) {
        fg1_->setTesto(static_cast<int>(r), 0, Testo(fisse[r][0]));
        fg1_->setTesto(static_cast<int>(r), 1, Testo(fisse[r][1]));
    }
    for (int c = 1; c <= 3; ++c) {
        fg1_->setAllineamentoColonna(c, Qt::AlignCenter);
    }
    // Each width is the pixel width times 15; the same pixel widths, 190 + 90 + 90 + 80 plus 2 for
    // the frame, make the fixed size below.
    fg1_->setLarghezzaColonna(0, 190 * 15);
    fg1_->setLarghezzaColonna(1, 90 * 15);
    fg1_->setLarghezzaColonna(2, 90 * 15);
    fg1_->setLarghezzaColonna(3, 80 * 15);
    fg1_->verticalHeader()->setDefaultSectionSize(24);
    fg1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fg1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // 13 rows of 24 pixels, the header and the twelve pair rows, so with both scroll bars off the
    // whole table is always in sight.
    fg1_->setFixedSize(190 + 90 + 90 + 80 + 2, 24 * 13 + 2);
    fg1_->setToolTip("Clic su una riga: i due numeri della coppia e il suo risultato vengono evidenziati");

    auto* sopra = new QHBoxLayout;
    sopra->setSpacing(12);
    sopra->addWidget(quadrato, 1);
    sopra->addWidget(risultati, 1);
    layout->addLayout(sopra);
    layout->addWidget(fg1_, 0, Qt::AlignHCenter);

    connect(list1_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* voce) { NumeroScelto(voce->text()); });
    connect(command1, &QPushButton::clicked, this, &Quadrature::Calcola);
    connect(command2, &QPushButton::clicked, this, &Quadrature::Reset);
    connect(fg1_, &platform::Griglia::cliccata, this, &Quadrature::RigaCliccata);
    connect(aiuto, &QToolButton::clicked, this, [this] { guida_.apri(ArgomentoGuida); });
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] { guida_.apri(ArgomentoGuida); });

    // Leaves every corner white and the list hidden; the initial 10 20 30 40 are not computed
    // until Calcola runs or a number is picked.
    Reset();
    platform::DimensionaPerLoSchermo(*this, sizeHint());
}

bool Quadrature::eventFilter(QObject* oggetto, QEvent* evento) {
    const auto it = std::find(txtQ_.begin(), txtQ_.end(), oggetto);
    if (it == txtQ_.end()) {
        return QWidget::eventFilter(oggetto, evento);
    }
    const int angolo = static_cast<int>(it - txtQ_.begin());
    switch (evento->type()) {
    // A press chooses the corner the list will write into and shows the list; it is not consumed,
    // so the box still gets its normal handling of the press.
    case QEvent::MouseButtonPress:
        corrente_ = angolo;
        list1_->show();
        break;
    // Returning true keeps the box from handling the double click; the list shown by the press
    // before it stays open.
    case QEvent::MouseButtonDblClick:
        (*it)->clear();
        return true;
    // Focus, however it arrives, turns this corner yellow and the other three white.
    case QEvent::FocusIn:
        for (int i = 0; i < 4; ++i) {
            ColoraAngolo(i, i == angolo ? Giallo : Bianco);
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(oggetto, evento);
}

void Quadrature::NumeroScelto(const QString& testo) {
    // corrente_ is -1 until the first press on a corner, and the list stays hidden until then, so
    // this only guards against an unset corner.
    if (corrente_ >= 0) {
        txtQ_[static_cast<std::size_t>(corrente_)]->setText(testo);
    }
    list1_->hide();
    // Picking a number is enough to refresh the results, with no press on Calcola.
    Calcola();
}

// Empties only what Calcola fills: columns 2 and 3 of grid rows 1..12 and the thirteen result
// labels; the pair texts and the corners stay.
void Quadrature::SvuotaRisultati() {
    platform::Griglia::Aggiornamento blocco(*fg1_);
    for (int r = 1; r <= 12; ++r) {
        fg1_->setTesto(r, 2, {});
        fg1_->setTesto(r, 3, {});
    }
    for (QLabel* l : somme_) {
        l->clear();
    }
    for (QLabel* l : distanze_) {
        l->clear();
    }
    lblTS_->clear();
}

void Quadrature::Calcola() {
    // Cleared first, so when a corner fails the check no stale results remain beside the message.
    SvuotaRisultati();
    std::array<int, 4> angoli{};
    std::array<std::string, 4> testi;
    // The texts as they stand are kept and passed to TestoGrigliaQuadrature together with the
    // computed result.
    for (std::size_t i = 0; i < 4; ++i) {
        const QString testo = txtQ_[i]->text();
        testi[i] = testo.toStdString();
        const auto numero = LeggiAngolo(testi[i]);
        if (!numero) {
            dialoghi_.messaggio(
                QStringLiteral("La casella E%1 contiene \"%2\", che non è un numero da 1 a 90.\n"
                               "Scegliere il numero dall'elenco.")
                    .arg(i + 1)
                    .arg(testo),
                "Quadrature", platform::Icona::Esclamazione);
            // The first bad corner stops the reading; the corners after it are not looked at and
            // nothing is filled.
            return;
        }
        angoli[i] = *numero;
    }
    const Quadratura q = CalcolaQuadratura(angoli);
    const auto tabella = TestoGrigliaQuadrature(testi, q);
    platform::Griglia::Aggiornamento blocco(*fg1_);
    // Only columns 2 and 3 change; the pair texts in columns 0 and 1 stay as the constructor wrote
    // them.
    for (int r = 1; r <= 12; ++r) {
        fg1_->setTesto(r, 2, Testo(tabella[static_cast<std::size_t>(r)][2]));
        fg1_->setTesto(r, 3, Testo(tabella[static_cast<std::size_t>(r)][3]));
    }
    for (std::size_t i = 0; i < 6; ++i) {
        somme_[i]->setText(QString::number(q.Somme[i]));
        distanze_[i]->setText(QString::number(q.Distanze[i]));
    }
    lblTS_->setText(QString::number(q.Totale));
}

// Base is the role a QLineEdit fills its text area with.
void Quadrature::ColoraAngolo(int angolo, QColor colore) {
    QLineEdit* box = txtQ_[static_cast<std::size_t>(angolo)];
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colore);
    box->setPalette(p);
}

void Quadrature::TogliColori() {
    for (int i = 0; i < 4; ++i) {
        ColoraAngolo(i, Bianco);
    }
    for (std::size_t i = 0; i < 6; ++i) {
        ColoraTesto(somme_[i], Nero);
        ColoraTesto(distanze_[i], Nero);
    }
}

void Quadrature::Reset() {
    TogliColori();
    list1_->hide();
}

// Colours are cleared on every click, even on a row outside 1..12, so at most one pair stays
// highlighted. Rows 1..6 are the sums and 7..12 the distances of the same six pairs: row 9 gives
// (9 − 1) % 6 = 2, so the corners of CoppieQuadratura[2] and distanze_[2]. The column is ignored.
void Quadrature::RigaCliccata(int riga, int) {
    TogliColori();
    if (riga < 1 || riga > 12) {
        return;
    }
    const auto& coppia = CoppieQuadratura[static_cast<std::size_t>((riga - 1) % 6)];
    ColoraAngolo(coppia[0], Azzurro);
    ColoraAngolo(coppia[1], Azzurro);
    QLabel* etichetta = riga <= 6 ? somme_[static_cast<std::size_t>(riga - 1)]
                                  : distanze_[static_cast<std::size_t>(riga - 7)];
    ColoraTesto(etichetta, Rosso);
}

} // namespace tools
