/*
 * Shows a table of text cells held by a ModelloGriglia: the first rows, the fixed ones, are
 * painted by a custom horizontal header so they stay in sight, and every other row is a row of the
 * table view, shifted up by the number of fixed rows present; the public methods take grid rows,
 * counting the fixed rows first. Changes made inside an Aggiornamento are only stored; when the
 * model reports the batch over, ripristinaVista puts the stored column widths, row heights, hidden
 * rows, merged spans and current cell back on the view. Column merges are rebuilt lazily, through
 * a zero-delay timer or on demand. Copying, CSV export and paged printing read the model directly.
 */
#include "platform/Griglia.h"

#include "model/Testo.h"
#include "platform/Appunti.h"
#include "platform/Documenti.h"
#include "platform/ModelloGriglia.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

// Widths and heights come in and go out in twips: 1440 per inch over 96 pixels per inch gives 15,
// so 1500 twips is a 100-pixel column.
constexpr int TwipsPerPixel = 15;
// Lines around data cells and, darker, around fixed-row cells, so the header stands apart on
// screen and in print.
const QColor ColoreLinee(0xd5, 0xd9, 0xe0);
const QColor ColoreLineeIntestazione(0xb4, 0xba, 0xc4);

QColor ColoreQt(model::Colore c) {
    return QColor(c.r, c.g, c.b);
}

// The leading number of a text: blanks, an optional sign, digits and a decimal point or comma.
double ValoreNumerico(const QString& testo) {
    // Examples: "  -3,5 kg" reads -3.5; "12.3.4" stops at the second point and reads 12.3; ".5"
    // reads 0.5; "abc", "+" or "." have no digit and read 0.
    int i = 0;
    const int n = static_cast<int>(testo.size());
    while (i < n && testo[i].isSpace()) {
        ++i;
    }
    QString numero;
    if (i < n && (testo[i] == '-' || testo[i] == '+')) {
        numero += testo[i++];
    }
    bool cifre = false;
    bool decimale = false;
    for (; i < n; ++i) {
        const QChar c = testo[i];
        if (c.isDigit()) {
            numero += c;
            cifre = true;
        } else if ((c == '.' || c == ',') && !decimale) {
            numero += '.';
            decimale = true;
        } else {
            break;
        }
    }
    // A text with no digit counts as 0, so such cells sort together with zeros.
    return cifre ? numero.toDouble() : 0.0;
}

// Draws a cell: background, bar, text, and a frame around the current cell. A single selected cell is not
// painted, and cells selected together only tinted, so that the colours of the cells always show what they
// mean.
class DelegatoGriglia : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints from the model's roles alone and never calls the base paint, so the style's selection
    // highlight never shows; that is how a single selected cell keeps its colours.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const QRect r = o.rect;
        p->fillRect(r, i.data(Qt::BackgroundRole).value<QColor>());
        // The bar is inset 1 pixel at the sides and 3 above and below, and a fraction over 1 is
        // capped. Example: a 100-pixel cell leaves 98 pixels, and a bar of 0.25 is lround(24.5) =
        // 25 pixels wide.
        const float barra = i.data(ModelloGriglia::RuoloBarra).toFloat();
        if (barra > 0) {
            QRect b = r.adjusted(1, 3, -1, -3);
            b.setWidth(static_cast<int>(std::lround(b.width() * std::min(barra, 1.0F))));
            p->fillRect(b, i.data(ModelloGriglia::RuoloColoreBarra).value<QColor>());
        }
        const QString testo = i.data(Qt::DisplayRole).toString();
        if (!testo.isEmpty()) {
            // Any value in the font role means bold; the font itself is not read.
            const bool neretto = i.data(Qt::FontRole).isValid();
            QFont f = o.font;
            f.setBold(neretto);
            p->setFont(f);
            p->setPen(i.data(Qt::ForegroundRole).value<QColor>());
            const QRect spazio = r.adjusted(4, 0, -4, 0);
            const int allineamento = i.data(Qt::TextAlignmentRole).toInt();
            // Multi-line texts are drawn as they are; a single line wider than the space is cut
            // with an ellipsis. The cached width keeps the cost of eliding to the texts that
            // overflow.
            if (testo.contains('\n') || larghezza(f, neretto, testo) <= spazio.width()) {
                p->drawText(spazio, allineamento, testo);
            } else {
                p->drawText(spazio, allineamento,
                            QFontMetrics(f).elidedText(testo, Qt::ElideRight, spazio.width()));
            }
        }
        const auto* vista = qobject_cast<const QAbstractItemView*>(o.widget);
        // Cells selected together get a light tint over their own colours, which still show.
        const auto* griglia = qobject_cast<const Griglia*>(o.widget);
        // The tint is alpha 60 over the cell's own background, bar and text, and only when more
        // than one cell is selected.
        if (griglia != nullptr && griglia->selezioneMultipla() && (o.state & QStyle::State_Selected)) {
            QColor tinta = o.palette.color(QPalette::Highlight);
            tinta.setAlpha(60);
            p->fillRect(r, tinta);
        }
        // The current cell gets a 2-pixel frame inset by 1, so it stays inside the cell's
        // rectangle.
        if (vista != nullptr && vista->currentIndex() == i) {
            p->setPen(QPen(o.palette.color(QPalette::Highlight), 2));
            p->setBrush(Qt::NoBrush);
            p->drawRect(r.adjusted(1, 1, -1, -1));
        }
    }

