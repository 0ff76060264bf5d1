#include "FinestreArchivio.h"
#include "ServerLocale.h"

#include "maintenance/AggiornamentoArchivio.h"
#include "model/Colori.h"
#include "platform/Appunti.h"
#include "platform/Griglia.h"
#include "search/RicercaNumeri.h"
#include "session/AvvisoArchivio.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTabWidget>

#include <SQLiteCpp/Database.h>

#include <fstream>
#include <sstream>

using platform::Griglia;
using supporto::Finestre;

namespace {

const std::string PercorsoFile = "/archivioquintana/archivioquintana2023.txt";
const QString Fase = "Attenzione qualcosa è andato storto nella procedura ";

std::string Leggi(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream testo;
    testo << in.rdbuf();
    return testo.str();
}

// Draw `d` of the test archive (1..40) as the archive holds it.
model::RigaEstrazione DelArchivio(const Finestre& f, int d) {
    return f.sulDisco()[static_cast<std::size_t>(d - 1)];
}

// The last four draws, one of them with Roma changed, and a new draw on 30/03/2024.
std::vector<model::RigaEstrazione> FileConNovita(const Finestre& f) {
    std::vector<model::RigaEstrazione> righe;
    for (int d = 37; d <= 40; ++d) {
        righe.push_back(DelArchivio(f, d));
    }
    righe[2].ruote[7] = "01-02-03-04-05"; // draw 39, 26/03/2024
    righe.push_back(supporto::Estrazione("30/03/2024", {77, 78, 79, 80, 81}));
    return righe;
}

QStringList Elenco(const Finestre& f) {
    QStringList righe;
    const auto& lista = f.trova<QListWidget>("LstAnomalie");
    for (int i = 0; i < lista.count(); ++i) {
        righe << lista.item(i)->text();
    }
    return righe;
}

void ImpostaServer(Finestre& f, const std::string& host) {
    ASSERT_TRUE(f.applicazione->programma().ScriviParametro("HostAggiornamento", host));
}

// Serves the window's events until the transfer started by the last click is over.
bool AttendiFineScarico(const Finestre& f) {
    return QTest::qWaitFor([&] { return !f.trova<QPushButton>("Command26").isEnabled(); }, 30000);
}

// Stands in for the browser: records the addresses it is asked to open.
class Browser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> aperti;
    Q_INVOKABLE void apri(const QUrl& indirizzo) { aperti << indirizzo; }
};

} // namespace

