#include "Supporto.h"

#include "maintenance/DataNuovaEstrazione.h"
#include "model/CalendarioEstrazioni.h"
#include "model/Date.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

year_month_day Giorno(const std::string& testo) {
    return *model::LeggiData(testo);
}

// An instant in UTC: "21/08/2026" at hh:mm.
sys_seconds Istante(const std::string& data, int ore, int minuti) {
    return sys_days(Giorno(data)) + hours{ore} + minutes{minuti};
}

// An archive whose last draw is `ultima` (and one draw before it).
std::unique_ptr<model::Archivio> ArchivioFinoAl(const std::string& ultima) {
    return model::CaricaArchivioInMemoria({supporto::Estrazione("02/01/2020", {1, 2, 3, 4, 5}),
                                           supporto::Estrazione(ultima, {6, 7, 8, 9, 10})});
}

} // namespace

// Tuesday, Thursday and Saturday; Friday only from 07/07/2023, the first Friday draw.
TEST(CalendarioEstrazioni, DataPropostaAttraversoIlCambioDelVenerdi) {
    const std::pair<const char*, const char*> casi[] = {
        {"29/06/2023", "01/07/2023"}, // Thursday: the Friday after it is not yet a draw
        {"06/07/2023", "07/07/2023"}, // Thursday: the first Friday
        {"07/07/2023", "08/07/2023"},
        {"08/07/2023", "11/07/2023"}, // Saturday: next Tuesday
        {"11/07/2023", "13/07/2023"},
        {"17/08/2026", "18/08/2026"}, // a draw moved to a Monday: the calendar goes on from it
    };
    for (const auto& [ultima, proposta] : casi) {
        EXPECT_EQ(model::TestoData(maintenance::DataProposta(*ArchivioFinoAl(ultima), Giorno("01/01/2000"))),
                  proposta)
            << ultima;
    }
    EXPECT_EQ(model::TestoData(maintenance::DataProposta(model::Archivio{}, Giorno("13/12/2026"))),
              "13/12/2026")
        << "an empty archive proposes today";
}

// Italian time: CET, CEST from the last Sunday of March to the last Sunday of October (01:00 UTC).
TEST(CalendarioEstrazioni, OraItalianaConLOraLegale) {
    const auto scarto = [](sys_seconds istante) {
        return duration_cast<hours>(model::OraItaliana(istante).time_since_epoch() -
                                    istante.time_since_epoch())
            .count();
    };
    EXPECT_EQ(scarto(Istante("29/03/2026", 0, 59)), 1);
    EXPECT_EQ(scarto(Istante("29/03/2026", 1, 0)), 2);
    EXPECT_EQ(scarto(Istante("25/10/2026", 0, 59)), 2);
    EXPECT_EQ(scarto(Istante("25/10/2026", 1, 0)), 1);
}

// A check at start is due once the results of a draw after the archive's last are out (20:30 Italian
// time of the draw's day).
TEST(CalendarioEstrazioni, AggiornamentoDovutoConUnOrologioFinto) {
    struct Caso {
        const char* ultima;
        sys_seconds adesso;
        bool dovuto;
    };
    const Caso casi[] = {
        {"20/08/2026", Istante("21/08/2026", 18, 0), false},  // Friday 20:00 CEST: not out yet
        {"20/08/2026", Istante("21/08/2026", 18, 31), true},  // Friday 20:31 CEST
        {"21/08/2026", Istante("23/08/2026", 9, 0), true},    // Sunday: Saturday's draw is out
        {"22/08/2026", Istante("24/08/2026", 22, 0), false},  // Monday: nothing since Saturday
        {"01/12/2026", Istante("03/12/2026", 19, 29), false}, // Thursday 20:29 CET
        {"01/12/2026", Istante("03/12/2026", 19, 30), true},  // Thursday 20:30 CET
        {"29/06/2023", Istante("30/06/2023", 22, 0), false},  // a Friday before Friday draws
        {"non è una data", Istante("03/12/2026", 19, 30), false},
    };
    for (const Caso& caso : casi) {
        EXPECT_EQ(model::AggiornamentoDovuto(caso.ultima, caso.adesso), caso.dovuto)
            << caso.ultima << " " << model::TestoData(year_month_day(floor<days>(caso.adesso)));
    }
}

// Before a save: a day off the calendar and the draws of the calendar missing since the last are asked
// about; the next draw of the calendar, or an older date, is not.
TEST(CalendarioEstrazioni, AvvisoPrimaDelSalvataggio) {
    const auto archivio = ArchivioFinoAl("18/08/2026"); // a Tuesday
    EXPECT_EQ(maintenance::AvvisoCalendario(*archivio, Giorno("20/08/2026")), "");
    EXPECT_EQ(maintenance::AvvisoCalendario(*archivio, Giorno("01/08/2026")), "");
    EXPECT_EQ(
        maintenance::AvvisoCalendario(*archivio, Giorno("22/08/2026")),
        "Mancano 2 estrazioni fra l'ultima dell'archivio (18/08/2026) e questa: 20/08/2026 e 21/08/2026.\n"
        "Salvare comunque?");
    EXPECT_EQ(maintenance::AvvisoCalendario(*archivio, Giorno("19/08/2026")),
              "Il 19/08/2026 cade di mercoledì: in quel giorno di norma non c'è estrazione (si estrae il "
              "martedì, il giovedì, il venerdì e il sabato).\nSalvare comunque?");
    const std::string lontana = maintenance::AvvisoCalendario(*archivio, Giorno("13/12/2026"));
    EXPECT_NE(lontana.find("domenica"), std::string::npos) << lontana;
    EXPECT_NE(lontana.find("Mancano 67 estrazioni"), std::string::npos) << lontana;
    EXPECT_NE(lontana.find("20/08/2026, 21/08/2026, 22/08/2026, 25/08/2026, 27/08/2026 e altre 62."),
              std::string::npos)
        << lontana;
    EXPECT_EQ(maintenance::AvvisoCalendario(*ArchivioFinoAl("27/06/2023"), Giorno("30/06/2023")),
              "Il 30/06/2023 cade di venerdì: in quel giorno di norma non c'è estrazione (si estrae il "
              "martedì, il giovedì e il sabato).\nManca 1 estrazione fra l'ultima dell'archivio (27/06/2023) "
              "e questa: 29/06/2023.\nSalvare comunque?");
    EXPECT_EQ(
        maintenance::DomandaSalvataggio(supporto::Estrazione("22/08/2026", {5, 17, 23, 61, 88}, {0})),
        "Confermi il salvataggio dell'estrazione del 22/08/2026 (sabato) ?\n\nBA   05 17 23 61 88\n"
        "CA   non estratta\nFI   non estratta\nGE   non estratta\nMI   non estratta\nNA   non estratta\n"
        "PA   non estratta\nRO   non estratta\nTO   non estratta\nVE   non estratta\nNZ   non estratta");
}
