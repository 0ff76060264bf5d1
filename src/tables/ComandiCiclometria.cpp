// numerario-cli distanze, ciclometria and isotopi: the circle of the 90 numbers — the distances of some
// numbers, what the circle of one draw shows, and the isotopes of a range of draws.

#include "model/Ruote.h"
#include "model/Testo.h"
#include "tables/Argomenti.h"
#include "tables/ComandiStatistici.h"
#include "tools/CalcoloCiclometria.h"
#include "tools/CalcoloIsotopi.h"
#include "tools/Circolare.h"

#include <algorithm>
#include <tuple>

namespace tables {

namespace {

// The usage lines go into the command declarations below and into the usage errors; they leave out
// the program name, which the missing --ruote message puts in front as numerario-cli.
constexpr std::string_view UsoDistanze = "distanze N1 N2 …";
constexpr std::string_view UsoCiclometria = "ciclometria [--estrazione P] --ruote W[,W2]";
constexpr std::string_view UsoIsotopi = "isotopi [--inizio P] [--fine P] [--ruote W] [--coppie]";

// distanze takes its numbers as plain arguments, declared under the dashless name numeri, so any
// option given to it is unknown to Opzioni and is a usage error.
constexpr Parametro ParametriDistanze[] = {
    {"numeri", Genere::Numero, "", "", "da 2 a 10 numeri diversi"},
};
// Neither option has a Predefinito: without --estrazione CalcolaCiclometria uses NumeroEstrazioni,
// and a missing --ruote is a usage error raised there.
constexpr Parametro ParametriCiclometria[] = {
    {"--estrazione", Genere::Posizione, "", "", "l'estrazione (predefinita l'ultima)"},
    {"--ruote", Genere::Ruote, "", "", "una o due ruote (obbligatoria)"},
};
// --ruote falls back to TU, the same value CalcolaIsotopi passes to value_or; fewer than two
// chosen wheels makes it throw before the archive is read.
constexpr Parametro ParametriIsotopi[] = {
    {"--inizio", Genere::Posizione, "", "", "l'estrazione iniziale (predefinita la prima)"},
    {"--fine", Genere::Posizione, "", "", "l'estrazione finale (predefinita l'ultima)"},
    {"--ruote", Genere::Ruote, "TU", "", "le ruote, almeno due"},
    {"--coppie", Genere::Interruttore, "", "", "i conteggi per coppia di ruote accanto al caso"},
};

// One record per pair of the numbers given, in their order: the two numbers and their distance.
Tabella CalcolaDistanze(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), ParametriDistanze);
    // The plain arguments are joined with commas so that LeggiNumeri checks range and repeats once
    // over all of them: `5 34 78` becomes "5,34,78", and an argument that is itself "5,34" is
    // accepted too.
    std::string elenco;
    for (const std::string& p : opzioni.posizionali()) {
        if (!elenco.empty()) {
            elenco += ',';
        }
        elenco += p;
    }
    // With no arguments the list stays empty instead of going through LeggiNumeri, so the empty
    // case reaches VerificaNumeriDistanze and its message is the one shown.
    const std::vector<int> numeri = elenco.empty() ? std::vector<int>{} : LeggiNumeri(elenco);
    // A non-empty string from the check is the message of the error, thrown as a usage error.
    if (const std::string errore = tools::VerificaNumeriDistanze(numeri); !errore.empty()) {
        throw ErroreUso(errore);
    }
    std::vector<Colonna> colonne{Colonna::Interi("primo", 1), Colonna::Interi("secondo", 1),
                                 Colonna::Interi("distanza", 1)};
    // The records keep plain integers, while the copy rows print the two numbers in two digits
    // with DueCifre and the distance as it is.
    std::vector<std::vector<std::string>> copia{{"Primo", "Secondo", "Distanza"}};
    // One entry per pair, in the order given: for 5 34 78 the pairs 5-34, 5-78 and 34-78; per the
    // command's description the distance is the shorter way round the 90, so 5-78 (73 apart) gets
    // 17.
    for (const tools::DistanzaCoppia& d : tools::DistanzeTraNumeri(numeri)) {
        colonne[0].Aggiungi(d.A);
        colonne[1].Aggiungi(d.B);
        colonne[2].Aggiungi(d.Distanza);
        copia.push_back({model::DueCifre(d.A), model::DueCifre(d.B), std::to_string(d.Distanza)});
    }
    return Tabella(std::move(colonne), CopiaDi(std::move(copia)));
}

