/*
 * Shows the ranking of every ambo or terno by current delay or by frequency, as computed by
 * CalcolaClassifica, and offers choices for the kind, the wheels, the range, the required numbers,
 * the order and the row count. Every change of a choice goes through Calcola. It reads the
 * controls into ParametriClassifica, copies the range's draws from the archive, and then computes
 * either on the spot or, for large rankings, on a worker thread whose result is posted back to the
 * interface thread. The finished ranking is kept together with the parameters it was computed
 * with, and ScriviGriglia turns it into grid rows, a summary and a chance line. A generation
 * counter and a redo flag discard stale worker results and rerun the latest request once the
 * worker ends. A double click on a row emits apriRicerca for that combination.
 */
#include "search/ClassificaCombinazioni.h"

#include "model/Colori.h"
#include "model/Ruote.h"
#include "platform/Appunti.h"
#include "platform/Cornice.h"
#include "platform/Dialoghi.h"
#include "platform/Figure.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "platform/Stile.h"
#include "platform/Testi.h"
#include "search/TestiRicerca.h"
#include "session/Applicazione.h"
#include "session/BarraIntervallo.h"
#include "session/ControlliIntervallo.h"
#include "session/GriglieScelta.h"
#include "session/RigaCaso.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace search {

namespace {

constexpr int ArgomentoGuida = 380;
// Columns of the ranking grid.
constexpr int ColonnaPos = 0;
constexpr int ColonnaCombinazione = 1;
constexpr int ColonnaRuota = 2;
constexpr int ColonnaRitAtt = 3;
constexpr int ColonnaDataUltima = 4;
constexpr int ColonnaRitMax = 5;
constexpr int ColonnaDataMax = 6;
constexpr int ColonnaPresenze = 7;
// The rarità of the two delays, after the columns of the copy layout.
constexpr int ColonnaRaritaAtt = 8;
constexpr int ColonnaRaritaMax = 9;
// "Primi": the rows shown; "Tutte" stops at the grid's limit (every terno on every wheel would be more
// than a million rows, far beyond what a grid can hold or anyone can read).
constexpr std::size_t RigheMassimeGriglia = 100000;
// The values of the "Primi" box, in the order of its items. The last one, "Tutte", is the grid's
// limit itself, so RigheChieste never asks for more rows than the grid may hold.
constexpr std::array<std::size_t, 4> RighePrimi{100, 1000, 10000, RigheMassimeGriglia};
// Rankings with more cells than this are computed away from the interface thread: terni on one wheel
// take a few milliseconds, terni on eleven wheels more than a frame.
constexpr std::size_t CelleSulFiloInterfaccia = 3 * static_cast<std::size_t>(NumeroTerni);

// The window's style sheet. The Label11 and Label6 rules give the "T" and "X" wheel buttons built
// in CreaScelte their look, through those object names.
const char* const FoglioFinestra =
    "QWidget#ClassificaCombinazioni { background: #f4f6f9; }"
    "QFrame#Riquadro { background: #ffffff; border: 1px solid #d5dce5; border-radius: 8px; }"
    "QLabel.Titolo { font-weight: 600; color: #1f3b63; }"
    "QLabel.Intervallo { font-family: monospace; color: #1f3b63; background: #eef3fa;"
    " border: 1px solid #d5dce5; border-radius: 4px; padding: 2px 8px; min-width: 150px; }"
    "QToolButton { border: 1px solid #c3ccd8; border-radius: 4px; background: #ffffff; padding: 2px 6px; }"
    "QToolButton:hover { background: #eaf1fb; border-color: #3b73b9; }"
    "QToolButton:pressed { background: #d6e4f5; }"
    "QToolButton#Label11 { background: rgb(0,255,0); border-color: #7fb77f; font-weight: 600; }"
    "QToolButton#Label6 { font-weight: 600; }";

using platform::Migliaia;
using platform::Testo;

// A small tool button with an object name, a text and a tooltip. It has no parent until a layout
// places it inside a widget.
QToolButton* Pulsante(const char* nome, const QString& testo, const QString& suggerimento) {
    auto* b = new QToolButton;
    b->setObjectName(nome);
    b->setText(testo);
    b->setToolTip(suggerimento);
    b->setMinimumSize(28, 26);
    return b;
}

} // namespace

