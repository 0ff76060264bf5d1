#include "platform/Superficie.h"

#include "platform/Documenti.h"

#include <QContextMenuEvent>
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

QRectF Superficie::riquadro(const Testo& t) const {
    const QFontMetricsF metrica(font());
    const QString testo = QString::fromStdString(t.testo);
    const double larghezza = metrica.horizontalAdvance(testo);
    const double altezza = metrica.height();
    const double sx = lista_.larghezza > 0 ? width() / lista_.larghezza : 0;
    const double sy = lista_.altezza > 0 ? height() / lista_.altezza : 0;
    QPointF angolo(t.x * sx, t.y * sy);
    if (t.ancoraggio == Ancoraggio::SopraCentro) {
        angolo -= QPointF(larghezza / 2, altezza);
    }
    // Moved in from the right and bottom edges first, so that the left and top edges win when the text
    // is larger than the surface.
    angolo.setX(std::max(0.0, std::min(angolo.x(), width() - larghezza)));
    angolo.setY(std::max(0.0, std::min(angolo.y(), height() - altezza)));
    return QRectF(angolo, QSizeF(larghezza, altezza));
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
    const double sopra = QFontMetricsF(font()).ascent();
    // With hundreds of bars their values would print over each other: a text that would cover one
    // already printed is left out, so what is printed stays readable.
    std::vector<QRectF> scritti;
    for (const auto& elemento : lista_.elementi) {
        if (const auto* l = std::get_if<Linea>(&elemento)) {
            p.setPen(QPen(ColoreQt(l->colore), 1));
            p.drawLine(QPointF(l->x1 * sx, l->y1 * sy), QPointF(l->x2 * sx, l->y2 * sy));
        } else if (const auto* t = std::get_if<Testo>(&elemento)) {
            const QRectF ingombro = riquadro(*t);
            if (std::any_of(scritti.begin(), scritti.end(),
                            [&](const QRectF& r) { return r.intersects(ingombro); })) {
                continue;
            }
            scritti.push_back(ingombro);
            p.setPen(ColoreQt(t->colore));
            p.drawText(QPointF(ingombro.left(), ingombro.top() + sopra), QString::fromStdString(t->testo));
        }
    }
}

void Superficie::contextMenuEvent(QContextMenuEvent* evento) {
    MenuGrafico(*this, evento->globalPos());
}

} // namespace platform
