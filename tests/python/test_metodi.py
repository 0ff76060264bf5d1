"""Rules written in Python, back-tested by Archivio.verifica_metodo on the real archive: the built-in rules
written again in Python give what metodo gives, a rule sees no draw after its own, and a rule that fails
stops everything with the draw named."""

import ctypes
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


@pytest.mark.parametrize("regola, metodo, gioco", CASI, ids=[c[1] for c in CASI])
def test_regole_in_python_come_il_comando_metodo(archivio, reale, cartella, regola, metodo, gioco):
    risultato = archivio.verifica_metodo(regola(), **gioco)
    assert len(risultato.casi) > 0
    argomenti = ["metodo", *metodo.split(), *opzioni_cli(gioco), "--formato", "csv"]
    csv = esegui(*argomenti, dati=cartella / "dati", archivio=reale)
    pd.testing.assert_frame_equal(risultato.casi, letta_dal_csv(csv, risultato.casi))
    riepilogo = esegui(*argomenti, "--riepilogo", dati=cartella / "dati", archivio=reale)
    pd.testing.assert_frame_equal(risultato.riepilogo, letta_dal_csv(riepilogo, risultato.riepilogo))


# Rules that try to read the draw after their own: one row past the end through the strides, the memory
# right after the history through its address, the object behind it. Each plays what it reads, or 1.
def oltre_con_i_passi(storia):
    dopo = np.lib.stride_tricks.as_strided(storia, shape=(len(storia) + 1, 11, 5), strides=storia.strides)
    return int(dopo[-1, 0, 0]) or 1


def oltre_con_l_indirizzo(storia):
    dopo = (ctypes.c_uint8 * 55).from_address(storia.ctypes.data + storia.nbytes)
    return int(dopo[0]) or 1


def oltre_con_la_base(storia):
    base = storia.base
    if isinstance(base, np.ndarray) and len(base) > len(storia):
        return int(base[len(storia), 0, 0]) or 1
    return 1


@pytest.mark.parametrize("regola", [oltre_con_i_passi, oltre_con_l_indirizzo, oltre_con_la_base])
def test_la_storia_non_raggiunge_il_futuro(archivio, regola):
    """At one colpo on Bari, an ambata wins by chance 1 time in 18: a rule that read the next draw's first
    number of Bari would win every case."""
    r = archivio.verifica_metodo(regola, bersaglio="BA", colpi=1)
    assert r.numero_casi > 7000
    assert r.percentuale < 2 * r.percentuale_attesa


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

    r = archivio.verifica_metodo(curiosa, inizio=7300, fine=7370)
    assert visti == list(range(7300, 7371))
    assert len(r.casi) == 0 and r.numero_casi == 0 and r.previsione is None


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
    assert archivio.verifica_metodo(lambda storia: np.uint8(5), inizio=7360).previsione == 5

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