// Builds the frame, the range controls (positions of the model archive, every draw), the summary
// label, the ranking grid and the chance line, then computes the first ranking. Row 0 of the grid
// is its header: clicks there sort, and double clicks on the rows below open a number search.
ClassificaCombinazioni::ClassificaCombinazioni(session::Applicazione& applicazione,
                                               platform::Dialoghi& dialoghi, platform::Guida& guida,
                                               QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione), dialoghi_(dialoghi), guida_(guida) {
    auto* layout =
        platform::CorniceStrumento(*this, "ClassificaCombinazioni", "Classifica ritardi di ambi e terni",
                                   QString(FoglioFinestra) + platform::FoglioRiepilogo);
    layout->setSpacing(8);

    session::RegoleIntervallo regole;
    regole.posizione = session::PosizioneEstrazione::Modello;
    regole.data = session::RicercaData::TutteLeEstrazioni;
    regole.indiceMassimo = session::LimiteIndice::NumeroEstrazioni;
    intervallo_ = new session::ControlliIntervallo(applicazione_, dialoghi_, regole, this);

    riepilogo_ = platform::EtichettaRiepilogo();

    griglia_ = new platform::Griglia;
    griglia_->setObjectName("FgClassifica");
    // The header comes from the same text that TestoClassifica uses. The two rarity columns come
    // after its eight, so the grid has ten columns.
    griglia_->setFormato(Testo(IntestazioneClassifica));
    griglia_->setColonne(ColonnaRaritaMax + 1);
    griglia_->setTesto(0, ColonnaRaritaAtt, "Rarità att.");
    griglia_->setTesto(0, ColonnaRaritaMax, "Rarità max");
    griglia_->setRighe(1);
    for (int c = 0; c < griglia_->colonne(); ++c) {
        griglia_->setAllineamentoColonna(c, Qt::AlignCenter);
    }
    griglia_->setToolTip("Clic su un'intestazione: ordina per quella colonna (di nuovo: al contrario).\n"
                         "Doppio clic su una riga: apre la ricerca numeri di quella combinazione.\n" +
                         Testo(SpiegazioneRitardoMassimo) + "\n" + session::SpiegazioneRarita);
    griglia_->adattaColonne();
    connect(griglia_, &platform::Griglia::cliccata, this, [this](int riga, int colonna) {
        if (riga == 0) {
            IntestazioneCliccata(colonna);
        }
    });
    connect(griglia_, &platform::Griglia::doppioClic, this, [this](int riga, int) { RigaDoppioClic(riga); });

    layout->addWidget(CreaScelte());
    layout->addWidget(riepilogo_);
    layout->addWidget(griglia_, 1);
    caso_ = session::EtichettaCaso();
    layout->addWidget(caso_);

    // The range signals are connected only after apri(), so anything apri() emits recomputes
    // nothing. The first ranking comes from the explicit Calcola at the end.
    intervallo_->apri();
    connect(intervallo_, &session::ControlliIntervallo::inizioCambiato, this, [this] { Calcola(); });
    connect(intervallo_, &session::ControlliIntervallo::fineCambiato, this, [this] { Calcola(); });
    platform::DimensionaPerLoSchermo(*this, QSize(900, 700));
    Calcola();
}

// Waits for a worker that is still computing, because destroying a joinable std::thread calls
// std::terminate.
ClassificaCombinazioni::~ClassificaCombinazioni() {
    if (lavoratore_.joinable()) {
        lavoratore_.join();
    }
}

