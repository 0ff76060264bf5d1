#pragma once

#include "model/Archivio.h"
#include "model/Errore.h"
#include "model/Ruote.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace search {

// The ranking of every ambo or terno by current delay, or by frequency: for each combination, on each
// chosen wheel or on the chosen wheels together, the figures "ELABORA TUTTE" shows for it over the same
// range (numbers = the combination, sorte = its size, no Capogioco), computed in one pass over the draws.
// As there, a delay counts only the draws in which the wheel (one of the wheels, taken together) was drawn.

// A choice the ranking cannot work with (sorte, wheels, numbers); the message is ready for the user.
class ErroreClassifica : public model::Errore {
public:
    using model::Errore::Errore;
};

inline constexpr int NumeroAmbi = 4005;    // C(90, 2)
inline constexpr int NumeroTerni = 117480; // C(90, 3)
inline constexpr std::string_view IntestazioneClassifica =
    "Pos|Combinazione|Ruota|Rit.Att|Data Ultima|Rit.Max|Data Max|Presenze";

// How the rows follow each other: current delay descending, or presences in the range descending; ties by
// combination ascending, then by wheel order.
enum class OrdineClassifica { Ritardo, Frequenza };

// What to rank.
struct ParametriClassifica {
    int Sorte = 2; // 2 ambi, 3 terni
    std::array<bool, model::NumeroRuote> RuoteSelezionate{};
    bool Unite = false;      // one row per combination for the chosen wheels taken together
    int PosizioneInizio = 1; // the range is positions PosizioneInizio..PosizioneFine of the model archive
    int PosizioneFine = 0;
    std::vector<int> ConINumeri; // only the combinations holding every one of these numbers
    OrdineClassifica Ordine = OrdineClassifica::Ritardo;
    bool SoloUscite = false; // only the combinations drawn at least once in the range
};

// The Italian message for choices that cannot be ranked, or an empty text when they are fine.
std::string VerificaParametri(const ParametriClassifica& parametri);

// The chance of one row's combination in one draw under fair draws: on one wheel (an ambo 2/801, a terno
// 1/11,748), or on any of the chosen wheels when they are taken together.
double ProbabilitaCombinazione(const ParametriClassifica& parametri);

// The numbers typed in "Con i numeri": separated by blanks, commas, dashes or dots. Throws ErroreClassifica
// for a piece that is not a number from 1 to 90 or a number typed twice.
std::vector<int> LeggiConINumeri(std::string_view testo);

// The draws of the range, copied out of the archive so that the ranking can be computed away from the
// window (a reload of the archive meanwhile changes nothing here). Slot k holds position Inizio + k − 1.
struct EstrazioniClassifica {
    std::vector<std::array<std::array<std::uint8_t, 5>, model::NumeroRuote>> Numeri; // slot 0 unused
    std::vector<std::string> Date;                                                   // slot 0 empty
    int Inizio = 1;
    int PosizioneFine() const { return Inizio + static_cast<int>(Numeri.size()) - 2; }
};

// The copy of positions posizioneInizio..posizioneFine, clamped to the model archive.
EstrazioniClassifica PreparaEstrazioni(const model::Archivio& archivio, int posizioneInizio,
                                       int posizioneFine);

// The numbers of the combination of the given rank (ranks follow the ascending order: 1-2, 1-3, … 89-90).
std::array<int, 3> NumeriCombinazione(int sorte, int rango);
int RangoCombinazione(int sorte, const std::array<int, 3>& numeri); // numbers ascending
// "05-53", "05-17-53".
std::string TestoCombinazione(int sorte, int rango);

// One row of the ranking.
struct RigaClassifica {
    int Rango = 0; // the combination
    int Ruota = 0; // 0..10, or 11 for the chosen wheels together
    int RitardoAttuale = 0;
    int RitardoMassimo = 0;
    int Presenze = 0;
    int EstrazioneUltima = 0;  // position of the last hit, 0 when never drawn in the range
    int EstrazioneMassimo = 0; // position of the latest hit ending a delay of maximum length, 0 when none
};

