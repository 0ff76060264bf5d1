#pragma once

#include "model/Ruote.h"
#include "play/RegoleMetodo.h"
#include "play/VerificaMetodo.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QChart;
class QComboBox;
class QLabel;
class QLineSeries;
class QSpinBox;
class QStackedWidget;
class QValueAxis;

namespace platform {
class Dialoghi;
class Griglia;
class Guida;
class Stampante;
} // namespace platform

namespace session {
class Applicazione;
class ControlliIntervallo;
} // namespace session

namespace play {

// The methods window: a rule (somma or ritardatario) and its parameters, the target wheels, the colpi and
// the range of draws; every change checks the method again at once. It lists the cases (won in green with
// the colpo, lost in red), the summary beside what chance alone gives, the balance along the cases beside
// chance's, and the forecast: the ambata the rule names at the end draw. A double click on a case asks for
// the number search of its ambata on the target wheels up to the draw that closed it.
class Metodi : public QWidget {
    Q_OBJECT
public:
    static constexpr int ArgomentoGuida = 630;

    // Prints go to `stampante`, or to the printer chosen in the system print dialog when none is given.
    Metodi(session::Applicazione& applicazione, platform::Dialoghi& dialoghi, platform::Guida& guida,
           platform::Stampante* stampante = nullptr, QWidget* genitore = nullptr);
    ~Metodi() override;

    // Reads the choices and checks the method on the archive in use.
    void Verifica();
    void CopiaTabella();
    void Stampa();

signals:
    // The number search of `numero` on the wheels `ruote`, from the first draw to draw `fine`.
    void apriRicerca(int numero, const std::array<bool, model::NumeroRuote>& ruote, int fine);

private:
    struct Verificato {
        RegolaMetodo regola;
        ParametriMetodo parametri;
        EsitoMetodo esito;
    };

    RegolaMetodo LeggiRegola() const;
    void Mostra(const Verificato& v);
    void ScriviGrafico(const EsitoMetodo& esito);
    void Svuota(const QString& motivo, bool errore);
    void CasoDoppioClic(int riga);
    QWidget* CreaScelte();
    QWidget* CreaRiepilogo();
    QWidget* CreaPrevisione();

    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    platform::Guida& guida_;
    std::unique_ptr<platform::Stampante> stampanteSistema_;
    platform::Stampante* stampante_;
    session::ControlliIntervallo* intervallo_ = nullptr;
    std::optional<Verificato> verificato_;

    QComboBox* tipo_ = nullptr;
    QStackedWidget* parametriRegola_ = nullptr;
    QComboBox* ruota1_ = nullptr;
    QSpinBox* posizione1_ = nullptr;
    QComboBox* ruota2_ = nullptr;
    QSpinBox* posizione2_ = nullptr;
    QSpinBox* costante_ = nullptr;
    QComboBox* ruotaRitardatario_ = nullptr;
    platform::Griglia* fgR_ = nullptr;
    QSpinBox* colpi_ = nullptr;
    QLabel* messaggio_ = nullptr;
    platform::Griglia* fgCasi_ = nullptr;
    std::vector<std::pair<QLabel*, QLabel*>> voci_; // the summary: value, and what chance gives beside it
    QChart* grafico_ = nullptr;
    QLineSeries* saldo_ = nullptr;
    QLineSeries* saldoCaso_ = nullptr;
    QValueAxis* asseCasi_ = nullptr;
    QValueAxis* asseEuro_ = nullptr;
    QLabel* previsione_ = nullptr;
    QLabel* previsioneCaso_ = nullptr;
};

} // namespace play
