/*
 * Checks the draw-maintenance helpers and the archive they write to. Entry boxes become a draw row
 * or a refusal naming the wheel; pasted text becomes numbers for the boxes, skipping page dates; a
 * new draw's empty wheels are compared with the draw before its date and turned into a question; a
 * year's calendar is read back from a stored archive; and the stored archive stops at 9999 draws.
 * Each test builds its own data, in memory or in a temporary folder.
 */
#include "Supporto.h"

#include "maintenance/Calendario.h"
#include "maintenance/ControlloEstrazione.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/ErroriArchivio.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using maintenance::Caselle;
using maintenance::ComponiEstrazione;
using maintenance::ErroreEstrazione;
using storage::ArchivioEstrazioni;

namespace {

// Boxes with Bari and Roma filled and every other wheel empty.
Caselle DueRuote(std::array<const char*, 5> bari, std::array<const char*, 5> roma) {
    // Boxes run wheel by wheel, five each, so box 5w + p is position p of wheel w: Bari starts at
    // 0, Roma, wheel 7, at 35, and the Nazionale, wheel 10, at 50.
    Caselle c;
    for (int p = 0; p < 5; ++p) {
        c[static_cast<std::size_t>(p)] = bari[static_cast<std::size_t>(p)];
        c[static_cast<std::size_t>(35 + p)] = roma[static_cast<std::size_t>(p)];
    }
    return c;
}

} // namespace

TEST(ControlloEstrazione, RuoteCompleteOVuote) {
    Caselle c = DueRuote({"05", "17", "23", "61", "88"}, {"1", "02", "90", "45", "3"});
    for (int p = 0; p < 5; ++p) {
        c[static_cast<std::size_t>(50 + p)] = "00"; // Nazionale not drawn, written as zeros
    }
    // Numbers get two digits and keep the order typed, not sorted: 1 02 90 45 3 gives
    // 01-02-90-45-03; a wheel of all 00 counts as not drawn and yields an empty field.
    const auto riga = ComponiEstrazione("19/03/2024", c);
    EXPECT_EQ(riga.data, "19/03/2024");
    EXPECT_EQ(riga.ruote[0], "05-17-23-61-88");
    EXPECT_EQ(riga.ruote[7], "01-02-90-45-03");
    EXPECT_EQ(riga.ruote[1], "");
    EXPECT_EQ(riga.ruote[10], "");
}

TEST(ControlloEstrazione, RuotaSbagliataNominata) {
    const auto errore = [](const Caselle& c) -> std::string {
        try {
            ComponiEstrazione("19/03/2024", c);
        } catch (const ErroreEstrazione& e) {
            return e.what();
        }
        return "accettata";
    };
    struct Caso {
        std::array<const char*, 5> roma;
        const char* messaggio;
    };
    // Within a filled wheel a 00 counts as a missing number, not as a blank wheel; each message
    // starts with the wheel's name.
    for (const Caso& c : {Caso{{"5", "17", "23", "5", "88"}, "Ruota di Roma: il numero 5 è ripetuto."},
                          Caso{{"5", "17", "", "61", "88"}, "Ruota di Roma: mancano dei numeri."},
                          Caso{{"5", "17", "00", "61", "88"}, "Ruota di Roma: mancano dei numeri."},
                          Caso{{"5", "17", "99", "61", "88"}, "Ruota di Roma: il numero 99 non è valido"},
                          Caso{{"5", "a9", "23", "61", "88"}, "Ruota di Roma: \"a9\" non è un numero."}}) {
        EXPECT_THAT(errore(DueRuote({"1", "2", "3", "4", "5"}, c.roma)), testing::StartsWith(c.messaggio));
    }
    // A single filled box makes the whole Nazionale incomplete; no box at all is a draw refused
    // for having no numbers.
    Caselle nazionale;
    nazionale[54] = "7";
    EXPECT_THAT(errore(nazionale), testing::StartsWith("Ruota Nazionale: mancano dei numeri."));
    EXPECT_THAT(errore(Caselle{}), testing::HasSubstr("nessun numero")) << "a draw without numbers";
}

