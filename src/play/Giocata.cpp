/*
 * Turns the text a user writes for a bet into numbers, wheels, stakes in cents and a position, and
 * turns them back into text. Each reader checks one piece alone and throws ErroreGiocata with an
 * Italian message that quotes the bad piece through Citato. ControllaGiocata then checks how the
 * pieces of a filled Giocata fit together, so it must run after all the readers. TestoNumeri,
 * TestoRuote and TestoPuntata write a bet's pieces back for display.
 */
#include "play/Giocata.h"

#include "model/Testo.h"
#include "play/Importi.h"
#include "storage/DescrizioneErrori.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace play {

namespace {

// Used only for the numbers; the wheels are split on commas and blanks alone.
bool Separatore(char c) {
    return c == '-' || c == ',' || c == ' ' || c == '\t' || c == ';';
}

} // namespace

std::string Citato(std::string_view testo) {
    return storage::Citazione(testo, LunghezzaCitazione);
}

int Giocata::NumeroRuote() const {
    // Counts the wheels set to true in Ruote, so a bet on BA and NZ gives 2.
    return static_cast<int>(std::count(Ruote.begin(), Ruote.end(), true));
}

std::int64_t Giocata::Costo() const {
    // The accumulate starts from an int64 zero so that the whole sum is done in 64 bits; the
    // estratto determinato and ambetto stakes are added to the sorte stakes.
    return std::accumulate(Puntate.begin(), Puntate.end(), std::int64_t{0}) + Determinato + Ambetto;
}

std::vector<int> LeggiNumeriGiocata(std::string_view testo) {
    std::vector<int> numeri;
    for (const std::string_view parola : model::Parole(testo, Separatore)) {
        int n = 0;
        // The length limit comes before the digit loop, so n can never pass 99 and cannot
        // overflow; "05" reads as 5, but "005" is rejected although it means 5.
        const bool cifre = parola.size() <= 2 && std::all_of(parola.begin(), parola.end(), [](char c) {
                               return std::isdigit(static_cast<unsigned char>(c)) != 0;
                           });
        if (cifre) {
            for (const char c : parola) {
                n = n * 10 + (c - '0');
            }
        }
        // Non-digit words, 0 or "00", and 91 to 99 all get the same message; "91" passes the digit
        // test and fails here on range.
        if (!cifre || n < 1 || n > 90) {
            throw ErroreGiocata("\"" + Citato(parola) + "\" non è un numero da 1 a 90.");
        }
        // Repeats are found by value, so "5 05" is refused as 5 written twice.
        if (std::find(numeri.begin(), numeri.end(), n) != numeri.end()) {
            throw ErroreGiocata("il numero " + std::to_string(n) + " è ripetuto.");
        }
        numeri.push_back(n);
    }
    if (numeri.empty()) {
        throw ErroreGiocata("mancano i numeri giocati.");
    }
    // The limit is checked after the whole text has been read, so the message gives the full
    // count: twelve numbers give "non 12".
    if (static_cast<int>(numeri.size()) > MassimoNumeriGiocata) {
        throw ErroreGiocata("si giocano al massimo 10 numeri, non " + std::to_string(numeri.size()) + ".");
    }
    // Giocata keeps its numbers ascending: "88 5 53" becomes {5, 53, 88}.
    std::sort(numeri.begin(), numeri.end());
    return numeri;
}

std::array<bool, model::NumeroRuote> LeggiRuoteGiocata(std::string_view testo) {
    std::array<bool, model::NumeroRuote> ruote{};
    // Marks one wheel and refuses a second mention of it; the message quotes the code in upper
    // case, as the user wrote it.
    const auto aggiungi = [&ruote](int w, std::string_view codice) {
        if (ruote[static_cast<std::size_t>(w)]) {
            throw ErroreGiocata("la ruota " + std::string(model::NomiRuote[static_cast<std::size_t>(w)]) +
                                " è scritta due volte (" + Citato(codice) + ").");
        }
        ruote[static_cast<std::size_t>(w)] = true;
    };
    for (const std::string_view parola : model::Parole(testo, [](char c) { return c == ',' || c == ' '; })) {
        const std::string codice = model::Maiuscolo(parola);
        // The all-wheels code or the word TUTTE marks every wheel below RuotaNazionale, so "TU,NZ"
        // adds the national wheel on its own, while "TU,BA" or "TU,TU" throws because a wheel is
        // already set.
        if (codice == model::SigleRuote[model::RuotaTutte] || codice == "TUTTE") {
            for (int w = 0; w < model::RuotaNazionale; ++w) {
                aggiungi(w, codice);
            }
            continue;
        }
        // A negative index means that no wheel matched the word.
        const int ruota = model::RuotaNominata(parola);
        if (ruota < 0) {
            throw ErroreGiocata("ruota sconosciuta: \"" + Citato(parola) +
                                "\" (usare BA, CA, FI, GE, MI, NA, PA, RO, TO, VE, NZ o TU).");
        }
        aggiungi(ruota, codice);
    }
    // Empty text, or text that is only separators, ends here with no wheel chosen.
    if (std::none_of(ruote.begin(), ruote.end(), [](bool r) { return r; })) {
        throw ErroreGiocata("manca la ruota.");
    }
    return ruote;
}

