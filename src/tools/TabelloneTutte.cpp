/*
 * Hosts the analytic table window: a bar to choose the end draw, the grid of numbers first met
 * walking back from it, and buttons to reorder, clear colours, print and copy. Each change of the
 * end on the interval controls sets PosizioneFine and rebuilds the whole grid through
 * CostruisciTabellone and TestoTabellone. decrescente_ carries the chosen order across rebuilds.
 * The top bar of highlight and mode tools is built, but every control in it is disabled and
 * connected to nothing.
 */
#include "tools/TabelloneTutte.h"

#include "model/Colori.h"
#include "model/Ruote.h"
#include "platform/Appunti.h"
#include "platform/Cornice.h"
#include "platform/Dialoghi.h"
#include "platform/Documenti.h"
#include "platform/Figure.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "platform/Stampante.h"
#include "platform/Stile.h"
#include "platform/Testi.h"
#include "session/Applicazione.h"
#include "session/BarraIntervallo.h"
#include "session/ControlliIntervallo.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace tools {

namespace {

using enum platform::Figura;

// Column widths in twips. The number columns are wider than the old program's 250 twips: two digits
// must fit whole in the fonts of this platform.
constexpr int LarghezzaDataApertura = 900;
constexpr int LarghezzaData = 1000;
constexpr int LarghezzaDistanza = 400;
constexpr int LarghezzaNumero = 330;
constexpr int LarghezzaQN = 400;
// A print widens every column by this much, and the window takes it back afterwards.
constexpr int AllargamentoStampa = 20;
// Page margin of the landscape print, in twips like the widths.
constexpr int MarginiStampa = 400;
// First columns of the wheels with a band: Bari, Firenze, Milano, Palermo, Torino, Nazionale.
constexpr int ColonneBande[] = {2, 12, 22, 32, 42, 52};

using platform::Testo;

} // namespace

