/*
 * Builds the Trova Numeri window: a shown draw chosen on a scroll bar, every wheel's numbers at
 * that draw, a 90-number board the user marks, and the delay table of every number on every wheel
 * at that draw. Moving the shown draw refills the draw grid, re-highlights it against the board
 * and recomputes the delays. Marking cells, changing the minimum size or ticking the green option
 * only re-highlight. The board is the shared state: Esegue_Ricerca1 reads its green cells, while
 * Reset, EvidenziaEstratti and clicks on the delay table rewrite them.
 */
#include "search/TrovaNumeriFrm.h"

#include "model/Colori.h"
#include "model/Filtri.h"
#include "model/Ruote.h"
#include "model/Testo.h"
#include "platform/Cornice.h"
#include "platform/Dialoghi.h"
#include "platform/Figure.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "platform/Stile.h"
#include "platform/Testi.h"
#include "search/RitardiTabella.h"
#include "session/Applicazione.h"
#include "session/ControlliIntervallo.h"
#include "session/GriglieScelta.h"
#include "session/RigaCaso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace search {

namespace {

using enum platform::Figura;

constexpr int LatoBoard = 30;   // pixels of a board cell
constexpr int LatoRitardo = 46; // pixels of a column of the delay table
constexpr model::Colore VerdeRuota{0, 128, 0};

using platform::Testo;

// The sort key of the delay table: a number never drawn ("-") is longer than any delay.
double ChiaveRitardo(const QString& testo) {
    // In the longest-first order of a wheel column the never-drawn numbers therefore come first;
    // any other text sorts by its numeric value.
    return testo == Testo(TestoMaiEstratto) ? std::numeric_limits<double>::infinity() : testo.toDouble();
}

} // namespace

TrovaNumeriFrm::TrovaNumeriFrm(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                               platform::Guida& guida, QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione), dialoghi_(dialoghi), guida_(guida) {
    auto* layout = platform::CorniceStrumento(*this, "TrovaNumeriFrm", "Trova Numeri",
                                              platform::FoglioStrumento("TrovaNumeriFrm"));

    session::RegoleIntervallo regole;
    regole.posizione = session::PosizioneEstrazione::Modello;
    regole.data = session::RicercaData::ArchivioModello;
    regole.indiceMinimo = 20;
    regole.indiceMassimo = session::LimiteIndice::UltimaEstrazione;
    regole.massimoModello = true;
    // The range controls own the shown draw: their end, read through fine(), is the position every
    // part of the window works at.
    intervallo_ = new session::ControlliIntervallo(applicazione_, dialoghi_, regole, this);

    // The shown draw: the bar and its three navigation buttons.
    auto* barra = platform::Riquadro();
    auto* rigaBarra = new QHBoxLayout(barra);
    rigaBarra->setContentsMargins(10, 8, 10, 8);
    rigaBarra->setSpacing(6);
    session::ControlliBarra c;
    hs1_ = new QScrollBar(Qt::Horizontal);
    hs1_->setObjectName("Hs1");
    hs1_->setMinimumWidth(360);
    c.barra = hs1_;
    c.data = platform::PulsanteFigura("CmdNavigazione_0", Data, "Ricera per data");
    c.indice = platform::PulsanteFigura("CmdNavigazione_1", Indice, "Ricerca per numero estrazione");
    c.ultima = platform::PulsanteFigura("CmdNavigazione_2", Ultima, "Vai all'ultima estrazione");
    intervallo_->setFine(c);
    label1_ = platform::Etichetta({}, "Intervallo", "Label1");
    label1_->setToolTip("Estrazione mostrata");
    auto* aiuto = platform::PulsanteFigura("CmDHelp", Aiuto, "Guida");
    rigaBarra->addWidget(platform::Etichetta("Estrazione", "Titolo"));
    rigaBarra->addWidget(c.data);
    rigaBarra->addWidget(c.indice);
    rigaBarra->addWidget(hs1_, 1);
    rigaBarra->addWidget(c.ultima);
    rigaBarra->addWidget(label1_);
    rigaBarra->addSpacing(12);
    rigaBarra->addWidget(aiuto);

    // The draw, the board and the delays side by side: a laptop's screen is wide, not tall.
    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(12);
    // These builders create every grid, combo, check box and label that later methods use, so they
    // must run before the first MostraEstrazione below.
    corpo->addWidget(CreaEstrazione(), 0, Qt::AlignTop);
    corpo->addWidget(CreaRicerca(), 0, Qt::AlignTop);
    corpo->addWidget(CreaRitardi());
    corpo->addStretch(1);

    layout->addWidget(barra);
    layout->addLayout(corpo, 1);

    connect(aiuto, &QToolButton::clicked, this, [this] { guida_.apri(ArgomentoGuida); });
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] { guida_.apri(ArgomentoGuida); });
    // A new shown draw refreshes both halves: the draw grid with its highlighting, and the delay
    // table.
    connect(intervallo_, &session::ControlliIntervallo::fineCambiato, this, [this] {
        MostraEstrazione();
        CalcolaRitardiTabella();
    });

    intervallo_->apri();
    MostraEstrazione();
    CalcolaRitardiTabella();
    platform::DimensionaPerLoSchermo(*this, QSize(1300, 760));
}

