/*
 * Exercises platform::Trasferimento, a Qt downloader, against a local web server built from
 * supporto::ServerLocale over a temporary folder. Each test starts one transfer with scaricaTesto
 * or scaricaFile, then spins the event loop through AttendiFine until the terminato signal
 * arrives, whose first argument is success and whose second is the reason shown to the user.
 * QSignalSpy objects are attached before the transfer starts, so no emission is lost. The cases
 * cover a full text download with progress, cancellation from a progress handler, destruction
 * mid-transfer, and failing server paths followed by a successful reuse of the same object.
 */
#include "ServerLocale.h"

#include "platform/Trasferimento.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Waits, serving the events of the window thread, until the transfer reports its end.
bool AttendiFine(QSignalSpy& fine) {
    // qWaitFor keeps delivering events while polling, and gives false after 30000 ms, so a
    // transfer that never ends fails the test instead of hanging it.
    return QTest::qWaitFor([&] { return fine.count() > 0; }, 30000);
}

} // namespace

TEST(TrasferimentoQt, TestoArrivaConAvanzamentoSulThreadDellaFinestra) {
    supporto::CartellaProvvisoria cartella;
    const supporto::ServerLocale server(supporto::ServerLocale::Tipo::Web, cartella);
    ASSERT_GT(server.porta(), 0);
    server.Pubblica("/file.txt", std::string(20000, 'a'));
    platform::Trasferimento trasferimento;
    QSignalSpy avanzamento(&trasferimento, &platform::Trasferimento::avanzamento);
    QSignalSpy fine(&trasferimento, &platform::Trasferimento::terminato);
    ASSERT_TRUE(trasferimento.scaricaTesto(QString::fromStdString(server.indirizzo("/file.txt"))));
    // A second request while the first is still running must be refused with false.
    EXPECT_FALSE(trasferimento.scaricaTesto("http://127.0.0.1/")) << "one transfer at a time";
    ASSERT_TRUE(AttendiFine(fine));
    // fine.at(0) is the first terminato emission; its argument 0 is the success flag and argument
    // 1 the reason, empty on success.
    EXPECT_TRUE(fine.at(0).at(0).toBool());
    EXPECT_EQ(fine.at(0).at(1).toString(), "");
    EXPECT_EQ(trasferimento.testo(), std::string(20000, 'a'));
    ASSERT_GT(avanzamento.count(), 0);
    // The first argument of the last progress report is the bytes received, which must equal the
    // 20000 published.
    EXPECT_EQ(avanzamento.last().at(0).toLongLong(), 20000);
    EXPECT_FALSE(trasferimento.inCorso());
}

TEST(TrasferimentoQt, AnnullatoAMetaTrasferimento) {
    supporto::CartellaProvvisoria cartella;
    const supporto::ServerLocale server(supporto::ServerLocale::Tipo::Web, cartella);
    ASSERT_GT(server.porta(), 0);
    platform::Trasferimento trasferimento;
    QSignalSpy fine(&trasferimento, &platform::Trasferimento::terminato);
    // The user presses the cancel button once the first bytes have arrived.
    QObject::connect(&trasferimento, &platform::Trasferimento::avanzamento, &trasferimento,
                     [&](qint64 ricevuti, qint64) {
                         // Cancelling only once bytes have arrived makes the cancellation land in
                         // the middle of the transfer rather than before it starts.
                         if (ricevuti > 0) {
                             trasferimento.annulla();
                         }
                     });
    const auto destinazione = cartella / "scaricato.txt";
    ASSERT_TRUE(trasferimento.scaricaFile(QString::fromStdString(server.indirizzo("/lento")),
                                          QString::fromStdString(destinazione.string())));
    ASSERT_TRUE(AttendiFine(fine));
    EXPECT_FALSE(fine.at(0).at(0).toBool());
    EXPECT_EQ(fine.at(0).at(1).toString(), "Trasferimento annullato.");
    EXPECT_TRUE(trasferimento.annullato());
    // A cancelled file transfer must leave no file at the destination.
    EXPECT_FALSE(std::filesystem::exists(destinazione)) << "nothing half-written";
}

