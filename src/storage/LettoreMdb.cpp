#include "storage/LettoreMdb.h"

#include "model/Archivio.h"
#include "model/Ruote.h"
#include "storage/ArchivioMdb.h"

// glib first: mdbtools.h includes it inside an extern "C" block.
#include <glib.h>
#include <mdbtools.h>

#include <array>
#include <memory>
#include <set>
#include <strings.h>

namespace storage {

namespace {

namespace lm = lettura_mdb;

struct ChiudiMdb {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct LiberaTabella {
    void operator()(MdbTableDef* tabella) const { mdb_free_tabledef(tabella); }
};

std::string Rifiuto(std::string_view motivo, std::string_view campo = {}) {
    std::string riga = std::string(lm::Rifiuto) + '\t' + std::string(motivo);
    if (!campo.empty()) {
        riga += '\t';
        riga += campo;
    }
    return riga + '\n';
}

// The fields read: the date, then the eleven wheels.
constexpr std::size_t NumeroCampi = 12;
std::array<std::string, NumeroCampi> NomiCampi() {
    std::array<std::string, NumeroCampi> nomi{"DataEstrazione"};
    for (int w = 0; w < model::NumeroRuote; ++w) {
        nomi[static_cast<std::size_t>(w + 1)] = std::string(model::CampiRuote[w]);
    }
    return nomi;
}

MdbColumn* ColonnaDi(const MdbTableDef& tabella, unsigned i) {
    return static_cast<MdbColumn*>(g_ptr_array_index(tabella.columns, i));
}

// The column named `nome` (letter case aside, as libmdb binds it); null when the table has none, or more
// than one.
const MdbColumn* Colonna(const MdbTableDef& tabella, const std::string& nome) {
    const MdbColumn* trovata = nullptr;
    for (unsigned i = 0; i < tabella.columns->len; ++i) {
        const MdbColumn* c = ColonnaDi(tabella, i);
        if (strcasecmp(c->name, nome.c_str()) == 0) {
            if (trovata != nullptr) {
                return nullptr;
            }
            trovata = c;
        }
    }
    return trovata;
}

// libmdb takes what the table definition says on trust: a usage map it could not find leaves a null
// pointer that fetching a row follows, and a column number, variable-column slot or row position that is
// off reads another column's value, or none, in every row. The definition must hold a usage map, a row
// count the program can load, every column in a place of its own, and the date and the eleven wheels with
// the types the old program gave them (a date of 8 bytes, texts).
bool StrutturaAttesa(const MdbTableDef& tabella, const std::array<const MdbColumn*, NumeroCampi>& campi) {
    if (tabella.usage_map == nullptr || tabella.map_sz == 0 || tabella.num_rows > model::CapacitaArchivio ||
        tabella.columns->len != tabella.num_cols) {
        return false;
    }
    std::set<int> numeri;
    std::set<int> posizioni;
    std::set<unsigned> variabili;
    for (unsigned i = 0; i < tabella.columns->len; ++i) {
        const MdbColumn& c = *ColonnaDi(tabella, i);
        if (c.col_num < 0 || c.col_num >= static_cast<int>(tabella.num_cols) ||
            !numeri.insert(c.col_num).second || !posizioni.insert(c.row_col_num).second) {
            return false;
        }
        if (!c.is_fixed &&
            (c.var_col_num >= tabella.num_var_cols || !variabili.insert(c.var_col_num).second)) {
            return false;
        }
    }
    const MdbColumn& data = *campi[0];
    if (data.col_type != MDB_DATETIME || !data.is_fixed || data.col_size != 8 || data.fixed_offset < 0 ||
        data.fixed_offset + data.col_size > MDB_PGSIZE) {
        return false;
    }
    for (std::size_t c = 1; c < NumeroCampi; ++c) {
        if (campi[c]->col_type != MDB_TEXT || campi[c]->is_fixed) {
            return false;
        }
    }
    return true;
}

// A field as libmdb gives it, without the blanks and NULs that pad it; control characters are written
// as \xNN, so that a damaged value can neither break the lines of the output nor hide in them.
void AggiungiCampo(std::string& uscita, const char* testo, int lunghezza) {
    std::string_view campo(testo, static_cast<std::size_t>(std::max(lunghezza, 0)));
    while (!campo.empty() && (campo.back() == ' ' || campo.back() == '\0')) {
        campo.remove_suffix(1);
    }
    static constexpr char Esadecimali[] = "0123456789ABCDEF";
    for (const char c : campo) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7f) {
            uscita += "\\x";
            uscita += Esadecimali[b >> 4];
            uscita += Esadecimali[b & 0xf];
        } else {
            uscita += c;
        }
    }
}

} // namespace

std::string LeggiMdb(std::string byte) {
    const std::unique_ptr<MdbHandle, ChiudiMdb> mdb(mdb_open_buffer(byte.data(), byte.size(), MDB_NOFLAGS));
    if (!mdb || mdb_read_catalog(mdb.get(), MDB_TABLE) == nullptr) {
        return Rifiuto(lm::Illeggibile);
    }
    mdb_set_date_fmt(mdb.get(), "%d/%m/%Y");
    std::string nomeTabella = "EstrazioniLotto";
    const std::unique_ptr<MdbTableDef, LiberaTabella> tabella(
        mdb_read_table_by_name(mdb.get(), nomeTabella.data(), MDB_TABLE));
    if (!tabella) {
        return Rifiuto(lm::SenzaTabella);
    }
    if (mdb_read_columns(tabella.get()) == nullptr) {
        return Rifiuto(lm::Struttura);
    }
    auto nomi = NomiCampi();
    std::array<const MdbColumn*, NumeroCampi> campi{};
    for (std::size_t c = 0; c < NumeroCampi; ++c) {
        campi[c] = Colonna(*tabella, nomi[c]);
        if (campi[c] == nullptr) {
            return Rifiuto(lm::SenzaCampo, nomi[c]);
        }
    }
    if (!StrutturaAttesa(*tabella, campi)) {
        return Rifiuto(lm::Struttura);
    }
    mdb_rewind_table(tabella.get());
    std::array<std::string, NumeroCampi> buffer;
    std::array<int, NumeroCampi> lunghezze{};
    for (std::size_t c = 0; c < NumeroCampi; ++c) {
        buffer[c].assign(MDB_BIND_SIZE, '\0');
        if (mdb_bind_column_by_name(tabella.get(), nomi[c].data(), buffer[c].data(), &lunghezze[c]) < 0) {
            return Rifiuto(lm::SenzaCampo, nomi[c]);
        }
    }
    std::string uscita;
    unsigned righe = 0;
    while (mdb_fetch_row(tabella.get())) {
        if (++righe > tabella->num_rows) {
            return Rifiuto(lm::Righe);
        }
        for (std::size_t c = 0; c < NumeroCampi; ++c) {
            if (c > 0) {
                uscita += '\t';
            }
            AggiungiCampo(uscita, buffer[c].data(), std::min(lunghezze[c], static_cast<int>(MDB_BIND_SIZE)));
        }
        uscita += '\n';
    }
    // A page libmdb cannot read loses its rows with no more than a warning on standard error: the rows read
    // must be all those the table counts.
    if (righe != tabella->num_rows) {
        return Rifiuto(lm::Righe);
    }
    return uscita + std::string(lm::Fine) + '\t' + std::to_string(righe) + '\n';
}

} // namespace storage
