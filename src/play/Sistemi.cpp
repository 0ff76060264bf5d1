/*
 * Builds integral or reduced systems from up to 20 numbers picked on a 90-number board, and shows,
 * copies, prints or plays their columns. Sviluppa reads the board and spin boxes into
 * ParametriSistema, checks them, and runs SviluppaSistema on a worker thread. Progress values and
 * the finished Sviluppato come back through queued calls on the interface thread, where Mostra
 * keeps the shared result and fills the column grid. inCalcolo_ blocks board and build actions
 * while a build runs, and fermati_ is the stop flag that Annulla and the destructor set.
 * ScriviRiepilogo, Gioca, CopiaTabella and Stampa all read the same sviluppato_.
 */
#include "play/Sistemi.h"

#include "model/Colori.h"
#include "model/Rarita.h"
#include "platform/Appunti.h"
#include "platform/Cornice.h"
#include "platform/Dialoghi.h"
#include "platform/Figure.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "platform/Stampante.h"
#include "platform/Stile.h"
#include "play/DurataGiocata.h"
#include "play/Importi.h"
#include "play/PartiGioco.h"
#include "play/TabellaPremi.h"
#include "session/GriglieScelta.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace play {

namespace {

// A build shows its progress bar and cancel button once it has taken longer than a frame.
constexpr int AttesaProgresso = 16;

// Appended to the tool's common sheet in the constructor. It styles the disabled main button and
// the progress bar.
const char* const FoglioSistemi =
    "QPushButton.Principale:disabled { background: #a9bedb; border-color: #a9bedb; }"
    "QProgressBar { border: 1px solid #c9d1db; border-radius: 4px; background: #ffffff;"
    " height: 12px; text-align: center; }"
    "QProgressBar::chunk { background: #3b73b9; border-radius: 3px; }";

// The share `parte` of `tutto` in words, with one decimal: "il 42,5%"; a share that is neither none nor
// all never reads as one of them ("oltre il 99,9%", "meno dello 0,1%").
QString Percentuale(std::int64_t parte, std::int64_t tutto) {
    // For example, 54 of 84 gives 64,29, shown as "il 64,3%". 9999 of 10000 gives 99,99, which one
    // decimal would show as 100, so it reads "oltre il 99,9%".
    const double quota = 100.0 * static_cast<double>(parte) / static_cast<double>(tutto);
    if (parte < tutto && quota >= 99.95) {
        return "oltre il 99,9%";
    }
    if (parte > 0 && quota < 0.05) {
        return "meno dello 0,1%";
    }
    return "il " + Decimale(quota, 1) + "%";
}

// A spin box with its range, starting value and tooltip set, found in tests and style by `nome`.
QSpinBox* Numero(const char* nome, int minimo, int massimo, int valore, const QString& suggerimento) {
    auto* s = new QSpinBox;
    s->setObjectName(nome);
    s->setRange(minimo, massimo);
    s->setValue(valore);
    s->setToolTip(suggerimento);
    return s;
}

} // namespace

// When no printer is given, the widget owns a StampanteQt in stampanteSistema_. stampante_ always
// points at the printer in use, owned or not.
Sistemi::Sistemi(const session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                 platform::Guida& guida, platform::Stampante* stampante, QWidget* genitore)
    : QWidget(genitore), dialoghi_(dialoghi), guida_(guida),
      stampanteSistema_(stampante == nullptr ? std::make_unique<platform::StampanteQt>(this) : nullptr),
      stampante_(stampante == nullptr ? stampanteSistema_.get() : stampante) {
    auto* cornice = platform::CorniceStrumento(*this, "Sistemi", "Sistemi integrali e ridotti",
                                               platform::FoglioStrumento("Sistemi") + FoglioSistemi);

    // The bar and cancel button appear only if a build is still running when the single shot
    // fires. A build that ends sooner stops the timer in Occupato(false), so nothing flickers.
    mostraProgresso_ = new QTimer(this);
    mostraProgresso_->setSingleShot(true);
    mostraProgresso_->setInterval(AttesaProgresso);
    connect(mostraProgresso_, &QTimer::timeout, this, [this] {
        progresso_->setVisible(inCalcolo_);
        annulla_->setVisible(inCalcolo_);
    });

    auto* layout = new QHBoxLayout;
    layout->setSpacing(12);
    cornice->addLayout(layout);
    layout->addWidget(CreaNumeri());
    layout->addWidget(CreaSistema(applicazione), 1);

    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] { guida_.apri(ArgomentoGuida); });
    // Runs after CreaSistema because it reads the type buttons and spin boxes. It sets the
    // reduced-only boxes and the sorte for the starting Integrale choice.
    TipoCambiato();
    riepilogo_->setText("Scegliere i numeri sul tabellone, poi premere Sviluppa.");
    platform::DimensionaPerLoSchermo(*this, QSize(1000, 640));
}

