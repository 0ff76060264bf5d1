#pragma once

// What every fuzz target checks of a result, beyond "no crash": a list of draws that the program can load,
// and messages fit to be shown. A broken promise aborts, and libFuzzer keeps the input that broke it.

#include "model/Archivio.h"
#include "model/Date.h"
#include "storage/FileEstrazioni.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace fuzz {

[[noreturn]] inline void Rotto(const char* promessa) {
    std::fprintf(stderr, "promessa non mantenuta: %s\n", promessa);
    std::abort();
}

inline void Richiedi(bool condizione, const char* promessa) {
    if (!condizione) {
        Rotto(promessa);
    }
}

// A message for the user: valid UTF-8, no control character but the line end, and short (a bad line is
// quoted only in part).
inline void ControllaMessaggio(std::string_view messaggio) {
    Richiedi(!messaggio.empty() && messaggio.size() <= 600, "messaggio breve");
    for (std::size_t i = 0; i < messaggio.size();) {
        const auto b = static_cast<unsigned char>(messaggio[i]);
        if (b < 0x80) {
            Richiedi((b >= 0x20 && b != 0x7f) || b == '\n', "messaggio senza caratteri di controllo");
            ++i;
            continue;
        }
        const std::size_t lunghezza = b >= 0xc2 && b <= 0xdf   ? 2
                                      : b >= 0xe0 && b <= 0xef ? 3
                                      : b >= 0xf0 && b <= 0xf4 ? 4
                                                               : 0;
        Richiedi(lunghezza > 0 && i + lunghezza <= messaggio.size(), "messaggio in UTF-8");
        for (std::size_t k = 1; k < lunghezza; ++k) {
            Richiedi((static_cast<unsigned char>(messaggio[i + k]) & 0xc0) == 0x80, "messaggio in UTF-8");
        }
        i += lunghezza;
    }
}

// Draws as a reader hands them to the archive: real dates in strictly ascending order, wheel fields empty or
// of the form 05-17-23-61-88 with five different numbers 1..90, at least one wheel drawn, and a list the
// in-memory archive loads.
inline void ControllaEstrazioni(const std::vector<model::RigaEstrazione>& estrazioni) {
    Richiedi(estrazioni.size() <= model::CapacitaArchivio, "al massimo 9999 estrazioni");
    std::string precedente;
    for (const auto& e : estrazioni) {
        Richiedi(model::LeggiData(e.data).has_value(), "data valida");
        const std::string iso = model::DataInIso(e.data);
        Richiedi(iso > precedente, "date crescenti e mai ripetute");
        precedente = iso;
        bool qualcuna = false;
        for (int w = 0; w < model::NumeroRuote; ++w) {
            const std::string& campo = e.ruote[static_cast<std::size_t>(w)];
            if (!campo.empty()) {
                Richiedi(storage::ControllaCampoRuota(campo, w, 1) == campo, "campo della ruota valido");
                qualcuna = true;
            }
        }
        Richiedi(qualcuna, "almeno una ruota estratta");
    }
    if (!estrazioni.empty()) {
        const auto archivio = model::CaricaArchivioInMemoria(estrazioni);
        Richiedi(archivio->NumeroEstrazioni == static_cast<int>(estrazioni.size()),
                 "archivio caricato intero");
        for (int d = 1; d <= archivio->NumeroEstrazioni; ++d) {
            for (const auto& ruota : archivio->Estrazioni[static_cast<std::size_t>(d)]) {
                for (const auto n : ruota) {
                    Richiedi(n >= 0 && n <= 90, "numeri caricati fra 0 e 90");
                }
            }
        }
    }
}

// The draws written back in the official history and in the publisher's layout: what a reader accepts, it
// must read again from its own canonical text as the same draws.
inline std::string ComeStorico(const std::vector<model::RigaEstrazione>& estrazioni) {
    static constexpr const char* Codici[] = {"BA", "CA", "FI", "GE", "MI", "NA",
                                             "PA", "RM", "TO", "VE", "RN"};
    std::string testo;
    for (const auto& e : estrazioni) {
        const std::string iso = model::DataInIso(e.data);
        for (int w = 0; w < model::NumeroRuote; ++w) {
            const std::string& campo = e.ruote[static_cast<std::size_t>(w)];
            if (campo.empty()) {
                continue;
            }
            testo += iso.substr(0, 4) + "/" + iso.substr(5, 2) + "/" + iso.substr(8, 2) + "\t" + Codici[w];
            for (std::size_t p = 0; p < 5; ++p) {
                testo += "\t" + std::to_string(std::stoi(campo.substr(3 * p, 2)));
            }
            testo += "\r\n";
        }
    }
    return testo;
}

inline std::string ComePubblicato(const std::vector<model::RigaEstrazione>& estrazioni) {
    std::string testo;
    for (const auto& e : estrazioni) {
        testo += e.data;
        for (const auto& campo : e.ruote) {
            testo += ' ' + (campo.empty() ? std::string(14, ' ') : campo);
        }
        testo += "   \r\n";
    }
    return testo;
}

} // namespace fuzz
