#include "play/CalcoloSistemi.h"

#include "play/Giocata.h"
#include "play/TabellaPremi.h"

#include <algorithm>
#include <bit>
#include <random>
#include <set>

namespace play {

namespace {

using Maschera = std::uint32_t;

constexpr int ProgressoMassimo = 1000;
// Columns weighed at each step of the covering: all those that cover the group in hand when they are no
// more than this, otherwise this many drawn at random among them.
constexpr std::size_t CandidatiMassimi = 256;

// The next set with as many bits, in increasing order of value.
Maschera Successiva(Maschera c) {
    const Maschera u = c & (~c + 1);
    const Maschera v = c + u;
    return v + (((v ^ c) / u) >> 2);
}

// The sets of `k` of the bits of `insieme`, into `fuori`.
void Sottoinsiemi(Maschera insieme, int k, std::vector<Maschera>& fuori) {
    fuori.clear();
    std::array<Maschera, 32> bit{};
    int r = 0;
    for (Maschera resto = insieme; resto != 0; resto &= resto - 1) {
        bit[static_cast<std::size_t>(r++)] = resto & (~resto + 1);
    }
    if (k < 0 || k > r) {
        return;
    }
    if (k == 0) {
        fuori.push_back(0);
        return;
    }
    const Maschera limite = Maschera{1} << r;
    for (Maschera c = (Maschera{1} << k) - 1; c < limite; c = Successiva(c)) {
        Maschera m = 0;
        for (Maschera resto = c; resto != 0; resto &= resto - 1) {
            m |= bit[static_cast<std::size_t>(std::countr_zero(resto))];
        }
        fuori.push_back(m);
    }
}

// "01-02-03" before "01-02-04": of two sets of as many numbers, the first is the one holding the smallest
// number they do not share.
bool PrimaNellOrdine(Maschera a, Maschera b) {
    const Maschera diverse = a ^ b;
    return (diverse & (~diverse + 1) & a) != 0;
}

void Controlla(const std::atomic<bool>* annulla) {
    if (annulla != nullptr && annulla->load(std::memory_order_relaxed)) {
        throw SistemaAnnullato();
    }
}

// Reports progress no more often than every half percent.
class Avanzamento {
public:
    explicit Avanzamento(const model::Progresso& progresso) : progresso_(progresso) {}
    void operator()(int valore) {
        if (progresso_ && (valore - ultimo_ >= ProgressoMassimo / 200 || valore == ProgressoMassimo)) {
            ultimo_ = valore;
            progresso_(valore, ProgressoMassimo);
        }
    }

private:
    const model::Progresso& progresso_;
    int ultimo_ = -ProgressoMassimo;
};

// The groups of `se` numbers that a column covers, those holding at least `garanzia` of its numbers, out of
// `numeri` numbers.
class Copertura {
public:
    Copertura(int numeri, int colonna, int garanzia, int se)
        : tutti_((Maschera{1} << numeri) - 1), colonna_(colonna), garanzia_(garanzia), se_(se) {
        for (int i = garanzia; i <= std::min(colonna, se); ++i) {
            dimensione_ += Combinazioni(colonna, i) * Combinazioni(numeri - colonna, se - i);
        }
    }

    // How many groups every column covers.
    std::int64_t dimensione() const { return dimensione_; }
    bool copre(Maschera colonna, Maschera gruppo) const {
        return std::popcount(colonna & gruppo) >= garanzia_;
    }

    template <typename Funzione> void PerOgniGruppo(Maschera colonna, Funzione f) {
        for (int i = garanzia_; i <= std::min(colonna_, se_); ++i) {
            Sottoinsiemi(colonna, i, dentro_);
            Sottoinsiemi(tutti_ & ~colonna, se_ - i, fuori_);
            for (const Maschera a : dentro_) {
                for (const Maschera b : fuori_) {
                    f(a | b);
                }
            }
        }
    }

private:
    Maschera tutti_;
    int colonna_;
    int garanzia_;
    int se_;
    std::int64_t dimensione_ = 0;
    std::vector<Maschera> dentro_;
    std::vector<Maschera> fuori_;
};

// The greedy covering of every group of `se` of `numeri` numbers by columns of `colonna` numbers.
class Riduzione {
public:
    Riduzione(int numeri, int colonna, int garanzia, int se, const std::atomic<bool>* annulla,
              Avanzamento& avanzamento)
        : numeri_(numeri), colonna_(colonna), garanzia_(garanzia), se_(se),
          tutti_((Maschera{1} << numeri) - 1), copertura_(numeri, colonna, garanzia, se), annulla_(annulla),
          avanzamento_(avanzamento), scoperto_(std::size_t{1} << numeri, 0) {
        Sottoinsiemi(tutti_, se, gruppi_);
        for (const Maschera g : gruppi_) {
            scoperto_[g] = 1;
        }
        restanti_ = static_cast<std::int64_t>(gruppi_.size());
        scoperti_ = gruppi_;
    }

