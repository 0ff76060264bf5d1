#pragma once

#include "platform/Dialoghi.h"

#include <deque>
#include <variant>
#include <vector>

namespace platform {

// Dialogs for the tests: answers come from a queue filled beforehand, and every box shown is recorded.
// A box that finds no queued answer of its kind throws std::logic_error, so an unexpected box fails the
// test instead of blocking it.
class DialoghiScriptati : public Dialoghi {
public:
    struct Mostrato {
        enum class Tipo { Messaggio, Domanda, Inserimento, ApriFile, SalvaFile, Scelta } tipo;
        QString testo;   // message, question or prompt
        QString titolo;
        Icona icona = Icona::Nessuna;
        QString percorso; // the folder or file a file dialog proposed
        QStringList opzioni; // the buttons of a choice, the box's own "Annulla" left out
    };

    void rispondiSiNo(bool si) { risposte_.push_back(si); }
    void rispondiTesto(std::optional<QString> testo) { risposte_.push_back(Testo{std::move(testo)}); }
    void rispondiFile(std::optional<QString> percorso) { risposte_.push_back(File{std::move(percorso)}); }
    void rispondiScelta(std::optional<int> indice) { risposte_.push_back(Scelta{indice}); }

    const std::vector<Mostrato>& mostrati() const { return mostrati_; }
    // The messages only (boxes with just an OK button).
    std::vector<Mostrato> messaggi() const;
    bool risposteEsaurite() const { return risposte_.empty(); }
    void svuota() { mostrati_.clear(); risposte_.clear(); }

    void messaggio(const QString& testo, const QString& titolo, Icona icona) override;
    bool domanda(const QString& testo, const QString& titolo, Icona icona) override;
    std::optional<QString> inserimento(const QString& prompt, const QString& titolo,
                                       const QString& predefinito) override;
    std::optional<QString> apriFile(const QString& titolo, const QString& cartella, const QString& filtro) override;
    std::optional<QString> salvaFile(const QString& titolo, const QString& percorso, const QString& filtro) override;
    std::optional<int> scelta(const QString& testo, const QString& titolo, const QStringList& opzioni,
                              Icona icona) override;

private:
    struct Testo { std::optional<QString> valore; };
    struct File { std::optional<QString> valore; };
    struct Scelta { std::optional<int> valore; };
    using Risposta = std::variant<bool, Testo, File, Scelta>;

    template <typename T>
    T prossima(const Mostrato& mostrato);

    std::deque<Risposta> risposte_;
    std::vector<Mostrato> mostrati_;
};

} // namespace platform
