// The bets window, the prize dialog and the systems window driven as a user would, and the main window's
// buttons that open them.

#include "ArchivioGiocate.h"
#include "ClicGriglia.h"
#include "Controlli.h"
#include "FinestreInMemoria.h"

#include "app/Container.h"
#include "model/Colori.h"
#include "platform/Appunti.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "platform/Stampante.h"
#include "play/Giocate.h"
#include "play/GiocateSalvate.h"
#include "play/Premi.h"
#include "play/Sistemi.h"
#include "session/Applicazione.h"
#include "storage/DatabaseProgramma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fstream>

using platform::Griglia;

namespace {

// Column indexes of Bari and Cagliari in the FgR wheel grid.
constexpr int BA = 0;
constexpr int CA = 1;

// Members are built in declaration order: cartella comes first because applicazione and stampante
// take paths inside it, and finestra comes last, so it is destroyed before the dialogs, help and
// printer it was given.
struct FinestraGiocate {
    supporto::CartellaProvvisoria cartella;
    session::Applicazione applicazione{cartella / "dati"};
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    platform::StampantePdf stampante{QString::fromStdString((cartella / "vincite.pdf").string())};
    std::unique_ptr<play::Giocate> finestra;

    FinestraGiocate() {
        // The draws are put in place before the window is made, so the window sees them when it
        // opens.
        applicazione.SostituisciArchivio(model::CaricaArchivioInMemoria(supporto::EstrazioniGiocate()));
        Apri();
    }
    // Replacing finestra destroys the previous window, so the new one shows only what it reads
    // back, such as bets kept in the program database.
    void Apri() {
        finestra = std::make_unique<play::Giocate>(applicazione, dialoghi, guida, &stampante);
        finestra->show();
    }
    template <typename T = QWidget> T& trova(const char* nome) const {
        return supporto::Trova<T>(*finestra, nome);
    }
    void premi(const char* nome) const { QTest::mouseClick(&trova(nome), Qt::LeftButton); }
    // Clears the box, then types key by key so the box's input filter applies as it would for a
    // user.
    void scrivi(const char* nome, const QString& testo) const {
        auto& box = trova<QLineEdit>(nome);
        box.clear();
        QTest::keyClicks(&box, testo);
    }
    // Collects the text of every column of row r; tests compare it joined with '|'.
    QStringList riga(const char* griglia, int r) const {
        QStringList celle;
        for (int c = 0; c < trova<Griglia>(griglia).colonne(); ++c) {
            celle << trova<Griglia>(griglia).testo(r, c);
        }
        return celle;
    }
    QString etichetta(const char* nome) const { return trova<QLabel>(nome).text(); }
    // "Apri file…" on a bets file of that text, its bets added to the list.
    void apriGiocate(const std::string& nome, const std::string& testo) {
        // The file path and choice 0, "Aggiungi", are queued before the press, which asks for
        // both.
        dialoghi.rispondiFile(QString::fromStdString(cartella.Scrivi(nome, testo).string()));
        dialoghi.rispondiScelta(0);
        premi("CmdApri");
    }
};

// A session over the draws of the bets, for a window made after it.
struct SessioneGiocate {
    // Declared before applicazione, which takes a path inside it.
    supporto::CartellaProvvisoria cartella;
    session::Applicazione applicazione{cartella / "dati"};
    SessioneGiocate() {
        applicazione.SostituisciArchivio(model::CaricaArchivioInMemoria(supporto::EstrazioniGiocate()));
    }
};

// Inheriting builds the session first, so applicazione exists before finestra, which is declared
// after dialoghi and guida and receives all three.
struct FinestraSistemi : SessioneGiocate {
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    play::Sistemi finestra{applicazione, dialoghi, guida};

    FinestraSistemi() { finestra.show(); }
    template <typename T = QWidget> T& trova(const char* nome) { return supporto::Trova<T>(finestra, nome); }
    void scegli(std::initializer_list<int> numeri) {
        for (int n : numeri) {
            // Fg90 has ten numbers per row: 53 is row 5, column 2, and 90 is row 8, column 9.
            supporto::ClicCella(trova<Griglia>("Fg90"), (n - 1) / 10, (n - 1) % 10);
        }
    }
    void sviluppa() {
        QTest::mouseClick(&trova("CmdSviluppa"), Qt::LeftButton);
        // The build runs while the test waits, so this polls inCalcolo for up to 20 seconds;
        // ASSERT then ends the calling test on a timeout.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !finestra.inCalcolo(); }, 20000));
    }
};

} // namespace

