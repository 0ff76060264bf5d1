/*
 * Builds the spy-numbers window: the spy, its wheel, position, shots, target wheels and range are
 * read from the controls, CalcolaSpia computes a RisultatoSpia, and Mostra spreads it over the
 * grid, the summary, the last-exit line and the chart. Every control change ends in Calcola.
 * LeggiScelte decides whether there is anything to compute; when there is not, Svuota writes the
 * reason in the summary and empties the rest. risultato_ and haRisultato_ are the shared state
 * read by the copy button, the chart and the double click: Calcola sets the flag and Svuota clears
 * it.
 */
#include "tools/Spie.h"

#include "model/Colori.h"
#include "model/Ruote.h"
#include "model/Testo.h"
#include "platform/Appunti.h"
#include "platform/Cornice.h"
#include "platform/Dialoghi.h"
#include "platform/Documenti.h"
#include "platform/Figure.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "platform/Stile.h"
#include "platform/Testi.h"
#include "platform/VistaGrafico.h"
#include "session/Applicazione.h"
#include "session/BarraIntervallo.h"
#include "session/ControlliIntervallo.h"
#include "session/GriglieScelta.h"
#include "session/SceltaPosizione.h"
#include "tools/PartiClassifica.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

using platform::Figura;

// The chart shows at most this many bars, taken from the first rows of the result.
constexpr int BarreGrafico = 20;
// Below this many cases the percentages swing widely by chance alone: the summary says so.
constexpr int CasiPochi = 30;
// Grid columns of the percentage and of the difference from chance; these two get the above or
// below chance background.
constexpr int ColonnaPercentuale = 5;
constexpr int ColonnaScarto = 6;
constexpr int ColonneTesto = 6; // those of the copy and the command line; the window adds the difference
// Seven columns split by '|': TestoSpia fills the first six and Mostra the seventh.
const char* const Intestazione = "Pos|Numero|Ruota|Casi|Uscite|Percentuale|Rispetto al caso";
const char* const Invito =
    "Scrivere il numero spia, o i due numeri dell'ambo spia (per esempio 5 oppure 5 53).";
constexpr model::Colore SopraIlCaso = model::ColoreVerdeChiaro;
constexpr model::Colore SottoIlCaso = model::ColoreArancioChiaro;
const QColor ColoreBarre("#3b73b9");
const QColor ColoreCaso("#c0504d");

using platform::Testo;

// The difference from chance in percentage points, with its sign: "+5,1", "-3,2", "0,0".
QString Scarto(double valore) {
    // Decimale writes a comma decimal; the plus sign is added unless the text is already negative
    // or exactly "0,0", so 5.06 gives "+5,1".
    const QString testo = platform::Decimale(valore, 1);
    return testo.startsWith('-') || testo == "0,0" ? testo : "+" + testo;
}

} // namespace

Spie::Spie(session::Applicazione& applicazione, platform::Dialoghi& dialoghi, platform::Guida& guida,
           QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione), dialoghi_(dialoghi), guida_(guida) {
    auto* layout = platform::CorniceStrumento(
        *this, "Spie", "Numeri spia",
        platform::FoglioStrumento("Spie") + platform::FoglioRiepilogo +
            "QLabel#LblUltima { color: #1f3b63; font-weight: 600; padding: 2px 2px; }");
    layout->setSpacing(8);

    session::RegoleIntervallo regole;
    regole.posizione = session::PosizioneEstrazione::Modello;
    regole.data = session::RicercaData::TutteLeEstrazioni;
    regole.indiceMassimo = session::LimiteIndice::NumeroEstrazioni;
    intervallo_ = new session::ControlliIntervallo(applicazione_, dialoghi_, regole, this);

    riepilogo_ = platform::EtichettaRiepilogo();

    griglia_ = new platform::Griglia;
    griglia_->setObjectName("FgSpie");
    griglia_->setFormato(Intestazione);
    griglia_->setRighe(1);
    for (int c = 0; c < griglia_->colonne(); ++c) {
        griglia_->setAllineamentoColonna(c, Qt::AlignCenter);
    }
    griglia_->setToolTip("Doppio clic su una riga: apre la ricerca numeri di quel numero su quella ruota.");
    // Fixes the grid width to its header before any result exists.
    AdattaGriglia();
    connect(griglia_, &platform::Griglia::doppioClic, this, [this](int riga, int) { RigaDoppioClic(riga); });

    auto* risultati = new QHBoxLayout;
    risultati->setSpacing(10);
    risultati->addWidget(griglia_);
    // The chart takes the stretch; the grid keeps the fixed width that AdattaGriglia gives it.
    risultati->addWidget(CreaGrafico(), 1);

    // CreaScelte needs intervallo_, created above, and the chart built just before must exist
    // before the first Calcola, because MostraGrafico uses its bar set, line and axes.
    layout->addWidget(CreaScelte());
    layout->addWidget(riepilogo_);
    layout->addLayout(risultati, 1);

    // The range controls are opened before their change signals are connected; the Calcola at the
    // end does the first computation once every widget exists.
    intervallo_->apri();
    connect(intervallo_, &session::ControlliIntervallo::inizioCambiato, this, &Spie::Calcola);
    connect(intervallo_, &session::ControlliIntervallo::fineCambiato, this, &Spie::Calcola);
    platform::DimensionaPerLoSchermo(*this, QSize(1100, 660));
    Calcola();
}

