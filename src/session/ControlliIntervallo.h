#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;

namespace platform {
class Dialoghi;
class Griglia;
} // namespace platform

namespace session {

class Applicazione;

// How a bar position becomes the draw whose date the caption shows.
enum class PosizioneEstrazione {
    Diretta, // the position is the draw
    Modello, // the position is a place in the model archive (ElencoModello)
};

// The date search of the window. The date is GG/MM/AAAA or AAAA-MM-GG; a day without a draw finds the
// last draw before it.
enum class RicercaData {
    // Prompt "Data ?" with the program's title; looks among draws 1..NumeroEstrazioni.
    TutteLeEstrazioni,
    // Prompt "Data ?", title "Ricerca per data GG/MM/AAAA"; looks in the model archive.
    ArchivioModello,
    // As ArchivioModello, but the bar holds draw indices: it is set to the draw found, not its place.
    ArchivioModelloIndiceEstrazione,
};

// The upper index limit of the index input, read from the archive at every use.
enum class LimiteIndice { NumeroEstrazioni, UltimaEstrazione };

// How one window uses its bars.
struct RegoleIntervallo {
    PosizioneEstrazione posizione = PosizioneEstrazione::Diretta;
    RicercaData data = RicercaData::TutteLeEstrazioni;
    int indiceMinimo = 1;
    LimiteIndice indiceMassimo = LimiteIndice::NumeroEstrazioni;
    // The bars' maximum when the window opens: UltimaEstrazione, or NumeroEstrazioniModello when true.
    bool massimoModello = false;
    // The window computes on a button, not at every move of a bar: it names the range of its results
    // itself (segnaIntervallo) when it computes.
    bool calcoloSuRichiesta = false;
};

// The widgets of one bar, made by the window with its own object names; any of them may be missing.
// Buttons may be any widget: a QAbstractButton acts on click, another widget (a QLabel) on a mouse click.
struct ControlliBarra {
    QScrollBar* barra = nullptr;
    QLabel* didascalia = nullptr; // "1234 12/03/2005"
    QString suggerimento;         // tool tip of the caption, e.g. "Estrazione iniziale"
    QWidget* prima = nullptr;     // sets the bar to 1
    QWidget* ultima = nullptr;    // sets the bar to UltimaEstrazione, raising the maximum first
    QWidget* indice = nullptr;    // asks the draw's index
    QWidget* data = nullptr;      // asks a date and looks for it
};

// The draw range controls every tool window shares: one bar (a single draw) or two (start and end),
// each with its caption and helpers, the "Ultime" start-N-back box and the "T"/"X" wheel-strip labels.
// The window creates the widgets with its own names and hands them over; this class wires the behaviour
// and keeps the values the window's computation reads. The archive is always read through Applicazione,
// so a reload while the window is open is seen at once.
class ControlliIntervallo : public QObject {
    Q_OBJECT
public:
    enum class Lato { Inizio, Fine };

    ControlliIntervallo(const Applicazione& applicazione, platform::Dialoghi& dialoghi,
                        RegoleIntervallo regole, QObject* genitore = nullptr);

    // The start bar of a two-bar window.
    void setInizio(const ControlliBarra& controlli);
    // The end bar, or the only bar of a one-bar window.
    void setFine(const ControlliBarra& controlli);
    // The "Ultime" box and its button ("Setta inizio ricerca"): start N draws back from the end.
    void setUltime(QLineEdit* ultime, QWidget* pulsante);
    // The "T" and "X" labels acting on row 0 of the wheel strip.
    void setRuote(QWidget* tutte, QWidget* nessuna, platform::Griglia* striscia);

    // Sets the bars as the window opens, without emitting the change signals: minimum 1, maximum from the
    // rules; a two-bar window starts at 1 and ends at the maximum, a one-bar window stands at the maximum.
    void apri();

    int inizio() const { return inizio_; }
    int fine() const { return fine_; }
    // The draw the position of a bar stands for, by the window's rules (0 when none).
    int estrazione(int posizione) const;
    // The caption text of a position: "1234 12/03/2005".
    QString didascalia(int posizione) const;
    // The range of the bars in words: "estrazioni dalla 1 del 03/01/1939 alla 7370 del 12/12/2026", or
    // "estrazione 7370 del 12/12/2026" for a one-bar window; in brief, for a file name, "estrazioni
    // 1-7370 al 12/12/2026" (a one-bar window's is the same).
    QString descrizione(bool breve = false) const;
    // The range of the bars becomes the one named in the titles of the tables and charts the window saves
    // and prints. Done at every move of a bar, unless the window computes on request.
    void segnaIntervallo();

    // The helpers, also callable by the window itself.
    void primaEstrazione(Lato lato);
    void ultimaEstrazione(Lato lato);
    void chiediIndice(Lato lato);
    void cercaData(Lato lato);
    void inizioIndietro();
    void coloraRuote(bool selezionate);

signals:
    // After the value was stored and the caption rewritten.
    void inizioCambiato(int valore);
    void fineCambiato(int valore);
    // After "T" or "X" coloured the wheel strip.
    void ruoteColorate();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    struct Barra {
        ControlliBarra controlli;
        int* valore = nullptr;
    };

    Barra& barra(Lato lato) { return lato == Lato::Inizio ? barraInizio_ : barraFine_; }
    void collega(Lato lato, const ControlliBarra& controlli);
    void collegaAzione(QWidget* widget, Lato lato, void (ControlliIntervallo::*azione)(Lato));
    void barraCambiata(Lato lato, int valore);
    void scriviDidascalia(Lato lato);
    void alzaMassimo();
    void imposta(Lato lato, int valore);
    int massimoIniziale() const;

    const Applicazione& applicazione_;
    platform::Dialoghi& dialoghi_;
    RegoleIntervallo regole_;
    Barra barraInizio_;
    Barra barraFine_;
    int inizio_ = 1;
    int fine_ = 1;
    QPointer<QLineEdit> ultime_;
    QPointer<QWidget> tutte_;
    QPointer<QWidget> nessuna_;
    QPointer<platform::Griglia> striscia_;
    // Labels used as buttons: the action to run on a click.
    struct Clic {
        QObject* widget;
        Lato lato;
        void (ControlliIntervallo::*azione)(Lato);
    };
    std::vector<Clic> clic_;
};

} // namespace session
