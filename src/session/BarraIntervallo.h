#pragma once

#include "session/ControlliIntervallo.h"

#include <QString>

class QBoxLayout;
class QGridLayout;

namespace session {

// The widgets of a range bar as most windows show them, made and laid out in one place; the window hands
// them to ControlliIntervallo, which gives them their behaviour.

// The object names of a bar's widgets; a button without a name is not made.
struct NomiBarra {
    const char* barra = nullptr;
    const char* didascalia = nullptr;
    const char* prima = nullptr;
    const char* ultima = nullptr;
    const char* indice = nullptr;
    const char* data = nullptr;
};

// A horizontal bar at least `larghezza` pixels wide, its caption (a label of class "Intervallo" whose tool
// tip is `suggerimento`) and the picture buttons "Prima estrazione", "Ultima estrazione", "Scelta per
// numero indice" and "Ricerca per data".
ControlliBarra CreaBarra(const NomiBarra& nomi, const QString& suggerimento, int larghezza);

// Lays the bar out after a title: on row `riga` of a grid from column 0 on, or along a row of widgets with
// the bar taking the room left; in the order title, first, bar, last, index, date, caption, skipping the
// buttons the bar has not.
void DisponiBarra(QGridLayout& griglia, int riga, const QString& titolo, const ControlliBarra& c);
void DisponiBarra(QBoxLayout& riga, const QString& titolo, const ControlliBarra& c);

// The start and end bars of a two-bar window under their usual names (HsInizio, LabelInizio, Command14 …
// Command17; HsFine, LabelFine, Command12, Command9, Command10, Command13), laid out on rows `riga` and
// `riga` + 1 of a grid after their titles, the bars (at least `larghezza` pixels wide) taking the room left,
// and handed to `intervallo`.
void DisponiInizioEFine(QGridLayout& griglia, int riga, const QString& titoloInizio,
                        const QString& titoloFine, ControlliIntervallo& intervallo, int larghezza = 260);

} // namespace session
