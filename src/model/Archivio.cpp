/*
 * Builds the in-memory archive of draws from the rows of the draws query and finds the draw of a
 * given day in it. CostruttoreArchivio takes the rows in date order through Aggiungi, which turns
 * each wheel field into numbers and reports progress. Completa is then called once: it computes
 * the per-month and per-year counters, builds the list of the model archive and hands the archive
 * over. CaricaArchivioInMemoria runs that sequence over a whole vector of rows. EstrazioneAlGiorno
 * relies on the dates ascending.
 */
#include "model/Archivio.h"

#include "model/Date.h"
#include "model/Errore.h"

#include <cctype>

namespace model {

namespace {

// Only the window starting at `inizio`, `lunghezza` characters long and cut at the end of the
// text, is read: leading blanks are skipped, then digits are read until the first non-digit. For
// example, "05-17-23" read from 3 for 2 gives 17, and " 7" gives 7.
int NumeroDelTesto(const std::string& testo, std::size_t inizio, std::size_t lunghezza) {
    int valore = 0;
    std::size_t i = inizio;
    const std::size_t fine = std::min(testo.size(), inizio + lunghezza);
    while (i < fine && testo[i] == ' ') {
        ++i;
    }
    while (i < fine && std::isdigit(static_cast<unsigned char>(testo[i]))) {
        valore = valore * 10 + (testo[i] - '0');
        ++i;
    }
    return valore;
}

// The month (characters 4-5) or the year (7-10) of a GG/MM/AAAA date text.
int Mese(const std::string& data) {
    return NumeroDelTesto(data, 3, 2);
}
int Anno(const std::string& data) {
    return NumeroDelTesto(data, 6, 4);
}

// progressivo[d] is the place of draw d in the run of consecutive draws whose key has the same
// value, so months 1, 1, 2 give 1, 2, 1. It reads draw 1 unconditionally, so it needs at least one
// draw, which Completa checks first.
template <typename Chiave>
void CalcolaProgressivi(Archivio& a, std::array<std::int16_t, CapacitaArchivio + 1>& progressivo,
                        Chiave chiave) {
    int ricordato = chiave(a.DateEstrazioni[1]);
    std::int16_t c = 1;
    progressivo[1] = 1;
    for (int d = 2; d <= a.NumeroEstrazioni; ++d) {
        const int valore = chiave(a.DateEstrazioni[d]);
        if (valore != ricordato) {
            ricordato = valore;
            c = 1;
        } else {
            ++c;
        }
        progressivo[d] = c;
    }
}

} // namespace

int EstrazioneAlGiorno(const Archivio& archivio, std::chrono::year_month_day giorno) {
    const std::chrono::sys_days cercato(giorno);
    // The dates ascend: the last draw not after the day is found by halving.
    int primo = 1;
    int ultimo = archivio.NumeroEstrazioni;
    int trovato = 0;
    while (primo <= ultimo) {
        const int mezzo = primo + (ultimo - primo) / 2;
        const auto data = LeggiData(archivio.DateEstrazioni[static_cast<std::size_t>(mezzo)]);
        // A date that cannot be read counts as later than the day, so the search moves below it.
        if (data && std::chrono::sys_days(*data) <= cercato) {
            trovato = mezzo;
            primo = mezzo + 1;
        } else {
            ultimo = mezzo - 1;
        }
    }
    return trovato;
}

std::int16_t NumeroDelCampo(const std::string& campo, std::size_t inizio) {
    return static_cast<std::int16_t>(NumeroDelTesto(campo, inizio, 2));
}

CostruttoreArchivio::CostruttoreArchivio(int attese, Progresso progresso)
    : archivio_(std::make_unique<Archivio>()), attese_(attese), progresso_(std::move(progresso)) {
    if (progresso_) {
        progresso_(0, attese_ + 1);
    }
}

void CostruttoreArchivio::Aggiungi(const RigaEstrazione& riga) {
    Archivio& a = *archivio_;
    if (a.NumeroEstrazioni >= CapacitaArchivio) {
        throw ErroreCaricamento("L'archivio contiene più di 9999 estrazioni: non può essere caricato.");
    }
    // The count is raised before the row is stored, because draws are numbered from 1 and slot 0
    // stays unused.
    const int r = ++a.NumeroEstrazioni;
    // Progress is reported only on multiples of 256 and on the expected last row. The maximum is
    // `attese_` + 1, the same value the constructor reported.
    if (progresso_ && (r % 256 == 0 || r == attese_)) {
        progresso_(r, attese_ + 1);
    }
    a.DateEstrazioni[r] = riga.data;
    for (int w = 0; w < NumeroRuote; ++w) {
        for (int p = 0; p < 5; ++p) {
            // Each number has two characters and a separator, so position p starts at character
            // 3p: 0, 3, 6, 9, 12 in "05-17-23-61-88".
            a.Estrazioni[r][w][p] = NumeroDelCampo(riga.ruote[w], static_cast<std::size_t>(3 * p));
        }
    }
}

std::unique_ptr<Archivio> CostruttoreArchivio::Completa(int inizioModello) {
    Archivio& a = *archivio_;
    if (a.NumeroEstrazioni == 0) {
        throw ErroreCaricamento("L'archivio non contiene nessuna estrazione.");
    }
    CalcolaProgressivi(a, a.ProgressivoMese, Mese);
    CalcolaProgressivi(a, a.ProgressivoAnno, Anno);
    a.UltimaEstrazione = a.NumeroEstrazioni;
    // The range check comes after the counters are computed, so the draws themselves are complete
    // even when the model start is refused.
    if (inizioModello < 1 || inizioModello > a.NumeroEstrazioni) {
        throw ErroreCaricamento("L'estrazione iniziale dell'archivio modello (" +
                                std::to_string(inizioModello) + ") è fuori dall'archivio (1-" +
                                std::to_string(a.NumeroEstrazioni) + ").");
    }
    a.InizioArchivioModello = static_cast<std::int16_t>(inizioModello);
    a.NumeroEstrazioniModello = static_cast<std::int16_t>(a.NumeroEstrazioni - inizioModello + 1);
    // The list gets one extra slot because slot 0 is unused. With 9,500 draws and a start of
    // 9,000, there are 501 model draws, with ElencoModello[1] = 9000 and ElencoModello[501] =
    // 9500.
    a.ElencoModello.assign(static_cast<std::size_t>(a.NumeroEstrazioniModello) + 1, 0);
    for (int k = 1; k <= a.NumeroEstrazioniModello; ++k) {
        a.ElencoModello[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(inizioModello + k - 1);
    }
    // The archive is moved out, so the builder no longer owns it.
    return std::move(archivio_);
}

std::unique_ptr<Archivio> CaricaArchivioInMemoria(const std::vector<RigaEstrazione>& righe, int inizioModello,
                                                  const Progresso& progresso) {
    const int totale = static_cast<int>(righe.size());
    // Too many rows are refused before any is read.
    if (totale > CapacitaArchivio) {
        // The progress display still gets its maximum before the error is thrown.
        if (progresso) {
            progresso(0, totale + 1);
        }
        throw ErroreCaricamento("L'archivio contiene più di 9999 estrazioni: non può essere caricato.");
    }
    CostruttoreArchivio costruttore(totale, progresso);
    for (const RigaEstrazione& riga : righe) {
        costruttore.Aggiungi(riga);
    }
    return costruttore.Completa(inizioModello);
}

std::unique_ptr<Archivio> CaricaArchivioInMemoria(const std::vector<RigaEstrazione>& righe,
                                                  const Progresso& progresso) {
    // A model start of 1 makes the model archive cover every draw.
    return CaricaArchivioInMemoria(righe, 1, progresso);
}

} // namespace model