QWidget* Spie::CreaScelte() {
    auto* riquadro = platform::Riquadro();
    auto* griglia = platform::GrigliaDelRiquadro(*riquadro);

    numeri_ = new QLineEdit;
    numeri_->setObjectName("TxtSpia");
    numeri_->setPlaceholderText("es. 5 oppure 5 53");
    numeri_->setToolTip("Il numero spia, o i due numeri di un ambo spia (Invio per applicare)");
    numeri_->setFixedWidth(120);
    // editingFinished comes on Enter and on loss of focus; NumeriScritti ignores a text it has
    // already read.
    connect(numeri_, &QLineEdit::editingFinished, this, &Spie::NumeriScritti);

    ruotaSpia_ = new QComboBox;
    ruotaSpia_->setObjectName("ComboRuotaSpia");
    for (int w = 0; w < model::NumeroRuote; ++w) {
        ruotaSpia_->addItem(Testo(model::NomiRuote[static_cast<std::size_t>(w)]));
    }
    ruotaSpia_->setToolTip("La ruota su cui esce la spia");
    // Connected after the wheels are added: the first addItem moves the current index from -1 to 0
    // and would otherwise reach RuotaSpiaCambiata.
    connect(ruotaSpia_, &QComboBox::currentIndexChanged, this, &Spie::RuotaSpiaCambiata);

    colpi_ = new QSpinBox;
    colpi_->setObjectName("SpinColpi");
    colpi_->setRange(1, ColpiMassimi);
    colpi_->setValue(ColpiPredefiniti);
    colpi_->setToolTip("Le estrazioni dopo l'uscita della spia in cui si guarda che cosa esce");
    connect(colpi_, &QSpinBox::valueChanged, this, &Spie::Calcola);

    posizione_ = session::CreaSceltaPosizione();
    posizione_->setToolTip("La posizione in cui deve uscire la spia (per un ambo, uno dei suoi due numeri)");
    connect(posizione_, &QComboBox::currentIndexChanged, this, &Spie::Calcola);

    auto* copia = platform::PulsanteFigura("Command24", Figura::Copia, "Copia la tabella negli appunti");
    connect(copia, &QToolButton::clicked, this, [this] {
        // Without a result the button does nothing; otherwise it copies every row with the same
        // texts the grid shows.
        if (haRisultato_) {
            platform::CopiaNegliAppunti(
                TestoSpia(applicazione_.archivio(), risultato_, risultato_.Righe.size()));
        }
    });
    auto* aiuto = platform::PulsanteFigura("CmdHelp", Figura::Aiuto, "Guida");
    connect(aiuto, &QToolButton::clicked, this, [this] { guida_.apri(ArgomentoGuida); });

    auto* riga1 = new QHBoxLayout;
    riga1->setSpacing(6);
    riga1->addWidget(platform::Etichetta("Spia", "Titolo"));
    riga1->addWidget(numeri_);
    riga1->addWidget(platform::Etichetta("su", "Didascalia"));
    riga1->addWidget(ruotaSpia_);
    riga1->addSpacing(14);
    riga1->addWidget(platform::Etichetta("Posizione", "Titolo"));
    riga1->addWidget(posizione_);
    riga1->addSpacing(14);
    riga1->addWidget(platform::Etichetta("Colpi", "Titolo"));
    riga1->addWidget(colpi_);
    riga1->addStretch(1);
    riga1->addWidget(copia);
    riga1->addWidget(aiuto);
    griglia->addLayout(riga1, 0, 0, 1, 8);

    fgR_ = CreaStrisciaRuote();
    fgR_->setToolTip("Le ruote su cui si cercano i numeri dopo la spia: clic per segnarne o toglierne una");
    connect(fgR_, &platform::Griglia::cliccata, this, &Spie::Calcola);
    griglia->addLayout(RigaRuote("Ruote bersaglio", fgR_, *intervallo_), 1, 0, 1, 8);
    connect(intervallo_, &session::ControlliIntervallo::ruoteColorate, this, &Spie::Calcola);

    session::DisponiInizioEFine(*griglia, 2, "Da", "Fino a", *intervallo_);
    return riquadro;
}

