/*
 * Tests the download of the online update against local web, https and FTP servers started for
 * each test. Each test starts a supporto::ServerLocale over a temporary folder, publishes or
 * redirects paths on it and calls either maintenance::ScaricaAggiornamento or
 * platform::ScaricaTesto/ScaricaFile with chosen OpzioniTrasferimento. Failures are checked by the
 * kind in platform::ErroreTrasferimento, or by the phase and full message in
 * maintenance::ErroreAggiornamento. Several tests also read the archive, the local copy and the
 * destination file afterwards, to confirm that a failed transfer leaves them as they were.
 */
#include "EseguiCli.h"
#include "ServerLocale.h"

#include "maintenance/AggiornamentoArchivio.h"
#include "platform/TrasferimentoCurl.h"
#include "storage/ArchivioEstrazioni.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Tipo = platform::ErroreTrasferimento::Tipo;

// The path the update is published at. Serving the file there lets IndirizzoAggiornamento(host)
// and IndirizzoAggiornamentoFtp(host) find it. Left unpublished, the same path gives the 404 case.
const std::string Percorso(maintenance::PercorsoPubblicato);

// A published file of one draw: all wheels 01-02-03-04-05.
std::string FileDiUnaEstrazione(const std::string& data) {
    std::string riga = data;
    for (int w = 0; w < model::NumeroRuote; ++w) {
        riga += " 01-02-03-04-05";
    }
    // Each line ends in CRLF, and the draw has the same five numbers on all NumeroRuote wheels.
    return riga + " pr\r\n";
}

// Returns the kind of the transfer error. If the download succeeds, it records a test failure and
// returns Tipo::Scrittura, which none of the callers here expects, so their EXPECT_EQ fails as
// well.
Tipo TipoErrore(const std::string& indirizzo, const platform::OpzioniTrasferimento& opzioni = {}) {
    try {
        platform::ScaricaTesto(indirizzo, opzioni);
    } catch (const platform::ErroreTrasferimento& e) {
        return e.tipo();
    }
    ADD_FAILURE() << indirizzo << " did not fail";
    return Tipo::Scrittura;
}

} // namespace

TEST(Trasferimento, ControlloAggiornamentiDalServerWeb) {
    supporto::CartellaProvvisoria cartella;
    const supporto::ServerLocale server(supporto::ServerLocale::Tipo::Web, cartella);
    ASSERT_GT(server.porta(), 0) << "the local web server did not start";
    const std::string file = FileDiUnaEstrazione("06/01/2024");
    server.Pubblica(Percorso, file);
    const auto db = cartella / "archivio.db";
    // The archive holds only 04/01/2024, so the published draw of 06/01/2024 is later than
    // anything stored.
    storage::ArchivioEstrazioni::Crea(db, {supporto::Estrazione("04/01/2024", {1, 2, 3, 4, 5})});

    const std::string scaricato =
        maintenance::ScaricaAggiornamento(maintenance::IndirizzoAggiornamento(server.host()));
    EXPECT_EQ(scaricato, file);
    const auto controllo = maintenance::ControlloCopiaLocale(scaricato, cartella.percorso(), db);
    // The local copy must hold the downloaded text followed by one extra CRLF.
    EXPECT_EQ(supporto::LeggiFile(cartella / "Estr_Agg.txt"), file + "\r\n");
    ASSERT_EQ(controllo.righe.size(), 1u);
    // One published draw gives one row, and it is new because its date is past the last stored
    // draw.
    EXPECT_EQ(controllo.righe[0].stato, maintenance::StatoRiga::Nuova);
}