// Builds the box of choices. Row 0 holds the sorte, the wheels and "Ruote unite"; rows 1 and 2
// hold the range bars; row 3 holds the numbers, the order, "solo già uscite", the row count, and
// the copy and help buttons. Every control that changes the ranking's parameters calls Calcola.
QWidget* ClassificaCombinazioni::CreaScelte() {
    auto* riquadro = platform::Riquadro();
    auto* griglia = platform::GrigliaDelRiquadro(*riquadro);

    ambi_ = new QRadioButton("Ambi");
    ambi_->setObjectName("OptAmbi");
    terni_ = new QRadioButton("Terni");
    terni_->setObjectName("OptTerni");
    ambi_->setChecked(true);
    auto* sorte = new QButtonGroup(this);
    sorte->addButton(ambi_);
    sorte->addButton(terni_);
    // Only ambi_ is connected. In an exclusive button group, checking either button toggles ambi_,
    // so each change of sorte runs Calcola once.
    connect(ambi_, &QRadioButton::toggled, this, [this] { Calcola(); });

    fgR_ = session::CreaStrisciaRuote(38, session::RuoteIniziali::Tutte);
    fgR_->setCurrentIndex({});
    connect(fgR_, &platform::Griglia::cliccata, this, [this] { Calcola(); });
    auto* tutte = Pulsante("Label11", "T", "Seleziona tutte le ruote");
    auto* nessuna = Pulsante("Label6", "X", "Deseleziona tutte le ruote");
    intervallo_->setRuote(tutte, nessuna, fgR_);
    // After the strip was coloured by the range controls.
    connect(tutte, &QToolButton::clicked, this, [this] { Calcola(); });
    connect(nessuna, &QToolButton::clicked, this, [this] { Calcola(); });

    unite_ = new QCheckBox("Ruote unite");
    unite_->setObjectName("ChkUnite");
    unite_->setToolTip("Una sola riga per combinazione: il ritardo sulle ruote scelte prese insieme");
    connect(unite_, &QCheckBox::toggled, this, [this] { Calcola(); });

    auto* riga1 = new QHBoxLayout;
    riga1->setSpacing(6);
    riga1->addWidget(ambi_);
    riga1->addWidget(terni_);
    riga1->addSpacing(18);
    riga1->addWidget(platform::Etichetta("Ruote", "Titolo"));
    riga1->addWidget(tutte);
    riga1->addWidget(nessuna);
    riga1->addWidget(fgR_);
    riga1->addSpacing(12);
    riga1->addWidget(unite_);
    riga1->addStretch(1);
    griglia->addLayout(riga1, 0, 0, 1, 7);

    // The start and end bars, on rows 1 and 2, with the picture buttons of every window.
    session::DisponiInizioEFine(*griglia, 1, "Da", "Fino a", *intervallo_);

    numeri_ = new QLineEdit;
    numeri_->setObjectName("TxtNumeri");
    numeri_->setPlaceholderText("per esempio 5 53");
    numeri_->setToolTip("Solo le combinazioni che contengono tutti questi numeri (Invio per applicare)");
    numeri_->setFixedWidth(130);
    // The numbers are applied only when editing ends, on Enter or on focus loss. NumeriScritti
    // ignores a text that has not changed.
    connect(numeri_, &QLineEdit::editingFinished, this, &ClassificaCombinazioni::NumeriScritti);

    primi_ = new QComboBox;
    primi_->setObjectName("ComboPrimi");
    primi_->addItems({"100", "1.000", "10.000", "Tutte"});
    primi_->setToolTip("Quante righe mostrare, dalla prima della classifica");
    // The row count changes only the display, so the kept ranking is rewritten without being
    // recomputed.
    connect(primi_, &QComboBox::currentIndexChanged, this, [this] { ScriviGriglia(); });

    ordine_ = new QComboBox;
    ordine_->setObjectName("ComboOrdine");
    ordine_->addItems({"per ritardo", "per frequenza"});
    ordine_->setToolTip("Per ritardo: dalla combinazione più ritardata.\n"
                        "Per frequenza: dalla combinazione uscita più volte nell'intervallo.");
    // The order changes the ranking's row order and its most delayed row, so the ranking is
    // recomputed.
    connect(ordine_, &QComboBox::currentIndexChanged, this, [this] { Calcola(); });
    uscite_ = new QCheckBox("solo già uscite");
    uscite_->setObjectName("ChkUscite");
    uscite_->setToolTip("Solo le combinazioni uscite almeno una volta nell'intervallo");
    connect(uscite_, &QCheckBox::toggled, this, [this] { Calcola(); });

    // The picture buttons of every window.
    auto* copia =
        platform::PulsanteFigura("CmdCopia", platform::Figura::Copia, "Copia la tabella negli appunti");
    // Copies the grid's own text rather than building one with TestoClassifica.
    connect(copia, &QToolButton::clicked, this,
            [this] { platform::CopiaNegliAppunti(griglia_->testoTutto()); });
    auto* guida = platform::PulsanteFigura("CmdGuida", platform::Figura::Aiuto, "Guida");
    connect(guida, &QToolButton::clicked, this, [this] { guida_.apri(ArgomentoGuida); });

    auto* riga3 = new QHBoxLayout;
    riga3->setSpacing(6);
    riga3->addWidget(platform::Etichetta("Con i numeri", "Titolo"));
    riga3->addWidget(numeri_);
    riga3->addSpacing(18);
    riga3->addWidget(platform::Etichetta("Ordine", "Titolo"));
    riga3->addWidget(ordine_);
    riga3->addSpacing(12);
    riga3->addWidget(uscite_);
    riga3->addSpacing(18);
    riga3->addWidget(platform::Etichetta("Primi", "Titolo"));
    riga3->addWidget(primi_);
    riga3->addStretch(1);
    riga3->addWidget(copia);
    riga3->addWidget(guida);
    griglia->addLayout(riga3, 3, 0, 1, 7);
    return riquadro;
}

