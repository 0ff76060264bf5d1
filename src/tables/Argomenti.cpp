/*
 * Parses the command line of numerario-cli. Opzioni splits the arguments into positionals, options
 * that take a value, and switches. The Leggi helpers then turn those texts into checked integers,
 * archive positions, ranges, number lists and wheel sets, and throw ErroreUso naming the text at
 * fault. A position may be written as a draw number or as a date, which is resolved against the
 * archive's draw dates. StampaTabella writes rows as tab-separated lines.
 */
#include "tables/Argomenti.h"

#include "model/Date.h"
#include "model/Ruote.h"
#include "model/Testo.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <ostream>

namespace tables {

// Walks the arguments once, left to right. After "--", and for any text not starting with "--" (a
// single "-x" included), the argument is positional. A value comes after "=" in the same argument
// or as the next argument, which is then consumed even if it starts with "--". A repeated value
// option keeps its last value. Example: {"--fine=20", "--inizio", "5", "x"} gives fine "20",
// inizio "5" and the positional "x".
Opzioni::Opzioni(const std::vector<std::string>& argomenti, const std::set<std::string>& conValore,
                 const std::set<std::string>& interruttori) {
    bool soloPosizionali = false;
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        std::string a = argomenti[i];
        if (a.find('\0') != std::string::npos) {
            // No command line can hold one: it comes from a script, and would cut a file's name short.
            throw ErroreUso("\"" + a.substr(0, a.find('\0')) + "…\" contiene il carattere NUL.");
        }
        if (soloPosizionali || a.rfind("--", 0) != 0) {
            posizionali_.push_back(a);
            continue;
        }
        if (a == "--") {
            soloPosizionali = true;
            continue;
        }
        std::optional<std::string> valore;
        // The split is at the first "=" only: "--nome=a=b" gives the value "a=b", and "--nome="
        // gives an empty value that still counts as given.
        if (const auto uguale = a.find('='); uguale != std::string::npos) {
            valore = a.substr(uguale + 1);
            a.resize(uguale);
        }
        if (conValore.count(a) > 0) {
            if (!valore && i + 1 >= argomenti.size()) {
                throw ErroreUso("manca il valore dell'opzione " + a + ".");
            }
            valori_[a] = valore ? *valore : argomenti[++i];
        } else if (interruttori.count(a) > 0 && valore) {
            throw ErroreUso("l'opzione " + a + " non prende un valore.");
        } else if (interruttori.count(a) > 0) {
            interruttori_.insert(a);
        } else {
            throw ErroreUso("opzione sconosciuta: " + a + ".");
        }
    }
}

namespace {

// Collects the names of the parameters written as options ("--" in front). `interruttori` picks
// the switches, or, when false, every other kind, which then takes a value.
std::set<std::string> Nomi(std::span<const Parametro> parametri, bool interruttori) {
    std::set<std::string> nomi;
    for (const Parametro& p : parametri) {
        if (p.Nome.starts_with("--") && (p.genere == Genere::Interruttore) == interruttori) {
            nomi.emplace(p.Nome);
        }
    }
    return nomi;
}

} // namespace

Opzioni::Opzioni(const std::vector<std::string>& argomenti, std::span<const Parametro> parametri)
    : Opzioni(argomenti, Nomi(parametri, false), Nomi(parametri, true)) {}

