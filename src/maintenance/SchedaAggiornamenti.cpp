/*
 * Runs the update tab: each download button resolves the address with Indirizzo and hands it to
 * AvviaScarico, which starts a transfer and records its kind in scarico_ and its address in
 * indirizzoScarico_. The transfer's terminato signal lands in ScaricoTerminato, which uses the
 * recorded kind to check the text, save it as the local copy, or report the FTP file. A check,
 * downloaded or read from a chosen file, goes through Controlla and MostraControllo into
 * controllo_, the only input of Aggiornamento. Aggiornamento writes those rows, emits
 * archivioScritto and clears controllo_, so each check can be written once.
 */
#include "maintenance/SchedaAggiornamenti.h"

#include "maintenance/Elementi.h"
#include "platform/Dialoghi.h"
#include "platform/Griglia.h"
#include "platform/IndirizzoWeb.h"
#include "platform/Testi.h"
#include "platform/Trasferimento.h"
#include "session/Applicazione.h"
#include "storage/ArchivioEstrazioni.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>
#include <utility>

namespace maintenance {

namespace {

// Title of every error box raised by this tab, apart from the address and update messages that use
// TitoloAggiornamento.
const QString TitoloAvviso = QStringLiteral("Avviso");

using platform::Testo;

} // namespace

SchedaAggiornamenti::SchedaAggiornamenti(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                                         QProgressBar& progresso, QWidget* pulsanteGuida, QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione), dialoghi_(dialoghi), progresso_(progresso) {
    trasferimento_ = new platform::Trasferimento(this);
    // Progress goes to Avanzamento and the end of every transfer, whether it succeeded, failed or
    // was cancelled, goes to ScaricoTerminato.
    connect(trasferimento_, &platform::Trasferimento::avanzamento, this, &SchedaAggiornamenti::Avanzamento);
    connect(trasferimento_, &platform::Trasferimento::terminato, this,
            &SchedaAggiornamenti::ScaricoTerminato);

    fgImport_ = new platform::Griglia;
    fgImport_->setObjectName("FgImport");
    fgImport_->setFormato(Testo(IntestazioneImportazione));
    fgImport_->setColonneFisse(1);
    fgImport_->setLarghezzaColonna(0, 150);
    // Widths are measured in pixels with the grid's font: the date column fits a sample date or
    // its header text, whichever is wider, plus 20; each wheel column fits five two-digit numbers
    // plus 10. Both are multiplied by 15 when set.
    const QFontMetrics metrica = fgImport_->fontMetrics();
    const int larghezzaData =
        std::max(metrica.horizontalAdvance("00/00/0000"), metrica.horizontalAdvance(fgImport_->testo(0, 1))) +
        20;
    const int larghezzaRuota = metrica.horizontalAdvance("00-00-00-00-00") + 10;
    fgImport_->setLarghezzaColonna(1, larghezzaData * 15);
    // Columns 1 to 12 are centred; column 1 is the date and columns 2 to 12 the eleven wheels,
    // which share one width.
    for (int c = 1; c <= 12; ++c) {
        fgImport_->setAllineamentoColonna(c, Qt::AlignCenter);
        if (c >= 2) {
            fgImport_->setLarghezzaColonna(c, larghezzaRuota * 15);
        }
    }

    lstAnomalie_ = new QListWidget;
    lstAnomalie_->setObjectName("LstAnomalie");
    lstAnomalie_->setFont(QFont(QStringLiteral("monospace")));
    chkCorregge_ = new QCheckBox("Corregge estrazioni errate");
    chkCorregge_->setObjectName("ChkCorregge");
    chkCorregge_->setToolTip("AGGIORNAMENTO riscrive anche le estrazioni con la data in rosso, con i numeri "
                             "del file");

    cmdControllo_ = Pulsante("CONTROLLO AGGIORNAMENTI", "CmdControllo");
    cmdControllo_->setToolTip("Scarica il file delle estrazioni dal server degli aggiornamenti e lo "
                              "confronta con l'archivio");
    cmdDaFile_ = Pulsante("AGGIORNA DA FILE", "CmdDaFile");
    cmdDaFile_->setToolTip("Confronta con l'archivio un file delle estrazioni scelto sul computer");
    cmdAggiornamento_ = Pulsante("AGGIORNAMENTO", "CmdAggiornamento");
    cmdAggiornamento_->setToolTip("Scrive nell'archivio le estrazioni segnate dall'ultimo controllo");
    cmdScarico_ = Pulsante("SCARICO FILE", "CmdScarico");
    cmdScarico_->setToolTip(QStringLiteral("Scarica il file delle estrazioni e lo salva come %1 nella "
                                           "cartella dei dati, senza controllarlo")
                                .arg(Testo(NomeCopiaLocale)));
    cmdFtp_ = Pulsante("SCARICO FTP", "Command19");
    cmdFtp_->setToolTip(QStringLiteral("Scarica il file delle estrazioni dal server FTP e lo salva come %1 "
                                       "nella cartella dei dati")
                            .arg(Testo(NomeCopiaFtp)));
    cmdBrowser_ = Pulsante("SCARICO CON IL BROWSER", "Command20");
    cmdBrowser_->setToolTip("Apre l'indirizzo del file delle estrazioni nel browser, che lo scarica");
    cmdAnnulla_ = Pulsante("ANNULLA SCARICO", "Command26");
    cmdAnnulla_->setToolTip("Interrompe lo scaricamento in corso");
    // Stays disabled until AvviaScarico starts a transfer; InCorso switches it opposite to the
    // other download buttons.
    cmdAnnulla_->setEnabled(false);
    connect(cmdControllo_, &QPushButton::clicked, this, &SchedaAggiornamenti::ControlloAggiornamenti);
    connect(cmdDaFile_, &QPushButton::clicked, this, &SchedaAggiornamenti::AggiornaDaFile);
    connect(cmdAggiornamento_, &QPushButton::clicked, this, &SchedaAggiornamenti::Aggiornamento);
    connect(cmdScarico_, &QPushButton::clicked, this, &SchedaAggiornamenti::ScaricoFile);
    connect(cmdFtp_, &QPushButton::clicked, this, &SchedaAggiornamenti::ScaricoFtp);
    connect(cmdBrowser_, &QPushButton::clicked, this, &SchedaAggiornamenti::ScaricoConIlBrowser);
    connect(cmdAnnulla_, &QPushButton::clicked, this, &SchedaAggiornamenti::AnnullaScarico);

    // Starts empty; every action of the tab writes its outcome here.
    lblStato_ = Etichetta({}, "Didascalia", "LblStatoAggiornamento");

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdControllo_);
    pulsanti->addWidget(cmdDaFile_);
    pulsanti->addWidget(cmdAggiornamento_);
    pulsanti->addSpacing(8);
    pulsanti->addWidget(chkCorregge_);
    pulsanti->addStretch(1);
    // The help button comes from the window and sits at the top right of the first row.
    pulsanti->addWidget(pulsanteGuida, 0, Qt::AlignTop);
    auto* scarico = new QHBoxLayout;
    scarico->addWidget(cmdScarico_);
    scarico->addWidget(cmdFtp_);
    scarico->addWidget(cmdBrowser_);
    scarico->addWidget(cmdAnnulla_);
    scarico->addSpacing(8);
    scarico->addWidget(lblStato_, 1);

