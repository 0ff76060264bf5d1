#pragma once

// A real mouse click on a cell of a grid, given in the grid's own coordinates (fixed rows counted).

#include "platform/Griglia.h"

#include <QTest>

namespace supporto {

inline void ClicCella(platform::Griglia& griglia, int riga, int colonna) {
    const QRect cella = griglia.visualRect(griglia.model()->index(riga - griglia.righeFisse(), colonna));
    QTest::mouseClick(griglia.viewport(), Qt::LeftButton, {}, cella.center());
}

} // namespace supporto
