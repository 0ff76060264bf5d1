#pragma once

#include <QString>

#include <string>
#include <vector>

namespace platform {

// The system clipboard as the program uses it: emptied, then given one text.
void CopiaNegliAppunti(const QString& testo);
// A table of texts in the grids' clip form: cells separated by TAB, rows by CR.
void CopiaNegliAppunti(const std::vector<std::vector<std::string>>& tabella);
QString TestoDegliAppunti();

} // namespace platform
