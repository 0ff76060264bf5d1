/*
 * Builds the 55 boxes in a grid of eleven wheel rows under the headings 1° to 5°, and sends every
 * box's focus and key events through one event filter. Each change of text passes through
 * FiltroCasella. Entering a box turns it yellow and selects its text. Leaving a box pads it with
 * CasellaCompletata and turns it white again. Box i sits on wheel row (i-1)/5 at position
 * ((i-1)%5)+1, so the arrow keys wrap within a row or a column by plain arithmetic.
 */
#include "maintenance/CaselleEstrazione.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace maintenance {

namespace {

const QColor Giallo(255, 255, 0);
const QColor Bianco(255, 255, 255);

// A view over the QString's UTF-16 units; it is valid only while `testo` lives, which holds here
// because each caller uses it within one expression.
std::u16string_view Unita(const QString& testo) {
    return {reinterpret_cast<const char16_t*>(testo.utf16()), static_cast<std::size_t>(testo.size())};
}

int Valore(const QString& testo) {
    return ValoreCasella(Unita(testo));
}

QString Filtrato(const QString& testo) {
    return QString::fromStdU16String(FiltroCasella(Unita(testo)));
}

QString Completato(const QString& testo) {
    return QString::fromStdU16String(CasellaCompletata(Unita(testo)));
}

} // namespace

CaselleEstrazione::CaselleEstrazione(QWidget* genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("CaselleEstrazione"));
    auto* griglia = new QGridLayout(this);
    griglia->setContentsMargins(0, 0, 0, 0);
    griglia->setHorizontalSpacing(6);
    griglia->setVerticalSpacing(4);
    const char* sigle[] = {"BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE", "NZ"};
    for (int p = 1; p <= 5; ++p) {
        auto* titolo = new QLabel(QString::number(p) + QStringLiteral("°"));
        titolo->setAlignment(Qt::AlignCenter);
        titolo->setProperty("class", "Didascalia");
        griglia->addWidget(titolo, 0, p);
    }
    for (int w = 0; w < 11; ++w) {
        auto* sigla = new QLabel(QString::fromLatin1(sigle[w]));
        sigla->setProperty("class", "Sigla");
        griglia->addWidget(sigla, w + 1, 0);
        for (int p = 1; p <= 5; ++p) {
            // Boxes are numbered row by row: BA holds 1..5, CA 6..10, NZ 51..55.
            const int i = 5 * w + p;
            auto* casella = new QLineEdit;
            casella->setObjectName(QStringLiteral("txtin_%1").arg(i));
            casella->setMaxLength(2);
            casella->setAlignment(Qt::AlignCenter);
            casella->setFixedWidth(36);
            casella->installEventFilter(this);
            caselle_[static_cast<std::size_t>(i - 1)] = casella;
            // Each box captures its own number, so a change is filtered in that box alone.
            connect(casella, &QLineEdit::textChanged, this, [this, i] { filtra(i); });
            griglia->addWidget(casella, w + 1, p);
        }
    }
    // Sets an explicit white base colour, which sfondo then reads back from the palette.
    for (int i = 1; i <= NumeroCaselle; ++i) {
        coloraSfondo(i, Bianco);
    }
}

QString CaselleEstrazione::testo(int i) const {
    return casella(i)->text();
}

void CaselleEstrazione::imposta(int i, const QString& testo) {
    casella(i)->setText(Filtrato(testo));
}

void CaselleEstrazione::svuota(int da, int a) {
    for (int i = da; i <= a; ++i) {
        casella(i)->clear();
    }
}

Caselle CaselleEstrazione::testi() const {
    Caselle testi;
    for (int i = 1; i <= NumeroCaselle; ++i) {
        testi[static_cast<std::size_t>(i - 1)] = Completato(testo(i)).toStdString();
    }
    return testi;
}

QColor CaselleEstrazione::sfondo(int i) const {
    return casella(i)->palette().color(QPalette::Base);
}

void CaselleEstrazione::coloraSfondo(int i, const QColor& colore) {
    if (i < 1 || i > NumeroCaselle || casella(i) == nullptr) {
        return;
    }
    QPalette tavolozza = casella(i)->palette();
    tavolozza.setColor(QPalette::Base, colore);
    casella(i)->setPalette(tavolozza);
}

void CaselleEstrazione::filtra(int i) {
    const QString testo = casella(i)->text();
    const QString filtrato = Filtrato(testo);
    // The text is rewritten only when the filter changed it: setText raises textChanged again, and
    // that second pass finds nothing to change, so the loop ends.
    if (filtrato != testo) {
        casella(i)->setText(filtrato);
    }
}

void CaselleEstrazione::entrata(int i) {
    coloraSfondo(i, Giallo);
    // Deferred: a mouse click that gave the focus would otherwise undo the selection.
    QTimer::singleShot(0, casella(i), &QLineEdit::selectAll);
    casella(i)->selectAll();
}

void CaselleEstrazione::uscita(int i) {
    const QString completato = Completato(testo(i));
    if (completato != testo(i)) {
        casella(i)->setText(completato);
    }
    coloraSfondo(i, Bianco);
}

void CaselleEstrazione::vaiA(int i) {
    casella(i)->setFocus(Qt::OtherFocusReason);
}

bool CaselleEstrazione::tasto(int i, int codice) {
    int verso = 0;
    switch (codice) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on a box worth 0 empties it and keeps the focus there instead of moving on.
        if (Valore(testo(i)) == 0) {
            casella(i)->clear();
            return true;
        }
        // Enter from box 55 wraps back to box 1.
        verso = i == NumeroCaselle ? 1 : i + 1;
        break;
    case Qt::Key_Right:
        // Right from the last box of a row wraps to the first box of that row, so 10 goes to 6;
        // Left does the reverse, so 6 goes to 10.
        verso = i % 5 == 0 ? i - 4 : i + 1;
        break;
    case Qt::Key_Left:
        verso = i % 5 == 1 ? i + 4 : i - 1;
        break;
    case Qt::Key_Up:
        // Up from the BA row wraps to NZ (3 goes to 53); Down from NZ wraps back to BA (53 goes to
        // 3).
        verso = i < 6 ? i + 50 : i - 5;
        break;
    case Qt::Key_Down:
        verso = i >= 51 ? i - 50 : i + 5;
        break;
    default:
        return false;
    }
    vaiA(verso);
    // A number typed whole in one digit ("7") is padded to "07" as the box is left, also when the window
    // is not active and the move sends no focus event.
    uscita(i);
    return true;
}

bool CaselleEstrazione::eventFilter(QObject* oggetto, QEvent* evento) {
    // A linear search finds which box sent the event; events of any other object go to the base
    // filter.
    for (int i = 1; i <= NumeroCaselle; ++i) {
        if (caselle_[static_cast<std::size_t>(i - 1)] != oggetto) {
            continue;
        }
        switch (evento->type()) {
        case QEvent::FocusIn:
            entrata(i);
            break;
        case QEvent::FocusOut:
            uscita(i);
            break;
        case QEvent::KeyPress:
            // A handled move key is consumed; any other key returns false and reaches the box as
            // usual.
            return tasto(i, static_cast<QKeyEvent*>(evento)->key());
        default:
            break;
        }
        // Focus events are never consumed, so the line edit still does its own handling of them.
        return false;
    }
    return QWidget::eventFilter(oggetto, evento);
}

} // namespace maintenance
