#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

// The result of a statistics command, once for every reader: typed columns with a mark for the values
// that do not exist, which the command line writes as csv or json and the Python package hands to pandas
// as arrays; and the window's copy layout of the same result, which the command line prints as tsv.

enum class Tipo {
    Intero,    // a whole number held in 1, 2, 4 or 8 bytes
    Decimale,  // a number with a fixed count of decimals, kept exact as Valore / 10^Cifre
    Data,      // a day, held as the days from 01/01/1970
    Testo,     // a text
    Categoria, // one of a few labels (a wheel's code, a sorte, a combination), held as its index
    Logico,    // true or false
};

// The type's name as the Python package and the browser read it: "intero", "decimale", "data", "testo",
// "categoria", "logico".
const char* NomeTipo(Tipo tipo);

// One column: its name, its type and its values, row by row; a value that does not exist (a delay of a
// number never drawn, a wheel not drawn that day) is missing, never a number standing for it.
class Colonna {
public:
    static Colonna Interi(std::string nome, int byte);
    static Colonna Decimali(std::string nome, int cifre);
    static Colonna Date(std::string nome);
    static Colonna Testi(std::string nome);
    static Colonna Categorie(std::string nome, std::shared_ptr<const std::vector<std::string>> etichette);
    static Colonna Logici(std::string nome);

    const std::string& nome() const { return nome_; }
    Tipo tipo() const { return tipo_; }
    // Bytes of each value: of an Intero as built, 8 for a Decimale, 4 for a Data, 1 for a Logico, of a
    // Categoria the fewest that hold its labels' indexes.
    int byte() const { return byte_; }
    int cifre() const { return cifre_; }
    const std::vector<std::string>& etichette() const { return *etichette_; }
    std::size_t size() const { return tipo_ == Tipo::Testo ? testi_.size() : dati_.size() / byte_; }

    void Riserva(std::size_t righe);
    // Empties the values, keeping the name and the type (for a table written in pieces).
    void Svuota();
    // A value: the number, the scaled decimal, the day count, the label's index or 0/1.
    void Aggiungi(std::int64_t valore);
    void Aggiungi(std::optional<std::int64_t> valore);
    void AggiungiTesto(std::string testo);
    // A date written GG/MM/AAAA; a text that is no date (an empty cell of a window) is missing.
    void AggiungiData(std::string_view data);
    void AggiungiData(const std::chrono::year_month_day& data);
    void AggiungiMancante();

    bool Manca(std::size_t riga) const { return !mancanti_.empty() && mancanti_[riga] != 0; }
    bool QualcunoManca() const { return !mancanti_.empty(); }
    std::int64_t Valore(std::size_t riga) const;
    const std::string& Testo(std::size_t riga) const { return testi_[riga]; }

    // The values laid out as numpy reads them (little-endian, `byte()` each) and the marks (1: missing;
    // empty when nothing is missing), given away once to the reader that keeps them.
    std::vector<std::byte>&& PrendiDati() { return std::move(dati_); }
    std::vector<std::uint8_t>&& PrendiMancanti() { return std::move(mancanti_); }
    std::vector<std::string>&& PrendiTesti() { return std::move(testi_); }

private:
    Colonna(std::string nome, Tipo tipo, int byte) : nome_(std::move(nome)), tipo_(tipo), byte_(byte) {}
    void Segna(bool manca);
    void ScriviValore(std::int64_t valore);

    std::string nome_;
    Tipo tipo_;
    int byte_;
    int cifre_ = 0;
    std::shared_ptr<const std::vector<std::string>> etichette_;
    std::vector<std::byte> dati_;
    std::vector<std::string> testi_;
    std::vector<std::uint8_t> mancanti_;
};

// The labels of the wheel columns: BA … NZ, then SEL (the chosen wheels together) and TUT (the ten
// classic wheels); the index of a wheel is its place in the archive.
inline constexpr int CodiceSelezionate = 11;
inline constexpr int CodiceTutte = 12;
std::shared_ptr<const std::vector<std::string>> EtichetteRuote();
// A column of wheel codes.
Colonna ColonnaRuote(std::string nome = "ruota");
// Appends `quante` columns of one-byte whole numbers named by a letter and a count: n1 … n5.
void Numerate(std::vector<Colonna>& colonne, char lettera, int quante);
// A wheel's code in small letters, as a part of a column name ("ba" in ba_1).
std::string SiglaMinuscola(int ruota);

class Tabella {
public:
    // Writes the copy layout: the window's cells, separated by TAB, one line per row, LF line ends.
    using ScrittoreCopia = std::function<void(std::ostream& out)>;

    // Throws std::logic_error when two columns share a name or differ in length: a fault of the command,
    // never of its input.
    Tabella(std::vector<Colonna> colonne, ScrittoreCopia copia);

    const std::vector<Colonna>& colonne() const { return colonne_; }
    std::vector<Colonna>& colonne() { return colonne_; }
    std::size_t righe() const { return colonne_.empty() ? 0 : colonne_[0].size(); }
    void ScriviCopia(std::ostream& out) const { copia_(out); }

    // The figures of the whole result that the copy layout prints after the table, as a table of one
    // row (empty when the result has none).
    std::vector<Colonna> Riepilogo;
    // Appends one figure to the summary.
    void AggiungiVoce(Colonna voce);
    // A result written as it is made, when set: colonne() stay empty, with the names and types of the
    // records, and this function fills a copy of them a piece at a time, calling `scrivi` after each piece
    // (which writes its rows and empties the columns), then gives the summary, which such a result always
    // has. The copy layout makes its own rows as it prints them. A check of many bets over many draws wins
    // more often than memory holds.
    using Produttore = std::function<std::vector<Colonna>(std::vector<Colonna>& colonne,
                                                          const std::function<void()>& scrivi)>;
    Produttore Pezzi;
    // Thrown by whatever writes such a result as it is made once its output has failed (a closed pipe, a
    // full disk): the work stops there, and ScriviTabella returns, leaving the stream's owner to say why.
    struct UscitaFallita {};

    // Set when the work stopped before its end (a limit of rows): the copy layout still shows what was
    // done, as the window does, but the records are no answer and every other reader gets this message.
    std::string Interruzione;

private:
    std::vector<Colonna> colonne_;
    ScrittoreCopia copia_;
};

// Checks that the columns have different names and the same length. Throws std::logic_error.
void ControllaColonne(const std::vector<Colonna>& colonne);

// One figure of a summary: a column of one value.
Colonna VoceIntera(std::string nome, std::optional<std::int64_t> valore, int byte = 4);
Colonna VoceDecimale(std::string nome, std::optional<std::int64_t> valore, int cifre);
Colonna VoceData(std::string nome, std::string_view data);

// The copy layout of a table of cell texts computed beforehand.
Tabella::ScrittoreCopia CopiaDi(std::vector<std::vector<std::string>> testo);

// A figure computed in floating point with `cifre` decimals, rounded half away from zero as the tables
// print it (model::TestoDecimale): 40.24 with one decimal is 402.
std::int64_t DecimaleArrotondato(double valore, int cifre);

} // namespace tables
