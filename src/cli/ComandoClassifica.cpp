// numerario-cli classifica: every ambo or terno ranked by current delay, or by frequency, on the chosen
// wheels over a range of draws.

#include "cli/Argomenti.h"
#include "cli/ComandiStatistici.h"
#include "model/Testo.h"
#include "search/Classifica.h"

#include <memory>
#include <ostream>

namespace cli {

namespace {

// Also used as the usage text for the command. When an option is left out, the code uses sorte 2,
// ruote TU, ordine ritardo and primi 100.
constexpr std::string_view UsoClassifica = "classifica [--sorte 2|3] [--ruote W] [--unite] [--inizio P] "
                                           "[--fine P] [--ordine ritardo|frequenza] [--uscite] [--primi N]";

// Only the exact texts "2" and "3" are accepted, so " 2" or "02" is refused.
int LeggiSorte(const std::string& testo) {
    if (testo != "2" && testo != "3") {
        throw ErroreUso("sorte: \"" + testo + "\" non valida: usare 2 (ambi) o 3 (terni).");
    }
    return testo == "2" ? 2 : 3;
}

// The match is exact and case-sensitive, so "Ritardo" is refused.
search::OrdineClassifica LeggiOrdine(const std::string& testo) {
    if (testo != "ritardo" && testo != "frequenza") {
        throw ErroreUso("ordine: \"" + testo + "\" non valido: usare ritardo o frequenza.");
    }
    return testo == "ritardo" ? search::OrdineClassifica::Ritardo : search::OrdineClassifica::Frequenza;
}

// Writes the cells of any range with a TAB between them and no TAB at the end, then LF; an empty
// range prints only the line end.
void StampaRiga(std::ostream& out, const auto& celle) {
    bool prima = true;
    for (const auto& cella : celle) {
        if (!prima) {
            out << '\t';
        }
        out << cella;
        prima = false;
    }
    out << '\n';
}

// Two checks run: the first covers the choices that need no archive, the second covers the same
// parameters once the range has been read from the archive.
Tabella CalcolaClassifica(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), {"--sorte", "--ruote", "--inizio", "--fine", "--ordine", "--primi"},
                          {"--unite", "--uscite"});
    opzioni.RichiediPosizionali(0, UsoClassifica);
    // Every choice but the range, which needs the archive, is checked before the archive is even opened.
    search::ParametriClassifica p;
    // Both ends hold the same value until the archive gives the real ones, so the first check sees
    // a range with equal ends.
    p.PosizioneFine = p.PosizioneInizio;
    p.Sorte = LeggiSorte(opzioni.valore("--sorte").value_or("2"));
    const std::string ruote = opzioni.valore("--ruote").value_or("TU");
    // An explicit empty value such as --ruote "" ends up here; a missing option has already become
    // TU.
    if (ruote.empty()) {
        throw ErroreUso("nessuna ruota scelta: indicarne almeno una con --ruote (per esempio BA,NZ o TU).");
    }
    p.RuoteSelezionate = LeggiRuote(ruote);
    p.Unite = opzioni.presente("--unite");
    p.Ordine = LeggiOrdine(opzioni.valore("--ordine").value_or("ritardo"));
    p.SoloUscite = opzioni.presente("--uscite");
    // The count is read now, before the archive is opened, so a bad value fails early.
    const std::size_t primi = LeggiPrimi(opzioni.valore("--primi").value_or("100"));
    if (const std::string errore = search::VerificaParametri(p); !errore.empty()) {
        throw ErroreUso(errore);
    }

    const model::Archivio& archivio = r.archivio();
    // Without options the range runs from draw 1 to the archive's last draw.
    p.PosizioneInizio = LeggiPosizione(opzioni, "--inizio", archivio, 1);
    p.PosizioneFine = LeggiPosizione(opzioni, "--fine", archivio, archivio.UltimaEstrazione);
    if (const std::string errore = search::VerificaParametri(p); !errore.empty()) {
        throw ErroreUso(errore);
    }
    // The ranking is shared so that both callbacks can use it after this function returns.
    const auto classifica =
        std::make_shared<const search::Classifica>(search::CalcolaClassifica(archivio, p));
    // Row by row, in both layouts: every terno on every wheel is more than a million lines.
    const std::size_t righe = std::min(primi, classifica->size());
    return Tabella(
        {{"Pos", Tipo::Intero},
         {"Combinazione", Tipo::Testo},
         {"Ruota", Tipo::Testo},
         {"Rit.Att", Tipo::Intero},
         {"Data Ultima", Tipo::Data},
         {"Rit.Max", Tipo::Intero},
         {"Data Max", Tipo::Data},
         {"Presenze", Tipo::Intero}},
        righe,
        [classifica](std::size_t i, Tabella::Riga& riga) {
            // Pos counts from 1, so row index 0 prints as position 1.
            const search::RigaClassifica c = (*classifica)[i];
            riga = {static_cast<std::int64_t>(i + 1),
                    search::TestoCombinazione(classifica->Sorte(), c.Rango),
                    std::string(search::Classifica::NomeRuota(c.Ruota)),
                    std::int64_t{c.RitardoAttuale},
                    CellaData(classifica->Data(c.EstrazioneUltima)),
                    std::int64_t{c.RitardoMassimo},
                    CellaData(classifica->Data(c.EstrazioneMassimo)),
                    std::int64_t{c.Presenze}};
        },
        [classifica, righe](std::ostream& out) {
            // The header cells come from splitting IntestazioneClassifica at each '|'.
            StampaRiga(out, model::Dividi(search::IntestazioneClassifica, '|'));
            for (std::size_t i = 0; i < righe; ++i) {
                // Only the first righe entries are printed, the same cut as the records.
                StampaRiga(out, search::CelleClassifica(*classifica, i));
            }
        });
}

} // namespace

// Registers the command with its name, usage, description, example and the function that computes
// it.
const ComandoStatistico ComandoClassifica{
    "classifica", UsoClassifica,
    "la classifica di tutti gli ambi (o terni) per ritardo attuale o per frequenza, su ogni ruota scelta o "
    "sulle ruote scelte insieme, in un intervallo di estrazioni",
    "--sorte 2 --ruote TU --fine 7000 --primi 100", CalcolaClassifica};

} // namespace cli
