// The methods window driven as a user would: the rule, the target wheels and colpi, the cases coloured by
// their outcome, the summary beside chance, the balance chart, the forecast, a choice that cannot be
// checked, and the double click that opens the number search from the main window.

#include "ArchivioMetodi.h"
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
#include "play/Metodi.h"
#include "search/RicercaNumeri.h"
#include "session/Applicazione.h"
#include "storage/ArchivioDemo.h"

#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineSeries>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using platform::Griglia;

namespace {

constexpr int CA = 1;
constexpr int NZ = model::RuotaNazionale;

struct FinestraMetodi {
    supporto::CartellaProvvisoria cartella;
    session::Applicazione applicazione{cartella / "dati"};
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    platform::StampantePdf stampante{QString::fromStdString((cartella / "casi.pdf").string())};
    std::unique_ptr<play::Metodi> finestra;

    explicit FinestraMetodi(const std::vector<model::RigaEstrazione>& righe) {
        applicazione.SostituisciArchivio(model::CaricaArchivioInMemoria(righe));
        finestra = std::make_unique<play::Metodi>(applicazione, dialoghi, guida, &stampante);
        finestra->show();
    }
    template <typename T = QWidget> T& trova(const char* nome) const {
        return supporto::Trova<T>(*finestra, nome);
    }
    QString etichetta(const char* nome) const { return trova<QLabel>(nome).text(); }
    QStringList riga(int r) const {
        QStringList celle;
        for (int c = 0; c < trova<Griglia>("FgCasi").colonne(); ++c) {
            celle << trova<Griglia>("FgCasi").testo(r, c);
        }
        return celle;
    }
    // Somma of the first numbers of Bari and Cagliari, on Bari and the Nazionale for 2 colpi.
    void SommaBariCagliari() const {
        trova<QComboBox>("CmbRuota2").setCurrentIndex(CA);
        trova<QSpinBox>("SpinPosizione2").setValue(1);
        supporto::ClicCella(trova<Griglia>("FgR"), 0, NZ);
        trova<QSpinBox>("SpinColpi").setValue(2);
    }
};

} // namespace

