#pragma once

#include <QColor>
#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace platform {
class Dialoghi;
class Griglia;
class Guida;
class MemoriaFinestre;
class Stampante;
} // namespace platform

namespace maintenance {
class ControlloAllAvvio;
} // namespace maintenance

namespace search {
struct ParametriRicerca;
class RicercaNumeri;
} // namespace search

namespace session {
class Applicazione;
class AvvisoArchivio;
} // namespace session

namespace app {

// The main window: the menu bar and the tool buttons, made from one table of commands, the list of every
// loaded draw beside the numbers of the one chosen (the last at start), the model-archive summary and the
// progress bar the tools share; at start, when the user wants it, the check of the official archive in the
// background, which offers its new draws with one button. Every window it opens keeps its size and place
// between runs.
class Container : public QMainWindow {
    Q_OBJECT
public:
    // The menus whose items the commands are.
    enum class Menu { Archivio, Statistiche, Gioco, Aiuto };

    Container(session::Applicazione& applicazione, platform::Dialoghi& dialoghi, platform::Guida& guida,
              QWidget* genitore = nullptr);
    ~Container() override;

    // What "Cambia archivio…" does: closes this window and goes back to the start-up window. Without it the
    // item is disabled.
    void setCambioArchivio(std::function<void()> cambia);

    // Rewrites the five summary labels from the model archive.
    void ImpostazioniArchivioModello();
    // Refills the draw list and shows its last draw (after a reload, the new one), numbers included.
    void CaricaElenco();
    // Shows draw `d` of the archive as eleven wheels of five numbers beside the list.
    void MostraEstrazioneScelta(int d);
    // The check of the official archive at start (started once the window shows).
    maintenance::ControlloAllAvvio& controlloAllAvvio() const { return *controlloAvvio_; }
    // "N estrazioni nuove: AGGIORNA": asks, then adds the new draws the check at start found.
    void AggiornaNuove();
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

protected:
    // The tool windows close first, so that each remembers where it was.
    void closeEvent(QCloseEvent* evento) override;

private:
    // One command of the program: a menu item named in words and, when it has a symbol, its tile on the
    // tool bar, with the same tool tip. A row without an item is a separator of its menu.
    struct Comando {
        Menu menu;
        const char* pulsante = nullptr; // object name of the tile; of the item, "Voce" + it
        const char* voce = nullptr;
        const char* suggerimento = nullptr;
        const char* simbolo = nullptr; // none: only in the menu
        QColor colore;
        QKeySequence scorciatoia;
        std::function<void()> esegui;
    };
    void CreaComandi(const std::vector<Comando>& comandi);
    // Opens the tool window W (ranking, spies, groups), whose double clicks open the number search.
    template <typename W> QWidget* ApriConRicerca(const QString& nome);
    QWidget* ApriGiocate();
    QWidget* ApriSistemi();
    QWidget* ApriMetodi();
    QWidget* ApriGestione();
    void CambiaArchivio();
    void Informazioni();

    session::Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    platform::Guida& guida_;
    platform::Griglia* fgpa_;
    platform::Griglia* fgEstrazione_;
    QLabel* lblEstrazioneScelta_;
    QLabel* lblControlloAvvio_;
    QPushButton* cmdNuoveEstrazioni_;
    maintenance::ControlloAllAvvio* controlloAvvio_;
    QProgressBar* pb1_;
    QLabel* lblInizio_;
    QLabel* lblInizioNE_;
    QLabel* lblFine_;
    QLabel* lblFineNE_;
    QLabel* lblEv_;
    std::map<QString, QPointer<QWidget>> strumenti_;
    session::AvvisoArchivio* avvisoArchivio_ = nullptr;
    std::unique_ptr<platform::Stampante> stampante_;
    platform::MemoriaFinestre* memoria_ = nullptr;
    QAction* cambioArchivio_ = nullptr;
    std::function<void()> cambia_;
};

} // namespace app
