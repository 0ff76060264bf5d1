#include "storage/ArchivioMdb.h"

#include "model/Date.h"
#include "storage/FileEstrazioni.h"

#include <mdbtools.h>

#include <array>
#include <map>
#include <memory>
#include <string>

namespace storage {

namespace {

struct ChiudiMdb {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct LiberaTabella {
    void operator()(MdbTableDef* tabella) const { mdb_free_tabledef(tabella); }
};

std::string Ripulito(const char* testo, int lunghezza) {
    std::string s(testo, static_cast<std::size_t>(lunghezza > 0 ? lunghezza : 0));
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) {
        s.pop_back();
    }
    return s;
}

} // namespace

bool SembraArchivioMdb(std::string_view inizio) {
    return inizio.size() >= 19 && inizio.substr(4, 15) == "Standard Jet DB";
}

std::vector<model::RigaEstrazione> LeggiArchivioMdb(const std::filesystem::path& file) {
    const std::unique_ptr<MdbHandle, ChiudiMdb> mdb(mdb_open(file.string().c_str(), MDB_NOFLAGS));
    if (!mdb || mdb_read_catalog(mdb.get(), MDB_TABLE) == nullptr) {
        throw ErroreFormatoFile(0, "il file " + file.string() + " non è un archivio Access leggibile.");
    }
    mdb_set_date_fmt(mdb.get(), "%d/%m/%Y");
    std::string nomeTabella = "EstrazioniLotto";
    const std::unique_ptr<MdbTableDef, LiberaTabella> tabella(
        mdb_read_table_by_name(mdb.get(), nomeTabella.data(), MDB_TABLE));
    if (!tabella || mdb_read_columns(tabella.get()) == nullptr) {
        throw ErroreFormatoFile(0, "il file " + file.string() + " non contiene la tabella EstrazioniLotto.");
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

    std::map<std::string, model::RigaEstrazione> perData;
    int record = 0;
    while (mdb_fetch_row(tabella.get())) {
        ++record;
        model::RigaEstrazione riga;
        riga.data = Ripulito(buffer[0].data(), lunghezze[0]).substr(0, 10);
        if (!model::LeggiData(riga.data)) {
            throw ErroreFormatoFile(record, "\"" + riga.data + "\" non è una data valida.");
        }
        for (int w = 0; w < model::NumeroRuote; ++w) {
            const std::size_t c = static_cast<std::size_t>(w + 1);
            riga.ruote[c - 1] = ControllaCampoRuota(Ripulito(buffer[c].data(), lunghezze[c]), w, record);
        }
        const std::string data = riga.data;
        if (!perData.emplace(model::DataInIso(data), std::move(riga)).second) {
            throw ErroreFormatoFile(record, "l'estrazione del " + data + " compare due volte.");
        }
    }
    return InOrdineDiData(std::move(perData));
}

} // namespace storage
