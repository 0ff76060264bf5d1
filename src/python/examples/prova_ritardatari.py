"""La prova all'indietro di una regola semplice: giocare il numero più ritardato di ogni ruota.

Per ciascuna delle dieci ruote, dall'estrazione 200 in poi: si sceglie il numero con il ritardo più lungo
(a parità, il più piccolo, come nella finestra dei ritardi), lo si gioca come estratto su quella ruota,
1 euro a estrazione, per al massimo 18 estrazioni; alla prima uscita, o dopo 18 estrazioni, si sceglie
di nuovo. Le estrazioni in cui la ruota non fu estratta non si giocano. La vincita dell'estratto è 11,23
volte la posta, meno la ritenuta dell'8%.

Il caso da solo dà a ogni colpo la probabilità 1/18: la regola vince il (1 − (17/18)^18) = 64% circa
dei casi e perde, in media, più di un terzo di ciò che gioca. La prova mostra se la storia dice altro.

Uso: python3 prova_ritardatari.py [ARCHIVIO]
"""

import sys

import numpy as np

import numerario

COLPI = 18
VINCITA_NETTA = 11.23 * 0.92
INIZIO = 200

archivio = numerario.Archivio(sys.argv[1] if len(sys.argv) > 1 else None)
numeri = archivio.numeri
estrazioni = len(archivio)

casi = vinti = giocate = 0
vinto = 0.0
for ruota in range(10):
    ultima = np.zeros(91, dtype=np.int64)  # l'ultima estrazione (da 1) in cui ogni numero è uscito
    for d in range(min(INIZIO, estrazioni)):
        ultima[numeri[d, ruota]] = d + 1
    d = INIZIO  # l'estrazione (da 0) dopo l'ultima vista
    while d < estrazioni:
        ritardi = np.where(ultima[1:] > 0, d - ultima[1:], 0)  # mai uscito: ritardo 0, come nella finestra
        scelto = int(np.argmax(ritardi)) + 1  # il primo dei più ritardati è il più piccolo
        casi += 1
        colpi = 0
        while d < estrazioni and colpi < COLPI:
            estratti = numeri[d, ruota]
            d += 1
            if estratti[0] == 0:
                continue  # la ruota non fu estratta: nessuna giocata
            ultima[estratti] = d
            colpi += 1
            if scelto in estratti:
                vinti += 1
                vinto += VINCITA_NETTA
                break
        giocate += colpi

speso = float(giocate)
print("Casi: %d, vinti: %d (%.1f%%); il caso da solo dà il %.1f%%"
      % (casi, vinti, 100 * vinti / casi, 100 * (1 - (17 / 18) ** COLPI)))
print("Speso: %.2f euro, vinto: %.2f euro, saldo: %.2f euro (%.1f%% di ciò che si è giocato)"
      % (speso, vinto, vinto - speso, 100 * (vinto - speso) / speso))
print("Saldo atteso dal solo caso: %.1f%% di ciò che si gioca" % (100 * (VINCITA_NETTA / 18 - 1)))

# Il numero che la regola sceglierebbe oggi è il primo della tabella dei ritardi di ogni ruota.
oggi = archivio.ritardi(ruote="TU")
primi = oggi[(oggi.rango == 1) & ~oggi.ruota.isin(["SEL", "TUT", "NZ"])]
print("Oggi la regola giocherebbe:",
      ", ".join("%s %02d" % (ruota, n) for ruota, n in zip(primi.ruota, primi.numero)))
