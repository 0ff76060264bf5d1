#pragma once

#include "model/Archivio.h"

#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

namespace platform {
class Dialoghi;
class Guida;
} // namespace platform

namespace session {
class Applicazione;
class AvvisoArchivio;
} // namespace session

namespace app {

// The start-up window: shows the archive in use, lets the user choose, create or try out an archive, and
// on "PROCEDI" loads the archive into memory and opens the main window.
class Inizio : public QWidget {
    Q_OBJECT
public:
    // `apriPrincipale` opens the main window once the archive is loaded.
    Inizio(session::Applicazione& applicazione, platform::Dialoghi& dialoghi, platform::Guida& guida,
           std::function<void()> apriPrincipale, QWidget* genitore = nullptr);
    ~Inizio() override;

    // The opening steps: check the archive in use (asking for one when it cannot be opened), read the
    // parameters, then show the window.
    void Apertura();

    // "SELEZIONE ARCHIVIO": open an existing archive, create one from a draws file, or use the
    // demonstration archive.
    void SelezioneArchivio();
    // "PROCEDI": load the archive and open the main window; "Avviso" on failure. An archive with no draw
    // yet opens the archive window instead, to fill it; once it is closed with draws, PROCEDI goes on.
    void Procedi();

signals:
    // An archive made on the worker thread is ready (or failed); emitted on the window's thread.
    void creazioneTerminata();

private:
    void ApriArchivioEsistente();
    void CreaDaFile();
    // Asks where to write the new archive, then reads `sorgente` on the worker thread; an old Access archive
    // with wheels empty between draws that have them is copied only when the user says so.
    void CreaArchivio(const QString& sorgente, const QString& nomeProposto);
    // Writes the draws read into the new archive `nuovo` on the worker thread, then chooses it.
    void ScriviArchivio(const QString& nuovo,
                        std::shared_ptr<const std::vector<model::RigaEstrazione>> estrazioni);
    void UsaDimostrativo();
    // Once, after the first archive is made: whether to look for new draws at start.
    void ChiediControlloAvvio();
    // Makes `percorso` the archive in use; false, after telling the user why, when it could not be kept.
    bool Scegli(const QString& percorso);
    // Runs `lavoro` on a worker thread with the progress bar moving; `fine` runs here afterwards.
    void InBackground(std::function<void(const std::function<void(int, int)>&)> lavoro,
                      std::function<void()> fine);
    void ImpostaPulsanti(bool attivi);
    // True when the archive in use opens and holds no draw.
    bool ArchivioVuoto() const;
    void RiempiArchivioVuoto();

    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    platform::Guida& guida_;
    std::function<void()> apriPrincipale_;
    QLabel* lblArchivio_;
    QProgressBar* pb1_;
    QPushButton* selezione_;
    QPushButton* procedi_;
    bool inLavorazione_ = false; // an archive is being created on the worker thread
    session::AvvisoArchivio* avviso_;
    QPointer<QWidget> gestione_; // the archive window filling an empty archive
};

} // namespace app
