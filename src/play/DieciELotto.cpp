/*
 * Derives 10eLotto draws from the Lotto wheels of each archived draw and gathers them into a
 * series over a range of draws. CalcolaRitardiDieciELotto counts the presences and delays of every
 * number in each set over the valid draws only. The two Testo functions turn the series and the
 * delays into rows of text cells under a header.
 */
#include "play/DieciELotto.h"

#include "model/Testo.h"
#include "play/VerificaGiocate.h"

#include <algorithm>
#include <span>

namespace play {

bool CalcolaDieciELotto(const std::array<std::array<std::int16_t, 5>, model::NumeroRuote>& ruote,
                        EstrazioneDieciELotto& risultato) {
    std::array<bool, 91> preso{};
    int numeri = 0;
    int extra = 0;
    // Cleared first, so Extra slots past NumeroExtra stay 0 and nothing is left over from an
    // earlier call.
    risultato = {};
    // Positions come first and wheels second, so every wheel's first number comes before any
    // second number. Each new number fills Numeri, then Extra, and the loops end once Extra is
    // full.
    for (std::size_t colonna = 0; colonna < 5 && extra < NumeriExtra; ++colonna) {
        for (std::size_t w = 0; w < model::RuotaNazionale && extra < NumeriExtra; ++w) {
            const int n = ruote[w][colonna];
            // A value outside 1..90 is skipped, and a number already taken keeps only its earliest
            // place.
            if (n < 1 || n > 90 || preso[static_cast<std::size_t>(n)]) {
                continue;
            }
            preso[static_cast<std::size_t>(n)] = true;
            if (numeri < NumeriDieciELotto) {
                risultato.Numeri[static_cast<std::size_t>(numeri++)] = static_cast<std::uint8_t>(n);
            } else {
                risultato.Extra[static_cast<std::size_t>(extra++)] = static_cast<std::uint8_t>(n);
            }
        }
    }
    const auto& bari = ruote[0];
    // Without enough distinct numbers, or with a first or second number of wheel 0 below 1, the
    // draw is not valid.
    if (numeri < NumeriDieciELotto || bari[0] < 1 || bari[1] < 1) {
        return false;
    }
    risultato.DoppioOro = {static_cast<std::uint8_t>(bari[0]), static_cast<std::uint8_t>(bari[1])};
    risultato.NumeroExtra = static_cast<std::uint8_t>(extra);
    // Sorted only after the split, so which numbers land in Extra depends on drawing order, not on
    // value.
    std::sort(risultato.Numeri.begin(), risultato.Numeri.end());
    std::sort(risultato.Extra.begin(), risultato.Extra.begin() + extra);
    return true;
}

int PrimaEstrazioneDieciELotto(const model::Archivio& archivio) {
    return PrimaEstrazioneDal(archivio, InizioDieciELotto);
}

SerieDieciELotto DieciELottoDi(const model::Archivio& archivio, int inizio, int fine) {
    SerieDieciELotto serie;
    // For example, inizio 100, first 10eLotto draw 150 and fine 160 give Prima 150 and 11 entries,
    // entry i being archive draw Prima+i. A range ending before the first draw gives an empty
    // series.
    serie.Prima = std::max(inizio, PrimaEstrazioneDieciELotto(archivio));
    fine = std::min(fine, static_cast<int>(archivio.NumeroEstrazioni));
    if (fine < serie.Prima) {
        return serie;
    }
    const auto quante = static_cast<std::size_t>(fine - serie.Prima + 1);
    serie.Estrazioni.resize(quante);
    serie.Valida.resize(quante);
    for (std::size_t i = 0; i < quante; ++i) {
        serie.Valida[i] = CalcolaDieciELotto(archivio.Estrazioni[static_cast<std::size_t>(serie.Prima) + i],
                                             serie.Estrazioni[i]);
    }
    return serie;
}

RitardiDieciELotto CalcolaRitardiDieciELotto(const SerieDieciELotto& serie) {
    RitardiDieciELotto r;
    // The draw (counted among the valid ones, from 1) of each number's last presence in each set.
    std::array<std::array<int, NumeroInsiemi>, 91> ultima{};
    // The gap since the previous presence: a number found at valid draws 3 and 7 has a gap of 3. A
    // first presence at draw 3 counts from 0 and gives 2.
    const auto segna = [&r, &ultima](int n, Insieme insieme, int conto, int estrazione) {
        const auto i = static_cast<std::size_t>(insieme);
        RitardoDieciELotto& x = r.Numeri[static_cast<std::size_t>(n)][i];
        int& u = ultima[static_cast<std::size_t>(n)][i];
        x.RitardoMassimo = std::max(x.RitardoMassimo, conto - u - 1);
        u = conto;
        ++x.Presenze;
        x.Ultima = estrazione;
    };
    // Only valid draws are counted, so an invalid draw neither lengthens nor breaks a delay.
    int conto = 0;
    for (std::size_t i = 0; i < serie.Estrazioni.size(); ++i) {
        if (!serie.Valida[i]) {
            continue;
        }
        ++conto;
        const int estrazione = serie.Prima + static_cast<int>(i);
        const EstrazioneDieciELotto& e = serie.Estrazioni[i];
        for (const std::uint8_t n : e.Numeri) {
            segna(n, Insieme::Venti, conto, estrazione);
        }
        segna(e.Oro(), Insieme::Oro, conto, estrazione);
        for (const std::uint8_t n : e.DoppioOro) {
            segna(n, Insieme::DoppioOro, conto, estrazione);
        }
        for (int k = 0; k < e.NumeroExtra; ++k) {
            segna(e.Extra[static_cast<std::size_t>(k)], Insieme::Extra, conto, estrazione);
        }
    }
    r.Estrazioni = conto;
    for (std::size_t n = 1; n <= 90; ++n) {
        for (std::size_t i = 0; i < NumeroInsiemi; ++i) {
            RitardoDieciELotto& x = r.Numeri[n][i];
            // With 10 valid draws and the last presence at 7, the current delay is 3. A number
            // never seen gets all of conto, and the current delay also enters the maximum.
            x.RitardoAttuale = conto - ultima[n][i];
            x.RitardoMassimo = std::max(x.RitardoMassimo, x.RitardoAttuale);
        }
    }
    return r;
}

std::vector<std::vector<std::string>> TestoSerieDieciELotto(const model::Archivio& archivio,
                                                            const SerieDieciELotto& serie) {
    std::vector<std::vector<std::string>> righe{
        {"Data", "Estrazione", "10eLotto", "Oro", "Doppio Oro", "Extra"}};
    // Only valid draws get a row. The Estrazione column shows the archive index, and Extra shows
    // only the first NumeroExtra numbers.
    for (std::size_t i = 0; i < serie.Estrazioni.size(); ++i) {
        if (!serie.Valida[i]) {
            continue;
        }
        const EstrazioneDieciELotto& e = serie.Estrazioni[i];
        const auto d = static_cast<std::size_t>(serie.Prima) + i;
        righe.push_back({archivio.DateEstrazioni[d], std::to_string(d), model::NumeriInDueCifre(e.Numeri),
                         model::DueCifre(e.Oro()), model::NumeriInDueCifre(e.DoppioOro),
                         model::NumeriInDueCifre(std::span(e.Extra).first(e.NumeroExtra))});
    }
    return righe;
}

std::vector<std::vector<std::string>> TestoRitardiDieciELotto(const RitardiDieciELotto& ritardi) {
    // Two header rows, each set's name over its four columns and then their labels, sit above one
    // row per number from 1 to 90.
    std::vector<std::vector<std::string>> righe{{""}, {"Numero"}};
    for (const std::string_view nome : NomiInsiemi) {
        righe[0].insert(righe[0].end(), 4, std::string(nome));
        righe[1].insert(righe[1].end(), {"Presenze", "Attese", "Rit.Att", "Rit.Max"});
    }
    for (std::size_t numero = 1; numero <= 90; ++numero) {
        std::vector<std::string> riga{model::DueCifre(static_cast<int>(numero))};
        for (std::size_t i = 0; i < NumeroInsiemi; ++i) {
            const RitardoDieciELotto& x = ritardi.Numeri[numero][i];
            // Attese depends only on the set, so it repeats down each set's column.
            riga.insert(riga.end(), {std::to_string(x.Presenze),
                                     model::TestoDecimale(ritardi.Attese(static_cast<Insieme>(i)), 1),
                                     std::to_string(x.RitardoAttuale), std::to_string(x.RitardoMassimo)});
        }
        righe.push_back(std::move(riga));
    }
    return righe;
}

} // namespace play
