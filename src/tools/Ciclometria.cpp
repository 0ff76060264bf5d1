/*
 * Builds a two-tab tool window. The circle tab reads one draw, chosen with a bar, and one or two
 * wheels from combos; MostraCerchio computes the circle, splits its text table into four blocks
 * for four grids, writes a summary and hands the circle to the picture. The isotope tab reads
 * wheels from a clickable strip and a range of draws; CalcolaIsotopi computes and lists them and
 * colours each pair of wheels against chance. haCerchio_ and haIsotopi_ record whether the last
 * computation succeeded and guard copying, clicks and the lazy first computation. A click on a
 * number of the picture becomes search parameters sent out by apriRicerca.
 */
#include "tools/Ciclometria.h"

#include "model/Colori.h"
#include "model/Ruote.h"
#include "platform/Appunti.h"
#include "platform/Cornice.h"
#include "platform/Dialoghi.h"
#include "platform/Documenti.h"
#include "platform/Figure.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "platform/Stile.h"
#include "platform/Testi.h"
#include "session/Applicazione.h"
#include "session/BarraIntervallo.h"
#include "session/ControlliIntervallo.h"
#include "session/GriglieScelta.h"
#include "tools/CerchioNumeri.h"
#include "tools/PartiClassifica.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

using platform::Figura;
using platform::Testo;

// The blocks of a table of texts split at its empty rows: the distances, the pairs, the groups, the figures.
std::vector<TabellaTesti> Blocchi(const TabellaTesti& testo) {
    // Starts with one block, so a table with no empty row gives one block and consecutive empty
    // rows give an empty block between them.
    std::vector<TabellaTesti> blocchi(1);
    for (const auto& riga : testo) {
        if (riga.empty()) {
            blocchi.emplace_back();
        } else {
            blocchi.back().push_back(riga);
        }
    }
    return blocchi;
}

// A grid written from a block: its header row, then its rows, columns fitted to their contents.
void Riempi(platform::Griglia& g, const TabellaTesti& blocco) {
    {
        // Block row 0 is the header and block row r goes to grid row r, so the block must hold at
        // least its header row.
        platform::Griglia::Aggiornamento aggiornamento(g);
        QStringList intestazione;
        for (const auto& t : blocco.front()) {
            intestazione << Testo(t);
        }
        g.setRighe(1);
        g.setFormato(intestazione.join('|'));
        // One header row plus one grid row per data row of the block.
        g.setRighe(static_cast<int>(blocco.size()));
        for (std::size_t r = 1; r < blocco.size(); ++r) {
            for (std::size_t c = 0; c < blocco[r].size(); ++c) {
                g.setTesto(static_cast<int>(r), static_cast<int>(c), Testo(blocco[r][c]));
            }
        }
        for (int c = 0; c < g.colonne(); ++c) {
            g.setAllineamentoColonna(c, Qt::AlignCenter);
        }
    }
    g.adattaColonne();
}

// The grid has no parent until a layout takes it, as ConTitolo does.
platform::Griglia* Elenco(const char* nome, const QString& suggerimento) {
    auto* g = new platform::Griglia;
    g->setObjectName(nome);
    g->setToolTip(suggerimento);
    return g;
}

// A title above a grid, in one column.
QWidget* ConTitolo(const QString& titolo, QWidget* contenuto) {
    auto* riquadro = new QWidget;
    auto* colonna = new QVBoxLayout(riquadro);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(3);
    colonna->addWidget(platform::Etichetta(titolo, "Titolo"));
    colonna->addWidget(contenuto, 1);
    return riquadro;
}

// Without "nessuna" index k is wheel k; with it index 0 is none and index k is wheel k − 1, which
// RuoteCerchio undoes.
QComboBox* SceltaRuota(const char* nome, bool conNessuna) {
    auto* combo = new QComboBox;
    combo->setObjectName(nome);
    if (conNessuna) {
        combo->addItem("nessuna");
    }
    for (const auto nomeRuota : model::NomiRuoteBase) {
        combo->addItem(Testo(nomeRuota));
    }
    return combo;
}

} // namespace

