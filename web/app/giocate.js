// Verifica giocate: a played ticket (numbers, wheels, the stake on each sorte) checked against the draws
// with the real prizes, as the bets file of the desktop's check describes it.
import { cifra, colonna, decimale, elemento, intero, tabellaHtml, voce } from './tabelle.js';

const Sorti = ['Estratto', 'Ambo', 'Terno', 'Quaterna', 'Cinquina'];

export function sezioneGiocate(app, contenitore) {
    const esito = elemento('div', {});
    const numeri = elemento('input', { type: 'text', id: 'numeriGiocata', value: '', placeholder: 'es. 5-53-88',
        inputmode: 'numeric' });
    const ruote = elemento('fieldset', { class: 'modulo', id: 'ruoteGiocata' },
        elemento('legend', { class: 'lieve', testo: 'Ruote' }),
        [...app.motore.ruote.map((r) => r.sigla), 'TU'].map((sigla) => elemento('label', { class: 'spunta' },
            elemento('input', { type: 'checkbox', value: sigla, checked: sigla === 'BA' }),
            sigla === 'TU' ? 'Tutte' : app.motore.nomeRuota(sigla))));
    const puntate = Sorti.map((s, i) => elemento('input', { type: 'text', class: 'corto', id: 'puntata' + s,
        inputmode: 'decimal', value: i === 1 ? '1' : '', placeholder: '0' }));
    const ultima = app.motore.informazioni().ultima;
    const dal = elemento('input', { type: 'text', id: 'dalGiocata', value: ultima, placeholder: 'GG/MM/AAAA' });
    const colpi = elemento('input', { type: 'number', id: 'colpiGiocata', class: 'corto', value: '1', min: '1' });
    const finoAllaVincita = elemento('input', { type: 'checkbox', id: 'finoAllaVincita' });

    const verifica = () => {
        try {
            const scelte = [...ruote.querySelectorAll('input:checked')].map((c) => c.value);
            if (!numeri.value.trim()) {
                throw new Error('Scrivere i numeri giocati.');
            }
            if (!scelte.length) {
                throw new Error('Scegliere almeno una ruota.');
            }
            const testo = 'Numeri\tRuote\t' + Sorti.join('\t') + '\n' +
                numeri.value.trim().replace(/[\s,.]+/g, '-') + '\t' + (scelte.includes('TU') ? 'TU' : scelte.join(',')) +
                '\t' + puntate.map((p) => p.value.trim()).join('\t') + '\n';
            const argomenti = [app.motore.scriviGiocate(testo), '--inizio', dal.value.trim(), '--colpi',
                colpi.value || '1'];
            if (finoAllaVincita.checked) {
                argomenti.push('--fino-alla-vincita');
            }
            const tabella = app.motore.calcola('verifica', argomenti);
            const vincite = colonna(tabella, 'giocata').valori.length;
            const tutte = voce(tabella, 'vincite');
            const euro = (nome) => decimale(voce(tabella, nome), 2) + ' €';
            esito.replaceChildren(
                elemento('div', { class: 'cifre' },
                    cifra('Spesa', euro('spesa'), null, 'spesa'),
                    cifra('Vinto lordo', euro('vinto_lordo'), null, 'vintoLordo'),
                    cifra('Vinto netto', euro('vinto_netto'), null, 'vintoNetto'),
                    cifra('Saldo', euro('saldo'), null, 'saldo')),
                vincite ? tabellaHtml(tabella, ['estrazione', 'data', 'ruota', 'sorte', 'presi', 'lordo', 'netto'].map(
                    (nome) => ({ nome, titolo: { estrazione: 'Estrazione', data: 'Data', ruota: 'Ruota', sorte: 'Sorte',
                        presi: 'Presi', lordo: 'Lordo €', netto: 'Netto €' }[nome],
                    formato: nome === 'ruota' ? (v) => app.motore.nomeRuota(v) : undefined })),
                { id: 'tabellaVincite' })
                    : elemento('p', { testo: 'Nessuna vincita.' }),
                tutte > vincite ? elemento('p', { class: 'lieve', id: 'vinciteMostrate', testo: 'La tabella mostra ' +
                    'le prime ' + intero(vincite) + ' vincite delle ' + intero(tutte) + '; i totali le contano tutte.' })
                    : null);
        } catch (e) {
            // The engine names the line of its bets file: here there is one ticket.
            esito.replaceChildren(elemento('p', { class: 'messaggio errore',
                testo: e.message.replace(/^File rifiutato, riga \d+: /, 'Giocata non valida: ') }));
        }
    };

    contenitore.append(elemento('section', { class: 'riquadro' },
        elemento('h1', { testo: 'Verifica giocate' }),
        elemento('p', { class: 'lieve', testo: 'La giocata controllata sulle estrazioni dell\'archivio, con i premi ' +
            'in vigore e la ritenuta sulle vincite. Le puntate sono in euro per l\'intera giocata.' }),
        elemento('form', { class: 'modulo', onsubmit: (e) => e.preventDefault() },
            elemento('label', {}, 'Numeri', numeri),
            ...Sorti.map((s, i) => elemento('label', {}, s, puntate[i]))),
        ruote,
        elemento('div', { class: 'modulo' },
            elemento('label', {}, 'Dall\'estrazione del', dal),
            elemento('label', {}, 'Colpi', colpi),
            elemento('label', { class: 'spunta' }, finoAllaVincita, 'Fino alla vincita'),
            elemento('button', { class: 'principale', id: 'verificaGiocata', testo: 'VERIFICA', onclick: verifica })),
        esito));
}