// Fills p from the controls and from the numbers last read by NumeriScritti. On a bad choice it
// empties the window with the message and returns false. An unreadable numbers text is reported
// before VerificaParametri runs, because conINumeri_ still holds the previous numbers in that
// case.
bool ClassificaCombinazioni::LeggiScelte(ParametriClassifica& p) {
    p.Sorte = terni_->isChecked() ? 3 : 2;
    p.RuoteSelezionate = session::RuoteScelte(*fgR_);
    p.Unite = unite_->isChecked();
    p.PosizioneInizio = intervallo_->inizio();
    p.PosizioneFine = intervallo_->fine();
    p.ConINumeri = conINumeri_;
    p.Ordine = ordine_->currentIndex() == 1 ? OrdineClassifica::Frequenza : OrdineClassifica::Ritardo;
    p.SoloUscite = uscite_->isChecked();
    if (!numeriErrati_.isEmpty()) {
        Svuota(numeriErrati_);
        return false;
    }
    if (const std::string errore = VerificaParametri(p); !errore.empty()) {
        Svuota(QString::fromStdString(errore));
        return false;
    }
    return true;
}

// Every call starts a new generation, so a worker result for an older request no longer matches. A
// refused choice also clears any pending redo, so a result that is out of date is not shown
// afterwards.
void ClassificaCombinazioni::Calcola() {
    ParametriClassifica p;
    if (!LeggiScelte(p)) {
        ++generazione_;
        daRifare_ = false;
        return;
    }
    ++generazione_;
    // The draws are copied here, on the interface thread, so the worker never reads the archive.
    EstrazioniClassifica estrazioni =
        PreparaEstrazioni(applicazione_.archivio(), p.PosizioneInizio, p.PosizioneFine);
    const std::size_t blocchi = p.Unite ? 1
                                        : static_cast<std::size_t>(std::count(
                                              p.RuoteSelezionate.begin(), p.RuoteSelezionate.end(), true));
    // Terni on 3 separate wheels make 3 × 117,480 = 352,440 cells, exactly the limit, so they stay
    // on this thread; on 4 wheels (469,920 cells) they go to the worker. Ambi on 11 wheels make
    // 44,055 cells and united terni 117,480, so both always run here.
    const std::size_t celle = blocchi * static_cast<std::size_t>(p.Sorte == 2 ? NumeroAmbi : NumeroTerni);
    if (celle > CelleSulFiloInterfaccia) {
        // Only one worker runs at a time. The newest choices are read again by Calcola when the
        // running worker reports back.
        if (inCalcolo_) {
            daRifare_ = true;
            return;
        }
        AvviaLavoro(std::move(estrazioni), p);
        return;
    }
    // A result computed here replaces any pending redo. A worker still running then reports with
    // an old generation, and its result is dropped.
    daRifare_ = false;
    Mostra(std::make_shared<const Classifica>(CalcolaClassifica(std::move(estrazioni), p)), p);
}

