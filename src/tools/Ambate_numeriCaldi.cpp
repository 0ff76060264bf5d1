#include "tools/Ambate_numeriCaldi.h"

#include "model/Filtri.h"
#include "platform/Appunti.h"
#include "platform/Cornice.h"
#include "platform/Dialoghi.h"
#include "platform/Figure.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "platform/Stile.h"
#include "session/Applicazione.h"
#include "session/BarraIntervallo.h"
#include "session/ControlliIntervallo.h"
#include "session/GriglieScelta.h"
#include "session/SceltaPosizione.h"
#include "tools/PartiClassifica.h"
#include "tools/Presenze.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tools {

namespace {

using platform::Figura;

constexpr int LarghezzaTotali = 500;

} // namespace

Ambate_numeriCaldi::Ambate_numeriCaldi(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                                       platform::Guida& guida, QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione), dialoghi_(dialoghi), guida_(guida) {
    auto* layout = platform::CorniceStrumento(*this, "Ambate_numeriCaldi",
                                              "Presenze dei 90 numeri (Numeri caldi )", FoglioClassifiche());

    session::RegoleIntervallo regole;
    regole.posizione = session::PosizioneEstrazione::Diretta;
    regole.data = session::RicercaData::TutteLeEstrazioni;
    regole.indiceMassimo = session::LimiteIndice::NumeroEstrazioni;
    intervallo_ = new session::ControlliIntervallo(applicazione_, dialoghi_, regole, this);

    fgT_ = new platform::Griglia;
    fgT_->setObjectName("FgT");
    PreparaTabellaClassifica(*fgT_, "Pre", LarghezzaTotali);
    auto* command24 = platform::PulsanteFigura("Command24", Figura::Copia, "Copia la tabella negli appunti");
    connect(command24, &QToolButton::clicked, this,
            [this] { platform::CopiaNegliAppunti(fgT_->testoTutto()); });

    auto* tabella = platform::Riquadro();
    auto* layoutTabella = new QVBoxLayout(tabella);
    layoutTabella->setContentsMargins(10, 8, 10, 10);
    auto* barra = new QHBoxLayout;
    barra->addWidget(
        platform::Etichetta("Presenze di ogni numero nell'intervallo, dal più frequente", "Titolo"));
    barra->addStretch(1);
    barra->addWidget(command24);
    layoutTabella->addLayout(barra);
    layoutTabella->addWidget(fgT_, 1);

    layout->addWidget(CreaComandi());
    layout->addWidget(tabella, 1);

    applicazione_.filtri.PosizioniSelezionate.fill(true);
    intervallo_->apri();
    platform::DimensionaPerLoSchermo(*this, QSize(1120, 860));
    Elabora();
}

QWidget* Ambate_numeriCaldi::CreaComandi() {
    auto* riquadro = platform::Riquadro();
    auto* griglia = new QGridLayout(riquadro);
    griglia->setContentsMargins(12, 10, 12, 10);
    griglia->setHorizontalSpacing(8);
    griglia->setVerticalSpacing(10);

    fgR_ = CreaStrisciaRuote();
    auto* label11 = EtichettaTutte();
    auto* label6 = EtichettaNessuna();
    check1_ = new QCheckBox("Ordinamento crescente");
    check1_->setObjectName("Check1");

    auto* command1 = new QPushButton("ELABORA");
    command1->setObjectName("Command1");
    connect(command1, &QPushButton::clicked, this, &Ambate_numeriCaldi::Elabora);
    auto* aiuto = platform::PulsanteFigura("CmdHelp", Figura::Aiuto, "Help in linea");
    connect(aiuto, &QToolButton::clicked, this, [this] { guida_.apri(ArgomentoGuida); });

    auto* riga1 = new QHBoxLayout;
    riga1->setSpacing(6);
    riga1->addWidget(platform::Etichetta("Ruote", "Titolo"));
    riga1->addWidget(label11);
    riga1->addWidget(label6);
    riga1->addWidget(fgR_);
    riga1->addSpacing(18);
    riga1->addWidget(check1_);
    riga1->addSpacing(18);
    riga1->addWidget(platform::Etichetta("Ultime", "Didascalia"));
    for (int i = 0; i < 4; ++i) {
        const int lunghezza = Lunghezze[i];
        auto* pulsante = new QPushButton(QString::number(lunghezza));
        pulsante->setObjectName(QStringLiteral("Command2_%1").arg(i));
        pulsante->setToolTip(
            QStringLiteral("Le ultime %1 estrazioni fino all'estrazione finale").arg(lunghezza));
        connect(pulsante, &QPushButton::clicked, this, [this, lunghezza] { UltimeEstrazioni(lunghezza); });
        riga1->addWidget(pulsante);
    }
    riga1->addStretch(1);
    riga1->addWidget(command1);
    riga1->addWidget(aiuto);
    griglia->addLayout(riga1, 0, 0, 1, 7);

    const session::ControlliBarra inizio =
        session::CreaBarra({"HsInizio", "LabelInizio", "Command14", "Command15", "Command16", "Command17"},
                           "Estrazione iniziale", 260);
    const session::ControlliBarra fine = session::CreaBarra(
        {"HsFine", "LabelFine", "Command12", "Command9", "Command10", "Command13"}, "Estrazione finale", 260);
    session::DisponiBarra(*griglia, 1, "Estrazione iniziale", inizio);
    session::DisponiBarra(*griglia, 2, "Estrazione finale", fine);
    intervallo_->setInizio(inizio);
    hsInizio_ = inizio.barra;
    posizione_ = session::CreaSceltaPosizione();
    connect(posizione_, &QComboBox::currentIndexChanged, this, &Ambate_numeriCaldi::Elabora);
    griglia->addWidget(platform::Etichetta("Posizione", "Titolo"), 1, 7);
    griglia->addWidget(posizione_, 1, 8);
    intervallo_->setFine(fine);
    griglia->setColumnStretch(2, 1);
    intervallo_->setRuote(label11, label6, fgR_);
    return riquadro;
}

void Ambate_numeriCaldi::Elabora() {
    const std::array<bool, 11> segnate = session::RuoteScelte(*fgR_);
    std::copy(segnate.begin(), segnate.end(), applicazione_.filtri.RuoteSelezionate.begin());
    applicazione_.filtri.PosizioniSelezionate = model::PosizioniDi(session::PosizioneScelta(*posizione_));
    RicavaPresenzeNumeri();
}

void Ambate_numeriCaldi::RicavaPresenzeNumeri() {
    ParametriPresenze p;
    p.EstrazioneInizio = intervallo_->inizio();
    p.EstrazioneFine = intervallo_->fine();
    std::copy_n(applicazione_.filtri.RuoteSelezionate.begin(), model::NumeroRuote,
                p.RuoteSelezionate.begin());
    p.PosizioniSelezionate = applicazione_.filtri.PosizioniSelezionate;
    const ValoriGruppi presenze = applicazione_.HaArchivio()
                                      ? tools::RicavaPresenzeNumeri(applicazione_.archivio(), p)
                                      : ValoriGruppi{};
    RiempiTabellaClassifica(*fgT_,
                            TestoTabellaClassifica(presenze, check1_->isChecked(), "Pre", TuttiINumeri()));
}

void Ambate_numeriCaldi::UltimeEstrazioni(int lunghezza) {
    hsInizio_->setValue(std::max(1, intervallo_->fine() - lunghezza + 1));
    Elabora();
}

} // namespace tools