// The stop flag makes a running build end early, and the join waits for the thread. The thread
// uses `this`, so it must not outlive the widget.
Sistemi::~Sistemi() {
    fermati_ = true;
    if (lavoratore_.joinable()) {
        lavoratore_.join();
    }
}

QWidget* Sistemi::CreaNumeri() {
    auto* riquadro = platform::Riquadro();
    auto* colonna = new QVBoxLayout(riquadro);
    colonna->setContentsMargins(12, 10, 12, 12);
    colonna->setSpacing(8);
    // The board is the only store of the picked numbers; Scelti reads them back from its cell
    // colours.
    fg90_ = session::CreaTabellone90("Fg90", 32, 28);
    fg90_->setToolTip("Clic su un numero per sceglierlo o toglierlo (al massimo 20 numeri)");
    connect(fg90_, &platform::Griglia::cliccata, this, &Sistemi::NumeroCliccato);
    scelti_ = platform::Etichetta("Nessun numero scelto.", "Didascalia", "LblScelti");
    scelti_->setWordWrap(true);
    auto* cancella = new QPushButton("Cancella");
    cancella->setObjectName("CmdCancella");
    cancella->setToolTip("Toglie tutti i numeri scelti");
    connect(cancella, &QPushButton::clicked, this, &Sistemi::Cancella);
    colonna->addWidget(platform::Etichetta("Numeri (al massimo 20)", "Titolo"));
    colonna->addWidget(fg90_);
    colonna->addWidget(scelti_);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cancella);
    pulsanti->addStretch(1);
    colonna->addLayout(pulsanti);
    colonna->addStretch(1);
    return riquadro;
}

