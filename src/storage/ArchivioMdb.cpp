/*
 * Reads the draws of an Access (Jet) archive by running a separate reader program on it and
 * parsing the tab-separated lines it prints. PercorsoLettoreMdb finds the reader beside this code
 * or beside the running program. Esegui spawns it with standard output and standard error on
 * pipes, under a time limit and a size limit. EstrazioniDelLettoreMdb checks that the closing line
 * matches the count of records, parses and checks each record, refuses a date seen twice, and
 * finally checks each wheel across all draws. A reader that is killed, exits badly, warns on
 * standard error or prints malformed lines makes the file count as damaged, through
 * ErroreFormatoFile.
 */
#include "storage/ArchivioMdb.h"

#include "Installazione.h"
#include "model/Date.h"
#include "model/Ruote.h"
#include "storage/DescrizioneErrori.h"
#include "storage/FileEstrazioni.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// posix_spawn is given this environment, so the reader inherits the variables of this process.
extern char** environ;

namespace storage {

namespace {

namespace lm = lettura_mdb;

// Reading 9,999 draws takes the reader well under a second: a reader still running after this is lost in
// a damaged file.
constexpr std::chrono::seconds LimiteLettura{30};
// What a reader may print: 9,999 records of about 170 bytes, and no word on standard error.
constexpr std::size_t MassimoUscita = 16u * 1024 * 1024;
// Caps only the memory spent on standard error: any text there already refuses the draws unless
// the reader refused the file.
constexpr std::size_t MassimoErrori = 4096;

// A pipe whose ends are closed when it goes; both are -1 when it could not be made.
class Tubo {
public:
    // O_CLOEXEC keeps the ends out of other programs; the child still gets them, because the
    // duplicate made by dup2 does not carry the flag.
    Tubo() {
        if (::pipe2(fd_, O_CLOEXEC) != 0) {
            fd_[0] = fd_[1] = -1;
        }
    }
    ~Tubo() {
        Chiudi(0);
        Chiudi(1);
    }
    Tubo(const Tubo&) = delete;
    Tubo& operator=(const Tubo&) = delete;

    // Checking the read end is enough: a failed pipe2 sets both ends to -1 together.
    bool aperto() const { return fd_[0] >= 0; }
    int lettura() const { return fd_[0]; }
    int scrittura() const { return fd_[1]; }
    void ChiudiScrittura() { Chiudi(1); }

private:
    // Setting -1 after closing lets ChiudiScrittura and then the destructor both run without
    // closing a descriptor twice.
    void Chiudi(int i) {
        if (fd_[i] >= 0) {
            ::close(fd_[i]);
            fd_[i] = -1;
        }
    }

