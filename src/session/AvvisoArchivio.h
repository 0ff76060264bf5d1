#pragma once

#include <QObject>

namespace session {

// Tells the windows that the archive in memory was replaced by a new one after a write, so that what they
// show of it (labels, lists, bar maxima) can be refreshed. One lives in the main window, which hands it to
// the windows it opens; the archive window announces every successful reload.
class AvvisoArchivio : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void annuncia() { emit archivioSostituito(); }

signals:
    // Emitted after Applicazione::archivio() has become the new archive.
    void archivioSostituito();
};

} // namespace session
