#pragma once

#include "maintenance/AggiornamentoArchivio.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace platform {
class Dialoghi;
class Griglia;
class Trasferimento;
} // namespace platform

namespace session {
class Applicazione;
} // namespace session

namespace maintenance {

// The "Aggiornamenti" tab of the archive window: the check of the published file of draws, downloaded
// on a worker thread or chosen on disk, shown in the import grid and the anomaly list; then the update,
// which writes what the check marked. The tab writes the archive file; the window rebuilds the archive in
// memory when told through `archivioScritto`.
class SchedaAggiornamenti : public QWidget {
    Q_OBJECT
public:
    SchedaAggiornamenti(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                        QProgressBar& progresso, QWidget* pulsanteGuida, QWidget* genitore = nullptr);
    // A transfer still running is cancelled.
    ~SchedaAggiornamenti() override;

    // "CONTROLLO AGGIORNAMENTI": download the published file, keep the local copy, check it.
    void ControlloAggiornamenti();
    // "AGGIORNA DA FILE": a file chosen on disk, checked the same way.
    void AggiornaDaFile();
    // "AGGIORNAMENTO": writes the rows the last check marked, in one transaction.
    void Aggiornamento();
    // "SCARICO FILE": the local copy only.
    void ScaricoFile();
    // "Command19": the same file through FTP, into its own copy in the program folder.
    void ScaricoFtp();
    // "Command20": the address of the file handed to the browser.
    void ScaricoConIlBrowser();
    // "Command26": stops the transfer in progress; nothing is written.
    void AnnullaScarico();

    // The import grid back to its header: the next update has nothing to write until a new check.
    void SvuotaImportazione();
    bool scaricoInCorso() const;

signals:
    // The archive file was written: the window rebuilds the archive in memory and its labels.
    void archivioScritto();
    // Draws were added: the window shows its first tab.
    void mostraGestione();

private:
    enum class Scarico { Nessuno, Controllo, CopiaLocale, Ftp };

    // The address of the update from the stored one (the official archive when none is set); empty, after
    // saying why, when it is not valid.
    std::optional<std::string> Indirizzo(bool ftp);
    void AvviaScarico(Scarico tipo, const std::string& indirizzo);
    void Avanzamento(qint64 ricevuti, qint64 totale);
    void ScaricoTerminato(bool riuscito, const QString& errore);
    // Runs a check with the hourglass and the progress bar and shows it; every failure gets its message.
    void Controlla(const std::function<Controllo(const model::Progresso&)>& controllo);
    void MostraControllo(Controllo controllo);
    void MostraErrore(const std::exception& errore);
    void InCorso(bool attivo);
    model::Progresso Progresso();

    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    QProgressBar& progresso_;
    platform::Trasferimento* trasferimento_ = nullptr;
    Scarico scarico_ = Scarico::Nessuno;
    std::string indirizzoScarico_;
    // The check shown in the grid: the update writes exactly its marked rows.
    Controllo controllo_;

    platform::Griglia* fgImport_ = nullptr;
    QListWidget* lstAnomalie_ = nullptr;
    QCheckBox* chkCorregge_ = nullptr;
    QLabel* lblStato_ = nullptr;
    QPushButton* cmdControllo_ = nullptr;
    QPushButton* cmdDaFile_ = nullptr;
    QPushButton* cmdAggiornamento_ = nullptr;
    QPushButton* cmdScarico_ = nullptr;
    QPushButton* cmdFtp_ = nullptr;
    QPushButton* cmdBrowser_ = nullptr;
    QPushButton* cmdAnnulla_ = nullptr;
};

} // namespace maintenance
