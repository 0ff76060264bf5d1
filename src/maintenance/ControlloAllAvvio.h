#pragma once

#include "maintenance/AggiornamentoArchivio.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

class QThread;

namespace session {
class Applicazione;
} // namespace session

namespace maintenance {

// The check of the official archive at start, when the user wants it and a draw is due: downloaded and
// compared on a worker thread, never blocking the window or asking anything; it writes nothing. What it
// found waits here until the user asks for the update (AggiornaNuove).
class ControlloAllAvvio : public QObject {
    Q_OBJECT
public:
    using Orologio = std::function<std::chrono::sys_seconds()>;

    explicit ControlloAllAvvio(session::Applicazione& applicazione, QObject* genitore = nullptr);
    // A check still running is cancelled and waited for.
    ~ControlloAllAvvio() override;

    // The time the due draw is reckoned from (the system clock unless set) and how the transfer runs.
    void setOrologio(Orologio orologio) { orologio_ = std::move(orologio); }
    void setOpzioni(const platform::OpzioniTrasferimento& opzioni) { opzioni_ = opzioni; }

    // Starts the check when the setting is on and a draw of the calendar came out after the archive's last;
    // true when it started.
    bool Avvia();
    bool inCorso() const { return lavoratore_ != nullptr; }

    // The draws of the last check that the archive lacks.
    int nuove() const;
    // Their dates, in order.
    std::vector<std::string> dateNuove() const;
    // Writes them in one transaction and reloads the archive in memory (Aggiornamento); the check is then
    // spent. Throws model::Errore as Aggiornamento does.
    EsitoAggiornamento AggiornaNuove();

signals:
    // The check is over: `nuove` draws to add (0 when the archive is current).
    void terminato(int nuove);
    // The check did not succeed (offline, refused): why, in one sentence. Nothing was written.
    void fallito(const QString& motivo);

private:
    void Concluso();

    session::Applicazione& applicazione_;
    Orologio orologio_;
    platform::OpzioniTrasferimento opzioni_;
    std::atomic<bool> annulla_{false};
    QThread* lavoratore_ = nullptr;
    // Filled by the worker, read here once it has finished.
    std::shared_ptr<Controllo> risultato_;
    std::shared_ptr<std::string> errore_;
    Controllo controllo_;
};

} // namespace maintenance
