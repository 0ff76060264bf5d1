/*
 * Draws the 90 numbers round a ring, 4 degrees apart with 90 at the top, and over it the chords
 * and the drawn numbers of one or two wheels, with a legend in a band above. Centro, Raggio and
 * Punto derive every position from the widget's current size. NumeroNelPunto inverts the same
 * mapping, so clicks and cursor changes match the picture at any size. Labels are laid out once as
 * static texts indexed by their value and drawn by Scrivi at each paint; setCerchio only stores
 * the data and asks for a repaint.
 */
#include "tools/CerchioNumeri.h"

#include "platform/Documenti.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools {

namespace {

constexpr double Margine = 30;      // room outside the circle for the small numbers
constexpr double RaggioSegno = 12;  // the disc of a number drawn
constexpr double SopraLegenda = 26; // room at the top for the legend

const QColor ColoreCerchio(150, 160, 175);
const QColor ColoreTesto(60, 70, 85);

// A colour made lighter for the chords, which cross one another.
QColor Velato(QColor colore, int alfa) {
    colore.setAlpha(alfa);
    return colore;
}

} // namespace

// Text i holds the digits of i, so a number or distance is its own index; layout is done once
// here, not at each paint.
CerchioNumeri::Testi CerchioNumeri::CreaTesti(QFont carattere, int quanti) {
    Testi t{std::move(carattere), {}};
    for (int i = 0; i < quanti; ++i) {
        QStaticText testo(QString::number(i));
        testo.setTextFormat(Qt::PlainText);
        testo.prepare(QTransform(), t.carattere);
        t.testi.push_back(std::move(testo));
    }
    return t;
}

void CerchioNumeri::Scrivi(QPainter& p, const Testi& testi, int i, const QPointF& centro) {
    // i must lie in 0..quanti−1 of the set it is read from.
    const QStaticText& testo = testi.testi[static_cast<std::size_t>(i)];
    p.setFont(testi.carattere);
    p.drawStaticText(centro - QPointF(testo.size().width() / 2, testo.size().height() / 2), testo);
}

CerchioNumeri::CerchioNumeri(QWidget* genitore) : QWidget(genitore) {
    setObjectName("CerchioNumeri");
    QFont piccolo = font();
    piccolo.setPointSizeF(7);
    // 91 texts so that index 90 exists; text 0 is never drawn as a number.
    piccoli_ = CreaTesti(piccolo, 91);
    QFont grassetto = font();
    grassetto.setPointSizeF(8);
    grassetto.setBold(true);
    grassetti_ = CreaTesti(grassetto, 91);
    QFont distanze = font();
    distanze.setPointSizeF(7.5);
    distanze_ = CreaTesti(distanze, 46);
    // Needed so mouseMoveEvent arrives without a button held, for the cursor change over numbers.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setToolTip("Clic su un numero: la ricerca numeri di quel numero sulle ruote scelte.\n"
               "Tasto destro: salva l'immagine o stampala.");
}

void CerchioNumeri::setCerchio(Cerchio cerchio, QStringList nomiRuote) {
    cerchio_ = std::move(cerchio);
    nomiRuote_ = std::move(nomiRuote);
    update();
}

QColor CerchioNumeri::ColoreRuote(int ruote) {
    switch (ruote) {
    case 1:
        return {31, 94, 168};
    case 2:
        return {214, 110, 20};
    default:
        return {128, 52, 150};
    }
}

QPointF CerchioNumeri::Centro() const {
    // The centre sits in the area below the legend band: at 520×520 it is (260, 26 + 247 = 273).
    return {width() / 2.0, SopraLegenda + (height() - SopraLegenda) / 2.0};
}

double CerchioNumeri::Raggio() const {
    // At 520×520: min(520, 494) / 2 − 30 = 217; a very small widget still gets 40.
    return std::max(40.0, std::min(width(), static_cast<int>(height() - SopraLegenda)) / 2.0 - Margine);
}

QPointF CerchioNumeri::Punto(int n, double raggio) const {
    // 90 at the top, clockwise on the screen, 4 degrees a number.
    const double angolo = (n * 4.0 - 90.0) * std::numbers::pi / 180.0;
    return Centro() + QPointF(raggio * std::cos(angolo), raggio * std::sin(angolo));
}

QPointF CerchioNumeri::PuntoDelNumero(int n) const {
    return Punto(n, Raggio());
}

int CerchioNumeri::NumeroNelPunto(const QPointF& punto) const {
    const QPointF d = punto - Centro();
    const double distanza = std::hypot(d.x(), d.y());
    // Only points within 22 pixels of the ring, inside or out, count as on a number.
    if (std::abs(distanza - Raggio()) > RaggioSegno + 10) {
        return 0;
    }
    double gradi = std::atan2(d.y(), d.x()) * 180.0 / std::numbers::pi + 90.0;
    gradi = std::fmod(gradi + 360.0, 360.0);
    // Rounding picks the nearest number: 358° → 89.5 → 90 → 0 → 90; straight down, 180° → 45.
    const int n = static_cast<int>(std::lround(gradi / 4.0)) % 90;
    return n == 0 ? 90 : n;
}

