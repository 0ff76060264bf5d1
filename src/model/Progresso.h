#pragma once

#include <functional>

namespace model {

// Reports how far a long job is: the current value out of a maximum. An empty function reports nothing.
using Progresso = std::function<void(int valore, int massimo)>;

} // namespace model
