// The statistics tools: the last draw, the delays of every wheel, the number search, the ranking of ambi,
// the spies and the groups. Each reads its controls into the options of an engine command and shows the
// typed table the engine gives back.
import { cifra, colonna, data, decimale, dueCifre, elemento, intero, tabellaHtml, testoValore, voce }
    from './tabelle.js';

// A box with a title, the controls and the place of the result.
function riquadro(contenitore, titolo, spiegazione) {
    const esito = elemento('div', { class: 'esito' });
    const modulo = elemento('form', { class: 'modulo', onsubmit: (e) => e.preventDefault() });
    contenitore.append(elemento('section', { class: 'riquadro' },
        elemento('h1', { testo: titolo }),
        spiegazione ? elemento('p', { class: 'lieve', testo: spiegazione }) : null,
        modulo, esito));
    return { modulo, esito };
}

// Runs `lavoro` and shows what it gives in `esito`, or the engine's message.
function mostraEsito(esito, lavoro) {
    try {
        esito.replaceChildren(...[lavoro()].flat());
    } catch (e) {
        esito.replaceChildren(elemento('p', { class: 'messaggio errore', testo: e.message }));
    }
}

function campo(titolo, controllo) {
    return elemento('label', {}, titolo, controllo);
}

function sceltaRuota(app, id, { tutte = false, predefinita = 'BA' } = {}) {
    const opzioni = app.motore.ruote.map((r) => elemento('option', { value: r.sigla, testo: r.nome }));
    if (tutte) {
        opzioni.push(elemento('option', { value: 'TU', testo: 'Tutte' }));
    }
    const scelta = elemento('select', { id }, opzioni);
    scelta.value = predefinita;
    return scelta;
}

function sceltaElenco(id, voci, predefinita) {
    const scelta = elemento('select', { id }, voci.map(([valore, testo]) => elemento('option', { value: valore, testo })));
    scelta.value = predefinita;
    return scelta;
}

// "1 su N" of a rarity column beside its delay, when the engine gives one.
function rarita(tabella, nome, r) {
    const c = colonna(tabella, nome);
    return c ? testoValore(c, c.valori[r]) : '';
}

// Titles of the typed columns as the desktop's grids head them.
const Titoli = {
    rango: 'Pos', combinazione: 'Combinazione', ruota: 'Ruota', ritardo: 'Rit.Att', data_ultima: 'Data Ultima',
    ritardo_max: 'Rit.Max', data_ritardo_max: 'Data Max', presenze: 'Presenze', numero: 'Numero', casi: 'Casi',
    uscite: 'Uscite', percentuale: 'Percentuale', gruppo: 'Gruppo', estratti: 'Estratti', progressivo: 'Prog',
    estrazione: 'N° Estr', data: 'Data Estrazione', sorte: 'Sorte', conteggio: 'Conteggio', giocata: 'Giocata',
    presi: 'Presi', lordo: 'Lordo', netto: 'Netto', rarita: 'Rarità',
};

function colonneDi(tabella, { nascoste = [], titoli = {}, classi = {} } = {}) {
    return tabella.colonne.filter((c) => !nascoste.includes(c.nome)).map((c) => ({
        nome: c.nome,
        titolo: titoli[c.nome] ?? Titoli[c.nome] ?? c.nome,
        classe: classi[c.nome],
    }));
}

export function sezioneUltima(app, contenitore) {
    const tabella = app.motore.calcola('estrazione');
    const ruota = colonna(tabella, 'ruota').valori;
    const righe = ruota.map((sigla, r) => {
        const numeri = [1, 2, 3, 4, 5].map((p) => colonna(tabella, 'n' + p).valori[r]);
        return elemento('div', { class: 'ruota', 'data-ruota': sigla },
            elemento('span', { class: 'nome', testo: app.motore.nomeRuota(sigla) }),
            numeri[0] === null ? elemento('span', { class: 'vuota', testo: 'non estratta' })
                : numeri.map((n) => elemento('span', { class: 'numero', testo: dueCifre(n) })));
    });
    contenitore.append(elemento('section', { class: 'riquadro' },
        elemento('h1', { testo: `Estrazione ${intero(colonna(tabella, 'estrazione').valori[0])} del ` +
            data(colonna(tabella, 'data').valori[0]) }),
        elemento('div', { class: 'estrazione', id: 'ultimaEstrazione' }, righe)));
}