void CerchioNumeri::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const double raggio = Raggio();
    p.setPen(QPen(ColoreCerchio, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(Centro(), raggio, raggio);

    // The 90 numbers, small, just outside the circle, with a tick on it.
    std::array<int, 91> ruote{};
    // The wheel mask of each drawn number by its value, 0 for the rest; values must lie in 1..90.
    for (const NumeroCerchio& n : cerchio_.Numeri) {
        ruote[static_cast<std::size_t>(n.Numero)] = n.Ruote;
    }
    p.setPen(QPen(ColoreCerchio, 1));
    for (int n = 1; n <= 90; ++n) {
        p.drawLine(Punto(n, raggio - 3), Punto(n, raggio + 3));
    }
    p.setPen(ColoreTesto);
    for (int n = 1; n <= 90; ++n) {
        // A drawn number gets its bold label in its disc instead, so its small one is skipped.
        if (ruote[static_cast<std::size_t>(n)] == 0) {
            Scrivi(p, piccoli_, n, Punto(n, raggio + 15));
        }
    }

    // The chords of each wheel, then their distances on a white patch at the middle.
    for (const Corda& c : cerchio_.Corde) {
        // Ruota is 0 or 1, mapped to the colours of wheel 1 and wheel 2.
        p.setPen(QPen(Velato(ColoreRuote(c.Ruota + 1), 150), 1.6));
        p.drawLine(Punto(c.A, raggio), Punto(c.B, raggio));
    }
    const std::array<QColor, 2> coloriDistanze{ColoreRuote(1).darker(130), ColoreRuote(2).darker(130)};
    // All chords are drawn before any distance label, so no chord crosses a label.
    for (const Corda& c : cerchio_.Corde) {
        QPointF m = (Punto(c.A, raggio) + Punto(c.B, raggio)) / 2.0;
        // A short chord's middle lies under the discs of its numbers: its distance is moved inwards.
        const QPointF corda = Punto(c.A, raggio) - Punto(c.B, raggio);
        // Chords shorter than 3·12 + 8 = 44 pixels have their label moved 2·12 + 4 = 28 pixels
        // toward the centre; the max keeps the divisor at least 1.
        if (std::hypot(corda.x(), corda.y()) < 3 * RaggioSegno + 8) {
            const QPointF verso = Centro() - m;
            m += verso * ((2 * RaggioSegno + 4) / std::max(1.0, std::hypot(verso.x(), verso.y())));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawRoundedRect(QRectF(m.x() - 9, m.y() - 7, 18, 14), 3, 3);
        p.setPen(coloriDistanze[static_cast<std::size_t>(c.Ruota)]);
        // Distanza must lie in 0..45, the range of distanze_.
        Scrivi(p, distanze_, c.Distanza, m);
    }

    // The numbers drawn, in discs on the circle.
    for (const NumeroCerchio& n : cerchio_.Numeri) {
        const QPointF centro = Punto(n.Numero, raggio);
        p.setPen(QPen(Qt::white, 1.5));
        // Ruote 1, 2 or 3 picks the colour; the discs come last so they cover the chord ends and
        // the ticks.
        p.setBrush(ColoreRuote(n.Ruote));
        p.drawEllipse(centro, RaggioSegno, RaggioSegno);
        p.setPen(Qt::white);
        Scrivi(p, grassetti_, n.Numero, centro);
    }

    // The legend: a disc of each wheel's colour and its name.
    QFont legenda = font();
    legenda.setPointSizeF(9);
    p.setFont(legenda);
    QStringList voci = nomiRuote_;
    // With two wheels a third entry names the numbers of both, so entry i takes ColoreRuote(i +
    // 1), matching the disc colours.
    if (voci.size() == 2) {
        voci << "entrambe";
    }
    double x = 8;
    for (int i = 0; i < voci.size(); ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(ColoreRuote(i + 1));
        p.drawEllipse(QPointF(x + 6, 13), 6, 6);
        p.setPen(ColoreTesto);
        const int larghezza = p.fontMetrics().horizontalAdvance(voci[i]);
        p.drawText(QRectF(x + 16, 3, larghezza + 4, 20), Qt::AlignVCenter | Qt::AlignLeft, voci[i]);
        x += 16 + larghezza + 18;
    }
}

void CerchioNumeri::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) {
        if (const int n = NumeroNelPunto(evento->position()); n > 0) {
            emit numeroCliccato(n);
            return;
        }
    }
    QWidget::mousePressEvent(evento);
}

void CerchioNumeri::mouseMoveEvent(QMouseEvent* evento) {
    setCursor(NumeroNelPunto(evento->position()) > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(evento);
}

void CerchioNumeri::contextMenuEvent(QContextMenuEvent* evento) {
    platform::MenuGrafico(*this, evento->globalPos());
}

} // namespace tools