TEST(TrasferimentoQt, ChiusoDuranteIlTrasferimentoNonSiBlocca) {
    supporto::CartellaProvvisoria cartella;
    const supporto::ServerLocale server(supporto::ServerLocale::Tipo::Web, cartella);
    ASSERT_GT(server.porta(), 0);
    // Held in a unique_ptr so the object can be destroyed while the download is still running.
    auto trasferimento = std::make_unique<platform::Trasferimento>();
    QSignalSpy avanzamento(trasferimento.get(), &platform::Trasferimento::avanzamento);
    ASSERT_TRUE(trasferimento->scaricaTesto(QString::fromStdString(server.indirizzo("/lento"))));
    // Waiting for the first progress report makes sure the download is truly under way before the
    // destruction.
    ASSERT_TRUE(QTest::qWaitFor([&] { return avanzamento.count() > 0; }, 30000));
    trasferimento.reset(); // the window closes: the transfer is cancelled and waited for
    // Delivers any events queued around the destruction, so anything still addressed to the dead
    // object would show up here.
    QTest::qWait(1);
}

// A hostile server ends the transfer on the window's thread with the reason, leaves the older file as it
// was and nothing beside it; the same transfer object then fetches again.
TEST(TrasferimentoQt, ServerOstiliFinisconoConIlMotivo) {
    supporto::CartellaProvvisoria cartella;
    const supporto::ServerLocale server(supporto::ServerLocale::Tipo::Web, cartella);
    ASSERT_GT(server.porta(), 0);
    server.Pubblica("/buono.txt", "nuovo");
    const auto scaricati = cartella / "scaricati";
    std::filesystem::create_directories(scaricati);
    const auto destinazione = scaricati / "scaricato.txt";
    // The destination already holds an older file, which every failing case must leave untouched.
    std::ofstream(destinazione, std::ios::binary) << "vecchio";
    platform::Trasferimento trasferimento;
    // One second of inactivity ends /fermo quickly, and the number appears in the expected reason
    // text.
    trasferimento.opzioni().limiteInattivita = std::chrono::seconds{1};
    const std::pair<const char*, QString> casi[] = {
        {"/manca.txt", "Il server ha risposto con l'errore 404 (file non trovato)."},
        {"/errore500", "Il server ha risposto con l'errore 500."},
        {"/enorme", "Il file supera la dimensione massima di 8 MB: trasferimento interrotto."},
        {"/enorme-senza-lunghezza",
         "Il file supera la dimensione massima di 8 MB: trasferimento interrotto."},
        {"/fermo", "Il server non ha inviato dati per 1 secondo: trasferimento interrotto."},
        {"/interrotto", "Il collegamento con il server si è interrotto prima della fine del trasferimento."},
    };
    for (const auto& [percorso, motivo] : casi) {
        SCOPED_TRACE(percorso);
        // A fresh spy for each case, so fine.at(0) is this case's emission and not an earlier one.
        QSignalSpy fine(&trasferimento, &platform::Trasferimento::terminato);
        ASSERT_TRUE(trasferimento.scaricaFile(QString::fromStdString(server.indirizzo(percorso)),
                                              QString::fromStdString(destinazione.string())));
        ASSERT_TRUE(AttendiFine(fine));
        EXPECT_FALSE(fine.at(0).at(0).toBool());
        EXPECT_EQ(fine.at(0).at(1).toString(), motivo);
        EXPECT_FALSE(trasferimento.annullato());
        std::ifstream letto(destinazione, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(letto), {}), "vecchio");
        // Exactly one entry in the folder: no partial or temporary file is left beside the older
        // one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scaricati),
                                std::filesystem::directory_iterator()),
                  1);
    }
    QSignalSpy fine(&trasferimento, &platform::Trasferimento::terminato);
    // After six failures, the same object must still complete a normal download.
    ASSERT_TRUE(trasferimento.scaricaTesto(QString::fromStdString(server.indirizzo("/buono.txt"))));
    ASSERT_TRUE(AttendiFine(fine));
    EXPECT_TRUE(fine.at(0).at(0).toBool());
    EXPECT_EQ(trasferimento.testo(), "nuovo");
}