Ciclometria::Ciclometria(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                         platform::Guida& guida, QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione), dialoghi_(dialoghi), guida_(guida) {
    auto* layout =
        platform::CorniceStrumento(*this, "Ciclometria", "Ciclometria",
                                   platform::FoglioStrumento("Ciclometria") + platform::FoglioRiepilogo);
    platform::SegnaNomeBreve(*this, "Ciclometria");
    schede_ = new QTabWidget;
    schede_->setObjectName("SchedeCiclometria");
    // Tab 0 is the circle and tab 1 the isotopes; the lambda below relies on that order.
    schede_->addTab(CreaCerchio(), "Cerchio");
    schede_->addTab(CreaIsotopi(), "Isotopi");
    layout->addWidget(schede_, 1);
    // The isotopes are listed when their tab is first shown, then at every change of their choices.
    // The titles of what is saved and printed name the range of the tab in sight.
    connect(schede_, &QTabWidget::currentChanged, this, [this](int scheda) {
        // The isotope tab is computed on first showing; while the last computation failed,
        // haIsotopi_ stays false and every return to the tab tries again.
        if (scheda == 1 && !haIsotopi_) {
            CalcolaIsotopi();
        }
        (scheda == 0 ? estrazione_ : intervallo_)->segnaIntervallo();
    });
    // The standard help key anywhere in the window opens the same help topic as the help buttons.
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] { guida_.apri(ArgomentoGuida); });
    platform::DimensionaPerLoSchermo(*this, QSize(1300, 760));
    // Both tabs and their controls exist by now, so the circle is filled once before any change
    // arrives.
    MostraCerchio();
    estrazione_->segnaIntervallo();
}

