#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;

namespace platform {
class Dialoghi;
class Griglia;
class Guida;
} // namespace platform

namespace tools {

// The quadratures window: four numbers at the corners of a 2 × 2 square, the sums and distances of every
// horizontal, vertical and diagonal pair on the circle of the 90 numbers, and the sum of all four.
class Quadrature : public QWidget {
    Q_OBJECT
public:
    static constexpr int ArgomentoGuida = 550;

    Quadrature(platform::Dialoghi& dialoghi, platform::Guida& guida, QWidget* genitore = nullptr);

    // Reads the four corners and shows the sums, distances and total; a corner that does not hold a number
    // 1..90 (or nothing) is reported and nothing is computed.
    void Calcola();
    // All corners white, all result labels black, the list of numbers hidden; the numbers stay.
    void Reset();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void NumeroScelto(const QString& testo);
    void RigaCliccata(int riga, int colonna);
    void SvuotaRisultati();
    void TogliColori();
    void ColoraAngolo(int angolo, QColor colore);

    platform::Dialoghi& dialoghi_;
    platform::Guida& guida_;
    std::array<QLineEdit*, 4> txtQ_{};
    QListWidget* list1_ = nullptr;
    std::array<QLabel*, 6> somme_{};
    std::array<QLabel*, 6> distanze_{};
    QLabel* lblTS_ = nullptr;
    platform::Griglia* fg1_ = nullptr;
    int corrente_ = -1; // the corner box the list writes into
};

} // namespace tools
