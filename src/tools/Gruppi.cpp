/*
 * Shows a figure over a range of draws for every group of numbers of one kind on every chosen
 * wheel, and sets beside it what chance alone would give. Each change of kind, minimum, wheel
 * strip or range goes through Calcola. Calcola reads the choices into ParametriGruppi, stores the
 * result of CalcolaGruppi and the chosen wheels in ruote_, then writes the rarity line and calls
 * Mostra. Mostra only redraws the grid from that stored result, so changing what the cells show
 * needs no new computation. A click on a cell turns the group, the minimum, the wheel and the
 * range into a number search request.
 */
#include "tools/Gruppi.h"

#include "model/Colori.h"
#include "model/Rarita.h"
#include "model/Ruote.h"
#include "platform/Appunti.h"
#include "platform/Cornice.h"
#include "platform/Dialoghi.h"
#include "platform/Figure.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "platform/Stile.h"
#include "platform/Testi.h"
#include "session/Applicazione.h"
#include "session/BarraIntervallo.h"
#include "session/ControlliIntervallo.h"
#include "session/GriglieScelta.h"
#include "session/RigaCaso.h"
#include "tools/PartiClassifica.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

using platform::Figura;

// The choices "almeno 1" … "almeno `massimo`".
void ElencaMinimi(QComboBox& minimo, int massimo) {
    // Item index m - 1 stands for "almeno m". Calcola reads the choice back as currentIndex() + 1.
    minimo.clear();
    for (int m = 1; m <= massimo; ++m) {
        minimo.addItem(QString("almeno %1").arg(m));
    }
}

// Columns 0 and 1 hold the group's name and numbers. Column 2 + i belongs to the wheel ruote_[i].
constexpr int ColonnaPrimaRuota = 2;

// What the cells show, in the order of "Mostra".
enum class Valore { RitardoAttuale, RitardoMassimo, Presenze, Estratti };

int Leggi(const ValoriGruppo& v, Valore valore) {
    switch (valore) {
    case Valore::RitardoAttuale:
        return v.RitardoAttuale;
    case Valore::RitardoMassimo:
        return v.RitardoMassimo;
    case Valore::Presenze:
        return v.Presenze;
    case Valore::Estratti:
        return v.Estratti;
    }
    // Reached only by a value outside the four named ones. Mostra clamps the combo index to 0..3
    // before casting.
    return 0;
}

using platform::Testo;

// A count, or an expected count rounded, as "1.234".
QString Migliaia(double n) {
    // std::llround rounds halves away from zero, so an expected 55.5 shows as 56.
    return platform::Migliaia(std::llround(n));
}

} // namespace

Gruppi::Gruppi(session::Applicazione& applicazione, platform::Dialoghi& dialoghi, platform::Guida& guida,
               QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione), dialoghi_(dialoghi), guida_(guida) {
    auto* layout =
        platform::CorniceStrumento(*this, "Gruppi", "Gruppi di numeri",
                                   platform::FoglioStrumento("Gruppi") + platform::FoglioRiepilogo +
                                       "QLabel#LblCaso { color: #3a4656; padding: 2px 2px; }");
    layout->setSpacing(8);

    session::RegoleIntervallo regole;
    regole.posizione = session::PosizioneEstrazione::Modello;
    regole.data = session::RicercaData::TutteLeEstrazioni;
    regole.indiceMassimo = session::LimiteIndice::NumeroEstrazioni;
    // Created before CreaScelte, which hands it to RigaRuote and DisponiInizioEFine.
    intervallo_ = new session::ControlliIntervallo(applicazione_, dialoghi_, regole, this);

    riepilogo_ = platform::EtichettaRiepilogo();
    caso_ = new QLabel;
    caso_->setObjectName("LblCaso");
    caso_->setWordWrap(true);

    griglia_ = new platform::Griglia;
    griglia_->setObjectName("FgGruppi");
    griglia_->setCursor(Qt::PointingHandCursor);
    griglia_->setToolTip("Clic su una casella: apre la ricerca numeri del gruppo su quella ruota.");
    // A click reaches CellaCliccata with the row and column. Header, name and numbers cells are
    // ignored there.
    connect(griglia_, &platform::Griglia::cliccata, this, &Gruppi::CellaCliccata);

    // CreaScelte also creates tipo_, minimo_, valore_ and fgR_, which Calcola reads, so it must
    // run before the first Calcola.
    layout->addWidget(CreaScelte());
    layout->addWidget(riepilogo_);
    layout->addWidget(griglia_, 1);
    layout->addWidget(caso_);
    rarita_ = session::EtichettaCaso();
    layout->addWidget(rarita_);

    // The three signals are connected only after apri(). The one explicit Calcola() at the end
    // then fills the window a first time.
    intervallo_->apri();
    connect(intervallo_, &session::ControlliIntervallo::inizioCambiato, this, &Gruppi::Calcola);
    connect(intervallo_, &session::ControlliIntervallo::fineCambiato, this, &Gruppi::Calcola);
    connect(intervallo_, &session::ControlliIntervallo::ruoteColorate, this, &Gruppi::Calcola);
    platform::DimensionaPerLoSchermo(*this, QSize(1020, 600));
    Calcola();
}

