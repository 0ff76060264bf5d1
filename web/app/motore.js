// The engine of the program compiled to WebAssembly, loaded once: every figure the app shows comes from
// a command of the engine, the same typed table as the command line's csv.
import CaricaNumerario from './motore/numerario.mjs';

export class Motore {
    static async avvia() {
        const modulo = await CaricaNumerario();
        return new Motore(modulo);
    }

    constructor(modulo) {
        this.modulo = modulo;
        this.archivio = new modulo.ArchivioWeb();
        this.ruote = modulo.ruote();
    }

    // The history text (its bytes) in place of the archive: {estrazioni, prima, ultima} or {errore}.
    carica(byte) {
        return this.archivio.carica(byte);
    }

    vuoto() {
        return this.archivio.vuoto();
    }

    informazioni() {
        return this.archivio.informazioni();
    }

    // A statistics command with its options as the command line writes them; throws the engine's message.
    calcola(nome, argomenti = []) {
        const esito = this.archivio.calcola(nome, argomenti.map(String));
        if (esito.errore) {
            throw new Error(esito.errore);
        }
        return esito;
    }

    // The bets text as the bets file of verifica, written where the command reads it.
    scriviGiocate(testo) {
        const percorso = '/giocate.txt';
        if (!this.modulo.scriviFile(percorso, testo)) {
            throw new Error('Impossibile preparare le giocate.');
        }
        return percorso;
    }

    controllaNuova(data, caselle) {
        return this.archivio.controllaNuova(data, caselle);
    }

    aggiungiNuova(data, caselle) {
        return this.archivio.aggiungiNuova(data, caselle);
    }

    dataProposta(oggi) {
        return this.archivio.dataProposta(oggi);
    }

    testoStorico() {
        return this.archivio.testoStorico();
    }

    nomeRuota(sigla) {
        const ruota = this.ruote.find((r) => r.sigla === sigla);
        return ruota ? ruota.nome : sigla;
    }
}
