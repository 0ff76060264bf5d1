/*
 * Runs the command-line program through supporto::EseguiCli in a throwaway folder and checks its
 * exit status, standard output and standard error. The statuses shown are 0 for success, 1 for
 * wrong usage, 2 when an archive or the program's database cannot be used, 3 when an input file is
 * refused and 4 when the target archive already exists. Damaged inputs are built by changing
 * copies of the reference files or by writing SQLite schemas. Istantanea takes a snapshot of the
 * folder before and after a run to show that a refusal writes nothing. Arguments pass through a
 * shell, so paths are wrapped by Citato or in single quotes.
 */
#include "EseguiCli.h"

#include "storage/ArchivioEstrazioni.h"
#include "storage/DatabaseProgramma.h"
#include "storage/DescrizioneErrori.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <sys/wait.h>

namespace {

// Every file under the folder with its size and time of last change, but what the runner itself writes.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>>
Istantanea(const std::filesystem::path& cartella) {
    // Keyed by full path, so a file that is added, removed, resized or touched makes two snapshots
    // differ.
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> file;
    for (const auto& voce : std::filesystem::recursive_directory_iterator(cartella)) {
        const std::string nome = voce.path().filename().string();
        // symlink_status does not follow links, so the self-referencing link made in one case is
        // neither followed nor counted. Directories are left out too.
        if (std::filesystem::is_regular_file(voce.symlink_status()) && nome != "out.txt" &&
            nome != "err.txt") {
            file[voce.path().string()] = {voce.file_size(), voce.last_write_time()};
        }
    }
    return file;
}

// A line of the publisher's layout with Bari only.
std::string RigaPubblicata(const std::string& data, const std::string& bari) {
    std::string riga = data + ' ' + bari;
    // Ten empty 14-character fields follow Bari, one for each remaining wheel. 14 is the width of
    // five two-digit numbers and four separators, as in "05-17-23-61-88".
    for (int w = 1; w < 11; ++w) {
        riga += ' ' + std::string(14, ' ');
    }
    // Three trailing spaces and a CRLF line end close the line.
    return riga + "   \r\n";
}

// Wraps a path in single quotes for the shell, which then keeps any spaces and line ends in it.
// The path must not itself contain a single quote.
std::string Citato(const std::filesystem::path& p) {
    std::string citato = "'";
    citato.append(p.string()).push_back('\'');
    return citato;
}

} // namespace

TEST(Cli, CreaDemoInfo) {
    supporto::CartellaProvvisoria cartella;
    const auto vuoto = supporto::EseguiCli(cartella, "crea '" + (cartella / "vuoto.db").string() + "'");
    EXPECT_EQ(vuoto.uscita, 0) << vuoto.err;
    EXPECT_EQ(vuoto.out, "Estrazioni\t0\nArchivio\t" + (cartella / "vuoto.db").string() + "\n")
        << "the first archive made becomes the one in use";

    const auto demo =
        supporto::EseguiCli(cartella, "demo '" + (cartella / "demo con spazi.db").string() + "'");
    EXPECT_EQ(demo.uscita, 0) << demo.err;
    // info on the demo archive repeats demo's count line, then adds the first and last dates. demo
    // printed no Archivio line because vuoto.db was already in use.
    const auto info =
        supporto::EseguiCli(cartella, "--archivio '" + (cartella / "demo con spazi.db").string() + "' info");
    EXPECT_EQ(info.uscita, 0) << info.err;
    EXPECT_EQ(info.out, demo.out + "Prima\t07/01/1939\nUltima\t22/08/2026\n");
}

