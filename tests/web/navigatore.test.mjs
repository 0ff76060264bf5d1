// The app in Debian's headless chromium, driven by chromium-driver as a user drives it: the real history
// opened from its file, five figures equal to the command line's csv, the archive still there after a
// reload, and a phone's screen with nothing wider than it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { Navigatore, servi } from './webdriver.mjs';

const qui = path.dirname(new URL(import.meta.url).pathname);
const radice = path.resolve(qui, '../..');
const www = process.env.NUMERARIO_WWW ?? path.join(radice, 'build-web/www');
const storico = path.join(process.env.DATI_RIFERIMENTO ?? path.join(radice, '../shared/data'), 'storico.txt');
const cli = process.env.NUMERARIO_CLI ?? path.join(radice, 'build/numerario-cli');
const fotografie = path.join(radice, 'build-web/prove');

const mancante = [
    [fs.existsSync('/usr/bin/chromium') && fs.existsSync('/usr/bin/chromedriver'), 'chromium e chromium-driver'],
    [fs.existsSync(path.join(www, 'index.html')), 'l\'app costruita (scripts/build-web)'],
    [fs.existsSync(storico), 'i dati di riferimento'],
    [fs.existsSync(cli), 'numerario-cli'],
].filter(([c]) => !c).map(([, cosa]) => cosa);
const salta = mancante.length ? 'manca ' + mancante.join(', ') : false;

let navigatore;
let server;
let dati;

// The command line's csv on the same history: one object per record, or the summary with `riepilogo`.
function csv(...argomenti) {
    const testo = execFileSync(cli, ['--dati', dati, '--archivio', path.join(dati, 'a.db'), ...argomenti,
        '--formato', 'csv'], { encoding: 'utf8' });
    const [intestazione, ...righe] = testo.trim().split('\n').map((r) => r.split(','));
    return righe.map((r) => Object.fromEntries(intestazione.map((c, i) => [c, r[i]])));
}

before(async () => {
    if (salta) {
        return;
    }
    dati = fs.mkdtempSync(path.join(os.tmpdir(), 'numerario-web-'));
    execFileSync(cli, ['--dati', dati, 'crea', path.join(dati, 'a.db'), '--da', storico], { stdio: 'ignore' });
    server = await servi(www);
    navigatore = await Navigatore.avvia();
    fs.mkdirSync(fotografie, { recursive: true });
});

after(async () => {
    await navigatore?.chiudi();
    await server?.chiudi();
    if (dati) {
        fs.rmSync(dati, { recursive: true, force: true });
    }
});

async function apri(sezione) {
    await navigatore.esegui(`location.hash = '#${sezione}';`);
    await navigatore.attendi(`document.querySelector('#menu a[aria-current="page"]')?.dataset.sezione === '${sezione}'`);
}

// Fills the controls (id → value), clicks the button and waits for the element of the result.
async function calcola(valori, pulsante, risultato) {
    await navigatore.esegui(`
        const [valori, pulsante] = arguments;
        for (const [id, v] of Object.entries(valori)) {
            const c = document.getElementById(id);
            if (c.type === 'checkbox') { c.checked = v; } else { c.value = v; }
            c.dispatchEvent(new Event('change'));
        }
        document.getElementById(pulsante).click();`, valori, pulsante);
    await navigatore.attendi(`document.querySelector('${risultato}') || document.querySelector('.messaggio.errore')`);
    const errore = await navigatore.esegui(`return document.querySelector('.esito .messaggio.errore, ` +
        `.riquadro > div > .messaggio.errore')?.textContent ?? null;`);
    assert.equal(errore, null);
}

function testo(selettore) {
    return navigatore.esegui(`return document.querySelector(arguments[0]).textContent;`, selettore);
}

test('lo storico vero si apre dal suo file', { skip: salta }, async () => {
    await navigatore.vai(server.indirizzo);
    await navigatore.attendi(`document.body.dataset.pronto === 'si'`);
    assert.match(await testo('#statoArchivio'), /Nessun archivio/);
    await navigatore.inviaFile('#sceltaFile', storico);
    await navigatore.attendi(`document.querySelector('#esitoCaricamento')`, 20000);
    assert.equal(await testo('#esitoCaricamento'), 'Archivio caricato: 7.370 estrazioni, dal 07/01/1939 al 21/08/2026.');
});

