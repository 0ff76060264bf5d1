#pragma once

#include "tools/Classifiche.h"

#include <QWidget>

#include <array>

class QBarSet;
class QChart;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineSeries;
class QScrollBar;
class QTabWidget;
class QValueAxis;

namespace session {
class Applicazione;
class ControlliIntervallo;
} // namespace session

namespace platform {
class Dialoghi;
class Griglia;
class Guida;
} // namespace platform

namespace tools {

// The hot-numbers window: how many times each number came out on each wheel over a range of draws, ranked
// from the most frequent, with the marked wheels and the ten classic wheels added together; and, on the
// chart tab, the presences of the 90 numbers of one group as bars beside the line of what chance gives.
class Ambate_numeriCaldi : public QWidget {
    Q_OBJECT
public:
    static constexpr int ArgomentoGuida = 420;
    static constexpr int Lunghezze[] = {90, 180, 270, 360};

    Ambate_numeriCaldi(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                       platform::Guida& guida, QWidget* genitore = nullptr);

    // "ELABORA": the marks of the wheel strip become the selected wheels, then the table is recomputed.
    void Elabora();

private:
    // The presences of the range into the table `FgT`.
    void RicavaPresenzeNumeri();
    // The range becomes the last `lunghezza` draws up to the end draw (from draw 1 when there are fewer).
    void UltimeEstrazioni(int lunghezza);
    // The chart of the group chosen in `ComboR`, from the last computation.
    void AggiornaGrafico();

    QWidget* CreaComandi();
    QWidget* CreaTabella();
    QWidget* CreaGrafico();

    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    platform::Guida& guida_;
    session::ControlliIntervallo* intervallo_ = nullptr;

    platform::Griglia* fgR_ = nullptr;
    platform::Griglia* fgT_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QComboBox* posizione_ = nullptr;
    QScrollBar* hsInizio_ = nullptr;
    QTabWidget* schede_ = nullptr;

    ValoriGruppi presenze_{};
    std::array<double, NumeroGruppi> attese_{};
    QComboBox* comboR_ = nullptr;
    QLabel* lblAttese_ = nullptr;
    QChart* chart_ = nullptr;
    QWidget* vista_ = nullptr;
    QBarSet* barre_ = nullptr;
    QLineSeries* lineaAttese_ = nullptr;
    QValueAxis* asseValori_ = nullptr;
};

} // namespace tools