TEST(Cli, CodiciDiUscita) {
    supporto::CartellaProvvisoria cartella;
    cartella.Scrivi("brutto.txt", "1939/01/07\tBA\t58\t22\t47\t49\t69\n1939/01/14\tBA\t58\t22\t47\t49\t91\n");
    const auto rifiutato =
        supporto::EseguiCli(cartella, "crea '" + (cartella / "a.db").string() + "' --da '" +
                                          (cartella / "brutto.txt").string() + "'");
    EXPECT_EQ(rifiutato.uscita, 3);
    EXPECT_NE(rifiutato.err.find("riga 2"), std::string::npos) << rifiutato.err;
    EXPECT_FALSE(std::filesystem::exists(cartella / "a.db")) << "a refused file leaves no archive behind";

    // An unknown command and crea without a path are both wrong usage, status 1.
    EXPECT_EQ(supporto::EseguiCli(cartella, "sconosciuto").uscita, 1);
    EXPECT_EQ(supporto::EseguiCli(cartella, "crea").uscita, 1);
    EXPECT_EQ(supporto::EseguiCli(cartella, "info").uscita, 2) << "no archive chosen yet";
    EXPECT_EQ(
        supporto::EseguiCli(cartella, "--archivio '" + (cartella / "brutto.txt").string() + "' info").uscita,
        2);

    // Its result is not checked. vuoto.db is the first archive made successfully in this folder,
    // so it becomes the one in use.
    supporto::EseguiCli(cartella, "crea '" + (cartella / "vuoto.db").string() + "'");
    const auto vuoto =
        supporto::EseguiCli(cartella, "--archivio '" + (cartella / "vuoto.db").string() + "' info");
    EXPECT_EQ(vuoto.uscita, 2) << "an empty archive cannot be loaded";
    EXPECT_EQ(supporto::EseguiCli(cartella, "crea '" + (cartella / "vuoto.db").string() + "'").uscita, 4)
        << "an existing archive is never overwritten";
    const auto demo = supporto::EseguiCli(cartella, "demo '" + (cartella / "vuoto.db").string() + "'");
    EXPECT_EQ(demo.uscita, 4);
    EXPECT_EQ(demo.out, "") << "a failed demo prints nothing";
}

// Errors say what happened: an archive that cannot be read is named so, with the reason; an empty folder is
// a wrong usage; what follows "--" is a name, even one starting with "--"; a name with a line end stays on
// its line; the system's failures have Italian words.
TEST(Cli, ErroriCheDiconoQuelloCheEAccaduto) {
    supporto::CartellaProvvisoria cartella;
    const auto archivio = cartella / "chiuso.db";
    storage::ArchivioEstrazioni::Crea(archivio, supporto::EstrazioniConsecutive(5));
    // With no permission bits the archive cannot be opened, and the message names it along with
    // the reason in Italian.
    std::filesystem::permissions(archivio, std::filesystem::perms::none);
    const auto chiuso =
        supporto::EseguiCli(cartella, "--archivio " + Citato(archivio) + " info", supporto::SenzaPrivilegi());
    EXPECT_EQ(chiuso.uscita, 2);
    EXPECT_EQ(chiuso.err, "L'archivio " + archivio.string() + " non può essere letto: permesso negato.\n");
    std::filesystem::permissions(archivio, std::filesystem::perms::owner_all);

    // An empty value counts as a missing one, so --dati '' is wrong usage.
    const auto vuota = supporto::EseguiCli(cartella, "--dati '' info");
    EXPECT_EQ(vuota.uscita, 1);
    EXPECT_NE(vuota.err.find("manca il valore dell'opzione --dati"), std::string::npos) << vuota.err;

    // Runs from inside the folder, so the relative name lands there. The "--" ends the options and
    // makes "--nuovo.db" a file name.
    const auto trattini =
        supporto::EseguiCli(cartella, "crea -- --nuovo.db", "cd " + Citato(cartella.percorso()) + " && ");
    EXPECT_EQ(trattini.uscita, 0) << trattini.err;
    EXPECT_TRUE(std::filesystem::exists(cartella / "--nuovo.db"));

    std::filesystem::create_directory(cartella / "a\ncapo");
    storage::ArchivioEstrazioni::Crea(cartella / "a\ncapo" / "y.db", supporto::EstrazioniConsecutive(5));
    // The folder name holds a real line end. The printed path shows it as \x0A, so the Archivio
    // line stays a single line.
    const auto usa = supporto::EseguiCli(cartella, "usa " + Citato(cartella / "a\ncapo" / "y.db"));
    EXPECT_EQ(usa.uscita, 0) << usa.err;
    EXPECT_EQ(usa.out, "Archivio\t" + (cartella.percorso() / "a\\x0Acapo" / "y.db").string() + "\n");

    // Each of these system errors must get its own Italian text, not the generic "errore del
    // sistema" fallback.
    for (const std::errc errore : {std::errc::bad_file_descriptor, std::errc::invalid_argument,
                                   std::errc::broken_pipe, std::errc::too_many_files_open}) {
        const std::string testo = storage::DescriviErroreSistema(std::make_error_code(errore));
        EXPECT_EQ(testo.find("errore del sistema"), std::string::npos) << testo;
    }
}

