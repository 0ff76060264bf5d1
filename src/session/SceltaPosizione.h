#pragma once

class QComboBox;

namespace session {

// The position choice of the windows that count drawn numbers: every position ("tutte"), or only the
// numbers drawn as the first … fifth extracted.

// The list `ComboPosizione`: "tutte", "1° estratto" … "5° estratto", "tutte" chosen.
QComboBox* CreaSceltaPosizione();
// 0 for "tutte", else the place of extraction 1..5.
int PosizioneScelta(const QComboBox& scelta);

} // namespace session
