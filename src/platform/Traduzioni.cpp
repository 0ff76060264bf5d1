#include "platform/Traduzioni.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

bool CaricaTraduzioni(QCoreApplication& applicazione) {
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    // Names of file types and dates in the file dialogs follow the default locale. The program's own
    // numbers and dates never go through a locale.
    QLocale::setDefault(italiano);
    auto* traduttore = new QTranslator(&applicazione);
    // "qt" is the catalogue that brings in qtbase and the other modules' texts.
    if (!traduttore->load(italiano, "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduttore;
        return false;
    }
    QCoreApplication::installTranslator(traduttore);
    return true;
}

} // namespace platform
