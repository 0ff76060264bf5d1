#pragma once

#include "tools/Classifiche.h"
#include "tools/Ritardi.h"

#include <QWidget>

#include <array>

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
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

// The ten-most-delayed window: the current delay of every number on every wheel at a chosen end draw,
// ranked, with the marked wheels and the ten classic wheels together, the chart of the 30 most delayed
// numbers of one wheel and the three most delayed of each wheel drawn as bars.
class Ambate_10PiuRitardati : public QWidget {
    Q_OBJECT
public:
    static constexpr int ArgomentoGuida = 410;

    Ambate_10PiuRitardati(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                          platform::Guida& guida, QWidget* genitore = nullptr);

    // "ELABORA": the marks of the wheel strip become the selected wheels, then every table is recomputed.
    void Elabora();

private:
    // The delays at the end draw into `RitardiNumeri` and the table `FgT`.
    void RicavaRitardi();
    // The line of chance under the table: the longest delay shown against what chance alone gives.
    void ScriviRigaCaso(const ParametriRitardi& p);
    // The chart of the wheel chosen in `ComboR` and its value boxes.
    void RicavaDati1();
    // The three most delayed numbers of each wheel, `Fg10R`.
    void RicavaDati2();
    // The numbers the table shows: all, or those typed when "Solo numeri selezionati" is ticked. A wrong
    // text is explained in a message and the tick removed, so the table is never left half-drawn.
    std::array<bool, 100> NumeriMostrati();
    void BarraCliccata(int indice);
    void PosizionaValori();

    QWidget* CreaComandi();
    QWidget* CreaTabella();
    QWidget* CreaGrafico();
    QWidget* CreaGraficoTutte();

    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    platform::Guida& guida_;
    session::ControlliIntervallo* intervallo_ = nullptr;

    ValoriGruppi ritardiNumeri_{}; // RitardiNumeri: groups 0..10 the wheels, then SEL and TUT
    Grafico30 grafico_{};

    platform::Griglia* fgR_ = nullptr;
    platform::Griglia* fgT_ = nullptr;
    platform::Griglia* fg10R_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QLineEdit* numeri_ = nullptr;
    QComboBox* comboR_ = nullptr;
    QComboBox* posizione_ = nullptr;
    QTabWidget* schede_ = nullptr;
    QChartView* vista_ = nullptr;
    QChart* chart_ = nullptr;
    QBarSet* barre_ = nullptr;
    QBarCategoryAxis* asseNumeri_ = nullptr;
    QValueAxis* asseRitardi_ = nullptr;
    std::array<QLineEdit*, 30> txtRR_{};
    QLabel* lblNumero_ = nullptr;
    QLabel* caso_ = nullptr;
    QLabel* lblDataVal_ = nullptr;
};

} // namespace tools
