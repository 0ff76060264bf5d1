#pragma once

// Small builders of the archive window's labels, buttons and frames (their looks come from the window's
// style sheet, through the "class" property and the object names), and the hourglass of a long job.

#include "platform/Stile.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace maintenance {

using platform::Etichetta;
using platform::Riquadro;

inline QPushButton* Pulsante(const QString& testo, const char* nome) {
    auto* p = new QPushButton(testo);
    p->setObjectName(nome);
    return p;
}

// The hourglass pointer while the object lives, or until `rilascia` (before a message box is shown).
class Clessidra {
public:
    Clessidra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Clessidra() { rilascia(); }
    Clessidra(const Clessidra&) = delete;
    Clessidra& operator=(const Clessidra&) = delete;

    void rilascia() {
        if (attiva_) {
            attiva_ = false;
            QApplication::restoreOverrideCursor();
        }
    }

private:
    bool attiva_ = true;
};

} // namespace maintenance
