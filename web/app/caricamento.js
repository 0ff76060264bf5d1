// Where an archive comes from: a file the user picks or drops (the official zip with one text entry, or
// the history text itself) or an address. The text is read by the engine, as the desktop reads it.
import { unzipSync } from './librerie/fflate.js';

// No text of draws comes near this: an entry larger than it is refused before it is unpacked.
const DimensioneMassimaTesto = 32 * 1024 * 1024;

// A zip starts with a local file header, or an empty one with the end of its directory.
export function contenutoZip(byte) {
    return byte.length >= 4 && byte[0] === 0x50 && byte[1] === 0x4b &&
        ((byte[2] === 0x03 && byte[3] === 0x04) || (byte[2] === 0x05 && byte[3] === 0x06));
}

// The text of the content: the only entry of a zip, or the content itself. Throws an Italian message.
export function testoDelContenuto(byte) {
    if (!contenutoZip(byte)) {
        return byte;
    }
    let voci = 0;
    let nome = '';
    let file;
    try {
        file = unzipSync(byte, {
            filter: (voce) => {
                voci += 1;
                nome = voce.name;
                if (voce.originalSize > DimensioneMassimaTesto) {
                    throw new Error(`il testo nel file zip (${voce.name}) supera 32 MB: non è un archivio di estrazioni.`);
                }
                return voci === 1 && !voce.name.endsWith('/');
            },
        });
    } catch (e) {
        throw new Error('File rifiutato: ' + (e.message.startsWith('il testo') ? e.message
            : 'il file zip è danneggiato o incompleto.'));
    }
    if (voci === 0) {
        throw new Error('File rifiutato: il file zip è vuoto.');
    }
    if (voci > 1) {
        throw new Error(`File rifiutato: il file zip contiene ${voci} file: deve contenere solo il testo delle estrazioni.`);
    }
    if (nome.endsWith('/')) {
        throw new Error(`File rifiutato: il file zip contiene la cartella ${nome}, non il testo delle estrazioni.`);
    }
    return file[nome];
}

export async function byteDelFile(file) {
    return new Uint8Array(await file.arrayBuffer());
}

// The content at an address. A browser reads another site's file only when that site allows it: the
// refusal is told as such, with the way round it.
export async function byteDellIndirizzo(indirizzo) {
    let url;
    try {
        url = new URL(indirizzo, location.href);
    } catch {
        throw new Error(`"${indirizzo}" non è un indirizzo valido.`);
    }
    if (url.protocol !== 'https:' && url.protocol !== 'http:') {
        throw new Error('L\'indirizzo deve iniziare con https:// o http://.');
    }
    let risposta;
    try {
        risposta = await fetch(url, { cache: 'no-store' });
    } catch {
        throw new Error('Il browser non ha potuto leggere il file: il sito non è raggiungibile oppure non ' +
            'permette ad altre pagine di leggere i suoi file. Scaricare il file con il browser e aprirlo con ' +
            '"Apri file".');
    }
    if (!risposta.ok) {
        throw new Error(`Il sito ha risposto con l'errore ${risposta.status}: il file non è stato scaricato.`);
    }
    return new Uint8Array(await risposta.arrayBuffer());
}
