#pragma once

#include "search/ParametriRicerca.h"
#include "tools/CalcoloIsotopi.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QScrollBar;
class QTabWidget;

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

class CerchioNumeri;

// The circle of the 90 numbers. Its first tab shows one draw at a time on one or two wheels: the picture
// of the circle with the chords and their distances, and beside it the table of the distances, the pairs
// present (diametrali, complementari, simmetrici, vertibili), the groups equally spaced with two numbers or
// more and the figures at equal distance; the draw bar steps through the archive. Its second tab lists the
// isotopes of a range of draws on the chosen wheels and, for each pair of wheels, how many beside what
// chance gives. A click on a number of the circle asks for the number search of that number.
class Ciclometria : public QWidget {
    Q_OBJECT
public:
    static constexpr int ArgomentoGuida = 430;

    Ciclometria(session::Applicazione& applicazione, platform::Dialoghi& dialoghi, platform::Guida& guida,
                QWidget* genitore = nullptr);

    // Reads the draw and the wheels, and shows their circle and lists.
    void MostraCerchio();
    // Reads the wheels and the range of the isotopes tab, and lists them.
    void CalcolaIsotopi();

signals:
    // The number search of a number of the circle: that number on the wheels shown, up to the draw shown.
    void apriRicerca(const search::ParametriRicerca& parametri);

private:
    QWidget* CreaCerchio();
    QWidget* CreaIsotopi();
    // The wheels chosen for the circle, one or two (VerificaRuoteCerchio refuses the same one twice).
    std::vector<int> RuoteCerchio() const;
    void NumeroCliccato(int numero);

    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    platform::Guida& guida_;
    QTabWidget* schede_ = nullptr;

    session::ControlliIntervallo* estrazione_ = nullptr;
    QScrollBar* hs1_ = nullptr;
    QComboBox* ruota1_ = nullptr;
    QComboBox* ruota2_ = nullptr;
    CerchioNumeri* cerchio_ = nullptr;
    QLabel* riepilogoCerchio_ = nullptr;
    platform::Griglia* distanze_ = nullptr;
    platform::Griglia* coppie_ = nullptr;
    platform::Griglia* gruppi_ = nullptr;
    platform::Griglia* figure_ = nullptr;
    bool haCerchio_ = false;

    session::ControlliIntervallo* intervallo_ = nullptr;
    platform::Griglia* fgR_ = nullptr;
    platform::Griglia* isotopi_ = nullptr;
    platform::Griglia* coppieRuote_ = nullptr;
    QLabel* riepilogoIsotopi_ = nullptr;
    RisultatoIsotopi risultatoIsotopi_;
    bool haIsotopi_ = false;
};

} // namespace tools
