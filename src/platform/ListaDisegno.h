#pragma once

#include "model/Colori.h"

#include <string>
#include <variant>
#include <vector>

namespace platform {

// A picture described as lines and texts in user coordinates: built by the engine, drawn by Superficie,
// read back by tests. y grows downwards from 0 at the top, as on the drawing surface.
struct Linea {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    model::Colore colore;
    friend bool operator==(const Linea&, const Linea&) = default;
};

// Where a text stands against its point: its top left corner on the point (the surface's current
// position), or centred just above it, as the value sitting on top of a bar.
enum class Ancoraggio { AltoSinistra, SopraCentro };

struct Testo {
    double x = 0;
    double y = 0;
    std::string testo;
    model::Colore colore;
    Ancoraggio ancoraggio = Ancoraggio::AltoSinistra;
    friend bool operator==(const Testo&, const Testo&) = default;
};

struct ListaDisegno {
    double larghezza = 1;                             // user units across the surface
    double altezza = 1;                               // user units down the surface
    std::vector<std::variant<Linea, Testo>> elementi; // in drawing order

    void linea(double x1, double y1, double x2, double y2, model::Colore colore) {
        elementi.emplace_back(Linea{x1, y1, x2, y2, colore});
    }
    void testo(double x, double y, std::string t, model::Colore colore,
               Ancoraggio ancoraggio = Ancoraggio::AltoSinistra) {
        elementi.emplace_back(Testo{x, y, std::move(t), colore, ancoraggio});
    }
};

} // namespace platform
