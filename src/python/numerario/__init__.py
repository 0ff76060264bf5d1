"""Numerario da Python: l'archivio delle estrazioni del Lotto e le sue statistiche.

Il pacchetto apre lo stesso archivio del programma Numerario e calcola le stesse statistiche, con gli
stessi motori: ogni metodo di ``Archivio`` è un comando di ``numerario-cli`` (``estrazione``,
``ricerca``, ``ritardi``, ``presenze``, ``tabellone``, ``trova``, ``quadrature``, ``ambetti``,
``classifica``, ``spia``, ``gruppi``, ``verifica``, ``sistema``, ``metodo``), prende le opzioni lunghe del comando come parole
chiave e restituisce una tabella ``pandas.DataFrame`` con le stesse colonne e gli stessi valori di
``numerario-cli COMANDO --formato csv`` (date come datetime, celle vuote come valori mancanti).
``Archivio.verifica_metodo`` prova all'indietro una regola scritta in Python, come ``metodo`` prova le
sue.

Le prime cinque righe::

    >>> import numerario
    >>> a = numerario.Archivio()                 # l'archivio scelto nel programma
    >>> len(a), a.date[-1]                       # quante estrazioni, e la data dell'ultima
    >>> a.numeri[-1, 0]                          # i cinque numeri di Bari nell'ultima estrazione
    >>> a.classifica(sorte=2, ruote="TU", primi=10)

Le statistiche descrivono le estrazioni passate e non prevedono quelle future: ogni estrazione è
indipendente dalle precedenti.
"""

import datetime as _datetime
import inspect as _inspect
import numbers as _numbers
import os as _os
import re as _re
import warnings as _warnings

import numpy as _np

from . import _numerario

__all__ = ["Archivio", "Errore", "RUOTE"]

#: Le undici ruote nell'ordine dell'archivio: (sigla, nome), da ("BA", "Bari") a ("NZ", "Nazionale").
RUOTE = tuple(tuple(r) for r in _numerario.RUOTE)

Errore = _numerario.Errore
Errore.__module__ = "numerario"
Errore.__doc__ = """Un errore del programma, con il suo messaggio in italiano.

Lo sollevano un archivio che non si apre e un'opzione o un valore sbagliati, con le stesse parole
della riga di comando::

    >>> a.ricerca(numeri="5,5")
    numerario.Errore: il numero 5 è ripetuto.
"""


