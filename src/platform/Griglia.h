#pragma once

#include "model/Colori.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QTableView>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPagedPaintDevice;

namespace platform {

class ModelloGriglia;
class IntestazioneGriglia;

// A table of cells addressed as the windows think of them: row 0 and column 0 first, the fixed rows and
// columns included (row 0 is usually the header). Each cell has a text, a background, a text colour, bold
// and an optional in-cell bar; columns have a width, an alignment and may merge adjacent equal cells.
// A virtual model answers the view on demand, so 10,000 rows stay fast.
class Griglia : public QTableView {
    Q_OBJECT
public:
    explicit Griglia(QWidget* genitore = nullptr);
    ~Griglia() override;

    // Rows and columns, fixed ones included. New cells are empty, white (fixed ones button-face), black.
    void setRighe(int righe);
    void setColonne(int colonne);
    int righe() const;
    int colonne() const;
    void setRigheFisse(int righe);     // default 1; fixed rows stay in sight while scrolling
    void setColonneFisse(int colonne); // default 0
    int righeFisse() const;
    int colonneFisse() const;
    // A format text "Prog|N° Estr|Data": as many columns as parts, their texts in row 0.
    void setFormato(const QString& formato);

    void setTesto(int riga, int colonna, const QString& testo);
    QString testo(int riga, int colonna) const;
    // The numeric value of the cell's text (leading number, 0 when none).
    double valore(int riga, int colonna) const;

    void setSfondo(int riga, int colonna, model::Colore colore);
    void setSfondo(int riga1, int colonna1, int riga2, int colonna2, model::Colore colore); // a range
    model::Colore sfondo(int riga, int colonna) const;
    // The cells of the range back to the background of a new cell: white, button-face for fixed ones.
    void ripristinaSfondo(int riga1, int colonna1, int riga2, int colonna2);
    void setColoreTesto(int riga, int colonna, model::Colore colore);
    void setColoreTesto(int riga1, int colonna1, int riga2, int colonna2, model::Colore colore);
    model::Colore coloreTesto(int riga, int colonna) const;
    void setGrassetto(int riga, int colonna, bool grassetto);
    void setGrassetto(int riga1, int colonna1, int riga2, int colonna2, bool grassetto);
    bool grassetto(int riga, int colonna) const;
    // A bar filling `frazione` (0..1) of the cell from the left, drawn under the text.
    void setBarra(int riga, int colonna, double frazione, model::Colore colore);
    double barra(int riga, int colonna) const; // 0 when the cell has no bar

    void setLarghezzaColonna(int colonna, int twips); // 15 twips a pixel
    int larghezzaColonna(int colonna) const;          // in twips
    int larghezzaColonne() const;                     // of every column together, in pixels
    void adattaColonne();                             // every column to its contents
    // Shown whole at a fixed size in pixels, without scroll bars.
    void bloccaDimensioni(int larghezza, int altezza);
    void setAltezzaRiga(int riga, int twips);
    void setAllineamentoColonna(int colonna, Qt::Alignment allineamento);
    Qt::Alignment allineamento(int riga, int colonna) const;
    // Adjacent equal texts of the column are shown as one merged cell.
    void setUnisciColonna(int colonna, bool unisci);
    // How many rows the merged cell starting at this cell covers: 1 when it stands alone, 0 when it is
    // covered by a merged cell above it.
    int righeUnite(int riga, int colonna) const;
    // Adjacent equal texts of a fixed row are shown and printed as one cell across their columns.
    void setUnisciRiga(int riga, bool unisci);
    // The first and last column of the cell of a fixed row once merged (the column itself when alone).
    std::pair<int, int> colonneUnite(int riga, int colonna) const;
    bool unisciRiga(int riga) const;
    void setRigaNascosta(int riga, bool nascosta);
    bool rigaNascosta(int riga) const;

    // Sorts the rows below the fixed ones on the numeric value of a column, cells keeping their looks.
    void ordinaNumerico(int colonna, bool crescente);
    // The same on the value `chiave` gives each text of the column.
    void ordina(int colonna, bool crescente, const std::function<double(const QString&)>& chiave);

