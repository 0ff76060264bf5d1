#include "search/Classifica.h"

#include "model/Rarita.h"
#include "model/Testo.h"

#include <algorithm>

namespace search {

namespace {

std::size_t Indice(int i) {
    return static_cast<std::size_t>(i);
}

// Ranks of ambi and terni in ascending order, and the numbers of each rank.
struct TabelleCombinazioni {
    // The rank of the first ambo starting with a: 1-2 is 0, 2-3 is 89.
    std::array<int, 92> InizioAmbi{};
    // The rank of the first terno starting with a, less the rank of the ambo (a+1)-(a+2): then
    // rank(a, b, c) = BaseTerni[a] + rank(b, c).
    std::array<int, 92> BaseTerni{};
    std::vector<std::array<std::uint8_t, 2>> Ambi;
    std::vector<std::array<std::uint8_t, 3>> Terni;

    TabelleCombinazioni() {
        int rango = 0;
        for (int a = 1; a <= 91; ++a) {
            InizioAmbi[Indice(a)] = rango;
            rango += 90 - a > 0 ? 90 - a : 0;
        }
        int inizio = 0;
        for (int a = 1; a <= 88; ++a) {
            BaseTerni[Indice(a)] = inizio - InizioAmbi[Indice(a + 1)];
            inizio += (90 - a) * (89 - a) / 2;
        }
        Ambi.reserve(NumeroAmbi);
        for (int a = 1; a <= 89; ++a) {
            for (int b = a + 1; b <= 90; ++b) {
                Ambi.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)});
            }
        }
        Terni.reserve(NumeroTerni);
        for (int a = 1; a <= 88; ++a) {
            for (int b = a + 1; b <= 89; ++b) {
                for (int c = b + 1; c <= 90; ++c) {
                    Terni.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                     static_cast<std::uint8_t>(c)});
                }
            }
        }
    }

    int Ambo(int a, int b) const { return InizioAmbi[Indice(a)] + (b - a - 1); }
    int Terno(int a, int b, int c) const { return BaseTerni[Indice(a)] + Ambo(b, c); }
};

const TabelleCombinazioni& Tabelle() {
    static const TabelleCombinazioni tabelle;
    return tabelle;
}

int NumeroCombinazioni(int sorte) {
    return sorte == 2 ? NumeroAmbi : NumeroTerni;
}

} // namespace

double ProbabilitaCombinazione(const ParametriClassifica& p) {
    const double una = model::ProbabilitaAlmeno(p.Sorte, p.Sorte);
    const auto ruote = std::count(p.RuoteSelezionate.begin(), p.RuoteSelezionate.end(), true);
    return p.Unite ? model::ProbabilitaSuRuote(una, static_cast<int>(ruote)) : una;
}

std::string VerificaParametri(const ParametriClassifica& p) {
    if (p.Sorte != 2 && p.Sorte != 3) {
        return "La sorte deve essere 2 (ambi) o 3 (terni).";
    }
    if (std::none_of(p.RuoteSelezionate.begin(), p.RuoteSelezionate.end(), [](bool b) { return b; })) {
        return "Nessuna ruota scelta: sceglierne almeno una.";
    }
    std::array<bool, 91> visti{};
    for (const int n : p.ConINumeri) {
        if (n < 1 || n > 90) {
            return "Con i numeri: " + std::to_string(n) + " non è un numero fra 1 e 90.";
        }
        if (visti[Indice(n)]) {
            return "Con i numeri: il numero " + std::to_string(n) + " è ripetuto.";
        }
        visti[Indice(n)] = true;
    }
    if (static_cast<int>(p.ConINumeri.size()) > p.Sorte) {
        return std::string("Con i numeri: ") +
               (p.Sorte == 2 ? "un ambo ha 2 numeri" : "un terno ha 3 numeri") + ", ne sono stati scritti " +
               std::to_string(p.ConINumeri.size()) + ".";
    }
    return model::ErroreInizioDopoFine(p.PosizioneInizio, p.PosizioneFine);
}

