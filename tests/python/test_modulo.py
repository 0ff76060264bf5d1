"""The Python package against the command line on the real archive: every method's DataFrame is the csv
of the same command, the arrays are the draws of the archive, wrong input raises, the work lets other
threads run."""

import csv
import datetime
import io
import json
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
    ("trova", (), dict(posizione=np.int64(40)), "--posizione 40"),
    ("quadrature", (5, 53, 12, 88), {}, "5 53 12 88"),
    ("ambetti", ([5, 53, 12],), dict(ordinati=True), "5 53 12 --ordinati"),
    ("classifica", (), dict(sorte=2, ruote="TU", fine=7000, primi=100),
     "--sorte 2 --ruote TU --fine 7000 --primi 100"),
    ("classifica", (), dict(sorte=3, ruote="BA,NA", unite=True, primi=50),
     "--sorte 3 --ruote BA,NA --unite --primi 50"),
    ("classifica", (), dict(inizio=7000, ordine="frequenza", uscite=True, ruote="NA"),
     "--inizio 7000 --ordine frequenza --uscite --ruote NA"),
    ("spia", (), dict(numeri=[5], ruota="BA", bersaglio=["BA", "NA"], colpi=9, primi=20),
     "--numeri 5 --ruota BA --bersaglio BA,NA --colpi 9 --primi 20"),
    ("spia", (), dict(numeri="5,53", ruota="NA", posizione=1, inizio=7000),
     "--numeri 5,53 --ruota NA --posizione 1 --inizio 7000"),
    ("gruppi", (), dict(tipo="decine", ruote="TU", minimo=2, inizio=7000),
     "--tipo decine --ruote TU --minimo 2 --inizio 7000"),
    ("verifica", ("GIOCATE",), dict(inizio=datetime.date(2024, 11, 12), colpi=100),
     "GIOCATE --inizio 12/11/2024 --colpi 100"),
    ("sistema", (), dict(numeri=range(1, 11), colonna=5, garanzia="3/5"),
     "--numeri 1,2,3,4,5,6,7,8,9,10 --colonna 5 --garanzia 3/5"),
    ("metodo", (), dict(tipo="somma", da="BA:1,NA:2", costante=10, bersaglio="BA,NA"),
     "--tipo somma --da BA:1,NA:2 --costante 10 --bersaglio BA,NA"),
    ("metodo", (), dict(tipo="ritardatario", ruota="NZ", bersaglio="TU", colpi=3, fine=7000),
     "--tipo ritardatario --ruota NZ --bersaglio TU --colpi 3 --fine 7000"),
]


def test_ogni_comando_ha_un_metodo_e_un_caso():
    comandi = [c[0] for c in numerario._numerario.comandi()]
    assert {c[0] for c in CASI} == set(comandi)
    for nome in comandi:
        metodo = getattr(numerario.Archivio, nome)
        assert "Esempio::" in metodo.__doc__ and ">>> a.%s(" % nome in metodo.__doc__
    assert ">>> import numerario" in numerario.__doc__ and ">>> " in numerario.Archivio.__doc__


@pytest.mark.parametrize("comando, posizionali, parole, opzioni", CASI, ids=[c[3] for c in CASI])
def test_metodo_uguale_al_csv_della_riga_di_comando(archivio, reale, cartella, giocate, comando, posizionali,
                                                   parole, opzioni):
    # GIOCATE stands for the bets file: a path, as Python and the shell write it.
    posizionali = tuple(giocate if p == "GIOCATE" else p for p in posizionali)
    opzioni = opzioni.replace("GIOCATE", str(giocate))
    tabella = getattr(archivio, comando)(*posizionali, **parole)
    cli = lambda formato: esegui(comando, *opzioni.split(), "--formato", formato, dati=cartella / "dati",
                                 archivio=reale)
    testo_csv = cli("csv")
    assert len(tabella) > 0
    pd.testing.assert_frame_equal(tabella, letta_dal_csv(testo_csv, tabella))

    # json: the same records, with the same names, empty cells null.
    righe_csv = list(csv.reader(io.StringIO(testo_csv)))
    oggetti = json.loads(cli("json"))
    assert [list(o) for o in oggetti] == [righe_csv[0]] * len(oggetti)
    testo = lambda v, cella: cella if isinstance(v, float) and float(cella) == v else str(v)  # 10.3 is 10.30
    assert [["" if v is None else testo(v, c) for v, c in zip(o.values(), r)]
            for o, r in zip(oggetti, righe_csv[1:])] == righe_csv[1:]


