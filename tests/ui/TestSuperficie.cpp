#include "platform/Superficie.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(Superficie, DisegnaInScalaESiRilegge) {
    platform::Superficie superficie;
    superficie.resize(200, 100);
    platform::ListaDisegno lista;
    lista.larghezza = 20;
    lista.altezza = 10;
    lista.linea(0, 5, 20, 5, model::Rosso);
    lista.testo(1, 1, "Ritardi", model::Bianco);
    superficie.setLista(lista);
    EXPECT_EQ(superficie.lista().elementi, lista.elementi);

    const QImage immagine = superficie.grab().toImage();
    const QColor riga = immagine.pixelColor(100, 49).red() > immagine.pixelColor(100, 50).red()
                            ? immagine.pixelColor(100, 49)
                            : immagine.pixelColor(100, 50);
    EXPECT_GT(riga.red(), 120) << "a red line across the middle";
    EXPECT_LT(riga.green(), riga.red() / 2);
    EXPECT_LT(immagine.pixelColor(100, 80).red(), 80) << "dark background elsewhere";
}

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
    EXPECT_EQ(disegna({"12", "34", "56"}), disegna({"12"}));
    EXPECT_NE(disegna({"12"}), disegna({"34"}));
}
