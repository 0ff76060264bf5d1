// The weekly task of a player: the new draws found at start and added with one click, the last draw at a
// glance in the main window, a draw pasted from a results page without shifting its numbers, and the date
// of a new draw proposed by the calendar of the draws.

#include "FinestreArchivio.h"
#include "ServerLocale.h"

#include "maintenance/AggiornamentoArchivio.h"
#include "maintenance/ControlloAllAvvio.h"
#include "model/Date.h"
#include "platform/Appunti.h"

#include <QPlainTextEdit>
#include <QTest>

#include <fstream>
#include <iterator>

using platform::Griglia;
using supporto::Finestre;

namespace {

std::chrono::sys_seconds Istante(const std::string& data, int ore, int minuti) {
    return std::chrono::sys_days(*model::LeggiData(data)) + std::chrono::hours{ore} +
           std::chrono::minutes{minuti};
}

// The draws as the official history writes them: one line per date and wheel, RM and RN.
std::string Storico(const std::vector<model::RigaEstrazione>& righe) {
    const char* codici[] = {"BA", "CA", "FI", "GE", "MI", "NA", "PA", "RM", "TO", "VE", "RN"};
    std::string testo;
    for (const auto& r : righe) {
        const std::string data = r.data.substr(6, 4) + "/" + r.data.substr(3, 2) + "/" + r.data.substr(0, 2);
        for (std::size_t w = 0; w < model::NumeroRuote; ++w) {
            if (r.ruote[w].empty()) {
                continue;
            }
            testo += data + "\t" + codici[w];
            for (std::size_t p = 0; p < 5; ++p) {
                testo += '\t';
                testo += std::to_string(std::stoi(r.ruote[w].substr(3 * p, 2)));
            }
            testo += "\r\n";
        }
    }
    return testo;
}

std::string Contenuto(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// The check at start with a fake clock: not due on the day of the archive's last draw before its results,
// due once a later draw is out; it finds the three new draws without writing, and the button adds them.
TEST(ControlloAllAvvio, DovutoTrovaLeNuoveELeAggiungeConUnClic) {
    Finestre f;
    supporto::ServerLocale server(supporto::ServerLocale::Tipo::Https, f.cartella);
    ASSERT_GT(server.porta(), 0) << "the local https server did not start (openssl missing?)";
    auto righe = supporto::Estrazioni();
    for (const char* data : {"30/03/2024", "02/04/2024", "04/04/2024"}) {
        righe.push_back(supporto::Estrazione(data, {70, 71, 72, 73, 74}));
    }
    server.Pubblica("/storico.txt", Storico(righe));
    auto& programma = f.applicazione->programma();
    ASSERT_TRUE(programma.ScriviParametro("HostAggiornamento", server.indirizzo("/storico.txt")));
    ASSERT_TRUE(maintenance::ScriviControlloAvvio(programma, true));
    auto& controllo = f.principale->controlloAllAvvio();
    platform::OpzioniTrasferimento opzioni;
    opzioni.autoritaCertificati = server.certificato();
    controllo.setOpzioni(opzioni);

    controllo.setOrologio([] { return Istante("28/03/2024", 19, 15); }); // Thursday 20:15 in Italy
    EXPECT_FALSE(controllo.Avvia()) << "the last draw's own results are not out yet: nothing is due";
    controllo.setOrologio([] { return Istante("30/03/2024", 19, 45); }); // Saturday 20:45
    ASSERT_TRUE(controllo.Avvia());
    auto& pulsante = *f.principale->findChild<QPushButton*>("CmdNuoveEstrazioni");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controllo.inCorso(); }, 20000));
    EXPECT_TRUE(pulsante.isVisible());
    EXPECT_EQ(pulsante.text(), "3 estrazioni nuove: AGGIORNA");
    EXPECT_TRUE(f.dialoghi.mostrati().empty()) << "the check never interrupts";
    EXPECT_EQ(f.sulDisco().size(), 40u) << "the check writes nothing";

    f.dialoghi.rispondiSiNo(true);
    QTest::mouseClick(&pulsante, Qt::LeftButton);
    EXPECT_EQ(f.messaggi(),
              QStringList({"Aggiornamento archivio: Aggiungere all'archivio le 3 estrazioni nuove "
                           "dell'archivio ufficiale?\n\n30/03/2024, 02/04/2024, 04/04/2024",
                           "Aggiornamento archivio: Dati salvati correttamente."}));
    EXPECT_EQ(f.sulDisco().size(), 43u);
    EXPECT_EQ(f.memoria().NumeroEstrazioni, 43);
    EXPECT_FALSE(pulsante.isVisible());
    EXPECT_EQ(f.principale->findChild<QLabel*>("LblEstrazioneScelta")->text(),
              "Estrazione 43 di giovedì 04/04/2024");
    EXPECT_EQ(f.principale->findChild<Griglia*>("fgpa")->righe(), 44);
    EXPECT_EQ(f.etichetta("LblNumEstraz"), "43") << "the archive window sees the new draws";
}

