#pragma once

// The archive window opened from the main window over a small archive file, for the window tests of its
// tabs: controls found by object name, the scripted dialogs, the archive on disk and in memory.

#include "Controlli.h"
#include "Supporto.h"

#include "app/Container.h"
#include "maintenance/GestioneArchivio.h"
#include "platform/DialoghiScriptati.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "session/Applicazione.h"
#include "storage/ArchivioEstrazioni.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace supporto {

// 40 draws on Tuesdays, Thursdays and Saturdays: two at the end of 2023, then from 02/01/2024 (a Tuesday)
// to 28/03/2024; 05/03/2024 is draw 30. Draw 1 has the Nazionale empty. Draw k has k .. k + 4 everywhere.
inline std::vector<model::RigaEstrazione> Estrazioni() {
    std::vector<model::RigaEstrazione> righe;
    std::chrono::sys_days giorno{std::chrono::year{2023} / 12 / 28};
    for (int i = 0; righe.size() < 40; ++i, giorno += std::chrono::days{1}) {
        const std::chrono::weekday settimana{giorno};
        if (settimana != std::chrono::Tuesday && settimana != std::chrono::Thursday &&
            settimana != std::chrono::Saturday) {
            continue;
        }
        const int b = static_cast<int>(righe.size()) % 85;
        righe.push_back(supporto::Estrazione(model::TestoData(std::chrono::year_month_day{giorno}),
                                             {b + 1, b + 2, b + 3, b + 4, b + 5}));
    }
    righe[0].ruote[model::RuotaNazionale].clear();
    return righe;
}

// True when the grid's last row is in sight.
inline bool UltimaRigaInVista(platform::Griglia& g) {
    QApplication::processEvents();
    const QRect riga = g.visualRect(g.model()->index(g.righe() - 1 - g.righeFisse(), 1));
    return riga.isValid() && g.viewport()->rect().contains(riga);
}

// The main window over an archive file, with the archive window opened from its button.
struct Finestre {
    supporto::CartellaProvvisoria cartella;
    std::filesystem::path file = cartella / "archivio.db";
    std::optional<session::Applicazione> applicazione;
    platform::DialoghiScriptati dialoghi;
    platform::Guida guida;
    std::unique_ptr<app::Container> principale;
    maintenance::GestioneArchivio* archivio = nullptr;

    explicit Finestre(const std::vector<model::RigaEstrazione>& righe = Estrazioni()) {
        storage::ArchivioEstrazioni::Crea(file, righe);
        applicazione.emplace(cartella / "dati", file);
        applicazione->ImpostaIniziali();
        applicazione->CaricaArchivio();
        principale = std::make_unique<app::Container>(*applicazione, dialoghi, guida);
        principale->show();
        QTest::mouseClick(principale->findChild<QToolButton*>("Command1"), Qt::LeftButton);
        archivio = principale->findChild<maintenance::GestioneArchivio*>("archivio");
        EXPECT_NE(archivio, nullptr);
        archivio->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(archivio));
    }

    template <typename T = QWidget> T& trova(const char* nome) const {
        return supporto::Trova<T>(*archivio, nome);
    }
    QLineEdit& casella(int i) const {
        return trova<QLineEdit>(QString("txtin_%1").arg(i).toLatin1().constData());
    }
    QString etichetta(const char* nome) const { return trova<QLabel>(nome).text(); }
    // The five boxes of wheel w (0 = Bari) as "05-17-23-61-88".
    QString ruota(int w) const {
        QStringList numeri;
        for (int p = 1; p <= 5; ++p) {
            numeri << casella(5 * w + p).text();
        }
        return numeri.join('-');
    }
    void premi(const char* nome) const { QTest::mouseClick(&trova<QPushButton>(nome), Qt::LeftButton); }
    const model::Archivio& memoria() const { return applicazione->archivio(); }
    std::vector<model::RigaEstrazione> sulDisco() const {
        return storage::ArchivioEstrazioni(file).LeggiEstrazioni();
    }
    // Types the five numbers of a wheel into its boxes (w = 0 for Bari).
    void scriviRuota(int w, std::array<int, 5> numeri) const {
        for (int p = 0; p < 5; ++p) {
            casella(5 * w + p + 1).setText(QString::number(numeri[static_cast<std::size_t>(p)]));
        }
    }
    void scegliData(int anno, int mese, int giorno) const {
        trova<QCalendarWidget>("MonthView1").setSelectedDate(QDate(anno, mese, giorno));
    }
    QStringList messaggi() const {
        QStringList testi;
        for (const auto& m : dialoghi.mostrati()) {
            testi << m.titolo + ": " + m.testo;
        }
        return testi;
    }
};

} // namespace supporto