private:
    // The width of a text, measured once per text and font: a grid repeats the same few texts in many
    // cells, and measuring (shaping) each cell at every repaint costs more than the painting itself.
    int larghezza(const QFont& f, bool neretto, const QString& testo) const {
        // Normal and bold texts keep separate caches; a change of font empties the cache it
        // belongs to.
        auto& misure = misure_[neretto ? 1 : 0];
        if (misure.font != f) {
            misure.font = f;
            misure.larghezze.clear();
        }
        auto trovata = misure.larghezze.constFind(testo);
        if (trovata == misure.larghezze.constEnd()) {
            // Beyond 4096 texts the cache starts over, which bounds its memory on grids of mostly
            // distinct texts.
            if (misure.larghezze.size() > 4096) {
                misure.larghezze.clear();
            }
            trovata = misure.larghezze.insert(testo, QFontMetrics(f).horizontalAdvance(testo));
        }
        return *trovata;
    }

    struct Misure {
        QFont font;
        QHash<QString, int> larghezze;
    };
    // Mutable because paint is const; index 0 is the normal font, 1 the bold one.
    mutable std::array<Misure, 2> misure_;
};

} // namespace

// The horizontal header draws the fixed rows, one under the other, so they stay in sight while the
// other rows scroll. A click tells the grid which fixed row was hit.
class IntestazioneGriglia : public QHeaderView {
public:
    explicit IntestazioneGriglia(Griglia& griglia)
        : QHeaderView(Qt::Horizontal, &griglia), griglia_(griglia) {
        // Clickable sections make the header emit sectionClicked and sectionDoubleClicked, which
        // the grid turns into cell clicks.
        setSectionsClickable(true);
        setHighlightSections(false);
        setDefaultAlignment(Qt::AlignCenter);
    }

