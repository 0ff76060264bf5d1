/*
 * Builds a window that keeps a list of Lotto bets in the program database and checks them against
 * the draws in the archive. It has three panels: a form for one bet, a grid of the stored bets,
 * and a grid of wins with totals. LeggiModulo turns the form into a GiocataRegistrata through the
 * Giocata readers, ControllaGiocata and durata_. Aggiungi, Modifica, Elimina, EliminaTutte and
 * ApriFile each build a new full list and pass it to Registra, which writes it to the database
 * before it replaces giocate_ and redraws. Row r of the bets grid shows giocate_[r-1]; a non-empty
 * totali_ means a check result is on screen; a non-empty illeggibili_ blocks every change.
 */
#include "play/Giocate.h"

#include "model/Colori.h"
#include "platform/Cornice.h"
#include "platform/Dialoghi.h"
#include "platform/Figure.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "platform/Stampante.h"
#include "platform/Stile.h"
#include "play/DurataGiocata.h"
#include "play/FileGiocate.h"
#include "play/Importi.h"
#include "play/PartiGioco.h"
#include "play/Premi.h"
#include "session/Applicazione.h"
#include "session/GriglieScelta.h"
#include "storage/FileProvvisorio.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace play {

namespace {

// Columns of the bets grid.
constexpr int ColonnaNumeri = 1;
// The five sorti fill columns 3 to 7, column ColonnaPrimaPuntata + k for sorte index k; all these
// numbers must stay in step with the format string in CreaElenco (N°, Numeri, Ruote, Estratto …
// Fino alla vincita).
constexpr int ColonnaPrimaPuntata = 3;
constexpr int ColonnaDeterminato = 8;
constexpr int ColonnaPosizione = 9;
constexpr int ColonnaAmbetto = 10;
constexpr int ColonnaDal = 11;
constexpr int ColonnaColpi = 12;
constexpr int ColonnaFino = 13;
// The column of the sorte in the wins grid.
constexpr int ColonnaSorte = 4;

// The colour of the balance follows the segno property of LblSaldo: "meno" gives red and "piu"
// gives green.
const char* const FoglioGiocate = "QLabel#LblSaldo[segno=\"meno\"] { color: #b3261e; }"
                                  "QLabel#LblSaldo[segno=\"piu\"] { color: #1e7b34; }"
                                  "QLabel#LblAtteso { color: #3a4656; }";

// A stake as its box and the bets grid show it: empty for none.
QString TestoCasellaPuntata(std::int64_t centesimi) {
    // A zero stake leaves the box empty, unlike TestoPuntata, which writes "0".
    return centesimi == 0 ? QString() : Testo(TestoImporto(centesimi));
}

} // namespace

Giocate::Giocate(session::Applicazione& applicazione, platform::Dialoghi& dialoghi, platform::Guida& guida,
                 platform::Stampante* stampante, QWidget* genitore)
    : QWidget(genitore), applicazione_(applicazione), dialoghi_(dialoghi), guida_(guida),
      stampanteSistema_(stampante == nullptr ? std::make_unique<platform::StampanteQt>(this) : nullptr),
      stampante_(stampante == nullptr ? stampanteSistema_.get() : stampante) {
    auto* layout = platform::CorniceStrumento(*this, "Giocate", "Verifica giocate",
                                              platform::FoglioStrumento("Giocate") + FoglioGiocate);
    layout->addWidget(CreaModulo());
    // The stretch factors 2 and 3 share the extra height between the list and the wins grid; the
    // form keeps its own size.
    layout->addWidget(CreaElenco(), 2);
    layout->addWidget(CreaVincite(), 3);

    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] { guida_.apri(ArgomentoGuida); });
    platform::DimensionaPerLoSchermo(*this, QSize(1080, 660));

    // Collects a text for each stored bet that was not valid and was left out of the list.
    std::vector<std::string> scartate;
    try {
        // If the database cannot be read, giocate_ stays empty and illeggibili_ keeps the message,
        // so Registra refuses every change and nothing overwrites the stored bets.
        giocate_ = LeggiGiocateRegistrate(applicazione_.programma(), scartate);
    } catch (const model::Errore& e) {
        // Nothing is written over bets that could not be read.
        illeggibili_ = QString::fromUtf8(e.what());
        dialoghi_.messaggio(illeggibili_, "Giocate", platform::Icona::Critica);
    }
    // The grid is drawn even after a failed read, and it is then empty.
    ScriviGiocate();
    SvuotaVincite("Premere Verifica per controllare le giocate sulle estrazioni dell'archivio.");
    // The bets that were left out are not in giocate_, so the next Registra, which writes the
    // whole list, removes them from the database.
    if (!scartate.empty()) {
        QString testo = "Alcune giocate registrate non sono valide: non sono mostrate e saranno tolte alla "
                        "prossima modifica dell'elenco.";
        for (const std::string& s : scartate) {
            testo += "\n" + QString::fromStdString(s);
        }
        dialoghi_.messaggio(testo, "Giocate", platform::Icona::Critica);
    }
}

