#include "platform/Documenti.h"

#include "platform/Dialoghi.h"
#include "platform/Griglia.h"
#include "platform/NomeFile.h"
#include "platform/Stampante.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgGenerator>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace platform {

namespace {

const char* const ProprietaIntervallo = "intervalloEstrazioni";
// Pixels at 96 dpi that fit across a portrait A4 page within the printer's margins: a wider grid is
// printed in landscape.
constexpr int LarghezzaVerticale = 700;
// A PNG is drawn at twice the size on screen, sharp on a page or a large screen.
constexpr int FattorePng = 2;

// Runs `fai` with the dialogs and printer that serve `widget`: its Documenti, or the system's.
void ConDocumenti(const QWidget& widget, const std::function<void(Dialoghi&, Stampante&)>& fai) {
    if (Documenti* documenti = Documenti::Di(widget)) {
        fai(documenti->dialoghi(), documenti->stampante());
        return;
    }
    DialoghiQt dialoghi(widget.window());
    StampanteQt stampante(widget.window());
    fai(dialoghi, stampante);
}

bool Svg(const QString& file) {
    return QFileInfo(file).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
}

// The save dialog titled `titolo`, proposing the document's name with the first of `estensioni`; a name
// chosen without one of them gets the first. `scrivi` writes the file; a failure is told as `cosa`
// ("La tabella") not saved.
void SalvaCome(const QWidget& widget, const QString& titolo, const QString& filtro,
               const QStringList& estensioni, const QString& cosa,
               const std::function<bool(const QString&, QString*)>& scrivi) {
    ConDocumenti(widget, [&](Dialoghi& dialoghi, Stampante&) {
        const auto scelto =
            dialoghi.salvaFile(titolo, NomeFileProposto(TitoloDocumento(widget), estensioni.front()), filtro);
        if (!scelto) {
            return;
        }
        const QString file = estensioni.contains(QFileInfo(*scelto).suffix(), Qt::CaseInsensitive)
                                 ? *scelto
                                 : *scelto + QLatin1Char('.') + estensioni.front();
        QString errore;
        if (!scrivi(file, &errore)) {
            dialoghi.messaggio(QStringLiteral("%1 non è stata salvata in %2.\n%3").arg(cosa, file, errore),
                               titolo, Icona::Critica);
        }
    });
}

// The chart drawn by its own painting, child widgets (value boxes) included.
void Disegna(QWidget& grafico, QPainter& p) {
    grafico.render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

} // namespace

Documenti::Documenti(Dialoghi& dialoghi, Stampante& stampante, QObject* genitore)
    : QObject(genitore), dialoghi_(dialoghi), stampante_(stampante) {
    setObjectName(QStringLiteral("Documenti"));
}

Documenti* Documenti::Di(const QObject& oggetto) {
    for (const QObject* o = &oggetto; o != nullptr; o = o->parent()) {
        if (auto* trovati = o->findChild<Documenti*>(QString(), Qt::FindDirectChildrenOnly)) {
            return trovati;
        }
    }
    return nullptr;
}

void SegnaIntervallo(QWidget& finestra, const QString& intervallo) {
    finestra.setProperty(ProprietaIntervallo, intervallo);
}

QString TitoloDocumento(const QWidget& widget) {
    const QWidget* finestra = widget.window();
    const QString titolo = finestra->windowTitle().simplified();
    const QString intervallo = finestra->property(ProprietaIntervallo).toString();
    if (intervallo.isEmpty()) {
        return titolo;
    }
    return titolo.isEmpty() ? intervallo : titolo + QStringLiteral(" - ") + intervallo;
}

bool ScriviFile(const QString& file, const QByteArray& contenuto, QString* errore) {
    QSaveFile uscita(file);
    if (!uscita.open(QIODevice::WriteOnly) || uscita.write(contenuto) != contenuto.size() ||
        !uscita.commit()) {
        if (errore != nullptr) {
            *errore = uscita.errorString();
        }
        return false;
    }
    return true;
}

bool ScriviImmagine(QWidget& grafico, const QString& file, QString* errore) {
    // Drawn in memory, then written whole as any other file.
    QByteArray contenuto;
    QBuffer memoria(&contenuto);
    memoria.open(QIODevice::WriteOnly);
    bool disegnata = false;
    if (Svg(file)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&memoria);
        svg.setSize(grafico.size());
        svg.setViewBox(QRect(QPoint(), grafico.size()));
        svg.setTitle(TitoloDocumento(grafico));
        svg.setDescription(QStringLiteral("Numerario"));
        svg.setResolution(96); // the pixels of the screen, as a browser shows them
        QPainter p;
        disegnata = p.begin(&svg);
        if (disegnata) {
            Disegna(grafico, p);
            p.end();
        }
    } else {
        QImage immagine(grafico.size() * FattorePng, QImage::Format_ARGB32_Premultiplied);
        immagine.setDevicePixelRatio(FattorePng);
        immagine.fill(Qt::white);
        {
            QPainter p(&immagine);
            Disegna(grafico, p);
        }
        disegnata = immagine.save(&memoria, "PNG");
    }
    if (!disegnata) {
        if (errore != nullptr) {
            *errore = QStringLiteral("Impossibile disegnare l'immagine.");
        }
        return false;
    }
    return ScriviFile(file, contenuto, errore);
}

