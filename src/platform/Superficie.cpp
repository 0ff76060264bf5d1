#include "platform/Superficie.h"

#include <QPainter>

namespace platform {

namespace {

const QColor Fondo(0x1b, 0x1f, 0x27);

QColor ColoreQt(model::Colore c) {
    return QColor(c.r, c.g, c.b);
}

} // namespace

Superficie::Superficie(QWidget* genitore) : QWidget(genitore) {
    setAutoFillBackground(false);
    setMinimumSize(80, 60);
}

void Superficie::setLista(ListaDisegno lista) {
    lista_ = std::move(lista);
    update();
}

void Superficie::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Fondo);
    if (!(lista_.larghezza > 0) || !(lista_.altezza > 0) || width() <= 0 || height() <= 0) {
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    const double sx = width() / lista_.larghezza;
    const double sy = height() / lista_.altezza;
    const int sopra = p.fontMetrics().ascent();
    for (const auto& elemento : lista_.elementi) {
        if (const auto* l = std::get_if<Linea>(&elemento)) {
            p.setPen(QPen(ColoreQt(l->colore), 1));
            p.drawLine(QPointF(l->x1 * sx, l->y1 * sy), QPointF(l->x2 * sx, l->y2 * sy));
        } else if (const auto* t = std::get_if<Testo>(&elemento)) {
            p.setPen(ColoreQt(t->colore));
            // The position is the top left corner of the text, as on the old surface.
            p.drawText(QPointF(t->x * sx, t->y * sy + sopra), QString::fromStdString(t->testo));
        }
    }
}

} // namespace platform
