/*
 * Builds the small pieces that the bets, systems and prize windows share: named buttons, the euro
 * text and sign marking of amounts, sentence case for engine messages, the clipboard copy of a
 * grid with its summary, the wheel strip with its "T" and "X" buttons, the OK/Annulla row, and the
 * choice and reading of a bets file. Each function stands alone and keeps no state. The widgets it
 * creates get no parent here; the caller places them in its own layout.
 */
#include "play/PartiGioco.h"

#include "model/Errore.h"
#include "model/Ruote.h"
#include "platform/Appunti.h"
#include "platform/Dialoghi.h"
#include "platform/Griglia.h"
#include "platform/Stile.h"
#include "play/Importi.h"
#include "session/GriglieScelta.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <array>

namespace play {

namespace {

QToolButton* Pulsante(const char* nome, const QString& testo, const QString& suggerimento) {
    auto* b = new QToolButton;
    b->setObjectName(nome);
    b->setText(testo);
    b->setToolTip(suggerimento);
    return b;
}

} // namespace

QPushButton* PulsanteTesto(const char* nome, const QString& testo, const QString& suggerimento) {
    auto* b = new QPushButton(testo);
    b->setObjectName(nome);
    b->setToolTip(suggerimento);
    return b;
}

// Thousands points are put only in the digits before the comma, so "170348,29" becomes
// "170.348,29" before the euro sign is added.
QString Euro(std::int64_t centesimi) {
    const QString testo = Testo(TestoImporto(centesimi));
    return platform::ConMigliaia(testo, testo.indexOf(',')) + " €";
}

// Zero sets the property to the empty string, so neither the "meno" nor the "piu" colour of the
// sheet applies.
void Segno(QLabel& etichetta, std::int64_t centesimi) {
    platform::SegnaProprieta(etichetta, "segno", centesimi < 0 ? "meno" : centesimi > 0 ? "piu" : "");
}

QString Frase(const char* testo) {
    QString frase = QString::fromUtf8(testo);
    // Only the first character is raised; an empty message stays empty rather than being indexed
    // past its end.
    if (!frase.isEmpty()) {
        frase[0] = frase[0].toUpper();
    }
    return frase;
}

void CopiaConRiepilogo(const platform::Griglia& griglia,
                       const std::vector<std::vector<std::string>>& riepilogo) {
    // Rows are joined with a bare "\r". The extra "\r" before the first summary row makes the
    // empty line between grid and summary. Each summary row must hold at least two items, and only
    // the first two are copied.
    QString testo = griglia.testoTutto();
    if (!riepilogo.empty()) {
        testo += "\r";
    }
    for (const auto& riga : riepilogo) {
        testo += "\r" + Testo(riga[0]) + "\t" + Testo(riga[1]);
    }
    platform::CopiaNegliAppunti(testo);
}

platform::Griglia* AggiungiRuote(QBoxLayout& riga, QObject* contesto, const QString& suggerimento,
                                 const QString& titolo) {
    // The strip starts with Bari chosen; the buttons below change its choice only through
    // ScegliRuote.
    auto* fgR = session::CreaStrisciaRuote(34, session::RuoteIniziali::Bari);
    fgR->setToolTip(suggerimento);
    auto* tutte = Pulsante("Label11", "T", "Le dieci ruote classiche (la Nazionale si aggiunge con un clic)");
    auto* nessuna = Pulsante("Label6", "X", "Nessuna ruota");
    // The lambda keeps the strip's pointer. Because `contesto` is the connection's context, Qt
    // drops the connection when `contesto` is destroyed. All wheels are set except the Nazionale.
    QObject::connect(tutte, &QToolButton::clicked, contesto, [fgR] {
        std::array<bool, model::NumeroRuote> classiche{};
        classiche.fill(true);
        classiche[model::RuotaNazionale] = false;
        session::ScegliRuote(*fgR, classiche);
    });
    // A value-initialised array is all false, so no wheel stays chosen.
    QObject::connect(nessuna, &QToolButton::clicked, contesto, [fgR] { session::ScegliRuote(*fgR, {}); });
    if (!titolo.isEmpty()) {
        riga.addWidget(platform::Etichetta(titolo, "Titolo"));
    }
    riga.addWidget(tutte);
    riga.addWidget(nessuna);
    riga.addWidget(fgR);
    return fgR;
}

QHBoxLayout* RigaOkAnnulla(QDialog& dialogo, QPushButton* aSinistra, std::function<void()> registra) {
    auto* ok = new QPushButton("OK");
    ok->setObjectName("CmdOk");
    ok->setProperty("class", "Principale");
    // OK is the default button, so Enter triggers it. It does not close the dialog by itself:
    // `registra` decides whether to accept.
    ok->setDefault(true);
    auto* annulla = new QPushButton("Annulla");
    annulla->setObjectName("CmdAnnulla");
    QObject::connect(ok, &QPushButton::clicked, &dialogo, std::move(registra));
    QObject::connect(annulla, &QPushButton::clicked, &dialogo, &QDialog::reject);
    auto* riga = new QHBoxLayout;
    riga->addWidget(aSinistra);
    riga->addStretch(1);
    riga->addWidget(ok);
    riga->addWidget(annulla);
    return riga;
}

std::optional<std::vector<GiocataDelFile>> ChiediFileGiocate(platform::Dialoghi& dialoghi) {
    const auto file = dialoghi.apriFile("Apri un file di giocate", QDir::homePath(),
                                        "File di giocate (*.txt *.tsv);;Tutti i file (*)");
    if (!file) {
        return std::nullopt;
    }
    // Only model::Errore is caught and shown; any other exception passes to the caller.
    try {
        return LeggiFileGiocate(file->toStdString());
    } catch (const model::Errore& e) {
        dialoghi.messaggio(QString::fromUtf8(e.what()), "Apri file", platform::Icona::Critica);
        return std::nullopt;
    }
}

} // namespace play
