#include "platform/Documenti.h"

#include "platform/Dialoghi.h"
#include "platform/Griglia.h"
#include "platform/NomeFile.h"
#include "platform/Stampante.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsView>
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
const char* const ProprietaIntervalloBreve = "intervalloBreve";
const char* const ProprietaNomeBreve = "nomeBreve";
const char* const ProprietaSoggetto = "soggettoDocumento";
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

// The window's subject, what `widget` shows of it (the nearest subject named on it or a panel above it),
// and the range, in full or in brief; the parts that are empty left out.
QStringList PartiDocumento(const QWidget& widget, bool breve) {
    const QWidget* finestra = widget.window();
    QString nome = finestra->property(ProprietaNomeBreve).toString();
    if (nome.isEmpty()) {
        nome = finestra->windowTitle().simplified();
    }
    QString soggetto;
    for (const QWidget* w = &widget; w != nullptr && soggetto.isEmpty();
         w = w->isWindow() ? nullptr : w->parentWidget()) {
        soggetto = w->property(ProprietaSoggetto).toString();
    }
    QString intervallo =
        finestra->property(breve ? ProprietaIntervalloBreve : ProprietaIntervallo).toString();
    if (intervallo.isEmpty()) {
        intervallo = finestra->property(ProprietaIntervallo).toString();
    }
    QStringList parti;
    for (const QString& parte : {nome, soggetto, intervallo}) {
        if (!parte.isEmpty()) {
            parti << parte;
        }
    }
    return parti;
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
            dialoghi.salvaFile(titolo, NomeFileProposto(NomeDocumento(widget), estensioni.front()), filtro);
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

// The chart drawn by its own painting, child widgets (value boxes) included. A view of a scene draws the
// scene itself: through the widget it would reach a printer as one picture of the whole page, megabytes at
// the printer's resolution, where the scene's lines and texts stay lines and texts.
void Disegna(QWidget& grafico, QPainter& p) {
    auto* vista = qobject_cast<QGraphicsView*>(&grafico);
    if (vista == nullptr || vista->scene() == nullptr) {
        grafico.render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        return;
    }
    const QRect area = vista->viewport()->geometry();
    p.fillRect(QRect(QPoint(), grafico.size()), vista->palette().color(QPalette::Window));
    vista->scene()->render(&p, QRectF(area), vista->mapToScene(vista->viewport()->rect()).boundingRect(),
                           Qt::IgnoreAspectRatio);
    for (QWidget* figlio : grafico.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (figlio->isVisible() && figlio != vista->viewport() && !figlio->inherits("QScrollBar") &&
            figlio->objectName() != QLatin1String("qt_scrollarea_hcontainer") &&
            figlio->objectName() != QLatin1String("qt_scrollarea_vcontainer")) {
            figlio->render(&p, figlio->pos(), QRegion(),
                           QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
    }
}

// The font of the title above a chart in its pictures and prints.
QFont CarattereTitolo(const QWidget& grafico) {
    QFont carattere = grafico.font();
    carattere.setPixelSize(15);
    carattere.setBold(true);
    return carattere;
}

// The height the title takes above a chart `larghezza` pixels wide: one line, or more for a long title.
int AltezzaTitolo(const QWidget& grafico, const QString& titolo, int larghezza) {
    const QFontMetrics metrica(CarattereTitolo(grafico));
    return metrica.boundingRect(QRect(0, 0, std::max(1, larghezza - 16), 0), Qt::TextWordWrap, titolo)
               .height() +
           12;
}

// The title across the top, then the chart below it, `larghezza` pixels wide.
void DisegnaConTitolo(QWidget& grafico, QPainter& p, const QString& titolo, int larghezza) {
    const int altezza = AltezzaTitolo(grafico, titolo, larghezza);
    p.save();
    p.setFont(CarattereTitolo(grafico));
    p.setPen(Qt::black);
    p.drawText(QRect(8, 6, larghezza - 16, altezza - 12), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               titolo);
    p.translate(0, altezza);
    Disegna(grafico, p);
    p.restore();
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

void SegnaNomeBreve(QWidget& finestra, const QString& nome) {
    finestra.setProperty(ProprietaNomeBreve, nome);
}

void SegnaSoggetto(QWidget& widget, const QString& soggetto) {
    widget.setProperty(ProprietaSoggetto, soggetto);
}

void SegnaIntervallo(QWidget& finestra, const QString& intervallo, const QString& breve) {
    finestra.setProperty(ProprietaIntervallo, intervallo);
    finestra.setProperty(ProprietaIntervalloBreve, breve);
}

QString TitoloDocumento(const QWidget& widget) {
    return PartiDocumento(widget, false).join(QStringLiteral(" - "));
}

QString NomeDocumento(const QWidget& widget) {
    return PartiDocumento(widget, true).join(QStringLiteral(" - "));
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
    // The picture names what it shows above the chart, as a print does.
    const QString titolo = TitoloDocumento(grafico);
    const QSize dimensione(grafico.width(),
                           grafico.height() + AltezzaTitolo(grafico, titolo, grafico.width()));
    if (Svg(file)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&memoria);
        svg.setSize(dimensione);
        svg.setViewBox(QRect(QPoint(), dimensione));
        svg.setTitle(titolo);
        svg.setDescription(QStringLiteral("Numerario"));
        svg.setResolution(96); // the pixels of the screen, as a browser shows them
        QPainter p;
        disegnata = p.begin(&svg);
        if (disegnata) {
            p.fillRect(QRect(QPoint(), dimensione), Qt::white);
            DisegnaConTitolo(grafico, p, titolo, dimensione.width());
            p.end();
        }
    } else {
        QImage immagine(dimensione * FattorePng, QImage::Format_ARGB32_Premultiplied);
        immagine.setDevicePixelRatio(FattorePng);
        immagine.fill(Qt::white);
        {
            QPainter p(&immagine);
            DisegnaConTitolo(grafico, p, titolo, dimensione.width());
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
        pagina.nomeFile = NomeDocumento(griglia);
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
        pagina.nomeFile = NomeDocumento(grafico);
        stampante.stampaPagine(titolo, pagina, [&](QPagedPaintDevice& dispositivo) {
            QPainter p;
            if (!p.begin(&dispositivo)) {
                return;
            }
            // Laid out in pixels at 96 dpi, as on screen: the title and the chart together as large as
            // the page.
            const double perPollice = dispositivo.logicalDpiX() / 96.0;
            p.scale(perPollice, perPollice);
            const double larghezza = dispositivo.width() / perPollice;
            const double altezza = dispositivo.height() / perPollice;
            const int sopra = AltezzaTitolo(grafico, titolo, grafico.width());
            const double scala = std::min(larghezza / std::max(1, grafico.width()),
                                          altezza / std::max(1, grafico.height() + sopra));
            p.scale(scala, scala);
            DisegnaConTitolo(grafico, p, titolo, grafico.width());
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
