#pragma once

#include "tools/CalcoloCiclometria.h"

#include <QColor>
#include <QStaticText>
#include <QStringList>
#include <QWidget>

#include <vector>

class QPainter;

namespace tools {

// The picture of the circle of the 90 numbers: 90 at the top, the numbers growing clockwise, the numbers of
// the chosen wheels marked in their wheel's colour (a number of both wheels in a third), the chords between
// the numbers of each wheel with their distances, and a legend. A click on a number of the circle names
// it; its context menu saves the picture (PNG, SVG) or prints it.
class CerchioNumeri : public QWidget {
    Q_OBJECT
public:
    explicit CerchioNumeri(QWidget* genitore = nullptr);

    // The circle to show and the names of its wheels, for the legend; an empty circle shows the 90 alone.
    void setCerchio(Cerchio cerchio, QStringList nomiRuote);
    const Cerchio& cerchio() const { return cerchio_; }

    // The centre of number n's mark, in pixels of the widget.
    QPointF PuntoDelNumero(int n) const;
    // The number whose mark is at `punto`, or 0 when none is.
    int NumeroNelPunto(const QPointF& punto) const;
    // The colour of a number drawn on the first wheel (1), the second (2) or both (3).
    static QColor ColoreRuote(int ruote);

    QSize sizeHint() const override { return {520, 520}; }
    QSize minimumSizeHint() const override { return {360, 360}; }

signals:
    void numeroCliccato(int numero);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    QPointF Centro() const;
    double Raggio() const;
    QPointF Punto(int n, double raggio) const;

    // The texts drawn at every step, laid out once: the 90 numbers small, the numbers drawn in bold, the
    // distances 0..45.
    struct Testi {
        QFont carattere;
        std::vector<QStaticText> testi;
    };
    static Testi CreaTesti(QFont carattere, int quanti);
    // Draws text i of `testi` centred on `centro`.
    static void Scrivi(QPainter& p, const Testi& testi, int i, const QPointF& centro);

    Cerchio cerchio_;
    QStringList nomiRuote_;
    Testi piccoli_;
    Testi grassetti_;
    Testi distanze_;
};

} // namespace tools
