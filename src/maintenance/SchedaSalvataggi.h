#pragma once

#include "model/Archivio.h"
#include "model/Progresso.h"

#include <QWidget>

#include <filesystem>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace platform {
class Dialoghi;
} // namespace platform

namespace session {
class Applicazione;
} // namespace session

namespace maintenance {

// The "Salvataggi" tab of the archive window: the archive written out in the formats of two other
// programs and as a list of the Nazionale wheel, and the stored settings it shows (the site's address,
// the folder of the *.iii files, the address of the online update and its check at start).
class SchedaSalvataggi : public QWidget {
    Q_OBJECT
public:
    SchedaSalvataggi(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                     QProgressBar& progresso, QWidget* pulsanteGuida, QWidget* genitore = nullptr);

    // "SALVA IN FORMATO QUINTANA 3 (Dati.iii)", "SALVA IN FORMATO TOMBOLINO", "SALVA NAZIONALE FORMATO
    // TESTO".
    void SalvaDatiIii();
    void SalvaTombolino();
    void SalvaNazionale();
    // "RENDE PREDEFINITA": the export path label becomes the stored "PercorsoDati.iii".
    void RendePredefinita();
    // "RENDE PREDEFINITO": the address box becomes the stored "IndirizzoInternet" (used from the next start).
    void RendePredefinito();
    // "MEMORIZZA": the address box becomes the stored address of the online update.
    void MemorizzaIndirizzo();
    // "Ripristina": back to the official archive.
    void RipristinaIndirizzo();
    // "Controlla gli aggiornamenti all'avvio", stored as soon as it is ticked or cleared.
    void MemorizzaControlloAvvio(bool acceso);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    using Esportazione = void (*)(const model::Archivio&, const std::filesystem::path&,
                                  const model::Progresso&);
    // Writes the archive with the hourglass and the progress bar; false, after the message, on a failure.
    bool Esporta(Esportazione esporta, const QString& file, bool tombolino);
    void MostraIndirizzoScarico();
    void ScriviIndirizzo(const std::string& indirizzo);

    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    QProgressBar& progresso_;

    QLineEdit* txtIndirizzo_ = nullptr;
    QLineEdit* txtHost_ = nullptr;
    QLabel* lblIndirizzoScarico_ = nullptr;
    QCheckBox* chkControlloAvvio_ = nullptr;
    QLabel* lblPercorsoDati_ = nullptr;
    QLabel* lblEsito_ = nullptr;
};

} // namespace maintenance
