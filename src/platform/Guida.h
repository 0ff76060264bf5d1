#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QToolButton;

namespace platform {

// The help viewer: one window, reused, showing the program's own Italian help pages. A window's help
// button opens a page by topic number; the pages link to each other, the contents page ("indice") lists
// them all, and the search box finds the pages that hold every word typed.
// Controls by object name: "Pagina" (the page shown), "Indietro" and "Avanti" (the pages seen before and
// after), "Sommario" (opens the contents page), "Cerca" (the search box), "Risultati" (the pages found,
// or every page while the box is empty) and "EsitoRicerca" (the line above that list).
class Guida : public QWidget {
    Q_OBJECT
public:
    // A page of the guide: its name ("490", "glossario") and its title.
    struct Voce {
        QString nome;
        QString titolo;
    };

    explicit Guida(QWidget* genitore = nullptr);

    // Shows the page of the topic and brings the window to the front; a topic without a page shows a
    // page that says so.
    void apri(int argomento);
    // Shows the page of that name ("indice" is the contents page) and brings the window to the front.
    void apriPagina(const QString& nome);
    // The topic number of the page shown; 0 for a page that is not a topic (contents, glossary).
    int argomentoAperto() const { return argomento_; }
    QString paginaAperta() const { return pagina_; }
    // The text of the page shown, as the reader sees it.
    QString testo() const;
    // The names of the pages that hold every word of `parole`, case and accents ignored, in the order of
    // the guide. Also shown in "Risultati" when the words are those of the search box.
    QStringList cerca(const QString& parole);

    static bool esisteArgomento(int argomento);
    // Every page, in the order of the contents page, then those it does not list.
    static std::vector<Voce> Pagine();
    // The HTML of a page with the program's version filled in; empty when there is no such page.
    static QString TestoPagina(const QString& nome);

private:
    void Mostra(const QString& nome);
    void AggiornaRisultati();
    void Evidenzia();
    void SegnaPaginaAperta();
    void Primo();

    QTextBrowser* browser_ = nullptr;
    QLineEdit* cerca_ = nullptr;
    QListWidget* risultati_ = nullptr;
    QLabel* esito_ = nullptr;
    QToolButton* indietro_ = nullptr;
    QToolButton* avanti_ = nullptr;
    int argomento_ = 0;
    QString pagina_;
    // The plain text of every page, simplified for the search, built at the first search.
    std::vector<std::pair<QString, QString>> indice_;
};

} // namespace platform
