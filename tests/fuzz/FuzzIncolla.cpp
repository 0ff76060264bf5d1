// Fuzz target: "INCOLLA ESTRAZIONE" without the window: the numbers of a pasted text go into the 55 boxes
// through the typing filter of each box, then the boxes become a draw to write.

#include "Verifiche.h"

#include "maintenance/ControlloEstrazione.h"

#include <cstdint>

namespace {

std::string Utf8(const std::u16string& testo) {
    std::string ascii;
    for (const char16_t c : testo) {
        fuzz::Richiedi(c < 0x80, "caselle completate fatte di cifre");
        ascii += static_cast<char>(c);
    }
    return ascii;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const std::string testo = std::string(reinterpret_cast<const char*>(dati), dimensione) + ' ';
    const std::vector<int> numeri = maintenance::NumeriDelTesto(testo, maintenance::NumeroCaselle);
    fuzz::Richiedi(numeri.size() <= maintenance::NumeroCaselle, "al massimo 55 numeri");
    maintenance::Caselle caselle;
    for (std::size_t i = 0; i < caselle.size(); ++i) {
        const int n = i < numeri.size() ? numeri[i] : 0;
        fuzz::Richiedi(n >= 0 && n <= 999999, "numero incollato fra 0 e 999999");
        std::u16string scritto;
        for (const char c : std::to_string(n)) {
            scritto += static_cast<char16_t>(c);
        }
        if (scritto.size() < 2) {
            scritto.insert(0, 1, u'0');
        }
        // The box holds at most two characters, and filters again what it keeps.
        std::u16string casella = maintenance::FiltroCasella(scritto).substr(0, 2);
        casella = maintenance::FiltroCasella(casella);
        caselle[i] = Utf8(maintenance::CasellaCompletata(casella));
    }
    try {
        const model::RigaEstrazione riga = maintenance::ComponiEstrazione("07/01/1939", caselle);
        fuzz::ControllaEstrazioni({riga});
    } catch (const maintenance::ErroreEstrazione& e) {
        fuzz::ControllaMessaggio(e.what());
    }
    return 0;
}
