#pragma once

#include <QDialog>

#include <vector>

class QLineEdit;

namespace platform {
class Dialoghi;
} // namespace platform

namespace session {
class Applicazione;
} // namespace session

namespace play {

// The dialog of the prize table: the prize of each sorte per euro on one wheel and the withholding, as the
// program database keeps them. They change by law; "Valori in vigore" puts back the program's own.
class Premi : public QDialog {
    Q_OBJECT
public:
    Premi(session::Applicazione& applicazione, platform::Dialoghi& dialoghi, QWidget* genitore = nullptr);

    // Keeps the table written in the boxes and closes; a box that is wrong or a database that refuses the
    // write is told in a message and the dialog stays open.
    void Registra();
    // The prizes and withholding in force when the program was made, in the boxes (kept only with OK).
    void ValoriInVigore();

private:
    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    std::vector<QLineEdit*> premi_;
    QLineEdit* ritenuta_ = nullptr;
};

} // namespace play