    QSize sizeHint() const override {
        // The height is the sum of the visible fixed rows; with none, intestazioneCambiata hides
        // the header.
        return {QHeaderView::sizeHint().width(), griglia_.altezzaIntestazione()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The grid row under a height in the header.
    int rigaA(int y) const {
        const auto& m = *griglia_.modello_;
        // Example: visible fixed rows of 20 and 24 pixels give row 0 for y 0 to 19, row 1 for 20
        // to 43, and the last visible row for anything lower; with no visible fixed row the answer
        // is 0.
        int alto = 0;
        int ultima = 0;
        for (int r = 0; r < m.righeFissePresenti(); ++r) {
            if (m.riga(r).nascosta) {
                continue;
            }
            ultima = r;
            alto += griglia_.altezzaRigaFissa(r);
            if (y < alto) {
                return r;
            }
        }
        return ultima;
    }

    // The fixed row of the last press or double click, set before the base handler runs so the
    // grid's sectionClicked and sectionDoubleClicked handlers read the row of this press.
    int rigaPremuta = 0;

protected:
    // Draws every visible fixed row of one column, top to bottom, from the model: background, bar,
    // bottom line, right line and text. Hidden fixed rows take no space.
    void paintSection(QPainter* p, const QRect& rect, int colonna) const override {
        const auto& m = *griglia_.modello_;
        int y = rect.top();
        for (int r = 0; r < m.righeFissePresenti(); ++r) {
            if (m.riga(r).nascosta) {
                continue;
            }
            const QRect cella(rect.left(), y, rect.width(), griglia_.altezzaRigaFissa(r));
            y += cella.height();
            const auto& c = m.cella(r, colonna);
            p->fillRect(cella, ColoreQt(m.sfondo(r, colonna)));
            if (c.barra > 0) {
                QRect b = cella.adjusted(1, 3, -1, -3);
                b.setWidth(static_cast<int>(std::lround(b.width() * std::min(c.barra, 1.0F))));
                p->fillRect(b, ColoreQt(c.coloreBarra));
            }
            // A merged cell is drawn by each of its sections, each clipped to its own slice.
            const auto [prima, ultima] = griglia_.colonneUnite(r, colonna);
            // The text area spans the whole merge, from its first to its last section, while
            // painting is clipped to this section's cell, so each slice shows its part of one
            // centred text.
            QRect spazio = cella;
            if (prima != ultima) {
                spazio.setLeft(sectionViewportPosition(prima));
                spazio.setRight(sectionViewportPosition(ultima) + sectionSize(ultima) - 1);
            }
            p->setPen(ColoreLineeIntestazione);
            p->drawLine(cella.bottomLeft(), cella.bottomRight());
            // Only the last column of a merge draws a right edge, so a merged cell shows no inner
            // dividers.
            if (colonna == ultima) {
                p->drawLine(cella.topRight(), cella.bottomRight());
            }
            if (!c.testo.isEmpty()) {
                QFont f = font();
                f.setBold(c.grassetto);
                p->save();
                p->setClipRect(cella);
                p->setFont(f);
                p->setPen(ColoreQt(c.coloreTesto));
                // Merged texts are always centred; a single cell takes the model's alignment for
                // its row and column.
                p->drawText(spazio.adjusted(4, 0, -4, 0),
                            static_cast<int>(prima != ultima ? Qt::AlignCenter : m.allineamento(r, colonna)),
                            c.testo);
                p->restore();
            }
        }
    }

    void mousePressEvent(QMouseEvent* e) override {
        rigaPremuta = rigaA(e->position().toPoint().y());
        QHeaderView::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        rigaPremuta = rigaA(e->position().toPoint().y());
        QHeaderView::mouseDoubleClickEvent(e);
    }
    // A right click on the header offers copying the whole table only, never a selection.
    void contextMenuEvent(QContextMenuEvent* e) override { griglia_.mostraMenu(e->globalPos(), false); }

private:
    Griglia& griglia_;
};

// The grid owns the model; the header and the delegate are its children. Data rows get a fixed
// height of the font's line plus 8 pixels, which is also the height of fixed rows with none of
// their own.
Griglia::Griglia(QWidget* genitore) : QTableView(genitore), modello_(std::make_unique<ModelloGriglia>()) {
    intestazione_ = new IntestazioneGriglia(*this);
    setHorizontalHeader(intestazione_);
    setModel(modello_.get());
    setItemDelegate(new DelegatoGriglia(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 8);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: #d5d9e0; background: white; }"));

    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        // Signals carry grid rows: view row 0 is grid row righeFissePresenti().
        emit cliccata(i.row() + modello_->righeFissePresenti(), i.column());
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        emit doppioClic(i.row() + modello_->righeFissePresenti(), i.column());
    });
    connect(intestazione_, &QHeaderView::sectionClicked, this, [this](int colonna) {
        // A header click makes that fixed cell current by hand, since the selection model has no
        // index for it.
        rigaCorrente_ = intestazione_->rigaPremuta;
        colonnaCorrente_ = colonna;
        emit cliccata(intestazione_->rigaPremuta, colonna);
    });
    connect(intestazione_, &QHeaderView::sectionDoubleClicked, this,
            [this](int colonna) { emit doppioClic(intestazione_->rigaPremuta, colonna); });
    connect(intestazione_, &QHeaderView::sectionResized, this, [this](int colonna, int, int nuova) {
        // Only widths the user drags are kept: while code applies a width (ripristino_) or a batch
        // is open nothing is recorded. A kept width is put back by ripristinaVista after each
        // batch.
        if (!ripristino_ && colonna >= 0 && colonna < static_cast<int>(larghezze_.size()) &&
            !modello_->inAggiornamento()) {
            larghezze_[static_cast<std::size_t>(colonna)] = nuova;
        }
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Repaints when a selection becomes or stops being multiple, and on every change while it
        // is multiple, so the tint follows the selection.
        const bool multipla = selectionModel()->selectedIndexes().size() > 1;
        if (multipla != selezioneMultipla_ || multipla) {
            selezioneMultipla_ = multipla;
            viewport()->update();
        }
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        // An invalid index leaves the remembered cell as it was, so ripristinaVista can bring it
        // back.
        if (i.isValid()) {
            rigaCorrente_ = i.row() + modello_->righeFissePresenti();
            colonnaCorrente_ = i.column();
        }
    });
    // Hides the header at once while there are no fixed rows.
    intestazioneCambiata();
}

Griglia::~Griglia() {
    // The model member is destroyed before the QTableView base, so the view lets go of it here
    // first.
    setModel(nullptr);
}

void Griglia::inizia() {
    modello_->iniziaAggiornamento();
}

void Griglia::termina() {
    // View settings are applied once, when the model says the batch is over.
    if (modello_->terminaAggiornamento()) {
        ripristinaVista();
    }
}

// Opens a batch for the lifetime of the object; its destructor closes it, also on an early return.
Griglia::Aggiornamento::Aggiornamento(Griglia& griglia) : griglia_(griglia) {
    griglia_.inizia();
}
Griglia::Aggiornamento::~Aggiornamento() {
    griglia_.termina();
}

Griglia::Modifica::Modifica(Griglia& griglia) : griglia_(griglia) {
    griglia_.modello_->iniziaModifica();
}
Griglia::Modifica::~Modifica() {
    griglia_.modello_->terminaModifica();
    // The header is refreshed once, when the model reports no Modifica still open.
    if (!griglia_.modello_->inModifica()) {
        griglia_.intestazioneCambiata();
    }
}

void Griglia::ripristinaVista() {
    // ripristino_ keeps sectionResized from taking these widths for the user's. Rows then get the
    // heights stored for them (above 0) and their hidden state, shifted by the fixed rows: with 2
    // fixed rows grid row 5 is view row 3.
    ripristino_ = true;
    for (int c = 0; c < modello_->colonne(); ++c) {
        applicaLarghezza(c);
    }
    const int fisse = modello_->righeFissePresenti();
    for (int r = fisse; r < modello_->righe(); ++r) {
        const auto& riga = modello_->riga(r);
        if (riga.altezza > 0) {
            setRowHeight(r - fisse, riga.altezza);
        }
        if (riga.nascosta) {
            setRowHidden(r - fisse, true);
        }
    }
    ripristino_ = false;
    rifaiUnioni();
    intestazioneCambiata();
    // The remembered current cell, in grid rows, goes back as the view's current index without
    // touching the selection; a fixed row or a row past the end is skipped.
    const int corrente = rigaCorrente_ - fisse;
    if (corrente >= 0 && corrente < modello_->rowCount() && colonnaCorrente_ < modello_->colonne()) {
        selectionModel()->setCurrentIndex(modello_->index(corrente, colonnaCorrente_),
                                          QItemSelectionModel::NoUpdate);
    }
}

void Griglia::applicaLarghezza(int colonna) {
    // -1 means no width set, and the view keeps its own; a column the header does not have yet is
    // skipped.
    const int larghezza = larghezze_[static_cast<std::size_t>(colonna)];
    if (larghezza >= 0 && colonna < intestazione_->count()) {
        setColumnWidth(colonna, larghezza);
    }
}

int Griglia::altezzaRigaFissa(int riga) const {
    // 0 or no entry means the default data-row height.
    const int h =
        riga < static_cast<int>(altezzeFisse_.size()) ? altezzeFisse_[static_cast<std::size_t>(riga)] : 0;
    return h > 0 ? h : verticalHeader()->defaultSectionSize();
}

int Griglia::altezzaIntestazione() const {
    int h = 0;
    for (int r = 0; r < modello_->righeFissePresenti(); ++r) {
        if (!modello_->riga(r).nascosta) {
            h += altezzaRigaFissa(r);
        }
    }
    return h;
}

void Griglia::intestazioneCambiata() {
    // The header disappears when no fixed row is visible, and its new height is laid out and
    // repainted.
    intestazione_->setVisible(altezzaIntestazione() > 0);
    intestazione_->updateGeometry();
    updateGeometries();
    intestazione_->viewport()->update();
}

void Griglia::setRighe(int righe) {
    Aggiornamento a(*this);
    modello_->setRighe(righe);
}

void Griglia::setColonne(int colonne) {
    Aggiornamento a(*this);
    modello_->setColonne(colonne);
    // New columns start with no stored width (-1) and no merge; existing entries keep their
    // values.
    larghezze_.resize(static_cast<std::size_t>(modello_->colonne()), -1);
    unisci_.resize(static_cast<std::size_t>(modello_->colonne()), false);
}

int Griglia::righe() const {
    return modello_->righe();
}
int Griglia::colonne() const {
    return modello_->colonne();
}

void Griglia::setRigheFisse(int righe) {
    Aggiornamento a(*this);
    // Current cell in grid coordinates stays where it was.
    modello_->setRigheFisse(righe);
}

void Griglia::setColonneFisse(int colonne) {
    // Only repaints; nothing in the view's layout depends on this count.
    modello_->setColonneFisse(colonne);
    viewport()->update();
}

int Griglia::righeFisse() const {
    return modello_->righeFisse();
}
int Griglia::colonneFisse() const {
    return modello_->colonneFisse();
}

void Griglia::setFormato(const QString& formato) {
    // Example: "<Nome|^Data|>Importo" makes three columns whose row-0 texts are Nome, Data and
    // Importo, aligned left, centre and right.
    const QStringList parti = formato.split('|');
    Aggiornamento a(*this);
    setColonne(static_cast<int>(parti.size()));
    // Row 0 holds the captions, so at least one row must exist.
    if (righe() < 1) {
        setRighe(1);
    }
    for (int c = 0; c < static_cast<int>(parti.size()); ++c) {
        QString testo = parti[c];
        // A leading <, ^ or > aligns the column left, centre or right.
        if (!testo.isEmpty() && QStringLiteral("<^>").contains(testo[0])) {
            const QChar segno = testo[0];
            testo.remove(0, 1);
            setAllineamentoColonna(c, segno == '<'   ? (Qt::AlignLeft | Qt::AlignVCenter)
                                      : segno == '^' ? Qt::AlignCenter
                                                     : (Qt::AlignRight | Qt::AlignVCenter));
        }
        setTesto(0, c, testo);
    }
}

void Griglia::setTesto(int riga, int colonna, const QString& testo) {
    // A cell outside the grid is ignored without notice.
    if (!modello_->valida(riga, colonna)) {
        return;
    }
    modello_->cella(riga, colonna).testo = testo;
    modello_->cellaCambiata(riga, colonna);
    // A fixed-row text is painted by the header, refreshed now unless a batch will refresh it; a
    // text in a merged column may join or split spans, so a rebuild is scheduled.
    if (riga < modello_->righeFisse()) {
        if (!modello_->inAggiornamento() && !modello_->inModifica()) {
            intestazioneCambiata();
        }
    } else if (unisci_[static_cast<std::size_t>(colonna)]) {
        programmaUnioni();
    }
}

QString Griglia::testo(int riga, int colonna) const {
    return modello_->valida(riga, colonna) ? modello_->cella(riga, colonna).testo : QString();
}

double Griglia::valore(int riga, int colonna) const {
    return ValoreNumerico(testo(riga, colonna));
}

void Griglia::setSfondo(int riga, int colonna, model::Colore colore) {
    setSfondo(riga, colonna, riga, colonna, colore);
}

// Runs `cambia` on every valid cell of a range, then tells the view once.
template <typename F>
static void PerIntervallo(ModelloGriglia& m, int riga1, int colonna1, int riga2, int colonna2, F cambia) {
    // Corners may come in any order and outside the grid: (5, 3, 2, 1) on a 4-row grid covers rows
    // 2 to 3 and columns 1 to 3.
    const int r1 = std::max(0, std::min(riga1, riga2));
    const int r2 = std::min(m.righe() - 1, std::max(riga1, riga2));
    const int c1 = std::max(0, std::min(colonna1, colonna2));
    const int c2 = std::min(m.colonne() - 1, std::max(colonna1, colonna2));
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            cambia(m.cella(r, c));
        }
    }
    // No signal while a batch is open, nor when the range misses the grid entirely.
    if (m.inAggiornamento() || m.inModifica() || r1 > r2 || c1 > c2) {
        return;
    }
    const int fisse = m.righeFissePresenti();
    // The data part goes to the view in view rows, the fixed part as horizontal header data.
    if (r2 >= fisse) {
        emit m.dataChanged(m.index(std::max(r1, fisse) - fisse, c1), m.index(r2 - fisse, c2));
    }
    if (r1 < fisse) {
        emit m.headerDataChanged(Qt::Horizontal, c1, c2);
    }
}

