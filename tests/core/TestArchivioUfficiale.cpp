// The official archive over https: a zip with the history file, fetched from a local server whose test
// certificate the client trusts, checked and written in one go; every zip or text that is not one draw
// file is refused and leaves the archive as it was.

#include "EseguiCli.h"
#include "ServerLocale.h"

#include "maintenance/AggiornamentoArchivio.h"
#include "maintenance/ContenutoAggiornamento.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/FileEstrazioni.h"

#include <gtest/gtest.h>
#include <zip.h>

namespace {

// A zip of the given entries (name, content), made with libzip as any archiver would make it.
std::string Zip(const supporto::CartellaProvvisoria& cartella,
                const std::vector<std::pair<std::string, std::string>>& voci) {
    const auto file = cartella / "fatto.zip";
    std::filesystem::remove(file);
    int errore = 0;
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &errore);
    EXPECT_NE(zip, nullptr);
    for (const auto& [nome, contenuto] : voci) {
        zip_source_t* sorgente = zip_source_buffer(zip, contenuto.data(), contenuto.size(), 0);
        EXPECT_GE(zip_file_add(zip, nome.c_str(), sorgente, ZIP_FL_ENC_UTF_8), 0);
    }
    EXPECT_EQ(zip_close(zip), 0);
    return supporto::LeggiFile(file);
}

// The lines of the history file of the draws before the last `togli`, and the whole file.
std::pair<std::string, std::string> StoricoSenzaLeUltime(std::size_t togli) {
    const std::string storico = supporto::LeggiFile(supporto::DatiRiferimento() / "storico.txt");
    // Lines are grouped by date: the cut falls where the date of the last kept draw ends.
    std::vector<std::size_t> inizi; // where each draw's lines begin
    std::string data;
    for (std::size_t i = 0; i < storico.size(); i = storico.find('\n', i) + 1) {
        if (storico.compare(i, 10, data) != 0) {
            data = storico.substr(i, 10);
            inizi.push_back(i);
        }
    }
    return {storico.substr(0, inizi[inizi.size() - togli]), storico};
}

class ArchivioUfficiale : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(server_.porta(), 0) << "the local https server did not start (openssl missing?)";
        opzioni_.autoritaCertificati = server_.certificato();
    }

    supporto::CartellaProvvisoria cartella_;
    supporto::ServerLocale server_{supporto::ServerLocale::Tipo::Https, cartella_};
    platform::OpzioniTrasferimento opzioni_;
};

TEST_F(ArchivioUfficiale, LeTrentaEstrazioniMancantiAggiunteInUnaVolta) {
    RICHIEDE_DATI_RIFERIMENTO();
    const auto [ridotto, intero] = StoricoSenzaLeUltime(30);
    const auto db = cartella_ / "archivio.db";
    storage::ArchivioEstrazioni::Crea(db, storage::LeggiTestoEstrazioni(ridotto));
    server_.Pubblica("/STORICO_ESTRAZIONI_LOTTO/storico01-oggi.zip",
                     Zip(cartella_, {{"storico.txt", intero}}));

    const auto controllo = maintenance::ControlloDaInternet(
        server_.indirizzo("/STORICO_ESTRAZIONI_LOTTO/storico01-oggi.zip"), db, opzioni_);
    ASSERT_EQ(controllo.righe.size(), 7370u);
    const auto nuove = std::count_if(controllo.righe.begin(), controllo.righe.end(),
                                     [](const auto& r) { return r.stato == maintenance::StatoRiga::Nuova; });
    EXPECT_EQ(nuove, 30);
    storage::ArchivioEstrazioni archivio(db);
    const auto esito = maintenance::ScriviAggiornamento(archivio, controllo, false);
    EXPECT_EQ(esito.aggiunte, 30);
    EXPECT_EQ(esito.elenco.back(), "aggiunti N° 30 record");
    EXPECT_EQ(archivio.LeggiEstrazioni(), storage::LeggiTestoEstrazioni(intero));
}

