#pragma once

#include <QObject>
#include <QString>

#include <filesystem>

class QWidget;

namespace platform {

// The size and place of the windows, kept between runs in a file of the program folder: a window followed
// opens where it was closed, by its object name. A window that would no longer fit (a smaller screen, a
// screen gone) is brought back whole within the screen it opens on.
class MemoriaFinestre : public QObject {
    Q_OBJECT
public:
    explicit MemoriaFinestre(QString file, QObject* genitore = nullptr);
    // The memory of the program folder `cartellaDati`: its file finestre.ini.
    static QString FileDelProgramma(const std::filesystem::path& cartellaDati);

    // Puts the window where it was last closed, when that is known, and remembers it at every close.
    void segui(QWidget& finestra);
    // Writes where the window stands now.
    void ricorda(const QWidget& finestra) const;
    // Puts the window where it was last remembered; false when it never was.
    bool ripristina(QWidget& finestra) const;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QString file_;
};

} // namespace platform
