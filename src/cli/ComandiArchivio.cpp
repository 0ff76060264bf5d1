#include "cli/Argomenti.h"
#include "cli/Comandi.h"
#include "session/Applicazione.h"
#include "storage/ArchivioDemo.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/FileEstrazioni.h"
#include "storage/FileProvvisorio.h"

#include <ostream>

namespace cli {

void ComandoCrea(Contesto& c) {
    const Opzioni opzioni(c.argomenti, {"--da"});
    opzioni.RichiediPosizionali(1, "crea ARCHIVIO [--da FILE]");
    std::vector<model::RigaEstrazione> estrazioni;
    if (const auto file = opzioni.valore("--da")) {
        estrazioni = storage::LeggiFileEstrazioni(std::filesystem::path(*file));
    }
    storage::ArchivioEstrazioni::Crea(opzioni.posizionali()[0], estrazioni, false, {},
                                      storage::RegistroProvvisori(c.dati));
    c.out << "Estrazioni\t" << estrazioni.size() << '\n';
}

void ComandoDemo(Contesto& c) {
    const Opzioni opzioni(c.argomenti, {});
    opzioni.RichiediPosizionali(1, "demo ARCHIVIO");
    const int estrazioni =
        storage::CreaArchivioDemo(opzioni.posizionali()[0], storage::RegistroProvvisori(c.dati));
    c.out << "Estrazioni\t" << estrazioni << '\n';
}

std::unique_ptr<session::Applicazione> CaricaApplicazione(const Contesto& c) {
    auto applicazione = std::make_unique<session::Applicazione>(c.dati, c.archivio);
    applicazione->ImpostaIniziali();
    applicazione->CaricaArchivio();
    return applicazione;
}

void ComandoInfo(Contesto& c) {
    const Opzioni opzioni(c.argomenti, {});
    opzioni.RichiediPosizionali(0, "info");
    const auto applicazione = CaricaApplicazione(c);
    const model::Archivio& a = applicazione->archivio();
    c.out << "Estrazioni\t" << a.NumeroEstrazioni << '\n'
          << "Prima\t" << a.DateEstrazioni[1] << '\n'
          << "Ultima\t" << a.DateEstrazioni[a.NumeroEstrazioni] << '\n';
}

} // namespace cli