// At start the check runs on its own once the window shows; a failure is one quiet line naming the
// address, with no box and nothing written.
TEST(ControlloAllAvvio, AllAvvioSenzaInterrompere) {
    Finestre f;
    supporto::ServerLocale server(supporto::ServerLocale::Tipo::Https, f.cartella);
    ASSERT_GT(server.porta(), 0);
    auto& programma = f.applicazione->programma();
    ASSERT_TRUE(programma.ScriviParametro("HostAggiornamento", server.indirizzo("/manca.zip")));
    ASSERT_TRUE(maintenance::ScriviControlloAvvio(programma, true));
    const std::string prima = Contenuto(f.file);

    app::Container principale(*f.applicazione, f.dialoghi, f.guida);
    platform::OpzioniTrasferimento opzioni;
    opzioni.autoritaCertificati = server.certificato();
    principale.controlloAllAvvio().setOpzioni(opzioni);
    principale.controlloAllAvvio().setOrologio([] { return Istante("02/04/2024", 20, 0); });
    principale.show();
    auto& riga = *principale.findChild<QLabel*>("LblControlloAvvio");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return riga.text() == "Controllo degli aggiornamenti non riuscito."; }, 20000))
        << riga.text().toStdString();
    EXPECT_EQ(riga.toolTip().toStdString(),
              "Non è stato possibile scaricare " + server.indirizzo("/manca.zip") +
                  ": il server ha risposto con l'errore 404 (file non trovato).");
    EXPECT_FALSE(principale.findChild<QPushButton*>("CmdNuoveEstrazioni")->isVisible());
    EXPECT_TRUE(f.dialoghi.mostrati().empty());
    EXPECT_EQ(Contenuto(f.file), prima);
}

// The main window shows the last draw's numbers beside the list; a double click on a date shows that draw.
TEST(Container, UltimaEstrazioneAColpoDOcchioEDoppioClic) {
    Finestre f;
    const auto& numeri = *f.principale->findChild<Griglia*>("FgEstrazione");
    const auto& titolo = *f.principale->findChild<QLabel*>("LblEstrazioneScelta");
    EXPECT_EQ(titolo.text(), "Estrazione 40 di giovedì 28/03/2024");
    ASSERT_EQ(numeri.righe(), 12);
    EXPECT_EQ(numeri.testo(1, 0), "Bari");
    EXPECT_EQ(numeri.testo(11, 0), "Nazionale");
    for (int w = 1; w <= 11; ++w) {
        EXPECT_EQ(numeri.testo(w, 1) + numeri.testo(w, 5), "4044") << w;
    }
    auto& elenco = *f.principale->findChild<Griglia*>("fgpa");
    elenco.setRigaInCima(1);
    QApplication::processEvents();
    const auto centro = [&](int riga) {
        return elenco.visualRect(elenco.model()->index(riga - 1, 2)).center();
    };
    QTest::mouseClick(elenco.viewport(), Qt::LeftButton, {}, centro(2));
    EXPECT_EQ(titolo.text(), "Estrazione 2 di sabato 30/12/2023");
    // A double click as the system sends it: a click, then the second press as a double click.
    QTest::mouseClick(elenco.viewport(), Qt::LeftButton, {}, centro(1));
    QTest::mouseDClick(elenco.viewport(), Qt::LeftButton, {}, centro(1));
    EXPECT_EQ(titolo.text(), "Estrazione 1 di giovedì 28/12/2023");
    EXPECT_EQ(numeri.testo(1, 1), "01");
    EXPECT_EQ(numeri.testo(11, 1), "") << "the Nazionale of draw 1 was not drawn";
}