TEST(ControlloEstrazione, NumeriDelTestoIncollato) {
    EXPECT_EQ(maintenance::NumeriDelTesto("5 12 33 40 87 "), std::vector<int>({5, 12, 33, 40, 87}));
    EXPECT_EQ(maintenance::NumeriDelTesto("Bari: 05-17\r\n19/03/2024"), std::vector<int>({5, 17}))
        << "a date is no number of the draw";
    // A run of fifteen digits stops at 999999 instead of overflowing; of 70 numbers only the first
    // 55, five for each of eleven wheels, are kept.
    EXPECT_EQ(maintenance::NumeriDelTesto("123456789012345"), std::vector<int>({999999}));
    std::string lungo;
    for (int i = 1; i <= 70; ++i) {
        lungo += std::to_string(i) + " ";
    }
    const auto numeri = maintenance::NumeriDelTesto(lungo);
    ASSERT_EQ(numeri.size(), 55u);
    EXPECT_EQ(numeri.back(), 55);
}

TEST(ControlloEstrazione, IncollaSaltaLaDataDellaPagina) {
    struct Caso {
        const char* testo;
        std::vector<int> numeri;
    };
    // A date is skipped only with a day and month of one or two digits and a four-digit year, as
    // 2/8/2026 shows; any other shape leaves its parts as numbers.
    for (const Caso& c : {
             Caso{"Estrazione del 22/08/2026 Bari 12 45 7 88 3 Cagliari 1", {12, 45, 7, 88, 3, 1}},
             Caso{"Bari 12 45 7 88 3 (estrazione n. 100 del 2/8/2026)", {12, 45, 7, 88, 3, 100}},
             Caso{"22/08/26 5", {22, 8, 26, 5}},       // a two-digit year: no date of a results page
             Caso{"22/08/20261 5", {22, 8, 20261, 5}}, // nor five digits
             Caso{"122/08/2026", {122, 8, 2026}},
         }) {
        EXPECT_EQ(maintenance::NumeriDelTesto(c.testo), c.numeri) << c.testo;
    }
}

TEST(ControlloEstrazione, RuoteVuoteRispettoAllEstrazionePrecedente) {
    // Draw 1 without the Nazionale, draw 2 with every wheel.
    auto prima = supporto::Estrazione("01/03/2005", {1, 2, 3, 4, 5});
    prima.ruote[model::RuotaNazionale].clear();
    const auto archivio =
        model::CaricaArchivioInMemoria({prima, supporto::Estrazione("05/03/2005", {1, 2, 3, 4, 5})}, 1);
    const auto vuote = [&](const char* data, std::vector<int> ruote) {
        model::RigaEstrazione riga = supporto::Estrazione(data, {6, 7, 8, 9, 10});
        for (int w : ruote) {
            riga.ruote[static_cast<std::size_t>(w)].clear();
        }
        // vuote clears the given wheels of a draw dated data and asks which of them were filled in
        // the last draw before that date; a row dated 05/03, the date of draw 2, is compared with
        // draw 1, which had no Nazionale, so only Bari and Roma are reported.
        return maintenance::RuoteVuoteDopoLaPrecedente(*archivio, riga);
    };
    EXPECT_EQ(vuote("08/03/2005", {0}), std::vector<int>({0})) << "after draw 2";
    EXPECT_EQ(vuote("05/03/2005", {0, 7, 10}), std::vector<int>({0, 7})) << "draw 2 corrected: after draw 1";
    EXPECT_EQ(vuote("03/03/2005", {10}), std::vector<int>{}) << "draw 1 had no Nazionale";
    EXPECT_EQ(vuote("01/01/2005", {0}), std::vector<int>{}) << "no draw before it";
    EXPECT_EQ(vuote("08/03/2005", {}), std::vector<int>{});

    // One wheel is named in the singular; several are joined with commas and a final e.
    EXPECT_EQ(maintenance::DomandaRuoteVuote({0}), "La ruota di Bari è vuota: salvare comunque?");
    EXPECT_EQ(maintenance::DomandaRuoteVuote({10}), "La ruota Nazionale è vuota: salvare comunque?");
    EXPECT_EQ(maintenance::DomandaRuoteVuote({0, 7, 10}),
              "Le ruote Bari, Roma e Nazionale sono vuote: salvare comunque?");
}

