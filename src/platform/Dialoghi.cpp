/*
 * Implements the two Dialoghi forms. DialoghiQt builds modal Qt boxes over genitore_, maps Icona
 * onto Qt icons and uses the application's name for an empty title. DialoghiScriptati records each
 * box in mostrati_ and takes answers from risposte_ through prossima. A test must therefore queue
 * answers in the same order the code shows the boxes. Messages take no answer from the queue.
 */
#include "platform/Dialoghi.h"
#include "platform/DialoghiScriptati.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <stdexcept>

namespace platform {

namespace {

// Icona::Nessuna breaks out of the switch to QMessageBox::NoIcon.
QMessageBox::Icon IconaQt(Icona icona) {
    switch (icona) {
    case Icona::Informazione:
        return QMessageBox::Information;
    case Icona::Esclamazione:
        return QMessageBox::Warning;
    case Icona::Critica:
        return QMessageBox::Critical;
    case Icona::Domanda:
        return QMessageBox::Question;
    case Icona::Nessuna:
        break;
    }
    return QMessageBox::NoIcon;
}

QString Titolo(const QString& titolo) { return titolo.isEmpty() ? QApplication::applicationName() : titolo; }

} // namespace

void DialoghiQt::messaggio(const QString& testo, const QString& titolo, Icona icona) {
    // exec blocks until the box closes; its result is not needed with a single OK button.
    QMessageBox box(IconaQt(icona), Titolo(titolo), testo, QMessageBox::Ok, genitore_);
    box.exec();
}

bool DialoghiQt::domanda(const QString& testo, const QString& titolo, Icona icona) {
    QMessageBox box(IconaQt(icona), Titolo(titolo), testo, QMessageBox::Yes | QMessageBox::No, genitore_);
    // Qt's standard Yes/No buttons are relabelled in Italian. Only a click on Yes returns true;
    // any other way of closing the box counts as false.
    box.button(QMessageBox::Yes)->setText("Sì");
    box.button(QMessageBox::No)->setText("No");
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> DialoghiQt::inserimento(const QString& prompt, const QString& titolo,
                                               const QString& predefinito) {
    bool ok = false;
    // ok is false on cancel. An accepted empty text still returns an empty QString, unlike a
    // cancel, which returns nullopt.
    const QString testo = QInputDialog::getText(genitore_, Titolo(titolo), prompt, QLineEdit::Normal, predefinito, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return testo;
}

std::optional<QString> DialoghiQt::apriFile(const QString& titolo, const QString& cartella, const QString& filtro) {
    const QString scelto = QFileDialog::getOpenFileName(genitore_, Titolo(titolo), cartella, filtro);
    // The file dialog returns an empty name when cancelled, which becomes nullopt.
    if (scelto.isEmpty()) {
        return std::nullopt;
    }
    return scelto;
}

std::optional<QString> DialoghiQt::salvaFile(const QString& titolo, const QString& percorso, const QString& filtro) {
    const QString scelto = QFileDialog::getSaveFileName(genitore_, Titolo(titolo), percorso, filtro);
    if (scelto.isEmpty()) {
        return std::nullopt;
    }
    return scelto;
}

std::optional<int> DialoghiQt::scelta(const QString& testo, const QString& titolo, const QStringList& opzioni,
                                      Icona icona) {
    // NoButton leaves only the buttons added below.
    QMessageBox box(IconaQt(icona), Titolo(titolo), testo, QMessageBox::NoButton, genitore_);
    QList<QAbstractButton*> pulsanti;
    for (const QString& opzione : opzioni) {
        // Buttons are appended in option order, so a button's index in pulsanti equals its
        // option's index.
        pulsanti.push_back(box.addButton(opzione, QMessageBox::AcceptRole));
    }
    // "Annulla" is not stored in pulsanti. If it is clicked, or the box closes without a click,
    // indexOf gives -1 and the result is nullopt.
    box.addButton("Annulla", QMessageBox::RejectRole);
    box.exec();
    // indexOf returns a qsizetype, so the result is narrowed to int.
    const int indice = static_cast<int>(pulsanti.indexOf(box.clickedButton()));
    if (indice < 0) {
        return std::nullopt;
    }
    return indice;
}

// Copies only the boxes of kind Messaggio, keeping their order of showing.
std::vector<DialoghiScriptati::Mostrato> DialoghiScriptati::messaggi() const {
    std::vector<Mostrato> soloMessaggi;
    for (const auto& m : mostrati_) {
        if (m.tipo == Mostrato::Tipo::Messaggio) {
            soloMessaggi.push_back(m);
        }
    }
    return soloMessaggi;
}

template <typename T>
T DialoghiScriptati::prossima(const Mostrato& mostrato) {
    // The box is recorded before the check, so a throwing test still finds it in mostrati_.
    mostrati_.push_back(mostrato);
    // The call throws when the queue is empty or its front answer is of another kind; a mismatched
    // answer stays queued.
    if (risposte_.empty() || !std::holds_alternative<T>(risposte_.front())) {
        throw std::logic_error("finestra di dialogo inattesa: " + mostrato.titolo.toStdString() + " - " +
                               mostrato.testo.toStdString());
    }
    T risposta = std::get<T>(risposte_.front());
    risposte_.pop_front();
    return risposta;
}

void DialoghiScriptati::messaggio(const QString& testo, const QString& titolo, Icona icona) {
    // Only records the box and consumes no queued answer.
    mostrati_.push_back({Mostrato::Tipo::Messaggio, testo, titolo, icona, {}, {}});
}

bool DialoghiScriptati::domanda(const QString& testo, const QString& titolo, Icona icona) {
    return prossima<bool>({Mostrato::Tipo::Domanda, testo, titolo, icona, {}, {}});
}

std::optional<QString> DialoghiScriptati::inserimento(const QString& prompt, const QString& titolo, const QString&) {
    // The default text is ignored. The prompt is stored in the testo field.
    return prossima<Testo>({Mostrato::Tipo::Inserimento, prompt, titolo, Icona::Nessuna, {}, {}}).valore;
}

std::optional<QString> DialoghiScriptati::apriFile(const QString& titolo, const QString& cartella,
                                                   const QString& filtro) {
    // The filter is stored in testo and the proposed folder in percorso; salvaFile does the same
    // with the proposed file.
    return prossima<File>({Mostrato::Tipo::ApriFile, filtro, titolo, Icona::Nessuna, cartella, {}}).valore;
}

std::optional<QString> DialoghiScriptati::salvaFile(const QString& titolo, const QString& percorso,
                                                    const QString& filtro) {
    return prossima<File>({Mostrato::Tipo::SalvaFile, filtro, titolo, Icona::Nessuna, percorso, {}}).valore;
}

std::optional<int> DialoghiScriptati::scelta(const QString& testo, const QString& titolo,
                                             const QStringList& opzioni, Icona icona) {
    // The options are recorded so a test can check the buttons offered.
    return prossima<Scelta>({Mostrato::Tipo::Scelta, testo, titolo, icona, {}, opzioni}).valore;
}

} // namespace platform
