// numerario-cli: the archive and the statistics of Numerario from a terminal.

#include "Versione.h"
#include "cli/Comandi.h"
#include "cli/UscitaStandard.h"
#include "tables/ComandiStatistici.h"
#include "tables/SorgenteApplicazione.h"
#include "tables/Scrittura.h"
#include "session/Applicazione.h"
#include "storage/DescrizioneErrori.h"
#include "storage/ErroriArchivio.h"
#include "storage/FileEstrazioni.h"
#include "storage/FileProvvisorio.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <iostream>
#include <optional>

namespace {

// Printed as the first line of the general help; command help builds its own line from
// ComandoArchivio::Uso.
const char* const Uso = "uso: numerario-cli [--dati CARTELLA] [--archivio FILE] COMANDO [OPZIONI]";

// A command that makes, chooses, updates or exports archives.
struct ComandoArchivio {
    std::string_view Nome;
    std::string_view Uso;
    std::string_view Descrizione;
    void (*Esegui)(cli::Contesto&);
};

// Looked up by exact name in CercaComandoArchivio and listed in this order by StampaAiuto. Uso and
// Descrizione also feed the per-command help, and Esegui receives the context whose argomenti hold
// the words after the command name.
constexpr ComandoArchivio ComandiArchivio[] = {
    {"crea", "crea ARCHIVIO [--da FILE] [--accetta-vuote]",
     "crea un nuovo archivio, vuoto o con tutte le estrazioni di FILE (lo storico ufficiale, il file "
     "dell'editore o un archivio Access; - legge l'ingresso standard); se non è ancora stato scelto un "
     "archivio, diventa quello in uso. Un archivio Access con una ruota vuota fra due estrazioni che la hanno "
     "è rifiutato, perché può essere danneggiato, a meno di --accetta-vuote",
     cli::ComandoCrea},
    {"demo", "demo ARCHIVIO", "crea l'archivio dimostrativo (numeri casuali su un calendario vero)",
     cli::ComandoDemo},
    {"usa", "usa ARCHIVIO", "fa di ARCHIVIO l'archivio in uso, come la scelta dell'archivio nella finestra",
     cli::ComandoUsa},
    {"info", "info", "il numero di estrazioni dell'archivio, la prima e l'ultima", cli::ComandoInfo},
    {"aggiorna", "aggiorna FILE|--internet [--indirizzo URL] [--correggi]",
     "controlla FILE (lo storico ufficiale, anche in zip, o il file dell'editore; - legge l'ingresso "
     "standard) o, con --internet, l'archivio ufficiale scaricato dall'indirizzo memorizzato (o da URL) "
     "con l'archivio e vi aggiunge le estrazioni nuove; con --correggi corregge anche quelle diverse",
     cli::ComandoAggiorna},
    {"esporta", "esporta iii|tombolino|nazionale FILE",
     "esporta l'archivio nel formato scelto; con - come FILE lo scrive sull'uscita standard",
     cli::ComandoEsporta},
};

// Linear scan of the fixed table. It returns a pointer into the table, valid for the whole run, or
// nullptr so main can try the statistics commands.
const ComandoArchivio* CercaComandoArchivio(std::string_view nome) {
    for (const ComandoArchivio& c : ComandiArchivio) {
        if (c.Nome == nome) {
            return &c;
        }
    }
    return nullptr;
}

// Writes `testo` from column `rientro`, breaking lines at blanks before column 100.
void Avvolgi(std::ostream& out, std::string_view testo, std::size_t rientro) {
    // colonna counts the columns already used on the current line. The first word always stays on
    // the line it starts, even when it alone passes column 100.
    std::size_t colonna = rientro;
    bool primaParola = true;
    while (!testo.empty()) {
        const std::size_t fine = std::min(testo.find(' '), testo.size());
        const std::string_view parola = testo.substr(0, fine);
        // When no blank is left, fine equals the size and the min keeps remove_prefix within
        // bounds: for "ab cd" the first pass takes "ab" and drops 3 bytes, the second takes "cd"
        // and drops the remaining 2.
        testo.remove_prefix(std::min(fine + 1, testo.size()));
        // Columns, not bytes: the texts are Italian UTF-8.
        const auto larghezza = static_cast<std::size_t>(
            std::count_if(parola.begin(), parola.end(), [](char c) { return (c & 0xC0) != 0x80; }));
        // A word moves to a new line, indented by rientro, when the blank plus the word would pass
        // column 100: at column 95 a five-column word needs 101 and wraps.
        if (!primaParola && colonna + 1 + larghezza > 100) {
            out << '\n' << std::string(rientro, ' ');
            colonna = rientro;
        } else if (!primaParola) {
            out << ' ';
            ++colonna;
        }
        out << parola;
        colonna += larghezza;
        primaParola = false;
    }
    out << '\n';
}

void StampaVoce(std::ostream& out, std::string_view nome, std::string_view descrizione) {
    // Two spaces, then the name padded so the description starts at column 19, where its wrapped
    // lines continue. A name of 17 bytes or more gets just one blank, and Avvolgi still counts
    // from column 19.
    out << "  " << nome << std::string(nome.size() < 17 ? 17 - nome.size() : 1, ' ');
    Avvolgi(out, descrizione, 19);
}

// Lists the archive commands, then every statistics command from tables::ComandiStatistici, then
// the general options, each through StampaVoce.
void StampaAiuto(std::ostream& out) {
    out << Uso << "\n\nComandi dell'archivio:\n";
    for (const ComandoArchivio& c : ComandiArchivio) {
        StampaVoce(out, c.Nome, c.Descrizione);
    }
    out << "\nStatistiche (come le finestre; --formato tsv|csv|json):\n";
    for (const tables::ComandoStatistico* c : tables::ComandiStatistici()) {
        StampaVoce(out, c->Nome, c->Descrizione);
    }
    out << "\nOpzioni generali:\n";
    StampaVoce(out, "--dati CARTELLA", "la cartella del programma (predefinita: ~/.local/share/numerario)");
    StampaVoce(out, "--archivio FILE", "l'archivio da usare questa volta al posto di quello scelto");
    StampaVoce(out, "--help, -h", "questo aiuto; dopo un comando, l'uso di quel comando");
    StampaVoce(out, "--version", "la versione del programma");
    out << '\n';
    Avvolgi(out,
            "Le statistiche escono come le copia negli appunti il pulsante della finestra, colonne separate "
            "da TAB (tsv); con --formato csv una riga di intestazione con nomi unici e una riga per record "
            "(date AAAA-MM-GG, punto decimale), con --formato json un elenco di oggetti con gli stessi nomi. "
            "P è una posizione 1..N o una data GG/MM/AAAA; L numeri diversi separati da virgole (5,53); W "
            "sigle di ruota (BA,NZ; TU = tutte). Codici di uscita: 0 fatto, 1 uso errato, 2 archivio o "
            "database del programma non apribili, 3 file rifiutato, 4 altro errore (anche una scrittura "
            "non riuscita). Tutto in man numerario-cli.",
            0);
}

void StampaAiutoComando(std::ostream& out, std::string_view uso, std::string_view descrizione,
                        std::string_view esempio, bool statistico) {
    // Statistics commands also accept the writing options that TogliScrittura removes.
    out << "uso: numerario-cli [--dati CARTELLA] [--archivio FILE] " << uso
        << (statistico ? " [--formato tsv|csv|json] [--riepilogo]" : "") << "\n\n";
    std::string frase(descrizione);
    // frase[0] requires a non-empty descrizione; toupper changes only an ASCII first letter.
    frase[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(frase[0])));
    Avvolgi(out, frase + ".", 0);
    if (!esempio.empty()) {
        // The command name is the first word of uso: for "crea ARCHIVIO [--da FILE]" the example
        // line starts "numerario-cli crea".
        out << "\nEsempio: numerario-cli " << uso.substr(0, uso.find(' ')) << ' ' << esempio << '\n';
    }
}