QWidget* TrovaNumeriFrm::CreaEstrazione() {
    auto* riquadro = platform::Riquadro();
    auto* layout = new QVBoxLayout(riquadro);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);

    fg1_ = new platform::Griglia;
    fg1_->setObjectName("Fg1");
    fg1_->setFormato("    |1|2|3|4|5");
    // A header row plus one row per wheel: wheel w sits on row w + 1, with its five numbers in
    // columns 1..5.
    fg1_->setRighe(12);
    for (int w = 0; w < model::NumeroRuote; ++w) {
        fg1_->setTesto(w + 1, 0, Testo(model::CampiRuote[static_cast<std::size_t>(w)]));
    }
    fg1_->setColoreTesto(1, 0, 11, 0, VerdeRuota);
    fg1_->setColoreTesto(1, 1, 11, 5, model::Blu);
    fg1_->setGrassetto(1, 0, 11, 5, true);
    for (int col = 0; col <= 5; ++col) {
        fg1_->setLarghezzaColonna(col, 44 * 15);
        fg1_->setAllineamentoColonna(col, Qt::AlignCenter);
    }
    fg1_->verticalHeader()->setDefaultSectionSize(26);
    // Six columns of 44 and twelve rows of 26, the row height just set, plus 2.
    fg1_->bloccaDimensioni(44 * 6 + 2, 26 * 12 + 2);
    fg1_->setFocusPolicy(Qt::NoFocus);

    layout->addWidget(platform::Etichetta("Numeri estratti", "Titolo"));
    layout->addWidget(fg1_, 0, Qt::AlignHCenter);
    return riquadro;
}