// One or two wheels, in the order written: the first is the circle's first colour.
std::vector<int> LeggiRuoteCerchio(const std::string& testo) {
    // Wheels are kept in the order written and repeats are not removed here; the whole list is
    // judged by VerificaRuoteCerchio only after every piece has been named.
    std::vector<int> ruote;
    for (const std::string_view pezzo : model::Dividi(testo, ',')) {
        // A negative code means the piece names no wheel, which stops the reading at that piece
        // with the list of valid codes.
        const int ruota = model::RuotaNominata(pezzo);
        if (ruota < 0) {
            throw ErroreUso("ruota del cerchio: \"" + std::string(pezzo) +
                            "\" non è una ruota (una o due sigle: BA, CA, FI, GE, MI, NA, PA, RO, TO, VE o "
                            "NZ).");
        }
        ruote.push_back(ruota);
    }
    // A non-empty message from the check becomes the usage error, so its rules on count apply to
    // the list as a whole.
    if (const std::string errore = tools::VerificaRuoteCerchio(ruote); !errore.empty()) {
        throw ErroreUso(errore);
    }
    return ruote;
}

// The lists of the circle, in the order they are printed.
std::shared_ptr<const std::vector<std::string>> EtichetteElenchi() {
    // Built once on the first call and shared by every table; the elenco column stores an index
    // into it, 0 distanza, 1 coppia, 2 gruppo, 3 figura, matching the first argument of aggiungi
    // below.
    static const auto etichette = std::make_shared<const std::vector<std::string>>(
        std::vector<std::string>{"distanza", "coppia", "gruppo", "figura"});
    return etichette;
}