// With no printer passed, the window makes its own Qt printer and owns it; a passed printer is
// only pointed to.
TabelloneTutte::TabelloneTutte(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                               platform::Guida& guida, platform::Stampante* stampante, QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione), dialoghi_(dialoghi), guida_(guida),
      stampanteSistema_(stampante == nullptr ? std::make_unique<platform::StampanteQt>(this) : nullptr),
      stampante_(stampante == nullptr ? stampanteSistema_.get() : stampante) {
    auto* layout = platform::CorniceStrumento(
        *this, "TabelloneTutte",
        "Tabellone analitico (in questa versione la barra degli strumenti superiore è disabilitata)",
        platform::FoglioStrumento("TabelloneTutte"));
    platform::SegnaNomeBreve(*this, "Tabellone analitico");
    layout->setSpacing(8);

    // The end is chosen by position in the model archive among all draws, from 1 up to the number
    // of draws.
    session::RegoleIntervallo regole;
    regole.posizione = session::PosizioneEstrazione::Modello;
    regole.data = session::RicercaData::TutteLeEstrazioni;
    regole.indiceMinimo = 1;
    regole.indiceMassimo = session::LimiteIndice::NumeroEstrazioni;
    // The end bar walks the model archive: it never goes past the end of its list.
    regole.massimoModello = true;
    // Created before CreaComandi runs, because that method hands the end bar to it.
    intervallo_ = new session::ControlliIntervallo(applicazione_, dialoghi_, regole, this);

    fg1_ = new platform::Griglia;
    fg1_->setObjectName("fg1");
    fg1_->setColonne(ColonneTabellone);
    fg1_->setRighe(1);
    // Row 0 holds the header, where each wheel name is written over its five columns, and is set
    // to merge.
    fg1_->setUnisciRiga(0, true);
    QFont carattere = fg1_->font();
    carattere.setPointSizeF(carattere.pointSizeF() * 0.85);
    fg1_->setFont(carattere);
    fg1_->horizontalHeader()->setFont(carattere);
    // Rows fit the reduced font with 6 pixels to spare.
    fg1_->verticalHeader()->setDefaultSectionSize(QFontMetrics(carattere).height() + 6);
    fg1_->horizontalHeader()->setMinimumSectionSize(8);
    // The date must show whole: never narrower than its text in this font.
    larghezzaData_ =
        std::max(LarghezzaData, (QFontMetrics(carattere).horizontalAdvance("00/00/0000") + 14) * 15);
    // Column 0 opens at a fixed width and takes larghezzaData_ on every rebuild. That width is the
    // date's pixel width plus 14 pixels, at 15 twips per pixel: a 70-pixel date gives (70 + 14) ×
    // 15 = 1260 twips, above the 1000 floor.
    fg1_->setLarghezzaColonna(0, LarghezzaDataApertura);
    fg1_->setLarghezzaColonna(ColonnaDistanza, LarghezzaDistanza);
    for (int c = 2; c < ColonnaQN; ++c) {
        fg1_->setLarghezzaColonna(c, LarghezzaNumero);
    }
    fg1_->setLarghezzaColonna(ColonnaQN, LarghezzaQN);
    for (int c = 0; c < ColonneTabellone; ++c) {
        fg1_->setAllineamentoColonna(c, Qt::AlignCenter);
    }
    // The header is written once here; rebuilds keep row 0 and rewrite only the data rows.
    for (int w = 0; w < model::NumeroRuote; ++w) {
        for (int k = 1; k <= 5; ++k) {
            fg1_->setTesto(0, ColonnaTabellone(w, k),
                           Testo(std::string(model::NomiRuoteBase[static_cast<std::size_t>(w)])));
        }
    }
    fg1_->setTesto(0, ColonnaQN, "QN");
    fg1_->setToolTip("Ogni numero compare nella riga dell'ultima estrazione in cui è uscito su quella ruota;"
                     " la seconda colonna è il suo ritardo. In rosso le estrazioni senza numeri nuovi.");

    layout->addWidget(CreaBarraDisabilitata());
    layout->addWidget(CreaComandi());
    layout->addWidget(fg1_, 1);

    auto* aiuto = new QShortcut(QKeySequence::HelpContents, this);
    connect(aiuto, &QShortcut::activated, this, [this] { guida_.apri(ArgomentoGuida); });
    // Every new end rebuilds the grid from scratch.
    connect(intervallo_, &session::ControlliIntervallo::fineCambiato, this, [this](int valore) {
        PosizioneFine = valore;
        Ricostruisci();
    });

    // The controls are opened before the end is read, so the first build starts from the end they
    // hold.
    intervallo_->apri();
    PosizioneFine = intervallo_->fine();
    Ricostruisci();
    platform::DimensionaPerLoSchermo(*this, QSize(1420, 760));
}

TabelloneTutte::~TabelloneTutte() = default;

// Each button and the combo here are disabled and none is connected, so this bar only displays the
// tools and the note that they are unavailable.
QWidget* TabelloneTutte::CreaBarraDisabilitata() {
    auto* riquadro = platform::Riquadro();
    auto* riga = new QHBoxLayout(riquadro);
    riga->setContentsMargins(10, 6, 10, 6);
    riga->setSpacing(4);
    const auto disabilitato = [&](QToolButton* b) {
        b->setEnabled(false);
        riga->addWidget(b);
    };
    disabilitato(platform::PulsanteFigura("CmdElencoRidotto", ElencoRidotto, "Elenco ridotto"));
    disabilitato(platform::PulsanteFigura("CmdElencoCompleto", ElencoCompleto, "Elenco completo"));
    riga->addSpacing(8);
    const std::pair<const char*, const char*> evidenzia[] = {
        {"CmdSfaldamenti", "Evidenzia primi sfaldamenti numeri"},
        {"CmdCombinazioni", "Evidenzia combinazioni"},
        {"CmdDistanze", "Evidenzia distanze"},
        {"CmdDifferenze", "Evidenzia differenze"},
        {"CmdSomme", "Evidenzia somme"},
        {"CmdNumeri", "Evidenzia numeri"},
    };
    for (const auto& [nome, suggerimento] : evidenzia) {
        disabilitato(platform::PulsanteFigura(nome, Evidenzia, suggerimento));
    }
    riga->addSpacing(8);
    const std::tuple<const char*, const char*, const char*> modi[] = {
        {"CmdFigure", "F", "Modalita figure"},
        {"CmdDecine", "D", "Modalita decine"},
        {"CmdCadenze", "C", "Modalita cadenze"},
        {"CmdNumerica", "N", "Modalita numerica"},
    };
    for (const auto& [nome, testo, suggerimento] : modi) {
        auto* b = new QToolButton;
        b->setObjectName(nome);
        b->setText(testo);
        b->setToolTip(suggerimento);
        b->setFixedSize(28, 26);
        disabilitato(b);
    }
    riga->addSpacing(8);
    riga->addWidget(platform::Etichetta("Sorte", "Didascalia"));
    auto* comboSorte = new QComboBox;
    comboSorte->setObjectName("ComboSorte");
    // The sorte choices 1 to 5, shown but never enabled.
    for (int s = 1; s <= 5; ++s) {
        comboSorte->addItem(QString::number(s));
    }
    comboSorte->setEnabled(false);
    riga->addWidget(comboSorte);
    riga->addSpacing(12);
    riga->addWidget(platform::Etichetta("Questi strumenti non sono disponibili in questa versione: la tabella"
                                        " mostra sempre i numeri.",
                                        "Didascalia", "LabelBarraDisabilitata"));
    riga->addStretch(1);
    return riquadro;
}

