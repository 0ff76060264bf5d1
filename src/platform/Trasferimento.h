#pragma once

#include "platform/TrasferimentoCurl.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <string>

class QThread;

namespace platform {

// A web or FTP transfer run on a worker thread, so the window that starts it stays responsive: progress
// and the end arrive as signals on the window's thread, and `annulla` stops it at any moment.
class Trasferimento : public QObject {
    Q_OBJECT
public:
    explicit Trasferimento(QObject* genitore = nullptr);
    // A transfer still running is cancelled and waited for.
    ~Trasferimento() override;

    // Limits of the next transfers (time, size); progress and cancel are the object's own.
    OpzioniTrasferimento& opzioni() { return opzioni_; }

    // Start fetching an address as text, or into a file (written whole or not at all); false when a
    // transfer is already running.
    bool scaricaTesto(const QString& indirizzo);
    bool scaricaFile(const QString& indirizzo, const QString& destinazione);
    void annulla();
    bool inCorso() const { return lavoratore_ != nullptr; }

    // The text of the last transfer that ended well with scaricaTesto.
    const std::string& testo() const { return testo_; }
    // Whether the last transfer ended because it was cancelled.
    bool annullato() const { return annullato_; }

signals:
    // Bytes received and the expected total (0 while unknown).
    void avanzamento(qint64 ricevuti, qint64 totale);
    // The transfer is over: `errore` is empty when it succeeded, else the Italian reason.
    void terminato(bool riuscito, const QString& errore);

private:
    bool avvia(std::function<std::string(const OpzioniTrasferimento&)> lavoro);
    void concluso();

    OpzioniTrasferimento opzioni_;
    std::atomic<bool> annulla_{false};
    QThread* lavoratore_ = nullptr;
    // Written by the worker, read after it has finished.
    std::string testo_;
    std::string errore_;
    bool riuscito_ = false;
    bool annullato_ = false;
};

} // namespace platform