std::vector<int> LeggiConINumeri(std::string_view testo) {
    return model::LeggiNumeriDiversi<ErroreClassifica>(testo, "Con i numeri");
}

EstrazioniClassifica PreparaEstrazioni(const model::Archivio& archivio, int posizioneInizio,
                                       int posizioneFine) {
    EstrazioniClassifica e;
    e.Inizio = std::max(1, posizioneInizio);
    const int fine = std::max(e.Inizio - 1, std::min<int>(posizioneFine, archivio.NumeroEstrazioniModello));
    const int estrazioni = std::max(0, fine - e.Inizio + 1);
    e.Numeri.resize(Indice(estrazioni) + 1);
    e.Date.resize(Indice(estrazioni) + 1);
    for (int k = 1; k <= estrazioni; ++k) {
        const int d = archivio.ElencoModello[Indice(e.Inizio + k - 1)];
        auto& numeri = e.Numeri[Indice(k)];
        const auto& estratti = archivio.Estrazioni[Indice(d)];
        for (std::size_t w = 0; w < numeri.size(); ++w) {
            for (std::size_t p = 0; p < 5; ++p) {
                // Anything outside 0..99 matches no combination, as in the number search.
                const int n = estratti[w][p];
                numeri[w][p] = static_cast<std::uint8_t>(n >= 0 && n < 100 ? n : 0);
            }
        }
        e.Date[Indice(k)] = archivio.DateEstrazioni[Indice(d)];
    }
    return e;
}

std::array<int, 3> NumeriCombinazione(int sorte, int rango) {
    const auto& t = Tabelle();
    if (sorte == 2) {
        const auto& a = t.Ambi[Indice(rango)];
        return {a[0], a[1], 0};
    }
    const auto& c = t.Terni[Indice(rango)];
    return {c[0], c[1], c[2]};
}

int RangoCombinazione(int sorte, const std::array<int, 3>& n) {
    return sorte == 2 ? Tabelle().Ambo(n[0], n[1]) : Tabelle().Terno(n[0], n[1], n[2]);
}

std::string TestoCombinazione(int sorte, int rango) {
    const auto n = NumeriCombinazione(sorte, rango);
    return model::NumeriInDueCifre(std::span(n).first(Indice(sorte)));
}

RigaClassifica Classifica::operator[](std::size_t i) const {
    return Riga(ordine_[i]);
}

std::optional<RigaClassifica> Classifica::PiuRitardata() const {
    if (ordine_.empty()) {
        return std::nullopt;
    }
    return Riga(piuRitardata_.value_or(ordine_[0]));
}

RigaClassifica Classifica::Riga(std::uint32_t codice) const {
    const auto blocchi = static_cast<std::uint32_t>(ruote_.size());
    const std::uint32_t blocco = codice % blocchi;
    RigaClassifica r;
    r.Rango = static_cast<int>(codice / blocchi);
    r.Ruota = ruote_[blocco];
    const Cella& c = celle_[blocco * static_cast<std::size_t>(combinazioni_) + Indice(r.Rango)];
    r.RitardoAttuale = RitardoAttuale(blocco, c);
    r.RitardoMassimo = c.Massimo;
    r.Presenze = c.Presenze;
    r.EstrazioneUltima = Assoluta(c.Ultima);
    r.EstrazioneMassimo = Assoluta(c.PosizioneMassimo);
    return r;
}

const std::string& Classifica::Data(int posizione) const {
    static const std::string vuota;
    const int relativa = posizione - inizio_ + 1;
    return posizione >= 1 && relativa >= 1 && relativa <= Estrazioni() ? date_[Indice(relativa)] : vuota;
}

std::string_view Classifica::NomeRuota(int ruota) {
    return ruota >= 0 && ruota < model::NumeroRuote ? model::NomiRuote[Indice(ruota)] : "Selezionate";
}