TEST(Aggiornamenti, ControlloConUnaNuovaDataPoiAggiornamentoVistoDaOgniFinestra) {
    Finestre f;
    supporto::ServerLocale server(supporto::ServerLocale::Tipo::Web, f.cartella);
    ASSERT_GT(server.porta(), 0);
    const std::string pubblicato = supporto::Pubblicato(FileConNovita(f));
    server.Pubblica(PercorsoFile, pubblicato);
    ImpostaServer(f, server.host());
    QTest::mouseClick(f.principale->findChild<QToolButton*>("Command3"), Qt::LeftButton);
    auto* ricerca = f.principale->findChild<search::RicercaNumeri*>("RicercaNumeri");
    ASSERT_NE(ricerca, nullptr);

    f.trova<QTabWidget>("SSTab1").setCurrentIndex(3);
    f.premi("CmdControllo");
    EXPECT_FALSE(f.trova<QPushButton>("CmdAggiornamento").isEnabled()) << "no update while the file arrives";
    ASSERT_TRUE(AttendiFineScarico(f));
    EXPECT_TRUE(f.dialoghi.mostrati().empty()) << f.messaggi().join('\n').toStdString();
    EXPECT_EQ(Leggi(f.cartella / "dati" / "Estr_Agg.txt"), pubblicato + "\r\n") << "the local copy is kept";

    Griglia& g = f.trova<Griglia>("FgImport");
    ASSERT_EQ(g.righe(), 6);
    EXPECT_EQ(g.testo(0, 1), "Data    estraz   ");
    EXPECT_EQ(g.testo(0, 12), "Nazionale");
    EXPECT_EQ(g.testo(5, 1), "30/03/2024");
    EXPECT_EQ(g.sfondo(5, 1), model::ColoreArancio);
    EXPECT_EQ(g.sfondo(5, 2), model::Bianco);
    EXPECT_EQ(g.testo(5, 2), "77-78-79-80-81");
    EXPECT_EQ(g.sfondo(1, 1), model::Bianco);
    EXPECT_EQ(g.sfondo(1, 12), model::ColoreVerde);
    EXPECT_EQ(g.coloreTesto(3, 1), model::Rosso);
    EXPECT_TRUE(g.grassetto(3, 1));
    EXPECT_EQ(g.sfondo(3, 9), model::Bianco) << "Roma differs";
    EXPECT_EQ(g.sfondo(3, 8), model::ColoreVerde);
    EXPECT_EQ(Elenco(f),
              QStringList({"Manca estrazione del: 30/03/2024", "Errori Estrazione del 26/03/2024"}));

    Griglia& elenco = *f.principale->findChild<Griglia*>("fgpa");
    elenco.setRigaInCima(20);
    f.premi("CmdAggiornamento");
    EXPECT_EQ(f.messaggi(), QStringList({"Aggiornamento archivio: Dati salvati correttamente."}));
    EXPECT_EQ(f.etichetta("LblStatoAggiornamento"),
              "Aggiornamento eseguito: 1 estrazione aggiunta, 0 corrette.");
    EXPECT_EQ(Elenco(f), QStringList({"Aggiunta estrazione del30/03/2024", "aggiunti N° 1 record"}));
    EXPECT_EQ(f.trova<QTabWidget>("SSTab1").currentIndex(), 0);
    EXPECT_EQ(g.righe(), 1) << "the grid is emptied after the update";
    const auto disco = f.sulDisco();
    ASSERT_EQ(disco.size(), 41u);
    EXPECT_EQ(disco.back().data, "30/03/2024");
    EXPECT_EQ(disco.back().ruote[10], "77-78-79-80-81");
    EXPECT_EQ(disco[38].ruote[7], "39-40-41-42-43") << "not corrected without the check box";

    EXPECT_EQ(f.memoria().NumeroEstrazioni, 41);
    EXPECT_EQ(f.etichetta("LblNumEstraz"), "41");
    EXPECT_EQ(f.etichetta("LblData"), "30/03/2024");
    EXPECT_EQ(elenco.righe(), 42);
    EXPECT_TRUE(supporto::UltimaRigaInVista(elenco)) << "the main list shows the new draw";
    EXPECT_EQ(f.principale->findChild<QLabel*>("LblFine")->text(), "30/03/2024");
    QTest::mouseClick(ricerca->findChild<QToolButton*>("Command9"), Qt::LeftButton);
    EXPECT_EQ(ricerca->findChild<QLabel*>("LabelFine")->text(), "41 30/03/2024");
}

TEST(Aggiornamenti, DaFileCorreggeLaRuotaErrataSoloSeRichiesto) {
    Finestre f;
    const auto file = f.cartella.Scrivi("estrazioni.txt", supporto::Pubblicato(FileConNovita(f)));
    for (const bool correggi : {false, true}) {
        f.dialoghi.svuota();
        f.dialoghi.rispondiFile(QString::fromStdString(file.string()));
        f.premi("CmdDaFile");
        ASSERT_EQ(f.trova<Griglia>("FgImport").righe(), 6);
        f.trova<QCheckBox>("ChkCorregge").setChecked(correggi);
        f.trova<QTabWidget>("SSTab1").setCurrentIndex(3);
        f.premi("CmdAggiornamento");
        if (!correggi) {
            EXPECT_EQ(Elenco(f), QStringList({"Aggiunta estrazione del30/03/2024", "aggiunti N° 1 record"}));
            EXPECT_EQ(f.sulDisco()[38].ruote[7], "39-40-41-42-43");
        } else {
            EXPECT_TRUE(f.dialoghi.messaggi().empty()) << "a correction alone shows no message";
            EXPECT_EQ(Elenco(f), QStringList({"Modificata estrazione del26/03/2024"}));
            EXPECT_EQ(f.trova<QTabWidget>("SSTab1").currentIndex(), 3);
            EXPECT_EQ(f.sulDisco()[38].ruote[7], "01-02-03-04-05");
            EXPECT_EQ(f.memoria().Estrazioni[39][7][0], 1) << "the archive in memory is reloaded";
        }
    }
    EXPECT_EQ(f.sulDisco().size(), 41u);

    f.dialoghi.svuota();
    f.premi("CmdAggiornamento");
    EXPECT_EQ(f.messaggi(), QStringList({"Aggiornamento archivio: Non ci sono estrazioni da aggiornare."}));
}

