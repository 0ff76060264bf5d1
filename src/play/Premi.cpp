/*
 * Edits the Lotto prize table: one right-aligned box per prize, plus the withholding, laid out as
 * a grid. The constructor reads the stored table from the program database and writes it into the
 * boxes. Registra parses the boxes back in order, checks the whole table with ControllaTabella,
 * writes it to the database and only then accepts the dialog. Prize boxes show and accept
 * thousands points; the withholding box is read and written without them.
 */
#include "play/Premi.h"

#include "platform/Dialoghi.h"
#include "platform/Stile.h"
#include "play/GiocateSalvate.h"
#include "play/Importi.h"
#include "play/PartiGioco.h"
#include "session/Applicazione.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace play {

namespace {

// A prize as the box shows it: "4.500,00", with the thousands.
QString TestoPremio(std::int64_t centesimi) {
    // Without a comma the whole text is grouped; with one, only the digits before it, so "4500,00"
    // shows as "4.500,00".
    const QString testo = Testo(TestoImporto(centesimi));
    const qsizetype virgola = testo.indexOf(',');
    return platform::ConMigliaia(testo, virgola < 0 ? testo.size() : virgola);
}

// A prize as the box shows it or as the user types it: points between the thousands are taken before a
// comma only ("4.500,00"); "4.500" stays what LeggiImporto makes of it (refused: three decimals).
std::optional<std::int64_t> LeggiPremio(const QString& testo) {
    QString senzaMigliaia = testo.trimmed();
    const qsizetype virgola = senzaMigliaia.indexOf(',');
    // Points are removed only when a comma follows them and is not the first character. "4.500"
    // has no comma and goes to LeggiImporto unchanged.
    if (virgola > 0 && senzaMigliaia.left(virgola).contains('.')) {
        // The pattern is compiled once. It asks for one to three digits, then groups of exactly
        // three: "4.500" and "120.000" match, "45.00" does not and the whole text is refused.
        static const QRegularExpression Gruppi(QStringLiteral("^\\d{1,3}(\\.\\d{3})+$"));
        if (!Gruppi.match(senzaMigliaia.left(virgola)).hasMatch()) {
            return std::nullopt;
        }
        // "4.500,00" becomes "4500,00"; the decimals after the comma are kept as typed.
        senzaMigliaia = senzaMigliaia.left(virgola).remove('.') + senzaMigliaia.mid(virgola);
    }
    return LeggiImporto(senzaMigliaia.toStdString());
}

void Scrivi(const std::vector<QLineEdit*>& premi, QLineEdit& ritenuta, const TabellaPremi& tabella) {
    // Box k shows prize k. The table must hold at least as many prizes as there are boxes.
    for (std::size_t k = 0; k < premi.size(); ++k) {
        premi[k]->setText(TestoPremio(tabella.Premi[k]));
    }
    ritenuta.setText(Testo(TestoImporto(tabella.Ritenuta)));
}

} // namespace

