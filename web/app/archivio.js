// Gestione archivio: the archive from a file (picked or dropped: the official zip or a history text) or an
// address, a draw typed by hand with the desktop's checks, and the archive saved back as a history file.
import { byteDelFile, byteDellIndirizzo, testoDelContenuto } from './caricamento.js';
import { elemento, intero } from './tabelle.js';

async function caricaByte(app, leggi, origine, esito) {
    esito.replaceChildren(elemento('p', { class: 'lieve', testo: 'Lettura in corso…' }));
    try {
        const riepilogo = await app.sostituisciArchivio(testoDelContenuto(await leggi()), origine);
        // Drawn again for the archive now open (its new draw and its saving), with the outcome on top.
        app.esitoArchivio = `Archivio caricato: ${intero(riepilogo.estrazioni)} estrazioni, dal ` +
            `${riepilogo.prima} al ${riepilogo.ultima}.`;
        history.replaceState(null, '', '#archivio');
        app.mostra();
        app.avviso('Archivio caricato e conservato nel browser.');
    } catch (e) {
        esito.replaceChildren(elemento('p', { class: 'messaggio errore', id: 'esitoCaricamento',
            testo: e.message + '\nL\'archivio in uso non è cambiato.' }));
    }
}

export function caricaFile(app, file, esito) {
    return caricaByte(app, () => byteDelFile(file), file.name, esito);
}

function salvaComeFile(app) {
    const blob = new Blob([app.motore.testoStorico()], { type: 'text/plain' });
    const url = URL.createObjectURL(blob);
    const a = elemento('a', { href: url, download: 'storico.txt' });
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
}

function oggi() {
    const d = new Date();
    return `${String(d.getDate()).padStart(2, '0')}/${String(d.getMonth() + 1).padStart(2, '0')}/${d.getFullYear()}`;
}

// The 55 entry boxes: position p of wheel w in box 5w + p, two digits, 1 to 90.
function caselleEstrazione(app) {
    const griglia = elemento('div', { class: 'caselle', id: 'caselle' });
    const caselle = [];
    for (const r of app.motore.ruote) {
        griglia.append(elemento('span', { class: 'nome', testo: r.nome }));
        for (let p = 1; p <= 5; p++) {
            const casella = elemento('input', { type: 'text', inputmode: 'numeric', maxlength: '2',
                'aria-label': `${r.nome}, ${p}° estratto`, 'data-ruota': r.sigla });
            casella.addEventListener('input', () => {
                casella.value = casella.value.replace(/\D/g, '');
                if (casella.value.length === 2) {
                    const i = caselle.indexOf(casella);
                    if (i + 1 < caselle.length) {
                        caselle[i + 1].focus();
                    }
                }
            });
            caselle.push(casella);
            griglia.append(casella);
        }
    }
    return { griglia, caselle };
}

export function sezioneArchivio(app, contenitore) {
    const esitoCarica = elemento('div', {});
    const scelta = elemento('input', { type: 'file', id: 'sceltaFile', accept: '.zip,.txt,text/plain,application/zip',
        onchange: () => scelta.files[0] && caricaFile(app, scelta.files[0], esitoCarica) });
    const zona = elemento('div', { class: 'zona-file', id: 'zonaFile' },
        elemento('p', { testo: 'Trascinare qui il file dello storico (lo zip ufficiale o il testo), oppure:' }),
        elemento('button', { class: 'principale', testo: 'Apri file…', onclick: () => scelta.click() }),
        scelta);
    scelta.hidden = true;
    const indirizzo = elemento('input', { type: 'url', id: 'indirizzo', placeholder: 'https://…/storico.zip' });
    indirizzo.style.width = 'min(28em, 100%)';
    const scarica = elemento('button', { id: 'scarica', testo: 'Scarica', onclick: () => {
        if (indirizzo.value.trim()) {
            caricaByte(app, () => byteDellIndirizzo(indirizzo.value.trim()), indirizzo.value.trim(), esitoCarica);
        }
    } });
    contenitore.append(elemento('section', { class: 'riquadro' },
        elemento('h1', { testo: 'Gestione archivio' }),
        elemento('p', { class: 'lieve', testo: 'L\'archivio resta in questo browser, anche senza rete: nessun ' +
            'dato lascia il dispositivo.' }),
        zona,
        elemento('form', { class: 'modulo', onsubmit: (e) => e.preventDefault() },
            elemento('label', {}, 'Oppure dall\'indirizzo di un file', indirizzo), scarica),
        esitoCarica));

    if (app.esitoArchivio) {
        esitoCarica.append(elemento('p', { class: 'messaggio', id: 'esitoCaricamento', testo: app.esitoArchivio }));
        app.esitoArchivio = null;
    }
    if (app.motore.vuoto()) {
        return;
    }
    const { griglia, caselle } = caselleEstrazione(app);
    const dataNuova = elemento('input', { type: 'text', id: 'dataNuova', value: app.motore.dataProposta(oggi()),
        placeholder: 'GG/MM/AAAA' });
    const esitoNuova = elemento('div', {});
    const salva = elemento('button', { class: 'principale', id: 'salvaEstrazione', testo: 'SALVA',
        onclick: async () => {
            const valori = caselle.map((c) => c.value);
            const controllo = app.motore.controllaNuova(dataNuova.value.trim(), valori);
            if (controllo.errore) {
                esitoNuova.replaceChildren(elemento('p', { class: 'messaggio errore',
                    testo: controllo.errore + '\nL\'estrazione non è stata salvata.' }));
                return;
            }
            for (const domanda of controllo.domande) {
                if (!(await app.domanda(domanda))) {
                    return;
                }
            }
            const esito = app.motore.aggiungiNuova(dataNuova.value.trim(), valori);
            if (esito.errore) {
                esitoNuova.replaceChildren(elemento('p', { class: 'messaggio errore', testo: esito.errore }));
                return;
            }
            await app.conserva('estrazione aggiunta a mano');
            app.aggiornaStato();
            app.avviso('Dati salvati correttamente.');
            caselle.forEach((c) => { c.value = ''; });
            dataNuova.value = app.motore.dataProposta(oggi());
            esitoNuova.replaceChildren(elemento('p', { class: 'messaggio',
                testo: `Estrazione salvata: l'archivio ha ora ${intero(esito.estrazioni)} estrazioni.` }));
        } });
    contenitore.append(elemento('section', { class: 'riquadro' },
        elemento('h2', { testo: 'Nuova estrazione' }),
        elemento('p', { class: 'lieve', testo: 'Una ruota lasciata vuota non è stata estratta.' }),
        elemento('div', { class: 'modulo' }, elemento('label', {}, 'Data', dataNuova)),
        griglia,
        elemento('div', { class: 'modulo' }, salva),
        esitoNuova));
    contenitore.append(elemento('section', { class: 'riquadro' },
        elemento('h2', { testo: 'Salvataggio' }),
        elemento('p', { class: 'lieve', testo: 'L\'archivio come file storico ufficiale (testo separato da ' +
            'tabulazioni), da conservare o da aprire in Numerario sul computer.' }),
        elemento('button', { id: 'salvaFile', testo: 'Salva come file storico', onclick: () => salvaComeFile(app) })));
}