// Another program writes the archive the windows show (as numerario-cli aggiorna does): the program sees the
// file change and reloads it as after its own update, and every window follows. Its own update reloads
// once, never a second time for its own change of the file.
TEST(Aggiornamenti, ArchivioScrittoDaUnAltroProgrammaRicaricatoComeDopoLAggiornamento) {
    Finestre f;
    QSignalSpy ricariche(&f.principale->avvisoArchivio(), &session::AvvisoArchivio::archivioSostituito);
    storage::ArchivioEstrazioni(f.file).Aggiungi(supporto::Estrazione("30/03/2024", {77, 78, 79, 80, 81}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ricariche.count() > 0; }, 5000)) << "the change was not seen";
    EXPECT_EQ(f.memoria().NumeroEstrazioni, 41);
    EXPECT_EQ(f.etichetta("LblNumEstraz"), "41");
    EXPECT_EQ(f.etichetta("LblAggiornato"), "30/03/2024");
    EXPECT_EQ(f.trova<Griglia>("FgElenco").righe(), 42);
    EXPECT_EQ(f.principale->findChild<Griglia*>("fgpa")->righe(), 42);
    EXPECT_EQ(f.principale->findChild<QLabel*>("LblFine")->text(), "30/03/2024");

    std::vector<model::RigaEstrazione> nuova{supporto::Estrazione("02/04/2024", {1, 2, 3, 4, 5})};
    f.dialoghi.rispondiFile(
        QString::fromStdString(f.cartella.Scrivi("nuova.txt", supporto::Pubblicato(nuova)).string()));
    f.premi("CmdDaFile");
    f.premi("CmdAggiornamento");
    QTest::qWait(1500);
    EXPECT_EQ(ricariche.count(), 2) << "one reload for each change of the file";
    EXPECT_EQ(f.memoria().NumeroEstrazioni, 42);
    EXPECT_TRUE(f.dialoghi.messaggi().size() == 1) << f.messaggi().join('\n').toStdString();
}

TEST(Aggiornamenti, DaFileRifiutatoSenzaToccareNulla) {
    Finestre f;
    const auto buona = supporto::Pubblicato(FileConNovita(f));
    std::string novantuno = buona;
    novantuno.replace(novantuno.find("77-78"), 5, "91-78");
    struct Caso {
        const char* nome;
        std::string testo;
        QString messaggio;
    };
    const std::vector<Caso> casi{
        {"177 caratteri", buona.substr(0, 175) + "pr" + buona.substr(178),
         "Attenzione, sembra che il file non sia "
         "del formato corretto"},
        {"senza pr", std::string(buona).replace(176, 2, "  "),
         "Attenzione, sembra che il file non sia del formato corretto"},
        {"numero 91", novantuno, Fase + "Elenco nuove estrazioni\n"},
    };
    for (const Caso& c : casi) {
        f.dialoghi.svuota();
        f.dialoghi.rispondiFile(QString::fromStdString(f.cartella.Scrivi("scelto.txt", c.testo).string()));
        f.premi("CmdDaFile");
        ASSERT_EQ(f.dialoghi.messaggi().size(), 1u) << c.nome;
        const auto m = f.dialoghi.messaggi()[0];
        EXPECT_TRUE(m.testo.startsWith(c.messaggio)) << c.nome << ": " << m.testo.toStdString();
        EXPECT_EQ(m.titolo, "Avviso");
        EXPECT_EQ(m.icona, platform::Icona::Critica);
        EXPECT_EQ(f.trova<Griglia>("FgImport").righe(), 1) << c.nome;
    }
    EXPECT_TRUE(f.dialoghi.messaggi()[0].testo.contains("riga 5")) << "the bad line is named";

    f.dialoghi.svuota();
    f.dialoghi.rispondiFile(std::nullopt);
    f.premi("CmdDaFile");
    EXPECT_EQ(f.dialoghi.mostrati().size(), 1u) << "a cancelled dialog does nothing more";
    EXPECT_EQ(f.sulDisco().size(), 40u);
}

