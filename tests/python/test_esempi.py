"""The example scripts run on the real archive, with no display, and leave what they promise."""

import os
import pathlib
import subprocess
import sys

import pandas as pd

import numerario

ESEMPI = pathlib.Path(__file__).resolve().parents[2] / "src" / "python" / "examples"


def esegui(esempio, *argomenti, cartella):
    # The user's folders stay untouched: the program folder and matplotlib's cache go in `cartella`.
    ambiente = dict(os.environ, XDG_DATA_HOME=str(cartella), MPLCONFIGDIR=str(cartella / "matplotlib"),
                    PYTHONPATH=str(pathlib.Path(numerario.__file__).parents[1]))
    esito = subprocess.run([sys.executable, str(ESEMPI / esempio), *map(str, argomenti)], cwd=cartella,
                           env=ambiente, capture_output=True, text=True, check=False)
    assert esito.returncode == 0, esito.stderr
    return esito.stdout


def test_ritardi_e_caso(reale, tmp_path):
    uscita = esegui("ritardi_e_caso.py", reale, tmp_path / "ritardi.png", cartella=tmp_path)
    assert (tmp_path / "ritardi.png").read_bytes().startswith(b"\x89PNG")
    assert "atteso dal caso: 17.00" in uscita


def test_classifica_ambi(reale, archivio, tmp_path):
    esegui("classifica_ambi.py", reale, tmp_path / "ambi.csv", cartella=tmp_path)
    salvata = pd.read_csv(tmp_path / "ambi.csv", keep_default_na=False, na_values=[""])
    assert len(salvata) == 44055
    primi = archivio.classifica(sorte=2, ruote="TU", primi=3)
    assert list(salvata.combinazione[:3]) == list(primi.combinazione)


def test_prova_ritardatari(reale, tmp_path):
    uscita = esegui("prova_ritardatari.py", reale, cartella=tmp_path)
    assert "il caso da solo dà il 64.3%" in uscita and "Saldo atteso dal solo caso: -42.6%" in uscita
    assert "Oggi la regola giocherebbe: BA " in uscita


def test_metodo_in_python(reale, tmp_path):
    uscita = esegui("metodo_in_python.py", reale, cartella=tmp_path).splitlines()
    assert len(uscita) == 6
    assert uscita[0].startswith("Bari 1° + Napoli 2° + 10: 7350 casi, vinti il ")
    assert all("(il caso da solo dà il 40.2%)" in riga for riga in uscita[::2])
    assert all(riga.startswith("  l'ambata di oggi: ") for riga in uscita[1::2])