TEST(Cli, DatabaseDelProgrammaDanneggiato) {
    // Three kinds of damage: bytes that are not a database, the change made by
    // supporto::TogliColonnaValore1, and the one made by supporto::RovinaPaginaParametri.
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> danni[] = {
        {"NonUnDatabase", [](const auto& db) { std::ofstream(db, std::ios::binary) << "rovinato"; }},
        {"SenzaColonnaValore1", supporto::TogliColonnaValore1},
        {"PaginaRovinata", supporto::RovinaPaginaParametri}};
    for (const auto& [nome, rovina] : danni) {
        SCOPED_TRACE(nome);
        supporto::CartellaProvvisoria cartella;
        const auto db = cartella / "dati" / storage::DatabaseProgramma::NomeFile;
        { storage::DatabaseProgramma crea(cartella / "dati"); }
        rovina(db);
        // The damaged bytes are kept to prove that info neither repairs nor rewrites the file.
        const std::string prima = supporto::LeggiFile(db);
        const auto esito = supporto::EseguiCli(cartella, "info");
        EXPECT_EQ(esito.uscita, 2);
        EXPECT_NE(esito.err.find("danneggiato"), std::string::npos) << esito.err;
        // Exactly one newline means the message is a single line.
        EXPECT_EQ(std::count(esito.err.begin(), esito.err.end(), '\n'), 1) << esito.err;
        EXPECT_EQ(supporto::LeggiFile(db), prima);
    }

    supporto::CartellaProvvisoria cartella;
    { storage::DatabaseProgramma crea(cartella / "dati"); }
    SQLite::Database altro((cartella / "dati" / storage::DatabaseProgramma::NomeFile).string(),
                           SQLite::OPEN_READWRITE);
    // The exclusive transaction stays open while altro lives, so the program cannot use the
    // database and must say that another program holds it.
    altro.exec("BEGIN EXCLUSIVE");
    const auto esito = supporto::EseguiCli(cartella, "info");
    EXPECT_EQ(esito.uscita, 2);
    EXPECT_NE(esito.err.find("in uso da un altro programma"), std::string::npos) << esito.err;
}

