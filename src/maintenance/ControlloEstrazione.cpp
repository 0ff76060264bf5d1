#include "maintenance/ControlloEstrazione.h"

#include "model/Ruote.h"
#include "storage/FileEstrazioni.h"

#include <algorithm>
#include <optional>

namespace maintenance {

namespace {

constexpr int Eccesso = 999999;

std::string NomeRuota(int w) {
    return w == model::RuotaNazionale
               ? std::string("Ruota Nazionale")
               : "Ruota di " + std::string(model::NomiRuote[static_cast<std::size_t>(w)]);
}

bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

// The number a box holds: 0 for an empty box; empty when the text is not made of digits alone.
std::optional<int> ValoreScritto(std::string_view testo) {
    while (!testo.empty() && testo.front() == ' ') {
        testo.remove_prefix(1);
    }
    while (!testo.empty() && testo.back() == ' ') {
        testo.remove_suffix(1);
    }
    int valore = 0;
    for (const char c : testo) {
        if (!Cifra(c)) {
            return std::nullopt;
        }
        valore = std::min(Eccesso, valore * 10 + (c - '0'));
    }
    return valore;
}

} // namespace

model::RigaEstrazione ComponiEstrazione(const std::string& data, const Caselle& caselle) {
    model::RigaEstrazione riga;
    riga.data = data;
    bool qualcuna = false;
    for (int w = 0; w < model::NumeroRuote; ++w) {
        std::array<int, 5> numeri{};
        int presenti = 0;
        for (int p = 0; p < 5; ++p) {
            const std::string& testo = caselle[static_cast<std::size_t>(5 * w + p)];
            const auto valore = ValoreScritto(testo);
            if (!valore) {
                throw ErroreEstrazione(NomeRuota(w) + ": \"" + testo + "\" non è un numero.");
            }
            if (*valore > 90) {
                throw ErroreEstrazione(NomeRuota(w) + ": il numero " + std::to_string(*valore) +
                                       " non è valido, i numeri vanno da 1 a 90.");
            }
            numeri[static_cast<std::size_t>(p)] = *valore;
            presenti += *valore > 0 ? 1 : 0;
        }
        if (presenti == 0) {
            continue; // a wheel that was not drawn
        }
        if (presenti < 5) {
            throw ErroreEstrazione(NomeRuota(w) +
                                   ": mancano dei numeri. Scrivere tutti e cinque i numeri, "
                                   "oppure lasciare vuota tutta la ruota se non è stata estratta.");
        }
        for (int p = 1; p < 5; ++p) {
            const auto inizio = numeri.begin();
            if (std::find(inizio, inizio + p, numeri[static_cast<std::size_t>(p)]) != inizio + p) {
                throw ErroreEstrazione(NomeRuota(w) + ": il numero " +
                                       std::to_string(numeri[static_cast<std::size_t>(p)]) + " è ripetuto.");
            }
        }
        riga.ruote[static_cast<std::size_t>(w)] = storage::CampoRuota(numeri);
        qualcuna = true;
    }
    if (!qualcuna) {
        throw ErroreEstrazione("Non è stato scritto nessun numero: l'estrazione è vuota.");
    }
    return riga;
}

std::vector<int> NumeriDelTesto(std::string_view testo, std::size_t massimo) {
    std::vector<int> numeri;
    int corrente = 0;
    bool inCorso = false;
    for (const char c : testo) {
        if (numeri.size() >= massimo) {
            break;
        }
        if (Cifra(c)) {
            corrente = std::min(Eccesso, corrente * 10 + (c - '0'));
            inCorso = true;
        } else if (inCorso) {
            numeri.push_back(corrente);
            corrente = 0;
            inCorso = false;
        }
    }
    if (inCorso && numeri.size() < massimo) {
        numeri.push_back(corrente);
    }
    return numeri;
}

int ValoreCasella(std::u16string_view testo) {
    std::size_t i = 0;
    while (i < testo.size() && testo[i] == u' ') {
        ++i;
    }
    int valore = 0;
    for (; i < testo.size() && testo[i] >= u'0' && testo[i] <= u'9'; ++i) {
        valore = std::min(Eccesso, valore * 10 + (testo[i] - u'0'));
    }
    return valore;
}

std::u16string FiltroCasella(std::u16string_view testo) {
    const auto cifra = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    if (testo == u"99") {
        return std::u16string(testo);
    }
    if (ValoreCasella(testo) > 90 || (testo.size() == 1 && !cifra(testo[0])) ||
        (testo.size() == 2 && !cifra(testo[1]))) {
        return {};
    }
    return std::u16string(testo);
}

std::u16string CasellaCompletata(std::u16string_view testo) {
    if (testo.empty()) {
        return {};
    }
    std::u16string completato;
    for (const char c : std::to_string(ValoreCasella(testo))) {
        completato += static_cast<char16_t>(c);
    }
    return completato.size() < 2 ? u"0" + completato : completato;
}

} // namespace maintenance
