// The engine bound to JavaScript: the browser app holds one ArchivioWeb and calls these methods; every
// statistic is a command of src/tables, the same typed table as the command line's and the Python
// package's. A failure comes back as {errore: "…"} with the engine's Italian message, never as an exception.

#include "maintenance/DataNuovaEstrazione.h"
#include "model/Date.h"
#include "model/Errore.h"
#include "model/Ruote.h"
#include "play/VerificaGiocate.h"
#include "tables/ComandiStatistici.h"
#include "tables/Scrittura.h"
#include "tables/Tabella.h"
#include "web/ArchivioWeb.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <fstream>
#include <new>
#include <sstream>

namespace web {

namespace {

using emscripten::val;

// The failure as the app shows it.
val Errore(const std::exception& e) {
    val esito = val::object();
    if (dynamic_cast<const model::Errore*>(&e) != nullptr) {
        esito.set("errore", std::string(e.what()));
    } else if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) {
        esito.set("errore", std::string("Memoria insufficiente."));
    } else {
        esito.set("errore", std::string("Errore imprevisto: ") + e.what());
    }
    return esito;
}

template <typename Lavoro> val Protetto(Lavoro&& lavoro) {
    try {
        return lavoro();
    } catch (const std::exception& e) {
        return Errore(e);
    }
}

// One column: {nome, tipo, cifre, valori}; a decimal is its value scaled by 10^cifre (exact cents), a
// date AAAA-MM-GG, a category its label, a missing value null.
val Colonna(const tables::Colonna& c) {
    val colonna = val::object();
    colonna.set("nome", c.nome());
    colonna.set("tipo", std::string(tables::NomeTipo(c.tipo())));
    colonna.set("cifre", c.cifre());
    val valori = val::array();
    for (std::size_t r = 0; r < c.size(); ++r) {
        if (c.Manca(r)) {
            valori.set(r, val::null());
            continue;
        }
        switch (c.tipo()) {
        case tables::Tipo::Intero:
        case tables::Tipo::Decimale:
            valori.set(r, static_cast<double>(c.Valore(r)));
            break;
        case tables::Tipo::Logico:
            valori.set(r, c.Valore(r) != 0);
            break;
        case tables::Tipo::Testo:
            valori.set(r, c.Testo(r));
            break;
        case tables::Tipo::Data:
        case tables::Tipo::Categoria:
            valori.set(r, tables::TestoMacchina(c, r));
            break;
        }
    }
    colonna.set("valori", valori);
    return colonna;
}

val Colonne(const std::vector<tables::Colonna>& colonne) {
    val elenco = val::array();
    for (std::size_t i = 0; i < colonne.size(); ++i) {
        elenco.set(i, Colonna(colonne[i]));
    }
    return elenco;
}

val Riepilogo(const ArchivioWeb& archivio) {
    const model::Archivio& a = archivio.archivio();
    val esito = val::object();
    esito.set("estrazioni", static_cast<int>(a.NumeroEstrazioni));
    esito.set("prima", a.DateEstrazioni[1]);
    esito.set("ultima", a.DateEstrazioni[static_cast<std::size_t>(a.NumeroEstrazioni)]);
    return esito;
}

maintenance::Caselle LeggiCaselle(const val& valori) {
    maintenance::Caselle caselle;
    const auto quante = std::min<std::size_t>(valori["length"].as<std::size_t>(), caselle.size());
    for (std::size_t i = 0; i < quante; ++i) {
        caselle[i] = valori[i].as<std::string>();
    }
    return caselle;
}

} // namespace

// Reads a history text (its bytes, a Uint8Array) in place of the archive: {estrazioni, prima, ultima} or
// {errore}.
val Carica(ArchivioWeb& archivio, const val& byte) {
    return Protetto([&] {
        // Copied into the engine's memory in one block: embind's own conversion goes byte by byte.
        std::string contenuto(byte["length"].as<std::size_t>(), '\0');
        val::global("Uint8Array")
            .new_(val::module_property("HEAPU8")["buffer"],
                  reinterpret_cast<std::uintptr_t>(contenuto.data()), contenuto.size())
            .call<void>("set", byte);
        archivio.Carica(contenuto);
        return Riepilogo(archivio);
    });
}