    // The first scrollable row in sight.
    void setRigaInCima(int riga);
    int rigaInCima() const;
    // Shows the last row, and from then on keeps it in sight whenever the grid is at its end and its size
    // or rows change (the window laying itself out, more rows): a grid scrolled away stays where it is.
    void mostraUltimaRiga();
    int rigaCorrente() const;
    int colonnaCorrente() const;
    void setCellaCorrente(int riga, int colonna);

    // The texts of a range: cells separated by TAB, rows by CR.
    QString testoIntervallo(int riga1, int colonna1, int riga2, int colonna2) const;
    QString testoTutto() const;
    // The cells the user selected (a click, a drag or Shift and a click: a rectangle), rows hidden left out,
    // as testoIntervallo gives them; empty when none is.
    QString testoSelezione() const;
    // True when the user selected more than one cell: they are tinted.
    bool selezioneMultipla() const { return selezioneMultipla_; }
    // Every row in sight, the fixed ones first, as a CSV file (UTF-8, cells separated by commas, rows by
    // CR LF, a cell quoted when it holds a comma, a quote or a line end).
    QByteArray testoCsv() const;

    // Prints every row and column with a title on top, one or more pages.
    void stampa(const QString& titolo, QPagedPaintDevice& dispositivo) const;

    // Holds back the view's updates while many cells change; the view is refreshed once at the end.
    class Aggiornamento {
    public:
        explicit Aggiornamento(Griglia& griglia);
        ~Aggiornamento();
        Aggiornamento(const Aggiornamento&) = delete;
        Aggiornamento& operator=(const Aggiornamento&) = delete;

    private:
        Griglia& griglia_;
    };

    // Holds back the view while many cells change their texts or looks (never rows, columns or sizes);
    // the view repaints once at the end and keeps its scroll position, which a full Aggiornamento resets.
    class Modifica {
    public:
        explicit Modifica(Griglia& griglia);
        ~Modifica();
        Modifica(const Modifica&) = delete;
        Modifica& operator=(const Modifica&) = delete;

    private:
        Griglia& griglia_;
    };

signals:
    void cliccata(int riga, int colonna);
    void doppioClic(int riga, int colonna);

protected:
    // "Copia" (the cells selected, or the whole table when none is; with a selection also "Copia tutta la
    // tabella"), "Salva come CSV…" and "Stampa…".
    void contextMenuEvent(QContextMenuEvent* evento) override;
    // Ctrl+C copies the cells selected, as "Copia".
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;

private:
    // The context menu; on the cells (`celle`) "Copia" copies the cells selected, on the fixed rows the
    // whole table.
    void mostraMenu(const QPoint& dove, bool celle);
    friend class IntestazioneGriglia;
    // After a reset of the model the view forgets widths, heights, hidden rows and merges: put them back.
    void ripristinaVista();
    void rifaiUnioni();
    void programmaUnioni();
    void applicaLarghezza(int colonna);
    int altezzaRigaFissa(int riga) const;
    int altezzaIntestazione() const;
    void intestazioneCambiata();
    void inizia();
    void termina();

    // The selection's rectangle in the grid's rows and columns; empty when nothing is selected.
    std::optional<std::pair<QPoint, QPoint>> selezione() const;

    std::unique_ptr<ModelloGriglia> modello_;
    bool selezioneMultipla_ = false;
    IntestazioneGriglia* intestazione_ = nullptr;
    std::vector<int> larghezze_;    // pixels per column, -1 for the default
    std::vector<int> altezzeFisse_; // pixels per fixed row, 0 for the default
    std::vector<bool> unisci_;      // per column
    std::vector<bool> unisciRighe_; // per fixed row
    bool unioniDaRifare_ = false;
    bool unioniProgrammate_ = false;
    bool ripristino_ = false;
    int rigaCorrente_ = 0;
    int colonnaCorrente_ = 0;
    bool segueUltima_ = false; // mostraUltimaRiga was asked
    bool inFondo_ = false;     // the last row is in sight
};

} // namespace platform
