/*
 * Provides the archive window: a four-tab widget whose first tab shows one draw at a time in the
 * 55 boxes and adds, corrects and deletes draws. The second tab lists every draw, and the save and
 * update tabs are separate widgets placed inside it. The scroll bar, driven by a
 * ControlliIntervallo, decides which draw is shown: its index reaches BarraCambiata, which sets
 * estrazioneCorrente_ and fills the labels and boxes. Each write opens storage::ArchivioEstrazioni
 * on PercorsoArchivio. After a successful write, CaricaArchivioExNovo reloads the archive in
 * memory and announces it, so other windows follow, and AggiornaEtichette moves the view to the
 * last draw. The selected date of the month calendar is the date of a new draw.
 */
#include "maintenance/GestioneArchivio.h"

#include "maintenance/Calendario.h"
#include "maintenance/CaselleEstrazione.h"
#include "maintenance/ControlloEstrazione.h"
#include "maintenance/DataNuovaEstrazione.h"
#include "maintenance/Elementi.h"
#include "maintenance/SchedaAggiornamenti.h"
#include "maintenance/SchedaSalvataggi.h"
#include "maintenance/TestoIncollato.h"
#include "model/Colori.h"
#include "model/Date.h"
#include "model/Ruote.h"
#include "platform/Appunti.h"
#include "platform/Cornice.h"
#include "platform/Dialoghi.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "platform/IndirizzoWeb.h"
#include "platform/Stile.h"
#include "platform/Testi.h"
#include "session/Applicazione.h"
#include "session/AvvisoArchivio.h"
#include "session/ControlliIntervallo.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/ErroriArchivio.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace maintenance {

