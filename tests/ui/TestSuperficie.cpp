/*
 * Tests the drawing surface that paints a ListaDisegno of lines and texts, given in the list's own
 * units, scaled to the widget's size, by grabbing it as an image and reading pixels and text
 * boxes. The checks cover scaling, zero or negative sizes, texts dropped where they would overlap
 * and texts kept inside the surface. The last test loads the translations, checks that Qt's
 * standard dialogs come out in Italian, and removes them again.
 */
#include "platform/Superficie.h"
#include "platform/Traduzioni.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

// A 20×10 list on a 200×100 widget scales by 10, so the line at y = 5 falls on pixel row 50; the
// redder of rows 49 and 50 is taken because antialiasing may spread the line over both.
TEST(Superficie, DisegnaInScalaESiRilegge) {
    platform::Superficie superficie;
    superficie.resize(200, 100);
    platform::ListaDisegno lista;
    lista.larghezza = 20;
    lista.altezza = 10;
    lista.linea(0, 5, 20, 5, model::Rosso);
    lista.testo(1, 1, "Ritardi", model::Bianco);
    superficie.setLista(lista);
    // The elements handed to setLista are read back unchanged.
    EXPECT_EQ(superficie.lista().elementi, lista.elementi);

    const QImage immagine = superficie.grab().toImage();
    const QColor riga = immagine.pixelColor(100, 49).red() > immagine.pixelColor(100, 50).red()
                            ? immagine.pixelColor(100, 49)
                            : immagine.pixelColor(100, 50);
    EXPECT_GT(riga.red(), 120) << "a red line across the middle";
    EXPECT_LT(riga.green(), riga.red() / 2);
    EXPECT_LT(immagine.pixelColor(100, 80).red(), 80) << "dark background elsewhere";
}

// A zero width, a zero height and a negative width each draw nothing, so the centre pixel stays
// dark; a surface of zero size must also grab without a fatal failure.
TEST(Superficie, DimensioniNulleNonDisegnanoNulla) {
    platform::Superficie superficie;
    for (auto [larghezza, altezza] : {std::pair{0.0, 10.0}, std::pair{10.0, 0.0}, std::pair{-1.0, 5.0}}) {
        platform::ListaDisegno lista;
        lista.larghezza = larghezza;
        lista.altezza = altezza;
        lista.linea(0, 0, 10, 10, model::Rosso);
        superficie.setLista(lista);
        superficie.resize(50, 50);
        const QImage immagine = superficie.grab().toImage();
        EXPECT_LT(immagine.pixelColor(25, 25).red(), 80);
    }
    superficie.resize(0, 0);
    EXPECT_NO_FATAL_FAILURE(superficie.grab());
}

TEST(Superficie, TestiSovrappostiNonSiAccavallano) {
    // Each call builds its own surface, so images of different text lists can be compared pixel
    // for pixel.
    const auto disegna = [](const std::vector<std::string>& testi) {
        platform::Superficie superficie;
        superficie.resize(200, 100);
        platform::ListaDisegno lista;
        lista.larghezza = 200;
        lista.altezza = 100;
        double x = 50;
        for (const auto& t : testi) {
            lista.testo(x, 40, t, model::Bianco);
            x += 2; // two pixels apart: they would overlap
        }
        superficie.setLista(lista);
        return superficie.grab().toImage();
    };
    // Texts 2 pixels apart would overlap, so only the first is drawn and the image equals that of
    // '12' alone; the second check shows the text is really painted, otherwise all images would
    // match.
    EXPECT_EQ(disegna({"12", "34", "56"}), disegna({"12"}));
    EXPECT_NE(disegna({"12"}), disegna({"34"}));
}

// A text on an edge of the surface (a value of 0 at the bottom, a value at the right end) is moved in
// whole; a value sitting on a bar is centred just above the bar's top.
TEST(Superficie, OgniTestoDentroLaSuperficie) {
    platform::Superficie superficie;
    superficie.resize(200, 100);
    platform::ListaDisegno lista;
    lista.larghezza = 20;
    lista.altezza = 10;
    using platform::Ancoraggio;
    // At scale 10 the point (1, 10) lies on the bottom edge, (20, 5) on the right edge and (0, 0)
    // on the top-left corner, so each of these boxes has to be moved inside whole.
    lista.testo(1, 10, "0", model::Bianco, Ancoraggio::SopraCentro);
    lista.testo(1, 10, "0", model::Bianco);
    lista.testo(20, 5, "1234", model::Bianco);
    lista.testo(0, 0, "99", model::Bianco, Ancoraggio::SopraCentro);
    lista.testo(10, 5, "17", model::Bianco, Ancoraggio::SopraCentro);
    superficie.setLista(lista);
    for (const auto& elemento : lista.elementi) {
        const auto& testo = std::get<platform::Testo>(elemento);
        const QRectF riquadro = superficie.riquadro(testo);
        EXPECT_TRUE(QRectF(superficie.rect()).contains(riquadro))
            << testo.testo << " at " << testo.x << "," << testo.y;
        EXPECT_GT(riquadro.width(), 0);
    }
    // The last text, anchored above centre at (10, 5), ends on pixel row 50 and is centred on x =
    // 100, the scaled point itself.
    const QRectF sullaBarra = superficie.riquadro(std::get<platform::Testo>(lista.elementi.back()));
    EXPECT_DOUBLE_EQ(sullaBarra.bottom(), 50);
    EXPECT_DOUBLE_EQ(sullaBarra.center().x(), 100);
}

TEST(Traduzioni, DialoghiStandardInItaliano) {
    // The default locale is saved so it can be restored once the translators are gone.
    const QLocale locale;
    ASSERT_TRUE(platform::CaricaTraduzioni(*qApp)) << "package qt6-translations-l10n missing";
    QDialogButtonBox pulsanti(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    QFileDialog dialogo;
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    // The texts are read while the translators are installed; then every translator is removed and
    // deleted and the locale restored before any check, so later tests see Qt's default strings.
    QString annulla = pulsanti.button(QDialogButtonBox::Cancel)->text();
    QString apri = pulsanti.button(QDialogButtonBox::Open)->text();
    QString nomeFile = dialogo.findChild<QLabel*>("fileNameLabel")->text();
    const QString cerca = dialogo.findChild<QLabel*>("lookInLabel")->text();
    const QString cartella = QMimeDatabase().mimeTypeForName("inode/directory").comment();
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(locale);
    // Mnemonic ampersands are stripped, since where they fall in a translated label is not what is
    // checked.
    EXPECT_EQ(annulla.remove('&'), "Annulla");
    EXPECT_EQ(apri.remove('&'), "Apri");
    EXPECT_EQ(nomeFile.remove('&'), "Nome del file:");
    EXPECT_EQ(cerca, "Cerca in:");
    EXPECT_EQ(cartella, "Cartella");
}

