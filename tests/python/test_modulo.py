"""The Python package against the command line on the real archive: every method's table is the csv of the
same command, typed, with missing values as <NA>; the arrays are the draws of the archive; wrong calls
raise TypeError or ValueError; the archive travels by pickle; the work lets other threads run."""

import ast
import copy
import csv
import datetime
import inspect
import io
import json
import pathlib
import pickle
import re
import threading

import numpy as np
import pandas as pd
import pytest

import numerario
from conftest import esegui, letta_dal_csv

# One case per command or way of using it: the method's arguments and the same options as typed.
CASI = [
    ("estrazione", ("2016-09-27",), {}, "2016-09-27"),
    ("ricerca", (), dict(numeri=[5, 53], ruote="BA,NA"), "--numeri 5,53 --ruote BA,NA"),
    ("ricerca", (), dict(numeri="53", ruote=["TU"], inizio=3000, tutte=True),
     "--numeri 53 --ruote TU --inizio 3000 --tutte"),
    ("ritardi", (), dict(ruote="BA,NZ", fine=7000, solo_numeri=[5, 53, 90], crescente=True),
     "--ruote BA,NZ --fine 7000 --solo-numeri 5,53,90 --crescente"),
    ("presenze", (), dict(inizio=7000, fine=datetime.date(2026, 8, 21), ruote="TU"),
     "--inizio 7000 --fine 21/08/2026 --ruote TU"),
    ("tabellone", (), dict(fine=4006), "--fine 4006"),
    ("trova", (), dict(estrazione=np.int64(40)), "--estrazione 40"),
    ("quadrature", (5, 53, 12, 88), {}, "5 53 12 88"),
    ("ambetti", ([5, 53, 12],), dict(ordinati=True), "5 53 12 --ordinati"),
    ("classifica", (), dict(sorte=2, ruote="TU", fine=7000, primi=100),
     "--sorte 2 --ruote TU --fine 7000 --primi 100"),
    ("classifica", (), dict(sorte=3, ruote="BA,NA", unite=True, primi=50),
     "--sorte 3 --ruote BA,NA --unite --primi 50"),
    ("classifica", (), dict(inizio=7000, ordine="frequenza", uscite=True, ruote="NA", primi=100),
     "--inizio 7000 --ordine frequenza --uscite --ruote NA"),
    ("spia", (), dict(numeri=[5], ruota="BA", bersaglio=["BA", "NA"], colpi=9, primi=20),
     "--numeri 5 --ruota BA --bersaglio BA,NA --colpi 9 --primi 20"),
    ("spia", (), dict(numeri="5,53", ruota="NA", posizione=1, inizio=7000, primi=90),
     "--numeri 5,53 --ruota NA --posizione 1 --inizio 7000"),
    ("gruppi", (), dict(tipo="decine", ruote="TU", minimo=2, inizio=7000),
     "--tipo decine --ruote TU --minimo 2 --inizio 7000"),
    ("gruppi", (), dict(tipo="terzine", ruote="BA,NZ", minimo=3), "--tipo terzine --ruote BA,NZ --minimo 3"),
    ("distanze", (5, 34, 78), {}, "5 34 78"),
    ("ciclometria", (), dict(estrazione=datetime.date(2026, 6, 19), ruote="MI,NA"),
     "--estrazione 19/06/2026 --ruote MI,NA"),
    ("isotopi", (), dict(inizio=7000, ruote=["BA", "CA", "NZ"]), "--inizio 7000 --ruote BA,CA,NZ"),
    ("isotopi", (), dict(ruote="TU", coppie=True), "--ruote TU --coppie"),
    ("verifica", ("GIOCATE",), dict(inizio=datetime.date(2024, 11, 12), colpi=100),
     "GIOCATE --inizio 12/11/2024 --colpi 100"),
    ("sistema", (), dict(numeri=range(1, 11), colonna=5, garanzia="3/5"),
     "--numeri 1,2,3,4,5,6,7,8,9,10 --colonna 5 --garanzia 3/5"),
    ("metodo", (), dict(tipo="somma", da="BA:1,NA:2", costante=10, bersaglio="BA,NA"),
     "--tipo somma --da BA:1,NA:2 --costante 10 --bersaglio BA,NA"),
    ("metodo", (), dict(tipo="ritardatario", ruota="NZ", bersaglio="TU", colpi=3, fine=7000),
     "--tipo ritardatario --ruota NZ --bersaglio TU --colpi 3 --fine 7000"),
    ("diecielotto", (), dict(inizio=7000, fine=7100), "--inizio 7000 --fine 7100"),
    ("diecielotto", (), dict(ritardi=True, inizio=datetime.date(2021, 7, 8)), "--ritardi --inizio 08/07/2021"),
]


