// numerario: the desktop program.

#include "app/Container.h"
#include "app/Inizio.h"
#include "model/Errore.h"
#include "platform/Dialoghi.h"
#include "platform/Guida.h"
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
    const auto opzioni = LeggiOpzioni(QApplication::arguments());
    if (!opzioni) {
        QMessageBox::critical(nullptr, "Numerario", "Uso: numerario [--dati CARTELLA] [--archivio FILE]");
        return 1;
    }
    std::optional<session::Applicazione> applicazione;
    try {
        applicazione.emplace(opzioni->dati, opzioni->archivio);
    } catch (const model::Errore& e) {
        QMessageBox::critical(nullptr, "Numerario", QString::fromUtf8(e.what()));
        return 2;
    }
    platform::DialoghiQt dialoghi;
    platform::Guida guida;
    app::Inizio inizio(*applicazione, dialoghi, guida, [&] {
        auto* principale = new app::Container(*applicazione, dialoghi, guida);
        principale->setAttribute(Qt::WA_DeleteOnClose);
        principale->show();
    });
    inizio.Apertura();
    return QApplication::exec();
}