TEST(Trasferimento, ErroriDelCollegamentoNominanoLaFase) {
    supporto::CartellaProvvisoria cartella;
    const supporto::ServerLocale server(supporto::ServerLocale::Tipo::Web, cartella);
    ASSERT_GT(server.porta(), 0);
    struct Caso {
        std::string percorso;
        std::string causa;
    };
    // Percorso is not published on this server, so it gives the 404 case. Every cause is expected
    // behind the same phase heading and the full address.
    const Caso casi[] = {
        {"/errore500", "il server ha risposto con l'errore 500."},
        {Percorso, "il server ha risposto con l'errore 404 (file non trovato)."},
        {"/interrotto", "il collegamento con il server si è interrotto prima della fine del trasferimento."},
    };
    for (const auto& caso : casi) {
        try {
            maintenance::ScaricaAggiornamento(server.indirizzo(caso.percorso));
            ADD_FAILURE() << caso.percorso << " did not fail";
        } catch (const maintenance::ErroreAggiornamento& e) {
            EXPECT_EQ(e.fase(), maintenance::Fase::CollegamentoAlSito);
            EXPECT_EQ(std::string(e.what()),
                      "Attenzione qualcosa è andato storto nella procedura Collegamento al sito\n"
                      "Non è stato possibile scaricare " +
                          server.indirizzo(caso.percorso) + ": " + caso.causa);
        }
    }
}

TEST(Trasferimento, LimitiAnnullamentoEIndirizziRifiutati) {
    supporto::CartellaProvvisoria cartella;
    const supporto::ServerLocale server(supporto::ServerLocale::Tipo::Web, cartella);
    ASSERT_GT(server.porta(), 0);
    server.Pubblica("/grande.txt", std::string(5000, 'x'));
    platform::OpzioniTrasferimento piccolo;
    piccolo.limiteDimensione = 4000;
    // 5000 bytes against a limit of 4000 must stop the transfer as TroppoGrande.
    EXPECT_EQ(TipoErrore(server.indirizzo("/grande.txt"), piccolo), Tipo::TroppoGrande);

    // Cancelled from the progress report as soon as the first bytes arrive, while the server still sends.
    std::atomic<bool> annulla{false};
    std::int64_t ricevutiAllAnnullamento = -1;
    platform::OpzioniTrasferimento annullabile;
    annullabile.annulla = &annulla;
    // Sets the flag on the first report with data. The reported total must be the full 100000
    // bytes. The count seen at that moment has to be strictly between 0 and 100000, which shows
    // the transfer stopped part-way through.
    annullabile.progresso = [&](std::int64_t ricevuti, std::int64_t totale) {
        if (ricevuti > 0 && !annulla) {
            EXPECT_EQ(totale, 100000);
            ricevutiAllAnnullamento = ricevuti;
            annulla = true;
        }
    };
    EXPECT_EQ(TipoErrore(server.indirizzo("/lento"), annullabile), Tipo::Annullato);
    EXPECT_GT(ricevutiAllAnnullamento, 0);
    EXPECT_LT(ricevutiAllAnnullamento, 100000);

    // A file: address is refused as an address before any network use. Port 1 on the loopback is
    // expected to have no listener, so it gives a network error.
    EXPECT_EQ(TipoErrore("file:///etc/hostname"), Tipo::Indirizzo);
    EXPECT_EQ(TipoErrore("http://127.0.0.1:1/"), Tipo::Rete);
}

TEST(Trasferimento, FtpScaricaNelFileELasciaIlVecchioSeFallisce) {
    supporto::CartellaProvvisoria cartella;
    const supporto::ServerLocale server(supporto::ServerLocale::Tipo::Ftp, cartella);
    ASSERT_GT(server.porta(), 0) << "the local FTP server did not start (python3-pyftpdlib missing?)";
    const std::string file = FileDiUnaEstrazione("06/01/2024");
    server.Pubblica(Percorso, file);

    const auto destinazione = cartella / "scaricato.txt";
    platform::ScaricaFile(maintenance::IndirizzoAggiornamentoFtp(server.host()), destinazione);
    EXPECT_EQ(supporto::LeggiFile(destinazione), file);

    // A second download into the same destination fails on the server side. The check after the
    // catch shows the file from the first download survived.
    try {
        platform::ScaricaFile(server.indirizzo("/manca.txt"), destinazione);
        ADD_FAILURE() << "a missing file was fetched";
    } catch (const platform::ErroreTrasferimento& e) {
        EXPECT_EQ(e.tipo(), Tipo::Server);
        EXPECT_STREQ(e.what(), "Il file richiesto non esiste sul server.");
    }
    EXPECT_EQ(supporto::LeggiFile(destinazione), file) << "a failed transfer leaves the older file";
}

