/*
 * Runs the check at start. Avvia tests the archive, the setting and whether a draw is due, then
 * starts a low-priority thread that downloads, compares and leaves its outcome in two shared
 * objects. Concluso runs in this object's thread when the worker finishes; it turns that outcome
 * into terminato or fallito and keeps the check for nuove, dateNuove and AggiornaNuove. The
 * destructor raises the cancel flag handed to the transfer and waits for the thread.
 */
#include "maintenance/ControlloAllAvvio.h"

#include "model/CalendarioEstrazioni.h"
#include "session/Applicazione.h"

#include <QThread>

namespace maintenance {

ControlloAllAvvio::ControlloAllAvvio(session::Applicazione& applicazione, QObject* genitore)
    : QObject(genitore), applicazione_(applicazione),
      orologio_([] { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }) {}

ControlloAllAvvio::~ControlloAllAvvio() {
    if (lavoratore_ != nullptr) {
        // The worker's transfer options point at annulla_, so the flag is raised before waiting.
        annulla_ = true;
        lavoratore_->wait();
        delete lavoratore_;
    }
}

bool ControlloAllAvvio::Avvia() {
    if (lavoratore_ != nullptr || !applicazione_.HaArchivio() || applicazione_.ArchivioDimostrativo() ||
        LeggiControlloAvvio(applicazione_.programma()) != ControlloAvvio::Acceso) {
        return false;
    }
    const model::Archivio& a = applicazione_.archivio();
    if (a.NumeroEstrazioni == 0 ||
        !model::AggiornamentoDovuto(a.DateEstrazioni[static_cast<std::size_t>(a.NumeroEstrazioni)],
                                    orologio_())) {
        return false;
    }
    std::string indirizzo;
    try {
        indirizzo = IndirizzoAggiornamento(IndirizzoMemorizzato(applicazione_.programma()));
    } catch (const model::Errore& e) {
        emit fallito(QString::fromUtf8(e.what()));
        return false;
    }
    // Shared ownership keeps the results alive for Concluso whatever becomes of the lambda's
    // copies.
    auto risultato = std::make_shared<Controllo>();
    auto errore = std::make_shared<std::string>();
    risultato_ = risultato;
    errore_ = errore;
    platform::OpzioniTrasferimento opzioni = opzioni_;
    opzioni.annulla = &annulla_;
    const std::filesystem::path archivio = applicazione_.PercorsoArchivio;
    // The lambda captures only copies, not `this` or the application, so the worker touches no
    // state of the window.
    lavoratore_ = QThread::create([indirizzo, archivio, opzioni, risultato, errore] {
        try {
            *risultato = ControlloDaInternet(indirizzo, archivio, opzioni);
        } catch (const ErroreAggiornamento& e) {
            *errore = e.causa();
        } catch (const std::exception& e) {
            *errore = e.what();
        }
    });
    // The signal is queued to this object's thread, so Concluso runs outside the worker.
    connect(lavoratore_, &QThread::finished, this, &ControlloAllAvvio::Concluso);
    lavoratore_->start(QThread::LowPriority);
    return true;
}

void ControlloAllAvvio::Concluso() {
    // deleteLater is used because the thread object is the sender of the signal being handled.
    lavoratore_->deleteLater();
    lavoratore_ = nullptr;
    // Success is read as the absence of an error text.
    if (!errore_->empty()) {
        emit fallito(QString::fromStdString(*errore_));
        return;
    }
    controllo_ = std::move(*risultato_);
    emit terminato(nuove());
}

int ControlloAllAvvio::nuove() const {
    return static_cast<int>(
        std::count_if(controllo_.righe.begin(), controllo_.righe.end(),
                      [](const RigaImportazione& r) { return r.stato == StatoRiga::Nuova; }));
}

std::vector<std::string> ControlloAllAvvio::dateNuove() const {
    std::vector<std::string> date;
    for (const RigaImportazione& r : controllo_.righe) {
        if (r.stato == StatoRiga::Nuova) {
            date.push_back(r.estrazione.data);
        }
    }
    return date;
}

EsitoAggiornamento ControlloAllAvvio::AggiornaNuove() {
    const EsitoAggiornamento esito = Aggiornamento(applicazione_, controllo_, false);
    // After the write the check is spent, so nuove gives 0 until another check runs.
    controllo_ = {};
    return esito;
}

} // namespace maintenance
