/*
 * Runs the desktop program's start: it removes abandoned provisional files, opens the session and
 * then the start-up window, whose callback later makes the main window. Avvio owns the session,
 * the start-up window and its window memory. The main window deletes itself on close and is
 * tracked through a QPointer, so a closed one reads as null.
 */
#include "app/Avvio.h"

#include "app/Container.h"
#include "app/Inizio.h"
#include "platform/Dialoghi.h"
#include "platform/MemoriaFinestre.h"
#include "session/Applicazione.h"
#include "storage/DescrizioneErrori.h"
#include "storage/FileProvvisorio.h"

namespace app {

Avvio::Avvio(platform::Dialoghi& dialoghi, platform::Guida& guida) : dialoghi_(dialoghi), guida_(guida) {}

Avvio::~Avvio() {
    // principale_ is already null once the window has closed and deleted itself, and deleting null
    // does nothing.
    delete principale_.data();
}

Container* Avvio::principale() const {
    return principale_;
}

int Avvio::Avvia(const std::filesystem::path& cartellaDati,
                 const std::optional<std::filesystem::path>& archivio) {
    // The provisional files of runs that were killed go first.
    storage::RimuoviProvvisoriAbbandonati(cartellaDati);
    try {
        applicazione_ = std::make_unique<session::Applicazione>(cartellaDati, archivio);
    } catch (const std::exception& e) {
        dialoghi_.messaggio(QString::fromStdString(storage::DescriviEccezione(e)) +
                                "\nIl programma non può continuare.",
                            "Numerario", platform::Icona::Critica);
        return 2;
    }
    // Runs on each "PROCEDI" and makes a new Container each time. Its change-archive action brings
    // this start-up window back.
    inizio_ = std::make_unique<Inizio>(*applicazione_, dialoghi_, guida_, [this] {
        principale_ = new Container(*applicazione_, dialoghi_, guida_);
        principale_->setAttribute(Qt::WA_DeleteOnClose);
        principale_->setCambioArchivio([this] { TornaAllAvvio(); });
        principale_->show();
    });
    memoria_ = std::make_unique<platform::MemoriaFinestre>(
        platform::MemoriaFinestre::FileDelProgramma(applicazione_->cartellaDati()));
    memoria_->segui(*inizio_);
    inizio_->Apertura();
    return 0;
}

void Avvio::TornaAllAvvio() {
    // The start-up window shows before the main window closes, so the program never has no window.
    inizio_->show();
    inizio_->raise();
    inizio_->activateWindow();
    if (principale_) {
        principale_->close();
    }
    inizio_->SelezioneArchivio();
}

} // namespace app
