"""Un metodo scritto in Python, provato all'indietro su tutto l'archivio come il programma prova i suoi.

Una regola è una funzione: riceve la storia, cioè le estrazioni dalla prima fino a quella del caso (una
tabella di numpy di forma (estrazioni, 11, 5), come archivio.numeri, in sola lettura) e restituisce
l'ambata da giocare nei colpi seguenti, oppure None. Non vede mai le estrazioni che vengono dopo.

Qui tre regole: le due del programma riscritte in Python (la somma di due estratti più una costante, e il
numero più in ritardo di una ruota), che danno gli stessi casi del comando metodo, e una nuova: il numero
uscito più spesso a Bari nelle ultime 18 estrazioni. Ciascuna è giocata su Bari per 9 colpi; accanto alla
percentuale dei casi vinti, quella che dà il solo caso.

Uso: python3 metodo_in_python.py [ARCHIVIO]
"""

import sys

import numpy as np

import numerario


def somma(ruota1, posizione1, ruota2, posizione2, costante=0):
    """L'estratto in posizione1 (1..5) di ruota1 più quello in posizione2 di ruota2, più la costante, sul
    cerchio dei 90 (91 è 1); nessuna ambata se una delle due ruote non fu estratta."""

    def regola(storia):
        a = int(storia[-1, ruota1, posizione1 - 1])
        b = int(storia[-1, ruota2, posizione2 - 1])
        if a == 0 or b == 0:
            return None
        return (a + b + costante - 1) % 90 + 1

    return regola


def ritardatario(ruota):
    """Il numero più in ritardo sulla ruota (a parità il più piccolo; uno mai uscito conta dalla prima
    estrazione); nessuna ambata se la ruota non fu estratta. La regola ricorda l'ultima uscita di ogni
    numero fra una chiamata e l'altra e guarda solo le estrazioni nuove: è chiamata in ordine, e se una
    storia è più corta dell'ultima vista (una nuova prova) ricomincia da capo."""
    ultima = np.zeros(91, dtype=np.int64)  # l'estrazione (da 1) dell'ultima uscita; 0 per mai uscito
    viste = 0

    def regola(storia):
        nonlocal viste
        if len(storia) < viste:
            ultima[:] = 0
            viste = 0
        for d in range(viste, len(storia)):
            ultima[storia[d, ruota]] = d + 1  # gli zeri di una ruota non estratta finiscono nella casella 0
        viste = len(storia)
        if storia[-1, ruota, 0] == 0:
            return None
        return int(np.argmin(ultima[1:])) + 1  # la prima uscita più vecchia: il più piccolo a parità

    return regola


def frequente(ruota, estrazioni=18):
    """Il numero uscito più spesso sulla ruota nelle ultime estrazioni (a parità il più piccolo)."""

    def regola(storia):
        uscite = np.bincount(storia[-estrazioni:, ruota].ravel(), minlength=91)[1:]
        return int(np.argmax(uscite)) + 1 if uscite.any() else None

    return regola


def main():
    archivio = numerario.Archivio(sys.argv[1] if len(sys.argv) > 1 else None)
    regole = [
        ("Bari 1° + Napoli 2° + 10", somma(0, 1, 5, 2, 10)),
        ("ritardatario di Bari", ritardatario(0)),
        ("il più frequente a Bari in 18 estrazioni", frequente(0)),
    ]
    for nome, regola in regole:
        r = archivio.verifica_metodo(regola, bersaglio="BA", colpi=9)
        print("%s: %d casi, vinti il %.1f%% (il caso da solo dà il %.1f%%), saldo %.2f euro su %.2f giocati"
              % (nome, r.numero_casi, r.percentuale, r.percentuale_attesa, r.saldo, r.spesa))
        previsione = "nessuna" if r.previsione is None else "%02d" % r.previsione
        print("  l'ambata di oggi: %s" % previsione)


if __name__ == "__main__":
    main()