// How a statistics command writes its table: `--formato X` (or `--formato=X`) and `--riepilogo`, taken
// out of its arguments.
struct Scrittura {
    tables::Formato formato = tables::Formato::Tsv;
    bool riepilogo = false;
};

// Scans only up to "--", so words after the end of options stay for the command. When --formato is
// given more than once, the last one wins. For {"--formato", "csv", "5"} both option words are
// erased and {"5"} is left.
Scrittura TogliScrittura(std::vector<std::string>& argomenti) {
    Scrittura scrittura;
    for (auto it = argomenti.begin(); it != argomenti.end();) {
        if (*it == "--") {
            break;
        }
        if (*it == "--riepilogo") {
            scrittura.riepilogo = true;
            it = argomenti.erase(it);
        } else if (it->rfind("--formato=", 0) == 0) {
            scrittura.formato = tables::LeggiFormato(it->substr(10));
            it = argomenti.erase(it);
        } else if (*it != "--formato") {
            ++it;
        } else if (it + 1 == argomenti.end()) {
            throw cli::ErroreUso("manca il valore dell'opzione --formato.");
        } else {
            scrittura.formato = tables::LeggiFormato(*(it + 1));
            it = argomenti.erase(it, it + 2);
        }
    }
    // The check runs after the scan, so it also catches --riepilogo given without --formato, where
    // the default Tsv stays.
    if (scrittura.riepilogo && scrittura.formato == tables::Formato::Tsv) {
        throw cli::ErroreUso("--riepilogo vale solo con --formato csv o json.");
    }
    return scrittura;
}