// Joins the previous thread first. Since this runs only while inCalcolo_ is false, and only the
// posted result clears inCalcolo_, that thread has already posted, and the join just waits for it
// to return.
void ClassificaCombinazioni::AvviaLavoro(EstrazioniClassifica estrazioni, const ParametriClassifica& p) {
    if (lavoratore_.joinable()) {
        lavoratore_.join();
    }
    inCalcolo_ = true;
    ScriviRiepilogo("Calcolo della classifica in corso…", false);
    const int generazione = generazione_;
    // The draws are moved into the thread and p is copied. The worker uses this only as the target
    // of the post, and compares the generation it captured by value.
    lavoratore_ = std::thread([this, estrazioni = std::move(estrazioni), p, generazione]() mutable {
        std::shared_ptr<const Classifica> classifica;
        QString errore;
        try {
            classifica = std::make_shared<const Classifica>(CalcolaClassifica(std::move(estrazioni), p));
        } catch (const std::exception& e) {
            // Any std::exception, ErroreClassifica included, becomes the message written to the
            // summary.
            errore = QString("La classifica non si può calcolare: %1").arg(QString::fromUtf8(e.what()));
        }
        // Back on the interface thread; dropped if the window is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, classifica, p, generazione, errore] {
                inCalcolo_ = false;
                if (!errore.isEmpty()) {
                    Svuota(errore);
                } else if (generazione == generazione_ || daRifare_) {
                    Mostra(classifica, p);
                }
                // The flag is cleared before Calcola runs. Calcola's worker path leaves the flag
                // alone, so a flag left set would rerun the computation after every result.
                if (daRifare_) {
                    daRifare_ = false;
                    Calcola();
                }
            },
            Qt::QueuedConnection);
    });
}

// Maps the Primi box to a row count. A box with no current item (index −1) is clamped to the first
// item and counts as 100.
std::size_t ClassificaCombinazioni::RigheChieste() const {
    const int i = std::clamp(primi_->currentIndex(), 0, static_cast<int>(RighePrimi.size()) - 1);
    return RighePrimi[static_cast<std::size_t>(i)];
}

void ClassificaCombinazioni::ScriviRiepilogo(const QString& testo, bool errore) {
    platform::ScriviRiepilogo(*riepilogo_, testo, errore);
}

// Drops the ranking and the shown row indices, so that a later Primi change or double click finds
// nothing to read. Only the header row stays in the grid.
void ClassificaCombinazioni::Svuota(const QString& motivo) {
    classifica_.reset();
    righe_.clear();
    caso_->clear();
    griglia_->setRighe(1);
    ScriviRiepilogo(motivo, true);
}

// Keeps the parameters the ranking was computed with, not the current state of the controls. The
// summary, the rarity columns and the double click all use these.
void ClassificaCombinazioni::Mostra(std::shared_ptr<const Classifica> classifica,
                                    const ParametriClassifica& p) {
    classifica_ = std::move(classifica);
    parametri_ = p;
    ScriviGriglia();
}

