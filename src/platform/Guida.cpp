#include "platform/Guida.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

// Resources of a static library must be registered by hand.
static void RegistraPagineGuida() {
    Q_INIT_RESOURCE(guida);
}

namespace platform {

namespace {

QString Pagina(int argomento) {
    return QStringLiteral(":/guida/%1.html").arg(argomento);
}

const char* PaginaMancante = R"(<html><body style="font-family: sans-serif">
<h2>Pagina della guida non disponibile</h2>
<p>Per l'argomento numero %1 non è ancora disponibile una pagina della guida.</p>
<p>Si può consultare la pagina <a href="qrc:/guida/360.html">Programmi disponibili</a>, che descrive
in breve tutti gli strumenti del programma.</p>
</body></html>)";

} // namespace

Guida::Guida(QWidget* genitore) : QTextBrowser(genitore) {
    RegistraPagineGuida();
    setObjectName(QStringLiteral("Guida"));
    setWindowTitle(QStringLiteral("Guida di Numerario"));
    setWindowFlag(Qt::Window);
    setOpenExternalLinks(true);
    setOpenLinks(true);
    resize(720, 560);
    setViewportMargins(18, 12, 12, 12);
    document()->setDefaultStyleSheet(QStringLiteral("body { font-size: 11pt; } h1 { font-size: 16pt; color: "
                                                    "#1d3f6e; } h2 { font-size: 13pt; color: #1d3f6e; }"));
    connect(this, &QTextBrowser::sourceChanged, this, [this](const QUrl& indirizzo) {
        bool ok = false;
        const int numero = QFileInfo(indirizzo.path()).baseName().toInt(&ok);
        if (ok) {
            argomento_ = numero;
        }
    });
}

bool Guida::esisteArgomento(int argomento) {
    RegistraPagineGuida();
    return QFile::exists(Pagina(argomento));
}

void Guida::apri(int argomento) {
    argomento_ = argomento;
    if (esisteArgomento(argomento)) {
        setSource(QUrl(QStringLiteral("qrc") + Pagina(argomento)));
    } else {
        setHtml(QString::fromUtf8(PaginaMancante).arg(argomento));
    }
    show();
    raise();
    activateWindow();
}

} // namespace platform