// True when the arguments ask for help: --help or -h, alone. With other words beside it the request is
// ambiguous, and a script must not take the help for the table: a wrong usage.
bool ChiedeAiuto(const std::vector<std::string>& argomenti) {
    const auto fine = std::find(argomenti.begin(), argomenti.end(), tables::FineOpzioni);
    const bool aiuto =
        std::any_of(argomenti.begin(), fine, [](const std::string& a) { return a == "--help" || a == "-h"; });
    // The help words are looked for only before the end-of-options marker, but every argument
    // counts toward the size: {"-h"} asks for help, {"-h", "5"} is a usage error, and {} is not
    // help.
    if (aiuto && argomenti.size() > 1) {
        throw cli::ErroreUso("--help va dato da solo, dopo il comando.");
    }
    return aiuto;
}

void EseguiStatistica(const tables::ComandoStatistico& comando, cli::Contesto& contesto) {
    const Scrittura scrittura = TogliScrittura(contesto.argomenti);
    // The archive is loaded only if the request invokes this lambda. applicazione and sorgente are
    // declared here so they outlive the reference the lambda returns, through ScriviTabella.
    std::unique_ptr<session::Applicazione> applicazione;
    std::optional<tables::SorgenteApplicazione> sorgente;
    tables::Richiesta richiesta(contesto.argomenti, [&]() -> const tables::Sorgente& {
        applicazione = cli::CaricaApplicazione(contesto);
        return sorgente.emplace(*applicazione);
    });
    richiesta.Scorrevole = true;
    tables::ScriviTabella(contesto.out, comando.Calcola(richiesta), scrittura.formato, scrittura.riepilogo);
}

// Maps the error type to the exit code listed in the help. ErroreUso is tested first, and a type
// matching none of these gives AltroErrore.
int Uscita(const model::Errore& e) {
    if (dynamic_cast<const cli::ErroreUso*>(&e) != nullptr) {
        return cli::UsoErrato;
    }
    if (dynamic_cast<const storage::ErroreFormatoFile*>(&e) != nullptr) {
        return cli::FileRifiutato;
    }
    if (dynamic_cast<const storage::ErroreDatabase*>(&e) != nullptr ||
        dynamic_cast<const model::ErroreCaricamento*>(&e) != nullptr) {
        return cli::ArchivioNonDisponibile;
    }
    return cli::AltroErrore;
}

} // namespace

