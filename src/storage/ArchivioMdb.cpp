#include "storage/ArchivioMdb.h"

#include "model/Date.h"
#include "storage/DescrizioneErrori.h"
#include "storage/FileEstrazioni.h"

#include <mdbtools.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unistd.h>

namespace storage {

namespace {

struct ChiudiMdb {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct LiberaTabella {
    void operator()(MdbTableDef* tabella) const { mdb_free_tabledef(tabella); }
};

// libmdb tells of a page it cannot read only by printing on standard error, and goes on without the rows
// of that page. While it reads, standard error goes to a temporary file instead: what it printed there
// refuses the archive, and never reaches the terminal raw. The redirection is process-wide, so one
// reading at a time.
class AvvisiMdb {
public:
    AvvisiMdb() : blocco_(Mutex()) {
        std::fflush(stderr);
        file_ = std::tmpfile();
        if (file_ != nullptr) {
            salvato_ = ::dup(STDERR_FILENO);
            if (salvato_ < 0 || ::dup2(::fileno(file_), STDERR_FILENO) < 0) {
                Ripristina();
            }
        }
    }
    ~AvvisiMdb() {
        Ripristina();
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    AvvisiMdb(const AvvisiMdb&) = delete;
    AvvisiMdb& operator=(const AvvisiMdb&) = delete;

    // True when libmdb printed anything so far.
    bool Presenti() {
        std::fflush(stderr);
        return file_ != nullptr && std::ftell(file_) > 0;
    }

private:
    static std::mutex& Mutex() {
        static std::mutex m;
        return m;
    }
    void Ripristina() {
        if (salvato_ >= 0) {
            std::fflush(stderr);
            ::dup2(salvato_, STDERR_FILENO);
            ::close(salvato_);
            salvato_ = -1;
        }
    }

    std::lock_guard<std::mutex> blocco_;
    std::FILE* file_ = nullptr;
    int salvato_ = -1;
};

std::string Ripulito(const char* testo, int lunghezza) {
    std::string s(testo, static_cast<std::size_t>(lunghezza > 0 ? lunghezza : 0));
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) {
        s.pop_back();
    }
    return s;
}

// The texts of one record as libmdb gives them: the date and the eleven wheels.
using Record = std::array<std::string, 12>;

std::vector<Record> LeggiRecord(const std::filesystem::path& file) {
    const std::string danneggiato =
        "il file " + file.string() +
        " è danneggiato o incompleto: non tutte le estrazioni si possono leggere.";
    AvvisiMdb avvisi;
    const std::unique_ptr<MdbHandle, ChiudiMdb> mdb(mdb_open(file.string().c_str(), MDB_NOFLAGS));
    if (!mdb || mdb_read_catalog(mdb.get(), MDB_TABLE) == nullptr) {
        throw ErroreFormatoFile(0, "il file " + file.string() + " non è un archivio Access leggibile.");
    }
    mdb_set_date_fmt(mdb.get(), "%d/%m/%Y");
    std::string nomeTabella = "EstrazioniLotto";
    const std::unique_ptr<MdbTableDef, LiberaTabella> tabella(
        mdb_read_table_by_name(mdb.get(), nomeTabella.data(), MDB_TABLE));
    if (!tabella || mdb_read_columns(tabella.get()) == nullptr) {
        throw ErroreFormatoFile(0, avvisi.Presenti() ? danneggiato
                                                     : "il file " + file.string() +
                                                           " non contiene la tabella EstrazioniLotto.");
    }
    mdb_rewind_table(tabella.get());

    // One buffer per column bound: the date and the eleven wheels.
    std::vector<std::string> buffer(12, std::string(MDB_BIND_SIZE, '\0'));
    std::array<int, 12> lunghezze{};
    std::array<std::string, 12> nomi{"DataEstrazione"};
    for (int w = 0; w < model::NumeroRuote; ++w) {
        nomi[static_cast<std::size_t>(w + 1)] = std::string(model::CampiRuote[w]);
    }
    for (std::size_t c = 0; c < nomi.size(); ++c) {
        if (mdb_bind_column_by_name(tabella.get(), nomi[c].data(), buffer[c].data(), &lunghezze[c]) < 0) {
            throw ErroreFormatoFile(0, "nella tabella EstrazioniLotto manca il campo " + nomi[c] + ".");
        }
    }
    std::vector<Record> record;
    while (mdb_fetch_row(tabella.get())) {
        Record& r = record.emplace_back();
        for (std::size_t c = 0; c < r.size(); ++c) {
            r[c] = Ripulito(buffer[c].data(), lunghezze[c]);
        }
    }
    // A page that could not be read loses its rows without a word but the one printed: the rows read must
    // be all those the table counts, and libmdb must have had nothing to say.
    if (avvisi.Presenti() || record.size() != tabella->num_rows) {
        throw ErroreFormatoFile(0, danneggiato);
    }
    return record;
}

} // namespace

bool SembraArchivioMdb(std::string_view inizio) {
    return inizio.size() >= 19 && inizio.substr(4, 15) == "Standard Jet DB";
}

std::vector<model::RigaEstrazione> LeggiArchivioMdb(const std::filesystem::path& file) {
    std::map<std::string, model::RigaEstrazione> perData;
    int numero = 0;
    for (const Record& r : LeggiRecord(file)) {
        ++numero;
        model::RigaEstrazione riga;
        riga.data = r[0].substr(0, 10);
        if (!model::LeggiData(riga.data)) {
            throw ErroreFormatoFile(numero, "\"" + Citazione(r[0]) + "\" non è una data valida.");
        }
        for (int w = 0; w < model::NumeroRuote; ++w) {
            riga.ruote[static_cast<std::size_t>(w)] =
                ControllaCampoRuota(r[static_cast<std::size_t>(w + 1)], w, numero);
        }
        const std::string data = riga.data;
        if (!perData.emplace(model::DataInIso(data), std::move(riga)).second) {
            throw ErroreFormatoFile(numero, "l'estrazione del " + data + " compare due volte.");
        }
    }
    return InOrdineDiData(std::move(perData));
}

} // namespace storage
