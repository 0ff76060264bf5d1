#pragma once

#include "model/Rarita.h"

#include <QString>

#include <optional>
#include <span>

class QLabel;

namespace session {

// What the delays windows share to say how rare their delays are: the rarità cell beside a delay and the
// line of chance under the table.

inline constexpr const char* SpiegazioneRarita =
    "Rarità: la probabilità che, per puro caso, un elemento resti senza uscire per tante estrazioni di "
    "fila quante ne conta il ritardo, scritta come «1 su N». Un ritardo lungo non rende l'uscita più "
    "probabile: ogni estrazione è indipendente dalle precedenti.";

// "1 su 6.281" for a delay of an item of chance p, "—" for 0, nothing for a delay that does not exist.
QString TestoRarita(double p, std::optional<int> ritardo);

// The label under a delays table (object name "LabelCaso"), word-wrapped, with the rule in its tooltip.
QLabel* EtichettaCaso();
void ScriviRigaCaso(QLabel& etichetta, std::span<const model::ElementiSeguiti> elementi, int estrazioni,
                    const model::RitardoPiuAlto& alto);

} // namespace session