// A server that fails in any way (missing file, server error, 200 MB with or without a length, a stall, a
// connection closed half-way) gives the message of the phase "Collegamento al sito" with its cause, and the
// archive and the local copy of the last download stay as they were.
TEST(Trasferimento, ServerOstili_MessaggioDellaFaseEArchivioIntatto) {
    supporto::CartellaProvvisoria cartella;
    const supporto::ServerLocale server(supporto::ServerLocale::Tipo::Web, cartella);
    ASSERT_GT(server.porta(), 0);
    const auto dati = cartella / "dati";
    std::filesystem::create_directories(dati);
    const auto db = dati / "archivio.db";
    storage::ArchivioEstrazioni::Crea(db, {supporto::Estrazione("04/01/2024", {1, 2, 3, 4, 5})});
    std::ofstream(maintenance::CopiaLocale(dati), std::ios::binary) << FileDiUnaEstrazione("04/01/2024");
    const std::string archivioPrima = supporto::LeggiFile(db);
    const std::string copiaPrima = supporto::LeggiFile(maintenance::CopiaLocale(dati));

    platform::OpzioniTrasferimento opzioni;
    opzioni.limiteInattivita = std::chrono::seconds{1}; // the stalled server is given up soon
    // opzioni sets no limiteDimensione, so both oversized cases, with and without a declared
    // length, must report the 8 MB default.
    const std::string troppo = "il file supera la dimensione massima di 8 MB: trasferimento interrotto.";
    const std::pair<const char*, std::string> casi[] = {
        {"/manca.txt", "il server ha risposto con l'errore 404 (file non trovato)."},
        {"/errore500", "il server ha risposto con l'errore 500."},
        {"/enorme", troppo},
        {"/enorme-senza-lunghezza", troppo},
        {"/fermo", "il server non ha inviato dati per 1 secondo: trasferimento interrotto."},
        {"/interrotto", "il collegamento con il server si è interrotto prima della fine del trasferimento."},
    };
    for (const auto& [percorso, causa] : casi) {
        SCOPED_TRACE(percorso);
        try {
            const std::string testo = maintenance::ScaricaAggiornamento(server.indirizzo(percorso), opzioni);
            // This line is reached only if the download succeeds. Every case must throw from
            // ScaricaAggiornamento, before the local copy or the archive is touched.
            maintenance::ControlloCopiaLocale(testo, dati, db);
            ADD_FAILURE() << "the check went on";
        } catch (const maintenance::ErroreAggiornamento& e) {
            EXPECT_EQ(e.fase(), maintenance::Fase::CollegamentoAlSito);
            EXPECT_EQ(std::string(e.what()),
                      "Attenzione qualcosa è andato storto nella procedura Collegamento al sito\n"
                      "Non è stato possibile scaricare " +
                          server.indirizzo(percorso) + ": " + causa);
        }
    }
    EXPECT_EQ(supporto::LeggiFile(db), archivioPrima);
    EXPECT_EQ(supporto::LeggiFile(maintenance::CopiaLocale(dati)), copiaPrima);
    // Exactly two entries, the database and the local copy, so no failed download leaves a partial
    // or temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dati), std::filesystem::directory_iterator()),
              2);
}