def test_riepilogo_come_le_righe_dopo_la_tabella(archivio, reale, cartella):
    tabella = archivio.ricerca(numeri=[5, 53], ruote="BA,NA")
    tsv = esegui("ricerca", "--numeri", "5,53", "--ruote", "BA,NA", dati=cartella / "dati", archivio=reale)
    ultime = dict(riga.split("\t") for riga in tsv.splitlines()[-3:])
    assert tabella.attrs["riepilogo"] == {nome: int(valore) for nome, valore in ultime.items()}
    assert archivio.quadrature(1, 2, 3, 4).attrs["riepilogo"] == {"Totale": 10}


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
    assert list(prima["Ruota"]) == [s for s, _ in numerario.RUOTE]
    assert prima.loc[0, ["N1", "N2", "N3", "N4", "N5"]].tolist() == [58, 22, 47, 49, 69]
    assert prima.loc[prima["Ruota"] == "NZ", "N1"].isna().all()
    ultima = archivio.estrazione()
    assert (ultima["Estrazione"] == len(archivio)).all() and ultima["Data"][0] == pd.Timestamp(2026, 8, 21)


@pytest.mark.parametrize("chiamata, errore, messaggio", [
    (lambda a: a.ricerca(numeri="5,5"), numerario.Errore, "il numero 5 è ripetuto."),
    (lambda a: a.ricerca(numeri=5, fine="31/02/2026"), numerario.Errore, "non è una data valida"),
    (lambda a: a.ricerca(numeri=5, colore="rosso"), numerario.Errore, "opzione sconosciuta: --colore."),
    (lambda a: a.ricerca(), numerario.Errore, "manca l'opzione --numeri"),
    (lambda a: a.ricerca(numeri=range(1, 91), ruote="TU"), numerario.Errore, "più di 10000"),
    (lambda a: a.classifica(sorte=4), numerario.Errore, "usare 2 (ambi) o 3 (terni)"),
    (lambda a: a.classifica(primi=0), numerario.Errore, "maggiore di zero"),
    (lambda a: a.quadrature(1, 2, 3), numerario.Errore, "quadrature A B C D"),
    (lambda a: a.ambetti(*range(1, 12)), numerario.Errore, "da 1 a 10 numeri"),
    (lambda a: a.trova(posizione=10**30), numerario.Errore, "non è un numero fra 1 e 7370"),
    (lambda a: a.ritardi(ruote="XX\0"), numerario.Errore, "ruota sconosciuta"),
    (lambda a: a.ricerca(numeri=5.5), TypeError, "float"),
    (lambda a: a.ricerca(numeri=[5, None]), TypeError, "NoneType"),
    (lambda a: a.ricerca(numeri=5, tutte="sì"), TypeError, "True o False"),
    (lambda a: a.classifica(sorte=True), TypeError, "serve un valore"),
    (lambda a: a.quadrature({}), TypeError, "dict"),
    (lambda a: numerario.Archivio(123), TypeError, ""),
])
def test_errori_con_il_messaggio_della_riga_di_comando(archivio, chiamata, errore, messaggio):
    with pytest.raises(errore) as e:
        chiamata(archivio)
    assert messaggio in str(e.value)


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


def test_verifica_tiene_le_prime_centomila_vincite_e_conta_tutto(cartella):
    """A check that wins 110,000 times: the table holds the first 100,000, the summary counts them all."""
    dati = cartella / "dati"
    storico = cartella / "sempre_uguale.txt"
    giorni = [datetime.date(1950, 1, 1) + datetime.timedelta(days=i) for i in range(2000)]
    storico.write_text("".join("%s\t%s\t1\t2\t3\t4\t5\r\n" % (g.strftime("%Y/%m/%d"), r)
                               for g in giorni for r in [s for s, _ in numerario.RUOTE]))
    esegui("crea", str(cartella / "sempre_uguale.db"), "--da", str(storico), dati=dati)
    giocate = cartella / "cinquina.txt"
    giocate.write_text("Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina\n"
                       "1-2-3-4-5\tTU,NZ\t1\t1\t1\t1\t1\n")
    a = numerario.Archivio(cartella / "sempre_uguale.db", dati=dati)
    vincite = a.verifica(giocate, inizio=1, colpi=2000)
    riepilogo = vincite.attrs["riepilogo"]
    assert len(vincite) == 100000 and riepilogo["Vincite"] == 2000 * 11 * 5
    assert riepilogo["Spesa"] == 2000 * 5
    assert vincite["Estrazione"].iloc[-1] == 100000 // 55 + 1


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
