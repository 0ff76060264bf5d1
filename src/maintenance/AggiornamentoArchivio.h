#pragma once

#include "model/Archivio.h"
#include "model/Colori.h"
#include "model/Errore.h"
#include "model/Progresso.h"
#include "platform/TrasferimentoCurl.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace session {
class Applicazione;
} // namespace session

namespace storage {
class ArchivioEstrazioni;
class DatabaseProgramma;
} // namespace storage

// The online update of the archive: the published file of draws is read and validated, compared with the
// archive (the check, which fills the import grid and the anomaly list), then its new draws, and on request
// its corrections, are written to the archive in one transaction (the update).
namespace maintenance {

// The official history of the draws, a zip of one text in the history file's layout: where the update
// looks when the user has set no other address.
inline constexpr std::string_view IndirizzoUfficiale =
    "https://www.igt.it/STORICO_ESTRAZIONI_LOTTO/storico01-oggi.zip";
// The path of the publisher's file on a server named without a path.
inline constexpr std::string_view PercorsoPubblicato = "/archivioquintana/archivioquintana2023.txt";
inline constexpr std::string_view NomeCopiaLocale = "Estr_Agg.txt";
inline constexpr std::string_view NomeCopiaFtp = "Estr_Agg_ftp.txt";

inline constexpr std::string_view IntestazioneImportazione =
    "|Data    estraz   |Bari|Cagliari|Firenze|Genova|Milano|Napoli|Palermo|Roma|Torino|Venezia|Nazionale";
inline constexpr std::string_view TitoloAggiornamento = "Aggiornamento archivio";
inline constexpr std::string_view MessaggioNessunaEstrazione = "Non ci sono estrazioni da aggiornare.";
inline constexpr std::string_view MessaggioDatiSalvati = "Dati salvati correttamente.";
inline constexpr std::string_view MessaggioFormatoErrato =
    "Attenzione, sembra che il file non sia del formato corretto";

// The steps of the check, each named in the message of a failure.
enum class Fase { Nessuna, CollegamentoAlSito, ElencoNuoveEstrazioni, ControlloEstrazioniMancanti };
std::string_view NomeFase(Fase fase);

// A failure of the check: "Attenzione qualcosa è andato storto nella procedura " and the phase, then the
// cause on a line of its own.
class ErroreAggiornamento : public model::Errore {
public:
    ErroreAggiornamento(Fase fase, const std::string& causa);
    Fase fase() const { return fase_; }
    const std::string& causa() const { return causa_; }

private:
    Fase fase_;
    std::string causa_;
};

// A file chosen on disk whose first line is not that of the published file (178 characters ending in
// "pr"); nothing of it is read.
class ErroreFormatoAggiornamento : public model::Errore {
public:
    ErroreFormatoAggiornamento() : model::Errore(std::string(MessaggioFormatoErrato)) {}
};

// Where the text comes from: the download is read as it is; a file chosen on disk in the publisher's
// layout must also pass the first-line test. The official tab-separated history is accepted from a file
// and recognised by its content.
enum class Origine { Sito, File };

// The web address of the update from the stored one: empty, the official archive; a full address
// ("https://host/percorso/file.zip", the scheme https when none is named) as it is; a server alone
// ("www.esempio.it", "http://host:8080", as earlier versions stored it) with the publisher's path. Throws
// model::Errore with a message for the user when the address is not a plain http, https or ftp address
// (a user name, blanks, another scheme).
std::string IndirizzoAggiornamento(std::string_view memorizzato);
// The same file through FTP from the same server.
std::string IndirizzoAggiornamentoFtp(std::string_view memorizzato);
// The address stored in the program database; empty (the official archive) when none is set or the
// setting cannot be read.
std::string IndirizzoMemorizzato(const storage::DatabaseProgramma& programma);

// Whether the update is looked for at start: the user is asked once, and until then it is off.
enum class ControlloAvvio { MaiChiesto, Spento, Acceso };
ControlloAvvio LeggiControlloAvvio(const storage::DatabaseProgramma& programma);
// Stores the user's choice; false when the program database lacks the setting (read-only and of an earlier
// version). Throws storage::ErroreScrittura when the database refuses the write.
bool ScriviControlloAvvio(storage::DatabaseProgramma& programma, bool acceso);

// Fetches the published file (blocking; the window runs the same transfer on its worker thread). Throws
// ErroreAggiornamento of the phase "Collegamento al sito" with one sentence naming the address and why.
std::string ScaricaAggiornamento(const std::string& indirizzo,
                                 const platform::OpzioniTrasferimento& opzioni = {});

// The local copy of the downloaded file in the program folder.
std::filesystem::path CopiaLocale(const std::filesystem::path& cartellaDati);
// Replaces the local copy with `testo` and one line end; throws model::Errore when it cannot be written.
void ScriviCopiaLocale(const std::filesystem::path& cartellaDati, std::string_view testo);
// The whole text of a file to check, unpacked when it is a zip; throws storage::ErroreFormatoFile when
// it cannot be read, is far larger than any file of draws, or is a zip that is refused.
std::string LeggiTestoAggiornamento(const std::filesystem::path& file);

// Every draw of the text, each line validated before any is used; a bad line refuses the whole text
// (storage::ErroreFormatoFile naming the line). Lines without a date are dropped. With Origine::File a
// publisher's file must pass the first-line test (ErroreFormatoAggiornamento).
std::vector<model::RigaEstrazione> LeggiEstrazioniAggiornamento(std::string_view contenuto, Origine origine,
                                                                const model::Progresso& progresso = {});

enum class StatoRiga {
    Uguale, // the archive holds the draw with the same numbers on every wheel
    Nuova,  // the date is not in the archive: a draw to add (orange date)
    Errata, // the date is there but some wheel differs (red bold date, white wheels)
};

// One data row of the import grid: the draw as the file gives it and what the check found.
struct RigaImportazione {
    model::RigaEstrazione estrazione;
    StatoRiga stato = StatoRiga::Nuova;
    std::array<bool, model::NumeroRuote> ruotaUguale{}; // wheels equal to the archive (green)
};

// What the check found: the rows of the import grid (date order) and the lines of the anomaly list.
struct Controllo {
    std::vector<RigaImportazione> righe;
    std::vector<std::string> anomalie;
};

// Compares the draws of the file with those of the archive. A wheel not drawn compares equal whether it is
// empty or blank; otherwise the five numbers must be the same in the same order.
Controllo ConfrontaConArchivio(std::vector<model::RigaEstrazione> file,
                               const std::vector<model::RigaEstrazione>& archivio,
                               const model::Progresso& progresso = {});

// The whole check of a text against the archive file: reading and validation, then the comparison.
// Throws ErroreFormatoAggiornamento for a file that fails the first-line test and ErroreAggiornamento,
// naming the phase, for every other failure. An empty text gives an empty check.
Controllo ControlloAggiornamenti(std::string_view contenuto, Origine origine,
                                 const std::filesystem::path& archivio,
                                 const model::Progresso& progresso = {});

// The sentence of a transfer that failed: "Non è stato possibile scaricare INDIRIZZO: " and the cause.
std::string ScaricoNonRiuscito(std::string_view indirizzo, std::string_view causa);

// The text of what was downloaded (the entry of a zip, or the text itself); a refused zip is a failure of
// the phase "Elenco nuove estrazioni".
std::string TestoScaricato(std::string scaricato);

// The check of the file at `indirizzo` against the archive file, fetched here and unpacked (the command
// line's "aggiorna --internet" and the check at start, which keep no local copy). Throws
// ErroreAggiornamento naming the phase; nothing is written.
Controllo ControlloDaInternet(const std::string& indirizzo, const std::filesystem::path& archivio,
                              const platform::OpzioniTrasferimento& opzioni = {});

// "CONTROLLO AGGIORNAMENTI" once the file is downloaded: its text (TestoScaricato) replaces the local copy
// (a failure of the write belongs to "Collegamento al sito"), which is read back and checked like
// ControlloAggiornamenti.
Controllo ControlloCopiaLocale(std::string_view scaricato, const std::filesystem::path& cartellaDati,
                               const std::filesystem::path& archivio, const model::Progresso& progresso = {});

// One cell of the import grid as the window shows it.
struct CellaImportazione {
    std::string testo;
    model::Colore sfondo = model::Bianco;
    model::Colore coloreTesto{};
    bool grassetto = false;
};
// The cells of one data row: column 0 (fixed, empty), the date in column 1, the wheels in columns 2..12.
std::array<CellaImportazione, 13> CelleImportazione(const RigaImportazione& riga);

// What the update did: the lines of its list and the message to show ("Dati salvati correttamente." when
// draws were added, "Non ci sono estrazioni da aggiornare." when the check found nothing, else empty).
struct EsitoAggiornamento {
    std::vector<std::string> elenco;
    std::string messaggio;
    int aggiunte = 0;
    int corrette = 0;
};

// Writes the new draws of the check and, with `correggi`, rewrites the wrong ones: all in one transaction.
// A new date that the archive meanwhile holds, or a wrong one it no longer holds, is skipped. Throws
// model::Errore when the write fails or would take the archive past 9,999 draws; nothing is then written.
EsitoAggiornamento ScriviAggiornamento(storage::ArchivioEstrazioni& archivio, const Controllo& controllo,
                                       bool correggi, const model::Progresso& progresso = {});

// The update as the window runs it: the write above on the archive in use, then the reload of the archive
// in memory. On a failed write nothing is written and the archive in memory is unchanged.
EsitoAggiornamento Aggiornamento(session::Applicazione& applicazione, const Controllo& controllo,
                                 bool correggi, const model::Progresso& progresso = {});

} // namespace maintenance
