#pragma once

#include <QSize>
#include <QString>

class QLayout;
class QScreen;
class QVBoxLayout;
class QWidget;

namespace platform {

// What every tool window shares, written once: its frame (name, title, the light background of its style
// sheet, the column its panels go in, with the same margins everywhere), the content that cannot shrink
// held in a scroll area, and an opening size fitted to the screen the window opens on, so that a laptop's
// 1366 × 768 screen shows every window whole.

// Names the window `nome`, titles it and gives it the style sheet `foglio` on its own background; returns
// the column of its panels.
QVBoxLayout* CorniceStrumento(QWidget& finestra, const char* nome, const QString& titolo,
                              const QString& foglio);

// A column of controls that cannot shrink (a board, a grid shown whole) in a scroll area without a frame,
// always as wide as the column: the window can still get shorter and shows a scroll bar beside the column
// rather than laying one control over another.
QWidget* ColonnaScorrevole(QLayout* colonna);

// The room a window's contents may take on a screen: its free area less a title bar and borders.
QSize SpazioFinestra(const QScreen& schermo);

// Resizes the window to `preferita`, within the room of the screen it opens on.
void DimensionaPerLoSchermo(QWidget& finestra, QSize preferita);

} // namespace platform
