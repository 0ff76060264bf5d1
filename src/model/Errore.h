#pragma once

#include <stdexcept>
#include <string>

namespace model {

// A failure whose message is Italian and ready to be shown to the user as it stands.
class Errore : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The draws could not become an in-memory archive (no draws, too many, model archive out of range).
class ErroreCaricamento : public Errore {
public:
    using Errore::Errore;
};

} // namespace model
