#pragma once

#include <QWidget>

class QLabel;
class QScrollBar;

namespace platform {
class Dialoghi;
class Griglia;
} // namespace platform

namespace session {
class Applicazione;
class AvvisoArchivio;
class ControlliIntervallo;
} // namespace session

namespace app {

// The mini-list: one draw at a time on all eleven wheels, walked with a bar, with numbers marked by a click.
// It follows every reload of the archive that `avviso` announces.
class MiniElenco : public QWidget {
    Q_OBJECT
public:
    MiniElenco(const session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
               const session::AvvisoArchivio& avviso, QWidget* genitore = nullptr);

    // Shows draw `p`: index, date, ordinals and the numbers of every wheel; marks are cleared.
    void MostraEstrazione(int p);
    // "Resetta colorazione".
    void ResettaColorazione();

private:
    void CellaCliccata(int riga, int colonna);
    // The archive was replaced: the same draw again when it is still there, else the one now at its place.
    void ArchivioSostituito();

    const session::Applicazione& applicazione_;
    session::ControlliIntervallo* intervallo_;
    QScrollBar* hs1_;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    platform::Griglia* fg3_;
};

} // namespace app