void Griglia::setSfondo(int riga1, int colonna1, int riga2, int colonna2, model::Colore colore) {
    PerIntervallo(*modello_, riga1, colonna1, riga2, colonna2, [colore](CellaGriglia& c) {
        c.sfondo = colore;
        c.sfondoImpostato = true;
    });
    // The header paints fixed rows straight from the model, so a range reaching them repaints it.
    if (std::min(riga1, riga2) < modello_->righeFisse()) {
        intestazione_->viewport()->update();
    }
}

void Griglia::ripristinaSfondo(int riga1, int colonna1, int riga2, int colonna2) {
    PerIntervallo(*modello_, riga1, colonna1, riga2, colonna2, [](CellaGriglia& c) {
        // Clears the colour and its flag.
        c.sfondo = model::Bianco;
        c.sfondoImpostato = false;
    });
    if (std::min(riga1, riga2) < modello_->righeFisse()) {
        intestazione_->viewport()->update();
    }
}

model::Colore Griglia::sfondo(int riga, int colonna) const {
    return modello_->valida(riga, colonna) ? modello_->sfondo(riga, colonna) : model::Bianco;
}

void Griglia::setColoreTesto(int riga, int colonna, model::Colore colore) {
    setColoreTesto(riga, colonna, riga, colonna, colore);
}

void Griglia::setColoreTesto(int riga1, int colonna1, int riga2, int colonna2, model::Colore colore) {
    PerIntervallo(*modello_, riga1, colonna1, riga2, colonna2,
                  [colore](CellaGriglia& c) { c.coloreTesto = colore; });
    if (std::min(riga1, riga2) < modello_->righeFisse()) {
        intestazione_->viewport()->update();
    }
}

model::Colore Griglia::coloreTesto(int riga, int colonna) const {
    return modello_->valida(riga, colonna) ? modello_->cella(riga, colonna).coloreTesto : model::Colore{};
}

void Griglia::setGrassetto(int riga, int colonna, bool grassetto) {
    setGrassetto(riga, colonna, riga, colonna, grassetto);
}