export function sezioneRitardi(app, contenitore) {
    const { esito } = riquadro(contenitore, 'Ritardi dei numeri su ogni ruota',
        'Il ritardo attuale dei 90 numeri su ogni ruota all\'ultima estrazione: in evidenza il più alto ' +
        'di ogni ruota.');
    mostraEsito(esito, () => {
        const tabella = app.motore.calcola('trova');
        const massimi = {};
        for (const c of tabella.colonne.filter((c) => c.nome.startsWith('ritardo_'))) {
            massimi[c.nome] = Math.max(...c.valori.filter((v) => v !== null));
        }
        const titoli = {};
        const classi = {};
        for (const r of app.motore.ruote) {
            const sigla = r.sigla.toLowerCase();
            titoli['ritardo_' + sigla] = r.sigla;
            titoli['rarita_' + sigla] = 'Rarità ' + r.sigla;
            classi['ritardo_' + sigla] = (riga, v) => (v === massimi['ritardo_' + sigla] ? 'estremo-max' : null);
        }
        titoli.numero = 'Num';
        const numeri = colonna(tabella, 'numero').valori;
        const piuRitardati = app.motore.ruote.map((r) => {
            const c = colonna(tabella, 'ritardo_' + r.sigla.toLowerCase());
            const riga = c.valori.indexOf(massimi[c.nome]);
            const caso = rarita(tabella, 'rarita_' + r.sigla.toLowerCase(), riga);
            return cifra(r.nome, `${dueCifre(numeri[riga])} · ${intero(massimi[c.nome])}`, caso || null);
        });
        return [elemento('h2', { testo: 'Il più ritardato di ogni ruota (numero · ritardo)' }),
            elemento('div', { class: 'cifre', id: 'piuRitardati' }, piuRitardati),
            elemento('h2', { testo: 'Tutti i numeri' }),
            elemento('div', { class: 'alta' }, tabellaHtml(tabella, colonneDi(tabella, { titoli, classi }),
                { id: 'tabellaRitardi' }))];
    });
}

// The bars of the delays between hits, newest on the right; the tallest in red.
function graficoRitardi(valori) {
    const n = valori.length;
    const massimo = Math.max(1, ...valori);
    const larghezza = Math.max(300, n * 4);
    const altezza = 200;
    const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    svg.setAttribute('viewBox', `0 0 ${larghezza} ${altezza}`);
    svg.setAttribute('preserveAspectRatio', 'none');
    svg.setAttribute('class', 'grafico');
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', `Ritardi fra le uscite: ${n} uscite, massimo ${massimo}`);
    const passo = larghezza / Math.max(n, 1);
    valori.forEach((v, i) => {
        const h = (v / massimo) * altezza;
        const barra = document.createElementNS(svg.namespaceURI, 'rect');
        barra.setAttribute('x', (i * passo).toFixed(2));
        barra.setAttribute('y', (altezza - h).toFixed(2));
        barra.setAttribute('width', Math.max(passo * 0.8, 0.5).toFixed(2));
        barra.setAttribute('height', h.toFixed(2));
        barra.setAttribute('class', v === massimo ? 'barra massima' : 'barra');
        const titolo = document.createElementNS(svg.namespaceURI, 'title');
        titolo.textContent = `Uscita ${i + 1}: ritardo ${v}`;
        barra.append(titolo);
        svg.append(barra);
    });
    return elemento('figure', { class: 'figura' }, svg,
        elemento('figcaption', { class: 'lieve', testo: `Il ritardo prima di ognuna delle ${intero(n)} uscite, ` +
            `dalla prima (a sinistra) all'ultima; in rosso il più lungo (${intero(massimo)}).` }));
}

