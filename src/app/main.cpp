// numerario: the desktop program.

#include "app/Avvio.h"
#include "platform/Dialoghi.h"
#include "platform/Guida.h"
#include "platform/Traduzioni.h"
#include "session/Applicazione.h"

#include <QApplication>
#include <QMessageBox>

#include <optional>

namespace {

struct Opzioni {
    std::filesystem::path dati = session::Applicazione::CartellaDatiPredefinita();
    std::optional<std::filesystem::path> archivio;
};

std::optional<Opzioni> LeggiOpzioni(const QStringList& argomenti) {
    Opzioni opzioni;
    for (qsizetype i = 1; i < argomenti.size(); ++i) {
        const QString& a = argomenti[i];
        if ((a == "--dati" || a == "--archivio") && i + 1 < argomenti.size()) {
            const std::filesystem::path valore = argomenti[++i].toStdString();
            (a == "--dati" ? opzioni.dati : opzioni.archivio.emplace()) = valore;
        } else {
            return std::nullopt;
        }
    }
    return opzioni;
}

} // namespace

int main(int argc, char** argv) {
    QApplication programma(argc, argv);
    QApplication::setApplicationName("Numerario");
    platform::CaricaTraduzioni(programma);
    const auto opzioni = LeggiOpzioni(QApplication::arguments());
    if (!opzioni) {
        QMessageBox::critical(nullptr, "Numerario", "Uso: numerario [--dati CARTELLA] [--archivio FILE]");
        return 1;
    }
    platform::DialoghiQt dialoghi;
    platform::Guida guida;
    app::Avvio avvio(dialoghi, guida);
    if (const int uscita = avvio.Avvia(opzioni->dati, opzioni->archivio); uscita != 0) {
        return uscita;
    }
    return QApplication::exec();
}
