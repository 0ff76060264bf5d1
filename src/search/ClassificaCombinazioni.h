#pragma once

#include "search/Classifica.h"
#include "search/ParametriRicerca.h"

#include <QWidget>

#include <memory>
#include <thread>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace session {
class Applicazione;
class ControlliIntervallo;
} // namespace session

namespace platform {
class Dialoghi;
class Griglia;
class Guida;
} // namespace platform

namespace search {

// The window ranking every ambo or terno by current delay, or by frequency, on the chosen wheels over a
// chosen range of draws. Any change of a choice recomputes at once; the heaviest case (terni on several
// wheels one by one) runs away from the interface thread. A double click on a row asks for the number search
// of that combination.
class ClassificaCombinazioni : public QWidget {
    Q_OBJECT
public:
    ClassificaCombinazioni(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                           platform::Guida& guida, QWidget* genitore = nullptr);
    ~ClassificaCombinazioni() override;

    // Reads the choices and ranks again; the result shows at once, or when the worker is done.
    void Calcola();
    // True while a ranking is being computed away from the interface thread.
    bool inCalcolo() const { return inCalcolo_; }

signals:
    // The number search of a row: its numbers, its sorte, its wheel (or the wheels together), over the
    // ranking's range, with "ELABORA TUTTE" to be run.
    void apriRicerca(const search::ParametriRicerca& parametri);

private:
    // The choices as the controls show them; empty with the message shown when they cannot be ranked.
    bool LeggiScelte(ParametriClassifica& p);
    void Mostra(std::shared_ptr<const Classifica> classifica, const ParametriClassifica& p);
    void ScriviGriglia();
    void Svuota(const QString& motivo);
    void ScriviRiepilogo(const QString& testo, bool errore);
    // The line of chance under the table: the longest current delay against what chance alone gives.
    void ScriviRigaCaso();
    void NumeriScritti();
    void IntestazioneCliccata(int colonna);
    void RigaDoppioClic(int riga);
    void AvviaLavoro(EstrazioniClassifica estrazioni, const ParametriClassifica& p);
    std::size_t RigheChieste() const;

    QWidget* CreaScelte();

    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    platform::Guida& guida_;
    session::ControlliIntervallo* intervallo_ = nullptr;

    QRadioButton* ambi_ = nullptr;
    QRadioButton* terni_ = nullptr;
    platform::Griglia* fgR_ = nullptr;
    QCheckBox* unite_ = nullptr;
    QLineEdit* numeri_ = nullptr;
    QComboBox* primi_ = nullptr;
    QComboBox* ordine_ = nullptr;
    QCheckBox* uscite_ = nullptr;
    QLabel* riepilogo_ = nullptr;
    QLabel* caso_ = nullptr;
    platform::Griglia* griglia_ = nullptr;

    std::vector<int> conINumeri_; // the last numbers accepted from "Con i numeri"
    QString numeriErrati_;        // the message while "Con i numeri" holds something wrong
    QString numeriLetti_;         // the text last read from "Con i numeri"
    std::shared_ptr<const Classifica> classifica_;
    ParametriClassifica parametri_;  // the choices of the ranking shown
    std::vector<std::size_t> righe_; // the rows shown, indices into the ranking, in the grid's order
    int colonnaOrdinata_ = -1;
    bool crescente_ = false;

    std::thread lavoratore_;
    bool inCalcolo_ = false;
    bool daRifare_ = false; // a choice changed while the worker was busy
    int generazione_ = 0;   // of the last request: a result of an older one is not shown
};

} // namespace search
