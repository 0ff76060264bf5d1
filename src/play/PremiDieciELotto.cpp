/*
 * Edits the 10eLotto prize table, which is kept in the program database. There is one tab per
 * prize voce, each a table with the numbers played (1 up to MassimoNumeriGiocata) as rows and the
 * points (0 up to the same maximum) as columns. The constructor reads the stored table and writes
 * each prize it holds into its cell; cells with more points than numbers are disabled. Registra
 * builds a fresh table from the non-empty cells, writes it and accepts. The tables in tabelle_
 * follow the voce order, which Registra relies on.
 */
#include "play/PremiDieciELotto.h"

#include "platform/Dialoghi.h"
#include "platform/Stile.h"
#include "play/Giocata.h"
#include "play/GiocateSalvate.h"
#include "play/Importi.h"
#include "play/PartiGioco.h"
#include "session/Applicazione.h"

#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace play {

PremiDieciELotto::PremiDieciELotto(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                                   QWidget* genitore)
    : QDialog(genitore), applicazione_(applicazione), dialoghi_(dialoghi) {
    setObjectName("PremiDieciELotto");
    setWindowTitle("Premi 10eLotto");
    setStyleSheet(platform::FoglioStrumento(objectName()));

    auto* spiegazione = new QLabel(
        "Il premio di 1 euro giocato, per numeri giocati (righe) e punti (colonne), come lo dà la tabella "
        "ufficiale in vigore: il programma non ne porta una, perché è cambiata negli anni. Oro e Doppio Oro "
        "si contano con i punti fra i 20, l'Extra con i punti fra i 15 Extra. In una riga compilata le celle "
        "vuote non vincono; una riga vuota lascia la giocata senza importi.");
    spiegazione->setWordWrap(true);
    spiegazione->setProperty("class", "Didascalia");

    TabellaPremiDieciELotto tabella;
    try {
        // If reading fails, the message is shown and the tabs show the table as
        // default-constructed.
        tabella = LeggiTabellaPremiDieciELotto(applicazione_.programma());
    } catch (const model::Errore& e) {
        dialoghi_.messaggio(QString::fromUtf8(e.what()), "Premi 10eLotto", platform::Icona::Critica);
    }
    auto* schede = new QTabWidget;
    for (int v = 0; v < NumeroVociDieciELotto; ++v) {
        // One extra column because points run from 0 to n: n numbers with k points is row n-1,
        // column k.
        auto* t = new QTableWidget(MassimoNumeriGiocata, MassimoNumeriGiocata + 1);
        t->setObjectName(QString("TabPremi_%1").arg(v));
        QStringList righe;
        QStringList colonne;
        for (int n = 1; n <= MassimoNumeriGiocata; ++n) {
            // The singular is used for one number and, below, for one point.
            righe << (n == 1 ? QString("1 numero") : QString("%1 numeri").arg(n));
        }
        for (int k = 0; k <= MassimoNumeriGiocata; ++k) {
            colonne << (k == 1 ? QString("1 punto") : QString("%1 punti").arg(k));
        }
        t->setVerticalHeaderLabels(righe);
        t->setHorizontalHeaderLabels(colonne);
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        // An item is created for every cell, disabled ones included, so Svuota and Registra can
        // call item() without meeting a null.
        for (int n = 1; n <= MassimoNumeriGiocata; ++n) {
            for (int k = 0; k <= MassimoNumeriGiocata; ++k) {
                auto* cella = new QTableWidgetItem;
                cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // For example, with 3 numbers played the cells for 4 or more points are greyed and
                // take no input.
                if (k > n) {
                    // More points than numbers played: no such cell.
                    cella->setFlags(Qt::NoItemFlags);
                    cella->setBackground(QColor(236, 239, 243));
                } else if (const auto& premio = tabella.Premio(static_cast<VocePremioDieciELotto>(v), n, k)) {
                    cella->setText(Testo(TestoImporto(*premio)));
                }
                t->setItem(n - 1, k, cella);
            }
        }
        // The position in tabelle_ equals the voce index v, which Registra uses to map each tab
        // back to its voce.
        tabelle_.push_back(t);
        schede->addTab(t, Testo(NomiVociDieciELotto[static_cast<std::size_t>(v)]));
    }

    auto* svuota = new QPushButton("Svuota");
    svuota->setObjectName("CmdSvuota");
    svuota->setToolTip("Toglie tutti i premi scritti (confermare con OK)");
    // Disabled cells are cleared too; they are already empty. Nothing reaches the database until
    // OK calls Registra.
    connect(svuota, &QPushButton::clicked, this, [this] {
        for (QTableWidget* t : tabelle_) {
            for (int r = 0; r < t->rowCount(); ++r) {
                for (int c = 0; c < t->columnCount(); ++c) {
                    t->item(r, c)->setText({});
                }
            }
        }
    });
    auto* pulsanti = RigaOkAnnulla(*this, svuota, [this] { Registra(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    layout->addWidget(spiegazione);
    layout->addWidget(schede, 1);
    layout->addLayout(pulsanti);
    resize(900, 520);
}

void PremiDieciELotto::Registra() {
    // A fresh table is filled, so a cell that is now empty leaves that prize out of the stored
    // table.
    TabellaPremiDieciELotto tabella;
    for (int v = 0; v < NumeroVociDieciELotto; ++v) {
        QTableWidget* t = tabelle_[static_cast<std::size_t>(v)];
        for (int n = 1; n <= MassimoNumeriGiocata; ++n) {
            // Only the columns k ≤ n are read, so disabled cells are skipped.
            for (int k = 0; k <= n; ++k) {
                const QString testo = t->item(n - 1, k)->text().trimmed();
                if (testo.isEmpty()) {
                    continue;
                }
                const auto premio = LeggiImporto(testo.toStdString());
                // An amount above PremioMassimo is refused like text that does not parse. The
                // first bad cell stops the save and is named by voce, numbers and points.
                if (!premio || *premio > PremioMassimo) {
                    dialoghi_.messaggio(
                        QString("%1, %2 numeri, %3 punti: \"%4\" non è un importo in euro (per "
                                "esempio 2,50).")
                            .arg(Testo(NomiVociDieciELotto[static_cast<std::size_t>(v)]))
                            .arg(n)
                            .arg(k)
                            .arg(testo),
                        "Premi 10eLotto", platform::Icona::Esclamazione);
                    return;
                }
                // Premio used as an assignable target sets the prize for voce v, n numbers and k
                // points.
                tabella.Premio(static_cast<VocePremioDieciELotto>(v), n, k) = *premio;
            }
        }
    }
    try {
        RegistraTabellaPremiDieciELotto(applicazione_.programma(), tabella);
    } catch (const model::Errore& e) {
        dialoghi_.messaggio(QString::fromUtf8(e.what()), "Premi 10eLotto", platform::Icona::Critica);
        return;
    }
    // Reached only after the database has taken the table; a refused write returns first and
    // leaves the dialog open.
    accept();
}

} // namespace play
