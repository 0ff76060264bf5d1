#pragma once

// A web server or an FTP server on 127.0.0.1 for the transfer tests, run by Python from a folder of the
// test. The web server also answers a few special paths: /errore500 fails, /interrotto drops the
// connection half-way, /lento sends a first piece and then dribbles for half a minute, /fermo sends a
// first piece and then nothing for a minute, /enorme sends 200 MB announced in its header, /enorme-senza-
// lunghezza sends 200 MB without announcing them. Any other path can be given one of these behaviours with
// `Comportamento`.

#include "Supporto.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace supporto {

inline constexpr const char* ScriptServer = R"PY(
import os, socket, sys, time, logging
tipo, cartella = sys.argv[1], sys.argv[2]
if tipo == 'http':
    import functools
    from http.server import ThreadingHTTPServer, SimpleHTTPRequestHandler
    class Gestore(SimpleHTTPRequestHandler):
        def log_message(self, *a):
            pass
        def do_GET(self):
            modo = self.path
            segno = self.translate_path(self.path) + '.comportamento'
            if os.path.exists(segno):
                with open(segno) as f:
                    modo = '/' + f.read().strip()
            if modo == '/errore500':
                self.send_error(500)
            elif modo in ('/interrotto', '/lento'):
                self.send_response(200)
                self.send_header('Content-Length', '100000')
                self.end_headers()
                self.wfile.write(b'x' * 1000)
                self.wfile.flush()
                if modo == '/lento':
                    try:
                        for _ in range(300):
                            time.sleep(0.1)
                            self.wfile.write(b'x')
                            self.wfile.flush()
                    except OSError:
                        pass
                self.close_connection = True
                try:
                    self.connection.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
            elif modo == '/fermo':
                self.send_response(200)
                self.send_header('Content-Length', '100000')
                self.end_headers()
                self.wfile.write(b'x' * 1000)
                self.wfile.flush()
                time.sleep(60)
            elif modo in ('/enorme', '/enorme-senza-lunghezza'):
                self.send_response(200)
                if modo == '/enorme':
                    self.send_header('Content-Length', str(200 * 1024 * 1024))
                self.end_headers()
                pezzo = b'01/01/2000' * 6554
                try:
                    for _ in range(200 * 1024 * 1024 // len(pezzo)):
                        self.wfile.write(pezzo)
                except OSError:
                    pass
                self.close_connection = True
            else:
                super().do_GET()
    server = ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Gestore, directory=cartella))
    print(server.server_address[1], flush=True)
    server.serve_forever()
else:
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer
    from pyftpdlib.log import config_logging
    config_logging(level=logging.CRITICAL)
    autorizzazioni = DummyAuthorizer()
    autorizzazioni.add_anonymous(cartella)
    FTPHandler.authorizer = autorizzazioni
    server = FTPServer(('127.0.0.1', 0), FTPHandler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever()
)PY";

// The server runs while the object lives; `porta()` is 0 when it could not start.
class ServerLocale {
public:
    enum class Tipo { Web, Ftp };

    ServerLocale(Tipo tipo, const CartellaProvvisoria& cartella, const std::string& sottocartella = "sito") {
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        const auto radice = cartella / sottocartella;
        std::filesystem::create_directories(radice);
        const auto script = cartella.Scrivi("server.py", ScriptServer);
        const char* python = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
        int canale[2];
        if (pipe(canale) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(canale[1], STDOUT_FILENO);
            close(canale[0]);
            close(canale[1]);
            execlp(python, python, script.c_str(), tipo == Tipo::Web ? "http" : "ftp", radice.c_str(),
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(canale[1]);
        FILE* uscita = fdopen(canale[0], "r");
        if (uscita != nullptr) {
            char riga[32] = {};
            if (std::fgets(riga, sizeof riga, uscita) != nullptr) {
                porta_ = std::atoi(riga);
            }
            std::fclose(uscita);
        }
        radice_ = radice;
        schema_ = tipo == Tipo::Web ? "http" : "ftp";
    }
    ~ServerLocale() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    ServerLocale(const ServerLocale&) = delete;
    ServerLocale& operator=(const ServerLocale&) = delete;

    int porta() const { return porta_; }
    // The host as the program database stores it: "http://127.0.0.1:PORT".
    std::string host() const { return schema_ + "://127.0.0.1:" + std::to_string(porta_); }
    std::string indirizzo(const std::string& percorso) const { return host() + percorso; }
    // Puts a file where the server serves it, at `percorso` ("/archivioquintana/x.txt").
    void Pubblica(const std::string& percorso, const std::string& contenuto) const {
        const auto file = radice_ / percorso.substr(1);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contenuto;
    }
    // The web server answers `percorso` as it answers "/errore500", "/interrotto" or "/lento" (`modo`
    // without the slash).
    void Comportamento(const std::string& percorso, const std::string& modo) const {
        const auto file = radice_ / percorso.substr(1);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file.string() + ".comportamento", std::ios::binary) << modo;
    }

private:
    pid_t pid_ = -1;
    int porta_ = 0;
    std::filesystem::path radice_;
    std::string schema_;
};

} // namespace supporto
