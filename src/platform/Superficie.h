#pragma once

#include "platform/ListaDisegno.h"

#include <QWidget>

namespace platform {

// The picture surface of the charts: draws a display list scaled from its user coordinates to the widget,
// light lines and texts on a dark background. A text is always drawn whole inside the surface: one that
// would cross an edge is moved in just enough. Its context menu saves the picture or prints it.
class Superficie : public QWidget {
    Q_OBJECT
public:
    explicit Superficie(QWidget* genitore = nullptr);

    void setLista(ListaDisegno lista);
    const ListaDisegno& lista() const { return lista_; }
    // The box, in pixels of the widget, where the text is drawn.
    QRectF riquadro(const Testo& testo) const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    ListaDisegno lista_;
};

} // namespace platform
