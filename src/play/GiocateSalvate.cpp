/*
 * Translates between the bets window's bets and prize tables and the rows the program database
 * stores. The readers check every stored value before it becomes a bet or a prize. A bad bet row
 * is skipped with a note, but a bad prize table is refused as a whole. The writers turn the values
 * back into rows and hand them to the database in one call each, and each reader pairs with the
 * writer just below it.
 */
#include "play/GiocateSalvate.h"

#include "model/Date.h"
#include "storage/DatabaseProgramma.h"
#include "storage/ErroriArchivio.h"

namespace play {

std::vector<GiocataRegistrata> LeggiGiocateRegistrate(const storage::DatabaseProgramma& db,
                                                      std::vector<std::string>& scartate) {
    std::vector<GiocataRegistrata> giocate;
    // Rows are numbered from 1 in the order LeggiGiocate returns them, so the notes in `scartate`
    // point at that order.
    const auto righe = db.LeggiGiocate();
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const storage::RigaGiocata& r = righe[i];
        // Each row has its own try, so an ErroreGiocata skips only that row and records it: the
        // third row becomes "giocata 3: …". Any other exception leaves the function.
        try {
            GiocataRegistrata g;
            g.giocata.Numeri = LeggiNumeriGiocata(r.Numeri);
            g.giocata.Ruote = LeggiRuoteGiocata(r.Ruote);
            for (std::size_t k = 0; k < r.Puntate.size(); ++k) {
                // Every stake is bounded to 0..PuntataMassima here, before ControllaGiocata sees
                // the bet.
                if (r.Puntate[k] < 0 || r.Puntate[k] > PuntataMassima) {
                    throw ErroreGiocata("una puntata è fuori misura.");
                }
            }
            g.giocata.Puntate = r.Puntate;
            if (r.Determinato < 0 || r.Determinato > PuntataMassima || r.Ambetto < 0 ||
                r.Ambetto > PuntataMassima) {
                throw ErroreGiocata("una puntata è fuori misura.");
            }
            g.giocata.Determinato = r.Determinato;
            g.giocata.Posizione = r.Posizione;
            g.giocata.Ambetto = r.Ambetto;
            ControllaGiocata(g.giocata);
            // Only the text of the date is kept; it is parsed here just to refuse a row whose
            // start is not a GG/MM/AAAA date.
            if (!model::LeggiData(r.Inizio)) {
                throw ErroreGiocata("la data di inizio \"" + r.Inizio + "\" non è una data GG/MM/AAAA.");
            }
            if (r.Colpi < 1 || r.Colpi > MassimoColpi) {
                throw ErroreGiocata("i colpi (" + std::to_string(r.Colpi) + ") vanno da 1 a 9999.");
            }
            g.Inizio = r.Inizio;
            g.Colpi = r.Colpi;
            g.FinoAllaVincita = r.FinoAllaVincita;
            giocate.push_back(std::move(g));
        } catch (const ErroreGiocata& e) {
            scartate.push_back("giocata " + std::to_string(i + 1) + ": " + e.what());
        }
    }
    return giocate;
}

void RegistraGiocate(storage::DatabaseProgramma& db, const std::vector<GiocataRegistrata>& giocate) {
    std::vector<storage::RigaGiocata> righe;
    righe.reserve(giocate.size());
    for (const GiocataRegistrata& g : giocate) {
        // Aggregate initialisation: the values go in the order this initializer lists them, which
        // must be the order of RigaGiocata's members.
        righe.push_back({TestoNumeri(g.giocata.Numeri), TestoRuote(g.giocata.Ruote), g.giocata.Puntate,
                         g.Inizio, g.Colpi, g.FinoAllaVincita, g.giocata.Determinato, g.giocata.Posizione,
                         g.giocata.Ambetto});
    }
    db.ScriviGiocate(righe);
}

TabellaPremi LeggiTabellaPremi(const storage::DatabaseProgramma& db) {
    const auto riga = db.LeggiPremi();
    // No stored row means the user never changed the table, so the default TabellaPremi is
    // returned.
    if (!riga) {
        return {};
    }
    TabellaPremi tabella{riga->Premi, riga->Ritenuta};
    // A stored table that ControllaTabella rejects is not patched: the whole read fails, and the
    // message names the database file.
    if (const std::string errore = ControllaTabella(tabella); !errore.empty()) {
        throw storage::ErroreDatabase("La tabella dei premi del database del programma " +
                                      db.percorso().string() + " non è valida: " + errore);
    }
    return tabella;
}

void RegistraTabellaPremi(storage::DatabaseProgramma& db, const TabellaPremi& tabella) {
    db.ScriviPremi({tabella.Premi, tabella.Ritenuta});
}

TabellaPremiDieciELotto LeggiTabellaPremiDieciELotto(const storage::DatabaseProgramma& db) {
    TabellaPremiDieciELotto tabella;
    for (const auto& [voce, numeri, punti, premio] : db.LeggiPremiDieciELotto()) {
        // One bad row fails the whole 10eLotto table. Points may not exceed the numbers played, so
        // 5 numbers allow 0 to 5 points.
        if (voce < 0 || voce >= NumeroVociDieciELotto || numeri < 1 || numeri > MassimoNumeriGiocata ||
            punti < 0 || punti > numeri || premio < 0 || premio > PremioMassimo) {
            throw storage::ErroreDatabase("La tabella dei premi del 10eLotto del database del programma " +
                                          db.percorso().string() + " non è valida.");
        }
        tabella.Premio(static_cast<VocePremioDieciELotto>(voce), static_cast<int>(numeri),
                       static_cast<int>(punti)) = premio;
    }
    return tabella;
}

void RegistraTabellaPremiDieciELotto(storage::DatabaseProgramma& db, const TabellaPremiDieciELotto& tabella) {
    std::vector<std::array<std::int64_t, 4>> righe;
    // Every voce, every count of numbers n from 1 to MassimoNumeriGiocata and every count of
    // points k from 0 to n is visited, but only the prizes set in the table become rows. An empty
    // table writes an empty list.
    for (int v = 0; v < NumeroVociDieciELotto; ++v) {
        for (int n = 1; n <= MassimoNumeriGiocata; ++n) {
            for (int k = 0; k <= n; ++k) {
                if (const auto& premio = tabella.Premio(static_cast<VocePremioDieciELotto>(v), n, k)) {
                    righe.push_back({v, n, k, *premio});
                }
            }
        }
    }
    db.ScriviPremiDieciELotto(righe);
}

} // namespace play