QWidget* TabelloneTutte::CreaComandi() {
    auto* riquadro = platform::Riquadro();
    auto* riga = new QHBoxLayout(riquadro);
    riga->setContentsMargins(10, 8, 10, 8);
    riga->setSpacing(6);

    // setFine hands these controls to intervallo_, whose fineCambiato the constructor connects to
    // the rebuild.
    const session::ControlliBarra c = session::CreaBarra(
        {"HsFine", "LabelFine", "Command12", "Command9", "Command8", "Command10"}, "Estrazione finale", 320);
    // Kept so that a print can title itself with the end shown here.
    labelFine_ = c.didascalia;
    session::DisponiBarra(*riga, "Fino all'estrazione", c);
    intervallo_->setFine(c);

    riga->addSpacing(16);
    auto* command23 = platform::PulsanteFigura("Command23", Crescente, "Ordinamento crescente");
    auto* command22 = platform::PulsanteFigura("Command22", Decrescente, "Ordinamento decrescente");
    auto* command21 = platform::PulsanteFigura("Command21", Resetta, "Reset");
    auto* command20 = platform::PulsanteFigura("Command20", platform::Figura::Stampa, "Stampa");
    auto* command19 = platform::PulsanteFigura("Command19", Copia, "Copia tabella");
    auto* aiuto = platform::PulsanteFigura("CmDHelp", Aiuto, "Guida");
    for (QToolButton* b : {command23, command22, command21, command20, command19}) {
        riga->addWidget(b);
    }
    riga->addSpacing(8);
    riga->addWidget(aiuto);
    connect(command23, &QToolButton::clicked, this, &TabelloneTutte::OrdinamentoCrescente);
    connect(command22, &QToolButton::clicked, this, &TabelloneTutte::OrdinamentoDecrescente);
    connect(command21, &QToolButton::clicked, this, &TabelloneTutte::ResetColori);
    connect(command20, &QToolButton::clicked, this, &TabelloneTutte::Stampa);
    connect(command19, &QToolButton::clicked, this, &TabelloneTutte::CopiaTabella);
    connect(aiuto, &QToolButton::clicked, this, [this] { guida_.apri(ArgomentoGuida); });
    return riquadro;
}

