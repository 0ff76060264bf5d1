#pragma once

#include <QString>

class QWidget;

namespace platform {

class Griglia;

// Where the windows print a grid: the printer the user picks, or a PDF file in the tests.
class Stampante {
public:
    virtual ~Stampante() = default;
    // False when the user cancelled the print dialog or the output could not be opened.
    virtual bool stampa(const Griglia& griglia, const QString& titolo) = 0;
};

// The system print dialog, then the chosen printer.
class StampanteQt : public Stampante {
public:
    explicit StampanteQt(QWidget* genitore = nullptr) : genitore_(genitore) {}
    bool stampa(const Griglia& griglia, const QString& titolo) override;

private:
    QWidget* genitore_;
};

// Prints to a PDF file, replacing it on every print.
class StampantePdf : public Stampante {
public:
    explicit StampantePdf(QString file) : file_(std::move(file)) {}
    bool stampa(const Griglia& griglia, const QString& titolo) override;
    const QString& file() const { return file_; }

private:
    QString file_;
};

} // namespace platform
