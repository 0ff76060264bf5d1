/*
 * Reads and writes the TAB-separated bets file. LeggiTestoGiocate walks the lines, skipping
 * comments and blank lines. It takes the first remaining line as the header, which
 * LeggiIntestazione turns into a Colonne map of where each optional column stands. Every later
 * line goes through LeggiRiga. The Gioco cell makes it build either a Lotto Giocata or a
 * GiocataDieciELotto, using small Leggi* helpers that throw ErroreGiocata. Those errors are
 * rethrown as storage::ErroreFormatoFile carrying the line number. TestoFileGiocate writes the
 * reverse form, choosing which optional column groups to emit. ScriviFileGiocate puts that text in
 * place through storage::FileProvvisorio.
 */
#include "play/FileGiocate.h"

#include "model/Date.h"
#include "model/Testo.h"
#include "play/GiocateSalvate.h"
#include "storage/DescrizioneErrori.h"
#include "storage/ErroriArchivio.h"
#include "storage/FileEstrazioni.h"
#include "storage/FileProvvisorio.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace play {

namespace {

// Every header must begin with these seven, in this order, compared without case after trimming.
constexpr std::array<std::string_view, 7> Intestazione{"Numeri", "Ruote",    "Estratto", "Ambo",
                                                       "Terno",  "Quaterna", "Cinquina"};
// The columns a header may add after Cinquina, in any order.
enum Facoltativa {
    Dal,
    Colpi,
    FinoAllaVincita,
    Determinato,
    Posizione,
    Ambetto,
    Gioco,
    Puntata,
    Oro,
    DoppioOro,
    Extra,
    NumeroFacoltative
};
constexpr std::array<std::string_view, NumeroFacoltative> Facoltative{
    "Dal",     "Colpi", "FinoAllaVincita", "Determinato", "Posizione", "Ambetto", "Gioco",
    "Puntata", "Oro",   "DoppioOro",       "Extra"};
// What a cell past the end of the line, or an optional column missing from the header, reads as.
constexpr std::string_view Assente = "";

// Trims only spaces and CR, so CRLF lines lose their CR; tabs stay because they separate the
// fields.
std::string_view SenzaSpazi(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

bool UgualiSenzaMaiuscole(std::string_view a, std::string_view b) {
    // Casting to unsigned char keeps std::tolower defined for bytes above 127, such as UTF-8 text;
    // only ASCII letters fold.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The columns of a header: how many, and where each optional one stands (0 when it is not there).
struct Colonne {
    // Later rows may have fewer fields than this but not more.
    std::size_t numero = Intestazione.size();
    // Zero can mean "absent" because position 0 is always Numeri and optional columns start at
    // position 7.
    std::array<std::size_t, NumeroFacoltative> facoltative{};
};

// The columns the header names; empty when it does not start with the seven fixed ones. Throws
// ErroreGiocata on a column after them that is unknown or repeated.
std::optional<Colonne> LeggiIntestazione(const std::vector<std::string_view>& campi) {
    // Too few fields, or a mismatch among the first seven, means this is not a header; the caller
    // reports it.
    if (campi.size() < Intestazione.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < Intestazione.size(); ++i) {
        if (!UgualiSenzaMaiuscole(SenzaSpazi(campi[i]), Intestazione[i])) {
            return std::nullopt;
        }
    }
    Colonne colonne;
    colonne.numero = campi.size();
    for (std::size_t i = Intestazione.size(); i < campi.size(); ++i) {
        const std::string_view nome = SenzaSpazi(campi[i]);
        const auto f = std::find_if(Facoltative.begin(), Facoltative.end(),
                                    [nome](std::string_view c) { return UgualiSenzaMaiuscole(nome, c); });
        if (f == Facoltative.end()) {
            throw ErroreGiocata("la colonna \"" + Citato(nome) +
                                "\" non è prevista: dopo Cinquina si possono aggiungere Dal, Colpi, "
                                "FinoAllaVincita, Determinato, Posizione, Ambetto, Gioco, Puntata, Oro, "
                                "DoppioOro ed Extra.");
        }
        // The slot is the position of the matched name in Facoltative.
        std::size_t& posto = colonne.facoltative[static_cast<std::size_t>(f - Facoltative.begin())];
        // A non-zero slot means the name was already seen, since a real optional position is never
        // 0.
        if (posto != 0) {
            throw ErroreGiocata("la colonna " + std::string(*f) + " compare due volte.");
        }
        posto = i;
    }
    return colonne;
}

// An empty cell gives no value, so the reader's own choice applies; a given date is rewritten
// through TestoData into one stored form.
std::optional<std::string> LeggiDal(std::string_view testo) {
    if (testo.empty()) {
        return std::nullopt;
    }
    const auto data = model::LeggiData(model::DataDaIso(testo));
    if (!data) {
        throw ErroreGiocata("il giorno di inizio \"" + Citato(testo) +
                            "\" non è una data GG/MM/AAAA o AAAA-MM-GG.");
    }
    return model::TestoData(*data);
}

// from_chars must consume the whole cell, so "12x" is refused, and "0" or a value above
// MassimoColpi fail the range check.
std::optional<int> LeggiColpi(std::string_view testo) {
    if (testo.empty()) {
        return std::nullopt;
    }
    int colpi = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), colpi);
    if (errore != std::errc{} || fine != testo.data() + testo.size() || colpi < 1 || colpi > MassimoColpi) {
        throw ErroreGiocata("i colpi \"" + Citato(testo) + "\" non sono un numero da 1 a " +
                            std::to_string(MassimoColpi) + ".");
    }
    return colpi;
}

std::optional<bool> LeggiFinoAllaVincita(std::string_view testo) {
    if (testo.empty()) {
        return std::nullopt;
    }
    // Only the exact texts "0" and "1"; "true" or " 1" (already trimmed) are judged as written.
    if (testo != "0" && testo != "1") {
        throw ErroreGiocata("FinoAllaVincita vale 1 (la giocata si ferma alla prima vincita) o 0, non \"" +
                            Citato(testo) + "\".");
    }
    return testo == "1";
}

// An option of a 10eLotto bet: 1 when played, 0 or empty when not.
bool LeggiOpzione(std::string_view testo, std::string_view nome) {
    // Unlike FinoAllaVincita, an empty cell here is a plain false rather than "not said".
    if (!testo.empty() && testo != "0" && testo != "1") {
        throw ErroreGiocata(std::string(nome) + " vale 1 (opzione giocata) o 0, non \"" + Citato(testo) +
                            "\".");
    }
    return testo == "1";
}

// True for a 10eLotto bet, false for a Lotto one.
bool LeggiGioco(std::string_view testo) {
    // A missing or empty Gioco cell means Lotto, so files without the column read as Lotto bets.
    if (testo.empty() || UgualiSenzaMaiuscole(testo, "Lotto")) {
        return false;
    }
    if (UgualiSenzaMaiuscole(testo, "10eLotto")) {
        return true;
    }
    throw ErroreGiocata("il gioco \"" + Citato(testo) + "\" non è Lotto né 10eLotto.");
}

// A stake of "0" counts as no stake, so a 10eLotto line may carry zeros in the Lotto stake
// columns.
bool Vuoto(std::string_view testo) {
    return testo.empty() || testo == "0";
}

GiocataDelFile LeggiRiga(const std::vector<std::string_view>& campi, const Colonne& colonne) {
    // More fields than the header names is refused; fewer is fine, as missing trailing cells read
    // as empty.
    if (campi.size() > colonne.numero) {
        throw ErroreGiocata("ci sono " + std::to_string(campi.size()) +
                            " campi separati da TAB, al massimo " + std::to_string(colonne.numero) + ".");
    }
    const auto campo = [&campi](std::size_t i) { return i < campi.size() ? SenzaSpazi(campi[i]) : Assente; };
    // A column that is not there reads as an empty cell: index 0 holds the numbers, never one of these.
    const auto facoltativa = [&](Facoltativa f) {
        const std::size_t i = colonne.facoltative[f];
        return i == 0 ? Assente : campo(i);
    };
    GiocataDelFile riga;
    if (LeggiGioco(facoltativa(Gioco))) {
        GiocataDieciELotto d;
        d.Numeri = LeggiNumeriGiocata(campo(0));
        // The Ruote cell must be truly empty (a "0" there is refused), while the stake cells 2..6
        // may also be "0".
        bool lotto = !campo(1).empty();
        for (std::size_t i = 2; i < Intestazione.size(); ++i) {
            lotto = lotto || !Vuoto(campo(i));
        }
        if (lotto || !Vuoto(facoltativa(Determinato)) || !Vuoto(facoltativa(Ambetto))) {
            throw ErroreGiocata("una giocata 10eLotto non ha ruote né puntate del Lotto: la sua puntata va "
                                "nella colonna Puntata.");
        }
        d.Puntata = LeggiPuntata(facoltativa(Puntata), "10eLotto");
        d.Oro = LeggiOpzione(facoltativa(Oro), "Oro");
        d.DoppioOro = LeggiOpzione(facoltativa(DoppioOro), "DoppioOro");
        d.Extra = LeggiOpzione(facoltativa(Extra), "Extra");
        ControllaGiocataDieciELotto(d);
        riga.DieciELotto = std::move(d);
    } else {
        // A Lotto line needs at least its numbers and wheels fields.
        if (campi.size() < 2) {
            throw ErroreGiocata("mancano le ruote e le puntate (i campi vanno separati da TAB).");
        }
        if (!Vuoto(facoltativa(Puntata)) || !Vuoto(facoltativa(Oro)) || !Vuoto(facoltativa(DoppioOro)) ||
            !Vuoto(facoltativa(Extra))) {
            throw ErroreGiocata(
                "Puntata, Oro, DoppioOro ed Extra valgono solo per il 10eLotto (colonna Gioco).");
        }
        Giocata& g = riga.giocata;
        g.Numeri = LeggiNumeriGiocata(campo(0));
        g.Ruote = LeggiRuoteGiocata(campo(1));
        // Sorte k reads column k+1: the first, Estratto, is column 2, right after Numeri and
        // Ruote.
        for (int k = 1; k <= NumeroSorti; ++k) {
            g.Puntate[static_cast<std::size_t>(k - 1)] =
                LeggiPuntata(campo(static_cast<std::size_t>(k) + 1), k);
        }
        g.Determinato = LeggiPuntata(facoltativa(Determinato), SorteDeterminato);
        g.Posizione = LeggiPosizioneDeterminato(facoltativa(Posizione));
        g.Ambetto = LeggiPuntata(facoltativa(Ambetto), SorteAmbetto);
        ControllaGiocata(g);
    }
    // The draw columns are read for both kinds of bet, after the bet itself has been checked.
    riga.Dal = LeggiDal(facoltativa(Dal));
    riga.Colpi = LeggiColpi(facoltativa(Colpi));
    riga.FinoAllaVincita = LeggiFinoAllaVincita(facoltativa(FinoAllaVincita));
    // An explicit 0 is accepted for a 10eLotto bet; only 1 is refused.
    if (riga.DieciELotto && riga.FinoAllaVincita.value_or(false)) {
        // Its wins are known only where the user's prize table says them.
        throw ErroreGiocata(
            "FinoAllaVincita non vale per il 10eLotto: una sua giocata si gioca per i suoi colpi.");
    }
    return riga;
}

} // namespace

