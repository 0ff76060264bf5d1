/*
 * Fetches an address with libcurl into memory and maps every failure to an ErroreTrasferimento
 * with an Italian message. Redirects are followed by hand, so the scheme of each target is checked
 * first. ScaricaTesto drives the transfer, and Ricevi and Avanzamento are curl's callbacks,
 * sharing one Stato. LimiteScaduto tells timeouts apart, and Errore words the other failures.
 * ScaricaFile downloads the whole body first, then writes it through a provisional file that
 * replaces the destination.
 */
#include "platform/TrasferimentoCurl.h"

#include "storage/DescrizioneErrori.h"
#include "storage/FileProvvisorio.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <strings.h>
#include <system_error>

namespace platform {

namespace {

using Tipo = ErroreTrasferimento::Tipo;

// The state both callbacks reach through curl's user pointer. It holds a reference to the options,
// so it cannot outlive the call that made it.
struct Stato {
    const OpzioniTrasferimento& opzioni;
    std::string ricevuto;
    bool troppoGrande = false;
    // Starting at -1 means the first progress call, even at 0 bytes, is reported.
    std::int64_t ultimoSegnalato = -1;
};

std::size_t Ricevi(char* dati, std::size_t dimensione, std::size_t quanti, void* utente) {
    auto& stato = *static_cast<Stato*>(utente);
    const std::size_t n = dimensione * quanti;
    // The size is checked before appending, so the buffer never exceeds the limit. Taking fewer
    // bytes than offered makes curl end with CURLE_WRITE_ERROR, which Errore turns into the size
    // message through troppoGrande.
    if (static_cast<std::int64_t>(stato.ricevuto.size() + n) > stato.opzioni.limiteDimensione) {
        stato.troppoGrande = true;
        return 0; // stops the transfer
    }
    stato.ricevuto.append(dati, n);
    return n;
}

// curl passes the download total, the bytes downloaded, and then the upload pair, which is
// ignored.
int Avanzamento(void* utente, curl_off_t totale, curl_off_t ricevuti, curl_off_t, curl_off_t) {
    auto& stato = *static_cast<Stato*>(utente);
    if (stato.opzioni.annulla != nullptr && stato.opzioni.annulla->load()) {
        return 1; // stops the transfer
    }
    // curl calls this often even when nothing has arrived. Only a changed byte count is passed on,
    // so the same count is not reported again.
    if (stato.opzioni.progresso && ricevuti != stato.ultimoSegnalato) {
        stato.ultimoSegnalato = ricevuti;
        stato.opzioni.progresso(ricevuti, totale);
    }
    return 0;
}

std::string Megabyte(std::int64_t byte) {
    // Integer division rounds down: 10485760 gives "10", and so does a limit a little above it.
    return std::to_string(byte / (1024 * 1024));
}

// "20 secondi", "1 secondo", "10 minuti".
std::string Durata(std::chrono::seconds durata) {
    const auto n = durata.count();
    // Only whole minutes are named as minutes: 120 gives "2 minuti" and 60 gives "1 minuto", while
    // 90 stays "90 secondi".
    if (n >= 60 && n % 60 == 0) {
        return std::to_string(n / 60) + (n == 60 ? " minuto" : " minuti");
    }
    return std::to_string(n) + (n == 1 ? " secondo" : " secondi");
}

// Which limit stopped a transfer that ran out of time.
enum class Limite { Collegamento, Inattivita, Tempo };

ErroreTrasferimento TempoScaduto(Limite limite, const OpzioniTrasferimento& opzioni) {
    switch (limite) {
    case Limite::Collegamento:
        return {Tipo::TempoScaduto, "Il server non ha risposto entro " + Durata(opzioni.limiteCollegamento) +
                                        ": trasferimento interrotto."};
    case Limite::Inattivita:
        return {Tipo::TempoScaduto, "Il server non ha inviato dati per " + Durata(opzioni.limiteInattivita) +
                                        ": trasferimento interrotto."};
    case Limite::Tempo:
        // Tempo falls through to the return after the switch, which also gives a value for any
        // other enumerator.
        break;
    }
    return {Tipo::TempoScaduto, "Il trasferimento non si è concluso nel tempo massimo di " +
                                    Durata(opzioni.limiteTempo) + ": trasferimento interrotto."};
}

std::string Schema(const std::string& indirizzo) {
    std::string schema = indirizzo.substr(0, std::min(indirizzo.find(':'), indirizzo.size()));
    std::transform(schema.begin(), schema.end(), schema.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return schema;
}

// A redirect is followed only to an address the program fetches itself, and a secure transfer never
// continues in the clear.
void ControllaRimando(const std::string& da, const std::string& a) {
    const std::string schema = Schema(a);
    // For example, an https address redirected to http fails the second test, while http
    // redirected to https passes both.
    if (schema != "http" && schema != "https" && schema != "ftp") {
        throw ErroreTrasferimento(Tipo::Indirizzo, "Il server ha rimandato all'indirizzo " + a +
                                                       ", che non è valido (sono ammessi solo indirizzi "
                                                       "http, https e ftp).");
    }
    if (Schema(da) == "https" && schema != "https") {
        throw ErroreTrasferimento(Tipo::Indirizzo, "Il server ha rimandato il collegamento sicuro (https) "
                                                   "all'indirizzo non protetto " +
                                                       a + ": trasferimento rifiutato.");
    }
}

// Only the codes listed get their own message. Any other code, including a write error not caused
// by the size limit, gets the generic message with curl's number.
ErroreTrasferimento Errore(CURLcode codice, const Stato& stato, const std::string& indirizzo) {
    switch (codice) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return {Tipo::Indirizzo, "L'indirizzo " + indirizzo +
                                     " non è valido (sono ammessi solo indirizzi http, "
                                     "https e ftp)."};
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return {Tipo::Rete, "Server non trovato: controllare l'indirizzo " + indirizzo +
                                " e il collegamento a internet."};
    case CURLE_COULDNT_CONNECT:
        return {Tipo::Rete, "Impossibile collegarsi al server: il server non risponde o il collegamento a "
                            "internet non è attivo."};
    case CURLE_ABORTED_BY_CALLBACK:
        return {Tipo::Annullato, "Trasferimento annullato."};
    case CURLE_FILESIZE_EXCEEDED:
        return {Tipo::TroppoGrande, "Il file supera la dimensione massima di " +
                                        Megabyte(stato.opzioni.limiteDimensione) +
                                        " MB: trasferimento interrotto."};
    case CURLE_WRITE_ERROR:
        // A write error from Ricevi refusing data past the limit reads the same as curl's own size
        // refusal.
        if (stato.troppoGrande) {
            return Errore(CURLE_FILESIZE_EXCEEDED, stato, indirizzo);
        }
        break;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
        return {Tipo::Interrotto, "Il collegamento con il server si è interrotto prima della fine del "
                                  "trasferimento."};
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return {Tipo::Server, "Il file richiesto non esiste sul server."};
    case CURLE_LOGIN_DENIED:
    case CURLE_REMOTE_ACCESS_DENIED:
        return {Tipo::Server, "Il server ha rifiutato l'accesso al file."};
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
        return {Tipo::Rete, "Collegamento sicuro non riuscito: il certificato del server non è valido."};
    case CURLE_TOO_MANY_REDIRECTS:
        return {Tipo::Server, "Il server rimanda ad altri indirizzi senza fine."};
    default:
        break;
    }
    return {Tipo::Rete, "Trasferimento non riuscito (errore " + std::to_string(static_cast<int>(codice)) +
                            " della libreria di rete)."};
}

void InizializzaUnaVolta() {
    // call_once runs the global initialisation a single time, whichever thread starts the first
    // transfer.
    static std::once_flag fatto;
    std::call_once(fatto, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// With rimandi counting from 0, five redirects are followed, and a sixth redirect response fails.
constexpr int MassimoRimandi = 5;

// The limit that stopped a transfer curl ended for time: the connection was never made (for https, the
// secure one), the overall time is spent, or else the server stopped sending.
Limite LimiteScaduto(CURL* c, const std::string& indirizzo, std::chrono::steady_clock::time_point fine) {
    // The connect time stays 0 when no connection was made. For https the TLS handshake time is
    // read, so a handshake that never finished also counts as no connection.
    curl_off_t collegato = 0;
    curl_easy_getinfo(c, Schema(indirizzo) == "https" ? CURLINFO_APPCONNECT_TIME_T : CURLINFO_CONNECT_TIME_T,
                      &collegato);
    if (collegato == 0) {
        return Limite::Collegamento;
    }
    // curl's overall timeout was set to the time left, so a timeout within 500 ms of the deadline
    // is taken as the overall limit. An earlier one is taken as the low-speed limit.
    return std::chrono::steady_clock::now() >= fine - std::chrono::milliseconds(500) ? Limite::Tempo
                                                                                     : Limite::Inattivita;
}

} // namespace

std::string ScaricaTesto(const std::string& indirizzo, const OpzioniTrasferimento& opzioni) {
    InizializzaUnaVolta();
    // The unique_ptr frees the handle on every exit, including the throws below.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        throw ErroreTrasferimento(Tipo::Rete, "Impossibile avviare il trasferimento.");
    }
    // The pointers to stato given to curl, and stato's reference to opzioni, stay valid because
    // all of them live in this call.
    Stato stato{opzioni, {}, false, -1};
    CURL* c = curl.get();
    // An address with another scheme fails with CURLE_UNSUPPORTED_PROTOCOL, which Errore reports
    // as an invalid address.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    // Redirects are followed here, one by one, so that each target is checked before it is asked.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for its timeouts, since it runs on a worker thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Numerario");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(opzioni.limiteCollegamento.count() * 1000));
    // A server that stops sending is given up long before the overall limit.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // A speed under 1 byte a second for limiteInattivita seconds ends the transfer as timed out,
    // which LimiteScaduto then reports as inactivity.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(opzioni.limiteInattivita.count()));
    // This lets curl refuse a body whose size is announced as too large. Ricevi covers a body
    // whose size was not announced.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(opzioni.limiteDimensione));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Ricevi);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &stato);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Avanzamento);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &stato);
    // Without this, curl never calls Avanzamento, and neither progress nor cancelling would work.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    if (!opzioni.autoritaCertificati.empty()) {
        curl_easy_setopt(c, CURLOPT_CAINFO, opzioni.autoritaCertificati.c_str());
    }

