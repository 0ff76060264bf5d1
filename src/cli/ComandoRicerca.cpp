#include "cli/Comandi.h"

namespace cli {

void ComandoRicerca(Contesto&) { throw model::Errore("Il comando ricerca non è ancora disponibile."); }

} // namespace cli