std::vector<GiocataDelFile> LeggiTestoGiocate(std::string_view testo) {
    if (testo.find('\0') != std::string_view::npos) {
        throw storage::ErroreFormatoFile(0, "non è un file di testo (UTF-8).");
    }
    testo = storage::SenzaSegnoDiOrdine(testo);
    std::vector<GiocataDelFile> giocate;
    std::optional<Colonne> colonne;
    int numeroRiga = 0;
    // Every line is counted, comments and blanks included, so error numbers match the file's own
    // lines.
    for (const std::string_view riga : model::Dividi(testo, '\n')) {
        ++numeroRiga;
        // A comment needs "#" as its very first character, so " #x" is not one. A blank line is
        // one holding only spaces, CR and tabs.
        if (riga.substr(0, 1) == "#" || SenzaSpazi(riga).find_first_not_of('\t') == std::string_view::npos) {
            continue;
        }
        const auto campi = model::Dividi(SenzaSpazi(riga), '\t');
        try {
            // The first non-comment line must be the header; data rows before it are impossible.
            if (!colonne) {
                colonne = LeggiIntestazione(campi);
                if (!colonne) {
                    throw ErroreGiocata(
                        "manca l'intestazione Numeri, Ruote, Estratto, Ambo, Terno, Quaterna, "
                        "Cinquina (separate da TAB).");
                }
                continue;
            }
            giocate.push_back(LeggiRiga(campi, *colonne));
        } catch (const ErroreGiocata& e) {
            // The per-line message is kept and tied to the current line number.
            throw storage::ErroreFormatoFile(numeroRiga, e.what());
        }
    }
    // A file of only comments or blank lines gets here too.
    if (!colonne) {
        throw storage::ErroreFormatoFile(0, "il file è vuoto: manca l'intestazione Numeri, Ruote, Estratto, "
                                            "Ambo, Terno, Quaterna, Cinquina.");
    }
    return giocate;
}

