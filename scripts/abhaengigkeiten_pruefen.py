#!/usr/bin/env python3
"""Checks the include structure of the sources.

1. No cycle between two files: a .cpp counts together with its own header (one unit), and a
   unit depends on every unit whose header it includes. Any cycle is listed.
2. No file outside app/ (tests/ and bench/ drive the whole program and may) includes a header
   of app/.
3. No cycle between folders either (a subsystem and its fenster/ counted apart), so the layers
   keep pointing one way: app/ on top, the controllers and dialogs, the core, base/.

Run from the repository's root: scripts/abhaengigkeiten_pruefen.py; exit status 1 on a finding.
"""
import os
import re
import sys

ORDNER = ["app", "base", "view", "exercise", "score", "settings", "auxiliary", "packaging"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def einheit(pfad):
    return os.path.splitext(pfad)[0]


def ordnerVon(pfad):
    teile = pfad.split("/")
    return teile[0] + ("/fenster" if "fenster" in teile[1:-1] else "")


def zyklen(kanten, knoten):
    """Strongly connected components of more than one node (Tarjan)."""
    index, tief, stapel, aufStapel, komponenten = {}, {}, [], set(), []

    def besuchen(v):
        index[v] = tief[v] = len(index)
        stapel.append(v)
        aufStapel.add(v)
        for w in sorted(kanten.get(v, ())):
            if w not in index:
                besuchen(w)
                tief[v] = min(tief[v], tief[w])
            elif w in aufStapel:
                tief[v] = min(tief[v], index[w])
        if tief[v] == index[v]:
            komponente = []
            while True:
                w = stapel.pop()
                aufStapel.discard(w)
                komponente.append(w)
                if w == v:
                    break
            if len(komponente) > 1:
                komponenten.append(sorted(komponente))

    sys.setrecursionlimit(10000)
    for v in sorted(knoten):
        if v not in index:
            besuchen(v)
    return komponenten


def main():
    dateien = []
    for ordner in ORDNER:
        for wurzel, _, namen in os.walk(ordner):
            dateien += [os.path.join(wurzel, n) for n in namen if n.endswith((".h", ".cpp"))]
    vorhanden = set(dateien)
    kanten = {}
    fehler = []
    for datei in sorted(dateien):
        with open(datei, encoding="utf-8") as f:
            ziele = INCLUDE.findall(f.read())
        for ziel in ziele:
            if ziel not in vorhanden:
                continue
            if ziel.startswith("app/") and not datei.startswith("app/"):
                fehler.append(f"{datei} bindet {ziel} ein")
            if einheit(ziel) != einheit(datei):
                kanten.setdefault(einheit(datei), set()).add(einheit(ziel))

    komponenten = zyklen(kanten, {einheit(d) for d in dateien})
    ordnerkanten = {}
    for v, ziele in kanten.items():
        for w in ziele:
            if ordnerVon(v) != ordnerVon(w):
                ordnerkanten.setdefault(ordnerVon(v), set()).add(ordnerVon(w))
    ordnerzyklen = zyklen(ordnerkanten, {ordnerVon(d) for d in dateien})
    for k in ordnerzyklen:
        fehler.append("Ordnerzyklus: " + " <-> ".join(k))
    for k in komponenten:
        fehler.append("Zyklus: " + " <-> ".join(k))
    for f in fehler:
        print(f)
    einheiten = len({einheit(d) for d in dateien})
    print(f"{einheiten} Einheiten, {sum(len(z) for z in kanten.values())} Abhängigkeiten, "
          f"{len(komponenten)} Zyklen, {len(ordnerzyklen)} Ordnerzyklen, "
          f"{len(fehler) - len(komponenten) - len(ordnerzyklen)} Einbindungen von app/ außerhalb")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
