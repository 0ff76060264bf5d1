#include "platform/Appunti.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

void CopiaNegliAppunti(const QString& testo) {
    QClipboard* appunti = QGuiApplication::clipboard();
    appunti->clear();
    appunti->setText(testo);
}

QString TestoDegliAppunti() { return QGuiApplication::clipboard()->text(); }

} // namespace platform
