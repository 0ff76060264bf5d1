#pragma once

#include "play/DieciELotto.h"
#include "play/VerificaDieciELotto.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace platform {
class Dialoghi;
class Griglia;
class Guida;
} // namespace platform

namespace session {
class Applicazione;
} // namespace session

namespace play {

// The window "10eLotto": the evening 10eLotto of the chosen draw on a board of the 90 numbers, the delays
// and presences of the 90 numbers among the 20, as Numero Oro, in the Doppio Oro and among the Extra over a
// range of draws beside what chance gives, and the check of 10eLotto bets in points, with amounts where the
// user's 10eLotto prize table has them.
class VistaDieciELotto : public QWidget {
    Q_OBJECT
public:
    static constexpr int ArgomentoGuida = 640;

    VistaDieciELotto(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                     platform::Guida& guida, QWidget* genitore = nullptr);

    // Shows the 10eLotto of the draw of the day written in TxtData (the last draw on or before it).
    void MostraEstrazione();
    // Delays and presences over the days written in TxtInizio and TxtFine.
    void CalcolaRitardi();
    // Checks the bet of the form over its draws.
    void Verifica();
    // Checks the 10eLotto bets of a bets file, each over the draws its line says or the form's.
    void ApriFile();
    void ApriPremi();

private:
    QWidget* CreaEstrazione();
    QWidget* CreaRitardi();
    QWidget* CreaGiocate();
    // The check of the bets of `verificate_` in the grid, with the prize tables of the program database.
    void MostraVerifica();
    // The draw of the day written in `casella`; empty, after a message titled `titolo`, when it is no date
    // or comes before the 10eLotto began.
    std::optional<int> EstrazioneDi(const QLineEdit& casella, const QString& titolo);

    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    platform::Guida& guida_;

    QLineEdit* data_ = nullptr;
    platform::Griglia* fg90_ = nullptr;
    QLabel* numeri_ = nullptr;
    QLabel* oro_ = nullptr;
    QLabel* extra_ = nullptr;

    QLineEdit* inizio_ = nullptr;
    QLineEdit* fine_ = nullptr;
    platform::Griglia* fgRitardi_ = nullptr;
    QLabel* caso_ = nullptr;

    QLineEdit* giocati_ = nullptr;
    QLineEdit* puntata_ = nullptr;
    QCheckBox* chkOro_ = nullptr;
    QCheckBox* chkDoppioOro_ = nullptr;
    QCheckBox* chkExtra_ = nullptr;
    QLineEdit* dal_ = nullptr;
    QSpinBox* colpi_ = nullptr;
    platform::Griglia* fgPunti_ = nullptr;
    std::vector<GiocataDieciELottoInGioco> verificate_;
    QLabel* totali_ = nullptr;
};

} // namespace play
