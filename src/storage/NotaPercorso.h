#pragma once

#include <filesystem>

namespace storage {

// Writes PercorsoDatabase.txt in the program folder: the chosen archive path in double quotation marks,
// then CR LF. Throws ErroreScrittura when the file cannot be written.
void ScriviNotaPercorso(const std::filesystem::path& cartellaDati, const std::filesystem::path& archivio);

} // namespace storage