QWidget* TrovaNumeriFrm::CreaRicerca() {
    auto* riquadro = platform::Riquadro();
    auto* layout = new QVBoxLayout(riquadro);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);

    comboSM_ = new QComboBox;
    comboSM_->setObjectName("ComboSM");
    // Items 1..5 sit at indices 0..4, so the minimum size read back is currentIndex() + 1.
    for (int s = 1; s <= 5; ++s) {
        comboSM_->addItem(QString::number(s));
    }
    comboSM_->setCurrentIndex(0);
    check1_ = new QCheckBox("Sfondo diverso per ruote selezionate");
    check1_->setObjectName("Check1");
    check1_->setToolTip("Le ruote scelte nell'ultima ricerca sono evidenziate in verde invece che in giallo");
    auto* opzioni = new QHBoxLayout;
    opzioni->addWidget(platform::Etichetta("Sorte minima", "Didascalia", "LabelSorteMinima"));
    opzioni->addWidget(comboSM_);
    opzioni->addStretch(1);

    auto* command4 = platform::PulsanteFigura("Command4", Evidenzia, "Evidenzia");
    auto* command33 = platform::PulsanteFigura("Command33", Sorti, "Evidenzia i numeri estratti");
    auto* command2 = platform::PulsanteFigura("Command2", Resetta, "Reset");
    auto* command1 = new QPushButton("Togli evidenziazione");
    command1->setObjectName("Command1");
    command1->setToolTip("Toglie l'evidenziazione dall'estrazione mostrata");
    auto* pulsanti = new QHBoxLayout;
    pulsanti->setSpacing(4);
    pulsanti->addWidget(command4);
    pulsanti->addWidget(command33);
    pulsanti->addWidget(command2);
    pulsanti->addStretch(1);
    pulsanti->addWidget(command1);

    fgn_ = session::CreaTabellone90("Fgn", LatoBoard, 26);
    fgn_->setToolTip("Clic su un numero per segnarlo o toglierlo");

    layout->addWidget(platform::Etichetta("Numeri da cercare", "Titolo"));
    layout->addWidget(fgn_, 0, Qt::AlignHCenter);
    layout->addLayout(opzioni);
    layout->addWidget(check1_);
    layout->addLayout(pulsanti);
    layout->addStretch(1);

    connect(fgn_, &platform::Griglia::cliccata, this, &TrovaNumeriFrm::CellaBoardCliccata);
    connect(comboSM_, &QComboBox::currentIndexChanged, this, &TrovaNumeriFrm::Esegue_Ricerca1);
    connect(check1_, &QCheckBox::clicked, this, &TrovaNumeriFrm::Esegue_Ricerca1);
    connect(command4, &QToolButton::clicked, this, &TrovaNumeriFrm::Esegue_Ricerca1);
    connect(command33, &QToolButton::clicked, this, &TrovaNumeriFrm::EvidenziaEstratti);
    connect(command2, &QToolButton::clicked, this, &TrovaNumeriFrm::Reset);
    connect(command1, &QPushButton::clicked, this, &TrovaNumeriFrm::PulisciEstrazione);
    return riquadro;
}

QWidget* TrovaNumeriFrm::CreaRitardi() {
    auto* riquadro = platform::Riquadro();
    auto* layout = new QVBoxLayout(riquadro);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(6);

    fgR_ = new platform::Griglia;
    fgR_->setObjectName("FgR");
    fgR_->setFormato(Testo(IntestazioneRitardiTabella));
    fgR_->setRighe(91);
    for (int col = 0; col <= model::NumeroRuote; ++col) {
        fgR_->setLarghezzaColonna(col, LatoRitardo * 15);
        fgR_->setAllineamentoColonna(col, Qt::AlignCenter);
    }
    // The number column stays fixed. The width fits twelve columns of LatoRitardo plus the
    // vertical scroll bar, so no horizontal bar is needed.
    fgR_->setColonneFisse(1);
    fgR_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fgR_->setToolTip(
        "Clic sull'intestazione di una ruota: ordina per ritardo; clic su una riga: segna sul"
        " tabellone i numeri fino a quella riga. \"-\": mai estratto fino all'estrazione mostrata.");
    fgR_->setFixedWidth(LatoRitardo * 12 + fgR_->verticalScrollBar()->sizeHint().width() + 4);

    auto* command3 = new QPushButton("Ricalcola ritardi");
    command3->setObjectName("Command3");
    command3->setToolTip("Ricalcola i ritardi all'estrazione mostrata");
    auto* titolo = new QHBoxLayout;
    titolo->addWidget(platform::Etichetta("Ritardi all'estrazione mostrata", "Titolo"));
    titolo->addStretch(1);
    titolo->addWidget(command3);
    layout->addLayout(titolo);
    layout->addWidget(fgR_, 1);
    caso_ = session::EtichettaCaso();
    layout->addWidget(caso_);

    connect(command3, &QPushButton::clicked, this, &TrovaNumeriFrm::CalcolaRitardiTabella);
    connect(fgR_, &platform::Griglia::cliccata, this, &TrovaNumeriFrm::RitardoCliccato);
    return riquadro;
}

