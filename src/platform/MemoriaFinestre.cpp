/*
 * Saves and restores window geometry in an INI file, under the keys "<objectName>/posizione",
 * "/dimensione" and "/massimizzata". segui restores at once and installs this object as event
 * filter, so each Close event writes the geometry; a window without an object name is neither
 * written nor restored. On restore the size is bounded by SpazioFinestra for the screen and the
 * position moved so the whole frame lies in that screen's available area.
 */
#include "platform/MemoriaFinestre.h"

#include "platform/Cornice.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

QString Chiave(const QWidget& finestra, const char* voce) {
    return finestra.objectName() + QLatin1Char('/') + QLatin1String(voce);
}

// `inizio` moved so that a span of `lunghezza` from it stays within [primo, primo + spazio); the start
// wins when the span is longer.
int Dentro(int inizio, int lunghezza, int primo, int spazio) {
    // Start 1800, span 400, area from 0 across 1920: min(1800, 1520) gives 1520. A span of 2000
    // gives -80, and max brings it back to 0.
    return std::max(primo, std::min(inizio, primo + spazio - lunghezza));
}

} // namespace

MemoriaFinestre::MemoriaFinestre(QString file, QObject* genitore)
    : QObject(genitore), file_(std::move(file)) {}

QString MemoriaFinestre::FileDelProgramma(const std::filesystem::path& cartellaDati) {
    return QString::fromStdString((cartellaDati / "finestre.ini").string());
}

void MemoriaFinestre::segui(QWidget& finestra) {
    ripristina(finestra);
    finestra.installEventFilter(this);
}

void MemoriaFinestre::ricorda(const QWidget& finestra) const {
    if (finestra.objectName().isEmpty()) {
        return;
    }
    QSettings impostazioni(file_, QSettings::IniFormat);
    const bool massimizzata = finestra.isMaximized();
    impostazioni.setValue(Chiave(finestra, "massimizzata"), massimizzata);
    // A maximized window keeps its last normal place and size, which ripristina uses before
    // maximizing again.
    if (!massimizzata) {
        impostazioni.setValue(Chiave(finestra, "posizione"), finestra.pos());
        impostazioni.setValue(Chiave(finestra, "dimensione"), finestra.size());
    }
}

bool MemoriaFinestre::ripristina(QWidget& finestra) const {
    if (finestra.objectName().isEmpty()) {
        return false;
    }
    const QSettings impostazioni(file_, QSettings::IniFormat);
    const QVariant posizione = impostazioni.value(Chiave(finestra, "posizione"));
    const QVariant dimensione = impostazioni.value(Chiave(finestra, "dimensione"));
    // Both must be stored; a window never remembered stays as it is.
    if (!posizione.canConvert<QPoint>() || !dimensione.canConvert<QSize>()) {
        return false;
    }
    QPoint angolo = posizione.toPoint();
    QSize misura = dimensione.toSize();
    // The screen is chosen by a point 20 pixels below the middle of the top edge; no screen there
    // means the primary one.
    const QScreen* schermo = QGuiApplication::screenAt(angolo + QPoint(misura.width() / 2, 20));
    if (schermo == nullptr) {
        schermo = QGuiApplication::primaryScreen();
    }
    if (schermo != nullptr) {
        const QRect libero = schermo->availableGeometry();
        // The size is bounded by SpazioFinestra, then enlarged to at least the window's minimum
        // size hint.
        misura = misura.boundedTo(SpazioFinestra(*schermo)).expandedTo(finestra.minimumSizeHint());
        // The span checked against the available area is the size plus the difference between that
        // area and SpazioFinestra.
        const QSize cornice = misura + (libero.size() - SpazioFinestra(*schermo));
        angolo = QPoint(Dentro(angolo.x(), cornice.width(), libero.left(), libero.width()),
                        Dentro(angolo.y(), cornice.height(), libero.top(), libero.height()));
    }
    finestra.resize(misura);
    finestra.move(angolo);
    if (impostazioni.value(Chiave(finestra, "massimizzata")).toBool()) {
        finestra.setWindowState(finestra.windowState() | Qt::WindowMaximized);
    }
    return true;
}

bool MemoriaFinestre::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::Close && oggetto->isWidgetType()) {
        ricorda(*static_cast<QWidget*>(oggetto));
    }
    // The event is passed on, never consumed.
    return QObject::eventFilter(oggetto, evento);
}

} // namespace platform
