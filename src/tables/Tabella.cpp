/*
 * Colonna packs numbers, dates, labels and logical values into a byte vector at a fixed width per
 * value, and keeps texts in a string vector. A parallel vector of missing marks exists only once a
 * missing value has been added. The factory functions fix the type and width; each Aggiungi call
 * appends one row, marking it through Segna and then storing it through ScriviValore, and Valore
 * reads it back at the same width. Tabella and AggiungiVoce check their columns with
 * ControllaColonne, and free helpers build wheel columns, one-value summary figures and copy
 * layouts.
 */
#include "tables/Tabella.h"

#include "model/Date.h"
#include "model/Ruote.h"
#include "model/Testo.h"

#include "tables/Argomenti.h"

#include <cstring>
#include <set>
#include <stdexcept>

namespace tables {

namespace {

// Picks the smallest signed width that holds every label index and also -1 for a missing label.
// For example, 100 labels take 1 byte and 200 take 2.
int ByteEtichette(std::size_t etichette) {
    if (etichette <= 127) {
        return 1;
    }
    return etichette <= 32767 ? 2 : 4;
}

// Truncates the value to T and appends sizeof(T) bytes in the machine's byte order.
template <typename T> void Scrivi(std::vector<std::byte>& dati, std::int64_t valore) {
    const auto v = static_cast<T>(valore);
    const std::size_t dove = dati.size();
    dati.resize(dove + sizeof v);
    std::memcpy(dati.data() + dove, &v, sizeof v);
}

// Reads row `riga` at byte offset riga × sizeof(T) and widens it back to int64 with its sign.
template <typename T> std::int64_t Leggi(const std::vector<std::byte>& dati, std::size_t riga) {
    T v{};
    std::memcpy(&v, dati.data() + riga * sizeof v, sizeof v);
    return v;
}

} // namespace

Colonna Colonna::Interi(std::string nome, int byte) {
    // Only these widths are accepted, because ScriviValore and Valore switch on them.
    if (byte != 1 && byte != 2 && byte != 4 && byte != 8) {
        throw std::logic_error("larghezza non valida: " + std::to_string(byte));
    }
    return {std::move(nome), Tipo::Intero, byte};
}

Colonna Colonna::Decimali(std::string nome, int cifre) {
    // A decimal is held as a scaled whole number in 8 bytes; `cifre` records the scale.
    Colonna c(std::move(nome), Tipo::Decimale, 8);
    c.cifre_ = cifre;
    return c;
}

Colonna Colonna::Date(std::string nome) {
    return {std::move(nome), Tipo::Data, 4};
}

Colonna Colonna::Testi(std::string nome) {
    return {std::move(nome), Tipo::Testo, 1};
}

Colonna Colonna::Categorie(std::string nome, std::shared_ptr<const std::vector<std::string>> etichette) {
    Colonna c(std::move(nome), Tipo::Categoria, ByteEtichette(etichette->size()));
    c.etichette_ = std::move(etichette);
    return c;
}

Colonna Colonna::Logici(std::string nome) {
    return {std::move(nome), Tipo::Logico, 1};
}

// For texts this reserves strings; for every other type it reserves rows × width bytes.
void Colonna::Riserva(std::size_t righe) {
    if (tipo_ == Tipo::Testo) {
        testi_.reserve(righe);
    } else {
        dati_.reserve(righe * static_cast<std::size_t>(byte_));
    }
}

void Numerate(std::vector<Colonna>& colonne, char lettera, int quante) {
    for (int i = 1; i <= quante; ++i) {
        std::string nome(1, lettera);
        nome += std::to_string(i);
        colonne.push_back(Colonna::Interi(std::move(nome), 1));
    }
}

const char* NomeTipo(Tipo tipo) {
    switch (tipo) {
    case Tipo::Intero:
        return "intero";
    case Tipo::Decimale:
        return "decimale";
    case Tipo::Data:
        return "data";
    case Tipo::Testo:
        return "testo";
    case Tipo::Categoria:
        return "categoria";
    case Tipo::Logico:
        return "logico";
    }
    return "testo";
}

// Clearing the marks too restores the "nothing missing" state, so the next piece starts with an
// empty mark vector.
void Colonna::Svuota() {
    dati_.clear();
    testi_.clear();
    mancanti_.clear();
}

// Segna runs before the value is appended, so size() still counts only the earlier rows. The first
// missing value backfills a 0 for each of those rows, and from then on every row appends its mark.
// For example, three present values then one missing give [0,0,0,1].
void Colonna::Segna(bool manca) {
    if (manca && mancanti_.empty()) {
        mancanti_.assign(size(), 0);
    }
    if (manca || !mancanti_.empty()) {
        mancanti_.push_back(manca ? 1 : 0);
    }
}

void Colonna::Aggiungi(std::int64_t valore) {
    if (tipo_ == Tipo::Testo) {
        throw std::logic_error("un numero nella colonna di testo " + nome_);
    }
    Segna(false);
    ScriviValore(valore);
}

void Colonna::ScriviValore(std::int64_t valore) {
    switch (byte_) {
    case 1:
        Scrivi<std::int8_t>(dati_, valore);
        break;
    case 2:
        Scrivi<std::int16_t>(dati_, valore);
        break;
    case 4:
        Scrivi<std::int32_t>(dati_, valore);
        break;
    default:
        Scrivi<std::int64_t>(dati_, valore);
        break;
    }
}

void Colonna::Aggiungi(std::optional<std::int64_t> valore) {
    if (valore) {
        Aggiungi(*valore);
    } else {
        AggiungiMancante();
    }
}

void Colonna::AggiungiTesto(std::string testo) {
    if (tipo_ != Tipo::Testo) {
        throw std::logic_error("un testo nella colonna " + nome_);
    }
    Segna(false);
    testi_.push_back(std::move(testo));
}

void Colonna::AggiungiData(std::string_view data) {
    if (const auto giorno = model::LeggiData(data)) {
        AggiungiData(*giorno);
    } else {
        AggiungiMancante();
    }
}

void Colonna::AggiungiData(const std::chrono::year_month_day& data) {
    // The day count since 1970-01-01 is stored in the 4-byte width given by Colonna::Date.
    Aggiungi(std::int64_t{std::chrono::sys_days(data).time_since_epoch().count()});
}

// The mark is set before the value is appended, as in Aggiungi, so the backfill counts only the
// earlier rows.
void Colonna::AggiungiMancante() {
    Segna(true);
    if (tipo_ == Tipo::Testo) {
        testi_.emplace_back();
    } else {
        // A missing label is index -1, as pandas marks it; a missing number keeps 0 under its mark.
        ScriviValore(tipo_ == Tipo::Categoria ? -1 : 0);
    }
}

// The switch on width mirrors ScriviValore; the default case covers 8-byte integers and every
// Decimale.
std::int64_t Colonna::Valore(std::size_t riga) const {
    switch (byte_) {
    case 1:
        return Leggi<std::int8_t>(dati_, riga);
    case 2:
        return Leggi<std::int16_t>(dati_, riga);
    case 4:
        return Leggi<std::int32_t>(dati_, riga);
    default:
        return Leggi<std::int64_t>(dati_, riga);
    }
}

std::shared_ptr<const std::vector<std::string>> EtichetteRuote() {
    // The labels are built once and shared by every wheel column. SEL and TUT are placed right
    // after the wheels' codes.
    static const auto etichette = [] {
        auto e = std::make_shared<std::vector<std::string>>();
        for (int w = 0; w < model::NumeroRuote; ++w) {
            e->emplace_back(model::SigleRuote[static_cast<std::size_t>(w)]);
        }
        e->emplace_back("SEL");
        e->emplace_back("TUT");
        return std::shared_ptr<const std::vector<std::string>>(std::move(e));
    }();
    return etichette;
}

Colonna ColonnaRuote(std::string nome) {
    return Colonna::Categorie(std::move(nome), EtichetteRuote());
}

std::string SiglaMinuscola(int ruota) {
    std::string sigla(model::SigleRuote[static_cast<std::size_t>(ruota)]);
    for (char& c : sigla) {
        // Maps each capital letter of the code to its small letter by shifting it within the
        // alphabet.
        c = static_cast<char>(c - 'A' + 'a');
    }
    return sigla;
}

// The set keys are views into the columns' own names, so they are valid only while `colonne`
// lives. Lengths are compared with the first column; an empty vector passes.
void ControllaColonne(const std::vector<Colonna>& colonne) {
    std::set<std::string_view> nomi;
    for (const Colonna& c : colonne) {
        if (!nomi.insert(c.nome()).second) {
            throw std::logic_error("colonna ripetuta: " + c.nome());
        }
        if (c.size() != colonne[0].size()) {
            throw std::logic_error("colonna " + c.nome() + " di " + std::to_string(c.size()) + " righe per " +
                                   std::to_string(colonne[0].size()));
        }
    }
}

Tabella::Tabella(std::vector<Colonna> colonne, ScrittoreCopia copia)
    : colonne_(std::move(colonne)), copia_(std::move(copia)) {
    // The check runs on the member, because the parameter has already been moved from.
    ControllaColonne(colonne_);
}

void Tabella::AggiungiVoce(Colonna voce) {
    // A summary figure is one row. The whole summary is checked again, so a repeated name throws.
    if (voce.size() != 1) {
        throw std::logic_error("la voce " + voce.nome() + " non ha un valore solo");
    }
    Riepilogo.push_back(std::move(voce));
    ControllaColonne(Riepilogo);
}

Colonna VoceIntera(std::string nome, std::optional<std::int64_t> valore, int byte) {
    Colonna c = Colonna::Interi(std::move(nome), byte);
    c.Aggiungi(valore);
    return c;
}

Colonna VoceDecimale(std::string nome, std::optional<std::int64_t> valore, int cifre) {
    Colonna c = Colonna::Decimali(std::move(nome), cifre);
    c.Aggiungi(valore);
    return c;
}

Colonna VoceData(std::string nome, std::string_view data) {
    Colonna c = Colonna::Date(std::move(nome));
    c.AggiungiData(data);
    return c;
}

Tabella::ScrittoreCopia CopiaDi(std::vector<std::vector<std::string>> testo) {
    // The cell texts are moved into the writer, which prints them each time it runs.
    return [testo = std::move(testo)](std::ostream& out) { StampaTabella(out, testo); };
}

std::int64_t DecimaleArrotondato(double valore, int cifre) {
    return model::Arrotondato(valore, cifre);
}

} // namespace tables