// What is not one text of draws in a zip, or one text of draws, is refused before the archive is read:
// the archive file stays byte for byte as it was.
TEST_F(ArchivioUfficiale, ZipETestiSbagliatiRifiutatiArchivioIntatto) {
    const auto db = cartella_ / "archivio.db";
    storage::ArchivioEstrazioni::Crea(db, {supporto::Estrazione("02/01/2024", {1, 2, 3, 4, 5})});
    const std::string prima = supporto::LeggiFile(db);
    const std::string storico = "2024/01/04\tBA\t1\t2\t3\t4\t5\r\n";
    const std::string buono = Zip(cartella_, {{"storico.txt", storico}});
    struct Caso {
        std::string nome;
        std::string contenuto;
        std::string messaggio;
    };
    const Caso casi[] = {
        {"bomba", Zip(cartella_, {{"storico.txt", std::string(40u * 1024 * 1024, '0')}}),
         "il testo nel file zip (storico.txt) supera 32 MB: non è un archivio di estrazioni."},
        {"troncato", buono.substr(0, buono.size() - 30), "il file zip è danneggiato o incompleto."},
        {"due file", Zip(cartella_, {{"storico.txt", storico}, {"leggimi.txt", "ciao"}}),
         "il file zip contiene 2 file: deve contenere solo il testo delle estrazioni."},
        {"cartella", Zip(cartella_, {{"dentro/", ""}}), "il file zip contiene la cartella dentro/"},
        {"altro formato nello zip", Zip(cartella_, {{"storico.txt", "Data;Ruota;Numeri\r\n"}}),
         "File rifiutato"},
        {"altro formato", "<html><body>Pagina non trovata</body></html>\n", "File rifiutato"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        server_.Pubblica("/storico.zip", caso.contenuto);
        try {
            maintenance::ControlloDaInternet(server_.indirizzo("/storico.zip"), db, opzioni_);
            ADD_FAILURE() << "accepted";
        } catch (const maintenance::ErroreAggiornamento& e) {
            EXPECT_EQ(e.fase(), maintenance::Fase::ElencoNuoveEstrazioni);
            EXPECT_NE(e.causa().find(caso.messaggio), std::string::npos) << e.causa();
        }
        EXPECT_EQ(supporto::LeggiFile(db), prima);
    }
    server_.Pubblica("/storico.zip", buono);
    EXPECT_EQ(maintenance::ControlloDaInternet(server_.indirizzo("/storico.zip"), db, opzioni_).anomalie,
              std::vector<std::string>({"Manca estrazione del: 04/01/2024", "Nessuna anomalia rilevata"}));
}

// Offline or refused, the message is one sentence that names the address; nothing is written.
TEST_F(ArchivioUfficiale, ScaricoNonRiuscitoNominaLIndirizzo) {
    const auto db = cartella_ / "archivio.db";
    storage::ArchivioEstrazioni::Crea(db, {supporto::Estrazione("02/01/2024", {1, 2, 3, 4, 5})});
    const std::string prima = supporto::LeggiFile(db);
    const std::string assente = server_.indirizzo("/manca.zip");
    try {
        maintenance::ControlloDaInternet(assente, db, opzioni_);
        ADD_FAILURE() << "a missing file was checked";
    } catch (const maintenance::ErroreAggiornamento& e) {
        EXPECT_EQ(e.fase(), maintenance::Fase::CollegamentoAlSito);
        EXPECT_EQ(e.causa(), "Non è stato possibile scaricare " + assente +
                                 ": il server ha risposto con l'errore 404 (file non trovato).");
    }
    // A certificate the client does not trust is a refused connection.
    try {
        maintenance::ControlloDaInternet(assente, db);
        ADD_FAILURE() << "an untrusted certificate was accepted";
    } catch (const maintenance::ErroreAggiornamento& e) {
        EXPECT_EQ(e.causa(),
                  "Non è stato possibile scaricare " + assente +
                      ": collegamento sicuro non riuscito: il certificato del server non è valido.");
    }
    EXPECT_EQ(supporto::LeggiFile(db), prima);
}

// numerario-cli aggiorna --internet: the address of this run, the zip read and the check printed as for a
// file; a refused zip is exit status 3 and a failed transfer 4, one line each, nothing written.
TEST(CliAggiornaInternet, ScaricaControllaEAggiorna) {
    supporto::CartellaProvvisoria cartella;
    const supporto::ServerLocale web(supporto::ServerLocale::Tipo::Web, cartella);
    ASSERT_GT(web.porta(), 0);
    const auto db = cartella / "archivio.db";
    storage::ArchivioEstrazioni::Crea(db, {supporto::Estrazione("02/01/2024", {1, 2, 3, 4, 5}, {0})});
    web.Pubblica("/storico.zip", Zip(cartella, {{"storico.txt", "2024/01/02\tBA\t1\t2\t3\t4\t5\r\n"
                                                                "2024/01/04\tRM\t6\t7\t8\t9\t10\r\n"}}));
    web.Pubblica("/doppio.zip", Zip(cartella, {{"a.txt", "x"}, {"b.txt", "y"}}));
    const std::string archivio = "--archivio '" + db.string() + "' aggiorna --internet ";
    const auto esito =
        supporto::EseguiCli(cartella, archivio + "--indirizzo " + web.indirizzo("/storico.zip"));
    EXPECT_EQ(esito.uscita, 0) << esito.err;
    EXPECT_EQ(esito.out, "Manca estrazione del: 04/01/2024\nNessuna anomalia rilevata\n"
                         "Aggiunta estrazione del04/01/2024\naggiunti N° 1 record\n");
    EXPECT_EQ(storage::ArchivioEstrazioni(db).LeggiEstrazioni().back().ruote[7], "06-07-08-09-10");

    const std::string prima = supporto::LeggiFile(db);
    const auto doppio =
        supporto::EseguiCli(cartella, archivio + "--indirizzo " + web.indirizzo("/doppio.zip"));
    EXPECT_EQ(doppio.uscita, 3);
    EXPECT_EQ(doppio.err, "File rifiutato: il file zip contiene 2 file: deve contenere solo il testo delle "
                          "estrazioni.\n");
    const auto manca = supporto::EseguiCli(cartella, archivio + "--indirizzo " + web.indirizzo("/manca.zip"));
    EXPECT_EQ(manca.uscita, 4);
    EXPECT_EQ(manca.err, "Non è stato possibile scaricare " + web.indirizzo("/manca.zip") +
                             ": il server ha risposto con l'errore 404 (file non trovato).\n");
    EXPECT_EQ(supporto::LeggiFile(db), prima);

    EXPECT_EQ(supporto::EseguiCli(cartella, archivio + "altro.txt").uscita, 1);
    EXPECT_EQ(
        supporto::EseguiCli(cartella, "--archivio '" + db.string() + "' aggiorna x --indirizzo y").uscita, 1);
    EXPECT_EQ(supporto::EseguiCli(cartella, archivio + "--indirizzo 'file:///etc/passwd'").uscita, 1);
}

} // namespace
