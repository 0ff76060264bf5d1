#include "tables/ComandiStatistici.h"

#include <array>

namespace tables {

const Sorgente& Richiesta::sorgente() {
    if (sorgente_ == nullptr) {
        sorgente_ = &carica_();
    }
    return *sorgente_;
}

namespace {

// A new statistics command joins here with one line, after its file defines its ComandoStatistico (see
// ComandoRicerca.cpp): a function that builds its Tabella from a Richiesta, the records with typed cells
// and the copy layout it printed before. The file is compiled into numerario_core
// (src/tables/CMakeLists.txt), and the command then has --formato, --help, its completion and its method in
// the Python package.
constexpr std::array<const ComandoStatistico*, 18> Elenco{
    &ComandoEstrazione, &ComandoRicerca,    &ComandoRitardi,     &ComandoPresenze,   &ComandoTabellone,
    &ComandoTrova,      &ComandoQuadrature, &ComandoAmbetti,     &ComandoClassifica, &ComandoSpia,
    &ComandoGruppi,     &ComandoDistanze,   &ComandoCiclometria, &ComandoIsotopi,    &ComandoVerifica,
    &ComandoSistema,    &ComandoMetodo,     &ComandoDieciELotto,
};

} // namespace

std::span<const ComandoStatistico* const> ComandiStatistici() {
    return Elenco;
}

const ComandoStatistico* CercaComandoStatistico(std::string_view nome) {
    for (const ComandoStatistico* c : Elenco) {
        if (c->Nome == nome) {
            return c;
        }
    }
    return nullptr;
}

} // namespace tables
