#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// The pieces of a text between separators: "a|b||c" on '|' gives "a", "b", "", "c"; an empty text gives
// one empty piece. The pieces point into `testo`.
inline std::vector<std::string_view> Dividi(std::string_view testo, char separatore) {
    std::vector<std::string_view> parti;
    std::size_t inizio = 0;
    while (true) {
        const std::size_t fine = testo.find(separatore, inizio);
        if (fine == std::string_view::npos) {
            parti.push_back(testo.substr(inizio));
            return parti;
        }
        parti.push_back(testo.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
}

// The words of a text: the runs of characters between separators, empty runs left out; `separatore` tells a
// separator. "5, 12,,90" with ',' and ' ' as separators gives "5", "12", "90". The words point into `testo`.
template <typename Separatore>
std::vector<std::string_view> Parole(std::string_view testo, Separatore separatore) {
    std::vector<std::string_view> parole;
    std::size_t i = 0;
    while (i < testo.size()) {
        if (separatore(testo[i])) {
            ++i;
            continue;
        }
        std::size_t fine = i;
        while (fine < testo.size() && !separatore(testo[fine])) {
            ++fine;
        }
        parole.push_back(testo.substr(i, fine - i));
        i = fine;
    }
    return parole;
}

// The numbers 1..90 typed in a box called `nome`, separated by blanks, commas, semicolons, dashes or dots
// ("5, 53", "05-17.90"), in the order typed. Throws `ErroreNumeri` (built from an Italian message) for a
// piece that is not such a number or a number typed twice.
template <typename ErroreNumeri>
std::vector<int> LeggiNumeriDiversi(std::string_view testo, std::string_view nome) {
    std::vector<int> numeri;
    std::array<bool, 91> visti{};
    const auto separatore = [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) || c == ',' || c == '-' || c == '.' || c == ';';
    };
    for (const std::string_view pezzo : Parole(testo, separatore)) {
        int n = 0;
        const bool cifre = pezzo.size() <= 2 && std::all_of(pezzo.begin(), pezzo.end(), [](char c) {
                               return std::isdigit(static_cast<unsigned char>(c));
                           });
        if (cifre) {
            for (const char c : pezzo) {
                n = n * 10 + (c - '0');
            }
        }
        if (!cifre || n < 1 || n > 90) {
            throw ErroreNumeri(std::string(nome) + ": \"" + std::string(pezzo) +
                               "\" non è un numero fra 1 e 90.");
        }
        if (visti[static_cast<std::size_t>(n)]) {
            throw ErroreNumeri(std::string(nome) + ": il numero " + std::to_string(n) + " è ripetuto.");
        }
        visti[static_cast<std::size_t>(n)] = true;
        numeri.push_back(n);
    }
    return numeri;
}

// A field of a CSV file (RFC 4180): as it is, or between quotes, its quotes doubled, when it holds a comma,
// a quote or a line end.
inline std::string CampoCsv(std::string_view testo) {
    if (testo.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(testo);
    }
    std::string campo = "\"";
    for (const char c : testo) {
        if (c == '"') {
            campo += '"';
        }
        campo += c;
    }
    campo += '"';
    return campo;
}

// `testo` in capitals, letter by letter (ASCII): "ba" as "BA".
inline std::string Maiuscolo(std::string_view testo) {
    std::string s(testo);
    for (char& c : s) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

// `valore` rounded half away from zero to `cifre` decimals, counted in units of its last decimal: 40.24
// with one decimal is 402, -0.04 is 0.
inline std::int64_t Arrotondato(double valore, int cifre) {
    double scala = 1;
    for (int i = 0; i < cifre; ++i) {
        scala *= 10;
    }
    const std::int64_t intero = std::llround(std::abs(valore) * scala);
    return valore < 0 ? -intero : intero;
}

// A count of units of the `cifre`-th decimal as a decimal text: 1250 with two decimals is "12,50", -5 is
// "-0,05"; no separator without decimals.
inline std::string TestoDecimi(std::int64_t valore, int cifre, char separatore = ',') {
    const bool negativo = valore < 0;
    // The magnitude as unsigned, so that the smallest 64-bit value has one too.
    const std::uint64_t modulo =
        negativo ? ~static_cast<std::uint64_t>(valore) + 1 : static_cast<std::uint64_t>(valore);
    std::string testo = std::to_string(modulo);
    const auto decimali = static_cast<std::size_t>(cifre > 0 ? cifre : 0);
    if (testo.size() <= decimali) {
        testo.insert(0, decimali + 1 - testo.size(), '0');
    }
    if (decimali > 0) {
        testo.insert(testo.size() - decimali, 1, separatore);
    }
    return (negativo ? "-" : "") + testo;
}

// A number with `cifre` decimals after a comma, rounded half away from zero: 40.24 as "40,2", -0.04 as "0,0".
inline std::string TestoDecimale(double valore, int cifre) {
    return TestoDecimi(Arrotondato(valore, cifre), cifre);
}

// A whole number with its thousands grouped by a point: 40.050, -6.140.
inline std::string ConMigliaia(std::int64_t n) {
    std::string cifre =
        std::to_string(n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n));
    for (auto i = static_cast<std::ptrdiff_t>(cifre.size()) - 3; i > 0; i -= 3) {
        cifre.insert(static_cast<std::size_t>(i), 1, '.');
    }
    return n < 0 ? "-" + cifre : cifre;
}

// A number 0..99 in two digits: 5 as "05".
inline std::string DueCifre(int n) {
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

// Numbers 0..99 in two digits each, joined by `separatore`: {5, 17, 23} as "05-17-23".
template <typename Numeri> std::string NumeriInDueCifre(const Numeri& numeri, char separatore = '-') {
    std::string testo;
    testo.reserve(std::size(numeri) * 3);
    for (const auto n : numeri) {
        if (!testo.empty()) {
            testo += separatore;
        }
        testo += DueCifre(static_cast<int>(n));
    }
    return testo;
}

// Items in words: "Bari", "Bari e Napoli", "Bari, Napoli e Roma"; empty when there is none.
inline std::string Elenco(const std::vector<std::string>& voci) {
    std::string testo;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        if (i > 0) {
            testo += i + 1 == voci.size() ? " e " : ", ";
        }
        testo += voci[i];
    }
    return testo;
}

// The complaint about a range of draws whose start `inizio` comes after its end `fine`; empty when it does
// not.
inline std::string ErroreInizioDopoFine(int inizio, int fine) {
    if (inizio <= fine) {
        return {};
    }
    return "L'estrazione iniziale (" + std::to_string(inizio) + ") viene dopo quella finale (" +
           std::to_string(fine) + ").";
}

} // namespace model
