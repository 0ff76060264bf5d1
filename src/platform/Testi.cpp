/*
 * Turns engine values into QStrings for display: UTF-8 text, dots between thousands, counts with
 * their noun, and decimals. The number formatting is left to the model's functions.
 */
#include "platform/Testi.h"

#include "model/Testo.h"

namespace platform {

QString Testo(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString ConMigliaia(QString testo, qsizetype fine) {
    const qsizetype inizio = testo.startsWith('-') ? 1 : 0;
    // Dots go in from right to left, so the positions still to come do not shift. For
    // ("-1234567,50", 8), i is 5 and then 2, giving "-1.234.567,50". The loop stops at index 1,
    // after the sign.
    for (qsizetype i = fine - 3; i > inizio; i -= 3) {
        testo.insert(i, '.');
    }
    return testo;
}

QString Migliaia(std::int64_t n) {
    return Testo(model::ConMigliaia(n));
}

QString Quanti(qsizetype n, const QString& singolare, const QString& plurale) {
    return QString::number(n) + QLatin1Char(' ') + (n == 1 ? singolare : plurale);
}

QString Decimale(double valore, int cifre) {
    return Testo(model::TestoDecimale(valore, cifre));
}

} // namespace platform
