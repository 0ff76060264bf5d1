/*
 * Builds the pairs window: the user marks up to MassimoAmbetti numbers on a 90-number board, and
 * the pairs generated from them are listed with their count. The board's cell colours are the only
 * record of the choice. Scelti and Genera both recover the chosen numbers by finding the cells
 * painted GialloSelezione. Each click toggles one cell and calls Genera, which rebuilds the list
 * of chosen numbers in fgN_ and the pairs table in fg1_ from GeneraAmbetti and
 * TestoGrigliaAmbetti. Cancella empties the board and both tables, and CopiaTabella copies fg1_ as
 * text.
 */
#include "tools/Ambetti_Generazioni.h"

#include "model/Colori.h"
#include "platform/Appunti.h"
#include "platform/Cornice.h"
#include "platform/Figure.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "platform/Stile.h"
#include "platform/Testi.h"
#include "session/GriglieScelta.h"
#include "tools/CalcoloAmbetti.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tools {

namespace {

constexpr int LatoBoard = 32;

using platform::Testo;

} // namespace

Ambetti_Generazioni::Ambetti_Generazioni(platform::Guida& guida, QWidget* genitore)
    : QWidget(genitore), guida_(guida) {
    auto* colonna = platform::CorniceStrumento(*this, "Ambetti_Generazioni", "Generazione di ambetti",
                                               platform::FoglioStrumento("Ambetti_Generazioni"));

    fg90_ = session::CreaTabellone90("Fg90", LatoBoard, 28);
    fg90_->setToolTip("Clic su un numero per sceglierlo o toglierlo (al massimo 10 numeri)");

    fgN_ = new platform::Griglia;
    fgN_->setObjectName("FgN");
    fgN_->setFormato(Testo(IntestazioneNumeriAmbetti));
    fgN_->setRighe(1);
    fgN_->setLarghezzaColonna(0, 50 * 15);
    fgN_->setLarghezzaColonna(1, 50 * 15);
    fgN_->setAllineamentoColonna(0, Qt::AlignCenter);
    fgN_->setAllineamentoColonna(1, Qt::AlignCenter);
    fgN_->setFixedWidth(100 + 2);
    fgN_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fgN_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    fg1_ = new platform::Griglia;
    fg1_->setObjectName("Fg1");
    fg1_->setFormato(Testo(IntestazioneAmbetti));
    fg1_->setRighe(1);
    for (int c = 0; c < 4; ++c) {
        fg1_->setLarghezzaColonna(c, (c == 1 ? 70 : 56) * 15);
        fg1_->setAllineamentoColonna(c, Qt::AlignCenter);
    }
    // The three 56-wide columns plus the 70-wide one, with 22 to spare.
    fg1_->setMinimumWidth(56 * 3 + 70 + 22);

    label2_ = platform::Etichetta({}, "Valore", "Label2");
    check1_ = new QCheckBox("Numeri ordinati");
    check1_->setObjectName("Check1");
    // Genera reads this box each time it runs, and ticking it triggers nothing, so it takes effect
    // only at the next click or Genera.
    check1_->setToolTip("Ogni coppia con il numero più piccolo per primo (dalla prossima generazione)");
    auto* command60 = new QPushButton("Genera");
    command60->setObjectName("Command60");
    command60->setProperty("class", "Principale");
    auto* command2 = new QPushButton("Cancella");
    command2->setObjectName("Command2");
    command2->setToolTip("Toglie tutti i numeri scelti");
    auto* command24 = platform::PulsanteFigura("Command24", platform::Figura::Copia, "Copia tabella");
    auto* aiuto = platform::PulsanteFigura("CmDHelp", platform::Figura::Aiuto, "Guida");
    avviso_ = platform::Etichetta({}, "Avviso", "LabelAvviso");

    auto* sinistra = platform::Riquadro();
    auto* colonnaSinistra = new QVBoxLayout(sinistra);
    colonnaSinistra->setContentsMargins(12, 10, 12, 12);
    colonnaSinistra->addWidget(platform::Etichetta("Numeri (al massimo 10)", "Titolo"));
    colonnaSinistra->addWidget(fg90_);
    colonnaSinistra->addWidget(check1_);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(command60);
    pulsanti->addWidget(command2);
    pulsanti->addStretch(1);
    pulsanti->addWidget(aiuto);
    colonnaSinistra->addLayout(pulsanti);
    colonnaSinistra->addWidget(avviso_);
    colonnaSinistra->addStretch(1);

    auto* centro = platform::Riquadro();
    auto* colonnaCentro = new QVBoxLayout(centro);
    colonnaCentro->setContentsMargins(12, 10, 12, 12);
    colonnaCentro->addWidget(platform::Etichetta("Scelti", "Titolo"));
    colonnaCentro->addWidget(fgN_, 1);

    auto* destra = platform::Riquadro();
    auto* colonnaDestra = new QVBoxLayout(destra);
    colonnaDestra->setContentsMargins(12, 10, 12, 12);
    auto* titolo = new QHBoxLayout;
    titolo->addWidget(platform::Etichetta("Ambetti generati", "Titolo"));
    titolo->addWidget(label2_);
    titolo->addStretch(1);
    titolo->addWidget(command24);
    colonnaDestra->addLayout(titolo);
    colonnaDestra->addWidget(fg1_, 1);

    auto* layout = new QHBoxLayout;
    layout->setSpacing(12);
    colonna->addLayout(layout);
    layout->addWidget(sinistra);
    layout->addWidget(centro);
    layout->addWidget(destra, 1);

    connect(fg90_, &platform::Griglia::cliccata, this, &Ambetti_Generazioni::CellaCliccata);
    connect(command60, &QPushButton::clicked, this, &Ambetti_Generazioni::Genera);
    connect(command2, &QPushButton::clicked, this, &Ambetti_Generazioni::Cancella);
    connect(command24, &QToolButton::clicked, this, &Ambetti_Generazioni::CopiaTabella);
    connect(aiuto, &QToolButton::clicked, this, [this] { guida_.apri(ArgomentoGuida); });
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    // F1 opens the same help page as the help button.
    connect(f1, &QShortcut::activated, this, [this] { guida_.apri(ArgomentoGuida); });
    platform::DimensionaPerLoSchermo(*this, QSize(820, 460));
}

