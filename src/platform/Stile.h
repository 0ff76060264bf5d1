#pragma once

#include <QString>

class QFrame;
class QLabel;

namespace platform {

// The look the tool windows share: a light background, white framed panels ("Riquadro"), calm buttons,
// labels by class ("Titolo", "Didascalia", "Valore", "Intervallo") and a blue main button
// (class "Principale"). `finestra` is the object name of the window it is set on.
QString FoglioStrumento(const QString& finestra);

// A white framed panel.
QFrame* Riquadro();
// A label of one of the classes of the sheet, named `nome` when given.
QLabel* Etichetta(const QString& testo, const char* classe, const char* nome = nullptr);

} // namespace platform
