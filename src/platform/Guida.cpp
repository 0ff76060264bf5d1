/*
 * Builds the help window: a toolbar, a search column and a page browser, all reading HTML pages
 * from the compiled-in resource folder. A page is reached by name: Mostra sets the browser's
 * source, and the sourceChanged handler then updates pagina_, argomento_, the window title, the
 * current row of the list and the highlights. Browser::loadResource sends every qrc page through
 * TestoPagina, so the version placeholders are filled in on every page shown. The search index
 * indice_ is built from Pagine() on the first search, and each change of the search box rebuilds
 * the result list and marks the words again.
 */
#include "platform/Guida.h"

#include "Versione.h"
#include "platform/Cornice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

// Resources of a static library must be registered by hand.
static void RegistraPagineGuida() {
    // Every static entry point calls this as well as the constructor, since they can run before
    // any Guida exists.
    Q_INIT_RESOURCE(guida);
}

namespace platform {

namespace {

// Resource prefix of the pages: each page is the file <nome>.html here, and "qrc" plus this prefix
// forms its URL.
const QString Cartella = QStringLiteral(":/guida/");
// The contents page: first in Pagine, opened by the Sommario button, and the fallback of
// apriPagina for unknown names.
const QString Sommario = QStringLiteral("indice");

// Shown with setHtml by apri for a topic without a page; %1 becomes the topic number, and since it
// has no source the handler of sourceChanged does not run for it.
const char* PaginaMancante = R"(<html><body>
<h2>Pagina della guida non disponibile</h2>
<p>Per l'argomento numero %1 non è ancora disponibile una pagina della guida.</p>
<p>Tutte le pagine sono elencate nel <a href="qrc:/guida/indice.html">Sommario</a>; la pagina
<a href="qrc:/guida/360.html">Programmi disponibili</a> descrive in breve tutti gli strumenti del
programma.</p>
</body></html>)";

// completeBaseName drops only the last suffix: "qrc:/guida/490.html" has path "/guida/490.html"
// and gives "490".
QString NomePagina(const QUrl& indirizzo) {
    return QFileInfo(indirizzo.path()).completeBaseName();
}

// The inverse of NomePagina: "490" gives "qrc:/guida/490.html".
QUrl Indirizzo(const QString& nome) {
    return QUrl(QStringLiteral("qrc") + Cartella + nome + QStringLiteral(".html"));
}

// Lower case, without accents: "Perché" and "perche" are the same word to the search.
QString Semplifica(const QString& testo) {
    QString risultato;
    // Decomposition splits "é" into "e" plus a combining accent, a non-spacing mark the loop
    // drops; case folding then gives "perche".
    const QString scomposto = testo.normalized(QString::NormalizationForm_D);
    risultato.reserve(scomposto.size());
    for (const QChar c : scomposto) {
        if (c.category() != QChar::Mark_NonSpacing) {
            risultato += c;
        }
    }
    return risultato.toCaseFolded();
}

QStringList Parole(const QString& testo) {
    // Splits on runs of whitespace and drops empty pieces, so a box holding only spaces gives an
    // empty list, which every caller treats as no search.
    return Semplifica(testo).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// A pattern that finds a simplified word in the page as written, accented vowels included.
QRegularExpression Modello(const QString& parola) {
    // Keys are lower case only, since the word comes from Semplifica; the case-insensitive option
    // covers capitals. "perche" becomes p[eèéê]rch[eèéê], which matches "Perché".
    static const QHash<QChar, QString> vocali = {
        {'a', "[aàáâ]"}, {'e', "[eèéê]"}, {'i', "[iìíî]"}, {'o', "[oòóô]"}, {'u', "[uùúû]"}};
    QString modello;
    for (const QChar c : parola) {
        // Characters other than the five vowels are escaped so they match literally.
        modello += vocali.value(c, QRegularExpression::escape(QString(c)));
    }
    return QRegularExpression(modello, QRegularExpression::CaseInsensitiveOption);
}

// The page as the viewer shows it: its HTML with the version filled in.
class Browser : public QTextBrowser {
public:
    explicit Browser(QWidget* genitore) : QTextBrowser(genitore) { setViewportMargins(18, 12, 12, 12); }

    QVariant loadResource(int tipo, const QUrl& nome) override {
        // Only HTML from qrc goes through TestoPagina; images, other schemes and names with no
        // page (empty text) fall back to the default loading.
        if (tipo == QTextDocument::HtmlResource && nome.scheme() == QStringLiteral("qrc")) {
            const QString testo = Guida::TestoPagina(NomePagina(nome));
            if (!testo.isEmpty()) {
                return testo;
            }
        }
        return QTextBrowser::loadResource(tipo, nome);
    }
};

// The object name lets the button be found by name; the icon comes from the parent's style.
QToolButton* Pulsante(const char* nome, const QString& testo, QStyle::StandardPixmap icona,
                      const QString& suggerimento, QWidget* genitore) {
    auto* p = new QToolButton(genitore);
    p->setObjectName(nome);
    p->setText(testo);
    p->setIcon(genitore->style()->standardIcon(icona));
    p->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    p->setToolTip(suggerimento);
    p->setAutoRaise(true);
    return p;
}

} // namespace

Guida::Guida(QWidget* genitore) : QWidget(genitore) {
    RegistraPagineGuida();
    setObjectName(QStringLiteral("Guida"));
    setWindowTitle(QStringLiteral("Guida di Numerario"));
    // Makes the widget a top-level window of its own even when it has a parent.
    setWindowFlag(Qt::Window);
    DimensionaPerLoSchermo(*this, QSize(940, 640));

    indietro_ = Pulsante("Indietro", QStringLiteral("Indietro"), QStyle::SP_ArrowBack,
                         QStringLiteral("Torna alla pagina precedente"), this);
    avanti_ = Pulsante("Avanti", QStringLiteral("Avanti"), QStyle::SP_ArrowForward,
                       QStringLiteral("Va alla pagina successiva"), this);
    auto* sommario = Pulsante("Sommario", QStringLiteral("Sommario"), QStyle::SP_FileDialogContentsView,
                              QStringLiteral("Elenco di tutte le pagine della guida"), this);
    // Both stay disabled until the browser reports history through backwardAvailable and
    // forwardAvailable.
    indietro_->setEnabled(false);
    avanti_->setEnabled(false);

    cerca_ = new QLineEdit(this);
    cerca_->setObjectName(QStringLiteral("Cerca"));
    cerca_->setPlaceholderText(QStringLiteral("Cerca nella guida"));
    cerca_->setClearButtonEnabled(true);
    cerca_->setToolTip(QStringLiteral("Le pagine che contengono tutte le parole scritte"));
    esito_ = new QLabel(this);
    esito_->setObjectName(QStringLiteral("EsitoRicerca"));
    esito_->setWordWrap(true);
    risultati_ = new QListWidget(this);
    risultati_->setObjectName(QStringLiteral("Risultati"));
    risultati_->setSpacing(1);

    browser_ = new Browser(this);
    browser_->setObjectName(QStringLiteral("Pagina"));
    // External links open in the system browser; qrc links are followed in place and go through
    // loadResource.
    browser_->setOpenExternalLinks(true);
    browser_->setOpenLinks(true);
    browser_->setFrameShape(QFrame::NoFrame);
    browser_->document()->setDefaultStyleSheet(QStringLiteral(
        "body { font-size: 11pt; } h1 { font-size: 16pt; color: #1d3f6e; } "
        "h2 { font-size: 13pt; color: #1d3f6e; } h3 { font-size: 11pt; color: #1d3f6e; } "
        "a { color: #1d5fa8; } dt { font-weight: bold; color: #1d3f6e; } dd { margin-bottom: 6px; }"));

    auto* barra = new QHBoxLayout;
    barra->setContentsMargins(6, 4, 6, 4);
    barra->addWidget(indietro_);
    barra->addWidget(avanti_);
    barra->addWidget(sommario);
    barra->addStretch();

    auto* laterale = new QWidget(this);
    auto* colonna = new QVBoxLayout(laterale);
    colonna->setContentsMargins(6, 0, 0, 6);
    colonna->addWidget(cerca_);
    colonna->addWidget(esito_);
    colonna->addWidget(risultati_, 1);

    auto* divisione = new QSplitter(Qt::Horizontal, this);
    divisione->addWidget(laterale);
    divisione->addWidget(browser_);
    divisione->setStretchFactor(1, 1);
    // 250 plus 690 matches the 940 width asked for above; the stretch factor gives extra width to
    // the page.
    divisione->setSizes({250, 690});
    divisione->setChildrenCollapsible(false);

    auto* principale = new QVBoxLayout(this);
    principale->setContentsMargins(0, 0, 0, 0);
    principale->setSpacing(0);
    principale->addLayout(barra);
    principale->addWidget(divisione, 1);

    connect(indietro_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(avanti_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, indietro_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, avanti_, &QToolButton::setEnabled);
    connect(sommario, &QToolButton::clicked, this, [this] { apriPagina(Sommario); });
    // Runs for each new source: the name gives the topic number when it is all digits, otherwise
    // 0, so "indice" and "glossario" give 0.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& indirizzo) {
        pagina_ = NomePagina(indirizzo);
        bool ok = false;
        const int numero = pagina_.toInt(&ok);
        argomento_ = ok ? numero : 0;
        // documentTitle is the <title> of the page just loaded.
        setWindowTitle(QStringLiteral("Guida di Numerario - ") + browser_->documentTitle());
        SegnaPaginaAperta();
        Evidenzia();
    });
    // Every keystroke filters the list again and marks the words again on the page shown.
    connect(cerca_, &QLineEdit::textChanged, this, [this] {
        AggiornaRisultati();
        Evidenzia();
    });
    connect(cerca_, &QLineEdit::returnPressed, this, &Guida::Primo);
    // Each list item keeps its page name in Qt::UserRole, set by AggiornaRisultati.
    const auto scelta = [this](QListWidgetItem* voce) {
        if (voce != nullptr) {
            Mostra(voce->data(Qt::UserRole).toString());
        }
    };
    connect(risultati_, &QListWidget::itemClicked, this, scelta);
    connect(risultati_, &QListWidget::itemActivated, this, scelta);
    // The box is still empty here, so the list starts with every page.
    AggiornaRisultati();
}