QWidget* Ciclometria::CreaCerchio() {
    auto* pagina = new QWidget;
    auto* colonna = new QVBoxLayout(pagina);
    colonna->setContentsMargins(0, 6, 0, 0);
    colonna->setSpacing(8);

    session::RegoleIntervallo regole;
    regole.posizione = session::PosizioneEstrazione::Modello;
    regole.data = session::RicercaData::ArchivioModello;
    regole.indiceMassimo = session::LimiteIndice::UltimaEstrazione;
    regole.massimoModello = true;
    estrazione_ = new session::ControlliIntervallo(applicazione_, dialoghi_, regole, this);

    auto* scelte = platform::Riquadro();
    auto* griglia = platform::GrigliaDelRiquadro(*scelte);
    session::ControlliBarra c;
    hs1_ = new QScrollBar(Qt::Horizontal);
    hs1_->setObjectName("Hs1");
    hs1_->setMinimumWidth(300);
    c.barra = hs1_;
    c.data = platform::PulsanteFigura("CmdData", Figura::Data, "Ricerca per data");
    c.indice = platform::PulsanteFigura("CmdIndice", Figura::Indice, "Ricerca per numero estrazione");
    c.ultima = platform::PulsanteFigura("CmdUltima", Figura::Ultima, "Vai all'ultima estrazione");
    c.didascalia = platform::Etichetta({}, "Intervallo", "Label1");
    c.suggerimento = "Estrazione mostrata";
    // The bar and its buttons become the end control; its end is the draw shown, read by
    // MostraCerchio through estrazione_->fine().
    estrazione_->setFine(c);

    // The first combo always names a wheel; the second may be "nessuna".
    ruota1_ = SceltaRuota("ComboRuota1", false);
    ruota1_->setToolTip("La ruota dei numeri segnati sul cerchio");
    ruota2_ = SceltaRuota("ComboRuota2", true);
    ruota2_->setToolTip("Una seconda ruota, i suoi numeri in un altro colore");

    auto* salva = new QToolButton;
    salva->setObjectName("CmdSalvaImmagine");
    salva->setText("Salva immagine…");
    salva->setToolTip("Salva il cerchio come immagine PNG o SVG");
    auto* stampa = platform::PulsanteFigura("CmdStampa", Figura::Stampa, "Stampa il cerchio");
    auto* copia = platform::PulsanteFigura(
        "Command24", Figura::Copia, "Copia negli appunti le distanze, le coppie, i gruppi e le figure");
    auto* aiuto = platform::PulsanteFigura("CmdHelp", Figura::Aiuto, "Guida");

    auto* riga1 = new QHBoxLayout;
    riga1->setSpacing(6);
    riga1->addWidget(platform::Etichetta("Estrazione", "Titolo"));
    riga1->addWidget(c.data);
    riga1->addWidget(c.indice);
    riga1->addWidget(hs1_, 1);
    riga1->addWidget(c.ultima);
    riga1->addWidget(c.didascalia);
    riga1->addSpacing(14);
    riga1->addWidget(platform::Etichetta("Ruote", "Titolo"));
    riga1->addWidget(ruota1_);
    riga1->addWidget(platform::Etichetta("e", "Titolo"));
    riga1->addWidget(ruota2_);
    riga1->addSpacing(14);
    riga1->addWidget(salva);
    riga1->addWidget(stampa);
    riga1->addWidget(copia);
    riga1->addWidget(aiuto);
    griglia->addLayout(riga1, 0, 0);

    cerchio_ = new CerchioNumeri;
    riepilogoCerchio_ = platform::EtichettaRiepilogo();
    riepilogoCerchio_->setObjectName("LblRiepilogoCerchio");
    // Each grid is filled by Riempi from one block of TestoCerchio.
    distanze_ = Elenco("FgDistanze", "La distanza di ogni due numeri sul cerchio: da 0 a 45");
    coppie_ = Elenco("FgCoppie", "Diametrali: a distanza 45. Complementari: somma 90. Simmetrici: somma 91.\n"
                                 "Vertibili: le cifre scambiate (12-21) o n e 10·n (1-10 … 9-90).");
    gruppi_ =
        Elenco("FgGruppiCerchio", "Terzine (a distanza 30), quintine (18) e sestine (15) con almeno due "
                                  "numeri presenti");
    figure_ = Elenco("FgFigure", "Triangoli: un vertice alla stessa distanza da due numeri. Rettangoli: due "
                                 "coppie di diametrali;\nquadrati quando i lati sono 22 e 23.");

    // Summary across the top; distances and pairs in the taller first row, figures and groups
    // below, stretched 3:2 both ways.
    auto* elenchi = new QGridLayout;
    elenchi->setSpacing(10);
    elenchi->addWidget(riepilogoCerchio_, 0, 0, 1, 2);
    elenchi->addWidget(ConTitolo("Distanze", distanze_), 1, 0);
    elenchi->addWidget(ConTitolo("Diametrali e coppie", coppie_), 1, 1);
    elenchi->addWidget(ConTitolo("Figure a uguale distanza", figure_), 2, 0);
    elenchi->addWidget(ConTitolo("Gruppi simmetrici", gruppi_), 2, 1);
    elenchi->setRowStretch(1, 3);
    elenchi->setRowStretch(2, 2);
    elenchi->setColumnStretch(0, 3);
    elenchi->setColumnStretch(1, 2);

    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(12);
    corpo->addWidget(cerchio_, 4);
    // The picture takes 4 parts of the width, the lists 7.
    corpo->addLayout(elenchi, 7);

    colonna->addWidget(scelte);
    colonna->addLayout(corpo, 1);

    connect(salva, &QToolButton::clicked, this, [this] { platform::SalvaImmagine(*cerchio_); });
    connect(stampa, &QToolButton::clicked, this, [this] { platform::StampaGrafico(*cerchio_); });
    // Copies only a circle shown; the text comes from the circle held by the picture, the one on
    // screen.
    connect(copia, &QToolButton::clicked, this, [this] {
        if (haCerchio_) {
            platform::CopiaNegliAppunti(TestoCerchio(cerchio_->cerchio()));
        }
    });
    connect(aiuto, &QToolButton::clicked, this, [this] { guida_.apri(ArgomentoGuida); });
    connect(cerchio_, &CerchioNumeri::numeroCliccato, this, &Ciclometria::NumeroCliccato);
    // Any change of either wheel or of the draw redraws everything.
    connect(ruota1_, &QComboBox::currentIndexChanged, this, &Ciclometria::MostraCerchio);
    connect(ruota2_, &QComboBox::currentIndexChanged, this, &Ciclometria::MostraCerchio);
    connect(estrazione_, &session::ControlliIntervallo::fineCambiato, this, &Ciclometria::MostraCerchio);
    // Opened after the connections, so any end change it signals already reaches MostraCerchio.
    estrazione_->apri();
    return pagina;
}