int main(int argc, char** argv) {
    // A file-size limit of the shell (ulimit -f) makes a write fail with an error the program reports,
    // instead of ending it silently.
    std::signal(SIGXFSZ, SIG_IGN);
    // Declared before out, so the buffer is destroyed after the stream that writes into it.
    cli::UscitaStandard uscita;
    std::ostream out(&uscita);
    cli::Contesto contesto{session::Applicazione::CartellaDatiPredefinita(), std::nullopt, {}, {}, out};
    std::string comando;
    std::string aiuto = "numerario-cli --help"; // where a wrong usage is told to look
    try {
        // Global options count only before the command name; every word after it, even --dati,
        // goes to contesto.argomenti in order.
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            // generale is the word up to '=': "--dati=/x" carries its value inline, while "--dati"
            // alone takes the next argument.
            const std::string generale = a.substr(0, a.find('='));
            if (comando.empty() && (generale == "--dati" || generale == "--archivio")) {
                std::string valore;
                if (generale.size() < a.size()) {
                    valore = a.substr(generale.size() + 1);
                } else if (i + 1 >= argc) {
                    throw cli::ErroreUso("manca il valore dell'opzione " + a + ".");
                } else {
                    valore = argv[++i];
                }
                // An empty value is refused in both forms, "--dati=" and "--dati" followed by an
                // empty argument.
                if (valore.empty()) {
                    throw cli::ErroreUso("manca il valore dell'opzione " + generale + ".");
                }
                (generale == "--dati" ? contesto.dati : contesto.archivio.emplace()) = valore;
            } else if (comando.empty()) {
                comando = a;
            } else {
                contesto.argomenti.push_back(a);
            }
        }
        // Only the exact words --help or -h as the command print the general help, and then
        // nothing may follow them.
        if ((comando == "--help" || comando == "-h") && !contesto.argomenti.empty()) {
            throw cli::ErroreUso("--help va dato da solo, o dopo un comando.");
        }
        if (comando == "--help" || comando == "-h") {
            StampaAiuto(out);
            uscita.Controlla();
            return cli::Fatto;
        }
        if (comando == "--version") {
            out << "numerario-cli " << NUMERARIO_VERSIONE << '\n';
            uscita.Controlla();
            return cli::Fatto;
        }
        // Whatever the command, even a wrong one, the provisional files of runs that were killed go first.
        storage::RimuoviProvvisoriAbbandonati(contesto.dati);
        // Both tables are searched; a name found in the archive table is run as an archive
        // command.
        const ComandoArchivio* archivio = CercaComandoArchivio(comando);
        const tables::ComandoStatistico* statistico = tables::CercaComandoStatistico(comando);
        if (archivio == nullptr && statistico == nullptr) {
            throw cli::ErroreUso(comando.empty() ? "manca il comando."
                                                 : "comando sconosciuto: " + comando + ".");
        }
        // From here on, a usage error points at the help of this command instead of the general
        // help.
        aiuto = "numerario-cli " + comando + " --help";
        if (ChiedeAiuto(contesto.argomenti)) {
            if (archivio != nullptr) {
                StampaAiutoComando(out, archivio->Uso, archivio->Descrizione, {}, false);
            } else {
                StampaAiutoComando(out, statistico->Uso, statistico->Descrizione, statistico->Esempio, true);
            }
            uscita.Controlla();
            return cli::Fatto;
        }
        if (archivio != nullptr) {
            // Only archive commands get their usage line in the context.
            contesto.uso = archivio->Uso;
            archivio->Esegui(contesto);
        } else {
            EseguiStatistica(*statistico, contesto);
        }
        // Flushes what is left. A write failure throws model::Errore here, which is caught below
        // and ends with AltroErrore.
        uscita.Controlla();
        return cli::Fatto;
    } catch (const cli::ErroreUso& e) {
        out.flush(); // what was printed before the failure comes first
        std::cerr << "Uso errato: " << e.what() << " (" << aiuto << " per l'aiuto)\n";
        return cli::UsoErrato;
    } catch (const model::Errore& e) {
        out.flush();
        std::cerr << e.what() << '\n';
        // Errors of the model and storage layers choose their exit code by type.
        return Uscita(e);
    } catch (const std::exception& e) {
        out.flush();
        // Any other standard exception, a filesystem error for one, ends with AltroErrore.
        std::cerr << "Operazione non riuscita: " << storage::DescriviEccezione(e) << ".\n";
        return cli::AltroErrore;
    }
}
