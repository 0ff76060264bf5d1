/*
 * Runs the spy follow-up. VerificaSpia checks the choices in a fixed order and returns the first
 * message. CalcolaSpia walks the range and counts, for each target wheel and number, the cases
 * followed by that number within the colpi; a case is a draw whose spy wheel holds the spy with
 * enough draws left after it. The rows are ranked by hits, and TestoSpia turns them and the
 * summary figures into text rows.
 */
#include "tools/CalcoloSpie.h"

#include "model/Testo.h"

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

std::size_t Indice(int i) {
    return static_cast<std::size_t>(i);
}

// Whether the wheel's five numbers hold every spy number, one of them at `posizione` when it is 1..5.
bool ContieneSpia(const std::array<std::int16_t, 5>& numeri, const std::vector<int>& spia, int posizione) {
    // Every spy number must be among the five, so an ambo needs both.
    for (const int s : spia) {
        if (std::find(numeri.begin(), numeri.end(), s) == numeri.end()) {
            return false;
        }
    }
    // Position 0 (or any value outside 1..5) accepts the spy anywhere.
    if (posizione < 1 || posizione > 5) {
        return true;
    }
    const int n = numeri[Indice(posizione - 1)];
    // With spy 5 53 and position 2, the numbers 12 53 5 … pass because the second number is 53.
    return std::find(spia.begin(), spia.end(), n) != spia.end();
}

} // namespace

std::string VerificaSpia(const ParametriSpia& p) {
    if (p.Spia.empty()) {
        return "Scrivere il numero spia, o i due numeri dell'ambo spia (per esempio 5 oppure 5 53).";
    }
    if (p.Spia.size() > 2) {
        return "Numeri spia: la spia è un numero o un ambo, ne sono stati scritti " +
               std::to_string(p.Spia.size()) + ".";
    }
    for (const int n : p.Spia) {
        if (n < 1 || n > 90) {
            return "Numeri spia: " + std::to_string(n) + " non è un numero fra 1 e 90.";
        }
    }
    if (p.Spia.size() == 2 && p.Spia[0] == p.Spia[1]) {
        return "Numeri spia: il numero " + std::to_string(p.Spia[0]) + " è ripetuto.";
    }
    // Later checks are reached only when the spy numbers are valid, so the first failing choice
    // gives the message.
    if (p.RuotaSpia < 0 || p.RuotaSpia >= model::NumeroRuote) {
        return "Scegliere la ruota della spia.";
    }
    if (std::none_of(p.RuoteBersaglio.begin(), p.RuoteBersaglio.end(), [](bool b) { return b; })) {
        return "Nessuna ruota bersaglio scelta: sceglierne almeno una.";
    }
    if (p.Colpi < 1 || p.Colpi > ColpiMassimi) {
        return "I colpi devono essere da 1 a " + std::to_string(ColpiMassimi) + ".";
    }
    // 0 is allowed and means every position.
    if (p.Posizione < 0 || p.Posizione > 5) {
        return "La posizione deve essere da 1 a 5 (o tutte).";
    }
    return model::ErroreInizioDopoFine(p.PosizioneInizio, p.PosizioneFine);
}

std::vector<int> LeggiNumeriSpia(std::string_view testo) {
    ParametriSpia p;
    p.Spia = model::LeggiNumeriDiversi<ErroreSpia>(testo, "Numeri spia");
    // The defaults leave no target wheel, which VerificaSpia would refuse. Filling them lets the
    // checks on the numbers decide.
    p.RuoteBersaglio.fill(true);
    if (const std::string errore = VerificaSpia(p); !errore.empty()) {
        throw ErroreSpia(errore);
    }
    return p.Spia;
}

double RisultatoSpia::Percentuale(const RigaSpia& riga) const {
    // With no cases every percentage is 0, avoiding a division by zero.
    return Casi > 0 ? 100.0 * riga.Uscite / Casi : 0.0;
}

double RisultatoSpia::PercentualeAttesa() const {
    return PercentualeCasuale(Parametri.Colpi);
}

double PercentualeCasuale(int colpi) {
    // 17/18 is 1 − 5/90, the chance a given number misses one wheel's draw. For K = 9, (17/18)^9 ≈
    // 0.598, giving about 40.2.
    return 100.0 * (1.0 - std::pow(17.0 / 18.0, colpi));
}

