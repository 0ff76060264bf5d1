#pragma once

#include "model/Errore.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// A transfer that did not complete: the message is Italian and says why (no network, server error,
// connection dropped, too slow, too large, cancelled).
class ErroreTrasferimento : public model::Errore {
public:
    enum class Tipo { Indirizzo, Rete, Server, Interrotto, TempoScaduto, TroppoGrande, Annullato, Scrittura };
    ErroreTrasferimento(Tipo tipo, const std::string& messaggio) : model::Errore(messaggio), tipo_(tipo) {}
    Tipo tipo() const { return tipo_; }

private:
    Tipo tipo_;
};

// How a transfer is bounded and watched. `progresso` receives the bytes received and the expected total
// (0 while unknown); setting `annulla` to true from another thread stops the transfer within a moment.
struct OpzioniTrasferimento {
    // The largest real file is under 3 MB: anything far beyond it is not the file we asked for.
    static constexpr std::int64_t DimensioneMassima = 8 * 1024 * 1024;

    // A transfer that still moves may take this long (a slow line needs minutes for the publisher's file);
    // one that stops sending for `limiteInattivita`, or cannot connect within `limiteCollegamento`, ends
    // long before.
    std::chrono::seconds limiteTempo{600};
    std::chrono::seconds limiteCollegamento{20};
    std::chrono::seconds limiteInattivita{30};
    std::int64_t limiteDimensione = DimensioneMassima;
    // The certificate authorities trusted for https instead of the system's (a test server's own).
    std::filesystem::path autoritaCertificati;
    std::function<void(std::int64_t ricevuti, std::int64_t totale)> progresso;
    const std::atomic<bool>* annulla = nullptr;
};

// Fetches with libcurl the whole content of an http, https or ftp address, blocking the calling thread.
// Throws ErroreTrasferimento on every failure; other schemes are refused. Redirects are followed (at most
// five) only to http, https and ftp addresses, and never from https to an address that is not https.
std::string ScaricaTesto(const std::string& indirizzo, const OpzioniTrasferimento& opzioni = {});

// Fetches an address into a file. The file is written beside its final name and renamed into place only
// when the transfer is complete, so a failed transfer leaves an older file as it was.
void ScaricaFile(const std::string& indirizzo, const std::filesystem::path& destinazione,
                 const OpzioniTrasferimento& opzioni = {});

} // namespace platform
