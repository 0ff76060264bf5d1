/*
 * Builds the program's main window from one table of commands, shown both as menus and as tool-bar
 * tiles. It also holds the list of the archive's draws, the numbers of the chosen draw, the
 * summary of the model archive, the start-up check for new draws and a progress bar shared by the
 * tools. Tool windows open through ApriStrumento, which keeps one window per name, makes it again
 * once it has closed and follows its size and place. A replaced archive, announced through
 * AvvisoArchivio, refills the list and the summary. Closing the main window closes each open tool
 * window.
 */
#include "app/Container.h"

#include "app/MiniElenco.h"
#include "app/Stile.h"
#include "maintenance/ControlloAllAvvio.h"
#include "maintenance/GestioneArchivio.h"
#include "model/CalendarioEstrazioni.h"
#include "model/Date.h"
#include "platform/Cornice.h"
#include "platform/Dialoghi.h"
#include "platform/Documenti.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "platform/MemoriaFinestre.h"
#include "platform/Stampante.h"
#include "play/Giocate.h"
#include "play/Metodi.h"
#include "play/Sistemi.h"
#include "play/VistaDieciELotto.h"
#include "search/ClassificaCombinazioni.h"
#include "search/RicercaNumeri.h"
#include "search/TrovaNumeriFrm.h"
#include "session/Applicazione.h"
#include "session/AvvisoArchivio.h"
#include "session/OsservatoreArchivio.h"
#include "tools/Ambate_10PiuRitardati.h"
#include "tools/Ambate_numeriCaldi.h"
#include "tools/Ambetti_Generazioni.h"
#include "tools/Ciclometria.h"
#include "tools/Gruppi.h"
#include "tools/Quadrature.h"
#include "tools/Spie.h"
#include "tools/TabelloneTutte.h"

#include "Versione.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace app {

