#include "platform/VistaGrafico.h"

#include "platform/Documenti.h"

#include <QContextMenuEvent>

namespace platform {

void VistaGrafico::contextMenuEvent(QContextMenuEvent* evento) {
    MenuGrafico(*this, evento->globalPos());
}

} // namespace platform