// Builds the settings rows, the build row with progress, the summary, the column grid and the
// action buttons. It also wires the links between garanzia, column size and sorte.
QWidget* Sistemi::CreaSistema(const session::Applicazione& applicazione) {
    auto* riquadro = platform::Riquadro();
    auto* colonna = new QVBoxLayout(riquadro);
    colonna->setContentsMargins(12, 10, 12, 12);
    colonna->setSpacing(8);

    integrale_ = new QRadioButton("Integrale");
    integrale_->setObjectName("OptIntegrale");
    integrale_->setToolTip("Tutte le colonne possibili dei numeri scelti");
    ridotto_ = new QRadioButton("Ridotto");
    ridotto_->setObjectName("OptRidotto");
    ridotto_->setToolTip("Meno colonne, con la garanzia scelta");
    integrale_->setChecked(true);
    auto* tipo = new QButtonGroup(this);
    tipo->addButton(integrale_);
    tipo->addButton(ridotto_);
    // In an exclusive group, unchecking Ridotto also emits toggled, so this one connection covers
    // both changes of type.
    connect(ridotto_, &QRadioButton::toggled, this, &Sistemi::TipoCambiato);
    colonna_ = Numero("SpinColonna", ColonnaMinima, ColonnaMassima, 2, "Quanti numeri in ogni colonna");
    garanzia_ = Numero("SpinGaranzia", 1, ColonnaMassima, 2, "La sorte garantita (G)");
    se_ = Numero("SpinSe", 1, MassimoNumeriSistema, 3,
                 "Quanti dei numeri scelti devono uscire sulla ruota (T)");
    // In a reduced system the sorte follows the guarantee: G becomes index G-1, capped at
    // NumeroSorti. LimitaSorte then trims it to the column size.
    connect(garanzia_, &QSpinBox::valueChanged, this, [this](int g) {
        if (ridotto_->isChecked()) {
            sorte_->setCurrentIndex(std::min(g, NumeroSorti) - 1);
            LimitaSorte();
        }
    });
    // A smaller column can make the chosen sorte impossible, so it is trimmed again.
    connect(colonna_, &QSpinBox::valueChanged, this, &Sistemi::LimitaSorte);

    auto* riga1 = new QHBoxLayout;
    riga1->setSpacing(6);
    riga1->addWidget(integrale_);
    riga1->addWidget(ridotto_);
    riga1->addSpacing(16);
    riga1->addWidget(platform::Etichetta("Colonne di", "Titolo"));
    riga1->addWidget(colonna_);
    riga1->addWidget(platform::Etichetta("numeri", "Didascalia"));
    riga1->addSpacing(16);
    riga1->addWidget(platform::Etichetta("Garanzia", "Titolo"));
    riga1->addWidget(garanzia_);
    riga1->addWidget(platform::Etichetta("se", "Didascalia"));
    riga1->addWidget(se_);
    riga1->addStretch(1);

    puntata_ = new QLineEdit("1,00");
    puntata_->setObjectName("TxtPuntata");
    puntata_->setFixedWidth(80);
    puntata_->setAlignment(Qt::AlignRight);
    puntata_->setToolTip("Euro per ogni colonna, su tutte le sue ruote insieme");
    // The summary's cost line reads this text, so it is rewritten on every edit.
    connect(puntata_, &QLineEdit::textChanged, this, [this] { ScriviRiepilogo(); });
    sorte_ = new QComboBox;
    sorte_->setObjectName("ComboSorte");
    // Index i of the combo stands for sorte i+1 in the code below.
    for (const std::string_view nome : NomiPremi) {
        sorte_->addItem(Testo(nome));
    }
    sorte_->setCurrentIndex(1);
    sorte_->setToolTip("La sorte su cui si punta, per Gioca");
    posizione_ = new QComboBox;
    posizione_->setObjectName("ComboPosizione");
    posizione_->addItems({"1° estratto", "2° estratto", "3° estratto", "4° estratto", "5° estratto"});
    posizione_->setToolTip("La posizione dell'estratto determinato");
    posizione_->setEnabled(false);
    // Only the estratto determinato needs a position.
    connect(sorte_, &QComboBox::currentIndexChanged, this,
            [this](int indice) { posizione_->setEnabled(indice + 1 == SorteDeterminato); });
    auto* riga2 = new QHBoxLayout;
    riga2->setSpacing(6);
    riga2->addWidget(platform::Etichetta("Puntata per colonna", "Titolo"));
    riga2->addWidget(puntata_);
    riga2->addWidget(platform::Etichetta("€ sulla sorte", "Didascalia"));
    riga2->addWidget(sorte_);
    riga2->addWidget(posizione_);
    riga2->addStretch(1);

    auto* riga3 = new QHBoxLayout;
    riga3->setSpacing(6);
    fgR_ = AggiungiRuote(*riga3, this, "Le ruote delle giocate fatte con Gioca");
    riga3->addStretch(1);
    durata_ = new DurataGiocata(applicazione);
    durata_->setToolTip("Le estrazioni su cui si giocano le colonne fatte giocate con Gioca");
    auto* rigaDurata = new QHBoxLayout;
    rigaDurata->setSpacing(6);
    rigaDurata->addWidget(platform::Etichetta("Dal giorno", "Titolo"));
    rigaDurata->addWidget(durata_);
    rigaDurata->addStretch(1);

    sviluppa_ = new QPushButton("Sviluppa");
    sviluppa_->setObjectName("CmdSviluppa");
    sviluppa_->setProperty("class", "Principale");
    progresso_ = new QProgressBar;
    progresso_->setObjectName("PbSistema");
    progresso_->setRange(0, 1000);
    progresso_->setTextVisible(false);
    progresso_->setVisible(false);
    annulla_ = new QPushButton("Annulla");
    annulla_->setObjectName("CmdAnnulla");
    annulla_->setToolTip("Interrompe lo sviluppo del sistema");
    annulla_->setVisible(false);
    connect(sviluppa_, &QPushButton::clicked, this, &Sistemi::Sviluppa);
    connect(annulla_, &QPushButton::clicked, this, &Sistemi::Annulla);
    auto* riga4 = new QHBoxLayout;
    riga4->setSpacing(8);
    riga4->addWidget(sviluppa_);
    riga4->addWidget(progresso_, 1);
    riga4->addWidget(annulla_);
    riga4->addStretch(0);

    riepilogo_ = platform::Etichetta({}, "Didascalia", "LblRiepilogo");
    riepilogo_->setWordWrap(true);

    fgColonne_ = new platform::Griglia;
    fgColonne_->setObjectName("FgColonne");
    fgColonne_->setFormato("N°|Colonna");
    // A single row left in place is the header; the other places that clear the grid also set it
    // back to one row.
    fgColonne_->setRighe(1);
    fgColonne_->setAllineamentoColonna(0, Qt::AlignCenter);
    fgColonne_->setAllineamentoColonna(1, Qt::AlignLeft | Qt::AlignVCenter);
    fgColonne_->setLarghezzaColonna(0, 80 * 15);
    fgColonne_->setLarghezzaColonna(1, 300 * 15);

    auto* gioca = new QPushButton("Gioca");
    gioca->setObjectName("CmdGioca");
    gioca->setToolTip("Le colonne diventano giocate nella finestra Verifica giocate");
    connect(gioca, &QPushButton::clicked, this, &Sistemi::Gioca);
    auto* copia = platform::PulsanteFigura("CmdCopia", platform::Figura::Copia, "Copia le colonne");
    auto* stampa = platform::PulsanteFigura("CmdStampa", platform::Figura::Stampa, "Stampa le colonne");
    auto* aiuto = platform::PulsanteFigura("CmdGuida", platform::Figura::Aiuto, "Guida");
    connect(copia, &QToolButton::clicked, this, &Sistemi::CopiaTabella);
    connect(stampa, &QToolButton::clicked, this, &Sistemi::Stampa);
    connect(aiuto, &QToolButton::clicked, this, [this] { guida_.apri(ArgomentoGuida); });
    auto* riga5 = new QHBoxLayout;
    riga5->addWidget(gioca);
    riga5->addStretch(1);
    riga5->addWidget(copia);
    riga5->addWidget(stampa);
    riga5->addWidget(aiuto);

    colonna->addLayout(riga1);
    colonna->addLayout(riga2);
    colonna->addLayout(riga3);
    colonna->addLayout(rigaDurata);
    colonna->addLayout(riga4);
    colonna->addWidget(riepilogo_);
    colonna->addWidget(fgColonne_, 1);
    colonna->addLayout(riga5);
    return riquadro;
}

