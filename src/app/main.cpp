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

constexpr std::string_view Uso = "Uso: numerario [--dati CARTELLA] [--archivio FILE] [--guida [PAGINA]]";

// The usage, for --help and -h: read before the program looks for a display, so that it also answers
// where there is none.
int Aiuto() {
    std::cout << Uso << "\n\n"
              << "Archivio e statistiche delle estrazioni del Lotto.\n\n"
              << "  --dati CARTELLA   la cartella dei dati del programma (predefinita: "
              << session::Applicazione::CartellaDatiPredefinita().string() << ")\n"
              << "  --archivio FILE   l'archivio da usare in questa sessione\n"
              << "  --guida [PAGINA]  solo la guida, alla pagina indicata\n"
              << "  --help, -h        questo aiuto\n\n"
              << "Per la riga di comando senza finestre: numerario-cli --help\n";
    return std::cout ? 0 : 4;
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
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            return Aiuto();
        }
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
    // Read once the application has taken its own options (-platform, -style …) out of the arguments.
    const auto opzioni = LeggiOpzioni(QApplication::arguments());
    if (!opzioni) {
        std::cerr << Uso << '\n';
        QMessageBox::critical(nullptr, "Numerario", QString::fromUtf8(Uso.data(), Uso.size()));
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
