// numerario-cli distanze, ciclometria and isotopi: the circle of the 90 numbers — the distances of some
// numbers, what the circle of one draw shows, and the isotopes of a range of draws.

#include "cli/Argomenti.h"
#include "cli/ComandiStatistici.h"
#include "model/Ruote.h"
#include "model/Testo.h"
#include "tools/CalcoloCiclometria.h"
#include "tools/CalcoloIsotopi.h"
#include "tools/Circolare.h"

#include <algorithm>

namespace cli {

namespace {

// Each usage string is also quoted in error messages, for example when --ruote is missing.
constexpr std::string_view UsoDistanze = "distanze N1 N2 …";
constexpr std::string_view UsoCiclometria = "ciclometria [--estrazione P] --ruote W[,W2]";
constexpr std::string_view UsoIsotopi = "isotopi [--inizio P] [--fine P] [--ruote W] [--coppie]";

// Two digits in the copy layout, as every table of numbers prints them.
std::string Numero(int n) {
    // Only the copy layout uses this; records keep the plain integers.
    return model::DueCifre(n);
}

// One record per pair of the numbers given, in their order: the two numbers and their distance.
Tabella CalcolaDistanze(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), {});
    // The positional arguments are joined with commas, so "5 34 78" and "5,34,78" are parsed alike
    // by LeggiNumeri.
    std::string elenco;
    for (const std::string& p : opzioni.posizionali()) {
        if (!elenco.empty()) {
            elenco += ',';
        }
        elenco += p;
    }
    // With no numbers given, the empty list goes straight to the check, which then reports the
    // count instead of a parse error.
    const std::vector<int> numeri = elenco.empty() ? std::vector<int>{} : LeggiNumeri(elenco);
    // The check rejects the list as a usage error, for example when the count falls outside the 2
    // to 10 the description states.
    if (const std::string errore = tools::VerificaNumeriDistanze(numeri); !errore.empty()) {
        throw ErroreUso(errore);
    }
    std::vector<Tabella::Riga> righe;
    std::vector<std::vector<std::string>> copia{{"Primo", "Secondo", "Distanza"}};
    for (const tools::DistanzaCoppia& d : tools::DistanzeTraNumeri(numeri)) {
        righe.push_back({std::int64_t{d.A}, std::int64_t{d.B}, std::int64_t{d.Distanza}});
        // With "5 34 78" there are three pairs. For 5 and 78 the circle gives 73 one way and 17
        // the other, so the distance is 17.
        copia.push_back({Numero(d.A), Numero(d.B), std::to_string(d.Distanza)});
    }
    return Tabella({{"Primo", Tipo::Intero}, {"Secondo", Tipo::Intero}, {"Distanza", Tipo::Intero}},
                   std::move(righe), CopiaDi(std::move(copia)));
}

// One or two wheels, in the order written: the first is the circle's first colour.
std::vector<int> LeggiRuoteCerchio(const std::string& testo) {
    std::vector<int> ruote;
    for (const std::string_view pezzo : model::Dividi(testo, ',')) {
        // Each comma-separated piece must name one wheel; a negative result means the name is
        // unknown.
        const int ruota = model::RuotaNominata(pezzo);
        if (ruota < 0) {
            throw ErroreUso(
                "ruota del cerchio: \"" + std::string(pezzo) +
                "\" non è una ruota (una o due sigle: BA, CA, FI, GE, MI, NA, PA, RO, TO, VE o NZ).");
        }
        ruote.push_back(ruota);
    }
    // The count, one or two, is checked after every name is known.
    if (const std::string errore = tools::VerificaRuoteCerchio(ruote); !errore.empty()) {
        throw ErroreUso(errore);
    }
    return ruote;
}

// Every item of the circle's four lists, one record each: `Elenco` names the list (distanza, coppia,
// gruppo, figura), `Tipo` the kind within it; the other columns are those of the item's list, empty
// elsewhere.
Tabella CalcolaCiclometria(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), {"--estrazione", "--ruote"});
    opzioni.RichiediPosizionali(0, UsoCiclometria);
    const auto testoRuote = opzioni.valore("--ruote");
    // --ruote has no default, unlike isotopi, which falls back to TU.
    if (!testoRuote) {
        throw ErroreUso("manca l'opzione --ruote (uso: numerario-cli " + std::string(UsoCiclometria) + ").");
    }
    const std::vector<int> ruote = LeggiRuoteCerchio(*testoRuote);
    const model::Archivio& archivio = r.archivio();
    // An empty archive is refused before reading --estrazione, whose default, the last draw, would
    // then not exist.
    if (archivio.NumeroEstrazioni == 0) {
        throw model::Errore("L'archivio non contiene estrazioni.");
    }
    const int d = LeggiPosizione(opzioni, "--estrazione", archivio, archivio.NumeroEstrazioni);
    const tools::Cerchio c = tools::CalcolaCerchio(archivio, d, ruote);

    // Each record has seven cells in the column order below, and vuota fills those that do not
    // belong to its list.
    const Cella vuota;
    std::vector<Tabella::Riga> righe;
    for (const tools::DistanzaCoppia& p : c.Distanze) {
        righe.push_back({std::string("distanza"), vuota, model::NumeriInDueCifre(std::array{p.A, p.B}), vuota,
                         std::int64_t{p.Distanza}, vuota, vuota});
    }
    for (const tools::CoppiaPresente& p : c.Coppie) {
        righe.push_back({std::string("coppia"), std::string(tools::NomeCoppia(p.Tipo)),
                         model::NumeriInDueCifre(std::array{p.A, p.B}), vuota,
                         std::int64_t{tools::DistanzaCircolare(p.A, p.B)}, vuota, vuota});
    }
    for (const tools::GruppoPresente& g : c.Gruppi) {
        righe.push_back({std::string("gruppo"), std::string(tools::NomeGruppoCerchio(g.Tipo)),
                         tools::GruppiDelTipo(g.Tipo)[static_cast<std::size_t>(g.Gruppo)].Nome,
                         model::NumeriInDueCifre(g.Presenti), vuota, vuota, vuota});
    }
    for (const tools::FiguraCiclometrica& f : c.Figure) {
        righe.push_back({std::string("figura"), std::string(tools::NomeFigura(f.Tipo)),
                         model::NumeriInDueCifre(f.Numeri), vuota, std::int64_t{f.Distanza},
                         tools::TestoLati(f), f.Vertice > 0 ? Cella(std::int64_t{f.Vertice}) : vuota});
    }
    return Tabella({{"Elenco", Tipo::Testo},
                    {"Tipo", Tipo::Testo},
                    {"Numeri", Tipo::Testo},
                    {"Presenti", Tipo::Testo},
                    {"Distanza", Tipo::Intero},
                    {"Lati", Tipo::Testo},
                    {"Vertice", Tipo::Intero}},
                   std::move(righe), CopiaDi(tools::TestoCerchio(c)));
}