std::vector<GiocataDelFile> LeggiFileGiocate(const std::filesystem::path& file) {
    std::error_code errore;
    // The error_code overload keeps a failed check from throwing; the read below then reports the
    // problem.
    if (std::filesystem::is_directory(file, errore)) {
        throw storage::ErroreFormatoFile(0, "il percorso " + file.string() + " è una cartella, non un file.");
    }
    // The size limit is applied while reading; the message quotes it in MB, 16 for the current
    // limit.
    return LeggiTestoGiocate(storage::LeggiFileFinoA(
        file, DimensioneMassimaFileGiocate,
        "il file " + file.string() + " è più grande di " +
            std::to_string(DimensioneMassimaFileGiocate / (1024 * 1024)) + " MB: non è un file di giocate."));
}

std::string TestoFileGiocate(const std::vector<GiocataDelFile>& giocate) {
    const auto alcuna = [&giocate](auto&& condizione) {
        return std::any_of(giocate.begin(), giocate.end(), condizione);
    };
    // Each group of optional columns is written when any one bet needs it; the others then get
    // empty cells.
    const bool durata = alcuna([](const GiocataDelFile& g) { return g.Dal || g.Colpi || g.FinoAllaVincita; });
    const bool altreSorti =
        alcuna([](const GiocataDelFile& g) { return g.giocata.Determinato > 0 || g.giocata.Ambetto > 0; });
    const bool dieciELotto = alcuna([](const GiocataDelFile& g) { return g.DieciELotto.has_value(); });
    // The groups of optional columns written, in their order.
    std::vector<Facoltativa> scritte;
    if (durata) {
        scritte.insert(scritte.end(), {Dal, Colpi, FinoAllaVincita});
    }
    if (altreSorti) {
        scritte.insert(scritte.end(), {Determinato, Posizione, Ambetto});
    }
    if (dieciELotto) {
        scritte.insert(scritte.end(), {Gioco, Puntata, Oro, DoppioOro, Extra});
    }
    std::string testo;
    for (std::size_t i = 0; i < Intestazione.size(); ++i) {
        if (i > 0) {
            testo += '\t';
        }
        testo += Intestazione[i];
    }
    for (const Facoltativa f : scritte) {
        testo += '\t';
        testo += Facoltative[f];
    }
    testo += '\n';
    // Turns a bool option into the "1"/"0" the reader expects.
    const auto uno = [](bool si) { return si ? "1" : "0"; };
    for (const GiocataDelFile& riga : giocate) {
        const Giocata& g = riga.giocata;
        const GiocataDieciELotto* d = riga.DieciELotto ? &*riga.DieciELotto : nullptr;
        if (d != nullptr) {
            // The numbers, then an empty Ruote cell and NumeroSorti empty stake cells, so the
            // field count matches a Lotto line.
            testo += TestoNumeri(d->Numeri) + '\t';
            testo += std::string(NumeroSorti, '\t');
        } else {
            testo += TestoNumeri(g.Numeri) + '\t' + TestoRuote(g.Ruote);
            for (const std::int64_t puntata : g.Puntate) {
                testo += '\t' + TestoPuntata(puntata);
            }
        }
        for (const Facoltativa f : scritte) {
            testo += '\t';
            switch (f) {
            case Dal:
                // An absent value becomes an empty cell, which the reader turns back into no
                // value.
                testo += riga.Dal.value_or("");
                break;
            case Colpi:
                testo += riga.Colpi ? std::to_string(*riga.Colpi) : std::string();
                break;
            case FinoAllaVincita:
                testo += riga.FinoAllaVincita ? uno(*riga.FinoAllaVincita) : "";
                break;
            case Determinato:
                // A 10eLotto line leaves the Lotto-only stakes empty, as the reader refuses
                // non-zero ones there.
                testo += d != nullptr ? "" : TestoPuntata(g.Determinato);
                break;
            case Posizione:
                // A position of 0 is written as an empty cell.
                testo += g.Posizione > 0 ? std::to_string(g.Posizione) : std::string();
                break;
            case Ambetto:
                testo += d != nullptr ? "" : TestoPuntata(g.Ambetto);
                break;
            case Gioco:
                // Once the group is present, every line names its game, Lotto ones included.
                testo += d != nullptr ? "10eLotto" : "Lotto";
                break;
            case Puntata:
                testo += d != nullptr ? TestoPuntata(d->Puntata) : "";
                break;
            case Oro:
                testo += d != nullptr ? uno(d->Oro) : "";
                break;
            case DoppioOro:
                testo += d != nullptr ? uno(d->DoppioOro) : "";
                break;
            case Extra:
                testo += d != nullptr ? uno(d->Extra) : "";
                break;
            // Never in scritte; listed only so the switch covers every enumerator.
            case NumeroFacoltative:
                break;
            }
        }
        testo += '\n';
    }
    return testo;
}

void ScriviFileGiocate(const std::filesystem::path& file, const std::vector<GiocataDelFile>& giocate,
                       const std::filesystem::path& registro) {
    try {
        // The text goes to a provisional file first and replaces `file` only at Sostituisci.
        storage::FileProvvisorio provvisorio(file, registro);
        provvisorio.Scrivi(TestoFileGiocate(giocate));
        provvisorio.Sostituisci();
    } catch (const std::filesystem::filesystem_error& e) {
        throw storage::ErroreScrittura("Impossibile salvare le giocate nel file " + file.string() + ": " +
                                       storage::DescriviErroreSistema(e.code()) + ".");
    }
}

} // namespace play
