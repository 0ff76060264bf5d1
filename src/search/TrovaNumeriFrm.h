#pragma once

#include "search/RitardiTabella.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollBar;

namespace platform {
class Dialoghi;
class Griglia;
class Guida;
} // namespace platform

namespace session {
class Applicazione;
class ControlliIntervallo;
} // namespace session

namespace search {

// The find-numbers window: one draw of the archive at a time on all wheels, the numbers marked on a board
// highlighted where at least the minimum sorte of them came out, and the delay of every number on every
// wheel at the shown draw.
class TrovaNumeriFrm : public QWidget {
    Q_OBJECT
public:
    static constexpr int ArgomentoGuida = 530;

    TrovaNumeriFrm(session::Applicazione& applicazione, platform::Dialoghi& dialoghi, platform::Guida& guida,
                   QWidget* genitore = nullptr);

    // Shows the draw at the bar's position in the draw grid, then highlights it.
    void MostraEstrazione();
    // Highlights, on every wheel where at least "Sorte minima" marked numbers came out, those numbers.
    void Esegue_Ricerca1();
    // Fills the delay table for the shown draw.
    void CalcolaRitardiTabella();
    // The line of chance under the delay table: the longest delay against what chance alone gives.
    void ScriviRigaCaso(const RitardiTabella& ritardi);
    // Clears the highlights of the draw grid and the marks of the board.
    void Reset();
    // Marks on the board every number of the shown draw.
    void EvidenziaEstratti();

private:
    QWidget* CreaEstrazione();
    QWidget* CreaRicerca();
    QWidget* CreaRitardi();
    void CellaBoardCliccata(int riga, int colonna);
    void RitardoCliccato(int riga, int colonna);
    void SegnaNumero(int numero);
    void PulisciEstrazione();

    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    platform::Guida& guida_;
    session::ControlliIntervallo* intervallo_ = nullptr;
    QScrollBar* hs1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* caso_ = nullptr;
    QComboBox* comboSM_ = nullptr;
    QCheckBox* check1_ = nullptr;
    platform::Griglia* fg1_ = nullptr;
    platform::Griglia* fgn_ = nullptr;
    platform::Griglia* fgR_ = nullptr;

    int SorteMinima = 1;
    std::array<bool, 100> NumeriMarcati{};
    int colonnaOrdinata_ = 0; // the delay table's sort: 0 by number, w + 1 by the delay on wheel w
};

} // namespace search
