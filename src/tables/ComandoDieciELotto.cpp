// numerario-cli diecielotto: the 10eLotto of each Lotto draw, or the delays of its numbers.

#include "play/DieciELotto.h"
#include "tables/Argomenti.h"
#include "tables/ComandiStatistici.h"

#include <array>

namespace tables {

namespace {

// Passed to RichiediPosizionali and stored in ComandoDieciELotto as the usage line.
constexpr std::string_view UsoDieciELotto = "diecielotto [--inizio P] [--fine P] [--ritardi]";

// --inizio and --fine are read by LeggiInizioEFine, and --ritardi chooses between the two tables.
constexpr Parametro ParametriDieciELotto[] = {
    {"--inizio", Genere::Posizione, "", "", "l'estrazione iniziale (predefinita la prima del 10eLotto)"},
    {"--fine", Genere::Posizione, "", "", "l'estrazione finale (predefinita l'ultima)"},
    {"--ritardi", Genere::Interruttore, "", "", "presenze e ritardi dei 90 numeri invece delle estrazioni"},
};

// One record per draw: date, draw, the 20 numbers n1..n20 ascending, oro, the Doppio Oro doppio_oro_1 and
// doppio_oro_2, the Extra e1..e15 ascending (missing where the wheels made fewer).
Tabella Estrazioni(const model::Archivio& archivio, const play::SerieDieciELotto& serie) {
    // The columns are appended in the order the loop fills them: data, estrazione, n1..n20, oro,
    // doppio_oro_1, doppio_oro_2, then e1..e15. The running index c relies on that order.
    std::vector<Colonna> colonne{Colonna::Date("data"), Colonna::Interi("estrazione", 2)};
    Numerate(colonne, 'n', play::NumeriDieciELotto);
    colonne.push_back(Colonna::Interi("oro", 1));
    colonne.push_back(Colonna::Interi("doppio_oro_1", 1));
    colonne.push_back(Colonna::Interi("doppio_oro_2", 1));
    Numerate(colonne, 'e', play::NumeriExtra);
    // Entries whose Valida flag is false produce no record at all.
    for (std::size_t i = 0; i < serie.Estrazioni.size(); ++i) {
        if (!serie.Valida[i]) {
            continue;
        }
        const play::EstrazioneDieciELotto& e = serie.Estrazioni[i];
        // serie.Estrazioni starts at draw serie.Prima. For example, with Prima 5000 the entry at i
        // 3 is draw 5003, whose date and index are written.
        const auto d = static_cast<std::size_t>(serie.Prima) + i;
        std::size_t c = 0;
        colonne[c++].AggiungiData(archivio.DateEstrazioni[d]);
        colonne[c++].Aggiungi(static_cast<std::int64_t>(d));
        // The number of e.Numeri must equal the n columns that Numerate made, or c would fall out
        // of step with the columns.
        for (const std::uint8_t n : e.Numeri) {
            colonne[c++].Aggiungi(n);
        }
        colonne[c++].Aggiungi(e.Oro());
        colonne[c++].Aggiungi(e.DoppioOro[0]);
        colonne[c++].Aggiungi(e.DoppioOro[1]);
        // Extra positions at or beyond e.NumeroExtra are left missing, so every record still fills
        // all the e columns.
        for (int x = 0; x < play::NumeriExtra; ++x) {
            colonne[c++].Aggiungi(x < e.NumeroExtra
                                      ? std::optional<std::int64_t>(e.Extra[static_cast<std::size_t>(x)])
                                      : std::nullopt);
        }
    }
    // The copy-layout text is built here, before the table is returned.
    return Tabella(std::move(colonne), CopiaDi(play::TestoSerieDieciELotto(archivio, serie)));
}

// One record per number: for the 20, the Oro, the Doppio Oro and the Extra, its presences, what chance
// gives, its current and longest delay and the day of its last presence; then how many draws.
Tabella Ritardi(const model::Archivio& archivio, const play::SerieDieciELotto& serie) {
    // The counts are taken over the series, so draws skipped as invalid take no part in them.
    const play::RitardiDieciELotto r = play::CalcolaRitardiDieciELotto(serie);
    // Position i of the suffixes is cast to play::Insieme at the Attese call, so their order must
    // match that enumeration.
    constexpr std::array<std::string_view, play::NumeroInsiemi> Suffissi{"", "_oro", "_doppio_oro", "_extra"};
    std::vector<Colonna> colonne{Colonna::Interi("numero", 1)};
    // Each set adds five columns in a fixed order, which the row loop fills through the running
    // index c.
    for (const std::string_view s : Suffissi) {
        const std::string suffisso(s);
        colonne.push_back(Colonna::Interi("presenze" + suffisso, 2));
        colonne.push_back(Colonna::Decimali("attese" + suffisso, 1));
        colonne.push_back(Colonna::Interi("ritardo" + suffisso, 2));
        colonne.push_back(Colonna::Interi("ritardo_max" + suffisso, 2));
        colonne.push_back(Colonna::Date("data_ultima" + suffisso));
    }
    // r.Numeri is indexed by the number itself, from 1 to 90.
    for (std::size_t n = 1; n <= 90; ++n) {
        std::size_t c = 0;
        colonne[c++].Aggiungi(static_cast<std::int64_t>(n));
        for (std::size_t i = 0; i < play::NumeroInsiemi; ++i) {
            const play::RitardoDieciELotto& x = r.Numeri[n][i];
            colonne[c++].Aggiungi(x.Presenze);
            // The expected count depends only on the set, so it is the same in every row.
            colonne[c++].Aggiungi(DecimaleArrotondato(r.Attese(static_cast<play::Insieme>(i)), 1));
            colonne[c++].Aggiungi(x.RitardoAttuale);
            colonne[c++].Aggiungi(x.RitardoMassimo);
            // Ultima 0 means the number was never present, so no date is written.
            if (x.Ultima == 0) {
                colonne[c++].AggiungiMancante();
            } else {
                colonne[c++].AggiungiData(archivio.DateEstrazioni[static_cast<std::size_t>(x.Ultima)]);
            }
        }
    }
    // After the text of the delays come an empty row and the count of draws.
    auto testo = play::TestoRitardiDieciELotto(r);
    testo.push_back({});
    testo.push_back({"Estrazioni", std::to_string(r.Estrazioni)});
    Tabella tabella(std::move(colonne), CopiaDi(std::move(testo)));
    // The count of draws is also attached to the table as its own figure.
    tabella.AggiungiVoce(VoceIntera("estrazioni", r.Estrazioni));
    return tabella;
}

Tabella CalcolaDieciELotto(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), ParametriDieciELotto);
    opzioni.RichiediPosizionali(0, UsoDieciELotto);
    const model::Archivio& archivio = r.archivio();
    // Reads the range; the defaults for the start and the end are applied by LeggiInizioEFine.
    const auto [inizio, fine] = LeggiInizioEFine(opzioni, archivio);
    // Only an end before the first 10eLotto draw is refused here. A start before it is passed on
    // to DieciELottoDi.
    if (fine < play::PrimaEstrazioneDieciELotto(archivio)) {
        throw ErroreUso("il 10eLotto delle estrazioni del Lotto comincia il " +
                        std::string(play::InizioDieciELotto) + ": la fine viene prima.");
    }
    const play::SerieDieciELotto serie = play::DieciELottoDi(archivio, inizio, fine);
    // --ritardi chooses the table of delays; otherwise the draws themselves are listed.
    return opzioni.presente("--ritardi") ? Ritardi(archivio, serie) : Estrazioni(archivio, serie);
}

} // namespace

// Registers the command: name, usage, description, example arguments, builder function and option
// table.
const ComandoStatistico ComandoDieciELotto{
    "diecielotto",
    UsoDieciELotto,
    "il 10eLotto di ogni estrazione del Lotto dal 28/07/2009: i 20 numeri, il Numero Oro, il Doppio Oro e "
    "i 15 Extra; con --ritardi le presenze e i ritardi dei 90 numeri fra i 20, come Oro, nel Doppio Oro e "
    "negli Extra, accanto a quanto dà il caso",
    "--inizio 01/07/2026 --fine 21/08/2026",
    CalcolaDieciELotto,
    ParametriDieciELotto};

} // namespace tables
