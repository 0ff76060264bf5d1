/*
 * Computes the number search's statistics over a range of model-archive positions, each mapped
 * through ElencoModello to a draw index. A delay steps only on draws in which its wheel was drawn,
 * or, for the combined row, one of the selected wheels. DimensioneUscita decides each hit.
 * ElaboraTutte fills the per-wheel rows and the combined row. Elabora builds the hit list with
 * running counts per hit size, which CalcolaSorti later reads back in grid order.
 */
#include "search/Statistiche.h"

#include "model/Rarita.h"
#include "model/TabelleBase.h"

#include <algorithm>

namespace search {

namespace {

std::size_t Indice(int i) {
    return static_cast<std::size_t>(i);
}

// Position 0, the no-hit marker, gives an empty date, and so does any position outside the model
// archive.
std::string DataPosizione(const model::Archivio& archivio, int posizione) {
    if (posizione < 1 || posizione > archivio.NumeroEstrazioniModello) {
        return {};
    }
    return archivio.DateEstrazioni[Indice(archivio.ElencoModello[Indice(posizione)])];
}

} // namespace

// The first drawn selected wheel answers true. With wheels selected but none drawn the answer is
// false, and with none selected every draw counts.
bool EstrazioneDelleSelezionate(const model::Archivio& archivio, const ParametriRicerca& p, int d) {
    bool qualcuna = false;
    for (int w = 0; w < model::NumeroRuote; ++w) {
        if (p.RuoteSelezionate[Indice(w)]) {
            if (model::RuotaEstratta(archivio, d, w)) {
                return true;
            }
            qualcuna = true;
        }
    }
    return !qualcuna;
}

StatisticheRuote ElaboraTutte(const model::Archivio& archivio, const ParametriRicerca& parametri) {
    const ParametriRicerca p = PreparaParametri(parametri, archivio);
    StatisticheRuote risultato;
    risultato.PosizioneInizio = p.PosizioneInizio;
    risultato.PosizioneFine = p.PosizioneFine;
    auto& righe = risultato.Righe;
    auto& selezionate = righe[RigaSelezionate];

    for (int i = p.PosizioneInizio; i <= p.PosizioneFine; ++i) {
        const int d = archivio.ElencoModello[Indice(i)];
        // Delays step before any hit is checked, so at a hit RitardoAttuale already counts the hit
        // draw and the completed delay is one less.
        for (int w = 0; w < model::NumeroRuote; ++w) {
            righe[Indice(w)].RitardoAttuale += model::RuotaEstratta(archivio, d, w) ? 1 : 0;
        }
        selezionate.RitardoAttuale += EstrazioneDelleSelezionate(archivio, p, d) ? 1 : 0;
        for (int w = 0; w < model::NumeroRuote; ++w) {
            const int conteggio = DimensioneUscita(archivio, p, d, w);
            if (conteggio == 0) {
                continue;
            }
            const bool selezionata = p.RuoteSelezionate[Indice(w)];
            auto& riga = righe[Indice(w)];
            // "Less than" against the running delay means "greater or equal" for the completed one:
            // on equal maxima the later hit wins.
            if (riga.RitardoMassimo < riga.RitardoAttuale) {
                // Example: hits at positions 3 and 7, with every draw drawn. At 7 RitardoAttuale
                // is 4 and the completed delay is 3 (positions 4..6), so it replaces a maximum of
                // 3 or less.
                riga.RitardoMassimo = riga.RitardoAttuale - 1;
                riga.EstrazioneMassimo = i;
            }
            // When two selected wheels hit in one draw, the first resets the combined delay to 0,
            // so the second records no maximum.
            if (selezionata && selezionate.RitardoMassimo < selezionate.RitardoAttuale) {
                selezionate.RitardoMassimo = selezionate.RitardoAttuale - 1;
                selezionate.EstrazioneMassimo = i;
            }
            riga.RitardoAttuale = 0;
            riga.EstrazioneUltima = i;
            // Only hits of exactly SorteMinima numbers are presences, though larger ones still
            // close the delay. The combined row adds one per selected wheel that hits, so two
            // wheels in one draw add two.
            const int presenza = conteggio == p.SorteMinima ? 1 : 0;
            riga.Presenze += presenza;
            if (selezionata) {
                selezionate.RitardoAttuale = 0;
                selezionate.EstrazioneUltima = i;
                selezionate.Presenze += presenza;
            }
        }
    }
    return risultato;
}

// Takes the parameters as given, without PreparaParametri. Only the combined row widens the
// single-wheel chance to the number of selected wheels.
double ProbabilitaRiga(const ParametriRicerca& parametri, int riga) {
    const auto numeri =
        std::count(parametri.NumeriScelti.begin() + 1, parametri.NumeriScelti.begin() + 91, true);
    const double p =
        model::ProbabilitaAlmeno(static_cast<int>(numeri), parametri.SorteMinima, parametri.Capogioco > 0);
    if (riga != RigaSelezionate) {
        return p;
    }
    const auto ruote = std::count(parametri.RuoteSelezionate.begin(), parametri.RuoteSelezionate.end(), true);
    return model::ProbabilitaSuRuote(p, static_cast<int>(ruote));
}

std::string DataUltima(const model::Archivio& archivio, const RigaStatistiche& riga) {
    return DataPosizione(archivio, riga.EstrazioneUltima);
}

std::string DataMassimo(const model::Archivio& archivio, const RigaStatistiche& riga) {
    return DataPosizione(archivio, riga.EstrazioneMassimo);
}

Estremo EstremoColonna(const StatisticheRuote& statistiche, int riga, ColonnaRuote colonna) {
    if (riga < 0 || riga >= model::NumeroRuote) {
        return Estremo::Nessuno;
    }
    const auto valore = [colonna](const RigaStatistiche& r) {
        switch (colonna) {
        case ColonnaRuote::RitardoAttuale:
            return r.RitardoAttuale;
        case ColonnaRuote::RitardoMassimo:
            return r.RitardoMassimo;
        case ColonnaRuote::Presenze:
            return r.Presenze;
        }
        return 0;
    };
    // Only the wheel rows are compared, so the combined row never moves a wheel's extremes.
    const auto ruote = std::span(statistiche.Righe).first(model::NumeroRuote);
    // std::minmax_element, not its ranges form, which the browser build's standard library lacks.
    const auto [minimo, massimo] = std::minmax_element(
        ruote.begin(), ruote.end(),
        [&](const RigaStatistiche& a, const RigaStatistiche& b) { return valore(a) < valore(b); });
    const int v = valore(statistiche.Righe[Indice(riga)]);
    if (v == valore(*minimo)) {
        return Estremo::Minimo;
    }
    return v == valore(*massimo) ? Estremo::Massimo : Estremo::Nessuno;
}

ElencoUscite Elabora(const model::Archivio& archivio, const ParametriRicerca& parametri) {
    const ParametriRicerca p = PreparaParametri(parametri, archivio);
    ElencoUscite elenco;
    elenco.PosizioneFine = p.PosizioneFine;
    // ContatoreRitardo counts the draws that step the delay since the last draw with a hit. Its
    // reset waits for the end of the wheel loop, so all selected wheels hitting in one draw share
    // the same Ritardo.
    std::array<int, 6> ContatoreUscite{};
    int ContatoreRitardo = 0;
    bool UscitaTrovata = false;
    elenco.Record.reserve(256);

    for (int i = p.PosizioneInizio; i <= p.PosizioneFine; ++i) {
        const int d = archivio.ElencoModello[Indice(i)];
        if (!EstrazioneDelleSelezionate(archivio, p, d)) {
            continue; // no selected wheel was drawn: neither a hit nor a step of the delay
        }
        ++ContatoreRitardo;
        for (int w = 0; w < model::NumeroRuote; ++w) {
            if (!p.RuoteSelezionate[Indice(w)]) {
                continue;
            }
            const int conteggio = DimensioneUscita(archivio, p, d, w);
            if (conteggio == 0) {
                continue;
            }
            UscitaTrovata = true;
            ++ContatoreUscite[Indice(conteggio)];
            // The grid would hold more than 10000 rows, header included.
            if (elenco.Record.size() + 1 > static_cast<std::size_t>(RigheMassimeTabella)) {
                elenco.Interrotto = true;
                return elenco;
            }
            RecordUscita r;
            r.Prog = static_cast<int>(elenco.Record.size()) + 1;
            r.Posizione = i;
            r.Estrazione = d;
            r.Ruota = w;
            r.Numeri = archivio.Estrazioni[Indice(d)][Indice(w)];
            for (std::size_t k = 0; k < 5; ++k) {
                const int n = r.Numeri[k];
                // Checks membership in NumeriScelti only; the selected positions that
                // DimensioneUscita applies are not checked here.
                r.Scelti[k] = n > 0 && n < 100 && p.NumeriScelti[Indice(n)];
            }
            // Example: three counted draws without a hit, then a hit on the fourth, bring
            // ContatoreRitardo to 4 and Ritardo to 3.
            r.Ritardo = ContatoreRitardo - 1;
            r.Sorte = conteggio;
            r.ContatoreSorte = ContatoreUscite[Indice(conteggio)];
            r.VicinoAlPrecedente = !elenco.Record.empty() && i - elenco.Record.back().Posizione < 2;
            elenco.Record.push_back(r);
        }
        if (UscitaTrovata) {
            ContatoreRitardo = 0;
            UscitaTrovata = false;
        }
    }
    // With no hit at all this is every counted draw, which RitardoCorrente hides behind the empty
    // list.
    elenco.RitardoFinale = ContatoreRitardo;
    return elenco;
}

std::optional<int> RitardoMassimoElenco(const ElencoUscite& elenco) {
    if (elenco.Record.empty()) {
        return std::nullopt;
    }
    // Only delays closed by a record enter; the still-running RitardoFinale does not.
    int massimo = 0;
    for (const auto& r : elenco.Record) {
        massimo = std::max(massimo, r.Ritardo);
    }
    return massimo;
}

std::optional<int> RitardoCorrente(const ElencoUscite& elenco) {
    if (elenco.Record.empty()) {
        return std::nullopt;
    }
    return elenco.RitardoFinale;
}

std::optional<int> NumeroUscite(const ElencoUscite& elenco) {
    if (elenco.Record.empty()) {
        return std::nullopt;
    }
    return static_cast<int>(elenco.Record.size());
}

// Rows 1..5 of `tabella` are added to, not replaced. Each row k gains its last running count times
// the CombinazioniPerSorte entry for sorte s and size k, for every s up to k.
TabellaSorti CalcolaSorti(std::span<const RecordUscita> righeGriglia, TabellaSorti tabella) {
    for (int k = 1; k <= 5; ++k) {
        // Going up from the last row, the first count of size k is the last running count written.
        const auto ultimo =
            std::find_if(righeGriglia.rbegin(), righeGriglia.rend(),
                         [k](const RecordUscita& r) { return r.Sorte == k && r.ContatoreSorte > 0; });
        if (ultimo == righeGriglia.rend()) {
            continue;
        }
        tabella.RigaCompilata[Indice(k)] = true;
        for (int s = 1; s <= k; ++s) {
            tabella.Valori[Indice(k)][Indice(s)] +=
                static_cast<long>(ultimo->ContatoreSorte) *
                model::ValoriBase.CombinazioniPerSorte[Indice(s - 1)][Indice(k - 1)];
        }
    }
    // The totals are zeroed first, so they always equal the current sum of rows 1..5.
    for (int s = 1; s <= 5; ++s) {
        tabella.Valori[6][Indice(s)] = 0;
        for (int k = 1; k <= 5; ++k) {
            tabella.Valori[6][Indice(s)] += tabella.Valori[Indice(k)][Indice(s)];
        }
    }
    return tabella;
}

} // namespace search
