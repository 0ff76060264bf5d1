"""Numerario da Python: l'archivio delle estrazioni del Lotto e le sue statistiche.

Il pacchetto apre lo stesso archivio del programma Numerario e calcola le stesse statistiche, con gli
stessi motori della riga di comando: ogni metodo di ``Archivio`` è un comando di ``numerario-cli``
(``estrazione``, ``ricerca``, ``ritardi``, ``presenze``, ``tabellone``, ``trova``, ``quadrature``,
``ambetti``, ``classifica``, ``spia``, ``gruppi``, ``distanze``, ``ciclometria``, ``isotopi``,
``verifica``, ``sistema``, ``metodo``, ``diecielotto``), con le opzioni come parole chiave, e
restituisce una
``pandas.DataFrame`` con le stesse colonne e gli stessi valori di ``numerario-cli COMANDO --formato
csv``, costruita da array (nessun testo per cella):

- i numeri interi hanno i tipi interi di pandas che ammettono un valore mancante (``Int8``, ``Int16``,
  ``Int32``); un valore che non esiste (il ritardo di un numero mai uscito fino all'estrazione finale,
  una ruota non estratta quel giorno) è ``<NA>``, mai 0;
- le date sono ``datetime64[ns]`` (``NaT`` se mancano), gli importi e le percentuali ``Float64``;
- la colonna ``ruota`` è una categoria con le sigle ``BA`` … ``NZ``, ``SEL`` (le ruote scelte insieme)
  e ``TUT`` (le dieci ruote classiche).

I comandi che stampano un riepilogo dopo la tabella (``ricerca`` senza ``tutte``, ``quadrature``,
``spia``, ``verifica``, ``sistema``, ``metodo`` e ``verifica_metodo``) restituiscono un ``Risultato``:
``.casi`` è la tabella, ``.riepilogo`` una tabella di una riga e ogni cifra del riepilogo è anche un
attributo (``r.saldo``).

Le prime righe::

    >>> import numerario
    >>> a = numerario.Archivio()                 # l'archivio scelto nel programma
    >>> len(a), a.date[-1]                       # quante estrazioni, e la data dell'ultima
    >>> a.numeri[-1, 0]                          # i cinque numeri di Bari nell'ultima estrazione
    >>> a.classifica(sorte=2, ruote="TU", primi=10)

Le statistiche descrivono le estrazioni passate e non prevedono quelle future: ogni estrazione è
indipendente dalle precedenti.
"""

import datetime as _datetime
import numbers as _numbers
import os as _os
import warnings as _warnings

import numpy as _np

from . import _numerario

__all__ = ["Archivio", "Errore", "Risultato", "RUOTE", "__version__"]

#: La versione del programma, come ``numerario-cli --version``.
__version__ = _numerario.VERSIONE

#: Le undici ruote nell'ordine dell'archivio: (sigla, nome), da ("BA", "Bari") a ("NZ", "Nazionale").
RUOTE = tuple(tuple(r) for r in _numerario.RUOTE)

Errore = _numerario.Errore
Errore.__module__ = "numerario"
Errore.__doc__ = """Un valore sbagliato o un archivio che non si apre, con il messaggio in italiano.

È una ``ValueError``: un'opzione con un valore che il comando non accetta (un numero ripetuto, una data
che non esiste, una ruota sconosciuta) la solleva con le stesse parole della riga di comando::

    >>> a.ricerca(numeri="5,5")
    numerario.Errore: il numero 5 è ripetuto.

Un tipo sbagliato (``numeri=5.5``) o una parola chiave sconosciuta sollevano ``TypeError``.
"""

# What each option of each command takes, as the command line declares it: {command: {name: kind}}.
_GENERI = {nome: {p[0]: p[1] for p in parametri} for nome, _, _, _, parametri in _numerario.comandi()}


class Risultato:
    """Il risultato di un comando con un riepilogo: la tabella dei casi e le cifre che la seguono.

    ``casi`` è una ``pandas.DataFrame`` (le colonne nella documentazione del metodo); ``riepilogo`` una
    ``pandas.DataFrame`` di una riga, con i tipi interi che ammettono un valore mancante; ogni cifra del
    riepilogo è anche un attributo, ``None`` se manca::

        >>> r = a.metodo(tipo="somma", da="BA:1,NA:2")
        >>> r.casi.head(); r.percentuale, r.percentuale_attesa, r.saldo
    """

    def __init__(self, casi, riepilogo):
        # The summary arrives as the compiled part's columns: each figure becomes an attribute at once,
        # the one-row DataFrame is built when first asked for.
        self.casi = casi
        self._colonne = riepilogo
        self._riepilogo = None
        self._nomi = [colonna[0] for colonna in riepilogo]
        for nome, tipo, valori, mancanti, extra in riepilogo:
            setattr(self, nome, None if mancanti is not None and mancanti[0] else _cifra(tipo, valori[0], extra))

    @property
    def riepilogo(self):
        if self._riepilogo is None:
            pd = _pd()
            self._riepilogo = pd.DataFrame({nome: _colonna(pd, tipo, valori, mancanti, extra)
                                            for nome, tipo, valori, mancanti, extra in self._colonne},
                                           copy=False)
        return self._riepilogo

    def __repr__(self):
        cifre = ", ".join("%s=%r" % (n, getattr(self, n)) for n in self._nomi)
        return "<numerario.Risultato: %d casi; %s>" % (len(self.casi), cifre)

    def __len__(self):
        return len(self.casi)


