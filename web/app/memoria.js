// The archive kept in the browser's storage (IndexedDB) across visits: the history text as the user last
// had it, written whole in one transaction, so that a failed write leaves the previous one.
const NomeDatabase = 'numerario';
const Contenitore = 'archivio';
const Chiave = 'storico';

function apri() {
    return new Promise((risolvi, rifiuta) => {
        const richiesta = indexedDB.open(NomeDatabase, 1);
        richiesta.onupgradeneeded = () => richiesta.result.createObjectStore(Contenitore);
        richiesta.onsuccess = () => risolvi(richiesta.result);
        richiesta.onerror = () => rifiuta(new Error('La memoria del browser non è disponibile.'));
    });
}

async function transazione(modo, lavoro) {
    const db = await apri();
    try {
        return await new Promise((risolvi, rifiuta) => {
            const t = db.transaction(Contenitore, modo);
            const richiesta = lavoro(t.objectStore(Contenitore));
            t.oncomplete = () => risolvi(richiesta.result);
            t.onerror = () => rifiuta(new Error('Il browser non ha potuto salvare l\'archivio nella sua memoria.'));
            t.onabort = t.onerror;
        });
    } finally {
        db.close();
    }
}

// {testo: the history text's bytes, origine: where it came from, salvato: when} or undefined.
export function leggiArchivio() {
    return transazione('readonly', (s) => s.get(Chiave));
}

export function salvaArchivio(testo, origine) {
    return transazione('readwrite', (s) => s.put({ testo, origine, salvato: new Date().toISOString() }, Chiave));
}

export function dimenticaArchivio() {
    return transazione('readwrite', (s) => s.delete(Chiave));
}
