/*
 * Gives a start bar and an end bar their behaviour. Each bar's value is mirrored into inizio_ or
 * fine_, its caption shows the position and the draw's date, and moving one bar past the other
 * pushes the other along. Buttons act through their clicked signal; other widgets handed in get an
 * event filter that turns a left-button release into the same action. The same filter limits the
 * "last N" box to digits and commas. regole_ decides how positions map to draws, the bar maximum,
 * the index limit and how dates are searched. apri sets the range and starting value of whichever
 * bars have been handed in.
 */
#include "session/ControlliIntervallo.h"

#include "model/Date.h"
#include "platform/Dialoghi.h"
#include "platform/Documenti.h"
#include "platform/Griglia.h"
#include "session/Applicazione.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QWidget>

namespace session {

namespace {

const QString PromptIndice = QStringLiteral("Inserire il n° indice dell'archivio modello.");
const QString TitoloIndice = QStringLiteral("Scelta estrazione");
const QString PromptData = QStringLiteral("Data ?");
const QString TitoloDataModello = QStringLiteral("Ricerca per data GG/MM/AAAA");

// The leading digits of a text as a number; 0 when it does not start with a digit.
int CifreIniziali(const QString& testo) {
    int n = 0;
    for (const QChar c : testo) {
        // The check runs before each digit is added, so n stops at most at 999999 and cannot
        // overflow. "12,5" gives 12 and ",5" gives 0.
        if (!c.isDigit() || n > 99999) {
            break;
        }
        n = n * 10 + c.digitValue();
    }
    return n;
}

} // namespace

ControlliIntervallo::ControlliIntervallo(const Applicazione& applicazione, platform::Dialoghi& dialoghi,
                                         RegoleIntervallo regole, QObject* genitore)
    : QObject(genitore), applicazione_(applicazione), dialoghi_(dialoghi), regole_(regole) {
    // Each side's record points at its stored value, so code can write through barra(lato) without
    // branching on the side.
    barraInizio_.valore = &inizio_;
    barraFine_.valore = &fine_;
}

void ControlliIntervallo::setInizio(const ControlliBarra& controlli) {
    collega(Lato::Inizio, controlli);
}
void ControlliIntervallo::setFine(const ControlliBarra& controlli) {
    collega(Lato::Fine, controlli);
}

void ControlliIntervallo::collega(Lato lato, const ControlliBarra& controlli) {
    barra(lato).controlli = controlli;
    if (controlli.barra != nullptr) {
        connect(controlli.barra, &QScrollBar::valueChanged, this,
                [this, lato](int v) { barraCambiata(lato, v); });
    }
    if (controlli.didascalia != nullptr && !controlli.suggerimento.isEmpty()) {
        controlli.didascalia->setToolTip(controlli.suggerimento);
    }
    collegaAzione(controlli.prima, lato, &ControlliIntervallo::primaEstrazione);
    collegaAzione(controlli.ultima, lato, &ControlliIntervallo::ultimaEstrazione);
    collegaAzione(controlli.indice, lato, &ControlliIntervallo::chiediIndice);
    collegaAzione(controlli.data, lato, &ControlliIntervallo::cercaData);
}

void ControlliIntervallo::collegaAzione(QWidget* widget, Lato lato,
                                        void (ControlliIntervallo::*azione)(Lato)) {
    if (widget == nullptr) {
        return;
    }
    // A real button uses clicked. Any other widget is recorded in clic_ and acts in eventFilter on
    // a left-button release.
    if (auto* pulsante = qobject_cast<QAbstractButton*>(widget)) {
        connect(pulsante, &QAbstractButton::clicked, this, [this, lato, azione] { (this->*azione)(lato); });
    } else {
        clic_.push_back({widget, lato, azione});
        widget->installEventFilter(this);
    }
}

void ControlliIntervallo::setUltime(QLineEdit* ultime, QWidget* pulsante) {
    ultime_ = ultime;
    if (ultime != nullptr) {
        // The validator also rejects pasted text other than digits and commas; eventFilter
        // separately discards such keys as they are typed.
        ultime->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), ultime));
        ultime->installEventFilter(this);
        connect(ultime, &QLineEdit::returnPressed, this, &ControlliIntervallo::inizioIndietro);
    }
    if (auto* p = qobject_cast<QAbstractButton*>(pulsante)) {
        connect(p, &QAbstractButton::clicked, this, &ControlliIntervallo::inizioIndietro);
    } else if (pulsante != nullptr) {
        // A null action in clic_ marks the "go back N" widget, which eventFilter routes to
        // inizioIndietro.
        clic_.push_back({pulsante, Lato::Inizio, nullptr});
        pulsante->installEventFilter(this);
    }
}