TEST(Aggiornamenti, ErroreDelServerNominaLaFase) {
    Finestre f;
    supporto::ServerLocale server(supporto::ServerLocale::Tipo::Web, f.cartella);
    ASSERT_GT(server.porta(), 0);
    ImpostaServer(f, server.host());
    struct Caso {
        const char* modo;
        QString causa;
    };
    for (const Caso& c : {Caso{"errore500", "il server ha risposto con l'errore 500."},
                          Caso{"interrotto", "il collegamento con il server si è interrotto"}}) {
        f.dialoghi.svuota();
        server.Comportamento(PercorsoFile, c.modo);
        f.premi("CmdControllo");
        ASSERT_TRUE(AttendiFineScarico(f));
        ASSERT_EQ(f.dialoghi.messaggi().size(), 1u) << c.modo;
        const auto m = f.dialoghi.messaggi()[0];
        EXPECT_TRUE(m.testo.startsWith(Fase + "Collegamento al sito\nNon è stato possibile scaricare " +
                                       QString::fromStdString(server.indirizzo(PercorsoFile)) + ": " +
                                       c.causa))
            << m.testo.toStdString();
        EXPECT_EQ(m.titolo, "Avviso");
        EXPECT_EQ(m.icona, platform::Icona::Critica);
        EXPECT_TRUE(f.trova<QPushButton>("CmdControllo").isEnabled());
    }
    EXPECT_FALSE(std::filesystem::exists(f.cartella / "dati" / "Estr_Agg.txt"));
    EXPECT_EQ(f.sulDisco().size(), 40u);
}

TEST(Aggiornamenti, AnnullatoAMetaLasciaLaFinestraUsabile) {
    Finestre f;
    supporto::ServerLocale server(supporto::ServerLocale::Tipo::Web, f.cartella);
    ASSERT_GT(server.porta(), 0);
    server.Comportamento(PercorsoFile, "lento");
    ImpostaServer(f, server.host());
    f.premi("CmdControllo");
    ASSERT_TRUE(f.trova<QPushButton>("Command26").isEnabled());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return f.etichetta("LblStatoAggiornamento").contains("ricevuti"); }, 30000))
        << "the first bytes arrive while the window answers";
    f.premi("Command26");
    ASSERT_TRUE(AttendiFineScarico(f));
    EXPECT_TRUE(f.dialoghi.mostrati().empty()) << f.messaggi().join('\n').toStdString();
    EXPECT_TRUE(f.etichetta("LblStatoAggiornamento").contains("annullato"));
    EXPECT_FALSE(std::filesystem::exists(f.cartella / "dati" / "Estr_Agg.txt"));
    EXPECT_EQ(f.trova<Griglia>("FgImport").righe(), 1);

    // The window goes on as before: a check from a file.
    const auto file = f.cartella.Scrivi("estrazioni.txt", supporto::Pubblicato(FileConNovita(f)));
    f.dialoghi.rispondiFile(QString::fromStdString(file.string()));
    f.premi("CmdDaFile");
    EXPECT_EQ(f.trova<Griglia>("FgImport").righe(), 6);
}