std::optional<std::string> Opzioni::valore(const std::string& nome) const {
    const auto it = valori_.find(nome);
    if (it == valori_.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Exactly `quanti` positionals are required, neither fewer nor more; the message is the usage
// line.
void Opzioni::RichiediPosizionali(std::size_t quanti, std::string_view uso) const {
    if (posizionali_.size() != quanti) {
        throw ErroreUso("uso: numerario-cli " + std::string(uso));
    }
}

// from_chars must consume the whole text, so "", " 12", "+12" and "12a" fail. "-3" parses and is
// then refused by the range check, and an overflow (result_out_of_range) is refused like any other
// bad text.
int LeggiIntero(const std::string& testo, int minimo, int massimo, const std::string& nome) {
    int valore = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    if (errore != std::errc{} || fine != testo.data() + testo.size() || valore < minimo || valore > massimo) {
        throw ErroreUso(nome + ": \"" + testo + "\" non è un numero fra " + std::to_string(minimo) + " e " +
                        std::to_string(massimo) + ".");
    }
    return valore;
}

// Unlike LeggiIntero, a number too large for unsigned long long is not refused:
// "99999999999999999999" is read as the largest size_t. Zero, a sign or trailing text is refused.
std::size_t LeggiPrimi(const std::string& testo) {
    unsigned long long valore = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    if (testo.empty() || errore == std::errc::invalid_argument || fine != testo.data() + testo.size() ||
        (errore == std::errc{} && valore == 0)) {
        throw ErroreUso("primi: \"" + testo + "\" non è un numero intero maggiore di zero.");
    }
    return errore == std::errc::result_out_of_range ? static_cast<std::size_t>(-1)
                                                    : static_cast<std::size_t>(valore);
}

namespace {

// A text written as a date (GG/MM/AAAA or AAAA-MM-GG), not as a position.
bool ScrittaComeData(std::string_view testo) {
    // Example: "23/10/2007" and "2007-10-23" are dates, while "1234" and "12-3" go on as
    // positions.
    return testo.find('/') != std::string_view::npos || (testo.size() > 4 && testo[4] == '-');
}

} // namespace

// A plain number must lie between 1 and UltimaEstrazione. A date is mapped by EstrazioneAlGiorno,
// whose 0 is taken as a date before the archive's first draw.
int LeggiPosizione(const model::Archivio& archivio, const std::string& testo, std::string_view nome) {
    if (!ScrittaComeData(testo)) {
        return LeggiIntero(testo, 1, archivio.UltimaEstrazione, "posizione");
    }
    const auto giorno = model::LeggiDataUtente(testo);
    if (!giorno) {
        throw ErroreUso("\"" + testo + "\" non è una data valida (GG/MM/AAAA o AAAA-MM-GG).");
    }
    const int estrazione = model::EstrazioneAlGiorno(archivio, *giorno);
    if (estrazione == 0) {
        throw ErroreUso("la data " + model::TestoData(*giorno) +
                        " precede la prima estrazione dell'archivio" +
                        (archivio.NumeroEstrazioni > 0 ? " (" + archivio.DateEstrazioni[1] + ")." : "."));
    }
    const std::string& data = archivio.DateEstrazioni[static_cast<std::size_t>(estrazione)];
    // Comparing the stored text with the date written the same way tells an exact hit from a day
    // without a draw.
    if (data != model::TestoData(*giorno)) {
        // A day without a draw stands for the last draw before it. The note goes to standard error: the
        // table on standard output stays clean.
        std::cerr << nome << ": " << data << ", estrazione " << model::ConMigliaia(estrazione) << '\n';
    }
    return estrazione;
}

int LeggiPosizione(const Opzioni& opzioni, const std::string& nome, const model::Archivio& archivio,
                   int predefinita) {
    const auto testo = opzioni.valore(nome);
    // The label is the option name after its last "-", so "--inizio" prints as "inizio". An option
    // not given returns `predefinita` unchecked.
    return testo ? LeggiPosizione(archivio, *testo, std::string_view(nome).substr(nome.rfind('-') + 1))
                 : predefinita;
}

std::pair<int, int> LeggiInizioEFine(const Opzioni& opzioni, const model::Archivio& archivio) {
    // The ends default to the whole archive, 1 to UltimaEstrazione. Equal ends are allowed and
    // select a single draw.
    const std::pair<int, int> intervallo{
        LeggiPosizione(opzioni, "--inizio", archivio, 1),
        LeggiPosizione(opzioni, "--fine", archivio, archivio.UltimaEstrazione)};
    if (intervallo.first > intervallo.second) {
        throw ErroreUso("la posizione iniziale " + std::to_string(intervallo.first) +
                        " supera quella finale " + std::to_string(intervallo.second) + ".");
    }
    return intervallo;
}

// Comma-separated numbers from 1 to 90, kept in the order given. A repeat is refused rather than
// dropped: "5,17,5" fails on the second 5.
std::vector<int> LeggiNumeri(const std::string& testo) {
    std::vector<int> numeri;
    for (const std::string_view parte : model::Dividi(testo, ',')) {
        const int n = LeggiIntero(std::string(parte), 1, 90, "numero");
        if (std::find(numeri.begin(), numeri.end(), n) != numeri.end()) {
            throw ErroreUso("il numero " + std::to_string(n) + " è ripetuto.");
        }
        numeri.push_back(n);
    }
    return numeri;
}

// TU or TUTTE, compared after Maiuscolo, selects all eleven wheels and may be mixed with named
// ones. Any other part must be a wheel RuotaNominata knows, since a negative result is refused.
// Naming a wheel twice is harmless.
std::array<bool, 11> LeggiRuote(const std::string& testo) {
    std::array<bool, 11> ruote{};
    for (const std::string_view pezzo : model::Dividi(testo, ',')) {
        const std::string parte(pezzo);
        if (model::Maiuscolo(parte) == "TU" || model::Maiuscolo(parte) == "TUTTE") {
            ruote.fill(true);
            continue;
        }
        const int ruota = model::RuotaNominata(parte);
        if (ruota < 0) {
            throw ErroreUso("ruota sconosciuta: \"" + parte +
                            "\" (usare BA, CA, FI, GE, MI, NA, PA, RO, TO, VE, NZ o TU; anche RM, RN e i "
                            "nomi, come Roma).");
        }
        ruote[static_cast<std::size_t>(ruota)] = true;
    }
    return ruote;
}

// Cells are written unescaped, so they must hold no tab or newline for the columns to line up;
// rows may differ in length.
void StampaTabella(std::ostream& out, const std::vector<std::vector<std::string>>& tabella) {
    for (const auto& riga : tabella) {
        for (std::size_t c = 0; c < riga.size(); ++c) {
            if (c > 0) {
                out << '\t';
            }
            out << riga[c];
        }
        out << '\n';
    }
}

} // namespace tables
