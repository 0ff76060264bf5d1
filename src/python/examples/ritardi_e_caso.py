"""I ritardi di tutti i numeri confrontati con la legge geometrica che un'estrazione equa dà.

Su una ruota escono 5 numeri su 90: in ogni estrazione un numero esce con probabilità p = 1/18, e la
probabilità che il suo ritardo sia k è p·(1−p)^k, qualunque cosa sia uscita prima. Il grafico mette a
confronto i ritardi osservati con quella legge:
- a sinistra i ritardi di oggi dei 90 numeri sulle dieci ruote (900 valori, dal metodo ritardi);
- a destra tutti i ritardi chiusi nella storia dell'archivio, contati con numpy sulla tabella dei numeri.

Uso: python3 ritardi_e_caso.py [ARCHIVIO] [IMMAGINE.png]
"""

import sys

import matplotlib

matplotlib.use("Agg")  # nessuno schermo: il grafico va in un file
import matplotlib.pyplot as plt
import numpy as np

import numerario

archivio = numerario.Archivio(sys.argv[1] if len(sys.argv) > 1 else None)
immagine = sys.argv[2] if len(sys.argv) > 2 else "ritardi_e_caso.png"
p = 5 / 90

# I ritardi di oggi: una riga per ruota e numero; SEL e TUT sono gruppi di ruote, la Nazionale resta fuori.
oggi = archivio.ritardi(ruote="TU")
# Un numero mai uscito non ha ritardo (<NA>): resta fuori.
oggi = oggi[~oggi.ruota.isin(["SEL", "TUT", "NZ"])].ritardo.dropna().to_numpy(dtype=int)

# Tutti i ritardi chiusi: per ogni ruota e numero, le estrazioni saltate fra due uscite consecutive.
numeri = archivio.numeri[:, :10]  # le dieci ruote classiche
chiusi = []
for ruota in range(10):
    estratta = numeri[:, ruota, 0] > 0  # le estrazioni in cui la ruota fu estratta
    righe = numeri[estratta, ruota]
    for n in range(1, 91):
        uscite = np.flatnonzero((righe == n).any(axis=1))
        chiusi.append(np.diff(uscite) - 1)
chiusi = np.concatenate(chiusi)

figura, (sinistra, destra) = plt.subplots(1, 2, figsize=(12, 4.5))
for asse, ritardi, titolo in ((sinistra, oggi, "Ritardi di oggi"),
                              (destra, chiusi, "Tutti i ritardi chiusi")):
    k = np.arange(0, 120)
    osservati = np.bincount(ritardi[ritardi < len(k)], minlength=len(k))  # i più lunghi restano fuori
    attesi = len(ritardi) * p * (1 - p) ** k
    asse.bar(k, osservati, width=1.0, color="#8fb3de", label="osservati")
    asse.plot(k, attesi, color="#c0392b", label="estrazione equa: N·p·(1−p)^k")
    asse.set_title("%s (%d valori)" % (titolo, len(ritardi)))
    asse.set_xlabel("ritardo (estrazioni)")
    asse.set_ylabel("quanti")
    asse.legend()
figura.suptitle("I ritardi seguono la legge del caso: un ritardo lungo non rende più probabile l'uscita")
figura.tight_layout()
figura.savefig(immagine, dpi=100)

print("Ritardo medio di oggi: %.1f; ritardo medio chiuso: %.2f; atteso dal caso: %.2f"
      % (oggi.mean(), chiusi.mean(), (1 - p) / p))
print("Grafico salvato in", immagine)
