#pragma once

#include <QPointer>

#include <filesystem>
#include <memory>
#include <optional>

namespace platform {
class Dialoghi;
class Guida;
class MemoriaFinestre;
} // namespace platform

namespace session {
class Applicazione;
} // namespace session

namespace app {

class Container;
class Inizio;

// The start of the desktop program: the program database, then the start-up window, then the main window
// once the archive is loaded. Every failure becomes a message; none ends the program by surprise.
class Avvio {
public:
    Avvio(platform::Dialoghi& dialoghi, platform::Guida& guida);
    ~Avvio();
    Avvio(const Avvio&) = delete;
    Avvio& operator=(const Avvio&) = delete;

    // Opens the program database of `cartellaDati` and the start-up window, with `archivio` (when given)
    // in place of the stored archive for this run. Returns 0 when the window is open; when the program
    // cannot start, shows why and returns the exit status (2: the program database cannot be opened).
    int Avvia(const std::filesystem::path& cartellaDati,
              const std::optional<std::filesystem::path>& archivio);

    session::Applicazione* applicazione() const { return applicazione_.get(); }
    Inizio* inizio() const { return inizio_.get(); }
    // The main window, once "PROCEDI" has opened it.
    Container* principale() const;

private:
    // "Cambia archivio…" of the main window: back to the start-up window, asked for an archive.
    void TornaAllAvvio();

    platform::Dialoghi& dialoghi_;
    platform::Guida& guida_;
    std::unique_ptr<session::Applicazione> applicazione_;
    std::unique_ptr<Inizio> inizio_;
    std::unique_ptr<platform::MemoriaFinestre> memoria_; // the start-up window's size and place
    QPointer<Container> principale_;
};

} // namespace app
