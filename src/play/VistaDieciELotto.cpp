/*
 * Shows the 10eLotto that comes from the Lotto draws. The top panel picks a draw by date and
 * paints its 20 numbers, Numero Oro, Doppio Oro and Extra on a board of nine rows of ten. The
 * first tab counts delays and presences over a date range and colours presences far from what
 * chance gives. The second tab checks a typed bet, or the 10eLotto lines of a bets file, over a
 * number of draws against the prize tables. The date boxes go through EstrazioneDi, which parses
 * them, maps them to a draw and refuses days before the 10eLotto began. verificate_ keeps the last
 * bets checked so that MostraVerifica can run again after the prize table changes.
 */
#include "play/VistaDieciELotto.h"

#include "model/Colori.h"
#include "model/Date.h"
#include "model/Testo.h"
#include "platform/Cornice.h"
#include "platform/Dialoghi.h"
#include "platform/Figure.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "platform/Stile.h"
#include "play/FileGiocate.h"
#include "play/GiocateSalvate.h"
#include "play/Importi.h"
#include "play/PartiGioco.h"
#include "play/PremiDieciELotto.h"
#include "play/VerificaDieciELotto.h"
#include "play/VerificaGiocate.h"
#include "session/Applicazione.h"
#include "session/GriglieScelta.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <span>

namespace play {

namespace {

// The board's colours: the 20, the Numero Oro, the other Doppio Oro number, the Extra.
constexpr model::Colore ColoreVenti = model::ColoreAzzurroChiaro;
// The Numero Oro has its own colour so it stands out from the yellow of the other Doppio Oro
// number.
constexpr model::Colore ColoreOro{255, 215, 0};
constexpr model::Colore ColoreDoppioOro = model::ColoreGiallo;
constexpr model::Colore ColoreExtra = model::ColoreVerdeChiaro;

// A date box of fixed width named by the caller, with its hint shown as a tooltip.
QLineEdit* CasellaData(const char* nome, const QString& testo, const QString& suggerimento) {
    auto* casella = new QLineEdit(testo);
    casella->setObjectName(nome);
    casella->setFixedWidth(100);
    casella->setToolTip(suggerimento);
    return casella;
}

// Writes the numbers in two digits separated by spaces.
QString Numeri(std::span<const std::uint8_t> numeri) {
    return Testo(model::NumeriInDueCifre(numeri, ' '));
}

// The header rows of the delays grid.
constexpr int RigheIntestazione = 2;

// The cell of number n on the board of nine rows of ten.
std::pair<int, int> Cella(int n) {
    // Numbers run across the rows: 1 goes to (0,0), 10 to (0,9), 11 to (1,0) and 90 to (8,9).
    return {(n - 1) / 10, (n - 1) % 10};
}

} // namespace

VistaDieciELotto::VistaDieciELotto(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                                   platform::Guida& guida, QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione), dialoghi_(dialoghi), guida_(guida) {
    auto* layout = platform::CorniceStrumento(*this, "DieciELotto", "10eLotto",
                                              platform::FoglioStrumento("DieciELotto"));
    // The draw panel sits above both tabs and stays visible whichever tab is shown.
    layout->addWidget(CreaEstrazione());
    auto* schede = new QTabWidget;
    schede->setObjectName("SchedeDieciELotto");
    schede->addTab(CreaRitardi(), "Ritardi e presenze");
    schede->addTab(CreaGiocate(), "Giocate 10eLotto");
    layout->addWidget(schede, 1);

    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] { guida_.apri(ArgomentoGuida); });
    platform::DimensionaPerLoSchermo(*this, QSize(1100, 720));
    // Runs last because it paints fg90_ and the labels that CreaEstrazione creates. data_ starts
    // at the last draw's date, so the newest draw shows on opening.
    MostraEstrazione();
}

