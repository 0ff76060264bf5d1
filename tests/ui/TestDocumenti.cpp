// What the context menus of the grids and charts make: the clipboard text, a CSV file, a picture, a
// print; through the scripted dialogs and a PDF printer.

#include "ClicGriglia.h"
#include "Supporto.h"

#include "platform/Appunti.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Documenti.h"
#include "platform/Griglia.h"
#include "platform/NomeFile.h"
#include "platform/Stampante.h"
#include "platform/Superficie.h"
#include "platform/VistaGrafico.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window with a grid and a chart, served by the scripted dialogs and a PDF printer.
struct Finestra {
    // Members are built in declaration order. cartella must come before stampante, whose
    // initializer calls percorso() on it.
    supporto::CartellaProvvisoria cartella;
    platform::DialoghiScriptati dialoghi;
    // Each print goes to the file that stampante.file() returns, which the tests read back with
    // pdftotext and pdfinfo.
    platform::StampantePdf stampante{percorso("stampa.pdf")};
    QWidget finestra;
    // Created with new and given to finestra by the layout below, so finestra deletes them.
    platform::Griglia* griglia = new platform::Griglia;
    platform::Superficie* superficie = new platform::Superficie;

    Finestra() {
        // Parented to the window, which deletes it. No pointer to it is kept.
        new platform::Documenti(dialoghi, stampante, &finestra);
        finestra.setWindowTitle("Presenze dei 90 numeri");
        // With a range marked, TitoloDocumento appends it to the window title, as
        // TitoloConFinestraEIntervallo checks.
        platform::SegnaIntervallo(finestra, "estrazioni dalla 1 del 03/01/1939 alla 7370 del 12/12/2026");
        auto* colonna = new QVBoxLayout(&finestra);
        colonna->addWidget(griglia);
        colonna->addWidget(superficie);
        // Three columns. The trailing space in "Pos " is kept, as the CSV header "Pos ,Nu,Pre"
        // shows.
        griglia->setFormato("Pos |Nu|Pre");
        // Four rows: row 0 is the header, and data goes into rows 1 to 3, hence righe[r - 1].
        griglia->setRighe(4);
        // The middle row's second cell holds a comma and double quotes, so the CSV quoting and the
        // printed text are exercised.
        const QStringList righe[] = {{"1", "53", "12"}, {"2", "città, \"Bari\"", "11"}, {"3", "5", "9"}};
        for (int r = 1; r <= 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                griglia->setTesto(r, c, righe[r - 1][c]);
            }
        }
        // A 10×10 drawing with one line and the text "8". The SVG test later looks for ">8<" to
        // see that the text was kept as text.
        platform::ListaDisegno lista;
        lista.larghezza = 10;
        lista.altezza = 10;
        lista.elementi.push_back(platform::Linea{1, 10, 1, 2, model::Bianco});
        lista.elementi.push_back(platform::Testo{1, 2, "8", model::Bianco});
        superficie->setLista(lista);
        finestra.resize(500, 400);
        finestra.show();
        // Lets the layout place the grid and the surface before the tests read their sizes and
        // positions.
        QApplication::processEvents();
    }
    QString percorso(const std::string& nome) const {
        return QString::fromStdString((cartella / nome).string());
    }
};

