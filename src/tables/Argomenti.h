#pragma once

#include "model/Archivio.h"
#include "model/Errore.h"

#include <array>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tables {

// Wrong usage of the command line (unknown command or option, missing or bad value).
class ErroreUso : public model::Errore {
public:
    using model::Errore::Errore;
};

// The end of the options: every argument after it is a plain one, even one starting with "--".
inline constexpr std::string_view FineOpzioni = "--";

// What an option or a plain argument of a statistics command takes: the command line reads its text,
// the Python package checks the type of the value given and builds the call's signature from it, and the
// completion offers what it accepts.
enum class Genere {
    Posizione,   // a draw: its position 1..N or a date
    Numeri,      // numbers 1..90, different, separated by commas
    Numero,      // one number 1..90
    Ruote,       // wheel codes separated by commas (TU: the ten classic wheels)
    Ruota,       // one wheel
    Intero,      // a whole number within Valori ("1..36")
    Scelta,      // one of Valori ("2|3")
    Interruttore, // an option without a value
    Testo,       // a text of its own form (W1:P1,W2:P2; G/T)
    File,        // a file; - reads standard input
};

struct Parametro {
    std::string_view Nome;        // "--fine"; a plain argument has no dashes ("file", "numeri")
    Genere genere = Genere::Testo;
    std::string_view Predefinito; // as the command line writes it; empty when the option has none
    std::string_view Valori;      // of a Scelta "2|3", of an Intero "1..36"
    std::string_view Descrizione; // a few Italian words
};

// The options of one command: `--nome valore` (or `--nome=valore`) pairs, `--nome` switches and the
// plain arguments (`--` ends the options: every argument after it is plain).
class Opzioni {
public:
    // Throws ErroreUso for an option the command does not know or a value that is missing.
    Opzioni(const std::vector<std::string>& argomenti, const std::set<std::string>& conValore,
            const std::set<std::string>& interruttori = {});
    // The options as a command declares them.
    Opzioni(const std::vector<std::string>& argomenti, std::span<const Parametro> parametri);

    std::optional<std::string> valore(const std::string& nome) const;
    bool presente(const std::string& nome) const { return interruttori_.count(nome) > 0; }
    const std::vector<std::string>& posizionali() const { return posizionali_; }
    // Throws ErroreUso unless there are exactly `quanti` plain arguments.
    void RichiediPosizionali(std::size_t quanti, std::string_view uso) const;

private:
    std::map<std::string, std::string> valori_;
    std::set<std::string> interruttori_;
    std::vector<std::string> posizionali_;
};

// A position P: a draw position 1..N, or a date (GG/MM/AAAA or AAAA-MM-GG) standing for the draw of that
// day or, on a day without a draw, the last one before it, which is then named on standard error
// ("fine: 27/09/2016, estrazione 6.140", `nome` first). Throws ErroreUso for a date that does not exist
// (31/02/2026) or comes before the first draw.
int LeggiPosizione(const model::Archivio& archivio, const std::string& testo,
                   std::string_view nome = "posizione");
// The option `nome` read as a position; `predefinita` when it is not given.
int LeggiPosizione(const Opzioni& opzioni, const std::string& nome, const model::Archivio& archivio,
                   int predefinita);
// --inizio (1 when not given) and --fine (the last draw). Throws ErroreUso when the start comes after the
// end.
std::pair<int, int> LeggiInizioEFine(const Opzioni& opzioni, const model::Archivio& archivio);
// A comma-separated list of different numbers 1..90 ("53,12"). Throws ErroreUso.
std::vector<int> LeggiNumeri(const std::string& testo);
// A comma-separated list of wheels ("BA,NZ"; also RM, RN and names, in any case; "TU" = every wheel).
// Throws ErroreUso.
std::array<bool, 11> LeggiRuote(const std::string& testo);
// A whole number within limits. Throws ErroreUso naming the option.
int LeggiIntero(const std::string& testo, int minimo, int massimo, const std::string& nome);

// How many rows to print: a whole number above zero; one too large to read asks for every row. Throws
// ErroreUso.
std::size_t LeggiPrimi(const std::string& testo);

// Prints a table as the copy buttons put it on the clipboard, with LF line ends.
void StampaTabella(std::ostream& out, const std::vector<std::vector<std::string>>& tabella);

} // namespace tables