QWidget* VistaDieciELotto::CreaEstrazione() {
    const model::Archivio& archivio = applicazione_.archivio();
    auto* riquadro = platform::Riquadro();
    auto* riga = new QHBoxLayout(riquadro);
    riga->setContentsMargins(12, 10, 12, 10);
    riga->setSpacing(12);

    fg90_ = session::CreaTabellone90("Fg90", 34, 24);
    fg90_->setToolTip("In azzurro i 20 numeri, in oro il Numero Oro, in giallo l'altro del Doppio Oro, in "
                      "verde i 15 Extra");
    riga->addWidget(fg90_);

    auto* colonna = new QVBoxLayout;
    colonna->setSpacing(8);
    // Starts at the date of the last draw in the archive.
    data_ = CasellaData(
        "TxtData", Testo(archivio.DateEstrazioni[static_cast<std::size_t>(archivio.NumeroEstrazioni)]),
        "Il giorno dell'estrazione (GG/MM/AAAA): senza estrazione quel giorno, l'ultima prima");
    auto* mostra = PulsanteTesto("CmdMostra", "Mostra", "Il 10eLotto dell'estrazione di quel giorno");
    mostra->setProperty("class", "Principale");
    auto* precedente = PulsanteTesto("CmdPrecedente", "◀", "L'estrazione precedente");
    auto* seguente = PulsanteTesto("CmdSeguente", "▶", "L'estrazione seguente");
    auto* aiuto = platform::PulsanteFigura("CmdGuida", platform::Figura::Aiuto, "Guida");
    connect(mostra, &QPushButton::clicked, this, &VistaDieciELotto::MostraEstrazione);
    connect(data_, &QLineEdit::returnPressed, this, &VistaDieciELotto::MostraEstrazione);
    connect(aiuto, &QToolButton::clicked, this, [this] { guida_.apri(ArgomentoGuida); });
    // Moves one draw back or forward from the date in the box. If the archive has no 10eLotto draw
    // yet, it only lets MostraEstrazione show its message. An unreadable date starts from the last
    // draw. The result is clamped between the first 10eLotto draw (at least 1) and the last draw,
    // so ◀ on the first and ▶ on the last stay put. The new date is written into the box before
    // showing, so the box and the board always agree.
    const auto sposta = [this](int passo) {
        const model::Archivio& a = applicazione_.archivio();
        const auto giorno = model::LeggiDataUtente(data_->text().trimmed().toStdString());
        const int prima = PrimaEstrazioneDieciELotto(a);
        if (prima > a.NumeroEstrazioni) {
            MostraEstrazione();
            return;
        }
        int d = giorno ? model::EstrazioneAlGiorno(a, *giorno) : a.NumeroEstrazioni;
        d = std::clamp(d + passo, std::max(PrimaEstrazioneDieciELotto(a), 1),
                       static_cast<int>(a.NumeroEstrazioni));
        data_->setText(Testo(a.DateEstrazioni[static_cast<std::size_t>(d)]));
        MostraEstrazione();
    };
    // Each button gets its own copy of the lambda, which captures only this.
    connect(precedente, &QPushButton::clicked, this, [sposta] { sposta(-1); });
    connect(seguente, &QPushButton::clicked, this, [sposta] { sposta(1); });
    auto* scelta = new QHBoxLayout;
    scelta->setSpacing(6);
    scelta->addWidget(platform::Etichetta("Estrazione del", "Titolo"));
    scelta->addWidget(data_);
    scelta->addWidget(precedente);
    scelta->addWidget(seguente);
    scelta->addWidget(mostra);
    scelta->addStretch(1);
    scelta->addWidget(aiuto);
    colonna->addLayout(scelta);

    numeri_ = platform::Etichetta({}, "Valore", "LblNumeri");
    oro_ = platform::Etichetta({}, "Valore", "LblOro");
    extra_ = platform::Etichetta({}, "Valore", "LblExtra");
    // The three result labels wrap and can be selected with the mouse so their numbers can be
    // copied.
    for (QLabel* l : {numeri_, oro_, extra_}) {
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    auto* spiegazione = platform::Etichetta(
        "Il 10eLotto serale nasce dall'estrazione del Lotto (dal 28/07/2009): i primi e i secondi numeri "
        "delle dieci ruote da Bari a Venezia; chi si ripete lascia il posto ai terzi da Bari in giù, poi ai "
        "quarti. Numero Oro è il primo di Bari, Doppio Oro il primo e il secondo; gli Extra sono i 15 "
        "numeri seguenti.",
        "Didascalia");
    spiegazione->setWordWrap(true);
    colonna->addWidget(numeri_);
    colonna->addWidget(oro_);
    colonna->addWidget(extra_);
    colonna->addWidget(spiegazione);
    colonna->addStretch(1);
    riga->addLayout(colonna, 1);
    return riquadro;
}

QWidget* VistaDieciELotto::CreaRitardi() {
    const model::Archivio& archivio = applicazione_.archivio();
    auto* pagina = new QWidget;
    auto* colonna = new QVBoxLayout(pagina);
    colonna->setContentsMargins(8, 8, 8, 8);
    // Capping at NumeroEstrazioni keeps the index inside DateEstrazioni when the 10eLotto starts
    // after the archive ends, and max(…, 0) keeps it from being negative.
    const int prima =
        std::min(PrimaEstrazioneDieciELotto(archivio), static_cast<int>(archivio.NumeroEstrazioni));
    inizio_ =
        CasellaData("TxtInizio", Testo(archivio.DateEstrazioni[static_cast<std::size_t>(std::max(prima, 0))]),
                    "Il primo giorno dell'intervallo (GG/MM/AAAA)");
    fine_ = CasellaData("TxtFine",
                        Testo(archivio.DateEstrazioni[static_cast<std::size_t>(archivio.NumeroEstrazioni)]),
                        "L'ultimo giorno dell'intervallo (GG/MM/AAAA)");
    auto* calcola =
        PulsanteTesto("CmdCalcola", "Calcola", "Ritardi e presenze dei 90 numeri nell'intervallo");
    calcola->setProperty("class", "Principale");
    auto* copia = platform::PulsanteFigura("CmdCopiaRitardi", platform::Figura::Copia, "Copia la tabella");
    connect(calcola, &QPushButton::clicked, this, &VistaDieciELotto::CalcolaRitardi);
    // The copy takes the grid with an empty summary.
    connect(copia, &QToolButton::clicked, this, [this] { CopiaConRiepilogo(*fgRitardi_, {}); });
    auto* riga = new QHBoxLayout;
    riga->setSpacing(6);
    riga->addWidget(platform::Etichetta("Dal", "Titolo"));
    riga->addWidget(inizio_);
    riga->addWidget(platform::Etichetta("al", "Titolo"));
    riga->addWidget(fine_);
    riga->addWidget(calcola);
    riga->addSpacing(12);
    caso_ = platform::Etichetta({}, "Didascalia", "LblCaso");
    caso_->setWordWrap(true);
    riga->addWidget(caso_, 1);
    riga->addWidget(copia);
    colonna->addLayout(riga);

    fgRitardi_ = new platform::Griglia;
    fgRitardi_->setObjectName("FgRitardi");
    // The text of an empty result supplies the header rows and the column count, so the empty grid
    // and a filled one share the same columns.
    const auto vuota = TestoRitardiDieciELotto({});
    fgRitardi_->setColonne(static_cast<int>(vuota[0].size()));
    fgRitardi_->setRighe(RigheIntestazione);
    fgRitardi_->setRigheFisse(RigheIntestazione);
    fgRitardi_->setColonneFisse(1);
    for (int r = 0; r < RigheIntestazione; ++r) {
        for (std::size_t c = 0; c < vuota[static_cast<std::size_t>(r)].size(); ++c) {
            fgRitardi_->setTesto(r, static_cast<int>(c), Testo(vuota[static_cast<std::size_t>(r)][c]));
        }
    }
    // The first header row is merged so group titles can span several columns.
    fgRitardi_->setUnisciRiga(0, true);
    for (int c = 0; c < fgRitardi_->colonne(); ++c) {
        fgRitardi_->setAllineamentoColonna(c, Qt::AlignCenter);
    }
    fgRitardi_->adattaColonne();
    fgRitardi_->setToolTip(
        "In rosso le presenze sotto quanto dà il caso, in verde quelle sopra, di più di due "
        "scarti");
    colonna->addWidget(fgRitardi_, 1);
    return pagina;
}

QWidget* VistaDieciELotto::CreaGiocate() {
    const model::Archivio& archivio = applicazione_.archivio();
    auto* pagina = new QWidget;
    auto* colonna = new QVBoxLayout(pagina);
    colonna->setContentsMargins(8, 8, 8, 8);

    giocati_ = new QLineEdit;
    giocati_->setObjectName("TxtNumeri");
    giocati_->setPlaceholderText("per esempio 3 30 45");
    giocati_->setToolTip("Da 1 a 10 numeri diversi da 1 a 90");
    puntata_ = new QLineEdit("1,00");
    puntata_->setObjectName("TxtPuntata");
    puntata_->setFixedWidth(70);
    puntata_->setAlignment(Qt::AlignRight);
    puntata_->setToolTip("Euro sulla giocata; ogni opzione costa un'altra puntata");
    chkOro_ = new QCheckBox("Oro");
    chkOro_->setObjectName("ChkOro");
    chkDoppioOro_ = new QCheckBox("Doppio Oro");
    chkDoppioOro_->setObjectName("ChkDoppioOro");
    chkExtra_ = new QCheckBox("Extra");
    chkExtra_->setObjectName("ChkExtra");
    // Oro and Doppio Oro are one or the other.
    connect(chkOro_, &QCheckBox::toggled, this, [this](bool si) {
        if (si) {
            chkDoppioOro_->setChecked(false);
        }
    });
    // Only a check being set clears the other, so clearing one does not set off another change.
    connect(chkDoppioOro_, &QCheckBox::toggled, this, [this](bool si) {
        if (si) {
            chkOro_->setChecked(false);
        }
    });
    // Bets start by default at the last draw.
    dal_ = CasellaData("TxtDal",
                       Testo(archivio.DateEstrazioni[static_cast<std::size_t>(archivio.NumeroEstrazioni)]),
                       "Il giorno della prima estrazione giocata (GG/MM/AAAA)");
    colpi_ = new QSpinBox;
    colpi_->setObjectName("SpinColpi");
    // Colpi run from 1 to MassimoColpi.
    colpi_->setRange(1, MassimoColpi);
    colpi_->setToolTip("Quante estrazioni");
    auto* verifica = PulsanteTesto("CmdVerifica", "Verifica", "I punti della giocata in ogni estrazione");
    verifica->setProperty("class", "Principale");
    auto* premi =
        PulsanteTesto("CmdPremi10eLotto", "Premi 10eLotto…",
                      "La tabella dei premi del 10eLotto, da compilare: il programma non ne porta una");
    auto* copia = platform::PulsanteFigura("CmdCopiaPunti", platform::Figura::Copia, "Copia la tabella");
    connect(verifica, &QPushButton::clicked, this, &VistaDieciELotto::Verifica);
    connect(giocati_, &QLineEdit::returnPressed, this, &VistaDieciELotto::Verifica);
    connect(premi, &QPushButton::clicked, this, &VistaDieciELotto::ApriPremi);
    auto* apri =
        PulsanteTesto("CmdApriFile", "Apri file…", "Controlla le giocate 10eLotto di un file di giocate");
    connect(apri, &QPushButton::clicked, this, &VistaDieciELotto::ApriFile);
    connect(copia, &QToolButton::clicked, this, [this] { CopiaConRiepilogo(*fgPunti_, {}); });

    auto* riga1 = new QHBoxLayout;
    riga1->setSpacing(6);
    riga1->addWidget(platform::Etichetta("Numeri", "Titolo"));
    riga1->addWidget(giocati_, 1);
    riga1->addWidget(platform::Etichetta("Puntata (€)", "Titolo"));
    riga1->addWidget(puntata_);
    riga1->addWidget(chkOro_);
    riga1->addWidget(chkDoppioOro_);
    riga1->addWidget(chkExtra_);
    colonna->addLayout(riga1);
    auto* riga2 = new QHBoxLayout;
    riga2->setSpacing(6);
    riga2->addWidget(platform::Etichetta("Dal giorno", "Titolo"));
    riga2->addWidget(dal_);
    riga2->addWidget(platform::Etichetta("Colpi", "Titolo"));
    riga2->addWidget(colpi_);
    riga2->addWidget(verifica);
    riga2->addStretch(1);
    riga2->addWidget(apri);
    riga2->addWidget(premi);
    riga2->addWidget(copia);
    colonna->addLayout(riga2);

    fgPunti_ = new platform::Griglia;
    fgPunti_->setObjectName("FgPunti");
    QStringList intestazione;
    for (const std::string& c : IntestazioneDieciELotto()) {
        intestazione << Testo(c);
    }
    // The header strings joined with '|' become the grid's format, which also sets its columns.
    // That is why the alignment loop comes after it.
    fgPunti_->setFormato(intestazione.join('|'));
    for (int c = 0; c < fgPunti_->colonne(); ++c) {
        fgPunti_->setAllineamentoColonna(c, Qt::AlignCenter);
    }
    fgPunti_->adattaColonne();
    colonna->addWidget(fgPunti_, 1);
    totali_ = platform::Etichetta("Scrivere i numeri e premere Verifica.", "Didascalia", "LblTotali");
    totali_->setWordWrap(true);
    colonna->addWidget(totali_);
    return pagina;
}

// Returns the draw for the date in the box, or nothing after showing a message titled `titolo`. A
// text that is not a GG/MM/AAAA date is refused, and so is a day whose draw comes before the first
// 10eLotto draw.
std::optional<int> VistaDieciELotto::EstrazioneDi(const QLineEdit& casella, const QString& titolo) {
    const model::Archivio& archivio = applicazione_.archivio();
    const auto giorno = model::LeggiDataUtente(casella.text().trimmed().toStdString());
    if (!giorno) {
        dialoghi_.messaggio("\"" + casella.text() + "\" non è una data GG/MM/AAAA.", titolo,
                            platform::Icona::Esclamazione);
        return std::nullopt;
    }
    const int d = model::EstrazioneAlGiorno(archivio, *giorno);
    if (d < PrimaEstrazioneDieciELotto(archivio)) {
        dialoghi_.messaggio("Il 10eLotto delle estrazioni del Lotto comincia il " + Testo(InizioDieciELotto) +
                                ": scegliere un giorno da allora.",
                            titolo, platform::Icona::Esclamazione);
        return std::nullopt;
    }
    return d;
}

void VistaDieciELotto::MostraEstrazione() {
    const model::Archivio& archivio = applicazione_.archivio();
    // Clears the background and bold of the whole board, rows 0..8 and columns 0..9, so no number
    // of the previous draw stays coloured.
    fg90_->ripristinaSfondo(0, 0, 8, 9);
    fg90_->setGrassetto(0, 0, 8, 9, false);
    for (QLabel* l : {numeri_, oro_, extra_}) {
        l->clear();
    }
    const auto giorno = model::LeggiDataUtente(data_->text().trimmed().toStdString());
    // An unreadable date becomes draw 0, which the next test always sends to the prompt asking for
    // a date.
    const int d = giorno ? model::EstrazioneAlGiorno(archivio, *giorno) : 0;
    if (archivio.NumeroEstrazioni == 0 || d < PrimaEstrazioneDieciELotto(archivio)) {
        numeri_->setText(giorno ? "Il 10eLotto delle estrazioni del Lotto comincia il " +
                                      Testo(InizioDieciELotto) + "."
                                : "Scrivere il giorno dell'estrazione (GG/MM/AAAA).");
        return;
    }
    const auto serie = DieciELottoDi(archivio, d, d);
    // A draw without all its wheels yields no 10eLotto, and Valida[0] marks that for the single
    // draw asked for.
    if (serie.Estrazioni.empty() || !serie.Valida[0]) {
        numeri_->setText("L'estrazione del " + Testo(archivio.DateEstrazioni[static_cast<std::size_t>(d)]) +
                         " non ha tutte le ruote: niente 10eLotto.");
        return;
    }
    const EstrazioneDieciELotto& e = serie.Estrazioni[0];
    const auto colora = [this](int n, model::Colore colore) {
        const auto [r, c] = Cella(n);
        fg90_->setSfondo(r, c, colore);
    };
    // Later colours overwrite earlier ones on the same cell, so the painting order decides what
    // shows: first the 20, then the Extra, then the second Doppio Oro number, and the Numero Oro
    // last.
    for (const std::uint8_t n : e.Numeri) {
        colora(n, ColoreVenti);
    }
    for (int k = 0; k < e.NumeroExtra; ++k) {
        colora(e.Extra[static_cast<std::size_t>(k)], ColoreExtra);
    }
    colora(e.DoppioOro[1], ColoreDoppioOro);
    colora(e.Oro(), ColoreOro);
    const auto [r, c] = Cella(e.Oro());
    fg90_->setGrassetto(r, c, true);
    const QString data = Testo(archivio.DateEstrazioni[static_cast<std::size_t>(d)]);
    numeri_->setText(QString("10eLotto del %1: %2").arg(data, Numeri(e.Numeri)));
    oro_->setText(
        QString("Numero Oro %1 · Doppio Oro %2")
            .arg(Numeri(std::span(e.DoppioOro).first(1)), Testo(model::NumeriInDueCifre(e.DoppioOro))));
    extra_->setText("Extra: " + Numeri(std::span(e.Extra).first(e.NumeroExtra)));
}

void VistaDieciELotto::CalcolaRitardi() {
    // Both dates must map to 10eLotto draws before their order is compared, so each bad box gets
    // its own message.
    const auto inizio = EstrazioneDi(*inizio_, "Ritardi e presenze");
    if (!inizio) {
        return;
    }
    const auto fine = EstrazioneDi(*fine_, "Ritardi e presenze");
    if (!fine) {
        return;
    }
    if (*fine < *inizio) {
        dialoghi_.messaggio("Il giorno finale viene prima di quello iniziale.", "Ritardi e presenze",
                            platform::Icona::Esclamazione);
        return;
    }
    const RitardiDieciELotto r =
        CalcolaRitardiDieciELotto(DieciELottoDi(applicazione_.archivio(), *inizio, *fine));
    const auto testo = TestoRitardiDieciELotto(r);
    {
        platform::Griglia::Aggiornamento blocco(*fgRitardi_);
        // Shrinks to the header before growing, so rows of the previous result are dropped before
        // the new ones are filled.
        fgRitardi_->setRighe(RigheIntestazione);
        fgRitardi_->setRighe(static_cast<int>(testo.size()));
        for (std::size_t i = RigheIntestazione; i < testo.size(); ++i) {
            for (std::size_t c = 0; c < testo[i].size(); ++c) {
                fgRitardi_->setTesto(static_cast<int>(i), static_cast<int>(c), Testo(testo[i][c]));
            }
            // Data rows start after the two header rows, so row 2 is number 1.
            const std::size_t numero = i - RigheIntestazione + 1;
            // Presences against chance: red below, green above by more than the chance's spread.
            for (std::size_t k = 0; k < NumeroInsiemi; ++k) {
                const double attese = r.Attese(static_cast<Insieme>(k));
                const double scarto = std::sqrt(attese * (1 - ProbabilitaInsiemi[k]));
                const int presenze = r.Numeri[numero][k].Presenze;
                const int colonnaPresenze = 1 + static_cast<int>(k) * 4;
                if (presenze > attese + 2 * scarto) {
                    fgRitardi_->setSfondo(static_cast<int>(i), colonnaPresenze, model::ColoreVerdeChiaro);
                } else if (presenze < attese - 2 * scarto) {
                    fgRitardi_->setSfondo(static_cast<int>(i), colonnaPresenze, model::ColoreRossoChiaro);
                }
            }
        }
    }
    fgRitardi_->adattaColonne();
    // The caption reports the draws counted and the expected presences among the 20 for this
    // range.
    caso_->setText(
        QString("%1 estrazioni. Per il solo caso ogni numero è fra i 20 con probabilità 2/9 a "
                "estrazione (%2 presenze attese), Numero Oro 1/90, nel Doppio Oro 2/90, fra gli Extra "
                "15/90. Colorate le presenze lontane dal caso più di due scarti.")
            .arg(Migliaia(r.Estrazioni))
            .arg(Decimale(r.Attese(Insieme::Venti), 1)));
}

// Reads one bet from the form. Any ErroreGiocata from parsing or from ControllaGiocataDieciELotto
// stops the check with its message before the date is even read.
void VistaDieciELotto::Verifica() {
    GiocataDieciELottoInGioco g;
    try {
        g.giocata.Numeri = LeggiNumeriGiocata(giocati_->text().toStdString());
        g.giocata.Puntata = LeggiPuntata(puntata_->text().toStdString(), 1);
        g.giocata.Oro = chkOro_->isChecked();
        g.giocata.DoppioOro = chkDoppioOro_->isChecked();
        g.giocata.Extra = chkExtra_->isChecked();
        ControllaGiocataDieciELotto(g.giocata);
    } catch (const ErroreGiocata& e) {
        dialoghi_.messaggio(Frase(e.what()), "Giocata 10eLotto", platform::Icona::Esclamazione);
        return;
    }
    const auto dal = EstrazioneDi(*dal_, "Giocata 10eLotto");
    if (!dal) {
        return;
    }
    g.Inizio = *dal;
    g.Colpi = colpi_->value();
    // Replaces whatever was checked before, bets read from a file included, with this single bet.
    verificate_ = {g};
    MostraVerifica();
}

void VistaDieciELotto::ApriFile() {
    auto scelte = ChiediFileGiocate(dialoghi_);
    if (!scelte) {
        return;
    }
    std::vector<GiocataDelFile> lette = std::move(*scelte);
    // The form's date is checked even when every line carries its own, so a bad date in the box
    // stops the whole file.
    const auto dal = EstrazioneDi(*dal_, "Apri file");
    if (!dal) {
        return;
    }
    // A bet's own line says from when and for how many draws; the form's fields hold for the rest.
    std::vector<GiocataDieciELottoInGioco> giocate;
    // Only lines with a 10eLotto bet are kept. A line's own date becomes the first draw on or
    // after it, and a missing colpi count falls back to the spin box.
    for (const GiocataDelFile& g : lette) {
        if (g.DieciELotto) {
            giocate.push_back({*g.DieciELotto,
                               g.Dal ? PrimaEstrazioneDal(applicazione_.archivio(), *g.Dal) : *dal,
                               g.Colpi.value_or(colpi_->value())});
        }
    }
    // Every line that is not 10eLotto is counted as a Lotto bet for the message below.
    const std::size_t lotto = lette.size() - giocate.size();
    if (giocate.empty()) {
        dialoghi_.messaggio("Il file non contiene giocate del 10eLotto (colonna Gioco uguale a 10eLotto).",
                            "Apri file", platform::Icona::Informazione);
        return;
    }
    // Lotto lines only trigger a note; the 10eLotto ones are still checked.
    if (lotto > 0) {
        dialoghi_.messaggio(
            QString("Le giocate del Lotto del file (%1) si verificano nella finestra Verifica "
                    "giocate: qui si controllano le %2 del 10eLotto.")
                .arg(Migliaia(static_cast<std::int64_t>(lotto)))
                .arg(Migliaia(static_cast<std::int64_t>(giocate.size()))),
            "Apri file", platform::Icona::Informazione);
    }
    verificate_ = std::move(giocate);
    MostraVerifica();
}

// Both prize tables are read again on each check, so changes saved through ApriPremi count. If a
// table cannot be read, the message shows and the grid keeps its previous rows.
void VistaDieciELotto::MostraVerifica() {
    TabellaPremiDieciELotto tabella;
    TabellaPremi premi;
    try {
        tabella = LeggiTabellaPremiDieciELotto(applicazione_.programma());
        premi = LeggiTabellaPremi(applicazione_.programma());
    } catch (const model::Errore& e) {
        dialoghi_.messaggio(QString::fromUtf8(e.what()), "Premi 10eLotto", platform::Icona::Critica);
        return;
    }
    const model::Archivio& archivio = applicazione_.archivio();
    EsitoDieciELotto esito;
    try {
        esito = VerificaDieciELotto(archivio, verificate_, tabella, premi);
    } catch (const model::Errore& e) {
        // When the check itself fails, the grid drops to its header and the error shows both below
        // it and in a dialog.
        fgPunti_->setRighe(1);
        totali_->setText(QString::fromUtf8(e.what()));
        dialoghi_.messaggio(QString::fromUtf8(e.what()), "Verifica", platform::Icona::Critica);
        return;
    }
    {
        platform::Griglia::Aggiornamento blocco(*fgPunti_);
        // Shrinks to the header, then grows to one row for each result plus the header.
        fgPunti_->setRighe(1);
        fgPunti_->setRighe(static_cast<int>(esito.Righe.size()) + 1);
        for (std::size_t i = 0; i < esito.Righe.size(); ++i) {
            const PuntiDieciELotto& p = esito.Righe[i];
            // NumeroGiocata counts from 1 and indexes verificate_, whose bet supplies the row's
            // text.
            const auto celle = TestoPuntiDieciELotto(
                archivio, p, verificate_[static_cast<std::size_t>(p.NumeroGiocata - 1)].giocata);
            for (std::size_t c = 0; c < celle.size(); ++c) {
                fgPunti_->setTesto(static_cast<int>(i) + 1, static_cast<int>(c), Testo(celle[c]));
            }
            // A row turns green only when it has a win with a positive gross amount.
            if (p.Vincita && p.Vincita->Lordo > 0) {
                fgPunti_->setSfondo(static_cast<int>(i) + 1, 0, static_cast<int>(i) + 1,
                                    fgPunti_->colonne() - 1, model::ColoreVerdeChiaro);
            }
        }
    }
    fgPunti_->adattaColonne();
    QString testo = QString("Righe: %1, una per giocata ed estrazione giocata. Spesa %2.")
                        .arg(Migliaia(static_cast<std::int64_t>(esito.Righe.size())), Euro(esito.Spesa));
    // Amounts are shown only when the prize table covers every bet checked and there is at least
    // one row; otherwise only the spend and a hint about Premi 10eLotto are shown.
    if (esito.ImportiCompleti && !esito.Righe.empty()) {
        testo += QString(" Vinto lordo %1, netto %2, saldo %3.")
                     .arg(Euro(esito.Lordo), Euro(esito.Netto), Euro(esito.Netto - esito.Spesa));
    } else {
        testo += " Gli importi si vedono quando la tabella dei premi del 10eLotto è compilata, con Premi "
                 "10eLotto, per i numeri e le opzioni giocate.";
    }
    totali_->setText(testo);
}

void VistaDieciELotto::ApriPremi() {
    // The dialog deletes itself on close. open() returns at once, so the check runs again from the
    // accepted signal, and only when there are bets to check.
    auto* premi = new PremiDieciELotto(applicazione_, dialoghi_, this);
    premi->setAttribute(Qt::WA_DeleteOnClose);
    connect(premi, &QDialog::accepted, this, [this] {
        if (!verificate_.empty()) {
            MostraVerifica();
        }
    });
    premi->open();
}

} // namespace play