// A results page pasted with its heading fills the boxes wheel by wheel; a text that cannot be read as
// eleven wheels is refused naming the line, and the boxes keep what they held. The boxes name the
// Nazionale NZ.
TEST(GestioneArchivio, IncollaSenzaSpostareINumeri) {
    Finestre f;
    QString pagina = "Estrazione n. 35 di sabato 30 marzo 2024\n";
    const char* nomi[] = {"Nazionale", "Bari",    "Cagliari", "Firenze", "Genova", "Milano",
                          "Napoli",    "Palermo", "Roma",     "Torino",  "Venezia"};
    for (int i = 0; i < 11; ++i) {
        const int w = (i + 10) % 11; // the Nazionale first
        pagina += QString("%1 %2 %3 %4 %5 %6\n")
                      .arg(nomi[i])
                      .arg(w + 1)
                      .arg(w + 11)
                      .arg(w + 21)
                      .arg(w + 31)
                      .arg(w + 41);
    }
    f.scegliData(2024, 3, 29);
    platform::CopiaNegliAppunti(pagina);
    f.premi("CmdIncolla");
    EXPECT_TRUE(f.dialoghi.mostrati().empty()) << f.messaggi().join('\n').toStdString();
    EXPECT_EQ(f.ruota(0), "01-11-21-31-41");
    EXPECT_EQ(f.ruota(10), "11-21-31-41-51");
    EXPECT_EQ(f.trova<QPlainTextEdit>("TxtIncolla").toPlainText(), pagina);
    EXPECT_EQ(f.trova<QLineEdit>("TxtDataSelezionata").text(), "30/03/2024") << "the date of the heading";

    platform::CopiaNegliAppunti("Bari 5 12 33 40 87\nCagliari 1 2 3 4\n");
    f.premi("CmdIncolla");
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_EQ(f.dialoghi.messaggi()[0].titolo, "Incolla estrazione");
    EXPECT_EQ(f.dialoghi.messaggi()[0].testo, "Il testo copiato non è stato usato: le caselle restano come "
                                              "erano.\n\nRiga 2: la ruota di Cagliari ha 4 numeri, non 5.");
    EXPECT_EQ(f.ruota(0), "01-11-21-31-41") << "nothing was put in the boxes";

    const QStringList sigle = [&] {
        QStringList testi;
        for (const auto* l : f.archivio->findChildren<QLabel*>()) {
            testi << l->text();
        }
        return testi;
    }();
    EXPECT_TRUE(sigle.contains("NZ"));
    EXPECT_FALSE(sigle.contains("NAZ"));
}

// A new draw is dated with the next draw of the calendar after the archive's last (Friday too, from
// 07/07/2023); SALVA asks about a day off the calendar or missed draws, never refuses, and its confirmation
// names the weekday.
TEST(GestioneArchivio, DataPropostaEAvvisiDelCalendario) {
    Finestre f;
    EXPECT_EQ(f.trova<QLineEdit>("TxtDataSelezionata").text(), "29/03/2024") << "the Friday after Thursday";
    for (int w = 0; w < model::NumeroRuote; ++w) {
        f.scriviRuota(w, {1, 2, 3, 4, 5});
    }
    f.scegliData(2024, 3, 31);
    f.dialoghi.rispondiSiNo(false);
    f.premi("CmdSalva");
    ASSERT_EQ(f.dialoghi.mostrati().size(), 1u);
    EXPECT_EQ(
        f.dialoghi.mostrati()[0].testo,
        "Il 31/03/2024 cade di domenica: in quel giorno di norma non c'è estrazione (si estrae il martedì, "
        "il giovedì, il venerdì e il sabato).\nMancano 2 estrazioni fra l'ultima dell'archivio "
        "(28/03/2024) e questa: 29/03/2024 e 30/03/2024.\nSalvare comunque?");
    EXPECT_EQ(f.dialoghi.mostrati()[0].icona, platform::Icona::Esclamazione);
    EXPECT_EQ(f.sulDisco().size(), 40u);

    f.dialoghi.svuota();
    f.scegliData(2024, 3, 29);
    f.dialoghi.rispondiSiNo(true);
    f.premi("CmdSalva");
    ASSERT_EQ(f.dialoghi.mostrati().size(), 2u);
    EXPECT_TRUE(f.dialoghi.mostrati()[0].testo.startsWith(
        "Confermi il salvataggio dell'estrazione del 29/03/2024 (venerdì) ?\n\nBA   01 02 03 04 05\n"));
    ASSERT_EQ(f.sulDisco().size(), 41u);
    EXPECT_EQ(f.trova<QLineEdit>("TxtDataSelezionata").text(), "30/03/2024") << "the next one proposed";
}