export function sezioneRicerca(app, contenitore) {
    const { modulo, esito } = riquadro(contenitore, 'Ricerca numeri',
        'ELABORA TUTTE: ritardo e presenze dei numeri su ogni ruota. ELABORA: l\'elenco delle uscite sulla ' +
        'ruota scelta, con il grafico dei ritardi.');
    const numeri = elemento('input', { type: 'text', id: 'numeriRicerca', value: '53', inputmode: 'numeric',
        placeholder: 'es. 53 oppure 5,53' });
    const ruota = sceltaRuota(app, 'ruotaRicerca');
    const sorte = sceltaElenco('sorteRicerca', [['1', 'Estratto'], ['2', 'Ambo'], ['3', 'Terno'], ['4', 'Quaterna'],
        ['5', 'Cinquina']], '1');
    const argomenti = () => ['--numeri', numeri.value.trim().replace(/[\s\-.]+/g, ','), '--sorte', sorte.value];
    const tutte = elemento('button', { class: 'principale', id: 'elaboraTutte', testo: 'ELABORA TUTTE',
        onclick: () => mostraEsito(esito, () => {
            const tabella = app.motore.calcola('ricerca', [...argomenti(), '--ruote', 'TU', '--tutte']);
            const estremi = {};
            for (const nome of ['ritardo', 'ritardo_max', 'presenze']) {
                const v = colonna(tabella, nome).valori.slice(0, 11).filter((x) => x !== null);
                estremi[nome] = [Math.min(...v), Math.max(...v)];
            }
            const classe = (nome) => (r, v) => (r >= 11 || v === null ? null
                : v === estremi[nome][1] ? 'estremo-max' : v === estremi[nome][0] ? 'estremo-min' : null);
            return [elemento('h2', { testo: 'Ritardi e presenze su ogni ruota' }),
                tabellaHtml(tabella, colonneDi(tabella, { classi: { ritardo: classe('ritardo'),
                    ritardo_max: classe('ritardo_max'), presenze: classe('presenze') } }),
                { id: 'tabellaTutte' })];
        }) });
    const elabora = elemento('button', { id: 'elabora', testo: 'ELABORA',
        onclick: () => mostraEsito(esito, () => {
            const tabella = app.motore.calcola('ricerca', [...argomenti(), '--ruote', ruota.value]);
            const ritardi = colonna(tabella, 'ritardo').valori;
            const nomeRuota = app.motore.nomeRuota(ruota.value);
            return [
                elemento('div', { class: 'cifre' },
                    cifra('Ritardo attuale', intero(voce(tabella, 'ritardo') ?? 0), null, 'ritardoAttuale'),
                    cifra('Ritardo massimo', intero(voce(tabella, 'ritardo_max') ?? 0), null, 'ritardoMassimo'),
                    cifra('Presenze', intero(voce(tabella, 'presenze') ?? 0), null, 'presenzeRicerca')),
                elemento('h2', { testo: `Uscite su ${nomeRuota}` }),
                ritardi.length ? graficoRitardi(ritardi) : elemento('p', { testo: 'Nessuna uscita.' }),
                elemento('div', { class: 'alta' }, tabellaHtml(tabella, colonneDi(tabella, {
                    nascoste: ['ruota'],
                    classi: Object.fromEntries([1, 2, 3, 4, 5].map((p) => ['n' + p, (r, v) =>
                        (argomenti()[1].split(',').map(Number).includes(v) ? 'colpo-1' : null)])),
                    titoli: { n1: '1°', n2: '2°', n3: '3°', n4: '4°', n5: '5°', ritardo: 'Rit' },
                }), { id: 'elencoUscite' })),
            ];
        }) });
    modulo.append(campo('Numeri', numeri), campo('Ruota dell\'elenco', ruota), campo('Sorte', sorte), tutte, elabora);
}

export function sezioneClassifica(app, contenitore) {
    const { modulo, esito } = riquadro(contenitore, 'Classifica ritardi degli ambi',
        'Gli ambi con il ritardo attuale più alto sulla ruota scelta (Tutte: ogni ruota).');
    const ruota = sceltaRuota(app, 'ruotaClassifica', { tutte: true, predefinita: 'TU' });
    const primi = elemento('input', { type: 'number', id: 'primiClassifica', class: 'corto', value: '100', min: '1',
        max: '4005' });
    const calcola = () => mostraEsito(esito, () => {
        const tabella = app.motore.calcola('classifica', ['--sorte', '2', '--ruote', ruota.value, '--primi',
            primi.value || '100']);
        return elemento('div', { class: 'alta' }, tabellaHtml(tabella,
            colonneDi(tabella, { nascoste: ['mai_uscito'] }), { id: 'tabellaClassifica' }));
    });
    modulo.append(campo('Ruota', ruota), campo('Primi', primi),
        elemento('button', { class: 'principale', id: 'calcolaClassifica', testo: 'CALCOLA', onclick: calcola }));
}

