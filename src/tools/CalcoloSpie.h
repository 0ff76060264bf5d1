#pragma once

#include "model/Archivio.h"
#include "model/Errore.h"
#include "model/Ruote.h"
#include "tools/Classifiche.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// The follow-up of a spy: which numbers came out in the few draws after a number, or an ambo, appeared on
// a wheel, and how often chance alone would give that.
//
// A spy is one number, or two drawn together, on one wheel. A case is every draw of the range, up to K
// draws before its end, in which that wheel holds the spy (with a position chosen, one of the spy's
// numbers drawn at that position). For each number X and target wheel T, a hit is a case after which X
// came out on T in one of the next K draws ("colpi"). Positions are those of the model archive.

// Choices the follow-up cannot work with; the message is ready for the user.
class ErroreSpia : public model::Errore {
public:
    using model::Errore::Errore;
};

inline constexpr int ColpiMassimi = 36;
inline constexpr int ColpiPredefiniti = 9;
inline constexpr std::string_view IntestazioneSpia = "Pos|Numero|Ruota|Casi|Uscite|Percentuale";

struct ParametriSpia {
    std::vector<int> Spia;                                 // one or two numbers 1..90
    int RuotaSpia = 0;                                     // 0..10
    std::array<bool, model::NumeroRuote> RuoteBersaglio{}; // where the follow-up is looked for
    int Colpi = ColpiPredefiniti;                          // 1..36
    int PosizioneInizio = 1;
    int PosizioneFine = 1;
    int Posizione = 0; // 0 the spy anywhere; 1..5 one of its numbers drawn as that extracted
};

// The Italian message for choices that cannot be followed up, or an empty text when they are fine.
std::string VerificaSpia(const ParametriSpia& parametri);

// The spy numbers as typed: separated by blanks, commas, dashes or dots. Throws ErroreSpia for a piece that
// is not a number from 1 to 90, a number typed twice, more than two numbers or none.
std::vector<int> LeggiNumeriSpia(std::string_view testo);

// One number on one target wheel.
struct RigaSpia {
    int Numero = 0;
    int Ruota = 0;
    int Uscite = 0; // cases after which it came out within the colpi
};

struct RisultatoSpia {
    ParametriSpia Parametri; // as computed: the range brought within the model archive
    int Casi = 0;
    // Every number on every target wheel: hits descending, then number, then wheel order.
    std::vector<RigaSpia> Righe;
    // The last position of the range whose draw holds the spy, cases or not; 0 when none.
    int UltimaUscita = 0;

    double Percentuale(const RigaSpia& riga) const; // of the cases; 0 when there is none
    double PercentualeAttesa() const;               // what chance alone gives for these colpi
    // The draws from the last appearance to the end of the range.
    int ColpiTrascorsi() const { return UltimaUscita > 0 ? Parametri.PosizioneFine - UltimaUscita : 0; }
    // The colpi still to come after the last appearance, while it is too recent to be a closed case.
    int ColpiMancanti() const {
        return UltimaUscita > 0 && ColpiTrascorsi() < Parametri.Colpi ? Parametri.Colpi - ColpiTrascorsi()
                                                                      : 0;
    }
};

// The percentage of K draws in which one number comes out on one wheel by chance: 100·(1 − (17/18)^K).
double PercentualeCasuale(int colpi);

// The follow-up. Throws ErroreSpia when VerificaSpia refuses the choices.
RisultatoSpia CalcolaSpia(const model::Archivio& archivio, const ParametriSpia& parametri);

// The ranking as the window's copy button and the command line give it: the header, the first `primi`
// rows (number on two digits, wheel name, percentage with one decimal and a comma), an empty row, then
// "Casi", "Percentuale attesa", "Ultima uscita della spia" and "Colpi trascorsi" ("-" when the spy never
// came out in the range).
TabellaTesti TestoSpia(const model::Archivio& archivio, const RisultatoSpia& risultato, std::size_t primi);

} // namespace tools
