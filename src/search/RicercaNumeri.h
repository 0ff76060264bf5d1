#pragma once

#include "search/Grafico.h"
#include "search/ParametriRicerca.h"
#include "search/Statistiche.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QToolButton;

namespace session {
class Applicazione;
class ControlliIntervallo;
} // namespace session

namespace platform {
class Dialoghi;
class Griglia;
class Superficie;
} // namespace platform

namespace search {

// The number search window: numbers chosen on a board, wheels on a strip, a range of draws; it lists every
// hit with its delay, the per-wheel delays and presences, the sorti won and the delay chart.
// The per-wheel grid's rarità columns, after the columns of its copy layout.
inline constexpr int ColonnaRaritaAttuale = 7;
inline constexpr int ColonnaRaritaMassimo = 8;

class RicercaNumeri : public QWidget {
    Q_OBJECT
public:
    RicercaNumeri(session::Applicazione& applicazione, platform::Dialoghi& dialoghi, QProgressBar& progresso,
                  QWidget* genitore = nullptr);

    // "ELABORA": the hit list, its formatting, the chart, the sorti and the summary labels.
    void Elabora();
    // "ELABORA TUTTE": the per-wheel grid.
    void ElaboraTutte();
    // The sorti of the hit grid as it stands, added to the table's current values.
    void CalcolaSorti();
    // Sets the board, the wheels, the sorte, the Capogioco and the range as `p` says, then runs
    // "ELABORA TUTTE".
    void ImpostaEdElaboraTutte(const ParametriRicerca& p);
    // The same, then "ELABORA".
    void ImpostaEdElabora(const ParametriRicerca& p);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // Sets the board, the wheels, the sorte, the Capogioco and the range as `p` says.
    void Imposta(const ParametriRicerca& p);
    // The user's choices as the controls show them; the Capogioco is also marked on the board, and the
    // shared filters are overwritten with the wheels read.
    ParametriRicerca LeggiScelte();
    void ScriviRecord(int riga, const RecordUscita& r);
    void FormattaUscite();
    void CreazioneGrafico();
    void MostraGrafico(const Grafico& grafico);
    // Scrolls FgNu so that its last row is the top row.
    void ScorriSequenza();
    void ScriviSorti();
    // The rarità columns of the per-wheel grid and the line of chance under it.
    void ScriviRarita(const ParametriRicerca& scelte, const StatisticheRuote& statistiche);
    void SvuotaRisultati();
    void CellaBoardCliccata(int riga, int colonna);
    void SequenzaCliccata(int riga, int colonna);
    // The records in the hit grid's current row order (the grid may have been sorted).
    std::vector<RecordUscita> RecordInOrdineGriglia() const;

    QWidget* CreaIntervallo();
    QWidget* CreaTabelle();
    QWidget* CreaGrafico();

    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    QProgressBar& progresso_;
    session::ControlliIntervallo* intervallo_ = nullptr;

    platform::Griglia* fgR_ = nullptr;
    platform::Griglia* fg90_ = nullptr;
    platform::Griglia* fgx_ = nullptr;
    platform::Griglia* fg2_ = nullptr;
    platform::Griglia* fgCo_ = nullptr;
    platform::Griglia* fgNu_ = nullptr;
    platform::Superficie* superficie_ = nullptr;
    QComboBox* comboCapo_ = nullptr;
    QComboBox* comboSorte_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label10_ = nullptr;
    QLabel* caso_ = nullptr;
    QTabWidget* schede_ = nullptr;

    std::vector<RecordUscita> record_; // the hit list of the last "ELABORA", by Prog
    std::vector<RigaSequenza> sequenza_;
    bool sequenzaDaScorrere_ = false; // FgNu was filled while hidden: scroll it when it shows
    TabellaSorti sorti_;
};

} // namespace search