QByteArray Leggi(const QString& file) {
    QFile f(file);
    // An unreadable or missing file gives an empty array, so it simply compares unequal to the
    // expected bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text of a PDF, as pdftotext reads it.
QString TestoPdf(const QString& pdf) {
    QProcess p;
    // The "-" makes pdftotext write to standard output. If the tool fails or is missing, the text
    // is empty and the contains checks fail.
    p.start("pdftotext", {pdf, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// True when the first page of the PDF is wider than tall, as pdfinfo reads it.
bool Orizzontale(const QString& pdf) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(20000);
    // Captures the width and height in points from pdfinfo's "Page size" line. Without a match,
    // both captures read as 0, so the function returns false after the EXPECT has already recorded
    // the failure.
    const auto trovato = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))")
                             .match(QString::fromUtf8(p.readAllStandardOutput()));
    EXPECT_TRUE(trovato.hasMatch()) << pdf.toStdString();
    return trovato.captured(1).toDouble() > trovato.captured(2).toDouble();
}

// The items of the context menu that a right click on `widget` opens; the menu is closed again.
QStringList VociMenu(QWidget* widget) {
    QStringList voci;
    // Queued before the event is sent, so it runs once the popup is up. It reads the item texts
    // and closes the menu, which lets the handling of the context-menu event return. If no QMenu
    // is the active popup, the list stays empty.
    QTimer::singleShot(0, [&voci] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions()) {
                voci << a->text();
            }
            menu->close();
        }
    });
    // A mouse-reason event at point 5,5 of the widget, with its global position worked out from
    // the same widget.
    QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &evento);
    return voci;
}

} // namespace

TEST(Documenti, MenuDelleTabelleEDeiGrafici) {
    Finestra f;
    // The menu of a table with no multiple selection. CopiaLeCelleSelezionate shows a fourth item
    // appearing once several cells are selected.
    const QStringList tabella{"Copia", "Salva come CSV…", "Stampa…"};
    EXPECT_EQ(VociMenu(f.griglia->viewport()), tabella);
    // Right-clicking the header's viewport gives the same table menu.
    EXPECT_EQ(VociMenu(f.griglia->horizontalHeader()->viewport()), tabella) << "also on the header rows";
    EXPECT_EQ(VociMenu(f.superficie), (QStringList{"Salva immagine…", "Stampa…"}));
    QChart* chart = new QChart;
    platform::VistaGrafico vista(chart, &f.finestra);
    vista.show();
    EXPECT_EQ(VociMenu(vista.viewport()), (QStringList{"Salva immagine…", "Stampa…"}));
}

TEST(Documenti, TitoloConFinestraEIntervallo) {
    Finestra f;
    EXPECT_EQ(platform::TitoloDocumento(*f.griglia),
              "Presenze dei 90 numeri - estrazioni dalla 1 del 03/01/1939 alla 7370 del 12/12/2026");
    QWidget senzaIntervallo;
    senzaIntervallo.setWindowTitle("Quadrature");
    // Without a marked range, the title stands alone.
    EXPECT_EQ(platform::TitoloDocumento(senzaIntervallo), "Quadrature");
}

TEST(Documenti, CsvSalvatoERiletto) {
    Finestra f;
    // With row 3 hidden, the CSV holds the header and rows 1 and 2. Lines end in CRLF, and a field
    // with a comma or quotes is wrapped in quotes with its inner quotes doubled, so città, "Bari"
    // becomes "città, ""Bari""".
    f.griglia->setRigaNascosta(3, true);
    const QByteArray atteso = "Pos ,Nu,Pre\r\n1,53,12\r\n2,\"città, \"\"Bari\"\"\",11\r\n";
    EXPECT_EQ(f.griglia->testoCsv(), atteso) << "UTF-8, the header row, quotes doubled, hidden rows left out";

    // The dialog answers with a path that has no extension, and SalvaCsv adds ".csv".
    f.dialoghi.rispondiFile(f.percorso("presenze"));
    platform::SalvaCsv(*f.griglia);
    ASSERT_EQ(f.dialoghi.mostrati().size(), 1U);
    const auto& dialogo = f.dialoghi.mostrati()[0];
    EXPECT_EQ(dialogo.titolo, "Salva come CSV");
    EXPECT_TRUE(dialogo.testo.startsWith("File CSV (*.csv)"));
    // The proposed name is the document title with the dates' slashes turned into dashes.
    EXPECT_EQ(dialogo.percorso, platform::NomeFileProposto(
                                    "Presenze dei 90 numeri - estrazioni dalla 1 del 03-01-1939 alla 7370 "
                                    "del 12-12-2026",
                                    "csv"))
        << "a valid name: no slashes from the dates";
    EXPECT_EQ(Leggi(f.percorso("presenze.csv")), atteso) << "the extension added";

    // A folder that does not exist: a message, and no file.
    f.dialoghi.svuota();
    // The folder "manca" is never created, so the write fails: one critical message, and no file.
    f.dialoghi.rispondiFile(f.percorso("manca/presenze.csv"));
    platform::SalvaCsv(*f.griglia);
    ASSERT_EQ(f.dialoghi.messaggi().size(), 1U);
    EXPECT_TRUE(f.dialoghi.messaggi()[0].testo.startsWith("La tabella non è stata salvata in "));
    EXPECT_EQ(f.dialoghi.messaggi()[0].icona, platform::Icona::Critica);
    EXPECT_FALSE(QFile::exists(f.percorso("manca/presenze.csv")));

    // Cancelled: nothing written, nothing said.
    f.dialoghi.svuota();
    // nullopt answers the file dialog as cancelled.
    f.dialoghi.rispondiFile(std::nullopt);
    platform::SalvaCsv(*f.griglia);
    EXPECT_TRUE(f.dialoghi.messaggi().empty());
}

