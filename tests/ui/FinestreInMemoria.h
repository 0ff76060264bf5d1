#pragma once

// Windows over draws in memory, each in a folder of its own with scripted dialogs: the main window, for the
// tests that open a tool from it as a player does, and a tool window alone, read by object names.

#include "Controlli.h"
#include "Supporto.h"

#include "app/Container.h"
#include "model/Archivio.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "session/Applicazione.h"

#include <QLabel>
#include <QTest>

#include <memory>
#include <vector>

namespace supporto {

// The main window over the draws `righe`, shown.
struct FinestraPrincipale {
    CartellaProvvisoria cartella;
    session::Applicazione applicazione{cartella / "dati"};
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    std::unique_ptr<app::Container> principale;

    explicit FinestraPrincipale(const std::vector<model::RigaEstrazione>& righe) {
        applicazione.SostituisciArchivio(model::CaricaArchivioInMemoria(righe, 1));
        principale = std::make_unique<app::Container>(applicazione, dialoghi, guida);
        principale->show();
    }
};

// The tool window W (made from the session, the dialogs and the help) over the draws `righe`, shown.
template <typename W> struct FinestraStrumento {
    CartellaProvvisoria cartella;
    session::Applicazione applicazione{cartella / "dati"};
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    std::unique_ptr<W> finestra;

    explicit FinestraStrumento(const std::vector<model::RigaEstrazione>& righe) {
        applicazione.SostituisciArchivio(model::CaricaArchivioInMemoria(righe, 1));
        finestra = std::make_unique<W>(applicazione, dialoghi, guida);
        finestra->show();
    }

    template <typename T = QWidget> T& trova(const QString& nome) const { return Trova<T>(*finestra, nome); }
    platform::Griglia& griglia(const char* nome) const { return trova<platform::Griglia>(nome); }
    QString testo(const char* nome) const { return trova<QLabel>(nome).text(); }
    void premi(const char* nome) const { QTest::mouseClick(&trova(nome), Qt::LeftButton); }
};

} // namespace supporto