bool Guida::esisteArgomento(int argomento) {
    RegistraPagineGuida();
    // Topic 490 exists when ":/guida/490.html" is in the resources.
    return QFile::exists(Cartella + QString::number(argomento) + QStringLiteral(".html"));
}

QString Guida::TestoPagina(const QString& nome) {
    RegistraPagineGuida();
    QFile file(Cartella + nome + QStringLiteral(".html"));
    // An empty name or a missing file gives an empty string, which loadResource and apriPagina
    // read as no such page.
    if (nome.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The file is read as UTF-8 and each placeholder is replaced wherever it occurs.
    return QString::fromUtf8(file.readAll())
        .replace(QStringLiteral("{{versione}}"), QStringLiteral(NUMERARIO_VERSIONE))
        .replace(QStringLiteral("{{versione-qt}}"), QString::fromLatin1(qVersion()));
}

std::vector<Guida::Voce> Guida::Pagine() {
    RegistraPagineGuida();
    QStringList ordine;
    // The entries of the contents page's lists, in their order.
    static const QRegularExpression collegamento(QStringLiteral("<li>\\s*<a href=\"([^\":#/]+)\\.html"));
    for (auto it = collegamento.globalMatch(TestoPagina(Sommario)); it.hasNext();) {
        ordine << it.next().captured(1);
    }
    // Order built as contents page, its links, then every file by name; removeDuplicates keeps
    // first places. Links 360 and 490 with files 360, 490, glossario and indice give indice, 360,
    // 490, glossario.
    ordine.prepend(Sommario);
    QStringList tutte = QDir(Cartella).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (QString& nome : tutte) {
        // Removes ".html", five characters.
        nome.chop(5);
    }
    ordine.append(tutte);
    ordine.removeDuplicates();

    // Non-greedy and across lines, so the first title is taken whole; a page without a title gets
    // an empty one.
    static const QRegularExpression titolo(QStringLiteral("<title>(.*)</title>"),
                                           QRegularExpression::DotMatchesEverythingOption |
                                               QRegularExpression::InvertedGreedinessOption);
    std::vector<Voce> pagine;
    for (const QString& nome : ordine) {
        // Links in the contents page to names with no file are dropped here.
        if (tutte.contains(nome)) {
            pagine.push_back({nome, titolo.match(TestoPagina(nome)).captured(1).simplified()});
        }
    }
    return pagine;
}

void Guida::apri(int argomento) {
    if (esisteArgomento(argomento)) {
        Mostra(QString::number(argomento));
    } else {
        browser_->setHtml(QString::fromUtf8(PaginaMancante).arg(argomento));
        pagina_.clear();
        setWindowTitle(QStringLiteral("Guida di Numerario"));
    }
    // Set after Mostra as well, so a topic without a page still reports its number through
    // argomentoAperto.
    argomento_ = argomento;
    show();
    raise();
    activateWindow();
}

void Guida::apriPagina(const QString& nome) {
    bool numero = false;
    const int argomento = nome.toInt(&numero);
    // Numeric names go through apri, so a topic without a page gets the notice instead of the
    // contents.
    if (numero) {
        apri(argomento);
        return;
    }
    Mostra(TestoPagina(nome).isEmpty() ? Sommario : nome);
    show();
    raise();
    activateWindow();
}

void Guida::Mostra(const QString& nome) {
    // The same page already loaded is not loaded again; only the highlights are renewed. After the
    // notice pagina_ is empty, so any real name loads.
    if (nome == pagina_ && browser_->source().isValid()) {
        Evidenzia();
        return;
    }
    browser_->setSource(Indirizzo(nome));
}

QString Guida::testo() const {
    return browser_->toPlainText();
}

QStringList Guida::cerca(const QString& parole) {
    const QStringList cercate = Parole(parole);
    // Built once: for each page, its title and the plain text QTextDocument gets from its HTML,
    // simplified, in the order of Pagine.
    if (indice_.empty()) {
        for (const Voce& voce : Pagine()) {
            QTextDocument documento;
            documento.setHtml(TestoPagina(voce.nome));
            indice_.emplace_back(voce.nome, Semplifica(voce.titolo + '\n' + documento.toPlainText()));
        }
    }
    QStringList trovate;
    for (const auto& [nome, testo] : indice_) {
        // Substring match on the simplified text: "prog" finds "programma", and "Perché" finds
        // "perche".
        const bool tutte = std::all_of(cercate.begin(), cercate.end(),
                                       [&testo](const QString& parola) { return testo.contains(parola); });
        // all_of is true for no words, so an empty search is excluded here and returns no page.
        if (!cercate.isEmpty() && tutte) {
            trovate << nome;
        }
    }
    return trovate;
}

void Guida::AggiornaRisultati() {
    risultati_->clear();
    const std::vector<Voce> pagine = Pagine();
    const auto aggiungi = [this](const Voce& voce) {
        auto* riga = new QListWidgetItem(voce.titolo, risultati_);
        riga->setData(Qt::UserRole, voce.nome);
        riga->setToolTip(voce.titolo);
    };
    // With no words the list holds every page and the line above says so.
    if (Parole(cerca_->text()).isEmpty()) {
        esito_->setText(QStringLiteral("Tutte le pagine della guida:"));
        for (const Voce& voce : pagine) {
            aggiungi(voce);
        }
        // clear() lost the current row, so the page shown is marked again.
        SegnaPaginaAperta();
        return;
    }
    const QStringList trovate = cerca(cerca_->text());
    for (const Voce& voce : pagine) {
        if (trovate.contains(voce.nome)) {
            aggiungi(voce);
        }
    }
    SegnaPaginaAperta();
    // No page, one page, or the count: three pages give "3 pagine trovate:".
    esito_->setText(trovate.isEmpty()     ? QStringLiteral("Nessuna pagina contiene le parole cercate.")
                    : trovate.size() == 1 ? QStringLiteral("Una pagina trovata:")
                                          : QStringLiteral("%1 pagine trovate:").arg(trovate.size()));
}

// The page shown is the current entry of the list, when the list holds it.
void Guida::SegnaPaginaAperta() {
    // Cleared first, so a page not in the list leaves no row current.
    risultati_->setCurrentItem(nullptr);
    for (int i = 0; i < risultati_->count(); ++i) {
        if (risultati_->item(i)->data(Qt::UserRole).toString() == pagina_) {
            risultati_->setCurrentRow(i);
        }
    }
}

// Marks the searched words on the page shown and brings the first into view.
void Guida::Evidenzia() {
    QList<QTextEdit::ExtraSelection> segni;
    QTextCursor primo;
    // Each word is searched on its own; find with a cursor goes on after that cursor's selection,
    // so the loop visits each match once until a null cursor.
    for (const QString& parola : Parole(cerca_->text())) {
        const QRegularExpression modello = Modello(parola);
        for (QTextCursor c = browser_->document()->find(modello); !c.isNull();
             c = browser_->document()->find(modello, c)) {
            QTextEdit::ExtraSelection segno;
            segno.cursor = c;
            segno.format.setBackground(QColor(255, 226, 110));
            segni << segno;
            // primo keeps the earliest match over all words, since the words are searched one
            // after the other.
            if (primo.isNull() || c.position() < primo.position()) {
                primo = c;
            }
        }
    }
    // An empty list removes the marks of an earlier search.
    browser_->setExtraSelections(segni);
    if (!primo.isNull()) {
        QTextCursor inizio(primo);
        // The cursor is moved to the start of the match without a selection, so the word is not
        // selected.
        inizio.setPosition(primo.selectionStart());
        browser_->setTextCursor(inizio);
        // The first word found a little below the top of the page, with some text before it.
        QScrollBar* barra = browser_->verticalScrollBar();
        // cursorRect is in viewport pixels from its top: with a viewport 500 high and the match
        // 800 below its top, the value grows by 800 - 100, leaving the match 100 pixels down.
        barra->setValue(barra->value() + browser_->cursorRect().top() - browser_->viewport()->height() / 5);
    }
}

// Enter in the search box opens the first page found.
void Guida::Primo() {
    // Enter on an empty box does nothing, though the list then holds every page.
    if (risultati_->count() > 0 && !Parole(cerca_->text()).isEmpty()) {
        risultati_->setCurrentRow(0);
        Mostra(risultati_->item(0)->data(Qt::UserRole).toString());
    }
}

} // namespace platform