void ClassificaCombinazioni::ScriviGriglia() {
    if (!classifica_) {
        return;
    }
    const Classifica& c = *classifica_;
    // Takes only the first rows of the ranking and sorts them by the clicked header afterwards. A
    // header sort therefore reorders the rows shown and never reaches further into the ranking.
    const std::size_t mostrate = std::min({RigheChieste(), c.size(), RigheMassimeGriglia});
    righe_.resize(mostrate);
    // righe_[k] is the ranking index shown in grid row k + 1.
    std::iota(righe_.begin(), righe_.end(), std::size_t{0});
    if (colonnaOrdinata_ >= 0) {
        // The rarity columns sort by the delay they are computed from. Pos and any other column
        // sort by the ranking index, which is the ranking's own order.
        const auto chiave = [&c, colonna = colonnaOrdinata_](std::size_t i) -> long {
            const RigaClassifica r = c[i];
            switch (colonna) {
            case ColonnaCombinazione:
                return r.Rango;
            case ColonnaRuota:
                return r.Ruota;
            case ColonnaRitAtt:
            case ColonnaRaritaAtt:
                return r.RitardoAttuale;
            case ColonnaDataUltima:
                return r.EstrazioneUltima;
            case ColonnaRitMax:
            case ColonnaRaritaMax:
                return r.RitardoMassimo;
            case ColonnaDataMax:
                return r.EstrazioneMassimo;
            case ColonnaPresenze:
                return r.Presenze;
            default:
                return static_cast<long>(i);
            }
        };
        // Stable, so rows with equal keys keep their order in the ranking.
        std::stable_sort(righe_.begin(), righe_.end(), [&](std::size_t a, std::size_t b) {
            return crescente_ ? chiave(a) < chiave(b) : chiave(b) < chiave(a);
        });
    }

    {
        platform::Griglia::Aggiornamento blocco(*griglia_);
        griglia_->setRighe(1);
        griglia_->setRighe(static_cast<int>(mostrate) + 1);
        const QString selezionate = Testo(Classifica::NomeRuota(model::NumeroRuote));
        // One chance serves every row, since the rows differ only in combination and wheel.
        const double probabilita = ProbabilitaCombinazione(parametri_);
        for (std::size_t k = 0; k < mostrate; ++k) {
            const std::size_t i = righe_[k];
            const RigaClassifica r = c[i];
            const int riga = static_cast<int>(k) + 1;
            // Pos is the place in the ranking, so it moves with its row when a header sort changes
            // the order.
            griglia_->setTesto(riga, ColonnaPos, QString::number(i + 1));
            griglia_->setTesto(riga, ColonnaCombinazione, Testo(TestoCombinazione(c.Sorte(), r.Rango)));
            griglia_->setTesto(riga, ColonnaRuota,
                               r.Ruota < model::NumeroRuote ? Testo(Classifica::NomeRuota(r.Ruota))
                                                            : selezionate);
            griglia_->setTesto(riga, ColonnaRitAtt, QString::number(r.RitardoAttuale));
            griglia_->setTesto(riga, ColonnaDataUltima, Testo(c.Data(r.EstrazioneUltima)));
            griglia_->setTesto(riga, ColonnaRitMax, QString::number(r.RitardoMassimo));
            griglia_->setTesto(riga, ColonnaDataMax, Testo(c.Data(r.EstrazioneMassimo)));
            griglia_->setTesto(riga, ColonnaPresenze, QString::number(r.Presenze));
            griglia_->setTesto(riga, ColonnaRaritaAtt, session::TestoRarita(probabilita, r.RitardoAttuale));
            griglia_->setTesto(riga, ColonnaRaritaMax, session::TestoRarita(probabilita, r.RitardoMassimo));
        }
        if (mostrate > 0) {
            const int ultima = static_cast<int>(mostrate);
            // Green fills the current delay and its date, and yellow fills the maximum delay and
            // its date, across every shown row.
            griglia_->setSfondo(1, ColonnaRitAtt, ultima, ColonnaDataUltima, model::ColoreVerdeChiaro);
            griglia_->setSfondo(1, ColonnaRitMax, ultima, ColonnaDataMax, model::ColoreGialloChiaro);
            for (int colonna : {ColonnaCombinazione, ColonnaRitAtt, ColonnaRitMax}) {
                griglia_->setGrassetto(1, colonna, ultima, colonna, true);
            }
        }
        // The delay now running is longer than any completed one: a record for the range.
        for (std::size_t k = 0; k < mostrate; ++k) {
            const RigaClassifica r = c[righe_[k]];
            if (r.RitardoAttuale > r.RitardoMassimo) {
                griglia_->setSfondo(static_cast<int>(k) + 1, ColonnaRitAtt, model::ColoreArancio);
            }
        }
    }
    griglia_->adattaColonne();

    const QString sorte = parametri_.SoloUscite ? (c.Sorte() == 2 ? "ambi già usciti" : "terni già usciti")
                                                : (c.Sorte() == 2 ? "ambi" : "terni");
    QString cosa = parametri_.ConINumeri.empty() ? sorte : sorte + " con ";
    for (std::size_t k = 0; k < parametri_.ConINumeri.size(); ++k) {
        cosa += (k > 0 ? "-" : "") + QString::number(parametri_.ConINumeri[k]);
    }
    const auto ruote =
        std::count(parametri_.RuoteSelezionate.begin(), parametri_.RuoteSelezionate.end(), true);
    // A single wheel reads "su 1 ruota" whether or not the wheels are united.
    const QString dove = ruote == 1         ? QString("su 1 ruota")
                         : parametri_.Unite ? QString("sulle %1 ruote unite").arg(ruote)
                                            : QString("su %1 ruote").arg(ruote);
    const bool frequenza = parametri_.Ordine == OrdineClassifica::Frequenza;
    const QString ordine = frequenza ? ", per frequenza" : "";
    const int inizio = c.PosizioneInizio();
    const int fine = c.PosizioneFine();
    // When the range starts at position 1, it is described by its end alone.
    const QString intervallo =
        inizio > 1 ? QString("dall'estrazione %1 del %2 all'estrazione %3 del %4")
                         .arg(inizio)
                         .arg(Testo(c.Data(inizio)))
                         .arg(fine)
                         .arg(Testo(c.Data(fine)))
                   : QString("fino all'estrazione %1 del %2").arg(fine).arg(Testo(c.Data(fine)));
    QString testo = QString("Classifica di %1 (%2 %3%4) %5: ")
                        .arg(c.size() == 1 ? QString("1 riga") : Migliaia(c.size()) + " righe", cosa, dove,
                             ordine, intervallo);
    if (mostrate == c.size()) {
        testo += mostrate == 1 ? "mostrata l'unica riga." : "mostrate tutte.";
    } else {
        testo += QString("mostrate le prime %1.").arg(Migliaia(mostrate));
        // This is added only when "Tutte" was chosen and the grid's limit, not the box, cut the
        // rows.
        if (mostrate == RigheMassimeGriglia && RigheChieste() >= RigheMassimeGriglia) {
            testo += " La tabella non ne contiene di più.";
        }
    }
    // What chance alone gives: a draw of five numbers holds 10 ambi and 10 terni.
    const double perEstrazione = 10.0 / (c.Sorte() == 2 ? NumeroAmbi : NumeroTerni) *
                                 (parametri_.Unite ? static_cast<double>(ruote) : 1.0);
    const QString combinazione = c.Sorte() == 2 ? "un ambo" : "un terno";
    const QString suRuote = parametri_.Unite ? "sulle ruote unite" : "su una ruota";
    if (frequenza) {
        // The expected hits over all the positions of the range. For example, 1,000 draws of ambi
        // on one wheel give 1000 × 10/4005 ≈ 2.497, written as "2,50".
        testo += QString(" Per puro caso %1 esce in media %2 volte %3 in queste estrazioni.")
                     .arg(combinazione, platform::Decimale((fine - inizio + 1) * perEstrazione, 2), suRuote);
    } else {
        const double ogni = 1.0 / perEstrazione;
        const QString decimale = platform::Decimale(ogni, 1); // "400,5"
        // A whole value such as "11748,0" is rounded and shown with thousand separators only.
        // Otherwise the integer part (all but the last two characters) gets the separators, and
        // the decimal such as ",5" is kept.
        const QString testoOgni = decimale.endsWith(",0")
                                      ? Migliaia(std::llround(ogni))
                                      : platform::ConMigliaia(decimale, decimale.size() - 2);
        testo += QString(" Per puro caso %1 esce %2 in media una volta ogni %3 estrazioni, qualunque sia "
                         "il suo ritardo.")
                     .arg(combinazione, suRuote, testoOgni);
    }
    ScriviRiepilogo(testo, false);
    ScriviRigaCaso();
}

