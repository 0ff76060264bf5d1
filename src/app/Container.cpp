#include "app/Container.h"

#include "app/MiniElenco.h"
#include "app/Stile.h"
#include "maintenance/GestioneArchivio.h"
#include "platform/Cornice.h"
#include "platform/Griglia.h"
#include "platform/Guida.h"
#include "play/Giocate.h"
#include "play/Metodi.h"
#include "play/Sistemi.h"
#include "search/ClassificaCombinazioni.h"
#include "search/RicercaNumeri.h"
#include "search/TrovaNumeriFrm.h"
#include "session/Applicazione.h"
#include "session/AvvisoArchivio.h"
#include "session/OsservatoreArchivio.h"
#include "tools/Ambate_10PiuRitardati.h"
#include "tools/Ambate_numeriCaldi.h"
#include "tools/Ambetti_Generazioni.h"
#include "tools/Gruppi.h"
#include "tools/Quadrature.h"
#include "tools/Spie.h"
#include "tools/TabelloneTutte.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace app {

namespace {

// A flat tile with a short symbol: the picture of a tool button.
QIcon IconaStrumento(const QString& simbolo, const QColor& colore) {
    QPixmap immagine(64, 64);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tessera;
    tessera.addRoundedRect(QRectF(4, 4, 56, 56), 12, 12);
    p.fillPath(tessera, colore);
    p.setPen(Qt::white);
    QFont carattere = p.font();
    carattere.setBold(true);
    carattere.setPixelSize(simbolo.size() > 2 ? 18 : 26);
    p.setFont(carattere);
    p.drawText(QRectF(4, 4, 56, 56), Qt::AlignCenter, simbolo);
    return QIcon(immagine);
}

QLabel* Valore(const char* nome, const char* suggerimento) {
    auto* etichetta = new QLabel;
    etichetta->setObjectName(nome);
    etichetta->setToolTip(suggerimento);
    etichetta->setStyleSheet(stile::FoglioValore);
    return etichetta;
}

} // namespace

