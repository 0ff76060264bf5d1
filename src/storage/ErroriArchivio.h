#pragma once

#include "model/Errore.h"

#include <string>

namespace storage {

// A database file (program database or archive) that is missing, damaged or not of the right kind.
class ErroreDatabase : public model::Errore {
public:
    using model::Errore::Errore;
};

// An archive whose file or rows are damaged: it may be read, but nothing is ever written into it. The
// message names what is wrong and the way out.
class ErroreArchivioDanneggiato : public ErroreDatabase {
public:
    using ErroreDatabase::ErroreDatabase;
};

// A draw whose date the archive already holds.
class ErroreDataDuplicata : public model::Errore {
public:
    explicit ErroreDataDuplicata(const std::string& data)
        : model::Errore("L'archivio contiene già l'estrazione del " + data + "."), data_(data) {}
    const std::string& data() const { return data_; }

private:
    std::string data_;
};

// A draw refused because the archive already holds as many draws as the program can load.
class ErroreArchivioPieno : public model::Errore {
public:
    using model::Errore::Errore;
};

// A write to an archive that did not take place (disk full, file read-only, file already there).
class ErroreScrittura : public model::Errore {
public:
    using model::Errore::Errore;
};

} // namespace storage
