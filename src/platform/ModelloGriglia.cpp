/*
 * A table model over a grid kept row by row, where the first righeFisse_ rows are fixed: view row
 * 0 is grid row righeFisse_, and headerData joins the fixed rows into one horizontal header per
 * column. Two nested counters batch changes: iniziaAggiornamento and terminaAggiornamento wrap one
 * model reset around the outermost pair, while iniziaModifica and terminaModifica hold back cell
 * signals and then send one dataChanged over all cells. cellaCambiata stays silent while either is
 * open.
 */
#include "platform/ModelloGriglia.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>

namespace platform {

namespace {

QColor ColoreQt(model::Colore c) {
    return QColor(c.r, c.g, c.b);
}

} // namespace

ModelloGriglia::ModelloGriglia(QObject* genitore) : QAbstractTableModel(genitore) {}

void ModelloGriglia::setRighe(int righe) {
    // A negative count becomes 0; only the new rows get cells sized here, while old rows keep
    // theirs.
    righe = righe < 0 ? 0 : righe;
    const auto vecchie = righe_.size();
    righe_.resize(static_cast<std::size_t>(righe));
    for (auto i = vecchie; i < righe_.size(); ++i) {
        righe_[i].celle.resize(static_cast<std::size_t>(colonne_));
    }
}

void ModelloGriglia::setColonne(int colonne) {
    colonne_ = colonne < 0 ? 0 : colonne;
    for (auto& r : righe_) {
        r.celle.resize(static_cast<std::size_t>(colonne_));
    }
    // New columns get empty flags, meaning the default alignment.
    allineamenti_.resize(static_cast<std::size_t>(colonne_));
}

model::Colore ModelloGriglia::sfondoFisso() {
    // Read from the application palette at each call, so it follows palette changes.
    const QColor c = QApplication::palette().color(QPalette::Button);
    return model::Colore{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                         static_cast<std::uint8_t>(c.blue())};
}

model::Colore ModelloGriglia::sfondo(int riga, int colonna) const {
    const auto& c = cella(riga, colonna);
    // A colour set by hand always wins; a cell in a fixed row or column otherwise takes the button
    // colour, and any other its stored colour, white by default.
    if (c.sfondoImpostato || !fissa(riga, colonna)) {
        return c.sfondo;
    }
    return sfondoFisso();
}

Qt::Alignment ModelloGriglia::allineamento(int riga, int colonna) const {
    const Qt::Alignment a = colonna >= 0 && colonna < colonne_
                                ? allineamenti_[static_cast<std::size_t>(colonna)]
                                : Qt::Alignment{};
    if (a != Qt::Alignment{}) {
        return a;
    }
    // The default: centred in fixed rows, left and vertically centred elsewhere.
    return riga < righeFisse_ ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
}

void ModelloGriglia::setAllineamentoColonna(int colonna, Qt::Alignment allineamento) {
    if (colonna < 0 || colonna >= colonne_) {
        return;
    }
    // A horizontal flag alone gets vertical centring: AlignRight becomes AlignRight |
    // AlignVCenter, so a set alignment is never empty.
    if ((allineamento & Qt::AlignVertical_Mask) == Qt::Alignment{}) {
        allineamento |= Qt::AlignVCenter;
    }
    allineamenti_[static_cast<std::size_t>(colonna)] = allineamento;
    // During an update the reset at its end covers the change.
    if (!inAggiornamento() && rowCount() > 0) {
        emit dataChanged(index(0, colonna), index(rowCount() - 1, colonna), {Qt::TextAlignmentRole});
        emit headerDataChanged(Qt::Horizontal, colonna, colonna);
    }
}

void ModelloGriglia::cellaCambiata(int riga, int colonna) {
    if (inAggiornamento() || inModifica()) {
        return;
    }
    // Fixed rows live in the header, so they change the header section; other rows map to view row
    // riga - righeFisse_.
    if (riga < righeFisse_) {
        emit headerDataChanged(Qt::Horizontal, colonna, colonna);
    } else {
        const QModelIndex i = index(riga - righeFisse_, colonna);
        emit dataChanged(i, i);
    }
}

void ModelloGriglia::iniziaAggiornamento() {
    // Post-increment: only the outermost call starts the reset.
    if (aggiornamenti_++ == 0) {
        beginResetModel();
    }
}

void ModelloGriglia::terminaModifica() {
    // A call with no open modification is ignored, inner ends return, and a running update leaves
    // the refresh to its reset.
    if (modifiche_ == 0 || --modifiche_ > 0 || inAggiornamento()) {
        return;
    }
    if (rowCount() > 0 && colonne_ > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, colonne_ - 1));
    }
    if (colonne_ > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, colonne_ - 1);
    }
}

bool ModelloGriglia::terminaAggiornamento() {
    // An unbalanced call returns false; only the outermost end closes the reset.
    if (aggiornamenti_ == 0 || --aggiornamenti_ > 0) {
        return false;
    }
    endResetModel();
    return true;
}

int ModelloGriglia::rowCount(const QModelIndex& genitore) const {
    // Five rows with one fixed give four; righeFissePresenti keeps the count from going negative
    // with fewer rows than fixed ones.
    return genitore.isValid() ? 0 : righe() - righeFissePresenti();
}

int ModelloGriglia::columnCount(const QModelIndex& genitore) const {
    return genitore.isValid() ? 0 : colonne_;
}

QVariant ModelloGriglia::data(const QModelIndex& indice, int ruolo) const {
    // Moves from view row to grid row, skipping the fixed rows.
    const int r = indice.row() + righeFisse_;
    const int c = indice.column();
    if (!indice.isValid() || !valida(r, c)) {
        return {};
    }
    const auto& cel = cella(r, c);
    switch (ruolo) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cel.testo;
    case Qt::BackgroundRole:
        return ColoreQt(sfondo(r, c));
    case Qt::ForegroundRole:
        return ColoreQt(cel.coloreTesto);
    case Qt::FontRole:
        if (cel.grassetto) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::TextAlignmentRole:
        // The flags are returned as an int.
        return static_cast<int>(allineamento(r, c));
    case RuoloBarra:
        return cel.barra;
    case RuoloColoreBarra:
        return ColoreQt(cel.coloreBarra);
    default:
        return {};
    }
}

QVariant ModelloGriglia::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const {
    // The vertical header and columns out of range get the base behaviour.
    if (orientamento != ::Qt::Horizontal || sezione < 0 || sezione >= colonne_) {
        return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    }
    if (ruolo == ::Qt::DisplayRole) {
        // All fixed rows, one per line, so the header measures its contents right.
        QStringList testi;
        for (int r = 0; r < righeFissePresenti(); ++r) {
            // Hidden fixed rows are left out; two visible fixed rows "Nome" and "Totale" give
            // "Nome\nTotale".
            if (!riga(r).nascosta) {
                testi << cella(r, sezione).testo;
            }
        }
        return testi.join('\n');
    }
    // Roles other than display give nothing for the header.
    return {};
}

} // namespace platform
