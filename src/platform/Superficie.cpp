#include "platform/Superficie.h"

#include <QPainter>

#include <algorithm>
#include <vector>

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
    const QFontMetrics metrica = p.fontMetrics();
    const int sopra = metrica.ascent();
    // With hundreds of bars their values would print over each other: a text that would cover one
    // already printed is left out, so what is printed stays readable.
    std::vector<QRectF> scritti;
    for (const auto& elemento : lista_.elementi) {
        if (const auto* l = std::get_if<Linea>(&elemento)) {
            p.setPen(QPen(ColoreQt(l->colore), 1));
            p.drawLine(QPointF(l->x1 * sx, l->y1 * sy), QPointF(l->x2 * sx, l->y2 * sy));
        } else if (const auto* t = std::get_if<Testo>(&elemento)) {
            const QString testo = QString::fromStdString(t->testo);
            // The position is the top left corner of the text.
            const QRectF riquadro(t->x * sx, t->y * sy, metrica.horizontalAdvance(testo), metrica.height());
            if (std::any_of(scritti.begin(), scritti.end(),
                            [&](const QRectF& r) { return r.intersects(riquadro); })) {
                continue;
            }
            scritti.push_back(riquadro);
            p.setPen(ColoreQt(t->colore));
            p.drawText(QPointF(riquadro.left(), riquadro.top() + sopra), testo);
        }
    }
}

} // namespace platform