QWidget* Gruppi::CreaScelte() {
    auto* riquadro = platform::Riquadro();
    auto* griglia = platform::GrigliaDelRiquadro(*riquadro);

    tipo_ = new QComboBox;
    tipo_->setObjectName("ComboTipo");
    // In the order of TipoGruppi.
    tipo_->addItems({"figure", "cadenze", "decine", "decine naturali", "diametrali", "terzine", "quintine",
                     "sestine", "complementari", "simmetrici", "vertibili", "gemelli"});
    // Lets the list show every kind without scrolling.
    tipo_->setMaxVisibleItems(NumeroTipiGruppi);
    tipo_->setToolTip(
        "Figure: 1, 10, 19 … 82 sono la figura 1. Cadenze: 10, 20 … 90 sono la cadenza 0.\n"
        "Decine: come le conta la stampa (1-9 e 90, 10-19 … 80-89). Decine naturali: 1-10 … 81-90.\n"
        "Sul cerchio dei 90 numeri: diametrali a distanza 45 (13-58), terzine a distanza 30 (1-31-61),\n"
        "quintine a distanza 18, sestine a distanza 15; complementari con somma 90 (1-89 … 44-46),\n"
        "simmetrici con somma 91 (1-90 … 45-46), vertibili (12-21 e 1-10 … 9-90), gemelli (11 22 … 88).");
    minimo_ = new QComboBox;
    minimo_->setObjectName("ComboMinimo");
    // The kind starts at index 0, "figure", so the first list of minimums is the one of Figure.
    ElencaMinimi(*minimo_, MinimoMassimo(TipoGruppi::Figure));
    minimo_->setToolTip(
        "Il gruppo è uscito quando la ruota ha almeno 1 dei suoi numeri,\n"
        "o almeno 2 (l'ambo in decina, in figura, in cadenza), o più per i gruppi più grandi");
    // The list of minimums is rebuilt for the new kind's largest minimum. For example, "almeno 4"
    // (index 3) under a kind that allows 2 gives min(4, 2) = 2, which is index 1.
    connect(tipo_, &QComboBox::currentIndexChanged, this, [this] {
        // The "at least" a kind allows: keep the choice where it still fits.
        const int massimo = MinimoMassimo(static_cast<TipoGruppi>(tipo_->currentIndex()));
        // Silences minimo_ while it is cleared and refilled, so Calcola does not run on the
        // half-built list and runs just once below.
        const QSignalBlocker blocco(minimo_);
        const int scelto = std::min(minimo_->currentIndex() + 1, massimo);
        ElencaMinimi(*minimo_, massimo);
        minimo_->setCurrentIndex(scelto - 1);
        Calcola();
    });
    // A new minimum changes the result, so it computes again.
    connect(minimo_, &QComboBox::currentIndexChanged, this, &Gruppi::Calcola);
    valore_ = new QComboBox;
    valore_->setObjectName("ComboValore");
    valore_->addItems({"ritardo attuale", "ritardo massimo", "presenze", "estratti"});
    valore_->setToolTip("Che cosa mostrano le caselle. Presenze: le estrazioni in cui il gruppo è uscito;\n"
                        "estratti: i numeri del gruppo usciti in tutto.");
    // Only redraws, because each stored ValoriGruppo already holds all four figures.
    connect(valore_, &QComboBox::currentIndexChanged, this, &Gruppi::Mostra);

    auto* copia = platform::PulsanteFigura(
        "Command24", Figura::Copia, "Copia negli appunti ritardi, presenze ed estratti di ogni gruppo");
    connect(copia, &QToolButton::clicked, this, [this] {
        // Copies nothing until a valid result exists. The wheels copied are those of the last
        // Calcola, passed as a mask indexed by wheel.
        if (haRisultato_) {
            std::array<bool, model::NumeroRuote> ruote{};
            for (const int w : ruote_) {
                ruote[static_cast<std::size_t>(w)] = true;
            }
            platform::CopiaNegliAppunti(TestoGruppi(risultato_, ruote));
        }
    });
    auto* aiuto = platform::PulsanteFigura("CmdHelp", Figura::Aiuto, "Guida");
    // Opens the guide at topic ArgomentoGuida, 400.
    connect(aiuto, &QToolButton::clicked, this, [this] { guida_.apri(ArgomentoGuida); });

    auto* riga1 = new QHBoxLayout;
    riga1->setSpacing(6);
    riga1->addWidget(platform::Etichetta("Gruppi", "Titolo"));
    riga1->addWidget(tipo_);
    riga1->addSpacing(14);
    riga1->addWidget(platform::Etichetta("Uscita con", "Titolo"));
    riga1->addWidget(minimo_);
    riga1->addSpacing(14);
    riga1->addWidget(platform::Etichetta("Mostra", "Titolo"));
    riga1->addWidget(valore_);
    riga1->addStretch(1);
    riga1->addWidget(copia);
    riga1->addWidget(aiuto);
    griglia->addLayout(riga1, 0, 0, 1, 8);

    // Every wheel starts chosen here, unlike the strip of the ranking windows, which starts on
    // Bari.
    fgR_ = session::CreaStrisciaRuote(36, session::RuoteIniziali::Tutte);
    fgR_->setCursor(Qt::PointingHandCursor);
    fgR_->setToolTip("Clic su una ruota per segnarla o toglierla");
    // Marking or clearing a wheel computes again. The "T" and "X" labels are worked by the range
    // controls, whose ruoteColorate signal is also connected to Calcola.
    connect(fgR_, &platform::Griglia::cliccata, this, &Gruppi::Calcola);
    griglia->addLayout(RigaRuote("Ruote", fgR_, *intervallo_), 1, 0, 1, 8);

    // The start and end controls go in row 2 of the box, below the wheel row.
    session::DisponiInizioEFine(*griglia, 2, "Da", "Fino a", *intervallo_);
    return riquadro;
}