def test_ogni_comando_ha_un_metodo_con_la_firma_delle_sue_opzioni():
    """Each command is a method written in the class (so that an IDE sees it), whose keywords are the
    command's options, and whose docstring lists its columns."""
    comandi = {c[0]: c[4] for c in numerario._numerario.comandi()}
    assert {c[0] for c in CASI} == set(comandi)
    for nome, parametri in comandi.items():
        assert nome in vars(numerario.Archivio)
        metodo = getattr(numerario.Archivio, nome)
        firma = inspect.signature(metodo).parameters
        opzioni = {p[0][2:].replace("-", "_") for p in parametri if p[0].startswith("--")}
        parole = {n for n, p in firma.items() if p.kind == inspect.Parameter.KEYWORD_ONLY}
        assert parole == opzioni, nome
        assert "Returns\n" in metodo.__doc__ and "Examples\n" in metodo.__doc__, nome
    assert ">>> import numerario" in numerario.__doc__


def test_stub_e_py_typed_con_le_stesse_firme(cartella):
    pacchetto = pathlib.Path(numerario.__file__).parent
    assert (pacchetto / "py.typed").exists()
    stub = ast.parse((pacchetto / "__init__.pyi").read_text(encoding="utf-8"))
    classe = next(n for n in stub.body if isinstance(n, ast.ClassDef) and n.name == "Archivio")
    scritte = set()
    for funzione in (n for n in classe.body if isinstance(n, ast.FunctionDef)):
        if funzione.name.startswith("_") or isinstance(vars(numerario.Archivio)[funzione.name], property):
            continue
        scritte.add(funzione.name)
        reale = inspect.signature(getattr(numerario.Archivio, funzione.name)).parameters
        argomenti = funzione.args
        nomi = [a.arg for a in argomenti.posonlyargs + argomenti.args + argomenti.kwonlyargs]
        nomi += [argomenti.vararg.arg] if argomenti.vararg else []
        assert sorted(nomi) == sorted(reale), funzione.name
    pubblici = {n for n, v in vars(numerario.Archivio).items()
                if not n.startswith("_") and callable(v) and not isinstance(v, property)}
    assert scritte == pubblici
    assert numerario.__version__ == esegui("--version", dati=cartella).split()[-1]


def confronta_con_la_riga_di_comando(tabella, cli):
    """The table equals the csv cell by cell, with the dtypes the package documents, and the json holds
    the same records with the same names (missing values null)."""
    testo_csv = cli("csv")
    pd.testing.assert_frame_equal(tabella, letta_dal_csv(testo_csv, tabella))
    righe_csv = list(csv.reader(io.StringIO(testo_csv)))
    oggetti = json.loads(cli("json"))
    if isinstance(oggetti, dict):
        oggetti = oggetti["casi"]
    assert [list(o) for o in oggetti] == [righe_csv[0]] * len(oggetti)
    testo = lambda v, cella: cella if isinstance(v, float) and float(cella) == v else str(v).lower()
    assert [["" if v is None else testo(v, c) for v, c in zip(o.values(), r)]
            for o, r in zip(oggetti, righe_csv[1:])] == [[c.lower() for c in r] for r in righe_csv[1:]]


