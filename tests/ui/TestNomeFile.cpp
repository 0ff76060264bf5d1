// The names the save and print dialogs propose.

#include "Supporto.h"

#include "platform/Griglia.h"
#include "platform/NomeFile.h"
#include "platform/Stampante.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

// XDG_CONFIG_HOME and the documents folder named in its user-dirs.dirs, for one test.
class CartellaDocumenti {
public:
    // Writes a user-dirs.dirs naming a Documenti folder inside the temporary one and points
    // XDG_CONFIG_HOME there. The folder itself is created only when esiste is true, so a test can
    // name a documents folder that does not exist.
    explicit CartellaDocumenti(const supporto::CartellaProvvisoria& cartella, bool esiste)
        : vecchia_(qgetenv("XDG_CONFIG_HOME")), documenti_(cartella / "Documenti") {
        cartella.Scrivi("user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + documenti_.string() + "\"\n");
        if (esiste) {
            std::filesystem::create_directories(documenti_);
        }
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(cartella.percorso().string()));
    }
    // An empty saved value means none was set, so the variable is unset rather than set to empty.
    ~CartellaDocumenti() {
        vecchia_.isEmpty() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", vecchia_);
    }
    QString percorso() const { return QString::fromStdString(documenti_.string()); }

private:
    QByteArray vecchia_;
    std::filesystem::path documenti_;
};

TEST(NomeFile, TitoloFattoNomeValido) {
    struct Caso {
        const char* titolo;
        const char* nome;
    };
    // Path and reserved characters become '-'. Leading dots and surrounding blanks are dropped,
    // and tabs and newlines become spaces. A title left empty, or made only of dots, gives
    // "Numerario".
    for (const Caso c : {
             Caso{"Grattacielo estratti al 7370 21/08/2026", "Grattacielo estratti al 7370 21-08-2026"},
             Caso{"a\\b:c*d?e\"f<g>h|i", "a-b-c-d-e-f-g-h-i"},
             Caso{"  ..nascosto\tcon\na capo.  ", "nascosto con a capo"},
             Caso{"/", "-"},
             Caso{"...", "Numerario"},
             Caso{"", "Numerario"},
         }) {
        EXPECT_EQ(platform::NomeFileValido(QString::fromUtf8(c.titolo)), QString::fromUtf8(c.nome))
            << c.titolo;
    }
    // 300 copies of U+00E8 take 600 bytes in UTF-8, so the name must be cut to at most 200 bytes,
    // and without emptying it.
    const QString lungo = platform::NomeFileValido(QString(300, QChar(0x00e8)));
    EXPECT_LE(lungo.toUtf8().size(), 200) << "within the length of a file name";
    EXPECT_FALSE(lungo.isEmpty());
}

TEST(NomeFile, PropostoNeiDocumentiOInCasa) {
    supporto::CartellaProvvisoria cartella;
    {
        // Scoped so the first setting is restored before the second one is installed.
        CartellaDocumenti documenti(cartella, true);
        EXPECT_EQ(platform::NomeFileProposto("Tabella 21/08/2026", "pdf"),
                  documenti.percorso() + "/Tabella 21-08-2026.pdf");
    }
    supporto::CartellaProvvisoria senza;
    // The folder is named in user-dirs.dirs but never created, so the proposal falls back to the
    // home folder.
    CartellaDocumenti mancante(senza, false);
    EXPECT_EQ(platform::NomeFileProposto("Tabella", "csv"), QDir::homePath() + "/Tabella.csv")
        << "no documents folder: the home folder";
}

TEST(NomeFile, LaStampaProponeIlPdfNeiDocumenti) {
    supporto::CartellaProvvisoria cartella;
    CartellaDocumenti documenti(cartella, true);
    platform::Griglia griglia;
    platform::StampanteQt stampante;
    // The box of the file name in Qt's print dialog, read while the dialog is open, then cancelled.
    std::optional<QString> proposto;
    // With a zero delay, the callback runs from the event loop that the modal print dialog spins.
    // It reads the file-name box, then cancels the dialog.
    QTimer::singleShot(0, [&proposto] {
        auto* dialogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialogo == nullptr) {
            return;
        }
        if (auto* nome = dialogo->findChild<QLineEdit*>("filename")) {
            proposto = nome->text();
        }
        dialogo->reject();
    });
    // Cancelling the dialog makes stampa return false.
    EXPECT_FALSE(stampante.stampa(griglia, "Grattacielo estratti al 7370 21/08/2026"));
    // When no modal dialog or no "filename" box was found, there is nothing to compare, so the
    // test is skipped instead of failing.
    if (!proposto) {
        GTEST_SKIP() << "la finestra di stampa di Qt non ha la casella del nome del file";
    }
    EXPECT_EQ(*proposto, documenti.percorso() + "/Grattacielo estratti al 7370 21-08-2026.pdf");
}

} // namespace