namespace {

// Rules pick widgets by object name and by the "class" property set through Etichetta and
// Pulsante, so renaming either drops its look.
const char* const FoglioFinestra =
    "QWidget#archivio { background: #f4f6f9; }"
    "QFrame#Riquadro { background: #ffffff; border: 1px solid #d5dce5; border-radius: 8px; }"
    "QLabel[class=\"Titolo\"] { font-weight: 600; color: #1f3b63; }"
    "QLabel[class=\"Didascalia\"] { color: #5a6678; }"
    "QLabel[class=\"Nota\"] { color: #7a5a00; }"
    "QLabel[class=\"Sigla\"] { font-weight: 600; color: #1f3b63; min-width: 30px; }"
    "QLabel[class=\"Valore\"] { font-weight: 600; color: #1f3b63; background: #eef3fa;"
    " border: 1px solid #d5dce5; border-radius: 4px; padding: 2px 8px; min-width: 40px; }"
    "QLabel#LblData { font-size: 14pt; }"
    "QLabel#LblIndice { font-size: 14pt; color: #3b73b9; text-decoration: underline; }"
    "QPushButton { padding: 5px 12px; border: 1px solid #b8c2cf; border-radius: 5px; background: #ffffff; }"
    "QPushButton:hover { background: #eaf1fb; border-color: #3b73b9; }"
    "QPushButton:disabled { color: #9aa4b1; background: #f0f2f5; }"
    "QPushButton[class=\"Compatto\"] { padding: 5px 8px; }"
    "QPushButton#CmdSalva { background: #3b73b9; color: white; font-weight: 600; border-color: #2f5f9c; }"
    "QPushButton#CmdSalva:hover { background: #2f5f9c; }"
    "QPushButton#CmdElimina { color: #a33a36; }"
    "QPushButton[class=\"Guida\"] { padding: 2px; min-width: 24px; max-width: 24px; font-weight: 600;"
    " color: #3b73b9; border-radius: 12px; }";

// Widths of the calendar grid's columns: narrow day columns, all 31 in sight together.
constexpr int TwipsColonnaFissa = 150;
// Column widths are in twips, the unit the grid's setLarghezzaColonna takes here.
constexpr int TwipsAnno = 660;
constexpr int TwipsMese = 570;
constexpr int TwipsGiorno = 300;
// Twips over 15 give pixels: (150+660+570+31×300)/15 = 10680/15 = 712, plus 4 gives 716 pixels for
// the grid.
constexpr int LarghezzaCalendario = (TwipsColonnaFissa + TwipsAnno + TwipsMese + 31 * TwipsGiorno) / 15 + 4;

const QString TitoloSalvataggio = QStringLiteral("Salvataggio estrazione");
const QString TitoloAnomalia = QStringLiteral("Anomalia archivio");

using platform::Testo;

// Same GG/MM/AAAA text as the archive dates, and the format ImpostaCalendario parses back.
QString TestoData(const QDate& data) {
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

// A QDate as std::chrono, for the calendar functions of DataNuovaEstrazione.
std::chrono::year_month_day Giorno(const QDate& data) {
    return std::chrono::year{data.year()} / std::chrono::month{static_cast<unsigned>(data.month())} /
           std::chrono::day{static_cast<unsigned>(data.day())};
}

} // namespace

GestioneArchivio::GestioneArchivio(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                                   platform::Guida& guida, QProgressBar& progresso,
                                   session::AvvisoArchivio& avviso, QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione), dialoghi_(dialoghi), guida_(guida),
      progresso_(progresso), avviso_(avviso) {
    auto* layout = platform::CorniceStrumento(*this, "archivio", "Gestione archivio DB",
                                              FoglioFinestra + QString(platform::FoglioSchede));

    // The range control must exist before CreaGestione, which hands it the bar and search buttons
    // through setFine.
    session::RegoleIntervallo regole;
    regole.posizione = session::PosizioneEstrazione::Diretta;
    regole.data = session::RicercaData::ArchivioModelloIndiceEstrazione;
    regole.indiceMinimo = 20;
    regole.indiceMassimo = session::LimiteIndice::UltimaEstrazione;
    intervallo_ = new session::ControlliIntervallo(applicazione_, dialoghi_, regole, this);

    schede_ = new QTabWidget;
    schede_->setObjectName("SSTab1");
    schede_->addTab(CreaGestione(), "&Gestione estrazioni");
    schede_->addTab(CreaElenco(), "Elenco estrazioni");
    // Each help button carries its own index and the help topic it opens.
    salvataggi_ = new SchedaSalvataggi(applicazione_, dialoghi_, progresso_, PulsanteGuida(2, 310));
    schede_->addTab(salvataggi_, "Salvataggi");
    aggiornamenti_ = new SchedaAggiornamenti(applicazione_, dialoghi_, progresso_, PulsanteGuida(3, 320));
    schede_->addTab(aggiornamenti_, "Aggiornamenti");
    // The update wrote the archive file: the same reload as after a save, so every window sees it.
    connect(aggiornamenti_, &SchedaAggiornamenti::archivioScritto, this, [this] {
        CaricaArchivioExNovo();
        AggiornaEtichette();
    });
    connect(aggiornamenti_, &SchedaAggiornamenti::mostraGestione, this,
            [this] { schede_->setCurrentIndex(0); });
    // A replacement made elsewhere refreshes the list and labels through ArchivioSostituito
    // without moving the draw on show.
    connect(&avviso_, &session::AvvisoArchivio::archivioSostituito, this,
            &GestioneArchivio::ArchivioSostituito);

    layout->addWidget(schede_);
    platform::DimensionaPerLoSchermo(*this, QSize(1300, 740));

    // Apertura runs only once every tab and control exists, because it fills all of them.
    Apertura();
}

QPushButton* GestioneArchivio::PulsanteGuida(int indice, int argomento) {
    auto* p = new QPushButton("?");
    // The object name CmdHelp_N and the class Guida give the button its round style from the style
    // sheet.
    p->setObjectName(QStringLiteral("CmdHelp_%1").arg(indice));
    p->setProperty("class", "Guida");
    p->setToolTip("Guida");
    connect(p, &QPushButton::clicked, this, [this, argomento] { guida_.apri(argomento); });
    return p;
}

QWidget* GestioneArchivio::CreaGestione() {
    // Summary of the archive.
    lblNumEstraz_ = Etichetta({}, "Valore", "LblNumEstraz");
    lblAggiornato_ = Etichetta({}, "Valore", "LblAggiornato");
    auto* riepilogo = new QHBoxLayout;
    riepilogo->addWidget(Etichetta("Num estraz", "Didascalia"));
    riepilogo->addWidget(lblNumEstraz_);
    riepilogo->addSpacing(20);
    riepilogo->addWidget(Etichetta("Dati aggiornati al", "Didascalia"));
    riepilogo->addWidget(lblAggiornato_);
    riepilogo->addStretch(1);
    riepilogo->addWidget(PulsanteGuida(0, 290));

    // The current draw: its date, index and ordinals, the boxes, the bar and the searches.
    lblData_ = Etichetta({}, "Titolo", "LblData");
    lblIndice_ = Etichetta({}, "Titolo", "LblIndice");
    // The index label opens the index prompt through the event filter installed just below.
    lblIndice_->setCursor(Qt::PointingHandCursor);
    lblIndice_->setToolTip("Fare clic per scegliere l'estrazione dal suo numero indice");
    lblIndice_->installEventFilter(this);
    lblMensile_ = Etichetta({}, "Valore", "LblMensile");
    lblAnnuale_ = Etichetta({}, "Valore", "LblAnnuale");
    auto* intestazione = new QHBoxLayout;
    intestazione->addWidget(Etichetta("Estrazione", "Didascalia"));
    intestazione->addWidget(lblIndice_);
    intestazione->addWidget(lblData_);
    intestazione->addStretch(1);
    auto* progressivi = new QHBoxLayout;
    progressivi->addWidget(Etichetta("Mensile", "Didascalia"));
    progressivi->addWidget(lblMensile_);
    progressivi->addSpacing(12);
    progressivi->addWidget(Etichetta("Annuale", "Didascalia"));
    progressivi->addWidget(lblAnnuale_);
    progressivi->addStretch(1);

    caselle_ = new CaselleEstrazione;
    hsEstrazione_ = new QScrollBar(Qt::Horizontal);
    hsEstrazione_->setObjectName("HsEstrazione");
    hsEstrazione_->setToolTip("Scorre le estrazioni dell'archivio");
    auto* ultima = Pulsante("Vai ultima estrazione", "CmdUltima");
    auto* indice = Pulsante("Ricerca per numero indice", "CmdIndice");
    auto* data = Pulsante("Ricerca per data", "CmdData");
    for (QPushButton* p : {ultima, indice, data}) {
        p->setProperty("class", "Compatto");
    }
    // The bar and the three search buttons are handed to the range control, which moves the bar
    // and emits fineCambiato with the chosen index.
    session::ControlliBarra barra;
    barra.barra = hsEstrazione_;
    barra.ultima = ultima;
    barra.indice = indice;
    barra.data = data;
    intervallo_->setFine(barra);
    connect(intervallo_, &session::ControlliIntervallo::fineCambiato, this, &GestioneArchivio::BarraCambiata);
    auto* ricerche = new QHBoxLayout;
    ricerche->addWidget(ultima);
    ricerche->addWidget(indice);
    ricerche->addWidget(data);
    ricerche->addStretch(1);

    auto* incolla = Pulsante("INCOLLA ESTRAZIONE", "CmdIncolla");
    incolla->setToolTip(
        "Riempie le caselle con l'estrazione copiata negli appunti: righe con il nome della "
        "ruota, in qualunque ordine, oppure i numeri delle undici ruote da Bari alla Nazionale");
    auto* azzera = Pulsante("AZZERA GRID ", "CmdAzzera");
    azzera->setToolTip(
        "Svuota le 55 caselle dei numeri, per scrivere una nuova estrazione; l'archivio non cambia");
    auto* salva = Pulsante("SALVA ESTRAZIONE", "CmdSalva");
    salva->setToolTip("Aggiunge all'archivio una nuova estrazione con la data del calendario (proposta: "
                      "l'estrazione che segue l'ultima dell'archivio)");
    auto* modifica = Pulsante("MODIFICA ESTRAZIONE", "CmdModifica");
    modifica->setToolTip("Corregge i numeri dell'estrazione mostrata; la data resta la stessa");
    auto* elimina = Pulsante("ELIMINA ESTRAZIONE", "CmdElimina");
    txtIncolla_ = new QPlainTextEdit;
    txtIncolla_->setObjectName("TxtIncolla");
    txtIncolla_->setReadOnly(true);
    txtIncolla_->setPlaceholderText("Testo incollato dagli appunti");
    txtIncolla_->setFixedHeight(64);
    txtIncolla_->setFixedWidth(180);
    connect(incolla, &QPushButton::clicked, this, &GestioneArchivio::IncollaEstrazione);
    // Only the boxes are cleared; the archive and the draw index on show stay.
    connect(azzera, &QPushButton::clicked, this, [this] { caselle_->svuota(); });
    connect(salva, &QPushButton::clicked, this, &GestioneArchivio::SalvaEstrazione);
    connect(modifica, &QPushButton::clicked, this, &GestioneArchivio::ModificaEstrazione);
    connect(elimina, &QPushButton::clicked, this, &GestioneArchivio::EliminaEstrazione);

    auto* scrittura = new QVBoxLayout;
    scrittura->setSpacing(6);
    scrittura->addWidget(incolla);
    scrittura->addWidget(txtIncolla_);
    scrittura->addWidget(azzera);
    scrittura->addStretch(1);
    scrittura->addWidget(salva);
    scrittura->addWidget(modifica);
    scrittura->addWidget(elimina);
    auto* rigaCaselle = new QHBoxLayout;
    rigaCaselle->setSpacing(16);
    rigaCaselle->addWidget(caselle_);
    rigaCaselle->addLayout(scrittura);

    auto* sinistra = Riquadro();
    auto* colonnaSinistra = new QVBoxLayout(sinistra);
    colonnaSinistra->setContentsMargins(14, 10, 14, 12);
    colonnaSinistra->setSpacing(8);
    colonnaSinistra->addLayout(intestazione);
    colonnaSinistra->addLayout(progressivi);
    colonnaSinistra->addLayout(rigaCaselle);
    // The bar walks the archive: its title says so, as the bars of the other windows.
    auto* rigaBarra = new QHBoxLayout;
    rigaBarra->addWidget(Etichetta("Scorri l'archivio", "Didascalia"));
    rigaBarra->addWidget(hsEstrazione_, 1);
    colonnaSinistra->addLayout(rigaBarra);
    colonnaSinistra->addLayout(ricerche);
    colonnaSinistra->addStretch(1);

    // The date of a new draw: the calendar control and its box.
    monthView_ = new QCalendarWidget;
    monthView_->setObjectName("MonthView1");
    monthView_->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    monthView_->setFirstDayOfWeek(Qt::Monday);
    monthView_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    monthView_->setGridVisible(true);
    monthView_->setFixedSize(300, 200);
    txtDataSelezionata_ = new QLineEdit;
    txtDataSelezionata_->setObjectName("TxtDataSelezionata");
    txtDataSelezionata_->setReadOnly(true);
    txtDataSelezionata_->setFixedWidth(110);
    txtDataSelezionata_->setAlignment(Qt::AlignCenter);
    // Every change of the calendar selection is copied into the read-only box, so the two always
    // show the same date.
    connect(monthView_, &QCalendarWidget::selectionChanged, this,
            [this] { txtDataSelezionata_->setText(TestoData(monthView_->selectedDate())); });
    // A click also moves focus to the box.
    connect(monthView_, &QCalendarWidget::clicked, this, [this](QDate giorno) {
        txtDataSelezionata_->setText(TestoData(giorno));
        txtDataSelezionata_->setFocus();
    });
    auto* oggi = Pulsante("Imposta data odierna", "CmdOggi");
    connect(oggi, &QPushButton::clicked, this,
            [this] { ImpostaCalendario(TestoData(QDate::currentDate())); });
    auto* impostaData = Pulsante("Imposta data", "CmdImpostaData");
    impostaData->setToolTip("Porta il calendario alla data dell'estrazione mostrata");
    // The date label of the shown draw is parsed; a label that is not a date leaves the calendar
    // as it is.
    connect(impostaData, &QPushButton::clicked, this, [this] { ImpostaCalendario(lblData_->text()); });
    auto* nota = Etichetta("Attenzione: la data considerata è quella del calendario e riportata anche nella "
                           "casella Data selezionata",
                           "Nota");
    nota->setWordWrap(true);
    auto* dataScelta = new QVBoxLayout;
    dataScelta->addWidget(Etichetta("Data selezionata", "Didascalia"));
    dataScelta->addWidget(txtDataSelezionata_);
    dataScelta->addSpacing(6);
    dataScelta->addWidget(oggi);
    dataScelta->addWidget(impostaData);
    dataScelta->addWidget(nota);
    dataScelta->addStretch(1);
    auto* rigaData = new QHBoxLayout;
    rigaData->addWidget(monthView_, 0, Qt::AlignTop);
    rigaData->addSpacing(8);
    rigaData->addLayout(dataScelta, 1);

    // The calendar of a year of draws.
    cmbAnno_ = new QComboBox;
    cmbAnno_->setObjectName("CmbAnno");
    cmbAnno_->setMaxVisibleItems(15);
    auto* carica = Pulsante("Carica calendario", "CmdCaricaCalendario");
    connect(carica, &QPushButton::clicked, this, &GestioneArchivio::CaricaCalendario);
    chkSigla_ = new QCheckBox("Sigla giorno settimana");
    chkSigla_->setObjectName("ChkSigla");
    // Ticking or unticking reloads the grid: the reload writes numbers back, and MostraCalendario
    // applies the letters only when the box is ticked.
    connect(chkSigla_, &QCheckBox::clicked, this, &GestioneArchivio::CaricaCalendario);
    fgCalendario_ = new platform::Griglia;
    fgCalendario_->setObjectName("FgCalendario");
    fgCalendario_->setColonneFisse(1);
    fgCalendario_->setRighe(1);
    fgCalendario_->setColonne(3);
    QFont piccolo = fgCalendario_->font();
    piccolo.setPointSizeF(8);
    fgCalendario_->setFont(piccolo);
    // The low minimum lets the 31 narrow day columns keep their set width.
    fgCalendario_->horizontalHeader()->setMinimumSectionSize(10);
    fgCalendario_->verticalHeader()->setDefaultSectionSize(QFontMetrics(piccolo).height() + 8);
    // A year at a glance when there is room, a few months with a scroll bar on a small screen.
    fgCalendario_->setMinimumHeight(7 * fgCalendario_->verticalHeader()->defaultSectionSize() + 6);
    fgCalendario_->setMinimumWidth(LarghezzaCalendario);
    connect(fgCalendario_, &platform::Griglia::cliccata, this, &GestioneArchivio::CellaCalendarioScelta);
    auto* legenda = Etichetta("1=(D) Domenica  2=(L) Lunedì   3=(M) Martedì  4=(m) Mercoledì  5=(G) Giovedì  "
                              "6=(V) Venerdì  7=(S) Sabato",
                              "Didascalia", "LblLegenda");
    legenda->setWordWrap(true);
    auto* comandiCalendario = new QHBoxLayout;
    comandiCalendario->addWidget(Etichetta("Calendario delle estrazioni", "Titolo"));
    comandiCalendario->addSpacing(10);
    comandiCalendario->addWidget(Etichetta("Anno", "Didascalia"));
    comandiCalendario->addWidget(cmbAnno_);
    comandiCalendario->addWidget(carica);
    comandiCalendario->addWidget(chkSigla_);
    comandiCalendario->addStretch(1);

    // The publisher's site.
    lblIndirizzo_ = Etichetta({}, "Valore", "LblIndirizzo");
    lblIndirizzo_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* collega = Pulsante("COLLEGA AL SITO", "CmdCollega");
    connect(collega, &QPushButton::clicked, this, &GestioneArchivio::CollegaAlSito);
    auto* sito = new QHBoxLayout;
    sito->addWidget(Etichetta("Indirizzo Internet", "Didascalia"));
    sito->addWidget(lblIndirizzo_, 1);
    sito->addWidget(collega);

    auto* destra = Riquadro();
    auto* colonnaDestra = new QVBoxLayout(destra);
    colonnaDestra->setContentsMargins(14, 10, 14, 12);
    colonnaDestra->setSpacing(8);
    colonnaDestra->addLayout(rigaData);
    colonnaDestra->addSpacing(4);
    colonnaDestra->addLayout(comandiCalendario);
    colonnaDestra->addWidget(fgCalendario_, 1);
    colonnaDestra->addWidget(legenda);
    colonnaDestra->addSpacing(4);
    colonnaDestra->addLayout(sito);

    auto* colonne = new QHBoxLayout;
    colonne->setSpacing(12);
    colonne->addWidget(sinistra, 0);
    colonne->addWidget(destra, 1);

    auto* pagina = new QWidget;
    auto* layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addLayout(riepilogo);
    layout->addLayout(colonne, 1);
    return pagina;
}

QWidget* GestioneArchivio::CreaElenco() {
    fgElenco_ = new platform::Griglia;
    fgElenco_->setObjectName("FgElenco");
    // Column 0 is the fixed column, column 1 holds the date and columns 2 to 12 the eleven wheels.
    fgElenco_->setFormato(
        "|Data|Bari|Cagliari|Firenze|Genova|Milano|Napoli|Palermo|Roma|Torino|Venezia|Nazionale");
    fgElenco_->setColonneFisse(1);
    fgElenco_->setLarghezzaColonna(0, 150);
    // Widths are measured in pixels from the font and multiplied by 15 to twips.
    const int larghezzaRuota = fgElenco_->fontMetrics().horizontalAdvance("00-00-00-00-00") + 16;
    const int larghezzaData = fgElenco_->fontMetrics().horizontalAdvance("00/00/0000") + 20;
    fgElenco_->setLarghezzaColonna(1, larghezzaData * 15);
    for (int c = 1; c <= 12; ++c) {
        fgElenco_->setAllineamentoColonna(c, Qt::AlignCenter);
        if (c >= 2) {
            fgElenco_->setLarghezzaColonna(c, larghezzaRuota * 15);
        }
    }
    // A click only highlights the row; Selezione estrazione brings it to the first tab.
    connect(fgElenco_, &platform::Griglia::cliccata, this, [this](int riga, int) { RigaElencoScelta(riga); });

    lblConteggio_ = Etichetta({}, "Valore", "LblConteggio");
    auto* selezione = Pulsante("Selezione estrazione", "CmdSelezione");
    selezione->setToolTip("Mostra nella scheda Gestione estrazioni l'estrazione selezionata nell'elenco");
    connect(selezione, &QPushButton::clicked, this, &GestioneArchivio::SelezioneEstrazione);
    auto* prima = Pulsante("Vai alla prima estrazione", "CmdPrima");
    // Row 1 is the first draw, because row 0 is the heading.
    connect(prima, &QPushButton::clicked, this, [this] { fgElenco_->setRigaInCima(1); });
    auto* ultima = Pulsante("Vai ultima estrazione", "CmdUltimaElenco");
    connect(ultima, &QPushButton::clicked, this,
            [this] { fgElenco_->setRigaInCima(fgElenco_->righe() - 1); });

    auto* comandi = new QHBoxLayout;
    comandi->addWidget(Etichetta("Estrazioni in archivio", "Didascalia"));
    comandi->addWidget(lblConteggio_);
    comandi->addSpacing(20);
    comandi->addWidget(prima);
    comandi->addWidget(ultima);
    comandi->addWidget(selezione);
    comandi->addStretch(1);
    comandi->addWidget(PulsanteGuida(1, 300));

    auto* pagina = new QWidget;
    auto* layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addLayout(comandi);
    layout->addWidget(fgElenco_, 1);
    return pagina;
}

void GestioneArchivio::Apertura() {
    schede_->setCurrentIndex(0);
    // Order matters: the bar's range is opened before the labels and list jump to the last draw,
    // and the new-draw date is proposed after the list has set the calendar to the last stored
    // date.
    lblIndirizzo_->setText(Testo(applicazione_.IndirizzoInternet));
    intervallo_->apri();
    AggiornaEtichette();
    CaricaTabellaArchivio();
    ProponiDataNuova();

    const int annoCorrente = QDate::currentDate().year();
    for (int anno = 1939; anno <= annoCorrente; ++anno) {
        cmbAnno_->addItem(QString::number(anno));
    }
    // The signal is connected only after the years are added, so filling the combo loads nothing.
    // With one year only, the index is already the last and no signal would fire, so the load is
    // called directly.
    connect(cmbAnno_, &QComboBox::currentIndexChanged, this, &GestioneArchivio::CaricaCalendario);
    if (cmbAnno_->currentIndex() != cmbAnno_->count() - 1) {
        cmbAnno_->setCurrentIndex(cmbAnno_->count() - 1);
    } else {
        CaricaCalendario();
    }
}

void GestioneArchivio::MostraScheda(int scheda) {
    schede_->setCurrentIndex(scheda);
}

// The list is read from the file. A read failure shows the message and leaves bar, boxes and
// calendar as they were.
void GestioneArchivio::CaricaTabellaArchivio() {
    std::vector<model::RigaEstrazione> righe;
    try {
        righe = storage::ArchivioEstrazioni(applicazione_.PercorsoArchivio).LeggiEstrazioni();
    } catch (const std::exception& e) {
        dialoghi_.messaggio(QString::fromUtf8(e.what()), TitoloAnomalia, platform::Icona::Critica);
        return;
    }
    RiempiElenco(righe);
    const auto& a = applicazione_.archivio();
    hsEstrazione_->setMaximum(a.NumeroEstrazioni);
    VaiAEstrazione(a.NumeroEstrazioni);
    // The calendar shows the last stored date; Apertura then replaces it with the proposed one.
    if (!righe.empty()) {
        ImpostaCalendario(Testo(righe.back().data));
    }
}

void GestioneArchivio::RiempiElenco(const std::vector<model::RigaEstrazione>& righe) {
    {
        // All grid changes happen while the update guard lives, and it ends with the inner block
        // before the scroll and the count.
        platform::Griglia::Aggiornamento blocco(*fgElenco_);
        // Rows are first cut back to the heading and then grown to one per draw.
        fgElenco_->setRighe(1);
        fgElenco_->setRighe(static_cast<int>(righe.size()) + 1);
        int r = 1;
        for (const auto& riga : righe) {
            fgElenco_->setTesto(r, 1, Testo(riga.data));
            for (int w = 0; w < model::NumeroRuote; ++w) {
                fgElenco_->setTesto(r, w + 2, Testo(riga.ruote[static_cast<std::size_t>(w)]));
            }
            ++r;
        }
    }
    fgElenco_->setRigaInCima(fgElenco_->righe() - 1);
    // The count is the rows minus the heading.
    lblConteggio_->setText(QString::number(fgElenco_->righe() - 1));
}

// The progress bar follows the reload. On failure the message says the file changed but memory did
// not, and no announcement is made.
bool GestioneArchivio::CaricaArchivioExNovo() {
    try {
        applicazione_.CaricaArchivioExNovo([this](int valore, int massimo) {
            progresso_.setMaximum(massimo);
            progresso_.setValue(valore);
        });
    } catch (const std::exception& e) {
        dialoghi_.messaggio(
            QStringLiteral("L'archivio su disco è stato modificato, ma non è stato possibile "
                           "ricaricarlo in memoria:\n%1\n\nI calcoli continuano sull'archivio di "
                           "prima della modifica: chiudere il programma e riavviarlo.")
                .arg(QString::fromUtf8(e.what())),
            TitoloAnomalia, platform::Icona::Critica);
        return false;
    }
    // The bar is filled at the end, whatever step the last report reached.
    progresso_.setValue(progresso_.maximum());
    avviso_.annuncia();
    return true;
}

void GestioneArchivio::ArchivioSostituito() {
    try {
        RiempiElenco(storage::ArchivioEstrazioni(applicazione_.PercorsoArchivio).LeggiEstrazioni());
    } catch (const std::exception&) {
        // The archive in memory was just read from that file: the list keeps what it showed.
    }
    // The labels follow the replaced archive, but unlike AggiornaEtichette nothing moves the bar
    // to the last draw.
    const auto& a = applicazione_.archivio();
    lblAggiornato_->setText(Testo(a.DateEstrazioni[static_cast<std::size_t>(a.NumeroEstrazioni)]));
    lblNumEstraz_->setText(QString::number(a.NumeroEstrazioni));
    // The draw on show and the boxes stay as they are (a draw being typed is not lost), unless the archive
    // has no draw of that index any more.
    hsEstrazione_->setMaximum(a.NumeroEstrazioni);
    // The year grid is rebuilt from the file without taking focus from the user.
    MostraCalendario(false);
    ProponiDataNuova();
}

void GestioneArchivio::AggiornaEtichette() {
    const auto& a = applicazione_.archivio();
    lblAggiornato_->setText(Testo(a.DateEstrazioni[static_cast<std::size_t>(a.NumeroEstrazioni)]));
    lblNumEstraz_->setText(QString::number(a.NumeroEstrazioni));
    // The index label is set from the draw shown before; VaiAEstrazione then rewrites it with the
    // last draw's index.
    lblIndice_->setText(QString::number(estrazioneCorrente_));
    hsEstrazione_->setMaximum(a.NumeroEstrazioni);
    VaiAEstrazione(a.NumeroEstrazioni);
}

void GestioneArchivio::VaiAEstrazione(int d) {
    // Setting the bar to the value it already holds emits no change, so the refresh is called
    // directly and the boxes are still rewritten.
    if (hsEstrazione_->value() == d) {
        BarraCambiata(d);
    } else {
        hsEstrazione_->setValue(d);
    }
}

void GestioneArchivio::BarraCambiata(int valore) {
    const auto& a = applicazione_.archivio();
    // An index outside 1..NumeroEstrazioni, such as 0 on an empty archive, leaves the draw on show
    // as it was.
    if (valore < 1 || valore > a.NumeroEstrazioni) {
        return;
    }
    estrazioneCorrente_ = valore;
    lblIndice_->setText(QString::number(valore));
    lblData_->setText(Testo(a.DateEstrazioni[static_cast<std::size_t>(valore)]));
    MostraEstrazione();
}

void GestioneArchivio::MostraEstrazione() {
    const auto& a = applicazione_.archivio();
    const int d = estrazioneCorrente_;
    if (d < 1 || d > a.NumeroEstrazioni) {
        return;
    }
    caselle_->svuota(1, 50);
    for (int w = 0; w < model::NumeroRuote; ++w) {
        for (int p = 1; p <= 5; ++p) {
            // Each number is written in two digits, so 5 shows as "05" and an undrawn position,
            // stored as 0, as "00".
            caselle_->imposta(5 * w + p,
                              QStringLiteral("%1").arg(
                                  a.Estrazioni[static_cast<std::size_t>(d)][static_cast<std::size_t>(w)]
                                              [static_cast<std::size_t>(p - 1)],
                                  2, 10, QLatin1Char('0')));
        }
    }
    lblMensile_->setText(QString::number(a.ProgressivoMese[static_cast<std::size_t>(d)]));
    lblAnnuale_->setText(QString::number(a.ProgressivoAnno[static_cast<std::size_t>(d)]));
}

bool GestioneArchivio::eventFilter(QObject* oggetto, QEvent* evento) {
    // Only a left-button release on the index label is taken, and it is consumed; every other
    // event passes on.
    if (oggetto == lblIndice_ && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        ChiediIndiceEstrazione();
        return true;
    }
    return QWidget::eventFilter(oggetto, evento);
}

void GestioneArchivio::ChiediIndiceEstrazione() {
    // The prompt offers 3894 as its default text.
    const auto risposta = dialoghi_.inserimento(QStringLiteral("Digitare il numero indice"),
                                                QStringLiteral("Indice estrazione"), QStringLiteral("3894"));
    if (!risposta) {
        return;
    }
    bool numero = false;
    const int indice = risposta->trimmed().toInt(&numero);
    // A text that is not a number, or an index outside the bar's range, is ignored without a
    // message.
    if (numero && indice >= hsEstrazione_->minimum() && indice <= hsEstrazione_->maximum()) {
        hsEstrazione_->setValue(indice);
    }
}

void GestioneArchivio::ImpostaCalendario(const QString& data) {
    const QDate giorno = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
    // Text that is not a valid dd/MM/yyyy date leaves both the calendar and its box unchanged.
    if (!giorno.isValid()) {
        return;
    }
    // Selecting the date also fires selectionChanged, which writes the box too.
    monthView_->setSelectedDate(giorno);
    txtDataSelezionata_->setText(TestoData(giorno));
}

void GestioneArchivio::SvuotaImportazione() {
    aggiornamenti_->SvuotaImportazione();
}

void GestioneArchivio::ProponiDataNuova() {
    // The proposal is the calendar's next draw after the archive's last, or today for an empty
    // archive.
    ImpostaCalendario(QString::fromStdString(
        model::TestoData(DataProposta(applicazione_.archivio(), Giorno(QDate::currentDate())))));
}

void GestioneArchivio::AnomaliaScrittura(const std::exception& errore) {
    QString testo;
    // The duplicate date is tested first, so its own wording wins over the general model::Errore
    // branch.
    if (dynamic_cast<const storage::ErroreDataDuplicata*>(&errore) != nullptr) {
        testo = QStringLiteral("Attenzione probabilmente hai inserito una data già memorizzata...");
    } else if (dynamic_cast<const model::Errore*>(&errore) != nullptr) {
        testo = QString::fromUtf8(errore.what());
    } else {
        // Any other failure is reported with its text and the note that the archive stayed
        // unchanged.
        testo = QStringLiteral(
                    "Non è stato possibile scrivere nell'archivio: %1\nL'archivio non è stato modificato.")
                    .arg(QString::fromUtf8(errore.what()));
    }
    dialoghi_.messaggio(testo, TitoloAnomalia, platform::Icona::Critica);
}

bool GestioneArchivio::ConfermaRuoteVuote(const model::RigaEstrazione& riga) {
    const std::vector<int> vuote = RuoteVuoteDopoLaPrecedente(applicazione_.archivio(), riga);
    // No question is asked when no wheel is in doubt, and the save goes on.
    return vuote.empty() || dialoghi_.domanda(QString::fromStdString(DomandaRuoteVuote(vuote)),
                                              TitoloSalvataggio, platform::Icona::Esclamazione);
}

void GestioneArchivio::SalvaEstrazione() {
    // A full archive is refused before any box is read.
    if (applicazione_.archivio().NumeroEstrazioni >= model::CapacitaArchivio) {
        dialoghi_.messaggio(
            QStringLiteral("L'archivio contiene già 9.999 estrazioni, il massimo che il programma "
                           "può gestire: non si possono aggiungere altre estrazioni."),
            TitoloSalvataggio, platform::Icona::Critica);
        return;
    }
    // The date of a new draw is the calendar's selection, not the shown draw's date.
    const QString data = TestoData(monthView_->selectedDate());
    model::RigaEstrazione riga;
    try {
        riga = ComponiEstrazione(data.toStdString(), caselle_->testi());
    } catch (const ErroreEstrazione& e) {
        dialoghi_.messaggio(QString::fromUtf8(e.what()) +
                                QStringLiteral("\nL'estrazione non è stata salvata."),
                            TitoloSalvataggio, platform::Icona::Esclamazione);
        return;
    }
    const std::string avviso = AvvisoCalendario(applicazione_.archivio(), Giorno(monthView_->selectedDate()));
    // Questions come in order: empty wheels, then the calendar warning (only when there is one),
    // then the final confirmation. Short-circuit evaluation means a No to any of them stops the
    // save before the next is asked.
    if (!ConfermaRuoteVuote(riga) ||
        (!avviso.empty() && !dialoghi_.domanda(QString::fromStdString(avviso), TitoloSalvataggio,
                                               platform::Icona::Esclamazione)) ||
        !dialoghi_.domanda(QString::fromStdString(DomandaSalvataggio(riga)), TitoloSalvataggio)) {
        return;
    }
    // The archive file is opened only for this write. A failure is reported through
    // AnomaliaScrittura and nothing is reloaded.
    try {
        storage::ArchivioEstrazioni archivio(applicazione_.PercorsoArchivio);
        archivio.Aggiungi(riga);
    } catch (const std::exception& e) {
        AnomaliaScrittura(e);
        return;
    }
    dialoghi_.messaggio(QStringLiteral("Dati salvati correttamente. Ricarico archivio."), TitoloSalvataggio,
                        platform::Icona::Informazione);
    // The count before the reload tells whether the reload really added a draw; the bar moves to
    // it only then.
    numeroPrimaDelSalvataggio_ = applicazione_.archivio().NumeroEstrazioni;
    if (CaricaArchivioExNovo() && applicazione_.archivio().NumeroEstrazioni > numeroPrimaDelSalvataggio_) {
        hsEstrazione_->setMaximum(applicazione_.archivio().NumeroEstrazioni);
        hsEstrazione_->setValue(applicazione_.archivio().NumeroEstrazioni);
    }
    AggiornaEtichette();
    // The update tab's pending import is cleared after the save.
    SvuotaImportazione();
}

void GestioneArchivio::ModificaEstrazione() {
    // The index is kept so the view can come back to the same draw after the reload.
    indiceModifica_ = hsEstrazione_->value();
    // The shown draw's date is used, so the draw keeps its date while ComponiEstrazione still
    // checks it.
    const QString data = lblData_->text();
    model::RigaEstrazione riga;
    try {
        riga = ComponiEstrazione(data.toStdString(), caselle_->testi());
    } catch (const ErroreEstrazione& e) {
        dialoghi_.messaggio(QString::fromUtf8(e.what()) +
                                QStringLiteral("\nL'estrazione non è stata modificata."),
                            TitoloSalvataggio, platform::Icona::Esclamazione);
        return;
    }
    if (!ConfermaRuoteVuote(riga) ||
        !dialoghi_.domanda(
            QStringLiteral("Confermi la modifica dell'estrazione del %1 ?  La modifica è relativa "
                           "agli estratti e viene mantenuta la stessa data.")
                .arg(data),
            TitoloSalvataggio)) {
        return;
    }
    try {
        storage::ArchivioEstrazioni archivio(applicazione_.PercorsoArchivio);
        // Modifica returning false means no draw of that date was found: a message, and no reload.
        if (!archivio.Modifica(riga)) {
            dialoghi_.messaggio(QStringLiteral("Elemento non trovato. Possibile anomalia"), QString(),
                                platform::Icona::Nessuna);
        } else {
            dialoghi_.messaggio(QStringLiteral("Modifica effettuata. Ricarico archivio."), TitoloSalvataggio,
                                platform::Icona::Informazione);
            CaricaArchivioExNovo();
            AggiornaEtichette();
        }
    } catch (const std::exception& e) {
        AnomaliaScrittura(e);
    }
    // This runs after success and after failure alike, returning to the kept index, capped at the
    // count in memory.
    VaiAEstrazione(std::min(indiceModifica_, static_cast<int>(applicazione_.archivio().NumeroEstrazioni)));
    ImpostaCalendario(lblData_->text());
    SvuotaImportazione();
}

void GestioneArchivio::EliminaEstrazione() {
    const QString data = lblData_->text();
    // The last remaining draw cannot be deleted.
    if (applicazione_.archivio().NumeroEstrazioni <= 1) {
        dialoghi_.messaggio(
            QStringLiteral("L'archivio deve contenere almeno un'estrazione: l'unica rimasta non "
                           "può essere eliminata."),
            QStringLiteral("Eliminazione record"), platform::Icona::Esclamazione);
        return;
    }
    if (!dialoghi_.domanda(
            QStringLiteral("Attenzione: sarà eliminata l'estrazione del %1.  Confermi ?").arg(data),
            QStringLiteral("Eliminazione record"))) {
        return;
    }
    try {
        storage::ArchivioEstrazioni archivio(applicazione_.PercorsoArchivio);
        // A false result from Elimina ends the command without a message or reload.
        if (!archivio.Elimina(data.toStdString())) {
            return;
        }
    } catch (const std::exception& e) {
        AnomaliaScrittura(e);
        return;
    }
    dialoghi_.messaggio(QStringLiteral("Estrazione cancellata. L'archivio verrà ricaricato."),
                        QStringLiteral("Sistemazione Archivio estrazioni"), platform::Icona::Informazione);
    CaricaArchivioExNovo();
    AggiornaEtichette();
}

void GestioneArchivio::IncollaEstrazione() {
    const QString testo = platform::TestoDegliAppunti();
    // The raw text is shown even when it cannot be used.
    txtIncolla_->setPlainText(testo);
    EstrazioneIncollata letta;
    try {
        letta = LeggiTestoIncollato(testo.toStdString());
    } catch (const ErroreTestoIncollato& e) {
        dialoghi_.messaggio(QStringLiteral("Il testo copiato non è stato usato: le caselle restano come "
                                           "erano.\n\n%1")
                                .arg(QString::fromUtf8(e.what())),
                            QStringLiteral("Incolla estrazione"), platform::Icona::Esclamazione);
        return;
    }
    // Every box is rewritten from the parsed text; box i takes entry i−1.
    for (int i = 1; i <= NumeroCaselle; ++i) {
        caselle_->imposta(i, QString::fromStdString(letta.caselle[static_cast<std::size_t>(i - 1)]));
    }
    // The heading of a results page names the day of the draw.
    if (letta.data) {
        ImpostaCalendario(QString::fromStdString(*letta.data));
    }
}

void GestioneArchivio::CollegaAlSito() {
    // The address comes from the label, which Apertura filled from IndirizzoInternet; it must be
    // non-empty and pass IndirizzoWeb before the browser is asked to open it.
    const QString indirizzo = lblIndirizzo_->text().trimmed();
    const QString titolo = QStringLiteral("Indirizzo Internet");
    if (indirizzo.isEmpty()) {
        dialoghi_.messaggio(QStringLiteral("Non è memorizzato nessun indirizzo Internet da aprire."), titolo,
                            platform::Icona::Esclamazione);
        return;
    }
    if (!platform::IndirizzoWeb(indirizzo)) {
        dialoghi_.messaggio(
            QStringLiteral("\"%1\" non è un indirizzo Internet (deve cominciare con http:// o "
                           "https://): non viene aperto.")
                .arg(indirizzo),
            titolo, platform::Icona::Esclamazione);
        return;
    }
    if (!platform::ApriIndirizzoWeb(indirizzo)) {
        dialoghi_.messaggio(
            QStringLiteral("Non è stato possibile aprire il browser all'indirizzo %1.").arg(indirizzo),
            titolo, platform::Icona::Critica);
    }
}

void GestioneArchivio::RigaElencoScelta(int riga) {
    const int ultima = fgElenco_->righe() - 1;
    if (riga < 1 || riga > ultima) {
        return;
    }
    const int colonne = fgElenco_->colonne() - 1;
    // The whole body turns white before the chosen row turns yellow, so only one row is ever
    // marked; the heading row is not touched.
    fgElenco_->setSfondo(1, 1, ultima, colonne, model::Bianco);
    fgElenco_->setSfondo(riga, 1, riga, colonne, model::GialloSelezione);
}

void GestioneArchivio::SelezioneEstrazione() {
    const int riga = fgElenco_->rigaCorrente();
    // List row r is taken as draw r of the archive in memory, so it must also be within
    // NumeroEstrazioni.
    if (riga < 1 || riga > fgElenco_->righe() - 1 || riga > applicazione_.archivio().NumeroEstrazioni) {
        dialoghi_.messaggio(QStringLiteral("Selezionare prima un'estrazione nell'elenco."),
                            QStringLiteral("Selezione estrazione"), platform::Icona::Informazione);
        return;
    }
    VaiAEstrazione(riga);
    ImpostaCalendario(fgElenco_->testo(riga, 1));
    schede_->setCurrentIndex(0);
}

void GestioneArchivio::CaricaCalendario() {
    MostraCalendario(true);
}

// A file that cannot be read leaves the grid as it was. Otherwise column 0 is fixed, columns 1 and
// 2 hold year and month, and one column per day follows.
void GestioneArchivio::MostraCalendario(bool prendiFuoco) {
    bool numero = false;
    const int anno = cmbAnno_->currentText().toInt(&numero);
    if (!numero) {
        return;
    }
    Calendario calendario;
    try {
        const storage::ArchivioEstrazioni archivio(applicazione_.PercorsoArchivio);
        calendario = CalendarioDellAnno(archivio, anno);
    } catch (const std::exception&) {
        return; // the grid keeps what it showed
    }
    // One column per entry of `giorni` after the three leading ones, and one row per month after
    // the heading.
    const int colonne = 3 + static_cast<int>(calendario.giorni.size());
    const int righe = 1 + static_cast<int>(calendario.mesi.size());
    {
        platform::Griglia::Aggiornamento blocco(*fgCalendario_);
        // The grid is cut to its heading before the new column count and rows are set.
        fgCalendario_->setRighe(1);
        fgCalendario_->setColonne(colonne);
        fgCalendario_->setRighe(righe);
        fgCalendario_->setTesto(0, 1, QStringLiteral("Anno"));
        fgCalendario_->setTesto(0, 2, QStringLiteral("Mese"));
        for (int k = 0; k < static_cast<int>(calendario.giorni.size()); ++k) {
            fgCalendario_->setTesto(0, 3 + k,
                                    QString::number(calendario.giorni[static_cast<std::size_t>(k)]));
        }
        for (int r = 1; r < righe; ++r) {
            const auto& mese = calendario.mesi[static_cast<std::size_t>(r - 1)];
            fgCalendario_->setTesto(r, 1, QString::number(anno));
            fgCalendario_->setTesto(r, 2, QString::number(mese.mese));
            for (int k = 0; k < static_cast<int>(mese.valori.size()); ++k) {
                const int valore = mese.valori[static_cast<std::size_t>(k)];
                // A value of 0 leaves the cell empty.
                fgCalendario_->setTesto(r, 3 + k, valore > 0 ? QString::number(valore) : QString());
            }
        }
        fgCalendario_->setLarghezzaColonna(0, TwipsColonnaFissa);
        fgCalendario_->setLarghezzaColonna(1, TwipsAnno);
        fgCalendario_->setLarghezzaColonna(2, TwipsMese);
        for (int c = 0; c < colonne; ++c) {
            fgCalendario_->setAllineamentoColonna(c, Qt::AlignCenter);
            if (c >= 3) {
                fgCalendario_->setLarghezzaColonna(c, TwipsGiorno);
            }
        }
        if (righe > 1) {
            fgCalendario_->setGrassetto(1, 1, righe - 1, 2, true);
            fgCalendario_->setSfondo(1, 1, righe - 1, 1, model::ColoreGialloChiaro);
            fgCalendario_->setSfondo(1, 2, righe - 1, 2, model::ColoreVerdeChiaro);
        }
    }
    if (righe > 1) {
        // The current cell becomes the last filled day of the last month row. Focus moves there
        // only on an explicit load, not on the refresh after a replaced archive.
        for (int c = colonne - 1; c >= 3; --c) {
            if (!fgCalendario_->testo(righe - 1, c).isEmpty()) {
                fgCalendario_->setCellaCorrente(righe - 1, c);
                if (prendiFuoco) {
                    fgCalendario_->setFocus();
                }
                break;
            }
        }
    }
    if (chkSigla_->isChecked()) {
        MostraSigle();
    }
}

void GestioneArchivio::MostraSigle() {
    for (int r = 1; r < fgCalendario_->righe(); ++r) {
        for (int c = 3; c < fgCalendario_->colonne(); ++c) {
            const QString testo = fgCalendario_->testo(r, c);
            if (!testo.isEmpty()) {
                // A letter from SiglaGiorno replaces the number; an empty letter leaves the number
                // in the cell.
                const auto sigla = SiglaGiorno(testo.toInt());
                if (!sigla.empty()) {
                    fgCalendario_->setTesto(
                        r, c, QString::fromLatin1(sigla.data(), static_cast<qsizetype>(sigla.size())));
                }
            }
        }
    }
}

void GestioneArchivio::CellaCalendarioScelta(int riga, int colonna) {
    // Heading cells and the year and month columns do nothing.
    if (riga < 1 || colonna < 3) {
        return;
    }
    const auto dueCifre = [](const QString& testo) {
        return QStringLiteral("%1").arg(testo.toInt(), 2, 10, QLatin1Char('0'));
    };
    // The date is built from the day heading and the row's month and year, not from the cell text,
    // so a cell showing a letter still works: day "7" in the August 2026 row gives "07/08/2026".
    const QString data = dueCifre(fgCalendario_->testo(0, colonna)) + QLatin1Char('/') +
                         dueCifre(fgCalendario_->testo(riga, 2)) + QLatin1Char('/') +
                         fgCalendario_->testo(riga, 1);
    const std::string cercata = data.toStdString();
    const auto& a = applicazione_.archivio();
    // The archive is searched from the last draw back for the exact date text; a day with no draw
    // moves nothing.
    for (int d = a.NumeroEstrazioni; d >= 1; --d) {
        if (a.DateEstrazioni[static_cast<std::size_t>(d)] == cercata) {
            VaiAEstrazione(d);
            ImpostaCalendario(data);
            return;
        }
    }
}

} // namespace maintenance