void Griglia::setGrassetto(int riga1, int colonna1, int riga2, int colonna2, bool grassetto) {
    PerIntervallo(*modello_, riga1, colonna1, riga2, colonna2,
                  [grassetto](CellaGriglia& c) { c.grassetto = grassetto; });
    if (std::min(riga1, riga2) < modello_->righeFisse()) {
        intestazione_->viewport()->update();
    }
}

bool Griglia::grassetto(int riga, int colonna) const {
    return modello_->valida(riga, colonna) && modello_->cella(riga, colonna).grassetto;
}

void Griglia::setBarra(int riga, int colonna, double frazione, model::Colore colore) {
    PerIntervallo(*modello_, riga, colonna, riga, colonna, [frazione, colore](CellaGriglia& c) {
        // 1.7 becomes 1, and a negative fraction 0, which draws no bar.
        c.barra = static_cast<float>(std::clamp(frazione, 0.0, 1.0));
        c.coloreBarra = colore;
    });
}

double Griglia::barra(int riga, int colonna) const {
    return modello_->valida(riga, colonna) ? modello_->cella(riga, colonna).barra : 0.0;
}

void Griglia::setLarghezzaColonna(int colonna, int twips) {
    if (colonna < 0 || colonna >= colonne()) {
        return;
    }
    // Stored even inside a batch, whose end applies it; 1500 twips is 100 pixels, and a negative
    // width becomes 0.
    larghezze_[static_cast<std::size_t>(colonna)] = std::max(0, twips / TwipsPerPixel);
    if (!modello_->inAggiornamento()) {
        ripristino_ = true;
        applicaLarghezza(colonna);
        ripristino_ = false;
    }
}

int Griglia::larghezzaColonna(int colonna) const {
    if (colonna < 0 || colonna >= colonne()) {
        return 0;
    }
    const int stabilita = larghezze_[static_cast<std::size_t>(colonna)];
    // Answers in twips: the width set, otherwise the view's actual width; a 100-pixel column
    // answers 1500.
    return (stabilita >= 0 ? stabilita : columnWidth(colonna)) * TwipsPerPixel;
}

int Griglia::larghezzaColonne() const {
    int larghezza = 0;
    for (int c = 0; c < colonne(); ++c) {
        // The sum is in pixels, not twips.
        larghezza += larghezzaColonna(c) / TwipsPerPixel;
    }
    return larghezza;
}

void Griglia::adattaColonne() {
    const QFontMetrics normale(font());
    QFont f = font();
    f.setBold(true);
    const QFontMetrics grassetto(f);
    // Every row is measured, since a sample could miss the widest text; but each shape of text is measured
    // once: texts that differ only in their digits have the same width (a font's digits share one width),
    // so 10,000 dates and numbers cost a handful of measurements.
    std::array<QHash<QString, int>, 2> misure;
    // Each column is measured over all rows; hidden rows and empty cells do not count, and fixed
    // rows are measured in bold.
    for (int c = 0; c < colonne(); ++c) {
        int massimo = 0;
        for (int r = 0; r < righe(); ++r) {
            const auto& cella = modello_->cella(r, c);
            if (cella.testo.isEmpty() || modello_->riga(r).nascosta) {
                continue;
            }
            // Example: "12/03/2024" and "01/11/1999" both become "00/00/0000" and share one
            // measurement.
            QString forma = cella.testo;
            for (QChar& carattere : forma) {
                if (carattere.isDigit()) {
                    carattere = u'0';
                }
            }
            const bool neretto = cella.grassetto || r < modello_->righeFisse();
            auto& misura = misure[neretto ? 1 : 0];
            auto trovata = misura.constFind(forma);
            if (trovata == misura.constEnd()) {
                trovata = misura.insert(forma, (neretto ? grassetto : normale).horizontalAdvance(forma));
            }
            massimo = std::max(massimo, *trovata);
        }
        // The widest text plus 14 pixels of margin, never under 24 pixels, which is also the width
        // of an empty column.
        larghezze_[static_cast<std::size_t>(c)] = std::max(massimo + 14, 24);
        if (!modello_->inAggiornamento()) {
            ripristino_ = true;
            applicaLarghezza(c);
            ripristino_ = false;
        }
    }
}

void Griglia::bloccaDimensioni(int larghezza, int altezza) {
    // The grid shows exactly the given size with no scroll bars; what does not fit cannot be
    // scrolled to.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedSize(larghezza, altezza);
}

void Griglia::setAltezzaRiga(int riga, int twips) {
    if (riga < 0 || riga >= righe()) {
        return;
    }
    // At least 1 pixel; 300 twips is 20. A fixed row's height goes to altezzeFisse_, grown with
    // zeros that mean the default, and resizes the header; a data row's is kept in the model for
    // ripristinaVista and applied now unless a batch is open.
    const int pixel = std::max(1, twips / TwipsPerPixel);
    if (riga < modello_->righeFisse()) {
        if (riga >= static_cast<int>(altezzeFisse_.size())) {
            altezzeFisse_.resize(static_cast<std::size_t>(riga) + 1, 0);
        }
        altezzeFisse_[static_cast<std::size_t>(riga)] = pixel;
        intestazioneCambiata();
        return;
    }
    modello_->riga(riga).altezza = pixel;
    if (!modello_->inAggiornamento()) {
        setRowHeight(riga - modello_->righeFissePresenti(), pixel);
    }
}

void Griglia::setAllineamentoColonna(int colonna, Qt::Alignment allineamento) {
    modello_->setAllineamentoColonna(colonna, allineamento);
}

Qt::Alignment Griglia::allineamento(int riga, int colonna) const {
    return modello_->allineamento(riga, colonna);
}

void Griglia::setUnisciColonna(int colonna, bool unisci) {
    if (colonna < 0 || colonna >= colonne()) {
        return;
    }
    unisci_[static_cast<std::size_t>(colonna)] = unisci;
    programmaUnioni();
}

