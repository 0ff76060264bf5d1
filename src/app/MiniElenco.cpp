/*
 * Shows one draw of the archive at a time in a grid with one heading row of places 1° to 5° and
 * one row per wheel, with labels for the draw's index, date and month and year ordinals. A
 * ControlliIntervallo owns the scroll bar and the index, date and last-draw buttons, and its
 * fineCambiato signal calls MostraEstrazione, which refills the grid and drops every mark. A click
 * on a cell toggles its mark, and the reset button clears all marks. When AvvisoArchivio announces
 * a replaced archive, ArchivioSostituito looks for the date on screen in the new archive and moves
 * the bar there.
 */
#include "app/MiniElenco.h"

#include "model/Colori.h"
#include "model/Ruote.h"
#include "model/Testo.h"
#include "platform/Cornice.h"
#include "platform/Griglia.h"
#include "platform/Stile.h"
#include "session/Applicazione.h"
#include "session/AvvisoArchivio.h"
#include "session/ControlliIntervallo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace app {

MiniElenco::MiniElenco(const session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                       const session::AvvisoArchivio& avviso, QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione) {
    // The frame returns the layout that everything below goes into, in this order: heading row,
    // grid, scroll bar row, buttons.
    auto* layout = platform::CorniceStrumento(*this, "Estrazioni_minielenco", "Mini elenco",
                                              platform::FoglioStrumento("Estrazioni_minielenco"));

    label2_ = new QLabel;
    label2_->setObjectName("Label2");
    label1_ = new QLabel;
    label1_->setObjectName("Label1");
    label3_ = new QLabel;
    label3_->setObjectName("Label3");
    // Index and date share the bold heading look; the ordinals label is muted and explains PM and
    // PA only in its tooltip.
    for (QLabel* l : {label2_, label1_}) {
        l->setStyleSheet("font-weight: 600; font-size: 12pt; color: #1f3b63;");
    }
    label3_->setStyleSheet("color: #5a6678;");
    label3_->setToolTip("PM: la posizione dell'estrazione nel suo mese (PM=3: la terza del mese); PA: la "
                        "posizione nel suo anno");

    fg3_ = new platform::Griglia;
    fg3_->setObjectName("Fg3");
    // Twelve rows, the heading plus rows 1 to 11 for the wheels, and six columns, the wheel
    // abbreviations plus the five places; the fixed row and column hold the headings.
    fg3_->setRighe(12);
    fg3_->setColonne(6);
    fg3_->setRigheFisse(1);
    fg3_->setColonneFisse(1);
    // The heading row names the places of extraction.
    for (int k = 1; k <= 5; ++k) {
        fg3_->setTesto(0, k, QString("%1°").arg(k));
    }
    for (int w = 0; w < model::NumeroRuote; ++w) {
        // Each entry of SigleRuote is read as exactly two Latin-1 characters.
        fg3_->setTesto(w + 1, 0, QString::fromLatin1(model::SigleRuote[w].data(), 2));
        fg3_->setGrassetto(w + 1, 0, true);
    }
    for (int c = 0; c <= 5; ++c) {
        fg3_->setAllineamentoColonna(c, Qt::AlignCenter);
        fg3_->setLarghezzaColonna(c, 750);
    }
    // Six columns of 50 px and twelve rows of 22 px plus 8 px of border give 308 by 272 px, so
    // with both scroll bars off the whole draw is always visible.
    fg3_->setFixedSize(6 * 50 + 8, 12 * 22 + 8);
    fg3_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fg3_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    hs1_ = new QScrollBar(Qt::Horizontal);
    hs1_->setObjectName("Hs1");
    hs1_->setToolTip("Scorre le estrazioni dell'archivio");
    auto* indice = new QPushButton("Ricerca per numero indice");
    indice->setObjectName("Command42_0");
    auto* data = new QPushButton("Cerca estrazione per data");
    data->setObjectName("Command42_1");
    auto* ultima = new QPushButton("Ultima estrazione");
    ultima->setObjectName("Command56");
    auto* reset = new QPushButton("Resetta colorazione");
    reset->setObjectName("Command81");

    auto* intestazione = new QHBoxLayout;
    intestazione->addWidget(label2_);
    intestazione->addWidget(label1_);
    intestazione->addStretch(1);
    intestazione->addWidget(label3_);
    auto* pulsanti = new QGridLayout;
    pulsanti->addWidget(indice, 0, 0);
    pulsanti->addWidget(data, 0, 1);
    pulsanti->addWidget(ultima, 1, 0);
    pulsanti->addWidget(reset, 1, 1);
    layout->addLayout(intestazione);
    layout->addWidget(fg3_, 1);
    // The bar walks the archive: its title says so, as the bars of the other windows.
    auto* rigaBarra = new QHBoxLayout;
    rigaBarra->addWidget(platform::Etichetta("Estrazione", "Titolo"));
    rigaBarra->addWidget(hs1_, 1);
    layout->addLayout(rigaBarra);
    layout->addLayout(pulsanti);

    // The bar moves straight to a draw index, the date search goes through the archive, and
    // indices run from 1 to the last draw.
    session::RegoleIntervallo regole;
    regole.posizione = session::PosizioneEstrazione::Diretta;
    regole.data = session::RicercaData::ArchivioModello;
    regole.indiceMinimo = 1;
    regole.indiceMassimo = session::LimiteIndice::UltimaEstrazione;
    intervallo_ = new session::ControlliIntervallo(applicazione_, dialoghi, regole, this);
    session::ControlliBarra barra;
    barra.barra = hs1_;
    barra.indice = indice;
    barra.data = data;
    barra.ultima = ultima;
    // The bar and the three buttons are handed to the range controller before apri, so that it
    // drives them from the start.
    intervallo_->setFine(barra);
    intervallo_->apri();
    // The connection is made after apri, so the position apri sets is not reported; the explicit
    // call at the end shows it.
    connect(intervallo_, &session::ControlliIntervallo::fineCambiato, this, &MiniElenco::MostraEstrazione);
    connect(reset, &QPushButton::clicked, this, &MiniElenco::ResettaColorazione);
    connect(fg3_, &platform::Griglia::cliccata, this, &MiniElenco::CellaCliccata);
    connect(&avviso, &session::AvvisoArchivio::archivioSostituito, this, &MiniElenco::ArchivioSostituito);

    MostraEstrazione(intervallo_->fine());
    // The window takes the exact size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The bar's maximum is brought up to date before the range check, so an index outside 1 to
// NumeroEstrazioni still updates the bar but returns leaving the previous draw on screen.
void MiniElenco::MostraEstrazione(int p) {
    const model::Archivio& a = applicazione_.archivio();
    if (hs1_->maximum() != a.UltimaEstrazione) {
        hs1_->setMaximum(a.UltimaEstrazione);
    }
    if (p < 1 || p > a.NumeroEstrazioni) {
        return;
    }
    // The guard is held over the grid for the whole refill and released on return.
    platform::Griglia::Aggiornamento blocco(*fg3_);
    label2_->setText(QString::number(p));
    label1_->setText(QString::fromStdString(a.DateEstrazioni[p]));
    // Every number cell goes back to white, so marks never carry over to another draw.
    fg3_->setSfondo(1, 1, 11, 5, model::Bianco);
    // For example, the third draw of its month that is the 45th of its year reads "PM=3   PA=45".
    label3_->setText(QString("PM=%1   PA=%2").arg(a.ProgressivoMese[p]).arg(a.ProgressivoAnno[p]));
    for (int w = 0; w < model::NumeroRuote; ++w) {
        for (int k = 1; k <= 5; ++k) {
            // Two digits, as everywhere; a wheel not drawn that day stays empty.
            const int n = a.Estrazioni[p][w][k - 1];
            // Column k shows the element k-1 of the wheel's draw, because column 0 holds the
            // abbreviations.
            fg3_->setTesto(w + 1, k, n == 0 ? QString() : QString::fromStdString(model::DueCifre(n)));
        }
    }
}

// The date label, not the bar, says which draw was on screen. The new archive is searched from its
// newest draw down, so if a date occurs twice the later one wins. With no match the bar value is
// kept, capped at the new last draw: at 6000 with a new last draw of 5500 it shows 5500. The
// maximum is set before the value so the old range cannot clamp it. A scroll bar emits no change
// for an unchanged value, so in that case the draw is shown directly.
void MiniElenco::ArchivioSostituito() {
    const model::Archivio& a = applicazione_.archivio();
    const std::string data = label1_->text().toStdString();
    int p = std::min<int>(hs1_->value(), a.UltimaEstrazione);
    for (int d = a.UltimaEstrazione; d >= 1; --d) {
        if (a.DateEstrazioni[static_cast<std::size_t>(d)] == data) {
            p = d;
            break;
        }
    }
    hs1_->setMaximum(a.UltimaEstrazione);
    if (hs1_->value() != p) {
        hs1_->setValue(p);
    } else {
        MostraEstrazione(p);
    }
}

// Only the marks go: number cells turn white and the fixed abbreviation column gets its own
// background back.
void MiniElenco::ResettaColorazione() {
    fg3_->setSfondo(1, 1, 11, 5, model::Bianco);
    // Column 0 is fixed: back to the button-face colour it had, whatever the palette of the grid itself.
    fg3_->ripristinaSfondo(1, 0, 11, 0);
}

// A cell already in selection green turns white, and a cell of any other colour turns green, so a
// second click undoes the first.
void MiniElenco::CellaCliccata(int riga, int colonna) {
    fg3_->setSfondo(riga, colonna,
                    fg3_->sfondo(riga, colonna) == model::VerdeSelezione ? model::Bianco
                                                                         : model::VerdeSelezione);
}

} // namespace app