// Ascending numbers whose board cell has the selection colour. `segnati` is indexed by the number
// itself, so its element 0 is unused.
std::vector<int> Sistemi::Scelti() const {
    std::vector<int> scelti;
    const auto segnati = session::NumeriSegnati(*fg90_, model::GialloSelezione);
    for (int n = 1; n <= 90; ++n) {
        if (segnati[static_cast<std::size_t>(n)]) {
            scelti.push_back(n);
        }
    }
    return scelti;
}

// Ignored during a build so the picks stay as the running build saw them. A click on a picked cell
// unpicks it, and a new pick is taken only below MassimoNumeriSistema. At the limit only a message
// is shown, and the count line below is left untouched.
void Sistemi::NumeroCliccato(int riga, int colonna) {
    if (inCalcolo_) {
        return;
    }
    const auto scelti = Scelti();
    if (fg90_->sfondo(riga, colonna) == model::GialloSelezione) {
        fg90_->setSfondo(riga, colonna, model::Bianco);
        fg90_->setGrassetto(riga, colonna, false);
    } else if (static_cast<int>(scelti.size()) < MassimoNumeriSistema) {
        fg90_->setSfondo(riga, colonna, model::GialloSelezione);
        fg90_->setGrassetto(riga, colonna, true);
    } else {
        scelti_->setText("Si possono scegliere al massimo 20 numeri.");
        return;
    }
    // Counted again after the change, so the message matches the board.
    const auto n = Scelti().size();
    scelti_->setText(n == 0   ? QString("Nessun numero scelto.")
                     : n == 1 ? QString("1 numero scelto.")
                              : QString("%1 numeri scelti.").arg(n));
}