TEST(Giocate, ModuloElencoEVerificaColorataPerSorte) {
    FinestraGiocate f;
    EXPECT_EQ(f.finestra->windowTitle(), "Verifica giocate");
    f.premi("CmdGuida");
    EXPECT_EQ(f.guida.argomentoAperto(), play::Giocate::ArgomentoGuida);
    EXPECT_TRUE(f.guida.testo().contains("fino alla vincita"));
    // The start date defaults to the last draw of the archive.
    EXPECT_EQ(f.trova<QLineEdit>("TxtInizio").text(), "09/01/2024")
        << "the last draw: a ticket drawn already";
    // Bari is selected by default in the wheel grid.
    EXPECT_EQ(f.trova<Griglia>("FgR").sfondo(0, BA), model::VerdeSelezione);

    // An ambo on 1-2-90 on Bari and Cagliari from the first draw for four draws.
    f.scrivi("TxtNumeri", "90 1 2");
    supporto::ClicCella(f.trova<Griglia>("FgR"), 0, CA);
    f.scrivi("TxtAmbo", "1");
    f.scrivi("TxtInizio", "01/01/2024");
    f.trova<QSpinBox>("SpinColpi").setValue(4);
    f.premi("CmdAggiungi");
    ASSERT_TRUE(f.dialoghi.mostrati().empty());
    ASSERT_EQ(f.trova<Griglia>("FgGiocate").righe(), 2);
    // Columns: number, numbers, wheels, the five stakes, the ambetto columns, start date, draws
    // and the until-the-win flag.
    EXPECT_EQ(f.riga("FgGiocate", 1).join('|'), "1|01-02-90|BA,CA||1,00|||||||01/01/2024|4|");

    // The same with the estratto 05 on Bari alone, stopping at the first win.
    f.scrivi("TxtNumeri", "5");
    // A second click on Cagliari deselects it, leaving Bari alone for this bet.
    supporto::ClicCella(f.trova<Griglia>("FgR"), 0, CA);
    f.scrivi("TxtAmbo", "");
    f.scrivi("TxtEstratto", "0,50");
    // Clicks eight pixels from the left edge, at half the check box's height.
    QTest::mouseClick(&f.trova("ChkFinoAllaVincita"), Qt::LeftButton, {},
                      QPoint(8, f.trova("ChkFinoAllaVincita").height() / 2));
    f.premi("CmdAggiungi");
    EXPECT_EQ(f.riga("FgGiocate", 2).join('|'), "2|05|BA|0,50||||||||01/01/2024|4|sì");

    f.premi("CmdVerifica");
    Griglia& vincite = f.trova<Griglia>("FgVincite");
    // Three wins: bet 2 stops at its first win in draw 1, while bet 1 wins on Bari in draw 1 and
    // on Cagliari in draw 4.
    ASSERT_EQ(vincite.righe(), 4);
    EXPECT_EQ(f.riga("FgVincite", 0).join('|'), "Giocata|Estrazione|Data|Ruota|Sorte|Presi|Lordo|Netto");
    EXPECT_EQ(f.riga("FgVincite", 1).join('|'), "1|1|02/01/2024|Bari|Ambo|01-02|41,67|38,34");
    EXPECT_EQ(f.riga("FgVincite", 2).join('|'), "2|1|02/01/2024|Bari|Estratto|05|5,62|5,17");
    EXPECT_EQ(f.riga("FgVincite", 3).join('|'), "1|4|09/01/2024|Cagliari|Ambo|01-90|41,67|38,34");
    EXPECT_EQ(vincite.sfondo(1, 6), model::ColoriBase[2]);
    EXPECT_EQ(vincite.sfondo(2, 0), model::ColoriBase[1]);
    // The stake is per draw whatever the wheels: bet 1 costs 1 € for 4 draws and bet 2 costs 0,50
    // € once, since it stops, so 4,50 €. Lordo is 41,67 + 5,62 + 41,67 and the balance is 81,85 -
    // 4,50.
    EXPECT_EQ(f.etichetta("LblSpesa"), "4,50 €");
    EXPECT_EQ(f.etichetta("LblLordo"), "88,96 €");
    EXPECT_EQ(f.etichetta("LblNetto"), "81,85 €");
    EXPECT_EQ(f.etichetta("LblSaldo"), "77,35 €");
    EXPECT_TRUE(f.etichetta("LblAtteso").contains("Per il solo caso"))
        << f.etichetta("LblAtteso").toStdString();

    // Kept in the program database at once: a new window shows them.
    f.Apri();
    EXPECT_EQ(f.trova<Griglia>("FgGiocate").righe(), 3);

    // A click on a bet brings it back to the form; a change is kept and checked again.
    supporto::ClicCella(f.trova<Griglia>("FgGiocate"), 2, 1);
    EXPECT_EQ(f.trova<QLineEdit>("TxtNumeri").text(), "05");
    EXPECT_TRUE(f.trova<QCheckBox>("ChkFinoAllaVincita").isChecked());
    f.premi("CmdVerifica");
    f.scrivi("TxtEstratto", "1");
    // Raising the estratto stake to 1 updates the list and the wins already shown.
    f.premi("CmdModifica");
    EXPECT_EQ(f.riga("FgGiocate", 2)[3], "1,00");
    EXPECT_EQ(f.riga("FgVincite", 2).join('|'), "2|1|02/01/2024|Bari|Estratto|05|11,23|10,33");

    // The "yes" confirms deleting the selected bet, so one bet remains in the window and in the
    // database.
    f.dialoghi.rispondiSiNo(true);
    f.premi("CmdElimina");
    EXPECT_EQ(f.trova<Griglia>("FgGiocate").righe(), 2);
    storage::DatabaseProgramma db(f.cartella / "dati");
    EXPECT_EQ(db.LeggiGiocate().size(), 1u);
}