TEST(Calendario, MesiEGiorniDiUnAnno) {
    supporto::CartellaProvvisoria cartella;
    const auto file = cartella / "a.db";
    // 2005: Saturday 1 January, Tuesday 4 January, Saturday 5 March; 2004 and 2006 must stay out.
    ArchivioEstrazioni::Crea(file, {supporto::Estrazione("30/12/2004", {1, 2, 3, 4, 5}),
                                    supporto::Estrazione("01/01/2005", {1, 2, 3, 4, 5}),
                                    supporto::Estrazione("04/01/2005", {1, 2, 3, 4, 5}),
                                    supporto::Estrazione("05/03/2005", {1, 2, 3, 4, 5}),
                                    supporto::Estrazione("05/01/2006", {1, 2, 3, 4, 5})});
    // giorni lists the days of the month with a draw in the year; each month with a draw gets one
    // value per such day, 7 for a Saturday, 3 for a Tuesday, 0 when that month has no draw that
    // day, matching SiglaGiorno where 3 is M and 4 is m. Months and years without draws get no
    // entry.
    const auto c = maintenance::CalendarioDellAnno(ArchivioEstrazioni(file), 2005);
    EXPECT_EQ(c.giorni, std::vector<int>({1, 4, 5}));
    ASSERT_EQ(c.mesi.size(), 2u);
    EXPECT_EQ(c.mesi[0].mese, 1);
    EXPECT_EQ(c.mesi[0].valori, std::vector<int>({7, 3, 0}));
    EXPECT_EQ(c.mesi[1].mese, 3);
    EXPECT_EQ(c.mesi[1].valori, std::vector<int>({0, 0, 7}));
    EXPECT_TRUE(maintenance::CalendarioDellAnno(ArchivioEstrazioni(file), 1999).mesi.empty());
    EXPECT_EQ(maintenance::SiglaGiorno(3), "M");
    EXPECT_EQ(maintenance::SiglaGiorno(4), "m");
    EXPECT_EQ(maintenance::SiglaGiorno(8), "");

    // The calendar is read through the Query_AAMMGG view: without it the read fails with
    // ErroreDatabase.
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("DROP VIEW Query_AAMMGG");
    EXPECT_THROW(maintenance::CalendarioDellAnno(ArchivioEstrazioni(file), 2005), storage::ErroreDatabase);
}

TEST(ArchivioEstrazioni, NonSuperaLe9999Estrazioni) {
    supporto::CartellaProvvisoria cartella;
    const auto file = cartella / "a.db";
    // 9998 draws plus one added reach the limit of 9999; the next Aggiungi throws
    // ErroreArchivioPieno and leaves the count unchanged and the refused date absent.
    ArchivioEstrazioni::Crea(file, supporto::EstrazioniConsecutive(9998));
    ArchivioEstrazioni archivio(file);
    archivio.Aggiungi(supporto::Estrazione("01/01/2020", {1, 2, 3, 4, 5}));
    EXPECT_THROW(archivio.Aggiungi(supporto::Estrazione("02/01/2020", {1, 2, 3, 4, 5})),
                 storage::ErroreArchivioPieno);
    EXPECT_EQ(archivio.NumeroEstrazioni(), 9999);
    EXPECT_FALSE(archivio.Cerca("02/01/2020"));
}