void Griglia::programmaUnioni() {
    // The need is always recorded; inside a batch the batch's end rebuilds the spans, and only one
    // timer is pending at a time.
    unioniDaRifare_ = true;
    if (modello_->inAggiornamento() || unioniProgrammate_) {
        return;
    }
    // Many single changes in a row are merged once, when the program gets back to the event loop.
    unioniProgrammate_ = true;
    QTimer::singleShot(0, this, [this] {
        unioniProgrammate_ = false;
        if (unioniDaRifare_ && !modello_->inAggiornamento()) {
            rifaiUnioni();
        }
    });
}

void Griglia::rifaiUnioni() {
    // Rebuilds all spans from scratch: in each merged column, each run of equal non-empty texts
    // among the data rows becomes one span. Example: A, A, A, B, empty, empty gives one span of
    // three rows; empty texts never join.
    unioniDaRifare_ = false;
    clearSpans();
    const int fisse = modello_->righeFissePresenti();
    for (int c = 0; c < colonne(); ++c) {
        if (!unisci_[static_cast<std::size_t>(c)]) {
            continue;
        }
        int inizio = fisse;
        // r runs one past the last row, so the last run is closed as well.
        for (int r = fisse + 1; r <= righe(); ++r) {
            if (r < righe() && !modello_->cella(r, c).testo.isEmpty() &&
                modello_->cella(r, c).testo == modello_->cella(inizio, c).testo) {
                continue;
            }
            if (r - inizio > 1) {
                setSpan(inizio - fisse, c, r - inizio, 1);
            }
            inizio = r;
        }
    }
}

int Griglia::righeUnite(int riga, int colonna) const {
    // Answers in grid rows: 1 for a fixed or invalid cell, 0 for a cell covered by the one above,
    // otherwise the span's height; for A, A, A the first answers 3 and the other two 0. Pending
    // spans are rebuilt first, which is why constness is cast away.
    if (unioniDaRifare_ && !modello_->inAggiornamento()) {
        const_cast<Griglia*>(this)->rifaiUnioni();
    }
    const int fisse = modello_->righeFissePresenti();
    if (!modello_->valida(riga, colonna) || riga < fisse) {
        return 1;
    }
    // The view answers the whole span for every cell inside it: a covered cell repeats the text above.
    const auto& testo = modello_->cella(riga, colonna).testo;
    if (unisci_[static_cast<std::size_t>(colonna)] && riga > fisse && !testo.isEmpty() &&
        testo == modello_->cella(riga - 1, colonna).testo) {
        return 0;
    }
    return rowSpan(riga - fisse, colonna);
}

void Griglia::setUnisciRiga(int riga, bool unisci) {
    // Flags a fixed row whose equal neighbouring texts the header and printing show as one cell;
    // the vector grows on demand.
    if (riga < 0) {
        return;
    }
    if (riga >= static_cast<int>(unisciRighe_.size())) {
        unisciRighe_.resize(static_cast<std::size_t>(riga) + 1, false);
    }
    unisciRighe_[static_cast<std::size_t>(riga)] = unisci;
    intestazione_->viewport()->update();
}

std::pair<int, int> Griglia::colonneUnite(int riga, int colonna) const {
    // Only a flagged fixed row with a non-empty text merges; the run reaches left and right over
    // equal texts. Example: Bari, Bari, Cagliari in row 0 give {0, 1} for column 1.
    if (!modello_->valida(riga, colonna) || riga >= modello_->righeFisse() ||
        riga >= static_cast<int>(unisciRighe_.size()) || !unisciRighe_[static_cast<std::size_t>(riga)]) {
        return {colonna, colonna};
    }
    const QString& testo = modello_->cella(riga, colonna).testo;
    if (testo.isEmpty()) {
        return {colonna, colonna};
    }
    int prima = colonna;
    while (prima > 0 && modello_->cella(riga, prima - 1).testo == testo) {
        --prima;
    }
    int ultima = colonna;
    while (ultima + 1 < colonne() && modello_->cella(riga, ultima + 1).testo == testo) {
        ++ultima;
    }
    return {prima, ultima};
}

bool Griglia::unisciRiga(int riga) const {
    return riga >= 0 && riga < static_cast<int>(unisciRighe_.size()) &&
           unisciRighe_[static_cast<std::size_t>(riga)];
}

void Griglia::setRigaNascosta(int riga, bool nascosta) {
    if (riga < 0 || riga >= righe()) {
        return;
    }
    modello_->riga(riga).nascosta = nascosta;
    // A fixed row changes the header's height; a data row is hidden in the view now, or by
    // ripristinaVista after a batch.
    if (riga < modello_->righeFisse()) {
        intestazioneCambiata();
    } else if (!modello_->inAggiornamento()) {
        setRowHidden(riga - modello_->righeFissePresenti(), nascosta);
    }
}

bool Griglia::rigaNascosta(int riga) const {
    return riga >= 0 && riga < righe() && modello_->riga(riga).nascosta;
}

void Griglia::ordinaNumerico(int colonna, bool crescente) {
    ordina(colonna, crescente, ValoreNumerico);
}

void Griglia::ordina(int colonna, bool crescente, const std::function<double(const QString&)>& chiave) {
    if (colonna < 0 || colonna >= colonne()) {
        return;
    }
    Aggiornamento a(*this);
    // Only the data rows move, fixed rows stay on top. The sort is stable, descending too, since
    // it swaps the operands instead of negating the test, so rows with equal keys keep their
    // order. The batch's end re-applies heights, hidden rows and the rebuilt spans.
    auto& righe = modello_->tutteLeRighe();
    const auto inizio = righe.begin() + modello_->righeFissePresenti();
    const auto valore = [&](const RigaGriglia& r) {
        return chiave(r.celle[static_cast<std::size_t>(colonna)].testo);
    };
    std::stable_sort(inizio, righe.end(), [&](const RigaGriglia& x, const RigaGriglia& y) {
        return crescente ? valore(x) < valore(y) : valore(y) < valore(x);
    });
    unioniDaRifare_ = true;
}

