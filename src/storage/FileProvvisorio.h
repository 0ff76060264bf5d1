#pragma once

#include <filesystem>

namespace storage {

// A new empty file beside a target path, under a name no one else can hold, to be filled and then put in
// place of the target. Unless put in place, it is removed when the object ends: every failure leaves
// nothing behind.
class FileProvvisorio {
public:
    // Throws std::filesystem::filesystem_error when no file can be created in the target's folder.
    explicit FileProvvisorio(const std::filesystem::path& destinazione);
    ~FileProvvisorio();
    FileProvvisorio(const FileProvvisorio&) = delete;
    FileProvvisorio& operator=(const FileProvvisorio&) = delete;

    const std::filesystem::path& percorso() const { return percorso_; }

    // Renames the file to the target. Never replaces a file that appeared there in the meantime: throws
    // std::filesystem::filesystem_error (file_exists) instead, and the file stays provisional.
    void MettiAlPosto();

private:
    std::filesystem::path destinazione_;
    std::filesystem::path percorso_;
    bool alPosto_ = false;
};

} // namespace storage