TEST(Giocate, GiocataErrataSpiegataENienteAggiunto) {
    FinestraGiocate f;
    // Each case gives the numbers and the estratto stake, with the one message expected.
    const std::pair<std::pair<const char*, const char*>, const char*> casi[] = {
        {{"5 91", "1"}, "\"91\" non è un numero da 1 a 90."},
        {{"5 5", "1"}, "Il numero 5 è ripetuto."},
        {{"5", ""}, "Manca la puntata: scrivere l'importo di almeno una sorte."},
        {{"5", "-2"}, "Puntata Estratto \"-2\": è negativa."},
        {{"", "1"}, "Mancano i numeri giocati."},
    };
    // The messages are cleared for each case, so every rejection must produce exactly one.
    for (const auto& [campi, messaggio] : casi) {
        f.dialoghi.svuota();
        f.scrivi("TxtNumeri", campi.first);
        f.scrivi("TxtEstratto", campi.second);
        f.premi("CmdAggiungi");
        ASSERT_EQ(f.dialoghi.messaggi().size(), 1u) << campi.first;
        EXPECT_EQ(f.dialoghi.messaggi()[0].testo, messaggio);
    }
    f.dialoghi.svuota();
    f.scrivi("TxtNumeri", "5");
    f.scrivi("TxtEstratto", "1");
    f.scrivi("TxtInizio", "31/02/2024");
    f.premi("CmdAggiungi");
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_EQ(f.dialoghi.messaggi()[0].testo,
              "Il giorno di inizio \"31/02/2024\" non è una data GG/MM/AAAA.");
    // Only the header row: none of the rejected bets was added.
    EXPECT_EQ(f.trova<Griglia>("FgGiocate").righe(), 1);

    // A bet for the next draw is kept, but nothing is played yet.
    f.dialoghi.svuota();
    f.premi("CmdUltima");
    EXPECT_EQ(f.trova<QLineEdit>("TxtInizio").text(), "09/01/2024");
    // Starts one day after the last draw, so the bet is kept but has no draw to check.
    f.scrivi("TxtInizio", "10/01/2024");
    f.premi("CmdAggiungi");
    f.premi("CmdVerifica");
    EXPECT_EQ(f.trova<Griglia>("FgVincite").righe(), 1);
    EXPECT_EQ(f.etichetta("LblRiepilogo"), "Nessuna estrazione giocata: le giocate partono dopo l'ultima "
                                           "estrazione dell'archivio (09/01/2024).");
    EXPECT_EQ(f.etichetta("LblSpesa"), "0,00 €");
}

