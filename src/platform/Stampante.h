#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace platform {

class Griglia;

// How the page of a print is laid out: portrait or landscape, and the margins (in twips, 1/1440 inch;
// negative for the printer's own).
struct Impaginazione {
    bool orizzontale = false;
    int marginiTwips = -1;
    // The name the print dialog proposes for a PDF file, without extension; the title's when empty.
    QString nomeFile;
};

// Where the windows print a grid or a chart: the printer the user picks, or a PDF file in the tests.
class Stampante {
public:
    virtual ~Stampante() = default;
    // Prints what `disegna` draws on the pages of the device, laid out as `pagina` says. False when the
    // user cancelled the print dialog or the output could not be opened.
    virtual bool stampaPagine(const QString& titolo, const Impaginazione& pagina,
                              const std::function<void(QPagedPaintDevice&)>& disegna) = 0;
    // Every row and column of the grid under the title.
    bool stampa(const Griglia& griglia, const QString& titolo, const Impaginazione& pagina = {});
};

// The system print dialog (its PDF file among the printers), then the chosen printer.
class StampanteQt : public Stampante {
public:
    // The dialog opens over `genitore`, or over the active window when none is given.
    explicit StampanteQt(QWidget* genitore = nullptr) : genitore_(genitore) {}
    bool stampaPagine(const QString& titolo, const Impaginazione& pagina,
                      const std::function<void(QPagedPaintDevice&)>& disegna) override;

private:
    QWidget* genitore_;
};

// Prints to a PDF file, replacing it on every print.
class StampantePdf : public Stampante {
public:
    explicit StampantePdf(QString file) : file_(std::move(file)) {}
    bool stampaPagine(const QString& titolo, const Impaginazione& pagina,
                      const std::function<void(QPagedPaintDevice&)>& disegna) override;
    const QString& file() const { return file_; }

private:
    QString file_;
};

} // namespace platform
