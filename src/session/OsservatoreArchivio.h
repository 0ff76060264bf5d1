#pragma once

#include "storage/ArchivioEstrazioni.h"

#include <QObject>

class QFileSystemWatcher;
class QTimer;

namespace platform {
class Dialoghi;
} // namespace platform

namespace session {

class Applicazione;
class AvvisoArchivio;

// Watches the archive file of the run: when another program writes it (numerario-cli aggiorna, a second
// copy of the program), the archive in memory is read again and the windows are told through
// AvvisoArchivio, as after a write of the program's own. The program's own writes are reloaded by the
// program itself: the file is then as it was read, and nothing happens a second time.
class OsservatoreArchivio : public QObject {
    Q_OBJECT
public:
    OsservatoreArchivio(Applicazione& applicazione, AvvisoArchivio& avviso, platform::Dialoghi& dialoghi,
                        QObject* genitore = nullptr);

    // Reads the archive again when the file changed since it was read; true when it did. A reload that
    // fails says why once, and the archive in memory stays the one before.
    bool RicaricaSeCambiato();

private:
    void FileCambiato();
    void Controlla();

    Applicazione& applicazione_;
    AvvisoArchivio& avviso_;
    platform::Dialoghi& dialoghi_;
    QFileSystemWatcher* osservatore_;
    // A write comes as several changes in a row: the file is looked at once they are over.
    QTimer* attesa_;
    // The file as it was when a reload failed: not tried, nor reported, again until it changes.
    storage::ArchivioEstrazioni::Firma fallita_;
};

} // namespace session
