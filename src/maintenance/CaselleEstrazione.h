#pragma once

#include "maintenance/ControlloEstrazione.h"

#include <QColor>
#include <QWidget>

#include <array>

class QLineEdit;

namespace maintenance {

// The 55 entry boxes of a draw, eleven rows ("BA" .. "VE", "NZ") of five, named txtin_1 .. txtin_55:
// the typing filter, the two-digit padding, the yellow box being edited and the moves of Enter and the
// arrow keys from box to box.
class CaselleEstrazione : public QWidget {
    Q_OBJECT
public:
    explicit CaselleEstrazione(QWidget* genitore = nullptr);

    // Box i, 1..55.
    QLineEdit* casella(int i) const { return caselle_[static_cast<std::size_t>(i - 1)]; }
    QString testo(int i) const;
    // Writes a text into box i; it passes through the typing filter as if it had been typed.
    void imposta(int i, const QString& testo);
    // Empties boxes da..a.
    void svuota(int da = 1, int a = NumeroCaselle);
    // The texts of the 55 boxes, each padded as on leaving it.
    Caselle testi() const;
    QColor sfondo(int i) const;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void filtra(int i);
    void entrata(int i);
    void uscita(int i);
    // True when the key was a move key and has been handled.
    bool tasto(int i, int codice);
    void vaiA(int i);
    void coloraSfondo(int i, const QColor& colore);

    std::array<QLineEdit*, NumeroCaselle> caselle_{};
};

} // namespace maintenance
