/*
 * Builds the tab's three framed sections (site address, update address with its start-up check,
 * exports) and fills them from the program's stored settings through `applicazione_.programma()`.
 * Each button writes a setting back with `ScriviParametro` or runs an export, and reports through
 * `dialoghi_`. Every export goes through `Esporta`, which drives the shared progress bar and
 * writes the outcome into `lblEsito_`. The text of `txtHost_` decides what `lblIndirizzoScarico_`
 * shows; `MostraIndirizzoScarico` recomputes it after construction and after each stored address.
 */
#include "maintenance/SchedaSalvataggi.h"

#include "maintenance/AggiornamentoArchivio.h"
#include "maintenance/Elementi.h"
#include "maintenance/Esportazioni.h"
#include "platform/Appunti.h"
#include "platform/Dialoghi.h"
#include "platform/NomeFile.h"
#include "platform/Testi.h"
#include "session/Applicazione.h"
#include "storage/DatabaseProgramma.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace maintenance {

namespace {

using platform::Testo;

const QString TitoloSalvataggio = QStringLiteral("Salvataggio");
const QString SalvataggioEffettuato = QStringLiteral("Salvataggio effettuato");

// Turns a filesystem path into the text used in labels, tool tips and the proposed file names of
// the save dialogs.
QString Percorso(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// The chosen name with the default extension when the user typed none.
QString ConEstensione(const QString& file, const QString& estensione) {
    // Only an empty suffix adds one: "archivio" with "iii" becomes "archivio.iii", while
    // "archivio.dat" is kept as typed.
    return QFileInfo(file).suffix().isEmpty() ? file + QLatin1Char('.') + estensione : file;
}

// A label that shows a long path without widening the window; the whole text is in its tool tip.
QLabel* EtichettaPercorso(const char* nome) {
    auto* l = Etichetta({}, "Valore", nome);
    // The Ignored horizontal policy lets the layout make the label narrower than its text, so a
    // long path is cut instead of widening the tab.
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

SchedaSalvataggi::SchedaSalvataggi(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                                   QProgressBar& progresso, QWidget* pulsanteGuida, QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione), dialoghi_(dialoghi), progresso_(progresso) {
    // The publisher's site, opened by "COLLEGA AL SITO".
    txtIndirizzo_ = new QLineEdit;
    txtIndirizzo_->setObjectName("TxtIndirizzo");
    txtIndirizzo_->setToolTip("Un doppio clic svuota la casella");
    // The filter routes the box's events to `eventFilter`, which turns a double click into
    // clearing the box, as its tool tip says.
    txtIndirizzo_->installEventFilter(this);
    auto* incolla = Pulsante("Incolla contenuto appunti", "CmdIncollaAppunti");
    connect(incolla, &QPushButton::clicked, this,
            [this] { txtIndirizzo_->setText(platform::TestoDegliAppunti().trimmed()); });
    auto* predefinito = Pulsante("RENDE PREDEFINITO", "CmdRendePredefinito");
    connect(predefinito, &QPushButton::clicked, this, &SchedaSalvataggi::RendePredefinito);
    auto* nota =
        Etichetta("Per modificare l'indirizzo internet predefinito, copiare l'indirizzo desiderato ed "
                  "incollarlo in questa casella dopodichè usare il pulsante RENDE PREDEFINITO",
                  "Didascalia");
    nota->setWordWrap(true);
    auto* indirizzo = Riquadro();
    auto* gIndirizzo = new QGridLayout(indirizzo);
    gIndirizzo->setContentsMargins(14, 10, 14, 12);
    gIndirizzo->addWidget(Etichetta("Indirizzo Internet", "Titolo"), 0, 0);
    gIndirizzo->addWidget(txtIndirizzo_, 0, 1);
    gIndirizzo->addWidget(incolla, 0, 2);
    gIndirizzo->addWidget(predefinito, 0, 3);
    gIndirizzo->addWidget(nota, 1, 1, 1, 3);
    gIndirizzo->setColumnStretch(1, 1);

    // The address of the online update and the check at start.
    txtHost_ = new QLineEdit;
    txtHost_->setObjectName("TxtIndirizzoAggiornamento");
    // The placeholder shows the official address whenever the box is emptied by hand.
    txtHost_->setPlaceholderText(Testo(IndirizzoUfficiale));
    auto* memorizza = Pulsante("MEMORIZZA", "CmdMemorizzaIndirizzo");
    memorizza->setToolTip(
        "Da qui in avanti gli aggiornamenti si scaricano dall'indirizzo scritto nella casella");
    connect(memorizza, &QPushButton::clicked, this, &SchedaSalvataggi::MemorizzaIndirizzo);
    auto* ripristina = Pulsante("Ripristina", "CmdRipristinaIndirizzo");
    ripristina->setToolTip("Torna all'archivio ufficiale delle estrazioni");
    connect(ripristina, &QPushButton::clicked, this, &SchedaSalvataggi::RipristinaIndirizzo);
    auto* notaHost =
        Etichetta("Il file da cui CONTROLLO AGGIORNAMENTI e SCARICO FILE prendono le estrazioni: di norma "
                  "l'archivio ufficiale (un file zip con lo storico), oppure un file di testo nel formato "
                  "dello storico o dell'editore. Un nome di server senza percorso vale per il file "
                  "dell'editore.",
                  "Didascalia");
    notaHost->setWordWrap(true);
    lblIndirizzoScarico_ = EtichettaPercorso("LblIndirizzoScarico");
    chkControlloAvvio_ = new QCheckBox("Controlla gli aggiornamenti all'avvio");
    chkControlloAvvio_->setObjectName("ChkControlloAvvio");
    chkControlloAvvio_->setToolTip(
        "Quando è uscita un'estrazione che l'archivio non ha, all'avvio il programma "
        "guarda l'archivio ufficiale senza fermarsi e dice quante estrazioni "
        "nuove ci sono; le aggiunge solo quando glielo si chiede");
    // `clicked` is emitted only on a user action, not by `setChecked`, so the initial tick below
    // and the rollback in `MemorizzaControlloAvvio` do not store the setting again.
    connect(chkControlloAvvio_, &QCheckBox::clicked, this, &SchedaSalvataggi::MemorizzaControlloAvvio);
    auto* server = Riquadro();
    auto* gServer = new QGridLayout(server);
    gServer->setContentsMargins(14, 10, 14, 12);
    gServer->addWidget(Etichetta("Indirizzo degli aggiornamenti", "Titolo"), 0, 0);
    gServer->addWidget(txtHost_, 0, 1);
    gServer->addWidget(memorizza, 0, 2);
    gServer->addWidget(ripristina, 0, 3);
    gServer->addWidget(notaHost, 1, 1, 1, 3);
    gServer->addWidget(Etichetta("File scaricato da", "Didascalia"), 2, 0);
    gServer->addWidget(lblIndirizzoScarico_, 2, 1, 1, 3);
    gServer->addWidget(chkControlloAvvio_, 3, 1, 1, 3);
    gServer->setColumnStretch(1, 1);

    // The exports.
    lblPercorsoDati_ = EtichettaPercorso("LblPercorsoDati");
    auto* quintana = Pulsante("SALVA IN FORMATO QUINTANA 3 (Dati.iii)", "CmdQuintana");
    connect(quintana, &QPushButton::clicked, this, &SchedaSalvataggi::SalvaDatiIii);
    auto* predefinita = Pulsante("RENDE PREDEFINITA", "CmdRendePredefinita");
    predefinita->setToolTip("Ricorda il file indicato a sinistra per i prossimi salvataggi");
    connect(predefinita, &QPushButton::clicked, this, &SchedaSalvataggi::RendePredefinita);
    auto* tombolino = Pulsante("SALVA IN FORMATO TOMBOLINO", "CmdTombolino");
    tombolino->setToolTip(
        QStringLiteral("Scrive l'archivio nel file di Tombolino: %1").arg(Percorso(PercorsoTombolino())));
    connect(tombolino, &QPushButton::clicked, this, &SchedaSalvataggi::SalvaTombolino);
    auto* nazionale = Pulsante("SALVA NAZIONALE FORMATO TESTO", "CmdNazionale");
    connect(nazionale, &QPushButton::clicked, this, &SchedaSalvataggi::SalvaNazionale);
    auto* notaFormati =
        Etichetta("Attenzione: questi due formati non prevedono i dati della ruota nazionale. "
                  "Vengono salvate le estrazioni delle 10 ruote classiche.",
                  "Nota");
    notaFormati->setWordWrap(true);
    auto* notaCartella =
        Etichetta(QStringLiteral("Attenzione, questo file deve essere obbligatoriamente salvato nella "
                                 "cartella %1/ .....")
                      .arg(Percorso(CartellaQnta3())),
                  "Nota", "LblNotaCartella");
    notaCartella->setWordWrap(true);
    lblEsito_ = Etichetta({}, "Didascalia", "LblEsitoSalvataggio");
    lblEsito_->setWordWrap(true);
    auto* esportazioni = Riquadro();
    auto* gEsportazioni = new QGridLayout(esportazioni);
    gEsportazioni->setContentsMargins(14, 10, 14, 12);
    gEsportazioni->setVerticalSpacing(8);
    gEsportazioni->addWidget(Etichetta("Esportazione dell'archivio", "Titolo"), 0, 0, 1, 3);
    gEsportazioni->addWidget(quintana, 1, 0);
    gEsportazioni->addWidget(notaCartella, 1, 1, 1, 2);
    gEsportazioni->addWidget(Etichetta("File *.iii", "Didascalia"), 2, 0, Qt::AlignRight);
    gEsportazioni->addWidget(lblPercorsoDati_, 2, 1);
    gEsportazioni->addWidget(predefinita, 2, 2);
    gEsportazioni->addWidget(tombolino, 3, 0);
    gEsportazioni->addWidget(notaFormati, 3, 1, 1, 2);
    gEsportazioni->addWidget(nazionale, 4, 0);
    gEsportazioni->addWidget(lblEsito_, 5, 0, 1, 3);
    gEsportazioni->setColumnStretch(1, 1);

    auto* intestazione = new QHBoxLayout;
    intestazione->addWidget(
        Etichetta("Le impostazioni di collegamento e l'archivio salvato per altri programmi.", "Didascalia"),
        1);
    // Adding the caller's help button to this layout makes it a child of this tab.
    intestazione->addWidget(pulsanteGuida, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(12);
    layout->addLayout(intestazione);
    layout->addWidget(indirizzo);
    layout->addWidget(server);
    layout->addWidget(esportazioni);
    layout->addStretch(1);

    // The site address comes from the session object, while the values below are read from the
    // program database.
    txtIndirizzo_->setText(QString::fromStdString(applicazione_.IndirizzoInternet));
    // Only the read of the export path is guarded; the update address and the start-up check are
    // read outside the try.
    try {
        auto& programma = applicazione_.programma();
        lblPercorsoDati_->setText(
            QString::fromStdString(programma.LeggiParametro("PercorsoDati.iii").value_or(std::string())));
    } catch (const std::exception&) {
        // A missing or unreadable setting leaves its box empty.
    }
    const std::string memorizzato = IndirizzoMemorizzato(applicazione_.programma());
    // An empty stored address means the official one, the same convention `ScriviIndirizzo`
    // applies when it fills the box.
    txtHost_->setText(memorizzato.empty() ? Testo(IndirizzoUfficiale) : QString::fromStdString(memorizzato));
    chkControlloAvvio_->setChecked(LeggiControlloAvvio(applicazione_.programma()) == ControlloAvvio::Acceso);
    // Set after the text so the whole path stays readable when the label is cut.
    lblPercorsoDati_->setToolTip(lblPercorsoDati_->text());
    // Must follow the filling of `txtHost_`, since it derives the label from that box.
    MostraIndirizzoScarico();
}

bool SchedaSalvataggi::eventFilter(QObject* oggetto, QEvent* evento) {
    // Returning true consumes the double click, so the line edit never runs its own word selection
    // on it.
    if (oggetto == txtIndirizzo_ && evento->type() == QEvent::MouseButtonDblClick) {
        txtIndirizzo_->clear();
        return true;
    }
    return QWidget::eventFilter(oggetto, evento);
}

void SchedaSalvataggi::MostraIndirizzoScarico() {
    QString testo;
    try {
        // The label shows the download address that `IndirizzoAggiornamento` derives from the box
        // as written; when it throws `model::Errore`, the label says the address is invalid
        // instead.
        testo = QString::fromStdString(IndirizzoAggiornamento(txtHost_->text().toStdString()));
    } catch (const model::Errore&) {
        testo = QStringLiteral("indirizzo non valido: l'aggiornamento da internet non è disponibile");
    }
    lblIndirizzoScarico_->setText(testo);
    lblIndirizzoScarico_->setToolTip(testo);
}

bool SchedaSalvataggi::Esporta(Esportazione esporta, const QString& file, bool tombolino) {
    {
        // The hourglass lasts for the inner block only; on a failure `rilascia` ends it early, so
        // the cursor is back to normal while the message box is open.
        Clessidra clessidra;
        try {
            esporta(applicazione_.archivio(), file.toStdString(), [this](int valore, int massimo) {
                // A maximum of at least 1 keeps the bar out of Qt's busy mode, which a range of 0
                // to 0 would trigger; for example massimo 0 and valore 0 give a range of 0..1 at
                // 0. The value is clamped so it never passes the maximum.
                progresso_.setMaximum(std::max(massimo, 1));
                progresso_.setValue(std::min(valore, progresso_.maximum()));
            });
        } catch (const std::exception& e) {
            clessidra.rilascia();
            progresso_.setValue(0);
            lblEsito_->setText(QStringLiteral("Il file %1 non è stato scritto.").arg(file));
            // A Tombolino failure shows the fixed `MessaggioTombolinoAssente` text with no title,
            // instead of the exception's own text.
            if (tombolino) {
                dialoghi_.messaggio(
                    QString::fromUtf8(MessaggioTombolinoAssente.data(),
                                      static_cast<qsizetype>(MessaggioTombolinoAssente.size())),
                    QString(), platform::Icona::Nessuna);
            } else {
                dialoghi_.messaggio(QString::fromUtf8(e.what()), QStringLiteral("Avviso"),
                                    platform::Icona::Critica);
            }
            return false;
        }
    }
    // The bar ends full even when the export's last report stopped short of the maximum.
    progresso_.setValue(progresso_.maximum());
    lblEsito_->setText(QStringLiteral("Salvate %1 estrazioni nel file %2.")
                           .arg(applicazione_.archivio().NumeroEstrazioni)
                           .arg(file));
    return true;
}

void SchedaSalvataggi::SalvaDatiIii() {
    const QString etichetta = lblPercorsoDati_->text().trimmed();
    QString proposta;
    // The proposed name comes from the label: when the label is empty, Dati.iii in the data
    // folder; when it names a folder such as C:/Qnta3, then C:/Qnta3/Dati.iii; otherwise the label
    // as it is.
    if (etichetta.isEmpty()) {
        proposta = Percorso(applicazione_.cartellaDati() / "Dati.iii");
    } else if (QFileInfo(etichetta).isDir()) {
        proposta = etichetta + QStringLiteral("/Dati.iii");
    } else {
        proposta = etichetta;
    }
    const auto scelto = dialoghi_.salvaFile(QStringLiteral("Salva in formato Quintana 3"), proposta,
                                            QStringLiteral("File di archivio (*.iii)"));
    // A cancelled dialog returns an empty optional and nothing is written.
    if (!scelto) {
        return;
    }
    const QString file = ConEstensione(*scelto, QStringLiteral("iii"));
    // The label takes the new file only after a successful write; it is stored for later sessions
    // only by RENDE PREDEFINITA.
    if (Esporta(EsportaDatiIii, file, false)) {
        lblPercorsoDati_->setText(file);
        lblPercorsoDati_->setToolTip(file);
    }
}

void SchedaSalvataggi::SalvaTombolino() {
    // No dialog: the file is always the fixed `PercorsoTombolino()`, and a failure shows the
    // Tombolino message.
    Esporta(EsportaTombolino, Percorso(PercorsoTombolino()), true);
}

void SchedaSalvataggi::SalvaNazionale() {
    const auto scelto = dialoghi_.salvaFile(QStringLiteral("Salva Nazionale formato testo"),
                                            platform::NomeFileProposto(QStringLiteral("Nazionale"), "txt"),
                                            QStringLiteral("File di archivio (*.Txt *.txt)"));
    if (!scelto) {
        return;
    }
    // A name typed without an extension gets ".Txt" with a capital T.
    Esporta(EsportaNazionale, ConEstensione(*scelto, QStringLiteral("Txt")), false);
}

void SchedaSalvataggi::RendePredefinita() {
    try {
        // The stored value is the label's text as it is, which may be empty. A false result shows
        // nothing here, unlike in `ScriviIndirizzo`.
        if (applicazione_.programma().ScriviParametro("PercorsoDati.iii",
                                                      lblPercorsoDati_->text().toStdString())) {
            dialoghi_.messaggio(SalvataggioEffettuato, TitoloSalvataggio, platform::Icona::Informazione);
        }
    } catch (const std::exception& e) {
        dialoghi_.messaggio(QString::fromUtf8(e.what()), TitoloSalvataggio, platform::Icona::Critica);
    }
}

void SchedaSalvataggi::RendePredefinito() {
    try {
        // The key is written as "Indirizzointernet". `applicazione_.IndirizzoInternet` is not
        // changed here.
        if (applicazione_.programma().ScriviParametro("Indirizzointernet",
                                                      txtIndirizzo_->text().toStdString())) {
            dialoghi_.messaggio(SalvataggioEffettuato, TitoloSalvataggio, platform::Icona::Informazione);
        }
    } catch (const std::exception& e) {
        dialoghi_.messaggio(QString::fromUtf8(e.what()), TitoloSalvataggio, platform::Icona::Critica);
    }
}

void SchedaSalvataggi::MemorizzaIndirizzo() {
    // Calling `IndirizzoAggiornamento` only validates the address: its result is discarded, and a
    // `model::Errore` stops the save with the reason in the message.
    std::string indirizzo = txtHost_->text().trimmed().toStdString();
    try {
        IndirizzoAggiornamento(indirizzo);
    } catch (const model::Errore& e) {
        dialoghi_.messaggio(QString::fromUtf8(e.what()) +
                                QStringLiteral("\nL'indirizzo non è stato memorizzato."),
                            TitoloSalvataggio, platform::Icona::Esclamazione);
        return;
    }
    // The official address is stored as no address: it follows the program if it ever moves.
    if (indirizzo == IndirizzoUfficiale) {
        indirizzo.clear();
    }
    ScriviIndirizzo(indirizzo);
}

void SchedaSalvataggi::RipristinaIndirizzo() {
    // An empty value is the official address, as the constructor and `ScriviIndirizzo` read it.
    ScriviIndirizzo({});
}

void SchedaSalvataggi::ScriviIndirizzo(const std::string& indirizzo) {
    try {
        if (!applicazione_.programma().ScriviParametro(storage::DatabaseProgramma::ChiaveHostAggiornamento,
                                                       indirizzo)) {
            // A false return from `ScriviParametro` is reported as the setting's key being absent
            // from the program database, and the box keeps what the user typed.
            dialoghi_.messaggio(
                QStringLiteral("Il database del programma non contiene l'impostazione %1: l'indirizzo "
                               "non è stato memorizzato.")
                    .arg(QString::fromLatin1(storage::DatabaseProgramma::ChiaveHostAggiornamento)),
                TitoloSalvataggio, platform::Icona::Esclamazione);
            return;
        }
    } catch (const std::exception& e) {
        dialoghi_.messaggio(QString::fromUtf8(e.what()), TitoloSalvataggio, platform::Icona::Critica);
        return;
    }
    // Only after a successful write are the box and the download label brought in line with what
    // is now stored.
    txtHost_->setText(indirizzo.empty() ? Testo(IndirizzoUfficiale) : QString::fromStdString(indirizzo));
    MostraIndirizzoScarico();
    dialoghi_.messaggio(SalvataggioEffettuato, TitoloSalvataggio, platform::Icona::Informazione);
}

void SchedaSalvataggi::MemorizzaControlloAvvio(bool acceso) {
    QString errore;
    try {
        if (!ScriviControlloAvvio(applicazione_.programma(), acceso)) {
            errore = QStringLiteral("Il database del programma non contiene l'impostazione %1.")
                         .arg(QString::fromLatin1(storage::DatabaseProgramma::ChiaveControlloAvvio));
        }
    } catch (const std::exception& e) {
        errore = QString::fromUtf8(e.what());
    }
    // Any failure, whether the key is missing or an exception was thrown, puts the tick back to
    // its previous state, so the check box keeps showing what is actually stored.
    if (!errore.isEmpty()) {
        // The blocker keeps the rollback from emitting the check box's signals.
        const QSignalBlocker blocco(chkControlloAvvio_);
        chkControlloAvvio_->setChecked(!acceso);
        dialoghi_.messaggio(errore + QStringLiteral("\nLa scelta non è stata memorizzata."),
                            TitoloSalvataggio, platform::Icona::Critica);
    }
}

} // namespace maintenance