QWidget* Ciclometria::CreaIsotopi() {
    auto* pagina = new QWidget;
    auto* colonna = new QVBoxLayout(pagina);
    colonna->setContentsMargins(0, 6, 0, 0);
    colonna->setSpacing(8);

    session::RegoleIntervallo regole;
    regole.posizione = session::PosizioneEstrazione::Modello;
    regole.data = session::RicercaData::TutteLeEstrazioni;
    regole.indiceMassimo = session::LimiteIndice::NumeroEstrazioni;
    intervallo_ = new session::ControlliIntervallo(applicazione_, dialoghi_, regole, this);

    auto* scelte = platform::Riquadro();
    auto* griglia = platform::GrigliaDelRiquadro(*scelte);
    // All wheels are marked at first.
    fgR_ = session::CreaStrisciaRuote(36, session::RuoteIniziali::Tutte);
    fgR_->setCursor(Qt::PointingHandCursor);
    fgR_->setToolTip("Clic su una ruota per segnarla o toglierla: ne servono almeno due");
    auto* copia = platform::PulsanteFigura(
        "CmdCopiaIsotopi", Figura::Copia, "Copia negli appunti gli isotopi e i conteggi per coppia di ruote");
    auto* aiuto = platform::PulsanteFigura("CmdHelpIsotopi", Figura::Aiuto, "Guida");
    auto* ruote = RigaRuote("Ruote", fgR_, *intervallo_);
    ruote->addStretch(1);
    ruote->addWidget(copia);
    ruote->addWidget(aiuto);
    // The wheel row spans 8 columns, above the start and end controls on row 1.
    griglia->addLayout(ruote, 0, 0, 1, 8);
    session::DisponiInizioEFine(*griglia, 1, "Da", "Fino a", *intervallo_);

    riepilogoIsotopi_ = platform::EtichettaRiepilogo();
    riepilogoIsotopi_->setObjectName("LblRiepilogoIsotopi");
    isotopi_ =
        Elenco("FgIsotopi", "Ogni numero uscito nella stessa posizione su due o più ruote nella stessa "
                            "estrazione");
    coppieRuote_ =
        Elenco("FgCoppieRuote", "Per ogni coppia di ruote: gli isotopi dell'intervallo e quanti ne "
                                "dà il caso (5/90 a estrazione)");
    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(12);
    corpo->addWidget(ConTitolo("Isotopi", isotopi_), 3);
    corpo->addWidget(ConTitolo("Per coppia di ruote, accanto al caso", coppieRuote_), 2);

    colonna->addWidget(scelte);
    colonna->addWidget(riepilogoIsotopi_);
    colonna->addLayout(corpo, 1);

    // Copies only after a successful computation, from the stored result and the current archive.
    connect(copia, &QToolButton::clicked, this, [this] {
        if (haIsotopi_) {
            platform::CopiaNegliAppunti(TestoIsotopi(applicazione_.archivio(), risultatoIsotopi_));
        }
    });
    connect(aiuto, &QToolButton::clicked, this, [this] { guida_.apri(ArgomentoGuida); });
    // Each change of wheels, start, end or wheel colouring recomputes the list, whatever tab is in
    // sight.
    connect(fgR_, &platform::Griglia::cliccata, this, &Ciclometria::CalcolaIsotopi);
    connect(intervallo_, &session::ControlliIntervallo::inizioCambiato, this, &Ciclometria::CalcolaIsotopi);
    connect(intervallo_, &session::ControlliIntervallo::fineCambiato, this, &Ciclometria::CalcolaIsotopi);
    connect(intervallo_, &session::ControlliIntervallo::ruoteColorate, this, &Ciclometria::CalcolaIsotopi);
    intervallo_->apri();
    return pagina;
}

