#include "model/Rarita.h"

#include "model/Testo.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {

double Combinazioni(int n, int k) {
    if (k < 0 || k > n) {
        return 0.0;
    }
    double c = 1.0;
    for (int i = 0; i < k; ++i) {
        c = c * (n - i) / (i + 1);
    }
    return c;
}

// log of (1 − p)^d's chance of no hit in one draw, kept finite for p = 1.
double LogMancata(double p) {
    return p >= 1.0 ? -745.0 : std::log1p(-p);
}

// log of P(longest delay < d) = Σ M log(1 − (1 − p)^d).
double LogNessunRecord(std::span<const ElementiSeguiti> elementi, int ritardo) {
    double somma = 0.0;
    for (const ElementiSeguiti& e : elementi) {
        const double q = std::exp(ritardo * LogMancata(e.p));
        somma += q >= 1.0 ? -1e300 : static_cast<double>(e.quanti) * std::log1p(-q);
    }
    return somma;
}

// ", il ritardo più lungo supera R una volta su due"; in a range too short for that, where no delay can
// exceed the range, what chance alone gives is a delay covering it all.
std::string RecordAttesoTesto(std::span<const ElementiSeguiti> elementi, int estrazioni) {
    const int record = RecordAtteso(elementi, estrazioni);
    if (record >= estrazioni) {
        return ", il ritardo più lungo copre tutte le estrazioni più di una volta su due";
    }
    return ", il ritardo più lungo supera " + ConMigliaia(record) + " una volta su due";
}

} // namespace

double ProbabilitaAlmeno(int numeri, int minimo, bool capogioco) {
    // Draws of five holding k of the numbers (with the capogioco among them: k − 1 of the others).
    double favorevoli = 0.0;
    for (int k = std::max(minimo, capogioco ? 1 : 0); k <= std::min(numeri, 5); ++k) {
        favorevoli += (capogioco ? Combinazioni(numeri - 1, k - 1) : Combinazioni(numeri, k)) *
                      Combinazioni(90 - numeri, 5 - k);
    }
    return favorevoli / Combinazioni(90, 5);
}

double ProbabilitaPosizioni(const std::array<bool, 6>& posizioni) {
    return static_cast<double>(std::count(posizioni.begin() + 1, posizioni.end(), true)) / 90.0;
}

double ProbabilitaSuRuote(double p, int ruote) {
    return -std::expm1(ruote * LogMancata(p));
}

std::optional<std::int64_t> UnoSu(double p, int ritardo) {
    if (ritardo <= 0) {
        return std::nullopt;
    }
    const double n = std::exp(-ritardo * LogMancata(p));
    return n >= static_cast<double>(UnoSuMassimo) ? UnoSuMassimo : std::llround(n);
}

std::string TestoUnoSu(std::int64_t n) {
    return n >= UnoSuMassimo ? "meno di 1 su " + ConMigliaia(UnoSuMassimo) : "1 su " + ConMigliaia(n);
}

std::string TestoRarita(double p, int ritardo) {
    const auto n = UnoSu(p, ritardo);
    return n ? TestoUnoSu(*n) : "—";
}

double ProbabilitaRecord(std::span<const ElementiSeguiti> elementi, int ritardo) {
    return ritardo <= 0 ? 1.0 : -std::expm1(LogNessunRecord(elementi, ritardo));
}

int RecordAtteso(std::span<const ElementiSeguiti> elementi, int estrazioni) {
    // The smallest m with P(longest ≤ m) = P(longest < m + 1) ≥ 1/2; the chance grows with m.
    const double meta = std::log(0.5);
    int basso = 0;
    int alto = std::max(estrazioni, 0);
    while (basso < alto) {
        const int m = basso + (alto - basso) / 2;
        if (LogNessunRecord(elementi, m + 1) >= meta) {
            alto = m;
        } else {
            basso = m + 1;
        }
    }
    return basso;
}

std::string RigaCaso(std::span<const ElementiSeguiti> elementi, int estrazioni, const RitardoPiuAlto& alto) {
    std::int64_t quanti = 0;
    for (const ElementiSeguiti& e : elementi) {
        quanti += e.quanti;
    }
    if (quanti <= 0 || estrazioni <= 0) {
        return {};
    }
    const double chance = ProbabilitaRecord(elementi, alto.Ritardo);
    const std::int64_t k = chance * static_cast<double>(UnoSuMassimo) <= 1.0
                               ? UnoSuMassimo
                               : std::min<std::int64_t>(UnoSuMassimo, std::llround(1.0 / chance));
    std::string testo =
        "Per puro caso, fra " +
        (quanti == 1 ? std::string("1 elemento seguito") : ConMigliaia(quanti) + " elementi seguiti") +
        " su " + ConMigliaia(estrazioni) + (estrazioni == 1 ? " estrazione" : " estrazioni") +
        RecordAttesoTesto(elementi, estrazioni) + ": il più alto qui, " + ConMigliaia(alto.Ritardo) + " su " +
        alto.Dove + ", è ";
    if (k < SogliaRaro) {
        return testo + "nella norma.";
    }
    return testo + "raro: " + TestoUnoSu(k) + ".";
}

} // namespace model