void Gruppi::Calcola() {
    ParametriGruppi p;
    // Clamped so that the index -1 a combo reports when it has no current item still maps to a
    // valid kind.
    p.Tipo = static_cast<TipoGruppi>(std::clamp(tipo_->currentIndex(), 0, NumeroTipiGruppi - 1));
    p.Minimo = minimo_->currentIndex() + 1;
    p.PosizioneInizio = intervallo_->inizio();
    p.PosizioneFine = intervallo_->fine();
    // Rebuilt by scanning wheels 0..NumeroRuote-1, so the grid columns follow wheel order whatever
    // order the wheels were marked in.
    ruote_.clear();
    const auto scelte = session::RuoteScelte(*fgR_);
    for (int w = 0; w < model::NumeroRuote; ++w) {
        if (scelte[static_cast<std::size_t>(w)]) {
            ruote_.push_back(w);
        }
    }
    // With no wheel chosen VerificaGruppi is not consulted. Otherwise its empty string means the
    // parameters are accepted.
    const std::string errore =
        ruote_.empty() ? std::string("Nessuna ruota scelta: sceglierne almeno una.") : VerificaGruppi(p);
    // On an error, or with no archive loaded, the result is marked invalid, the grid keeps only
    // its header row and both chance lines are emptied. With no archive and no error the summary
    // gets an empty text.
    if (!errore.empty() || !applicazione_.HaArchivio()) {
        haRisultato_ = false;
        griglia_->setRighe(1);
        caso_->clear();
        rarita_->clear();
        platform::ScriviRiepilogo(*riepilogo_, QString::fromStdString(errore), true);
        return;
    }
    risultato_ = CalcolaGruppi(applicazione_.archivio(), p);
    haRisultato_ = true;
    // ScriviRigaCaso and Mostra both read risultato_ and ruote_, so they run only after both are
    // set.
    ScriviRigaCaso();
    Mostra();
}