// Called only by ScriviGriglia after its null check, so classifica_ is set. With no rows, the
// entry for the highest delay stays default-constructed. The elements followed are the ranking's
// rows, and the draws are all the positions of the range.
void ClassificaCombinazioni::ScriviRigaCaso() {
    const Classifica& c = *classifica_;
    model::RitardoPiuAlto alto;
    if (const auto r = c.PiuRitardata()) {
        alto = {r->RitardoAttuale, std::string(Classifica::NomeRuota(r->Ruota)) + " (" +
                                       TestoCombinazione(c.Sorte(), r->Rango) + ")"};
    }
    const model::ElementiSeguiti combinazioni[] = {
        {ProbabilitaCombinazione(parametri_), static_cast<std::int64_t>(c.size())}};
    session::ScriviRigaCaso(*caso_, combinazioni, c.PosizioneFine() - c.PosizioneInizio() + 1, alto);
}

void ClassificaCombinazioni::NumeriScritti() {
    const QString testo = numeri_->text();
    // editingFinished also fires on focus loss, so an unchanged text neither recomputes nor
    // repeats a message.
    if (testo == numeriLetti_) {
        return;
    }
    numeriLetti_ = testo;
    try {
        conINumeri_ = LeggiConINumeri(testo.toStdString());
        numeriErrati_.clear();
        const int sorte = terni_->isChecked() ? 3 : 2;
        // Too many numbers is not a parse error. The numbers are kept, and a message from
        // VerificaParametri is shown, built from minimal parameters with every wheel chosen so
        // that only the count can fail. Calcola then empties the window with the same text.
        if (static_cast<int>(conINumeri_.size()) > sorte) {
            ParametriClassifica p;
            p.Sorte = sorte;
            p.RuoteSelezionate.fill(true);
            p.ConINumeri = conINumeri_;
            dialoghi_.messaggio(QString::fromStdString(VerificaParametri(p)), "Con i numeri",
                                platform::Icona::Esclamazione);
        }
    } catch (const ErroreClassifica& e) {
        numeriErrati_ = QString::fromUtf8(e.what());
        // Calcola runs before the modal message, so the window is already emptied behind it.
        // conINumeri_ keeps the previous numbers, but numeriErrati_ blocks any computation until a
        // good text is read.
        Calcola();
        dialoghi_.messaggio(numeriErrati_, "Con i numeri", platform::Icona::Esclamazione);
        return;
    }
    Calcola();
}