namespace {

// A flat tile with a short symbol: the picture of a tool button.
QIcon IconaStrumento(const QString& simbolo, const QColor& colore) {
    // The canvas is 64 pixels with a transparent background, so only the rounded tile shows. A
    // symbol longer than two characters gets the smaller font: "10e" is drawn at 18 px, "TA" at 26
    // px.
    QPixmap immagine(64, 64);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tessera;
    tessera.addRoundedRect(QRectF(4, 4, 56, 56), 12, 12);
    p.fillPath(tessera, colore);
    p.setPen(Qt::white);
    QFont carattere = p.font();
    carattere.setBold(true);
    carattere.setPixelSize(simbolo.size() > 2 ? 18 : 26);
    p.setFont(carattere);
    p.drawText(QRectF(4, 4, 56, 56), Qt::AlignCenter, simbolo);
    return QIcon(immagine);
}

// A text of the engine (UTF-8) for a label.
QString Testo(std::string_view testo) {
    // The length is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

QLabel* Valore(const char* nome, const char* suggerimento) {
    auto* etichetta = new QLabel;
    etichetta->setObjectName(nome);
    etichetta->setToolTip(suggerimento);
    etichetta->setStyleSheet(stile::FoglioValore);
    return etichetta;
}

} // namespace

Container::Container(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                     platform::Guida& guida, QWidget* genitore)
    : QMainWindow(genitore), applicazione_(applicazione), dialoghi_(dialoghi), guida_(guida) {
    setObjectName("Container");
    setWindowTitle(applicazione_.ArchivioDimostrativo() ? "Numerario - archivio dimostrativo (numeri casuali)"
                                                        : "Numerario");
    setStyleSheet(stile::FoglioFinestra);
    // The tool tips say what each picture button opens, also while a tool window has the focus.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    model::SettaValoriBase(applicazione_.filtri);
    // One AvvisoArchivio is shared by the observer, the mini list, the archive management and this
    // window, so all of them learn of a replaced archive through the same signal.
    avvisoArchivio_ = new session::AvvisoArchivio(this);
    // An archive written by another program is reloaded as after a write of the program's own.
    new session::OsservatoreArchivio(applicazione_, *avvisoArchivio_, dialoghi_, this);

    // After a write the archive is a new one: the list and the summary show it.
    connect(avvisoArchivio_, &session::AvvisoArchivio::archivioSostituito, this, [this] {
        CaricaElenco();
        ImpostazioniArchivioModello();
    });
    stampante_ = std::make_unique<platform::StampanteQt>();
    new platform::Documenti(dialoghi_, *stampante_, this);
    memoria_ = new platform::MemoriaFinestre(
        platform::MemoriaFinestre::FileDelProgramma(applicazione_.cartellaDati()), this);

    using M = Menu;
    const QKeySequence nessuna;
    const QColor senza;
    // A row with no item text, which CreaComandi turns into a separator of its menu alone.
    const auto separatore = [&](M menu) {
        return Comando{menu, nullptr, nullptr, nullptr, nullptr, senza, nessuna, {}};
    };
    // Wraps a tool's factory into a command that opens it through ApriStrumento under the name
    // finestra, so a second use raises the open window instead of making another.
    const auto strumento = [this](const char* finestra, std::function<QWidget*()> crea) {
        return [this, finestra, crea = std::move(crea)] { ApriStrumento(finestra, crea); };
    };
    // The tiles in the order of the tool bar; each row is also its menu's item, in that order.
    // clang-format off
    CreaComandi({
        {M::Statistiche, "Command3", "&Ricerca numeri", "Ricerca numeri", "R", QColor("#3b73b9"), QKeySequence("Ctrl+R"),
         [this] { Ricerca(); }},
        {M::Statistiche, "cMD_eSTRAZIONI", "&Trova numeri", "Trova numeri", "T", QColor("#2e8b7a"), QKeySequence("Ctrl+T"),
         strumento("TrovaNumeriFrm", [this] { return new search::TrovaNumeriFrm(applicazione_, dialoghi_, guida_, this); })},
        {M::Statistiche, "Cmd_Ritardi", "Ritar&di dei numeri", "Ritardi dei numeri", "10", QColor("#c0504d"), QKeySequence("Ctrl+D"),
         strumento("Ambate_10PiuRitardati", [this] { return new tools::Ambate_10PiuRitardati(applicazione_, dialoghi_, guida_, this); })},
        {M::Statistiche, "Cmd_NumeriCaldi", "Numeri &caldi", "Presenze dei 90 numeri Numeri caldi", "90", QColor("#e07b39"), QKeySequence("Ctrl+K"),
         strumento("Ambate_numeriCaldi", [this] { return new tools::Ambate_numeriCaldi(applicazione_, dialoghi_, guida_, this); })},
        {M::Statistiche, "Cmd_TabAnalitico", "Tabellone &analitico", "Grattacielo degli estratti (Tabellone analitico)", "TA", QColor("#7b5ea7"), QKeySequence("Ctrl+B"),
         strumento("TabelloneTutte", [this] { return new tools::TabelloneTutte(applicazione_, dialoghi_, guida_, nullptr, this); })},
        {M::Statistiche, "Command7", "&Quadrature", "Quadrature", "Q", QColor("#4f81bd"), nessuna,
         strumento("Quadrature", [this] { return new tools::Quadrature(dialoghi_, guida_, this); })},
        {M::Statistiche, "Command8", "Generazione a&mbetti", "Generazione ambetti", "A", QColor("#9bbb59"), nessuna,
         strumento("Ambetti_Generazioni", [this] { return new tools::Ambetti_Generazioni(guida_, this); })},
        {M::Statistiche, "Command2", "Mini &elenco estrazioni", "Mini elenco estrazioni", "ME", QColor("#4bacc6"), QKeySequence("Ctrl+E"),
         strumento("Estrazioni_minielenco", [this] { return new MiniElenco(applicazione_, dialoghi_, *avvisoArchivio_, this); })},
        {M::Archivio, "Command1", "&Gestione archivio", "Gestione archivio", "DB", QColor("#5a6678"), QKeySequence("Ctrl+G"),
         [this] { ApriGestione(); }},
        {M::Statistiche, "CmdClassifica", "C&lassifica ritardi di ambi e terni", "Classifica ritardi di ambi e terni", "AT", QColor("#a0522d"), QKeySequence("Ctrl+L"),
         [this] { ApriConRicerca<search::ClassificaCombinazioni>("ClassificaCombinazioni"); }},
        {M::Statistiche, "CmdSpie", "Numeri s&pia", "Numeri spia", "SP", QColor("#2f7f9f"), nessuna,
         [this] { ApriConRicerca<tools::Spie>("Spie"); }},
        {M::Statistiche, "CmdGruppi", "&Gruppi di numeri", "Gruppi di numeri: figure, cadenze, decine, diametrali, terzine…", "GR", QColor("#8a6d3b"), nessuna,
         [this] { ApriConRicerca<tools::Gruppi>("Gruppi"); }},
        {M::Statistiche, "CmdCiclometria", "C&iclometria", "Ciclometria: il cerchio dei 90 numeri, le distanze, gli isotopi", "CI", QColor("#3f7d8c"), nessuna,
         [this] { ApriConRicerca<tools::Ciclometria>("Ciclometria"); }},
        {M::Gioco, "CmdGiocate", "&Verifica giocate", "Verifica giocate", "€", QColor("#2f8f4e"), nessuna,
         [this] { ApriGiocate(); }},
        {M::Gioco, "CmdSistemi", "&Sistemi integrali e ridotti", "Sistemi integrali e ridotti", "SI", QColor("#b5742a"), nessuna,
         [this] { ApriSistemi(); }},
        {M::Gioco, "CmdMetodi", "&Metodi e loro verifica", "Metodi e loro verifica", "M", QColor("#6b8e23"), nessuna,
         [this] { ApriMetodi(); }},
        {M::Gioco, "Cmd10eLotto", "&10eLotto", "10eLotto serale dalle estrazioni del Lotto", "10e", QColor("#c9a227"), nessuna,
         strumento("DieciELotto", [this] { return new play::VistaDieciELotto(applicazione_, dialoghi_, guida_, this); })},
        {M::Aiuto, "CmDHelp", "&Guida", "Guida", "?", QColor("#7f8c9d"), QKeySequence(QKeySequence::HelpContents),
         [this] { guida_.apri(260); }},
        {M::Aiuto, "Command9", "&Programmi disponibili", "Programmi disponibili", "i", QColor("#7f8c9d"), nessuna,
         [this] { guida_.apri(360); }},
        {M::Aiuto, "Glossario", "G&lossario", "Le parole del Lotto usate nel programma", nullptr, senza, QKeySequence("Shift+F1"),
         [this] { guida_.apriPagina("glossario"); }},
        separatore(M::Aiuto),
        {M::Aiuto, "Informazioni", "&Informazioni su Numerario", "Versione e licenza del programma", nullptr, senza, nessuna,
         [this] { Informazioni(); }},
        {M::Archivio, "Aggiornamento", "&Aggiornamento archivio…", "Le nuove estrazioni dal file pubblicato o da un file su disco", nullptr, senza, nessuna,
         [this] { qobject_cast<maintenance::GestioneArchivio*>(ApriGestione())->MostraScheda(3); }},
        {M::Archivio, "Esportazioni", "Es&portazioni…", "L'archivio nei formati di altri programmi", nullptr, senza, nessuna,
         [this] { qobject_cast<maintenance::GestioneArchivio*>(ApriGestione())->MostraScheda(2); }},
        separatore(M::Archivio),
        {M::Archivio, "CambiaArchivio", "&Cambia archivio…", "Torna alla finestra di avvio per scegliere un altro archivio", nullptr, senza, nessuna,
         [this] { CambiaArchivio(); }},
        separatore(M::Archivio),
        {M::Archivio, "Esci", "&Esci", "Chiude il programma e tutte le sue finestre", nullptr, senza, QKeySequence(QKeySequence::Quit),
         [] { QApplication::closeAllWindows(); QApplication::quit(); }},
    });
    // clang-format on
    cambioArchivio_ = findChild<QAction*>("VoceCambiaArchivio");
    // The item is named "Voce" plus the row's pulsante field. It stays disabled until
    // setCambioArchivio supplies a callback.
    cambioArchivio_->setEnabled(false);

    fgpa_ = new platform::Griglia;
    fgpa_->setObjectName("fgpa");
    // The leading "|" leaves the title of the fixed column 0 empty, and columns 1 to 4 hold index,
    // date and the two progressives.
    fgpa_->setFormato("|Indice|Data|Prog. anno|Prog. mese");
    fgpa_->setColonneFisse(1);
    fgpa_->setLarghezzaColonna(0, 150);
    for (int c = 1; c <= 4; ++c) {
        fgpa_->setAllineamentoColonna(c, Qt::AlignCenter);
        fgpa_->setLarghezzaColonna(c, c == 2 ? 1800 : 1500);
    }
    // A fixed 464 pixels (10 + 3·100 + 120 + 34) with no horizontal bar, so the list never widens
    // with the window. The layout gives all the spare width to the side column.
    fgpa_->setFixedWidth(10 + 3 * 100 + 120 + 34);
    fgpa_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fgpa_->setToolTip("Un clic (o un doppio clic) su una riga mostra i numeri di quell'estrazione");
    // A single and a double click both show the clicked row's draw. CaricaElenco puts draw d in
    // row d, so the row number is the draw number.
    connect(fgpa_, &platform::Griglia::cliccata, this,
            [this](int riga, int) { MostraEstrazioneScelta(riga); });
    connect(fgpa_, &platform::Griglia::doppioClic, this,
            [this](int riga, int) { MostraEstrazioneScelta(riga); });

    // The numbers of the draw chosen in the list: eleven wheels of five.
    auto* estrazione = new QFrame;
    estrazione->setObjectName("Riquadro");
    estrazione->setStyleSheet(stile::FoglioRiquadro);
    auto* colonnaEstrazione = new QVBoxLayout(estrazione);
    lblEstrazioneScelta_ = new QLabel;
    lblEstrazioneScelta_->setObjectName("LblEstrazioneScelta");
    // Its length never widens the window.
    lblEstrazioneScelta_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblEstrazioneScelta_->setStyleSheet("font-weight: 600; font-size: 11pt; color: #1f3b63;");
    fgEstrazione_ = new platform::Griglia;
    fgEstrazione_->setObjectName("FgEstrazione");
    fgEstrazione_->setFormato("Ruota|1°|2°|3°|4°|5°");
    // One header row plus one row per wheel: the wheel with index w is in row w + 1, its name in
    // column 0.
    fgEstrazione_->setRighe(1 + model::NumeroRuote);
    for (int w = 0; w < model::NumeroRuote; ++w) {
        fgEstrazione_->setTesto(w + 1, 0, Testo(model::NomiRuote[static_cast<std::size_t>(w)]));
    }
    fgEstrazione_->setGrassetto(1, 0, model::NumeroRuote, 0, true);
    fgEstrazione_->setLarghezzaColonna(0, 1350);
    for (int c = 1; c <= 5; ++c) {
        fgEstrazione_->setAllineamentoColonna(c, Qt::AlignCenter);
        fgEstrazione_->setLarghezzaColonna(c, 540);
    }
    fgEstrazione_->setGrassetto(1, 1, model::NumeroRuote, 5, true);
    // Whole when there is room; on a low window the wheels scroll and the summary stays in sight.
    const int altezzaEstrazione =
        (1 + model::NumeroRuote) * fgEstrazione_->verticalHeader()->defaultSectionSize() + 2;
    fgEstrazione_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The column widths, plus 2 for the frame, plus room for the vertical bar, so the bar can
    // appear on a low window without covering the fifth column.
    fgEstrazione_->setFixedWidth(fgEstrazione_->larghezzaColonne() + 2 +
                                 fgEstrazione_->verticalScrollBar()->sizeHint().width());
    // Never lower than the header and one wheel, and never higher than all 1 + NumeroRuote rows
    // plus the frame.
    fgEstrazione_->setMinimumHeight(2 * fgEstrazione_->verticalHeader()->defaultSectionSize() + 2);
    fgEstrazione_->setMaximumHeight(altezzaEstrazione);
    fgEstrazione_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    fgEstrazione_->horizontalHeader()->setStretchLastSection(true);
    // Fixed in width and never taller than its content, so spare height in the side column goes to
    // the stretch at its bottom instead of to empty grid space.
    fgEstrazione_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    colonnaEstrazione->addWidget(lblEstrazioneScelta_);
    colonnaEstrazione->addWidget(fgEstrazione_);

    // What the check of the official archive at start found.
    lblControlloAvvio_ = new QLabel;
    lblControlloAvvio_->setObjectName("LblControlloAvvio");
    lblControlloAvvio_->setWordWrap(true);
    lblControlloAvvio_->setStyleSheet("color: #5a6678;");
    lblControlloAvvio_->hide();
    // Hidden until the start-up check reports at least one new draw.
    cmdNuoveEstrazioni_ = new QPushButton;
    cmdNuoveEstrazioni_->setObjectName("CmdNuoveEstrazioni");
    cmdNuoveEstrazioni_->setStyleSheet(stile::FoglioPulsantePrincipale);
    cmdNuoveEstrazioni_->setToolTip("Aggiunge all'archivio le estrazioni nuove dell'archivio ufficiale");
    cmdNuoveEstrazioni_->hide();
    connect(cmdNuoveEstrazioni_, &QPushButton::clicked, this, &Container::AggiornaNuove);
    controlloAvvio_ = new maintenance::ControlloAllAvvio(applicazione_, this);
    // With new draws, the button shows their count and the label is hidden: 3 gives "3 estrazioni
    // nuove: AGGIORNA". With none, only the label shows.
    connect(controlloAvvio_, &maintenance::ControlloAllAvvio::terminato, this, [this](int nuove) {
        cmdNuoveEstrazioni_->setText(nuove == 1 ? QStringLiteral("1 estrazione nuova: AGGIORNA")
                                                : QStringLiteral("%1 estrazioni nuove: AGGIORNA").arg(nuove));
        cmdNuoveEstrazioni_->setVisible(nuove > 0);
        lblControlloAvvio_->setText(
            nuove > 0 ? QString() : QStringLiteral("L'archivio ufficiale non ha estrazioni nuove."));
        lblControlloAvvio_->setVisible(nuove == 0);
    });
    // On failure only the label changes: it shows a short text, with the reason in its tool tip.
    connect(controlloAvvio_, &maintenance::ControlloAllAvvio::fallito, this, [this](const QString& motivo) {
        lblControlloAvvio_->setText(QStringLiteral("Controllo degli aggiornamenti non riuscito."));
        lblControlloAvvio_->setToolTip(motivo);
        lblControlloAvvio_->show();
    });

    auto* riepilogo = new QFrame;
    riepilogo->setObjectName("Riquadro");
    riepilogo->setStyleSheet(stile::FoglioRiquadro);
    auto* griglia = new QGridLayout(riepilogo);
    auto* titoloRiepilogo = new QLabel("Archivio modello");
    titoloRiepilogo->setStyleSheet("font-weight: 600; font-size: 11pt; color: #1f3b63;");
    riepilogo->setToolTip(
        "L'archivio modello è la parte dell'archivio su cui lavorano gli strumenti: "
        "dall'estrazione iniziale scelta nelle impostazioni fino all'ultima (di norma tutto "
        "l'archivio)");
    griglia->addWidget(titoloRiepilogo, 0, 0, 1, 3);
    const char* intestazioni[] = {"Inizio", "Fine", "N° estr"};
    for (int i = 0; i < 3; ++i) {
        auto* etichetta = new QLabel(intestazioni[i]);
        etichetta->setObjectName(QString("Label4_%1").arg(i));
        griglia->addWidget(etichetta, i + 1, 0);
    }
    // Dates go in column 1 and draw indices in column 2, with the count of the model archive's
    // draws under them.
    lblInizio_ = Valore("LblInizio", "Data inizio");
    lblInizioNE_ = Valore("Lbl_inizioNE", "Indice inizio");
    lblFine_ = Valore("LblFine", "Data fine");
    lblFineNE_ = Valore("Lbl_fineNE", "Indice fine");
    lblEv_ = Valore("Lbl_Ev", "Estrazioni archivio modello");
    griglia->addWidget(lblInizio_, 1, 1);
    griglia->addWidget(lblInizioNE_, 1, 2);
    griglia->addWidget(lblFine_, 2, 1);
    griglia->addWidget(lblFineNE_, 2, 2);
    griglia->addWidget(lblEv_, 3, 1);
    griglia->setColumnStretch(1, 1);

    auto* laterale = new QVBoxLayout;
    // Only the demonstration archive gets this warning at the head of the side column, matching
    // the window title.
    if (applicazione_.ArchivioDimostrativo()) {
        auto* avviso =
            new QLabel("Archivio dimostrativo: i numeri sono casuali, non sono le estrazioni vere.");
        avviso->setObjectName("AvvisoDimostrativo");
        avviso->setWordWrap(true);
        avviso->setStyleSheet(stile::FoglioAvvisoDemo);
        laterale->addWidget(avviso);
    }
    laterale->addWidget(cmdNuoveEstrazioni_);
    laterale->addWidget(lblControlloAvvio_);
    laterale->addWidget(estrazione);
    laterale->addWidget(riepilogo);
    laterale->addStretch(1);

    pb1_ = new QProgressBar;
    pb1_->setObjectName("Pb1");
    pb1_->setTextVisible(false);
    pb1_->setValue(0);
    // Shared by the long work of every window: once full, it empties again a moment later, so that a full
    // bar never stands for work still going on.
    auto* svuota = new QTimer(this);
    // A single shot of 1.5 s, started by each value that reaches the maximum. On timeout the bar
    // is reset only if it is still full, so work that has begun again in the meantime keeps its
    // progress.
    svuota->setSingleShot(true);
    svuota->setInterval(1500);
    connect(svuota, &QTimer::timeout, pb1_, [this] {
        if (pb1_->value() >= pb1_->maximum()) {
            pb1_->reset();
        }
    });
    connect(pb1_, &QProgressBar::valueChanged, svuota, [this, svuota](int valore) {
        // A bar whose maximum equals its minimum, for example 0 to 0, does not count as full, so
        // an empty range never starts the timer.
        if (valore >= pb1_->maximum() && valore > pb1_->minimum()) {
            svuota->start();
        }
    });
    auto* fine = new QPushButton("FINE");
    fine->setObjectName("Command45");
    // FINE triggers the same action as the Esci menu item, which closes every window and quits.
    connect(fine, &QPushButton::clicked, findChild<QAction*>("VoceEsci"), &QAction::trigger);
    laterale->addWidget(pb1_);
    auto* rigaFine = new QHBoxLayout;
    rigaFine->addStretch(1);
    rigaFine->addWidget(fine);
    laterale->addLayout(rigaFine);

    auto* centro = new QWidget;
    auto* layout = new QHBoxLayout(centro);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    auto* elenco = new QVBoxLayout;
    auto* titoloElenco = new QLabel("Estrazioni in archivio");
    titoloElenco->setStyleSheet("font-weight: 600; font-size: 11pt; color: #1f3b63;");
    elenco->addWidget(titoloElenco);
    elenco->addWidget(fgpa_, 1);
    // The list gets no stretch and the side column gets all of it.
    layout->addLayout(elenco, 0);
    layout->addLayout(laterale, 1);
    setCentralWidget(centro);
    // Wide enough to show every tile of the tool bar, as far as the screen allows.
    const int barra = findChild<QToolBar*>("BarraStrumenti")->sizeHint().width() + 24;
    platform::DimensionaPerLoSchermo(*this, QSize(std::max(900, barra), 600));
    // The window memory follows both the main window and the help window, keeping their size and
    // place.
    memoria_->segui(*this);
    memoria_->segui(guida_);
    // Filled once here. From then on, only the archivioSostituito signal refills them.
    CaricaElenco();
    ImpostazioniArchivioModello();
    // Once the window shows: the check runs on its own thread and never delays the start.
    QTimer::singleShot(0, this, [this] {
        // The running text appears only when Avvia reports that the check started. Its result or
        // failure later replaces the text through terminato or fallito.
        if (controlloAvvio_->Avvia()) {
            lblControlloAvvio_->setText(QStringLiteral("Controllo degli aggiornamenti in corso…"));
            lblControlloAvvio_->show();
        }
    });
}

Container::~Container() = default;

// Each command row becomes a QAction named "Voce" plus its pulsante and is added to its menu. Rows
// with a symbol also get a tool-bar tile sharing that action, so tile and item have one shortcut,
// tip and handler. Menus appear in the order of titoli, whatever the order of the rows.
void Container::CreaComandi(const std::vector<Comando>& comandi) {
    auto* barra = new QToolBar("Strumenti");
    barra->setObjectName("BarraStrumenti");
    barra->setMovable(false);
    barra->setIconSize(QSize(40, 40));
    addToolBar(Qt::TopToolBarArea, barra);
    const std::pair<Menu, const char*> titoli[] = {{Menu::Archivio, "&Archivio"},
                                                   {Menu::Statistiche, "&Statistiche"},
                                                   {Menu::Gioco, "&Gioco"},
                                                   {Menu::Aiuto, "A&iuto"}};
    // Each Menu used by a row must be one of the titoli, because operator[] on a missing key would
    // yield a null QMenu.
    std::map<Menu, QMenu*> menu;
    for (const auto& [chi, titolo] : titoli) {
        menu[chi] = menuBar()->addMenu(titolo);
        // The same tool tips as the tiles.
        menu[chi]->setToolTipsVisible(true);
    }
    bool aiuto = false;
    for (const Comando& c : comandi) {
        // A separator row only splits its menu and adds nothing to the tool bar.
        if (c.voce == nullptr) {
            menu[c.menu]->addSeparator();
            continue;
        }
        auto* azione = new QAction(c.voce, this);
        azione->setObjectName(QStringLiteral("Voce") + c.pulsante);
        azione->setToolTip(c.suggerimento);
        azione->setShortcut(c.scorciatoia);
        connect(azione, &QAction::triggered, this, c.esegui);
        menu[c.menu]->addAction(azione);
        // Rows with no symbol, such as Glossario and Esci, stay in the menu only.
        if (c.simbolo == nullptr) {
            continue;
        }
        azione->setIcon(IconaStrumento(c.simbolo, c.colore));
        // A single separator goes on the bar before the first help tile. It sets the help tiles
        // apart only because the help rows with symbols come after every other tile.
        if (c.menu == Menu::Aiuto && !aiuto) {
            barra->addSeparator();
            aiuto = true;
        }
        auto* pulsante = new QToolButton;
        pulsante->setObjectName(c.pulsante);
        pulsante->setAutoRaise(true);
        pulsante->setDefaultAction(azione);
        barra->addWidget(pulsante);
    }
}

// The one number-search window, given the shared progress bar when it is made. ApriRicerca and the
// methods window hand it their parameters through this call.
search::RicercaNumeri* Container::Ricerca() {
    return qobject_cast<search::RicercaNumeri*>(ApriStrumento("RicercaNumeri", [this] {
        return new search::RicercaNumeri(applicazione_, dialoghi_, *pb1_, this);
    }));
}

void Container::ApriRicerca(const search::ParametriRicerca& p) {
    Ricerca()->ImpostaEdElaboraTutte(p);
}

// For tools that ask for a number search, apriRicerca is connected only when the window is made,
// so a raised window never gains a second connection.
template <typename W> QWidget* Container::ApriConRicerca(const QString& nome) {
    return ApriStrumento(nome, [this] {
        auto* finestra = new W(applicazione_, dialoghi_, guida_, this);
        connect(finestra, &W::apriRicerca, this, &Container::ApriRicerca);
        return finestra;
    });
}

QWidget* Container::ApriGiocate() {
    return ApriStrumento(
        "Giocate", [this] { return new play::Giocate(applicazione_, dialoghi_, guida_, nullptr, this); });
}

QWidget* Container::ApriSistemi() {
    return ApriStrumento("Sistemi", [this] {
        auto* finestra = new play::Sistemi(applicazione_, dialoghi_, guida_, nullptr, this);
        // The columns of a system played go to the bets window.
        connect(finestra, &play::Sistemi::gioca, this, [this](const std::vector<play::GiocataRegistrata>& g) {
            // Opens or raises the bets window, then adds the system's columns to it.
            qobject_cast<play::Giocate*>(ApriGiocate())->AggiungiGiocate(g);
        });
        return finestra;
    });
}

QWidget* Container::ApriMetodi() {
    return ApriStrumento("Metodi", [this] {
        auto* finestra = new play::Metodi(applicazione_, dialoghi_, guida_, nullptr, this);
        // A double click on a case: the number search of its ambata up to the draw that closed it.
        connect(finestra, &play::Metodi::apriRicerca, this,
                [this](int numero, const std::array<bool, model::NumeroRuote>& ruote, int fine) {
                    const model::Archivio& a = applicazione_.archivio();
                    search::ParametriRicerca p;
                    // NumeriScelti is indexed by the number itself.
                    p.NumeriScelti[static_cast<std::size_t>(numero)] = true;
                    p.SorteMinima = 1;
                    p.RuoteSelezionate = ruote;
                    // The search's positions are places in the model archive.
                    p.PosizioneInizio = 1;
                    // Search positions count from 1 at the model archive's first draw. With the
                    // model starting at draw 1000, draw 1200 becomes position 201. A draw before
                    // the model start gives 1 at least.
                    p.PosizioneFine = std::max(1, fine - a.InizioArchivioModello + 1);
                    Ricerca()->ImpostaEdElabora(p);
                });
        return finestra;
    });
}

QWidget* Container::ApriGestione() {
    // Opened under the name "archivio" with the shared progress bar and archive notice. The
    // Aggiornamento and Esportazioni items open this same window and then show tabs 3 and 2.
    return ApriStrumento("archivio", [this] {
        return new maintenance::GestioneArchivio(applicazione_, dialoghi_, guida_, *pb1_, *avvisoArchivio_,
                                                 this);
    });
}

void Container::setCambioArchivio(std::function<void()> cambia) {
    cambia_ = std::move(cambia);
    // An empty function disables the item, and CambiaArchivio checks it again before asking.
    cambioArchivio_->setEnabled(static_cast<bool>(cambia_));
}

void Container::CambiaArchivio() {
    // Nothing happens without a callback or when the question is answered no.
    if (!cambia_ ||
        !dialoghi_.domanda(
            "Per scegliere un altro archivio si chiudono questa finestra e gli strumenti aperti e "
            "si torna alla finestra di avvio.\nContinuare?",
            "Cambia archivio")) {
        return;
    }
    cambia_();
}

void Container::Informazioni() {
    dialoghi_.messaggio(
        QStringLiteral("Numerario versione " NUMERARIO_VERSIONE
                       "\nArchivio e statistiche delle estrazioni del Lotto.\n\n"
                       "Copyright © 2026 Gli sviluppatori di Numerario\n\n"
                       "Numerario è software libero: si può ridistribuire e modificare secondo i termini "
                       "della GNU General Public License pubblicata dalla Free Software Foundation, "
                       "versione 3 della licenza o (a scelta) una qualsiasi versione successiva.\n\n"
                       "Numerario è distribuito nella speranza che sia utile, ma SENZA ALCUNA GARANZIA, "
                       "neppure la garanzia implicita di COMMERCIABILITÀ o di IDONEITÀ A UN PARTICOLARE "
                       "SCOPO. Il testo della licenza è nel file /usr/share/common-licenses/GPL-3 e "
                       "all'indirizzo https://www.gnu.org/licenses/gpl-3.0.html.\n\n"
                       "Le librerie che il programma usa e le loro licenze sono nella pagina «Programmi "
                       "disponibili» della guida."),
        "Informazioni su Numerario", platform::Icona::Informazione);
}

void Container::closeEvent(QCloseEvent* evento) {
    // Tool windows are top-level windows, so each is closed on its own. A null QPointer belongs to
    // a tool that has already closed and deleted itself.
    for (auto& [nome, finestra] : strumenti_) {
        if (finestra) {
            finestra->close();
        }
    }
    QMainWindow::closeEvent(evento);
}

void Container::CaricaElenco() {
    const model::Archivio& a = applicazione_.archivio();
    {
        // The braces end the Aggiornamento before mostraUltimaRiga runs on the filled grid.
        platform::Griglia::Aggiornamento blocco(*fgpa_);
        // Going down to the header row first empties the grid. It then grows to one row per draw,
        // from 1 to NumeroEstrazioni.
        fgpa_->setRighe(1);
        fgpa_->setRighe(a.NumeroEstrazioni + 1);
        for (int d = 1; d <= a.NumeroEstrazioni; ++d) {
            fgpa_->setTesto(d, 1, QString::number(d));
            fgpa_->setTesto(d, 2, QString::fromStdString(a.DateEstrazioni[d]));
            fgpa_->setTesto(d, 3, QString::number(a.ProgressivoAnno[d]));
            fgpa_->setTesto(d, 4, QString::number(a.ProgressivoMese[d]));
        }
    }
    // Still in sight once the window is laid out under its menu bar.
    fgpa_->mostraUltimaRiga();
    // The last draw is the one shown at first and after each reload.
    MostraEstrazioneScelta(a.NumeroEstrazioni);
}

void Container::MostraEstrazioneScelta(int d) {
    const model::Archivio& a = applicazione_.archivio();
    // Rows outside 1..NumeroEstrazioni, such as header row 0, are ignored.
    if (d < 1 || d > a.NumeroEstrazioni) {
        return;
    }
    const std::string& data = a.DateEstrazioni[static_cast<std::size_t>(d)];
    // A date that does not read as a date leaves the day name empty; the number and the date text
    // still show.
    const auto giorno = model::LeggiData(data);
    lblEstrazioneScelta_->setText(QStringLiteral("Estrazione %1 di %2 %3")
                                      .arg(d)
                                      .arg(giorno ? Testo(model::NomeGiorno(*giorno)) : QString())
                                      .arg(QString::fromStdString(data)));
    const auto& ruote = a.Estrazioni[static_cast<std::size_t>(d)];
    for (int w = 0; w < model::NumeroRuote; ++w) {
        const auto& numeri = ruote[static_cast<std::size_t>(w)];
        for (int p = 0; p < 5; ++p) {
            const int n = numeri[static_cast<std::size_t>(p)];
            // Two digits with a leading zero, so 7 shows as 07. A 0 leaves the cell empty.
            fgEstrazione_->setTesto(w + 1, p + 1,
                                    n > 0 ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString());
        }
    }
}

void Container::AggiornaNuove() {
    // The dates found by the last check. When none are left, the button is hidden and nothing is
    // asked.
    const std::vector<std::string> date = controlloAvvio_->dateNuove();
    if (date.empty()) {
        cmdNuoveEstrazioni_->hide();
        return;
    }
    // A few dates one by one; many as their span.
    constexpr std::size_t DateElencate = 10;
    QStringList elenco;
    for (const auto& d : date) {
        elenco << QString::fromStdString(d);
    }
    // Up to ten dates are listed in full, joined by commas. Eleven or more show as "dal first al
    // last", taking the first and last in the order the check gave them.
    const QString quali = date.size() <= DateElencate
                              ? elenco.join(QStringLiteral(", "))
                              : QStringLiteral("dal %1 al %2").arg(elenco.front(), elenco.back());
    const int n = static_cast<int>(date.size());
    if (!dialoghi_.domanda(QStringLiteral("Aggiungere all'archivio %1 dell'archivio ufficiale?\n\n%2")
                               .arg(n == 1 ? QStringLiteral("l'estrazione nuova")
                                           : QStringLiteral("le %1 estrazioni nuove").arg(n))
                               .arg(quali),
                           Testo(maintenance::TitoloAggiornamento))) {
        return;
    }
    maintenance::EsitoAggiornamento esito;
    try {
        // A failing update shows its message and returns, leaving the button and the label as they
        // were.
        esito = controlloAvvio_->AggiornaNuove();
    } catch (const std::exception& e) {
        dialoghi_.messaggio(QString::fromUtf8(e.what()), QStringLiteral("Avviso"), platform::Icona::Critica);
        return;
    }
    cmdNuoveEstrazioni_->hide();
    // The announcement makes the list and the summary reload, as after any other write.
    avvisoArchivio_->annuncia();
    lblControlloAvvio_->setText(esito.aggiunte == 1
                                    ? QStringLiteral("Aggiunta 1 estrazione.")
                                    : QStringLiteral("Aggiunte %1 estrazioni.").arg(esito.aggiunte));
    lblControlloAvvio_->show();
    // The saved-data message appears only when at least one draw was added.
    if (esito.aggiunte > 0) {
        dialoghi_.messaggio(Testo(maintenance::MessaggioDatiSalvati), Testo(maintenance::TitoloAggiornamento),
                            platform::Icona::Informazione);
    }
}

void Container::ImpostazioniArchivioModello() {
    const model::Archivio& a = applicazione_.archivio();
    // ElencoModello counts from 1: its first and its NumeroEstrazioniModello-th entries are the
    // draw indices where the model archive starts and ends.
    const int primo = a.ElencoModello[1];
    const int ultimo = a.ElencoModello[static_cast<std::size_t>(a.NumeroEstrazioniModello)];
    lblInizio_->setText(QString::fromStdString(a.DateEstrazioni[primo]));
    lblInizioNE_->setText(QString::number(primo));
    lblFine_->setText(QString::fromStdString(a.DateEstrazioni[ultimo]));
    lblFineNE_->setText(QString::number(ultimo));
    // End minus start plus one, read back from the two labels: 1000 to 1200 gives 201.
    lblEv_->setText(QString::number(lblFineNE_->text().toInt() - lblInizioNE_->text().toInt() + 1));
}

QWidget* Container::ApriStrumento(const QString& nome, const std::function<QWidget*()>& crea) {
    // operator[] stores a null QPointer under a new name. A closed tool has deleted itself through
    // WA_DeleteOnClose, so its pointer is null too and the tool is made again.
    QPointer<QWidget>& finestra = strumenti_[nome];
    if (!finestra) {
        finestra = crea();
        // Made a window of its own even though its factory gives it a parent.
        finestra->setWindowFlag(Qt::Window, true);
        finestra->setAttribute(Qt::WA_DeleteOnClose, true);
        memoria_->segui(*finestra);
    }
    // Both a new and an already open tool are shown, raised and activated, so repeating a command
    // brings the tool to the front.
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
    return finestra;
}

} // namespace app
