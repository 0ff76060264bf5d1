// numerario: the desktop program.

#include "app/Avvio.h"
#include "platform/Dialoghi.h"
#include "platform/Guida.h"
#include "platform/Traduzioni.h"
#include "session/Applicazione.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <csignal>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

struct Opzioni {
    std::filesystem::path dati = session::Applicazione::CartellaDatiPredefinita();
    std::optional<std::filesystem::path> archivio;
    std::optional<QString> guida; // only the help, at this page ("indice" when none is named)
};

std::optional<Opzioni> LeggiOpzioni(const QStringList& argomenti) {
    Opzioni opzioni;
    for (qsizetype i = 1; i < argomenti.size(); ++i) {
        const QString& a = argomenti[i];
        if ((a == "--dati" || a == "--archivio") && i + 1 < argomenti.size()) {
            const std::filesystem::path valore = argomenti[++i].toStdString();
            (a == "--dati" ? opzioni.dati : opzioni.archivio.emplace()) = valore;
        } else if (a == "--guida") {
            const bool pagina = i + 1 < argomenti.size() && !argomenti[i + 1].startsWith("--");
            opzioni.guida = pagina ? argomenti[++i] : QString("indice");
        } else {
            return std::nullopt;
        }
    }
    return opzioni;
}

// The pages of the help built into the program, one "name<TAB>title" line each: a check that needs no
// display.
int ElencoGuida() {
    for (const auto& pagina : platform::Guida::Pagine()) {
        std::cout << pagina.nome.toStdString() << '\t' << pagina.titolo.toStdString() << '\n';
    }
    return std::cout ? 0 : 4;
}

} // namespace

int main(int argc, char** argv) {
    // A file-size limit of the shell (ulimit -f) makes a write fail with an error the program reports,
    // instead of ending it silently.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc == 2 && std::string_view(argv[1]) == "--elenco-guida") {
        return ElencoGuida();
    }
    QApplication programma(argc, argv);
    QApplication::setApplicationName("Numerario");
    platform::CaricaTraduzioni(programma);
    QGuiApplication::setDesktopFileName("it.numerario.Numerario");
    QIcon icona;
    for (int lato : {48, 64, 128, 256}) {
        icona.addFile(QString(":/icona/numerario-%1.png").arg(lato), QSize(lato, lato));
    }
    QApplication::setWindowIcon(icona);
    const auto opzioni = LeggiOpzioni(QApplication::arguments());
    if (!opzioni) {
        QMessageBox::critical(nullptr, "Numerario",
                              "Uso: numerario [--dati CARTELLA] [--archivio FILE] [--guida [PAGINA]]");
        return 1;
    }
    if (opzioni->guida) {
        platform::Guida guida;
        guida.apriPagina(*opzioni->guida);
        return QApplication::exec();
    }
    platform::DialoghiQt dialoghi;
    platform::Guida guida;
    app::Avvio avvio(dialoghi, guida);
    if (const int uscita = avvio.Avvia(opzioni->dati, opzioni->archivio); uscita != 0) {
        return uscita;
    }
    return QApplication::exec();
}
