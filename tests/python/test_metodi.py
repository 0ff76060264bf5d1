"""Rules written in Python, back-tested by Archivio.verifica_metodo on the real archive: the built-in rules
written again in Python give what metodo gives, a rule sees no draw after its own, and a rule that fails
stops everything with the draw named."""

import importlib.util
import pathlib

import numpy as np
import pandas as pd
import pytest

import numerario
from conftest import esegui, letta_dal_csv

# The rules of the example script, which the tests below hold to the command line.
_percorso = pathlib.Path(__file__).resolve().parents[2] / "src" / "python" / "examples" / "metodo_in_python.py"
_spec = importlib.util.spec_from_file_location("metodo_in_python", _percorso)
esempio = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(esempio)

# A rule in Python, the same rule as metodo's options, and where and how long both are played.
CASI = [
    (lambda: esempio.somma(0, 1, 5, 2, 10), "--tipo somma --da BA:1,NA:2 --costante 10",
     dict(bersaglio="BA,NA")),
    (lambda: esempio.ritardatario(0), "--tipo ritardatario --ruota BA",
     dict(bersaglio="BA", colpi=18, inizio=200, fine=7000)),
    # The Nazionale, missing from most of the archive: no ambata on those draws.
    (lambda: esempio.ritardatario(10), "--tipo ritardatario --ruota NZ", dict(bersaglio="TU", colpi=3)),
    (lambda: esempio.somma(10, 5, 1, 1), "--tipo somma --da NZ:5,CA:1", dict(bersaglio=["NZ"], colpi=36)),
]


def opzioni_cli(gioco):
    testo = {k: ",".join(v) if isinstance(v, list) else str(v) for k, v in gioco.items()}
    return [parola for k, v in testo.items() for parola in ("--" + k, v)]


def valore_tsv(testo):
    """A summary figure as the copy layout prints it, as the package gives it."""
    if testo == "-":
        return None
    return float(testo.replace(",", ".")) if "," in testo else int(testo)


@pytest.mark.parametrize("regola, metodo, gioco", CASI, ids=[c[1] for c in CASI])
def test_regole_in_python_come_il_comando_metodo(archivio, reale, cartella, regola, metodo, gioco):
    casi, riepilogo = archivio.verifica_metodo(regola(), **gioco)
    assert len(casi) > 0
    argomenti = ["metodo", *metodo.split(), *opzioni_cli(gioco)]
    csv = esegui(*argomenti, "--formato", "csv", dati=cartella / "dati", archivio=reale)
    pd.testing.assert_frame_equal(casi, letta_dal_csv(csv, casi))

    # The summary: one row, the figures the command prints after its table.
    tsv = esegui(*argomenti, dati=cartella / "dati", archivio=reale).splitlines()
    attesi = {nome: valore_tsv(v) for nome, v in (r.split("\t") for r in tsv[tsv.index("") + 1:])}
    assert list(riepilogo.columns) == list(attesi) and len(riepilogo) == 1
    assert riepilogo.iloc[0].to_dict() == attesi == casi.attrs["riepilogo"]


def test_la_regola_vede_solo_le_estrazioni_fino_alla_sua(archivio):
    """A rule that tries every way to read past its draw: the history ends at the draw, holds no later one
    behind it, and cannot be written."""
    visti = []

    def curiosa(storia):
        d = len(storia)
        visti.append(d)
        assert storia.shape == (d, 11, 5) and (storia == archivio.numeri[:d]).all()
        with pytest.raises(IndexError):
            storia[d]
        assert not isinstance(storia.base, np.ndarray) and not hasattr(storia.base, "numeri")
        assert not storia.flags.writeable
        with pytest.raises(ValueError):
            storia[-1, 0, 0] = 1
        with pytest.raises(ValueError):
            storia.setflags(write=True)
        return None

    casi, riepilogo = archivio.verifica_metodo(curiosa, inizio=7300, fine=7370)
    assert visti == list(range(7300, 7371))
    assert len(casi) == 0 and riepilogo["Casi"][0] == 0 and riepilogo["Previsione"][0] is None


def test_una_regola_sbagliata_ferma_tutto_e_nomina_l_estrazione(archivio):
    def fallisce(storia):
        if len(storia) == 7365:
            return 1 // 0
        return 5

    with pytest.raises(numerario.Errore) as e:
        archivio.verifica_metodo(fallisce, inizio=7360)
    assert str(e.value) == ("Estrazione 7365 del 13/08/2026: la regola ha sollevato ZeroDivisionError: "
                            "integer division or modulo by zero")
    assert isinstance(e.value.__cause__, ZeroDivisionError)

    for restituito, messaggio in [(91, "ha restituito 91, che non è un numero da 1 a 90."),
                                  (np.int64(0), "ha restituito 0, che non è un numero da 1 a 90."),
                                  (-3, "ha restituito -3, che non è un numero da 1 a 90."),
                                  (10**40, "che non è un numero da 1 a 90."),
                                  ("5", "ha restituito '5', che non è un numero intero"),
                                  (5.0, "ha restituito 5.0, che non è un numero intero"),
                                  (True, "ha restituito True, che non è un numero intero"),
                                  ([5], "ha restituito [5], che non è un numero intero")]:
        with pytest.raises(numerario.Errore, match="^Estrazione 7360 del 04/08/2026: ") as e:
            archivio.verifica_metodo(lambda storia: restituito, inizio=7360)
        assert messaggio in str(e.value)
    assert archivio.verifica_metodo(lambda storia: np.uint8(5), inizio=7360)[1]["Previsione"][0] == 5

    # Wrong choices, as the command line words them; an interruption passes as it is.
    for scelte, messaggio in [(dict(bersaglio="XX"), "ruota sconosciuta: \"XX\""),
                              (dict(bersaglio=""), "Scegliere almeno una ruota"),
                              (dict(colpi=37), "colpi: \"37\" non è un numero fra 1 e 36"),
                              (dict(inizio=7000, fine=6000), "viene dopo quella finale")]:
        with pytest.raises(numerario.Errore, match=messaggio):
            archivio.verifica_metodo(lambda storia: 5, **scelte)
    with pytest.raises(TypeError, match="la regola deve essere una funzione"):
        archivio.verifica_metodo(5)

    def interrotta(storia):
        raise KeyboardInterrupt

    with pytest.raises(KeyboardInterrupt):
        archivio.verifica_metodo(interrotta, inizio=7360)
