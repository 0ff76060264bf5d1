#include "tools/CalcoloGruppi.h"

#include "model/Errore.h"
#include "model/TabelleBase.h"
#include "model/Testo.h"

#include <algorithm>

namespace tools {

namespace {

std::size_t Indice(int i) {
    return static_cast<std::size_t>(i);
}

// The place of n among the figures, cadences and tens, from the shared tables of the 90 numbers.
int PostoBase(TipoGruppi tipo, int n) {
    switch (tipo) {
    case TipoGruppi::Figure:
        return model::ValoriBase.Figura[Indice(n)] - 1; // figures 1..9
    case TipoGruppi::Cadenze:
        return model::ValoriBase.Cadenza[Indice(n)]; // cadences 0..9
    case TipoGruppi::Decine:
        return model::ValoriBase.Decina[Indice(n)]; // 1-9 and 90 are ten 0
    default:
        return (n - 1) / 10; // natural tens
    }
}

std::vector<Gruppo> GruppiBase(TipoGruppi tipo) {
    std::vector<Gruppo> gruppi(tipo == TipoGruppi::Cadenze ? 10 : 9);
    for (int n = 1; n <= 90; ++n) {
        gruppi[Indice(PostoBase(tipo, n))].Numeri.push_back(n);
    }
    for (std::size_t g = 0; g < gruppi.size(); ++g) {
        const int i = static_cast<int>(g);
        switch (tipo) {
        case TipoGruppi::Figure:
            gruppi[g].Nome = std::to_string(i + 1);
            break;
        case TipoGruppi::Cadenze:
            gruppi[g].Nome = std::to_string(i);
            break;
        case TipoGruppi::Decine:
            gruppi[g].Nome = i == 0 ? "1-9 e 90" : std::to_string(10 * i) + "-" + std::to_string(10 * i + 9);
            break;
        default:
            gruppi[g].Nome = std::to_string(10 * i + 1) + "-" + std::to_string(10 * i + 10);
            break;
        }
    }
    return gruppi;
}

// The numbers of a group of the circle, ascending, as its name: "01-31-61".
Gruppo GruppoDelCerchio(std::vector<int> numeri) {
    std::sort(numeri.begin(), numeri.end());
    Gruppo g{model::NumeriInDueCifre(numeri), {}};
    g.Numeri = std::move(numeri);
    return g;
}

// The numbers 1..passo, each with those at passo, 2·passo … from it: the 90 / passo groups equally spaced.
std::vector<Gruppo> Equidistanti(int passo) {
    std::vector<Gruppo> gruppi;
    for (int primo = 1; primo <= passo; ++primo) {
        std::vector<int> numeri;
        for (int n = primo; n <= 90; n += passo) {
            numeri.push_back(n);
        }
        gruppi.push_back(GruppoDelCerchio(std::move(numeri)));
    }
    return gruppi;
}

// The pairs a-b with a + b = somma, a < b.
std::vector<Gruppo> Somme(int somma) {
    std::vector<Gruppo> gruppi;
    for (int a = std::max(1, somma - 90); 2 * a < somma; ++a) {
        gruppi.push_back(GruppoDelCerchio({a, somma - a}));
    }
    return gruppi;
}

// n and 10·n for n = 1..9, and every two-digit number with its digits reversed, both within 1..90 (12-21 …
// 78-87; 19-91 and 89-98 fall outside): ordered by the smaller number.
std::vector<Gruppo> Vertibili() {
    std::vector<Gruppo> gruppi;
    for (int n = 1; n <= 9; ++n) {
        gruppi.push_back(GruppoDelCerchio({n, 10 * n}));
    }
    for (int n = 12; n <= 90; ++n) {
        const int rovescio = 10 * (n % 10) + n / 10;
        if (n % 10 != 0 && rovescio > n && rovescio <= 90) {
            gruppi.push_back(GruppoDelCerchio({n, rovescio}));
        }
    }
    return gruppi;
}

std::vector<Gruppo> CreaGruppi(TipoGruppi tipo) {
    switch (tipo) {
    case TipoGruppi::Diametrali:
        return Equidistanti(45);
    case TipoGruppi::Terzine:
        return Equidistanti(30);
    case TipoGruppi::Quintine:
        return Equidistanti(18);
    case TipoGruppi::Sestine:
        return Equidistanti(15);
    case TipoGruppi::Complementari:
        return Somme(90);
    case TipoGruppi::Simmetrici:
        return Somme(91);
    case TipoGruppi::Vertibili:
        return Vertibili();
    case TipoGruppi::Gemelli:
        return {GruppoDelCerchio({11, 22, 33, 44, 55, 66, 77, 88})};
    default:
        return GruppiBase(tipo);
    }
}

// The groups of a kind and the place of every number among them.
struct Tipo {
    std::vector<Gruppo> gruppi;
    std::array<std::int8_t, 91> posto{}; // -1: in no group
};

const Tipo& DatiTipo(TipoGruppi tipo) {
    static const std::array<Tipo, NumeroTipiGruppi> tipi = [] {
        std::array<Tipo, NumeroTipiGruppi> t;
        for (int i = 0; i < NumeroTipiGruppi; ++i) {
            Tipo& dati = t[Indice(i)];
            dati.gruppi = CreaGruppi(static_cast<TipoGruppi>(i));
            dati.posto.fill(-1);
            for (std::size_t g = 0; g < dati.gruppi.size(); ++g) {
                for (const int n : dati.gruppi[g].Numeri) {
                    dati.posto[Indice(n)] = static_cast<std::int8_t>(g);
                }
            }
        }
        return t;
    }();
    return tipi[Indice(static_cast<int>(tipo))];
}

} // namespace

const std::vector<Gruppo>& GruppiDelTipo(TipoGruppi tipo) {
    return DatiTipo(tipo).gruppi;
}

int GruppoDelNumero(TipoGruppi tipo, int n) {
    return DatiTipo(tipo).posto[Indice(n)];
}

int MinimoMassimo(TipoGruppi tipo) {
    if (tipo < TipoGruppi::Diametrali) {
        return 2;
    }
    return std::min<int>(5, static_cast<int>(GruppiDelTipo(tipo).front().Numeri.size()));
}

std::string VerificaGruppi(const ParametriGruppi& p) {
    const int massimo = MinimoMassimo(p.Tipo);
    if (p.Minimo < 1 || p.Minimo > massimo) {
        return massimo == 2
                   ? "Il gruppo esce con almeno 1 o almeno 2 dei suoi numeri: scegliere 1 o 2."
                   : "Il gruppo esce con almeno 1 e fino a " + std::to_string(massimo) +
                         " dei suoi numeri: scegliere un valore da 1 a " + std::to_string(massimo) + ".";
    }
    return model::ErroreInizioDopoFine(p.PosizioneInizio, p.PosizioneFine);
}

RisultatoGruppi CalcolaGruppi(const model::Archivio& archivio, const ParametriGruppi& parametri) {
    if (const std::string errore = VerificaGruppi(parametri); !errore.empty()) {
        throw model::Errore(errore);
    }
    RisultatoGruppi r;
    r.Parametri = parametri;
    ParametriGruppi& p = r.Parametri;
    p.PosizioneInizio = std::max(1, p.PosizioneInizio);
    p.PosizioneFine = std::min<int>(p.PosizioneFine, archivio.NumeroEstrazioniModello);
    const std::size_t gruppi = GruppiDelTipo(p.Tipo).size();

    const auto posto = DatiTipo(p.Tipo).posto; // a copy the compiler keeps at hand
    // Each wheel's delay clock counts the draws in which it was drawn; a group's delay is the clock now less
    // the clock when it was last out.
    std::array<int, model::NumeroRuote> orologio{};
    // Wheel by wheel, in local arrays the compiler keeps at hand: valori[w][g], ultimaUscita[w][g].
    std::array<std::array<ValoriGruppo, MassimoGruppi>, model::NumeroRuote> valori{};
    std::array<std::array<int, MassimoGruppi>, model::NumeroRuote> ultimaUscita{};
    // How many of a wheel's five numbers each group holds: back to zero after every wheel, by the five
    // groups touched alone, as clearing all 45 every time costs more than the count.
    std::array<int, MassimoGruppi> quanti{};
    for (int i = p.PosizioneInizio; i <= p.PosizioneFine; ++i) {
        const auto& estrazione = archivio.Estrazioni[Indice(archivio.ElencoModello[Indice(i)])];
        ++r.Estrazioni;
        const bool nazionale = estrazione[model::RuotaNazionale][0] != 0;
        r.EstrazioniNazionale += nazionale ? 1 : 0;
        for (std::size_t w = 0; w < estrazione.size(); ++w) {
            if (estrazione[w][0] == 0) {
                continue; // not drawn that day: neither a delay step nor a number
            }
            const int ora = ++orologio[w];
            // The group of each of the five numbers, or -1 for none (a number outside every group, no
            // number).
            std::array<int, 5> del{};
            for (std::size_t k = 0; k < del.size(); ++k) {
                const int n = estrazione[w][k];
                del[k] = n >= 1 && n <= 90 ? posto[Indice(n)] : -1;
                if (del[k] >= 0) {
                    ++quanti[Indice(del[k])];
                    ++valori[w][Indice(del[k])].Estratti;
                }
            }
            // Only the groups of the five numbers can be out, each once: the first of its numbers reads the
            // count and clears it.
            for (const int gruppo : del) {
                if (gruppo < 0) {
                    continue;
                }
                const auto g = Indice(gruppo);
                const int numeri = quanti[g];
                quanti[g] = 0;
                if (numeri < p.Minimo) {
                    continue;
                }
                ValoriGruppo& v = valori[w][g];
                // As "ELABORA TUTTE": the delay ending is one less than the one running, and on equal
                // maxima the later one wins.
                const int inCorso = ora - ultimaUscita[w][g];
                if (v.RitardoMassimo < inCorso) {
                    v.RitardoMassimo = inCorso - 1;
                }
                ultimaUscita[w][g] = ora;
                ++v.Presenze;
            }
        }
    }
    r.Valori.assign(gruppi, {});
    for (std::size_t g = 0; g < gruppi; ++g) {
        for (std::size_t w = 0; w < model::NumeroRuote; ++w) {
            r.Valori[g][w] = valori[w][g];
            r.Valori[g][w].RitardoAttuale = orologio[w] - ultimaUscita[w][g];
        }
    }
    return r;
}

double EstrattiAttesi(int numeri) {
    return 5.0 * numeri / 90.0;
}

TabellaTesti TestoGruppi(const RisultatoGruppi& r, const std::array<bool, model::NumeroRuote>& ruote) {
    const auto intestazione = model::Dividi(IntestazioneGruppi, '|');
    TabellaTesti tabella{{intestazione.begin(), intestazione.end()}};
    const auto& gruppi = GruppiDelTipo(r.Parametri.Tipo);
    for (std::size_t g = 0; g < gruppi.size(); ++g) {
        for (std::size_t w = 0; w < ruote.size(); ++w) {
            if (!ruote[w]) {
                continue;
            }
            const ValoriGruppo& v = r.Valori[g][w];
            tabella.push_back({gruppi[g].Nome, std::string(model::NomiRuote[w]),
                               std::to_string(v.RitardoAttuale), std::to_string(v.RitardoMassimo),
                               std::to_string(v.Presenze), std::to_string(v.Estratti)});
        }
    }
    return tabella;
}

} // namespace tools
