#pragma once

#include "search/ParametriRicerca.h"
#include "tools/CalcoloGruppi.h"

#include <QWidget>

#include <array>
#include <vector>

class QComboBox;
class QLabel;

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

// The window of the groups of numbers (figures, cadences, tens and the groups of the circle): for each group
// of the chosen kind and each chosen wheel its current delay, maximum delay, presences or numbers drawn over
// a range of draws, in the delay colours of the number search, beside what chance alone gives. Any change of
// a choice computes again at once; a click on a cell asks for the number search of the group's numbers on
// that wheel.
class Gruppi : public QWidget {
    Q_OBJECT
public:
    static constexpr int ArgomentoGuida = 400;

    Gruppi(session::Applicazione& applicazione, platform::Dialoghi& dialoghi, platform::Guida& guida,
           QWidget* genitore = nullptr);

    // Reads the choices and computes again.
    void Calcola();

signals:
    // The number search of a cell: the group's numbers, "at least" as sorte, the cell's wheel, the
    // window's range, "ELABORA TUTTE" to be run.
    void apriRicerca(const search::ParametriRicerca& parametri);

private:
    // Writes the grid from the last result, showing the figure chosen in "Mostra".
    void Mostra();
    void CellaCliccata(int riga, int colonna);

    QWidget* CreaScelte();

    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    platform::Guida& guida_;
    session::ControlliIntervallo* intervallo_ = nullptr;

    QComboBox* tipo_ = nullptr;
    QComboBox* minimo_ = nullptr;
    QComboBox* valore_ = nullptr;
    platform::Griglia* fgR_ = nullptr;
    QLabel* riepilogo_ = nullptr;
    platform::Griglia* griglia_ = nullptr;
    QLabel* caso_ = nullptr;

    RisultatoGruppi risultato_;
    std::vector<int> ruote_; // the wheel of each grid column from 2 on
    bool haRisultato_ = false;
};

} // namespace tools