Premi::Premi(session::Applicazione& applicazione, platform::Dialoghi& dialoghi, QWidget* genitore)
    : QDialog(genitore), applicazione_(applicazione), dialoghi_(dialoghi) {
    setObjectName("Premi");
    setWindowTitle("Premi");
    setStyleSheet(platform::FoglioStrumento(objectName()));

    auto* spiegazione = new QLabel(
        "Il premio lordo di 1 euro giocato su una sola ruota con tanti numeri quanti ne chiede la sorte. "
        "Una giocata con più numeri o più ruote vince la sua parte: il premio si divide per le combinazioni "
        "della sorte nei numeri giocati e per le ruote. Dal lordo si toglie la ritenuta. L'estratto "
        "determinato si divide come l'estratto; l'ambetto per le combinazioni di ambetto dei numeri "
        "giocati.");
    spiegazione->setWordWrap(true);
    spiegazione->setProperty("class", "Didascalia");

    auto* griglia = new QGridLayout;
    griglia->setHorizontalSpacing(8);
    // Row k holds prize k: its name in column 0, its box in column 1 and its unit in column 2. Row
    // NumeroPremi is left for the withholding.
    for (int k = 0; k < NumeroPremi; ++k) {
        auto* casella = new QLineEdit;
        casella->setObjectName(QString("TxtPremio_%1").arg(k + 1));
        casella->setAlignment(Qt::AlignRight);
        casella->setFixedWidth(130);
        premi_.push_back(casella);
        griglia->addWidget(platform::Etichetta(Testo(NomiPremi[static_cast<std::size_t>(k)]), "Titolo"), k,
                           0);
        griglia->addWidget(casella, k, 1);
        griglia->addWidget(platform::Etichetta("€ per 1 €", "Didascalia"), k, 2);
    }
    ritenuta_ = new QLineEdit;
    ritenuta_->setObjectName("TxtRitenuta");
    ritenuta_->setAlignment(Qt::AlignRight);
    ritenuta_->setFixedWidth(130);
    griglia->addWidget(platform::Etichetta("Ritenuta", "Titolo"), NumeroPremi, 0);
    griglia->addWidget(ritenuta_, NumeroPremi, 1);
    griglia->addWidget(platform::Etichetta("% di ogni vincita", "Didascalia"), NumeroPremi, 2);
    // The empty fourth column takes the spare width, so the three used columns keep their natural
    // size on the left.
    griglia->setColumnStretch(3, 1);

    auto* inVigore = new QPushButton("Valori in vigore");
    inVigore->setObjectName("CmdValoriInVigore");
    inVigore->setToolTip(
        "Estratto 11,23, ambo 250, terno 4.500, quaterna 120.000, cinquina 6.000.000, estratto determinato "
        "55, ambetto 260; ritenuta 8%");
    connect(inVigore, &QPushButton::clicked, this, &Premi::ValoriInVigore);
    auto* pulsanti = RigaOkAnnulla(*this, inVigore, [this] { Registra(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(12);
    layout->addWidget(spiegazione);
    layout->addLayout(griglia);
    layout->addLayout(pulsanti);
    resize(480, 440);

    // A default-built table holds the values in force. If reading the database throws, that table
    // is what the boxes show, as the message says.
    TabellaPremi tabella;
    try {
        tabella = LeggiTabellaPremi(applicazione_.programma());
    } catch (const model::Errore& e) {
        dialoghi_.messaggio(QString::fromUtf8(e.what()) + "\nSono mostrati i valori in vigore.", "Premi",
                            platform::Icona::Critica);
    }
    Scrivi(premi_, *ritenuta_, tabella);
}

void Premi::ValoriInVigore() {
    // Only the boxes change; the database is written only if OK follows.
    Scrivi(premi_, *ritenuta_, TabellaPremi{});
}

void Premi::Registra() {
    TabellaPremi tabella;
    // Boxes are read in order, and the first one that does not parse stops the whole save with a
    // message naming that prize. Nothing is written in that case.
    for (int k = 0; k < NumeroPremi; ++k) {
        const QString testo = premi_[static_cast<std::size_t>(k)]->text();
        const auto premio = LeggiPremio(testo);
        if (!premio) {
            dialoghi_.messaggio("Il premio " + Testo(NomiPremi[static_cast<std::size_t>(k)]) + " \"" + testo +
                                    "\" non è un importo in euro (per esempio 11,23).",
                                "Premi", platform::Icona::Esclamazione);
            return;
        }
        tabella.Premi[static_cast<std::size_t>(k)] = *premio;
    }
    // The withholding is read with LeggiImporto directly, so thousands points are not accepted
    // here.
    const auto ritenuta = LeggiImporto(ritenuta_->text().toStdString());
    if (!ritenuta) {
        dialoghi_.messaggio("La ritenuta \"" + ritenuta_->text() +
                                "\" non è una percentuale (per esempio 8).",
                            "Premi", platform::Icona::Esclamazione);
        return;
    }
    tabella.Ritenuta = *ritenuta;
    // Checks that span the whole table come only after every box has parsed.
    if (const std::string errore = ControllaTabella(tabella); !errore.empty()) {
        dialoghi_.messaggio(Testo(errore), "Premi", platform::Icona::Esclamazione);
        return;
    }
    try {
        RegistraTabellaPremi(applicazione_.programma(), tabella);
    } catch (const model::Errore& e) {
        dialoghi_.messaggio(QString::fromUtf8(e.what()), "Premi", platform::Icona::Critica);
        return;
    }
    // The dialog closes only after the database has taken the table; any earlier failure returns
    // and leaves it open.
    accept();
}

} // namespace play
