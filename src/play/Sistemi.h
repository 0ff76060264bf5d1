#pragma once

#include "play/CalcoloSistemi.h"
#include "play/Giocata.h"
#include "play/GiocateSalvate.h"

#include <QWidget>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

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

// The systems window: up to 20 numbers picked on the board become an integral system (every column of C
// numbers) or a reduced one with a guarantee "G se T", built away from the interface thread with a
// progress bar and a cancel button when it takes longer than a moment. The columns are counted and priced
// at a stake per column, copied, printed, and with "Gioca" become bets of the bets window, played on the
// draws the window names.
class Sistemi : public QWidget {
    Q_OBJECT
public:
    static constexpr int ArgomentoGuida = 620;

    // Prints go to `stampante`, or to the printer chosen in the system print dialog when none is given.
    Sistemi(const session::Applicazione& applicazione, platform::Dialoghi& dialoghi, platform::Guida& guida,
            platform::Stampante* stampante = nullptr, QWidget* genitore = nullptr);
    ~Sistemi() override;

    // Reads the choices and builds the system; its columns show when it is done.
    void Sviluppa();
    // Stops a build in progress; nothing is shown.
    void Annulla();
    // The columns as bets on the chosen wheels with the stake on the chosen sorte, for the draws chosen
    // (signal gioca).
    void Gioca();
    void Cancella();
    void CopiaTabella();
    void Stampa();
    // True while a system is being built.
    bool inCalcolo() const { return inCalcolo_; }

signals:
    void gioca(const std::vector<play::GiocataRegistrata>& giocate);

private:
    struct Sviluppato {
        ParametriSistema parametri;
        Sistema sistema;
        std::vector<std::vector<std::string>> testo;
    };

    void NumeroCliccato(int riga, int colonna);
    std::vector<int> Scelti() const;
    void TipoCambiato();
    // No sorte above what a column of the size chosen can win.
    void LimitaSorte();
    void Mostra(std::shared_ptr<const Sviluppato> sviluppato);
    void ScriviRiepilogo();
    void Occupato(bool occupato);
    QWidget* CreaNumeri();
    QWidget* CreaSistema(const session::Applicazione& applicazione);

    platform::Dialoghi& dialoghi_;
    platform::Guida& guida_;
    std::unique_ptr<platform::Stampante> stampanteSistema_;
    platform::Stampante* stampante_;

    platform::Griglia* fg90_ = nullptr;
    QLabel* scelti_ = nullptr;
    QRadioButton* integrale_ = nullptr;
    QRadioButton* ridotto_ = nullptr;
    QSpinBox* colonna_ = nullptr;
    QSpinBox* garanzia_ = nullptr;
    QSpinBox* se_ = nullptr;
    QLineEdit* puntata_ = nullptr;
    QComboBox* sorte_ = nullptr;
    QComboBox* posizione_ = nullptr;
    platform::Griglia* fgR_ = nullptr;
    DurataGiocata* durata_ = nullptr;
    QPushButton* sviluppa_ = nullptr;
    QProgressBar* progresso_ = nullptr;
    QPushButton* annulla_ = nullptr;
    QLabel* riepilogo_ = nullptr;
    platform::Griglia* fgColonne_ = nullptr;
    QTimer* mostraProgresso_ = nullptr;

    std::shared_ptr<const Sviluppato> sviluppato_;
    std::thread lavoratore_;
    std::atomic<bool> fermati_{false};
    bool inCalcolo_ = false;
};

} // namespace play
