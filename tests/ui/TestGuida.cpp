/*
 * Checks the Guida help window: topics opened by number and pages opened by name share one visible
 * top-level window, every page is listed in the contents and every link leads to a page, the list
 * of installed programs shows versions and licences, search filters the page list, and
 * Back/Forward retrace pages already viewed. Child widgets are looked up by object name, so the
 * tests depend on the names Cerca, Risultati, EsitoRicerca, Pagina, Indietro, Avanti and Sommario.
 */
#include "Versione.h"
#include "platform/Guida.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The check for a missing child is non-fatal, so the null pointer is still returned to the caller.
template <typename T> T* Controllo(const platform::Guida& guida, const char* nome) {
    T* w = guida.findChild<T*>(nome);
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

// Titles are collected in list order, so indexOf on the result gives the item's row.
QStringList Titoli(const QListWidget* lista) {
    QStringList titoli;
    for (int i = 0; i < lista->count(); ++i) {
        titoli << lista->item(i)->text();
    }
    return titoli;
}

} // namespace

TEST(Guida, ApreGliArgomentiInUnaSolaFinestra) {
    platform::Guida guida;
    EXPECT_EQ(guida.objectName(), "Guida");
    struct Caso {
        int argomento;
        const char* testo;
    };
    // Topic 260 is opened twice, once after another topic, so reopening must replace the page in
    // the same window.
    for (const auto& caso : {Caso{490, "PROCEDI"}, Caso{260, "archivio modello"}, Caso{360, "Ricerca numeri"},
                             Caso{260, "archivio modello"}}) {
        EXPECT_TRUE(platform::Guida::esisteArgomento(caso.argomento));
        guida.apri(caso.argomento);
        EXPECT_EQ(guida.argomentoAperto(), caso.argomento);
        EXPECT_TRUE(guida.isVisible());
        EXPECT_TRUE(guida.testo().contains(caso.testo)) << caso.argomento;
    }
    // An unknown topic still opens, with a page quoting its number.
    guida.apri(12345);
    EXPECT_EQ(guida.argomentoAperto(), 12345);
    EXPECT_TRUE(guida.testo().contains("non è ancora disponibile"));
    EXPECT_TRUE(guida.testo().contains("12345"));
    guida.apri(260);
    EXPECT_TRUE(guida.testo().contains("archivio modello")) << "a page shown again after a missing topic";
    guida.apriPagina("glossario");
    // A page opened by name has no topic number, so 0 is reported.
    EXPECT_EQ(guida.argomentoAperto(), 0);
    int finestre = 0;
    // Only one visible top-level window named Guida may exist after all these openings.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        finestre += w->objectName() == "Guida" && w->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(finestre, 1);
}

// One guide: the contents page lists every page, every link between pages lands on a page, every page
// has a title.
TEST(Guida, IlSommarioElencaOgniPaginaEICollegamentiPortanoAUnaPagina) {
    const auto pagine = platform::Guida::Pagine();
    ASSERT_GT(pagine.size(), 15u);
    EXPECT_EQ(pagine.front().nome, "indice");
    QStringList nomi;
    for (const auto& p : pagine) {
        nomi << p.nome;
        EXPECT_FALSE(p.titolo.isEmpty()) << p.nome.toStdString();
    }
    const QRegularExpression collegamento("href=\"([^\"]*)\"");
    const QString sommario = platform::Guida::TestoPagina("indice");
    for (const auto& p : pagine) {
        if (p.nome != "indice") {
            EXPECT_TRUE(sommario.contains("href=\"" + p.nome + ".html\"")) << p.nome.toStdString();
        }
        const QString testo = platform::Guida::TestoPagina(p.nome);
        // No page text may still contain "{{".
        EXPECT_FALSE(testo.contains("{{")) << p.nome.toStdString();
        for (auto it = collegamento.globalMatch(testo); it.hasNext();) {
            const QString destinazione = it.next().captured(1);
            // The part before '#' minus its last five characters (".html") is the page name:
            // "glossario.html#x" gives "glossario".
            const QString nome = destinazione.section('#', 0, 0).chopped(5);
            EXPECT_TRUE(destinazione.section('#', 0, 0).endsWith(".html") && nomi.contains(nome))
                << p.nome.toStdString() << " -> " << destinazione.toStdString();
        }
    }
    // Topic numbers that must each have a page.
    for (int argomento : {260, 290, 300, 310, 320, 360, 380, 390, 400, 410,
                          420, 430, 490, 530, 540, 550, 560, 610, 620, 630, 640}) {
        EXPECT_TRUE(platform::Guida::esisteArgomento(argomento)) << argomento;
    }
}

TEST(Guida, ProgrammiDisponibiliMostraVersioneELibrerieConLicenza) {
    platform::Guida guida;
    guida.apri(360);
    const QString testo = guida.testo();
    // Both the program version and the Qt version read at run time must appear.
    EXPECT_TRUE(testo.contains(QString("versione ") + NUMERARIO_VERSIONE)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(qVersion()));
    for (const char* voce : {"Qt 6", "GNU LGPL 3", "SQLite 3", "pubblico dominio", "SQLiteCpp", "MIT",
                             "libcurl", "libmdb", "GNU LGPL 2", "Qt Charts", "GNU GPL 3"}) {
        EXPECT_TRUE(testo.contains(voce)) << voce;
    }
}