QWidget* Spie::CreaGrafico() {
    barre_ = new QBarSet("Uscite dopo la spia (%)");
    barre_->setColor(ColoreBarre);
    barre_->setBorderColor(ColoreBarre.darker(120));
    auto* serie = new QBarSeries;
    serie->append(barre_);
    serie->setBarWidth(0.7);
    caso_ = new QLineSeries;
    caso_->setName("Per puro caso");
    QPen penna(ColoreCaso);
    penna.setWidth(2);
    penna.setStyle(Qt::DashLine);
    caso_->setPen(penna);

    auto* chart = new QChart;
    chart->addSeries(serie);
    chart->addSeries(caso_);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignTop);
    asseNumeri_ = new QBarCategoryAxis;
    // Upright labels: twenty bars leave no room for them side by side.
    asseNumeri_->setLabelsAngle(-90);
    assePercentuali_ = new QValueAxis;
    assePercentuali_->setLabelFormat("%d%%");
    chart->addAxis(asseNumeri_, Qt::AlignBottom);
    chart->addAxis(assePercentuali_, Qt::AlignLeft);
    serie->attachAxis(asseNumeri_);
    serie->attachAxis(assePercentuali_);
    caso_->attachAxis(asseNumeri_);
    caso_->attachAxis(assePercentuali_);

    auto* vista = new platform::VistaGrafico(chart);
    vista->setObjectName("GraficoSpie");
    vista->setRenderHint(QPainter::Antialiasing);
    vista->setMinimumSize(380, 260);

    ultima_ = new QLabel;
    ultima_->setObjectName("LblUltima");
    ultima_->setWordWrap(true);

    auto* pannello = new QWidget;
    auto* layout = new QVBoxLayout(pannello);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(
        platform::Etichetta("I primi 20 numeri, con la percentuale che dà il puro caso", "Titolo"));
    layout->addWidget(vista, 1);
    layout->addWidget(ultima_);
    return pannello;
}

bool Spie::LeggiScelte(ParametriSpia& p) {
    // The parameters are filled before any check, even when the function returns false.
    p.Spia = spia_;
    p.RuotaSpia = ruotaSpia_->currentIndex();
    p.RuoteBersaglio = session::RuoteScelte(*fgR_);
    p.Colpi = colpi_->value();
    p.Posizione = session::PosizioneScelta(*posizione_);
    p.PosizioneInizio = intervallo_->inizio();
    p.PosizioneFine = intervallo_->fine();
    // A spy text that failed to parse wins over every other check and is shown as an error; an
    // empty spy shows only the invitation, not marked as an error.
    if (!numeriErrati_.isEmpty()) {
        Svuota(numeriErrati_, true);
        return false;
    }
    if (p.Spia.empty()) {
        Svuota(Invito, false);
        return false;
    }
    if (const std::string errore = VerificaSpia(p); !errore.empty()) {
        Svuota(QString::fromStdString(errore), true);
        return false;
    }
    return true;
}

