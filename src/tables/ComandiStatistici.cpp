#include "tables/ComandiStatistici.h"

#include "session/Applicazione.h"

#include <array>

namespace tables {

std::unique_ptr<session::Applicazione>
CaricaApplicazione(const std::filesystem::path& dati, const std::optional<std::filesystem::path>& archivio) {
    auto applicazione = std::make_unique<session::Applicazione>(dati, archivio);
    applicazione->ImpostaIniziali();
    applicazione->CaricaArchivio();
    return applicazione;
}

session::Applicazione& Richiesta::applicazione() {
    if (applicazione_ == nullptr) {
        applicazione_ = &carica_();
    }
    return *applicazione_;
}

const model::Archivio& Richiesta::archivio() {
    return applicazione().archivio();
}

namespace {

// A new statistics command joins here with one line, after its file defines its ComandoStatistico (see
// ComandoRicerca.cpp): a function that builds its Tabella from a Richiesta, the records with typed cells
// and the copy layout it printed before. The file is compiled into numerario_core (src/tables/CMakeLists.txt),
// and the command then has --formato, --help, its completion and its method in the Python package.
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
