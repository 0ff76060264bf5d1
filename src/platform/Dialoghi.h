#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace platform {

enum class Icona { Nessuna, Informazione, Esclamazione, Critica, Domanda };

// Every modal box a window shows: messages, Yes/No questions, input boxes, file dialogs and a choice
// among a few buttons. Windows get one through their constructor: the Qt boxes when the program runs,
// the scripted form in the tests.
class Dialoghi {
public:
    virtual ~Dialoghi() = default;

    // A message with an OK button.
    virtual void messaggio(const QString& testo, const QString& titolo, Icona icona) = 0;
    // A Yes/No question; true for "Sì".
    virtual bool domanda(const QString& testo, const QString& titolo, Icona icona = Icona::Domanda) = 0;
    // An input box; empty when cancelled. An empty title means the program's own name.
    virtual std::optional<QString> inserimento(const QString& prompt, const QString& titolo,
                                               const QString& predefinito = {}) = 0;
    // File dialogs; empty when cancelled. `filtro` in Qt form, e.g. "File di archivio (*.db)".
    virtual std::optional<QString> apriFile(const QString& titolo, const QString& cartella,
                                            const QString& filtro) = 0;
    virtual std::optional<QString> salvaFile(const QString& titolo, const QString& percorso,
                                             const QString& filtro) = 0;
    // A message with one button per option; the index of the chosen one, empty when closed.
    virtual std::optional<int> scelta(const QString& testo, const QString& titolo, const QStringList& opzioni,
                                      Icona icona = Icona::Domanda) = 0;
};

// The real boxes, modal over `genitore`.
class DialoghiQt : public Dialoghi {
public:
    explicit DialoghiQt(QWidget* genitore = nullptr) : genitore_(genitore) {}
    void messaggio(const QString& testo, const QString& titolo, Icona icona) override;
    bool domanda(const QString& testo, const QString& titolo, Icona icona) override;
    std::optional<QString> inserimento(const QString& prompt, const QString& titolo,
                                       const QString& predefinito) override;
    std::optional<QString> apriFile(const QString& titolo, const QString& cartella, const QString& filtro) override;
    std::optional<QString> salvaFile(const QString& titolo, const QString& percorso, const QString& filtro) override;
    std::optional<int> scelta(const QString& testo, const QString& titolo, const QStringList& opzioni,
                              Icona icona) override;

private:
    QWidget* genitore_;
};

} // namespace platform
