#include "tables/Argomenti.h"
#include "cli/Comandi.h"
#include "tables/ComandiStatistici.h"
#include "session/Applicazione.h"
#include "storage/ArchivioDemo.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/FileEstrazioni.h"
#include "storage/FileProvvisorio.h"

#include <ostream>

namespace cli {

namespace {

// Makes the archive the one in use, as the window's choice does, and says so. The path is made absolute:
// the choice holds from whatever folder the programs start.
void Scegli(Contesto& c, session::Applicazione& applicazione, const std::filesystem::path& archivio) {
    const std::filesystem::path assoluto = std::filesystem::absolute(archivio).lexically_normal();
    applicazione.ScegliArchivio(assoluto);
    c.out << "Archivio\t" << assoluto.string() << '\n';
}

} // namespace

void ComandoCrea(Contesto& c) {
    const Opzioni opzioni(c.argomenti, {"--da"});
    opzioni.RichiediPosizionali(1, c.uso);
    std::vector<model::RigaEstrazione> estrazioni;
    if (const auto file = opzioni.valore("--da")) {
        // "-" is standard input.
        estrazioni = storage::LeggiFileEstrazioni(*file == "-" ? std::filesystem::path("/dev/stdin")
                                                               : std::filesystem::path(*file));
    }
    const std::filesystem::path archivio = opzioni.posizionali()[0];
    storage::ArchivioEstrazioni::Crea(archivio, estrazioni, false, {}, storage::RegistroProvvisori(c.dati));
    c.out << "Estrazioni\t" << estrazioni.size() << '\n';
    // The first archive made becomes the one in use, so that `info` and the windows find it.
    try {
        session::Applicazione applicazione(c.dati);
        if (applicazione.PercorsoArchivio.empty()) {
            Scegli(c, applicazione, archivio);
        }
    } catch (const model::Errore& e) {
        throw model::Errore("L'archivio " + archivio.string() +
                            " è stato creato ma non è diventato quello in uso: " + e.what());
    }
}

void ComandoDemo(Contesto& c) {
    const Opzioni opzioni(c.argomenti, std::set<std::string>{});
    opzioni.RichiediPosizionali(1, c.uso);
    const int estrazioni =
        storage::CreaArchivioDemo(opzioni.posizionali()[0], storage::RegistroProvvisori(c.dati));
    c.out << "Estrazioni\t" << estrazioni << '\n';
}

std::unique_ptr<session::Applicazione> CaricaApplicazione(const Contesto& c) {
    return tables::CaricaApplicazione(c.dati, c.archivio);
}

void ComandoInfo(Contesto& c) {
    const Opzioni opzioni(c.argomenti, std::set<std::string>{});
    opzioni.RichiediPosizionali(0, c.uso);
    const auto applicazione = CaricaApplicazione(c);
    const model::Archivio& a = applicazione->archivio();
    c.out << "Estrazioni\t" << a.NumeroEstrazioni << '\n'
          << "Prima\t" << a.DateEstrazioni[1] << '\n'
          << "Ultima\t" << a.DateEstrazioni[a.NumeroEstrazioni] << '\n';
}

void ComandoUsa(Contesto& c) {
    const Opzioni opzioni(c.argomenti, std::set<std::string>{});
    opzioni.RichiediPosizionali(1, c.uso);
    const std::filesystem::path archivio = opzioni.posizionali()[0];
    // A file that is not an archive is refused before anything is written.
    { const storage::ArchivioEstrazioni prova(archivio); }
    session::Applicazione applicazione(c.dati);
    Scegli(c, applicazione, archivio);
}

} // namespace cli
