#pragma once

#include "tools/Tabellone.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace platform {
class Dialoghi;
class Griglia;
class Guida;
class Stampante;
} // namespace platform

namespace session {
class Applicazione;
class ControlliIntervallo;
} // namespace session

namespace tools {

// The analytic table window: going back from a chosen end draw, when each number last came out on each
// wheel, one row per draw walked, with its colours, counts, sorting, copy and print.
class TabelloneTutte : public QWidget {
    Q_OBJECT
public:
    static constexpr int ArgomentoGuida = 540;

    // Prints go to `stampante`, or to the printer chosen in the system print dialog when none is given.
    TabelloneTutte(session::Applicazione& applicazione, platform::Dialoghi& dialoghi, platform::Guida& guida,
                   platform::Stampante* stampante = nullptr, QWidget* genitore = nullptr);
    ~TabelloneTutte() override;

    // The table walked back from the end draw, sorted in the chosen direction.
    void Ricostruisci();
    void OrdinamentoCrescente();
    void OrdinamentoDecrescente();
    void ResetColori();
    void CopiaTabella();
    void Stampa();

private:
    QWidget* CreaBarraDisabilitata();
    QWidget* CreaComandi();
    void OrdinamentoCronologico();
    void Bande();

    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    platform::Guida& guida_;
    std::unique_ptr<platform::Stampante> stampanteSistema_;
    platform::Stampante* stampante_;
    session::ControlliIntervallo* intervallo_ = nullptr;
    platform::Griglia* fg1_ = nullptr;
    QLabel* labelFine_ = nullptr;
    int PosizioneFine = 1;
    int larghezzaData_ = 0;    // twips of the date column after a rebuild
    bool decrescente_ = false; // the sort direction flag: off = ascending
};

} // namespace tools