Container::Container(session::Applicazione& applicazione, platform::Dialoghi& dialoghi,
                     platform::Guida& guida, QWidget* genitore)
    : QMainWindow(genitore), applicazione_(applicazione), dialoghi_(dialoghi), guida_(guida) {
    setObjectName("Container");
    setWindowTitle(applicazione_.ArchivioDimostrativo() ? "Numerario - archivio dimostrativo (numeri casuali)"
                                                        : "Numerario");
    setStyleSheet(stile::FoglioFinestra);
    // The tool tips say what each picture button opens, also while a tool window has the focus.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    model::SettaValoriBase(applicazione_.filtri);
    avvisoArchivio_ = new session::AvvisoArchivio(this);
    // An archive written by another program is reloaded as after a write of the program's own.
    new session::OsservatoreArchivio(applicazione_, *avvisoArchivio_, dialoghi_, this);

    auto* barra = new QToolBar("Strumenti");
    barra->setObjectName("BarraStrumenti");
    barra->setMovable(false);
    barra->setIconSize(QSize(40, 40));
    addToolBar(Qt::TopToolBarArea, barra);

    struct Strumento {
        const char* nome;
        const char* suggerimento;
        const char* simbolo;
        QColor colore;
    };
    const Strumento strumenti[] = {
        {"Command3", "Ricerca numeri", "R", QColor("#3b73b9")},
        {"cMD_eSTRAZIONI", "Trova numeri", "T", QColor("#2e8b7a")},
        {"Cmd_Ritardi", "Ritardi dei numeri", "10", QColor("#c0504d")},
        {"Cmd_NumeriCaldi", "Presenze dei 90 numeri Numeri caldi", "90", QColor("#e07b39")},
        {"Cmd_TabAnalitico", "Grattacielo degli estratti (Tabellone analitico)", "TA", QColor("#7b5ea7")},
        {"Command7", "Quadrature", "Q", QColor("#4f81bd")},
        {"Command8", "Generazione ambetti", "A", QColor("#9bbb59")},
        {"Command2", "Mini elenco estrazioni", "ME", QColor("#4bacc6")},
        {"Command1", "Gestione archivio", "DB", QColor("#5a6678")},
    };
    for (const auto& s : strumenti) {
        auto* pulsante = Pulsante(s.nome, s.suggerimento, s.simbolo, s.colore);
        pulsante->setEnabled(false);
        barra->addWidget(pulsante);
    }
    auto* classifica =
        Pulsante("CmdClassifica", "Classifica ritardi di ambi e terni", "AT", QColor("#a0522d"));
    barra->addWidget(classifica);
    connect(classifica, &QToolButton::clicked, this, [this] {
        ApriStrumento("ClassificaCombinazioni", [this] {
            auto* finestra = new search::ClassificaCombinazioni(applicazione_, dialoghi_, guida_, this);
            connect(finestra, &search::ClassificaCombinazioni::apriRicerca, this, &Container::ApriRicerca);
            return finestra;
        });
    });
    auto* spie = Pulsante("CmdSpie", "Numeri spia", "SP", QColor("#2f7f9f"));
    barra->addWidget(spie);
    connect(spie, &QToolButton::clicked, this, [this] {
        ApriStrumento("Spie", [this] {
            auto* finestra = new tools::Spie(applicazione_, dialoghi_, guida_, this);
            connect(finestra, &tools::Spie::apriRicerca, this, &Container::ApriRicerca);
            return finestra;
        });
    });
    auto* gruppi = Pulsante("CmdGruppi", "Figure, cadenze e decine", "FCD", QColor("#8a6d3b"));
    barra->addWidget(gruppi);
    connect(gruppi, &QToolButton::clicked, this, [this] {
        ApriStrumento("Gruppi", [this] {
            auto* finestra = new tools::Gruppi(applicazione_, dialoghi_, guida_, this);
            connect(finestra, &tools::Gruppi::apriRicerca, this, &Container::ApriRicerca);
            return finestra;
        });
    });
    // The bets window, also where the columns of a system go when they are played.
    auto* giocate = Pulsante("CmdGiocate", "Verifica giocate", "€", QColor("#2f8f4e"));
    auto* sistemi = Pulsante("CmdSistemi", "Sistemi integrali e ridotti", "SI", QColor("#b5742a"));
    barra->addWidget(giocate);
    barra->addWidget(sistemi);
    const auto apriGiocate = [this] {
        return qobject_cast<play::Giocate*>(ApriStrumento("Giocate", [this] {
            return new play::Giocate(applicazione_, dialoghi_, guida_, nullptr, this);
        }));
    };
    connect(giocate, &QToolButton::clicked, this, apriGiocate);
    connect(sistemi, &QToolButton::clicked, this, [this, apriGiocate] {
        ApriStrumento("Sistemi", [this, apriGiocate] {
            auto* finestra = new play::Sistemi(dialoghi_, guida_, nullptr, this);
            connect(
                finestra, &play::Sistemi::gioca, this,
                [apriGiocate](const std::vector<play::Giocata>& g) { apriGiocate()->AggiungiGiocate(g); });
            return finestra;
        });
    });
    // Methods; a double click on a case opens the number search of its ambata up to the draw that closed it.
    auto* metodi = Pulsante("CmdMetodi", "Metodi e loro verifica", "M", QColor("#6b8e23"));
    barra->addWidget(metodi);
    connect(metodi, &QToolButton::clicked, this, [this] {
        ApriStrumento("Metodi", [this] {
            auto* finestra = new play::Metodi(applicazione_, dialoghi_, guida_, nullptr, this);
            connect(finestra, &play::Metodi::apriRicerca, this,
                    [this](int numero, const std::array<bool, model::NumeroRuote>& ruote, int fine) {
                        const model::Archivio& a = applicazione_.archivio();
                        search::ParametriRicerca p;
                        p.NumeriScelti[static_cast<std::size_t>(numero)] = true;
                        p.SorteMinima = 1;
                        p.RuoteSelezionate = ruote;
                        // The search's positions are places in the model archive.
                        p.PosizioneInizio = 1;
                        p.PosizioneFine = std::max(1, fine - a.InizioArchivioModello + 1);
                        Ricerca()->ImpostaEdElabora(p);
                    });
            return finestra;
        });
    });
    barra->addSeparator();
    auto* aiuto = Pulsante("CmDHelp", "Help in linea", "?", QColor("#7f8c9d"));
    auto* programmi = Pulsante("Command9", "Programmi disponibili", "i", QColor("#7f8c9d"));
    barra->addWidget(aiuto);
    barra->addWidget(programmi);
    connect(aiuto, &QToolButton::clicked, this, [this] { guida_.apri(260); });
    connect(programmi, &QToolButton::clicked, this, [this] { guida_.apri(360); });

    auto* miniElenco = findChild<QToolButton*>("Command2");
    miniElenco->setEnabled(true);
    connect(miniElenco, &QToolButton::clicked, this, [this] {
        ApriStrumento("Estrazioni_minielenco",
                      [this] { return new MiniElenco(applicazione_, dialoghi_, *avvisoArchivio_, this); });
    });
    auto* ricerca = findChild<QToolButton*>("Command3");
    ricerca->setEnabled(true);
    connect(ricerca, &QToolButton::clicked, this, &Container::Ricerca);
    auto* ritardi = findChild<QToolButton*>("Cmd_Ritardi");
    ritardi->setEnabled(true);
    connect(ritardi, &QToolButton::clicked, this, [this] {
        ApriStrumento("Ambate_10PiuRitardati", [this] {
            return new tools::Ambate_10PiuRitardati(applicazione_, dialoghi_, guida_, this);
        });
    });
    auto* caldi = findChild<QToolButton*>("Cmd_NumeriCaldi");
    caldi->setEnabled(true);
    connect(caldi, &QToolButton::clicked, this, [this] {
        ApriStrumento("Ambate_numeriCaldi", [this] {
            return new tools::Ambate_numeriCaldi(applicazione_, dialoghi_, guida_, this);
        });
    });

    auto* gestione = findChild<QToolButton*>("Command1");
    gestione->setEnabled(true);
    connect(gestione, &QToolButton::clicked, this, [this] {
        ApriStrumento("archivio", [this] {
            return new maintenance::GestioneArchivio(applicazione_, dialoghi_, guida_, *pb1_,
                                                     *avvisoArchivio_, this);
        });
    });
    // After a write the archive is a new one: the list and the summary show it.
    connect(avvisoArchivio_, &session::AvvisoArchivio::archivioSostituito, this, [this] {
        CaricaElenco();
        ImpostazioniArchivioModello();
    });
    const auto collega = [this](const char* pulsante, const char* finestra, std::function<QWidget*()> crea) {
        auto* b = findChild<QToolButton*>(pulsante);
        b->setEnabled(true);
        connect(b, &QToolButton::clicked, this, [this, finestra, crea] { ApriStrumento(finestra, crea); });
    };
    collega("cMD_eSTRAZIONI", "TrovaNumeriFrm",
            [this] { return new search::TrovaNumeriFrm(applicazione_, dialoghi_, guida_, this); });
    collega("Cmd_TabAnalitico", "TabelloneTutte",
            [this] { return new tools::TabelloneTutte(applicazione_, dialoghi_, guida_, nullptr, this); });
    collega("Command7", "Quadrature", [this] { return new tools::Quadrature(dialoghi_, guida_, this); });
    collega("Command8", "Ambetti_Generazioni",
            [this] { return new tools::Ambetti_Generazioni(guida_, this); });

    fgpa_ = new platform::Griglia;
    fgpa_->setObjectName("fgpa");
    fgpa_->setFormato("|Indice|Data|Prog. anno|Prog. mese");
    fgpa_->setColonneFisse(1);
    fgpa_->setLarghezzaColonna(0, 150);
    for (int c = 1; c <= 4; ++c) {
        fgpa_->setAllineamentoColonna(c, Qt::AlignCenter);
        fgpa_->setLarghezzaColonna(c, c == 2 ? 1800 : 1500);
    }
    fgpa_->setFixedWidth(10 + 3 * 100 + 120 + 34);
    fgpa_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* riepilogo = new QFrame;
    riepilogo->setObjectName("Riquadro");
    riepilogo->setStyleSheet(stile::FoglioRiquadro);
    auto* griglia = new QGridLayout(riepilogo);
    auto* titoloRiepilogo = new QLabel("Archivio modello");
    titoloRiepilogo->setStyleSheet("font-weight: 600; font-size: 11pt; color: #1f3b63;");
    griglia->addWidget(titoloRiepilogo, 0, 0, 1, 3);
    const char* intestazioni[] = {"Inizio", "Fine", "N° estr"};
    for (int i = 0; i < 3; ++i) {
        auto* etichetta = new QLabel(intestazioni[i]);
        etichetta->setObjectName(QString("Label4_%1").arg(i));
        griglia->addWidget(etichetta, i + 1, 0);
    }
    lblInizio_ = Valore("LblInizio", "Data inizio");
    lblInizioNE_ = Valore("Lbl_inizioNE", "Indice inizio");
    lblFine_ = Valore("LblFine", "Data fine");
    lblFineNE_ = Valore("Lbl_fineNE", "Indice fine");
    lblEv_ = Valore("Lbl_Ev", "Estrazioni archivio modello");
    griglia->addWidget(lblInizio_, 1, 1);
    griglia->addWidget(lblInizioNE_, 1, 2);
    griglia->addWidget(lblFine_, 2, 1);
    griglia->addWidget(lblFineNE_, 2, 2);
    griglia->addWidget(lblEv_, 3, 1);
    griglia->setColumnStretch(1, 1);

    auto* laterale = new QVBoxLayout;
    if (applicazione_.ArchivioDimostrativo()) {
        auto* avviso =
            new QLabel("Archivio dimostrativo: i numeri sono casuali, non sono le estrazioni vere.");
        avviso->setObjectName("AvvisoDimostrativo");
        avviso->setWordWrap(true);
        avviso->setStyleSheet(stile::FoglioAvvisoDemo);
        laterale->addWidget(avviso);
    }
    laterale->addWidget(riepilogo);
    laterale->addStretch(1);

    pb1_ = new QProgressBar;
    pb1_->setObjectName("Pb1");
    pb1_->setTextVisible(false);
    pb1_->setValue(0);
    auto* fine = new QPushButton("FINE");
    fine->setObjectName("Command45");
    connect(fine, &QPushButton::clicked, qApp, [] {
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    laterale->addWidget(pb1_);
    auto* rigaFine = new QHBoxLayout;
    rigaFine->addStretch(1);
    rigaFine->addWidget(fine);
    laterale->addLayout(rigaFine);

    auto* centro = new QWidget;
    auto* layout = new QHBoxLayout(centro);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    auto* elenco = new QVBoxLayout;
    auto* titoloElenco = new QLabel("Estrazioni in archivio");
    titoloElenco->setStyleSheet("font-weight: 600; font-size: 11pt; color: #1f3b63;");
    elenco->addWidget(titoloElenco);
    elenco->addWidget(fgpa_, 1);
    layout->addLayout(elenco, 0);
    layout->addLayout(laterale, 1);
    setCentralWidget(centro);
    platform::DimensionaPerLoSchermo(*this, QSize(900, 600));

    CaricaElenco();
    ImpostazioniArchivioModello();
}

QToolButton* Container::Pulsante(const QString& nome, const QString& suggerimento, const QString& simbolo,
                                 const QColor& colore) {
    auto* pulsante = new QToolButton;
    pulsante->setObjectName(nome);
    pulsante->setToolTip(suggerimento);
    pulsante->setIcon(IconaStrumento(simbolo, colore));
    pulsante->setAutoRaise(true);
    return pulsante;
}

void Container::CaricaElenco() {
    const model::Archivio& a = applicazione_.archivio();
    {
        platform::Griglia::Aggiornamento blocco(*fgpa_);
        fgpa_->setRighe(1);
        fgpa_->setRighe(a.NumeroEstrazioni + 1);
        for (int d = 1; d <= a.NumeroEstrazioni; ++d) {
            fgpa_->setTesto(d, 1, QString::number(d));
            fgpa_->setTesto(d, 2, QString::fromStdString(a.DateEstrazioni[d]));
            fgpa_->setTesto(d, 3, QString::number(a.ProgressivoAnno[d]));
            fgpa_->setTesto(d, 4, QString::number(a.ProgressivoMese[d]));
        }
    }
    fgpa_->setRigaInCima(fgpa_->righe() - 1);
}

void Container::ImpostazioniArchivioModello() {
    const model::Archivio& a = applicazione_.archivio();
    const int primo = a.ElencoModello[1];
    const int ultimo = a.ElencoModello[static_cast<std::size_t>(a.NumeroEstrazioniModello)];
    lblInizio_->setText(QString::fromStdString(a.DateEstrazioni[primo]));
    lblInizioNE_->setText(QString::number(primo));
    lblFine_->setText(QString::fromStdString(a.DateEstrazioni[ultimo]));
    lblFineNE_->setText(QString::number(ultimo));
    lblEv_->setText(QString::number(lblFineNE_->text().toInt() - lblInizioNE_->text().toInt() + 1));
}

search::RicercaNumeri* Container::Ricerca() {
    return qobject_cast<search::RicercaNumeri*>(ApriStrumento("RicercaNumeri", [this] {
        return new search::RicercaNumeri(applicazione_, dialoghi_, *pb1_, this);
    }));
}

void Container::ApriRicerca(const search::ParametriRicerca& p) {
    Ricerca()->ImpostaEdElaboraTutte(p);
}

QWidget* Container::ApriStrumento(const QString& nome, const std::function<QWidget*()>& crea) {
    QPointer<QWidget>& finestra = strumenti_[nome];
    if (!finestra) {
        finestra = crea();
        finestra->setWindowFlag(Qt::Window, true);
        finestra->setAttribute(Qt::WA_DeleteOnClose, true);
    }
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
    return finestra;
}

} // namespace app
