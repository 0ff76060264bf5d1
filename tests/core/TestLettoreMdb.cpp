#include "Supporto.h"

#include "storage/ArchivioMdb.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

// The reading of old Access archives through the reader program: whatever the child does, the parent
// gets draws it has checked, or a refusal.

namespace {

using namespace std::chrono_literals;

const std::string Danneggiato = "è un archivio danneggiato: le sue estrazioni non si possono leggere.";

// A record as the reader prints it: the date, then the eleven wheels.
std::string Record(const std::string& data, const std::array<std::string, 11>& ruote) {
    std::string riga = data;
    for (const auto& r : ruote) {
        riga += '\t' + r;
    }
    return riga + '\n';
}

// Eleven wheels, each with numbers of its own: wheel w holds b + w + 1, b + w + 12, ...
std::array<std::string, 11> Ruote(int b) {
    std::array<std::string, 11> ruote;
    for (int w = 0; w < 11; ++w) {
        const int n = b + w + 1;
        ruote[static_cast<std::size_t>(w)] = storage::CampoRuota({n, n + 11, n + 22, n + 33, n + 44});
    }
    return ruote;
}

// The message of the refusal, or "" when the draws were accepted.
std::string Rifiuto(const std::function<void()>& lettura) {
    try {
        lettura();
    } catch (const storage::ErroreFormatoFile& e) {
        return e.what();
    }
    return "";
}

} // namespace

// A reader that crashes, ends badly, prints nonsense or too little, warns on standard error or never ends
// gives "archivio danneggiato", never a crash of the program or draws it did not check.
TEST(LettoreMdb, QualunqueFineDelLettoreDiversaDaUnaLetturaCompletaEArchivioDanneggiato) {
    supporto::CartellaProvvisoria cartella;
    const std::string buona = Record("07/01/1939", Ruote(4)) + "fine\t1\n";
    struct Caso {
        const char* nome;
        std::string script;    // the reader program, as a shell script
        std::string messaggio; // a piece of the refusal; "" when the draws are accepted
    };
    const auto stampa = [](const std::string& testo) { return "printf '%s' '" + testo + "'\n"; };
    const std::vector<Caso> casi{
        {"LetturaCompleta", stampa(buona), ""},
        {"Crash", stampa(buona) + "kill -SEGV $$\n", Danneggiato},
        {"UscitaNonZero", stampa(buona) + "exit 1\n", Danneggiato},
        {"AvvisiSuStandardError", stampa(buona) + "echo 'Warning: page 40' >&2\n", Danneggiato},
        {"SenzaRigaFinale", stampa(Record("07/01/1939", Ruote(4))), Danneggiato},
        {"ConteggioDiverso", stampa(Record("07/01/1939", Ruote(4)) + "fine\t2\n"), Danneggiato},
        {"RigaSenzaFine", "printf 'fine\\t0'\n", Danneggiato},
        {"CampiMancanti", stampa("07/01/1939\t05-17-23-61-88\nfine\t1\n"), Danneggiato},
        {"Spazzatura", "head -c 3000 /dev/urandom\n", Danneggiato},
        {"SenzaFine", "exec sleep 30\n", Danneggiato},
        {"RifiutoSenzaTabella", stampa("rifiuto\ttabella\n") + "echo 'Unable to read table' >&2\n",
         "non contiene la tabella EstrazioniLotto"},
        {"RifiutoDellaStruttura", stampa("rifiuto\tstruttura\n"), Danneggiato},
        {"RecordControllato", stampa(Record("31/02/1939", Ruote(4)) + "fine\t1\n"),
         "riga 1: \"31/02/1939\" non è una data valida"},
    };
    const auto lettore = cartella / "lettore";
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        cartella.Scrivi("lettore", "#!/bin/sh\n" + caso.script);
        ::chmod(lettore.c_str(), 0755);
        std::vector<model::RigaEstrazione> estrazioni;
        const std::string messaggio = Rifiuto(
            [&] { estrazioni = storage::LeggiArchivioMdb(cartella / "vecchio.mdb", lettore, 500ms); });
        if (caso.messaggio.empty()) {
            EXPECT_EQ(messaggio, "");
            ASSERT_EQ(estrazioni.size(), 1u);
            EXPECT_EQ(estrazioni[0].ruote[0], "05-16-27-38-49");
        } else {
            EXPECT_NE(messaggio.find(caso.messaggio), std::string::npos) << messaggio;
        }
    }
}

// A damaged table definition makes libmdb read a wheel from no slot, or from another wheel's, in every row.
TEST(LettoreMdb, RuotaVuotaOUgualeAUnAltraInTutteLeEstrazioniRifiutata) {
    const auto leggi = [](const std::vector<std::array<std::string, 11>>& righe,
                          const std::vector<std::string>& date) {
        std::string uscita;
        for (std::size_t i = 0; i < righe.size(); ++i) {
            uscita += Record(date[i], righe[i]);
        }
        return Rifiuto([&] {
            storage::EstrazioniDelLettoreMdb(uscita + "fine\t" + std::to_string(righe.size()) + "\n",
                                             "v.mdb");
        });
    };
    auto firenzeComeBari = Ruote(4);
    firenzeComeBari[2] = firenzeComeBari[0];
    auto altra = Ruote(5);
    altra[2] = altra[0];
    EXPECT_EQ(leggi({firenzeComeBari, altra}, {"02/09/2025", "04/09/2025"}),
              "File rifiutato: la ruota di Firenze è uguale a quella di Bari in tutte le estrazioni: il file "
              "v.mdb è un archivio danneggiato.");
    altra[2] = "01-02-03-04-05";
    EXPECT_EQ(leggi({firenzeComeBari, altra}, {"02/09/2025", "04/09/2025"}), "") << "equal in one draw only";

    auto senzaBari = Ruote(4);
    senzaBari[0].clear();
    EXPECT_EQ(leggi({senzaBari}, {"02/09/2025"}),
              "File rifiutato: la ruota di Bari è vuota in tutte le estrazioni: il file v.mdb è un archivio "
              "danneggiato.");
    // Wheels not drawn yet: Cagliari and Genova before 08/07/1939, the Nazionale before 04/05/2005.
    auto primi = Ruote(4);
    primi[1].clear();
    primi[3].clear();
    primi[10].clear();
    EXPECT_EQ(leggi({primi}, {"07/01/1939"}), "");
    EXPECT_NE(leggi({primi}, {"08/07/1939"}), "");
}
