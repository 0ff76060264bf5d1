// Fuzz target: the rules of the entry boxes on any typed text (UTF-16 code units, two bytes each, as the
// box holds them; unit 0x000A passes to the next box), then the 55 boxes as a draw to write.

#include "Verifiche.h"

#include "maintenance/ControlloEstrazione.h"

#include <cstdint>

namespace {

// Also true for an empty view. The caller uses it only on completed text already known to be
// non-empty.
bool SoloCifre(std::u16string_view testo) {
    for (const char16_t c : testo) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    std::vector<std::u16string> digitati(1);
    // Bytes pair little-endian into UTF-16 units, and an odd last byte is dropped by the i + 1 <
    // dimensione bound. Each 0x000A starts a new box, so k newlines give k+1 texts.
    for (std::size_t i = 0; i + 1 < dimensione; i += 2) {
        const auto unita = static_cast<char16_t>(dati[i] | dati[i + 1] << 8);
        if (unita == u'\n') {
            digitati.emplace_back();
        } else {
            digitati.back() += unita;
        }
    }
    maintenance::Caselle caselle;
    // Texts beyond the number of boxes are ignored. Boxes with no text stay as
    // default-constructed.
    for (std::size_t i = 0; i < caselle.size() && i < digitati.size(); ++i) {
        const std::u16string& testo = digitati[i];
        const std::u16string filtrato = maintenance::FiltroCasella(testo);
        fuzz::Richiedi(filtrato.empty() || filtrato == testo,
                       "il filtro svuota la casella o la lascia com'è");
        fuzz::Richiedi(maintenance::FiltroCasella(filtrato) == filtrato,
                       "il filtro non cambia ciò che lascia");
        // The text "99" is the only filtered value exempt from the bound of 90.
        if (!filtrato.empty() && filtrato != u"99") {
            fuzz::Richiedi(maintenance::ValoreCasella(filtrato) <= 90, "valore lasciato al massimo 90");
        }
        const std::u16string completato = maintenance::CasellaCompletata(filtrato);
        fuzz::Richiedi(completato.empty() == filtrato.empty(), "casella vuota resta vuota");
        if (!completato.empty()) {
            fuzz::Richiedi(completato.size() >= 2 && SoloCifre(completato), "almeno due cifre");
            fuzz::Richiedi(maintenance::ValoreCasella(completato) == maintenance::ValoreCasella(filtrato),
                           "stesso valore dopo il completamento");
        }
        // Non-empty completed text has been checked to be digits only, so narrowing each unit to
        // char keeps it unchanged.
        for (const char16_t c : completato) {
            caselle[i] += static_cast<char>(c);
        }
    }
    // ComponiEstrazione may refuse the boxes. A refusal must carry a message accepted by
    // ControllaMessaggio, and an accepted draw goes through ControllaEstrazioni.
    try {
        fuzz::ControllaEstrazioni({maintenance::ComponiEstrazione("07/01/1939", caselle)});
    } catch (const maintenance::ErroreEstrazione& e) {
        fuzz::ControllaMessaggio(e.what());
    }
    return 0;
}
