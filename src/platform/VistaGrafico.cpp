/*
 * Picks round steps for chart axis ticks, and gives the chart view the shared chart context menu.
 */
#include "platform/VistaGrafico.h"

#include "platform/Documenti.h"

#include <QContextMenuEvent>

#include <cmath>

namespace platform {

double PassoTondo(double ampiezza, int parti) {
    if (ampiezza <= 0) {
        return 0;
    }
    const double grezzo = ampiezza / parti;
    // For example, 37 in 5 parts gives a raw step of 7.4 and a power of 1; 1, 2 and 5 are too
    // small, so the step is 10.
    const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * potenza >= grezzo) {
            return m * potenza;
        }
    }
    return 10 * potenza;
}

void VistaGrafico::contextMenuEvent(QContextMenuEvent* evento) {
    MenuGrafico(*this, evento->globalPos());
}

} // namespace platform
