#pragma once

#include "model/Progresso.h"
#include "model/Ruote.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace model {

inline constexpr int CapacitaArchivio = 9999;

// One row of the draws query: the date as GG/MM/AAAA and the text of each wheel field ("05-17-23-61-88").
struct RigaEstrazione {
    std::string data;
    std::array<std::string, NumeroRuote> ruote;
    friend bool operator==(const RigaEstrazione&, const RigaEstrazione&) = default;
};

// The whole archive of draws in memory, indexed directly by draw 1..NumeroEstrazioni (slot 0 unused).
struct Archivio {
    // Estrazioni[d][w][p]: number drawn at position p + 1 on wheel w in draw d; 0 when absent.
    std::array<std::array<std::array<std::int16_t, 5>, NumeroRuote>, CapacitaArchivio + 1> Estrazioni{};
    std::array<std::string, CapacitaArchivio + 1> DateEstrazioni{};
    std::array<std::int16_t, CapacitaArchivio + 1> ProgressivoMese{};
    std::array<std::int16_t, CapacitaArchivio + 1> ProgressivoAnno{};
    std::int16_t NumeroEstrazioni = 0;
    std::int16_t UltimaEstrazione = 0;
    std::int16_t InizioArchivioModello = 1;
    // ElencoModello[k], k = 1..NumeroEstrazioniModello: the draws of the model archive (slot 0 unused).
    std::vector<std::int16_t> ElencoModello;
    std::int16_t NumeroEstrazioniModello = 0;

    // The draw a range position stands for, clamped to the model archive so no position reads past it.
    std::int16_t EstrazioneModello(int posizione) const {
        if (NumeroEstrazioniModello == 0) {
            return 0;
        }
        if (posizione < 1) {
            posizione = 1;
        }
        if (posizione > NumeroEstrazioniModello) {
            posizione = NumeroEstrazioniModello;
        }
        return ElencoModello[static_cast<std::size_t>(posizione)];
    }
};

// True when wheel w was drawn in draw d: a wheel not drawn that day (Cagliari and Genova before July 1939,
// the Nazionale before May 2005, a few wheels in wartime) holds no number.
inline bool RuotaEstratta(const Archivio& archivio, int d, int w) {
    return archivio.Estrazioni[static_cast<std::size_t>(d)][static_cast<std::size_t>(w)][0] != 0;
}

// The draw of a day: the draw held that day or, when none was, the last one before it (a day names the
// archive "as of" that day); 0 when the day comes before the first draw.
int EstrazioneAlGiorno(const Archivio& archivio, std::chrono::year_month_day giorno);

// Reads the number in the two characters of a wheel field starting at `inizio`: leading digits, blanks
// skipped, 0 when there are none or the text is too short.
std::int16_t NumeroDelCampo(const std::string& campo, std::size_t inizio);

// Builds a new archive one row of the draws query at a time (date ascending), so that a reader never
// holds every row at once. Reports progress every 256 rows when told how many rows to expect.
class CostruttoreArchivio {
public:
    explicit CostruttoreArchivio(int attese = 0, Progresso progresso = {});

    // Throws ErroreCaricamento past 9,999 draws.
    void Aggiungi(const RigaEstrazione& riga);
    // The archive with the model archive starting at draw `inizioModello`. Throws ErroreCaricamento when
    // there is no draw or the model archive cannot be built.
    std::unique_ptr<Archivio> Completa(int inizioModello);

private:
    std::unique_ptr<Archivio> archivio_;
    int attese_;
    Progresso progresso_;
};

// Builds a new archive from the draws query rows (date ascending) with the model archive starting at
// draw `inizioModello`. Throws ErroreCaricamento when there is no draw, more than 9,999, or the model
// archive cannot be built.
std::unique_ptr<Archivio> CaricaArchivioInMemoria(const std::vector<RigaEstrazione>& righe, int inizioModello,
                                                  const Progresso& progresso = {});

// The reload after a change of the archive: the model archive is always the whole archive.
std::unique_ptr<Archivio> CaricaArchivioInMemoria(const std::vector<RigaEstrazione>& righe,
                                                  const Progresso& progresso = {});

} // namespace model