Giocate::~Giocate() = default;

QWidget* Giocate::CreaModulo() {
    auto* riquadro = platform::Riquadro();
    auto* griglia = platform::GrigliaDelRiquadro(*riquadro);

    numeri_ = new QLineEdit;
    numeri_->setObjectName("TxtNumeri");
    numeri_->setPlaceholderText("per esempio 5 53 88");
    numeri_->setToolTip("Da 1 a 10 numeri diversi da 1 a 90, separati da spazi, virgole o trattini");

    auto* rigaNumeri = new QHBoxLayout;
    rigaNumeri->setSpacing(6);
    rigaNumeri->addWidget(numeri_, 1);
    rigaNumeri->addSpacing(12);
    fgR_ = AggiungiRuote(*rigaNumeri, this, "Clic su una ruota per giocarla o toglierla");
    griglia->addWidget(platform::Etichetta("Numeri", "Titolo"), 0, 0);
    griglia->addLayout(rigaNumeri, 0, 1);

    auto* rigaPuntate = new QHBoxLayout;
    rigaPuntate->setSpacing(6);
    for (int k = 1; k <= NumeroSorti; ++k) {
        auto* puntata = new QLineEdit;
        // Each stake box is named "Txt" followed by the name of its sorte.
        puntata->setObjectName(QString("Txt%1").arg(Testo(NomiSorti[static_cast<std::size_t>(k - 1)])));
        puntata->setFixedWidth(70);
        puntata->setAlignment(Qt::AlignRight);
        puntata->setToolTip(
            "Euro sulla sorte per tutta la giocata, su tutte le sue ruote insieme (vuoto: nessuna)");
        // puntate_[k-1] holds the box for sorte k; LeggiModulo and MostraNelModulo rely on this
        // order.
        puntate_.push_back(puntata);
        rigaPuntate->addWidget(
            platform::Etichetta(Testo(NomiSorti[static_cast<std::size_t>(k - 1)]), "Didascalia"));
        rigaPuntate->addWidget(puntata);
        rigaPuntate->addSpacing(6);
    }
    const auto casellaPuntata = [](const char* nome, const QString& suggerimento) {
        auto* casella = new QLineEdit;
        casella->setObjectName(nome);
        casella->setFixedWidth(70);
        casella->setAlignment(Qt::AlignRight);
        casella->setToolTip(suggerimento);
        return casella;
    };
    determinato_ = casellaPuntata("TxtDeterminato",
                                  "Euro sull'estratto determinato: vince un numero giocato uscito nella "
                                  "posizione scelta (dal 16/03/2005)");
    posizione_ = new QComboBox;
    posizione_->setObjectName("CboPosizione");
    // Combo index 0 to 4 stands for positions 1 to 5: LeggiModulo adds 1 and MostraNelModulo
    // subtracts 1.
    posizione_->addItems({"1°", "2°", "3°", "4°", "5°"});
    posizione_->setToolTip("La posizione dell'estratto determinato, dal primo al quinto estratto");
    ambetto_ = casellaPuntata("TxtAmbetto", "Euro sull'ambetto: un numero giocato uscito con un vicino di un "
                                            "altro numero giocato (da 2 numeri, dal 05/09/2013)");
    rigaPuntate->addSpacing(6);
    rigaPuntate->addWidget(platform::Etichetta("Determinato", "Didascalia"));
    rigaPuntate->addWidget(determinato_);
    rigaPuntate->addWidget(posizione_);
    rigaPuntate->addSpacing(6);
    rigaPuntate->addWidget(platform::Etichetta("Ambetto", "Didascalia"));
    rigaPuntate->addWidget(ambetto_);
    rigaPuntate->addStretch(1);
    griglia->addWidget(platform::Etichetta("Puntate (€)", "Titolo"), 1, 0);
    griglia->addLayout(rigaPuntate, 1, 1);

    durata_ = new DurataGiocata(applicazione_);

    auto* aggiungi = PulsanteTesto("CmdAggiungi", "Aggiungi", "Aggiunge la giocata all'elenco");
    aggiungi->setProperty("class", "Principale");
    auto* modifica =
        PulsanteTesto("CmdModifica", "Modifica", "Sostituisce la giocata scelta nell'elenco con questa");
    auto* elimina = PulsanteTesto("CmdElimina", "Elimina", "Toglie dall'elenco la giocata scelta");
    auto* eliminaTutte = PulsanteTesto("CmdEliminaTutte", "Elimina tutte", "Svuota l'elenco delle giocate");
    connect(aggiungi, &QPushButton::clicked, this, &Giocate::Aggiungi);
    connect(modifica, &QPushButton::clicked, this, &Giocate::Modifica);
    connect(elimina, &QPushButton::clicked, this, &Giocate::Elimina);
    connect(eliminaTutte, &QPushButton::clicked, this, &Giocate::EliminaTutte);
    // Pressing Enter in the numbers box does the same as the Aggiungi button.
    connect(numeri_, &QLineEdit::returnPressed, this, &Giocate::Aggiungi);

    auto* rigaInizio = new QHBoxLayout;
    rigaInizio->setSpacing(6);
    rigaInizio->addWidget(durata_);
    rigaInizio->addStretch(1);
    rigaInizio->addWidget(aggiungi);
    rigaInizio->addWidget(modifica);
    rigaInizio->addWidget(elimina);
    rigaInizio->addWidget(eliminaTutte);
    griglia->addWidget(platform::Etichetta("Dal giorno", "Titolo"), 2, 0);
    griglia->addLayout(rigaInizio, 2, 1);
    griglia->setColumnStretch(1, 1);
    return riquadro;
}

