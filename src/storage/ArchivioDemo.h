#pragma once

#include "model/Archivio.h"

#include <filesystem>
#include <vector>

namespace storage {

// The demonstration archive: random numbers (always the same ones) on a realistic calendar of draws, so
// that every tool has something to show before the user brings in the real archive.
std::vector<model::RigaEstrazione> EstrazioniDimostrative();

// Creates the demonstration archive at `percorso`, marked as such; returns the number of draws. `registro`
// as for ArchivioEstrazioni::Crea.
int CreaArchivioDemo(const std::filesystem::path& percorso, const std::filesystem::path& registro = {});

} // namespace storage