@pytest.mark.parametrize("comando, posizionali, parole, opzioni", CASI, ids=[c[3] for c in CASI])
def test_metodo_uguale_al_csv_della_riga_di_comando(archivio, reale, cartella, giocate, comando, posizionali,
                                                   parole, opzioni):
    # GIOCATE stands for the bets file: a path, as Python and the shell write it.
    posizionali = tuple(giocate if p == "GIOCATE" else p for p in posizionali)
    opzioni = opzioni.replace("GIOCATE", str(giocate))
    risultato = getattr(archivio, comando)(*posizionali, **parole)
    cli = lambda formato, *altro: esegui(comando, *opzioni.split(), "--formato", formato, *altro,
                                         dati=cartella / "dati", archivio=reale)
    tabella = risultato.casi if isinstance(risultato, numerario.Risultato) else risultato
    assert len(tabella) > 0
    confronta_con_la_riga_di_comando(tabella, cli)
    if isinstance(risultato, numerario.Risultato):
        riepilogo = risultato.riepilogo
        pd.testing.assert_frame_equal(riepilogo, letta_dal_csv(cli("csv", "--riepilogo"), riepilogo))
        assert len(riepilogo) == 1 and all(str(t)[0] in "IFd" for t in riepilogo.dtypes), riepilogo.dtypes
        for nome in riepilogo.columns:
            valore = riepilogo[nome].iloc[0]
            attributo = getattr(risultato, nome)
            if hasattr(valore, "date"):
                valore = valore.date()
            assert attributo is None if pd.isna(valore) else attributo == valore


# Columns whose cells are numbers of the draws (1..90): never 0, missing where there is none.
NUMERI = re.compile(r"^(n[1-9]|numero|ambata|[a-z]{2}_[1-5])$")


@pytest.mark.parametrize("fine", [251, 3000, None], ids=["251", "3000", "ultima"])
@pytest.mark.parametrize("comando, parole", [
    ("ritardi", dict(ruote="TU")), ("tabellone", {}), ("trova", {}), ("estrazione", {}),
    ("ricerca", dict(numeri=53, ruote="TU", tutte=True)), ("classifica", dict(ruote="NZ,CA", primi=None)),
    ("gruppi", dict(tipo="figure", ruote="TU")),
    ("metodo", dict(tipo="ritardatario", ruota="NZ", bersaglio="NZ", colpi=1)),
], ids=lambda v: v if isinstance(v, str) else "")
def test_nessun_numero_zero_mancanti_na_tipi_documentati(archivio, comando, parole, fine):
    if fine is not None:
        chiave = {"trova": "estrazione", "estrazione": "data"}.get(comando, "fine")
        parole = dict(parole, **{chiave: fine})
    risultato = getattr(archivio, comando)(**parole)
    tabella = risultato.casi if isinstance(risultato, numerario.Risultato) else risultato
    documento = getattr(numerario.Archivio, comando).__doc__
    for nome in tabella.columns:
        tipo = tabella[nome].dtype
        assert tipo not in (np.float64, np.int64, np.uint8), (nome, tipo)
        famiglia = re.sub(r"^(n)\d$|^[a-z]{2}_\d$|^(ritardo_|rarita_)[a-z]{2}$", r"\1\2", nome)
        assert "``" + famiglia in documento and str(tipo) in documento, (nome, tipo)
        if NUMERI.match(nome):
            numeri = tabella[nome].dropna()
            assert ((numeri >= 1) & (numeri <= 90)).all(), nome
    if comando == "ritardi" and fine in (251, 3000):
        assert tabella.loc[tabella.ruota == "NZ", "ritardo"].isna().all()
        assert tabella.loc[tabella.ruota == "BA", "ritardo"].notna().sum() >= 85
    if comando == "tabellone" and fine == 3000:
        assert tabella.filter(like="nz_").isna().all().all()
    if comando == "ricerca" and fine == 3000:
        assert tabella.set_index("ruota").loc["NZ", ["ritardo", "ritardo_max"]].isna().all()
    if comando == "classifica" and fine == 251:
        nz = tabella[tabella.ruota == "NZ"]
        assert nz.ritardo.isna().all() and nz.mai_uscito.all()
        assert tabella.loc[tabella.ruota == "CA", "mai_uscito"].any()


