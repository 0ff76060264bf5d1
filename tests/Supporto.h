#pragma once

// Small helpers the tests share: a temporary folder, hand-made archives, the reference data.

#include "model/Archivio.h"
#include "model/Date.h"
#include "storage/FileEstrazioni.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace supporto {

// A folder of its own for one test, removed with everything in it at the end.
class CartellaProvvisoria {
public:
    CartellaProvvisoria() {
        static std::atomic<int> contatore{0};
        percorso_ = std::filesystem::temp_directory_path() /
                    ("numerario-test-" + std::to_string(getpid()) + "-" + std::to_string(contatore++));
        std::filesystem::remove_all(percorso_);
        std::filesystem::create_directories(percorso_);
    }
    ~CartellaProvvisoria() {
        std::error_code ignorato;
        std::filesystem::remove_all(percorso_, ignorato);
    }
    CartellaProvvisoria(const CartellaProvvisoria&) = delete;
    CartellaProvvisoria& operator=(const CartellaProvvisoria&) = delete;

    const std::filesystem::path& percorso() const { return percorso_; }
    std::filesystem::path operator/(const std::string& nome) const { return percorso_ / nome; }

    std::filesystem::path Scrivi(const std::string& nome, const std::string& contenuto) const {
        const auto file = percorso_ / nome;
        std::ofstream(file, std::ios::binary) << contenuto;
        return file;
    }

private:
    std::filesystem::path percorso_;
};

// A draw with the same five numbers on every wheel listed in `ruote` (all wheels when empty).
inline model::RigaEstrazione Estrazione(const std::string& data, std::array<int, 5> numeri,
                                        std::vector<int> ruote = {}) {
    model::RigaEstrazione riga;
    riga.data = data;
    if (ruote.empty()) {
        for (int w = 0; w < model::NumeroRuote; ++w) {
            ruote.push_back(w);
        }
    }
    for (int w : ruote) {
        riga.ruote[static_cast<std::size_t>(w)] = storage::CampoRuota(numeri);
    }
    return riga;
}

// The draws of `date`, every wheel holding 80-84 except those `diverse` gives for that draw: wheel code and
// its numbers, all 0 for a wheel not drawn.
template <std::size_t N>
std::vector<model::RigaEstrazione>
EstrazioniDiverse(const std::array<std::string, N>& date,
                  const std::array<std::map<int, std::array<int, 5>>, N>& diverse) {
    std::vector<model::RigaEstrazione> righe;
    for (std::size_t i = 0; i < N; ++i) {
        model::RigaEstrazione riga = Estrazione(date[i], {80, 81, 82, 83, 84});
        for (const auto& [w, numeri] : diverse[i]) {
            riga.ruote[static_cast<std::size_t>(w)] = numeri[0] == 0 ? "" : storage::CampoRuota(numeri);
        }
        righe.push_back(riga);
    }
    return righe;
}

// `quante` draws on consecutive days from 01/01/1950, numbers varying with the draw.
inline std::vector<model::RigaEstrazione> EstrazioniConsecutive(int quante) {
    std::vector<model::RigaEstrazione> righe;
    righe.reserve(static_cast<std::size_t>(quante));
    std::chrono::sys_days giorno{std::chrono::year{1950} / 1 / 1};
    for (int i = 0; i < quante; ++i, giorno += std::chrono::days{1}) {
        const int b = i % 85;
        righe.push_back(Estrazione(model::TestoData(std::chrono::year_month_day{giorno}),
                                   {b + 1, b + 2, b + 3, b + 4, b + 5}));
    }
    return righe;
}

// `quante` draws on consecutive days from 1 January of `anno`, each with 1 2 3 4 5 on every wheel: every
// bet on them wins in every draw.
inline std::vector<model::RigaEstrazione> EstrazioniSempreUguali(int quante, int anno = 1950) {
    std::vector<model::RigaEstrazione> righe;
    righe.reserve(static_cast<std::size_t>(quante));
    std::chrono::sys_days giorno{std::chrono::year{anno} / 1 / 1};
    for (int i = 0; i < quante; ++i, giorno += std::chrono::days{1}) {
        righe.push_back(Estrazione(model::TestoData(std::chrono::year_month_day{giorno}), {1, 2, 3, 4, 5}));
    }
    return righe;
}

// A program database damaged inside, as a crash or a disk fault leaves it: the parameters lose their value
// column, or the page of the parameters is overwritten.
inline void TogliColonnaValore1(const std::filesystem::path& db) {
    SQLite::Database(db.string(), SQLite::OPEN_READWRITE)
        .exec("ALTER TABLE ParametriProgramma DROP COLUMN Valore1");
}
inline void RovinaPaginaParametri(const std::filesystem::path& db) {
    int pagina = 0;
    int dimensione = 0;
    {
        SQLite::Database d(db.string());
        pagina = d.execAndGet("SELECT rootpage FROM sqlite_master WHERE name = 'ParametriProgramma'");
        dimensione = d.execAndGet("PRAGMA page_size");
    }
    std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(pagina - 1) * dimensione);
    f << std::string(static_cast<std::size_t>(dimensione), '\xA5');
}
// One line of the publisher's fixed-column file: the date, the eleven 14-character wheel fields each after
// a blank (a wheel not drawn is 14 blanks), three more characters.
inline std::string Pubblicata(const model::RigaEstrazione& r, std::string_view coda = "   ") {
    std::string riga = r.data;
    for (const auto& campo : r.ruote) {
        riga += ' ';
        riga += campo.empty() ? std::string(14, ' ') : campo;
    }
    return riga + std::string(coda);
}

// The whole published file of these draws, CR LF line ends, the first line ending in "pr".
inline std::string Pubblicato(const std::vector<model::RigaEstrazione>& righe) {
    std::string testo;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        testo += Pubblicata(righe[i], i == 0 ? " pr" : "   ") + "\r\n";
    }
    return testo;
}

inline std::filesystem::path DatiRiferimento() {
    return DATI_RIFERIMENTO;
}

#define RICHIEDE_DATI_RIFERIMENTO()                                                                          \
    do {                                                                                                     \
        if (!std::filesystem::exists(supporto::DatiRiferimento() / "storico.txt")) {                         \
            GTEST_SKIP() << "dati di riferimento assenti in " << supporto::DatiRiferimento();                \
        }                                                                                                    \
    } while (0)

} // namespace supporto