    std::vector<Maschera> Colonne() {
        std::vector<Maschera> colonne;
        std::size_t primo = 0;
        const auto totale = static_cast<std::int64_t>(gruppi_.size());
        while (restanti_ > 0) {
            Controlla(annulla_);
            while (scoperto_[gruppi_[primo]] == 0) {
                ++primo;
            }
            Maschera migliore = 0;
            std::int64_t guadagnoMigliore = -1;
            for (const Maschera candidata : Candidate(gruppi_[primo])) {
                const std::int64_t guadagno = Guadagno(candidata);
                if (guadagno > guadagnoMigliore) {
                    guadagnoMigliore = guadagno;
                    migliore = candidata;
                }
            }
            Copri(migliore);
            colonne.push_back(migliore);
            avanzamento_(static_cast<int>((totale - restanti_) * 900 / totale));
        }
        TogliSuperflue(colonne);
        return colonne;
    }

private:
    // The columns holding at least `garanzia` numbers of the group: all of them, or a fixed random draw of
    // them when they are too many to weigh each.
    std::vector<Maschera> Candidate(Maschera gruppo) {
        std::vector<Maschera> candidate;
        const Maschera resto = tutti_ & ~gruppo;
        std::vector<std::int64_t> quante;
        std::int64_t totale = 0;
        for (int i = garanzia_; i <= std::min(colonna_, se_); ++i) {
            quante.push_back(Combinazioni(se_, i) * Combinazioni(numeri_ - se_, colonna_ - i));
            totale += quante.back();
        }
        if (totale <= static_cast<std::int64_t>(CandidatiMassimi)) {
            std::vector<Maschera> dentro;
            std::vector<Maschera> fuori;
            for (int i = garanzia_; i <= std::min(colonna_, se_); ++i) {
                Sottoinsiemi(gruppo, i, dentro);
                Sottoinsiemi(resto, colonna_ - i, fuori);
                for (const Maschera a : dentro) {
                    for (const Maschera b : fuori) {
                        candidate.push_back(a | b);
                    }
                }
            }
            return candidate;
        }
        std::vector<Maschera> bitGruppo;
        std::vector<Maschera> bitResto;
        Sottoinsiemi(gruppo, 1, bitGruppo);
        Sottoinsiemi(resto, 1, bitResto);
        for (std::size_t c = 0; c < CandidatiMassimi; ++c) {
            // i numbers of the group, with the odds of the columns that hold exactly i of them.
            std::int64_t estratto = static_cast<std::int64_t>(caso_() % static_cast<std::uint64_t>(totale));
            int i = garanzia_;
            for (const std::int64_t q : quante) {
                if (estratto < q) {
                    break;
                }
                estratto -= q;
                ++i;
            }
            candidate.push_back(APrimi(bitGruppo, i) | APrimi(bitResto, colonna_ - i));
        }
        return candidate;
    }

    // `k` of the bits drawn at random: the first k after a partial shuffle.
    Maschera APrimi(std::vector<Maschera>& bit, int k) {
        Maschera m = 0;
        for (std::size_t j = 0; j < static_cast<std::size_t>(k); ++j) {
            std::swap(bit[j], bit[j + caso_() % (bit.size() - j)]);
            m |= bit[j];
        }
        return m;
    }

    // Walking the groups a column covers costs the size of the covering; scanning the uncovered groups
    // costs how many are left: whichever is less.
    bool PerCopertura() {
        if (scoperti_.size() > 2 * static_cast<std::size_t>(restanti_) + 64) {
            std::erase_if(scoperti_, [this](Maschera g) { return scoperto_[g] == 0; });
        }
        return copertura_.dimensione() <= static_cast<std::int64_t>(scoperti_.size());
    }

