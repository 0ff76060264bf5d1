#include "platform/Stampante.h"

#include "platform/Griglia.h"
#include "platform/NomeFile.h"

#include <QApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {

namespace {

// Orientation and margins on a printer or a PDF writer, before anything is drawn.
void Imposta(QPagedPaintDevice& dispositivo, const Impaginazione& pagina) {
    dispositivo.setPageOrientation(pagina.orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (pagina.marginiTwips >= 0) {
        const double punti = pagina.marginiTwips / 20.0; // 20 twips a point
        dispositivo.setPageMargins(QMarginsF(punti, punti, punti, punti), QPageLayout::Point);
    }
}

} // namespace

bool Stampante::stampa(const Griglia& griglia, const QString& titolo, const Impaginazione& pagina) {
    return stampaPagine(titolo, pagina,
                        [&](QPagedPaintDevice& dispositivo) { griglia.stampa(titolo, dispositivo); });
}

bool StampanteQt::stampaPagine(const QString& titolo, const Impaginazione& pagina,
                               const std::function<void(QPagedPaintDevice&)>& disegna) {
    QPrinter stampante(QPrinter::HighResolution);
    // The dialog makes the name of a PDF from the document's name: a title with a date in it would be a
    // path of folders that do not exist. It proposes a valid name in the documents folder instead, and a
    // printer of the system stays the first choice.
    const QString nome = pagina.nomeFile.isEmpty() ? titolo : pagina.nomeFile;
    stampante.setDocName(NomeFileValido(nome));
    const QString nomeStampante = stampante.printerName();
    const bool nativa = stampante.outputFormat() == QPrinter::NativeFormat;
    stampante.setOutputFileName(NomeFileProposto(nome, QStringLiteral("pdf")));
    if (nativa) {
        stampante.setOutputFormat(QPrinter::NativeFormat);
        stampante.setPrinterName(nomeStampante);
    }
    Imposta(stampante, pagina);
    QPrintDialog dialogo(&stampante, genitore_ != nullptr ? genitore_ : QApplication::activeWindow());
    dialogo.setWindowTitle(QStringLiteral("Stampa"));
    if (dialogo.exec() != QDialog::Accepted) {
        return false;
    }
    disegna(stampante);
    return true;
}

bool StampantePdf::stampaPagine(const QString& titolo, const Impaginazione& pagina,
                                const std::function<void(QPagedPaintDevice&)>& disegna) {
    QPdfWriter pdf(file_);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    pdf.setTitle(titolo);
    Imposta(pdf, pagina);
    disegna(pdf);
    return QFileInfo(file_).size() > 0;
}

} // namespace platform