// Rebuilds every data row for PosizioneFine; the header row set in the constructor is kept.
void TabelloneTutte::Ricostruisci() {
    const model::Archivio& archivio = applicazione_.archivio();
    const Tabellone tabellone = CostruisciTabellone(archivio, PosizioneFine);
    const TabellaTesti testi = TestoTabellone(archivio, tabellone, false);
    {
        platform::Griglia::Aggiornamento blocco(*fg1_);
        // Shrinking to the header before growing drops the old data rows instead of writing over
        // them.
        fg1_->setRighe(1);
        fg1_->setRighe(static_cast<int>(testi.size()));
        // testi row 0 is the header already in the grid, so data start at 1; testi[r] matches
        // Righe[r − 1] because the texts were built in walk order.
        for (std::size_t r = 1; r < testi.size(); ++r) {
            const int riga = static_cast<int>(r);
            for (int c = 0; c < ColonneTabellone; ++c) {
                const std::string& t = testi[r][static_cast<std::size_t>(c)];
                // Empty texts are skipped, so cells with no new number stay blank.
                if (!t.empty()) {
                    fg1_->setTesto(riga, c, Testo(t));
                }
            }
            // Red distance cell: this draw brought no number not already met.
            if (!tabellone.Righe[r - 1].Nuovi) {
                fg1_->setSfondo(riga, ColonnaDistanza, model::Rosso);
            }
        }
        Bande();
        // The texts are always built end draw first; sorting by distance then applies
        // decrescente_, so a rebuild keeps the order last chosen.
        OrdinamentoCronologico();
        // Column 0 opened at the narrower starting width; every rebuild widens it to fit the date.
        fg1_->setLarghezzaColonna(0, larghezzaData_);
        fg1_->setLarghezzaColonna(ColonnaQN, LarghezzaQN);
    }
    // Scrolls to the first data row, or to the last one when the order is reversed.
    fg1_->setRigaInCima(decrescente_ ? fg1_->righe() - 1 : 1);
}

// Light yellow over the five columns of every other wheel, header included: columns 2, 12, …, 52
// are ColonnaTabellone(w, 1) for w = 0, 2, …, 10.
void TabelloneTutte::Bande() {
    for (const int c : ColonneBande) {
        fg1_->setSfondo(0, c, fg1_->righe() - 1, c + 4, model::ColoreGialloChiaro);
    }
}

void TabelloneTutte::OrdinamentoCronologico() {
    // Ascending distance, end draw first, unless decrescente_ is set.
    fg1_->ordinaNumerico(ColonnaDistanza, !decrescente_);
}

void TabelloneTutte::OrdinamentoCrescente() {
    // The flag outlives this click: the next rebuild sorts the same way.
    decrescente_ = false;
    OrdinamentoCronologico();
    fg1_->setRigaInCima(1);
}

void TabelloneTutte::OrdinamentoDecrescente() {
    // The flag outlives this click: the next rebuild sorts the same way.
    decrescente_ = true;
    OrdinamentoCronologico();
    fg1_->setRigaInCima(fg1_->righe() - 1);
}

// Whitens everything but the header row and the date column, which also clears the red distance
// marks, then puts back the bands that the whitening covered.
void TabelloneTutte::ResetColori() {
    platform::Griglia::Aggiornamento blocco(*fg1_);
    fg1_->setSfondo(1, 1, fg1_->righe() - 1, ColonneTabellone - 1, model::Bianco);
    Bande();
}

// Copies the text of the whole grid to the clipboard.
void TabelloneTutte::CopiaTabella() {
    platform::CopiaNegliAppunti(fg1_->testoTutto());
}

// Asks first. Each column is widened by AllargamentoStampa for the print, the page is landscape,
// and the widths saved just before are put back afterwards.
void TabelloneTutte::Stampa() {
    if (!dialoghi_.domanda("Confermi la stampa ?", "Stampa")) {
        return;
    }
    std::vector<int> larghezze;
    for (int c = 0; c < ColonneTabellone; ++c) {
        larghezze.push_back(fg1_->larghezzaColonna(c));
        fg1_->setLarghezzaColonna(c, larghezze.back() + AllargamentoStampa);
    }
    platform::Impaginazione pagina;
    pagina.orizzontale = true;
    pagina.marginiTwips = MarginiStampa;
    // The title takes the caption of the end bar as it reads now.
    stampante_->stampa(*fg1_, "Grattacielo estratti al " + labelFine_->text(), pagina);
    for (int c = 0; c < ColonneTabellone; ++c) {
        fg1_->setLarghezzaColonna(c, larghezze[static_cast<std::size_t>(c)]);
    }
}

} // namespace tools
