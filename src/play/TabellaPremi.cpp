#include "play/TabellaPremi.h"

#include "play/Importi.h"

namespace play {

namespace {

// Products of stakes, prizes and combinations pass 64 bits before their division.
using Intero128 = Somma;

constexpr std::array<const char*, NumeroSorti> DellaSorte{"dell'estratto", "dell'ambo", "del terno",
                                                          "della quaterna", "della cinquina"};

// a / b rounded half up, for a ≥ 0 and b > 0.
Intero128 DivisioneArrotondata(Intero128 a, Intero128 b) {
    const Intero128 quoziente = a / b;
    const Intero128 resto = a % b;
    return 2 * resto >= b ? quoziente + 1 : quoziente;
}

Intero128 Netto(const TabellaPremi& tabella, Intero128 lordoPerDiecimila, Intero128 denominatore) {
    return DivisioneArrotondata(lordoPerDiecimila * (10000 - tabella.Ritenuta), denominatore * 10000);
}

} // namespace

std::int64_t Combinazioni(int n, int k) {
    if (k < 0 || k > n) {
        return 0;
    }
    std::int64_t c = 1;
    for (int i = 1; i <= k; ++i) {
        c = c * (n - k + i) / i;
    }
    return c;
}

std::string ControllaTabella(const TabellaPremi& tabella) {
    for (int k = 0; k < NumeroSorti; ++k) {
        const std::int64_t premio = tabella.Premi[static_cast<std::size_t>(k)];
        if (premio < 0 || premio > PremioMassimo) {
            return std::string("Il premio ") + DellaSorte[static_cast<std::size_t>(k)] +
                   " deve essere fra 0 e " + TestoImporto(PremioMassimo) + " euro.";
        }
    }
    if (tabella.Ritenuta < 0 || tabella.Ritenuta > 10000) {
        return "La ritenuta deve essere fra 0 e 100 per cento.";
    }
    return {};
}

Premio CalcolaPremio(const TabellaPremi& tabella, int sorte, std::int64_t puntata, int numeri, int presi,
                     int ruote) {
    // Cents × cents per euro: 100 times the gross in cents.
    const Intero128 numeratore = static_cast<Intero128>(puntata) *
                                 tabella.Premi[static_cast<std::size_t>(sorte - 1)] *
                                 Combinazioni(presi, sorte);
    const Intero128 denominatore = static_cast<Intero128>(100) * Combinazioni(numeri, sorte) * ruote;
    // At most 10^7 × 10^10 × 10 / 100: one win always fits in 64 bits.
    Premio p;
    p.Lordo = static_cast<std::int64_t>(DivisioneArrotondata(numeratore, denominatore));
    p.Netto = static_cast<std::int64_t>(Netto(tabella, p.Lordo, 1));
    return p;
}

Somma NettoAtteso(const TabellaPremi& tabella, int sorte, Somma puntata) {
    const Intero128 numeratore =
        puntata * tabella.Premi[static_cast<std::size_t>(sorte - 1)] * Combinazioni(5, sorte);
    return Netto(tabella, numeratore, static_cast<Intero128>(100) * Combinazioni(90, sorte));
}

} // namespace play