    std::int64_t Guadagno(Maschera colonna) {
        std::int64_t guadagno = 0;
        if (PerCopertura()) {
            copertura_.PerOgniGruppo(colonna, [&](Maschera g) { guadagno += scoperto_[g]; });
        } else {
            for (const Maschera g : scoperti_) {
                guadagno += scoperto_[g] != 0 && copertura_.copre(colonna, g) ? 1 : 0;
            }
        }
        return guadagno;
    }

    void Copri(Maschera colonna) {
        const auto copri = [&](Maschera g) {
            restanti_ -= scoperto_[g];
            scoperto_[g] = 0;
        };
        if (PerCopertura()) {
            copertura_.PerOgniGruppo(colonna, copri);
        } else {
            for (const Maschera g : scoperti_) {
                if (copertura_.copre(colonna, g)) {
                    copri(g);
                }
            }
        }
    }

    // Drops, oldest first, each column whose groups are all covered by another column as well.
    void TogliSuperflue(std::vector<Maschera>& colonne) {
        std::vector<std::uint32_t> volte(scoperto_.size(), 0);
        for (std::size_t c = 0; c < colonne.size(); ++c) {
            Controlla(annulla_);
            copertura_.PerOgniGruppo(colonne[c], [&](Maschera g) { ++volte[g]; });
        }
        std::vector<Maschera> tenute;
        for (std::size_t c = 0; c < colonne.size(); ++c) {
            Controlla(annulla_);
            bool superflua = true;
            copertura_.PerOgniGruppo(colonne[c], [&](Maschera g) { superflua = superflua && volte[g] >= 2; });
            if (superflua) {
                copertura_.PerOgniGruppo(colonne[c], [&](Maschera g) { --volte[g]; });
            } else {
                tenute.push_back(colonne[c]);
            }
            avanzamento_(900 + static_cast<int>(50 * (c + 1) / colonne.size()));
        }
        colonne = std::move(tenute);
    }

