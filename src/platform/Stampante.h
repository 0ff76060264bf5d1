#pragma once

#include <QString>

class QWidget;

namespace platform {

class Griglia;

// How the page of a print is laid out: portrait or landscape, and the margins (in twips, 1/1440 inch;
// negative for the printer's own).
struct Impaginazione {
    bool orizzontale = false;
    int marginiTwips = -1;
};

// Where the windows print a grid: the printer the user picks, or a PDF file in the tests.
class Stampante {
public:
    virtual ~Stampante() = default;
    // False when the user cancelled the print dialog or the output could not be opened.
    virtual bool stampa(const Griglia& griglia, const QString& titolo, const Impaginazione& pagina = {}) = 0;
};

// The system print dialog, then the chosen printer.
class StampanteQt : public Stampante {
public:
    explicit StampanteQt(QWidget* genitore = nullptr) : genitore_(genitore) {}
    bool stampa(const Griglia& griglia, const QString& titolo, const Impaginazione& pagina = {}) override;

private:
    QWidget* genitore_;
};

// Prints to a PDF file, replacing it on every print.
class StampantePdf : public Stampante {
public:
    explicit StampantePdf(QString file) : file_(std::move(file)) {}
    bool stampa(const Griglia& griglia, const QString& titolo, const Impaginazione& pagina = {}) override;
    const QString& file() const { return file_; }

private:
    QString file_;
};

} // namespace platform
