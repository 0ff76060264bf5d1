#pragma once

// A web server (http or https) or an FTP server on 127.0.0.1 for the transfer tests, run by Python from a
// folder of the test. The web server also answers a few special paths: /errore500 fails, /interrotto drops
// the connection half-way, /lento sends a first piece and then dribbles for half a minute, /fermo sends a
// first piece and then nothing for a minute, /muto sends its headers and then nothing, /enorme sends 200 MB
// announced in its header, /enorme-senza-lunghezza sends 200 MB without announcing them. Any other path can
// be given one of these behaviours, or a redirect to another address, with `Comportamento` and `Rimanda`.
// The https server has a certificate of its own, made with openssl for the test: `certificato()` is the
// authority a client must trust.

#include "Supporto.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace supporto {

inline constexpr const char* ScriptServer = R"PY(
import os, socket, sys, time, logging
tipo, cartella = sys.argv[1], sys.argv[2]
if tipo in ('http', 'https'):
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
            if modo.startswith('/rimanda '):
                self.send_response(302)
                self.send_header('Location', modo[len('/rimanda '):])
                self.send_header('Content-Length', '0')
                self.end_headers()
            elif modo == '/errore500':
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
            elif modo in ('/fermo', '/muto'):
                self.send_response(200)
                self.send_header('Content-Length', '100000')
                self.end_headers()
                if modo == '/fermo':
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
    if tipo == 'https':
        import ssl
        contesto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        contesto.load_cert_chain(sys.argv[3], sys.argv[4])
        server.socket = contesto.wrap_socket(server.socket, server_side=True)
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
    enum class Tipo { Web, Https, Ftp };

    ServerLocale(Tipo tipo, const CartellaProvvisoria& cartella, const std::string& sottocartella = "sito") {
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        const auto radice = cartella / sottocartella;
        std::filesystem::create_directories(radice);
        const auto script = cartella.Scrivi("server.py", ScriptServer);
        const char* python = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
        schema_ = tipo == Tipo::Web ? "http" : tipo == Tipo::Https ? "https" : "ftp";
        const auto chiave = cartella / (sottocartella + "-chiave.pem");
        if (tipo == Tipo::Https) {
            certificato_ = cartella / (sottocartella + "-certificato.pem");
            const std::string openssl =
                "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "
                "-nodes -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
                "-keyout '" +
                chiave.string() + "' -out '" + certificato_.string() + "' 2>/dev/null";
            if (std::system(openssl.c_str()) != 0) {
                return;
            }
        }
        int canale[2];
        if (pipe(canale) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(canale[1], STDOUT_FILENO);
            close(canale[0]);
            close(canale[1]);
            execlp(python, python, script.c_str(), schema_.c_str(), radice.c_str(), certificato_.c_str(),
                   chiave.c_str(), static_cast<char*>(nullptr));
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
    // The certificate of the https server, to be trusted by its clients.
    const std::filesystem::path& certificato() const { return certificato_; }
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
    // The web server answers `percorso` with a redirect (302) to `indirizzo`.
    void Rimanda(const std::string& percorso, const std::string& indirizzo) const {
        Comportamento(percorso, "rimanda " + indirizzo);
    }

private:
    pid_t pid_ = -1;
    int porta_ = 0;
    std::filesystem::path radice_;
    std::filesystem::path certificato_;
    std::string schema_;
};

// A port on 127.0.0.1 that never completes a connection: its queue of connections waiting to be accepted
// is full, so the system drops every new one unanswered. `porta()` is 0 when it could not be made.
class PortaSenzaRisposta {
public:
    PortaSenzaRisposta() {
        ascolto_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in indirizzo{};
        indirizzo.sin_family = AF_INET;
        indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t lunghezza = sizeof indirizzo;
        if (ascolto_ < 0 || bind(ascolto_, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo) != 0 ||
            listen(ascolto_, 0) != 0 ||
            getsockname(ascolto_, reinterpret_cast<sockaddr*>(&indirizzo), &lunghezza) != 0) {
            return;
        }
        for (int& c : riempitivi_) {
            c = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(c, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo);
        }
        usleep(200000);
        porta_ = ntohs(indirizzo.sin_port);
    }
    ~PortaSenzaRisposta() {
        for (int c : riempitivi_) {
            close(c);
        }
        close(ascolto_);
    }
    PortaSenzaRisposta(const PortaSenzaRisposta&) = delete;
    PortaSenzaRisposta& operator=(const PortaSenzaRisposta&) = delete;

    int porta() const { return porta_; }

private:
    int ascolto_ = -1;
    int riempitivi_[3] = {-1, -1, -1};
    int porta_ = 0;
};

} // namespace supporto
