#include "platform/Cornice.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {

namespace {

// What the window manager takes around a window: borders and a title bar, at most.
constexpr QSize Decorazioni(16, 48);

// A scroll area that asks for the whole width its content would like and room for the scroll bar beside
// it, also when the content changes (its style sheet arrives once the window is shown).
class AreaColonna : public QScrollArea {
public:
    QSize minimumSizeHint() const override { return {larghezza(), QScrollArea::minimumSizeHint().height()}; }
    QSize sizeHint() const override {
        return {larghezza(), widget() != nullptr ? widget()->sizeHint().height() : 0};
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto == widget() && evento->type() == QEvent::LayoutRequest) {
            updateGeometry();
        }
        return QScrollArea::eventFilter(oggetto, evento);
    }

private:
    int larghezza() const {
        const int contenuto = widget() != nullptr ? widget()->sizeHint().width() : 0;
        return contenuto + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    }
};

// Keeps a window at least as tall as its wrapped texts need at its narrowest: a layout's minimum height
// counts each wrapped label at its widest, so a narrow window squeezed to it would lay rows over rows.
class AltezzaPerITesti : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        auto* finestra = static_cast<QWidget*>(oggetto);
        if (evento->type() == QEvent::LayoutRequest && finestra->layout() != nullptr &&
            finestra->layout()->hasHeightForWidth()) {
            const QLayout& layout = *finestra->layout();
            const QSize minima = layout.totalMinimumSize();
            finestra->setMinimumHeight(std::max(minima.height(), layout.totalHeightForWidth(minima.width())));
        }
        return false;
    }
};

} // namespace

QVBoxLayout* CorniceStrumento(QWidget& finestra, const char* nome, const QString& titolo,
                              const QString& foglio) {
    finestra.setObjectName(QString::fromLatin1(nome));
    finestra.setWindowTitle(titolo);
    finestra.setAttribute(Qt::WA_StyledBackground, true);
    finestra.setStyleSheet(foglio);
    auto* colonna = new QVBoxLayout(&finestra);
    colonna->setContentsMargins(12, 12, 12, 12);
    colonna->setSpacing(10);
    finestra.installEventFilter(new AltezzaPerITesti(&finestra));
    return colonna;
}

QWidget* ColonnaScorrevole(QLayout* colonna) {
    auto* contenuto = new QWidget;
    contenuto->setObjectName(QStringLiteral("ContenutoScorrevole"));
    colonna->setContentsMargins(0, 0, 0, 0);
    contenuto->setLayout(colonna);
    auto* area = new AreaColonna;
    area->setObjectName(QStringLiteral("Scorrevole"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panels keep the background of the window.
    area->setStyleSheet(QStringLiteral("QScrollArea#Scorrevole, QWidget#ContenutoScorrevole "
                                       "{ background: transparent; }"));
    area->setWidget(contenuto);
    return area;
}

QSize SpazioFinestra(const QScreen& schermo) {
    return schermo.availableGeometry().size() - Decorazioni;
}

void DimensionaPerLoSchermo(QWidget& finestra, QSize preferita) {
    const QScreen* schermo = finestra.screen();
    if (schermo == nullptr) {
        schermo = QGuiApplication::primaryScreen();
    }
    if (schermo != nullptr) {
        preferita = preferita.boundedTo(SpazioFinestra(*schermo));
    }
    finestra.resize(preferita.expandedTo(finestra.minimumSizeHint()));
}

} // namespace platform