def test_estrazioni_tabella_lunga(archivio):
    e = archivio.estrazioni()
    assert list(e.columns) == ["data", "estrazione", "ruota", "posizione", "numero"]
    assert [str(t) for t in e.dtypes] == ["datetime64[ns]", "Int16", "category", "Int8", "Int8"]
    prima = e[e.estrazione == 1]
    assert len(prima) == 40 and not {"CA", "GE", "NZ"} & set(prima.ruota)
    assert prima[prima.ruota == "BA"].numero.tolist() == [58, 22, 47, 49, 69]
    assert len(e) == (archivio.numeri > 0).sum()


def test_pickle_e_copia_riaprono_lo_stesso_archivio(archivio):
    for altro in (pickle.loads(pickle.dumps(archivio)), copy.copy(archivio), copy.deepcopy(archivio)):
        assert altro is not archivio and altro.percorso == archivio.percorso and len(altro) == len(archivio)
        pd.testing.assert_frame_equal(altro.ritardi(), archivio.ritardi())


def test_numeri_e_date_sono_l_archivio_senza_copie(archivio, reale):
    from conftest import DATI_RIFERIMENTO

    numeri, date = archivio.numeri, archivio.date
    assert numeri.dtype == np.uint8 and numeri.shape == (len(archivio), 11, 5) == (7370, 11, 5)
    assert date.dtype == np.dtype("datetime64[D]") and date.shape == (7370,)
    # Views on the archive held by the package: no copy at each access, and nothing can write them.
    assert np.shares_memory(numeri, archivio.numeri) and numeri.base is not None
    assert not numeri.flags.writeable and not date.flags.writeable
    with pytest.raises(ValueError):
        numeri[0, 0, 0] = 1

    # The same draws, counted again from the official history.
    codici = {c: w for w, c in enumerate(["BA", "CA", "FI", "GE", "MI", "NA", "PA", "RM", "TO", "VE", "RN"])}
    attesi, giorni = np.zeros_like(numeri), []
    for riga in open(DATI_RIFERIMENTO / "storico.txt", encoding="ascii"):
        data, ruota, *cinque = riga.split()
        giorno = np.datetime64(data.replace("/", "-"))
        if not giorni or giorni[-1] != giorno:
            giorni.append(giorno)
        attesi[len(giorni) - 1, codici[ruota]] = [int(n) for n in cinque]
    assert (numeri == attesi).all()
    assert (date == np.array(giorni)).all()
    assert archivio.ruote == ("BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE", "NZ")
    assert numerario.RUOTE[10] == ("NZ", "Nazionale")


@pytest.mark.parametrize("scritte, canoniche, avviso", [
    (dict(ruote="RM,RN"), dict(ruote="RO,NZ"), ""),
    (dict(ruote="roma,Nazionale", fine="2016-09-27"), dict(ruote="RO,NZ", fine="27/09/2016"), ""),
    (dict(ruote="ba,rn", fine=datetime.date(2016, 9, 26)), dict(ruote="BA,NZ", fine="24/09/2016"),
     "fine: 24/09/2016, estrazione 5.674\n"),
])
def test_ruote_e_date_come_le_scrivono_lo_storico_e_la_stampa(archivio, capfd, scritte, canoniche, avviso):
    """The wheels of the official history (RM, RN), names in any case, ISO dates and a day without a draw,
    which stands for the last draw before it and is named on standard error."""
    pd.testing.assert_frame_equal(archivio.ritardi(**scritte), archivio.ritardi(**canoniche))
    assert capfd.readouterr().err == avviso