    auto* note = new QVBoxLayout;
    // The texts contain accented letters, hence the UTF-8 conversion below.
    for (const char* testo :
         {"L'aggiornamento automatico non è un servizio garantito",
          "Inoltre la disponibilità non è immediata ma potrebbe richiedere qualche giorno dopo l'ultima "
          "estrazione effettuata. ",
          "Di norma, se non ci sono impedimenti, l'aggiornamento dovrebbe essere disponibile il giorno "
          "successivo all'ultima estrazione",
          "Il controllo viene effettuato nelle ultime 100 estrazioni. Per l'archivio completo contattare il "
          "programmatore"}) {
        auto* l = Etichetta(QString::fromUtf8(testo), "Didascalia");
        l->setWordWrap(true);
        note->addWidget(l);
    }
    auto* legende = new QVBoxLayout;
    for (const char* testo :
         {"Lo sfondo arancione nella colonna della data identifica le estrazioni da importare",
          "La data in rosso e lo sfondo di una ruota bianco identifica una estrazione  con errori in quella "
          "ruota"}) {
        auto* l = Etichetta(QString::fromUtf8(testo), "Nota");
        l->setWordWrap(true);
        legende->addWidget(l);
    }
    auto* elenco = new QVBoxLayout;
    elenco->addWidget(Etichetta("Elenco estrazioni mancanti", "Titolo"));
    elenco->addWidget(lstAnomalie_, 1);

