/*
 * Draws each tool-button picture by hand with QPainter on a 32-pixel transparent square, with dark
 * ink for outlines and a blue accent for fills, arrows and symbols, and wraps it in an icon.
 * PulsanteFigura puts that icon on a fixed-size tool button. The picture is marked as double
 * density, so the 32-pixel drawing fills the 16-pixel icon the button asks for and stays sharp on
 * high-density screens.
 */
#include "platform/Figure.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace platform {

using enum Figura;

QIcon IconaFigura(Figura figura) {
    constexpr int lato = 32;
    QPixmap pixmap(lato, lato);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor inchiostro("#1f3b63");
    const QColor accento("#3b73b9");
    // The outline pen each figure starts with; freccia switches to the accent pen and puts this
    // one back afterwards, so later strokes of the same figure keep the outline style.
    QPen penna(inchiostro, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(penna);
    // Fills a closed triangle without stroking it, so its edge has no outline.
    const auto triangolo = [&](QPointF a, QPointF b, QPointF c, const QColor& colore) {
        QPainterPath path;
        path.moveTo(a);
        path.lineTo(b);
        path.lineTo(c);
        path.closeSubpath();
        p.fillPath(path, colore);
    };
    // The shaft stops 5 pixels short of the tip at y2, where a 7-pixel-deep head in the accent
    // colour ends. Example: Cima's freccia(16, 27, 10, false) draws the shaft from y 27 to 15 and
    // the head from a base at y 17 to its tip at y 10.
    const auto freccia = [&](double x, double y1, double y2, bool giu) {
        p.setPen(QPen(accento, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y1), QPointF(x, y2 + (giu ? -5 : 5)));
        if (giu) {
            triangolo({x - 6, y2 - 7}, {x + 6, y2 - 7}, {x, y2}, accento);
        } else {
            triangolo({x - 6, y2 + 7}, {x + 6, y2 + 7}, {x, y2}, accento);
        }
        p.setPen(penna);
    };
    // A bold character filling the picture.
    const auto simbolo = [&](const char* testo) {
        // Leaves the accent pen set; it is the only step of the figures that use it.
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(22);
        p.setFont(f);
        p.setPen(accento);
        p.drawText(QRect(0, 0, lato, lato), Qt::AlignCenter, testo);
    };
    switch (figura) {
    case Prima:
        p.drawLine(QPointF(8, 7), QPointF(8, 25));
        triangolo({25, 7}, {25, 25}, {10, 16}, accento);
        break;
    case Ultima:
        p.drawLine(QPointF(24, 7), QPointF(24, 25));
        triangolo({7, 7}, {7, 25}, {22, 16}, accento);
        break;
    case Indice:
        simbolo("#");
        break;
    case Data:
        p.drawRoundedRect(QRectF(5, 8, 22, 19), 3, 3);
        p.fillRect(QRectF(6, 9, 20, 5), accento);
        p.drawLine(QPointF(11, 5), QPointF(11, 10));
        p.drawLine(QPointF(21, 5), QPointF(21, 10));
        p.setPen(QPen(inchiostro, 2.2));
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 3; ++c) {
                p.drawPoint(QPointF(11 + c * 5, 18 + r * 5));
            }
        }
        break;
    case Indietro:
        p.drawLine(QPointF(6, 7), QPointF(6, 25));
        p.drawLine(QPointF(26, 16), QPointF(12, 16));
        triangolo({9, 16}, {16, 10}, {16, 22}, accento);
        break;
    case Crescente:
    case Decrescente: {
        const bool giu = figura == Decrescente;
        // The arrow sits at x 9 and three bars at y 9, 16 and 23 start at x 16: 4, 8 and 12 pixels
        // wide for Crescente, 12, 8 and 4 for Decrescente.
        freccia(9, giu ? 6 : 26, giu ? 26 : 6, giu);
        for (int i = 0; i < 3; ++i) {
            const double w = giu ? 12 - i * 4 : 4 + i * 4;
            p.drawLine(QPointF(16, 9 + i * 7), QPointF(16 + w, 9 + i * 7));
        }
        break;
    }
    case Cima:
        p.drawLine(QPointF(6, 6), QPointF(26, 6));
        freccia(16, 27, 10, false);
        break;
    case Fondo:
        p.drawLine(QPointF(6, 26), QPointF(26, 26));
        freccia(16, 5, 22, true);
        break;
    case Copia:
        // The white brush fills the back sheet; the front sheet, drawn after with the same brush,
        // covers where the two overlap.
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(5, 5, 15, 18), 2, 2);
        p.setPen(QPen(accento, 2.6));
        p.drawRoundedRect(QRectF(12, 10, 15, 18), 2, 2);
        break;
    case Resetta:
        p.setPen(QPen(QColor("#c0504d"), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 9), QPointF(23, 23));
        p.drawLine(QPointF(23, 9), QPointF(9, 23));
        break;
    case Sorti:
        p.drawRect(QRectF(5, 6, 22, 20));
        p.drawLine(QPointF(5, 13), QPointF(27, 13));
        p.drawLine(QPointF(5, 20), QPointF(27, 20));
        p.drawLine(QPointF(13, 6), QPointF(13, 26));
        break;
    case Stampa:
        p.drawRoundedRect(QRectF(4, 12, 24, 11), 2, 2);
        p.drawRect(QRectF(9, 5, 14, 7));
        // The sheet of paper is drawn white after the body, so it hides the body's lower edge.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 19, 14, 9));
        p.setPen(QPen(accento, 2));
        p.drawLine(QPointF(12, 23), QPointF(20, 23));
        break;
    case Aiuto:
        simbolo("?");
        break;
    case Evidenzia:
        p.fillRect(QRectF(4, 21, 24, 6), QColor("#ffe066"));
        p.setPen(QPen(inchiostro, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(10, 22), QPointF(22, 8));
        p.drawLine(QPointF(14, 24), QPointF(26, 10));
        p.drawLine(QPointF(22, 8), QPointF(26, 10));
        break;
    case ElencoRidotto:
    case ElencoCompleto: {
        // Two rows at y 8 and 20, or four at y 8, 13.5, 19 and 24.5, each a small square mark and
        // a line.
        const int righe = figura == ElencoRidotto ? 2 : 4;
        for (int i = 0; i < righe; ++i) {
            const double y = 8 + i * (righe == 2 ? 12 : 5.5);
            p.fillRect(QRectF(5, y - 1.5, 4, 3), accento);
            p.drawLine(QPointF(12, y), QPointF(27, y));
        }
        break;
    }
    // Any other figure gives a transparent picture.
    default:
        break;
    }
    p.end();
    // 32 pixels at ratio 2 count as 16 logical pixels.
    pixmap.setDevicePixelRatio(2.0);
    return QIcon(pixmap);
}

QToolButton* PulsanteFigura(const char* nome, Figura figura, const QString& suggerimento) {
    auto* b = new QToolButton;
    b->setObjectName(nome);
    b->setIcon(IconaFigura(figura));
    // Matches the 32-pixel picture at double density.
    b->setIconSize(QSize(16, 16));
    b->setToolTip(suggerimento);
    b->setAutoRaise(false);
    b->setFixedSize(28, 26);
    return b;
}

} // namespace platform
