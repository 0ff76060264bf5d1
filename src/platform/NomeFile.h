#pragma once

#include <QString>

namespace platform {

// The names a save or print dialog proposes.

// `titolo` made a valid file name: the separators of folders and the characters other file systems refuse
// (/ \ : * ? " < > |) become "-" (so a date 21/08/2026 reads 21-08-2026), control characters go, blanks
// are squeezed, no dot leads or trails, and the name stays well within the length a name may have.
// "Numerario" when nothing is left.
QString NomeFileValido(const QString& titolo);

// The file a dialog proposes for `titolo`: its valid name with the extension `estensione` (without the
// dot), in the user's documents folder, or in the home folder when there is no documents folder.
QString NomeFileProposto(const QString& titolo, const QString& estensione);

} // namespace platform
