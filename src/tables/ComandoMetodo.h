#pragma once

#include "tables/ComandiStatistici.h"
#include "tables/Tabella.h"
#include "play/VerificaMetodo.h"

#include <span>

namespace tables {

// The back-test of `metodo` for ambate that a rule written elsewhere named (the Python package's
// verifica_metodo): the same options of where and how long the ambate are played, the same check and the
// same table.

// --bersaglio, --colpi, --inizio and --fine, read as metodo reads them and checked on the archive. Throws
// ErroreUso.
play::ParametriMetodo ParametriVerificaMetodo(Richiesta& r);
// The table of metodo for the ambata named at each draw d, `ambate[d]` (0 for none).
Tabella TabellaMetodo(Richiesta& r, std::span<const int> ambate, const play::ParametriMetodo& p);

} // namespace tables