class Archivio:
    """L'archivio delle estrazioni, caricato in memoria come lo carica il programma.

    Parameters
    ----------
    percorso : str, os.PathLike o None
        Il file dell'archivio (``None``: quello scelto nella cartella del programma), anche un archivio
        Access del vecchio programma (``.mdb``), letto così com'è.
    dati : str, os.PathLike o None
        La cartella del programma (``None``: ``~/.local/share/numerario``), da cui vengono i parametri,
        come con ``numerario-cli --dati``.

    L'archivio viene solo letto. Se non si apre, solleva ``numerario.Errore``; se è danneggiato (il file
    non supera la verifica del database, o una riga non può essere un'estrazione), lo legge così com'è e lo
    dice con un avviso (``warnings``). ``len(a)`` è il numero di
    estrazioni; ``a.numeri`` e ``a.date`` le mostrano come array di numpy, ``a.estrazioni()`` come tabella
    lunga. Un archivio si può copiare e passare con ``pickle`` (a un altro processo, per esempio): la
    copia riapre lo stesso file.

    Ogni statistica di ``numerario-cli`` è un metodo, con le opzioni come parole chiave (``--solo-numeri``
    diventa ``solo_numeri``). I valori si scrivono come valori di Python: numeri ``[5, 53]`` (o ``"5,53"``),
    ruote ``"BA,NA"`` o ``["BA", "NA"]`` (anche ``RM``, ``RN``, i nomi e ``TU``: le dieci ruote classiche),
    estrazioni come posizione 1..N o data (``datetime.date``, ``numpy.datetime64``, ``"2026-08-21"`` o
    ``"21/08/2026"``; un giorno senza estrazione vale l'ultima prima di esso, nominata sull'errore
    standard), interruttori ``True``/``False``. Il calcolo lascia libero l'interprete: altri thread lavorano
    nel frattempo::

        >>> a = numerario.Archivio("/home/io/Lotto.db")
        >>> a.ritardi(ruote="BA,NA").head()
    """

    def __init__(self, percorso=None, dati=None):
        for nome, valore in (("percorso", percorso), ("dati", dati)):
            if valore is not None and not isinstance(valore, (str, _os.PathLike)):
                raise TypeError("%s: serve un percorso (str o os.PathLike) o None, non %s"
                                % (nome, type(valore).__name__))
        self._aperto = (None if percorso is None else _os.fspath(percorso),
                        None if dati is None else _os.fspath(dati))
        self._archivio = _numerario.Archivio(*self._aperto)
        if self._archivio.danni:
            _warnings.warn(self._archivio.danni, stacklevel=2)

    def __reduce__(self):
        # A copy, in this process or another, opens the same file again.
        return (Archivio, self._aperto)

    def __len__(self):
        return len(self._archivio)

    def __repr__(self):
        return "<numerario.Archivio %s: %d estrazioni>" % (self.percorso, len(self))

    @property
    def percorso(self):
        """Il file dell'archivio aperto, per esempio ``'/home/io/Lotto.db'``."""
        return self._archivio.percorso

    @property
    def numeri(self):
        """I numeri estratti: array numpy ``uint8`` di forma (estrazioni, 11, 5), in sola lettura.

        ``a.numeri[e, r, p]`` è il numero uscito nell'estrazione ``e`` (da 0, la più vecchia), sulla
        ruota ``r`` (0 Bari … 9 Venezia, 10 Nazionale, come ``numerario.RUOTE``), alla posizione ``p``
        (0..4); 0 dove la ruota non fu estratta. È una vista sull'archivio caricato, senza copie::

            >>> (a.numeri[:, 0] == 90).any(axis=1).sum()   # le estrazioni con il 90 a Bari

        Attenzione: ``uint8`` non ha segno e gira su 256, senza avvisi. ``a.numeri[-1, 0, 1] -
        a.numeri[-1, 0, 0]`` dà 238 dove ci si aspetta -18: convertire prima di sottrarre
        (``a.numeri.astype(int)``), o usare ``a.estrazioni()``.
        """
        return self._archivio.numeri

    @property
    def date(self):
        """Le date delle estrazioni: array numpy ``datetime64[D]`` in sola lettura, una per estrazione::

        >>> a.date[-1]
        numpy.datetime64('2026-08-21')
        """
        return self._archivio.date

    @property
    def ruote(self):
        """Le sigle delle ruote nell'ordine di ``numeri``: ``('BA', 'CA', …, 'VE', 'NZ')``."""
        return tuple(sigla for sigla, _ in RUOTE)

    def estrazioni(self):
        """Tutte le estrazioni come tabella lunga: una riga per numero estratto.

        Returns
        -------
        pandas.DataFrame
            ``data`` (datetime64[ns]), ``estrazione`` (Int16: la posizione nell'archivio, da 1),
            ``ruota`` (category: ``BA`` … ``NZ``), ``posizione`` (Int8: l'ordine di uscita, 1..5),
            ``numero`` (Int8). Le ruote non estratte quel giorno non hanno righe::

                >>> e = a.estrazioni()
                >>> e[(e.ruota == "BA") & (e.posizione == 1)].numero.value_counts().head()
        """
        pd = _pd()
        numeri = self.numeri
        presenti = numeri.reshape(-1) > 0
        indice = _np.arange(numeri.size)[presenti]
        estrazione = indice // 55
        colonne = {
            "data": self.date.astype("datetime64[ns]")[estrazione],
            "estrazione": pd.array((estrazione + 1).astype(_np.int16), dtype="Int16"),
            "ruota": pd.Categorical.from_codes((indice // 5 % 11).astype(_np.int8),
                                               categories=list(self.ruote)),
            "posizione": pd.array((indice % 5 + 1).astype(_np.int8), dtype="Int8"),
            "numero": pd.array(numeri.reshape(-1)[presenti].astype(_np.int8), dtype="Int8"),
        }
        return pd.DataFrame(colonne, copy=False)

    def _calcola(self, comando, posizionali=(), **opzioni):
        argomenti = [_testo(comando, nome, _GENERI[comando][nome], valore) for nome, valore in posizionali]
        for nome, valore in opzioni.items():
            opzione = "--" + nome.replace("_", "-")
            genere = _GENERI[comando][opzione]
            if genere == "interruttore":
                if not isinstance(valore, (bool, _np.bool_)):
                    raise TypeError("%s: vale True o False, non %r" % (nome, valore))
                if valore:
                    argomenti.append(opzione)
            elif valore is not None:
                argomenti += [opzione, _testo(comando, opzione, genere, valore)]
        return _tabella(self._archivio.calcola(comando, argomenti))

    def estrazione(self, data=None):
        """Un'estrazione: le undici ruote con i numeri nell'ordine di uscita.

        Parameters
        ----------
        data : int, data o None
            La posizione 1..N o la data dell'estrazione (un giorno senza estrazione vale l'ultima prima
            di esso); ``None``: l'ultima.

        Returns
        -------
        pandas.DataFrame
            Una riga per ruota: ``data`` (datetime64[ns]), ``estrazione`` (Int16), ``ruota`` (category),
            ``n1`` … ``n5`` (Int8: i numeri nell'ordine di uscita; ``<NA>`` se la ruota non fu estratta).

        Examples
        --------
        >>> a.estrazione("21/08/2026")
        """
        if data is None:
            return self._calcola("estrazione")
        return self._calcola("estrazione", [("data", data)])

    def ricerca(self, *, numeri, ruote="BA", sorte=1, capogioco=0, inizio=None, fine=None, tutte=False):
        """La ricerca numeri: le uscite dei numeri scelti ("ELABORA") o, con ``tutte``, ritardi e presenze
        su ogni ruota ("ELABORA TUTTE").

        Parameters
        ----------
        numeri : int, lista di int o str
            I numeri scelti, da 1 a 90, diversi.
        ruote : str o lista di str
            Le ruote (``"BA"``, ``"BA,NA"``, ``["BA", "NA"]``, ``"TU"``).
        sorte : int
            La sorte minima, 1..5.
        capogioco : int
            Il capogioco, 0..90 (0: nessuno).
        inizio, fine : int, data o None
            L'intervallo di estrazioni (``None``: la prima, l'ultima).
        tutte : bool
            Ritardi e presenze su ogni ruota invece delle uscite.

        Returns
        -------
        Risultato o pandas.DataFrame
            Senza ``tutte``, un ``Risultato``. ``casi``: una riga per uscita, ``progressivo`` (Int32),
            ``estrazione`` (Int16), ``data`` (datetime64[ns]), ``ruota`` (category), ``n1`` … ``n5``
            (Int8), ``ritardo`` (Int16), ``sorte`` (Int8), ``conteggio`` (Int32); ``riepilogo``:
            ``ritardo`` (Int16: il ritardo attuale), ``ritardo_max`` (Int16), ``presenze`` (Int32).

            Con ``tutte``, una ``DataFrame`` con una riga per ruota e una per le ruote scelte insieme
            (``SEL``): ``ruota`` (category), ``ritardo`` (Int16), ``rarita`` (Int64), ``data_ultima``
            (datetime64[ns]), ``ritardo_max`` (Int16), ``rarita_max`` (Int64), ``data_ritardo_max``
            (datetime64[ns]), ``presenze`` (Int32); i ritardi sono ``<NA>`` dove i numeri non uscirono mai
            nell'intervallo. ``rarita`` è N di "1 su N": 1 / (1 − p)^ritardo arrotondato, p la probabilità
            di un'uscita in un'estrazione; ``<NA>`` a ritardo 0.

        Examples
        --------
        >>> a.ricerca(numeri=[5, 53], ruote="BA,NA", sorte=2).casi
        >>> a.ricerca(numeri=53, ruote="TU", tutte=True)
        """
        return self._calcola("ricerca", numeri=numeri, ruote=ruote, sorte=sorte, capogioco=capogioco,
                             inizio=inizio, fine=fine, tutte=tutte)

    def ritardi(self, *, fine=None, ruote="BA", posizione=None, crescente=False, solo_numeri=None):
        """I ritardi attuali dei 90 numeri su ogni ruota, sulle ruote scelte e sulle dieci ruote classiche.

        Parameters
        ----------
        fine : int, data o None
            L'estrazione finale (``None``: l'ultima).
        ruote : str o lista di str
            Le ruote scelte, il gruppo ``SEL``.
        posizione : int o None
            Solo il N-esimo estratto, 1..5 (``None``: tutte le posizioni).
        crescente : bool
            Dal meno ritardato.
        solo_numeri : int, lista di int, str o None
            Solo questi numeri.

        Returns
        -------
        pandas.DataFrame
            Una riga per gruppo e numero: ``ruota`` (category: ``BA`` … ``NZ``, ``SEL``, ``TUT``),
            ``rango`` (Int8: il posto nella classifica del gruppo), ``numero`` (Int8), ``ritardo`` (Int32;
            ``<NA>`` per un numero mai uscito fino a ``fine``), ``rarita`` (Int64: N di "1 su N", la
            rarità del ritardo; ``<NA>`` a ritardo 0).

        Examples
        --------
        >>> a.ritardi(ruote="BA,NA", fine="21/08/2026")
        """
        return self._calcola("ritardi", fine=fine, ruote=ruote, posizione=posizione, crescente=crescente,
                             solo_numeri=solo_numeri)

    def presenze(self, *, inizio=None, fine=None, ruote="BA", posizione=None, crescente=False):
        """Le presenze dei 90 numeri su ogni ruota in un intervallo di estrazioni.

        Parameters
        ----------
        inizio, fine : int, data o None
            L'intervallo (``None``: la prima, l'ultima).
        ruote : str o lista di str
            Le ruote scelte, il gruppo ``SEL``.
        posizione : int o None
            Solo il N-esimo estratto, 1..5.
        crescente : bool
            Dal meno presente.

        Returns
        -------
        pandas.DataFrame
            ``ruota`` (category), ``rango`` (Int8), ``numero`` (Int8), ``presenze`` (Int32).

        Examples
        --------
        >>> a.presenze(inizio=7000, ruote="TU")
        """
        return self._calcola("presenze", inizio=inizio, fine=fine, ruote=ruote, posizione=posizione,
                             crescente=crescente)

    def tabellone(self, *, fine=None):
        """Il tabellone analitico: risalendo da ``fine``, dove ogni numero è uscito per l'ultima volta.

        Parameters
        ----------
        fine : int, data o None
            L'estrazione da cui si risale (``None``: l'ultima).

        Returns
        -------
        pandas.DataFrame
            Una riga per estrazione risalita: ``data`` (datetime64[ns]), ``distanza`` (Int16: le
            estrazioni da ``fine``), ``ba_1`` … ``nz_5`` (Int8: il numero nuovo a quella ruota e
            posizione; ``<NA>`` dove non ce n'è, anche per una ruota non estratta), ``qn`` (Int8).

        Examples
        --------
        >>> a.tabellone(fine="21/08/2026")
        """
        return self._calcola("tabellone", fine=fine)

    def trova(self, *, estrazione=None):
        """La tabella dei ritardi di Trova numeri: il ritardo di ogni numero su ogni ruota.

        Parameters
        ----------
        estrazione : int, data o None
            L'estrazione mostrata (``None``: l'ultima).

        Returns
        -------
        pandas.DataFrame
            Una riga per numero: ``numero`` (Int8), poi per ogni ruota ``ritardo_ba`` (Int16; ``<NA>`` se
            il numero non è mai uscito su quella ruota fino a ``estrazione``) e ``rarita_ba`` (Int64: N di
            "1 su N"; ``<NA>`` a ritardo 0), fino a ``ritardo_nz`` e ``rarita_nz``.

        Examples
        --------
        >>> a.trova(estrazione=7000)
        """
        return self._calcola("trova", estrazione=estrazione)

    def quadrature(self, a, b, c, d):
        """Le somme e le distanze di quattro numeri posti in un quadrato.

        Parameters
        ----------
        a, b, c, d : int
            I quattro numeri, da 1 a 90.

        Returns
        -------
        Risultato
            ``casi``: ``operazione`` (object), ``elementi`` (object), ``numeri`` (object), ``valore``
            (Int16); ``riepilogo``: ``totale`` (Int32).

        Examples
        --------
        >>> a.quadrature(5, 53, 12, 88).totale
        """
        return self._calcola("quadrature", [("numeri", n) for n in (a, b, c, d)])

    def ambetti(self, *numeri, ordinati=False):
        """Gli ambetti: gli ambi vicini a quelli formati dai numeri scelti.

        Parameters
        ----------
        *numeri : int o lista di int
            Da 1 a 10 numeri diversi.
        ordinati : bool
            In ordine.

        Returns
        -------
        pandas.DataFrame
            ``progressivo`` (Int32), ``coppia`` (object: ``"05-53"``), ``n1``, ``n2`` (Int8).

        Examples
        --------
        >>> a.ambetti(5, 53, 12, ordinati=True)
        """
        if len(numeri) == 1 and isinstance(numeri[0], (list, tuple, range, _np.ndarray)):
            numeri = tuple(numeri[0])
        return self._calcola("ambetti", [("numeri", n) for n in numeri], ordinati=ordinati)

    def classifica(self, *, sorte=2, ruote="TU", unite=False, inizio=None, fine=None, ordine="ritardo",
                   uscite=False, primi=None):
        """La classifica di tutti gli ambi (o terni) per ritardo attuale o per frequenza.

        Parameters
        ----------
        sorte : int
            2 (ambi) o 3 (terni).
        ruote : str o lista di str
            Le ruote (predefinite le dieci classiche e la Nazionale, ``"TU"``).
        unite : bool
            Le ruote scelte insieme (``SEL``).
        inizio, fine : int, data o None
            L'intervallo (``None``: la prima, l'ultima).
        ordine : str
            ``"ritardo"`` o ``"frequenza"``.
        uscite : bool
            Solo le combinazioni uscite nell'intervallo.
        primi : int o None
            Quante righe (``None``: tutte).

        Returns
        -------
        pandas.DataFrame
            ``rango`` (Int32), ``combinazione`` (category: ``"05-53"``), ``ruota`` (category),
            ``ritardo`` (Int16), ``rarita`` (Int64: N di "1 su N"), ``data_ultima`` (datetime64[ns]),
            ``ritardo_max`` (Int16), ``rarita_max`` (Int64), ``data_ritardo_max`` (datetime64[ns]),
            ``presenze`` (Int32), ``mai_uscito`` (bool). Una
            combinazione mai uscita nell'intervallo è in classifica con le estrazioni dall'inizio
            dell'intervallo (``mai_uscito`` vero; ``ritardo_max`` e le date ``<NA>``); su una ruota mai
            estratta nell'intervallo anche ``ritardo`` è ``<NA>``.

        Examples
        --------
        >>> a.classifica(sorte=2, ruote="TU", fine=7000, primi=100)
        """
        return self._calcola("classifica", sorte=sorte, ruote=ruote, unite=unite, inizio=inizio, fine=fine,
                             ordine=ordine, uscite=uscite, primi=_primi(primi))

    def spia(self, *, numeri, ruota, bersaglio=None, colpi=9, posizione=None, inizio=None, fine=None,
             primi=None):
        """Il seguito di una spia: in quanti casi ogni numero è uscito entro ``colpi`` estrazioni.

        Parameters
        ----------
        numeri : int, lista di int o str
            La spia: un numero o un ambo.
        ruota : str
            La ruota della spia.
        bersaglio : str, lista di str o None
            Le ruote bersaglio (``None``: quella della spia).
        colpi : int
            1..36.
        posizione : int o None
            La spia solo al N-esimo estratto, 1..5.
        inizio, fine : int, data o None
            L'intervallo.
        primi : int o None
            Quante righe (``None``: tutte).

        Returns
        -------
        Risultato
            ``casi``: ``rango`` (Int16), ``numero`` (Int8), ``ruota`` (category), ``casi`` (Int16),
            ``uscite`` (Int16), ``percentuale`` (Float64); ``riepilogo``: ``numero_casi`` (Int32),
            ``percentuale_attesa`` (Float64), ``data_ultima_uscita`` (datetime64[ns]),
            ``colpi_trascorsi`` (Int32).

        Examples
        --------
        >>> a.spia(numeri=5, ruota="BA", bersaglio="BA,NA", primi=10).casi
        """
        return self._calcola("spia", numeri=numeri, ruota=ruota, bersaglio=bersaglio, colpi=colpi,
                             posizione=posizione, inizio=inizio, fine=fine, primi=_primi(primi))

    def gruppi(self, *, tipo, ruote="BA", inizio=None, fine=None, minimo=1):
        """Ritardo, presenze ed estratti di figure, cadenze, decine o gruppi del cerchio su ogni ruota.

        Parameters
        ----------
        tipo : str
            ``"figure"``, ``"cadenze"``, ``"decine"``, ``"decine-naturali"``, o un gruppo del cerchio dei 90
            numeri: ``"diametrali"``, ``"terzine"``, ``"quintine"``, ``"sestine"``, ``"complementari"``,
            ``"simmetrici"``, ``"vertibili"``, ``"gemelli"`` (il gruppo è scritto con i suoi numeri:
            ``"01-31-61"``).
        ruote : str o lista di str
            Le ruote.
        inizio, fine : int, data o None
            L'intervallo.
        minimo : int
            Quanti numeri del gruppo fanno un'uscita: 1 o 2 per figure, cadenze e decine; da 1 ai numeri
            del gruppo (al massimo 5) per i gruppi del cerchio.

        Returns
        -------
        pandas.DataFrame
            ``gruppo`` (object), ``ruota`` (category), ``ritardo`` (Int16), ``rarita`` (Int64: N di "1 su
            N"), ``ritardo_max`` (Int16), ``rarita_max`` (Int64), ``presenze`` (Int16), ``estratti``
            (Int32); i ritardi sono ``<NA>`` per un gruppo mai uscito nell'intervallo.

        Examples
        --------
        >>> a.gruppi(tipo="figure", ruote="BA,NA", inizio=7000)
        """
        return self._calcola("gruppi", tipo=tipo, ruote=ruote, inizio=inizio, fine=fine, minimo=minimo)

    def distanze(self, *numeri):
        """La distanza ciclometrica di ogni coppia dei numeri dati: il tratto più corto sul cerchio dei 90.

        Parameters
        ----------
        *numeri : int o lista di int
            Da 2 a 10 numeri diversi, da 1 a 90.

        Returns
        -------
        pandas.DataFrame
            Una riga per coppia, nell'ordine dei numeri: ``primo``, ``secondo``, ``distanza`` (Int8, da 0
            a 45).

        Examples
        --------
        >>> a.distanze(5, 34, 78)
        """
        if len(numeri) == 1 and isinstance(numeri[0], (list, tuple, range, _np.ndarray)):
            numeri = tuple(numeri[0])
        return self._calcola("distanze", [("numeri", n) for n in numeri])

    def ciclometria(self, *, ruote, estrazione=None):
        """Il cerchio di un'estrazione su una o due ruote, come lo elenca la finestra Ciclometria.

        Parameters
        ----------
        ruote : str o lista di str
            Una o due ruote.
        estrazione : int, data o None
            L'estrazione (``None``: l'ultima).

        Returns
        -------
        pandas.DataFrame
            Una riga per voce: ``elenco`` (category: ``distanza``, ``coppia``, ``gruppo``, ``figura``),
            ``tipo`` (object: ``diametrale``, ``complementare``, ``simmetrico``, ``vertibile``,
            ``terzina``, ``quintina``, ``sestina``, ``triangolo``, ``triangolo equilatero``,
            ``rettangolo``, ``quadrato``), ``numeri`` (object: ``"13-58"``), ``presenti`` (object, dei
            gruppi), ``distanza`` (Int8), ``lati`` (object: ``"30-15-30-15"``), ``vertice`` (Int8, dei
            triangoli); ``<NA>`` i valori che la voce non ha.

        Examples
        --------
        >>> a.ciclometria(estrazione="19/06/2026", ruote="MI,NA")
        """
        return self._calcola("ciclometria", estrazione=estrazione, ruote=ruote)

    def isotopi(self, *, inizio=None, fine=None, ruote="TU", coppie=False):
        """Gli isotopi: i numeri usciti nella stessa posizione su due o più ruote nella stessa estrazione.

        Parameters
        ----------
        inizio, fine : int, data o None
            L'intervallo.
        ruote : str o lista di str
            Almeno due ruote.
        coppie : bool
            Invece degli isotopi, per ogni coppia di ruote quanti sono stati accanto a quanti ne dà il caso
            (5/90 a estrazione).

        Returns
        -------
        pandas.DataFrame
            ``data`` (datetime64[ns]), ``estrazione`` (Int16), ``posizione``, ``numero`` (Int8), ``ruote``
            (object: ``"BA,CA"``); con ``coppie``: ``ruota_1``, ``ruota_2`` (category), ``isotopi``
            (Int32), ``attesi`` (Float64), ``estrazioni`` (Int16).

        Examples
        --------
        >>> a.isotopi(inizio=7000, ruote="BA,CA,NA")
        >>> a.isotopi(coppie=True)
        """
        return self._calcola("isotopi", inizio=inizio, fine=fine, ruote=ruote, coppie=coppie)

    def diecielotto(self, *, inizio=None, fine=None, ritardi=False):
        """Il 10eLotto serale di ogni estrazione del Lotto dal 28/07/2009, o i ritardi dei suoi numeri.

        Parameters
        ----------
        inizio, fine : int, data o None
            L'intervallo (le estrazioni prima del 28/07/2009 non hanno 10eLotto).
        ritardi : bool
            Invece delle estrazioni, presenze e ritardi dei 90 numeri fra i 20, come Numero Oro, nel
            Doppio Oro e fra gli Extra, accanto alle presenze che dà il caso.

        Returns
        -------
        pandas.DataFrame o Risultato
            ``data`` (datetime64[ns]), ``estrazione`` (Int16), ``n1`` … ``n20``, ``oro``,
            ``doppio_oro_1``, ``doppio_oro_2``, ``e1`` … ``e15`` (Int8); con ``ritardi`` un ``Risultato``:
            ``casi`` con ``numero`` (Int8), ``presenze``, ``attese`` (Float64), ``ritardo``,
            ``ritardo_max`` (Int16), ``data_ultima`` (datetime64[ns]) per i 20 e le stesse con
            ``_oro``, ``_doppio_oro`` ed ``_extra``; ``riepilogo``: ``estrazioni``.

        Examples
        --------
        >>> a.diecielotto(inizio="01/07/2026")
        >>> a.diecielotto(ritardi=True).casi.sort_values("ritardo", ascending=False).head()
        """
        return self._calcola("diecielotto", inizio=inizio, fine=fine, ritardi=ritardi)

    def verifica(self, file, *, inizio=None, colpi=1, fino_alla_vincita=False):
        """Controlla le giocate di un file sulle estrazioni, con i premi del programma.

        Parameters
        ----------
        file : str o os.PathLike
            Il file delle giocate (vedere ``man numerario-cli``).
        inizio : int, data o None
            La prima estrazione giocata (``None``: l'ultima).
        colpi : int
            Quante estrazioni.
        fino_alla_vincita : bool
            Ogni giocata si ferma alla prima vincita.

        Returns
        -------
        Risultato
            ``casi``: una riga per vincita, ``giocata`` (Int32), ``estrazione`` (Int16), ``data``
            (datetime64[ns]), ``ruota`` (category), ``sorte`` (category: ``Estratto`` … ``Cinquina``,
            ``Estratto determinato``, ``Ambetto``, ``10eLotto``), ``presi`` (object: ``"05-53"``),
            ``lordo``, ``netto`` (Float64, euro); con giocate del 10eLotto anche ``punti``, ``oro``
            (boolean), ``doppio_oro``, ``punti_extra`` (Int8); ``riepilogo``: ``spesa``, ``vinto_lordo``,
            ``vinto_netto``, ``saldo`` (Float64, euro), ``vincite`` (Int64: le vincite del Lotto) e, con
            giocate del 10eLotto, ``spesa_10elotto``, ``vinto_lordo_10elotto``, ``vinto_netto_10elotto``.
            Una verifica che vince più di 100.000 volte al Lotto tiene in ``casi`` le prime 100.000 e lo dice
            con un avviso (``warnings``); ``vincite`` e le somme le contano tutte, in modo esatto.

        Examples
        --------
        >>> a.verifica("giocate.txt", inizio="01/08/2026", colpi=9).saldo
        """
        r = self._calcola("verifica", [("file", file)], inizio=inizio, colpi=colpi,
                          fino_alla_vincita=fino_alla_vincita)
        tenute = int((r.casi["sorte"] != "10eLotto").sum()) if len(r.casi) else 0
        if r.vincite > tenute:
            _warnings.warn("la verifica vince %d volte al Lotto: la tabella tiene le prime %d, il riepilogo e "
                           "le somme le contano tutte." % (r.vincite, tenute), stacklevel=2)
        return r

    def sistema(self, *, numeri, colonna, garanzia=None):
        """Il sistema integrale dei numeri in colonne di ``colonna`` numeri o, con ``garanzia``, uno ridotto.

        Parameters
        ----------
        numeri : lista di int o str
            I numeri del sistema.
        colonna : int
            I numeri di ogni colonna.
        garanzia : str o None
            ``"G/T"``: quando escono T dei numeri, una colonna ne contiene G.

        Returns
        -------
        Risultato
            ``casi``: ``colonna`` (Int32), ``numeri`` (object: ``"05-12-53"``), ``n1`` … (Int8);
            ``riepilogo``: ``colonne`` (Int32).

        Examples
        --------
        >>> a.sistema(numeri=[5, 12, 27, 53, 61, 88], colonna=3, garanzia="2/3").colonne
        """
        return self._calcola("sistema", numeri=numeri, colonna=colonna, garanzia=garanzia)

    def metodo(self, *, tipo, da=None, costante=None, ruota=None, bersaglio="BA", colpi=9, inizio=None,
               fine=None):
        """La verifica di un metodo, caso per caso, con ogni ambata vista solo dalle estrazioni già uscite.

        Parameters
        ----------
        tipo : str
            ``"somma"`` (due estratti più ``costante``) o ``"ritardatario"`` (il più ritardato di ``ruota``).
        da : str o None
            ``"W1:P1,W2:P2"``: i due estratti sommati (metodo somma).
        costante : int o None
            0..89 (metodo somma; None: 0).
        ruota : str o None
            La ruota del ritardatario.
        bersaglio : str o lista di str
            Le ruote su cui si gioca l'ambata.
        colpi : int
            1..36.
        inizio, fine : int, data o None
            L'intervallo.

        Returns
        -------
        Risultato
            ``casi``: ``caso`` (Int16), ``estrazione`` (Int16), ``data`` (datetime64[ns]), ``ambata``
            (Int8), ``esito`` (Int8: il colpo della vincita, ``<NA>`` se perso); ``riepilogo``: ``numero_casi``,
            ``vinti`` (Int32), ``percentuale``, ``percentuale_attesa`` (Float64), ``ritardo_max``,
            ``ritardo`` (Int32: casi persi di fila, il più lungo e l'attuale), ``spesa``,
            ``vinto_netto``, ``saldo`` (Float64, euro), ``previsione`` (Int32: l'ambata a ``fine``).

        Examples
        --------
        >>> r = a.metodo(tipo="somma", da="BA:1,NA:2", costante=10, bersaglio="BA")
        >>> r.percentuale, r.percentuale_attesa
        """
        return self._calcola("metodo", tipo=tipo, da=da, costante=costante, ruota=ruota,
                             bersaglio=bersaglio, colpi=colpi, inizio=inizio, fine=fine)

    def verifica_metodo(self, regola, *, bersaglio="BA", colpi=9, inizio=None, fine=None):
        """La prova all'indietro di un metodo scritto in Python, caso per caso, accanto a ciò che dà il caso.

        ``regola`` è una funzione chiamata una volta per ogni estrazione ``d`` da ``inizio`` a ``fine``, in
        ordine, con ``storia``: le estrazioni da 1 a ``d`` come ``a.numeri[:d]`` (``storia[-1]`` è
        l'estrazione ``d``), in sola lettura. Restituisce l'ambata da giocare dopo ``d`` (un numero intero
        da 1 a 90) o ``None`` per nessuna.

        ``storia`` è una copia che cresce di un'estrazione a ogni chiamata: nessuna vista, passo o
        indirizzo raggiunge un'estrazione successiva. Una regola che legge l'archivio stesso
        (``a.numeri``, ``a.ritardi()``…) invece della sua storia può ancora vedere il futuro: la prova non
        lo impedisce. Usare solo ``storia``.

        Le ambate si giocano come con ``metodo``: ogni estrazione ``d`` da ``inizio`` a ``fine`` −
        ``colpi`` con un'ambata è un caso, vinto al primo colpo in cui l'ambata esce su una ruota di
        ``bersaglio``; 1 euro di estratto a colpo, diviso fra le ruote bersaglio, fino alla vincita.

        Parameters
        ----------
        regola : callable
            ``regola(storia) -> int | None``.
        bersaglio, colpi, inizio, fine
            Come in ``metodo``.

        Returns
        -------
        Risultato
            Come ``metodo``. Una regola che solleva un errore o restituisce qualcosa che non è un numero
            da 1 a 90 né ``None`` ferma tutto con ``numerario.Errore``, che nomina l'estrazione.

        Examples
        --------
        Il primo estratto di Bari più il secondo di Napoli, più 10, giocato su Bari e Napoli::

            >>> def regola(storia):
            ...     bari, napoli = int(storia[-1, 0, 0]), int(storia[-1, 5, 1])
            ...     return (bari + napoli + 10 - 1) % 90 + 1 if bari and napoli else None
            >>> r = a.verifica_metodo(regola, bersaglio="BA,NA", colpi=9)
            >>> r.percentuale, r.percentuale_attesa, r.previsione
        """
        argomenti = []
        for nome, valore in (("bersaglio", bersaglio), ("colpi", colpi), ("inizio", inizio), ("fine", fine)):
            if valore is not None:
                argomenti += ["--" + nome, _testo("metodo", "--" + nome, _GENERI["metodo"]["--" + nome], valore)]
        return _tabella(self._archivio.verifica_metodo(regola, argomenti))


def _pd():
    import pandas

    return pandas


def _primi(primi):
    """``None`` asks for every row."""
    if primi is None:
        return 2**63
    return primi


def _data(nome, valore):
    if isinstance(valore, _np.datetime64):
        if _np.isnat(valore):
            raise Errore("%s: la data è vuota." % nome)
        valore = valore.astype("datetime64[D]").item()
    elif hasattr(valore, "to_pydatetime"):  # pandas.Timestamp
        if valore != valore:  # NaT
            raise Errore("%s: la data è vuota." % nome)
        valore = valore.to_pydatetime()
    return "%02d/%02d/%04d" % (valore.day, valore.month, valore.year)


def _intero(nome, valore):
    if isinstance(valore, (bool, _np.bool_)) or not isinstance(valore, _numbers.Integral):
        raise TypeError("%s: serve un numero intero, non %s" % (nome, type(valore).__name__))
    return str(int(valore))


def _elenco(nome, valore, uno):
    """A list as the command line writes it: a text as it is, one value, or an iterable of values."""
    if isinstance(valore, str):
        return valore
    if isinstance(valore, (list, tuple, range, set, frozenset, _np.ndarray)):
        return ",".join(uno(nome, v) for v in valore)
    return uno(nome, valore)


def _sigla(nome, valore):
    if not isinstance(valore, str):
        raise TypeError("%s: serve la sigla di una ruota (str), non %s" % (nome, type(valore).__name__))
    return valore


def _testo(comando, opzione, genere, valore):
    """The value of an option as the command line writes it; a type the option cannot take is a
    TypeError."""
    nome = opzione.lstrip("-").replace("-", "_")
    if genere == "posizione":
        if isinstance(valore, str):
            return valore
        if isinstance(valore, (_datetime.date, _np.datetime64)) or hasattr(valore, "to_pydatetime"):
            return _data(nome, valore)
        if isinstance(valore, _numbers.Integral) and not isinstance(valore, (bool, _np.bool_)):
            return str(int(valore))
        raise TypeError("%s: serve una posizione (int) o una data (datetime.date, numpy.datetime64, "
                        "\"AAAA-MM-GG\" o \"GG/MM/AAAA\"), non %s" % (nome, type(valore).__name__))
    if genere in ("numeri",):
        return _elenco(nome, valore, _intero)
    if genere in ("numero", "intero"):
        return _intero(nome, valore)
    if genere == "ruote":
        return _elenco(nome, valore, _sigla)
    if genere == "ruota":
        return _sigla(nome, valore)
    if genere == "scelta":
        if isinstance(valore, str):
            return valore
        return _intero(nome, valore)
    if genere == "file":
        if isinstance(valore, (str, _os.PathLike)):
            return _os.fspath(valore)
        raise TypeError("%s: serve un percorso (str o os.PathLike), non %s" % (nome, type(valore).__name__))
    if not isinstance(valore, str):
        raise TypeError("%s: serve un testo, non %s" % (nome, type(valore).__name__))
    return valore


def _cifra(tipo, valore, extra):
    """One cell of a column of the compiled part as a Python value, for the attributes of a summary."""
    if tipo == "intero":
        return int(valore)
    if tipo == "decimale":
        return float(valore / 10.0**extra)
    if tipo == "data":
        return _datetime.date(1970, 1, 1) + _datetime.timedelta(days=int(valore))
    if tipo == "categoria":
        return extra[valore]
    if tipo == "logico":
        return bool(valore)
    return valore


def _colonna(pd, tipo, valori, mancanti, extra):
    """One column as pandas holds it, from the arrays of the compiled part."""
    if tipo == "intero":
        maschera = _np.zeros(len(valori), dtype=bool) if mancanti is None else mancanti
        return pd.arrays.IntegerArray(valori, maschera)
    if tipo == "decimale":
        maschera = _np.zeros(len(valori), dtype=bool) if mancanti is None else mancanti
        return pd.arrays.FloatingArray(valori / 10.0**extra, maschera)
    if tipo == "data":
        date = valori.astype("datetime64[D]").astype("datetime64[ns]")
        if mancanti is not None:
            date[mancanti] = _np.datetime64("NaT")
        return date
    if tipo == "categoria":
        return pd.Categorical.from_codes(valori, dtype=_categorie(pd, extra))
    if tipo == "logico":
        return valori
    return _np.array(valori, dtype=object)


_CATEGORIE = {}


def _categorie(pd, nomi):
    """The dtype of a categorical column, made once for each list of categories: building the index of
    the 4,005 ambi at every call would cost more than the statistic."""
    chiave = tuple(nomi)
    tipo = _CATEGORIE.get(chiave)
    if tipo is None:
        if len(_CATEGORIE) >= 64:
            _CATEGORIE.clear()
        tipo = _CATEGORIE[chiave] = pd.CategoricalDtype(nomi)
    return tipo


def _tabella(grezza):
    """The DataFrame of a table, or the Risultato of a table with a summary."""
    pd = _pd()
    casi = pd.DataFrame({nome: _colonna(pd, tipo, valori, mancanti, extra)
                         for nome, tipo, valori, mancanti, extra in grezza["colonne"]}, copy=False)
    if not grezza["riepilogo"]:
        return casi
    return Risultato(casi, grezza["riepilogo"])