// Garanzia and Se matter only for a reduced system. Switching to Ridotto realigns the sorte with
// the guarantee, then either type gets the sorte trimmed to the column.
void Sistemi::TipoCambiato() {
    const bool ridotto = ridotto_->isChecked();
    garanzia_->setEnabled(ridotto);
    se_->setEnabled(ridotto);
    if (ridotto) {
        sorte_->setCurrentIndex(std::min(garanzia_->value(), NumeroSorti) - 1);
    }
    LimitaSorte();
}

// The highest number sorte is capped by both the column size and NumeroSorti. For example, with
// columns of 3 and sorte 4 chosen, the combo drops to sorte 3 (index 2). Sorti above NumeroSorti
// are left as they are.
void Sistemi::LimitaSorte() {
    const int massima = std::min(colonna_->value(), NumeroSorti);
    // The estratto determinato and the ambetto fit every column (of two numbers at least).
    const int sorte = sorte_->currentIndex() + 1;
    if (sorte <= NumeroSorti && sorte > massima) {
        sorte_->setCurrentIndex(massima - 1);
    }
}

// Also drops the shown system, so Gioca, Copia and the summary no longer see it.
void Sistemi::Cancella() {
    if (inCalcolo_) {
        return;
    }
    session::PulisciTabellone(*fg90_);
    scelti_->setText("Nessun numero scelto.");
    sviluppato_.reset();
    fgColonne_->setRighe(1);
    riepilogo_->setText("Scegliere i numeri sul tabellone, poi premere Sviluppa.");
}

// The only place that sets inCalcolo_. While busy, the type and size controls are off, and the
// reduced-only boxes come back on only when Ridotto is checked.
void Sistemi::Occupato(bool occupato) {
    inCalcolo_ = occupato;
    for (QWidget* w : std::initializer_list<QWidget*>{sviluppa_, integrale_, ridotto_, colonna_}) {
        w->setEnabled(!occupato);
    }
    garanzia_->setEnabled(!occupato && ridotto_->isChecked());
    se_->setEnabled(!occupato && ridotto_->isChecked());
    if (occupato) {
        progresso_->setValue(0);
        mostraProgresso_->start();
    } else {
        mostraProgresso_->stop();
        progresso_->setVisible(false);
        annulla_->setVisible(false);
    }
}

// An integral system leaves Garanzia and Se as ParametriSistema sets them. The parameters are
// checked here, so a bad choice shows a message and no thread starts.
void Sistemi::Sviluppa() {
    if (inCalcolo_) {
        return;
    }
    ParametriSistema p;
    p.Numeri = Scelti();
    p.Colonna = colonna_->value();
    if (ridotto_->isChecked()) {
        p.Garanzia = garanzia_->value();
        p.Se = se_->value();
    }
    if (const std::string errore = ControllaParametri(p); !errore.empty()) {
        dialoghi_.messaggio(Testo(errore), "Sistemi", platform::Icona::Esclamazione);
        return;
    }
    // A build can start only once inCalcolo_ is false. That happens in the queued call the worker
    // posts as its last step, so the previous thread has at most that post left to finish.
    if (lavoratore_.joinable()) {
        lavoratore_.join();
    }
    sviluppato_.reset();
    fgColonne_->setRighe(1);
    riepilogo_->setText("Sviluppo del sistema in corso…");
    // Reset before the thread starts, so an Annulla from the previous build does not stop this
    // one.
    fermati_ = false;
    Occupato(true);
    // `p` is copied into the thread, so later changes to the widgets do not reach the running
    // build. The thread touches the interface only through queued calls.
    lavoratore_ = std::thread([this, p] {
        std::shared_ptr<const Sviluppato> sviluppato;
        QString errore;
        try {
            Sistema sistema = SviluppaSistema(
                p,
                [this](int valore, int) {
                    QMetaObject::invokeMethod(
                        this, [this, valore] { progresso_->setValue(valore); }, Qt::QueuedConnection);
                },
                &fermati_);
            auto testo = TestoSistema(sistema);
            sviluppato =
                std::make_shared<const Sviluppato>(Sviluppato{p, std::move(sistema), std::move(testo)});
        } catch (const SistemaAnnullato& e) {
            errore = QString::fromUtf8(e.what());
        } catch (const std::exception& e) {
            errore = QString("Il sistema non si può sviluppare: %1").arg(QString::fromUtf8(e.what()));
        }
        // Back on the interface thread; dropped if the window is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, sviluppato, errore] {
                Occupato(false);
                if (sviluppato) {
                    Mostra(sviluppato);
                } else {
                    riepilogo_->setText(errore + " Nessuna colonna mostrata.");
                }
            },
            Qt::QueuedConnection);
    });
}