// One record per isotope; with --coppie, one per pair of wheels instead. The copy layout prints both
// tables, an empty line between (only the pairs with --coppie).
Tabella CalcolaIsotopi(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), {"--inizio", "--fine", "--ruote"}, {"--coppie"});
    opzioni.RichiediPosizionali(0, UsoIsotopi);
    tools::ParametriIsotopi p;
    // With no --ruote, every wheel (TU) is used.
    p.Ruote = LeggiRuote(opzioni.valore("--ruote").value_or("TU"));
    // Fewer than two wheels is a usage error, raised before the archive is read; its message is
    // the one VerificaIsotopi gives for these parameters.
    if (std::count(p.Ruote.begin(), p.Ruote.end(), true) < 2) {
        throw ErroreUso(tools::VerificaIsotopi(p));
    }
    const model::Archivio& archivio = r.archivio();
    std::tie(p.PosizioneInizio, p.PosizioneFine) = LeggiInizioEFine(opzioni, archivio);
    const tools::RisultatoIsotopi risultato = tools::CalcolaIsotopi(archivio, p);
    auto testo = tools::TestoIsotopi(archivio, risultato);
    std::vector<Tabella::Riga> righe;
    if (opzioni.presente("--coppie")) {
        // The text holds the isotopes table, an empty line, then the pairs table. With --coppie
        // everything up to and including that empty line is erased, leaving only the pairs.
        testo.erase(testo.begin(), std::find(testo.begin(), testo.end(), std::vector<std::string>{}) + 1);
        for (const tools::CoppiaRuote& c : risultato.Coppie) {
            righe.push_back({tools::NomeCoppiaRuote(c), std::int64_t{c.Isotopi},
                             DecimaleArrotondato(c.Attesi(), 1), std::int64_t{c.Estrazioni}});
        }
        return Tabella({{"Ruote", Tipo::Testo},
                        {"Isotopi", Tipo::Intero},
                        {"Attesi", Tipo::Decimale},
                        {"Estrazioni", Tipo::Intero}},
                       std::move(righe), CopiaDi(std::move(testo)));
    }
    for (const tools::Isotopo& i : risultato.Isotopi) {
        // One record per isotope: the date of its draw, the draw index, the place, the number and
        // its wheels.
        righe.push_back({CellaData(archivio.DateEstrazioni[static_cast<std::size_t>(i.Estrazione)]),
                         std::int64_t{i.Estrazione}, std::int64_t{i.Posizione}, std::int64_t{i.Numero},
                         tools::SigleDelleRuote(i.Ruote)});
    }
    return Tabella({{"Data", Tipo::Data},
                    {"Estrazione", Tipo::Intero},
                    {"Posizione", Tipo::Intero},
                    {"Numero", Tipo::Intero},
                    {"Ruote", Tipo::Testo}},
                   std::move(righe), CopiaDi(std::move(testo)));
}

} // namespace

// Each command is registered with its name, usage, description, an example of arguments and the
// function that builds its table.
const ComandoStatistico ComandoDistanze{
    "distanze", UsoDistanze,
    "la distanza ciclometrica (il tratto più corto sul cerchio dei 90, da 0 a 45) di ogni coppia dei numeri "
    "dati, da 2 a 10",
    "5 34 78", CalcolaDistanze};

const ComandoStatistico ComandoCiclometria{
    "ciclometria", UsoCiclometria,
    "il cerchio di un'estrazione (l'ultima, o quella di P) su una o due ruote: le distanze, i diametrali e "
    "le "
    "coppie complementari, simmetriche e vertibili presenti, i gruppi simmetrici con almeno due numeri, le "
    "figure a uguale distanza",
    "--estrazione 19/06/2026 --ruote MI,NA", CalcolaCiclometria};

const ComandoStatistico ComandoIsotopi{
    "isotopi", UsoIsotopi,
    "i numeri usciti nella stessa posizione su due o più ruote W (predefinite TU) nella stessa estrazione; "
    "con --coppie, per ogni coppia di ruote quanti accanto a quelli che dà il caso",
    "--inizio 7000 --ruote BA,CA,NA", CalcolaIsotopi};

} // namespace cli
