#!/usr/bin/env python3
"""Rejects continuations that bypass plattform/Fortsetzung.h.

Qt 6.4's `QFuture::then(context, ...)` can drop its continuation when the future is finished
already and asserts in debug builds when the context died first; a hand-made QFutureWatcher
repeats what the helper does, each time with its own gaps. So outside the helper no `.then(`
takes a context object (a lambda first, or a `QtFuture::Launch` policy, is fine), no
`.onFailed(` or `.onCanceled(` takes one either (they assert in debug builds when the context died
before the failure came; fortsetzung::beiFehler goes on as `wennFertig` does), and no code creates
a `QFutureWatcher`.

Usage: scripts/fortsetzung-pruefen.py [files...]   (default: every tracked .h/.cpp under src/)
"""

import re
import subprocess
import sys

ERLAUBT = {"src/plattform/Fortsetzung.h"}
WATCHER = re.compile(r"\bnew\s+QFutureWatcher\b")
THEN = re.compile(r"\.(then|onFailed|onCanceled)\s*\(")
STATT = {"then": "fortsetzung::wennFertig", "onFailed": "fortsetzung::beiFehler",
         "onCanceled": "fortsetzung::wennFertig"}


def ohne_kommentare_und_texte(text):
    """Blanks comments and string literals, keeping line breaks, so positions stay."""
    muster = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
    return muster.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def erstes_argument(text, start):
    """The first argument after an opening parenthesis at `start`, and whether more follow."""
    tiefe = 0
    i = start
    while i < len(text):
        c = text[i]
        if c in "([{":
            tiefe += 1
        elif c in ")]}":
            if tiefe == 0:
                return text[start:i], False
            tiefe -= 1
        elif c == "," and tiefe == 0:
            return text[start:i], True
        i += 1
    return text[start:], False


def pruefe(pfad, text):
    funde = []
    sauber = ohne_kommentare_und_texte(text)
    for m in WATCHER.finditer(sauber):
        funde.append((sauber.count("\n", 0, m.start()) + 1, "new QFutureWatcher",
                      "fortsetzung::wennFertig"))
    for m in THEN.finditer(sauber):
        argument, weitere = erstes_argument(sauber, m.end())
        argument = argument.strip()
        if not weitere or argument.startswith("[") or argument.startswith("QtFuture::Launch"):
            continue
        funde.append((sauber.count("\n", 0, m.start()) + 1,
                      f".{m.group(1)}({argument}, ...)", STATT[m.group(1)]))
    return [f"{pfad}:{zeile}: {was}: {statt} statt dessen" for zeile, was, statt in funde]


def main():
    dateien = sys.argv[1:]
    if not dateien:
        dateien = subprocess.run(["git", "ls-files", "src/*.h", "src/*.cpp"],
                                 check=True, capture_output=True, text=True).stdout.split()
    meldungen = []
    for pfad in dateien:
        if pfad in ERLAUBT:
            continue
        with open(pfad, encoding="utf-8") as datei:
            meldungen += pruefe(pfad, datei.read())
    for zeile in meldungen:
        print(zeile)
    return 1 if meldungen else 0


if __name__ == "__main__":
    sys.exit(main())
