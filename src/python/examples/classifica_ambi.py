"""La classifica dei ritardi di tutti gli ambi su tutte le ruote, salvata in un file CSV.

Uso: python3 classifica_ambi.py [ARCHIVIO] [FILE.csv]
"""

import sys

import numerario

archivio = numerario.Archivio(sys.argv[1] if len(sys.argv) > 1 else None)
file_csv = sys.argv[2] if len(sys.argv) > 2 else "classifica_ambi.csv"

# Tutte le righe: 4.005 ambi per ciascuna delle undici ruote.
classifica = archivio.classifica(sorte=2, ruote="TU")
classifica.to_csv(file_csv, index=False, date_format="%Y-%m-%d")

print(classifica.head(10).to_string(index=False))
print("%d righe salvate in %s" % (len(classifica), file_csv))
# Un ambo esce su una ruota con probabilità 2/801 a estrazione: su 44.055 coppie di ambo e ruota, ritardi
# di qualche migliaio di estrazioni sono ciò che il caso stesso produce.
print("Ritardo atteso di un ambo su una ruota: %.0f estrazioni" % (801 / 2 - 1))
