#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QPoint;
class QWidget;

namespace platform {

class Dialoghi;
class Griglia;
class Stampante;

// Where the context menus of the grids and charts send what they save and print: the program's file
// dialogs and printer. The main window keeps one among its children, so every window it opens finds it; a
// widget with none above it gets the system's dialogs and printer. Tests give one the scripted dialogs and
// a PDF printer.
class Documenti : public QObject {
    Q_OBJECT
public:
    Documenti(Dialoghi& dialoghi, Stampante& stampante, QObject* genitore);

    Dialoghi& dialoghi() const { return dialoghi_; }
    Stampante& stampante() const { return stampante_; }

    // The one that serves `oggetto`: a child of it or of the nearest of its parents that has one; null
    // when none has.
    static Documenti* Di(const QObject& oggetto);

private:
    Dialoghi& dialoghi_;
    Stampante& stampante_;
};

// What the titles and file names of the tables and charts a window saves and prints are made of: the
// window's subject in a few words, what the table or chart shows of it, and the draw range.

// The window's subject in a few words ("Numeri caldi"), where its caption says more; the caption otherwise.
void SegnaNomeBreve(QWidget& finestra, const QString& nome);
// What a table or chart shows beyond its window's subject ("Bari", "ambi"), set on it or on a panel
// holding it; empty for nothing more.
void SegnaSoggetto(QWidget& widget, const QString& soggetto);
// Names the draw range the window's results come from, in full for the titles ("estrazioni dalla 1 del
// 03/01/1939 alla 7370 del 12/12/2026") and briefly for the file names ("estrazioni 1-7370 del
// 12/12/2026"; the full text when empty); empty when the window has none.
void SegnaIntervallo(QWidget& finestra, const QString& intervallo, const QString& breve = {});
// The title of a table or chart saved or printed from `widget`: its window's subject, what it shows, then
// the draw range, joined by " - ".
QString TitoloDocumento(const QWidget& widget);
// The name proposed for its file, without extension: the same, with the range in brief.
QString NomeDocumento(const QWidget& widget);

// The actions of the context menus. Each asks where (a file dialog, the print dialog), then saves or
// prints; a file that could not be written is told in a message and nothing half-written is left.
void SalvaCsv(const Griglia& griglia);
void StampaGriglia(const Griglia& griglia);
void SalvaImmagine(QWidget& grafico);
void StampaGrafico(QWidget& grafico);
// The context menu of a chart at the global position `dove`: "Salva immagine…" and "Stampa…".
void MenuGrafico(QWidget& grafico, const QPoint& dove);

// The chart as a picture: SVG when the file's extension is .svg, PNG otherwise. False, with the reason in
// `errore`, when the file could not be written.
bool ScriviImmagine(QWidget& grafico, const QString& file, QString* errore = nullptr);
// `contenuto` written whole to `file`, or not at all. False, with the reason in `errore`, on failure.
bool ScriviFile(const QString& file, const QByteArray& contenuto, QString* errore = nullptr);

} // namespace platform