void ControlliIntervallo::setRuote(QWidget* tutte, QWidget* nessuna, platform::Griglia* striscia) {
    tutte_ = tutte;
    nessuna_ = nessuna;
    striscia_ = striscia;
    for (QWidget* w : {tutte, nessuna}) {
        if (auto* p = qobject_cast<QAbstractButton*>(w)) {
            // The "all" widget paints the strip as selected and the "none" widget paints it white.
            connect(p, &QAbstractButton::clicked, this, [this, w] { coloraRuote(w == tutte_); });
        } else if (w != nullptr) {
            w->installEventFilter(this);
        }
    }
}

bool ControlliIntervallo::eventFilter(QObject* oggetto, QEvent* evento) {
    // The "last N" box is handled first and apart from the others: its events never reach the
    // click lookup below.
    if (oggetto == ultime_) {
        if (evento->type() == QEvent::KeyPress) {
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            const QString testo = tasto->text();
            // Digits, the comma and control keys pass; any other printable key is discarded.
            const bool controllo = testo.isEmpty() || !testo[0].isPrint();
            // A key with no printable text, such as Backspace, passes. "5" and "," pass, and "a"
            // is swallowed.
            if (!controllo && !(testo.size() == 1 && (testo[0].isDigit() || testo[0] == ','))) {
                return true;
            }
        } else if (evento->type() == QEvent::MouseButtonDblClick) {
            // A double click empties the box and is consumed.
            ultime_->clear();
            return true;
        }
        return false;
    }
    // Every other watched widget reacts only to a left-button release. Returning false lets the
    // widget keep its own handling of the event.
    if (evento->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent*>(evento)->button() != Qt::LeftButton) {
        return false;
    }
    if (oggetto == tutte_ || oggetto == nessuna_) {
        coloraRuote(oggetto == tutte_);
        return false;
    }
    for (const auto& c : clic_) {
        if (c.widget == oggetto) {
            if (c.azione == nullptr) {
                inizioIndietro();
            } else {
                (this->*c.azione)(c.lato);
            }
            return false;
        }
    }
    return false;
}

int ControlliIntervallo::massimoIniziale() const {
    if (!applicazione_.HaArchivio()) {
        return 1;
    }
    const auto& a = applicazione_.archivio();
    // Never below 1, so setRange(1, massimo) stays valid even when the archive is empty.
    return std::max<int>(1, regole_.massimoModello ? a.NumeroEstrazioniModello : a.UltimaEstrazione);
}

void ControlliIntervallo::apri() {
    const int massimo = massimoIniziale();
    // With two bars, the range opens at 1 to maximum, covering everything. With a single bar,
    // either side starts at the maximum, the latest position.
    const bool dueBarre = barraInizio_.controlli.barra != nullptr && barraFine_.controlli.barra != nullptr;
    for (Lato lato : {Lato::Inizio, Lato::Fine}) {
        auto& b = barra(lato);
        const int valore = lato == Lato::Inizio && dueBarre ? 1 : massimo;
        *b.valore = valore;
        if (b.controlli.barra != nullptr) {
            // Blocking signals keeps setValue out of barraCambiata; the value and caption are
            // written directly instead.
            const QSignalBlocker blocco(b.controlli.barra);
            b.controlli.barra->setRange(1, massimo);
            b.controlli.barra->setValue(valore);
        }
        scriviDidascalia(lato);
    }
    if (!regole_.calcoloSuRichiesta) {
        segnaIntervallo();
    }
}

int ControlliIntervallo::estrazione(int posizione) const {
    if (!applicazione_.HaArchivio()) {
        return 0;
    }
    const auto& a = applicazione_.archivio();
    if (regole_.posizione == PosizioneEstrazione::Modello) {
        // In model mode the position indexes the model archive. Otherwise the position is the draw
        // number itself, and it gives 0 outside 1..NumeroEstrazioni.
        return a.EstrazioneModello(posizione);
    }
    return posizione >= 1 && posizione <= a.NumeroEstrazioni ? posizione : 0;
}