    // One deadline covers the whole chain of redirects, and each request gets only what is left of
    // it.
    const auto fine = std::chrono::steady_clock::now() + opzioni.limiteTempo;
    std::string corrente = indirizzo;
    for (int rimandi = 0;; ++rimandi) {
        const auto resta =
            std::chrono::duration_cast<std::chrono::milliseconds>(fine - std::chrono::steady_clock::now());
        if (resta.count() <= 0) {
            throw TempoScaduto(Limite::Tempo, opzioni);
        }
        // Clearing before each request drops the body of a redirect response, so only the final
        // body is returned and counted against the size limit.
        stato.ricevuto.clear();
        curl_easy_setopt(c, CURLOPT_URL, corrente.c_str());
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(resta.count()));
        const CURLcode esito = curl_easy_perform(c);
        if (esito == CURLE_OPERATION_TIMEDOUT) {
            throw TempoScaduto(LimiteScaduto(c, corrente, fine), opzioni);
        }
        if (esito != CURLE_OK) {
            throw Errore(esito, stato, corrente);
        }
        long risposta = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &risposta);
        const char* rimando = nullptr;
        curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &rimando);
        // A redirect is followed only for a 3xx status with a target curl reports. Anything else,
        // error statuses included, ends the loop and is judged below.
        if (rimando == nullptr || risposta / 100 != 3) {
            break;
        }
        if (rimandi == MassimoRimandi) {
            throw Errore(CURLE_TOO_MANY_REDIRECTS, stato, corrente);
        }
        // The check comes before the assignment, so a refused target is never requested.
        ControllaRimando(corrente, rimando);
        corrente = rimando;
    }
    const char* schema = nullptr;
    curl_easy_getinfo(c, CURLINFO_SCHEME, &schema);
    long risposta = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &risposta);
    // strncasecmp on four characters matches both http and https. The status check is limited to
    // these schemes, so an ftp transfer is not judged by it.
    if (schema != nullptr && strncasecmp(schema, "http", 4) == 0 && risposta >= 400) {
        throw ErroreTrasferimento(Tipo::Server, "Il server ha risposto con l'errore " +
                                                    std::to_string(risposta) +
                                                    (risposta == 404 ? " (file non trovato)." : "."));
    }
    // stato is not used after this, so its body is moved out.
    return std::move(stato.ricevuto);
}

void ScaricaFile(const std::string& indirizzo, const std::filesystem::path& destinazione,
                 const OpzioniTrasferimento& opzioni) {
    // The whole body is downloaded before the destination is touched, so a failed download leaves
    // an existing file as it was.
    const std::string contenuto = ScaricaTesto(indirizzo, opzioni);
    try {
        // Only filesystem_error is turned into a Scrittura error naming the destination. Other
        // exceptions pass through unchanged.
        storage::FileProvvisorio provvisorio(destinazione);
        provvisorio.Scrivi(contenuto);
        provvisorio.Sostituisci();
    } catch (const std::filesystem::filesystem_error& e) {
        throw ErroreTrasferimento(Tipo::Scrittura, "Impossibile scrivere il file " + destinazione.string() +
                                                       ": " + storage::DescriviErroreFile(e) + ".");
    }
}

} // namespace platform
