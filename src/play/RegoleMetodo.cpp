/*
 * Checks, reads, describes and applies the two method rules. AmbateRegola first runs
 * ControllaRegola, clamps `fine` to the archive, then picks the walk for the variant's rule; each
 * walk fills a vector indexed by draw number, with 0 where no ambata is named. LeggiRuotaMetodo
 * and LeggiPostiSomma turn text into rule parts and report bad input by throwing ErroreMetodo with
 * an Italian message, while DescriviRegola turns a rule back into a short title. Nome indexes
 * NomiRuote without a range check, so it is only given wheels already known to exist.
 */
#include "play/RegoleMetodo.h"

#include "model/Testo.h"
#include "tools/Circolare.h"

#include <algorithm>
#include <array>

namespace play {

namespace {

bool RuotaEsiste(int ruota) {
    return ruota >= 0 && ruota < model::NumeroRuote;
}

// Positions count from 1, as in the rule text; the walks subtract 1 to index the five numbers of a
// wheel.
bool PosizioneEsiste(int posizione) {
    return posizione >= 1 && posizione <= 5;
}

std::string Nome(int ruota) {
    return std::string(model::NomiRuote[static_cast<std::size_t>(ruota)]);
}

// One pass over draws 1..fine; each draw reads the two chosen places and stores their sum with
// Costante on the circle of 90. For example, 80 and 15 with constant 0 make 95, which goes round
// to 5.
std::vector<int> AmbateSomma(const model::Archivio& archivio, const RegolaSomma& r, int fine) {
    std::vector<int> ambate(static_cast<std::size_t>(fine) + 1, 0);
    for (int d = 1; d <= fine; ++d) {
        const auto& estrazione = archivio.Estrazioni[static_cast<std::size_t>(d)];
        const int a =
            estrazione[static_cast<std::size_t>(r.Ruota1)][static_cast<std::size_t>(r.Posizione1 - 1)];
        const int b =
            estrazione[static_cast<std::size_t>(r.Ruota2)][static_cast<std::size_t>(r.Posizione2 - 1)];
        // A 0 at either place means that wheel is missing in this draw, so the element keeps its 0
        // and names nothing.
        if (a != 0 && b != 0) {
            ambate[static_cast<std::size_t>(d)] = tools::SommaCircolare(a + b, r.Costante);
        }
    }
    return ambate;
}

// `ultima` is updated before the scan, so the ambata at d already counts draw d itself.
std::vector<int> AmbateRitardatario(const model::Archivio& archivio, const RegolaRitardatario& r, int fine) {
    std::vector<int> ambate(static_cast<std::size_t>(fine) + 1, 0);
    // The last draw of each number on the wheel so far; 0 for one never drawn, as if drawn just before
    // draw 1. The most delayed is the one whose last draw is the oldest.
    std::array<int, 91> ultima{};
    for (int d = 1; d <= fine; ++d) {
        const auto& numeri =
            archivio.Estrazioni[static_cast<std::size_t>(d)][static_cast<std::size_t>(r.Ruota)];
        // A missing wheel leaves both the element at 0 and every last-draw mark unchanged, so
        // delays carry over that draw.
        if (numeri[0] == 0) {
            continue;
        }
        // Values outside 1..90 are skipped, which keeps the index inside `ultima`.
        for (const std::int16_t n : numeri) {
            if (n >= 1 && n <= 90) {
                ultima[static_cast<std::size_t>(n)] = d;
            }
        }
        // A linear scan from 1 with a strict `<` keeps the smaller number on ties. For example, if
        // 4 and 9 were both never drawn, both have last draw 0 and 4 is named.
        int ritardatario = 1;
        for (int n = 2; n <= 90; ++n) {
            if (ultima[static_cast<std::size_t>(n)] < ultima[static_cast<std::size_t>(ritardatario)]) {
                ritardatario = n;
            }
        }
        ambate[static_cast<std::size_t>(d)] = ritardatario;
    }
    return ambate;
}

} // namespace

// Returns only the first problem found. The ritardatario branch can use std::get because the
// variant has just these two alternatives.
std::string ControllaRegola(const RegolaMetodo& regola) {
    if (const auto* s = std::get_if<RegolaSomma>(&regola)) {
        if (!RuotaEsiste(s->Ruota1) || !RuotaEsiste(s->Ruota2)) {
            return "La ruota di un numero della somma non esiste.";
        }
        if (!PosizioneEsiste(s->Posizione1) || !PosizioneEsiste(s->Posizione2)) {
            return "La posizione di un numero della somma deve essere da 1 a 5.";
        }
        if (s->Costante < 0 || s->Costante > CostanteMassima) {
            return "La costante deve essere da 0 a " + std::to_string(CostanteMassima) + ": " +
                   std::to_string(s->Costante) + " non va bene.";
        }
        return {};
    }
    if (!RuotaEsiste(std::get<RegolaRitardatario>(regola).Ruota)) {
        return "La ruota del ritardatario non esiste.";
    }
    return {};
}

std::vector<int> AmbateRegola(const model::Archivio& archivio, const RegolaMetodo& regola, int fine) {
    // Checking comes first because both walks index wheels and positions straight from the rule.
    if (const std::string errore = ControllaRegola(regola); !errore.empty()) {
        throw ErroreMetodo(errore);
    }
    // A negative `fine` gives a one-element vector holding only the unused element 0. A `fine`
    // past the archive stops at its last draw.
    fine = std::clamp(fine, 0, static_cast<int>(archivio.NumeroEstrazioni));
    if (const auto* s = std::get_if<RegolaSomma>(&regola)) {
        return AmbateSomma(archivio, *s, fine);
    }
    return AmbateRitardatario(archivio, std::get<RegolaRitardatario>(regola), fine);
}

int LeggiRuotaMetodo(std::string_view sigla) {
    // RuotaNominata gives a negative value for a code it does not know.
    if (const int ruota = model::RuotaNominata(sigla); ruota >= 0) {
        return ruota;
    }
    throw ErroreMetodo("ruota sconosciuta: \"" + std::string(sigla) +
                       "\" (usare BA, CA, FI, GE, MI, NA, PA, RO, TO, VE o NZ).");
}

// The text must split into exactly two places, each of exactly two parts. The position must be one
// digit 1..5, so "01" or "6" are refused. For example, "BA:1,NA:2" gives BA's wheel at 1 and NA's
// at 2. `costante` is stored as given.
RegolaSomma LeggiPostiSomma(std::string_view testo, int costante) {
    const auto posti = model::Dividi(testo, ',');
    if (posti.size() != 2) {
        throw ErroreMetodo("i numeri della somma sono due, nella forma RUOTA:POSIZIONE,RUOTA:POSIZIONE "
                           "(per esempio BA:1,NA:2): \"" +
                           std::string(testo) + "\" non lo è.");
    }
    std::array<std::pair<int, int>, 2> letti{};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto parti = model::Dividi(posti[i], ':');
        if (parti.size() != 2) {
            throw ErroreMetodo("\"" + std::string(posti[i]) +
                               "\" non è nella forma RUOTA:POSIZIONE (per esempio BA:1).");
        }
        const int ruota = LeggiRuotaMetodo(parti[0]);
        if (parti[1].size() != 1 || parti[1][0] < '1' || parti[1][0] > '5') {
            throw ErroreMetodo("posizione \"" + std::string(parti[1]) + "\" di " + Nome(ruota) +
                               ": le posizioni vanno da 1 a 5.");
        }
        // The digit is turned into its value by subtracting '0', so '3' gives 3.
        letti[i] = {ruota, parti[1][0] - '0'};
    }
    return {letti[0].first, letti[0].second, letti[1].first, letti[1].second, costante};
}

// The wheels are named through Nome, so the rule must already have passed ControllaRegola.
std::string DescriviRegola(const RegolaMetodo& regola) {
    if (const auto* s = std::get_if<RegolaSomma>(&regola)) {
        return "somma " + Nome(s->Ruota1) + " " + std::to_string(s->Posizione1) + "° + " + Nome(s->Ruota2) +
               " " + std::to_string(s->Posizione2) + "° + " + std::to_string(s->Costante);
    }
    return "ritardatario di " + Nome(std::get<RegolaRitardatario>(regola).Ruota);
}

} // namespace play
