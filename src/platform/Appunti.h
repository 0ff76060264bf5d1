#pragma once

#include <QString>

namespace platform {

// The system clipboard as the program uses it: emptied, then given one text.
void CopiaNegliAppunti(const QString& testo);
QString TestoDegliAppunti();

} // namespace platform
