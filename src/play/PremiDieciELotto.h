#pragma once

#include <QDialog>

#include <vector>

class QTableWidget;

namespace platform {
class Dialoghi;
} // namespace platform

namespace session {
class Applicazione;
} // namespace session

namespace play {

// The dialog of the 10eLotto prize table: for the game, the Numero Oro, the Doppio Oro (one or both) and
// the Extra, the prize of one euro for each count of numbers played and points, written by the user (the
// program ships none). A cell left empty in a row with others written pays nothing; a row left empty has
// no amount.
class PremiDieciELotto : public QDialog {
    Q_OBJECT
public:
    PremiDieciELotto(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                     QWidget* genitore = nullptr);

    // Keeps the table and closes; a cell that is not an amount is told in a message and the dialog stays.
    void Registra();

private:
    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    std::vector<QTableWidget*> tabelle_; // one per part of the table
};

} // namespace play
