#pragma once

#include <filesystem>
#include <string_view>

namespace storage {

// A new empty file beside a target path, under a name no one else can hold ("NOME.xxxxxxxx.provvisorio"),
// to be filled and then put in place of the target. Unless put in place, it is removed when the object
// ends: every failure leaves nothing behind. While the object lives the file is locked (flock), which tells
// the file of a living run from the one of a run that was killed; with a `registro` folder the file also
// leaves a note there, so that RimuoviProvvisoriAbbandonati finds it wherever it lies.
class FileProvvisorio {
public:
    // Throws std::filesystem::filesystem_error when no file can be created in the target's folder (naming
    // the folder when it refused the new file). A register that cannot be written is no failure: the file
    // is then only found in the program folder.
    explicit FileProvvisorio(const std::filesystem::path& destinazione,
                             const std::filesystem::path& registro = {});
    ~FileProvvisorio();
    FileProvvisorio(const FileProvvisorio&) = delete;
    FileProvvisorio& operator=(const FileProvvisorio&) = delete;

    const std::filesystem::path& percorso() const { return percorso_; }

    // Writes the whole text into the file and forces it to the disk. Throws
    // std::filesystem::filesystem_error (disk full, write error).
    void Scrivi(std::string_view testo);

    // Renames the file to the target. Never replaces a file that appeared there in the meantime: throws
    // std::filesystem::filesystem_error (file_exists) instead, and the file stays provisional.
    void MettiAlPosto();
    // Renames the file to the target, replacing the file there (an export written anew). Throws
    // std::filesystem::filesystem_error when the rename fails; the file stays provisional.
    void Sostituisci();

private:
    std::filesystem::path destinazione_;
    std::filesystem::path percorso_;
    std::filesystem::path nota_;
    int descrittore_ = -1;
    bool alPosto_ = false;
};

// The folder of the program folder where provisional files note where they lie.
std::filesystem::path RegistroProvvisori(const std::filesystem::path& cartellaDati);

// Removes what runs killed before they could clean up left behind: the provisional files (and their
// SQLite journals) of the program folder and those noted in its register. Only files named as
// FileProvvisorio names them, and that no living run holds locked, are touched; a journal is removed only
// with its file or when its file is gone. Never throws; returns how many files it removed.
int RimuoviProvvisoriAbbandonati(const std::filesystem::path& cartellaDati);

} // namespace storage