std::size_t Classifica::Memoria() const {
    std::size_t byte = sizeof(*this) + celle_.capacity() * sizeof(Cella) +
                       ordine_.capacity() * sizeof(std::uint32_t) + date_.capacity() * sizeof(std::string) +
                       orologi_.capacity() * sizeof(orologi_.front());
    for (const auto& orologio : orologi_) {
        byte += orologio.capacity() * sizeof(std::int16_t);
    }
    for (const auto& d : date_) {
        byte += d.capacity() > 15 ? d.capacity() + 1 : 0;
    }
    return byte;
}

Classifica CalcolaClassifica(EstrazioniClassifica estrazioni, const ParametriClassifica& p) {
    if (const std::string errore = VerificaParametri(p); !errore.empty()) {
        throw ErroreClassifica(errore);
    }
    const auto& tabelle = Tabelle();
    Classifica risultato;
    risultato.sorte_ = p.Sorte;
    risultato.unite_ = p.Unite;
    risultato.inizio_ = estrazioni.Inizio;
    risultato.combinazioni_ = NumeroCombinazioni(p.Sorte);
    const std::size_t combinazioni = Indice(risultato.combinazioni_);

    // One block of cells per row kind: each chosen wheel, or the chosen wheels together.
    if (p.Unite) {
        risultato.ruote_.push_back(static_cast<std::int8_t>(model::NumeroRuote));
    } else {
        for (int w = 0; w < model::NumeroRuote; ++w) {
            if (p.RuoteSelezionate[Indice(w)]) {
                risultato.ruote_.push_back(static_cast<std::int8_t>(w));
            }
        }
    }
    auto& celle = risultato.celle_;
    celle.assign(risultato.ruote_.size() * combinazioni, {});

    // Places 1..fine of the range.
    const int fine = static_cast<int>(estrazioni.Numeri.size()) - 1;
    risultato.date_ = std::move(estrazioni.Date);
    risultato.date_.resize(Indice(fine) + 1);
    // The delay clock of each block: the place in the range, unless some draw of the range lacks the block's
    // wheel (or all the chosen wheels, for the wheels together); then the count of the draws that have it.
    const auto conta = [&](int i, int ruota) {
        const auto& numeri = estrazioni.Numeri[Indice(i)];
        if (ruota < model::NumeroRuote) {
            return numeri[Indice(ruota)][0] != 0;
        }
        for (int w = 0; w < model::NumeroRuote; ++w) {
            if (p.RuoteSelezionate[Indice(w)] && numeri[Indice(w)][0] != 0) {
                return true;
            }
        }
        return false;
    };
    risultato.orologi_.resize(risultato.ruote_.size());
    for (std::size_t b = 0; b < risultato.ruote_.size(); ++b) {
        const int ruota = risultato.ruote_[b];
        bool lacune = false;
        for (int i = 1; i <= fine && !lacune; ++i) {
            lacune = !conta(i, ruota);
        }
        if (!lacune) {
            continue;
        }
        auto& orologio = risultato.orologi_[b];
        orologio.assign(Indice(fine) + 1, 0);
        for (int i = 1; i <= fine; ++i) {
            orologio[Indice(i)] =
                static_cast<std::int16_t>(orologio[Indice(i - 1)] + (conta(i, ruota) ? 1 : 0));
        }
    }
    const auto uscita = [](Classifica::Cella& c, int i, const std::int16_t* orologio) {
        // The delay running up to this hit, counted as the number search counts it; the delay now ending
        // is one less. "Less than" the running delay means the later of equal maxima wins. Written
        // without a branch: whether a maximum falls is a coin toss.
        const int inCorso =
            orologio == nullptr ? i - c.Ultima : orologio[Indice(i)] - orologio[Indice(c.Ultima)];
        const int scelta = -static_cast<int>(c.Massimo < inCorso); // all ones when a maximum falls
        c.Massimo = static_cast<std::int16_t>(c.Massimo ^ ((c.Massimo ^ (inCorso - 1)) & scelta));
        c.PosizioneMassimo =
            static_cast<std::int16_t>(c.PosizioneMassimo ^ ((c.PosizioneMassimo ^ i) & scelta));
        c.Ultima = static_cast<std::int16_t>(i);
        ++c.Presenze;
    };
    // The combinations out on wheel w in the draw at position i.
    const auto uscite = [&](int i, int w, Classifica::Cella* base, const std::int16_t* orologio) {
        // The numbers 1..90 of the wheel, ascending (an insertion into at most five).
        std::array<int, 5> v{};
        int m = 0;
        bool ripetuti = false;
        for (const int n : estrazioni.Numeri[Indice(i)][Indice(w)]) {
            if (n < 1 || n > 90) {
                continue;
            }
            int k = m++;
            for (; k > 0 && v[Indice(k - 1)] > n; --k) {
                v[Indice(k)] = v[Indice(k - 1)];
            }
            v[Indice(k)] = n;
            ripetuti = ripetuti || (k > 0 && v[Indice(k - 1)] == n);
        }
        if (!ripetuti) {
            // Each set of `Sorte` distinct numbers among those drawn is one combination out.
            for (int a = 0; a < m; ++a) {
                for (int b = a + 1; b < m; ++b) {
                    if (p.Sorte == 2) {
                        uscita(base[tabelle.Ambo(v[Indice(a)], v[Indice(b)])], i, orologio);
                        continue;
                    }
                    for (int c = b + 1; c < m; ++c) {
                        uscita(base[tabelle.Terno(v[Indice(a)], v[Indice(b)], v[Indice(c)])], i, orologio);
                    }
                }
            }
            return;
        }
        // A number written twice on one wheel (a damaged archive): the number search counts every position
        // holding a chosen number, so a combination comes out when its numbers fill at least `Sorte`
        // positions. Rare enough to test every combination.
        std::array<int, 91> volte{};
        for (int k = 0; k < m; ++k) {
            ++volte[Indice(v[Indice(k)])];
        }
        for (std::size_t r = 0; r < combinazioni; ++r) {
            const auto n = NumeriCombinazione(p.Sorte, static_cast<int>(r));
            const int conteggio =
                volte[Indice(n[0])] + volte[Indice(n[1])] + (p.Sorte == 3 ? volte[Indice(n[2])] : 0);
            if (conteggio >= p.Sorte) {
                uscita(base[r], i, orologio);
            }
        }
    };

    const auto orologio = [&](std::size_t b) {
        return risultato.orologi_[b].empty() ? nullptr : risultato.orologi_[b].data();
    };
    if (p.Unite) {
        // One delay for all the chosen wheels: the draws in order, the wheels of each draw in order.
        for (int i = 1; i <= fine; ++i) {
            for (int w = 0; w < model::NumeroRuote; ++w) {
                if (p.RuoteSelezionate[Indice(w)]) {
                    uscite(i, w, celle.data(), orologio(0));
                }
            }
        }
    } else {
        // Each wheel on its own: one wheel at a time keeps its cells in the cache.
        for (std::size_t b = 0; b < risultato.ruote_.size(); ++b) {
            const int w = risultato.ruote_[b];
            Classifica::Cella* base = celle.data() + b * combinazioni;
            for (int i = 1; i <= fine; ++i) {
                uscite(i, w, base, orologio(b));
            }
        }
    }

    // The key each row is ranked on, descending: the current delay or the presences.
    const auto chiave = [&](std::size_t b, const Classifica::Cella& c) {
        return p.Ordine == OrdineClassifica::Frequenza ? static_cast<int>(c.Presenze)
                                                       : risultato.RitardoAttuale(b, c);
    };
    int massimo = 0;
    for (std::size_t b = 0; b < risultato.ruote_.size(); ++b) {
        for (std::size_t r = 0; r < combinazioni; ++r) {
            massimo = std::max(massimo, chiave(b, celle[b * combinazioni + r]));
        }
    }

    // The combinations asked for.
    std::vector<std::uint8_t> ammessa;
    if (!p.ConINumeri.empty()) {
        ammessa.assign(combinazioni, 0);
        for (std::size_t r = 0; r < combinazioni; ++r) {
            const auto n = NumeriCombinazione(p.Sorte, static_cast<int>(r));
            ammessa[r] = std::all_of(p.ConINumeri.begin(), p.ConINumeri.end(), [&](int x) {
                return x == n[0] || x == n[1] || (p.Sorte == 3 && x == n[2]);
            });
        }
    }
    const std::size_t blocchi = risultato.ruote_.size();
    const auto mostrata = [&](std::size_t b, std::size_t r) {
        return (ammessa.empty() || ammessa[r] != 0) &&
               (!p.SoloUscite || celle[b * combinazioni + r].Presenze > 0);
    };

    // Counting sort on the key, descending; walking the combinations in rank order and the blocks in wheel
    // order keeps the ties in the order asked.
    std::vector<std::uint32_t> posti(Indice(massimo) + 2, 0);
    std::size_t righe = 0;
    for (std::size_t r = 0; r < combinazioni; ++r) {
        for (std::size_t b = 0; b < blocchi; ++b) {
            if (mostrata(b, r)) {
                ++posti[Indice(massimo - chiave(b, celle[b * combinazioni + r]))];
                ++righe;
            }
        }
    }
    std::uint32_t inizio = 0;
    for (auto& posto : posti) {
        const std::uint32_t quanti = posto;
        posto = inizio;
        inizio += quanti;
    }
    auto& ordine = risultato.ordine_;
    ordine.resize(righe);
    int piuRitardo = -1;
    for (std::size_t r = 0; r < combinazioni; ++r) {
        for (std::size_t b = 0; b < blocchi; ++b) {
            if (mostrata(b, r)) {
                const Classifica::Cella& c = celle[b * combinazioni + r];
                auto& posto = posti[Indice(massimo - chiave(b, c))];
                ordine[posto++] = static_cast<std::uint32_t>(r * blocchi + b);
                // Ranked by delay the first row is the most delayed; by frequency it is looked for here.
                if (p.Ordine == OrdineClassifica::Frequenza && risultato.RitardoAttuale(b, c) > piuRitardo) {
                    piuRitardo = risultato.RitardoAttuale(b, c);
                    risultato.piuRitardata_ = static_cast<std::uint32_t>(r * blocchi + b);
                }
            }
        }
    }
    return risultato;
}

