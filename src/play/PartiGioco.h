#pragma once

#include "platform/Testi.h"
#include "play/FileGiocate.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QLabel;
class QObject;

namespace platform {
class Dialoghi;
class Griglia;
} // namespace platform

namespace play {

// What the bets and systems windows share: the texts of counts and amounts, and the choice of the wheels
// a bet is played on.

using platform::Decimale;
using platform::Migliaia;
using platform::Testo;
// 17034829 cents as "170.348,29 €".
QString Euro(std::int64_t centesimi);
// Marks a label showing an amount with its sign (property "segno": "meno", "piu" or empty), so that the
// window's sheet colours it.
void Segno(QLabel& etichetta, std::int64_t centesimi);
// A message of the engine as a sentence: its first letter in capitals.
QString Frase(const char* testo);

// A push button named `nome` for object lookups, with its text and tool tip.
QPushButton* PulsanteTesto(const char* nome, const QString& testo, const QString& suggerimento = {});

// Copies the rows of `griglia` and, after an empty line, the "NAME<TAB>VALUE" rows of `riepilogo` (none
// when it is empty), as the command line prints them.
void CopiaConRiepilogo(const platform::Griglia& griglia,
                       const std::vector<std::vector<std::string>>& riepilogo);

// Appends to `riga` the title `titolo` (none when empty), the buttons "T" (`Label11`: the ten classic
// wheels, the Nazionale being added with a click) and "X" (`Label6`: none) and the wheel strip `FgR` with
// Bari chosen, whose tool tip is `suggerimento`. The buttons act through `contesto`; returns the strip.
platform::Griglia* AggiungiRuote(QBoxLayout& riga, QObject* contesto, const QString& suggerimento,
                                 const QString& titolo = "Ruote");

// The bottom row of a prize dialog: `aSinistra` on the left, then "OK" (`CmdOk`, the default, calling
// `registra`) and "Annulla" (`CmdAnnulla`, closing the dialog unchanged).
QHBoxLayout* RigaOkAnnulla(QDialog& dialogo, QPushButton* aSinistra, std::function<void()> registra);

// The bets of a bets file the user chooses; empty when the choice is cancelled or the file is refused (told
// in a message titled "Apri file").
std::optional<std::vector<GiocataDelFile>> ChiediFileGiocate(platform::Dialoghi& dialoghi);

} // namespace play