def test_estrazione_con_le_ruote_non_estratte_mancanti(archivio):
    prima = archivio.estrazione(datetime.date(1939, 1, 7))
    assert list(prima["ruota"]) == [s for s, _ in numerario.RUOTE]
    assert prima.loc[0, ["n1", "n2", "n3", "n4", "n5"]].tolist() == [58, 22, 47, 49, 69]
    assert prima.loc[prima["ruota"] == "NZ", "n1"].isna().all()
    ultima = archivio.estrazione()
    assert (ultima["estrazione"] == len(archivio)).all() and ultima["data"][0] == pd.Timestamp(2026, 8, 21)


@pytest.mark.parametrize("chiamata, errore, messaggio", [
    # Values the command refuses: numerario.Errore, a ValueError, with the command line's words.
    (lambda a: a.ricerca(numeri="5,5"), numerario.Errore, "il numero 5 è ripetuto."),
    (lambda a: a.ricerca(numeri=5, fine="31/02/2026"), ValueError, "non è una data valida"),
    (lambda a: a.ricerca(numeri=range(1, 91), ruote="TU"), ValueError, "più di 10000"),
    (lambda a: a.classifica(sorte=4), ValueError, "usare 2 (ambi) o 3 (terni)"),
    (lambda a: a.classifica(primi=0), ValueError, "maggiore di zero"),
    (lambda a: a.ambetti(*range(1, 12)), ValueError, "da 1 a 10 numeri"),
    (lambda a: a.trova(estrazione=10**30), ValueError, "non è un numero fra 1 e 7370"),
    (lambda a: a.ritardi(ruote="XX"), ValueError, "ruota sconosciuta"),
    (lambda a: a.ritardi(fine=np.datetime64("NaT")), ValueError, "la data è vuota"),
    (lambda a: a.verifica("giocate.txt\0z"), ValueError, "contiene il carattere NUL"),
    (lambda a: numerario.Archivio(a.percorso + "\0x"), ValueError, "contiene il carattere NUL"),
    (lambda a: numerario.Archivio(""), ValueError, "il percorso è vuoto"),
    # Calls Python itself refuses, or values of a type the option cannot take: TypeError.
    (lambda a: a.ritardi("BA"), TypeError, "positional"),
    (lambda a: a.ritardi(inizio=7000), TypeError, "inizio"),
    (lambda a: a.ricerca(numeri=5, colore="rosso"), TypeError, "colore"),
    (lambda a: a.ricerca(), TypeError, "numeri"),
    (lambda a: a.quadrature(1, 2, 3), TypeError, "'d'"),
    (lambda a: a.ricerca(numeri=5.5), TypeError, "float"),
    (lambda a: a.ricerca(numeri=[5, None]), TypeError, "NoneType"),
    (lambda a: a.ricerca(numeri=5, tutte="sì"), TypeError, "True o False"),
    (lambda a: a.classifica(sorte=True), TypeError, "bool"),
    (lambda a: a.ritardi(fine=3.0), TypeError, "float"),
    (lambda a: a.ritardi(ruote=5), TypeError, "int"),
    (lambda a: a.quadrature({}, 1, 2, 3), TypeError, "dict"),
    (lambda a: numerario.Archivio(123), TypeError, "int"),
])
def test_chiamate_sbagliate(archivio, chiamata, errore, messaggio):
    with pytest.raises(errore) as e:
        chiamata(archivio)
    assert messaggio in str(e.value)
    assert issubclass(numerario.Errore, ValueError)


def test_archivio_che_non_si_apre(cartella):
    with pytest.raises(numerario.Errore, match="non esiste"):
        numerario.Archivio(cartella / "manca.db", dati=cartella / "dati")
    testo = cartella / "testo.db"
    testo.write_text("non un archivio")
    with pytest.raises(numerario.Errore, match="non è un archivio"):
        numerario.Archivio(testo, dati=cartella / "dati")
    with pytest.raises(numerario.Errore, match="Non è ancora stato scelto nessun archivio"):
        numerario.Archivio(dati=cartella / "vuota")


