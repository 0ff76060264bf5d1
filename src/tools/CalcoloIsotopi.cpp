/*
 * Finds isotopes over a range of model-archive positions. For each draw it builds a bitmask of the
 * chosen wheels that were drawn. Then, for each position 1..5, it marks each number's wheels in a
 * table indexed by number and reports the numbers found on two or more wheels. Pairs of chosen
 * wheels are indexed up front so each isotope can add one to every pair among its wheels. The
 * draws where both wheels of a pair were drawn are summed at the end from the counts of distinct
 * wheel sets. CalcolaIsotopi refuses any choices VerificaIsotopi rejects; the text functions turn
 * the result into rows.
 */
#include "tools/CalcoloIsotopi.h"

#include "model/Errore.h"
#include "model/Testo.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace tools {

namespace {

std::size_t Indice(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

std::string VerificaIsotopi(const ParametriIsotopi& p) {
    // Fewer than two chosen wheels leave no pair of wheels, so no isotope is possible.
    if (std::count(p.Ruote.begin(), p.Ruote.end(), true) < 2) {
        return "Un isotopo esce su almeno due ruote: sceglierne almeno due.";
    }
    return model::ErroreInizioDopoFine(p.PosizioneInizio, p.PosizioneFine);
}

RisultatoIsotopi CalcolaIsotopi(const model::Archivio& archivio, const ParametriIsotopi& parametri) {
    if (const std::string errore = VerificaIsotopi(parametri); !errore.empty()) {
        throw model::Errore(errore);
    }
    RisultatoIsotopi r;
    r.Parametri = parametri;
    ParametriIsotopi& p = r.Parametri;
    // After clamping, the start can exceed the end (an empty model archive, or a start past it).
    // The loop then runs zero times and the reserve below takes max with 0.
    p.PosizioneInizio = std::max(1, p.PosizioneInizio);
    p.PosizioneFine = std::min<int>(p.PosizioneFine, archivio.NumeroEstrazioniModello);
    std::vector<int> ruote;
    for (int w = 0; w < model::NumeroRuote; ++w) {
        if (p.Ruote[Indice(w)]) {
            ruote.push_back(w);
        }
    }
    // The pair (a, b) of wheels, a < b, at coppia[a][b] in the result.
    std::array<std::array<int, model::NumeroRuote>, model::NumeroRuote> coppia{};
    for (std::size_t i = 0; i < ruote.size(); ++i) {
        for (std::size_t j = i + 1; j < ruote.size(); ++j) {
            // Pairs are numbered in wheel order: for wheels 0, 2 and 5 the indices are (0,2)=0,
            // (0,5)=1, (2,5)=2. Entries for unchosen wheels stay 0 but are never read, since only
            // chosen wheels set bits in `dove`.
            coppia[Indice(ruote[i])][Indice(ruote[j])] = static_cast<int>(r.Coppie.size());
            r.Coppie.push_back({ruote[i], ruote[j], 0, 0});
        }
    }
    // About 5/90 of a draw's positions for each pair of wheels.
    r.Isotopi.reserve(static_cast<std::size_t>(std::max(0, p.PosizioneFine - p.PosizioneInizio + 1)) *
                      r.Coppie.size() / 16);
    // How many draws had each set of wheels drawn: few different sets over the whole archive.
    std::vector<std::pair<std::uint16_t, int>> estratte;
    // For each number, the wheels that drew it at the current position. Only touched entries are
    // cleared after each position, so the table is all zero when a position starts.
    std::array<std::uint16_t, 91> dove{};
    for (int i = p.PosizioneInizio; i <= p.PosizioneFine; ++i) {
        const int d = archivio.ElencoModello[Indice(i)];
        const auto& estrazione = archivio.Estrazioni[Indice(d)];
        ++r.Estrazioni;
        std::uint16_t tirate = 0;
        for (const int w : ruote) {
            // A wheel counts as drawn when its first number is non-zero; wheel w uses bit w of the
            // mask.
            tirate |= estrazione[Indice(w)][0] != 0 ? static_cast<std::uint16_t>(1U << w) : 0;
        }
        auto insieme = std::find_if(estratte.begin(), estratte.end(),
                                    [tirate](const auto& e) { return e.first == tirate; });
        if (insieme == estratte.end()) {
            estratte.emplace_back(tirate, 1);
        } else {
            ++insieme->second;
        }
        // The draw's wheel set is tallied before this skip, so pair draw counts stay right even
        // when no isotope is possible.
        if (std::popcount(tirate) < 2) {
            continue;
        }
        for (int k = 0; k < 5; ++k) {
            // The wheels of each number at this position; the numbers seen on a second wheel, kept ascending
            // as they come (five at most, rarely one).
            std::array<int, model::NumeroRuote> visti{};
            std::array<int, 5> doppi{};
            std::size_t quantiVisti = 0;
            std::size_t quantiDoppi = 0;
            for (const int w : ruote) {
                const int n = estrazione[Indice(w)][Indice(k)];
                // Out-of-range values, such as the zeros of an undrawn wheel, are never treated as
                // a shared number.
                if (n < 1 || n > 90) {
                    continue;
                }
                std::uint16_t& insieme = dove[Indice(n)];
                if (insieme == 0) {
                    visti[quantiVisti++] = n;
                } else if (std::has_single_bit(insieme)) {
                    std::size_t q = quantiDoppi++;
                    for (; q > 0 && doppi[q - 1] > n; --q) {
                        doppi[q] = doppi[q - 1];
                    }
                    doppi[q] = n;
                }
                // The bit is set after the tests, so the tests see only the earlier wheels.
                insieme |= static_cast<std::uint16_t>(1U << w);
            }
            for (std::size_t q = 0; q < quantiDoppi; ++q) {
                const int n = doppi[q];
                const std::uint16_t insiemeRuote = dove[Indice(n)];
                r.Isotopi.push_back({d, k + 1, n, insiemeRuote});
                // Every pair of its wheels: a the lowest bit of `prime`, b each higher bit.
                for (unsigned prime = insiemeRuote; prime != 0; prime &= prime - 1) {
                    const auto& riga = coppia[Indice(std::countr_zero(prime))];
                    for (unsigned seconde = prime & (prime - 1); seconde != 0; seconde &= seconde - 1) {
                        ++r.Coppie[Indice(riga[Indice(std::countr_zero(seconde))])].Isotopi;
                    }
                }
            }
            for (std::size_t q = 0; q < quantiVisti; ++q) {
                dove[Indice(visti[q])] = 0;
            }
        }
    }
    for (CoppiaRuote& c : r.Coppie) {
        // `<<` binds tighter than `|`, so this is both wheels' bits. A pair adds the draws of
        // every tallied wheel set that contains both: sets {0,2} seen 7 times and {0,2,5} seen 3
        // times give pair (0,2) 10.
        const auto entrambe = static_cast<std::uint16_t>(1U << c.Prima | 1U << c.Seconda);
        for (const auto& [tirate, volte] : estratte) {
            c.Estrazioni += (tirate & entrambe) == entrambe ? volte : 0;
        }
    }
    return r;
}

// Wheels are listed in wheel order; an empty mask gives an empty text.
std::string SigleDelleRuote(std::uint16_t ruote) {
    std::string testo;
    for (int w = 0; w < model::NumeroRuote; ++w) {
        if ((ruote >> w & 1U) != 0) {
            if (!testo.empty()) {
                testo += ',';
            }
            testo += model::SigleRuote[Indice(w)];
        }
    }
    return testo;
}

std::string NomeCoppiaRuote(const CoppiaRuote& coppia) {
    std::string testo(model::SigleRuote[Indice(coppia.Prima)]);
    testo += '-';
    testo += model::SigleRuote[Indice(coppia.Seconda)];
    return testo;
}

std::vector<std::vector<std::string>> TestoIsotopi(const model::Archivio& archivio,
                                                   const RisultatoIsotopi& r) {
    std::vector<std::vector<std::string>> t{{"Data", "Estrazione", "Posizione", "Numero", "Ruote"}};
    for (const Isotopo& i : r.Isotopi) {
        // `Estrazione` holds the archive draw index, not the model position, so it indexes the
        // dates directly.
        t.push_back({archivio.DateEstrazioni[Indice(i.Estrazione)], std::to_string(i.Estrazione),
                     std::to_string(i.Posizione), model::DueCifre(i.Numero), SigleDelleRuote(i.Ruote)});
    }
    // The empty row separates the isotope list from the pair list.
    t.emplace_back();
    auto coppie = TestoCoppieRuote(r);
    t.insert(t.end(), std::make_move_iterator(coppie.begin()), std::make_move_iterator(coppie.end()));
    return t;
}

std::vector<std::vector<std::string>> TestoCoppieRuote(const RisultatoIsotopi& r) {
    std::vector<std::vector<std::string>> t{{"Ruote", "Isotopi", "Attesi", "Estrazioni"}};
    for (const CoppiaRuote& c : r.Coppie) {
        t.push_back({NomeCoppiaRuote(c), std::to_string(c.Isotopi), model::TestoDecimale(c.Attesi(), 1),
                     std::to_string(c.Estrazioni)});
    }
    return t;
}

} // namespace tools