QWidget* Giocate::CreaElenco() {
    auto* riquadro = platform::Riquadro();
    auto* colonna = platform::ColonnaDelRiquadro(*riquadro);

    auto* apri = PulsanteTesto("CmdApri", "Apri file…", "Legge le giocate da un file di giocate");
    auto* salva =
        PulsanteTesto("CmdSalva", "Salva file…",
                      "Scrive le giocate in un file: numeri, ruote, puntate, giorno di inizio, colpi e "
                      "fino alla vincita");
    auto* premi = PulsanteTesto("CmdPremi", "Premi…", "La tabella dei premi e la ritenuta");
    auto* verifica =
        PulsanteTesto("CmdVerifica", "Verifica", "Controlla le giocate sulle estrazioni dell'archivio");
    verifica->setProperty("class", "Principale");
    connect(apri, &QPushButton::clicked, this, &Giocate::ApriFile);
    connect(salva, &QPushButton::clicked, this, &Giocate::SalvaFile);
    connect(premi, &QPushButton::clicked, this, &Giocate::ApriPremi);
    connect(verifica, &QPushButton::clicked, this, &Giocate::Verifica);

    auto* titolo = new QHBoxLayout;
    titolo->addWidget(platform::Etichetta("Giocate", "Titolo"));
    titolo->addStretch(1);
    titolo->addWidget(apri);
    titolo->addWidget(salva);
    titolo->addWidget(premi);
    titolo->addSpacing(12);
    titolo->addWidget(verifica);
    colonna->addLayout(titolo);

    fgGiocate_ = new platform::Griglia;
    fgGiocate_->setObjectName("FgGiocate");
    fgGiocate_->setFormato(
        "N°|Numeri|Ruote|Estratto|Ambo|Terno|Quaterna|Cinquina|Determinato|Pos.|Ambetto|Dal giorno|Colpi|"
        "Fino alla vincita");
    // One row is the header alone; ScriviGiocate adds one row for each bet.
    fgGiocate_->setRighe(1);
    for (int c = 0; c < fgGiocate_->colonne(); ++c) {
        // Only the numbers column is aligned left; every other column is centred.
        fgGiocate_->setAllineamentoColonna(c, c == ColonnaNumeri ? Qt::AlignLeft | Qt::AlignVCenter
                                                                 : Qt::AlignCenter);
    }
    fgGiocate_->setToolTip("Clic su una giocata: la riporta nel modulo per modificarla o eliminarla");
    fgGiocate_->adattaColonne();
    // A click on the header row (row 0) is ignored; row r is copied back from giocate_[r-1].
    connect(fgGiocate_, &platform::Griglia::cliccata, this, [this](int riga, int) {
        if (riga >= 1) {
            MostraNelModulo(riga - 1);
        }
    });
    colonna->addWidget(fgGiocate_, 1);
    return riquadro;
}