// Only raises the flag. The worker ends by itself, and its queued completion restores the
// controls.
void Sistemi::Annulla() {
    fermati_ = true;
}

// Row 0 is the header. Column c goes in row c+1 with its 1-based number and the first field of its
// text line.
void Sistemi::Mostra(std::shared_ptr<const Sviluppato> sviluppato) {
    sviluppato_ = std::move(sviluppato);
    const auto& testo = sviluppato_->testo;
    const int colonne = static_cast<int>(sviluppato_->sistema.Colonne.size());
    {
        platform::Griglia::Aggiornamento blocco(*fgColonne_);
        fgColonne_->setRighe(1);
        fgColonne_->setRighe(colonne + 1);
        for (int c = 0; c < colonne; ++c) {
            fgColonne_->setTesto(c + 1, 0, QString::number(c + 1));
            fgColonne_->setTesto(c + 1, 1, Testo(testo[static_cast<std::size_t>(c)][0]));
        }
    }
    ScriviRiepilogo();
}

// Does nothing until a system is shown, even though every edit of the stake calls it. For example,
// a reduced system of 30 columns against 84 integral ones reads "54 in meno, il 64,3%".
void Sistemi::ScriviRiepilogo() {
    if (!sviluppato_) {
        return;
    }
    const ParametriSistema& p = sviluppato_->parametri;
    const Sistema& s = sviluppato_->sistema;
    const auto colonne = static_cast<std::int64_t>(s.Colonne.size());
    QString testo = QString("Sistema %1 di %2 numeri in colonne di %3")
                        .arg(p.Ridotto() ? "ridotto" : "integrale")
                        .arg(s.Numeri.size())
                        .arg(p.Colonna);
    if (p.Ridotto()) {
        const std::int64_t risparmio = s.ColonneIntegrale - colonne;
        testo += QString(", garanzia %1 se %2: %3 colonne invece delle %4 dell'integrale (%5 in meno, %6). "
                         "Garanzia controllata su tutti i %7 gruppi di %2 numeri.")
                     .arg(p.Garanzia)
                     .arg(p.Se)
                     .arg(Migliaia(colonne), Migliaia(s.ColonneIntegrale), Migliaia(risparmio))
                     .arg(Percentuale(risparmio, s.ColonneIntegrale))
                     .arg(Migliaia(Combinazioni(static_cast<int>(s.Numeri.size()), p.Se)));
    } else {
        testo += QString(": %1 colonne.").arg(Migliaia(colonne));
    }
    // An unreadable, zero or too large stake leaves the cost sentence out and does not raise an
    // error.
    const auto puntata = LeggiImporto(puntata_->text().toStdString());
    if (puntata && *puntata > 0 && *puntata <= PuntataMassima) {
        testo +=
            QString(" Costo: %1 a estrazione (%2 a colonna).").arg(Euro(colonne * *puntata), Euro(*puntata));
    }
    if (p.Ridotto()) {
        // Only five numbers are drawn on a wheel, so a condition above 5 cannot occur on one wheel
        // and gets no frequency.
        if (p.Se > 5) {
            testo += QString(" Su una ruota escono solo 5 numeri: %1 dei numeri scelti non possono uscire "
                             "insieme sulla stessa ruota.")
                         .arg(p.Se);
        } else {
            // The frequency is the inverse of the chance, rounded. For example, a chance of 0,01
            // reads "una volta ogni 100 estrazioni".
            const double probabilita = model::ProbabilitaAlmeno(static_cast<int>(s.Numeri.size()), p.Se);
            testo +=
                QString(" Per il solo caso, almeno %1 di questi %2 numeri escono sulla stessa ruota circa "
                        "una volta ogni %3 estrazioni di quella ruota.")
                    .arg(p.Se)
                    .arg(s.Numeri.size())
                    .arg(Migliaia(std::llround(1.0 / probabilita)));
        }
    }
    riepilogo_->setText(testo);
}