TEST(Giocate, FileDiGiocatePremiCopiaEStampa) {
    FinestraGiocate f;
    f.scrivi("TxtInizio", "02/01/2024");
    f.trova<QSpinBox>("SpinColpi").setValue(4);
    // The six-bet file fixture, whose bets do not state a start, a draw count or the until-the-win
    // flag.
    const auto file = f.cartella.Scrivi("sei.txt", supporto::FileSeiGiocate);
    f.dialoghi.rispondiFile(QString::fromStdString(file.string()));
    f.premi("CmdApri");
    ASSERT_EQ(f.trova<Griglia>("FgGiocate").righe(), 7);
    EXPECT_EQ(f.riga("FgGiocate", 3).join('|'), "3|11-12-13-14|TU||0,50|2,00||||||02/01/2024|4|");
    // A file that does not say the draws of its bets: they take the form's, and the user is told.
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_EQ(f.dialoghi.messaggi()[0].testo,
              "6 giocate del file non dicono da quale giorno, per quanti colpi o se fino alla vincita: per "
              "questo valgono le scelte del modulo (dal 02/01/2024, 4 colpi).");
    f.dialoghi.svuota();
    f.premi("CmdVerifica");
    EXPECT_EQ(f.trova<Griglia>("FgVincite").righe(), 11);
    EXPECT_EQ(f.etichetta("LblSpesa"), "24,40 €");
    // The balance is netto minus spesa: 156.720,43 - 24,40 = 156.696,03.
    EXPECT_EQ(f.etichetta("LblNetto"), "156.720,43 €");
    EXPECT_EQ(f.etichetta("LblSaldo"), "156.696,03 €");

    f.premi("CmdCopia");
    const QString copiato = platform::TestoDegliAppunti();
    // The copy separates columns with tabs and rows with \r, and writes the totals without
    // thousands separators or the euro sign.
    EXPECT_TRUE(copiato.startsWith("Giocata\tEstrazione\tData\tRuota\tSorte\tPresi\tLordo\tNetto\r1\t1\t"));
    EXPECT_TRUE(copiato.endsWith(
        "\r\rSpesa\t24,40\rVinto lordo\t170348,29\rVinto netto\t156720,43\rSaldo\t156696,03"))
        << copiato.toStdString();
    f.premi("CmdStampa");
    // Printing writes vincite.pdf, the file given to the fixture's printer; a size over 1000 bytes
    // shows it holds content.
    EXPECT_GT(std::filesystem::file_size(f.cartella / "vincite.pdf"), 1000u);

    // A second file: added to the list or in its place, as the user chooses.
    f.dialoghi.rispondiFile(QString::fromStdString(file.string()));
    // Choice 1 is "Sostituisci", so the list keeps six bets instead of growing to twelve.
    f.dialoghi.rispondiScelta(1);
    f.premi("CmdApri");
    EXPECT_EQ(f.trova<Griglia>("FgGiocate").righe(), 7) << "replaced";
    EXPECT_EQ(f.dialoghi.mostrati().back().opzioni, (QStringList{"Aggiungi", "Sostituisci"}))
        << "the box adds the one Annulla";
    EXPECT_TRUE(f.dialoghi.mostrati().back().testo.endsWith("(dal 02/01/2024, 4 colpi)."));
    f.dialoghi.svuota();
    f.cartella.Scrivi("errato.txt", "Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina\n05\tBA\n");
    f.dialoghi.rispondiFile(QString::fromStdString((f.cartella / "errato.txt").string()));
    f.premi("CmdApri");
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_EQ(f.dialoghi.messaggi()[0].testo,
              "File rifiutato, riga 2: manca la puntata: scrivere l'importo di almeno una sorte.");
    EXPECT_EQ(f.trova<Griglia>("FgGiocate").righe(), 7) << "nothing changed";

    const auto salvato = f.cartella / "salvate.txt";
    f.dialoghi.rispondiFile(QString::fromStdString(salvato.string()));
    f.premi("CmdSalva");
    std::ifstream letto(salvato);
    std::string intestazione;
    std::string prima;
    std::getline(letto, intestazione);
    std::getline(letto, prima);
    EXPECT_EQ(intestazione,
              "Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina\tDal\tColpi\tFinoAllaVincita");
    // Each bet is saved with its start date, draws and until-the-win flag, so reading it back
    // needs nothing from the form.
    EXPECT_EQ(prima, "05\tBA\t1,00\t0\t0\t0\t0\t02/01/2024\t4\t0");

    // Read back with other choices in the form: every bet keeps the draws it covers, and the money.
    letto.close();
    // Different form choices before reopening, to show they no longer apply.
    f.scrivi("TxtInizio", "09/01/2024");
    f.trova<QSpinBox>("SpinColpi").setValue(1);
    f.dialoghi.rispondiFile(QString::fromStdString(salvato.string()));
    f.dialoghi.rispondiScelta(1);
    f.premi("CmdApri");
    EXPECT_FALSE(f.dialoghi.mostrati().back().testo.contains("modulo")) << "the file says it all";
    EXPECT_EQ(f.riga("FgGiocate", 3).join('|'), "3|11-12-13-14|TU||0,50|2,00||||||02/01/2024|4|");
    f.premi("CmdVerifica");
    EXPECT_EQ(f.etichetta("LblSpesa"), "24,40 €");
    f.dialoghi.svuota();

    // New prizes: kept in the program database, and the wins shown are worked out again.
    f.premi("CmdPremi");
    auto* premi = f.finestra->findChild<play::Premi*>("Premi");
    ASSERT_NE(premi, nullptr);
    // Prize amounts are shown with thousands separators and two decimals.
    EXPECT_EQ(supporto::Trova<QLineEdit>(*premi, "TxtPremio_5").text(), "6.000.000,00")
        << "with the thousands";
    EXPECT_EQ(supporto::Trova<QLineEdit>(*premi, "TxtRitenuta").text(), "8,00");
    supporto::Trova<QLineEdit>(*premi, "TxtPremio_1").setText("10");
    // A withholding over 100 is refused with a message; 0 is then accepted, so the net equals the
    // gross.
    supporto::Trova<QLineEdit>(*premi, "TxtRitenuta").setText("120");
    QTest::mouseClick(&supporto::Trova(*premi, "CmdOk"), Qt::LeftButton);
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_EQ(f.dialoghi.messaggi()[0].testo, "La ritenuta deve essere fra 0 e 100 per cento.");
    supporto::Trova<QLineEdit>(*premi, "TxtRitenuta").setText("0");
    QTest::mouseClick(&supporto::Trova(*premi, "CmdOk"), Qt::LeftButton);
    EXPECT_EQ(f.riga("FgVincite", 1).join('|'), "1|1|02/01/2024|Bari|Estratto|05|10,00|10,00");
    // Amounts are kept in cents: the 10 typed for the first prize is stored as 1000.
    EXPECT_EQ(play::LeggiTabellaPremi(f.applicazione.programma()).Premi[0], 1000);
}

