// numerario-cli diecielotto: the 10eLotto of each Lotto draw, or the delays of its numbers.

#include "cli/Argomenti.h"
#include "cli/ComandiStatistici.h"
#include "play/DieciELotto.h"

#include <memory>

namespace cli {

namespace {

// The usage text, checked against the positional arguments and shown in the command list.
constexpr std::string_view UsoDieciELotto = "diecielotto [--inizio P] [--fine P] [--ritardi]";

// One record per draw: date, draw, the 20 numbers N1..N20 ascending, Oro, the Doppio Oro DoppioOro1 and
// DoppioOro2, the Extra E1..E15 ascending (empty where the wheels made fewer).
Tabella Estrazioni(const model::Archivio& archivio, std::shared_ptr<const play::SerieDieciELotto> serie) {
    // Columns are added in the same order that the row reader fills the cells: numbers, Oro, the
    // two Doppio Oro, then the Extra.
    std::vector<Colonna> colonne{{"Data", Tipo::Data}, {"Estrazione", Tipo::Intero}};
    // Built by appending: GCC 12 warns wrongly on a literal joined to a number's text.
    const auto numerate = [&colonne](char lettera, int quante) {
        // ('E', 15) appends E1 through E15.
        for (int i = 1; i <= quante; ++i) {
            std::string nome(1, lettera);
            nome += std::to_string(i);
            colonne.push_back({std::move(nome), Tipo::Intero});
        }
    };
    numerate('N', play::NumeriDieciELotto);
    colonne.insert(colonne.end(),
                   {{"Oro", Tipo::Intero}, {"DoppioOro1", Tipo::Intero}, {"DoppioOro2", Tipo::Intero}});
    numerate('E', play::NumeriExtra);
    // The draws that make a 10eLotto, by their place in the series.
    auto valide = std::make_shared<std::vector<std::size_t>>();
    // Only draws marked valid become records; record k maps back to its place in the series
    // through valide.
    for (std::size_t i = 0; i < serie->Estrazioni.size(); ++i) {
        if (serie->Valida[i]) {
            valide->push_back(i);
        }
    }
    return Tabella(
        std::move(colonne), valide->size(),
        [&archivio, serie, valide](std::size_t k, Tabella::Riga& riga) {
            const std::size_t i = (*valide)[k];
            const play::EstrazioneDieciELotto& e = serie->Estrazioni[i];
            // The place in the series plus Prima gives the archive position: Prima 5000 and i 3
            // give draw 5003, used for both the date and the Estrazione cell.
            const auto d = static_cast<std::size_t>(serie->Prima) + i;
            riga = {CellaData(archivio.DateEstrazioni[d]), static_cast<std::int64_t>(d)};
            for (const std::uint8_t n : e.Numeri) {
                riga.emplace_back(std::int64_t{n});
            }
            riga.insert(riga.end(),
                        {std::int64_t{e.Oro()}, std::int64_t{e.DoppioOro[0]}, std::int64_t{e.DoppioOro[1]}});
            // There are always NumeriExtra cells; with NumeroExtra 12, cells E13 to E15 are left
            // empty.
            for (int x = 0; x < play::NumeriExtra; ++x) {
                riga.push_back(CellaIntero(
                    x < e.NumeroExtra ? std::optional<std::int64_t>(e.Extra[static_cast<std::size_t>(x)])
                                      : std::nullopt));
            }
        },
        [&archivio, serie](std::ostream& out) {
            // The copy text is built only when the tsv layout is written, from the whole series.
            StampaTabella(out, play::TestoSerieDieciELotto(archivio, *serie));
        });
}

// One record per number: for the 20, the Oro, the Doppio Oro and the Extra, its presences, what chance
// gives, its current and longest delay and its last draw; then how many draws.
Tabella Ritardi(const model::Archivio& archivio, const play::SerieDieciELotto& serie) {
    const play::RitardiDieciELotto r = play::CalcolaRitardiDieciELotto(serie);
    // Index i of this array is the play::Insieme value cast below. The first suffix is empty, so
    // the 20 drawn numbers get plain names such as "Presenze".
    constexpr std::array<std::string_view, play::NumeroInsiemi> Suffissi{"", "Oro", "DoppioOro", "Extra"};
    std::vector<Colonna> colonne{{"Numero", Tipo::Intero}};
    for (const std::string_view s : Suffissi) {
        const std::string suffisso(s);
        colonne.insert(colonne.end(), {{"Presenze" + suffisso, Tipo::Intero},
                                       {"Attese" + suffisso, Tipo::Decimale},
                                       {"RitardoAttuale" + suffisso, Tipo::Intero},
                                       {"RitardoMassimo" + suffisso, Tipo::Intero},
                                       {"Ultima" + suffisso, Tipo::Data}});
    }
    std::vector<Tabella::Riga> righe;
    // r.Numeri is indexed by the number itself, 1 to 90, so index 0 is not read here.
    for (std::size_t n = 1; n <= 90; ++n) {
        Tabella::Riga riga{static_cast<std::int64_t>(n)};
        for (std::size_t i = 0; i < play::NumeroInsiemi; ++i) {
            const play::RitardoDieciELotto& x = r.Numeri[n][i];
            riga.insert(
                riga.end(),
                {std::int64_t{x.Presenze}, DecimaleArrotondato(r.Attese(static_cast<play::Insieme>(i)), 1),
                 std::int64_t{x.RitardoAttuale}, std::int64_t{x.RitardoMassimo},
                 x.Ultima == 0 ? Cella{}
                               : CellaData(archivio.DateEstrazioni[static_cast<std::size_t>(x.Ultima)])});
        }
        righe.push_back(std::move(riga));
    }
    auto testo = play::TestoRitardiDieciELotto(r);
    // An empty row separates the delay table from the line with the count of draws.
    testo.push_back({});
    testo.push_back({"Estrazioni", std::to_string(r.Estrazioni)});
    Tabella tabella(std::move(colonne), std::move(righe), CopiaDi(std::move(testo)));
    // The same count is also given as a summary figure for csv and json readers.
    tabella.Riepilogo = {{"Estrazioni", std::int64_t{r.Estrazioni}}};
    return tabella;
}

Tabella CalcolaDieciELotto(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), {"--inizio", "--fine"}, {"--ritardi"});
    opzioni.RichiediPosizionali(0, UsoDieciELotto);
    const model::Archivio& archivio = r.archivio();
    const auto [inizio, fine] = LeggiInizioEFine(opzioni, archivio);
    // Only a range that ends before the first 10eLotto draw is refused; one that starts earlier
    // but ends later is accepted.
    if (fine < play::PrimaEstrazioneDieciELotto(archivio)) {
        throw ErroreUso("il 10eLotto delle estrazioni del Lotto comincia il " +
                        std::string(play::InizioDieciELotto) + ": la fine viene prima.");
    }
    // The series is shared because the callbacks of Estrazioni keep it; Ritardi uses it only
    // during the call.
    auto serie = std::make_shared<const play::SerieDieciELotto>(play::DieciELottoDi(archivio, inizio, fine));
    return opzioni.presente("--ritardi") ? Ritardi(archivio, *serie) : Estrazioni(archivio, std::move(serie));
}

} // namespace

// Registers the command; --ritardi switches between the per-draw records and the per-number
// delays.
const ComandoStatistico ComandoDieciELotto{
    "diecielotto", UsoDieciELotto,
    "il 10eLotto di ogni estrazione del Lotto dal 28/07/2009: i 20 numeri, il Numero Oro, il Doppio Oro e "
    "i 15 Extra; con --ritardi le presenze e i ritardi dei 90 numeri fra i 20, come Oro, nel Doppio Oro e "
    "negli Extra, accanto a quanto dà il caso",
    "--inizio 01/07/2026 --fine 21/08/2026", CalcolaDieciELotto};

} // namespace cli