class Archivio:
    """L'archivio delle estrazioni, caricato in memoria come lo carica il programma.

    ``percorso``: il file dell'archivio (``None``: quello scelto nella cartella del programma), anche
    un archivio Access del vecchio programma (``.mdb``), letto così com'è; ``dati``: la cartella del
    programma (``None``: ``~/.local/share/numerario``), da cui vengono i parametri, come con
    ``numerario-cli --dati``. L'archivio viene solo letto. Se non si apre, solleva ``numerario.Errore``
    con il messaggio del programma; se è danneggiato (il file non supera la verifica del database, o una
    riga non può essere un'estrazione), lo legge così com'è e lo dice con un avviso (``warnings``).

    ``len(a)`` è il numero di estrazioni; ``a.numeri`` e ``a.date`` le mostrano come array di numpy.

    Ogni statistica di ``numerario-cli`` è un metodo. Le sue opzioni sono parole chiave
    (``--solo-numeri`` diventa ``solo_numeri``), con i valori scritti come nella riga di comando
    (``numeri="5,53"``, ``fine="21/08/2026"``) o come valori di Python (``numeri=[5, 53]``,
    ``fine=datetime.date(2026, 8, 21)``); un'opzione senza valore vale ``True``. Il metodo restituisce
    un ``pandas.DataFrame`` con le colonne e i valori di ``--formato csv``; le cifre che la riga di
    comando stampa dopo la tabella (un totale, un riepilogo) sono in ``tabella.attrs["riepilogo"]``. Un
    comando o un valore sbagliati sollevano ``numerario.Errore`` con il messaggio della riga di
    comando, un valore di tipo sbagliato ``TypeError``. Il calcolo lascia libero l'interprete: altri
    thread lavorano nel frattempo::

        >>> a = numerario.Archivio("/home/io/Lotto.db")
        >>> a.ritardi(ruote="BA,NA").head()
        >>> a.ricerca(numeri=[5, 53], tutte=True).attrs["riepilogo"]
    """

    def __init__(self, percorso=None, dati=None):
        self._archivio = _numerario.Archivio(
            None if percorso is None else _os.fspath(percorso), None if dati is None else _os.fspath(dati)
        )
        if self._archivio.danni:
            _warnings.warn(self._archivio.danni, stacklevel=2)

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

    def verifica_metodo(self, regola, *, bersaglio=None, colpi=None, inizio=None, fine=None):
        """La prova all'indietro di un metodo scritto in Python, caso per caso, accanto a ciò che dà il caso.

        ``regola`` è una funzione chiamata una volta per ogni estrazione ``d`` da ``inizio`` a ``fine``, in
        ordine, con ``storia``: le estrazioni da 1 a ``d`` e nessun'altra, come ``a.numeri[:d]``
        (``storia[-1]`` è l'estrazione ``d``), in sola lettura. Restituisce l'ambata da giocare dopo
        ``d`` (un numero intero da 1 a 90) o ``None`` per nessuna. Così nessuna regola vede il futuro:
        ogni ambata è scelta solo con le estrazioni già uscite.

        Le ambate si giocano come con ``numerario-cli metodo``: ogni estrazione ``d`` da ``inizio`` a
        ``fine`` − ``colpi`` con un'ambata è un caso, vinto al primo colpo (1..``colpi``, predefiniti 9)
        in cui l'ambata esce su una ruota di ``bersaglio`` (predefinita ``"BA"``); 1 euro di estratto a
        colpo, diviso fra le ruote bersaglio, fino alla vincita. ``bersaglio``, ``colpi``, ``inizio`` e
        ``fine`` si scrivono come nei metodi delle statistiche.

        Restituisce due tabelle ``pandas.DataFrame``: i casi (``Caso``, ``Estrazione``, ``Data``,
        ``Ambata``, ``Esito``: il colpo della vincita, mancante se perso), uguali a quelli di
        ``a.metodo(...)`` per una regola che sceglie le stesse ambate, e il riepilogo in una riga
        (``Casi``, ``Vinti``, ``Percentuale``, ``Percentuale attesa`` dal solo caso, ``Ritardo
        massimo``, ``Ritardo attuale``, ``Spesa``, ``Vinto netto``, ``Saldo``, ``Previsione``: l'ambata
        scelta all'estrazione ``fine``). Una regola che solleva un errore o restituisce qualcosa che non
        è un numero da 1 a 90 né ``None`` ferma tutto con ``numerario.Errore``, che nomina l'estrazione.

        Esempio: il primo estratto di Bari più il secondo di Napoli, più 10, giocato su Bari e Napoli::

            >>> def regola(storia):
            ...     bari, napoli = int(storia[-1, 0, 0]), int(storia[-1, 5, 1])
            ...     return (bari + napoli + 10 - 1) % 90 + 1 if bari and napoli else None
            >>> casi, riepilogo = a.verifica_metodo(regola, bersaglio="BA,NA", colpi=9)
            >>> riepilogo[["Casi", "Percentuale", "Percentuale attesa", "Saldo", "Previsione"]]
        """
        import pandas as pd

        argomenti = _argomenti((), dict(bersaglio=bersaglio, colpi=colpi, inizio=inizio, fine=fine), set())
        casi = _tabella(self._archivio.verifica_metodo(regola, argomenti))
        return casi, pd.DataFrame([casi.attrs["riepilogo"]])


def _data(nome, valore):
    if isinstance(valore, _np.datetime64):
        valore = valore.astype("datetime64[D]").item()
    elif hasattr(valore, "to_pydatetime"):  # pandas.Timestamp
        valore = valore.to_pydatetime()
    if not isinstance(valore, _datetime.date):  # NaT
        raise Errore("%s: la data è vuota." % nome)
    return "%02d/%02d/%04d" % (valore.day, valore.month, valore.year)


def _testo(nome, valore):
    """Il valore di un'opzione come lo scrive la riga di comando."""
    if isinstance(valore, str):
        return valore
    if isinstance(valore, _os.PathLike):
        return _os.fspath(valore)
    if isinstance(valore, bool):
        raise TypeError("%s: serve un valore, non %r" % (nome, valore))
    if isinstance(valore, _numbers.Integral):
        return str(int(valore))
    if isinstance(valore, (_datetime.date, _np.datetime64)) or hasattr(valore, "to_pydatetime"):
        return _data(nome, valore)
    if isinstance(valore, (list, tuple, range, _np.ndarray)):
        return ",".join(_testo(nome, v) for v in valore)
    raise TypeError(
        "%s: un valore di tipo %s non è ammesso (un testo, un numero intero, una data o una lista)"
        % (nome, type(valore).__name__)
    )


