#include "play/FileGiocate.h"

#include "model/Testo.h"
#include "storage/DescrizioneErrori.h"
#include "storage/ErroriArchivio.h"
#include "storage/FileEstrazioni.h"
#include "storage/FileProvvisorio.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace play {

namespace {

constexpr std::array<std::string_view, 7> Intestazione{"Numeri", "Ruote",    "Estratto", "Ambo",
                                                       "Terno",  "Quaterna", "Cinquina"};

std::string_view SenzaSpazi(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

bool UgualiSenzaMaiuscole(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool IntestazioneGiusta(const std::vector<std::string_view>& campi) {
    if (campi.size() != Intestazione.size()) {
        return false;
    }
    for (std::size_t i = 0; i < campi.size(); ++i) {
        if (!UgualiSenzaMaiuscole(SenzaSpazi(campi[i]), Intestazione[i])) {
            return false;
        }
    }
    return true;
}

Giocata LeggiRiga(const std::vector<std::string_view>& campi) {
    if (campi.size() > Intestazione.size()) {
        throw ErroreGiocata("ci sono " + std::to_string(campi.size()) +
                            " campi separati da TAB, al massimo " + std::to_string(Intestazione.size()) +
                            ".");
    }
    if (campi.size() < 2) {
        throw ErroreGiocata("mancano le ruote e le puntate (i campi vanno separati da TAB).");
    }
    Giocata g;
    g.Numeri = LeggiNumeriGiocata(SenzaSpazi(campi[0]));
    g.Ruote = LeggiRuoteGiocata(SenzaSpazi(campi[1]));
    for (int k = 1; k <= NumeroSorti; ++k) {
        const std::size_t campo = static_cast<std::size_t>(k) + 1;
        g.Puntate[static_cast<std::size_t>(k - 1)] =
            campo < campi.size() ? LeggiPuntata(SenzaSpazi(campi[campo]), k) : 0;
    }
    ControllaGiocata(g);
    return g;
}

} // namespace

std::vector<Giocata> LeggiTestoGiocate(std::string_view testo) {
    if (testo.find('\0') != std::string_view::npos) {
        throw storage::ErroreFormatoFile(0, "non è un file di testo (UTF-8).");
    }
    if (testo.substr(0, 3) == "\xEF\xBB\xBF") {
        testo.remove_prefix(3);
    }
    std::vector<Giocata> giocate;
    bool intestazione = false;
    int numeroRiga = 0;
    for (const std::string_view riga : model::Dividi(testo, '\n')) {
        ++numeroRiga;
        if (riga.substr(0, 1) == "#" || SenzaSpazi(riga).find_first_not_of('\t') == std::string_view::npos) {
            continue;
        }
        const auto campi = model::Dividi(SenzaSpazi(riga), '\t');
        if (!intestazione) {
            if (!IntestazioneGiusta(campi)) {
                throw storage::ErroreFormatoFile(
                    numeroRiga,
                    "manca l'intestazione Numeri, Ruote, Estratto, Ambo, Terno, Quaterna, Cinquina "
                    "(separate da TAB).");
            }
            intestazione = true;
            continue;
        }
        try {
            giocate.push_back(LeggiRiga(campi));
        } catch (const ErroreGiocata& e) {
            throw storage::ErroreFormatoFile(numeroRiga, e.what());
        }
    }
    if (!intestazione) {
        throw storage::ErroreFormatoFile(0, "il file è vuoto: manca l'intestazione Numeri, Ruote, Estratto, "
                                            "Ambo, Terno, Quaterna, Cinquina.");
    }
    return giocate;
}

std::vector<Giocata> LeggiFileGiocate(const std::filesystem::path& file) {
    std::error_code errore;
    if (std::filesystem::is_directory(file, errore)) {
        throw storage::ErroreFormatoFile(0, "il percorso " + file.string() + " è una cartella, non un file.");
    }
    return LeggiTestoGiocate(storage::LeggiFileFinoA(
        file, DimensioneMassimaFileGiocate,
        "il file " + file.string() + " è più grande di " +
            std::to_string(DimensioneMassimaFileGiocate / (1024 * 1024)) + " MB: non è un file di giocate."));
}

std::string TestoFileGiocate(const std::vector<Giocata>& giocate) {
    std::string testo;
    for (std::size_t i = 0; i < Intestazione.size(); ++i) {
        if (i > 0) {
            testo += '\t';
        }
        testo += Intestazione[i];
    }
    testo += '\n';
    for (const Giocata& g : giocate) {
        testo += TestoNumeri(g.Numeri) + '\t' + TestoRuote(g.Ruote);
        for (const std::int64_t puntata : g.Puntate) {
            testo += '\t' + TestoPuntata(puntata);
        }
        testo += '\n';
    }
    return testo;
}

void ScriviFileGiocate(const std::filesystem::path& file, const std::vector<Giocata>& giocate,
                       const std::filesystem::path& registro) {
    try {
        storage::FileProvvisorio provvisorio(file, registro);
        provvisorio.Scrivi(TestoFileGiocate(giocate));
        provvisorio.Sostituisci();
    } catch (const std::filesystem::filesystem_error& e) {
        throw storage::ErroreScrittura("Impossibile salvare le giocate nel file " + file.string() + ": " +
                                       storage::DescriviErroreSistema(e.code()) + ".");
    }
}

} // namespace play