TEST(Aggiornamenti, FinestraChiusaDuranteLoScarico) {
    Finestre f;
    supporto::ServerLocale server(supporto::ServerLocale::Tipo::Web, f.cartella);
    ASSERT_GT(server.porta(), 0);
    server.Comportamento(PercorsoFile, "lento");
    ImpostaServer(f, server.host());
    f.premi("CmdControllo");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return f.etichetta("LblStatoAggiornamento").contains("ricevuti"); }, 30000));
    QPointer<QWidget> finestra = f.archivio;
    f.archivio->close(); // deleted on close: the transfer is stopped and waited for
    ASSERT_TRUE(QTest::qWaitFor([&] { return finestra.isNull(); }, 5000));
    QTest::qWait(50);
    const auto& barra = *f.principale->findChild<QProgressBar*>("Pb1");
    EXPECT_EQ(barra.maximum(), 100) << "the shared bar is not left turning";
    EXPECT_TRUE(f.dialoghi.mostrati().empty());
    EXPECT_FALSE(std::filesystem::exists(f.cartella / "dati" / "Estr_Agg.txt"));
}

TEST(Aggiornamenti, IndirizzoNonValidoIPulsantiLoDicono) {
    Finestre f;
    ImpostaServer(f, "utente@esempio.it");
    for (const char* nome : {"CmdControllo", "CmdScarico", "Command19", "Command20"}) {
        f.dialoghi.svuota();
        f.premi(nome);
        ASSERT_EQ(f.dialoghi.messaggi().size(), 1u) << nome;
        EXPECT_TRUE(f.dialoghi.messaggi()[0].testo.startsWith(
            "L'indirizzo degli aggiornamenti \"utente@esempio.it\" non è valido"))
            << nome;
        EXPECT_FALSE(f.trova<QPushButton>("Command26").isEnabled()) << nome << ": nothing started";
    }
}

TEST(Aggiornamenti, ScaricoFileEFtpSalvanoLaCopia) {
    Finestre f;
    const std::string pubblicato = supporto::Pubblicato(FileConNovita(f));
    {
        supporto::ServerLocale web(supporto::ServerLocale::Tipo::Web, f.cartella, "web");
        ASSERT_GT(web.porta(), 0);
        web.Pubblica(PercorsoFile, pubblicato);
        ImpostaServer(f, web.host());
        f.premi("CmdScarico");
        ASSERT_TRUE(AttendiFineScarico(f));
        EXPECT_EQ(f.messaggi(), QStringList({": Fatto"}));
        EXPECT_EQ(Leggi(f.cartella / "dati" / "Estr_Agg.txt"), pubblicato + "\r\n");
        EXPECT_EQ(f.trova<Griglia>("FgImport").righe(), 1) << "the file is only saved";
    }
    supporto::ServerLocale ftp(supporto::ServerLocale::Tipo::Ftp, f.cartella, "ftp");
    ASSERT_GT(ftp.porta(), 0) << "the local FTP server did not start (python3-pyftpdlib missing?)";
    ftp.Pubblica(PercorsoFile, pubblicato);
    ImpostaServer(f, ftp.host());
    f.dialoghi.svuota();
    f.premi("Command19");
    ASSERT_TRUE(AttendiFineScarico(f));
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_TRUE(f.dialoghi.messaggi()[0].testo.startsWith("Fatto\n"));
    EXPECT_EQ(Leggi(f.cartella / "dati" / "Estr_Agg_ftp.txt"), pubblicato);
}

TEST(Aggiornamenti, Command20ApreNelBrowserSoloIndirizziWeb) {
    Browser apertura;
    QDesktopServices::setUrlHandler("http", &apertura, "apri");
    QDesktopServices::setUrlHandler("https", &apertura, "apri");
    Finestre f;
    ImpostaServer(f, "ftp://esempio.it");
    f.premi("Command20");
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_TRUE(f.dialoghi.messaggi()[0].testo.startsWith(Fase + "Collegamento al sito\n"));
    ImpostaServer(f, "www.esempio.it");
    f.premi("Command20");
    ImpostaServer(f, "");
    f.premi("Command20");
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(apertura.aperti,
              QList<QUrl>({QUrl("https://www.esempio.it/archivioquintana/archivioquintana2023.txt"),
                           QUrl("https://www.igt.it/STORICO_ESTRAZIONI_LOTTO/storico01-oggi.zip")}))
        << "without an address, the official archive";
    EXPECT_EQ(f.dialoghi.messaggi().size(), 1u);
}