// The estratto determinato at its position and the ambetto in the form, the grid, the check and the bets
// file; a 10eLotto bet of a file is left to its own window, and the user is told.
TEST(Giocate, EstrattoDeterminatoEAmbetto) {
    FinestraGiocate f;
    // Draw 1: Bari 05 01 02 70 71; draw 4: Cagliari 90 01 76 77 78.
    f.scrivi("TxtNumeri", "1 5");
    supporto::ClicCella(f.trova<Griglia>("FgR"), 0, CA);
    f.scrivi("TxtDeterminato", "1");
    // Index 1 of the position list is the position checked in the wins below ("second").
    f.trova<QComboBox>("CboPosizione").setCurrentIndex(1);
    f.scrivi("TxtAmbetto", "2");
    f.scrivi("TxtInizio", "02/01/2024");
    f.trova<QSpinBox>("SpinColpi").setValue(4);
    f.premi("CmdAggiungi");
    ASSERT_TRUE(f.dialoghi.mostrati().empty()) << f.dialoghi.mostrati()[0].testo.toStdString();
    // The determinato stake and its position, then the ambetto stake, fill the columns after the
    // five standard ones.
    EXPECT_EQ(f.riga("FgGiocate", 1).join('|'), "1|01-05|BA,CA||||||1,00|2|2,00|02/01/2024|4|");
    f.premi("CmdVerifica");
    // 01 second on Bari in draw 1 and on Cagliari in draw 4: 55 / 2 numbers / 2 wheels. The ambetto: 05
    // with 02, neighbour of 01, on Bari in draw 1 (one of 4 combinations): 260 × 2 / 4 / 2; 01 with 90 (a
    // neighbour of... 1 only, which is played) wins nothing on Cagliari.
    ASSERT_EQ(f.trova<Griglia>("FgVincite").righe(), 4);
    EXPECT_EQ(f.riga("FgVincite", 1).join('|'), "1|1|02/01/2024|Bari|Estratto determinato|01|13,75|12,65");
    EXPECT_EQ(f.riga("FgVincite", 2).join('|'), "1|1|02/01/2024|Bari|Ambetto|02-05|65,00|59,80");
    EXPECT_EQ(f.riga("FgVincite", 3).join('|'),
              "1|4|09/01/2024|Cagliari|Estratto determinato|01|13,75|12,65");
    EXPECT_EQ(f.trova<Griglia>("FgVincite").sfondo(2, 0), model::ColoriBase[2]);
    // 1 € of determinato plus 2 € of ambetto a draw, for 4 draws: 12,00 €.
    EXPECT_EQ(f.etichetta("LblSpesa"), "12,00 €");

    // A click on the bet restores the position and the ambetto stake into the form.
    supporto::ClicCella(f.trova<Griglia>("FgGiocate"), 1, 1);
    EXPECT_EQ(f.trova<QComboBox>("CboPosizione").currentIndex(), 1);
    EXPECT_EQ(f.trova<QLineEdit>("TxtAmbetto").text(), "2,00");

    f.scrivi("TxtNumeri", "5");
    f.premi("CmdAggiungi");
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_EQ(f.dialoghi.messaggi()[0].testo, "Puntata ambetto con 1 numero giocato: ne servono almeno 2.");
    f.dialoghi.svuota();

    f.apriGiocate("misto.txt", "Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina\tGioco\tPuntata\n"
                               "05\tBA\t1\n"
                               "03-30\t\t\t\t\t\t\t10eLotto\t1\n");
    // The header, the earlier bet and the file's Lotto bet: the 10eLotto row is left out.
    EXPECT_EQ(f.trova<Griglia>("FgGiocate").righe(), 3) << "the Lotto bet only";
    ASSERT_FALSE(f.dialoghi.messaggi().empty());
    EXPECT_EQ(f.dialoghi.messaggi()[0].testo,
              "Una giocata del file è del 10eLotto: si verificano nella finestra "
              "10eLotto e non sono aggiunte a questo elenco.");
}

