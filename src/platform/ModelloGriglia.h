#pragma once

#include "model/Colori.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace platform {

// One cell of a Griglia: its text and looks. Colours that were never set fall back to the defaults.
struct CellaGriglia {
    QString testo;
    model::Colore sfondo = model::Bianco;
    model::Colore coloreTesto{0, 0, 0};
    model::Colore coloreBarra{0, 0, 0};
    float barra = 0; // fraction of the cell filled by the bar, 0 for none
    bool sfondoImpostato = false;
    bool grassetto = false;
};

// One row of a Griglia with the state that must survive a reset of the view.
struct RigaGriglia {
    std::vector<CellaGriglia> celle;
    int altezza = 0; // pixels, 0 for the default
    bool nascosta = false;
};

// The storage behind a Griglia: one compact vector of cells per row, in grid coordinates (fixed rows
// included). The view sees only the rows below the fixed ones; the fixed rows are drawn by the header.
class ModelloGriglia : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int RuoloBarra = Qt::UserRole + 1;
    static constexpr int RuoloColoreBarra = Qt::UserRole + 2;

    explicit ModelloGriglia(QObject* genitore = nullptr);

    int righe() const { return static_cast<int>(righe_.size()); }
    int colonne() const { return colonne_; }
    int righeFisse() const { return righeFisse_; }
    int colonneFisse() const { return colonneFisse_; }
    // Fixed rows actually present (never more than the rows).
    int righeFissePresenti() const { return righeFisse_ < righe() ? righeFisse_ : righe(); }

    void setRighe(int righe);
    void setColonne(int colonne);
    void setRigheFisse(int righe) { righeFisse_ = righe < 0 ? 0 : righe; }
    void setColonneFisse(int colonne) { colonneFisse_ = colonne < 0 ? 0 : colonne; }

    bool valida(int riga, int colonna) const {
        return riga >= 0 && riga < righe() && colonna >= 0 && colonna < colonne_;
    }
    bool fissa(int riga, int colonna) const { return riga < righeFisse_ || colonna < colonneFisse_; }
    CellaGriglia& cella(int riga, int colonna) {
        return righe_[static_cast<std::size_t>(riga)].celle[static_cast<std::size_t>(colonna)];
    }
    const CellaGriglia& cella(int riga, int colonna) const {
        return righe_[static_cast<std::size_t>(riga)].celle[static_cast<std::size_t>(colonna)];
    }
    RigaGriglia& riga(int riga) { return righe_[static_cast<std::size_t>(riga)]; }
    const RigaGriglia& riga(int riga) const { return righe_[static_cast<std::size_t>(riga)]; }
    std::vector<RigaGriglia>& tutteLeRighe() { return righe_; }

    model::Colore sfondo(int riga, int colonna) const;
    static model::Colore sfondoFisso();
    Qt::Alignment allineamento(int riga, int colonna) const;
    void setAllineamentoColonna(int colonna, Qt::Alignment allineamento);

    // Tells the view a cell changed, unless an update is running (the view is then refreshed at the end).
    void cellaCambiata(int riga, int colonna);
    void iniziaAggiornamento();
    // True when the outermost update ended and the view was reset.
    bool terminaAggiornamento();
    bool inAggiornamento() const { return aggiornamenti_ > 0; }
    // A quieter update for changes of texts and looks only: no signal until the end, then one change of
    // every cell, so the view repaints without a reset (it keeps its layout and scroll position).
    void iniziaModifica() { ++modifiche_; }
    void terminaModifica();
    bool inModifica() const { return modifiche_ > 0; }

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo) const override;

private:
    std::vector<RigaGriglia> righe_;
    std::vector<Qt::Alignment> allineamenti_; // per column, empty flags for the default
    int colonne_ = 0;
    int righeFisse_ = 1;
    int colonneFisse_ = 0;
    int aggiornamenti_ = 0;
    int modifiche_ = 0;
};

} // namespace platform
