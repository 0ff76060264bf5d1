#pragma once

#include "model/Archivio.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace storage {

// True when the bytes start like an Access (Jet) database file.
bool SembraArchivioMdb(std::string_view inizio);

// Reads every draw of an archive of the old Access program (table EstrazioniLotto), checked as a draws
// file is: a real date, no date twice, five different numbers from 1 to 90 on each wheel present. Throws
// ErroreFormatoFile naming the record at fault, when the file is not such an archive, and when it is
// damaged or cut short (a page libmdb cannot read, fewer rows than the table counts).
std::vector<model::RigaEstrazione> LeggiArchivioMdb(const std::filesystem::path& file);

} // namespace storage
