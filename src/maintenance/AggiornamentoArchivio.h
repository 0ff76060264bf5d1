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
} // namespace storage

// The online update of the archive: the published file of draws is read and validated, compared with the
// archive (the check, which fills the import grid and the anomaly list), then its new draws, and on request
// its corrections, are written to the archive in one transaction (the update).
namespace maintenance {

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

// The web address of the published file from the stored host ("www.esempio.it", "http://host:8080"):
// https unless the host names its own scheme (http, https or ftp). Throws model::Errore with a message
// for the user when no host is set or it is not a plain host name.
std::string IndirizzoAggiornamento(std::string_view host);
// The same file through FTP from the same host.
std::string IndirizzoAggiornamentoFtp(std::string_view host);

// Fetches the published file (blocking; the window runs the same transfer on its worker thread). Throws
// ErroreAggiornamento of the phase "Collegamento al sito" with the reason.
std::string ScaricaAggiornamento(const std::string& indirizzo,
                                 const platform::OpzioniTrasferimento& opzioni = {});

// The local copy of the downloaded file in the program folder.
std::filesystem::path CopiaLocale(const std::filesystem::path& cartellaDati);
// Replaces the local copy with `testo` and one line end; throws model::Errore when it cannot be written.
void ScriviCopiaLocale(const std::filesystem::path& cartellaDati, std::string_view testo);
// The whole text of a file to check; throws storage::ErroreFormatoFile when it cannot be read or is
// far larger than any file of draws.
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

// "CONTROLLO AGGIORNAMENTI" once the text is downloaded: the text replaces the local copy (a failure
// belongs to "Collegamento al sito"), which is read back and checked like ControlloAggiornamenti.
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