TEST(Metodi, CasiColoratiRiepilogoAccantoAlCasoGraficoEPrevisione) {
    FinestraMetodi f(supporto::EstrazioniMetodi());
    EXPECT_EQ(f.finestra->windowTitle(), "Metodi e loro verifica");
    QTest::mouseClick(&f.trova("CmdGuida"), Qt::LeftButton);
    EXPECT_EQ(f.guida.argomentoAperto(), play::Metodi::ArgomentoGuida);
    EXPECT_TRUE(f.guida.testo().contains("senno di poi"));

    f.SommaBariCagliari();
    Griglia& casi = f.trova<Griglia>("FgCasi");
    ASSERT_EQ(casi.righe(), 6);
    EXPECT_EQ(f.riga(0).join('|'), "Caso|Estrazione|Data|Ambata|Esito");
    EXPECT_EQ(f.riga(2).join('|'), "2|3|06/01/2024|02|2");
    EXPECT_EQ(f.riga(3).join('|'), "3|4|09/01/2024|14|-");
    EXPECT_EQ(casi.sfondo(2, 0), model::ColoreVerdeChiaro);
    EXPECT_EQ(casi.sfondo(3, 4), model::ColoreRossoChiaro);
    EXPECT_TRUE(casi.grassetto(2, 4));

    EXPECT_EQ(f.etichetta("LblCasi"), "5");
    EXPECT_EQ(f.etichetta("LblVinti"), "3");
    EXPECT_EQ(f.etichetta("LblPercentuale"), "60,0 %");
    EXPECT_EQ(f.etichetta("LblPercentualeAttesa"), "20,4 %");
    EXPECT_EQ(f.etichetta("LblRitardoMassimo"), "2");
    EXPECT_EQ(f.etichetta("LblSpesa"), "9,00 €");
    EXPECT_EQ(f.etichetta("LblNetto"), "20,68 €");
    EXPECT_EQ(f.etichetta("LblNettoAtteso"), "5,17 €");
    EXPECT_EQ(f.etichetta("LblSaldo"), "11,68 €");
    EXPECT_EQ(f.etichetta("LblSaldoAtteso"), "-3,83 €");
    EXPECT_EQ(f.etichetta("LblPrevisione"), "03");
    EXPECT_TRUE(f.etichetta("LblPrevisioneCaso")
                    .contains("il 03, come qualunque altro numero, esce entro 2 colpi "
                              "su Bari e Nazionale 20,4 volte su 100"))
        << f.etichetta("LblPrevisioneCaso").toStdString();

    // The balance after each case, from 0.
    const auto serie = f.trova<QChartView>("GraficoSaldo").chart()->series();
    ASSERT_EQ(serie.size(), 2);
    const auto punti = qobject_cast<QLineSeries*>(serie[0])->points();
    ASSERT_EQ(punti.size(), 6);
    EXPECT_DOUBLE_EQ(punti[2].y(), 12.51);
    EXPECT_DOUBLE_EQ(punti[5].y(), 11.68);

    // Copied as the command line prints it; printed with the summary in the title.
    QTest::mouseClick(&f.trova("CmdCopia"), Qt::LeftButton);
    const QString appunti = platform::TestoDegliAppunti();
    EXPECT_TRUE(appunti.startsWith("Caso\tEstrazione\tData\tAmbata\tEsito\r1\t1\t02/01/2024\t15\t1\r"));
    EXPECT_TRUE(appunti.endsWith("\r\rCasi\t5\rVinti\t3\rPercentuale\t60,0\rPercentuale attesa\t20,4\r"
                                 "Ritardo massimo\t2\rRitardo attuale\t0\rSpesa\t9,00\rVinto netto\t20,68\r"
                                 "Saldo\t11,68\rPrevisione\t03"))
        << appunti.toStdString();
    QTest::mouseClick(&f.trova("CmdStampa"), Qt::LeftButton);
    EXPECT_TRUE(QFileInfo(f.stampante.file()).size() > 0);

    // The end moved back to draw 7: the forecast is its 90, the last two cases a current run.
    f.trova<QScrollBar>("HsFine").setValue(7);
    EXPECT_EQ(f.trova<Griglia>("FgCasi").righe(), 5);
    EXPECT_EQ(f.etichetta("LblRitardoAttuale"), "2");
    EXPECT_EQ(f.etichetta("LblPrevisione"), "90");
}

