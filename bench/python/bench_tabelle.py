"""Speed and memory of the typed tables: every terno on every wheel as a DataFrame, beside the command line
writing the same table as csv.

Usage, from the project root after a build:
    /usr/bin/python3 bench/python/bench_tabelle.py [BUILD]      (BUILD: the build folder, default build)

Prints, best of three runs each: the wall time of `numerario-cli classifica --sorte 3 --ruote TU` with every
row as csv (to /dev/null) and its peak memory; the time of a.classifica(sorte=3, ruote="TU", primi=None) in
a fresh interpreter, the memory its DataFrame holds (memory_usage(deep=True)) and the peak the call adds
to the process (VmHWM after the call minus VmRSS before it, pandas already imported)."""

import pathlib
import resource
import subprocess
import sys
import tempfile
import time

build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build").resolve()
storico = pathlib.Path(__file__).resolve().parents[2].parent / "shared" / "data" / "storico.txt"
if not storico.exists():
    sys.exit("dati di riferimento assenti: %s" % storico)

FIGLIO = r"""
import sys, time
sys.path.insert(0, sys.argv[1])
import numerario, pandas

def kb(campo):
    for riga in open("/proc/self/status"):
        if riga.startswith(campo):
            return int(riga.split()[1])

a = numerario.Archivio(sys.argv[2], dati=sys.argv[3])
a.classifica(sorte=2, primi=1)
prima = kb("VmRSS")
inizio = time.perf_counter()
tabella = a.classifica(sorte=3, ruote="TU", primi=None)
durata = time.perf_counter() - inizio
print(durata, len(tabella), tabella.memory_usage(deep=True).sum() / 1e6, (kb("VmHWM") - prima) / 1e3)
"""

with tempfile.TemporaryDirectory() as cartella:
    cartella = pathlib.Path(cartella)
    archivio = cartella / "reale.db"
    dati = cartella / "dati"
    subprocess.run([build / "numerario-cli", "--dati", dati, "crea", archivio, "--da", storico], check=True,
                   capture_output=True)
    cli = []
    for _ in range(3):
        inizio = time.perf_counter()
        with open("/dev/null", "wb") as nulla:
            subprocess.run([build / "numerario-cli", "--dati", dati, "--archivio", archivio, "classifica",
                            "--sorte", "3", "--ruote", "TU", "--primi", "100000000", "--formato", "csv"],
                           check=True, stdout=nulla)
        cli.append(time.perf_counter() - inizio)
    picco_cli = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1e3
    python = []
    for _ in range(3):
        uscita = subprocess.run([sys.executable, "-c", FIGLIO, str(build / "python"), str(archivio), str(dati)],
                                check=True, capture_output=True, text=True).stdout.split()
        python.append([float(v) for v in uscita])
    durata, righe, colonne, picco = min(python)
    print("numerario-cli classifica --sorte 3 --ruote TU, csv: %.2f s, picco %.0f MB" % (min(cli), picco_cli))
    print("a.classifica(sorte=3, ruote='TU', primi=None): %.2f s, %d righe, DataFrame %.1f MB, picco +%.0f MB"
          % (durata, righe, colonne, picco))
    print("rapporti: tempo %.2f (obiettivo <= 2), memoria %.2f (obiettivo <= 2)"
          % (durata / min(cli), picco / colonne))