int Ambetti_Generazioni::Scelti() const {
    // A number counts as chosen only if its cell background is exactly GialloSelezione.
    const auto scelti = session::NumeriSegnati(*fg90_, model::GialloSelezione);
    return static_cast<int>(std::count(scelti.begin(), scelti.end(), true));
}

void Ambetti_Generazioni::CellaCliccata(int riga, int colonna) {
    const int scelti = Scelti();
    // The board should never hold more than the maximum; if it does, clicks are ignored.
    if (scelti > MassimoAmbetti) {
        return;
    }
    avviso_->clear();
    // A marked cell always unmarks. An unmarked cell is marked only while there is room; when the
    // board is full it stays unchanged and a warning is shown. For example, with 10 marked,
    // clicking an eleventh number only warns, while clicking a marked one leaves 9.
    if (fg90_->sfondo(riga, colonna) == model::GialloSelezione) {
        fg90_->setSfondo(riga, colonna, model::Bianco);
        fg90_->setGrassetto(riga, colonna, false);
    } else if (scelti < MassimoAmbetti) {
        fg90_->setSfondo(riga, colonna, model::GialloSelezione);
        fg90_->setGrassetto(riga, colonna, true);
    } else {
        avviso_->setText("Si possono scegliere al massimo 10 numeri.");
    }
    // Runs after every click, including a refused one, so the tables always match the board.
    Genera();
}

void Ambetti_Generazioni::Genera() {
    std::vector<int> scelti;
    const auto segnati = session::NumeriSegnati(*fg90_, model::GialloSelezione);
    for (int n = 1; n <= 90; ++n) {
        if (segnati[static_cast<std::size_t>(n)]) {
            scelti.push_back(n);
        }
    }
    // Over the maximum, both tables are left as they were.
    if (static_cast<int>(scelti.size()) > MassimoAmbetti) {
        return;
    }
    {
        // Held only inside these braces, so fgN_ is released before the pairs are generated.
        platform::Griglia::Aggiornamento blocco(*fgN_);
        fgN_->setRighe(1);
        // The table shrinks to the header row first, then grows to one row per chosen number. For
        // example, choosing 7 and 23 gives rows "1 7" and "2 23".
        fgN_->setRighe(static_cast<int>(scelti.size()) + 1);
        for (std::size_t i = 0; i < scelti.size(); ++i) {
            fgN_->setTesto(static_cast<int>(i) + 1, 0, QString::number(i + 1));
            fgN_->setTesto(static_cast<int>(i) + 1, 1, QString::number(scelti[i]));
        }
    }
    const auto ambetti = GeneraAmbetti(scelti);
    const auto testi = TestoGrigliaAmbetti(ambetti, check1_->isChecked());
    {
        platform::Griglia::Aggiornamento blocco(*fg1_);
        fg1_->setRighe(1);
        // Row 0 of testi is the header, so the loop starts at 1 and the row count equals
        // testi.size().
        fg1_->setRighe(static_cast<int>(testi.size()));
        for (std::size_t r = 1; r < testi.size(); ++r) {
            for (std::size_t c = 0; c < testi[r].size(); ++c) {
                fg1_->setTesto(static_cast<int>(r), static_cast<int>(c), QString::fromStdString(testi[r][c]));
            }
        }
        // Columns 2 and 3 of every data row are highlighted. With no pairs, ultima would be 0 and
        // the range would start after it, so this step is skipped.
        if (!ambetti.empty()) {
            const int ultima = fg1_->righe() - 1;
            fg1_->setGrassetto(1, 2, ultima, 3, true);
            fg1_->setSfondo(1, 2, ultima, 3, model::ColoreGiallo);
        }
    }
    label2_->setText(QString::number(ambetti.size()));
}

void Ambetti_Generazioni::Cancella() {
    // The tables return to their header row only, and nothing is regenerated.
    session::PulisciTabellone(*fg90_);
    label2_->clear();
    avviso_->clear();
    fgN_->setRighe(1);
    fg1_->setRighe(1);
}

void Ambetti_Generazioni::CopiaTabella() {
    // The whole pairs table is copied, header included as far as testoTutto gives it.
    platform::CopiaNegliAppunti(fg1_->testoTutto());
}

} // namespace tools
