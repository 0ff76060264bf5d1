#include "EseguiCli.h"

#include "storage/ArchivioEstrazioni.h"
#include "storage/FileProvvisorio.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <thread>
#include <unistd.h>

// numerario-cli killed with SIGKILL at random moments while it creates an archive from the real history or
// updates one from the real published file: the archive always opens, passes SQLite's integrity check and
// holds all the new draws or none; what the dead runs left beside it goes at the next run.

namespace {

using Orologio = std::chrono::steady_clock;

// numerario-cli started in a child process, its output thrown away.
pid_t Avvia(const std::vector<std::string>& argomenti) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int nulla = open("/dev/null", O_WRONLY);
        dup2(nulla, STDOUT_FILENO);
        dup2(nulla, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(NUMERARIO_CLI)};
        for (const auto& a : argomenti) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(NUMERARIO_CLI, argv.data());
        _exit(127);
    }
    return pid;
}

int Attendi(pid_t pid) {
    int stato = 0;
    waitpid(pid, &stato, 0);
    return stato;
}

// How long a whole run takes here, so that the kills fall anywhere inside one.
Orologio::duration Durata(const std::vector<std::string>& argomenti) {
    const auto inizio = Orologio::now();
    const int stato = Attendi(Avvia(argomenti));
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << "the run to be killed must succeed";
    return Orologio::now() - inizio;
}

// Runs the command and kills it after `attesa`, or, when `segnale` is given, as soon as that file appears.
void UccidiDurante(const std::vector<std::string>& argomenti, Orologio::duration attesa,
                   const std::function<bool()>& segnale = {}) {
    const pid_t pid = Avvia(argomenti);
    const auto limite = Orologio::now() + std::chrono::seconds(20);
    if (segnale) {
        while (!segnale() && Orologio::now() < limite) {
            std::this_thread::yield();
        }
    } else {
        std::this_thread::sleep_for(attesa);
    }
    kill(pid, SIGKILL);
    Attendi(pid);
}

int Controlla(const std::filesystem::path& archivio) {
    SQLite::Database db(archivio.string(), SQLite::OPEN_READWRITE); // a hot journal is rolled back here
    EXPECT_EQ(db.execAndGet("PRAGMA integrity_check").getString(), "ok");
    return storage::ArchivioEstrazioni(archivio).NumeroEstrazioni();
}

// The files of the folder left by dead runs: provisional files and journals.
std::vector<std::string> Avanzi(const std::filesystem::path& cartella) {
    std::vector<std::string> avanzi;
    for (const auto& voce : std::filesystem::directory_iterator(cartella)) {
        const std::string nome = voce.path().filename().string();
        if (nome.find(".provvisorio") != std::string::npos || nome.ends_with("-journal")) {
            avanzi.push_back(nome);
        }
    }
    return avanzi;
}

bool AvanzoPresente(const std::filesystem::path& cartella) {
    std::error_code errore;
    for (std::filesystem::directory_iterator it(cartella, errore), fine; !errore && it != fine;
         it.increment(errore)) {
        if (it->path().filename().string().ends_with(".provvisorio-journal")) {
            return true;
        }
    }
    return false;
}

constexpr int Uccisioni = 8;

std::filesystem::path ArchivioNumero(const std::filesystem::path& cartella, int i) {
    std::string nome = "a";
    nome += std::to_string(i);
    nome += ".db";
    return cartella / nome;
}

} // namespace

