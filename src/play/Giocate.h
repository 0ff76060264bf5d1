#pragma once

#include "play/GiocateSalvate.h"
#include "play/VerificaGiocate.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QComboBox;
class QLineEdit;

namespace platform {
class Dialoghi;
class Griglia;
class Guida;
class Stampante;
} // namespace platform

namespace session {
class Applicazione;
} // namespace session

namespace play {

class DurataGiocata;

// The bets window: the bets a player plays, written in a form and listed in a grid, kept in the program
// database at every change, saved to and read from bets files. "Verifica" checks them against the draws of
// the archive with the prize table of the program database, which the "Premi" dialog edits, and lists
// every win with the money spent and won.
class Giocate : public QWidget {
    Q_OBJECT
public:
    static constexpr int ArgomentoGuida = 610;
    static constexpr std::size_t MassimoGiocate = 10000;

    // Prints go to `stampante`, or to the printer chosen in the system print dialog when none is given.
    Giocate(session::Applicazione& applicazione, platform::Dialoghi& dialoghi, platform::Guida& guida,
            platform::Stampante* stampante = nullptr, QWidget* genitore = nullptr);
    ~Giocate() override;

    // Adds bets with their draws (the columns of a system); false, with the message shown, when they cannot
    // be kept.
    bool AggiungiGiocate(const std::vector<GiocataRegistrata>& giocate);
    const std::vector<GiocataRegistrata>& giocate() const { return giocate_; }

    void Aggiungi();
    void Modifica();
    void Elimina();
    void EliminaTutte();
    void ApriFile();
    void SalvaFile();
    void ApriPremi();
    void Verifica();
    void CopiaTabella();
    void Stampa();

private:
    // The bet of the form; empty, with the message shown, when something in it is wrong.
    std::optional<GiocataRegistrata> LeggiModulo();
    void MostraNelModulo(int indice);
    // Keeps `nuove` in the program database, then shows them; false, with the message shown and nothing
    // changed, when the database refuses.
    bool Registra(std::vector<GiocataRegistrata> nuove);
    void ScriviGiocate();
    void SvuotaVincite(const QString& motivo);
    int Selezionata() const;
    QWidget* CreaModulo();
    QWidget* CreaElenco();
    QWidget* CreaVincite();

    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    platform::Guida& guida_;
    std::unique_ptr<platform::Stampante> stampanteSistema_;
    platform::Stampante* stampante_;
    std::vector<GiocataRegistrata> giocate_;
    // Why the bets kept could not be read; while it is not empty the list is never written.
    QString illeggibili_;
    // The totals of the wins shown; empty while none are.
    std::vector<std::vector<std::string>> totali_;

    QLineEdit* numeri_ = nullptr;
    platform::Griglia* fgR_ = nullptr;
    std::vector<QLineEdit*> puntate_;
    QLineEdit* determinato_ = nullptr;
    QComboBox* posizione_ = nullptr;
    QLineEdit* ambetto_ = nullptr;
    DurataGiocata* durata_ = nullptr;
    platform::Griglia* fgGiocate_ = nullptr;
    platform::Griglia* fgVincite_ = nullptr;
    QLabel* riepilogo_ = nullptr;
    QLabel* spesa_ = nullptr;
    QLabel* lordo_ = nullptr;
    QLabel* netto_ = nullptr;
    QLabel* saldo_ = nullptr;
    QLabel* atteso_ = nullptr;
};

} // namespace play