QString ControlliIntervallo::didascalia(int posizione) const {
    const int d = estrazione(posizione);
    // When no draw is found, the caption is the position followed by a space and an empty date.
    const QString data =
        d > 0 ? QString::fromStdString(applicazione_.archivio().DateEstrazioni[static_cast<std::size_t>(d)])
              : QString();
    return QStringLiteral("%1 %2").arg(posizione).arg(data);
}

QString ControlliIntervallo::descrizione(bool breve) const {
    const auto data = [this](int posizione) {
        const int d = estrazione(posizione);
        return d > 0 ? QString::fromStdString(
                           applicazione_.archivio().DateEstrazioni[static_cast<std::size_t>(d)])
                     : QStringLiteral("-");
    };
    // A window without a start bar describes the single draw at fine_.
    if (barraInizio_.controlli.barra == nullptr) {
        return QStringLiteral("estrazione %1 del %2").arg(fine_).arg(data(fine_));
    }
    if (breve) {
        return QStringLiteral("estrazioni %1-%2 al %3").arg(inizio_).arg(fine_).arg(data(fine_));
    }
    return QStringLiteral("estrazioni dalla %1 del %2 alla %3 del %4")
        .arg(inizio_)
        .arg(data(inizio_))
        .arg(fine_)
        .arg(data(fine_));
}

void ControlliIntervallo::segnaIntervallo() {
    // Only a widget parent is marked; any other parent leaves nothing to mark.
    if (auto* finestra = qobject_cast<QWidget*>(parent())) {
        platform::SegnaIntervallo(*finestra, descrizione(), descrizione(true));
    }
}

void ControlliIntervallo::scriviDidascalia(Lato lato) {
    auto& b = barra(lato);
    if (b.controlli.didascalia != nullptr) {
        b.controlli.didascalia->setText(didascalia(*b.valore));
    }
}

void ControlliIntervallo::barraCambiata(Lato lato, int valore) {
    *barra(lato).valore = valore;
    scriviDidascalia(lato);
    if (lato == Lato::Inizio) {
        emit inizioCambiato(valore);
        // The nested setValue re-enters barraCambiata for the other side, so inizio_ <= fine_
        // holds whenever both bars exist.
        if (barraFine_.controlli.barra != nullptr && valore > fine_) {
            barraFine_.controlli.barra->setValue(valore);
        }
    } else {
        emit fineCambiato(valore);
        if (barraInizio_.controlli.barra != nullptr && valore < inizio_) {
            barraInizio_.controlli.barra->setValue(valore);
        }
    }
    if (!regole_.calcoloSuRichiesta) {
        segnaIntervallo();
    }
}

void ControlliIntervallo::imposta(Lato lato, int valore) {
    // Going through the scroll bar means valueChanged updates the stored value, the caption and
    // the other bar. A side with no bar is left unchanged.
    if (auto* b = barra(lato).controlli.barra) {
        b->setValue(valore);
    }
}

void ControlliIntervallo::alzaMassimo() {
    if (!applicazione_.HaArchivio()) {
        return;
    }
    const int ultima = applicazione_.archivio().UltimaEstrazione;
    for (Lato lato : {Lato::Inizio, Lato::Fine}) {
        // The maximum is only raised, never lowered, so a larger maximum set by apri stays.
        if (auto* b = barra(lato).controlli.barra; b != nullptr && ultima > b->maximum()) {
            b->setMaximum(ultima);
        }
    }
}

void ControlliIntervallo::primaEstrazione(Lato lato) {
    imposta(lato, 1);
}

void ControlliIntervallo::ultimaEstrazione(Lato lato) {
    if (!applicazione_.HaArchivio()) {
        return;
    }
    // Without raising the maximum first, a smaller range set by apri would clamp UltimaEstrazione.
    alzaMassimo();
    imposta(lato, applicazione_.archivio().UltimaEstrazione);
}

