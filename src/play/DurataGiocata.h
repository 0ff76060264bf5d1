#pragma once

#include "play/FileGiocate.h"
#include "play/GiocateSalvate.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace platform {
class Dialoghi;
} // namespace platform

namespace session {
class Applicazione;
} // namespace session

namespace play {

// The draws a bet is played on, as the bets and systems windows ask for them: the day of the first draw
// (`TxtInizio`, with `CmdUltima` for the last draw of the archive), the colpi (`SpinColpi`) and whether the
// bet stops at its first win (`ChkFinoAllaVincita`). It opens on the last draw, 1 colpo.
class DurataGiocata : public QWidget {
    Q_OBJECT
public:
    explicit DurataGiocata(const session::Applicazione& applicazione, QWidget* genitore = nullptr);

    // The bet with these draws; empty, after telling why in a message titled `titolo`, when the day is
    // not a date.
    std::optional<GiocataRegistrata> Con(const Giocata& giocata, platform::Dialoghi& dialoghi,
                                         const QString& titolo) const;
    // The bet of a bets file with what its line says of its draws, and these fields for the rest (the last
    // draw for a day that is not a date).
    GiocataRegistrata Completa(const GiocataDelFile& riga) const;
    // The draws of `giocata` in the fields.
    void Mostra(const GiocataRegistrata& giocata);
    // What Completa gives a line that says nothing of its draws, in words: "dal 09/01/2024, 1 colpo, fino
    // alla vincita".
    QString Descrizione() const;

private:
    QString UltimaData() const;
    // The fields, with the last draw for a day that is not a date; no bet.
    GiocataRegistrata Campi() const;

    const session::Applicazione& applicazione_;
    QLineEdit* inizio_ = nullptr;
    QSpinBox* colpi_ = nullptr;
    QCheckBox* fino_ = nullptr;
};

} // namespace play
