#pragma once

#include "search/ParametriRicerca.h"
#include "tools/CalcoloSpie.h"

#include <QWidget>

class QBarCategoryAxis;
class QBarSet;
class QComboBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QSpinBox;
class QValueAxis;

namespace session {
class Applicazione;
class ControlliIntervallo;
} // namespace session

namespace platform {
class Dialoghi;
class Griglia;
class Guida;
} // namespace platform

namespace tools {

// The spies window: which numbers followed a spy number or ambo on the chosen wheels within a few draws,
// ranked by hits, each beside what chance alone gives, with a chart of the first twenty and the state of
// the spy's last appearance. Any change of a choice follows the spy up again at once; a double click on a
// row asks for the number search of that number on that wheel.
class Spie : public QWidget {
    Q_OBJECT
public:
    static constexpr int ArgomentoGuida = 390;

    Spie(session::Applicazione& applicazione, platform::Dialoghi& dialoghi, platform::Guida& guida,
         QWidget* genitore = nullptr);

    // Reads the choices and follows the spy up again; with a wrong choice the grid is emptied and the
    // reason shown.
    void Calcola();

signals:
    // The number search of a row: its number and wheel over the window's range, "ELABORA TUTTE" to be run.
    void apriRicerca(const search::ParametriRicerca& parametri);

private:
    // The choices as the controls show them; false, with the reason shown, when they cannot be followed.
    bool LeggiScelte(ParametriSpia& p);
    void Mostra();
    void MostraGrafico();
    void AdattaGriglia();
    void Svuota(const QString& motivo, bool errore);
    void NumeriScritti();
    void RuotaSpiaCambiata(int ruota);
    void RigaDoppioClic(int riga);

    QWidget* CreaScelte();
    QWidget* CreaGrafico();

    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    platform::Guida& guida_;
    session::ControlliIntervallo* intervallo_ = nullptr;

    QLineEdit* numeri_ = nullptr;
    QComboBox* ruotaSpia_ = nullptr;
    platform::Griglia* fgR_ = nullptr;
    QSpinBox* colpi_ = nullptr;
    QComboBox* posizione_ = nullptr;
    QLabel* riepilogo_ = nullptr;
    platform::Griglia* griglia_ = nullptr;
    QBarSet* barre_ = nullptr;
    QLineSeries* caso_ = nullptr;
    QBarCategoryAxis* asseNumeri_ = nullptr;
    QValueAxis* assePercentuali_ = nullptr;
    QLabel* ultima_ = nullptr;

    std::vector<int> spia_; // the numbers last accepted from the box
    QString numeriErrati_;  // the message while the box holds something wrong
    QString numeriLetti_;   // the text last read from the box
    int ruotaPrecedente_ = 0;
    RisultatoSpia risultato_;
    bool haRisultato_ = false;
};

} // namespace tools
