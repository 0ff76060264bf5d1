// The app: starts the engine, restores the archive kept in the browser, and shows the tool the address
// names (#ultima, #ritardi, …). Every tool draws itself in the main box from the engine's tables.
import { Motore } from './motore.js';
import { leggiArchivio, salvaArchivio } from './memoria.js';
import { elemento, intero } from './tabelle.js';
import { caricaFile, sezioneArchivio } from './archivio.js';
import { sezioneGiocate } from './giocate.js';
import { sezioneClassifica, sezioneGruppi, sezioneRicerca, sezioneRitardi, sezioneSpie, sezioneUltima }
    from './statistiche.js';

const Sezioni = {
    ultima: sezioneUltima,
    ritardi: sezioneRitardi,
    ricerca: sezioneRicerca,
    classifica: sezioneClassifica,
    spie: sezioneSpie,
    gruppi: sezioneGruppi,
    giocate: sezioneGiocate,
    archivio: sezioneArchivio,
};

// What every tool receives: the engine, the messages and the questions, and the archive's replacement.
class App {
    constructor(motore) {
        this.motore = motore;
        this.contenuto = document.getElementById('contenuto');
    }

    avviso(testo, errore = false) {
        const riquadro = document.getElementById('avviso');
        riquadro.textContent = testo;
        riquadro.classList.toggle('errore', errore);
        riquadro.hidden = false;
        clearTimeout(this.attesaAvviso);
        this.attesaAvviso = setTimeout(() => { riquadro.hidden = true; }, errore ? 8000 : 4000);
    }

    // A question answered Sì or No, as the desktop asks before it writes.
    domanda(testo) {
        const finestra = document.getElementById('domanda');
        document.getElementById('testoDomanda').textContent = testo;
        return new Promise((risolvi) => {
            finestra.addEventListener('close', () => risolvi(finestra.returnValue === 'si'), { once: true });
            finestra.showModal();
            document.getElementById('domandaSi').focus();
        });
    }

    aggiornaStato() {
        const stato = document.getElementById('statoArchivio');
        if (this.motore.vuoto()) {
            stato.textContent = 'Nessun archivio: aprire il file dello storico';
            return;
        }
        const i = this.motore.informazioni();
        stato.textContent = `${intero(i.estrazioni)} estrazioni, dal ${i.prima} al ${i.ultima}`;
    }

    // The history text (bytes) in place of the archive; kept in the browser once the engine has read it.
    // Returns the summary; throws the engine's message, leaving the archive as it was.
    async sostituisciArchivio(byte, origine) {
        const esito = this.motore.carica(byte);
        if (esito.errore) {
            throw new Error(esito.errore);
        }
        await this.conserva(origine, byte);
        this.aggiornaStato();
        return esito;
    }

    // Keeps the archive as the engine holds it now (after a draw typed by hand, the new history text).
    async conserva(origine, byte = new TextEncoder().encode(this.motore.testoStorico())) {
        try {
            await salvaArchivio(byte, origine);
        } catch (e) {
            this.avviso(e.message + ' L\'archivio resta aperto finché la pagina rimane aperta.', true);
        }
    }

    mostra() {
        const nome = location.hash.slice(1);
        const sezione = Sezioni[nome] ? nome : (this.motore.vuoto() ? 'archivio' : 'ultima');
        for (const a of document.querySelectorAll('#menu a')) {
            if (a.dataset.sezione === sezione) {
                a.setAttribute('aria-current', 'page');
                a.scrollIntoView({ block: 'nearest', inline: 'center' });
            } else {
                a.removeAttribute('aria-current');
            }
        }
        this.contenuto.replaceChildren();
        if (sezione !== 'archivio' && this.motore.vuoto()) {
            this.contenuto.append(elemento('section', { class: 'riquadro' },
                elemento('p', { testo: 'L\'archivio è vuoto: aprire il file dello storico delle estrazioni o ' +
                    'l\'archivio ufficiale in Gestione archivio.' }),
                elemento('a', { href: '#archivio', class: 'pulsante', testo: 'Gestione archivio' })));
            return;
        }
        try {
            Sezioni[sezione](this, this.contenuto);
        } catch (e) {
            this.contenuto.append(elemento('p', { class: 'messaggio errore', testo: e.message }));
        }
    }
}

async function avvia() {
    let motore;
    try {
        motore = await Motore.avvia();
    } catch (e) {
        document.getElementById('contenuto').replaceChildren(elemento('p', { class: 'messaggio errore',
            testo: 'Questo browser non può avviare il programma (serve un browser aggiornato con WebAssembly): ' +
                e.message }));
        return;
    }
    const app = new App(motore);
    window.numerario = app;
    try {
        const salvato = await leggiArchivio();
        if (salvato) {
            const esito = motore.carica(salvato.testo);
            if (esito.errore) {
                app.avviso('L\'archivio conservato nel browser non si legge più: ' + esito.errore, true);
            }
        }
    } catch (e) {
        app.avviso(e.message, true);
    }
    app.aggiornaStato();
    window.addEventListener('hashchange', () => app.mostra());
    // A file dropped anywhere opens as the archive, in Gestione archivio where the outcome shows.
    document.addEventListener('dragover', (e) => {
        e.preventDefault();
        document.body.classList.add('trascina');
    });
    document.addEventListener('dragleave', (e) => {
        if (!e.relatedTarget) {
            document.body.classList.remove('trascina');
        }
    });
    document.addEventListener('drop', (e) => {
        e.preventDefault();
        document.body.classList.remove('trascina');
        const file = e.dataTransfer.files[0];
        if (file) {
            history.replaceState(null, '', '#archivio');
            app.mostra();
            const esito = elemento('div', {});
            app.contenuto.querySelector('#zonaFile').after(esito);
            caricaFile(app, file, esito);
        }
    });
    app.mostra();
    document.body.dataset.pronto = 'si';
    performance.mark('numerario-pronto');
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
        navigator.serviceWorker.register('sw.js').catch(() => {});
    }
}

avvia();
