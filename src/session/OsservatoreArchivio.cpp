/*
 * Watches the archive file and reloads the archive when another writer has changed it. A
 * QFileSystemWatcher reports changes, and a single-shot timer absorbs a burst of them into one
 * check. The path is fileChanged, then FileCambiato (re-watch the path and restart the timer),
 * then Controlla (wait while a modal dialog is open), then RicaricaSeCambiato. That last step asks
 * Applicazione whether the disk differs, skips a file whose reload already failed, reloads and
 * announces through AvvisoArchivio. fallita_ is the only state kept between checks.
 */
#include "session/OsservatoreArchivio.h"

#include "platform/Dialoghi.h"
#include "session/Applicazione.h"
#include "session/AvvisoArchivio.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace session {

namespace {

// Every change restarts the timer, so the check runs 300 ms after the last change of a burst.
constexpr int AttesaMs = 300;

QString Percorso(const Applicazione& applicazione) {
    return QString::fromStdString(applicazione.PercorsoArchivio);
}

} // namespace

OsservatoreArchivio::OsservatoreArchivio(Applicazione& applicazione, AvvisoArchivio& avviso,
                                         platform::Dialoghi& dialoghi, QObject* genitore)
    : QObject(genitore), applicazione_(applicazione), avviso_(avviso), dialoghi_(dialoghi),
      osservatore_(new QFileSystemWatcher(this)), attesa_(new QTimer(this)) {
    attesa_->setSingleShot(true);
    attesa_->setInterval(AttesaMs);
    connect(attesa_, &QTimer::timeout, this, &OsservatoreArchivio::Controlla);
    connect(osservatore_, &QFileSystemWatcher::fileChanged, this, &OsservatoreArchivio::FileCambiato);
    // With no archive path nothing is watched, so FileCambiato and Controlla never run.
    // RicaricaSeCambiato can still be called directly.
    if (!applicazione_.PercorsoArchivio.empty()) {
        osservatore_->addPath(Percorso(applicazione_));
    }
}

void OsservatoreArchivio::FileCambiato() {
    // A file replaced by another under the same name is no longer watched: the new one is.
    const QString percorso = Percorso(applicazione_);
    // The path is re-added only when the watcher has dropped it and a file is there again; this
    // avoids adding it twice.
    if (!osservatore_->files().contains(percorso) && QFileInfo::exists(percorso)) {
        osservatore_->addPath(percorso);
    }
    attesa_->start();
}

void OsservatoreArchivio::Controlla() {
    // Not under an open dialog: the window behind it may be halfway through a write of its own, which it
    // reloads itself once the dialog closes.
    if (QApplication::activeModalWidget() != nullptr) {
        // The check is postponed by another full interval, and again for as long as a modal widget
        // stays active.
        attesa_->start();
        return;
    }
    RicaricaSeCambiato();
}

bool OsservatoreArchivio::RicaricaSeCambiato() {
    if (!applicazione_.ArchivioCambiatoSulDisco()) {
        return false;
    }
    const auto firma = storage::ArchivioEstrazioni::FirmaDelFile(applicazione_.PercorsoArchivio);
    // A file that has not changed since its reload failed is neither reloaded nor reported again.
    // The comparison uses the size, the write time and SQLite's change counter.
    if (firma == fallita_) {
        return false;
    }
    try {
        applicazione_.CaricaArchivioExNovo();
    } catch (const std::exception& e) {
        // The signature is recorded before the message is shown, so change events that arrive
        // while the dialog is open hit the check above.
        fallita_ = firma;
        dialoghi_.messaggio(
            QStringLiteral("L'archivio %1 è stato modificato da un altro programma, ma non è stato possibile "
                           "ricaricarlo:\n%2\n\nI calcoli continuano sull'archivio di prima della modifica.")
                .arg(Percorso(applicazione_), QString::fromUtf8(e.what())),
            QStringLiteral("Anomalia"), platform::Icona::Critica);
        return false;
    }
    // Cleared after a success, so that any later failure is reported, even for a file that failed
    // before.
    fallita_ = {};
    avviso_.annuncia();
    return true;
}

} // namespace session