void Spie::Calcola() {
    ParametriSpia p;
    // Without an archive nothing is computed and the window keeps whatever it showed before.
    if (!LeggiScelte(p) || !applicazione_.HaArchivio()) {
        return;
    }
    risultato_ = CalcolaSpia(applicazione_.archivio(), p);
    // Set before Mostra, whose MostraGrafico reads it.
    haRisultato_ = true;
    Mostra();
}

void Spie::Mostra() {
    const RisultatoSpia& r = risultato_;
    const auto& a = applicazione_.archivio();
    platform::SegnaSoggetto(*this,
                            "spia " + Testo(model::NumeriInDueCifre(r.Parametri.Spia)) + " su " +
                                Testo(model::NomiRuote[static_cast<std::size_t>(r.Parametri.RuotaSpia)]));
    const double attesa = r.PercentualeAttesa();
    const int righe = static_cast<int>(r.Righe.size());
    // Columns 0..5 come from the same TestoSpia the copy button uses, so grid and clipboard agree;
    // g starts at 1, matching grid row g with result row g − 1.
    const TabellaTesti testi = TestoSpia(a, r, r.Righe.size());
    const auto scrivi = [&] {
        for (int g = 1; g <= righe; ++g) {
            const auto& riga = testi[static_cast<std::size_t>(g)];
            for (int c = 0; c < ColonneTesto; ++c) {
                griglia_->setTesto(g, c, QString::fromStdString(riga[static_cast<std::size_t>(c)]));
            }
            // With no cases there is no percentage to compare, so the difference cell stays empty
            // and uncoloured.
            if (r.Casi == 0) {
                griglia_->setTesto(g, ColonnaScarto, {});
                continue;
            }
            const double percentuale = r.Percentuale(r.Righe[static_cast<std::size_t>(g - 1)]);
            const QString scarto = Scarto(percentuale - attesa);
            griglia_->setTesto(g, ColonnaScarto, scarto);
            // A difference that rounds to 0,0 keeps the plain background; otherwise columns 5 and
            // 6 turn green above chance and orange below.
            if (scarto != "0,0") {
                griglia_->setSfondo(g, ColonnaPercentuale, g, ColonnaScarto,
                                    percentuale > attesa ? SopraIlCaso : SottoIlCaso);
            }
        }
    };
    if (griglia_->righe() == righe + 1) {
        // The same rows again, as while a bar is dragged: rewritten in place, the grid stays where the
        // user scrolled it.
        platform::Griglia::Modifica blocco(*griglia_);
        // Backgrounds are reset first, because a row whose difference now rounds to 0,0 gets no
        // new colour and would keep the old one.
        griglia_->ripristinaSfondo(1, ColonnaPercentuale, righe, ColonnaScarto);
        scrivi();
    } else {
        platform::Griglia::Aggiornamento blocco(*griglia_);
        // Shrinking to the header first drops the old rows with their formats, so the new rows
        // start plain; then columns 1 and 4, Numero and Uscite, are made bold.
        griglia_->setRighe(1);
        griglia_->setRighe(righe + 1);
        scrivi();
        if (righe > 0) {
            griglia_->setGrassetto(1, 1, righe, 1, true);
            griglia_->setGrassetto(1, 4, righe, 4, true);
        }
    }
    AdattaGriglia();

    const auto& p = r.Parametri;
    // A one-number spy reads "5", an ambo "ambo 5-53"; a position above 0 adds "come N° estratto",
    // while 0 adds nothing.
    QString spia = QString::number(p.Spia[0]);
    if (p.Spia.size() == 2) {
        spia = "ambo " + spia + "-" + QString::number(p.Spia[1]);
    }
    const QString dove = Testo(model::NomiRuote[static_cast<std::size_t>(p.RuotaSpia)]) +
                         (p.Posizione > 0 ? QString(" come %1° estratto").arg(p.Posizione) : QString());
    // Turns a position of the range into the date of the draw EstrazioneModello maps it to.
    const auto data = [&a](int posizione) {
        return QString::fromStdString(
            a.DateEstrazioni[static_cast<std::size_t>(a.EstrazioneModello(posizione))]);
    };
    QString testo =
        QString("Spia %1 su %2, %3: ").arg(spia, dove, platform::Quanti(p.Colpi, "colpo", "colpi"));
    if (r.Casi == 0) {
        testo += QString("nessun caso dal %1 al %2 (la spia deve uscire almeno %3 prima della fine).")
                     .arg(data(p.PosizioneInizio), data(p.PosizioneFine),
                          platform::Quanti(p.Colpi, "colpo", "colpi"));
    } else {
        testo +=
            QString("%1 dal %2 al %3. Per puro caso un numero esce su una ruota entro %4 nel %5% dei casi.")
                .arg(platform::Quanti(r.Casi, "caso", "casi"), data(p.PosizioneInizio), data(p.PosizioneFine),
                     platform::Quanti(p.Colpi, "colpo", "colpi"), platform::Decimale(attesa, 1));
        // Below CasiPochi cases the summary adds a warning that the percentages can stray far from
        // chance.
        if (r.Casi < CasiPochi) {
            testo +=
                QString(" Con meno di %1 casi le percentuali si allontanano molto da quella del caso anche "
                        "quando la spia non c'entra.")
                    .arg(CasiPochi);
        }
    }
    platform::ScriviRiepilogo(*riepilogo_, testo, false);

    // UltimaUscita 0 means the spy did not come out in the range. Otherwise the line gives its
    // date, its draw index and how many draws ago, and, while ColpiMancanti is above 0, how many
    // shots are left.
    if (r.UltimaUscita == 0) {
        ultima_->setText("La spia non è uscita nell'intervallo scelto.");
    } else {
        const int trascorsi = r.ColpiTrascorsi();
        QString ultima = QString("Ultima uscita della spia: %1 (estrazione %2), ")
                             .arg(data(r.UltimaUscita))
                             .arg(r.UltimaUscita);
        ultima += trascorsi == 0   ? QString("l'ultima dell'intervallo")
                  : trascorsi == 1 ? QString("1 estrazione fa")
                                   : QString("%1 estrazioni fa").arg(trascorsi);
        const int mancanti = r.ColpiMancanti();
        if (mancanti > 0) {
            ultima += mancanti == 1 ? QString(": spia attiva, manca 1 colpo.")
                                    : QString(": spia attiva, mancano %1 colpi.").arg(mancanti);
        } else {
            ultima += '.';
        }
        ultima_->setText(ultima);
    }
    MostraGrafico();
}