export function sezioneSpie(app, contenitore) {
    const { modulo, esito } = riquadro(contenitore, 'Numeri spia',
        'Ogni volta che la spia esce sulla ruota scelta, quali numeri escono sulla ruota bersaglio nei colpi ' +
        'successivi; accanto, la percentuale che dà il solo caso.');
    const spia = elemento('input', { type: 'text', id: 'numeriSpia', class: 'corto', value: '1', inputmode: 'numeric' });
    const ruota = sceltaRuota(app, 'ruotaSpia');
    const bersaglio = sceltaRuota(app, 'bersaglioSpia', { tutte: true });
    const colpi = elemento('input', { type: 'number', id: 'colpiSpia', class: 'corto', value: '9', min: '1', max: '36' });
    ruota.addEventListener('change', () => { bersaglio.value = ruota.value; });
    const calcola = () => mostraEsito(esito, () => {
        const tabella = app.motore.calcola('spia', ['--numeri', spia.value.trim().replace(/[\s\-.]+/g, ','),
            '--ruota', ruota.value, '--bersaglio', bersaglio.value, '--colpi', colpi.value || '9', '--primi', '90']);
        const attesa = voce(tabella, 'percentuale_attesa');
        const testoAttesa = attesa === undefined ? null : 'il caso: ' + decimale(attesa, 1) + '%';
        const percentuale = colonna(tabella, 'percentuale');
        return [
            elemento('div', { class: 'cifre' },
                cifra('Casi', intero(voce(tabella, 'numero_casi') ?? 0), null, 'casiSpia'),
                cifra('Percentuale attesa', attesa === undefined ? '-' : decimale(attesa, 1) + '%',
                    'che un numero esca per caso entro i colpi', 'percentualeAttesa'),
                cifra('Ultima uscita della spia', data(voce(tabella, 'data_ultima_uscita')) || '-', null),
                cifra('Colpi trascorsi', voce(tabella, 'colpi_trascorsi') ?? '-', null)),
            elemento('div', { class: 'alta' }, tabellaHtml(tabella, colonneDi(tabella, {
                titoli: { percentuale: 'Percentuale' },
            }).map((c) => (c.nome === 'percentuale' ? { ...c, formato: (v) => testoValore(percentuale, v) + '%',
                suggerimento: testoAttesa } : c)),
            { id: 'tabellaSpie' })),
        ];
    });
    modulo.append(campo('Spia (1 o 2 numeri)', spia), campo('Ruota della spia', ruota),
        campo('Ruota bersaglio', bersaglio), campo('Colpi', colpi),
        elemento('button', { class: 'principale', id: 'calcolaSpie', testo: 'CALCOLA', onclick: calcola }));
}

export function sezioneGruppi(app, contenitore) {
    const { modulo, esito } = riquadro(contenitore, 'Figure, cadenze e decine',
        'Ritardo attuale e massimo, presenze ed estratti di ogni gruppo sulla ruota scelta.');
    const voci = [['figure', 'Figure'], ['cadenze', 'Cadenze'], ['decine', 'Decine'],
        ['decine-naturali', 'Decine naturali'], ['diametrali', 'Diametrali'], ['terzine', 'Terzine simmetriche'],
        ['quintine', 'Quintine simmetriche'], ['sestine', 'Sestine simmetriche'],
        ['complementari', 'Complementari'], ['simmetrici', 'Simmetrici'], ['vertibili', 'Vertibili'],
        ['gemelli', 'Gemelli']];
    const tipo = sceltaElenco('tipoGruppi', voci, 'figure');
    const ruota = sceltaRuota(app, 'ruotaGruppi', { tutte: true });
    const calcola = () => mostraEsito(esito, () => {
        const tabella = app.motore.calcola('gruppi', ['--tipo', tipo.value, '--ruote', ruota.value]);
        return elemento('div', { class: 'alta' }, tabellaHtml(tabella, colonneDi(tabella), { id: 'tabellaGruppi' }));
    });
    modulo.append(campo('Gruppi', tipo), campo('Ruota', ruota),
        elemento('button', { class: 'principale', id: 'calcolaGruppi', testo: 'CALCOLA', onclick: calcola }));
}