    int numeri_;
    int colonna_;
    int garanzia_;
    int se_;
    Maschera tutti_;
    Copertura copertura_;
    const std::atomic<bool>* annulla_;
    Avanzamento& avanzamento_;
    std::vector<Maschera> gruppi_;       // every group of `se`, in increasing order of value
    std::vector<std::uint8_t> scoperto_; // by group: 1 while no column covers it
    std::vector<Maschera> scoperti_;     // the uncovered groups, and some covered ones not yet removed
    std::int64_t restanti_ = 0;
    std::mt19937 caso_{20260101u};
};

} // namespace

std::string ControllaParametri(const ParametriSistema& p) {
    const int numeri = static_cast<int>(p.Numeri.size());
    if (numeri == 0) {
        return "Scegliere i numeri del sistema.";
    }
    if (numeri > MassimoNumeriSistema) {
        return "Un sistema si sviluppa con al massimo 20 numeri, non " + std::to_string(numeri) + ".";
    }
    std::set<int> visti;
    for (const int n : p.Numeri) {
        if (n < 1 || n > 90) {
            return "Il numero " + std::to_string(n) + " non è fra 1 e 90.";
        }
        if (!visti.insert(n).second) {
            return "Il numero " + std::to_string(n) + " è ripetuto.";
        }
    }
    if (p.Colonna < ColonnaMinima || p.Colonna > ColonnaMassima) {
        return "Le colonne vanno da 2 a 10 numeri, non " + std::to_string(p.Colonna) + ".";
    }
    if (p.Colonna > numeri) {
        return "Con " + std::to_string(numeri) + (numeri == 1 ? " numero" : " numeri") +
               " non si fanno colonne di " + std::to_string(p.Colonna) + " numeri.";
    }
    if (!p.Ridotto()) {
        return p.Garanzia < 0 ? "La garanzia deve essere almeno 1." : "";
    }
    const std::string garanzia = "La garanzia " + std::to_string(p.Garanzia) + " se " + std::to_string(p.Se);
    if (p.Garanzia > p.Colonna) {
        return garanzia + " chiede più numeri di quanti ne ha una colonna (" + std::to_string(p.Colonna) +
               ").";
    }
    if (p.Garanzia > p.Se) {
        return garanzia + " non ha senso: " + std::to_string(p.Garanzia) + " non può superare " +
               std::to_string(p.Se) + ".";
    }
    if (p.Se > numeri) {
        return garanzia + " chiede almeno " + std::to_string(p.Se) + " numeri: ne sono stati scelti " +
               std::to_string(numeri) + ".";
    }
    return "";
}

std::vector<int> Sistema::NumeriColonna(std::size_t colonna) const {
    std::vector<int> numeri;
    for (Maschera resto = Colonne[colonna]; resto != 0; resto &= resto - 1) {
        numeri.push_back(Numeri[static_cast<std::size_t>(std::countr_zero(resto))]);
    }
    return numeri;
}

Sistema SviluppaSistema(const ParametriSistema& p, const model::Progresso& progresso,
                        const std::atomic<bool>* annulla) {
    if (const std::string errore = ControllaParametri(p); !errore.empty()) {
        throw model::Errore(errore);
    }
    Avanzamento avanzamento(progresso);
    Sistema s;
    s.Numeri = p.Numeri;
    std::sort(s.Numeri.begin(), s.Numeri.end());
    const int numeri = static_cast<int>(s.Numeri.size());
    s.ColonneIntegrale = Combinazioni(numeri, p.Colonna);
    if (p.Ridotto()) {
        Riduzione riduzione(numeri, p.Colonna, p.Garanzia, p.Se, annulla, avanzamento);
        s.Colonne = riduzione.Colonne();
    } else {
        Sottoinsiemi((Maschera{1} << numeri) - 1, p.Colonna, s.Colonne);
    }
    std::sort(s.Colonne.begin(), s.Colonne.end(), PrimaNellOrdine);
    if (p.Ridotto() && !GaranziaRispettata(s, p.Garanzia, p.Se, annulla)) {
        throw model::Errore("Il sistema ridotto costruito non rispetta la garanzia " +
                            std::to_string(p.Garanzia) + " se " + std::to_string(p.Se) +
                            ": non viene mostrato.");
    }
    avanzamento(ProgressoMassimo);
    return s;
}

bool GaranziaRispettata(const Sistema& sistema, int garanzia, int se, const std::atomic<bool>* annulla) {
    const int numeri = static_cast<int>(sistema.Numeri.size());
    if (se > numeri || se < garanzia || garanzia < 1) {
        return false;
    }
    // A witness for each group, found by walking what each column covers; every group is then checked
    // against its witness directly, and against every column when it has none.
    Copertura copertura(numeri, sistema.Colonne.empty() ? 0 : std::popcount(sistema.Colonne[0]), garanzia,
                        se);
    std::vector<std::int32_t> testimone(std::size_t{1} << numeri, -1);
    for (std::size_t c = 0; c < sistema.Colonne.size(); ++c) {
        Controlla(annulla);
        copertura.PerOgniGruppo(sistema.Colonne[c],
                                [&](Maschera g) { testimone[g] = static_cast<std::int32_t>(c); });
    }
    const Maschera limite = Maschera{1} << numeri;
    for (Maschera gruppo = (Maschera{1} << se) - 1; gruppo < limite; gruppo = Successiva(gruppo)) {
        const std::int32_t t = testimone[gruppo];
        if (t >= 0 && std::popcount(sistema.Colonne[static_cast<std::size_t>(t)] & gruppo) >= garanzia) {
            continue;
        }
        Controlla(annulla);
        if (std::none_of(sistema.Colonne.begin(), sistema.Colonne.end(),
                         [&](Maschera c) { return std::popcount(c & gruppo) >= garanzia; })) {
            return false;
        }
    }
    return true;
}

std::vector<std::vector<std::string>> TestoSistema(const Sistema& sistema) {
    std::vector<std::vector<std::string>> righe;
    righe.reserve(sistema.Colonne.size() + 2);
    for (std::size_t c = 0; c < sistema.Colonne.size(); ++c) {
        righe.push_back({TestoNumeri(sistema.NumeriColonna(c))});
    }
    righe.emplace_back();
    righe.push_back({"Colonne", std::to_string(sistema.Colonne.size())});
    return righe;
}

} // namespace play