std::vector<int> Ciclometria::RuoteCerchio() const {
    // ruota1_ at 0 and ruota2_ at 3 give {0, 2}; ruota2_ at 0 gives {0}. The same wheel twice is
    // not filtered here.
    std::vector<int> ruote{ruota1_->currentIndex()};
    if (ruota2_->currentIndex() > 0) {
        ruote.push_back(ruota2_->currentIndex() - 1);
    }
    return ruote;
}

void Ciclometria::MostraCerchio() {
    const std::vector<int> ruote = RuoteCerchio();
    const std::string errore = VerificaRuoteCerchio(ruote);
    // The draw number at the end position, 0 with no archive; only a positive one is shown.
    const int d = applicazione_.HaArchivio() ? estrazione_->estrazione(estrazione_->fine()) : 0;
    haCerchio_ = errore.empty() && d > 0;
    if (!haCerchio_) {
        // The picture falls back to the 90 alone and each grid to its header row, so nothing of
        // the previous draw stays.
        cerchio_->setCerchio({}, {});
        for (platform::Griglia* g : {distanze_, coppie_, gruppi_, figure_}) {
            g->setRighe(1);
        }
        // The message is the wheel error or, when the wheels are fine, the lack of a draw.
        platform::ScriviRiepilogo(*riepilogoCerchio_,
                                  errore.empty() ? QString("Nessuna estrazione in archivio.")
                                                 : QString::fromStdString(errore),
                                  true);
        return;
    }
    const model::Archivio& a = applicazione_.archivio();
    Cerchio cerchio = CalcolaCerchio(a, d, ruote);

    QStringList nomi;
    QStringList estratti;
    // Estratti[i] holds the numbers of ruote[i]; an empty one reads "non estratta".
    for (std::size_t i = 0; i < ruote.size(); ++i) {
        const QString nome = Testo(model::NomiRuote[static_cast<std::size_t>(ruote[i])]);
        nomi << nome;
        QStringList numeri;
        for (const int n : cerchio.Estratti[i]) {
            numeri << QString::number(n);
        }
        estratti << nome + " " + (numeri.isEmpty() ? QString("non estratta") : numeri.join(' '));
    }
    // The blocks come in order distances, pairs, groups, figures; the four grids read blocks 0 to
    // 3.
    const auto blocchi = Blocchi(TestoCerchio(cerchio));
    Riempi(*distanze_, blocchi[0]);
    Riempi(*coppie_, blocchi[1]);
    Riempi(*gruppi_, blocchi[2]);
    Riempi(*figure_, blocchi[3]);
    // Column 0 of every data row, from row 1 to the last, in bold.
    distanze_->setGrassetto(1, 0, distanze_->righe() - 1, 0, true);
    // The summary names the draw, its date and the numbers of each wheel, then counts pairs,
    // groups and figures with singular or plural words.
    platform::ScriviRiepilogo(
        *riepilogoCerchio_,
        QString("Estrazione %1 del %2: %3. %4, %5, %6.")
            .arg(d)
            .arg(Testo(a.DateEstrazioni[static_cast<std::size_t>(d)]))
            .arg(estratti.join("; "))
            .arg(platform::Quanti(static_cast<qsizetype>(cerchio.Coppie.size()), "coppia", "coppie"))
            .arg(platform::Quanti(static_cast<qsizetype>(cerchio.Gruppi.size()), "gruppo simmetrico",
                                  "gruppi simmetrici"))
            .arg(platform::Quanti(static_cast<qsizetype>(cerchio.Figure.size()), "figura", "figure")),
        false);
    platform::SegnaSoggetto(*this, nomi.join(" e "));
    // Last, because the circle is moved into the picture; everything above reads it first.
    cerchio_->setCerchio(std::move(cerchio), nomi);
}

