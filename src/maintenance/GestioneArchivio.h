#pragma once

#include "model/Archivio.h"

#include <QWidget>

#include <vector>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTabWidget;

namespace platform {
class Dialoghi;
class Griglia;
class Guida;
} // namespace platform

namespace session {
class Applicazione;
class AvvisoArchivio;
class ControlliIntervallo;
} // namespace session

namespace maintenance {

class CaselleEstrazione;
class SchedaAggiornamenti;
class SchedaSalvataggi;

// The archive window "Gestione archivio DB": the archive one draw at a time and as a list, the entry,
// correction and deletion of draws, the calendar of a year of draws; the tabs of the exports and of the
// online update. It is the only writer of the draws: after every write the archive in memory is rebuilt
// and swapped in whole, and the other windows are told through AvvisoArchivio.
class GestioneArchivio : public QWidget {
    Q_OBJECT
public:
    GestioneArchivio(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                     platform::Guida& guida, QProgressBar& progresso, session::AvvisoArchivio& avviso,
                     QWidget* genitore = nullptr);

    // Reloads the list of draws from the archive file.
    void CaricaTabellaArchivio();
    // Rebuilds the archive in memory from the file after a write (the model archive becomes the whole
    // archive) and tells every window, this one included. False, with a message, when the reload failed:
    // the archive in memory is then the one before.
    bool CaricaArchivioExNovo();
    // The summary labels; the draw bar to the last draw.
    void AggiornaEtichette();
    // The current draw in the 55 boxes, with its month and year ordinals.
    void MostraEstrazione();
    // "Carica calendario": the calendar of the year chosen in the list.
    void CaricaCalendario();

    // "SALVA ESTRAZIONE", "MODIFICA ESTRAZIONE", "ELIMINA ESTRAZIONE", "INCOLLA ESTRAZIONE".
    void SalvaEstrazione();
    void ModificaEstrazione();
    void EliminaEstrazione();
    void IncollaEstrazione();
    // "COLLEGA AL SITO".
    void CollegaAlSito();

    int EstrazioneCorrente() const { return estrazioneCorrente_; }
    // Brings the tab forward: 0 draws, 1 list, 2 exports ("Salvataggi"), 3 update ("Aggiornamenti").
    void MostraScheda(int scheda);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QWidget* CreaGestione();
    QWidget* CreaElenco();
    QPushButton* PulsanteGuida(int indice, int argomento);

    void Apertura();
    // Whoever reloaded the archive: the list, the summary, the bar's range and the calendar show the new one.
    void ArchivioSostituito();
    // The calendar of the year chosen; the grid takes the focus when asked to.
    void MostraCalendario(bool prendiFuoco);
    void BarraCambiata(int valore);
    // Moves the draw bar to `d` and shows that draw, even when the bar already stood there.
    void VaiAEstrazione(int d);
    void RiempiElenco(const std::vector<model::RigaEstrazione>& righe);
    void RigaElencoScelta(int riga);
    void SelezioneEstrazione();
    void CellaCalendarioScelta(int riga, int colonna);
    void MostraSigle();
    void ChiediIndiceEstrazione();
    void ImpostaCalendario(const QString& data);
    void SvuotaImportazione();
    // The calendar to the day proposed for a new draw: the next one of the calendar after the last.
    void ProponiDataNuova();
    // Asks before writing a draw that leaves empty a wheel the draw before it has; true to go on.
    bool ConfermaRuoteVuote(const model::RigaEstrazione& riga);
    // A failed write: the duplicate date gets the program's own message, any other failure its own text.
    void AnomaliaScrittura(const std::exception& errore);

    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    platform::Guida& guida_;
    QProgressBar& progresso_;
    session::AvvisoArchivio& avviso_;
    session::ControlliIntervallo* intervallo_ = nullptr;

    QTabWidget* schede_ = nullptr;
    // "Gestione estrazioni"
    QLabel* lblNumEstraz_ = nullptr;
    QLabel* lblAggiornato_ = nullptr;
    QLabel* lblData_ = nullptr;
    QLabel* lblIndice_ = nullptr;
    QLabel* lblMensile_ = nullptr;
    QLabel* lblAnnuale_ = nullptr;
    QScrollBar* hsEstrazione_ = nullptr;
    CaselleEstrazione* caselle_ = nullptr;
    QPlainTextEdit* txtIncolla_ = nullptr;
    QCalendarWidget* monthView_ = nullptr;
    QLineEdit* txtDataSelezionata_ = nullptr;
    QLabel* lblIndirizzo_ = nullptr;
    QComboBox* cmbAnno_ = nullptr;
    QCheckBox* chkSigla_ = nullptr;
    platform::Griglia* fgCalendario_ = nullptr;
    // "Elenco estrazioni"
    platform::Griglia* fgElenco_ = nullptr;
    QLabel* lblConteggio_ = nullptr;
    SchedaSalvataggi* salvataggi_ = nullptr;
    SchedaAggiornamenti* aggiornamenti_ = nullptr;

    int estrazioneCorrente_ = 0;
    int indiceModifica_ = 0;
    int numeroPrimaDelSalvataggio_ = 0;
};

} // namespace maintenance