std::int64_t LeggiPuntata(std::string_view testo, int sorte) {
    // The sorte indexes NomiPremi directly with no range check, so the caller must pass a value
    // from 1 to the size of that array.
    return LeggiPuntata(testo, NomiPremi[static_cast<std::size_t>(sorte - 1)]);
}

std::int64_t LeggiPuntata(std::string_view testo, std::string_view nome) {
    // Empty text, or text made only of blanks, means no stake and gives 0; a tab is not a blank
    // here and goes on to LeggiImporto.
    if (std::all_of(testo.begin(), testo.end(), [](char c) { return c == ' '; })) {
        return 0;
    }
    const auto importo = LeggiImporto(testo);
    if (!importo) {
        // When the amount cannot be read, a minus sign anywhere in the text picks the negative
        // message, as in "-1,50".
        const bool negativa = testo.find('-') != std::string_view::npos;
        throw ErroreGiocata("puntata " + std::string(nome) + " \"" + Citato(testo) + "\": " +
                            (negativa ? "è negativa." : "non è un importo in euro (per esempio 1,50)."));
    }
    if (*importo > PuntataMassima) {
        throw ErroreGiocata("puntata " + std::string(nome) + " \"" + Citato(testo) +
                            "\": supera il massimo di " + TestoImporto(PuntataMassima) + " euro.");
    }
    return *importo;
}

int LeggiPosizioneDeterminato(std::string_view testo) {
    // Only blanks are trimmed: "3 " reads as 3, while "03" is still refused because it is two
    // characters long.
    while (!testo.empty() && testo.front() == ' ') {
        testo.remove_prefix(1);
    }
    while (!testo.empty() && testo.back() == ' ') {
        testo.remove_suffix(1);
    }
    if (testo.empty()) {
        return 0;
    }
    if (testo.size() != 1 || testo[0] < '1' || testo[0] > '5') {
        throw ErroreGiocata("la posizione dell'estratto determinato \"" + Citato(testo) +
                            "\" non è un numero da 1 a 5.");
    }
    // The character's distance from '0' is the position: '3' gives 3.
    return testo[0] - '0';
}

void ControllaGiocata(const Giocata& giocata) {
    if (giocata.NumeroRuote() == 0) {
        throw ErroreGiocata("manca la ruota.");
    }
    const int numeri = static_cast<int>(giocata.Numeri.size());
    // A positive stake on any sorte above the count of numbers is an error: with 2 numbers k runs
    // from 3, so a terno stake gives "ne servono almeno 3".
    for (int k = numeri + 1; k <= NumeroSorti; ++k) {
        if (giocata.Puntate[static_cast<std::size_t>(k - 1)] > 0) {
            throw ErroreGiocata("puntata " + std::string(NomiSorti[static_cast<std::size_t>(k - 1)]) +
                                " con " + std::to_string(numeri) +
                                (numeri == 1 ? " numero giocato" : " numeri giocati") +
                                ": ne servono almeno " + std::to_string(k) + ".");
        }
    }
    // The position is checked even when there is no estratto determinato stake; a position with a
    // zero stake passes, because the next check only goes the other way.
    if (giocata.Posizione < 0 || giocata.Posizione > 5) {
        throw ErroreGiocata("la posizione dell'estratto determinato va da 1 a 5.");
    }
    if (giocata.Determinato > 0 && giocata.Posizione == 0) {
        throw ErroreGiocata("puntata estratto determinato senza la posizione (da 1 a 5).");
    }
    if (giocata.Ambetto > 0 && numeri < 2) {
        throw ErroreGiocata("puntata ambetto con 1 numero giocato: ne servono almeno 2.");
    }
    // Checked last, so the more specific messages above come first; a zero cost means that no
    // stake was written at all.
    if (giocata.Costo() == 0) {
        throw ErroreGiocata("manca la puntata: scrivere l'importo di almeno una sorte.");
    }
}

std::string TestoNumeri(const std::vector<int>& numeri) {
    return model::NumeriInDueCifre(numeri);
}

std::string TestoRuote(const std::array<bool, model::NumeroRuote>& ruote) {
    // True only when every wheel below RuotaNazionale is set; the loop then starts at
    // RuotaNazionale so those wheels are not listed again: all classic wheels plus NZ give
    // "TU,NZ", while BA and NZ alone give "BA,NZ".
    const bool classiche =
        std::all_of(ruote.begin(), ruote.begin() + model::RuotaNazionale, [](bool r) { return r; });
    std::string testo = classiche ? std::string(model::SigleRuote[model::RuotaTutte]) : std::string();
    for (int w = classiche ? model::RuotaNazionale : 0; w < model::NumeroRuote; ++w) {
        if (ruote[static_cast<std::size_t>(w)]) {
            if (!testo.empty()) {
                testo += ',';
            }
            testo += model::SigleRuote[static_cast<std::size_t>(w)];
        }
    }
    return testo;
}

std::string TestoPuntata(std::int64_t puntata) {
    // A zero stake is shown as "0" and is not passed to TestoImporto.
    return puntata == 0 ? "0" : TestoImporto(puntata);
}

} // namespace play
