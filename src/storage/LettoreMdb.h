#pragma once

#include <string>

namespace storage {

// Reads the table EstrazioniLotto of an Access (Jet 4) archive of the old program from the bytes of its
// file, with libmdb, and returns the text that the reader program prints for its parent (the form is in
// ArchivioMdb.h). Before a row is read, the table definition that libmdb hands back is checked: a usage
// map, a row count the program can load, and the date and the eleven wheels each in a slot of its own with
// the expected type; a definition that fails is refused, never read. Only the reader program and its fuzz
// target link this.
std::string LeggiMdb(std::string byte);

} // namespace storage