void Griglia::setRigaInCima(int riga) {
    // Pending layout is done first so row positions are current; a fixed row scrolls to the top, a
    // row past the end does nothing.
    executeDelayedItemsLayout();
    updateGeometries();
    const int r = std::max(0, riga - modello_->righeFissePresenti());
    if (r < modello_->rowCount()) {
        verticalScrollBar()->setValue(verticalHeader()->sectionPosition(r));
    }
}

void Griglia::mostraUltimaRiga() {
    executeDelayedItemsLayout();
    updateGeometries();
    // From the first call on the grid follows its end: while the scroll bar sits at its maximum, a
    // grown range moves it to the new end; scrolling away stops this until the bar is back at the
    // bottom. The connections are made only once.
    if (!segueUltima_) {
        segueUltima_ = true;
        QScrollBar* barra = verticalScrollBar();
        connect(barra, &QScrollBar::valueChanged, this,
                [this, barra](int valore) { inFondo_ = valore == barra->maximum(); });
        connect(barra, &QScrollBar::rangeChanged, this, [this, barra](int, int massimo) {
            if (inFondo_) {
                barra->setValue(massimo);
            }
        });
    }
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    inFondo_ = true;
}

int Griglia::rigaInCima() const {
    const int r = rowAt(0);
    // rowAt gives -1 on an empty view, read as the first data row.
    return (r < 0 ? 0 : r) + modello_->righeFissePresenti();
}

int Griglia::rigaCorrente() const {
    return rigaCorrente_;
}
int Griglia::colonnaCorrente() const {
    return colonnaCorrente_;
}

void Griglia::setCellaCorrente(int riga, int colonna) {
    if (!modello_->valida(riga, colonna)) {
        return;
    }
    // Remembered in grid rows even for a fixed row or inside a batch, where ripristinaVista
    // applies it later.
    rigaCorrente_ = riga;
    colonnaCorrente_ = colonna;
    const int r = riga - modello_->righeFissePresenti();
    if (r >= 0 && !modello_->inAggiornamento()) {
        // The window points at a cell: the user selected nothing.
        selectionModel()->setCurrentIndex(modello_->index(r, colonna), QItemSelectionModel::Clear);
    }
}

void Griglia::focusInEvent(QFocusEvent* evento) {
    // Taking the focus makes a cell current, never a selection the user did not make.
    const bool vuota = !selectionModel()->hasSelection();
    QTableView::focusInEvent(evento);
    if (vuota) {
        selectionModel()->clearSelection();
    }
}

QString Griglia::testoIntervallo(int riga1, int colonna1, int riga2, int colonna2) const {
    // Corners are clamped as in PerIntervallo; rows are joined by a carriage return and cells by a
    // tab, hidden rows included.
    const int r1 = std::max(0, std::min(riga1, riga2));
    const int r2 = std::min(righe() - 1, std::max(riga1, riga2));
    const int c1 = std::max(0, std::min(colonna1, colonna2));
    const int c2 = std::min(colonne() - 1, std::max(colonna1, colonna2));
    QString testo;
    for (int r = r1; r <= r2; ++r) {
        if (r > r1) {
            testo += '\r';
        }
        for (int c = c1; c <= c2; ++c) {
            if (c > c1) {
                testo += '\t';
            }
            testo += modello_->cella(r, c).testo;
        }
    }
    return testo;
}

QString Griglia::testoTutto() const {
    return testoIntervallo(0, 0, righe() - 1, colonne() - 1);
}

std::optional<std::pair<QPoint, QPoint>> Griglia::selezione() const {
    // The bounding box of all selected ranges in grid coordinates, x the column and y the row;
    // empty when nothing is selected.
    const QItemSelection scelte = selectionModel()->selection();
    if (scelte.isEmpty()) {
        return std::nullopt;
    }
    const int fisse = modello_->righeFissePresenti();
    QPoint alto(colonne(), righe());
    QPoint basso(-1, -1);
    for (const QItemSelectionRange& intervallo : scelte) {
        alto = QPoint(std::min(alto.x(), intervallo.left()), std::min(alto.y(), intervallo.top() + fisse));
        basso =
            QPoint(std::max(basso.x(), intervallo.right()), std::max(basso.y(), intervallo.bottom() + fisse));
    }
    return std::pair{alto, basso};
}

QString Griglia::testoSelezione() const {
    const auto scelta = selezione();
    if (!scelta) {
        return {};
    }
    const auto [alto, basso] = *scelta;
    QStringList righeScelte;
    // Hidden rows inside the box are left out.
    for (int r = alto.y(); r <= basso.y(); ++r) {
        if (!modello_->riga(r).nascosta) {
            righeScelte << testoIntervallo(r, alto.x(), r, basso.x());
        }
    }
    return righeScelte.join('\r');
}

void Griglia::keyPressEvent(QKeyEvent* evento) {
    // With nothing selected, Copy takes the whole table.
    if (evento->matches(QKeySequence::Copy)) {
        const QString scelte = testoSelezione();
        CopiaNegliAppunti(scelte.isEmpty() ? testoTutto() : scelte);
        return;
    }
    QTableView::keyPressEvent(evento);
}

QByteArray Griglia::testoCsv() const {
    // One line per visible row, fixed rows included, ended by CR LF; each field is UTF-8 passed
    // through model::CampoCsv, separated by commas. The reserve guesses 6 bytes per cell.
    QByteArray csv;
    csv.reserve(static_cast<qsizetype>(righe()) * colonne() * 6);
    for (int r = 0; r < righe(); ++r) {
        if (modello_->riga(r).nascosta) {
            continue;
        }
        for (int c = 0; c < colonne(); ++c) {
            if (c > 0) {
                csv += ',';
            }
            const QByteArray testo = modello_->cella(r, c).testo.toUtf8();
            const std::string campo = model::CampoCsv(std::string_view(testo.constData(), testo.size()));
            csv.append(campo.data(), static_cast<qsizetype>(campo.size()));
        }
        csv += "\r\n";
    }
    return csv;
}