// Damaged input is refused whole: the exit status says why, nothing on standard output, one Italian line
// on standard error (never a library's own text), and no file written or changed.
TEST(Cli, InputDanneggiatiRifiutatiSenzaScrivereNulla) {
    const auto mdb = supporto::DatiRiferimento() / "ArchivioLotto2000.mdb";
    // Writes the first byte bytes of the reference file as vecchio.mdb in the folder, or the whole
    // file when byte exceeds its size.
    const auto copiaMdb = [mdb](const supporto::CartellaProvvisoria& c, std::size_t byte) {
        const std::string intero = supporto::LeggiFile(mdb);
        return c.Scrivi("vecchio.mdb", intero.substr(0, std::min(byte, intero.size())));
    };
    // Writes a copy with one byte replaced; at() throws if posizione is past the end of the file.
    const auto cambiaByteMdb = [mdb](const supporto::CartellaProvvisoria& c, std::size_t posizione,
                                     char byte) {
        std::string intero = supporto::LeggiFile(mdb);
        intero.at(posizione) = byte;
        return c.Scrivi("vecchio.mdb", intero);
    };
    const auto crea = [](const supporto::CartellaProvvisoria& c, const std::filesystem::path& da) {
        return "crea " + Citato(c / "nuovo.db") + " --da " + Citato(da);
    };
    // Makes archivio.db from the given SQL and returns the info command that opens it as the
    // archive.
    const auto archivio = [](const supporto::CartellaProvvisoria& c, const char* schema) {
        SQLite::Database db((c / "archivio.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(schema);
        return "--archivio " + Citato(c / "archivio.db") + " info";
    };
    struct Caso {
        const char* nome;
        std::function<std::string(const supporto::CartellaProvvisoria&)> prepara; // the command's arguments
        int uscita;
        bool datiRiferimento = false;
        // With the empty default every message matches, so such cases check only status, output,
        // line count and files.
        const char* parole = ""; // a piece of the message
    };
    // One byte of the real Access archive changed: each draw libmdb then reads wrong is refused.
    const auto mdbCambiato = [&](std::size_t posizione, char byte) {
        return [&, posizione, byte](const auto& c) { return crea(c, cambiaByteMdb(c, posizione, byte)); };
    };
    // Each offset and byte is paired with the draw and wheels the message must name. A cut of one
    // byte empties the last draw's last four wheels.
    const std::vector<Caso> casi{
        {"AccessEstrazioneSenzaNumeri", mdbCambiato(153110, '\x00'), 3, true,
         "l'estrazione del 19/12/2025 non ha numeri su nessuna ruota"},
        {"AccessEstrazioneSenzaNumeri2", mdbCambiato(197808, '\xFF'), 3, true, "18/07/2026 non ha numeri"},
        {"AccessBariSvuotata", mdbCambiato(114404, '\xFF'), 3, true, "14/01/1939 (Bari)"},
        {"AccessBariSvuotata2", mdbCambiato(137811, '\xFF'), 3, true, "27/09/2025 (Bari)"},
        {"AccessGenovaSvuotata", mdbCambiato(163226, '\x00'), 3, true, "16/01/2026 (Genova)"},
        {"AccessPalermoSvuotata", mdbCambiato(120238, '\x00'), 3, true, "17/06/1939 (Palermo)"},
        {"AccessNazionaleSvuotata", mdbCambiato(158602, '\x00'), 3, true, "02/01/2026 (Nazionale)"},
        {"AccessQuattroRuoteSvuotate", mdbCambiato(141911, '\x00'), 3, true,
         "17/10/2025 (Roma, Torino, Venezia, Nazionale)"},
        {"AccessTroncatoDiUnByte",
         [&](const auto& c) { return crea(c, copiaMdb(c, std::filesystem::file_size(mdb) - 1)); }, 3, true,
         "14/08/2026 (Roma, Torino, Venezia, Nazionale)"},
        {"AccessDataNel2253", mdbCambiato(161676, '\xFF'), 3, true, "22/01/2253 è nel futuro"},
        {"AccessDataNel1899", mdbCambiato(157581, '\x00'), 3, true,
         "30/12/1899 precede la prima estrazione del Lotto"},
        {"AccessDataNel1900", mdbCambiato(112750, '\x00'), 3, true, "01/01/1900 precede"},
        {"AccessTroncato", [&](const auto& c) { return crea(c, copiaMdb(c, 196608)); }, 3, true},
        // The usage-map row of the draws' table definition points nowhere: libmdb hands back a table
        // without a map, and fetching a row follows a null pointer.
        {"AccessSenzaMappaDiUtilizzo", [&](const auto& c) { return crea(c, cambiaByteMdb(c, 98359, 4)); }, 3,
         true},
        // Firenze's variable-column slot becomes Bari's: every draw would get Bari's numbers twice.
        {"AccessColonneSovrapposte", [&](const auto& c) { return crea(c, cambiaByteMdb(c, 98461, 0)); }, 3,
         true},
        {"AccessPaginaRovinata",
         [&](const auto& c) {
             std::string intero = supporto::LeggiFile(mdb);
             // The 4000 bytes starting at offset 4096 × 40 + 8 = 163848 become 'Z', and the file
             // keeps its size.
             intero.replace(4096 * 40 + 8, 4000, std::string(4000, 'Z'));
             return crea(c, c.Scrivi("vecchio.mdb", intero));
         },
         3, true},
        {"UltimoNumeroTroncato",
         [&](const auto& c) {
             // The file stops right after the last digit, with no line end. It is refused whole,
             // although the first line is complete.
             return crea(c, c.Scrivi("storico.txt", "1939/01/07\tBA\t58\t22\t47\t49\t69\r\n"
                                                    "1939/01/14\tBA\t18\t77\t33\t62\t4"));
         },
         3},
        {"SeparatoreNonTrattino",
         [&](const auto& c) {
             // Bari's numbers are split by 'x' where the published layout uses '-'.
             return crea(c, c.Scrivi("pubblicato.txt", RigaPubblicata("07/01/1939", "05x17x23x61x88")));
         },
         3},
        {"FileSenzaFine", [&](const auto& c) { return crea(c, "/dev/zero"); }, 3},
        {"FileOltre64MB",
         [&](const auto& c) {
             // resize_file pads the empty file with zeros up to 65 MiB, one MiB over 64.
             const auto grande = c.Scrivi("grande.txt", "");
             std::filesystem::resize_file(grande, 65u * 1024 * 1024);
             return crea(c, grande);
         },
         3},
        {"ArchivioSenzaColonnaNz",
         [&](const auto& c) {
             // A table with all the other columns but no Nz cannot be loaded as an archive, so the
             // status is 2.
             return archivio(
                 c, "CREATE TABLE EstrazioniLotto (\"DataEstrazione\" TEXT PRIMARY KEY, \"Ba\", \"Ca\", "
                    "\"Fi\", \"Ge\", \"Mi\", \"Na\", \"Pa\", \"Ro\", \"To\", \"Ve\", \"datareg\", "
                    "\"orareg\"); INSERT INTO EstrazioniLotto (\"DataEstrazione\", \"Ba\") "
                    "VALUES ('1939-01-07', '58-22-47-49-69')");
         },
         2},
        {"ArchivioDiDueColonne",
         [&](const auto& c) {
             return archivio(
                 c, "CREATE TABLE EstrazioniLotto (a, b); INSERT INTO EstrazioniLotto VALUES (1, 2)");
         },
         2},
        {"PercorsoInesaminabile",
         [&](const auto& c) {
             // A link to itself cannot be resolved, so the archive path cannot even be examined.
             std::filesystem::create_symlink(c / "anello", c / "anello");
             return "--archivio " + Citato(c / "anello") + " info";
         },
         2},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Cases that alter the reference file are skipped when that file is absent.
        if (caso.datiRiferimento && !std::filesystem::exists(mdb)) {
            continue;
        }
        supporto::CartellaProvvisoria cartella;
        { storage::DatabaseProgramma crea(cartella / "dati"); }
        const std::string argomenti = caso.prepara(cartella);
        // The snapshot comes after prepara, so the input files it wrote count as already there.
        const auto prima = Istantanea(cartella.percorso());
        const auto esito = supporto::EseguiCli(cartella, argomenti);
        EXPECT_EQ(esito.uscita, caso.uscita) << esito.err;
        // No refusal prints anything on standard output.
        EXPECT_EQ(esito.out, "");
        EXPECT_EQ(std::count(esito.err.begin(), esito.err.end(), '\n'), 1) << esito.err;
        EXPECT_NE(esito.err.find(caso.parole), std::string::npos) << esito.err;
        EXPECT_TRUE(Istantanea(cartella.percorso()) == prima) << "nothing written";
    }
}

TEST(Cli, CreaDalloStoricoReale) {
    RICHIEDE_DATI_RIFERIMENTO();
    supporto::CartellaProvvisoria cartella;
    const auto crea =
        supporto::EseguiCli(cartella, "crea '" + (cartella / "reale.db").string() + "' --da '" +
                                          (supporto::DatiRiferimento() / "storico.txt").string() + "'");
    EXPECT_EQ(crea.uscita, 0) << crea.err;
    // The real history gives 7370 draws, and as the first archive made here it becomes the one in
    // use.
    EXPECT_EQ(crea.out, "Estrazioni\t7370\nArchivio\t" + (cartella / "reale.db").string() + "\n");
    const auto info =
        supporto::EseguiCli(cartella, "--archivio '" + (cartella / "reale.db").string() + "' info");
    EXPECT_EQ(info.out, "Estrazioni\t7370\nPrima\t07/01/1939\nUltima\t21/08/2026\n");
}

// An old Access archive with wheels empty between draws that have them is copied only when told: the
// wheels lost by a damaged record are named, and copied as they are with --accetta-vuote.
TEST(Cli, CreaDaAccessConRuoteVuoteSoloSeAccettate) {
    RICHIEDE_DATI_RIFERIMENTO();
    supporto::CartellaProvvisoria cartella;
    const std::string intero = supporto::LeggiFile(supporto::DatiRiferimento() / "ArchivioLotto2000.mdb");
    // Dropping the last byte empties four wheels of the last draw, so without --accetta-vuote the
    // copy is refused.
    const auto troncato = cartella.Scrivi("vecchio.mdb", intero.substr(0, intero.size() - 1));
    const std::string crea = "crea " + Citato(cartella / "nuovo.db") + " --da " + Citato(troncato);
    EXPECT_EQ(supporto::EseguiCli(cartella, crea).uscita, 3);
    // Read from standard input too.
    EXPECT_EQ(supporto::EseguiCli(cartella,
                                  "crea " + Citato(cartella / "nuovo.db") + " --da - < " + Citato(troncato))
                  .uscita,
              3);
    // With --accetta-vuote the 255 draws are copied, and standard error lists on one line the draw
    // and the wheels kept empty.
    const auto accettate = supporto::EseguiCli(cartella, crea + " --accetta-vuote");
    EXPECT_EQ(accettate.uscita, 0) << accettate.err;
    EXPECT_TRUE(accettate.out.starts_with("Estrazioni\t255\n")) << accettate.out;
    EXPECT_EQ(accettate.err, "Copiate anche le ruote vuote: 14/08/2026 (Roma, Torino, Venezia, Nazionale)\n");
}

// `usa` makes an archive the one in use, as the window's choice does, after checking that it is one; the
// first archive made with `crea` becomes the one in use by itself, later ones do not.
TEST(Cli, UsaECreaSceglonoLArchivio) {
    supporto::CartellaProvvisoria cartella;
    cartella.Scrivi("storico.txt", supporto::QuattroEstrazioni);
    // Runs from the folder with relative names; the archive recorded as in use is made absolute.
    const auto primo = supporto::EseguiCli(cartella, "crea primo.db --da storico.txt",
                                           "cd " + Citato(cartella.percorso()) + " && ");
    EXPECT_EQ(primo.uscita, 0) << primo.err;
    EXPECT_EQ(primo.out, "Estrazioni\t4\nArchivio\t" + (cartella / "primo.db").string() + "\n")
        << "a relative path is kept absolute";
    // info then runs without cd and still finds primo.db through the absolute path.
    const auto info = supporto::EseguiCli(cartella, "info");
    EXPECT_EQ(info.uscita, 0) << info.err;
    EXPECT_EQ(info.out, "Estrazioni\t4\nPrima\t04/01/2000\nUltima\t11/01/2000\n");

    // A second crea prints only the count, because primo.db stays in use.
    const auto secondo = supporto::EseguiCli(cartella, "crea " + Citato(cartella / "secondo.db"));
    EXPECT_EQ(secondo.out, "Estrazioni\t0\n") << "an archive is already in use";

    // usa refuses a text file with status 2 and prints nothing, and it refuses a missing file the
    // same way.
    const auto rifiutato = supporto::EseguiCli(cartella, "usa " + Citato(cartella / "storico.txt"));
    EXPECT_EQ(rifiutato.uscita, 2);
    EXPECT_EQ(rifiutato.out, "");
    EXPECT_NE(rifiutato.err.find("non è un archivio"), std::string::npos) << rifiutato.err;
    EXPECT_EQ(supporto::EseguiCli(cartella, "usa " + Citato(cartella / "manca.db")).uscita, 2);
    EXPECT_EQ(supporto::EseguiCli(cartella, "info").out, info.out) << "the choice is unchanged";

    const auto usa = supporto::EseguiCli(cartella, "usa " + Citato(cartella / "secondo.db"));
    EXPECT_EQ(usa.uscita, 0) << usa.err;
    EXPECT_EQ(usa.out, "Archivio\t" + (cartella / "secondo.db").string() + "\n");
    // usa writes the chosen path into dati/PercorsoDatabase.txt.
    EXPECT_NE(supporto::LeggiFile(cartella / "dati" / "PercorsoDatabase.txt")
                  .find((cartella / "secondo.db").string()),
              std::string::npos)
        << "the note the windows read";
    EXPECT_EQ(supporto::EseguiCli(cartella, "info").uscita, 2) << "the chosen archive is empty";
}
