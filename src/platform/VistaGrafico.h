#pragma once

#include <QChartView>

namespace platform {

// The view of a Qt chart with the charts' context menu: "Salva immagine…" (PNG or SVG) and "Stampa…".
class VistaGrafico : public QChartView {
    Q_OBJECT
public:
    explicit VistaGrafico(QChart* grafico, QWidget* genitore = nullptr) : QChartView(grafico, genitore) {}

protected:
    void contextMenuEvent(QContextMenuEvent* evento) override;
};

// The step of a chart's axis ticks: the smallest of 1, 2 or 5 times a power of ten that divides `ampiezza`
// into at most `parti` parts; 0 for an `ampiezza` of 0 or less.
double PassoTondo(double ampiezza, int parti);

} // namespace platform
