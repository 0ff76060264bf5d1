/*
 * Runs one download at a time on a QThread made for each transfer, and brings its progress and
 * result back to this object's thread as signals. avvia clears the result fields and starts the
 * worker. QThread::finished leads to concluso, which deletes the thread and emits terminato. The
 * atomic flag annulla_ is how annulla and the destructor reach the worker.
 */
#include "platform/Trasferimento.h"

#include <QThread>

namespace platform {

Trasferimento::Trasferimento(QObject* genitore) : QObject(genitore) {}

Trasferimento::~Trasferimento() {
    if (lavoratore_ != nullptr) {
        annulla_ = true;
        // The flag is set and the thread waited for before the members the worker writes are
        // destroyed.
        lavoratore_->wait();
        delete lavoratore_;
    }
}

bool Trasferimento::scaricaTesto(const QString& indirizzo) {
    // The address becomes a std::string on the calling thread, and the lambda holds it by value
    // for the worker.
    return avvia([indirizzo = indirizzo.toStdString()](const OpzioniTrasferimento& opzioni) {
        return ScaricaTesto(indirizzo, opzioni);
    });
}

bool Trasferimento::scaricaFile(const QString& indirizzo, const QString& destinazione) {
    return avvia([indirizzo = indirizzo.toStdString(),
                  destinazione = std::filesystem::path(destinazione.toStdString())](
                     const OpzioniTrasferimento& opzioni) {
        ScaricaFile(indirizzo, destinazione, opzioni);
        return std::string();
    });
}

void Trasferimento::annulla() {
    annulla_ = true;
}

bool Trasferimento::avvia(std::function<std::string(const OpzioniTrasferimento&)> lavoro) {
    if (lavoratore_ != nullptr) {
        return false;
    }
    // The results are cleared before the thread starts. Nothing else writes them until concluso
    // runs.
    annulla_ = false;
    testo_.clear();
    errore_.clear();
    riuscito_ = false;
    annullato_ = false;
    OpzioniTrasferimento opzioni = opzioni_;
    opzioni.annulla = &annulla_;
    // The worker is waited for before this object goes, so `this` outlives every call below.
    opzioni.progresso = [this](std::int64_t ricevuti, std::int64_t totale) {
        // Progress is reported on the worker thread. A queued call on `this` emits avanzamento on
        // this object's thread instead.
        QMetaObject::invokeMethod(
            this, [this, ricevuti, totale] { emit avanzamento(ricevuti, totale); }, Qt::QueuedConnection);
    };
    lavoratore_ = QThread::create([this, lavoro = std::move(lavoro), opzioni = std::move(opzioni)] {
        try {
            testo_ = lavoro(opzioni);
            riuscito_ = true;
        } catch (const ErroreTrasferimento& e) {
            errore_ = e.what();
            annullato_ = e.tipo() == ErroreTrasferimento::Tipo::Annullato;
        } catch (const std::exception&) {
            errore_ = "Trasferimento non riuscito.";
        }
    });
    connect(lavoratore_, &QThread::finished, this, &Trasferimento::concluso);
    lavoratore_->start();
    return true;
}

void Trasferimento::concluso() {
    // wait makes sure the thread has fully stopped before it is deleted. lavoratore_ is nulled
    // before terminato is emitted, so a slot connected to it can start the next transfer.
    lavoratore_->wait();
    delete lavoratore_;
    lavoratore_ = nullptr;
    emit terminato(riuscito_, QString::fromStdString(errore_));
}

} // namespace platform
