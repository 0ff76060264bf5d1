/*
 * Tests that check an update text, either the publisher's fixed-column file or a tab-separated
 * history, against an archive database and then write what differs. ArchivioDiTre creates a
 * three-draw database in a temporary folder. Its Controlla runs ControlloAggiornamenti, which
 * yields one row per draw with a state and cell colours, plus a list of anomalies. Its Aggiorna
 * hands that result to ScriviAggiornamento with or without corrections. The control always comes
 * first, and one control result can be written more than once. Other tests cover a failed write
 * seen through session::Applicazione, the 9999-draw ceiling, the update address, and the full
 * reference data.
 */
#include "Supporto.h"

#include "maintenance/AggiornamentoArchivio.h"
#include "session/Applicazione.h"
#include "storage/ArchivioEstrazioni.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using maintenance::StatoRiga;
using model::RigaEstrazione;

namespace {

using supporto::Pubblicata;
using supporto::Pubblicato;

// Takes the row by value and returns the changed copy, so the fixture's own rows stay as created.
RigaEstrazione ConRuota(RigaEstrazione r, int ruota, std::array<int, 5> numeri) {
    r.ruote[static_cast<std::size_t>(ruota)] = storage::CampoRuota(numeri);
    return r;
}

// An archive of three draws, the first without Nazionale.
struct ArchivioDiTre {
    supporto::CartellaProvvisoria cartella;
    // Built from cartella, so cartella must stay declared above it, since members initialise in
    // declaration order.
    std::filesystem::path db = cartella / "archivio.db";
    // The first draw lists wheels 0 to 9 only, so wheel 10 is an empty string, which Pubblicata
    // turns into 14 blanks.
    std::vector<RigaEstrazione> righe{
        supporto::Estrazione("02/01/2024", {1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
        supporto::Estrazione("04/01/2024", {10, 20, 30, 40, 50}),
        supporto::Estrazione("05/01/2024", {11, 22, 33, 44, 55}),
    };
    // Writes the three rows to disk at construction, so every test starts from the same stored
    // archive.
    ArchivioDiTre() { storage::ArchivioEstrazioni::Crea(db, righe); }
    std::vector<RigaEstrazione> Contenuto() const {
        // Opens the database afresh on each call, so the result reflects whatever the last write
        // left on disk.
        return storage::ArchivioEstrazioni(db).LeggiEstrazioni();
    }
    maintenance::Controllo Controlla(const std::string& testo,
                                     maintenance::Origine origine = maintenance::Origine::Sito) const {
        // Origine::Sito is the default; only Origine::File is held to the first-line format check.
        return maintenance::ControlloAggiornamenti(testo, origine, db);
    }
    maintenance::EsitoAggiornamento Aggiorna(const maintenance::Controllo& c, bool correggi) const {
        // A new archive object per call, so two writes in a row each start from the database as
        // stored.
        storage::ArchivioEstrazioni archivio(db);
        return maintenance::ScriviAggiornamento(archivio, c, correggi);
    }
};

} // namespace

// An update text equal to the archive must change nothing, even when corrections are allowed.
TEST(ControlloAggiornamenti, TutteUguali_OgniRuotaVerdeENessunaAnomalia) {
    ArchivioDiTre a;
    const auto controllo = a.Controlla(Pubblicato(a.righe));
    ASSERT_EQ(controllo.righe.size(), 3u);
    for (const auto& riga : controllo.righe) {
        EXPECT_EQ(riga.stato, StatoRiga::Uguale) << riga.estrazione.data;
        const auto celle = maintenance::CelleImportazione(riga);
        EXPECT_EQ(celle[1].sfondo, model::Bianco);
        EXPECT_FALSE(celle[1].grassetto);
        // Cell 1 is the date, and cells 2 to 12 are the eleven wheel fields in wheel order.
        for (int c = 2; c <= 12; ++c) {
            EXPECT_EQ(celle[c].sfondo, model::ColoreVerde) << "a blank Nazionale field equals an empty one";
        }
    }
    EXPECT_EQ(controllo.anomalie, std::vector<std::string>{"Nessuna anomalia rilevata"});

    // With correggi true and no difference, nothing is listed and no message is shown.
    const auto esito = a.Aggiorna(controllo, true);
    EXPECT_TRUE(esito.elenco.empty());
    EXPECT_EQ(esito.messaggio, "");
    EXPECT_EQ(a.Contenuto(), a.righe);
}

TEST(ControlloAggiornamenti, NuovaData_ArancioneEAggiuntaUnaVolta) {
    ArchivioDiTre a;
    const auto nuova = supporto::Estrazione("06/01/2024", {7, 17, 27, 37, 47});
    std::string testo = Pubblicato({a.righe[0], a.righe[1]});
    // 10 + 168 = 178 blanks, the width of a full published line (10 date + 11 × 15 + 3), preceded
    // and later followed by empty lines.
    testo += "\r\n          " + std::string(168, ' ') + "\r\n"; // blank lines are dropped
    testo += Pubblicata(a.righe[2]) + "\r\n" + Pubblicata(nuova) + "\r\n\r\n";
    const auto controllo = a.Controlla(testo);
    // Three known draws plus the new one; neither the blank line nor the empty lines yield a row.
    ASSERT_EQ(controllo.righe.size(), 4u);
    EXPECT_EQ(controllo.righe[3].stato, StatoRiga::Nuova);
    const auto celle = maintenance::CelleImportazione(controllo.righe[3]);
    EXPECT_EQ(celle[1].testo, "06/01/2024");
    EXPECT_EQ(celle[1].sfondo, model::ColoreArancio);
    EXPECT_EQ(celle[2].sfondo, model::Bianco);
    EXPECT_EQ(celle[2].testo, "07-17-27-37-47");
    // The missing date is reported first, and the list still ends with the no-anomaly line.
    EXPECT_EQ(controllo.anomalie,
              (std::vector<std::string>{"Manca estrazione del: 06/01/2024", "Nessuna anomalia rilevata"}));

    // New dates are added even with correggi false; only differing existing draws depend on it.
    const auto esito = a.Aggiorna(controllo, false);
    EXPECT_EQ(esito.elenco,
              (std::vector<std::string>{"Aggiunta estrazione del06/01/2024", "aggiunti N° 1 record"}));
    EXPECT_EQ(esito.messaggio, "Dati salvati correttamente.");
    auto attese = a.righe;
    attese.push_back(nuova);
    EXPECT_EQ(a.Contenuto(), attese);

    // The same control result is written again, and nothing is added because the date is now
    // stored.
    const auto ancora = a.Aggiorna(controllo, false);
    EXPECT_TRUE(ancora.elenco.empty()) << "a date that the archive meanwhile holds is skipped";
    EXPECT_EQ(a.Contenuto().size(), 4u);
}

TEST(ControlloAggiornamenti, RuotaErrata_RossaECorrettaSoloSeRichiesto) {
    ArchivioDiTre a;
    // Wheel 7's last number goes from 50 to 51, so only that one wheel differs from the archive.
    const auto corretta = ConRuota(a.righe[1], 7, {10, 20, 30, 40, 51});
    const auto controllo = a.Controlla(Pubblicato({a.righe[0], corretta, a.righe[2]}));
    const auto& riga = controllo.righe[1];
    EXPECT_EQ(riga.stato, StatoRiga::Errata);
    const auto celle = maintenance::CelleImportazione(riga);
    EXPECT_EQ(celle[1].coloreTesto, model::Rosso);
    EXPECT_TRUE(celle[1].grassetto);
    EXPECT_EQ(celle[1].sfondo, model::Bianco);
    for (int w = 0; w < model::NumeroRuote; ++w) {
        EXPECT_EQ(celle[w + 2].sfondo, w == 7 ? model::Bianco : model::ColoreVerde) << "wheel " << w;
    }
    EXPECT_EQ(controllo.anomalie, std::vector<std::string>{"Errori Estrazione del 04/01/2024"});

    // Without correggi, the differing draw stays as stored.
    const auto senza = a.Aggiorna(controllo, false);
    EXPECT_TRUE(senza.elenco.empty());
    EXPECT_EQ(a.Contenuto(), a.righe);

    // With correggi, the stored draw is replaced by the published one.
    const auto con = a.Aggiorna(controllo, true);
    EXPECT_EQ(con.elenco, std::vector<std::string>{"Modificata estrazione del04/01/2024"});
    EXPECT_EQ(con.messaggio, "") << "corrections alone show no message";
    EXPECT_EQ(a.Contenuto()[1], corretta);
}

TEST(ControlloAggiornamenti, RigaNonValida_FileRifiutatoNominandoLaRiga) {
    ArchivioDiTre a;
    const auto nuova = supporto::Estrazione("06/01/2024", {7, 17, 27, 37, 47});
    struct Caso {
        const char* nome;
        std::string riga;
    };
    std::string ripetuto = Pubblicata(nuova);
    // Columns 14-15 hold the second number of wheel 0 (date 0-9, blank 10, field 11-24), so it
    // becomes 07 and repeats the first.
    ripetuto.replace(14, 2, "07");
    std::string novantuno = Pubblicata(nuova);
    // Wheel 1's field starts at column 26 after its blank at 25, so its first number becomes 91.
    novantuno.replace(26, 2, "91");
    std::string data = Pubblicata(nuova);
    data.replace(0, 10, "31/02/2024");
    const Caso casi[] = {
        {"numero 91", novantuno},
        {"numero ripetuto", ripetuto},
        {"data impossibile", data},
        {"riga tagliata", Pubblicata(nuova).substr(0, 150)},
    };
    for (const auto& caso : casi) {
        // The bad line is always the file's third, between two good draws, hence the "riga 3"
        // expected below.
        const std::string testo =
            Pubblicato({a.righe[0], a.righe[1]}) + caso.riga + "\r\n" + Pubblicata(a.righe[2]) + "\r\n";
        // An accepted text is a failure; a rejection must come as ErroreAggiornamento naming the
        // phase and the line.
        try {
            a.Controlla(testo);
            ADD_FAILURE() << caso.nome << ": accepted";
        } catch (const maintenance::ErroreAggiornamento& e) {
            EXPECT_EQ(e.fase(), maintenance::Fase::ElencoNuoveEstrazioni) << caso.nome;
            const std::string messaggio = e.what();
            // rfind from position 0 matches only at the start, so this checks that the message
            // begins with the procedure sentence.
            EXPECT_EQ(messaggio.rfind("Attenzione qualcosa è andato storto nella procedura Elenco nuove "
                                      "estrazioni\n",
                                      0),
                      0u)
                << messaggio;
            EXPECT_NE(messaggio.find("riga 3"), std::string::npos) << caso.nome << ": " << messaggio;
        }
    }
}

TEST(ControlloAggiornamenti, PrimaRigaDelFileScelto) {
    ArchivioDiTre a;
    const std::string buono = Pubblicato(a.righe);
    const std::string corta = buono.substr(0, 177) + buono.substr(178); // 177 characters, still ends "pr"
    std::string senzaPr = buono;
    // Columns 176-177 of the 178-character first line hold "pr"; they become blanks.
    senzaPr.replace(176, 2, "  ");
    for (const std::string& testo : {corta, senzaPr}) {
        EXPECT_THROW(a.Controlla(testo, maintenance::Origine::File), maintenance::ErroreFormatoAggiornamento);
    }
    EXPECT_EQ(a.Controlla(senzaPr, maintenance::Origine::Sito).righe.size(), 3u)
        << "the downloaded file is not held to the first-line test";
    EXPECT_STREQ(maintenance::ErroreFormatoAggiornamento().what(),
                 "Attenzione, sembra che il file non sia del formato corretto");
    // From a chosen file an empty text is a format error, while blank text from the site just
    // gives no rows.
    EXPECT_THROW(a.Controlla("", maintenance::Origine::File), maintenance::ErroreFormatoAggiornamento);
    EXPECT_EQ(a.Controlla("\xEF\xBB\xBF" + buono, maintenance::Origine::File).righe.size(), 3u)
        << "a byte order mark before the first line is skipped";
}

// A tab-separated history of the same draws must give the same rows, states and per-wheel matches
// as the published file.
TEST(ControlloAggiornamenti, StoricoTabulatoDiventaLaStessaGriglia) {
    ArchivioDiTre a;
    const auto corretta = ConRuota(a.righe[1], 0, {9, 20, 30, 40, 50});
    std::string storico;
    for (const auto& r : {a.righe[0], corretta, a.righe[2]}) {
        const std::string iso = model::DataInIso(r.data);
        for (int w = 0; w < model::NumeroRuote; ++w) {
            const auto& campo = r.ruote[static_cast<std::size_t>(w)];
            // A wheel not drawn writes no history line at all.
            if (campo.empty()) {
                continue;
            }
            // Takes characters 0-3, 5-6 and 8-9 of the ISO date, so 2024-01-04 becomes 2024/01/04.
            storico += iso.substr(0, 4) + "/" + iso.substr(5, 2) + "/" + iso.substr(8, 2) + "\t" +
                       std::string(w == 7    ? "RM"
                                   : w == 10 ? "RN"
                                             : model::SigleRuote[w]);
            for (int p = 0; p < 5; ++p) {
                storico += '\t';
                // stoi drops the leading zero, so "09" is written as 9.
                storico += std::to_string(std::stoi(campo.substr(static_cast<std::size_t>(3 * p), 2)));
            }
            storico += "\r\n";
        }
    }
    const auto daStorico = a.Controlla(storico, maintenance::Origine::File);
    const auto daPubblicato = a.Controlla(Pubblicato({a.righe[0], corretta, a.righe[2]}));
    ASSERT_EQ(daStorico.righe.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(daStorico.righe[i].estrazione, daPubblicato.righe[i].estrazione);
        EXPECT_EQ(daStorico.righe[i].stato, daPubblicato.righe[i].stato);
        EXPECT_EQ(daStorico.righe[i].ruotaUguale, daPubblicato.righe[i].ruotaUguale);
    }
    EXPECT_EQ(daStorico.anomalie, std::vector<std::string>{"Errori Estrazione del 04/01/2024"});
}

// Text made only of line ends and blanks yields no row, and the write reports that there is
// nothing to update.
TEST(ControlloAggiornamenti, TestoVuoto_NienteDaAggiornare) {
    ArchivioDiTre a;
    const auto controllo = a.Controlla("\r\n   \r\n");
    EXPECT_TRUE(controllo.righe.empty());
    EXPECT_TRUE(controllo.anomalie.empty()) << "the list is left as it was";
    const auto esito = a.Aggiorna(controllo, true);
    EXPECT_EQ(esito.messaggio, "Non ci sono estrazioni da aggiornare.");
    EXPECT_TRUE(esito.elenco.empty());
}

TEST(Aggiornamento, ScritturaFallita_NienteScrittoEArchivioInMemoriaInvariato) {
    ArchivioDiTre a;
    session::Applicazione applicazione(a.cartella / "dati", a.db);
    applicazione.ImpostaIniziali();
    applicazione.CaricaArchivio();
    const model::Archivio* prima = &applicazione.archivio();
    // The control holds one correction (wheel 3's last number becomes 6) and two new draws, on
    // 06/01 and 08/01.
    const auto controllo =
        a.Controlla(Pubblicato({a.righe[0], ConRuota(a.righe[1], 3, {1, 2, 3, 4, 6}), a.righe[2],
                                supporto::Estrazione("06/01/2024", {1, 2, 3, 4, 5}),
                                supporto::Estrazione("08/01/2024", {1, 2, 3, 4, 5})}));
    {
        SQLite::Database db(a.db.string(), SQLite::OPEN_READWRITE);
        // The trigger aborts only the insert dated 2024-01-08, the second addition, so the write
        // fails partway through its work.
        db.exec(
            "CREATE TRIGGER guasto BEFORE INSERT ON EstrazioniLotto WHEN NEW.DataEstrazione = '2024-01-08' "
            "BEGIN SELECT RAISE(ABORT, 'guasto'); END");
    }
    try {
        maintenance::Aggiornamento(applicazione, controllo, true);
        ADD_FAILURE() << "the failed write was not reported";
    } catch (const model::Errore& e) {
        EXPECT_NE(std::string(e.what()).find("Nessuna estrazione è stata scritta"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(a.Contenuto(), a.righe) << "neither the addition before the failure nor the correction landed";
    // The same in-memory archive object is still in place, so a failed write leaves it unreplaced.
    EXPECT_EQ(&applicazione.archivio(), prima);
    EXPECT_EQ(applicazione.archivio().NumeroEstrazioni, 3);

    // Without the trigger, the same control result is written in full.
    SQLite::Database(a.db.string(), SQLite::OPEN_READWRITE).exec("DROP TRIGGER guasto");
    const auto esito = maintenance::Aggiornamento(applicazione, controllo, true);
    EXPECT_EQ(esito.aggiunte, 2);
    EXPECT_EQ(esito.corrette, 1);
    EXPECT_EQ(applicazione.archivio().NumeroEstrazioni, 5) << "the archive in memory is reloaded";
    // Draw 2 (indexes start at 1), wheel 3, fifth number: the correction's 6.
    EXPECT_EQ(applicazione.archivio().Estrazioni[2][3][4], 6);
}

TEST(Aggiornamento, OltreLaCapacitaDellArchivio_NienteScritto) {
    supporto::CartellaProvvisoria cartella;
    const auto db = cartella / "pieno.db";
    // 9998 draws on consecutive days from 1950 fill the archive to one below 9999.
    auto righe = supporto::EstrazioniConsecutive(9998);
    storage::ArchivioEstrazioni::Crea(db, righe);
    // Two rows redated to 2020, later than every stored day, so both count as new: 9998 + 2 =
    // 10000.
    righe.resize(2);
    righe[0].data = "01/01/2020";
    righe[1].data = "02/01/2020";
    const auto controllo =
        maintenance::ControlloAggiornamenti(Pubblicato(righe), maintenance::Origine::Sito, db);
    storage::ArchivioEstrazioni archivio(db);
    // Returns the error text, or "scritto" when the write goes through.
    const auto rifiuto = [&archivio](const maintenance::Controllo& c) -> std::string {
        try {
            maintenance::ScriviAggiornamento(archivio, c, false);
        } catch (const model::Errore& e) {
            return e.what();
        }
        return "scritto";
    };
    EXPECT_TRUE(rifiuto(controllo).starts_with("Con le 2 estrazioni nuove l'archivio supererebbe le 9999"))
        << "a 10,000th draw would make the archive impossible to load";
    // The refusal leaves the stored count at 9998.
    EXPECT_EQ(archivio.NumeroEstrazioni(), 9998);
    righe.pop_back();
    const auto una = maintenance::ControlloAggiornamenti(Pubblicato(righe), maintenance::Origine::Sito, db);
    // One new draw brings the archive to exactly 9999, which is accepted.
    EXPECT_EQ(maintenance::ScriviAggiornamento(archivio, una, false).aggiunte, 1);
    righe[0].data = "03/01/2020";
    const auto ancora =
        maintenance::ControlloAggiornamenti(Pubblicato(righe), maintenance::Origine::Sito, db);
    // At 9999, even one more draw is refused, with the singular wording.
    EXPECT_TRUE(rifiuto(ancora).starts_with("Con 1 estrazione nuova l'archivio supererebbe le 9999"))
        << rifiuto(ancora);
}

// No address is the official archive; a whole address is kept; a server alone, as earlier versions stored
// it, gets the publisher's path.
TEST(IndirizzoAggiornamento, DallIndirizzoSalvato) {
    const std::string percorso = "/archivioquintana/archivioquintana2023.txt";
    const std::string ufficiale(maintenance::IndirizzoUfficiale);
    // Blank becomes the official address; a bare host gets https and the path; an upper-case
    // scheme and a port are kept, and a trailing slash gives way to the path; an address with a
    // path is kept whole.
    const std::pair<const char*, std::string> casi[] = {
        {"", ufficiale},
        {"   ", ufficiale},
        {"www.esempio.it", "https://www.esempio.it" + percorso},
        {" HTTP://esempio.it:8080/ ", "http://esempio.it:8080" + percorso},
        {"esempio.it/altro/storico.zip?x=1", "https://esempio.it/altro/storico.zip?x=1"},
        {"http://127.0.0.1:8080/a/b.zip", "http://127.0.0.1:8080/a/b.zip"},
    };
    for (const auto& [memorizzato, indirizzo] : casi) {
        EXPECT_EQ(maintenance::IndirizzoAggiornamento(memorizzato), indirizzo) << memorizzato;
    }
    // The FTP form swaps the scheme for ftp and adds the same path; an empty input gives a fixed
    // FTP address.
    EXPECT_EQ(maintenance::IndirizzoAggiornamentoFtp("https://esempio.it"), "ftp://esempio.it" + percorso);
    EXPECT_EQ(maintenance::IndirizzoAggiornamentoFtp(""),
              "ftp://www.igt.it/STORICO_ESTRAZIONI_LOTTO/storico01-oggi.zip");
    // Rejected: another scheme, user credentials, a space, a scheme with no host, a quote.
    for (const char* sbagliato : {"file:///etc", "utente:segreto@esempio.it", "esempio.it/un file.zip",
                                  "https://", "esempio.it/\"a\""}) {
        EXPECT_THROW(maintenance::IndirizzoAggiornamento(sbagliato), model::Errore) << sbagliato;
    }
    // A host name is at most 253 characters long, its port aside.
    const std::string lungo = std::string(249, 'a') + ".com";
    EXPECT_EQ(maintenance::IndirizzoAggiornamento("http://" + lungo + ":8080"),
              "http://" + lungo + ":8080" + percorso);
    // The leading "b" makes the host 254 characters, one past the limit.
    EXPECT_THROW(maintenance::IndirizzoAggiornamento("b" + lungo), model::Errore);
}

TEST(ControlloAggiornamenti, ArchivioPubblicatoRealeUgualeAlloStorico) {
    // Skips the test when the reference history file is absent.
    RICHIEDE_DATI_RIFERIMENTO();
    supporto::CartellaProvvisoria cartella;
    const auto db = cartella / "reale.db";
    storage::ArchivioEstrazioni::Crea(
        db, storage::LeggiFileEstrazioni(supporto::DatiRiferimento() / "storico.txt"));
    const auto testo =
        maintenance::LeggiTestoAggiornamento(supporto::DatiRiferimento() / "archivio_pubblicato.txt");
    const auto controllo = maintenance::ControlloAggiornamenti(testo, maintenance::Origine::File, db);
    // Every one of the 7370 published draws must match the archive built from the history; ASSERT
    // stops at the first that does not.
    ASSERT_EQ(controllo.righe.size(), 7370u);
    for (const auto& riga : controllo.righe) {
        ASSERT_EQ(riga.stato, StatoRiga::Uguale) << riga.estrazione.data;
    }
    EXPECT_EQ(controllo.anomalie, std::vector<std::string>{"Nessuna anomalia rilevata"});
}
