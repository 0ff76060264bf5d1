#pragma once

#include <QString>

#include <cstdint>
#include <string_view>

namespace platform {

// The texts of figures as the windows show them.

// A text of the engine (UTF-8) as the windows show it.
QString Testo(std::string_view s);

// `testo` with dots between the thousands of the digits before position `fine`, a leading sign left
// alone: ("-1234567,50", 8) gives "-1.234.567,50".
QString ConMigliaia(QString testo, qsizetype fine);

// 1234567 as "1.234.567".
QString Migliaia(std::int64_t n);

// A count with its noun: 1, "colpo" and "colpi" give "1 colpo"; 9 gives "9 colpi".
QString Quanti(qsizetype n, const QString& singolare, const QString& plurale);

// A number with `cifre` decimals after a comma, rounded as the engine rounds them: 40.24 as "40,2".
QString Decimale(double valore, int cifre);

} // namespace platform