test('cinque cifre uguali al csv della riga di comando', { skip: salta }, async (t) => {
    await t.test('un ritardo', async () => {
        await apri('ritardi');
        const atteso = csv('trova').find((r) => r.numero === '53').ritardo_na;
        const mostrato = await navigatore.esegui(`return [...document.querySelectorAll('#tabellaRitardi tbody tr')]
            .find((r) => r.cells[0].textContent === '53').querySelector('[data-colonna="ritardo_na"]').textContent;`);
        assert.equal(mostrato, atteso);
    });
    await t.test('il massimo dell\'elenco delle uscite', async () => {
        await apri('ricerca');
        await calcola({ numeriRicerca: '27', ruotaRicerca: 'FI', sorteRicerca: '1' }, 'elabora', '#ritardoMassimo');
        const [riepilogo] = csv('ricerca', '--numeri', '27', '--ruote', 'FI', '--riepilogo');
        assert.equal(await testo('#ritardoMassimo'), riepilogo.ritardo_max);
        assert.equal(await testo('#ritardoAttuale'), riepilogo.ritardo);
    });
    await t.test('il posto di un ambo in classifica', async () => {
        await apri('classifica');
        await calcola({ ruotaClassifica: 'TU', primiClassifica: '50' }, 'calcolaClassifica', '#tabellaClassifica');
        const attesa = csv('classifica', '--primi', '50').map((r) => [r.rango, r.combinazione, r.ruota].join(' '));
        const mostrata = await navigatore.esegui(`return [...document.querySelectorAll('#tabellaClassifica tbody tr')]
            .map((r) => [...r.cells].slice(0, 3).map((c) => c.textContent).join(' '));`);
        assert.deepEqual(mostrata, attesa);
    });
    await t.test('la percentuale di una spia', async () => {
        await apri('spie');
        await calcola({ numeriSpia: '7', ruotaSpia: 'MI', bersaglioSpia: 'MI', colpiSpia: '9' }, 'calcolaSpie',
            '#tabellaSpie');
        const atteso = csv('spia', '--numeri', '7', '--ruota', 'MI', '--primi', '1')[0];
        const riga = await navigatore.esegui(`const r = document.querySelector('#tabellaSpie tbody tr');
            return [r.querySelector('[data-colonna="numero"]').textContent,
                r.querySelector('[data-colonna="percentuale"]').textContent];`);
        assert.deepEqual(riga, [atteso.numero.padStart(2, '0'), atteso.percentuale.replace('.', ',') + '%']);
        const [riepilogo] = csv('spia', '--numeri', '7', '--ruota', 'MI', '--riepilogo');
        assert.equal(await testo('#percentualeAttesa'), riepilogo.percentuale_attesa.replace('.', ',') + '%');
    });
    await t.test('il lordo di una giocata', async () => {
        await apri('giocate');
        const valori = { numeriGiocata: '5-53-88', dalGiocata: '02/01/2020', colpiGiocata: '300',
            puntataEstratto: '1', puntataAmbo: '0,50', puntataTerno: '' };
        await calcola(valori, 'verificaGiocata', '#vintoLordo');
        const file = path.join(dati, 'giocate.txt');
        fs.writeFileSync(file, 'Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina\n05-53-88\tBA\t1\t0,50\t\t\t\n');
        const [riepilogo] = csv('verifica', file, '--inizio', '02/01/2020', '--colpi', '300', '--riepilogo');
        const euro = (v) => v.replace('.', ',') + ' €';
        assert.equal(await testo('#vintoLordo'), euro(riepilogo.vinto_lordo));
        assert.equal(await testo('#spesa'), euro(riepilogo.spesa));
        assert.notEqual(riepilogo.vinto_lordo, '0.00', 'a ticket that wins shows the prizes');
    });
});

test('un file di un altro sito rifiutato dal browser è detto, e l\'archivio non cambia', { skip: salta }, async () => {
    const altroSito = await servi(path.dirname(storico));
    try {
        await apri('archivio');
        await navigatore.esegui(`document.getElementById('indirizzo').value = arguments[0];
            document.getElementById('scarica').click();`, altroSito.indirizzo.replace('127.0.0.1', 'localhost') +
            'storico.txt');
        await navigatore.attendi(`document.querySelector('#esitoCaricamento.errore')`);
        assert.match(await testo('#esitoCaricamento'), /non permette ad altre pagine di leggere i suoi file.*Apri file/s);
        assert.match(await testo('#statoArchivio'), /^7\.370 estrazioni/);
    } finally {
        await altroSito.chiudi();
    }
});

