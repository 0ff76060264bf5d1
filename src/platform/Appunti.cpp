/*
 * Puts a text or a table of texts on the system clipboard and reads its text back. The table
 * overload builds one text and passes it to the QString overload.
 */
#include "platform/Appunti.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

void CopiaNegliAppunti(const QString& testo) {
    QClipboard* appunti = QGuiApplication::clipboard();
    // Clearing first drops whatever the clipboard held before, so only the new text stays.
    appunti->clear();
    appunti->setText(testo);
}

void CopiaNegliAppunti(const std::vector<std::vector<std::string>>& tabella) {
    QStringList righe;
    for (const auto& riga : tabella) {
        QStringList celle;
        for (const auto& cella : riga) {
            celle << QString::fromStdString(cella);
        }
        righe << celle.join('\t');
    }
    // There is no trailing separator: {{"a","b"},{"c"}} becomes "a\tb\rc".
    CopiaNegliAppunti(righe.join('\r'));
}

QString TestoDegliAppunti() {
    return QGuiApplication::clipboard()->text();
}

} // namespace platform