void Griglia::contextMenuEvent(QContextMenuEvent* evento) {
    mostraMenu(evento->globalPos(), true);
}

void Griglia::mostraMenu(const QPoint& dove, bool celle) {
    // From cells the menu offers the selection and the whole table; from the header, or with
    // nothing selected, only the whole table.
    QMenu menu(this);
    const QString scelte = celle ? testoSelezione() : QString();
    if (scelte.isEmpty()) {
        menu.addAction(QStringLiteral("Copia"), this, [this] { CopiaNegliAppunti(testoTutto()); });
    } else {
        menu.addAction(QStringLiteral("Copia"), this, [scelte] { CopiaNegliAppunti(scelte); })
            ->setToolTip(QStringLiteral("Le celle selezionate"));
        menu.addAction(QStringLiteral("Copia tutta la tabella"), this,
                       [this] { CopiaNegliAppunti(testoTutto()); });
    }
    menu.addAction(QStringLiteral("Salva come CSV…"), this, [this] { SalvaCsv(*this); });
    menu.addAction(QStringLiteral("Stampa…"), this, [this] { StampaGriglia(*this); });
    menu.exec(dove);
}

void Griglia::stampa(const QString& titolo, QPagedPaintDevice& dispositivo) const {
    // Prints the title, the fixed rows, then the visible data rows, repeating the fixed rows on
    // top of each new page; nothing is printed when the painter cannot begin.
    QPainter p;
    if (!p.begin(&dispositivo)) {
        return;
    }
    // Widths are screen pixels: scale them to the page, never larger than on screen at 96 dpi.
    int larghezzaTotale = 0;
    std::vector<int> larghezze;
    for (int c = 0; c < colonne(); ++c) {
        larghezze.push_back(std::max(1, larghezzaColonna(c) / TwipsPerPixel));
        larghezzaTotale += larghezze.back();
    }
    // Example: at 600 dpi one screen pixel is 6.25 device pixels; a 1000-pixel table on a page
    // 4800 pixels wide scales by 4.8 to fit, while a 300-pixel table stays at 6.25, its screen
    // size.
    const double perPollice = dispositivo.logicalDpiX() / 96.0;
    const double scala =
        larghezzaTotale > 0 ? std::min(perPollice, dispositivo.width() / static_cast<double>(larghezzaTotale))
                            : perPollice;
    p.scale(scala, scala);
    // Page height in the scaled units the rows are laid out in, 20 per row.
    const double altezzaPagina = dispositivo.height() / scala;

    QFont normale = font();
    normale.setPixelSize(12);
    QFont forte = normale;
    forte.setBold(true);
    QFont intestazione = normale;
    intestazione.setPixelSize(16);
    intestazione.setBold(true);
    const int altezzaRiga = 20;
    const int fisse = modello_->righeFissePresenti();

    double y = 0;
    const auto scriviTitolo = [&] {
        p.setFont(intestazione);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 0, larghezzaTotale, 28), Qt::AlignLeft | Qt::AlignVCenter, titolo);
        // The title takes 28 units, and rows start 6 below it.
        y = 34;
    };
    // Left edges of the columns plus the right edge of the last one, so a merged cell's width is a
    // difference of two entries.
    std::vector<double> sinistre{0};
    for (const int l : larghezze) {
        sinistre.push_back(sinistre.back() + l);
    }
    const auto scriviRiga = [&](int r) {
        // All backgrounds and bars of a row go down before any frame, so no fill covers a frame
        // already drawn.
        for (int c = 0; c < colonne(); ++c) {
            const auto i = static_cast<std::size_t>(c);
            const QRectF cella(sinistre[i], y, larghezze[i], altezzaRiga);
            const auto& cel = modello_->cella(r, c);
            p.fillRect(cella, ColoreQt(modello_->sfondo(r, c)));
            if (cel.barra > 0) {
                QRectF b = cella.adjusted(1, 3, -1, -3);
                b.setWidth(b.width() * cel.barra);
                p.fillRect(b, ColoreQt(cel.coloreBarra));
            }
        }
        for (int c = 0; c < colonne(); ++c) {
            // A merged cell of a fixed row is framed and written once, over all of its columns.
            const auto [prima, ultima] = colonneUnite(r, c);
            if (c != prima) {
                continue;
            }
            const auto& cel = modello_->cella(r, c);
            const QRectF cella(sinistre[static_cast<std::size_t>(c)], y,
                               sinistre[static_cast<std::size_t>(ultima) + 1] -
                                   sinistre[static_cast<std::size_t>(c)],
                               altezzaRiga);
            p.setPen(r < fisse ? ColoreLineeIntestazione : ColoreLinee);
            p.drawRect(cella);
            // In a merged column only the first of equal texts is printed.
            const bool ripetuto = c < static_cast<int>(unisci_.size()) &&
                                  unisci_[static_cast<std::size_t>(c)] && r > fisse &&
                                  modello_->cella(r - 1, c).testo == cel.testo;
            if (!cel.testo.isEmpty() && !ripetuto) {
                p.setFont(cel.grassetto ? forte : normale);
                p.setPen(ColoreQt(cel.coloreTesto));
                p.drawText(cella.adjusted(3, 0, -3, 0), static_cast<int>(modello_->allineamento(r, c)),
                           cel.testo);
            }
        }
        y += altezzaRiga;
    };
    const auto scriviFisse = [&] {
        for (int r = 0; r < fisse; ++r) {
            if (!modello_->riga(r).nascosta) {
                scriviRiga(r);
            }
        }
    };

    scriviTitolo();
    scriviFisse();
    for (int r = fisse; r < righe(); ++r) {
        if (modello_->riga(r).nascosta) {
            continue;
        }
        // A row that would cross the page's bottom starts a new page, headed by the fixed rows but
        // not the title.
        if (y + altezzaRiga > altezzaPagina) {
            dispositivo.newPage();
            y = 0;
            scriviFisse();
        }
        scriviRiga(r);
    }
    p.end();
}

} // namespace platform
