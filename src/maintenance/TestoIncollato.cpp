/*
 * Reads the text of a Lotto draw pasted from elsewhere and turns it into an `EstrazioneIncollata`:
 * five two-digit boxes for each wheel and, when the headings agree, the draw's date. Each line is
 * first split into words, then classed as a wheel line, a heading, text, or bare numbers. When any
 * line names a wheel, each named wheel takes its numbers from its own line or from the lines below
 * it. Otherwise all numbers are taken in wheel order, five at a time. Every inconsistency throws
 * `ErroreTestoIncollato`, quoting the line number when there is one.
 */
#include "maintenance/TestoIncollato.h"

#include "model/Date.h"
#include "model/Ruote.h"
#include "model/Testo.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <vector>

namespace maintenance {

namespace {

using namespace std::chrono;

// The names are in lower case because they are compared with `Parola::forma`.
constexpr std::array<std::string_view, 12> Mesi{"gennaio",   "febbraio", "marzo",    "aprile",
                                                "maggio",    "giugno",   "luglio",   "agosto",
                                                "settembre", "ottobre",  "novembre", "dicembre"};
// Words of a heading: the weekdays (accents dropped), "n." and its kin, the draw's own names.
constexpr std::array<std::string_view, 15> ParoleIntestazione{
    "lunedi", "martedi", "mercoledi", "giovedi",    "venerdi",    "sabato",   "domenica", "n",
    "nr",     "n°",      "num",       "estrazione", "estrazioni", "concorso", "numero"};

bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

// Digits, spaces and punctuation end a word, so "n°12" yields the word "n°" followed by the
// number.
bool Lettera(char c) {
    // Bytes of UTF-8 sequences belong to words: "lunedì", "n°".
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (static_cast<unsigned char>(c) & 0x80) != 0;
}

// A word of a line: as written, where it ends, and in the form compared (lower case, ì as i).
struct Parola {
    std::string_view scritta;
    std::size_t fine = 0;
    std::string forma;
};

std::string Forma(std::string_view parola) {
    std::string forma;
    for (std::size_t i = 0; i < parola.size(); ++i) {
        const auto c = static_cast<unsigned char>(parola[i]);
        // ì and Ì in UTF-8.
        if (c == 0xC3 && i + 1 < parola.size() &&
            (static_cast<unsigned char>(parola[i + 1]) == 0xAC ||
             static_cast<unsigned char>(parola[i + 1]) == 0x8C)) {
            forma += 'i';
            ++i;
        } else {
            // Only ASCII letters are lowered; other UTF-8 bytes are kept unchanged, so accented
            // capitals other than Ì do not match a lower-case form.
            forma += static_cast<char>(c < 0x80 ? std::tolower(c) : c);
        }
    }
    return forma;
}

// The words keep views into `riga`, so `riga` must outlive them; `fine` is the offset just past
// each word.
std::vector<Parola> Parole(std::string_view riga) {
    std::vector<Parola> parole;
    for (std::size_t i = 0; i < riga.size();) {
        if (!Lettera(riga[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < riga.size() && Lettera(riga[j])) {
            ++j;
        }
        parole.push_back({riga.substr(i, j - i), j, Forma(riga.substr(i, j - i))});
        i = j;
    }
    return parole;
}

// The digits from `da` on, as a number (0 when there are none); `n` their count.
int Numero(std::string_view testo, std::size_t da, std::size_t& n) {
    int valore = 0;
    n = 0;
    while (da + n < testo.size() && Cifra(testo[da + n]) && n < 6) {
        valore = valore * 10 + (testo[da + n] - '0');
        ++n;
    }
    return valore;
}

// A date written with digits from `i`: G/M/AAAA (also with "." or "-") or AAAA-MM-GG (also with "/").
std::optional<year_month_day> DataCifre(std::string_view riga, std::size_t i) {
    std::array<int, 3> parti{};
    std::array<std::size_t, 3> cifre{};
    std::size_t j = i;
    for (std::size_t k = 0; k < 3; ++k) {
        parti[k] = Numero(riga, j, cifre[k]);
        if (cifre[k] == 0) {
            return std::nullopt;
        }
        j += cifre[k];
        if (k < 2) {
            if (j >= riga.size() || (riga[j] != '/' && riga[j] != '.' && riga[j] != '-')) {
                return std::nullopt;
            }
            ++j;
        }
    }
    year_month_day data;
    // The digit counts pick the order: "2026-03-12" gives counts 4,2,2 and is read as year, month,
    // day, while "12/3/2026" gives 2,1,4 and is read as day, month, year. A two-digit year fits
    // neither pattern and is refused.
    if (cifre[0] == 4 && cifre[1] <= 2 && cifre[2] <= 2) {
        data = year{parti[0]} / month{static_cast<unsigned>(parti[1])} / day{static_cast<unsigned>(parti[2])};
    } else if (cifre[0] <= 2 && cifre[1] <= 2 && cifre[2] == 4) {
        data = year{parti[2]} / month{static_cast<unsigned>(parti[1])} / day{static_cast<unsigned>(parti[0])};
    } else {
        return std::nullopt;
    }
    // `ok()` refuses impossible days, such as 31/4/2026.
    return data.ok() ? std::optional(data) : std::nullopt;
}

bool Anno(int n) {
    // Only four-digit numbers in this range count as a year of a heading.
    return n >= 1939 && n <= 2199;
}

// What a heading line says of the draw's day: a date in digits, or "22 agosto 2026".
std::optional<year_month_day> DataDellIntestazione(std::string_view riga, const std::vector<Parola>& parole) {
    for (std::size_t i = 0; i < riga.size(); ++i) {
        // Digit dates are tried only at the start of a run of digits, never in the middle of a
        // number.
        if (Cifra(riga[i]) && (i == 0 || !Cifra(riga[i - 1]))) {
            if (const auto data = DataCifre(riga, i)) {
                return data;
            }
        }
    }
    for (const Parola& p : parole) {
        const auto mese = std::find(Mesi.begin(), Mesi.end(), p.forma);
        if (mese == Mesi.end()) {
            continue;
        }
        // The day just before the month's name, the year just after it.
        const std::size_t inizio = static_cast<std::size_t>(p.scritta.data() - riga.data());
        std::size_t g = inizio;
        while (g > 0 && !Cifra(riga[g - 1])) {
            --g;
        }
        std::size_t da = g;
        while (da > 0 && Cifra(riga[da - 1])) {
            --da;
        }
        std::size_t a = p.fine;
        while (a < riga.size() && !Cifra(riga[a])) {
            ++a;
        }
        std::size_t n = 0;
        std::size_t m = 0;
        const int giorno = Numero(riga, da, n);
        const int anno = Numero(riga, a, m);
        // The day must have one or two digits and the year exactly four in range; otherwise the
        // next month word is tried.
        if (n >= 1 && n <= 2 && m == 4 && Anno(anno)) {
            const year_month_day data = year{anno} / month{static_cast<unsigned>(mese - Mesi.begin() + 1)} /
                                        day{static_cast<unsigned>(giorno)};
            if (data.ok()) {
                return data;
            }
        }
    }
    return std::nullopt;
}

// A line is a heading when any word is a heading word or a month, or when a run of digits is a
// year in range or a digit date.
bool Intestazione(std::string_view riga, const std::vector<Parola>& parole) {
    for (const Parola& p : parole) {
        if (std::find(ParoleIntestazione.begin(), ParoleIntestazione.end(), p.forma) !=
                ParoleIntestazione.end() ||
            std::find(Mesi.begin(), Mesi.end(), p.forma) != Mesi.end()) {
            return true;
        }
    }
    for (std::size_t i = 0; i < riga.size(); ++i) {
        if (Cifra(riga[i]) && (i == 0 || !Cifra(riga[i - 1]))) {
            std::size_t n = 0;
            const int valore = Numero(riga, i, n);
            if ((n == 4 && Anno(valore)) || DataCifre(riga, i)) {
                return true;
            }
        }
    }
    return false;
}

// The wheel a line begins with ("Bari", "RUOTA DI ROMA", "RN:"), followed by numbers alone: its index and
// where its name ends. A line with more words ("Mi raccomando") is text.
std::optional<std::pair<int, std::size_t>> RuotaDellaRiga(std::string_view riga,
                                                          const std::vector<Parola>& parole) {
    // An optional "ruota", then an optional "di" or "della", then exactly one more word, which
    // must be the wheel's name.
    std::size_t k = 0;
    if (k < parole.size() && parole[k].forma == "ruota") {
        ++k;
        if (k < parole.size() && (parole[k].forma == "di" || parole[k].forma == "della")) {
            ++k;
        }
    }
    if (k + 1 != parole.size()) {
        return std::nullopt;
    }
    const std::size_t inizio = static_cast<std::size_t>(parole[k].scritta.data() - riga.data());
    // Digits before the name, as in "3 Bari", make the line something other than a wheel line.
    if (std::any_of(riga.begin(), riga.begin() + static_cast<std::ptrdiff_t>(inizio), Cifra)) {
        return std::nullopt;
    }
    const int ruota = model::RuotaNominata(parole[k].scritta);
    if (ruota < 0) {
        return std::nullopt;
    }
    // The end of the name is returned so that only the text after it is searched for numbers.
    return std::pair{ruota, parole[k].fine};
}

// "ruota di Bari", "ruota Nazionale".
std::string NomeRuota(int w) {
    return w == model::RuotaNazionale
               ? std::string("ruota Nazionale")
               : "ruota di " + std::string(model::NomiRuote[static_cast<std::size_t>(w)]);
}

[[noreturn]] void Rifiuta(int riga, const std::string& difetto) {
    throw ErroreTestoIncollato("Riga " + std::to_string(riga) + ": " + difetto);
}

// The numbers of a line, each checked to be a number of the draw.
std::vector<int> NumeriDellaRiga(std::string_view testo, int riga) {
    // Every number the shared reader returns must be from 1 to 90; the first one outside that
    // range rejects the whole text.
    std::vector<int> numeri = NumeriDelTesto(testo, std::numeric_limits<std::size_t>::max());
    for (const int n : numeri) {
        if (n < 1 || n > 90) {
            Rifiuta(riga, std::to_string(n) + " non è un numero del Lotto (da 1 a 90).");
        }
    }
    return numeri;
}

std::string Numeri(std::size_t n) {
    return n == 1 ? "1 numero" : std::to_string(n) + " numeri";
}

// One line of the text, as it was read.
struct Riga {
    int numero = 0;
    // Besides a wheel's index, -1 marks text that holds digits but belongs to no wheel, and an
    // empty value marks a line of bare numbers.
    std::optional<int> ruota; // the wheel it names
    std::vector<int> numeri;  // its numbers (after the wheel's name)
};

} // namespace

EstrazioneIncollata LeggiTestoIncollato(std::string_view testo) {
    std::vector<Riga> righe;
    std::set<std::string> date;
    int numero = 0;
    for (std::string_view riga : model::Dividi(testo, '\n')) {
        ++numero;
        // Drops the carriage return of Windows line ends before the line is parsed.
        if (!riga.empty() && riga.back() == '\r') {
            riga.remove_suffix(1);
        }
        const std::vector<Parola> parole = Parole(riga);
        if (const auto ruota = RuotaDellaRiga(riga, parole)) {
            righe.push_back({numero, ruota->first, NumeriDellaRiga(riga.substr(ruota->second), numero)});
            continue;
        }
        if (std::none_of(riga.begin(), riga.end(), Cifra)) {
            continue; // text alone
        }
        // Tested only after the wheel test and the digit-free test, so a heading line never gives
        // its numbers to a wheel.
        if (Intestazione(riga, parole)) {
            if (const auto data = DataDellIntestazione(riga, parole)) {
                // Dates are kept as text in a set, so the same date written on two headings counts
                // once.
                date.insert(model::TestoData(*data));
            }
            continue;
        }
        if (!parole.empty()) {
            righe.push_back({numero, -1, {}}); // text with numbers that belong to no wheel
            continue;
        }
        righe.push_back({numero, std::nullopt, NumeriDellaRiga(riga, numero)});
    }

    std::array<std::vector<int>, model::NumeroRuote> ruote;
    const bool conNomi =
        std::any_of(righe.begin(), righe.end(), [](const Riga& r) { return r.ruota && *r.ruota >= 0; });
    if (conNomi) {
        // Each named wheel takes its line's numbers, or those of the lines of numbers below it.
        int aperta = -1;
        const auto completa = [&ruote] {
            return std::all_of(ruote.begin(), ruote.end(), [](const auto& r) { return r.size() == 5; });
        };
        for (const Riga& r : righe) {
            if (r.ruota && *r.ruota >= 0) {
                const int w = *r.ruota;
                auto& numeri = ruote[static_cast<std::size_t>(w)];
                if (aperta >= 0) {
                    Rifiuta(r.numero, "mancano numeri della " + NomeRuota(aperta) + ".");
                }
                if (!numeri.empty()) {
                    Rifiuta(r.numero, "la " + NomeRuota(w) + " compare due volte.");
                }
                numeri = r.numeri;
                if (numeri.empty()) {
                    aperta = w;
                } else if (numeri.size() != 5) {
                    Rifiuta(r.numero, "la " + NomeRuota(w) + " ha " + Numeri(numeri.size()) + ", non 5.");
                }
                continue;
            }
            if (aperta < 0) {
                if (completa()) {
                    // Once every wheel has five numbers, the remaining lines are not read, so text
                    // after the draw causes no error.
                    break; // the draw is read: what follows (other games) is not looked at
                }
                if (r.ruota) {
                    // Text lines between wheels are skipped, but not while a wheel is still open.
                    continue; // text between the wheels
                }
                Rifiuta(r.numero, "numeri che non appartengono a nessuna ruota.");
            }
            if (r.ruota) {
                Rifiuta(r.numero, "mancano numeri della " + NomeRuota(aperta) + ".");
            }
            auto& numeri = ruote[static_cast<std::size_t>(aperta)];
            numeri.insert(numeri.end(), r.numeri.begin(), r.numeri.end());
            if (numeri.size() > 5) {
                Rifiuta(r.numero, "la " + NomeRuota(aperta) + " ha " + Numeri(numeri.size()) + ", non 5.");
            }
            if (numeri.size() == 5) {
                aperta = -1;
            }
        }
        // A wheel still open at the end of the text is reported without a line number.
        if (aperta >= 0) {
            throw ErroreTestoIncollato("Mancano numeri della " + NomeRuota(aperta) + ".");
        }
        std::vector<int> mancanti;
        std::vector<std::string> nomi;
        for (int w = 0; w < model::NumeroRuote; ++w) {
            if (ruote[static_cast<std::size_t>(w)].empty()) {
                mancanti.push_back(w);
                nomi.emplace_back(model::NomiRuote[static_cast<std::size_t>(w)]);
            }
        }
        if (!mancanti.empty()) {
            throw ErroreTestoIncollato((mancanti.size() == 1 ? "Manca la " + NomeRuota(mancanti[0])
                                                             : "Mancano le ruote: " + model::Elenco(nomi)) +
                                       ". Servono tutte e undici le ruote, cinque numeri ciascuna.");
        }
    } else {
        // The wheels in order, five numbers each.
        std::vector<int> tutti;
        for (const Riga& r : righe) {
            if (r.ruota) {
                Rifiuta(r.numero,
                        "non si capisce a quale ruota vadano i numeri: scrivere il nome della ruota "
                        "all'inizio della riga.");
            }
            tutti.insert(tutti.end(), r.numeri.begin(), r.numeri.end());
        }
        if (tutti.size() != 5 * model::NumeroRuote) {
            for (const Riga& r : righe) {
                // A wrong total is first traced to a line whose count is neither 5 nor the whole
                // total; for example lines of 5, 5 and 4 numbers reject the line with 4. A single
                // line holding every number is never singled out, and then the message states the
                // total.
                if (r.numeri.size() != 5 && r.numeri.size() != tutti.size()) {
                    Rifiuta(r.numero, Numeri(r.numeri.size()) + " dove una ruota ne ha 5.");
                }
            }
            throw ErroreTestoIncollato(
                "Il testo contiene " + Numeri(tutti.size()) +
                ": ne servono 55, cinque per ognuna delle undici ruote, Bari per prima.");
        }
        // The numbers fill the wheels in order: numbers 0 to 4 go to the first wheel, 5 to 9 to
        // the second, and so on.
        for (std::size_t i = 0; i < tutti.size(); ++i) {
            ruote[i / 5].push_back(tutti[i]);
        }
    }

    EstrazioneIncollata letta;
    for (std::size_t w = 0; w < ruote.size(); ++w) {
        for (std::size_t p = 0; p < 5; ++p) {
            letta.caselle[5 * w + p] = model::DueCifre(ruote[w][p]);
        }
    }
    // The same check as the boxes before a save: a number twice on a wheel.
    try {
        // The composed draw is discarded: only an `ErroreEstrazione` matters, and it is rethrown
        // as `ErroreTestoIncollato` so callers deal with a single error type.
        ComponiEstrazione("01/01/2000", letta.caselle);
    } catch (const ErroreEstrazione& e) {
        throw ErroreTestoIncollato(e.what());
    }
    // A date is set only when the headings name exactly one distinct date; with none or several,
    // `letta.data` keeps its default value.
    if (date.size() == 1) {
        letta.data = *date.begin();
    }
    return letta;
}

} // namespace maintenance