void SalvaCsv(const Griglia& griglia) {
    SalvaCome(griglia, QStringLiteral("Salva come CSV"), QStringLiteral("File CSV (*.csv);;Tutti i file (*)"),
              {QStringLiteral("csv")}, QStringLiteral("La tabella"),
              [&griglia](const QString& file, QString* errore) {
                  return ScriviFile(file, griglia.testoCsv(), errore);
              });
}

void StampaGriglia(const Griglia& griglia) {
    ConDocumenti(griglia, [&griglia](Dialoghi&, Stampante& stampante) {
        Impaginazione pagina;
        pagina.orizzontale = griglia.larghezzaColonne() > LarghezzaVerticale;
        stampante.stampa(griglia, TitoloDocumento(griglia), pagina);
    });
}

void SalvaImmagine(QWidget& grafico) {
    SalvaCome(
        grafico, QStringLiteral("Salva immagine"),
        QStringLiteral("Immagine PNG (*.png);;Immagine SVG (*.svg)"),
        {QStringLiteral("png"), QStringLiteral("svg")}, QStringLiteral("L'immagine"),
        [&grafico](const QString& file, QString* errore) { return ScriviImmagine(grafico, file, errore); });
}

void StampaGrafico(QWidget& grafico) {
    ConDocumenti(grafico, [&grafico](Dialoghi&, Stampante& stampante) {
        const QString titolo = TitoloDocumento(grafico);
        Impaginazione pagina;
        pagina.orizzontale = grafico.width() > grafico.height();
        stampante.stampaPagine(titolo, pagina, [&](QPagedPaintDevice& dispositivo) {
            QPainter p;
            if (!p.begin(&dispositivo)) {
                return;
            }
            // Laid out in pixels at 96 dpi, as on screen: the title, then the chart as large as the page.
            const double perPollice = dispositivo.logicalDpiX() / 96.0;
            p.scale(perPollice, perPollice);
            const double larghezza = dispositivo.width() / perPollice;
            const double altezza = dispositivo.height() / perPollice;
            QFont carattere = grafico.font();
            carattere.setPixelSize(16);
            carattere.setBold(true);
            p.setFont(carattere);
            p.drawText(QRectF(0, 0, larghezza, 28), Qt::AlignLeft | Qt::AlignVCenter, titolo);
            const double sopra = 34;
            const double scala = std::min(larghezza / std::max(1, grafico.width()),
                                          (altezza - sopra) / std::max(1, grafico.height()));
            p.translate(0, sopra);
            p.scale(scala, scala);
            Disegna(grafico, p);
        });
    });
}

void MenuGrafico(QWidget& grafico, const QPoint& dove) {
    QMenu menu(&grafico);
    menu.addAction(QStringLiteral("Salva immagine…"), &grafico, [&grafico] { SalvaImmagine(grafico); });
    menu.addAction(QStringLiteral("Stampa…"), &grafico, [&grafico] { StampaGrafico(grafico); });
    menu.exec(dove);
}

} // namespace platform
