#pragma once

#include <QIcon>
#include <QString>

class QToolButton;

namespace platform {

// The small pictures of the windows' tool buttons, drawn rather than loaded so that they follow the palette.
enum class Figura {
    Prima,
    Ultima,
    Indice,
    Data,
    Indietro,
    Crescente,
    Decrescente,
    Cima,
    Fondo,
    Copia,
    Resetta,
    Sorti,
    Stampa,
    Aiuto,
    Evidenzia,
    ElencoRidotto,
    ElencoCompleto,
};

QIcon IconaFigura(Figura figura);

// A small square tool button with a picture and a tool tip, named `nome`.
QToolButton* PulsanteFigura(const char* nome, Figura figura, const QString& suggerimento);

} // namespace platform