def _argomenti(posizionali, opzioni, interruttori):
    """Le parole della riga di comando per i valori di Python."""
    argomenti = []
    for valore in posizionali:
        if isinstance(valore, (list, tuple, range, _np.ndarray)):
            argomenti.extend(_testo("argomento", v) for v in valore)
        else:
            argomenti.append(_testo("argomento", valore))
    for nome, valore in opzioni.items():
        opzione = "--" + nome.replace("_", "-")
        if opzione in interruttori:
            if not isinstance(valore, (bool, _np.bool_)):
                raise TypeError("%s: vale True o False, non %r" % (nome, valore))
            if valore:
                argomenti.append(opzione)
        elif valore is not None:
            argomenti += [opzione, _testo(nome, valore)]
    return argomenti


def _tabella(grezza):
    """Il DataFrame di una tabella: le colonne con i tipi di ``--formato csv``."""
    import pandas as pd

    colonne = {}
    for nome, tipo, valori, vuote in grezza["colonne"]:
        if tipo == "intero":
            colonne[nome] = _np.where(vuote, _np.nan, valori) if vuote.any() else valori
        elif tipo == "data":
            colonne[nome] = valori.view("datetime64[D]").astype("datetime64[ns]")
        elif tipo == "decimale":
            colonne[nome] = valori
        else:
            colonne[nome] = _np.array(valori, dtype=object)
    tabella = pd.DataFrame(colonne)
    tabella.attrs["riepilogo"] = {
        nome: pd.Timestamp(valore) if tipo == "data" else valore for nome, tipo, valore in grezza["riepilogo"]
    }
    return tabella


def _chiamata(nome, esempio):
    """L'esempio della riga di comando scritto come chiamata di Python."""
    parti, posizionali, i = esempio.split(), [], 0
    parole = []
    while i < len(parti):
        parte = parti[i]
        if not parte.startswith("--"):
            posizionali.append(parte if parte.isdigit() else repr(parte))
        elif i + 1 < len(parti) and not parti[i + 1].startswith("--"):
            valore = parti[i + 1]
            valore = valore if valore.isdigit() else repr(valore)
            parole.append("%s=%s" % (parte[2:].replace("-", "_"), valore))
            i += 1
        else:
            parole.append("%s=True" % parte[2:].replace("-", "_"))
        i += 1
    return "a.%s(%s)" % (nome, ", ".join(posizionali + parole))


def _metodo(nome, uso, descrizione, esempio):
    opzioni = _re.findall(r"--([a-z-]+)", uso)
    interruttori = {"--" + o for o in _re.findall(r"\[--([a-z-]+)\]", uso)}
    con_posizionali = bool(_re.match(r"\S+ (?!\[|--)", uso))

    def metodo(self, *posizionali, **opzioni_date):
        grezza = self._archivio.calcola(nome, _argomenti(posizionali, opzioni_date, interruttori))
        return _tabella(grezza)

    parametri = [_inspect.Parameter("self", _inspect.Parameter.POSITIONAL_OR_KEYWORD)]
    if con_posizionali:
        parametri.append(_inspect.Parameter("argomenti", _inspect.Parameter.VAR_POSITIONAL))
    parametri += [_inspect.Parameter(o.replace("-", "_"), _inspect.Parameter.KEYWORD_ONLY, default=None)
                  for o in opzioni]
    metodo.__signature__ = _inspect.Signature(parametri)
    metodo.__name__ = nome
    metodo.__qualname__ = "Archivio." + nome
    metodo.__doc__ = """%s.

Le opzioni, come parole chiave, e la tabella che restituisce sono quelle del comando (vedere
``help(numerario.Archivio)``)::

    numerario-cli %s

Esempio::

    >>> %s
""" % (descrizione[0].upper() + descrizione[1:], uso, _chiamata(nome, esempio))
    return metodo


for _nome, _uso, _descrizione, _esempio in _numerario.comandi():
    setattr(Archivio, _nome, _metodo(_nome, _uso, _descrizione, _esempio))
del _nome, _uso, _descrizione, _esempio