// Runs the statistics command `nome` with the options as the command line reads them: {colonne,
// riepilogo, copia} (copia: the window's copy layout, cells separated by TAB) or {errore}.
val Calcola(ArchivioWeb& archivio, const std::string& nome, const val& argomenti) {
    return Protetto([&] {
        const tables::ComandoStatistico* comando = tables::CercaComandoStatistico(nome);
        if (comando == nullptr) {
            throw model::Errore("Comando sconosciuto: " + nome + ".");
        }
        tables::Richiesta richiesta(emscripten::vecFromJSArray<std::string>(argomenti),
                                    [&]() -> const tables::Sorgente& { return archivio; });
        richiesta.RigheMassime = play::VinciteTenute;
        const tables::Tabella tabella = comando->Calcola(richiesta);
        if (!tabella.Interruzione.empty()) {
            throw model::Errore(tabella.Interruzione);
        }
        std::ostringstream copia;
        tabella.ScriviCopia(copia);
        val esito = val::object();
        esito.set("colonne", Colonne(tabella.colonne()));
        esito.set("riepilogo", Colonne(tabella.Riepilogo));
        esito.set("copia", copia.str());
        return esito;
    });
}

// The summary of the archive, or {errore} when none is loaded.
val Informazioni(const ArchivioWeb& archivio) {
    return Protetto([&] { return Riepilogo(archivio); });
}

// The checks of a draw typed by hand (date GG/MM/AAAA, 55 boxes: position p of wheel w in box 5w + p):
// {domande: the questions to confirm before saving} or {errore}.
val ControllaNuova(const ArchivioWeb& archivio, const std::string& data, const val& caselle) {
    return Protetto([&] {
        const model::RigaEstrazione riga = archivio.ComponiNuova(data, LeggiCaselle(caselle));
        val esito = val::object();
        esito.set("domande", val::array(archivio.Domande(riga)));
        return esito;
    });
}

// Adds the draw once confirmed: the new summary or {errore}.
val AggiungiNuova(ArchivioWeb& archivio, const std::string& data, const val& caselle) {
    return Protetto([&] {
        archivio.Aggiungi(data, LeggiCaselle(caselle));
        return Riepilogo(archivio);
    });
}

// The day proposed for a new draw after the archive's last, as GG/MM/AAAA (`oggi` the same).
std::string DataProposta(const ArchivioWeb& archivio, const std::string& oggi) {
    const auto giorno = model::LeggiData(oggi);
    if (archivio.Vuoto() || !giorno) {
        return oggi;
    }
    return model::TestoData(maintenance::DataProposta(archivio.archivio(), *giorno));
}

// The eleven wheels as the program names them: [{sigla: "BA", nome: "Bari"}, …].
val Ruote() {
    val ruote = val::array();
    for (std::size_t w = 0; w < model::NumeroRuote; ++w) {
        val ruota = val::object();
        ruota.set("sigla", std::string(model::SigleRuote[w]));
        ruota.set("nome", std::string(model::NomiRuote[w]));
        ruote.set(w, ruota);
    }
    return ruote;
}

// Writes a text file of the in-memory file system, for a command that reads a file (the bets of verifica).
bool ScriviFile(const std::string& percorso, const std::string& contenuto) {
    std::ofstream file(percorso, std::ios::binary | std::ios::trunc);
    file << contenuto;
    return static_cast<bool>(file);
}

} // namespace web

EMSCRIPTEN_BINDINGS(numerario) {
    using namespace emscripten;
    class_<web::ArchivioWeb>("ArchivioWeb")
        .constructor<>()
        .function("carica", &web::Carica)
        .function("informazioni", &web::Informazioni)
        .function("calcola", &web::Calcola)
        .function("controllaNuova", &web::ControllaNuova)
        .function("aggiungiNuova", &web::AggiungiNuova)
        .function("dataProposta", &web::DataProposta)
        .function("testoStorico", &web::ArchivioWeb::TestoStorico)
        .function("vuoto", &web::ArchivioWeb::Vuoto);
    function("scriviFile", &web::ScriviFile);
    function("ruote", &web::Ruote);
}