TEST(Sistemi, IntegraleCopiatoComeDallaRigaDiComando) {
    FinestraSistemi f;
    EXPECT_EQ(f.finestra.windowTitle(), "Sistemi integrali e ridotti");
    QTest::mouseClick(&f.trova("CmdGuida"), Qt::LeftButton);
    EXPECT_EQ(f.guida.argomentoAperto(), play::Sistemi::ArgomentoGuida);
    // Chosen out of order; the columns are listed in ascending order.
    f.scegli({53, 5, 12, 90});
    EXPECT_EQ(f.trova<QLabel>("LblScelti").text(), "4 numeri scelti.");
    // The guarantee applies only to reduced systems, so it stays disabled for an integral one.
    EXPECT_FALSE(f.trova("SpinGaranzia").isEnabled());
    f.sviluppa();
    Griglia& colonne = f.trova<Griglia>("FgColonne");
    // A header plus C(4,2) = 6 columns of two numbers.
    ASSERT_EQ(colonne.righe(), 7);
    EXPECT_EQ(colonne.testo(1, 1), "05-12");
    EXPECT_EQ(colonne.testo(6, 1), "53-90");
    EXPECT_EQ(
        f.trova<QLabel>("LblRiepilogo").text(),
        "Sistema integrale di 4 numeri in colonne di 2: 6 colonne. Costo: 6,00 € a estrazione (1,00 € a "
        "colonna).");
    QTest::mouseClick(&f.trova("CmdCopia"), Qt::LeftButton);
    // Columns separated by \r, then an empty line and the column count.
    EXPECT_EQ(platform::TestoDegliAppunti(), "05-12\r05-53\r05-90\r12-53\r12-90\r53-90\r\rColonne\t6");

    // A column of 5 cannot be drawn from 4 numbers, so the build is refused with a message.
    f.trova<QSpinBox>("SpinColonna").setValue(5);
    QTest::mouseClick(&f.trova("CmdSviluppa"), Qt::LeftButton);
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1u);
    EXPECT_EQ(f.dialoghi.messaggi()[0].testo, "Con 4 numeri non si fanno colonne di 5 numeri.");
}