void Spie::MostraGrafico() {
    // Also called from Svuota with no result: then there are no bars, the chance line is cleared
    // and the axis falls back to 0..10.
    const RisultatoSpia* r = haRisultato_ ? &risultato_ : nullptr;
    const int barre =
        r != nullptr && r->Casi > 0 ? std::min<int>(BarreGrafico, static_cast<int>(r->Righe.size())) : 0;
    // With several target wheels each bar names its wheel too.
    const bool ruote = r != nullptr && std::count(r->Parametri.RuoteBersaglio.begin(),
                                                  r->Parametri.RuoteBersaglio.end(), true) > 1;
    QStringList etichette;
    QList<qreal> valori;
    double massimo = 0;
    for (int i = 0; i < barre; ++i) {
        const RigaSpia& riga = r->Righe[static_cast<std::size_t>(i)];
        const auto sigla = model::SigleRuote[static_cast<std::size_t>(riga.Ruota)];
        etichette << Testo(model::DueCifre(riga.Numero)) + (ruote ? " " + Testo(sigla) : QString());
        valori << r->Percentuale(riga);
        massimo = std::max(massimo, r->Percentuale(riga));
    }
    // With as many bars as before the values are replaced in place, otherwise the set is emptied
    // and refilled; the categories are reset only when the labels change.
    if (barre_->count() == barre) {
        for (int i = 0; i < barre; ++i) {
            barre_->replace(i, valori[i]);
        }
    } else {
        barre_->remove(0, barre_->count());
        barre_->append(valori);
    }
    if (asseNumeri_->categories() != etichette) {
        asseNumeri_->setCategories(etichette);
    }
    caso_->clear();
    if (barre > 0) {
        const double attesa = r->PercentualeAttesa();
        massimo = std::max(massimo, attesa);
        // Across the whole width: the categories sit at 0..barre − 1.
        caso_->append(-0.5, attesa);
        caso_->append(barre - 0.5, attesa);
    }
    // The top is the highest value plus 10%, rounded up to a multiple of 10, at least 10 and at
    // most 100: a highest value of 37 gives 40.7, so 50, with ticks at 0, 10, … 50.
    const double cima = std::max(10.0, std::ceil(massimo * 1.1 / 10.0) * 10.0);
    assePercentuali_->setRange(0, std::min(100.0, cima));
    assePercentuali_->setTickCount(static_cast<int>(std::min(100.0, cima) / 10.0) + 1);
}