test('l\'archivio resta nel browser dopo un nuovo caricamento della pagina', { skip: salta }, async () => {
    await navigatore.vai(server.indirizzo + '?di-nuovo');
    await navigatore.attendi(`document.body.dataset.pronto === 'si'`);
    assert.equal(await testo('#statoArchivio'), '7.370 estrazioni, dal 07/01/1939 al 21/08/2026');
    await apri('ultima');
    const bari = await navigatore.esegui(`return [...document.querySelectorAll('[data-ruota="BA"] .numero')]
        .map((n) => n.textContent).join('-');`);
    const ultima = csv('estrazione').find((r) => r.ruota === 'BA');
    assert.equal(bari, [ultima.n1, ultima.n2, ultima.n3, ultima.n4, ultima.n5].map((n) => n.padStart(2, '0')).join('-'));
});

test('sullo schermo di un telefono (360×740) nessuna pagina scorre di lato', { skip: salta }, async () => {
    await navigatore.schermo(360, 740, true);
    const larghe = [];
    for (const sezione of ['ultima', 'ritardi', 'ricerca', 'classifica', 'spie', 'gruppi', 'giocate', 'archivio']) {
        await apri(sezione);
        const pulsante = { ricerca: 'elaboraTutte', classifica: 'calcolaClassifica', spie: 'calcolaSpie',
            gruppi: 'calcolaGruppi', giocate: 'verificaGiocata' }[sezione];
        if (pulsante) {
            await navigatore.esegui(`document.getElementById(arguments[0]).click();`, pulsante);
        }
        const larghezza = await navigatore.esegui(`return document.documentElement.scrollWidth;`);
        if (larghezza > 360) {
            larghe.push(`${sezione}: ${larghezza} px`);
        }
        await navigatore.fotografia(path.join(fotografie, `telefono-${sezione}.png`));
    }
    assert.deepEqual(larghe, []);
});

test('dopo la prima visita l\'app si apre anche senza rete', { skip: salta }, async () => {
    await navigatore.schermo(1366, 768, false);
    await navigatore.attendi(`navigator.serviceWorker.controller`, 20000);
    await server.chiudi();
    server = null;
    await navigatore.esegui(`window.paginaVecchia = true; location.reload();`);
    await navigatore.attendi(`!window.paginaVecchia && document.body.dataset.pronto === 'si'`, 20000);
    assert.equal(await testo('#statoArchivio'), '7.370 estrazioni, dal 07/01/1939 al 21/08/2026');
});

test('una nuova estrazione scritta a mano, confermata, resta nell\'archivio', { skip: salta }, async () => {
    await apri('archivio');
    await navigatore.esegui(`document.getElementById('dataNuova').value = '22/08/2026';
        const caselle = document.querySelectorAll('#caselle input');
        ['81', '2', '3', '4', '5'].forEach((n, i) => { caselle[i].value = n; });
        document.getElementById('salvaEstrazione').click();`);
    const domande = [];
    for (;;) {
        await navigatore.attendi(`document.getElementById('domanda').open || document.querySelector('.messaggio')`);
        if (!(await navigatore.esegui(`return document.getElementById('domanda').open;`))) {
            break;
        }
        domande.push(await testo('#testoDomanda'));
        await navigatore.esegui(`document.getElementById('domandaSi').click();`);
        // the next question may open at once
        await navigatore.attendi(`!document.getElementById('domanda').open ||
            document.getElementById('testoDomanda').textContent !== ${JSON.stringify(domande.at(-1))}`);
    }
    assert.match(domande[0], /Le ruote Cagliari, .* e Nazionale sono vuote: salvare comunque\?/);
    assert.match(domande.at(-1), /^Confermi il salvataggio dell'estrazione del 22\/08\/2026 \(sabato\) \?/);
    await navigatore.attendi(`document.getElementById('statoArchivio').textContent.startsWith('7.371')`);
    await navigatore.esegui(`window.paginaVecchia = true; location.reload();`);
    await navigatore.attendi(`!window.paginaVecchia && document.body.dataset.pronto === 'si'`, 20000);
    assert.equal(await testo('#statoArchivio'), '7.371 estrazioni, dal 07/01/1939 al 22/08/2026');
});
