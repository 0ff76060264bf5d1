/*
 * Builds the style sheet text the tool windows share, and the panels, labels and layouts it
 * styles. A panel gets the object name "Riquadro" and a label gets a "class" property, which is
 * how the sheet's selectors (#Riquadro, QLabel.Titolo and the others) find them. Widgets are made
 * without a parent, and layouts are installed on the frame passed in. SegnaProprieta restyles a
 * widget when a property the sheet selects on changes.
 */
#include "platform/Stile.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace platform {

QString FoglioStrumento(const QString& finestra) {
    // The first rule is bound to the window's object name (`finestra` replaces %1), so only that
    // window gets the background and not every QWidget inside it.
    return QStringLiteral("QWidget#%1 { background: #f4f6f9; }").arg(finestra) +
           QStringLiteral(
               "QFrame#Riquadro { background: #ffffff; border: 1px solid #d5dce5; border-radius: 8px; }"
               "QLabel.Titolo { font-weight: 600; color: #1f3b63; }"
               "QLabel.Didascalia { color: #5a6678; }"
               "QLabel.Valore { font-weight: 600; background: #eef3fa; border: 1px solid #d5dce5;"
               " border-radius: 4px; padding: 2px 6px; min-width: 36px; qproperty-alignment: AlignCenter; }"
               "QLabel.Intervallo { font-family: monospace; color: #1f3b63; background: #eef3fa;"
               " border: 1px solid #d5dce5; border-radius: 4px; padding: 2px 8px; min-width: 150px; }"
               "QLabel.Avviso { color: #9c2f2f; }"
               "QToolButton { border: 1px solid #c3ccd8; border-radius: 4px; background: #ffffff; padding: "
               "2px;"
               " font-weight: 600; color: #1f3b63; }"
               "QToolButton:hover { background: #eaf1fb; border-color: #3b73b9; }"
               "QToolButton:pressed { background: #d6e4f5; }"
               "QToolButton:disabled { background: #eef0f3; border-color: #dde2e8; color: #a3acb8; }"
               "QPushButton { padding: 6px 14px; border: 1px solid #b8c2cf; border-radius: 5px;"
               " background: #ffffff; }"
               "QPushButton:hover { background: #eaf1fb; border-color: #3b73b9; }"
               "QPushButton:disabled { color: #9aa4b1; background: #f0f2f5; }"
               "QPushButton.Principale { background: #3b73b9; color: white; font-weight: 600;"
               " border-color: #2f5f9c; }"
               "QPushButton.Principale:hover { background: #2f5f9c; }");
}

QFrame* Riquadro() {
    // The frame has no parent until the caller puts it in a layout or gives it one.
    auto* f = new QFrame;
    f->setObjectName(QStringLiteral("Riquadro"));
    return f;
}

QGridLayout* GrigliaDelRiquadro(QFrame& riquadro, int spaziaturaVerticale) {
    // Giving the frame to the constructor installs the layout on it, so the frame owns the layout
    // and lays out its children with it.
    auto* griglia = new QGridLayout(&riquadro);
    griglia->setContentsMargins(12, 10, 12, 10);
    griglia->setHorizontalSpacing(8);
    griglia->setVerticalSpacing(spaziaturaVerticale);
    return griglia;
}

QVBoxLayout* ColonnaDelRiquadro(QFrame& riquadro, int spaziatura) {
    auto* colonna = new QVBoxLayout(&riquadro);
    colonna->setContentsMargins(12, 10, 12, 10);
    colonna->setSpacing(spaziatura);
    return colonna;
}

QLabel* Etichetta(const QString& testo, const char* classe, const char* nome) {
    auto* l = new QLabel(testo);
    // This "class" property is what the sheet's QLabel.Titolo, QLabel.Valore and similar selectors
    // match.
    l->setProperty("class", classe);
    if (nome != nullptr) {
        l->setObjectName(QString::fromLatin1(nome));
    }
    return l;
}

QLabel* EtichettaRiepilogo() {
    auto* l = new QLabel;
    l->setObjectName(QStringLiteral("LblRiepilogo"));
    l->setWordWrap(true);
    return l;
}

void SegnaProprieta(QWidget& w, const char* nome, const QVariant& valore) {
    // The value is compared first, so an unchanged value costs no unpolish and polish, which
    // restyle the widget.
    if (w.property(nome) != valore) {
        w.setProperty(nome, valore);
        // The look depends on the property: apply the sheet again.
        w.style()->unpolish(&w);
        w.style()->polish(&w);
    }
}

void ScriviRiepilogo(QLabel& riepilogo, const QString& testo, bool errore) {
    // The bool is stored as a QVariant of true or false, which the FoglioRiepilogo selector
    // [errore="true"] matches.
    SegnaProprieta(riepilogo, "errore", errore);
    riepilogo.setText(testo);
}

} // namespace platform