// Every item of the circle's four lists, one record each: `elenco` names the list, `tipo` the kind within
// it (missing for a distance); the other columns are those of the item's list, missing elsewhere.
Tabella CalcolaCiclometria(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), ParametriCiclometria);
    // ciclometria takes no plain arguments.
    opzioni.RichiediPosizionali(0, UsoCiclometria);
    const auto testoRuote = opzioni.valore("--ruote");
    // --ruote is required; the message repeats the usage line.
    if (!testoRuote) {
        throw ErroreUso("manca l'opzione --ruote (uso: numerario-cli " + std::string(UsoCiclometria) + ").");
    }
    const std::vector<int> ruote = LeggiRuoteCerchio(*testoRuote);
    const model::Archivio& archivio = r.archivio();
    // An empty archive is a data error, not a usage one, and is caught before the position is
    // read, since the default position would then be 0.
    if (archivio.NumeroEstrazioni == 0) {
        throw model::Errore("L'archivio non contiene estrazioni.");
    }
    // Without --estrazione the last draw, NumeroEstrazioni, is used; a date picks that day's draw
    // or the last before it.
    const int d = LeggiPosizione(opzioni, "--estrazione", archivio, archivio.NumeroEstrazioni);
    const tools::Cerchio c = tools::CalcolaCerchio(archivio, d, ruote);

    // Seven columns shared by the four lists: each record fills only the columns of its own list
    // and leaves the rest missing, so every column keeps the same number of rows.
    std::vector<Colonna> colonne{Colonna::Categorie("elenco", EtichetteElenchi()),
                                 Colonna::Testi("tipo"),
                                 Colonna::Testi("numeri"),
                                 Colonna::Testi("presenti"),
                                 Colonna::Interi("distanza", 1),
                                 Colonna::Testi("lati"),
                                 Colonna::Interi("vertice", 1)};
    // One record: its list, kind, numbers, numbers present, distance, sides and vertex, each missing when
    // empty or 0.
    const auto aggiungi = [&colonne](int elenco, std::string_view tipo, std::string numeri,
                                     std::string presenti, std::optional<std::int64_t> distanza,
                                     std::string lati, int vertice) {
        // elenco is the index into EtichetteElenchi, not a text.
        colonne[0].Aggiungi(elenco);
        // Empty text is stored as missing, so a distance record, which passes {} for tipo, has no
        // tipo and no presenti.
        const auto testo = [](Colonna& colonna, std::string t) {
            if (t.empty()) {
                colonna.AggiungiMancante();
            } else {
                colonna.AggiungiTesto(std::move(t));
            }
        };
        testo(colonne[1], std::string(tipo));
        testo(colonne[2], std::move(numeri));
        testo(colonne[3], std::move(presenti));
        colonne[4].Aggiungi(distanza);
        testo(colonne[5], std::move(lati));
        // A vertex of 0 stands for none and is stored as missing; distanza is stored as given,
        // nullopt for the groups.
        colonne[6].Aggiungi(vertice > 0 ? std::optional<std::int64_t>(vertice) : std::nullopt);
    };
    // Distances carry only the pair and how far apart they are.
    for (const tools::DistanzaCoppia& p : c.Distanze) {
        aggiungi(0, {}, model::NumeriInDueCifre(std::array{p.A, p.B}), {}, p.Distanza, {}, 0);
    }
    for (const tools::CoppiaPresente& p : c.Coppie) {
        // For a pair found in the draw the distance is recomputed from its two numbers with
        // DistanzaCircolare, since CoppiaPresente is read only for its type and numbers.
        aggiungi(1, tools::NomeCoppia(p.Tipo), model::NumeriInDueCifre(std::array{p.A, p.B}), {},
                 tools::DistanzaCircolare(p.A, p.B), {}, 0);
    }
    for (const tools::GruppoPresente& g : c.Gruppi) {
        // The numbers column of a group holds the name of that group, found by indexing
        // GruppiDelTipo with g.Gruppo; presenti lists those of its numbers that came out.
        aggiungi(2, tools::NomeGruppoCerchio(g.Tipo),
                 tools::GruppiDelTipo(g.Tipo)[static_cast<std::size_t>(g.Gruppo)].Nome,
                 model::NumeriInDueCifre(g.Presenti), std::nullopt, {}, 0);
    }
    for (const tools::FiguraCiclometrica& f : c.Figure) {
        // Figures are the only records that fill every column, sides text and vertex included.
        aggiungi(3, tools::NomeFigura(f.Tipo), model::NumeriInDueCifre(f.Numeri), {}, f.Distanza,
                 tools::TestoLati(f), f.Vertice);
    }
    // The copy layout is the text TestoCerchio makes from the circle, not a print of these
    // records.
    return Tabella(std::move(colonne), CopiaDi(tools::TestoCerchio(c)));
}

