// The engine compiled to WebAssembly, under node: the history text read as the desktop reads it, a
// statistic as the same typed table, a draw typed by hand with the desktop's checks, the archive written
// back as the official history.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';

const www = process.env.NUMERARIO_WWW ?? path.resolve(import.meta.dirname ?? new URL('.', import.meta.url).pathname,
    '../../build-web/www');
const motore = path.join(www, 'motore');
const pronto = fs.existsSync(path.join(motore, 'numerario.wasm'));

async function nuovoArchivio() {
    const { default: CaricaNumerario } = await import(path.join(motore, 'numerario.mjs'));
    const modulo = await CaricaNumerario({ wasmBinary: fs.readFileSync(path.join(motore, 'numerario.wasm')) });
    return { modulo, archivio: new modulo.ArchivioWeb() };
}

const Storico = '2026/08/18\tBA\t5\t17\t23\t61\t88\r\n2026/08/18\tRM\t1\t2\t3\t4\t5\r\n' +
    '2026/08/20\tBA\t53\t12\t7\t90\t44\r\n2026/08/20\tRM\t6\t7\t8\t9\t10\r\n';

test('il motore legge lo storico e calcola le stesse tabelle', { skip: !pronto && 'build-web assente' }, async () => {
    const { archivio } = await nuovoArchivio();
    assert.equal(archivio.vuoto(), true);
    assert.match(archivio.calcola('trova', []).errore, /Nessun archivio caricato/);
    assert.deepEqual({ ...archivio.carica(new TextEncoder().encode(Storico)) },
        { estrazioni: 2, prima: '18/08/2026', ultima: '20/08/2026' });
    const ultima = archivio.calcola('estrazione', []);
    assert.deepEqual(ultima.colonne.map((c) => c.nome), ['data', 'estrazione', 'ruota', 'n1', 'n2', 'n3', 'n4', 'n5']);
    assert.deepEqual(ultima.colonne[3].valori.slice(0, 2), [53, null], 'a wheel not drawn is missing, never 0');
    assert.equal(ultima.colonne[0].valori[0], '2026-08-20');
    const ricerca = archivio.calcola('ricerca', ['--numeri', '5', '--ruote', 'BA']);
    const riepilogo = Object.fromEntries(ricerca.riepilogo.map((c) => [c.nome, c.valori[0]]));
    assert.deepEqual(riepilogo, { ritardo: 1, ritardo_max: 0, presenze: 1 });
    assert.match(ricerca.copia, /^Prog\tN° Estr/, 'the copy layout comes along');
});

test('un errore torna come messaggio italiano, e l\'archivio resta com\'era', { skip: !pronto && 'build-web assente' },
    async () => {
        const { archivio } = await nuovoArchivio();
        archivio.carica(new TextEncoder().encode(Storico));
        const casi = [
            [archivio.carica(new TextEncoder().encode('2026/08/21\tBA\t5\t5\t23\t61\t88\r\n')), /riga 1/],
            [archivio.carica(new Uint8Array([0x50, 0, 0x41])), /File rifiutato/],
            [archivio.calcola('ricerca', ['--numeri', '99']), /non è un numero fra 1 e 90/],
            [archivio.calcola('nessuno', []), /Comando sconosciuto/],
        ];
        for (const [esito, messaggio] of casi) {
            assert.match(esito.errore, messaggio);
        }
        assert.equal(archivio.informazioni().estrazioni, 2, 'a refused file leaves the archive as it was');
    });

test('una nuova estrazione a mano passa i controlli del programma', { skip: !pronto && 'build-web assente' },
    async () => {
        const { archivio } = await nuovoArchivio();
        archivio.carica(new TextEncoder().encode(Storico));
        const caselle = Array(55).fill('');
        caselle.splice(0, 5, '1', '2', '3', '4', '5');
        assert.match(archivio.controllaNuova('20/08/2026', caselle).errore, /data già memorizzata/);
        assert.match(archivio.controllaNuova('22/08/2026', Array(55).fill('')).errore, /vuota/);
        const doppio = [...caselle];
        doppio[1] = '1';
        assert.match(archivio.controllaNuova('22/08/2026', doppio).errore, /Bari/);
        const { domande } = archivio.controllaNuova('22/08/2026', caselle);
        assert.match(domande[0], /Roma/, 'a wheel drawn last time and empty now is asked about');
        assert.match(domande.at(-1), /^Confermi il salvataggio dell'estrazione del 22\/08\/2026/);
        assert.equal(archivio.aggiungiNuova('22/08/2026', caselle).estrazioni, 3);
        assert.equal(archivio.testoStorico(), Storico + '2026/08/22\tBA\t1\t2\t3\t4\t5\r\n');
    });

test('lo zip ufficiale si apre con il suo solo testo; ogni altro zip è rifiutato', { skip: !pronto && 'build-web assente' },
    async () => {
        const { zipSync } = await import(path.join(www, 'librerie/fflate.js'));
        const { testoDelContenuto } = await import(path.join(www, 'caricamento.js'));
        const { archivio } = await nuovoArchivio();
        const testo = new TextEncoder().encode(Storico);
        const zip = zipSync({ 'storico.txt': testo });
        assert.equal(archivio.carica(testoDelContenuto(zip)).estrazioni, 2);
        assert.equal(testoDelContenuto(testo), testo, 'a text is read as it is');
        const casi = [
            [zipSync({ 'a.txt': testo, 'b.txt': testo }), 'File rifiutato: il file zip contiene 2 file: deve ' +
                'contenere solo il testo delle estrazioni.'],
            [zipSync({}), 'File rifiutato: il file zip è vuoto.'],
            [zip.slice(0, 40), 'File rifiutato: il file zip è danneggiato o incompleto.'],
        ];
        for (const [contenuto, messaggio] of casi) {
            assert.throws(() => testoDelContenuto(contenuto), { message: messaggio });
        }
    });
