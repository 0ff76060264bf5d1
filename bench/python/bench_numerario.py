"""Speed of the Python package on the real archive, beside the engine's own benchmark.

Usage, from the project root after a build:
    /usr/bin/python3 bench/python/bench_numerario.py [BUILD]      (BUILD: the build folder, default build)

Prints the time of opening the archive and of reading a.numeri (a view: the same time whatever the size,
no copy), best of several runs; a.classifica(sorte=3, ruote="TU") beside ClassificaTerniUndiciRuote of
bench_core (the same ranking, engine only), in turns, with the median of their ratios; and the back-test of
the two rules of examples/metodo_in_python.py over the whole archive by a.verifica_metodo, beside the rule
itself run over the same histories in a plain loop (regola(numeri[:d]) for every draw d), in turns."""

import importlib.util
import json
import pathlib
import subprocess
import sys
import tempfile
import time

build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build").resolve()
sys.path.insert(0, str(build / "python"))
import numpy as np  # noqa: E402

import numerario  # noqa: E402

storico = pathlib.Path(__file__).resolve().parents[2].parent / "shared" / "data" / "storico.txt"
if not storico.exists():
    sys.exit("dati di riferimento assenti: %s" % storico)


def migliore(funzione, volte):
    tempi = []
    for _ in range(volte):
        inizio = time.perf_counter()
        funzione()
        tempi.append(time.perf_counter() - inizio)
    return min(tempi)


with tempfile.TemporaryDirectory() as cartella:
    cartella = pathlib.Path(cartella)
    archivio = cartella / "reale.db"
    subprocess.run([build / "numerario-cli", "--dati", cartella / "dati", "crea", archivio, "--da", storico],
                   check=True, capture_output=True)
    apertura = migliore(lambda: numerario.Archivio(archivio, dati=cartella / "dati"), 10)
    a = numerario.Archivio(archivio, dati=cartella / "dati")
    a.classifica(sorte=2, primi=1)  # pandas imported once, outside the figures

    numeri = migliore(lambda: a.numeri, 10000)
    assert np.shares_memory(a.numeri, a.numeri) and not a.numeri.flags.writeable

    # The package and the engine's benchmark take turns, so that both meet the same state of the machine;
    # both figures are processor time (what a busy machine changes least), means over the runs of a turn
    # as Google Benchmark gives them.
    turni = []
    for _ in range(5):
        inizio = time.process_time()
        for _ in range(10):
            a.classifica(sorte=3, ruote="TU")
        pacchetto = (time.process_time() - inizio) / 10
        esito = json.loads(subprocess.run(
            [build / "bench" / "bench_core", "--benchmark_filter=^ClassificaTerniUndiciRuote$",
             "--benchmark_format=json", "--benchmark_min_time=0.3"], check=True, capture_output=True,
            text=True).stdout)
        turni.append((pacchetto, esito["benchmarks"][0]["cpu_time"] / 1e3))  # milliseconds to seconds
    classifica, motore = sorted(turni, key=lambda t: t[0] / t[1])[len(turni) // 2]  # the median ratio

    esempi = pathlib.Path(__file__).resolve().parents[2] / "src" / "python" / "examples"
    spec = importlib.util.spec_from_file_location("metodo_in_python", esempi / "metodo_in_python.py")
    esempio = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(esempio)
    metodi = []
    for nome, regola in [("somma BA 1° + NA 2° + 10", esempio.somma(0, 1, 5, 2, 10)),
                         ("ritardatario di Bari", esempio.ritardatario(0))]:
        def da_sola(numeri=a.numeri):
            for d in range(1, len(numeri) + 1):
                regola(numeri[:d])

        def verificata():
            a.verifica_metodo(regola)

        # The two in turns, the best of each: what the plain loop costs is the rule's own time.
        turni = [(migliore(da_sola, 5), migliore(verificata, 5)) for _ in range(4)]
        metodi.append((nome, min(t[0] for t in turni), min(t[1] for t in turni)))

print("Archivio(...) aperto e caricato:           %8.2f ms" % (apertura * 1e3))
print("a.numeri (%d × 11 × 5, vista):           %8.2f µs" % (len(a), numeri * 1e6))
print("a.classifica(sorte=3, ruote=\"TU\"), processore: %8.2f ms" % (classifica * 1e3))
print("ClassificaTerniUndiciRuote, processore:      %8.2f ms" % (motore * 1e3))
print("rapporto:                                    %8.2f" % (classifica / motore))
for nome, sola, verifica in metodi:
    print("%s: la regola da sola %.2f ms, a.verifica_metodo %.2f ms (+%.0f%%)"
          % (nome, sola * 1e3, verifica * 1e3, 100 * (verifica - sola) / sola))
