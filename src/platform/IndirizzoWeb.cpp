/*
 * Takes text as a web address only when, trimmed and parsed in strict mode, it is valid, has the
 * scheme http or https in any case and a non-empty host; opening parses the text again after that
 * check.
 */
#include "platform/IndirizzoWeb.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

namespace {

QUrl Indirizzo(const QString& testo) {
    return QUrl(testo.trimmed(), QUrl::StrictMode);
}

} // namespace

bool IndirizzoWeb(const QString& testo) {
    const QUrl indirizzo = Indirizzo(testo);
    const QString schema = indirizzo.scheme().toLower();
    return indirizzo.isValid() && (schema == QLatin1String("http") || schema == QLatin1String("https")) &&
           !indirizzo.host().isEmpty();
}

bool ApriIndirizzoWeb(const QString& testo) {
    return IndirizzoWeb(testo) && QDesktopServices::openUrl(Indirizzo(testo));
}

} // namespace platform
