// Speed and size of the browser app, in Debian's headless chromium: the app with its engine compressed,
// the real history opened from the official zip, every statistic of the app, the first screen. Run by hand
// after scripts/build-web:  node bench/web/misura.mjs
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { Navigatore, servi } from '../../tests/web/webdriver.mjs';

const radice = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const www = path.join(radice, 'build-web/www');
const storico = path.join(radice, '../shared/data/storico.txt');
if (!fs.existsSync(path.join(www, 'index.html')) || !fs.existsSync(storico)) {
    console.log('Servono build-web/www (scripts/build-web) e ../shared/data/storico.txt.');
    process.exit(0);
}

function mediana(valori) {
    const v = [...valori].sort((a, b) => a - b);
    return v[Math.floor(v.length / 2)];
}

// Every file a first visit downloads, each compressed as a static host sends it (gzip -9).
let grezzi = 0;
let compressi = 0;
for (const file of fs.readdirSync(www, { recursive: true })) {
    const completo = path.join(www, file);
    if (fs.statSync(completo).isFile()) {
        const dati = fs.readFileSync(completo);
        grezzi += dati.length;
        compressi += zlib.gzipSync(dati, { level: 9 }).length;
    }
}
console.log(`App con il motore: ${(grezzi / 1024).toFixed(0)} KiB, compressa (gzip -9) ${(compressi / 1024).toFixed(0)} KiB`);

const { zipSync } = await import(path.join(www, 'librerie/fflate.js'));
const cartella = fs.mkdtempSync(path.join(os.tmpdir(), 'numerario-bench-'));
const zip = path.join(cartella, 'storico.zip');
fs.writeFileSync(zip, zipSync({ 'storico.txt': fs.readFileSync(storico) }, { level: 9 }));
const server = await servi(www, { '/storico.zip': zip });
const n = await Navigatore.avvia();
try {
    await n.vai(server.indirizzo);
    await n.attendi(`document.body.dataset.pronto === 'si'`);
    const primaVisita = await n.esegui(`return performance.getEntriesByName('numerario-pronto')[0].startTime;`);

    // The zip read as the app reads a file: unpacked, read by the engine, kept in IndexedDB.
    const carica = await n.esegui(`
        const { testoDelContenuto } = await import('./caricamento.js');
        const byte = new Uint8Array(await (await fetch('storico.zip')).arrayBuffer());
        const app = window.numerario;
        const lettura = [];
        const conservazione = [];
        for (let i = 0; i < 7; i++) {
            const t0 = performance.now();
            const testo = testoDelContenuto(byte);
            const esito = app.motore.carica(testo);
            const t1 = performance.now();
            await app.conserva('storico.zip', testo);
            lettura.push(t1 - t0);
            conservazione.push(performance.now() - t1);
            if (esito.errore) throw new Error(esito.errore);
        }
        app.aggiornaStato();
        return { lettura, conservazione };`);
    console.log(`Storico dallo zip (7.370 estrazioni), lettura: mediana ${mediana(carica.lettura).toFixed(0)} ms ` +
        `(prima ${carica.lettura[0].toFixed(0)} ms); conservazione in IndexedDB: ${mediana(carica.conservazione).toFixed(0)} ms`);

    const comandi = [
        ['ultima estrazione', 'estrazione', []],
        ['ritardi di ogni ruota (trova)', 'trova', []],
        ['ELABORA TUTTE, 53', 'ricerca', ['--numeri', '53', '--ruote', 'TU', '--tutte']],
        ['ELABORA, 53 su Bari (elenco delle uscite)', 'ricerca', ['--numeri', '53', '--ruote', 'BA']],
        ['classifica ambi, Bari, primi 100', 'classifica', ['--sorte', '2', '--ruote', 'BA', '--primi', '100']],
        ['classifica ambi, tutte le ruote, primi 100', 'classifica', ['--sorte', '2', '--ruote', 'TU', '--primi', '100']],
        ['spia 1 su Bari, 9 colpi', 'spia', ['--numeri', '1', '--ruota', 'BA', '--primi', '90']],
        ['figure su tutte le ruote', 'gruppi', ['--tipo', 'figure', '--ruote', 'TU']],
    ];
    const tempi = await n.esegui(`
        const [comandi] = arguments;
        const m = window.numerario.motore;
        const esiti = [];
        for (const [, nome, argomenti] of comandi) {
            const t = [];
            for (let i = 0; i < 15; i++) {
                const t0 = performance.now();
                m.calcola(nome, argomenti);
                t.push(performance.now() - t0);
            }
            esiti.push(t);
        }
        return esiti;`, comandi);
    comandi.forEach(([titolo], i) => {
        console.log(`${titolo}: mediana ${mediana(tempi[i]).toFixed(1)} ms, prima ${tempi[i][0].toFixed(1)} ms`);
    });

    const ritorni = [];
    for (let i = 0; i < 5; i++) {
        await n.vai(server.indirizzo + '?visita=' + i);
        await n.attendi(`document.body.dataset.pronto === 'si'`);
        ritorni.push(await n.esegui(`return performance.getEntriesByName('numerario-pronto')[0].startTime;`));
    }
    console.log(`Primo schermo: prima visita (archivio vuoto) ${primaVisita.toFixed(0)} ms; con l'archivio ` +
        `conservato (ultima estrazione mostrata) mediana ${mediana(ritorni).toFixed(0)} ms`);
} finally {
    await n.chiudi();
    await server.chiudi();
    fs.rmSync(cartella, { recursive: true, force: true });
}
