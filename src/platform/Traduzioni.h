#pragma once

class QCoreApplication;

namespace platform {

// Installs Qt's own Italian translations (package qt6-translations-l10n) and makes Italian the default
// locale, so that the standard dialogs and buttons of Qt ("Annulla", "Apri", "Nome del file:", "Cartella")
// speak Italian whatever the system language. False when the translations are not installed: the program
// then runs with Qt's English texts.
bool CaricaTraduzioni(QCoreApplication& applicazione);

} // namespace platform
