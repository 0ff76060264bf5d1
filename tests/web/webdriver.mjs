// A small client of Debian's chromium-driver (the W3C WebDriver protocol over HTTP) driving a headless
// chromium, and a static server of the built app on 127.0.0.1: what the browser tests need, no more.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const Tipi = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
    '.css': 'text/css', '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png',
    '.webmanifest': 'application/manifest+json', '.txt': 'text/plain; charset=utf-8',
};

// Serves `cartella` on 127.0.0.1 at a free port; `extra` maps paths to files outside it.
export function servi(cartella, extra = {}) {
    const server = http.createServer((richiesta, risposta) => {
        const percorso = decodeURIComponent(new URL(richiesta.url, 'http://x').pathname);
        const file = extra[percorso] ?? path.join(cartella, percorso.endsWith('/') ? percorso + 'index.html' : percorso);
        if (!file.startsWith(cartella) && !Object.values(extra).includes(file)) {
            risposta.writeHead(403).end();
            return;
        }
        fs.readFile(file, (errore, dati) => {
            if (errore) {
                risposta.writeHead(404).end();
                return;
            }
            risposta.writeHead(200, { 'Content-Type': Tipi[path.extname(file)] ?? 'application/octet-stream' });
            risposta.end(dati);
        });
    });
    return new Promise((risolvi) => server.listen(0, '127.0.0.1', () => risolvi({
        indirizzo: `http://127.0.0.1:${server.address().port}/`,
        chiudi: () => new Promise((r) => server.close(r)),
    })));
}

function attendi(ms) {
    return new Promise((r) => setTimeout(r, ms));
}

function portaLibera() {
    return new Promise((risolvi) => {
        const s = http.createServer().listen(0, '127.0.0.1', () => {
            const porta = s.address().port;
            s.close(() => risolvi(porta));
        });
    });
}

export class Navigatore {
    // Starts chromedriver and a headless chromium with a profile of its own, `larghezza`×`altezza`.
    static async avvia({ driver = '/usr/bin/chromedriver', chromium = '/usr/bin/chromium' } = {}) {
        const porta = await portaLibera();
        const processo = spawn(driver, [`--port=${porta}`], { stdio: 'ignore' });
        const base = `http://127.0.0.1:${porta}`;
        for (let i = 0; ; i++) {
            try {
                if ((await fetch(base + '/status')).ok) {
                    break;
                }
            } catch {
                if (i > 100) {
                    processo.kill();
                    throw new Error('chromedriver non risponde');
                }
            }
            await attendi(100);
        }
        const profilo = fs.mkdtempSync(path.join(os.tmpdir(), 'numerario-chromium-'));
        const n = new Navigatore(base, processo, profilo);
        const sessione = await n.comando('POST', '/session', { capabilities: { alwaysMatch: {
            browserName: 'chrome',
            'goog:chromeOptions': { binary: chromium, args: ['--headless=new', '--no-sandbox', '--disable-gpu',
                '--disable-dev-shm-usage', `--user-data-dir=${profilo}`, '--window-size=1366,768'] },
        } } });
        n.sessione = sessione.sessionId;
        return n;
    }

    constructor(base, processo, profilo) {
        this.base = base;
        this.processo = processo;
        this.profilo = profilo;
    }

    async comando(metodo, percorso, corpo) {
        const url = this.base + (this.sessione ? `/session/${this.sessione}` : '') + percorso;
        const risposta = await fetch(url, { method: metodo, headers: { 'Content-Type': 'application/json' },
            body: corpo === undefined ? undefined : JSON.stringify(corpo) });
        const { value } = await risposta.json();
        if (!risposta.ok) {
            throw new Error(`WebDriver ${percorso}: ${value.message}`);
        }
        return value;
    }

    vai(url) {
        return this.comando('POST', '/url', { url });
    }

    // Runs a function body in the page; `argomenti` are its arguments; a returned promise is awaited.
    esegui(corpo, ...argomenti) {
        return this.comando('POST', '/execute/async', {
            script: `const fatto = arguments[arguments.length - 1];
                Promise.resolve((async (...a) => { ${corpo} })(...Array.from(arguments).slice(0, -1)))
                    .then((v) => fatto({ v }), (e) => fatto({ e: String(e && e.message || e) }));`,
            args: argomenti,
        }).then((r) => {
            if (r.e !== undefined) {
                throw new Error(r.e);
            }
            return r.v;
        });
    }

    // Waits until the expression is true in the page (10 s at most by default).
    async attendi(espressione, limite = 10000) {
        const fine = Date.now() + limite;
        while (Date.now() < fine) {
            if (await this.esegui(`return Boolean(${espressione});`)) {
                return;
            }
            await attendi(50);
        }
        throw new Error('Attesa scaduta: ' + espressione);
    }

    async elemento(selettore) {
        const e = await this.comando('POST', '/element', { using: 'css selector', value: selettore });
        return Object.values(e)[0];
    }

    async inviaFile(selettore, file) {
        const id = await this.elemento(selettore);
        await this.comando('POST', `/element/${id}/value`, { text: file });
    }

    // The page's viewport as a phone's (CSS pixels), through the DevTools protocol of chromedriver.
    schermo(larghezza, altezza, telefono) {
        return this.comando('POST', '/goog/cdp/execute', { cmd: 'Emulation.setDeviceMetricsOverride',
            params: { width: larghezza, height: altezza, deviceScaleFactor: 1, mobile: telefono } });
    }

    async fotografia(file) {
        fs.writeFileSync(file, Buffer.from(await this.comando('GET', '/screenshot'), 'base64'));
    }

    async chiudi() {
        try {
            await this.comando('DELETE', '');
        } finally {
            this.processo.kill();
            fs.rmSync(this.profilo, { recursive: true, force: true });
        }
    }
}