TEST(Guida, LaRicercaTrovaLeParoleDellePagine) {
    platform::Guida guida;
    guida.apri(490);
    auto* cerca = Controllo<QLineEdit>(guida, "Cerca");
    auto* risultati = Controllo<QListWidget>(guida, "Risultati");
    auto* esito = Controllo<QLabel>(guida, "EsitoRicerca");
    // With an empty box every page is listed.
    EXPECT_EQ(risultati->count(), static_cast<int>(platform::Guida::Pagine().size()))
        << "an empty box lists every page";

    struct Caso {
        const char* parole;
        QStringList presenti;
        QStringList assenti;
    };
    // Search ignores case and extra spaces, matches words without accents, and looks in page text,
    // not only titles.
    const Caso casi[] = {
        {"capogioco", {"Glossario", "Ricerca numeri"}, {"Quadrature", "Numeri caldi"}},
        {"CAPOGIOCO   sorte", {"Glossario", "Ricerca numeri"}, {"Quadrature"}},
        {"piu ritardati", {"Ritardi dei numeri"}, {"Quadrature"}}, // "più" without its accent
        {"Tombolino", {"Salvataggi ed esportazioni"}, {"Glossario"}},
    };
    for (const auto& caso : casi) {
        cerca->clear();
        QTest::keyClicks(cerca, caso.parole);
        const QStringList titoli = Titoli(risultati);
        for (const QString& t : caso.presenti) {
            EXPECT_TRUE(titoli.contains(t)) << caso.parole << ": " << t.toStdString();
        }
        for (const QString& t : caso.assenti) {
            EXPECT_FALSE(titoli.contains(t)) << caso.parole << ": " << t.toStdString();
        }
        EXPECT_TRUE(esito->text().contains("trovat")) << esito->text().toStdString();
    }

    // A click on a page found opens it with the words marked.
    cerca->clear();
    // "ambetto" finds the page titled "Ambetti", topic 560, and a click opens it with the word
    // marked as an extra selection.
    QTest::keyClicks(cerca, "ambetto");
    const int riga = static_cast<int>(Titoli(risultati).indexOf("Ambetti"));
    ASSERT_GE(riga, 0);
    const QRect area = risultati->visualItemRect(risultati->item(riga));
    QTest::mouseClick(risultati->viewport(), Qt::LeftButton, {}, area.center());
    EXPECT_EQ(guida.argomentoAperto(), 560);
    auto* pagina = Controllo<QTextBrowser>(guida, "Pagina");
    ASSERT_FALSE(pagina->extraSelections().isEmpty());
    EXPECT_EQ(pagina->extraSelections().front().cursor.selectedText().toLower(), "ambetto");

    // Enter opens the first page found; words found nowhere say so.
    cerca->clear();
    QTest::keyClicks(cerca, "quadratura");
    QTest::keyClick(cerca, Qt::Key_Return);
    // Each result item keeps its page name in Qt::UserRole, which paginaAperta must match after
    // Enter.
    EXPECT_EQ(guida.paginaAperta(), risultati->item(0)->data(Qt::UserRole).toString());
    EXPECT_TRUE(guida.testo().contains("quadratura", Qt::CaseInsensitive));
    cerca->clear();
    // Every word must be found: one unknown word empties the list.
    QTest::keyClicks(cerca, "capogioco zanzibar");
    EXPECT_EQ(risultati->count(), 0);
    EXPECT_EQ(esito->text(), "Nessuna pagina contiene le parole cercate.");
}

TEST(Guida, IndietroEAvantiRipercorronoLePagineViste) {
    platform::Guida guida;
    auto* indietro = Controllo<QToolButton>(guida, "Indietro");
    auto* avanti = Controllo<QToolButton>(guida, "Avanti");
    EXPECT_FALSE(indietro->isEnabled());
    EXPECT_FALSE(avanti->isEnabled());
    guida.apri(490);
    guida.apriPagina("glossario");
    // Sommario opens the contents page "indice".
    QTest::mouseClick(Controllo<QToolButton>(guida, "Sommario"), Qt::LeftButton);
    EXPECT_EQ(guida.paginaAperta(), "indice");
    EXPECT_TRUE(guida.testo().contains("Gli strumenti"));

    // Back walks glossario then topic 490; at the start Back is disabled and Forward enabled, and
    // two Forward clicks return to "indice".
    QTest::mouseClick(indietro, Qt::LeftButton);
    EXPECT_EQ(guida.paginaAperta(), "glossario");
    QTest::mouseClick(indietro, Qt::LeftButton);
    EXPECT_EQ(guida.argomentoAperto(), 490);
    EXPECT_TRUE(guida.testo().contains("PROCEDI"));
    EXPECT_FALSE(indietro->isEnabled());
    EXPECT_TRUE(avanti->isEnabled());
    QTest::mouseClick(avanti, Qt::LeftButton);
    EXPECT_EQ(guida.paginaAperta(), "glossario");
    QTest::mouseClick(avanti, Qt::LeftButton);
    EXPECT_EQ(guida.paginaAperta(), "indice");
    EXPECT_FALSE(avanti->isEnabled());
}