QWidget* Giocate::CreaVincite() {
    auto* riquadro = platform::Riquadro();
    auto* colonna = platform::ColonnaDelRiquadro(*riquadro);

    riepilogo_ = platform::Etichetta({}, "Didascalia", "LblRiepilogo");
    riepilogo_->setWordWrap(true);
    auto* copia = platform::PulsanteFigura("CmdCopia", platform::Figura::Copia, "Copia vincite e totali");
    auto* stampa = platform::PulsanteFigura("CmdStampa", platform::Figura::Stampa, "Stampa le vincite");
    auto* aiuto = platform::PulsanteFigura("CmdGuida", platform::Figura::Aiuto, "Guida");
    connect(copia, &QToolButton::clicked, this, &Giocate::CopiaTabella);
    connect(stampa, &QToolButton::clicked, this, &Giocate::Stampa);
    connect(aiuto, &QToolButton::clicked, this, [this] { guida_.apri(ArgomentoGuida); });

    auto* titolo = new QHBoxLayout;
    titolo->addWidget(platform::Etichetta("Vincite", "Titolo"));
    titolo->addSpacing(8);
    titolo->addWidget(riepilogo_, 1);
    titolo->addWidget(copia);
    titolo->addWidget(stampa);
    titolo->addWidget(aiuto);
    colonna->addLayout(titolo);

    fgVincite_ = new platform::Griglia;
    fgVincite_->setObjectName("FgVincite");
    QStringList colonne;
    for (const std::string& c : IntestazioneVincite()) {
        colonne << Testo(c);
    }
    fgVincite_->setFormato(colonne.join('|'));
    fgVincite_->setRighe(1);
    for (int c = 0; c < fgVincite_->colonne(); ++c) {
        // The columns from index 6 on are aligned right; the earlier ones are centred.
        fgVincite_->setAllineamentoColonna(c, c >= 6 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    }
    fgVincite_->adattaColonne();
    colonna->addWidget(fgVincite_, 1);

    const auto valore = [](const char* nome) {
        auto* l = platform::Etichetta({}, "Valore", nome);
        l->setMinimumWidth(110);
        return l;
    };
    spesa_ = valore("LblSpesa");
    lordo_ = valore("LblLordo");
    netto_ = valore("LblNetto");
    saldo_ = valore("LblSaldo");
    auto* totali = new QHBoxLayout;
    totali->setSpacing(6);
    // Each caption is placed before its value label, in the order Spesa, Vinto lordo, Vinto netto,
    // Saldo.
    const std::pair<const char*, QLabel*> voci[] = {
        {"Spesa", spesa_}, {"Vinto lordo", lordo_}, {"Vinto netto", netto_}, {"Saldo", saldo_}};
    for (const auto& [nome, etichetta] : voci) {
        totali->addWidget(platform::Etichetta(nome, "Titolo"));
        totali->addWidget(etichetta);
        totali->addSpacing(14);
    }
    totali->addStretch(1);
    colonna->addLayout(totali);
    atteso_ = platform::Etichetta({}, "Didascalia", "LblAtteso");
    atteso_->setWordWrap(true);
    colonna->addWidget(atteso_);
    return riquadro;
}

// Reads the boxes in order and stops at the first ErroreGiocata, which it shows before returning
// nullopt. A stake on the estratto determinato takes the combo's position; with no such stake the
// position is 0 and the combo is ignored. The start day, the number of draws and the until-win
// flag come last from durata_->Con, which can also give no result.
std::optional<GiocataRegistrata> Giocate::LeggiModulo() {
    GiocataRegistrata g;
    try {
        g.giocata.Numeri = LeggiNumeriGiocata(numeri_->text().toStdString());
        // The wheels come from the selector, not from text, so LeggiRuoteGiocata is not used;
        // ControllaGiocata still refuses a bet with no wheel.
        g.giocata.Ruote = session::RuoteScelte(*fgR_);
        for (int k = 1; k <= NumeroSorti; ++k) {
            g.giocata.Puntate[static_cast<std::size_t>(k - 1)] =
                LeggiPuntata(puntate_[static_cast<std::size_t>(k - 1)]->text().toStdString(), k);
        }
        g.giocata.Determinato = LeggiPuntata(determinato_->text().toStdString(), SorteDeterminato);
        g.giocata.Posizione = g.giocata.Determinato > 0 ? posizione_->currentIndex() + 1 : 0;
        g.giocata.Ambetto = LeggiPuntata(ambetto_->text().toStdString(), SorteAmbetto);
        ControllaGiocata(g.giocata);
    } catch (const ErroreGiocata& e) {
        dialoghi_.messaggio(Frase(e.what()), "Giocata", platform::Icona::Esclamazione);
        return std::nullopt;
    }
    return durata_->Con(g.giocata, dialoghi_, "Giocata");
}

// An index outside the list does nothing.
void Giocate::MostraNelModulo(int indice) {
    if (indice < 0 || indice >= static_cast<int>(giocate_.size())) {
        return;
    }
    const GiocataRegistrata& g = giocate_[static_cast<std::size_t>(indice)];
    numeri_->setText(Testo(TestoNumeri(g.giocata.Numeri)));
    session::ScegliRuote(*fgR_, g.giocata.Ruote);
    for (std::size_t k = 0; k < puntate_.size(); ++k) {
        puntate_[k]->setText(TestoCasellaPuntata(g.giocata.Puntate[k]));
    }
    determinato_->setText(TestoCasellaPuntata(g.giocata.Determinato));
    // A bet with no position (0) shows the first choice: max(0, 1) - 1 gives index 0, and position
    // 3 gives index 2.
    posizione_->setCurrentIndex(std::max(g.giocata.Posizione, 1) - 1);
    ambetto_->setText(TestoCasellaPuntata(g.giocata.Ambetto));
    durata_->Mostra(g);
}

int Giocate::Selezionata() const {
    const int riga = fgGiocate_->rigaCorrente();
    // Changes the grid row into a list index: row 1 gives 0; the header row or a row past the list
    // gives -1.
    return riga >= 1 && riga <= static_cast<int>(giocate_.size()) ? riga - 1 : -1;
}

// Every change to the list goes through here. It refuses when the database could not be read or
// when the list would pass MassimoGiocate. It writes to the database first and replaces giocate_
// only after the write succeeds, so a failure leaves both the screen and the database as they
// were. When results are on screen it runs the check again so that they match the new list.
bool Giocate::Registra(std::vector<GiocataRegistrata> nuove) {
    if (!illeggibili_.isEmpty()) {
        dialoghi_.messaggio(illeggibili_ + "\nL'elenco non si può cambiare: chiudere la finestra e riaprirla "
                                           "quando il database del programma è di nuovo leggibile.",
                            "Giocate", platform::Icona::Critica);
        return false;
    }
    if (nuove.size() > MassimoGiocate) {
        dialoghi_.messaggio(QString("L'elenco può tenere al massimo %1 giocate: queste sarebbero %2.")
                                .arg(Migliaia(MassimoGiocate), Migliaia(nuove.size())),
                            "Giocate", platform::Icona::Esclamazione);
        return false;
    }
    try {
        RegistraGiocate(applicazione_.programma(), nuove);
    } catch (const model::Errore& e) {
        dialoghi_.messaggio(QString::fromUtf8(e.what()), "Giocate", platform::Icona::Critica);
        return false;
    }
    giocate_ = std::move(nuove);
    ScriviGiocate();
    if (!totali_.empty()) {
        Verifica();
    }
    return true;
}

void Giocate::ScriviGiocate() {
    {
        // Kept in its own scope so that blocco has ended before adattaColonne measures the
        // columns.
        platform::Griglia::Aggiornamento blocco(*fgGiocate_);
        // Going down to the header first drops the old rows; the grid is then sized to one row for
        // each bet plus the header.
        fgGiocate_->setRighe(1);
        fgGiocate_->setRighe(static_cast<int>(giocate_.size()) + 1);
        for (std::size_t i = 0; i < giocate_.size(); ++i) {
            const GiocataRegistrata& g = giocate_[i];
            const int riga = static_cast<int>(i) + 1;
            fgGiocate_->setTesto(riga, 0, QString::number(riga));
            fgGiocate_->setTesto(riga, ColonnaNumeri, Testo(TestoNumeri(g.giocata.Numeri)));
            fgGiocate_->setTesto(riga, ColonnaNumeri + 1, Testo(TestoRuote(g.giocata.Ruote)));
            for (int k = 0; k < NumeroSorti; ++k) {
                fgGiocate_->setTesto(riga, ColonnaPrimaPuntata + k,
                                     TestoCasellaPuntata(g.giocata.Puntate[static_cast<std::size_t>(k)]));
            }
            fgGiocate_->setTesto(riga, ColonnaDeterminato, TestoCasellaPuntata(g.giocata.Determinato));
            // The position is shown only when the estratto determinato has a stake.
            fgGiocate_->setTesto(riga, ColonnaPosizione,
                                 g.giocata.Determinato > 0 ? QString::number(g.giocata.Posizione)
                                                           : QString());
            fgGiocate_->setTesto(riga, ColonnaAmbetto, TestoCasellaPuntata(g.giocata.Ambetto));
            fgGiocate_->setTesto(riga, ColonnaDal, Testo(g.Inizio));
            fgGiocate_->setTesto(riga, ColonnaColpi, QString::number(g.Colpi));
            fgGiocate_->setTesto(riga, ColonnaFino, g.FinoAllaVincita ? "sì" : "");
        }
    }
    fgGiocate_->adattaColonne();
}

void Giocate::Aggiungi() {
    const auto g = LeggiModulo();
    if (!g) {
        return;
    }
    auto nuove = giocate_;
    nuove.push_back(*g);
    if (Registra(std::move(nuove))) {
        // After the push the size equals the new bet's row: with 3 bets before, the new one is
        // index 3, which is row 4, and the size is now 4.
        fgGiocate_->setCellaCorrente(static_cast<int>(giocate_.size()), 0);
        fgGiocate_->mostraUltimaRiga();
    }
}

// Adds several bets at once and returns false when Registra refuses them; unlike Aggiungi it moves
// no cell, and it only scrolls to the end.
bool Giocate::AggiungiGiocate(const std::vector<GiocataRegistrata>& giocate) {
    auto nuove = giocate_;
    nuove.insert(nuove.end(), giocate.begin(), giocate.end());
    if (!Registra(std::move(nuove))) {
        return false;
    }
    fgGiocate_->mostraUltimaRiga();
    return true;
}

void Giocate::Modifica() {
    const int i = Selezionata();
    if (i < 0) {
        dialoghi_.messaggio("Scegliere nell'elenco la giocata da modificare.", "Modifica",
                            platform::Icona::Esclamazione);
        return;
    }
    const auto g = LeggiModulo();
    if (!g) {
        return;
    }
    auto nuove = giocate_;
    // The bet is replaced in place, so it stays on row i + 1, which is selected again.
    nuove[static_cast<std::size_t>(i)] = *g;
    if (Registra(std::move(nuove))) {
        fgGiocate_->setCellaCorrente(i + 1, 0);
    }
}

void Giocate::Elimina() {
    const int i = Selezionata();
    if (i < 0) {
        dialoghi_.messaggio("Scegliere nell'elenco la giocata da eliminare.", "Elimina",
                            platform::Icona::Esclamazione);
        return;
    }
    const Giocata& g = giocate_[static_cast<std::size_t>(i)].giocata;
    // The question counts bets from 1, like the N° column.
    if (!dialoghi_.domanda(QString("Eliminare la giocata %1 (%2 su %3)?")
                               .arg(i + 1)
                               .arg(Testo(TestoNumeri(g.Numeri)), Testo(TestoRuote(g.Ruote))),
                           "Elimina")) {
        return;
    }
    auto nuove = giocate_;
    nuove.erase(nuove.begin() + i);
    // The result is ignored, because Registra shows its own message when it refuses.
    Registra(std::move(nuove));
}

void Giocate::EliminaTutte() {
    // An empty list ends here without asking anything.
    if (giocate_.empty() ||
        !dialoghi_.domanda(
            QString("Eliminare tutte le %1 giocate dell'elenco?").arg(Migliaia(giocate_.size())),
            "Elimina tutte")) {
        return;
    }
    // Writes an empty list to the database through the same checks as every other change.
    Registra({});
}

void Giocate::ApriFile() {
    auto scelte = ChiediFileGiocate(dialoghi_);
    if (!scelte) {
        return;
    }
    std::vector<GiocataDelFile> lette = std::move(*scelte);
    // The 10eLotto bets of the file are checked in their own window.
    const auto dieci =
        std::erase_if(lette, [](const GiocataDelFile& g) { return g.DieciELotto.has_value(); });
    if (dieci > 0) {
        dialoghi_.messaggio(
            (dieci == 1 ? QString("Una giocata del file è")
                        : Migliaia(static_cast<std::int64_t>(dieci)) + " giocate del file sono") +
                " del 10eLotto: si verificano nella finestra 10eLotto e non sono aggiunte a questo elenco.",
            "Apri file", platform::Icona::Informazione);
        // If the file held only 10eLotto bets, nothing is left to add once the message is shown.
        if (lette.empty()) {
            return;
        }
    }
    // Bets whose line does not say from when, how long or until what they are played take the form's
    // choices, and the user is told which.
    const auto incomplete =
        std::count_if(lette.begin(), lette.end(), [](const auto& g) { return !g.Completa(); });
    QString modulo;
    if (incomplete > 0) {
        modulo =
            (incomplete == 1 ? QString("Una giocata del file non dice")
                             : Migliaia(incomplete) + " giocate del file non dicono") +
            " da quale giorno, per quanti colpi o se fino alla vincita: per questo valgono le scelte del "
            "modulo (" +
            durata_->Descrizione() + ").";
    }
    bool sostituisci = false;
    // The question is asked only when the list already has bets; into an empty list the file's
    // bets go straight in.
    const bool chiedi = !giocate_.empty();
    if (chiedi) {
        QString domanda =
            QString("Il file contiene %1 giocate. Aggiungerle a quelle dell'elenco o sostituire l'elenco?")
                .arg(Migliaia(lette.size()));
        if (!modulo.isEmpty()) {
            domanda += "\n\n" + modulo;
        }
        // The box adds its own "Annulla".
        const auto scelta = dialoghi_.scelta(domanda, "Apri file", {"Aggiungi", "Sostituisci"});
        if (!scelta) {
            return;
        }
        // Choice 1 is "Sostituisci"; choice 0 adds to the list.
        sostituisci = *scelta == 1;
    }
    // Replacing starts from an empty list; adding starts from a copy of the current one.
    std::vector<GiocataRegistrata> nuove = sostituisci ? std::vector<GiocataRegistrata>{} : giocate_;
    for (const GiocataDelFile& g : lette) {
        nuove.push_back(durata_->Completa(g));
    }
    // When a question was asked, the note on incomplete bets was already part of it; otherwise it
    // is shown only after the list has been stored.
    if (Registra(std::move(nuove)) && !chiedi && !modulo.isEmpty()) {
        dialoghi_.messaggio(modulo, "Apri file", platform::Icona::Informazione);
    }
}

void Giocate::SalvaFile() {
    if (giocate_.empty()) {
        dialoghi_.messaggio("L'elenco delle giocate è vuoto: non c'è niente da salvare.", "Salva file",
                            platform::Icona::Informazione);
        return;
    }
    const auto file = dialoghi_.salvaFile("Salva le giocate", QDir::homePath() + "/giocate.txt",
                                          "File di giocate (*.txt *.tsv);;Tutti i file (*)");
    if (!file) {
        return;
    }
    std::vector<GiocataDelFile> giocate;
    for (const GiocataRegistrata& g : giocate_) {
        // Bets from this list are never 10eLotto bets, so that field is left empty.
        giocate.push_back({g.giocata, g.Inizio, g.Colpi, g.FinoAllaVincita, std::nullopt});
    }
    try {
        ScriviFileGiocate(file->toStdString(), giocate,
                          storage::RegistroProvvisori(applicazione_.cartellaDati()));
    } catch (const model::Errore& e) {
        dialoghi_.messaggio(QString::fromUtf8(e.what()), "Salva file", platform::Icona::Critica);
    }
}

void Giocate::ApriPremi() {
    // The dialog has this window as its parent and is deleted when it closes; open() does not
    // block. A change to the prize table is applied by checking the bets again, but only when
    // results are on screen.
    auto* premi = new Premi(applicazione_, dialoghi_, this);
    premi->setAttribute(Qt::WA_DeleteOnClose);
    connect(premi, &QDialog::accepted, this, [this] {
        if (!totali_.empty()) {
            Verifica();
        }
    });
    premi->open();
}

void Giocate::SvuotaVincite(const QString& motivo) {
    // An empty totali_ marks that no result is shown; Registra, ApriPremi and Stampa test it.
    totali_.clear();
    fgVincite_->setRighe(1);
    riepilogo_->setText(motivo);
    for (QLabel* l : {spesa_, lordo_, netto_, saldo_, atteso_}) {
        l->clear();
    }
}

// Reads the prize table, gives each bet the first draw on or after its start day, and runs
// VerificaGiocate, which keeps at most VinciteTenute wins. If the table or the check fails, the
// old results are cleared as well as the message being shown.
void Giocate::Verifica() {
    if (giocate_.empty()) {
        SvuotaVincite("Nessuna giocata da verificare: scriverne una nel modulo e premere Aggiungi.");
        return;
    }
    TabellaPremi premi;
    try {
        premi = LeggiTabellaPremi(applicazione_.programma());
    } catch (const model::Errore& e) {
        SvuotaVincite(QString::fromUtf8(e.what()));
        dialoghi_.messaggio(QString::fromUtf8(e.what()), "Premi", platform::Icona::Critica);
        return;
    }
    const model::Archivio& archivio = applicazione_.archivio();
    std::vector<GiocataInGioco> inGioco;
    inGioco.reserve(giocate_.size());
    for (const GiocataRegistrata& g : giocate_) {
        inGioco.push_back({g.giocata, PrimaEstrazioneDal(archivio, g.Inizio), g.Colpi, g.FinoAllaVincita});
    }
    EsitoVerifica esito;
    try {
        esito = VerificaGiocate(archivio, inGioco, premi, VinciteTenute);
    } catch (const model::Errore& e) {
        SvuotaVincite(QString::fromUtf8(e.what()));
        dialoghi_.messaggio(QString::fromUtf8(e.what()), "Verifica", platform::Icona::Critica);
        return;
    }
    const std::size_t mostrate = esito.Vincite.size();
    {
        platform::Griglia::Aggiornamento blocco(*fgVincite_);
        fgVincite_->setRighe(1);
        fgVincite_->setRighe(static_cast<int>(mostrate) + 1);
        for (std::size_t i = 0; i < mostrate; ++i) {
            const Vincita& v = esito.Vincite[i];
            const int riga = static_cast<int>(i) + 1;
            const auto celle = TestoVincita(archivio, esito, v);
            for (std::size_t c = 0; c < celle.size(); ++c) {
                fgVincite_->setTesto(riga, static_cast<int>(c), Testo(celle[c]));
            }
            // The estratto determinato in the estratto's colour, the ambetto in the ambo's.
            const int colore = v.Sorte == SorteDeterminato ? 1 : v.Sorte == SorteAmbetto ? 2 : v.Sorte;
            fgVincite_->setSfondo(riga, 0, riga, fgVincite_->colonne() - 1,
                                  model::ColoriBase[static_cast<std::size_t>(colore)]);
            fgVincite_->setGrassetto(riga, ColonnaSorte, colore >= 2);
        }
    }
    fgVincite_->adattaColonne();
    // Set only after the grid is filled; from here on Registra and ApriPremi will run the check
    // again.
    totali_ = TestoTotali(esito);

    const QString ultima =
        Testo(archivio.DateEstrazioni[static_cast<std::size_t>(archivio.NumeroEstrazioni)]);
    // No draw was played by any bet, because all of them start after the last draw in the archive.
    if (esito.Giocate == 0) {
        riepilogo_->setText("Nessuna estrazione giocata: le giocate partono dopo l'ultima estrazione "
                            "dell'archivio (" +
                            ultima + ").");
    } else {
        const QString vincite = esito.NumeroVincite == 0   ? QString("Nessuna vincita")
                                : esito.NumeroVincite == 1 ? QString("1 vincita")
                                                           : Migliaia(esito.NumeroVincite) + " vincite";
        QString testo = vincite + QString(". Estrazioni giocate: %1 (ogni giocata conta le sue, al più fino "
                                          "all'ultima dell'archivio, del %2).")
                                      .arg(Migliaia(esito.Giocate), ultima);
        // When fewer wins are shown than were found, the grid holds only the first ones, while the
        // totals still count every win.
        if (static_cast<std::int64_t>(mostrate) < esito.NumeroVincite) {
            testo +=
                QString(" La tabella mostra le prime %1; i totali le contano tutte.").arg(Migliaia(mostrate));
        }
        riepilogo_->setText(testo);
    }
    spesa_->setText(Euro(esito.Spesa));
    lordo_->setText(Euro(esito.Lordo));
    netto_->setText(Euro(esito.Netto));
    saldo_->setText(Euro(esito.Saldo()));
    Segno(*saldo_, esito.Saldo());
    // Only with a positive spend, so the division has a non-zero divisor: a NettoAtteso of 620
    // cents on a Spesa of 1000 gives 62 %.
    if (esito.Spesa > 0) {
        atteso_->setText(
            QString("Per il solo caso, su queste puntate il Lotto restituisce in media %1 netti, il %2% "
                    "della spesa, qualunque numero si giochi.")
                .arg(Euro(esito.NettoAtteso))
                .arg(Decimale(
                    100.0 * static_cast<double>(esito.NettoAtteso) / static_cast<double>(esito.Spesa), 0)));
    } else {
        atteso_->clear();
    }
}

void Giocate::CopiaTabella() {
    // Copies the wins grid together with the totals text, which is empty when no check has been
    // run.
    CopiaConRiepilogo(*fgVincite_, totali_);
}

void Giocate::Stampa() {
    QString titolo = "Verifica delle giocate";
    // The totals go into the title only when a result is on screen.
    if (!totali_.empty()) {
        titolo +=
            " - Spesa " + spesa_->text() + ", vinto netto " + netto_->text() + ", saldo " + saldo_->text();
    }
    stampante_->stampa(*fgVincite_, titolo);
}

} // namespace play