void TrovaNumeriFrm::MostraEstrazione() {
    const model::Archivio& a = applicazione_.archivio();
    const int j = intervallo_->fine();
    const int d = a.EstrazioneModello(j);
    label1_->setText(QStringLiteral("%1 del %2")
                         .arg(j)
                         .arg(QString::fromStdString(a.DateEstrazioni[static_cast<std::size_t>(d)])));
    {
        // The braces end this update block before Esegue_Ricerca1 opens its own on the same grid.
        // The white background wipes the previous draw's highlighting.
        platform::Griglia::Aggiornamento blocco(*fg1_);
        for (int w = 0; w < model::NumeroRuote; ++w) {
            fg1_->setTesto(w + 1, 0, Testo(model::CampiRuote[static_cast<std::size_t>(w)]));
            for (int p = 1; p <= 5; ++p) {
                // Two digits, as everywhere; a wheel not drawn that day stays empty.
                const int n = a.Estrazioni[static_cast<std::size_t>(d)][static_cast<std::size_t>(w)]
                                          [static_cast<std::size_t>(p - 1)];
                fg1_->setTesto(w + 1, p, n == 0 ? QString() : Testo(model::DueCifre(n)));
            }
        }
        fg1_->setSfondo(1, 1, 11, 5, model::Bianco);
    }
    // Highlighting reads back from fg1_ the numbers just written, so it must follow the refill.
    Esegue_Ricerca1();
}

void TrovaNumeriFrm::Esegue_Ricerca1() {
    // SorteMinima and NumeriMarcati keep the criteria of the last highlighting. NumeriMarcati is
    // indexed by number and taken from the board's green cells.
    SorteMinima = comboSM_->currentIndex() + 1;
    NumeriMarcati = session::NumeriSegnati(*fgn_, model::VerdeSelezione);
    const auto& ruote = applicazione_.filtri.RuoteSelezionate;
    platform::Griglia::Aggiornamento blocco(*fg1_);
    fg1_->setSfondo(1, 1, 11, 5, model::Bianco);
    for (int i = 1; i <= model::NumeroRuote; ++i) {
        std::array<bool, 5> marcati{};
        int quanti = 0;
        for (int p = 1; p <= 5; ++p) {
            // Grid row i is wheel i - 1; any value outside 1..90, as in an empty cell, is skipped.
            const int n = static_cast<int>(fg1_->valore(i, p));
            if (n >= 1 && n <= 90 && NumeriMarcati[static_cast<std::size_t>(n)]) {
                marcati[static_cast<std::size_t>(p - 1)] = true;
                ++quanti;
            }
        }
        // Example: with SorteMinima 2 and 5 and 17 marked, a wheel holding both gets both cells
        // coloured, while one holding only 17 gets none.
        if (quanti < SorteMinima) {
            continue;
        }
        // Green only for wheels selected in the application filters when the option is checked;
        // yellow otherwise.
        const bool verde = check1_->isChecked() && ruote[static_cast<std::size_t>(i - 1)];
        for (int p = 1; p <= 5; ++p) {
            if (marcati[static_cast<std::size_t>(p - 1)]) {
                fg1_->setSfondo(i, p, verde ? model::VerdeSelezione : model::GialloSelezione);
            }
        }
    }
}

void TrovaNumeriFrm::CalcolaRitardiTabella() {
    // Every position counts: a position chosen in another window never changes these delays.
    const RitardiTabella ritardi =
        search::CalcolaRitardiTabella(applicazione_.archivio(), intervallo_->fine(), model::PosizioniDi(0));
    const auto testi = TestoRitardiTabella(ritardi);
    platform::Griglia::Aggiornamento blocco(*fgR_);
    fgR_->setRighe(static_cast<int>(testi.size()));
    for (std::size_t r = 1; r < testi.size(); ++r) {
        for (std::size_t col = 0; col < testi[r].size(); ++col) {
            fgR_->setTesto(static_cast<int>(r), static_cast<int>(col), Testo(testi[r][col]));
        }
    }
    // Rows were written in number order, which is column 0's own order, so only a wheel column
    // needs its longest-first sort re-applied.
    if (colonnaOrdinata_ > 0) {
        fgR_->ordina(colonnaOrdinata_, false, ChiaveRitardo);
    }
    ScriviRigaCaso(ritardi);
}