// One record per isotope; with --coppie, one per pair of wheels instead. The copy layout prints both
// tables, an empty line between (only the pairs with --coppie).
Tabella CalcolaIsotopi(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), ParametriIsotopi);
    // isotopi takes no plain arguments.
    opzioni.RichiediPosizionali(0, UsoIsotopi);
    tools::ParametriIsotopi p;
    p.Ruote = LeggiRuote(opzioni.valore("--ruote").value_or("TU"));
    // Fewer than two chosen wheels are refused before the archive is read; the message comes from
    // VerificaIsotopi on the parameters filled so far, with only Ruote set.
    if (std::count(p.Ruote.begin(), p.Ruote.end(), true) < 2) {
        throw ErroreUso(tools::VerificaIsotopi(p));
    }
    const model::Archivio& archivio = r.archivio();
    // --inizio defaults to 1 and --fine to the last draw; a start after the end is a usage error.
    std::tie(p.PosizioneInizio, p.PosizioneFine) = LeggiInizioEFine(opzioni, archivio);
    const tools::RisultatoIsotopi risultato = tools::CalcolaIsotopi(archivio, p);
    // With --coppie the per-pair table replaces the isotope records, and its copy layout prints
    // only the pairs.
    if (opzioni.presente("--coppie")) {
        std::vector<Colonna> colonne{ColonnaRuote("ruota_1"), ColonnaRuote("ruota_2"),
                                     Colonna::Interi("isotopi", 4), Colonna::Decimali("attesi", 1),
                                     Colonna::Interi("estrazioni", 2)};
        for (const tools::CoppiaRuote& c : risultato.Coppie) {
            colonne[0].Aggiungi(c.Prima);
            colonne[1].Aggiungi(c.Seconda);
            colonne[2].Aggiungi(c.Isotopi);
            // The expected count is rounded to one decimal, the precision of its column.
            colonne[3].Aggiungi(DecimaleArrotondato(c.Attesi(), 1));
            colonne[4].Aggiungi(c.Estrazioni);
        }
        return Tabella(std::move(colonne), CopiaDi(tools::TestoCoppieRuote(risultato)));
    }
    std::vector<Colonna> colonne{Colonna::Date("data"), Colonna::Interi("estrazione", 2),
                                 Colonna::Interi("posizione", 1), Colonna::Interi("numero", 1),
                                 Colonna::Testi("ruote")};
    // Each column is reserved once for the number of isotopes.
    for (Colonna& c : colonne) {
        c.Riserva(risultato.Isotopi.size());
    }
    for (const tools::Isotopo& i : risultato.Isotopi) {
        // The draw position of the isotope indexes DateEstrazioni directly, the same index as the
        // estrazione column.
        colonne[0].AggiungiData(archivio.DateEstrazioni[static_cast<std::size_t>(i.Estrazione)]);
        colonne[1].Aggiungi(i.Estrazione);
        colonne[2].Aggiungi(i.Posizione);
        colonne[3].Aggiungi(i.Numero);
        // The wheels sharing the isotope go into one text of their codes.
        colonne[4].AggiungiTesto(tools::SigleDelleRuote(i.Ruote));
    }
    return Tabella(std::move(colonne), CopiaDi(tools::TestoIsotopi(archivio, risultato)));
}

} // namespace

// Each command binds its name, usage line, Italian description, an example argument line, the
// function building its table and the declared parameters.
const ComandoStatistico ComandoDistanze{
    "distanze",
    UsoDistanze,
    "la distanza ciclometrica (il tratto più corto sul cerchio dei 90, da 0 a 45) di ogni coppia dei numeri "
    "dati, da 2 a 10",
    "5 34 78",
    CalcolaDistanze,
    ParametriDistanze};

const ComandoStatistico ComandoCiclometria{
    "ciclometria",
    UsoCiclometria,
    "il cerchio di un'estrazione (l'ultima, o quella di P) su una o due ruote: le distanze, i diametrali e "
    "le "
    "coppie complementari, simmetriche e vertibili presenti, i gruppi simmetrici con almeno due numeri, le "
    "figure a uguale distanza",
    "--estrazione 19/06/2026 --ruote MI,NA",
    CalcolaCiclometria,
    ParametriCiclometria};

const ComandoStatistico ComandoIsotopi{
    "isotopi",
    UsoIsotopi,
    "i numeri usciti nella stessa posizione su due o più ruote W (predefinite TU) nella stessa estrazione; "
    "con --coppie, per ogni coppia di ruote quanti accanto a quelli che dà il caso",
    "--inizio 7000 --ruote BA,CA,NA",
    CalcolaIsotopi,
    ParametriIsotopi};

} // namespace tables