void Ciclometria::CalcolaIsotopi() {
    ParametriIsotopi p;
    p.Ruote = session::RuoteScelte(*fgR_);
    p.PosizioneInizio = intervallo_->inizio();
    p.PosizioneFine = intervallo_->fine();
    const std::string errore = VerificaIsotopi(p);
    // A failed check or an empty archive empties both grids and leaves haIsotopi_ false, which
    // also blocks the copy button.
    haIsotopi_ = errore.empty() && applicazione_.HaArchivio();
    if (!haIsotopi_) {
        isotopi_->setRighe(1);
        coppieRuote_->setRighe(1);
        platform::ScriviRiepilogo(*riepilogoIsotopi_, QString::fromStdString(errore), true);
        return;
    }
    const model::Archivio& a = applicazione_.archivio();
    // Qualified to call the computation of the namespace, not this member of the same name.
    risultatoIsotopi_ = tools::CalcolaIsotopi(a, p);
    const RisultatoIsotopi& r = risultatoIsotopi_;
    // Two blocks: the isotopes, then the pairs, whose grid row i + 1 matches r.Coppie[i] below.
    const auto blocchi = Blocchi(TestoIsotopi(a, r));
    Riempi(*isotopi_, blocchi[0]);
    Riempi(*coppieRuote_, blocchi[1]);
    // A pair with more isotopes than chance gives in red, fewer in blue.
    for (std::size_t i = 0; i < r.Coppie.size(); ++i) {
        const CoppiaRuote& c = r.Coppie[i];
        const int riga = static_cast<int>(i) + 1;
        // Half an isotope either way counts as chance: with 10.3 expected, 11 (above 10.8) is red,
        // 10 stays plain, 9 (below 9.8) is blue.
        if (c.Isotopi > c.Attesi() + 0.5) {
            coppieRuote_->setColoreTesto(riga, 1, model::Rosso);
        } else if (c.Isotopi < c.Attesi() - 0.5) {
            coppieRuote_->setColoreTesto(riga, 1, model::Blu);
        }
    }
    // Totals over the pairs for the summary; the expected count is rounded only when written.
    double attesi = 0;
    std::int64_t perCoppia = 0;
    for (const CoppiaRuote& c : r.Coppie) {
        attesi += c.Attesi();
        perCoppia += c.Isotopi;
    }
    const auto& pp = r.Parametri;
    // Turns a position into the date of its draw through the archive's model mapping.
    const auto data = [&a](int posizione) {
        return Testo(a.DateEstrazioni[static_cast<std::size_t>(a.EstrazioneModello(posizione))]);
    };
    // The summary gives the isotope count, the range as positions and dates, the number of draws,
    // the per-pair total and the rounded chance figure.
    platform::ScriviRiepilogo(
        *riepilogoIsotopi_,
        QString("Isotopi: %1 nelle estrazioni dalla %2 del %3 alla %4 del %5 (%6 estrazioni). Contati per "
                "coppia di ruote sono %7; il puro caso, che su due ruote dà lo stesso numero nella stessa "
                "posizione una volta su 90, ne dà circa %8.")
            .arg(platform::Migliaia(static_cast<std::int64_t>(r.Isotopi.size())))
            .arg(pp.PosizioneInizio)
            .arg(data(pp.PosizioneInizio))
            .arg(pp.PosizioneFine)
            .arg(data(pp.PosizioneFine))
            .arg(platform::Migliaia(r.Estrazioni))
            .arg(platform::Migliaia(perCoppia))
            .arg(platform::Migliaia(std::llround(attesi))),
        false);
}

void Ciclometria::NumeroCliccato(int numero) {
    // The picture still draws the 90 and reports clicks when empty; those are ignored here.
    if (!haCerchio_) {
        return;
    }
    search::ParametriRicerca p;
    // NumeriScelti is indexed by the number and RuoteSelezionate by wheel index, as RuoteCerchio
    // returns.
    p.NumeriScelti[static_cast<std::size_t>(numero)] = true;
    for (const int w : RuoteCerchio()) {
        p.RuoteSelezionate[static_cast<std::size_t>(w)] = true;
    }
    p.SorteMinima = 1;
    // The search runs from position 1 to the bar's end position, the draw shown.
    p.PosizioneInizio = 1;
    p.PosizioneFine = estrazione_->fine();
    emit apriRicerca(p);
}

} // namespace tools
