/*
 * Tests the maintenance commands of the command-line program, aggiorna and esporta, by running the
 * program through supporto::EseguiCli in a temporary folder and comparing its exit status,
 * standard output and standard error with fixed text. Archivio creates a two-draw archive and
 * returns the option that begins every command line, and Pubblicata builds the lines of a
 * published results file to feed aggiorna. Each refusal also checks what was left behind: the
 * archive count, or the old files whole and no stray file beside them.
 */
#include "EseguiCli.h"

#include "maintenance/Esportazioni.h"
#include "storage/ArchivioEstrazioni.h"

#include <gtest/gtest.h>

namespace {

// Builds one results line: the date, then the same field once per wheel (model::NumeroRuote
// times), each after a space, then the tail and a CRLF ending. The tests end the first line with "
// pr" and the others with three spaces; a first line ending " xx" is refused as the wrong format.
std::string Pubblicata(const std::string& data, const std::string& campo, const char* coda) {
    std::string riga = data;
    for (int w = 0; w < model::NumeroRuote; ++w) {
        riga += " " + campo;
    }
    return riga + coda + "\r\n";
}

// Writes archivio.db with the draws of 02/01/2024 and 04/01/2024 and returns "--archivio '<path>'
// " with its trailing space, so a subcommand can be appended directly; the quotes keep a path with
// spaces as one word.
std::string Archivio(const supporto::CartellaProvvisoria& cartella) {
    const auto db = cartella / "archivio.db";
    storage::ArchivioEstrazioni::Crea(db, {supporto::Estrazione("02/01/2024", {1, 2, 3, 4, 5}),
                                           supporto::Estrazione("04/01/2024", {6, 7, 8, 9, 10})});
    return "--archivio '" + db.string() + "' ";
}

} // namespace

TEST(CliManutenzione, AggiornaStampaIlControlloPoiLAggiornamento) {
    supporto::CartellaProvvisoria cartella;
    const std::string archivio = Archivio(cartella);
    // The first line repeats 02/01 exactly, the second changes the last number of 04/01 (11 for
    // 10), and the third adds 05/01, so one file meets a match, a mismatch and a new draw.
    const auto file = cartella.Scrivi("agg.txt", Pubblicata("02/01/2024", "01-02-03-04-05", " pr") +
                                                     Pubblicata("04/01/2024", "06-07-08-09-11", "   ") +
                                                     Pubblicata("05/01/2024", "11-12-13-14-15", "   "));
    // Without --correggi the mismatch of 04/01 is only reported, while the missing 05/01 is still
    // added; the exit status stays 0.
    const auto senza = supporto::EseguiCli(cartella, archivio + "aggiorna '" + file.string() + "'");
    EXPECT_EQ(senza.uscita, 0) << senza.err;
    EXPECT_EQ(senza.out, "Manca estrazione del: 05/01/2024\n"
                         "Errori Estrazione del 04/01/2024\n"
                         "Aggiunta estrazione del05/01/2024\n"
                         "aggiunti N° 1 record\n");
    // The first run already added 05/01, so only the mismatch is left, and --correggi rewrites it.
    const auto con = supporto::EseguiCli(cartella, archivio + "aggiorna '" + file.string() + "' --correggi");
    EXPECT_EQ(con.out, "Errori Estrazione del 04/01/2024\nModificata estrazione del04/01/2024\n");
    // After the correction the archive agrees with the file line by line.
    const auto ancora = supporto::EseguiCli(cartella, archivio + "aggiorna '" + file.string() + "'");
    EXPECT_EQ(ancora.out, "Nessuna anomalia rilevata\n");
    // The file fed through a redirect must give the same result as the file named on the command
    // line.
    const auto ingresso = supporto::EseguiCli(cartella, archivio + "aggiorna - < '" + file.string() + "'");
    EXPECT_EQ(ingresso.out, "Nessuna anomalia rilevata\n") << "\"-\" reads standard input: " << ingresso.err;
}

