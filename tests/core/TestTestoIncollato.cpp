#include "maintenance/TestoIncollato.h"

#include <gtest/gtest.h>

namespace {

using maintenance::LeggiTestoIncollato;

// The eleven lines "Bari 1 2 3 4 5" … "Nazionale 51 52 53 54 55", wheel w holding 5w+1 … 5w+5.
const char* const Nomi[] = {"Bari",    "Cagliari", "Firenze", "Genova",  "Milano",   "Napoli",
                            "Palermo", "Roma",     "Torino",  "Venezia", "Nazionale"};

std::string Riga(const std::string& nome, int w) {
    std::string riga = nome;
    for (int p = 1; p <= 5; ++p) {
        riga += ' ';
        riga += std::to_string(5 * w + p);
    }
    return riga + "\n";
}

std::string Ruote(int da = 0, int a = 10) {
    std::string testo;
    for (int w = da; w <= a; ++w) {
        testo += Riga(Nomi[w], w);
    }
    return testo;
}

// The boxes of the draw where wheel w holds 5w+1 … 5w+5.
maintenance::Caselle Attese() {
    maintenance::Caselle caselle;
    for (int i = 0; i < maintenance::NumeroCaselle; ++i) {
        caselle[static_cast<std::size_t>(i)] = std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
    }
    return caselle;
}

} // namespace

// A results page copied whole: its heading ("n.", a weekday, a date, a year) takes no number, the wheels
// come by name in any order and case (codes, RM and RN too), on their line or below it, and what follows
// the eleven wheels is not read.
TEST(TestoIncollato, TestiLettiComeUndiciRuote) {
    std::string numeri; // the 55 numbers alone, five a line
    for (int w = 0; w <= 10; ++w) {
        numeri += Riga("", w).substr(1);
    }
    const std::pair<std::string, std::string> casi[] = {
        {"Estrazione n. 35 di sabato 22 agosto\n" + numeri, ""},
        {"ESTRAZIONE DEL LOTTO N° 101 DI SABATO 22/08/2026\n" + Ruote(5) + Ruote(0, 4), "22/08/2026"},
        {"22 agosto 2026\n" + Ruote(0, 6) + Riga("RM", 7) + Riga("to", 8) + Riga("RUOTA DI VENEZIA", 9) +
             Riga("RN:", 10) +
             "Numero Oro 45\n10eLotto\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n",
         "22/08/2026"},
        {"Bari\n1\n2\n3\n4\n5\n" + Ruote(1), ""},
        {"2026-08-22\r\n" + Ruote(), "22/08/2026"},
        {numeri.substr(0, numeri.size() - 1), ""}, // no line end at the end
    };
    for (const auto& [testo, data] : casi) {
        SCOPED_TRACE(testo);
        const auto letta = LeggiTestoIncollato(testo);
        EXPECT_EQ(letta.caselle, Attese());
        EXPECT_EQ(letta.data.value_or(""), data);
    }
}

// A text that cannot be read as eleven wheels of five numbers is refused, naming the line or the wheel.
TEST(TestoIncollato, TestiRifiutatiConLaRigaOLaRuota) {
    std::string ripetuto = Ruote();
    ripetuto.replace(ripetuto.find("Bari 1 2"), 8, "Bari 1 1");
    const std::pair<std::string, std::string> casi[] = {
        {Ruote(0, 0) + "Cagliari 6 7 8 9\n" + Ruote(2), "Riga 2: la ruota di Cagliari ha 4 numeri, non 5."},
        {Ruote(0, 7) + Ruote(9), "Manca la ruota di Torino. Servono tutte e undici le ruote"},
        {Ruote(0, 1), "Mancano le ruote: Firenze, Genova, Milano, Napoli, Palermo, Roma, Torino, Venezia e "
                      "Nazionale."},
        {Ruote() + Riga("Bari", 0), "Riga 12: la ruota di Bari compare due volte."},
        {Ruote(0, 2) + "4 5 6\n" + Ruote(3), "Riga 4: numeri che non appartengono a nessuna ruota."},
        {"Bari 1 2 3 4 95\n" + Ruote(1), "Riga 1: 95 non è un numero del Lotto (da 1 a 90)."},
        {ripetuto, "Ruota di Bari: il numero 1 è ripetuto."},
        {"Bari\n1 2 3\n" + Ruote(1), "Riga 3: mancano numeri della ruota di Bari."},
        {"1 2 3 4 5\n6 7 8 9\n", "Riga 2: 4 numeri dove una ruota ne ha 5."},
        {"1 2 3 4 5 6 7 8 9 10\n", "Il testo contiene 10 numeri: ne servono 55"},
        {"Primo estratto 1 2 3 4 5\n", "Riga 1: non si capisce a quale ruota vadano i numeri"},
        {"", "Il testo contiene 0 numeri"},
    };
    for (const auto& [testo, messaggio] : casi) {
        SCOPED_TRACE(testo);
        try {
            LeggiTestoIncollato(testo);
            ADD_FAILURE() << "accepted";
        } catch (const maintenance::ErroreTestoIncollato& e) {
            EXPECT_NE(std::string(e.what()).find(messaggio), std::string::npos) << e.what();
        }
    }
}
