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

} // namespace platform