Classifica CalcolaClassifica(const model::Archivio& archivio, const ParametriClassifica& parametri) {
    if (const std::string errore = VerificaParametri(parametri); !errore.empty()) {
        throw ErroreClassifica(errore);
    }
    return CalcolaClassifica(PreparaEstrazioni(archivio, parametri.PosizioneInizio, parametri.PosizioneFine),
                             parametri);
}

std::array<std::string, 8> CelleClassifica(const Classifica& classifica, std::size_t i) {
    const RigaClassifica r = classifica[i];
    return {std::to_string(i + 1),
            TestoCombinazione(classifica.Sorte(), r.Rango),
            std::string(Classifica::NomeRuota(r.Ruota)),
            std::to_string(r.RitardoAttuale),
            classifica.Data(r.EstrazioneUltima),
            std::to_string(r.RitardoMassimo),
            classifica.Data(r.EstrazioneMassimo),
            std::to_string(r.Presenze)};
}

std::vector<std::vector<std::string>> TestoClassifica(const Classifica& classifica, std::size_t primi) {
    const std::size_t righe = std::min(primi, classifica.size());
    std::vector<std::vector<std::string>> tabella;
    tabella.reserve(righe + 1);
    std::vector<std::string> intestazione;
    for (const std::string_view parte : model::Dividi(IntestazioneClassifica, '|')) {
        intestazione.emplace_back(parte);
    }
    tabella.push_back(std::move(intestazione));
    for (std::size_t i = 0; i < righe; ++i) {
        auto celle = CelleClassifica(classifica, i);
        tabella.emplace_back(std::make_move_iterator(celle.begin()), std::make_move_iterator(celle.end()));
    }
    return tabella;
}

} // namespace search
