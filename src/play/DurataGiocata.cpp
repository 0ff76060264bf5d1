/*
 * A row of fields for the draws a bet covers. The start date, colpi and stop-at-win checkbox are
 * read back in two ways. Con refuses a start that is not a date. Campi, and through it Completa
 * and Descrizione, quietly swaps a bad start for the date of the archive's last draw. UltimaData
 * supplies that date both for the initial field text and for the "Ultima estrazione" button.
 */
#include "play/DurataGiocata.h"

#include "model/Date.h"
#include "platform/Dialoghi.h"
#include "platform/Stile.h"
#include "platform/Testi.h"
#include "session/Applicazione.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace play {

DurataGiocata::DurataGiocata(const session::Applicazione& applicazione, QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione) {
    // The field opens on the last draw's date, or empty when no archive is loaded yet.
    inizio_ = new QLineEdit(UltimaData());
    inizio_->setObjectName("TxtInizio");
    inizio_->setFixedWidth(100);
    inizio_->setPlaceholderText("GG/MM/AAAA");
    inizio_->setToolTip("La giocata parte dalla prima estrazione di questo giorno o dei giorni seguenti");
    auto* ultima = new QPushButton("Ultima estrazione");
    ultima->setObjectName("CmdUltima");
    ultima->setToolTip("La data dell'ultima estrazione dell'archivio");
    connect(ultima, &QPushButton::clicked, this, [this] { inizio_->setText(UltimaData()); });
    colpi_ = new QSpinBox;
    colpi_->setObjectName("SpinColpi");
    // The spin box itself keeps colpi within 1..MassimoColpi, so Con and Campi never check the
    // value.
    colpi_->setRange(1, MassimoColpi);
    colpi_->setToolTip("Per quante estrazioni si gioca (colpi)");
    fino_ = new QCheckBox("fino alla vincita");
    fino_->setObjectName("ChkFinoAllaVincita");
    fino_->setToolTip("La giocata si ferma dopo la prima estrazione in cui vince");

    auto* riga = new QHBoxLayout(this);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->setSpacing(6);
    riga->addWidget(inizio_);
    riga->addWidget(ultima);
    riga->addSpacing(12);
    riga->addWidget(platform::Etichetta("Colpi", "Titolo"));
    riga->addWidget(colpi_);
    riga->addSpacing(12);
    riga->addWidget(fino_);
}

QString DurataGiocata::UltimaData() const {
    if (!applicazione_.HaArchivio()) {
        return {};
    }
    const model::Archivio& a = applicazione_.archivio();
    // DateEstrazioni is indexed by draw number, so slot NumeroEstrazioni holds the date of the
    // last draw.
    return platform::Testo(a.DateEstrazioni[static_cast<std::size_t>(a.NumeroEstrazioni)]);
}

std::optional<GiocataRegistrata> DurataGiocata::Con(const Giocata& giocata, platform::Dialoghi& dialoghi,
                                                    const QString& titolo) const {
    // The trimmed text is stored as typed; LeggiData only checks it and its result is not kept.
    const QString data = inizio_->text().trimmed();
    if (!model::LeggiData(data.toStdString())) {
        dialoghi.messaggio("Il giorno di inizio \"" + data + "\" non è una data GG/MM/AAAA.", titolo,
                           platform::Icona::Esclamazione);
        return std::nullopt;
    }
    return GiocataRegistrata{giocata, data.toStdString(), colpi_->value(), fino_->isChecked()};
}

GiocataRegistrata DurataGiocata::Completa(const GiocataDelFile& riga) const {
    // Fields fill whatever the file line leaves out; each value the line does give replaces the
    // field's.
    GiocataRegistrata g = Campi();
    g.giocata = riga.giocata;
    g.Inizio = riga.Dal.value_or(g.Inizio);
    g.Colpi = riga.Colpi.value_or(g.Colpi);
    g.FinoAllaVincita = riga.FinoAllaVincita.value_or(g.FinoAllaVincita);
    return g;
}

GiocataRegistrata DurataGiocata::Campi() const {
    // The bet part is left empty; only the draw fields are filled here.
    GiocataRegistrata g{{}, inizio_->text().trimmed().toStdString(), colpi_->value(), fino_->isChecked()};
    if (!model::LeggiData(g.Inizio)) {
        // With no archive UltimaData is empty, so Inizio may end up empty here.
        g.Inizio = UltimaData().toStdString();
    }
    return g;
}

void DurataGiocata::Mostra(const GiocataRegistrata& giocata) {
    inizio_->setText(platform::Testo(giocata.Inizio));
    colpi_->setValue(giocata.Colpi);
    fino_->setChecked(giocata.FinoAllaVincita);
}

QString DurataGiocata::Descrizione() const {
    // Campi applies the same last-draw fallback as Completa, so the words match what an
    // unspecified file line would get.
    const GiocataRegistrata g = Campi();
    QString testo = "dal " + platform::Testo(g.Inizio) + ", " + platform::Quanti(g.Colpi, "colpo", "colpi");
    if (g.FinoAllaVincita) {
        testo += ", fino alla vincita";
    }
    return testo;
}

} // namespace play