TEST(Sistemi, LaSorteNonSuperaMaiLaColonna) {
    FinestraSistemi f;
    QTest::mouseClick(&f.trova("OptRidotto"), Qt::LeftButton);
    // Column 6 with guarantee 5 selects "Cinquina".
    f.trova<QSpinBox>("SpinColonna").setValue(6);
    f.trova<QSpinBox>("SpinGaranzia").setValue(5);
    EXPECT_EQ(f.trova<QComboBox>("ComboSorte").currentText(), "Cinquina");
    QTest::mouseClick(&f.trova("OptIntegrale"), Qt::LeftButton);
    f.trova<QSpinBox>("SpinColonna").setValue(2);
    // Shrinking the column to 2 lowers the sorte to "Ambo", while growing it to 3 leaves a lower
    // sorte as it is.
    EXPECT_EQ(f.trova<QComboBox>("ComboSorte").currentText(), "Ambo") << "a column of 2 wins an ambo at most";
    f.trova<QSpinBox>("SpinColonna").setValue(3);
    EXPECT_EQ(f.trova<QComboBox>("ComboSorte").currentText(), "Ambo") << "a smaller sorte stays";

    // The estratto determinato asks for its position; both it and the ambetto stay with any column.
    EXPECT_FALSE(f.trova("ComboPosizione").isEnabled());
    f.trova<QComboBox>("ComboSorte").setCurrentText("Estratto determinato");
    EXPECT_TRUE(f.trova("ComboPosizione").isEnabled());
    f.trova<QComboBox>("ComboSorte").setCurrentText("Ambetto");
    EXPECT_FALSE(f.trova("ComboPosizione").isEnabled());
    f.trova<QSpinBox>("SpinColonna").setValue(2);
    EXPECT_EQ(f.trova<QComboBox>("ComboSorte").currentText(), "Ambetto");
}

TEST(Sistemi, RidottoControllatoConIlRisparmioEAnnullabile) {
    FinestraSistemi f;
    // The 21st click is refused, and the label says the limit instead of the count.
    for (int n = 1; n <= 21; ++n) {
        f.scegli({n});
    }
    EXPECT_EQ(f.trova<QLabel>("LblScelti").text(), "Si possono scegliere al massimo 20 numeri.");
    QTest::mouseClick(&f.trova("OptRidotto"), Qt::LeftButton);
    f.trova<QSpinBox>("SpinColonna").setValue(4);
    f.trova<QSpinBox>("SpinGaranzia").setValue(3);
    f.trova<QSpinBox>("SpinSe").setValue(4);
    EXPECT_EQ(f.trova<QComboBox>("ComboSorte").currentText(), "Terno");
    f.sviluppa();
    const QString riepilogo = f.trova<QLabel>("LblRiepilogo").text();
    EXPECT_TRUE(riepilogo.startsWith("Sistema ridotto di 20 numeri in colonne di 4, garanzia 3 se 4: "));
    // C(20,4) = 4.845 is the number of columns of the integral system, and every group of 4
    // numbers is checked.
    EXPECT_TRUE(riepilogo.contains("colonne invece delle 4.845 dell'integrale")) << riepilogo.toStdString();
    EXPECT_TRUE(riepilogo.contains("Garanzia controllata su tutti i 4.845 gruppi di 4 numeri."));
    EXPECT_TRUE(
        riepilogo.contains("Per il solo caso, almeno 4 di questi 20 numeri escono sulla stessa ruota"));
    // The progress bar is hidden once the build is over.
    EXPECT_FALSE(f.trova("PbSistema").isVisible());
    EXPECT_GT(f.trova<Griglia>("FgColonne").righe(), 40);

    // A longer build: cancelled at once, nothing shown.
    f.trova<QSpinBox>("SpinColonna").setValue(10);
    f.trova<QSpinBox>("SpinGaranzia").setValue(8);
    f.trova<QSpinBox>("SpinSe").setValue(10);
    QTest::mouseClick(&f.trova("CmdSviluppa"), Qt::LeftButton);
    // Right after the click the build is still running, with the build button disabled until it
    // ends.
    EXPECT_TRUE(f.finestra.inCalcolo());
    EXPECT_FALSE(f.trova("CmdSviluppa").isEnabled());
    // Annulla stops the build; the wait lets it finish before the label and grid are checked.
    f.finestra.Annulla();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.finestra.inCalcolo(); }, 20000));
    EXPECT_EQ(f.trova<QLabel>("LblRiepilogo").text(),
              "Sviluppo del sistema annullato. Nessuna colonna mostrata.");
    // Only the header row is left after a cancelled build.
    EXPECT_EQ(f.trova<Griglia>("FgColonne").righe(), 1);
    EXPECT_TRUE(f.trova("CmdSviluppa").isEnabled());
}