TEST(Metodi, ICasiSiApronoSulLUltimo) {
    // Thousands of cases: the grid opens on the last ones, the current run, however the window's labels
    // settle their height once shown, and comes back to them after a change.
    FinestraMetodi f(storage::EstrazioniDimostrative());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.finestra.get()));
    QCoreApplication::processEvents();
    Griglia& casi = f.trova<Griglia>("FgCasi");
    ASSERT_GT(casi.righe(), 1000);
    const auto inFondo = [&] {
        const QScrollBar& barra = *casi.verticalScrollBar();
        return barra.maximum() > 0 && barra.value() == barra.maximum();
    };
    EXPECT_TRUE(inFondo());
    casi.verticalScrollBar()->setValue(0);
    f.finestra->resize(f.finestra->width(), f.finestra->height() - 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(casi.verticalScrollBar()->value(), 0) << "a grid scrolled by hand stays where it was put";
    f.trova<QSpinBox>("SpinColpi").setValue(3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(inFondo());
}

TEST(Metodi, SceltaNonVerificabileSvuotaEDiceCosaNonVa) {
    FinestraMetodi f(supporto::EstrazioniMetodi());
    f.SommaBariCagliari();
    ASSERT_EQ(f.trova<Griglia>("FgCasi").righe(), 6);
    QTest::mouseClick(&f.trova("Label6"), Qt::LeftButton);
    EXPECT_EQ(f.etichetta("LblMessaggio"), "Scegliere almeno una ruota su cui giocare l'ambata.");
    EXPECT_TRUE(f.trova<QLabel>("LblMessaggio").property("errore").toBool());
    EXPECT_EQ(f.trova<Griglia>("FgCasi").righe(), 1);
    for (const char* nome : {"LblCasi", "LblSaldo", "LblSaldoAtteso", "LblPrevisione", "LblPrevisioneCaso"}) {
        EXPECT_TRUE(f.etichetta(nome).isEmpty()) << nome;
    }
    // The ten classic wheels: chance gives more.
    QTest::mouseClick(&f.trova("Label11"), Qt::LeftButton);
    EXPECT_FALSE(f.trova<QLabel>("LblMessaggio").property("errore").toBool());
    EXPECT_EQ(f.etichetta("LblPercentualeAttesa"), "68,1 %");

    // Too many colpi for the range: no case, said in words; the forecast stands.
    f.trova<QSpinBox>("SpinColpi").setValue(9);
    EXPECT_EQ(f.trova<Griglia>("FgCasi").righe(), 1);
    EXPECT_EQ(f.etichetta("LblPercentuale"), "-");
    EXPECT_TRUE(f.etichetta("LblMessaggio").startsWith("Nessun caso"))
        << f.etichetta("LblMessaggio").toStdString();
    EXPECT_EQ(f.etichetta("LblPrevisione"), "03");
}

TEST(Metodi, RitardatarioAllaFineSenzaLaRuotaNonIndicaAmbata) {
    FinestraMetodi f(supporto::EstrazioniRitardatario());
    f.trova<QComboBox>("CmbTipo").setCurrentIndex(1);
    EXPECT_EQ(f.trova<QStackedWidget>("StkRegola").currentIndex(), 1);
    EXPECT_EQ(f.etichetta("LblPrevisione"), "11");
    f.trova<QScrollBar>("HsFine").setValue(12);
    EXPECT_EQ(f.etichetta("LblPrevisione"), "–");
    EXPECT_TRUE(f.etichetta("LblPrevisioneCaso").contains("non indica un'ambata"));
}

TEST(Metodi, DallaFinestraPrincipaleDoppioClicApreLaRicercaDellAmbata) {
    supporto::FinestraPrincipale f(supporto::EstrazioniMetodi());
    app::Container& principale = *f.principale;
    auto& pulsante = *principale.findChild<QToolButton*>("CmdMetodi");
    EXPECT_EQ(pulsante.toolTip(), "Metodi e loro verifica");
    QTest::mouseClick(&pulsante, Qt::LeftButton);
    auto* metodi = principale.findChild<play::Metodi*>("Metodi");
    ASSERT_NE(metodi, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(metodi));
    metodi->findChild<QComboBox*>("CmbRuota2")->setCurrentIndex(CA);
    metodi->findChild<QSpinBox*>("SpinPosizione2")->setValue(1);
    supporto::ClicCella(*metodi->findChild<Griglia*>("FgR"), 0, NZ);
    metodi->findChild<QSpinBox*>("SpinColpi")->setValue(2);

    // Case 2: the 02 of draw 3, won at colpo 2: the search runs up to draw 5.
    auto& g = *metodi->findChild<Griglia*>("FgCasi");
    ASSERT_EQ(g.testo(2, 3), "02");
    supporto::DoppioClicCella(g, 2, 1);

    auto* ricerca = principale.findChild<search::RicercaNumeri*>("RicercaNumeri");
    ASSERT_NE(ricerca, nullptr);
    EXPECT_TRUE(ricerca->isVisible());
    auto& fg90 = *ricerca->findChild<Griglia*>("Fg90");
    EXPECT_EQ(supporto::NumeriSegnati(fg90), (std::vector<int>{2}));
    auto& ruote = *ricerca->findChild<Griglia*>("FgR");
    EXPECT_EQ(supporto::RuoteSegnate(ruote), (std::vector<int>{0, NZ}));
    EXPECT_EQ(ricerca->findChild<QComboBox*>("ComboSorte")->currentText(), "1");
    EXPECT_EQ(ricerca->findChild<QScrollBar*>("HsInizio")->value(), 1);
    EXPECT_EQ(ricerca->findChild<QScrollBar*>("HsFine")->value(), 5);
    // "ELABORA" done: the hit list ends with draw 5, where the 02 came out on both wheels.
    auto& fgx = *ricerca->findChild<Griglia*>("Fgx");
    ASSERT_GE(fgx.righe(), 2);
    EXPECT_TRUE(fgx.testoTutto().contains("11/01/2024")) << fgx.testoTutto().toStdString();
}