void Sistemi::Gioca() {
    if (!sviluppato_) {
        dialoghi_.messaggio("Sviluppare prima un sistema: le sue colonne diventano le giocate.", "Gioca",
                            platform::Icona::Esclamazione);
        return;
    }
    const int sorte = sorte_->currentIndex() + 1;
    // One model play is built from the first column and checked. durata_ then completes it, and
    // every column is a copy of it with its own numbers.
    Giocata modello;
    try {
        const std::int64_t puntata = LeggiPuntata(puntata_->text().toStdString(), sorte);
        if (sorte == SorteDeterminato) {
            modello.Determinato = puntata;
            modello.Posizione = posizione_->currentIndex() + 1;
        } else if (sorte == SorteAmbetto) {
            modello.Ambetto = puntata;
        } else {
            // Ordinary sorti keep their stake at index sorte-1 of Puntate.
            modello.Puntate[static_cast<std::size_t>(sorte - 1)] = puntata;
        }
        modello.Ruote = session::RuoteScelte(*fgR_);
        modello.Numeri = sviluppato_->sistema.NumeriColonna(0);
        ControllaGiocata(modello);
    } catch (const ErroreGiocata& e) {
        dialoghi_.messaggio(Frase(e.what()), "Gioca", platform::Icona::Esclamazione);
        return;
    }
    const auto primaColonna = durata_->Con(modello, dialoghi_, "Gioca");
    // An empty result from durata_ ends here with no plays emitted.
    if (!primaColonna) {
        return;
    }
    std::vector<GiocataRegistrata> giocate(sviluppato_->sistema.Colonne.size(), *primaColonna);
    for (std::size_t c = 0; c < giocate.size(); ++c) {
        giocate[c].giocata.Numeri = sviluppato_->sistema.NumeriColonna(c);
    }
    emit gioca(giocate);
}

// With no system, the grid's own text is copied. Otherwise each text line of the system is joined
// by tabs, and the lines are joined by carriage returns.
void Sistemi::CopiaTabella() {
    if (!sviluppato_) {
        platform::CopiaNegliAppunti(fgColonne_->testoTutto());
        return;
    }
    // As the command line prints the system: one column a line, an empty line, the count.
    QStringList righe;
    for (const auto& riga : sviluppato_->testo) {
        QStringList celle;
        for (const std::string& c : riga) {
            celle << Testo(c);
        }
        righe << celle.join('\t');
    }
    platform::CopiaNegliAppunti(righe.join('\r'));
}

// The title repeats the head of the summary with the column count. With no system, the grid is
// printed under the plain title "Sistema".
void Sistemi::Stampa() {
    QString titolo = "Sistema";
    if (sviluppato_) {
        const ParametriSistema& p = sviluppato_->parametri;
        titolo = QString("Sistema %1 di %2 numeri in colonne di %3")
                     .arg(p.Ridotto() ? "ridotto" : "integrale")
                     .arg(sviluppato_->sistema.Numeri.size())
                     .arg(p.Colonna);
        if (p.Ridotto()) {
            titolo += QString(", garanzia %1 se %2").arg(p.Garanzia).arg(p.Se);
        }
        titolo += QString(": %1 colonne").arg(Migliaia(sviluppato_->sistema.Colonne.size()));
    }
    stampante_->stampa(*fgColonne_, titolo);
}

} // namespace play
