/*
 * Runs the start-up window, through which the user reaches a usable archive before the main window
 * opens. Apertura probes the archive in use and, if it cannot be opened, goes straight to
 * SelezioneArchivio, which leads to one of three paths: opening an existing file, building a new
 * archive from a draws file, or using the demonstration archive. Slow work runs through
 * InBackground on a worker thread, with its progress and results handed back to this window's
 * thread. A new archive is read by CreaArchivio, written by ScriviArchivio, then chosen with
 * Scegli. The inLavorazione_ flag blocks selection and PROCEDI while a worker runs; Procedi loads
 * the archive, opens the archive window when the archive holds no draws, and otherwise calls
 * apriPrincipale_ and closes this window.
 */
#include "app/Inizio.h"

#include "Versione.h"
#include "app/Stile.h"
#include "maintenance/AggiornamentoArchivio.h"
#include "maintenance/GestioneArchivio.h"
#include "platform/Dialoghi.h"
#include "platform/Guida.h"
#include "session/Applicazione.h"
#include "session/AvvisoArchivio.h"
#include "storage/ArchivioDemo.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/ArchivioMdb.h"
#include "storage/DescrizioneErrori.h"
#include "storage/FileEstrazioni.h"
#include "storage/FileProvvisorio.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

namespace app {

namespace {

// The message Procedi shows when loading fails and the archive is not simply empty.
const QString TestoAvviso =
    "Attenzione, probabilmente è stato selezionato un altro archivio. Chiudere il programma e "
    "riavviarlo";

QString Percorso(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// Turns any exception from the storage layer into the text shown in the dialogs.
QString Descrizione(const std::exception& e) {
    return QString::fromStdString(storage::DescriviEccezione(e));
}

} // namespace

// avviso_ has this window as parent, so it lives as long as the window does; it is the notifier
// handed to the archive window opened for an empty archive.
Inizio::Inizio(session::Applicazione& applicazione, platform::Dialoghi& dialoghi, platform::Guida& guida,
               std::function<void()> apriPrincipale, QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione), dialoghi_(dialoghi), guida_(guida),
      apriPrincipale_(std::move(apriPrincipale)), avviso_(new session::AvvisoArchivio(this)) {
    setObjectName("INIZIO");
    setWindowTitle(QString("Numerario: Versione ") + NUMERARIO_VERSIONE);
    setStyleSheet(stile::FoglioFinestra);

    auto* titolo = new QLabel("Numerario");
    titolo->setObjectName("Titolo");
    titolo->setStyleSheet(stile::FoglioTitolo);
    auto* sottotitolo = new QLabel("Archivio e statistiche delle estrazioni del Lotto");
    sottotitolo->setStyleSheet(stile::FoglioSottotitolo);

    selezione_ = new QPushButton("SELEZIONE ARCHIVIO");
    selezione_->setObjectName("Command4");
    auto* label1 =
        new QLabel("Da utilizzare solamente al primo utilizzo del programma. Consultare la guida ------->");
    label1->setObjectName("Label1");
    label1->setWordWrap(true);
    auto* aiuto = new QPushButton("Guida");
    aiuto->setObjectName("CmDHelp");

    auto* label5 = new QLabel("Percorso archivio:");
    label5->setObjectName("Label5");
    // Apertura rewrites this label, because the archive path may change after the window is built.
    lblArchivio_ = new QLabel(QString::fromStdString(applicazione_.PercorsoArchivio));
    lblArchivio_->setObjectName("Lbl_Archivio");
    lblArchivio_->setWordWrap(true);
    lblArchivio_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblArchivio_->setStyleSheet(stile::FoglioPercorso);

    pb1_ = new QProgressBar;
    pb1_->setObjectName("pb1");
    pb1_->setTextVisible(false);
    // Idle state: InBackground switches the bar to busy (range 0,0) and puts it back at the end.
    pb1_->setValue(0);

    procedi_ = new QPushButton("PROCEDI");
    procedi_->setObjectName("Command2");
    procedi_->setDefault(true);
    procedi_->setStyleSheet(stile::FoglioPulsantePrincipale);
    auto* fine = new QPushButton("FINE");
    fine->setObjectName("Command3");

    auto* riquadro = new QFrame;
    riquadro->setObjectName("Riquadro");
    riquadro->setStyleSheet(stile::FoglioRiquadro);
    auto* interno = new QVBoxLayout(riquadro);
    auto* rigaSelezione = new QHBoxLayout;
    rigaSelezione->addWidget(selezione_);
    rigaSelezione->addWidget(label1, 1);
    rigaSelezione->addWidget(aiuto);
    interno->addLayout(rigaSelezione);
    interno->addSpacing(6);
    interno->addWidget(label5);
    interno->addWidget(lblArchivio_);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(fine);
    pulsanti->addStretch(1);
    pulsanti->addWidget(procedi_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    layout->addWidget(titolo);
    layout->addWidget(sottotitolo);
    layout->addWidget(riquadro);
    layout->addWidget(pb1_);
    layout->addLayout(pulsanti);
    resize(640, 330);

    connect(selezione_, &QPushButton::clicked, this, &Inizio::SelezioneArchivio);
    connect(procedi_, &QPushButton::clicked, this, &Inizio::Procedi);
    // PROCEDI is the default button: Enter presses it, as in a dialog.
    for (const auto tasto : {Qt::Key_Return, Qt::Key_Enter}) {
        // The shortcut belongs to the window, so Enter works whichever child has focus; the
        // isEnabled check keeps Enter from acting while the buttons are off during a background
        // task.
        connect(new QShortcut(QKeySequence(tasto), this), &QShortcut::activated, procedi_, [this] {
            if (procedi_->isEnabled()) {
                procedi_->click();
            }
        });
    }
    connect(aiuto, &QPushButton::clicked, this, [this] { guida_.apri(490); });
    // closeAllWindows comes first so that every open window gets its close event before the event
    // loop stops.
    connect(fine, &QPushButton::clicked, qApp, [] {
        QApplication::closeAllWindows();
        QApplication::quit();
    });
}

Inizio::~Inizio() {
    // gestione_ is a QPointer, so it is null if the archive window is already gone; it is
    // disconnected first so that its destroyed handler (which may call Procedi) never runs on a
    // window being destroyed.
    if (gestione_) {
        gestione_->disconnect(this);
        delete gestione_;
    }
}

void Inizio::Apertura() {
    lblArchivio_->setText(QString::fromStdString(applicazione_.PercorsoArchivio));
    bool archivioApribile = false;
    QString motivo;
    try {
        // The archive is opened only as a test: it closes again at the end of the try block.
        const storage::ArchivioEstrazioni prova(applicazione_.PercorsoArchivio);
        archivioApribile = true;
    } catch (const std::exception& e) {
        // Whatever keeps the archive from opening, the user is asked to choose one; an archive that was
        // chosen before and now fails (moved, damaged) is named with the reason.
        if (!applicazione_.PercorsoArchivio.empty()) {
            // With no path configured (the first run) there is nothing to explain, so no reason is
            // added.
            motivo = "\n\n" + Descrizione(e);
        }
    }
    if (!archivioApribile) {
        dialoghi_.messaggio(
            "Attenzione, la prima volta è necessario configurare l'origine dell'archivio\n\n"
            "Configurare l'origine vuol dire scegliere il file delle estrazioni su cui lavorare: "
            "un archivio che c'è già, uno nuovo creato dal file dello storico delle estrazioni, "
            "oppure l'archivio dimostrativo per provare il programma." +
                motivo,
            "Selezionare Archivio", platform::Icona::Esclamazione);
        // This runs before show(), so on the first run the choice dialogs appear before the
        // window.
        SelezioneArchivio();
    }
    show();
    try {
        // A failure here is only reported; the window stays open and usable.
        applicazione_.ImpostaIniziali();
    } catch (const std::exception& e) {
        dialoghi_.messaggio("Attenzione, non è stato possibile leggere i parametri del programma.\n" +
                                Descrizione(e),
                            "Anomalia", platform::Icona::Critica);
    }
}

void Inizio::SelezioneArchivio() {
    // While a worker is running, a new choice could start a second one, so the call is ignored.
    if (inLavorazione_) {
        return;
    }
    const auto scelta = dialoghi_.scelta(
        "Scegliere l'archivio delle estrazioni da usare.\n\n"
        "Chi non ha ancora un archivio può crearlo dal file dello storico delle estrazioni (testo con "
        "tabulazioni) o dal file dell'editore a colonne fisse, oppure provare il programma con l'archivio "
        "dimostrativo (numeri casuali).",
        "Selezione archivio",
        {"Apri archivio esistente...", "Crea archivio da file di estrazioni...",
         "Usa archivio dimostrativo"});
    // A cancelled choice dialog changes nothing.
    if (!scelta) {
        return;
    }
    switch (*scelta) {
    case 0:
        ApriArchivioEsistente();
        break;
    case 1:
        CreaDaFile();
        break;
    // Index 2, the third option, is the demonstration archive; any other index also lands here.
    default:
        UsaDimostrativo();
        break;
    }
}

void Inizio::ApriArchivioEsistente() {
    const auto file = dialoghi_.apriFile("Selezione archivio", Percorso(applicazione_.cartellaDati()),
                                         "File di archivio (*.db *.mdb);;Tutti i file (*)");
    if (!file) {
        return;
    }
    // Any file not ending in .mdb, whatever the case, is chosen as it is; only an Access file
    // needs copying.
    if (!file->endsWith(".mdb", Qt::CaseInsensitive)) {
        Scegli(*file);
        return;
    }
    if (dialoghi_.domanda(
            "L'archivio " + *file +
                " è nel formato del vecchio programma (Access) e non può essere usato così com'è.\n"
                "Si vuole copiare le sue estrazioni in un nuovo archivio?",
            "Selezione archivio")) {
        // The proposed name keeps the base name: "Storico.old.MDB" becomes "Storico.old.db" in the
        // data folder.
        CreaArchivio(*file, QFileInfo(*file).completeBaseName() + ".db");
    }
}

bool Inizio::Scegli(const QString& percorso) {
    try {
        applicazione_.ScegliArchivio(percorso.toStdString());
    } catch (const std::exception& e) {
        // Nothing of the choice was kept: the archive in use stays as it was, and the user is told why.
        dialoghi_.messaggio("L'archivio " + percorso +
                                " non è stato scelto: resta in uso l'archivio di prima.\n" + Descrizione(e),
                            "Selezione archivio", platform::Icona::Critica);
        return false;
    }
    lblArchivio_->setText("Database: " + percorso);
    return true;
}

void Inizio::CreaDaFile() {
    const auto sorgente = dialoghi_.apriFile("File delle estrazioni", QDir::homePath(),
                                             "File di estrazioni (*.txt *.mdb);;Tutti i file (*)");
    if (sorgente) {
        // Both text and Access files go through the same reader; "Archivio.db" is only the name
        // the save dialog proposes.
        CreaArchivio(*sorgente, "Archivio.db");
    }
}

void Inizio::CreaArchivio(const QString& sorgente, const QString& nomeProposto) {
    const auto destinazione =
        dialoghi_.salvaFile("Nuovo archivio", Percorso(applicazione_.cartellaDati()) + "/" + nomeProposto,
                            "File di archivio (*.db)");
    if (!destinazione) {
        return;
    }
    QString nuovo = *destinazione;
    // A name typed without the extension gets it: "Prova" becomes "Prova.db", "Prova.DB" stays as
    // it is.
    if (!nuovo.endsWith(".db", Qt::CaseInsensitive)) {
        nuovo += ".db";
    }
    // The results are shared pointers because CreaArchivio returns before the worker ends; the
    // worker fills them and the final lambda reads them on this thread after the thread has
    // finished.
    auto errore = std::make_shared<QString>();
    auto estrazioni = std::make_shared<std::vector<model::RigaEstrazione>>();
    auto vuote = std::make_shared<std::vector<storage::RuotaVuota>>();
    InBackground(
        [sorgente = sorgente.toStdString(), errore, estrazioni, vuote](const auto& progresso) {
            try {
                const std::filesystem::path file(sorgente);
                *estrazioni = storage::LeggiFileEstrazioni(
                    file, [&](int v, int m) { progresso(500 * v / std::max(m, 1), 1000); });
                // Wheels empty between full draws are looked for only in Access archives.
                if (storage::FileArchivioMdb(file)) {
                    *vuote = storage::RuoteVuoteFraPiene(*estrazioni);
                }
            } catch (const std::exception& e) {
                *errore = Descrizione(e);
            }
        },
        [this, sorgente, nuovo, errore, estrazioni, vuote] {
            // This runs on the window's thread once the worker thread has finished, so the dialogs
            // are allowed here.
            if (!errore->isEmpty()) {
                dialoghi_.messaggio("L'archivio non è stato creato.\n" + *errore, "Avviso",
                                    platform::Icona::Critica);
                return;
            }
            // An old Access archive may have lost a wheel in a damaged record: the user decides.
            if (!vuote->empty() &&
                !dialoghi_.domanda(
                    QString("Nell'archivio %1 %2: %3.\n"
                            "L'archivio può essere danneggiato. Copiare comunque le estrazioni così come "
                            "sono?")
                        .arg(sorgente,
                             vuote->size() == 1 ? QString("una ruota è vuota fra estrazioni che la hanno")
                                                : QString("%1 ruote sono vuote fra estrazioni che le hanno")
                                                      .arg(vuote->size()),
                             QString::fromStdString(storage::DescriviRuoteVuote(*vuote))),
                    "Selezione archivio")) {
                return;
            }
            // This starts a second InBackground from inside `fine`, so inLavorazione_ is true
            // again and creazioneTerminata waits for the write to end.
            ScriviArchivio(nuovo, estrazioni);
        });
}

void Inizio::ScriviArchivio(const QString& nuovo,
                            std::shared_ptr<const std::vector<model::RigaEstrazione>> estrazioni) {
    auto errore = std::make_shared<QString>();
    InBackground(
        [nuovo = nuovo.toStdString(), estrazioni, errore,
         registro = storage::RegistroProvvisori(applicazione_.cartellaDati())](const auto& progresso) {
            try {
                storage::ArchivioEstrazioni::Crea(
                    nuovo, *estrazioni, false,
                    [&](int v, int m) { progresso(500 + 500 * v / std::max(m, 1), 1000); }, registro);
            } catch (const std::exception& e) {
                *errore = Descrizione(e);
            }
        },
        [this, nuovo, errore, estrazioni] {
            if (!errore->isEmpty()) {
                dialoghi_.messaggio("L'archivio non è stato creato.\n" + *errore, "Avviso",
                                    platform::Icona::Critica);
                return;
            }
            // The count is the number of rows read from the source, all of which were handed to
            // Crea.
            dialoghi_.messaggio(QString("Archivio creato con %1 estrazioni.").arg(estrazioni->size()),
                                "Selezione archivio", platform::Icona::Informazione);
            // The start-up check is offered only when the new archive was really made the one in
            // use.
            if (Scegli(nuovo)) {
                ChiediControlloAvvio();
            }
        });
}

void Inizio::ChiediControlloAvvio() {
    auto& programma = applicazione_.programma();
    // Any stored answer, yes or no, means the question is not asked again.
    if (maintenance::LeggiControlloAvvio(programma) != maintenance::ControlloAvvio::MaiChiesto) {
        return;
    }
    const bool acceso = dialoghi_.domanda(
        QString("Controllare gli aggiornamenti all'avvio?\n\n"
                "Quando è uscita un'estrazione che l'archivio non ha, all'avvio il programma guarda "
                "l'archivio ufficiale delle estrazioni, senza fermarsi, e dice quante estrazioni nuove ci "
                "sono: le aggiunge solo quando glielo si chiede.\n\n"
                "La scelta si può cambiare in Gestione archivio, scheda Salvataggi."),
        "Aggiornamenti");
    try {
        maintenance::ScriviControlloAvvio(programma, acceso);
    } catch (const std::exception& e) {
        dialoghi_.messaggio("La scelta non è stata memorizzata.\n" + Descrizione(e), "Aggiornamenti",
                            platform::Icona::Critica);
    }
}

void Inizio::UsaDimostrativo() {
    // The demo archive lives in the data folder and is reused once it exists.
    const auto demo = applicazione_.cartellaDati() / "Dimostrazione.db";
    std::error_code errore;
    // The error_code overload turns a filesystem error into "does not exist", so the code tries to
    // create the file instead of throwing.
    if (std::filesystem::exists(demo, errore)) {
        Scegli(Percorso(demo));
        return;
    }
    auto fallito = std::make_shared<QString>();
    InBackground(
        [demo, fallito](const auto&) {
            try {
                storage::CreaArchivioDemo(demo);
            } catch (const std::exception& e) {
                *fallito = Descrizione(e);
            }
        },
        [this, demo, fallito] {
            if (!fallito->isEmpty()) {
                dialoghi_.messaggio("L'archivio dimostrativo non è stato creato.\n" + *fallito, "Avviso",
                                    platform::Icona::Critica);
                return;
            }
            Scegli(Percorso(demo));
        });
}

void Inizio::InBackground(std::function<void(const std::function<void(int, int)>&)> lavoro,
                          std::function<void()> fine) {
    // The flag and the buttons are set before the thread starts, so no click can land between the
    // two.
    inLavorazione_ = true;
    ImpostaPulsanti(false);
    pb1_->setRange(0, 0);
    // Queued updates may arrive after the bar is gone; the QPointer lets them see that and do
    // nothing.
    QPointer<QProgressBar> barra = pb1_;
    auto progresso = [barra](int valore, int massimo) {
        // progress is called on the worker thread; the queued invokeMethod runs the update on the
        // bar's thread, the only thread allowed to touch widgets.
        QMetaObject::invokeMethod(
            barra,
            [barra, valore, massimo] {
                if (barra) {
                    barra->setRange(0, massimo);
                    barra->setValue(valore);
                }
            },
            Qt::QueuedConnection);
    };
    // QThread::create wraps the lambda; the thread object is freed with deleteLater once it has
    // finished.
    QThread* lavoratore = QThread::create([lavoro = std::move(lavoro), progresso] { lavoro(progresso); });
    // With this as the context object, the handler runs on the window's thread and is dropped if
    // the window is destroyed first.
    connect(lavoratore, &QThread::finished, this, [this, lavoratore, fine = std::move(fine)] {
        lavoratore->deleteLater();
        inLavorazione_ = false;
        ImpostaPulsanti(true);
        // Range 0–1 at value 0 leaves an empty bar instead of the busy animation.
        pb1_->setRange(0, 1);
        pb1_->setValue(0);
        fine();
        if (!inLavorazione_) { // unless `fine` handed on more work
            emit creazioneTerminata();
        }
    });
    lavoratore->start();
}

void Inizio::ImpostaPulsanti(bool attivi) {
    // Only selection and PROCEDI are blocked; FINE and Guida stay usable during background work.
    selezione_->setEnabled(attivi);
    procedi_->setEnabled(attivi);
}

void Inizio::Procedi() {
    if (inLavorazione_) {
        return;
    }
    try {
        applicazione_.CaricaArchivio([this](int valore, int massimo) {
            pb1_->setRange(0, massimo);
            pb1_->setValue(valore);
        });
    } catch (const std::exception&) {
        // The exception itself is not examined: an empty archive is recognised by opening the file
        // again.
        if (ArchivioVuoto()) {
            RiempiArchivioVuoto();
            return;
        }
        dialoghi_.messaggio(TestoAvviso, "Avviso", platform::Icona::Critica);
        return;
    }
    // A damaged archive is opened to be read: the user learns it now, and every write is refused later.
    if (!applicazione_.DanniArchivio().empty()) {
        // A non-empty text from DanniArchivio means damage was found; loading still succeeded, so
        // the program goes on.
        dialoghi_.messaggio(QString::fromStdString(applicazione_.DanniArchivio()), "Archivio danneggiato",
                            platform::Icona::Critica);
    }
    // An archive window still filling the archive gives way to the main window's own.
    if (gestione_) {
        // Disconnecting first keeps the window's destroyed handler from calling Procedi a second
        // time.
        gestione_->disconnect(this);
        gestione_->close();
    }
    // The main window opens before this one closes.
    apriPrincipale_();
    close();
}

bool Inizio::ArchivioVuoto() const {
    try {
        // Any exception counts as "not empty", so an archive that cannot be opened gets the
        // generic warning.
        return storage::ArchivioEstrazioni(applicazione_.PercorsoArchivio).NumeroEstrazioni() == 0;
    } catch (const std::exception&) {
        return false;
    }
}

void Inizio::RiempiArchivioVuoto() {
    // A second PROCEDI while the archive window is open only brings that window to the front.
    if (gestione_) {
        gestione_->raise();
        gestione_->activateWindow();
        return;
    }
    dialoghi_.messaggio(
        "L'archivio " + QString::fromStdString(applicazione_.PercorsoArchivio) +
            " è vuoto: non contiene ancora nessuna estrazione.\n\nSi apre la finestra dell'archivio per "
            "riempirlo: scrivere un'estrazione nelle caselle e salvarla, oppure caricare le estrazioni dalla "
            "scheda Aggiornamenti (da internet o da un file). Chiudendo la finestra dell'archivio, se "
            "contiene estrazioni, il programma prosegue.",
        "Archivio vuoto", platform::Icona::Informazione);
    // The archive window works on the archive in memory: here an empty one, until the first write reloads
    // it from the file.
    applicazione_.SostituisciArchivio(std::make_unique<model::Archivio>());
    // The archive window shares this window's progress bar and archive notifier.
    auto* gestione = new maintenance::GestioneArchivio(applicazione_, dialoghi_, guida_, *pb1_, *avviso_);
    // Closing the window destroys it, which clears gestione_ and fires the destroyed handler
    // below.
    gestione->setAttribute(Qt::WA_DeleteOnClose);
    gestione_ = gestione;
    connect(gestione, &QObject::destroyed, this, [this] {
        // With draws in the in-memory archive, Procedi runs again and loads the archive from the
        // file; otherwise the empty in-memory archive is dropped.
        if (applicazione_.HaArchivio() && applicazione_.archivio().NumeroEstrazioni > 0) {
            Procedi();
        } else {
            applicazione_.SostituisciArchivio(nullptr);
        }
    });
    gestione->show();
    gestione->raise();
    gestione->activateWindow();
}

} // namespace app