void ControlliIntervallo::chiediIndice(Lato lato) {
    const auto risposta = dialoghi_.inserimento(PromptIndice, TitoloIndice);
    if (!risposta || !applicazione_.HaArchivio()) {
        return;
    }
    bool numero = false;
    const int indice = risposta->trimmed().toInt(&numero);
    const auto& a = applicazione_.archivio();
    const int massimo =
        regole_.indiceMassimo == LimiteIndice::NumeroEstrazioni ? a.NumeroEstrazioni : a.UltimaEstrazione;
    auto* b = barra(lato).controlli.barra;
    // An index that is not a number, is outside the rule's limits or is beyond the bar's range is
    // ignored without any message.
    if (!numero || indice < regole_.indiceMinimo || indice > massimo || b == nullptr ||
        indice > b->maximum()) {
        return;
    }
    b->setValue(indice);
}

void ControlliIntervallo::cercaData(Lato lato) {
    // Any rule other than TutteLeEstrazioni searches the model archive and uses the model title.
    const bool modello = regole_.data != RicercaData::TutteLeEstrazioni;
    const auto risposta = dialoghi_.inserimento(PromptData, modello ? TitoloDataModello : QString());
    const QString titolo = QStringLiteral("Cerca data");
    const QString nonTrovata = QStringLiteral("Data non trovata");
    if (!risposta || risposta->trimmed().isEmpty() || !applicazione_.HaArchivio()) {
        dialoghi_.messaggio(nonTrovata, titolo, platform::Icona::Informazione);
        return;
    }
    const auto& a = applicazione_.archivio();
    const auto giorno = model::LeggiDataUtente(risposta->trimmed().toStdString());
    if (!giorno) {
        dialoghi_.messaggio(nonTrovata +
                                QStringLiteral(": \"%1\" non è una data (scriverla come GG/MM/AAAA o "
                                               "AAAA-MM-GG).")
                                    .arg(risposta->trimmed()),
                            titolo, platform::Icona::Informazione);
        return;
    }
    // A day without a draw stands for the last draw before it: the caption then shows which one.
    const int d = model::EstrazioneAlGiorno(a, *giorno);
    int trovata = d;
    if (modello && d > 0) {
        // Never past the end of the model archive, wherever it starts.
        const int fino = std::min<int>(a.UltimaEstrazione, a.NumeroEstrazioniModello);
        trovata = 0;
        // The scan runs down from the end and stops at the first entry whose draw is on or before
        // d. For example, if entry 5 holds draw 40, entry 4 holds draw 38 and d = 39, the scan
        // stops at 4 and yields 38 or 4, depending on the rule.
        for (int i = fino; i >= 1 && trovata == 0; --i) {
            const int e = a.ElencoModello[static_cast<std::size_t>(i)];
            if (e <= d) {
                trovata = regole_.data == RicercaData::ArchivioModelloIndiceEstrazione ? e : i;
            }
        }
    }
    // 0 means the day comes before the first draw of the archive that was searched.
    if (trovata == 0) {
        dialoghi_.messaggio(nonTrovata + QStringLiteral(": il %1 viene prima della prima estrazione %2.")
                                             .arg(QString::fromStdString(model::TestoData(*giorno)))
                                             .arg(modello ? QStringLiteral("dell'archivio modello")
                                                          : QStringLiteral("dell'archivio")),
                            titolo, platform::Icona::Informazione);
        return;
    }
    auto* b = barra(lato).controlli.barra;
    // The found position may exceed a maximum taken from the model count; raising it first keeps
    // setValue from clamping.
    if (b != nullptr && trovata > b->maximum()) {
        alzaMassimo();
    }
    imposta(lato, trovata);
}

void ControlliIntervallo::inizioIndietro() {
    const int n = ultime_ != nullptr ? CifreIniziali(ultime_->text()) : 0;
    // An empty box (N = 0) would put the start past the end and drag the end along: it changes nothing.
    if (n > 0 && fine_ - n > 100) {
        // With fine_ = 500 and "50" in the box, the start moves to 451, so the range covers the
        // last 50 draws. The move happens only when fine_ − n exceeds 100.
        imposta(Lato::Inizio, fine_ - n + 1);
    }
}

void ControlliIntervallo::coloraRuote(bool selezionate) {
    // A missing or empty strip is left alone. Otherwise its whole first row is painted, and
    // ruoteColorate tells the window.
    if (striscia_ == nullptr || striscia_->righe() < 1) {
        return;
    }
    striscia_->setSfondo(0, 0, 0, striscia_->colonne() - 1,
                         selezionate ? model::VerdeSelezione : model::Bianco);
    emit ruoteColorate();
}

} // namespace session