    int fd_[2];
};

// What a reader did: its output, and how it ended.
struct Lettura {
    std::string uscita;
    std::string errori;
    bool troppo = false;  // it printed more than a reader may
    bool scaduto = false; // killed at the time limit
    int stato = 0;        // as waitpid gives it
};

// Runs the reader on the file and collects what it prints, killing it at the time limit or as soon as it
// prints more than a reader may.
Lettura Esegui(const std::filesystem::path& lettore, const std::filesystem::path& file,
               std::chrono::milliseconds limite) {
    const std::string avvio = "Impossibile leggere il file " + file.string() + ": il programma " +
                              lettore.string() + ", che legge gli archivi Access, non si avvia";
    Tubo uscita;
    Tubo errori;
    if (!uscita.aperto() || !errori.aperto()) {
        throw model::Errore(avvio + ".");
    }
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    // Standard input comes from /dev/null, so the reader cannot wait for input that never arrives.
    posix_spawn_file_actions_addopen(&azioni, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&azioni, uscita.scrittura(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&azioni, errori.scrittura(), STDERR_FILENO);
    std::string programma = lettore.string();
    std::string argomento = file.string();
    char* argv[] = {programma.data(), argomento.data(), nullptr};
    pid_t pid = 0;
    // The reader runs from the path as given, with no search of PATH.
    const int esito = posix_spawn(&pid, programma.c_str(), &azioni, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&azioni);
    // The parent must drop its write ends: while it holds them, read never returns 0 and the loop
    // would run on to the time limit.
    uscita.ChiudiScrittura();
    errori.ChiudiScrittura();
    if (esito != 0) {
        throw model::Errore(avvio + " (" +
                            DescriviErroreSistema(std::error_code(esito, std::generic_category())) + ").");
    }

    Lettura lettura;
    // The deadline is fixed once, and each poll waits only for what is left, so retries and
    // partial reads never stretch the total past limite.
    const auto scadenza = std::chrono::steady_clock::now() + limite;
    std::array<pollfd, 2> attesi{{{uscita.lettura(), POLLIN, 0}, {errori.lettura(), POLLIN, 0}}};
    std::array<std::string*, 2> destinazioni{&lettura.uscita, &lettura.errori};
    const std::array<std::size_t, 2> massimi{MassimoUscita, MassimoErrori};
    std::array<char, 1 << 16> blocco;
    int aperti = 2;
    // The loop ends when both pipes reach end of file, when output is too large or when poll
    // fails, or at the deadline through the break.
    while (aperti > 0 && !lettura.troppo) {
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
            scadenza - std::chrono::steady_clock::now());
        if (resta.count() <= 0) {
            lettura.scaduto = true;
            break;
        }
        // An interrupted poll returns -1 with EINTR; the loop then retries with the remaining time
        // worked out again.
        const int pronti = ::poll(attesi.data(), attesi.size(), static_cast<int>(resta.count()));
        if (pronti < 0 && errno != EINTR) {
            lettura.troppo = true; // nothing more can be read: taken as a reader that failed
        }
        // The pronti > 0 guard skips reading after a timeout (0) or an error; the timeout itself
        // is caught on the next pass.
        for (std::size_t i = 0; i < attesi.size() && pronti > 0; ++i) {
            if (attesi[i].fd < 0 || attesi[i].revents == 0) {
                continue;
            }
            // One read per ready pipe per poll, so a busy pipe cannot starve the other; a hangup
            // also sets revents, and the read then returns 0.
            const ssize_t n = ::read(attesi[i].fd, blocco.data(), blocco.size());
            if (n > 0) {
                destinazioni[i]->append(blocco.data(), static_cast<std::size_t>(n));
                // The limit is checked after appending, so output may pass it by up to one block:
                // the read that takes output one byte past 16 MiB sets troppo.
                lettura.troppo = lettura.troppo || destinazioni[i]->size() > massimi[i];
            } else if (n == 0 || errno != EINTR) {
                attesi[i].fd = -1;
                --aperti;
            }
        }
    }
    // An open pipe means a timeout or too much output; a reader that closed both pipes is not
    // killed, only waited for.
    if (aperti > 0) {
        ::kill(pid, SIGKILL);
    }
    // Retrying on EINTR makes sure the child is always reaped and stato filled.
    while (::waitpid(pid, &lettura.stato, 0) < 0 && errno == EINTR) {
    }
    return lettura;
}

std::string Danneggiato(const std::filesystem::path& file) {
    return "il file " + file.string() +
           " è un archivio danneggiato: le sue estrazioni non si possono leggere.";
}

// Empty fields are kept and the result always has at least one element: "" gives one empty field,
// "a\t" gives "a" and "".
std::vector<std::string_view> Campi(std::string_view riga) {
    std::vector<std::string_view> campi;
    for (std::size_t inizio = 0;;) {
        const std::size_t tab = riga.find('\t', inizio);
        campi.push_back(
            riga.substr(inizio, tab == std::string_view::npos ? std::string_view::npos : tab - inizio));
        if (tab == std::string_view::npos) {
            return campi;
        }
        inizio = tab + 1;
    }
}

// Always throws: the known refusal reasons, with exactly their field counts, get their own
// message, and anything else counts as damage.
void ControllaRifiuto(const std::vector<std::string_view>& campi, const std::filesystem::path& file) {
    const std::string_view motivo = campi.size() > 1 ? campi[1] : std::string_view();
    if (campi.size() == 2 && motivo == lm::Illeggibile) {
        throw ErroreFormatoFile(0, "il file " + file.string() + " non è un archivio Access leggibile.");
    }
    if (campi.size() == 2 && motivo == lm::SenzaTabella) {
        throw ErroreFormatoFile(0, "il file " + file.string() + " non contiene la tabella EstrazioniLotto.");
    }
    if (campi.size() == 3 && motivo == lm::SenzaCampo) {
        throw ErroreFormatoFile(0,
                                "nella tabella EstrazioniLotto manca il campo " + Citazione(campi[2]) + ".");
    }
    throw ErroreFormatoFile(0, Danneggiato(file));
}

// The wheels the publisher draws from a date on: Cagliari and Genova from 08/07/1939, the Nazionale from
// 04/05/2005. An archive may well lack them before that.
std::string InizioRuota(int ruota) {
    // Returns an ISO date; any other wheel gets an empty string, which every date compares at or
    // above, so it is expected in every draw.
    if (ruota == 1 || ruota == 3) {
        return "1939-07-08";
    }
    return ruota == model::RuotaNazionale ? "2005-05-04" : "";
}

// A damaged table definition can make libmdb read a wheel from no slot, or from another wheel's, in
// every row: the draws are refused when a wheel is empty in every draw that should hold it, or repeats
// another wheel in every draw.
void ControllaRuote(const std::vector<model::RigaEstrazione>& estrazioni, const std::filesystem::path& file) {
    const auto messaggio = [&](int ruota, const std::string& difetto) {
        return "la ruota di " + std::string(model::NomiRuote[static_cast<std::size_t>(ruota)]) + " " +
               difetto + " in tutte le estrazioni: il file " + file.string() + " è un archivio danneggiato.";
    };
    // ISO dates compare as strings in date order; attesa says whether any draw is on or after the
    // wheel's start, and presente whether any such draw fills it.
    for (int w = 0; w < model::NumeroRuote; ++w) {
        const auto ruota = static_cast<std::size_t>(w);
        bool attesa = false;
        bool presente = false;
        for (const auto& e : estrazioni) {
            if (model::DataInIso(e.data) >= InizioRuota(w)) {
                attesa = true;
                presente = presente || !e.ruote[ruota].empty();
            }
        }
        if (attesa && !presente) {
            throw ErroreFormatoFile(0, messaggio(w, "è vuota"));
        }
        // A wheel that is present is compared with every earlier wheel over all draws; if wheel 4
        // equals wheel 2 in each draw, the message names both.
        for (int v = 0; v < w && presente; ++v) {
            const auto altra = static_cast<std::size_t>(v);
            if (std::all_of(estrazioni.begin(), estrazioni.end(),
                            [&](const auto& e) { return e.ruote[ruota] == e.ruote[altra]; })) {
                throw ErroreFormatoFile(
                    0, messaggio(w, "è uguale a quella di " + std::string(model::NomiRuote[altra])));
            }
        }
    }
}

} // namespace

// The Jet signature sits at bytes 4 to 18; input shorter than 19 bytes is never taken for an
// archive.
bool SembraArchivioMdb(std::string_view inizio) {
    return inizio.size() >= 19 && inizio.substr(4, 15) == "Standard Jet DB";
}

// A missing or unreadable file reads 0 bytes, so the answer is false rather than an exception.
bool FileArchivioMdb(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 32> inizio{};
    in.read(inizio.data(), inizio.size());
    return SembraArchivioMdb(std::string_view(inizio.data(), static_cast<std::size_t>(in.gcount())));
}

// Reports a wheel empty in a draw whose neighbours both fill it; the first and last draws count
// their missing neighbour as full. With Bari full, empty, full in three draws, the middle one is
// reported. Nothing is reported with fewer than two draws.
std::vector<RuotaVuota> RuoteVuoteFraPiene(const std::vector<model::RigaEstrazione>& estrazioni) {
    std::vector<RuotaVuota> vuote;
    const auto piena = [&](std::size_t i, std::size_t w) { return !estrazioni[i].ruote[w].empty(); };
    for (std::size_t i = 0; i < estrazioni.size() && estrazioni.size() > 1; ++i) {
        for (std::size_t w = 0; w < model::NumeroRuote; ++w) {
            if (!piena(i, w) && (i == 0 || piena(i - 1, w)) &&
                (i + 1 == estrazioni.size() || piena(i + 1, w))) {
                vuote.push_back({estrazioni[i].data, static_cast<int>(w)});
            }
        }
    }
    return vuote;
}

// Groups runs of equal dates as "d1 (Bari, Genova), d2 (Roma)"; entries after the sixth date are
// not named but counted in altre, one per entry rather than per date.
std::string DescriviRuoteVuote(const std::vector<RuotaVuota>& vuote) {
    constexpr int DateNominate = 6;
    std::string testo;
    int date = 0;
    int altre = 0;
    for (std::size_t i = 0; i < vuote.size(); ++i) {
        const bool nuovaData = i == 0 || vuote[i].data != vuote[i - 1].data;
        date += nuovaData ? 1 : 0;
        if (date > DateNominate) {
            ++altre;
            continue;
        }
        const std::string nome(model::NomiRuote[static_cast<std::size_t>(vuote[i].ruota)]);
        testo += nuovaData ? (i == 0 ? "" : "), ") + vuote[i].data + " (" + nome : ", " + nome;
    }
    testo += ")";
    if (altre > 0) {
        testo += " e altre " + std::to_string(altre);
    }
    return testo;
}

std::filesystem::path PercorsoLettoreMdb() {
    // The file holding this code: the program itself, or the Python package's module when the interpreter
    // is the program that runs.
    std::vector<std::filesystem::path> cartelle;
    // dladdr finds the file holding this function, which is the Python module rather than the
    // interpreter when the code is loaded that way.
    Dl_info questo{};
    if (::dladdr(reinterpret_cast<void*>(&PercorsoLettoreMdb), &questo) != 0 && questo.dli_fname != nullptr) {
        std::error_code errore;
        const auto file = std::filesystem::canonical(questo.dli_fname, errore);
        if (!errore) {
            cartelle.push_back(file.parent_path());
        }
    }
    std::error_code errore;
    // The running program's folder is tried after the module's folder.
    const auto programma = std::filesystem::read_symlink("/proc/self/exe", errore);
    if (!errore) {
        cartelle.push_back(programma.parent_path());
    }
    for (const auto& cartella : cartelle) {
        // In each folder the reader is looked for directly, then in each of two subfolders; the
        // first executable candidate wins.
        for (const auto& candidato :
             {cartella / NomeLettoreMdb, cartella / NUMERARIO_CARTELLA_AIUTANTI / NomeLettoreMdb,
              cartella / NUMERARIO_AIUTANTI_DAL_PACCHETTO / NomeLettoreMdb}) {
            if (::access(candidato.c_str(), X_OK) == 0) {
                return candidato.lexically_normal();
            }
        }
    }
    return {};
}

// An empty path means no executable reader was found, reported as an installation to repeat.
std::vector<model::RigaEstrazione> LeggiArchivioMdb(const std::filesystem::path& file) {
    const auto lettore = PercorsoLettoreMdb();
    if (lettore.empty()) {
        throw model::Errore("Impossibile leggere il file " + file.string() + ": manca il programma " +
                            std::string(NomeLettoreMdb) +
                            ", che legge gli archivi Access. Reinstallare Numerario.");
    }
    return LeggiArchivioMdb(file, lettore, LimiteLettura);
}

// Takes the reader and the time limit from the caller instead of finding them.
std::vector<model::RigaEstrazione> LeggiArchivioMdb(const std::filesystem::path& file,
                                                    const std::filesystem::path& lettore,
                                                    std::chrono::milliseconds limite) {
    const Lettura lettura = Esegui(lettore, file, limite);
    // Only a normal exit with status 0, on time and within the size limit, lets the output be
    // parsed.
    if (lettura.scaduto || lettura.troppo || !WIFEXITED(lettura.stato) || WEXITSTATUS(lettura.stato) != 0) {
        throw ErroreFormatoFile(0, Danneggiato(file));
    }
    // libmdb tells of a page it cannot read only on standard error, and goes on without its rows: draws
    // read along with such a warning are refused. A refusal of the reader stands as it is.
    if (!lettura.errori.empty() && !lettura.uscita.starts_with(lm::Rifiuto)) {
        throw ErroreFormatoFile(0, Danneggiato(file));
    }
    return EstrazioniDelLettoreMdb(lettura.uscita, file);
}

std::vector<model::RigaEstrazione> EstrazioniDelLettoreMdb(std::string_view uscita,
                                                           const std::filesystem::path& file) {
    // Every line ends with LF, the last one included: a reader cut short ends without one.
    if (uscita.empty() || uscita.back() != '\n') {
        throw ErroreFormatoFile(0, Danneggiato(file));
    }
    // With the final LF gone, the text after the last LF is the closing line.
    uscita.remove_suffix(1);
    const std::size_t inizioUltima = uscita.rfind('\n');
    const std::string_view ultima =
        inizioUltima == std::string_view::npos ? uscita : uscita.substr(inizioUltima + 1);
    const std::vector<std::string_view> fine = Campi(ultima);
    // A refusal counts only as the sole line; a refusal after records falls to the closing check
    // below and is reported as damage.
    if (fine[0] == lm::Rifiuto && inizioUltima == std::string_view::npos) {
        ControllaRifiuto(fine, file);
    }
    const std::string_view record =
        inizioUltima == std::string_view::npos ? std::string_view() : uscita.substr(0, inizioUltima);
    // The record count is LFs plus one: "r1\nr2" gives 2. The closing line must be Fine with
    // exactly that count, so lost records are noticed.
    const std::size_t quanti =
        record.empty() ? 0 : static_cast<std::size_t>(std::count(record.begin(), record.end(), '\n')) + 1;
    if (fine.size() != 2 || fine[0] != lm::Fine || fine[1] != std::to_string(quanti)) {
        throw ErroreFormatoFile(0, Danneggiato(file));
    }

    std::map<std::string, model::RigaEstrazione> perData;
    // Today is read once, so every row is checked against the same day.
    const auto oggi = model::Oggi();
    int numero = 0;
    for (std::size_t inizio = 0; inizio < record.size();) {
        // The last record has no LF left after it, so the find yields npos and min turns it into
        // the end of the records.
        const std::size_t a = std::min(record.find('\n', inizio), record.size());
        const std::vector<std::string_view> campi = Campi(record.substr(inizio, a - inizio));
        inizio = a + 1;
        ++numero;
        if (campi.size() != 1 + model::NumeroRuote) {
            throw ErroreFormatoFile(0, Danneggiato(file));
        }
        model::RigaEstrazione riga;
        // The date must be exactly 10 characters and accepted by LeggiData; numero, counted from
        // 1, places the record in messages.
        riga.data = std::string(campi[0].substr(0, 10));
        if (campi[0].size() != 10 || !model::LeggiData(riga.data)) {
            throw ErroreFormatoFile(numero, "\"" + Citazione(campi[0]) + "\" non è una data valida.");
        }
        for (int w = 0; w < model::NumeroRuote; ++w) {
            riga.ruote[static_cast<std::size_t>(w)] =
                ControllaCampoRuota(campi[static_cast<std::size_t>(w + 1)], w, numero);
        }
        if (const std::string difetto = DifettoEstrazione(riga, oggi); !difetto.empty()) {
            throw ErroreFormatoFile(numero, difetto);
        }
        const std::string data = riga.data;
        // Keying by ISO date sorts the draws and finds duplicates; the second record with a date
        // is the one named.
        if (!perData.emplace(model::DataInIso(data), std::move(riga)).second) {
            throw ErroreFormatoFile(numero, "l'estrazione del " + data + " compare due volte.");
        }
    }
    auto estrazioni = InOrdineDiData(std::move(perData));
    // The wheel check needs every draw, so it runs only once all rows have been parsed.
    ControllaRuote(estrazioni, file);
    return estrazioni;
}

} // namespace storage
