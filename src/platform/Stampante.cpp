#include "platform/Stampante.h"

#include "platform/Griglia.h"
#include "platform/NomeFile.h"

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

bool StampanteQt::stampa(const Griglia& griglia, const QString& titolo, const Impaginazione& pagina) {
    QPrinter stampante(QPrinter::HighResolution);
    // The dialog makes the name of a PDF from the document's name: a title with a date in it would be a
    // path of folders that do not exist. It proposes a valid name in the documents folder instead, and a
    // printer of the system stays the first choice.
    stampante.setDocName(NomeFileValido(titolo));
    const QString nomeStampante = stampante.printerName();
    const bool nativa = stampante.outputFormat() == QPrinter::NativeFormat;
    stampante.setOutputFileName(NomeFileProposto(titolo, QStringLiteral("pdf")));
    if (nativa) {
        stampante.setOutputFormat(QPrinter::NativeFormat);
        stampante.setPrinterName(nomeStampante);
    }
    Imposta(stampante, pagina);
    QPrintDialog dialogo(&stampante, genitore_);
    dialogo.setWindowTitle(QStringLiteral("Stampa"));
    if (dialogo.exec() != QDialog::Accepted) {
        return false;
    }
    griglia.stampa(titolo, stampante);
    return true;
}

bool StampantePdf::stampa(const Griglia& griglia, const QString& titolo, const Impaginazione& pagina) {
    QPdfWriter pdf(file_);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    pdf.setTitle(titolo);
    Imposta(pdf, pagina);
    griglia.stampa(titolo, pdf);
    return QFileInfo(file_).size() > 0;
}

} // namespace platform
