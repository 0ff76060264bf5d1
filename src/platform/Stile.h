#pragma once

#include <QString>

class QFrame;
class QGridLayout;
class QLabel;
class QVariant;
class QVBoxLayout;
class QWidget;

namespace platform {

// The look the tool windows share: a light background, white framed panels ("Riquadro"), calm buttons,
// labels by class ("Titolo", "Didascalia", "Valore", "Intervallo") and a blue main button
// (class "Principale"). `finestra` is the object name of the window it is set on.
QString FoglioStrumento(const QString& finestra);

// The panels, the labels by class ("Titolo", "Didascalia", "Valore", "Intervallo") and the tool buttons of
// the number search and the ranking windows.
inline constexpr const char* FoglioPannelli =
    "QFrame#Riquadro { background: #ffffff; border: 1px solid #d5dce5; border-radius: 8px; }"
    "QLabel.Titolo { font-weight: 600; color: #1f3b63; }"
    "QLabel.Didascalia { color: #5a6678; }"
    "QLabel.Valore { font-weight: 600; color: #1f3b63; background: #eef3fa; border: 1px solid #d5dce5;"
    " border-radius: 4px; padding: 2px 6px; min-width: 48px; qproperty-alignment: AlignCenter; }"
    "QLabel.Intervallo { font-family: monospace; color: #1f3b63; background: #eef3fa;"
    " border: 1px solid #d5dce5; border-radius: 4px; padding: 2px 8px; min-width: 150px; }"
    "QToolButton { border: 1px solid #c3ccd8; border-radius: 4px; background: #ffffff; padding: 2px; }"
    "QToolButton:hover { background: #eaf1fb; border-color: #3b73b9; }"
    "QToolButton:pressed { background: #d6e4f5; }";

// Tab pages on a white pane, the tabs rounded on top, the chosen one white and bold.
inline constexpr const char* FoglioSchede =
    "QTabWidget::pane { border: 1px solid #d5dce5; border-radius: 6px; background: #ffffff; top: -1px; }"
    "QTabBar::tab { padding: 6px 18px; border: 1px solid #d5dce5; border-bottom: none; background: #e9edf3;"
    " border-top-left-radius: 6px; border-top-right-radius: 6px; margin-right: 2px; color: #3a4656; }"
    "QTabBar::tab:selected { background: #ffffff; color: #1f3b63; font-weight: 600; }";

// A white framed panel.
QFrame* Riquadro();
// The grid of the choices laid out in a panel, with the margins and the spacing every window gives it.
QGridLayout* GrigliaDelRiquadro(QFrame& riquadro, int spaziaturaVerticale = 8);
// A column of widgets in a panel, with the same margins.
QVBoxLayout* ColonnaDelRiquadro(QFrame& riquadro, int spaziatura = 6);
// A label of one of the classes of the sheet, named `nome` when given.
QLabel* Etichetta(const QString& testo, const char* classe, const char* nome = nullptr);
// The summary line under a window's choices ("LblRiepilogo", wrapped), and the rules of the window's sheet
// that show it, red and bold when it gives the reason why nothing was computed.
QLabel* EtichettaRiepilogo();
inline constexpr const char* FoglioRiepilogo =
    "QLabel#LblRiepilogo { color: #3a4656; padding: 2px 2px; }"
    "QLabel#LblRiepilogo[errore=\"true\"] { color: #b3261e; font-weight: 600; }";
// Sets the property `nome` that the window's sheet reads on `w`, and applies the sheet again when the value
// changed.
void SegnaProprieta(QWidget& w, const char* nome, const QVariant& valore);
// Writes the summary line; its property "errore" tells the window's sheet to show a reason why nothing was
// computed.
void ScriviRiepilogo(QLabel& riepilogo, const QString& testo, bool errore);

} // namespace platform