def test_archivio_access_letto_dal_programma_lettore(cartella):
    """An archive of the old Access program opens as it is, through the reader program found from the
    package: the same draws as the archive made from it; a file that only looks like one is refused by the
    reader itself, not for want of it."""
    from conftest import DATI_RIFERIMENTO

    vecchio = DATI_RIFERIMENTO / "ArchivioLotto2000.mdb"
    if not vecchio.exists():
        pytest.skip("dati di riferimento assenti: %s" % vecchio)
    dati = cartella / "dati"
    esegui("crea", str(cartella / "da_access.db"), "--da", str(vecchio), dati=dati)
    a = numerario.Archivio(vecchio, dati=dati)
    copia = numerario.Archivio(cartella / "da_access.db", dati=dati)
    assert len(a) == 255 and (a.numeri == copia.numeri).all() and (a.date == copia.date).all()
    pd.testing.assert_frame_equal(a.ritardi(ruote="TU"), copia.ritardi(ruote="TU"))

    finto = cartella / "finto.mdb"
    finto.write_bytes(b"\0\1\0\0Standard Jet DB\0\0\0spazzatura")
    with pytest.raises(numerario.Errore, match="non è un archivio Access leggibile"):
        numerario.Archivio(finto, dati=dati)


def test_il_calcolo_lascia_girare_gli_altri_thread(archivio):
    """While a thread computes rankings, this one runs Python code: it sees the computation under way,
    which it could not if the computation kept the interpreter's lock."""
    visto = []

    def calcola():
        for _ in range(5):
            archivio.classifica(sorte=3, ruote="TU")

    lavoro = threading.Thread(target=calcola)
    lavoro.start()
    while lavoro.is_alive() and not visto:
        if archivio._archivio._in_calcolo:
            visto.append(True)
    lavoro.join()
    assert visto == [True]


def test_archivio_danneggiato_letto_con_un_avviso(cartella):
    import sqlite3

    dati = cartella / "dati"
    file = cartella / "danneggiato.db"
    storico = cartella / "due.txt"
    storico.write_text("1950/01/01\tBA\t1\t2\t3\t4\t5\r\n1950/01/02\tBA\t6\t7\t8\t9\t10\r\n")
    esegui("crea", str(file), "--da", str(storico), dati=dati)
    with sqlite3.connect(file) as db:
        db.execute("""UPDATE EstrazioniLotto SET "Ba" = '91-02-03-04-05' WHERE "DataEstrazione" = '1950-01-01'""")
    with pytest.warns(UserWarning, match="è danneggiato .*il numero 91 della ruota Bari"):
        a = numerario.Archivio(file, dati=dati)
    assert len(a) == 2


def test_verifica_tiene_le_prime_centomila_vincite_e_conta_tutto(cartella):
    """A check that wins 110,000 times: the table holds the first 100,000 and says so; the summary counts
    them all and the sums are exact."""
    dati = cartella / "dati"
    storico = cartella / "sempre_uguale.txt"
    giorni = [datetime.date(1950, 1, 1) + datetime.timedelta(days=i) for i in range(2000)]
    storico.write_text("".join("%s\t%s\t1\t2\t3\t4\t5\r\n" % (g.strftime("%Y/%m/%d"), r)
                               for g in giorni for r, _ in numerario.RUOTE))
    esegui("crea", str(cartella / "sempre_uguale.db"), "--da", str(storico), dati=dati)
    giocate = cartella / "cinquina.txt"
    giocate.write_text("Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina\n"
                       "1-2-3-4-5\tTU,NZ\t1\t1\t1\t1\t1\n")
    a = numerario.Archivio(cartella / "sempre_uguale.db", dati=dati)
    with pytest.warns(UserWarning, match="vince 110000 volte .* le prime 100000"):
        r = a.verifica(giocate, inizio=1, colpi=2000)
    assert len(r.casi) == 100000 and r.vincite == 2000 * 11 * 5
    assert r.spesa == 2000 * 5
    # Eleven wheels and five sorti a draw: the table stops inside draw 1,819.
    assert r.casi["estrazione"].iloc[-1] == 100000 // 55 + 1
    assert r.riepilogo["vincite"].dtype == "Int64"