TEST(Documenti, CopiaLaTabella) {
    Finestra f;
    // The first action is "Copia", as MenuDelleTabelleEDeiGrafici shows. The ASSERT inside the
    // lambda returns only from the lambda.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        menu->actions().front()->trigger();
        menu->close();
    });
    QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(5, 5), f.griglia->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f.griglia->viewport(), &evento);
    // With no cells selected, "Copia" puts the whole table's text on the clipboard.
    EXPECT_EQ(platform::TestoDegliAppunti(), f.griglia->testoTutto());
}

TEST(Documenti, CopiaLeCelleSelezionate) {
    Finestra f;
    // A click on a cell, then Shift and a click on another: the cells between them.
    supporto::ClicCella(*f.griglia, 1, 1);
    // Model row 1 is the grid's row 2, since the header row is not a model row. The shift-click
    // therefore selects grid rows 1 to 2 and columns 1 to 2, copied as cells separated by tabs and
    // rows by "\r".
    const QRect ultima = f.griglia->visualRect(f.griglia->model()->index(1, 2));
    QTest::mouseClick(f.griglia->viewport(), Qt::LeftButton, Qt::ShiftModifier, ultima.center());
    EXPECT_EQ(f.griglia->testoSelezione(), "53\t12\rcittà, \"Bari\"\t11");
    EXPECT_TRUE(f.griglia->selezioneMultipla());
    QTest::keyClick(f.griglia, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform::TestoDegliAppunti(), f.griglia->testoSelezione());
    // With several cells selected, the cell menu gains "Copia tutta la tabella", but the header
    // menu does not.
    EXPECT_EQ(VociMenu(f.griglia->viewport()),
              (QStringList{"Copia", "Copia tutta la tabella", "Salva come CSV…", "Stampa…"}));
    EXPECT_EQ(VociMenu(f.griglia->horizontalHeader()->viewport()),
              (QStringList{"Copia", "Salva come CSV…", "Stampa…"}))
        << "on the header, the table";

    // One cell clicked: that cell.
    supporto::ClicCella(*f.griglia, 3, 2);
    EXPECT_FALSE(f.griglia->selezioneMultipla());
    QTest::keyClick(f.griglia, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform::TestoDegliAppunti(), "9");
}

TEST(Documenti, StampaDellaTabellaInPdf) {
    Finestra f;
    // Three narrow columns give a portrait page.
    platform::StampaGriglia(*f.griglia);
    const QString testo = TestoPdf(f.stampante.file());
    EXPECT_TRUE(testo.contains("Presenze dei 90 numeri - estrazioni dalla 1 del 03/01/1939 alla 7370 del "
                               "12/12/2026"))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains("città, \"Bari\""));
    EXPECT_FALSE(Orizzontale(f.stampante.file())) << "narrow: portrait";

    // A wide table is printed in landscape.
    f.griglia->setColonne(20);
    // 20 columns of 800 each make the table 16000 wide, so it is printed in landscape.
    for (int c = 0; c < 20; ++c) {
        f.griglia->setLarghezzaColonna(c, 800);
    }
    platform::StampaGriglia(*f.griglia);
    EXPECT_TRUE(Orizzontale(f.stampante.file())) << "wide: landscape";
}

