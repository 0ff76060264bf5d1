#pragma once

#include <QTextBrowser>

namespace platform {

// The help viewer: one window, reused, showing the program's own Italian help pages by topic number.
class Guida : public QTextBrowser {
    Q_OBJECT
public:
    explicit Guida(QWidget* genitore = nullptr);

    // Shows the page of the topic and brings the window to the front; a topic without a page shows a
    // page that says so.
    void apri(int argomento);
    int argomentoAperto() const { return argomento_; }
    static bool esisteArgomento(int argomento);

private:
    int argomento_ = 0;
};

} // namespace platform
