/*
 * Tests the provisional files that stand in for a database while it is being written. A
 * storage::FileProvvisorio is created beside its target, optionally with a symlink note in the
 * register folder that RegistroProvvisori gives for a data folder. It is either moved into place,
 * or removed together with its note when it is destroyed. RimuoviProvvisoriAbbandonati scans the
 * data folder and the register, deletes the files of runs that no longer hold them, along with
 * their journals, and returns how many files it deleted. The first test mixes dead, living and
 * unrelated files; the second checks that a file put in place leaves nothing behind.
 */
#include "EseguiCli.h"

#include "storage/FileProvvisorio.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// What a killed run leaves: its provisional file, no longer locked by anyone, and the journal beside it.
std::filesystem::path Abbandonato(const supporto::CartellaProvvisoria& c, const std::string& nome) {
    // The content begins like an SQLite database, and the journal beside it is what a run killed
    // in mid-transaction leaves.
    const auto file = c.Scrivi(nome, "SQLite format 3");
    c.Scrivi(nome + "-journal", "giornale");
    return file;
}

} // namespace

// Only provisional files named as the program names them, and held by no living run, are removed, with
// their journals; everything else (a look-alike name, someone's own file, the hot journal of an archive,
// the file a note points at when it is not ours) stays.
TEST(FileProvvisori, RimossiSoloQuelliDiUnaCorsaMorta) {
    supporto::CartellaProvvisoria dati;
    supporto::CartellaProvvisoria altrove;
    const auto registro = storage::RegistroProvvisori(dati.percorso());
    // The register folder is made here so that notes can be planted in it before any
    // FileProvvisorio exists.
    std::filesystem::create_directories(registro);

    // A dead file inside the data folder itself, found by its name alone, with no note.
    Abbandonato(dati, "DbNumerario.db.k3x9a0qz.provvisorio");
    // A dead file in another folder, reachable only through the note symlinked into the register.
    const auto morto = Abbandonato(altrove, "Lotto.db.abcdefgh.provvisorio");
    std::filesystem::create_symlink(morto, registro / morto.filename());
    // Only the journal is left and the note points at a file that no longer exists, yet the
    // journal still goes.
    const auto orfano = altrove.Scrivi("Lotto.db.zzzzzzzz.provvisorio-journal", "giornale");
    std::filesystem::create_symlink(altrove / "Lotto.db.zzzzzzzz.provvisorio",
                                    registro / "Lotto.db.zzzzzzzz.provvisorio");
    // A user's file whose name is not a provisional one: its note goes, but the file must survive.
    const auto estraneo = altrove.Scrivi("importante.txt", "dati dell'utente");
    std::filesystem::create_symlink(estraneo, registro / "importante.txt");

    // Each look-alike differs in one way: no tag, an uppercase tag, a three-letter tag, no base
    // name, the journal of a plain archive, or an extra suffix.
    const std::vector<std::filesystem::path> restano{
        dati.Scrivi("Lotto.db.nuovo", "x"),
        dati.Scrivi("Lotto.db.ABCDEFGH.provvisorio", "x"),
        dati.Scrivi("Lotto.db.abc.provvisorio", "x"),
        dati.Scrivi(".abcdefgh.provvisorio", "x"),
        dati.Scrivi("Lotto.db-journal", "giornale caldo di un archivio"),
        altrove.Scrivi("Lotto.db.abcdefgh.provvisorio.bak", "x"),
        estraneo,
    };
    // A link in the data folder named like a provisional file: the link itself stays, so its
    // target cannot be reached through it.
    std::filesystem::create_symlink(estraneo, dati / "Collegamento.db.abcdefgh.provvisorio");

    // A living run: its file is locked for as long as it lives, wherever it lies.
    std::optional<storage::FileProvvisorio> vivo(std::in_place, altrove / "Vivo.db", registro);
    // No register is given, so the lock alone must keep the name scan of the data folder from
    // taking this file.
    std::optional<storage::FileProvvisorio> vivoQui(std::in_place, dati / "DbNumerario.db");
    ASSERT_TRUE(std::filesystem::exists(registro / vivo->percorso().filename()));

    // Five files deleted: two dead files, two journals beside them, and the orphan journal.
    EXPECT_EQ(storage::RimuoviProvvisoriAbbandonati(dati.percorso()), 5);
    EXPECT_FALSE(std::filesystem::exists(dati / "DbNumerario.db.k3x9a0qz.provvisorio"));
    EXPECT_FALSE(std::filesystem::exists(dati / "DbNumerario.db.k3x9a0qz.provvisorio-journal"));
    EXPECT_FALSE(std::filesystem::exists(morto));
    EXPECT_FALSE(std::filesystem::exists(altrove / "Lotto.db.abcdefgh.provvisorio-journal"));
    EXPECT_FALSE(std::filesystem::exists(orfano));
    for (const auto& file : restano) {
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dati / "Collegamento.db.abcdefgh.provvisorio"));
    EXPECT_TRUE(std::filesystem::exists(vivo->percorso()));
    EXPECT_TRUE(std::filesystem::exists(vivoQui->percorso()));
    std::vector<std::string> note;
    for (const auto& voce : std::filesystem::directory_iterator(registro)) {
        note.push_back(voce.path().filename().string());
    }
    // The notes of dead runs and the stray note are removed too, but they are not counted among
    // the five.
    EXPECT_EQ(note, std::vector<std::string>{vivo->percorso().filename().string()})
        << "only the note of the living run stays";

    const auto percorsoVivo = vivo->percorso();
    // Destroying a FileProvvisorio that was never put in place removes its file and its note.
    vivo.reset();
    vivoQui.reset();
    EXPECT_FALSE(std::filesystem::exists(percorsoVivo)) << "a file never put in place is removed";
    EXPECT_TRUE(std::filesystem::is_empty(registro)) << "and so is its note";
    // With every run gone and nothing left over, a second sweep finds nothing to remove.
    EXPECT_EQ(storage::RimuoviProvvisoriAbbandonati(dati.percorso()), 0);
}

TEST(FileProvvisori, MessoAlPostoNonLasciaNulla) {
    supporto::CartellaProvvisoria cartella;
    const auto registro = storage::RegistroProvvisori(cartella / "dati");
    {
        storage::FileProvvisorio provvisorio(cartella / "nuovo.db", registro);
        provvisorio.Scrivi("contenuto");
        // MettiAlPosto moves the written file onto the target and removes its note.
        provvisorio.MettiAlPosto();
    }
    EXPECT_EQ(supporto::LeggiFile(cartella / "nuovo.db"), "contenuto");
    EXPECT_TRUE(std::filesystem::is_empty(registro));
    {
        storage::FileProvvisorio provvisorio(cartella / "nuovo.db");
        provvisorio.Scrivi("altro");
        // The target now exists, so MettiAlPosto throws filesystem_error and the file stays
        // provisional; Sostituisci overwrites the target instead.
        EXPECT_THROW(provvisorio.MettiAlPosto(), std::filesystem::filesystem_error) << "never replaces";
        provvisorio.Sostituisci();
    }
    EXPECT_EQ(supporto::LeggiFile(cartella / "nuovo.db"), "altro");
    std::vector<std::filesystem::path> file;
    for (const auto& voce : std::filesystem::directory_iterator(cartella.percorso())) {
        file.push_back(voce.path());
    }
    // No provisional file or journal is left beside nuovo.db; the second entry is the data folder
    // that the register was made under.
    EXPECT_EQ(file.size(), 2u) << "nuovo.db and the program folder";
}
