#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>

class QLabel;
class QProgressBar;
class QToolButton;

namespace platform {
class Dialoghi;
class Griglia;
class Guida;
} // namespace platform

namespace search {
struct ParametriRicerca;
class RicercaNumeri;
} // namespace search

namespace session {
class Applicazione;
class AvvisoArchivio;
} // namespace session

namespace app {

// The main window: the tool buttons, the list of every loaded draw, the model-archive summary and the
// progress bar the tools share.
class Container : public QMainWindow {
    Q_OBJECT
public:
    Container(session::Applicazione& applicazione, platform::Dialoghi& dialoghi, platform::Guida& guida,
              QWidget* genitore = nullptr);

    // Rewrites the five summary labels from the model archive.
    void ImpostazioniArchivioModello();
    // Refills the draw list and shows its last draw (after a reload, the new one).
    void CaricaElenco();
    // The progress bar shared by the tools' long computations.
    QProgressBar* barraProgresso() const { return pb1_; }

    // Shows the tool window called `nome`, creating it with `crea` the first time (or after it was
    // closed); an open one is only brought to the front.
    QWidget* ApriStrumento(const QString& nome, const std::function<QWidget*()>& crea);

    // Announces every reload of the archive after a write; windows that show the archive connect to it.
    session::AvvisoArchivio& avvisoArchivio() const { return *avvisoArchivio_; }

    // The number search, created if needed, set to `p` with "ELABORA TUTTE" run: where a double click or a
    // click in the ranking, spies and groups windows leads.
    void ApriRicerca(const search::ParametriRicerca& p);
    // The number search, created if needed and brought to the front.
    search::RicercaNumeri* Ricerca();

private:
    QToolButton* Pulsante(const QString& nome, const QString& suggerimento, const QString& simbolo,
                          const QColor& colore);

    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    platform::Guida& guida_;
    platform::Griglia* fgpa_;
    QProgressBar* pb1_;
    QLabel* lblInizio_;
    QLabel* lblInizioNE_;
    QLabel* lblFine_;
    QLabel* lblFineNE_;
    QLabel* lblEv_;
    std::map<QString, QPointer<QWidget>> strumenti_;
    session::AvvisoArchivio* avvisoArchivio_ = nullptr;
};

} // namespace app
