#pragma once

#include "platform/ListaDisegno.h"

#include <QWidget>

namespace platform {

// The picture surface of the charts: draws a display list scaled from its user coordinates to the widget,
// light lines and texts on a dark background.
class Superficie : public QWidget {
    Q_OBJECT
public:
    explicit Superficie(QWidget* genitore = nullptr);

    void setLista(ListaDisegno lista);
    const ListaDisegno& lista() const { return lista_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    ListaDisegno lista_;
};

} // namespace platform