    auto* sotto = new QHBoxLayout;
    auto* testi = new QVBoxLayout;
    testi->addLayout(legende);
    testi->addSpacing(8);
    testi->addLayout(note);
    testi->addStretch(1);
    // The legends and notes take three parts of the width, the anomaly list two.
    sotto->addLayout(testi, 3);
    sotto->addLayout(elenco, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(10);
    layout->addLayout(pulsanti);
    layout->addLayout(scarico);
    // The import grid gets twice the height of the bottom part.
    layout->addWidget(fgImport_, 2);
    layout->addLayout(sotto, 1);
}

SchedaAggiornamenti::~SchedaAggiornamenti() {
    // AvviaScarico put the shared bar in its busy range (0, 0); leaving it there would keep the
    // window's bar spinning after the tab is gone.
    if (scaricoInCorso()) {
        progresso_.setRange(0, 100);
        progresso_.setValue(0);
    }
}

bool SchedaAggiornamenti::scaricoInCorso() const {
    return trasferimento_->inCorso();
}

model::Progresso SchedaAggiornamenti::Progresso() {
    // The callback shares the window's bar. The maximum is at least 1 so a zero total never turns
    // the bar into a busy indicator, and the value is clamped into range: (150, 100) shows 100,
    // and (5, 0) shows 1 of 1.
    return [this](int valore, int massimo) {
        progresso_.setMaximum(std::max(massimo, 1));
        progresso_.setValue(std::clamp(valore, 0, std::max(massimo, 1)));
    };
}

std::optional<std::string> SchedaAggiornamenti::Indirizzo(bool ftp) {
    // An invalid stored address raises model::Errore; its text is shown once here and the empty
    // result tells every caller to do nothing.
    const std::string memorizzato = IndirizzoMemorizzato(applicazione_.programma());
    try {
        return ftp ? IndirizzoAggiornamentoFtp(memorizzato) : IndirizzoAggiornamento(memorizzato);
    } catch (const model::Errore& e) {
        dialoghi_.messaggio(QString::fromUtf8(e.what()), Testo(TitoloAggiornamento),
                            platform::Icona::Esclamazione);
        return std::nullopt;
    }
}

void SchedaAggiornamenti::ControlloAggiornamenti() {
    // Starts a download whose text ScaricoTerminato checks against the archive.
    if (const auto indirizzo = Indirizzo(false)) {
        AvviaScarico(Scarico::Controllo, *indirizzo);
    }
}

void SchedaAggiornamenti::ScaricoFile() {
    // Starts a download whose text ScaricoTerminato only saves as the local copy.
    if (const auto indirizzo = Indirizzo(false)) {
        AvviaScarico(Scarico::CopiaLocale, *indirizzo);
    }
}

void SchedaAggiornamenti::ScaricoFtp() {
    // The FTP variant of the address; the transfer writes straight to NomeCopiaFtp in the data
    // folder.
    if (const auto indirizzo = Indirizzo(true)) {
        AvviaScarico(Scarico::Ftp, *indirizzo);
    }
}

// Not a tracked transfer: nothing is downloaded by the program, so InCorso leaves this button
// enabled and scarico_ is untouched.
void SchedaAggiornamenti::ScaricoConIlBrowser() {
    const auto indirizzo = Indirizzo(false);
    if (!indirizzo) {
        return;
    }
    const QString web = QString::fromStdString(*indirizzo);
    std::string causa;
    // Only http and https addresses go to the browser; anything else, or a browser that cannot be
    // opened, becomes a connection-phase error box.
    if (!platform::IndirizzoWeb(web)) {
        causa = "Il browser apre solo indirizzi http o https, e " + *indirizzo + " non lo è.";
    } else if (!platform::ApriIndirizzoWeb(web)) {
        causa = "Non è stato possibile aprire il browser all'indirizzo " + *indirizzo + ".";
    }
    if (!causa.empty()) {
        MostraErrore(ErroreAggiornamento(Fase::CollegamentoAlSito, causa));
        return;
    }
    lblStato_->setText(QStringLiteral("Indirizzo aperto nel browser: salvare il file e usarlo con "
                                      "AGGIORNA DA FILE."));
}

void SchedaAggiornamenti::AnnullaScarico() {
    // Does nothing when idle. The final text comes later from ScaricoTerminato, which tells a
    // cancellation from a failure through annullato().
    if (scaricoInCorso()) {
        trasferimento_->annulla();
        lblStato_->setText(QStringLiteral("Annullamento in corso…"));
    }
}

void SchedaAggiornamenti::AvviaScarico(Scarico tipo, const std::string& indirizzo) {
    const QString qIndirizzo = QString::fromStdString(indirizzo);
    // The FTP transfer writes a file into the data folder; the other kinds keep the text in
    // memory, read later through testo().
    const bool avviato =
        tipo == Scarico::Ftp
            ? trasferimento_->scaricaFile(
                  qIndirizzo,
                  QString::fromStdString((applicazione_.cartellaDati() / std::string(NomeCopiaFtp)).string()))
            : trasferimento_->scaricaTesto(qIndirizzo);
    if (!avviato) {
        return; // one transfer at a time: the buttons are disabled meanwhile
    }
    // Recorded only once the transfer started, so ScaricoTerminato knows which kind ended and can
    // name the address in a failure message.
    scarico_ = tipo;
    indirizzoScarico_ = indirizzo;
    InCorso(true);
    // Range (0, 0) is the busy indicator, kept until Avanzamento learns a total.
    progresso_.setRange(0, 0);
    lblStato_->setText(QStringLiteral("Scaricamento in corso da %1…").arg(qIndirizzo));
}

void SchedaAggiornamenti::Avanzamento(qint64 ricevuti, qint64 totale) {
    // The bar gets a real range only when the total is known and fits an int; otherwise it stays
    // busy. Received bytes are capped at the total.
    if (totale > 0 && totale <= INT_MAX) {
        progresso_.setRange(0, static_cast<int>(totale));
        progresso_.setValue(static_cast<int>(std::min(ricevuti, totale)));
    }
    // Sizes are whole kilobytes by integer division: 1,536,000 of 3,072,000 bytes reads "1500 kB
    // ricevuti di 3000 kB".
    lblStato_->setText(QStringLiteral("Scaricamento in corso: %1 kB ricevuti%2")
                           .arg(ricevuti / 1024)
                           .arg(totale > 0 ? QStringLiteral(" di %1 kB").arg(totale / 1024) : QString()));
}

void SchedaAggiornamenti::ScaricoTerminato(bool riuscito, const QString& errore) {
    // The kind is read and reset to Nessuno before anything else, and the buttons are re-enabled
    // at once, so whatever happens below the tab is idle again.
    const Scarico tipo = std::exchange(scarico_, Scarico::Nessuno);
    InCorso(false);
    progresso_.setRange(0, 100);
    progresso_.setValue(riuscito ? 100 : 0);
    if (!riuscito) {
        // A cancelled transfer only updates the status; every other failure also gets an error box
        // naming the recorded address.
        if (trasferimento_->annullato()) {
            lblStato_->setText(QStringLiteral("Scaricamento annullato: non è stato scritto nulla."));
            return;
        }
        lblStato_->setText(QStringLiteral("Scaricamento non riuscito."));
        MostraErrore(ErroreAggiornamento(Fase::CollegamentoAlSito,
                                         ScaricoNonRiuscito(indirizzoScarico_, errore.toStdString())));
        return;
    }
    switch (tipo) {
    case Scarico::Controllo: {
        // The text is copied into a local first because the lambda captures it by reference;
        // Controlla calls the lambda before returning, so the reference stays valid.
        const std::string scaricato = trasferimento_->testo();
        Controlla([this, &scaricato](const model::Progresso& progresso) {
            return ControlloCopiaLocale(scaricato, applicazione_.cartellaDati(),
                                        applicazione_.PercorsoArchivio, progresso);
        });
        break;
    }
    case Scarico::CopiaLocale:
        try {
            ScriviCopiaLocale(applicazione_.cartellaDati(), TestoScaricato(trasferimento_->testo()));
        } catch (const ErroreAggiornamento& e) {
            lblStato_->setText(QStringLiteral("File rifiutato: non è stato scritto nulla."));
            MostraErrore(e);
            return;
        } catch (const model::Errore& e) {
            lblStato_->setText(QStringLiteral("Scaricamento non riuscito."));
            MostraErrore(ErroreAggiornamento(Fase::CollegamentoAlSito, e.what()));
            return;
        }
        lblStato_->setText(
            QStringLiteral("File salvato in %1")
                .arg(QString::fromStdString(CopiaLocale(applicazione_.cartellaDati()).string())));
        dialoghi_.messaggio(QStringLiteral("Fatto"), QString(), platform::Icona::Informazione);
        break;
    // The transfer already wrote the file; only the outcome is reported, and the user is sent to
    // AGGIORNA DA FILE to check it.
    case Scarico::Ftp: {
        const QString file =
            QString::fromStdString((applicazione_.cartellaDati() / std::string(NomeCopiaFtp)).string());
        lblStato_->setText(QStringLiteral("File salvato in %1").arg(file));
        dialoghi_.messaggio(
            QStringLiteral("Fatto\nIl file è stato salvato in %1: per controllarlo usare AGGIORNA DA FILE.")
                .arg(file),
            QString(), platform::Icona::Informazione);
        break;
    }
    // A transfer ending with no recorded kind only resets the bar and the buttons.
    case Scarico::Nessuno:
        break;
    }
}

void SchedaAggiornamenti::AggiornaDaFile() {
    // The dialog opens in the data folder and accepts text or zip files; cancelling it leaves the
    // grid and controllo_ as they were.
    const auto scelto = dialoghi_.apriFile(QStringLiteral("Aggiorna da file"),
                                           QString::fromStdString(applicazione_.cartellaDati().string()),
                                           QStringLiteral("File di testo o zip (*.txt *.zip)"));
    if (!scelto) {
        return;
    }
    const std::filesystem::path file = scelto->toStdString();
    Controlla([this, &file](const model::Progresso& progresso) {
        std::string testo;
        try {
            testo = LeggiTestoAggiornamento(file);
        } catch (const model::Errore& e) {
            // A read failure is rethrown in the new-draws phase, so Controlla also clears the
            // import grid.
            throw ErroreAggiornamento(Fase::ElencoNuoveEstrazioni, e.what());
        }
        return maintenance::ControlloAggiornamenti(testo, Origine::File, applicazione_.PercorsoArchivio,
                                                   progresso);
    });
}

void SchedaAggiornamenti::Controlla(const std::function<Controllo(const model::Progresso&)>& controllo) {
    Controllo risultato;
    {
        Clessidra clessidra;
        // A format error is caught before ErroreAggiornamento and leaves the grid as it was. An
        // ErroreAggiornamento from the connection phase also keeps the grid, so the previous check
        // can still be written; any other failure clears it.
        try {
            risultato = controllo(Progresso());
        } catch (const ErroreFormatoAggiornamento& e) {
            // Every failure releases the hourglass before its message box opens.
            clessidra.rilascia();
            lblStato_->setText(QStringLiteral("File rifiutato: non è stato caricato nulla."));
            dialoghi_.messaggio(QString::fromUtf8(e.what()), TitoloAvviso, platform::Icona::Critica);
            return;
        } catch (const ErroreAggiornamento& e) {
            clessidra.rilascia();
            if (e.fase() != Fase::CollegamentoAlSito) {
                SvuotaImportazione();
            }
            lblStato_->setText(QStringLiteral("Controllo non riuscito."));
            MostraErrore(e);
            return;
        } catch (const std::exception& e) {
            clessidra.rilascia();
            SvuotaImportazione();
            lblStato_->setText(QStringLiteral("Controllo non riuscito."));
            MostraErrore(ErroreAggiornamento(Fase::Nessuna, e.what()));
            return;
        }
        // Called inside the hourglass scope, so the cursor stays busy while the grid is filled.
        MostraControllo(std::move(risultato));
    }
}

void SchedaAggiornamenti::MostraControllo(Controllo controllo) {
    // controllo_ is replaced even when the new check has no rows, so an empty file also drops the
    // rows marked by the previous check.
    controllo_ = std::move(controllo);
    const int n = static_cast<int>(controllo_.righe.size());
    {
        platform::Griglia::Aggiornamento blocco(*fgImport_);
        // Shrinking to the header row first drops every previous row before the n new ones are
        // added.
        fgImport_->setRighe(1);
        fgImport_->setRighe(n + 1);
        for (int r = 1; r <= n; ++r) {
            const auto celle = CelleImportazione(controllo_.righe[static_cast<std::size_t>(r - 1)]);
            for (int c = 1; c <= 12; ++c) {
                // The cells of a row are indexed by grid column, 1 to 12; entry 0 is not read
                // here.
                const CellaImportazione& cella = celle[static_cast<std::size_t>(c)];
                fgImport_->setTesto(r, c, Testo(cella.testo));
                // Only non-default attributes are set: a white background, a default colour or
                // plain text leaves the cell as added.
                if (cella.sfondo != model::Bianco) {
                    fgImport_->setSfondo(r, c, cella.sfondo);
                }
                if (cella.coloreTesto != model::Colore{}) {
                    fgImport_->setColoreTesto(r, c, cella.coloreTesto);
                }
                if (cella.grassetto) {
                    fgImport_->setGrassetto(r, c, true);
                }
            }
        }
    }
    // An empty check returns before the anomaly list is refreshed.
    if (n == 0) {
        lblStato_->setText(QStringLiteral("Il file non contiene estrazioni: non c'è niente da controllare."));
        return;
    }
    fgImport_->setRigaInCima(n);
    lstAnomalie_->clear();
    for (const auto& riga : controllo_.anomalie) {
        lstAnomalie_->addItem(Testo(riga));
    }
    // For 100 rows with 3 Nuova and 1 Errata the status reads "Controllate 100 estrazioni: 3 da
    // importare, 1 con errori.".
    int nuove = 0;
    int errate = 0;
    for (const auto& riga : controllo_.righe) {
        nuove += riga.stato == StatoRiga::Nuova ? 1 : 0;
        errate += riga.stato == StatoRiga::Errata ? 1 : 0;
    }
    lblStato_->setText(QStringLiteral("Controllate %1 estrazioni: %2 da importare, %3 con errori.")
                           .arg(n)
                           .arg(nuove)
                           .arg(errate));
}

void SchedaAggiornamenti::Aggiornamento() {
    lstAnomalie_->clear();
    // Without a check there is nothing to write: the message is shown and the window goes back to
    // its first tab.
    if (controllo_.righe.empty()) {
        dialoghi_.messaggio(Testo(MessaggioNessunaEstrazione), Testo(TitoloAggiornamento),
                            platform::Icona::Informazione);
        emit mostraGestione();
        return;
    }
    EsitoAggiornamento esito;
    {
        Clessidra clessidra;
        try {
            storage::ArchivioEstrazioni archivio(applicazione_.PercorsoArchivio);
            // The correction box decides whether the rows marked as wrong are rewritten as well as
            // the new ones being added.
            esito = ScriviAggiornamento(archivio, controllo_, chkCorregge_->isChecked(), Progresso());
        } catch (const std::exception& e) {
            clessidra.rilascia();
            // model::Errore texts are shown as they are; any other exception is wrapped in a text
            // saying nothing was written. controllo_ is kept, so the update can be run again.
            const bool proprio = dynamic_cast<const model::Errore*>(&e) != nullptr;
            dialoghi_.messaggio(proprio ? QString::fromUtf8(e.what())
                                        : QStringLiteral("Non è stato possibile scrivere nell'archivio: "
                                                         "%1\nNessuna estrazione è stata scritta.")
                                              .arg(QString::fromUtf8(e.what())),
                                TitoloAvviso, platform::Icona::Critica);
            return;
        }
    }
    for (const auto& riga : esito.elenco) {
        lstAnomalie_->addItem(Testo(riga));
    }
    // Singular and plural wording: 1 added and 0 corrected reads "Aggiornamento eseguito: 1
    // estrazione aggiunta, 0 corrette.".
    lblStato_->setText(QStringLiteral("Aggiornamento eseguito: %1, %2.")
                           .arg(esito.aggiunte == 1
                                    ? QStringLiteral("1 estrazione aggiunta")
                                    : QStringLiteral("%1 estrazioni aggiunte").arg(esito.aggiunte))
                           .arg(esito.corrette == 1 ? QStringLiteral("1 corretta")
                                                    : QStringLiteral("%1 corrette").arg(esito.corrette)));
    if (esito.aggiunte > 0) {
        dialoghi_.messaggio(Testo(MessaggioDatiSalvati), Testo(TitoloAggiornamento),
                            platform::Icona::Informazione);
        emit mostraGestione();
    }
    // Emitted after every write that did not throw, even one that only corrected draws, so the
    // window reloads the archive in memory; the grid is cleared only afterwards.
    emit archivioScritto();
    SvuotaImportazione();
}

void SchedaAggiornamenti::SvuotaImportazione() {
    // Clearing controllo_ with the grid keeps the two in step, so Aggiornamento finds no rows
    // until a new check.
    controllo_ = {};
    fgImport_->setRighe(1);
}

void SchedaAggiornamenti::MostraErrore(const std::exception& errore) {
    dialoghi_.messaggio(QString::fromUtf8(errore.what()), TitoloAvviso, platform::Icona::Critica);
}

void SchedaAggiornamenti::InCorso(bool attivo) {
    // The browser button is left out because it starts no tracked transfer.
    for (QPushButton* p : {cmdControllo_, cmdDaFile_, cmdAggiornamento_, cmdScarico_, cmdFtp_}) {
        p->setEnabled(!attivo);
    }
    cmdAnnulla_->setEnabled(attivo);
}

} // namespace maintenance
