#pragma once

#include "model/Errore.h"
#include "model/Progresso.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace play {

inline constexpr int MassimoNumeriSistema = 20;
inline constexpr int ColonnaMinima = 2;
inline constexpr int ColonnaMassima = 10;

// What a system is made of: the chosen numbers, the numbers of each column and, for a reduced system, the
// guarantee "Garanzia se Se": whenever `Se` of the numbers are drawn on a wheel, at least one column holds
// `Garanzia` of them. `Garanzia` 0 asks for the integral system, every column of the numbers.
struct ParametriSistema {
    std::vector<int> Numeri;
    int Colonna = ColonnaMinima;
    int Garanzia = 0;
    int Se = 0;
    bool Ridotto() const { return Garanzia > 0; }
};

// Empty when the system can be built: 1 to 20 different numbers 1..90, columns of 2 to 10 numbers and
// not more than the numbers, and for a reduced one 1 ≤ Garanzia ≤ Colonna, Garanzia ≤ Se ≤ the numbers.
// Otherwise what is wrong, in Italian.
std::string ControllaParametri(const ParametriSistema& p);

// A system: the numbers ascending and its columns, each a set of bits (bit i for Numeri[i]), in the order
// of their numbers ("01-02-03" before "01-02-04").
struct Sistema {
    std::vector<int> Numeri;
    std::vector<std::uint32_t> Colonne;
    std::int64_t ColonneIntegrale = 0; // the columns of the integral system of the same numbers
    std::vector<int> NumeriColonna(std::size_t colonna) const;
};

// The build was cancelled by the user.
class SistemaAnnullato : public model::Errore {
public:
    SistemaAnnullato() : model::Errore("Sviluppo del sistema annullato.") {}
};

// Builds the system: every column for the integral one; for a reduced one a greedy covering (each column
// the one, among those holding `Garanzia` numbers of the first group of `Se` still uncovered, that covers
// the most uncovered groups; then columns that others make useless are dropped), whose guarantee is checked
// on every group of `Se` numbers before it is returned. The same parameters always give the same system.
// Reports progress up to 1000; setting `annulla` stops it with SistemaAnnullato. Throws model::Errore with
// the message of ControllaParametri for parameters that cannot be built.
Sistema SviluppaSistema(const ParametriSistema& p, const model::Progresso& progresso = {},
                        const std::atomic<bool>* annulla = nullptr);

// True when every group of `se` of the system's numbers has at least `garanzia` of its numbers in one of
// the columns.
bool GaranziaRispettata(const Sistema& sistema, int garanzia, int se,
                        const std::atomic<bool>* annulla = nullptr);

// One column a row ("05-12-53"), an empty row, then "Colonne" and how many.
std::vector<std::vector<std::string>> TestoSistema(const Sistema& sistema);

} // namespace play
