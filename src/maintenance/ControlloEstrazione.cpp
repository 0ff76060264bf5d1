/*
 * Turns the date and the 55 entry boxes of a draw into the archive row it is stored as, and
 * supplies the text rules behind the entry boxes and the paste of a results page.
 * ComponiEstrazione reads each box through ValoreScritto, checks the wheels one at a time and
 * packs each drawn wheel with storage::CampoRuota. RuoteVuoteDopoLaPrecedente and
 * DomandaRuoteVuote are used together: the first finds the wheels to ask about and the second
 * words the question. NumeriDelTesto uses LunghezzaData to step over dates, and the three box
 * functions work on UTF-16 text with the same 999999 cap as the parsers.
 */
#include "maintenance/ControlloEstrazione.h"

#include "model/Date.h"
#include "model/Ruote.h"
#include "model/Testo.h"
#include "storage/DescrizioneErrori.h"
#include "storage/FileEstrazioni.h"

#include <algorithm>
#include <optional>

namespace maintenance {

namespace {

// Cap on any value built from a run of digits, so a long run cannot overflow int. A run such as
// "1234567" stops at 999999, which is still above 90 and so still fails the range checks.
constexpr int Eccesso = 999999;

// `w` must be a valid index into NomiRuote whenever it is not RuotaNazionale.
std::string NomeRuota(int w) {
    return w == model::RuotaNazionale
               ? std::string("Ruota Nazionale")
               : "Ruota di " + std::string(model::NomiRuote[static_cast<std::size_t>(w)]);
}

bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

// The number a box holds: 0 for an empty box; empty when the text is not made of digits alone.
std::optional<int> ValoreScritto(std::string_view testo) {
    while (!testo.empty() && testo.front() == ' ') {
        testo.remove_prefix(1);
    }
    while (!testo.empty() && testo.back() == ' ') {
        testo.remove_suffix(1);
    }
    // Only spaces are trimmed. A box of blanks becomes empty and gives 0, like an empty box: " 7 "
    // gives 7, while "7a" and "-3" give no value.
    int valore = 0;
    for (const char c : testo) {
        if (!Cifra(c)) {
            return std::nullopt;
        }
        valore = std::min(Eccesso, valore * 10 + (c - '0'));
    }
    return valore;
}

// The digits from `da` on.
std::size_t Cifre(std::string_view testo, std::size_t da) {
    std::size_t n = 0;
    // Stops at the end of the text or at the first non-digit; a `da` at or past the end gives 0.
    while (da + n < testo.size() && Cifra(testo[da + n])) {
        ++n;
    }
    return n;
}

// The length of the date D/M/AAAA (day and month of one or two digits) that starts at `i`; 0 when none.
std::size_t LunghezzaData(std::string_view testo, std::size_t i) {
    std::size_t j = i;
    for (int parte = 0; parte < 3; ++parte) {
        const std::size_t n = Cifre(testo, j);
        // Cifre counts the whole run of digits, so the year must be exactly four digits and
        // "1/2/20245" is no date. "7/1/1939" gives 1+1+1+1+4 = 8.
        if (parte < 2 ? (n < 1 || n > 2) : n != 4) {
            return 0;
        }
        j += n;
        if (parte < 2) {
            if (j >= testo.size() || testo[j] != '/') {
                return 0;
            }
            ++j;
        }
    }
    return j - i;
}

} // namespace

model::RigaEstrazione ComponiEstrazione(const std::string& data, const Caselle& caselle) {
    const auto giorno = model::LeggiData(data);
    if (!giorno) {
        throw ErroreEstrazione("La data \"" + storage::Citazione(data) + "\" non è una data GG/MM/AAAA.");
    }
    if (std::string difetto = storage::DifettoData(*giorno); !difetto.empty()) {
        difetto[0] = 'L'; // "la data ..." opens the message
        throw ErroreEstrazione(difetto);
    }
    model::RigaEstrazione riga;
    riga.data = data;
    bool qualcuna = false;
    // The wheel at index w owns array slots 5w to 5w+4, one for each position p.
    for (int w = 0; w < model::NumeroRuote; ++w) {
        std::array<int, 5> numeri{};
        int presenti = 0;
        for (int p = 0; p < 5; ++p) {
            const std::string& testo = caselle[static_cast<std::size_t>(5 * w + p)];
            const auto valore = ValoreScritto(testo);
            if (!valore) {
                throw ErroreEstrazione(NomeRuota(w) + ": \"" + testo + "\" non è un numero.");
            }
            // The value 0 means an empty box. Values above 90 are refused here, and 0 is dealt
            // with below through `presenti`.
            if (*valore > 90) {
                throw ErroreEstrazione(NomeRuota(w) + ": il numero " + std::to_string(*valore) +
                                       " non è valido, i numeri vanno da 1 a 90.");
            }
            numeri[static_cast<std::size_t>(p)] = *valore;
            presenti += *valore > 0 ? 1 : 0;
        }
        // `presenti` counts only non-zero boxes, so a wheel with one to four zero or empty boxes
        // is incomplete, not undrawn.
        if (presenti == 0) {
            continue; // a wheel that was not drawn
        }
        if (presenti < 5) {
            throw ErroreEstrazione(NomeRuota(w) +
                                   ": mancano dei numeri. Scrivere tutti e cinque i numeri, "
                                   "oppure lasciare vuota tutta la ruota se non è stata estratta.");
        }
        // Each number is compared with those before it, so the second occurrence is reported:
        // 5,17,5,61,88 stops at p=2 with "il numero 5 è ripetuto".
        for (int p = 1; p < 5; ++p) {
            const auto inizio = numeri.begin();
            if (std::find(inizio, inizio + p, numeri[static_cast<std::size_t>(p)]) != inizio + p) {
                throw ErroreEstrazione(NomeRuota(w) + ": il numero " +
                                       std::to_string(numeri[static_cast<std::size_t>(p)]) + " è ripetuto.");
            }
        }
        // Wheels that were skipped keep the default empty text in `riga.ruote`, which is how an
        // undrawn wheel is stored.
        riga.ruote[static_cast<std::size_t>(w)] = storage::CampoRuota(numeri);
        qualcuna = true;
    }
    if (!qualcuna) {
        throw ErroreEstrazione("Non è stato scritto nessun numero: l'estrazione è vuota.");
    }
    return riga;
}

std::vector<int> RuoteVuoteDopoLaPrecedente(const model::Archivio& archivio,
                                            const model::RigaEstrazione& riga) {
    // A row whose date cannot be read reports no wheels, so no question is asked.
    const auto data = model::LeggiData(riga.data);
    if (!data) {
        return {};
    }
    // Walks the archive backwards from the last draw and uses the first readable date strictly
    // before the row's date. A draw on the same day, such as the one being modified, is skipped.
    // When there is no earlier draw, nothing is reported.
    for (int d = archivio.NumeroEstrazioni; d >= 1; --d) {
        const auto giorno = model::LeggiData(archivio.DateEstrazioni[static_cast<std::size_t>(d)]);
        if (!giorno || *giorno >= *data) {
            continue;
        }
        std::vector<int> vuote;
        for (int w = 0; w < model::NumeroRuote; ++w) {
            if (riga.ruote[static_cast<std::size_t>(w)].empty() &&
                archivio.Estrazioni[static_cast<std::size_t>(d)][static_cast<std::size_t>(w)][0] > 0) {
                vuote.push_back(w);
            }
        }
        return vuote;
    }
    return {};
}

std::string DomandaRuoteVuote(const std::vector<int>& ruote) {
    const auto nome = [](int w) { return std::string(model::NomiRuote[static_cast<std::size_t>(w)]); };
    // One wheel takes the singular sentence, with "Nazionale" written without "di". Any other
    // count lists the bare names through model::Elenco.
    if (ruote.size() == 1) {
        const int w = ruote.front();
        return (w == model::RuotaNazionale ? std::string("La ruota Nazionale") : "La ruota di " + nome(w)) +
               " è vuota: salvare comunque?";
    }
    std::vector<std::string> nomi;
    for (const int w : ruote) {
        nomi.push_back(nome(w));
    }
    return "Le ruote " + model::Elenco(nomi) + " sono vuote: salvare comunque?";
}

std::vector<int> NumeriDelTesto(std::string_view testo, std::size_t massimo) {
    std::vector<int> numeri;
    int corrente = 0;
    bool inCorso = false;
    // Reading stops as soon as `massimo` numbers are collected; the rest of the text is ignored.
    for (std::size_t i = 0; i < testo.size() && numeri.size() < massimo; ++i) {
        const char c = testo[i];
        if (Cifra(c)) {
            // A date is looked for only where a run of digits begins. The index jumps past it by
            // its length minus one, because the loop adds one more. In "del 22/08/2026: 05 17" the
            // ten-character date is skipped and 5 and 17 are read.
            if (const std::size_t data = inCorso ? 0 : LunghezzaData(testo, i); data > 0) {
                i += data - 1;
                continue;
            }
            corrente = std::min(Eccesso, corrente * 10 + (c - '0'));
            inCorso = true;
        } else if (inCorso) {
            numeri.push_back(corrente);
            corrente = 0;
            inCorso = false;
        }
    }
    // A run that reaches the end of the text has no character after it to close it, so it is
    // closed here.
    if (inCorso && numeri.size() < massimo) {
        numeri.push_back(corrente);
    }
    return numeri;
}

int ValoreCasella(std::u16string_view testo) {
    std::size_t i = 0;
    // Leading blanks are skipped, then digits are read up to the first non-digit: "12a" gives 12
    // and "a" gives 0.
    while (i < testo.size() && testo[i] == u' ') {
        ++i;
    }
    int valore = 0;
    for (; i < testo.size() && testo[i] >= u'0' && testo[i] <= u'9'; ++i) {
        valore = std::min(Eccesso, valore * 10 + (testo[i] - u'0'));
    }
    return valore;
}

std::u16string FiltroCasella(std::u16string_view testo) {
    const auto cifra = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    if (testo == u"99") {
        return std::u16string(testo);
    }
    // "95" is emptied by its value, "a" and "1x" by their characters. A two-character text is
    // tested only in second place, so "x1" stays. Texts of three or more characters are tested
    // only on their value.
    if (ValoreCasella(testo) > 90 || (testo.size() == 1 && !cifra(testo[0])) ||
        (testo.size() == 2 && !cifra(testo[1]))) {
        return {};
    }
    return std::u16string(testo);
}

std::u16string CasellaCompletata(std::u16string_view testo) {
    if (testo.empty()) {
        return {};
    }
    std::u16string completato;
    // The text is rewritten from its value: "7" gives "07", " 5x" gives "05", and a non-empty text
    // without digits gives "00".
    for (const char c : std::to_string(ValoreCasella(testo))) {
        completato += static_cast<char16_t>(c);
    }
    return completato.size() < 2 ? u"0" + completato : completato;
}

} // namespace maintenance