RisultatoSpia CalcolaSpia(const model::Archivio& archivio, const ParametriSpia& parametri) {
    if (const std::string errore = VerificaSpia(parametri); !errore.empty()) {
        throw ErroreSpia(errore);
    }
    RisultatoSpia r;
    r.Parametri = parametri;
    ParametriSpia& p = r.Parametri;
    p.PosizioneInizio = std::max(1, p.PosizioneInizio);
    p.PosizioneFine = std::min<int>(p.PosizioneFine, archivio.NumeroEstrazioniModello);

    // uscite[T][X]: cases after which X came out on T; caso[T][X]: the last case that counted it, so that
    // a number drawn again within the same colpi counts once.
    std::array<std::array<int, 91>, model::NumeroRuote> uscite{};
    std::array<std::array<int, 91>, model::NumeroRuote> caso{};
    const auto estrazione = [&archivio](int posizione) -> const auto& {
        return archivio.Estrazioni[Indice(archivio.ElencoModello[Indice(posizione)])];
    };
    // A case needs K later positions inside the range: with end 100 and K 9, position 91 is the
    // last case and 92..100 are its colpi.
    const int ultimoCaso = p.PosizioneFine - p.Colpi;
    for (int i = p.PosizioneInizio; i <= p.PosizioneFine; ++i) {
        if (!ContieneSpia(estrazione(i)[Indice(p.RuotaSpia)], p.Spia, p.Posizione)) {
            continue;
        }
        // Recorded before the case test, so a recent appearance with too few colpi left still sets
        // UltimaUscita for ColpiTrascorsi and ColpiMancanti.
        r.UltimaUscita = i;
        if (i > ultimoCaso) {
            continue;
        }
        ++r.Casi;
        for (int j = i + 1; j <= i + p.Colpi; ++j) {
            const auto& successiva = estrazione(j);
            for (std::size_t t = 0; t < successiva.size(); ++t) {
                if (!p.RuoteBersaglio[t]) {
                    continue;
                }
                for (const int n : successiva[t]) {
                    // `caso` starts at 0 while case numbers start at 1, so the first sighting
                    // always counts. Zeros of undrawn wheels are skipped by the range test.
                    if (n >= 1 && n <= 90 && caso[t][Indice(n)] != r.Casi) {
                        caso[t][Indice(n)] = r.Casi;
                        ++uscite[t][Indice(n)];
                    }
                }
            }
        }
    }

    // Rows are built in wheel order, then number order. The stable sort keeps wheel order for the
    // same number with equal hits.
    for (int t = 0; t < model::NumeroRuote; ++t) {
        if (p.RuoteBersaglio[Indice(t)]) {
            for (int n = 1; n <= 90; ++n) {
                r.Righe.push_back({n, t, uscite[Indice(t)][Indice(n)]});
            }
        }
    }
    std::stable_sort(r.Righe.begin(), r.Righe.end(), [](const RigaSpia& a, const RigaSpia& b) {
        if (a.Uscite != b.Uscite) {
            return a.Uscite > b.Uscite;
        }
        return a.Numero < b.Numero;
    });
    return r;
}

TabellaTesti TestoSpia(const model::Archivio& archivio, const RisultatoSpia& r, std::size_t primi) {
    const auto intestazione = model::Dividi(IntestazioneSpia, '|');
    TabellaTesti tabella{{intestazione.begin(), intestazione.end()}};
    // Fewer rows than `primi` give them all.
    const std::size_t righe = std::min(primi, r.Righe.size());
    for (std::size_t i = 0; i < righe; ++i) {
        const RigaSpia& riga = r.Righe[i];
        tabella.push_back({std::to_string(i + 1), model::DueCifre(riga.Numero),
                           std::string(model::NomiRuote[Indice(riga.Ruota)]), std::to_string(r.Casi),
                           std::to_string(riga.Uscite),
                           r.Casi > 0 ? model::TestoDecimale(r.Percentuale(riga), 1) : "-"});
    }
    const bool uscita = r.UltimaUscita > 0;
    tabella.push_back({});
    tabella.push_back({"Casi", std::to_string(r.Casi)});
    tabella.push_back({"Percentuale attesa", model::TestoDecimale(r.PercentualeAttesa(), 1)});
    tabella.push_back(
        {"Ultima uscita della spia",
         uscita ? archivio.DateEstrazioni[Indice(archivio.EstrazioneModello(r.UltimaUscita))] : "-"});
    tabella.push_back({"Colpi trascorsi", uscita ? std::to_string(r.ColpiTrascorsi()) : "-"});
    return tabella;
}

} // namespace tools