TEST(Salvataggi, DatiIiiENazionaleDalDialogoDiSalvataggio) {
    Finestre f;
    f.trova<QTabWidget>("SSTab1").setCurrentIndex(2);
    f.dialoghi.rispondiFile(std::nullopt);
    f.premi("CmdQuintana");
    EXPECT_TRUE(f.dialoghi.messaggi().empty()) << "a cancelled dialog does nothing";
    EXPECT_EQ(f.etichetta("LblPercorsoDati"), "");

    const QString base = QString::fromStdString((f.cartella / "Dati").string());
    f.dialoghi.rispondiFile(base);
    f.premi("CmdQuintana");
    EXPECT_TRUE(f.dialoghi.messaggi().empty());
    const auto iii = Leggi(f.cartella / "Dati.iii");
    ASSERT_EQ(iii.size(), 40u * 110u) << "the default extension is added";
    EXPECT_EQ(iii.substr(6, 10), "0102030405") << "draw 1, Bari";
    EXPECT_EQ(f.etichetta("LblPercorsoDati"), base + ".iii");
    const auto& barra = *f.principale->findChild<QProgressBar*>("Pb1");
    EXPECT_EQ(barra.maximum(), 40);
    EXPECT_EQ(barra.value(), 40);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";

    f.dialoghi.svuota();
    f.premi("CmdRendePredefinita");
    EXPECT_EQ(f.messaggi(), QStringList({"Salvataggio: Salvataggio effettuato"}));
    EXPECT_EQ(f.applicazione->programma().LeggiParametro("PercorsoDati.iii"), (base + ".iii").toStdString());

    f.dialoghi.svuota();
    f.dialoghi.rispondiFile(QString::fromStdString((f.cartella / "Naz.txt").string()));
    f.premi("CmdNazionale");
    const auto nazionale = Leggi(f.cartella / "Naz.txt");
    EXPECT_EQ(nazionale.size(), 39u * 18u) << "draw 1 has no Nazionale";
    EXPECT_EQ(nazionale.substr(0, 18), "00002-0203040506\r\n");

    f.dialoghi.rispondiFile(QString::fromStdString((f.cartella / "manca" / "Dati.iii").string()));
    f.premi("CmdQuintana");
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_TRUE(f.dialoghi.messaggi()[0].testo.startsWith("Impossibile scrivere il file"));
    EXPECT_EQ(f.dialoghi.messaggi()[0].titolo, "Avviso");
    EXPECT_EQ(f.etichetta("LblPercorsoDati"), base + ".iii") << "the label keeps the last file written";
}

TEST(Salvataggi, TombolinoNellaCartellaDiWine) {
    Finestre f;
    const auto wine = f.cartella / "wine";
    const char* prima = std::getenv("WINEPREFIX");
    const std::string vecchio = prima != nullptr ? prima : "";
    setenv("WINEPREFIX", wine.c_str(), 1);
    f.premi("CmdTombolino");
    EXPECT_EQ(f.messaggi(), QStringList({": Attenzione Tombolino non presente."}));
    std::filesystem::create_directories(wine / "drive_c" / "QNTA3");
    f.dialoghi.svuota();
    f.premi("CmdTombolino");
    if (prima != nullptr) {
        setenv("WINEPREFIX", vecchio.c_str(), 1);
    } else {
        unsetenv("WINEPREFIX");
    }
    EXPECT_TRUE(f.dialoghi.mostrati().empty());
    const auto testo = Leggi(wine / "drive_c" / "QNTA3" / "DATI32.III");
    EXPECT_EQ(testo.size(), 40u * 114u);
    EXPECT_EQ(testo.substr(0, 11), "\"0102030405");
}