// Every combination on every chosen wheel (or on the wheels together) in the order asked. The figures live
// in compact arrays indexed by the combination's rank; a row is read out on demand.
class Classifica {
public:
    int Sorte() const { return sorte_; }
    bool Unite() const { return unite_; }
    int PosizioneInizio() const { return inizio_; }
    int PosizioneFine() const { return inizio_ + Estrazioni() - 1; }
    std::size_t size() const { return ordine_.size(); }
    bool empty() const { return ordine_.empty(); }
    RigaClassifica operator[](std::size_t i) const;
    // The row with the longest current delay (the first of them in the order asked); none when empty.
    std::optional<RigaClassifica> PiuRitardata() const;

    // The date of a position of the range; empty for 0 (no hit).
    const std::string& Data(int posizione) const;
    // The wheel's name, or "Selezionate" for the wheels together.
    static std::string_view NomeRuota(int ruota);
    // The bytes the ranking holds (figures, order, dates).
    std::size_t Memoria() const;

private:
    friend Classifica CalcolaClassifica(EstrazioniClassifica, const ParametriClassifica&);

    // The row of a code rank * blocks + block.
    RigaClassifica Riga(std::uint32_t codice) const;
    // The draws of the range.
    int Estrazioni() const { return static_cast<int>(date_.size()) - 1; }
    // A place 1..Estrazioni() of the range as a position of the model archive; 0 stays 0 (no hit).
    int Assoluta(int relativa) const { return relativa > 0 ? relativa + inizio_ - 1 : 0; }

    // The figures of one combination on one row: places in the range and counts fit in 16 bits (at most
    // 9,999 draws).
    struct Cella {
        std::int16_t Ultima = 0; // place of the last hit in the range, 0 for none
        std::int16_t Massimo = 0;
        std::int16_t PosizioneMassimo = 0;
        std::int16_t Presenze = 0;
    };
    // The current delay of a cell of a block: the draws after its last hit in which the block's wheel (one
    // of its wheels, for the wheels together) was drawn.
    int RitardoAttuale(std::size_t blocco, const Cella& c) const {
        const auto& orologio = orologi_[blocco];
        return orologio.empty() ? Estrazioni() - c.Ultima
                                : orologio.back() - orologio[static_cast<std::size_t>(c.Ultima)];
    }

    int sorte_ = 2;
    bool unite_ = false;
    int inizio_ = 1;
    int combinazioni_ = 0;
    std::vector<std::int8_t> ruote_;    // the wheel of each row block (11 for the wheels together)
    std::vector<Cella> celle_;          // block b, combination r at b * combinazioni_ + r
    std::vector<std::uint32_t> ordine_; // rank * blocks + block, in ranking order
    std::optional<std::uint32_t> piuRitardata_; // ranked by frequency: the code of the most delayed row
    std::vector<std::string> date_;     // by place in the range, slot 0 empty
    // The delay clock of each block, by place 0..Estrazioni(): how many of the draws up to it count for the
    // block (its wheel was drawn); empty when every draw of the range counts, the clock being the place.
    std::vector<std::vector<std::int16_t>> orologi_;
};

// The ranking. Throws ErroreClassifica when VerificaParametri refuses the choices.
Classifica CalcolaClassifica(EstrazioniClassifica estrazioni, const ParametriClassifica& parametri);
Classifica CalcolaClassifica(const model::Archivio& archivio, const ParametriClassifica& parametri);

// The ranking as the window's copy button and the command line give it: the header, then the first
// `primi` rows.
std::vector<std::vector<std::string>> TestoClassifica(const Classifica& classifica, std::size_t primi);
// The cells of row i (without the header): Pos, Combinazione, Ruota, Rit.Att, Data Ultima, Rit.Max,
// Data Max, Presenze.
std::array<std::string, 8> CelleClassifica(const Classifica& classifica, std::size_t i);

} // namespace search
