#include "ServerLocale.h"

#include "platform/Trasferimento.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Waits, serving the events of the window thread, until the transfer reports its end.
bool AttendiFine(QSignalSpy& fine) {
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
    EXPECT_FALSE(trasferimento.scaricaTesto("http://127.0.0.1/")) << "one transfer at a time";
    ASSERT_TRUE(AttendiFine(fine));
    EXPECT_TRUE(fine.at(0).at(0).toBool());
    EXPECT_EQ(fine.at(0).at(1).toString(), "");
    EXPECT_EQ(trasferimento.testo(), std::string(20000, 'a'));
    ASSERT_GT(avanzamento.count(), 0);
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
    EXPECT_FALSE(std::filesystem::exists(destinazione)) << "nothing half-written";
}

TEST(TrasferimentoQt, ChiusoDuranteIlTrasferimentoNonSiBlocca) {
    supporto::CartellaProvvisoria cartella;
    const supporto::ServerLocale server(supporto::ServerLocale::Tipo::Web, cartella);
    ASSERT_GT(server.porta(), 0);
    auto trasferimento = std::make_unique<platform::Trasferimento>();
    QSignalSpy avanzamento(trasferimento.get(), &platform::Trasferimento::avanzamento);
    ASSERT_TRUE(trasferimento->scaricaTesto(QString::fromStdString(server.indirizzo("/lento"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return avanzamento.count() > 0; }, 30000));
    trasferimento.reset(); // the window closes: the transfer is cancelled and waited for
    QTest::qWait(1);
}