TEST(Salvataggi, IndirizziEControlloAllAvvioMemorizzati) {
    Finestre f;
    f.premi("CmdHelp_2");
    EXPECT_EQ(f.guida.argomentoAperto(), 310);
    f.premi("CmdHelp_3");
    EXPECT_EQ(f.guida.argomentoAperto(), 320);

    auto& indirizzo = f.trova<QLineEdit>("TxtIndirizzo");
    platform::CopiaNegliAppunti("  https://www.esempio.it/lotto \n");
    f.premi("CmdIncollaAppunti");
    EXPECT_EQ(indirizzo.text(), "https://www.esempio.it/lotto");
    QTest::mouseDClick(&indirizzo, Qt::LeftButton);
    EXPECT_EQ(indirizzo.text(), "");
    f.premi("CmdIncollaAppunti");
    f.premi("CmdRendePredefinito");
    EXPECT_EQ(f.messaggi(), QStringList({"Salvataggio: Salvataggio effettuato"}));
    EXPECT_EQ(f.applicazione->programma().LeggiParametro("IndirizzoInternet"),
              "https://www.esempio.it/lotto");
    EXPECT_EQ(f.etichetta("LblIndirizzo"), "") << "the running address changes at the next start";

    // The update's address: the official archive until another is stored; "Ripristina" goes back to it.
    auto& aggiornamento = f.trova<QLineEdit>("TxtIndirizzoAggiornamento");
    const QString ufficiale = "https://www.igt.it/STORICO_ESTRAZIONI_LOTTO/storico01-oggi.zip";
    EXPECT_EQ(aggiornamento.text(), ufficiale);
    EXPECT_EQ(f.etichetta("LblIndirizzoScarico"), ufficiale);
    f.dialoghi.svuota();
    aggiornamento.setText("https://utente:segreto@esempio.it/storico.zip");
    f.premi("CmdMemorizzaIndirizzo");
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_TRUE(f.dialoghi.messaggi()[0].testo.endsWith("L'indirizzo non è stato memorizzato."));
    EXPECT_EQ(f.applicazione->programma().LeggiParametro("HostAggiornamento"), "");

    f.dialoghi.svuota();
    aggiornamento.setText(" http://127.0.0.1:8080 ");
    f.premi("CmdMemorizzaIndirizzo");
    EXPECT_EQ(f.messaggi(), QStringList({"Salvataggio: Salvataggio effettuato"}));
    EXPECT_EQ(f.applicazione->programma().LeggiParametro("HostAggiornamento"), "http://127.0.0.1:8080");
    EXPECT_EQ(f.etichetta("LblIndirizzoScarico"),
              "http://127.0.0.1:8080/archivioquintana/archivioquintana2023.txt")
        << "a server alone gets the publisher's path";
    f.premi("CmdRipristinaIndirizzo");
    EXPECT_EQ(f.applicazione->programma().LeggiParametro("HostAggiornamento"), "");
    EXPECT_EQ(aggiornamento.text(), ufficiale);

    // The check at start, stored as soon as it is ticked.
    auto& avvio = f.trova<QCheckBox>("ChkControlloAvvio");
    EXPECT_FALSE(avvio.isChecked()) << "off until the user turns it on";
    avvio.click();
    EXPECT_EQ(maintenance::LeggiControlloAvvio(f.applicazione->programma()),
              maintenance::ControlloAvvio::Acceso);
    avvio.click();
    EXPECT_EQ(maintenance::LeggiControlloAvvio(f.applicazione->programma()),
              maintenance::ControlloAvvio::Spento);

    // A program database without the key: it is not created, and the user is told.
    SQLite::Database(f.applicazione->programma().percorso().string(), SQLite::OPEN_READWRITE)
        .exec("DELETE FROM ParametriProgramma WHERE Parametro = 'HostAggiornamento'");
    f.dialoghi.svuota();
    aggiornamento.setText("www.esempio.it");
    f.premi("CmdMemorizzaIndirizzo");
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_TRUE(f.dialoghi.messaggi()[0].testo.contains("non è stato memorizzato"));
    EXPECT_EQ(f.applicazione->programma().LeggiParametro("HostAggiornamento"), std::nullopt);
}

#include "TestAggiornamentiSalvataggi.moc"