// Clicking the column already sorted flips the direction; clicking another column picks its
// default direction. The grid is rewritten from the kept ranking with nothing recomputed.
void ClassificaCombinazioni::IntestazioneCliccata(int colonna) {
    if (colonna < 0 || colonna >= griglia_->colonne()) {
        return;
    }
    if (colonna == colonnaOrdinata_) {
        crescente_ = !crescente_;
    } else {
        colonnaOrdinata_ = colonna;
        // Texts and the ranking's order first ascending; delays, dates and presences largest first.
        crescente_ = colonna == ColonnaPos || colonna == ColonnaCombinazione || colonna == ColonnaRuota;
    }
    ScriviGriglia();
}

// Grid row riga shows ranking index righe_[riga − 1]. Opens a number search for the row's
// combination with sorte equal to its size, no Capogioco and the ranking's range. For a united
// row, it uses every wheel the ranking was computed with.
void ClassificaCombinazioni::RigaDoppioClic(int riga) {
    if (!classifica_ || riga < 1 || riga > static_cast<int>(righe_.size())) {
        return;
    }
    const Classifica& c = *classifica_;
    const RigaClassifica r = c[righe_[static_cast<std::size_t>(riga - 1)]];
    ParametriRicerca p;
    const auto numeri = NumeriCombinazione(c.Sorte(), r.Rango);
    for (int k = 0; k < c.Sorte(); ++k) {
        p.NumeriScelti[static_cast<std::size_t>(numeri[static_cast<std::size_t>(k)])] = true;
    }
    p.SorteMinima = c.Sorte();
    p.Capogioco = 0;
    if (r.Ruota < model::NumeroRuote) {
        p.RuoteSelezionate[static_cast<std::size_t>(r.Ruota)] = true;
    } else {
        p.RuoteSelezionate = parametri_.RuoteSelezionate;
    }
    p.PosizioneInizio = c.PosizioneInizio();
    p.PosizioneFine = c.PosizioneFine();
    emit apriRicerca(p);
}

} // namespace search
