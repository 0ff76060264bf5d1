#pragma once

// The main window over draws in memory, for the window tests that open a tool from it as a player does.

#include "Supporto.h"

#include "app/Container.h"
#include "model/Archivio.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Guida.h"
#include "session/Applicazione.h"

#include <memory>
#include <vector>

namespace supporto {

// The main window over the draws `righe`, shown, in a folder of its own, with scripted dialogs.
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

} // namespace supporto