void Spie::AdattaGriglia() {
    // The width set after this adds the vertical scroll bar's width and both frame sides to the
    // header length, so no column is cut even when the bar shows.
    griglia_->adattaColonne();
    // Every column in sight: the chart takes the room left.
    griglia_->setFixedWidth(griglia_->horizontalHeader()->length() +
                            griglia_->verticalScrollBar()->sizeHint().width() + 2 * griglia_->frameWidth());
}

void Spie::Svuota(const QString& motivo, bool errore) {
    // With the flag false the copy button and the double click do nothing until the next
    // successful Calcola.
    haRisultato_ = false;
    platform::SegnaSoggetto(*this, {});
    griglia_->setRighe(1);
    ultima_->clear();
    MostraGrafico();
    platform::ScriviRiepilogo(*riepilogo_, motivo, errore);
}

void Spie::NumeriScritti() {
    const QString testo = numeri_->text();
    // An unchanged text is ignored, so Enter followed by loss of focus computes and reports one
    // edit only; numeriLetti_ is updated before parsing for the same reason.
    if (testo == numeriLetti_) {
        return;
    }
    numeriLetti_ = testo;
    // Emptying the box clears both the spy and any error, so Calcola shows the invitation.
    if (testo.trimmed().isEmpty()) {
        spia_.clear();
        numeriErrati_.clear();
        Calcola();
        return;
    }
    try {
        spia_ = LeggiNumeriSpia(testo.toStdString());
        numeriErrati_.clear();
    } catch (const ErroreSpia& e) {
        // Kept in numeriErrati_ so that this Calcola, and each later one until the text changes,
        // shows the message in the summary; the dialog comes after the window has been emptied.
        numeriErrati_ = QString::fromUtf8(e.what());
        Calcola();
        dialoghi_.messaggio(numeriErrati_, "Numeri spia", platform::Icona::Esclamazione);
        return;
    }
    Calcola();
}

void Spie::RuotaSpiaCambiata(int ruota) {
    // Targets that were only the spy's own wheel follow it to the new one.
    auto bersaglio = session::RuoteScelte(*fgR_);
    std::array<bool, model::NumeroRuote> sola{};
    sola[static_cast<std::size_t>(ruotaPrecedente_)] = true;
    // Only targets equal to the previous wheel alone follow the spy; any other choice of targets
    // stays. A negative index changes no targets, but it is still stored as the previous wheel.
    if (bersaglio == sola && ruota >= 0) {
        bersaglio = {};
        bersaglio[static_cast<std::size_t>(ruota)] = true;
        session::ScegliRuote(*fgR_, bersaglio);
    }
    ruotaPrecedente_ = ruota;
    Calcola();
}

void Spie::RigaDoppioClic(int riga) {
    // The grid's row 0 is the header, so rows 1..Righe.size() map to result rows 0..Righe.size() −
    // 1.
    if (!haRisultato_ || riga < 1 || riga > static_cast<int>(risultato_.Righe.size())) {
        return;
    }
    const RigaSpia& r = risultato_.Righe[static_cast<std::size_t>(riga - 1)];
    // The search gets only this row's number on only this row's wheel, over the same range as the
    // spy, with SorteMinima 1 and Capogioco 0; the window just emits it.
    search::ParametriRicerca p;
    p.NumeriScelti[static_cast<std::size_t>(r.Numero)] = true;
    p.SorteMinima = 1;
    p.Capogioco = 0;
    p.RuoteSelezionate[static_cast<std::size_t>(r.Ruota)] = true;
    p.PosizioneInizio = risultato_.Parametri.PosizioneInizio;
    p.PosizioneFine = risultato_.Parametri.PosizioneFine;
    emit apriRicerca(p);
}

} // namespace tools
