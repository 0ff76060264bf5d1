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

// The place of n among the groups of each kind, from the shared tables of the 90 numbers.
int Posto(TipoGruppi tipo, int n) {
    switch (tipo) {
    case TipoGruppi::Figure:
        return model::ValoriBase.Figura[Indice(n)] - 1; // figures 1..9
    case TipoGruppi::Cadenze:
        return model::ValoriBase.Cadenza[Indice(n)]; // cadences 0..9
    case TipoGruppi::Decine:
        return model::ValoriBase.Decina[Indice(n)]; // 1-9 and 90 are ten 0
    case TipoGruppi::DecineNaturali:
        return (n - 1) / 10;
    }
    return 0;
}

std::vector<Gruppo> CreaGruppi(TipoGruppi tipo) {
    std::vector<Gruppo> gruppi(tipo == TipoGruppi::Cadenze ? 10 : 9);
    for (int n = 1; n <= 90; ++n) {
        gruppi[Indice(Posto(tipo, n))].Numeri.push_back(n);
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
        case TipoGruppi::DecineNaturali:
            gruppi[g].Nome = std::to_string(10 * i + 1) + "-" + std::to_string(10 * i + 10);
            break;
        }
    }
    return gruppi;
}

// C(n, k) for the small values of a draw of five out of 90.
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

} // namespace

const std::vector<Gruppo>& GruppiDelTipo(TipoGruppi tipo) {
    static const std::array<std::vector<Gruppo>, 4> gruppi{
        CreaGruppi(TipoGruppi::Figure), CreaGruppi(TipoGruppi::Cadenze), CreaGruppi(TipoGruppi::Decine),
        CreaGruppi(TipoGruppi::DecineNaturali)};
    return gruppi[Indice(static_cast<int>(tipo))];
}

int GruppoDelNumero(TipoGruppi tipo, int n) {
    return Posto(tipo, n);
}

std::string VerificaGruppi(const ParametriGruppi& p) {
    if (p.Minimo != 1 && p.Minimo != 2) {
        return "Il gruppo esce con almeno 1 o almeno 2 dei suoi numeri: scegliere 1 o 2.";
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

    std::array<std::int8_t, 100> posto{};
    for (int n = 1; n <= 90; ++n) {
        posto[Indice(n)] = static_cast<std::int8_t>(Posto(p.Tipo, n));
    }
    // Each wheel's delay clock counts the draws in which it was drawn; a group's delay is the clock now less
    // the clock when it was last out.
    std::array<int, model::NumeroRuote> orologio{};
    // Wheel by wheel, in local arrays the compiler keeps at hand: valori[w][g], ultimaUscita[w][g].
    std::array<std::array<ValoriGruppo, 10>, model::NumeroRuote> valori{};
    std::array<std::array<int, 10>, model::NumeroRuote> ultimaUscita{};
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
            std::array<int, 10> quanti{};
            for (const int n : estrazione[w]) {
                if (n >= 1 && n <= 90) {
                    const auto g = Indice(posto[Indice(n)]);
                    ++quanti[g];
                    ++valori[w][g].Estratti;
                }
            }
            // Only the groups of the five numbers can be out, each once.
            for (const int n : estrazione[w]) {
                if (n < 1 || n > 90 || quanti[Indice(posto[Indice(n)])] < p.Minimo) {
                    continue;
                }
                const auto g = Indice(posto[Indice(n)]);
                quanti[g] = 0;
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

double ProbabilitaUscitaGruppo(int numeri, int minimo) {
    double nessuna = 0.0;
    for (int k = 0; k < minimo; ++k) {
        nessuna += Combinazioni(numeri, k) * Combinazioni(90 - numeri, 5 - k);
    }
    return 1.0 - nessuna / Combinazioni(90, 5);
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
