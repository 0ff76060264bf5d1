// numerario-cli estrazione: one draw of the archive, its eleven wheels in drawn order.

#include "model/Testo.h"
#include "tables/Argomenti.h"
#include "tables/ComandiStatistici.h"

#include <ostream>

namespace tables {

namespace {

constexpr std::string_view UsoEstrazione = "estrazione [DATA|P|ultima]";

constexpr Parametro ParametriEstrazione[] = {
    {"data", Genere::Posizione, "ultima", "", "la data o la posizione dell'estrazione (predefinita l'ultima)"},
};

// One record per wheel: the draw's date and index, the wheel's code and its five numbers (missing where the
// wheel was not drawn). The copy layout names the draw once, then one line per wheel.
Tabella CalcolaEstrazione(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), ParametriEstrazione);
    if (opzioni.posizionali().size() > 1) {
        throw ErroreUso("uso: numerario-cli " + std::string(UsoEstrazione));
    }
    const model::Archivio& archivio = r.archivio();
    if (archivio.NumeroEstrazioni == 0) {
        throw model::Errore("L'archivio non contiene estrazioni.");
    }
    const std::string scelta = opzioni.posizionali().empty() ? "ultima" : opzioni.posizionali()[0];
    const int d = model::Maiuscolo(scelta) == "ULTIMA" ? archivio.NumeroEstrazioni
                                                       : LeggiPosizione(archivio, scelta, "estrazione");
    const std::string& data = archivio.DateEstrazioni[static_cast<std::size_t>(d)];
    const auto& ruote = archivio.Estrazioni[static_cast<std::size_t>(d)];
    std::vector<Colonna> colonne{Colonna::Date("data"), Colonna::Interi("estrazione", 2), ColonnaRuote()};
    Numerate(colonne, 'n', 5);
    std::vector<std::vector<std::string>> copia{{"Data", data}, {"Estrazione", std::to_string(d)}};
    for (std::size_t w = 0; w < model::NumeroRuote; ++w) {
        const bool estratta = ruote[w][0] > 0;
        colonne[0].AggiungiData(data);
        colonne[1].Aggiungi(d);
        colonne[2].Aggiungi(static_cast<std::int64_t>(w));
        std::vector<std::string> testo{std::string(model::SigleRuote[w])};
        for (std::size_t p = 0; p < 5; ++p) {
            const std::int16_t n = ruote[w][p];
            colonne[3 + p].Aggiungi(estratta ? std::optional<std::int64_t>(n) : std::nullopt);
            testo.push_back(estratta ? model::DueCifre(n) : std::string());
        }
        copia.push_back(std::move(testo));
    }
    return Tabella(std::move(colonne), CopiaDi(std::move(copia)));
}

} // namespace

const ComandoStatistico ComandoEstrazione{
    "estrazione", UsoEstrazione,
    "un'estrazione dell'archivio (l'ultima, o quella di DATA o della posizione P): le undici ruote con "
    "i numeri nell'ordine di uscita",
    "21/08/2026", CalcolaEstrazione, ParametriEstrazione};

} // namespace tables
