#include "platform/Stampante.h"

#include "platform/Griglia.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {

bool StampanteQt::stampa(const Griglia& griglia, const QString& titolo) {
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setDocName(titolo);
    QPrintDialog dialogo(&stampante, genitore_);
    dialogo.setWindowTitle(QStringLiteral("Stampa"));
    if (dialogo.exec() != QDialog::Accepted) {
        return false;
    }
    griglia.stampa(titolo, stampante);
    return true;
}

bool StampantePdf::stampa(const Griglia& griglia, const QString& titolo) {
    QPdfWriter pdf(file_);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    pdf.setTitle(titolo);
    griglia.stampa(titolo, pdf);
    return QFileInfo(file_).size() > 0;
}

} // namespace platform