// A transfer stopped for time says which limit stopped it: the connection never made, the server silent, or
// the whole time spent while data still arrived.
TEST(Trasferimento, IlTempoScadutoNominaIlLimiteCheLoHaFermato) {
    supporto::CartellaProvvisoria cartella;
    const supporto::ServerLocale server(supporto::ServerLocale::Tipo::Web, cartella);
    ASSERT_GT(server.porta(), 0);
    // A port that never answers, so only the connection limit can end the first case.
    const supporto::PortaSenzaRisposta senzaRisposta;
    ASSERT_GT(senzaRisposta.porta(), 0);
    struct Caso {
        std::string indirizzo;
        // Each case sets just one limit, so the message must name the limit that fired. The
        // captureless lambdas below convert to this function pointer. The texts use "secondo" for
        // 1 and "secondi" for 2.
        void (*limita)(platform::OpzioniTrasferimento&);
        std::string messaggio;
    };
    const Caso casi[] = {
        {"http://127.0.0.1:" + std::to_string(senzaRisposta.porta()) + "/",
         [](auto& o) { o.limiteCollegamento = std::chrono::seconds{1}; },
         "Il server non ha risposto entro 1 secondo: trasferimento interrotto."},
        {server.indirizzo("/muto"), [](auto& o) { o.limiteInattivita = std::chrono::seconds{2}; },
         "Il server non ha inviato dati per 2 secondi: trasferimento interrotto."},
        {server.indirizzo("/lento"), [](auto& o) { o.limiteTempo = std::chrono::seconds{2}; },
         "Il trasferimento non si è concluso nel tempo massimo di 2 secondi: trasferimento interrotto."},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.messaggio);
        platform::OpzioniTrasferimento opzioni;
        caso.limita(opzioni);
        try {
            platform::ScaricaTesto(caso.indirizzo, opzioni);
            ADD_FAILURE() << "the transfer went through";
        } catch (const platform::ErroreTrasferimento& e) {
            EXPECT_EQ(e.tipo(), Tipo::TempoScaduto);
            EXPECT_EQ(std::string(e.what()), caso.messaggio);
        }
    }
}

// Redirects are followed to the addresses the program fetches, named when refused; a secure transfer
// never continues in the clear, and nothing of a refused one is saved.
TEST(Trasferimento, RimandiSeguitiSoloVersoIndirizziAmmessi) {
    supporto::CartellaProvvisoria cartella;
    const supporto::ServerLocale web(supporto::ServerLocale::Tipo::Web, cartella, "web");
    const supporto::ServerLocale sicuro(supporto::ServerLocale::Tipo::Https, cartella, "sicuro");
    ASSERT_GT(web.porta(), 0);
    ASSERT_GT(sicuro.porta(), 0) << "the local https server did not start (openssl missing?)";
    web.Pubblica("/file.txt", "in chiaro");
    sicuro.Pubblica("/file.txt", "protetto");
    web.Rimanda("/vai", web.indirizzo("/file.txt"));
    web.Rimanda("/sale", sicuro.indirizzo("/file.txt"));
    web.Rimanda("/locale", "file:///etc/hostname");
    sicuro.Rimanda("/scende", web.indirizzo("/file.txt"));
    platform::OpzioniTrasferimento opzioni;
    // Trusts the local https server's own certificate, so the secure redirect target can be
    // fetched.
    opzioni.autoritaCertificati = sicuro.certificato();

    // An http-to-http redirect and an http-to-https redirect are both followed to the final
    // content.
    EXPECT_EQ(platform::ScaricaTesto(web.indirizzo("/vai"), opzioni), "in chiaro");
    EXPECT_EQ(platform::ScaricaTesto(web.indirizzo("/sale"), opzioni), "protetto");
    const std::pair<std::string, std::string> rifiutati[] = {
        {web.indirizzo("/locale"), "Il server ha rimandato all'indirizzo file:///etc/hostname, che non è "
                                   "valido (sono ammessi solo indirizzi http, https e ftp)."},
        {sicuro.indirizzo("/scende"), "Il server ha rimandato il collegamento sicuro (https) all'indirizzo "
                                      "non protetto " +
                                          web.indirizzo("/file.txt") + ": trasferimento rifiutato."},
    };
    const auto destinazione = cartella / "scaricato.txt";
    for (const auto& [indirizzo, messaggio] : rifiutati) {
        SCOPED_TRACE(indirizzo);
        try {
            platform::ScaricaFile(indirizzo, destinazione, opzioni);
            ADD_FAILURE() << "the redirect was followed";
        } catch (const platform::ErroreTrasferimento& e) {
            EXPECT_EQ(e.tipo(), Tipo::Indirizzo);
            EXPECT_EQ(std::string(e.what()), messaggio);
        }
        // Checked after each refused redirect, so the refusal comes before anything is written to
        // the destination.
        EXPECT_FALSE(std::filesystem::exists(destinazione)) << "nothing saved";
    }
}
