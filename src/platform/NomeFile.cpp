/*
 * Turns a title into a file name by replacing, dropping and trimming characters, and places that
 * name with an extension in the documents folder, or in the home folder. NomeFileProposto goes
 * through NomeFileValido, so every proposed path carries a cleaned name.
 */
#include "platform/NomeFile.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {

// Bytes of UTF-8 a name may take before its extension: well below the 255 of the file systems.
constexpr int LunghezzaMassima = 200;

} // namespace

QString NomeFileValido(const QString& titolo) {
    QString nome;
    for (const QChar c : titolo) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c)) {
            nome += QLatin1Char('-');
        } else if (c.isSpace()) {
            nome += QLatin1Char(' ');
        } else if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format) {
            nome += c;
        }
    }
    nome = nome.simplified();
    // The limit counts UTF-8 bytes, not characters. When the last unit is a low surrogate, two
    // units are chopped so that no half pair is left behind.
    while (nome.toUtf8().size() > LunghezzaMassima) {
        nome.chop(nome.back().isLowSurrogate() ? 2 : 1);
    }
    // Trimming comes after the cut, because the cut can expose a trailing space or dot that
    // simplified() had not seen.
    while (!nome.isEmpty() && (nome.front() == QLatin1Char('.') || nome.front() == QLatin1Char(' '))) {
        nome.remove(0, 1);
    }
    while (!nome.isEmpty() && (nome.back() == QLatin1Char('.') || nome.back() == QLatin1Char(' '))) {
        nome.chop(1);
    }
    return nome.isEmpty() ? QStringLiteral("Numerario") : nome;
}

QString NomeFileProposto(const QString& titolo, const QString& estensione) {
    QString cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (cartella.isEmpty() || !QDir(cartella).exists()) {
        cartella = QDir::homePath();
    }
    return QDir(cartella).filePath(NomeFileValido(titolo) + QLatin1Char('.') + estensione);
}

} // namespace platform