TEST(CliManutenzione, AggiornaRifiutaIlFileSbagliato) {
    supporto::CartellaProvvisoria cartella;
    const std::string archivio = Archivio(cartella);
    const auto primaRiga = cartella.Scrivi("a.txt", Pubblicata("05/01/2024", "11-12-13-14-15", " xx"));
    const auto esito = supporto::EseguiCli(cartella, archivio + "aggiorna '" + primaRiga.string() + "'");
    EXPECT_EQ(esito.uscita, 3);
    EXPECT_NE(esito.err.find("Attenzione, sembra che il file non sia del formato corretto"),
              std::string::npos)
        << esito.err;
    // The first line carries the expected tail, but the second has 91 as its last number, and the
    // refusal names that line.
    const auto rigaBrutta = cartella.Scrivi("b.txt", Pubblicata("05/01/2024", "11-12-13-14-15", " pr") +
                                                         Pubblicata("06/01/2024", "11-12-13-14-91", "   "));
    const auto rifiutato = supporto::EseguiCli(cartella, archivio + "aggiorna '" + rigaBrutta.string() + "'");
    EXPECT_EQ(rifiutato.uscita, 3);
    EXPECT_NE(rifiutato.err.find("riga 2"), std::string::npos) << rifiutato.err;
    // Draw 05/01 on the first line would be new, yet the count stays 2: the file is checked in
    // full before anything is written.
    EXPECT_EQ(storage::ArchivioEstrazioni(cartella / "archivio.db").NumeroEstrazioni(), 2)
        << "nothing written";
}

TEST(CliManutenzione, EsportaITreFormati) {
    supporto::CartellaProvvisoria cartella;
    const std::string archivio = Archivio(cartella);
    // The expected export contents are computed from the same archive loaded in memory, with the
    // maintenance functions the command uses.
    const auto caricato = model::CaricaArchivioInMemoria(
        storage::ArchivioEstrazioni(cartella / "archivio.db").LeggiEstrazioni(), 1);
    for (const char* formato : {"iii", "tombolino", "nazionale"}) {
        const auto file = cartella / (std::string("uscita.") + formato);
        const auto esito =
            supporto::EseguiCli(cartella, archivio + "esporta " + formato + " '" + file.string() + "'");
        EXPECT_EQ(esito.uscita, 0) << formato << ": " << esito.err;
        EXPECT_EQ(esito.out, "");
    }
    // The iii export is one 110-byte record per draw, in order, numbered from 1.
    EXPECT_EQ(supporto::LeggiFile(cartella / "uscita.iii"),
              std::string(maintenance::RecordDatiIii(*caricato, 1).data(), 110) +
                  std::string(maintenance::RecordDatiIii(*caricato, 2).data(), 110));
    EXPECT_EQ(supporto::LeggiFile(cartella / "uscita.tombolino"),
              maintenance::RigaTombolino(*caricato, 1) + maintenance::RigaTombolino(*caricato, 2));
    // Each line is the draw's progressive number in five digits, a dash and five numbers in two
    // digits each, ending CRLF: draw 1 with 1 to 5 gives 00001-0102030405.
    EXPECT_EQ(supporto::LeggiFile(cartella / "uscita.nazionale"), "00001-0102030405\r\n00002-0607080910\r\n");

    // For tombolino a destination in a missing folder gives this message, not a write error;
    // below, an unwritable folder and /dev/full give the same one.
    const auto assente = supporto::EseguiCli(
        cartella, archivio + "esporta tombolino '" + (cartella / "manca" / "DATI32.III").string() + "'");
    EXPECT_EQ(assente.uscita, 4);
    EXPECT_EQ(assente.err, "Attenzione Tombolino non presente.\n");
    // An unknown format is a usage error, status 1.
    EXPECT_EQ(supporto::EseguiCli(cartella, archivio + "esporta altro x").uscita, 1);
}