TEST(MorteImprovvisa, CreaUccisoNonLasciaUnArchivioAMetaEIlSuoAvanzoSparisce) {
    RICHIEDE_DATI_RIFERIMENTO();
    supporto::CartellaProvvisoria cartella;
    const auto dati = cartella / "dati";
    const auto archivi = cartella / "archivi";
    std::filesystem::create_directories(archivi);
    const std::string storico = (supporto::DatiRiferimento() / "storico.txt").string();
    const auto crea = [&](int i) {
        return std::vector<std::string>{"--dati", dati.string(), "crea", ArchivioNumero(archivi, i).string(),
                                        "--da",   storico};
    };
    const auto durata = Durata(crea(0));
    ASSERT_EQ(Controlla(archivi / "a0.db"), 7370);

    const unsigned seme = std::random_device{}();
    SCOPED_TRACE("seme " + std::to_string(seme));
    std::mt19937 caso(seme);
    std::uniform_int_distribution<long> momento(
        0, std::chrono::duration_cast<std::chrono::microseconds>(durata * 12 / 10).count());
    // The first kill waits for the journal of the provisional file: there is always something to clean.
    UccidiDurante(crea(1), {}, [&] { return AvanzoPresente(archivi); });
    ASSERT_FALSE(Avanzi(archivi).empty()) << "the killed run left its provisional file";
    for (int i = 2; i <= Uccisioni; ++i) {
        UccidiDurante(crea(i), std::chrono::microseconds(momento(caso)));
    }
    for (int i = 1; i <= Uccisioni; ++i) {
        const auto archivio = ArchivioNumero(archivi, i);
        if (std::filesystem::exists(archivio)) {
            SCOPED_TRACE(archivio.string());
            EXPECT_EQ(Controlla(archivio), 7370) << "an archive that appears is whole";
        }
    }
    EXPECT_FALSE(std::filesystem::exists(archivi / "a1.db"));

    // The next run, whatever it does (here a command that does not exist), removes what they left.
    const auto esito = supporto::EseguiCli(cartella, "sconosciuto");
    EXPECT_EQ(esito.uscita, 1);
    EXPECT_EQ(Avanzi(archivi), std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::is_empty(storage::RegistroProvvisori(dati)));
}

TEST(MorteImprovvisa, AggiornaUccisoScriveTutteLeEstrazioniONessuna) {
    RICHIEDE_DATI_RIFERIMENTO();
    supporto::CartellaProvvisoria cartella;
    const auto base = cartella / "base.db";
    const auto archivio = cartella / "archivio.db";
    ASSERT_EQ(supporto::EseguiCli(cartella, "crea '" + base.string() + "' --da '" +
                                                (supporto::DatiRiferimento() / "storico.txt").string() + "'")
                  .uscita,
              0);
    {
        SQLite::Database db(base.string(), SQLite::OPEN_READWRITE);
        db.exec("DELETE FROM EstrazioniLotto WHERE \"DataEstrazione\" > '1990-01-01'");
    }
    const int prima = storage::ArchivioEstrazioni(base).NumeroEstrazioni();
    ASSERT_LT(prima, 7370);
    const auto riparti = [&] {
        std::filesystem::remove(archivio);
        std::filesystem::remove(archivio.string() + "-journal");
        std::filesystem::copy_file(base, archivio);
    };
    const std::vector<std::string> aggiorna{
        "--dati",     (cartella / "dati").string(),
        "--archivio", archivio.string(),
        "aggiorna",   (supporto::DatiRiferimento() / "archivio_pubblicato.txt").string()};
    riparti();
    const auto durata = Durata(aggiorna);
    ASSERT_EQ(Controlla(archivio), 7370);

    const unsigned seme = std::random_device{}();
    SCOPED_TRACE("seme " + std::to_string(seme));
    std::mt19937 caso(seme);
    std::uniform_int_distribution<long> momento(
        0, std::chrono::duration_cast<std::chrono::microseconds>(durata * 12 / 10).count());
    for (int i = 1; i <= Uccisioni; ++i) {
        SCOPED_TRACE("uccisione " + std::to_string(i));
        riparti();
        if (i == 1) {
            // Killed inside its transaction, as soon as the journal appears.
            UccidiDurante(aggiorna, {},
                          [&] { return std::filesystem::exists(archivio.string() + "-journal"); });
        } else {
            UccidiDurante(aggiorna, std::chrono::microseconds(momento(caso)));
        }
        const int dopo = Controlla(archivio);
        EXPECT_TRUE(dopo == prima || dopo == 7370) << dopo << " draws";
        const auto info = supporto::EseguiCli(cartella, "--archivio '" + archivio.string() + "' info");
        EXPECT_EQ(info.uscita, 0) << info.err;
    }
}
