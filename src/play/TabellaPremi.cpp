/*
 * Checks the prize table and works out lotto prizes exactly. Each amount is built as one fraction
 * in Intero128 and rounded half up only once, and the net is taken from the already rounded gross.
 * Combinazioni supplies the counts. CalcolaPremio and NettoAtteso both go through the same
 * rounding helpers.
 */
#include "play/TabellaPremi.h"

#include "play/Importi.h"

namespace play {

namespace {

// The phrase for prize slot k (sorte k + 1), which goes into the error message of
// ControllaTabella.
constexpr std::array<const char*, NumeroPremi> DellaSorte{"dell'estratto",  "dell'ambo",
                                                          "del terno",      "della quaterna",
                                                          "della cinquina", "dell'estratto determinato",
                                                          "dell'ambetto"};

// a / b rounded half up, for a ≥ 0 and b > 0.
std::int64_t DivisioneArrotondata(Intero128 a, Intero128 b) {
    // Rounding is half up on the remainder. For 7 / 2 the quotient is 3 and the remainder 1, and 2
    // ≥ 2 gives 4. For 5 / 3 it is 1 rest 2, and 4 ≥ 3 gives 2.
    const Intero128 quoziente = a / b;
    const Intero128 resto = a % b;
    return static_cast<std::int64_t>(2 * resto >= b ? quoziente + 1 : quoziente);
}

// The withholding is applied before the single division, so a fractional gross is rounded once.
// With Ritenuta 800 and a gross of 1123 cents over 1: 1123 × 9200 / 10000 = 1033.16, which gives
// 1033.
std::int64_t Netto(const TabellaPremi& tabella, Intero128 lordoPerDiecimila, Intero128 denominatore) {
    return DivisioneArrotondata(lordoPerDiecimila * (10000 - tabella.Ritenuta), denominatore * 10000);
}

} // namespace

// This is the multiplicative form. After step i, c equals C(n − k + i, i), so each division is
// exact. For C(5, 2): step 1 gives 1 × 4 / 1 = 4, and step 2 gives 4 × 5 / 2 = 10. For k = 0 the
// result is 1.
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

// The checks run in order: prizes by slot, then the withholding. Only the first fault found is
// reported.
std::string ControllaTabella(const TabellaPremi& tabella) {
    for (int k = 0; k < NumeroPremi; ++k) {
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

// The net is derived from the rounded gross, which passes through with denominator 1.
Premio ConRitenuta(const TabellaPremi& tabella, std::int64_t lordo) {
    return {lordo, Netto(tabella, lordo, 1)};
}

// The numerator is 100 times the gross in cents, so there is a single rounding. For example: 100
// cents on ambo, a prize of 25000, a bet on 3 numbers with 2 taken, and 1 wheel. That gives 100 ×
// 25000 × 1 / (100 × 3 × 1) = 8333.3, so the gross is 8333.
Premio CalcolaQuota(const TabellaPremi& tabella, int sorte, std::int64_t puntata, std::int64_t vinte,
                    std::int64_t combinazioni, int ruote) {
    // Cents × cents per euro: 100 times the gross in cents.
    const Intero128 numeratore =
        static_cast<Intero128>(puntata) * tabella.Premi[static_cast<std::size_t>(sorte - 1)] * vinte;
    const Intero128 denominatore = static_cast<Intero128>(100) * combinazioni * ruote;
    return ConRitenuta(tabella, DivisioneArrotondata(numeratore, denominatore));
}

Premio CalcolaPremio(const TabellaPremi& tabella, int sorte, std::int64_t puntata, int numeri, int presi,
                     int ruote) {
    return CalcolaQuota(tabella, sorte, puntata, Combinazioni(presi, sorte), Combinazioni(numeri, sorte),
                        ruote);
}

// This is the expected net of one draw. For 100 cents on estratto with a prize of 1123 and a
// withholding of 800: 100 × 1123 × 5 × 9200 / (100 × 90 × 10000) = 57.4, which gives 57.
std::int64_t NettoAtteso(const TabellaPremi& tabella, int sorte, std::int64_t puntata) {
    // The chance of one combination of the sorte in a draw of a wheel.
    std::int64_t casi = Combinazioni(5, sorte);
    std::int64_t su = Combinazioni(90, sorte);
    // The determinato wins on one position out of 90 numbers. The ambetto keeps the odds of an
    // ambo.
    if (sorte == SorteDeterminato) {
        casi = 1;
        su = 90;
    } else if (sorte == SorteAmbetto) {
        casi = Combinazioni(5, 2);
        su = Combinazioni(90, 2);
    }
    const Intero128 numeratore =
        static_cast<Intero128>(puntata) * tabella.Premi[static_cast<std::size_t>(sorte - 1)] * casi;
    return Netto(tabella, numeratore, static_cast<Intero128>(100) * su);
}

} // namespace play
