#!/usr/bin/env python3
"""The program as linked: the functions its start runs (src/app/startfolge.txt) lie together, so
that the pages of code a start touches are few. Spread as a link without the list or without a
section per function lays them out, they covered four to seven times the pages (199 and 346
windows of 64 KB where 48 would hold them).

Usage: StartfolgeTest.py <program> <startfolge.txt>
"""

import subprocess
import sys
import unittest

PROGRAMM = sys.argv[1] if len(sys.argv) > 1 else "build/ci/src/app/quorvane"
LISTE = sys.argv[2] if len(sys.argv) > 2 else "src/app/startfolge.txt"

# The kernel maps a touched page of code with its neighbours, 64 KB at a time.
FENSTER = 64 * 1024


def funktionen(programm):
    """Each function symbol of the program: name -> list of (address, size)."""
    aus = subprocess.run(
        ["nm", "--defined-only", "-S", programm], check=True, capture_output=True, text=True
    ).stdout
    ergebnis = {}
    for zeile in aus.splitlines():
        teile = zeile.split()
        if len(teile) == 4 and teile[2] in "tTwW":
            ergebnis.setdefault(teile[3], []).append((int(teile[0], 16), int(teile[1], 16)))
    return ergebnis


class Startfolge(unittest.TestCase):
    def test_die_funktionen_des_starts_liegen_beieinander(self):
        with open(LISTE, encoding="utf-8") as f:
            namen = [z.strip() for z in f if z.strip()]
        alle = funktionen(PROGRAMM)
        gefunden = [stelle for n in namen for stelle in alle.get(n, [])]
        # a list much older than the program would say little about the layout
        self.assertGreater(len(gefunden), len(namen) // 2, "die Liste passt nicht zum Programm")
        fenster = set()
        groesse = 0
        for anfang, laenge in gefunden:
            groesse += laenge
            fenster.update(range(anfang // FENSTER, (anfang + max(laenge, 1) - 1) // FENSTER + 1))
        dicht = -(-groesse // FENSTER)
        # packed they need `dicht` windows; a function may straddle two, alignment leaves gaps
        self.assertLessEqual(len(fenster), dicht * 3 // 2 + 8,
                             f"{len(fenster)} Fenster für {dicht} dicht gepackte")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
