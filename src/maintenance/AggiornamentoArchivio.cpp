/*
 * Checks a text of draws, read from a disk file or downloaded, against the archive, and writes the
 * draws that are new or, on request, corrected. Text read from disk is capped in size, and a disk
 * file must be the tabulated historical layout or have a 178-character first line ending in "pr".
 * The parsed rows are then matched date by date with the stored ones. ScriviAggiornamento turns
 * that result into additions and changes written together, and Aggiornamento then reloads the
 * application's archive. Failures are wrapped in ErroreAggiornamento naming the stage, and helpers
 * parse the stored update address and the start-up check setting.
 */
#include "maintenance/AggiornamentoArchivio.h"

#include "maintenance/ContenutoAggiornamento.h"
#include "model/Date.h"
#include "session/Applicazione.h"
#include "storage/ArchivioEstrazioni.h"
#include "storage/DatabaseProgramma.h"
#include "storage/DescrizioneErrori.h"
#include "storage/ErroriArchivio.h"
#include "storage/FileEstrazioni.h"
#include "storage/FileProvvisorio.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <unordered_map>

namespace maintenance {

namespace {

// The longest name the domain name system allows.
constexpr std::size_t LunghezzaMassimaNomeServer = 253;

// No file of draws comes near this: a larger file is not one.
constexpr std::uintmax_t DimensioneMassimaFile = 64 * 1024 * 1024;

bool Vuota(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// The first line of the text, without its line end.
std::string_view PrimaRiga(std::string_view testo) {
    // With no line end, find gives npos and the whole text is the line. One trailing CR is
    // dropped, so CRLF files give the same line.
    std::string_view riga = testo.substr(0, testo.find('\n'));
    if (!riga.empty() && riga.back() == '\r') {
        riga.remove_suffix(1);
    }
    return riga;
}

// The numbers of a wheel field as the archive loader reads them: all 0 for a wheel not drawn.
using Numeri = std::array<std::int16_t, 5>;
// Each number sits three characters after the previous one, at offsets 0, 3, 6, 9 and 12.
// Comparing these arrays instead of the field texts makes two fields equal whenever the loader
// would read the same numbers from them.
Numeri NumeriDelCampo(const std::string& campo) {
    Numeri numeri{};
    for (std::size_t p = 0; p < 5; ++p) {
        numeri[p] = model::NumeroDelCampo(campo, 3 * p);
    }
    return numeri;
}

// Scales the progress of one stage into its share of a bar of 1000 steps.
model::Progresso Tratto(const model::Progresso& progresso, int da, int a) {
    if (!progresso) {
        return {};
    }
    return [progresso, da, a](int valore, int massimo) {
        // Multiplies before dividing so integer steps are not lost: for da 500, a 1000, valore 3
        // of massimo 6, the bar shows 750 of 1000. max(massimo, 1) keeps a zero maximum from
        // dividing by zero.
        progresso(da + (a - da) * valore / std::max(massimo, 1), 1000);
    };
}

// A stored address taken apart: its scheme (empty when none is written), its server and its path.
struct Indirizzo {
    std::string schema;
    std::string server;
    std::string percorso;
};

bool CarattereDelPercorso(unsigned char c) {
    // What an address may hold unquoted, blanks, quotes and angle brackets excluded.
    return std::isalnum(c) ||
           std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(static_cast<char>(c)) != std::string_view::npos;
}

Indirizzo Scomponi(std::string_view memorizzato) {
    std::string h(memorizzato);
    // Trims spaces and tabs at both ends. An all-blank text becomes empty, and the empty-server
    // test below then refuses it.
    h.erase(0, h.find_first_not_of(" \t"));
    h.erase(h.find_last_not_of(" \t") + 1);
    Indirizzo indirizzo;
    if (const auto fine = h.find("://"); fine != std::string::npos) {
        indirizzo.schema = h.substr(0, fine);
        std::transform(indirizzo.schema.begin(), indirizzo.schema.end(), indirizzo.schema.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        h.erase(0, fine + 3);
    }
    // The server ends at the first '/', '?' or '#': "host:8080/dati?x" gives server "host:8080"
    // and path "/dati?x".
    const std::size_t finePercorso = std::min(h.find_first_of("/?#"), h.size());
    indirizzo.server = h.substr(0, finePercorso);
    indirizzo.percorso = h.substr(finePercorso);
    const std::string sbagliato = "L'indirizzo degli aggiornamenti \"" + std::string(memorizzato) +
                                  "\" non è valido: scrivere l'indirizzo intero del file, ad esempio " +
                                  std::string(IndirizzoUfficiale) + ".";
    if (indirizzo.server.empty()) {
        throw model::Errore(sbagliato);
    }
    // The server may hold only letters, digits and the characters of ports and bracketed
    // addresses; this result is acted on only after the length test.
    const bool valido = std::all_of(indirizzo.server.begin(), indirizzo.server.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
    // The name without its port ("host:8080") or brackets ("[::1]:8080").
    const std::string& server = indirizzo.server;
    // For "host:8080" the name is the 4 characters before ':'. For "[::1]:8080" it runs up to the
    // ']', opening bracket included in the count. Without either mark it is the whole server.
    const std::size_t fineNome = server.front() == '[' ? server.find(']') : server.find(':');
    const std::size_t lunghezzaNome = std::min(fineNome, server.size());
    if (lunghezzaNome > LunghezzaMassimaNomeServer) {
        throw model::Errore("Il nome del server degli aggiornamenti è lungo " +
                            std::to_string(lunghezzaNome) +
                            " caratteri: un nome di server ne ha al massimo " +
                            std::to_string(LunghezzaMassimaNomeServer) + ".");
    }
    const bool schemaAmmesso = indirizzo.schema.empty() || indirizzo.schema == "http" ||
                               indirizzo.schema == "https" || indirizzo.schema == "ftp";
    if (!valido || !schemaAmmesso ||
        !std::all_of(indirizzo.percorso.begin(), indirizzo.percorso.end(), CarattereDelPercorso)) {
        throw model::Errore(sbagliato);
    }
    // A bare server, with or without a lone '/', gets PercorsoPubblicato as its path.
    if (indirizzo.percorso.empty() || indirizzo.percorso == "/") {
        indirizzo.percorso = PercorsoPubblicato;
    }
    return indirizzo;
}

} // namespace

std::string_view NomeFase(Fase fase) {
    switch (fase) {
    case Fase::CollegamentoAlSito:
        return "Collegamento al sito";
    case Fase::ElencoNuoveEstrazioni:
        return "Elenco nuove estrazioni";
    case Fase::ControlloEstrazioniMancanti:
        return "Controllo estrazioni mancanti";
    case Fase::Nessuna:
        break;
    }
    return "";
}

// The cause goes on its own line only when non-empty; stage and cause are also kept apart in fase_
// and causa_.
ErroreAggiornamento::ErroreAggiornamento(Fase fase, const std::string& causa)
    : model::Errore("Attenzione qualcosa è andato storto nella procedura " + std::string(NomeFase(fase)) +
                    (causa.empty() ? "" : "\n" + causa)),
      fase_(fase), causa_(causa) {}

std::string IndirizzoAggiornamento(std::string_view memorizzato) {
    if (memorizzato.find_first_not_of(" \t") == std::string_view::npos) {
        return std::string(IndirizzoUfficiale);
    }
    const Indirizzo i = Scomponi(memorizzato);
    return (i.schema.empty() ? "https" : i.schema) + "://" + i.server + i.percorso;
}

std::string IndirizzoAggiornamentoFtp(std::string_view memorizzato) {
    // The address is first completed by IndirizzoAggiornamento, so a blank setting gives the
    // official server. Whatever its scheme, ftp is put in its place.
    const Indirizzo i = Scomponi(IndirizzoAggiornamento(memorizzato));
    return "ftp://" + i.server + i.percorso;
}

std::string IndirizzoMemorizzato(const storage::DatabaseProgramma& programma) {
    try {
        // A missing parameter gives an empty string, which IndirizzoAggiornamento treats as the
        // official address.
        return programma.LeggiParametro(storage::DatabaseProgramma::ChiaveHostAggiornamento)
            .value_or(std::string());
    } catch (const model::Errore&) {
        return {}; // an unreadable setting is no address: the official one is used
    }
}

ControlloAvvio LeggiControlloAvvio(const storage::DatabaseProgramma& programma) {
    std::optional<std::string> valore;
    try {
        valore = programma.LeggiParametro(storage::DatabaseProgramma::ChiaveControlloAvvio);
    } catch (const model::Errore&) {
        return ControlloAvvio::Spento;
    }
    if (!valore) {
        return ControlloAvvio::Spento;
    }
    // An absent or unreadable value gives Spento, an empty value MaiChiesto, "1" Acceso, and any
    // other value Spento.
    return valore->empty() ? ControlloAvvio::MaiChiesto
                           : (*valore == "1" ? ControlloAvvio::Acceso : ControlloAvvio::Spento);
}

bool ScriviControlloAvvio(storage::DatabaseProgramma& programma, bool acceso) {
    return programma.ScriviParametro(storage::DatabaseProgramma::ChiaveControlloAvvio, acceso ? "1" : "0");
}

std::string ScaricoNonRiuscito(std::string_view indirizzo, std::string_view causa) {
    std::string frase =
        "Non è stato possibile scaricare " + std::string(indirizzo) + ": " + std::string(causa);
    // The cause goes on the same sentence, after the colon.
    const std::size_t primo = frase.size() - causa.size();
    // primo is where the cause starts; an empty cause makes it equal the size and skips the
    // change. "Timeout" becomes "...: timeout".
    if (primo < frase.size() && std::isupper(static_cast<unsigned char>(frase[primo]))) {
        frase[primo] = static_cast<char>(std::tolower(static_cast<unsigned char>(frase[primo])));
    }
    return frase;
}

std::string TestoScaricato(std::string scaricato) {
    try {
        return TestoDelContenuto(std::move(scaricato));
    } catch (const model::Errore& e) {
        throw ErroreAggiornamento(Fase::ElencoNuoveEstrazioni, e.what());
    }
}

std::filesystem::path CopiaLocale(const std::filesystem::path& cartellaDati) {
    return cartellaDati / std::string(NomeCopiaLocale);
}

void ScriviCopiaLocale(const std::filesystem::path& cartellaDati, std::string_view testo) {
    const auto copia = CopiaLocale(cartellaDati);
    try {
        // The text goes to a provisional file, and Sostituisci puts it in place of the copy. CRLF
        // is added after the text, and filesystem errors become model::Errore naming the path.
        storage::FileProvvisorio provvisorio(copia);
        provvisorio.Scrivi(testo);
        provvisorio.Scrivi("\r\n");
        provvisorio.Sostituisci();
    } catch (const std::filesystem::filesystem_error& e) {
        throw model::Errore("Impossibile scrivere il file " + copia.string() + ": " +
                            storage::DescriviErroreFile(e) + ".");
    }
}

std::string LeggiTestoAggiornamento(const std::filesystem::path& file) {
    const std::string troppoGrande =
        "il file " + file.string() + " è troppo grande per essere un archivio di estrazioni.";
    std::error_code errore;
    // A file on disk says its size; a pipe ("-" of the command line) is read up to the limit.
    if (std::filesystem::is_regular_file(file, errore) &&
        std::filesystem::file_size(file, errore) > DimensioneMassimaFile && !errore) {
        throw storage::ErroreFormatoFile(0, troppoGrande);
    }
    return TestoDelContenuto(storage::LeggiFileFinoA(file, DimensioneMassimaFile, troppoGrande));
}

std::vector<model::RigaEstrazione> LeggiEstrazioniAggiornamento(std::string_view contenuto, Origine origine,
                                                                const model::Progresso& progresso) {
    // The byte-order mark is removed before the emptiness test, so a file holding only a mark
    // counts as empty.
    contenuto = storage::SenzaSegnoDiOrdine(contenuto);
    if (Vuota(contenuto)) {
        // An empty file is a wrong format, while an empty download just means there is nothing to
        // add.
        if (origine == Origine::File) {
            throw ErroreFormatoAggiornamento();
        }
        return {};
    }
    if (origine == Origine::File) {
        bool storico = false;
        try {
            storico = storage::RiconosciFormato(contenuto) == storage::FormatoFile::StoricoTabulato;
        } catch (const storage::ErroreFormatoFile&) {
            // neither layout: the first-line test below refuses it
        }
        const std::string_view prima = PrimaRiga(contenuto);
        // Only files from disk are tested. They pass when recognised as the tabulated historical
        // layout or when their first line is exactly 178 characters ending in "pr"; downloaded
        // text goes straight to the parser.
        if (!storico && (prima.size() != 178 || !prima.ends_with("pr"))) {
            throw ErroreFormatoAggiornamento();
        }
    }
    return storage::LeggiTestoEstrazioni(contenuto, progresso);
}

Controllo ConfrontaConArchivio(std::vector<model::RigaEstrazione> file,
                               const std::vector<model::RigaEstrazione>& archivio,
                               const model::Progresso& progresso) {
    // Keys are views into the dates of archive, which outlives the map; with a date stored twice,
    // emplace keeps the first row.
    std::unordered_map<std::string_view, const model::RigaEstrazione*> perData;
    perData.reserve(archivio.size());
    for (const auto& riga : archivio) {
        perData.emplace(riga.data, &riga);
    }
    Controllo controllo;
    controllo.righe.reserve(file.size());
    for (auto& estrazione : file) {
        controllo.righe.push_back({std::move(estrazione), StatoRiga::Nuova, {}});
    }
    const int n = static_cast<int>(controllo.righe.size());
    int errori = 0;
    // The list reads from the last row of the grid back to the first.
    for (int i = n - 1; i >= 0; --i) {
        // Progress is reported once per 256 rows, counting rows done: for n 600 it reports 0, 256
        // and 512 of 600, then 600 after the loop.
        if (progresso && (n - 1 - i) % 256 == 0) {
            progresso(n - 1 - i, n);
        }
        RigaImportazione& riga = controllo.righe[static_cast<std::size_t>(i)];
        const std::string& data = riga.estrazione.data;
        const auto trovata = perData.find(data);
        if (trovata == perData.end()) {
            riga.stato = StatoRiga::Nuova;
            controllo.anomalie.push_back("Manca estrazione del: " + data);
            continue;
        }
        int uguali = 0;
        for (std::size_t w = 0; w < model::NumeroRuote; ++w) {
            riga.ruotaUguale[w] =
                NumeriDelCampo(trovata->second->ruote[w]) == NumeriDelCampo(riga.estrazione.ruote[w]);
            uguali += riga.ruotaUguale[w] ? 1 : 0;
        }
        // A row is Uguale only when all NumeroRuote wheels match; one different wheel makes it
        // Errata and counts an error.
        riga.stato = uguali == model::NumeroRuote ? StatoRiga::Uguale : StatoRiga::Errata;
        if (riga.stato == StatoRiga::Errata) {
            controllo.anomalie.push_back("Errori Estrazione del " + data);
            ++errori;
        }
    }
    // The closing line depends only on Errata rows: with two missing dates and no wrong ones, the
    // list holds two "Manca estrazione" lines followed by "Nessuna anomalia rilevata".
    if (errori == 0) {
        controllo.anomalie.emplace_back("Nessuna anomalia rilevata");
    }
    if (progresso) {
        progresso(n, n);
    }
    return controllo;
}

Controllo ControlloAggiornamenti(std::string_view contenuto, Origine origine,
                                 const std::filesystem::path& archivio, const model::Progresso& progresso) {
    std::vector<model::RigaEstrazione> file;
    try {
        // Reading takes the first half of the bar and the comparison the second.
        file = LeggiEstrazioniAggiornamento(contenuto, origine, Tratto(progresso, 0, 500));
    } catch (const ErroreFormatoAggiornamento&) {
        // A format error passes unchanged, so callers can tell a refused file from a failed stage;
        // other errors are tagged with the listing stage.
        throw;
    } catch (const model::Errore& e) {
        throw ErroreAggiornamento(Fase::ElencoNuoveEstrazioni, e.what());
    }
    // Nothing to compare: the archive is not opened, and the result has no rows and no anomalies.
    if (file.empty()) {
        return {};
    }
    try {
        // Opening or reading the archive fails as the stage that checks for missing draws.
        const storage::ArchivioEstrazioni db(archivio);
        return ConfrontaConArchivio(std::move(file), db.LeggiEstrazioni(), Tratto(progresso, 500, 1000));
    } catch (const model::Errore& e) {
        throw ErroreAggiornamento(Fase::ControlloEstrazioniMancanti, e.what());
    }
}

Controllo ControlloCopiaLocale(std::string_view scaricato, const std::filesystem::path& cartellaDati,
                               const std::filesystem::path& archivio, const model::Progresso& progresso) {
    // The download is saved as the local copy and then read back from disk. The check therefore
    // runs on the text that was stored, under its size limit and as Origine::Sito.
    const std::string testo = TestoScaricato(std::string(scaricato));
    try {
        ScriviCopiaLocale(cartellaDati, testo);
    } catch (const model::Errore& e) {
        throw ErroreAggiornamento(Fase::CollegamentoAlSito, e.what());
    }
    std::string copia;
    try {
        copia = LeggiTestoAggiornamento(CopiaLocale(cartellaDati));
    } catch (const model::Errore& e) {
        throw ErroreAggiornamento(Fase::ElencoNuoveEstrazioni, e.what());
    }
    return ControlloAggiornamenti(copia, Origine::Sito, archivio, progresso);
}

std::array<CellaImportazione, 13> CelleImportazione(const RigaImportazione& riga) {
    // celle[0] is left default; cell 1 holds the date and cells 2 onward one wheel each.
    std::array<CellaImportazione, 13> celle;
    celle[1].testo = riga.estrazione.data;
    // New dates get an orange background and wrong ones a red bold date. Each wheel that matched
    // the archive is green, whatever the row's state.
    if (riga.stato == StatoRiga::Nuova) {
        celle[1].sfondo = model::ColoreArancio;
    } else if (riga.stato == StatoRiga::Errata) {
        celle[1].coloreTesto = model::Rosso;
        celle[1].grassetto = true;
    }
    for (std::size_t w = 0; w < model::NumeroRuote; ++w) {
        celle[w + 2].testo = riga.estrazione.ruote[w];
        if (riga.ruotaUguale[w]) {
            celle[w + 2].sfondo = model::ColoreVerde;
        }
    }
    return celle;
}

EsitoAggiornamento ScriviAggiornamento(storage::ArchivioEstrazioni& archivio, const Controllo& controllo,
                                       bool correggi, const model::Progresso& progresso) {
    EsitoAggiornamento esito;
    if (controllo.righe.empty()) {
        esito.messaggio = MessaggioNessunaEstrazione;
        return esito;
    }
    using Scrittura = storage::ArchivioEstrazioni::Scrittura;
    std::vector<Scrittura> scritture;
    // Uguale rows give no write; Errata rows are rewritten only with correggi.
    for (const auto& riga : controllo.righe) {
        if (riga.stato == StatoRiga::Nuova) {
            scritture.push_back({Scrittura::Tipo::Aggiunta, riga.estrazione});
        } else if (riga.stato == StatoRiga::Errata && correggi) {
            scritture.push_back({Scrittura::Tipo::Modifica, riga.estrazione});
        }
    }
    const auto nuove = std::count_if(scritture.begin(), scritture.end(),
                                     [](const Scrittura& s) { return s.tipo == Scrittura::Tipo::Aggiunta; });
    // Only additions count toward the capacity, and the check comes before any write: with the
    // archive two short of CapacitaArchivio, three new draws refuse the whole update.
    if (archivio.NumeroEstrazioni() + nuove > model::CapacitaArchivio) {
        throw model::Errore((nuove == 1 ? std::string("Con 1 estrazione nuova")
                                        : "Con le " + std::to_string(nuove) + " estrazioni nuove") +
                            " l'archivio supererebbe le " + std::to_string(model::CapacitaArchivio) +
                            " estrazioni che il programma può caricare. Nessuna estrazione è stata scritta.");
    }
    // ScriviInsieme gives one flag per write, in order; only writes reported as applied are
    // counted and listed.
    const std::vector<bool> applicate = archivio.ScriviInsieme(scritture, progresso);
    for (std::size_t i = 0; i < scritture.size(); ++i) {
        if (!applicate[i]) {
            continue;
        }
        if (scritture[i].tipo == Scrittura::Tipo::Aggiunta) {
            ++esito.aggiunte;
            esito.elenco.push_back("Aggiunta estrazione del" + scritture[i].riga.data);
        } else {
            ++esito.corrette;
            esito.elenco.push_back("Modificata estrazione del" + scritture[i].riga.data);
        }
    }
    // MessaggioDatiSalvati is set only when something was added, so an update that only corrected
    // leaves the message empty.
    if (esito.aggiunte > 0) {
        esito.elenco.push_back("aggiunti N° " + std::to_string(esito.aggiunte) + " record");
        esito.messaggio = MessaggioDatiSalvati;
    }
    return esito;
}

EsitoAggiornamento Aggiornamento(session::Applicazione& applicazione, const Controllo& controllo,
                                 bool correggi, const model::Progresso& progresso) {
    if (controllo.righe.empty()) {
        return {{}, std::string(MessaggioNessunaEstrazione), 0, 0};
    }
    EsitoAggiornamento esito;
    {
        storage::ArchivioEstrazioni archivio(applicazione.PercorsoArchivio);
        esito = ScriviAggiornamento(archivio, controllo, correggi, Tratto(progresso, 0, 500));
    }
    try {
        applicazione.CaricaArchivioExNovo(Tratto(progresso, 500, 1000));
    } catch (const model::Errore& e) {
        // The new message states that the archive was already written before the reload failed.
        throw model::Errore(
            std::string("L'archivio è stato aggiornato, ma non è stato possibile ricaricarlo: ") + e.what());
    }
    return esito;
}

} // namespace maintenance