// An export to a place that cannot be written gives its message and exit status 4, and leaves the old file
// whole: it is only ever replaced by a complete new one. A device is written, never replaced by a file.
TEST(CliManutenzione, EsportaDoveNonSiPuoScrivere) {
    supporto::CartellaProvvisoria cartella;
    const std::string archivio = Archivio(cartella);
    const auto chiusa = cartella / "chiusa";
    std::filesystem::create_directories(chiusa);
    const std::string vecchio(5 * 110 + 3, 'V'); // longer than the new export: Dati.iii would keep its tail
    for (const char* formato : {"iii", "tombolino", "nazionale"}) {
        // Each target gets the old content before the folder is locked, so the check at the end
        // can show it was not touched.
        std::ofstream(chiusa / formato, std::ios::binary) << vecchio;
    }
    using std::filesystem::perms;
    // Read and search only: the files stay readable and keep their own write permission, but
    // nothing can be created or renamed in the folder.
    std::filesystem::permissions(chiusa, perms::owner_read | perms::owner_exec);
    const std::string tombolino = "Attenzione Tombolino non presente.\n";
    const auto negato = [&](const char* formato) {
        return "Impossibile scrivere il file " + (chiusa / formato).string() + ": nella cartella " +
               chiusa.string() + " non si può scrivere (permesso negato).\n";
    };
    // /dev/full takes an open but fails every write for lack of space, which the program reports
    // as a full disk.
    const std::string pieno = "Impossibile scrivere il file /dev/full: il disco è pieno.\n";
    const std::pair<std::string, std::string> casi[] = {
        {"iii " + (chiusa / "iii").string(), negato("iii")},
        {"nazionale " + (chiusa / "nazionale").string(), negato("nazionale")},
        {"tombolino " + (chiusa / "tombolino").string(), tombolino},
        {"iii /dev/full", pieno},
        {"nazionale /dev/full", pieno},
        {"tombolino /dev/full", tombolino},
    };
    for (const auto& [argomenti, messaggio] : casi) {
        SCOPED_TRACE(argomenti);
        const auto esito =
            supporto::EseguiCli(cartella, archivio + "esporta " + argomenti, supporto::SenzaPrivilegi());
        EXPECT_EQ(esito.uscita, 4);
        EXPECT_EQ(esito.out, "");
        EXPECT_EQ(esito.err, messaggio);
    }
    // Write permission comes back before the checks, leaving the folder as it was made.
    std::filesystem::permissions(chiusa, perms::owner_all);
    for (const char* formato : {"iii", "tombolino", "nazionale"}) {
        EXPECT_EQ(supporto::LeggiFile(chiusa / formato), vecchio) << formato;
    }
    // Exactly the three old files: no partial or temporary file was left beside them.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(chiusa), std::filesystem::directory_iterator()), 3);
    // /dev/full is still a character device, so no export replaced it with a regular file.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

// A folder that cannot be written is named as the folder; a file-size limit of the shell (ulimit -f) ends
// with a message and exit status 4, never with the signal that would kill the program unheard.
TEST(CliManutenzione, ScrittureRifiutateDallaCartellaODalLimiteDellaShell) {
    supporto::CartellaProvvisoria cartella;
    const auto chiusa = cartella / "chiusa";
    std::filesystem::create_directories(chiusa);
    // The archive to update lives inside the folder that is locked below.
    storage::ArchivioEstrazioni::Crea(chiusa / "a.db", supporto::EstrazioniConsecutive(20));
    const auto nuove = cartella.Scrivi(
        "nuove.txt", supporto::Pubblicato({supporto::Estrazione("21/01/1950", {7, 8, 9, 10, 11})}));
    const auto storico = cartella.Scrivi("storico.txt", std::string(supporto::QuattroEstrazioni));
    const auto grande = cartella / "grande.db"; // its export is 22 kB, beyond the limit of 8 kB
    storage::ArchivioEstrazioni::Crea(grande, supporto::EstrazioniConsecutive(200));
    using std::filesystem::perms;
    std::filesystem::permissions(chiusa, perms::owner_read | perms::owner_exec);
    // The shell counts the limit in blocks of 512 bytes: 16 blocks are the 8 kB of the comment
    // above.
    const std::string limite = "ulimit -f 16; ";
    // One command line, the text put before it as it runs (unprivileged, or the shell limit) and
    // the exact message expected on standard error.
    struct Caso {
        std::string argomenti;
        std::string prefisso;
        std::string messaggio;
    };
    const Caso casi[] = {
        {"--archivio '" + (chiusa / "a.db").string() + "' aggiorna '" + nuove.string() + "'",
         supporto::SenzaPrivilegi(),
         "Impossibile scrivere nell'archivio " + (chiusa / "a.db").string() +
             ": il file si trova in una cartella in cui non si può scrivere. Nessuna estrazione è stata "
             "scritta.\n"},
        {"crea '" + (chiusa / "b.db").string() + "' --da '" + storico.string() + "'",
         supporto::SenzaPrivilegi(),
         "Impossibile creare l'archivio " + (chiusa / "b.db").string() + ": nella cartella " +
             chiusa.string() + " non si può scrivere (permesso negato).\n"},
        {"--archivio '" + grande.string() + "' esporta iii '" + (cartella / "Dati.iii").string() + "'",
         limite,
         "Impossibile scrivere il file " + (cartella / "Dati.iii").string() +
             ": il file supera la dimensione massima consentita.\n"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.argomenti);
        const auto esito = supporto::EseguiCli(cartella, caso.argomenti, caso.prefisso);
        EXPECT_EQ(esito.uscita, 4);
        EXPECT_EQ(esito.err, caso.messaggio);
    }
    std::filesystem::permissions(chiusa, perms::owner_all);
    // The refused aggiorna added nothing to the 20 draws.
    EXPECT_EQ(storage::ArchivioEstrazioni(chiusa / "a.db").NumeroEstrazioni(), 20);
}