void Gruppi::Mostra() {
    // Without a valid result, a change of "Mostra" leaves the grid as it is.
    if (!haRisultato_) {
        return;
    }
    const RisultatoGruppi& r = risultato_;
    const auto& gruppi = GruppiDelTipo(r.Parametri.Tipo);
    const auto valore = static_cast<Valore>(std::clamp(valore_->currentIndex(), 0, 3));
    const int righe = static_cast<int>(gruppi.size());
    // The last wheel column. With 3 wheels chosen, the wheel columns are 2..4.
    const int ultima = ColonnaPrimaRuota + static_cast<int>(ruote_.size()) - 1;
    {
        // The update block lasts until the closing brace, before the columns are fitted to their
        // content.
        platform::Griglia::Aggiornamento blocco(*griglia_);
        QString formato = "Gruppo|Numeri";
        for (const int w : ruote_) {
            formato += "|" + Testo(model::SigleRuote[static_cast<std::size_t>(w)]);
        }
        // The grid drops to its header row, takes the header of the chosen wheels, then grows to
        // one row per group, with group g in row g + 1.
        griglia_->setRighe(1);
        griglia_->setFormato(formato);
        griglia_->setRighe(righe + 1);
        for (int g = 0; g < righe; ++g) {
            const Gruppo& gruppo = gruppi[static_cast<std::size_t>(g)];
            QStringList numeri;
            for (const int n : gruppo.Numeri) {
                numeri << QString::number(n);
            }
            griglia_->setTesto(g + 1, 0, Testo(gruppo.Nome));
            griglia_->setTesto(g + 1, 1, numeri.join(' '));
        }
        for (int c = ColonnaPrimaRuota; c <= ultima; ++c) {
            const std::size_t w =
                static_cast<std::size_t>(ruote_[static_cast<std::size_t>(c - ColonnaPrimaRuota)]);
            // The column's range of values, seeded from the first group so no starting sentinel is
            // needed.
            int minimo = 0;
            int massimo = 0;
            for (int g = 0; g < righe; ++g) {
                const ValoriGruppo& v = r.Valori[static_cast<std::size_t>(g)][w];
                const int x = Leggi(v, valore);
                minimo = g == 0 ? x : std::min(minimo, x);
                massimo = g == 0 ? x : std::max(massimo, x);
                griglia_->setTesto(g + 1, c, QString::number(x));
                // Only the two delays get a background. Presences and numbers drawn keep the
                // cell's own.
                if (valore == Valore::RitardoAttuale) {
                    // A delay now running longer than any completed one: a record for the range.
                    griglia_->setSfondo(
                        g + 1, c, v.RitardoInCorsoRecord() ? model::ColoreArancio : model::ColoreVerdeChiaro);
                } else if (valore == Valore::RitardoMassimo) {
                    griglia_->setSfondo(g + 1, c, model::ColoreGialloChiaro);
                }
            }
            // The largest red, then the smallest blue: blue wins when every group is equal.
            for (int g = 0; g < righe; ++g) {
                const int x = Leggi(r.Valori[static_cast<std::size_t>(g)][w], valore);
                // Values 5, 9, 5 colour both 5s blue and the 9 red. Values 7, 7, 7 are all blue,
                // since the minimum test comes first.
                if (x == minimo) {
                    griglia_->setColoreTesto(g + 1, c, model::Blu);
                } else if (x == massimo) {
                    griglia_->setColoreTesto(g + 1, c, model::Rosso);
                }
            }
        }
        // Bolds the group names (column 0) and the values (columns 2..ultima) over rows 1..righe.
        // The numbers column stays normal.
        griglia_->setGrassetto(1, 0, righe, 0, true);
        griglia_->setGrassetto(1, ColonnaPrimaRuota, righe, ultima, true);
        for (int c = 0; c <= ultima; ++c) {
            griglia_->setAllineamentoColonna(c, Qt::AlignCenter);
        }
    }
    griglia_->adattaColonne();
    for (int c = ColonnaPrimaRuota; c <= ultima; ++c) {
        // Set after the fit, so a fitted wheel column is never narrower than 46 × 15 = 690 twips.
        griglia_->setLarghezzaColonna(c, std::max(griglia_->larghezzaColonna(c), 46 * 15));
    }

    const auto& a = applicazione_.archivio();
    // Turns a position of the range into its draw's date through EstrazioneModello.
    const auto data = [&a](int posizione) {
        return QString::fromStdString(
            a.DateEstrazioni[static_cast<std::size_t>(a.EstrazioneModello(posizione))]);
    };
    const auto& p = r.Parametri;
    platform::ScriviRiepilogo(
        *riepilogo_,
        QString("%1 su %2, dall'estrazione %3 del %4 all'estrazione %5 del %6 (%7 estrazioni). Clic su "
                "una casella: la ricerca numeri del gruppo su quella ruota.")
            .arg(tipo_->currentText().at(0).toUpper() + tipo_->currentText().mid(1))
            .arg(platform::Quanti(static_cast<qsizetype>(ruote_.size()), "ruota", "ruote"))
            .arg(p.PosizioneInizio)
            .arg(data(p.PosizioneInizio))
            .arg(p.PosizioneFine)
            .arg(data(p.PosizioneFine))
            .arg(Migliaia(r.Estrazioni)),
        false);

    // The size of the first group of the kind is used for the chance of every group.
    const int numeri = static_cast<int>(gruppi.front().Numeri.size());
    const double probabilita = model::ProbabilitaAlmeno(numeri, p.Minimo);
    // With probability 0.2 over 10.000 draws the line gives 2.000 presences and a mean delay of (1
    // - 0.2) / 0.2 = 4.0. Minimo 2 picks "due numeri". The Nazionale note is added only when that
    // wheel is chosen and was drawn in fewer draws than the range holds.
    caso_->setText(
        QString("Per puro caso un gruppo di %1 numeri esce con almeno %2 nel %3% delle estrazioni: "
                "in %4 estrazioni di una ruota sono circa %5 presenze e %6 numeri estratti, e il "
                "ritardo medio fra due uscite è di %7 estrazioni.")
            .arg(numeri)
            .arg(QStringList{"un numero", "due numeri", "tre numeri", "quattro numeri", "cinque numeri"}.at(
                std::clamp(p.Minimo, 1, 5) - 1))
            .arg(platform::Decimale(100 * probabilita, 1))
            .arg(Migliaia(r.Estrazioni))
            .arg(Migliaia(r.Estrazioni * probabilita))
            .arg(Migliaia(r.Estrazioni * EstrattiAttesi(numeri)))
            .arg(platform::Decimale((1 - probabilita) / probabilita, 1)) +
        (std::count(ruote_.begin(), ruote_.end(), model::RuotaNazionale) > 0 &&
                 r.EstrazioniNazionale < r.Estrazioni
             ? QString(" Sulla Nazionale, estratta solo in %1 di queste estrazioni, le attese sono in "
                       "proporzione.")
                   .arg(Migliaia(r.EstrazioniNazionale))
             : QString()));
}