TEST(GiocoFinestre, LaFinestraPrincipaleLeApreEGiocaPassaLeColonne) {
    supporto::FinestraPrincipale f(supporto::EstrazioniGiocate());
    app::Container& principale = *f.principale;
    auto* pulsanteSistemi = principale.findChild<QToolButton*>("CmdSistemi");
    ASSERT_NE(pulsanteSistemi, nullptr);
    EXPECT_EQ(pulsanteSistemi->toolTip(), "Sistemi integrali e ridotti");
    EXPECT_EQ(principale.findChild<QToolButton*>("CmdGiocate")->toolTip(), "Verifica giocate");
    QTest::mouseClick(pulsanteSistemi, Qt::LeftButton);
    auto* sistemi = principale.findChild<play::Sistemi*>("Sistemi");
    ASSERT_NE(sistemi, nullptr);
    // Numbers 1 to 4 sit in row 0, columns 0 to 3 of Fg90.
    for (int n : {1, 2, 3, 4}) {
        supporto::ClicCella(supporto::Trova<Griglia>(*sistemi, "Fg90"), 0, n - 1);
    }
    QTest::mouseClick(&supporto::Trova(*sistemi, "CmdSviluppa"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sistemi->inCalcolo(); }, 20000));
    // The columns are played on the draws the systems window names.
    EXPECT_EQ(supporto::Trova<QLineEdit>(*sistemi, "TxtInizio").text(), "09/01/2024");
    supporto::Trova<QSpinBox>(*sistemi, "SpinColpi").setValue(3);
    QTest::mouseClick(&supporto::Trova(*sistemi, "CmdGioca"), Qt::LeftButton);
    auto* giocate = principale.findChild<play::Giocate*>("Giocate");
    ASSERT_NE(giocate, nullptr);
    EXPECT_TRUE(giocate->isVisible());
    // One bet for each of the C(4,2) = 6 columns; the last one is 3-4.
    ASSERT_EQ(giocate->giocate().size(), 6u);
    EXPECT_EQ(giocate->giocate()[5].giocata.Numeri, (std::vector<int>{3, 4}));
    // Puntate[1] is the ambo stake, in cents: 100 is 1 €.
    EXPECT_EQ(giocate->giocate()[5].giocata.Puntate[1], 100) << "1 euro of ambo a column";
    EXPECT_EQ(giocate->giocate()[5].Inizio, "09/01/2024");
    EXPECT_EQ(giocate->giocate()[5].Colpi, 3);
    // Pressing the bets button again leaves a single bets window.
    QTest::mouseClick(principale.findChild<QToolButton*>("CmdGiocate"), Qt::LeftButton);
    EXPECT_EQ(principale.findChildren<play::Giocate*>().size(), 1);
}

// A check that wins more often than a grid can hold shows the first 100,000 wins and says so; the count
// and the totals are those of every win.
TEST(Giocate, VerificaLungaMostraLePrimeEContaTutte) {
    FinestraGiocate f;
    // 2000 identical draws, then a new window that reads them.
    f.applicazione.SostituisciArchivio(
        model::CaricaArchivioInMemoria(supporto::EstrazioniSempreUguali(2000)));
    f.Apri();
    // Numbers 1 to 5 on TU,NZ with 1 € on each of the five sorti, for 2000 draws and not until the
    // first win.
    f.apriGiocate("cinquina.txt", "Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina\tDal\tColpi\t"
                                  "FinoAllaVincita\n"
                                  "1-2-3-4-5\tTU,NZ\t1\t1\t1\t1\t1\t01/01/1950\t2000\t0\n");
    ASSERT_EQ(f.trova<Griglia>("FgGiocate").righe(), 2);
    f.premi("CmdVerifica");
    ASSERT_TRUE(f.dialoghi.messaggi().empty()) << f.dialoghi.messaggi()[0].testo.toStdString();
    // Five sorti on eleven wheels in each of 2,000 draws.
    EXPECT_EQ(f.trova<Griglia>("FgVincite").righe(), 100001);
    // With 55 wins a draw, rows 99.991 to 100.045 fall in draw 1819, so row 100.000 is there.
    EXPECT_EQ(f.riga("FgVincite", 100000)[1], "1819");
    EXPECT_TRUE(f.etichetta("LblRiepilogo").startsWith("110.000 vincite."))
        << f.etichetta("LblRiepilogo").toStdString();
    EXPECT_TRUE(f.etichetta("LblRiepilogo")
                    .contains("La tabella mostra le prime 100.000; i totali le contano tutte."))
        << f.etichetta("LblRiepilogo").toStdString();
    // 5 € a draw over 2000 draws: 10.000,00 €, counted on every draw and not only on those the
    // grid shows.
    EXPECT_EQ(f.etichetta("LblSpesa"), "10.000,00 €");
}
