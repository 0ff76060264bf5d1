#pragma once

#include <QWidget>

#include <vector>

class QCheckBox;
class QLabel;

namespace platform {
class Griglia;
class Guida;
} // namespace platform

namespace tools {

// The generated-pairs window: up to ten numbers picked on a board of the 90 numbers give their ambetti,
// listed, counted and copied.
class Ambetti_Generazioni : public QWidget {
    Q_OBJECT
public:
    static constexpr int ArgomentoGuida = 560;

    explicit Ambetti_Generazioni(platform::Guida& guida, QWidget* genitore = nullptr);

    // Lists the picks and their pairs; does nothing when the board holds more than ten picks.
    void Genera();
    // Clears the board, the list of picks and the pairs.
    void Cancella();
    void CopiaTabella();

private:
    void CellaCliccata(int riga, int colonna);
    int Scelti() const;

    platform::Guida& guida_;
    platform::Griglia* fg90_ = nullptr;
    platform::Griglia* fgN_ = nullptr;
    platform::Griglia* fg1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* avviso_ = nullptr;
    QCheckBox* check1_ = nullptr;
};

} // namespace tools
