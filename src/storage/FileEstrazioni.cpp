/*
 * Reads draw archives from disk or from memory into RigaEstrazione rows sorted by date, writes
 * rows back in the tab-separated history layout, and checks rows for faults. A file is read whole
 * under a size limit and handed to the MDB reader when its bytes look like one. Otherwise it is
 * stripped of a UTF-8 byte order mark, checked for NUL bytes and a cut-off last line, assigned one
 * of two text layouts by its first non-blank line, and parsed. Both parsers collect rows in a map
 * keyed by ISO date, so the result comes out in date order and a repeated date is caught. They
 * throw ErroreFormatoFile with the line number at the first fault, while ControlloRighe instead
 * gathers faults over many rows.
 */
#include "storage/FileEstrazioni.h"

#include "model/Date.h"
#include "model/Testo.h"
#include "storage/ArchivioMdb.h"
#include "storage/DescrizioneErrori.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>

namespace storage {

namespace {

// The lines of the text, without their CR LF or LF ends, numbered from 1.
class Righe {
public:
    // Walks the text without copying it. pos_ is the start of the next line, and numero_ is the
    // number of the line last returned (0 before the first call).
    explicit Righe(std::string_view testo) : testo_(testo) {}
    bool prossima(std::string_view& riga) {
        if (pos_ >= testo_.size()) {
            return false;
        }
        // A last line without '\n' runs to the end of the text; after it pos_ passes the size, so
        // the next call returns false. A text that ends in '\n' yields no extra empty line.
        std::size_t fine = testo_.find('\n', pos_);
        if (fine == std::string_view::npos) {
            fine = testo_.size();
        }
        riga = testo_.substr(pos_, fine - pos_);
        // Only one '\r' right before the '\n' is removed, so CR LF files and LF files give the
        // same lines.
        if (!riga.empty() && riga.back() == '\r') {
            riga.remove_suffix(1);
        }
        pos_ = fine + 1;
        ++numero_;
        return true;
    }
    int numero() const { return numero_; }
    // The byte offset just past the line returned, which the parsers report as the amount read for
    // progress.
    std::size_t posizione() const { return pos_; }

private:
    std::string_view testo_;
    std::size_t pos_ = 0;
    int numero_ = 0;
};

bool Vuota(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Allowing at most three digits keeps std::stoi far from overflow, and it rejects the leading
// spaces and signs that stoi would otherwise accept.
bool SoloCifre(std::string_view s) {
    return !s.empty() && s.size() <= 3 && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

// Why five numbers of one wheel cannot be drawn together; empty when they can.
std::string DifettoNumeri(const std::array<int, 5>& numeri, std::string_view ruota) {
    // Each number is checked for range, then for a repeat of an earlier one, in position order, so
    // the first fault by position is reported. For example, 5,17,5 reports 5 as repeated, and a 0
    // placed before any repeat reports the range.
    for (int i = 0; i < 5; ++i) {
        if (numeri[i] < 1 || numeri[i] > 90) {
            return "il numero " + std::to_string(numeri[i]) + " della ruota " + std::string(ruota) +
                   " non è compreso fra 1 e 90.";
        }
        for (int j = 0; j < i; ++j) {
            if (numeri[i] == numeri[j]) {
                return "il numero " + std::to_string(numeri[i]) + " è ripetuto sulla ruota " +
                       std::string(ruota) + ".";
            }
        }
    }
    return {};
}

// Checks five numbers of one wheel and returns its field text.
std::string ControllaNumeri(const std::array<int, 5>& numeri, std::string_view ruota, int riga) {
    if (const std::string difetto = DifettoNumeri(numeri, ruota); !difetto.empty()) {
        throw ErroreFormatoFile(riga, difetto);
    }
    return CampoRuota(numeri);
}

// Why a wheel field is not one the archive writes: "" or 05-17-23-61-88 with five numbers a wheel can
// draw; empty when it is.
std::string DifettoCampo(std::string_view campo, int ruota) {
    // ruota indexes model::NomiRuote; the callers in this file pass loop indexes below
    // model::NumeroRuote.
    const std::string_view nome = model::NomiRuote[static_cast<std::size_t>(ruota)];
    // The field must be exactly 14 bytes, with '-' at offsets 2, 5, 8 and 11 and a digit
    // everywhere else. A field like '5-17-…' or one padded with spaces fails here, before any
    // number is read.
    bool forma = campo.size() == 14;
    for (std::size_t i = 0; forma && i < campo.size(); ++i) {
        forma = i % 3 == 2 ? campo[i] == '-' : std::isdigit(static_cast<unsigned char>(campo[i])) != 0;
    }
    if (!forma) {
        return "il campo della ruota " + std::string(nome) + " (\"" + Citazione(campo) +
               "\") non ha la forma 05-17-23-61-88.";
    }
    std::array<int, 5> numeri{};
    for (int p = 0; p < 5; ++p) {
        // Each number sits at offsets 3p and 3p+1. For 05-17-23-61-88, p=3 reads '6' and '1' as
        // 61.
        numeri[p] = (campo[3 * p] - '0') * 10 + (campo[3 * p + 1] - '0');
    }
    return DifettoNumeri(numeri, nome);
}

} // namespace

// Moves the rows out in key order, which is date order when the keys are ISO dates. The map is
// left holding moved-from rows.
std::vector<model::RigaEstrazione> InOrdineDiData(std::map<std::string, model::RigaEstrazione>&& perData) {
    std::vector<model::RigaEstrazione> estrazioni;
    estrazioni.reserve(perData.size());
    for (auto& [chiave, estrazione] : perData) {
        estrazioni.push_back(std::move(estrazione));
    }
    return estrazioni;
}

// The lower bound is PrimaEstrazioneLotto and the upper bound is the day after oggi. So a row
// dated tomorrow passes, and one dated the day after tomorrow is refused.
std::string DifettoData(std::chrono::year_month_day data, std::chrono::year_month_day oggi) {
    const std::chrono::sys_days giorno(data);
    if (giorno < std::chrono::sys_days(PrimaEstrazioneLotto)) {
        return "la data " + model::TestoData(data) + " precede la prima estrazione del Lotto (" +
               model::TestoData(PrimaEstrazioneLotto) + ").";
    }
    const std::chrono::year_month_day domani{std::chrono::sys_days(oggi) + std::chrono::days{1}};
    if (giorno > std::chrono::sys_days(domani)) {
        return "la data " + model::TestoData(data) +
               " è nel futuro: un'estrazione non può essere datata oltre "
               "domani (" +
               model::TestoData(domani) + ").";
    }
    return {};
}

// Checks the date's form, the date's range, each non-empty wheel field, and that at least one
// field is present, returning the first fault. It reports by return value rather than by throwing,
// so ControlloRighe can go on after a bad row.
std::string DifettoEstrazione(const model::RigaEstrazione& riga, std::chrono::year_month_day oggi) {
    const auto data = model::LeggiData(riga.data);
    if (!data) {
        return "la data \"" + Citazione(riga.data) + "\" non è una data valida.";
    }
    if (std::string difetto = DifettoData(*data, oggi); !difetto.empty()) {
        return difetto;
    }
    bool qualcuna = false;
    for (int w = 0; w < model::NumeroRuote; ++w) {
        const std::string& campo = riga.ruote[static_cast<std::size_t>(w)];
        if (campo.empty()) {
            continue;
        }
        if (std::string difetto = DifettoCampo(campo, w); !difetto.empty()) {
            return difetto;
        }
        qualcuna = true;
    }
    if (!qualcuna) {
        return "l'estrazione del " + riga.data + " non ha numeri su nessuna ruota.";
    }
    return {};
}

// Only a date equal to the previous row's date counts as a duplicate, so a repeat is caught only
// when rows arrive in date order. precedente_ is updated on faulty rows too. Every faulty row is
// counted, but only the first three get a description.
void ControlloRighe::Controlla(const model::RigaEstrazione& riga) {
    constexpr std::size_t Nominate = 3;
    std::string difetto = DifettoEstrazione(riga, oggi_);
    if (difetto.empty() && riga.data == precedente_) {
        difetto = "la data compare due volte.";
    }
    precedente_ = riga.data;
    if (difetto.empty()) {
        return;
    }
    ++difettose_;
    if (nominate_.size() >= Nominate) {
        return;
    }
    // An unreadable date cannot head the "l'estrazione del …" sentence, so it gets its own
    // wording.
    if (!model::LeggiData(riga.data)) {
        nominate_.push_back("la data \"" + Citazione(riga.data) + "\" di una riga non è valida");
    } else {
        difetto.pop_back(); // its full stop: the fault goes on in a longer sentence
        nominate_.push_back("l'estrazione del " + riga.data + ": " + difetto);
    }
}

// Joins the named faults with "; " and adds how many faulty rows were not named. With five faulty
// rows the text ends "; e altre 2 righe", with four "; e altre 1 riga", and with no faults the
// text is empty.
std::string ControlloRighe::Descrizione() const {
    std::string testo;
    for (const std::string& n : nominate_) {
        testo += (testo.empty() ? "" : "; ") + n;
    }
    const int altre = difettose_ - static_cast<int>(nominate_.size());
    if (altre > 0) {
        testo += "; e altre " + std::to_string(altre) + (altre == 1 ? " riga" : " righe");
    }
    return testo;
}

// A field made only of spaces or tabs, including an empty one, is a wheel not drawn and gives an
// empty result. Any other field must pass DifettoCampo and is returned unchanged.
std::string ControllaCampoRuota(std::string_view campo, int ruota, int riga) {
    if (Vuota(campo)) {
        return {};
    }
    if (const std::string difetto = DifettoCampo(campo, ruota); !difetto.empty()) {
        throw ErroreFormatoFile(riga, difetto);
    }
    return std::string(campo);
}

namespace {

// Progress is reported only on every 1024th line, in units of 1024 bytes. The total gets one extra
// unit so it is never zero; for example, 500 bytes give a total of 1.
void Segnala(const model::Progresso& progresso, std::size_t fatto, std::size_t totale, int riga) {
    if (progresso && riga % 1024 == 0) {
        progresso(static_cast<int>(fatto / 1024), static_cast<int>(totale / 1024 + 1));
    }
}

// Official history: AAAA/MM/GG<TAB>RUOTA<TAB>n1..n5, lines grouped by date.
std::vector<model::RigaEstrazione> LeggiStorico(std::string_view contenuto,
                                                const model::Progresso& progresso) {
    // Taken once, so every line is checked against the same day.
    const auto oggi = model::Oggi();
    // Maps wheel codes to indexes in the wheel arrays. RM and RO share 7, and RN and NZ share 10,
    // so either spelling is accepted; TestoStorico writes RM and RN.
    static const std::map<std::string, int, std::less<>> Codici{
        {"BA", 0}, {"CA", 1}, {"FI", 2}, {"GE", 3}, {"MI", 4},  {"NA", 5}, {"PA", 6},
        {"RM", 7}, {"RO", 7}, {"TO", 8}, {"VE", 9}, {"RN", 10}, {"NZ", 10}};
    std::map<std::string, model::RigaEstrazione> perData; // keyed by ISO date: date order
    std::string dataCorrente;
    // Points at the row for dataCorrente inside perData. std::map nodes do not move on insertion,
    // so the pointer stays valid while other dates are added.
    model::RigaEstrazione* corrente = nullptr;
    Righe righe(contenuto);
    std::string_view riga;
    while (righe.prossima(riga)) {
        const int n = righe.numero();
        Segnala(progresso, righe.posizione(), contenuto.size(), n);
        if (Vuota(riga)) {
            continue;
        }
        // A trailing tab or an extra field changes the count, which stops the read.
        const std::vector<std::string_view> campi = model::Dividi(riga, '\t');
        if (campi.size() != 7) {
            throw ErroreFormatoFile(n, "attesi 7 campi separati da tabulazione (data, ruota, cinque numeri), "
                                       "trovati " +
                                           std::to_string(campi.size()) + ".");
        }
        const std::string_view d = campi[0];
        std::string testoData;
        // AAAA/MM/GG is rearranged into the GG/MM/AAAA form used by LeggiData and
        // RigaEstrazione::data; for example, 2024/01/09 becomes 09/01/2024. A field of any other
        // shape leaves testoData empty.
        if (d.size() == 10 && d[4] == '/' && d[7] == '/') {
            testoData = std::string(d.substr(8, 2)) + "/" + std::string(d.substr(5, 2)) + "/" +
                        std::string(d.substr(0, 4));
        }
        const auto giorno = model::LeggiData(testoData);
        if (!giorno) {
            throw ErroreFormatoFile(n,
                                    "la data \"" + Citazione(d) + "\" non è una data valida (AAAA/MM/GG).");
        }
        if (const std::string difetto = DifettoData(*giorno, oggi); !difetto.empty()) {
            throw ErroreFormatoFile(n, difetto);
        }
        const auto codice = Codici.find(campi[1]);
        if (codice == Codici.end()) {
            throw ErroreFormatoFile(n, "la ruota \"" + Citazione(campi[1]) + "\" non esiste.");
        }
        // Lines must be grouped by date. A date met again after a different date finds its ISO key
        // already present and is refused as repeated, even when its wheels differ.
        if (testoData != dataCorrente) {
            auto [it, nuova] = perData.try_emplace(model::DataInIso(testoData));
            if (!nuova) {
                throw ErroreFormatoFile(n, "l'estrazione del " + testoData + " compare due volte.");
            }
            dataCorrente = testoData;
            corrente = &it->second;
            corrente->data = testoData;
        }
        std::string& campo = corrente->ruote[static_cast<std::size_t>(codice->second)];
        // An already filled field means the same wheel, under either of its codes, appeared twice
        // for this date.
        if (!campo.empty()) {
            throw ErroreFormatoFile(n, "la ruota " + std::string(campi[1]) + " del " + testoData +
                                           " compare due volte.");
        }
        std::array<int, 5> numeri{};
        for (int i = 0; i < 5; ++i) {
            const std::string_view testo = campi[static_cast<std::size_t>(i + 2)];
            if (!SoloCifre(testo)) {
                throw ErroreFormatoFile(n, "\"" + Citazione(testo) + "\" non è un numero.");
            }
            numeri[i] = std::stoi(std::string(testo));
        }
        // The wheel is filled only after all five numbers pass, and it is stored in the two-digit
        // form.
        campo = ControllaNumeri(numeri, campi[1], n);
    }
    return InOrdineDiData(std::move(perData));
}

// The published lines have 178 characters; a line far longer is not one of them.
constexpr std::size_t LunghezzaMassimaPubblicata = 256;

// Publisher's layout: GG/MM/AAAA, then eleven 14-character wheel fields each after one separator.
std::vector<model::RigaEstrazione> LeggiPubblicato(std::string_view contenuto,
                                                   const model::Progresso& progresso) {
    const auto oggi = model::Oggi();
    std::map<std::string, model::RigaEstrazione> perData;
    Righe righe(contenuto);
    std::string_view riga;
    while (righe.prossima(riga)) {
        const int n = righe.numero();
        Segnala(progresso, righe.posizione(), contenuto.size(), n);
        // A line whose first ten characters are blank is skipped, whatever follows them.
        if (Vuota(riga.substr(0, 10))) {
            continue;
        }
        // substr stops at the end of the line, so a line shorter than ten characters gives a
        // shorter date for LeggiData to judge.
        const std::string data(riga.substr(0, 10));
        const auto giorno = model::LeggiData(data);
        if (!giorno) {
            throw ErroreFormatoFile(n, "\"" + Citazione(data) + "\" non è una data valida (GG/MM/AAAA).");
        }
        if (const std::string difetto = DifettoData(*giorno, oggi); !difetto.empty()) {
            throw ErroreFormatoFile(n, difetto);
        }
        // The date is checked before the length, so a line with a bad date reports the date. The
        // eleventh field starts at 11+15*10 = 161 and ends at 174, so a line needs at least 175
        // characters.
        if (riga.size() < 175 || riga.size() > LunghezzaMassimaPubblicata) {
            throw ErroreFormatoFile(n, "la riga è lunga " + std::to_string(riga.size()) +
                                           " caratteri, ne servono almeno 175 e al massimo " +
                                           std::to_string(LunghezzaMassimaPubblicata) + ".");
        }
        model::RigaEstrazione estrazione;
        estrazione.data = data;
        bool qualcuna = false;
        for (int w = 0; w < model::NumeroRuote; ++w) {
            auto& campo = estrazione.ruote[static_cast<std::size_t>(w)];
            // Field w starts at 11+15*w; the separator byte before each field is never examined.
            campo = ControllaCampoRuota(riga.substr(static_cast<std::size_t>(11 + 15 * w), 14), w, n);
            qualcuna = qualcuna || !campo.empty();
        }
        if (!qualcuna) {
            throw ErroreFormatoFile(n, "l'estrazione del " + data + " non ha numeri su nessuna ruota.");
        }
        // Unlike the history layout, dates may come in any order here. The ISO key sorts them and
        // refuses a second row with the same date.
        if (!perData.emplace(model::DataInIso(data), std::move(estrazione)).second) {
            throw ErroreFormatoFile(n, "l'estrazione del " + data + " compare due volte.");
        }
    }
    return InOrdineDiData(std::move(perData));
}

} // namespace

std::string CampoRuota(const std::array<int, 5>& numeri) {
    return model::NumeriInDueCifre(numeri);
}

// Writes the layout that LeggiStorico reads: one CRLF-ended line per drawn wheel, the date as
// AAAA/MM/GG, and numbers without leading zeros. riga.data must be GG/MM/AAAA and each field must
// be in the 14-character form, because both are cut by position.
std::string TestoStorico(const std::vector<model::RigaEstrazione>& righe) {
    static constexpr std::array<std::string_view, model::NumeroRuote> Codici{
        "BA", "CA", "FI", "GE", "MI", "NA", "PA", "RM", "TO", "VE", "RN"};
    std::string testo;
    // A line is at most 10+1+2+5*3+2 = 30 bytes, and 28 per wheel is only the size reserved ahead.
    testo.reserve(righe.size() * model::NumeroRuote * 28);
    for (const model::RigaEstrazione& riga : righe) {
        // GG/MM/AAAA as AAAA/MM/GG
        const std::string data =
            riga.data.substr(6, 4) + "/" + riga.data.substr(3, 2) + "/" + riga.data.substr(0, 2);
        for (std::size_t w = 0; w < model::NumeroRuote; ++w) {
            const std::string& campo = riga.ruote[w];
            if (campo.empty()) {
                continue;
            }
            testo += data;
            testo += '\t';
            testo += Codici[w];
            for (std::size_t p = 0; p < 5; ++p) {
                testo += '\t';
                testo += std::to_string(model::NumeroDelCampo(campo, 3 * p));
            }
            testo += "\r\n";
        }
    }
    return testo;
}

// Drops a UTF-8 byte order mark at the start, so it does not become part of the first line's date.
std::string_view SenzaSegnoDiOrdine(std::string_view testo) {
    return testo.starts_with("\xEF\xBB\xBF") ? testo.substr(3) : testo;
}

FormatoFile RiconosciFormato(std::string_view contenuto) {
    Righe righe(contenuto);
    std::string_view riga;
    while (righe.prossima(riga)) {
        if (Vuota(riga)) {
            continue;
        }
        if (riga.find('\t') != std::string_view::npos) {
            return FormatoFile::StoricoTabulato;
        }
        if (riga.size() >= 10 && riga[2] == '/' && riga[5] == '/') {
            return FormatoFile::Pubblicato;
        }
        throw ErroreFormatoFile(righe.numero(), "il file non è un archivio di estrazioni riconosciuto (né lo "
                                                "storico con tabulazioni né il tracciato a colonne fisse).");
    }
    throw ErroreFormatoFile(0, "il file non contiene nessuna estrazione.");
}

namespace {

// A text with NUL bytes is no text file. UTF-16 (a byte order mark, or a NUL in every pair of bytes on the
// same side) is named as such, since a file saved as "Unicode" looks like text to the user.
void ControllaTesto(std::string_view contenuto) {
    // Text without NUL bytes passes at once; the rest of this function only chooses which error to
    // throw.
    const std::size_t nullo = contenuto.find('\0');
    if (nullo == std::string_view::npos) {
        return;
    }
    // Only the first 1024 bytes are examined.
    const std::string_view inizio = contenuto.substr(0, 1024);
    std::size_t pari = 0;
    std::size_t dispari = 0;
    for (std::size_t i = 0; i < inizio.size(); ++i) {
        if (inizio[i] == '\0') {
            ++(i % 2 == 0 ? pari : dispari);
        }
    }
    const std::size_t coppie = inizio.size() / 2;
    const bool segno = inizio.starts_with("\xFF\xFE") || inizio.starts_with("\xFE\xFF");
    // The file is treated as UTF-16 when a UTF-16 byte order mark opens it, or when at least three
    // quarters of the byte pairs hold a NUL on one side and none hold a NUL on the other. For
    // example, "A, NUL, B, NUL" has 2 odd NULs over 2 pairs, and 2*4 >= 2*3, so little-endian text
    // without a mark is recognised.
    if (segno || (coppie > 0 && std::max(pari, dispari) * 4 >= coppie * 3 && std::min(pari, dispari) == 0)) {
        throw ErroreFormatoFile(0, "il file è scritto in UTF-16 (Unicode), non come testo semplice: salvarlo "
                                   "come testo ANSI o UTF-8 e riprovare.");
    }
    // Otherwise the reported line is that of the first NUL: the count of '\n' before it, plus one.
    const auto riga =
        std::count(contenuto.begin(), contenuto.begin() + static_cast<std::ptrdiff_t>(nullo), '\n');
    throw ErroreFormatoFile(static_cast<int>(riga) + 1,
                            "la riga contiene caratteri nulli (byte 0): il file non "
                            "è un file di testo o è danneggiato.");
}

// The lines of the file end with a line end and the last one does not: the file was cut short, perhaps
// inside its last number.
void ControllaFine(std::string_view contenuto) {
    // A text with no '\n' at all, or whose last line is blank, passes, so a one-line file without
    // a line end is accepted.
    const std::size_t ultimoACapo = contenuto.rfind('\n');
    if (ultimoACapo == std::string_view::npos || Vuota(contenuto.substr(ultimoACapo + 1))) {
        return;
    }
    // The unfinished line's number is the count of line ends plus one.
    const auto righe = std::count(contenuto.begin(), contenuto.end(), '\n') + 1;
    throw ErroreFormatoFile(static_cast<int>(righe),
                            "la riga non termina con un a capo come le altre: il file sembra troncato.");
}

} // namespace

// The byte order mark is stripped and NULs are checked before the layout is recognised, so
// RiconosciFormato sees a clean first line. The second overload repeats both steps because it can
// also be called on its own.
std::vector<model::RigaEstrazione> LeggiTestoEstrazioni(std::string_view contenuto,
                                                        const model::Progresso& progresso) {
    contenuto = SenzaSegnoDiOrdine(contenuto);
    ControllaTesto(contenuto);
    return LeggiTestoEstrazioni(contenuto, RiconosciFormato(contenuto), progresso);
}

std::vector<model::RigaEstrazione> LeggiTestoEstrazioni(std::string_view contenuto, FormatoFile formato,
                                                        const model::Progresso& progresso) {
    contenuto = SenzaSegnoDiOrdine(contenuto);
    ControllaTesto(contenuto);
    ControllaFine(contenuto);
    std::vector<model::RigaEstrazione> estrazioni = formato == FormatoFile::StoricoTabulato
                                                        ? LeggiStorico(contenuto, progresso)
                                                        : LeggiPubblicato(contenuto, progresso);
    // The limit is checked on the parsed rows, so a file holding more than model::CapacitaArchivio
    // draws is read in full before it is refused.
    if (estrazioni.size() > model::CapacitaArchivio) {
        throw ErroreFormatoFile(0, "il file contiene " + std::to_string(estrazioni.size()) +
                                       " estrazioni, più delle 9999 che un archivio può contenere.");
    }
    return estrazioni;
}

// Reads in 64 KiB blocks and throws troppoGrande as soon as the text passes limite. So even a file
// whose size could not be known beforehand holds memory near limite plus one block.
std::string LeggiFileFinoA(const std::filesystem::path& file, std::uintmax_t limite,
                           const std::string& troppoGrande) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ErroreFormatoFile(0, "impossibile aprire il file " + file.string() + ".");
    }
    std::string testo;
    std::array<char, 1 << 16> blocco;
    // The last read sets eof and fail with a partial gcount, which is still appended; only bad()
    // afterwards signals a read error.
    while (in) {
        in.read(blocco.data(), blocco.size());
        testo.append(blocco.data(), static_cast<std::size_t>(in.gcount()));
        if (testo.size() > limite) {
            throw ErroreFormatoFile(0, troppoGrande);
        }
    }
    if (in.bad()) {
        throw ErroreFormatoFile(0, "impossibile leggere il file " + file.string() + ".");
    }
    return testo;
}

std::vector<model::RigaEstrazione> LeggiFileEstrazioni(const std::filesystem::path& file,
                                                       const model::Progresso& progresso) {
    // Built once and shared by the size precheck and the read limit.
    const std::string troppoGrande = "il file " + file.string() + " è più grande di " +
                                     std::to_string(DimensioneMassimaFile / (1024 * 1024)) +
                                     " MB: non è un file di estrazioni.";
    std::error_code errore;
    // The error_code overload turns a missing or unreachable path into a sentence instead of an
    // exception.
    const auto stato = std::filesystem::status(file, errore);
    if (errore) {
        throw ErroreFormatoFile(0, "impossibile aprire il file " + file.string() + ": " +
                                       DescriviErroreSistema(errore) + ".");
    }
    if (std::filesystem::is_directory(stato)) {
        throw ErroreFormatoFile(0, "il percorso " + file.string() + " è una cartella, non un file.");
    }
    // The size is prechecked only for regular files. A failed file_size is ignored and left to the
    // bounded read.
    if (std::filesystem::is_regular_file(stato)) {
        const auto dimensione = std::filesystem::file_size(file, errore);
        if (!errore && dimensione > DimensioneMassimaFile) {
            throw ErroreFormatoFile(0, troppoGrande);
        }
    }
    const std::string testo = LeggiFileFinoA(file, DimensioneMassimaFile, troppoGrande);
    // Detection looks at the bytes already read. The MDB reader then opens the file again by path
    // and gets no progress callback.
    if (SembraArchivioMdb(testo)) {
        return LeggiArchivioMdb(file);
    }
    return LeggiTestoEstrazioni(testo, progresso);
}

} // namespace storage
