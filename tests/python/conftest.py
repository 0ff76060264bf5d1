"""What the tests of the Python package share: numerario-cli as built, the real archive made with it, and
the package opened on that archive. ctest gives the paths (NUMERARIO_CLI, DATI_RIFERIMENTO) and puts the
package as built on PYTHONPATH."""

import io
import os
import pathlib
import subprocess

import pandas as pd
import pytest

CLI = os.environ.get("NUMERARIO_CLI", "")
DATI_RIFERIMENTO = pathlib.Path(os.environ.get("DATI_RIFERIMENTO", "../shared/data"))


@pytest.fixture(scope="session")
def cartella(tmp_path_factory):
    """A program folder of the tests' own, so that nothing is written in the user's."""
    return tmp_path_factory.mktemp("numerario")


@pytest.fixture(scope="session")
def reale(cartella):
    """The real archive, made from the official history with numerario-cli."""
    storico = DATI_RIFERIMENTO / "storico.txt"
    if not storico.exists():
        pytest.skip("dati di riferimento assenti: %s" % storico)
    archivio = cartella / "reale.db"
    esegui("crea", str(archivio), "--da", str(storico), dati=cartella / "dati")
    return archivio


@pytest.fixture(scope="session")
def archivio(reale, cartella):
    import numerario

    return numerario.Archivio(reale, dati=cartella / "dati")


@pytest.fixture(scope="session")
def giocate(cartella):
    """A bets file: an ambo on two numbers on the ten classic wheels, and an estratto on Bari."""
    file = cartella / "giocate.txt"
    file.write_text("Numeri\tRuote\tEstratto\tAmbo\tTerno\tQuaterna\tCinquina\n"
                    "05-53\tTU\t1\t0,50\t\t\t\n"
                    "90\tBA\t2\n", encoding="utf-8")
    return file


def letta_dal_csv(testo, tabella):
    """The csv as pandas reads it, each column cast to the dtype of the package's table (and "NA" is
    Napoli, not a missing value)."""
    letta = pd.read_csv(io.StringIO(testo), keep_default_na=False, na_values=[""], dtype=object)
    for c in tabella.columns:
        tipo = tabella[c].dtype
        if isinstance(tipo, pd.CategoricalDtype):
            letta[c] = letta[c].astype(tipo)
        elif str(tipo).startswith("datetime64"):
            letta[c] = pd.to_datetime(letta[c])
        elif tipo == bool:
            letta[c] = letta[c].map({"true": True, "false": False}).astype(bool)
        elif tipo != object:
            letta[c] = pd.to_numeric(letta[c]).astype(tipo)
    return letta


def esegui(*argomenti, dati, archivio=None):
    """numerario-cli as a shell runs it; its standard output (text), failing the test on a bad exit."""
    comando = [CLI, "--dati", str(dati)] + (["--archivio", str(archivio)] if archivio else [])
    comando += argomenti
    esito = subprocess.run(comando, capture_output=True, check=False)
    assert esito.returncode == 0, esito.stderr.decode()
    return esito.stdout.decode()