TEST(Documenti, GraficoSalvatoInPngESvgERiaperto) {
    Finestra f;
    f.dialoghi.rispondiFile(f.percorso("grafico"));
    platform::SalvaImmagine(*f.superficie);
    ASSERT_EQ(f.dialoghi.mostrati().size(), 1U);
    EXPECT_EQ(f.dialoghi.mostrati()[0].titolo, "Salva immagine");
    EXPECT_TRUE(f.dialoghi.mostrati()[0].percorso.endsWith(".png"));
    // The name was given without an extension, so the file is saved with ".png" added.
    const QImage png(f.percorso("grafico.png"));
    ASSERT_FALSE(png.isNull()) << "a name without extension is a PNG";
    // The PNG is drawn at twice the widget's size. Its height is more than double because a title
    // band is added above the chart.
    EXPECT_EQ(png.width(), f.superficie->width() * 2);
    EXPECT_GT(png.height(), f.superficie->height() * 2) << "room for the title above the chart";
    const QImage schermo = f.superficie->grab().toImage();
    // Pixel 4,h-4 of the PNG is pixel 2,h-2 of the screen grab at double scale, so the bottom-left
    // corner must keep the chart's own background.
    EXPECT_EQ(png.pixelColor(4, png.height() - 4), schermo.pixelColor(2, schermo.height() - 2))
        << "the chart's own background";

    // The picture names what it shows: the window, the wheel, the range.
    platform::SegnaSoggetto(*f.superficie, "Bari");
    f.dialoghi.rispondiFile(f.percorso("grafico.svg"));
    platform::SalvaImmagine(*f.superficie);
    EXPECT_TRUE(f.dialoghi.mostrati().back().percorso.contains("Presenze dei 90 numeri - Bari - estrazioni"));
    const QByteArray svg = Leggi(f.percorso("grafico.svg"));
    EXPECT_TRUE(svg.contains("<svg"));
    QSvgRenderer lettore(svg);
    ASSERT_TRUE(lettore.isValid());
    // The SVG is drawn at scale 1: its width equals the widget's width, and its height is larger
    // to make room for the title.
    EXPECT_EQ(lettore.viewBox().width(), f.superficie->width());
    EXPECT_GT(lettore.viewBox().height(), f.superficie->height());
    EXPECT_TRUE(svg.contains(">8<")) << "the texts stay texts";
    // At least two occurrences: the drawn title and the metadata.
    EXPECT_GE(svg.count("Presenze dei 90 numeri - Bari"), 2) << "drawn as well as in the metadata";

    // A Qt chart too, printed with its title.
    auto* chart = new QChart;
    auto* barre = new QBarSet("Presenze");
    *barre << 3 << 5 << 2;
    auto* serie = new QBarSeries;
    serie->append(barre);
    chart->addSeries(serie);
    platform::VistaGrafico vista(chart, &f.finestra);
    vista.resize(600, 300);
    vista.show();
    QApplication::processEvents();
    f.dialoghi.rispondiFile(f.percorso("barre.svg"));
    platform::SalvaImmagine(vista);
    // A Qt chart is saved as SVG too, then printed. Its wide view gives a landscape page.
    EXPECT_TRUE(QSvgRenderer(f.percorso("barre.svg")).isValid());
    platform::StampaGrafico(vista);
    EXPECT_TRUE(TestoPdf(f.stampante.file()).contains("Presenze dei 90 numeri - estrazioni"));
    EXPECT_TRUE(Orizzontale(f.stampante.file())) << "wide: landscape";
    // The limit is 204800 bytes.
    EXPECT_LT(QFileInfo(f.stampante.file()).size(), 200 * 1024)
        << "drawn in lines and texts, not as a picture";
}