void TrovaNumeriFrm::ScriviRigaCaso(const RitardiTabella& ritardi) {
    // Every number with a delay on every wheel: one never drawn up to the shown draw has none.
    model::RitardoPiuAlto alto{-1, {}};
    std::int64_t seguiti = 0;
    for (int n = 1; n <= 90; ++n) {
        for (int w = 0; w < model::NumeroRuote; ++w) {
            const int r = ritardi.Ritardi[static_cast<std::size_t>(n)][static_cast<std::size_t>(w)];
            if (r == MaiEstratto) {
                continue;
            }
            ++seguiti;
            // Starting at -1, the first pair with a delay becomes the highest. The strict
            // comparison keeps the first pair met, so on a tie the lowest number wins, and among
            // its wheels the first in order.
            if (r > alto.Ritardo) {
                alto = {r, std::string(model::NomiRuote[static_cast<std::size_t>(w)]) + " (il " +
                               std::to_string(n) + ")"};
            }
        }
    }
    // seguiti, the count of number-wheel pairs with a delay, goes with ProbabilitaNumero to the
    // chance line at the shown position.
    const model::ElementiSeguiti numeri[] = {{model::ProbabilitaNumero, seguiti}};
    session::ScriviRigaCaso(*caso_, numeri, intervallo_->fine(), alto);
}

void TrovaNumeriFrm::PulisciEstrazione() {
    fg1_->setSfondo(1, 1, 11, 5, model::Bianco);
}

void TrovaNumeriFrm::Reset() {
    // NumeriMarcati keeps the old marks until the next Esegue_Ricerca1.
    PulisciEstrazione();
    platform::Griglia::Aggiornamento blocco(*fgn_);
    session::PulisciTabellone(*fgn_);
}

void TrovaNumeriFrm::SegnaNumero(int numero) {
    if (numero < 1 || numero > 90) {
        return;
    }
    // The board holds ten numbers per row: 47 goes to row 4, column 6. Unlike a board click, the
    // mark is also bold.
    const int r = (numero - 1) / 10;
    const int col = (numero - 1) % 10;
    fgn_->setSfondo(r, col, model::VerdeSelezione);
    fgn_->setGrassetto(r, col, true);
}

void TrovaNumeriFrm::EvidenziaEstratti() {
    Reset();
    for (int i = 1; i <= model::NumeroRuote; ++i) {
        for (int p = 1; p <= 5; ++p) {
            const int n = static_cast<int>(fg1_->valore(i, p));
            // The board is cleared first and then every number of the shown draw is marked green,
            // not bold. The draw grid stays unhighlighted, since Reset cleared it and
            // Esegue_Ricerca1 is not run.
            if (n >= 1 && n <= 90) {
                const int r = (n - 1) / 10;
                fgn_->setSfondo(r, (n - 1) % 10, model::VerdeSelezione);
            }
        }
    }
}

void TrovaNumeriFrm::CellaBoardCliccata(int riga, int colonna) {
    SorteMinima = comboSM_->currentIndex() + 1;
    // A click toggles: a green cell turns white, any other turns green, then the highlighting
    // follows the new marks.
    const bool marcato = fgn_->sfondo(riga, colonna) == model::VerdeSelezione;
    fgn_->setSfondo(riga, colonna, marcato ? model::Bianco : model::VerdeSelezione);
    Esegue_Ricerca1();
}

void TrovaNumeriFrm::RitardoCliccato(int riga, int colonna) {
    if (riga == 0) {
        // A click on the header sorts: by number on its first column, by delay (longest first) on a wheel.
        colonnaOrdinata_ = colonna;
        // Remembering the column lets CalcolaRitardiTabella re-sort after a recompute; scrolling
        // to row 1 shows the top of the new order.
        fgR_->ordina(colonna, colonna == 0, ChiaveRitardo);
        fgR_->setRigaInCima(1);
        return;
    }
    Reset();
    // Rows are taken in the table's current order. After sorting a wheel by delay, a click on row
    // 5 therefore marks the top five numbers of that order. The draw highlighting is not rerun.
    for (int r = riga; r >= 1; --r) {
        SegnaNumero(static_cast<int>(fgR_->valore(r, 0)));
    }
}

} // namespace search
