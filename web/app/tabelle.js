// The typed tables of the engine shown as the program shows them: dates GG/MM/AAAA, decimals with a
// comma, a missing value as an empty cell, and the chance beside a delay ("1 su N") wherever the engine
// gives it.

export function elemento(nome, attributi = {}, ...figli) {
    const e = document.createElement(nome);
    for (const [chiave, valore] of Object.entries(attributi)) {
        if (valore === undefined || valore === null || valore === false) {
            continue;
        }
        if (chiave === 'testo') {
            e.textContent = valore;
        } else if (chiave.startsWith('on')) {
            e.addEventListener(chiave.slice(2), valore);
        } else {
            e.setAttribute(chiave, valore === true ? '' : valore);
        }
    }
    for (const f of figli.flat()) {
        if (f !== null && f !== undefined) {
            e.append(f);
        }
    }
    return e;
}

// A whole number with the Italian thousands separator: 7.370.
export function intero(n) {
    return Math.trunc(n).toString().replace(/\B(?=(\d{3})+(?!\d))/g, '.');
}

// A scaled decimal (value × 10^cifre) as text with a comma, exact: 123456 with 2 digits is "1.234,56".
export function decimale(valore, cifre) {
    const negativo = valore < 0;
    const assoluto = Math.abs(Math.round(valore));
    const scala = 10 ** cifre;
    const parteIntera = intero(Math.floor(assoluto / scala));
    const testo = cifre > 0 ? `${parteIntera},${String(assoluto % scala).padStart(cifre, '0')}` : parteIntera;
    return negativo ? '-' + testo : testo;
}

export function data(iso) {
    return iso ? `${iso.slice(8, 10)}/${iso.slice(5, 7)}/${iso.slice(0, 4)}` : '';
}

// A number of the draw in two digits.
export function dueCifre(n) {
    return String(n).padStart(2, '0');
}

// The wheels together, as the desktop's grids name them.
const NomiInsiemi = { SEL: 'Selezionate', TUT: 'Tutte' };

export function testoValore(colonna, valore) {
    if (valore === null || valore === undefined) {
        return '';
    }
    switch (colonna.tipo) {
    case 'decimale':
        return decimale(valore, colonna.cifre);
    case 'data':
        return data(valore);
    case 'logico':
        return valore ? 'sì' : 'no';
    case 'categoria':
        return colonna.nome === 'ruota' ? (NomiInsiemi[valore] ?? valore) : String(valore);
    case 'intero':
        return colonna.nome.startsWith('rarita') ? '1 su ' + intero(valore)
            : /^n\d$|^numero$/.test(colonna.nome) ? dueCifre(valore) : intero(valore);
    default:
        return String(valore);
    }
}

// The column named `nome` of a table.
export function colonna(tabella, nome) {
    return tabella.colonne.find((c) => c.nome === nome);
}

// The value of the summary figure `nome` (undefined when the table has none).
export function voce(tabella, nome) {
    const c = tabella.riepilogo.find((v) => v.nome === nome);
    return c ? c.valori[0] : undefined;
}

// A table of the given columns ({nome, titolo, classe(r)}) of `tabella`, `righe` rows at most.
export function tabellaHtml(tabella, colonne, { righe = Infinity, classeRiga, id } = {}) {
    const scelte = colonne.map((c) => ({ ...c, dati: colonna(tabella, c.nome) })).filter((c) => c.dati);
    const n = Math.min(righe, scelte.length ? scelte[0].dati.valori.length : 0);
    const corpo = [];
    for (let r = 0; r < n; r++) {
        corpo.push(elemento('tr', { class: classeRiga ? classeRiga(r) : null },
            scelte.map((c) => {
                const v = c.dati.valori[r];
                const classi = [c.dati.tipo === 'testo' || c.dati.tipo === 'categoria' ? 'testo' : null,
                    v === null ? 'mancante' : null, c.classe ? c.classe(r, v) : null].filter(Boolean);
                return elemento('td', { class: classi.join(' ') || null, 'data-colonna': c.nome },
                    c.formato ? c.formato(v, r) : testoValore(c.dati, v));
            })));
    }
    return elemento('div', { class: 'scorrimento' },
        elemento('table', { id },
            elemento('thead', {}, elemento('tr', {}, scelte.map((c) => elemento('th', {
                class: c.dati.tipo === 'testo' || c.dati.tipo === 'categoria' ? 'testo' : null,
                title: c.suggerimento, testo: c.titolo })))),
            elemento('tbody', {}, corpo)));
}

// A figure with its caption and, under it, the chance that makes it worth a look.
export function cifra(titolo, valore, caso, id) {
    return elemento('div', { class: 'cifra' },
        elemento('span', { class: 'lieve', testo: titolo }),
        elemento('span', { class: 'valore', id, testo: valore }),
        caso ? elemento('span', { class: 'caso', testo: caso }) : null);
}