void Gruppi::ScriviRigaCaso() {
    const RisultatoGruppi& r = risultato_;
    const auto& gruppi = GruppiDelTipo(r.Parametri.Tipo);
    std::vector<model::ElementiSeguiti> elementi;
    // Starts at delay -1, so the first wheel where a group came out replaces it even at delay 0.
    // Later ties keep the earlier group and wheel, since the test is strict.
    model::RitardoPiuAlto alto{-1, {}};
    for (std::size_t g = 0; g < gruppi.size(); ++g) {
        // Counts the chosen wheels on which the group came out at least once. The count goes to
        // the rarity line with the group's chance.
        std::int64_t seguiti = 0;
        for (const int w : ruote_) {
            const ValoriGruppo& v = r.Valori[g][static_cast<std::size_t>(w)];
            if (v.Presenze == 0) {
                continue; // never out in the range: no delay
            }
            ++seguiti;
            if (v.RitardoAttuale > alto.Ritardo) {
                alto = {v.RitardoAttuale, std::string(model::NomiRuote[static_cast<std::size_t>(w)]) + " (" +
                                              gruppi[g].Nome + ")"};
            }
        }
        elementi.push_back(
            {model::ProbabilitaAlmeno(static_cast<int>(gruppi[g].Numeri.size()), r.Parametri.Minimo),
             seguiti});
    }
    session::ScriviRigaCaso(*rarita_, elementi, r.Estrazioni, alto);
}

void Gruppi::CellaCliccata(int riga, int colonna) {
    // Row 0 is the header and columns 0 and 1 are name and numbers, so they give g < 0 or c < 0
    // and are ignored. So is any click before a valid result.
    const int g = riga - 1;
    const int c = colonna - ColonnaPrimaRuota;
    if (!haRisultato_ || g < 0 || c < 0 || c >= static_cast<int>(ruote_.size())) {
        return;
    }
    const auto& gruppi = GruppiDelTipo(risultato_.Parametri.Tipo);
    // A row beyond the kind's groups is ignored.
    if (g >= static_cast<int>(gruppi.size())) {
        return;
    }
    // The search gets the group's numbers, the chosen minimum as lowest sorte, capogioco 0, only
    // the clicked wheel and the window's range.
    search::ParametriRicerca p;
    for (const int n : gruppi[static_cast<std::size_t>(g)].Numeri) {
        p.NumeriScelti[static_cast<std::size_t>(n)] = true;
    }
    p.SorteMinima = risultato_.Parametri.Minimo;
    p.Capogioco = 0;
    p.RuoteSelezionate[static_cast<std::size_t>(ruote_[static_cast<std::size_t>(c)])] = true;
    p.PosizioneInizio = risultato_.Parametri.PosizioneInizio;
    p.PosizioneFine = risultato_.Parametri.PosizioneFine;
    emit apriRicerca(p);
}

} // namespace tools
