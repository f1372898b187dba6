#!/usr/bin/env python3
"""Compiles every source file of a unity build on its own, syntax only.

The unity build hands each compiler run up to 32 files, so a file that forgets an include is
covered by another file of its batch; the `dev` preset compiles every file on its own and stops
there. This check runs the unity build's own command for every file of every batch, with
`-fsyntax-only` and the batch's precompiled header, so it finds what `dev` would find.

A file that passed is remembered under a hash of its command and its text, together with the
headers it read and their hashes; it is checked again only when one of them changed. The
memory lies beside ccache's, so it survives clean clones as the compiler cache does.

With --seit REF only what can have broken since REF is compiled: the files changed since then
(a changed header brings its own .cpp, which includes it first, so the header is checked once
on its own), and every file that passed before and read a changed header that lost something
a reader could lean on: an `#include` line, or a name (a word of its code, comments and
strings aside) that the reader or another header it read still uses. A header that only
gained, or changed what its readers do not name, leaves its readers alone: they compile alone
as before, since everything they found in it is still there. A file never checked and not
changed is left out, so a cold cache costs only the changed files.

Usage: scripts/einzeln-pruefen.py build/ci [-j 2] [--seit origin/main]
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import resource
import shlex
import subprocess
import sys
import tempfile
import time

INCLUDE = re.compile(r'^#include\s+"([^"]+)"', re.MULTILINE)
JEDES_INCLUDE = re.compile(r'^\s*#\s*include\s*([<"][^>"\n]+[>"])', re.MULTILINE)
# comments, then string and character literals: words in them declare nothing
NICHT_CODE = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S
)
WORT = re.compile(r"[A-Za-z_]\w*")


def datei_hash(pfad, merker):
    try:
        st = os.stat(pfad)
    except OSError:
        return None
    schluessel = (pfad, st.st_mtime_ns, st.st_size)
    wert = merker.get(schluessel)
    if wert is None:
        with open(pfad, "rb") as f:
            wert = hashlib.sha1(f.read()).hexdigest()
        merker[schluessel] = wert
    return wert


def auftraege(build):
    """(command without output flags, source file) for every file of every unity batch."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        eintraege = json.load(f)
    ergebnis = []
    for e in eintraege:
        quelle = e["file"]
        if not re.search(r"/Unity/unity_\d+_cxx\.cxx$", quelle):
            continue
        teile = shlex.split(e["command"])
        befehl = []
        i = 0
        while i < len(teile):
            t = teile[i]
            if t in ("-o", "-MF", "-MT", "-MQ"):
                i += 2
                continue
            if t in ("-c", "-MD", "-MMD", quelle) or t.startswith("-fdiagnostics-color"):
                i += 1
                continue
            befehl.append(t)
            i += 1
        with open(quelle, encoding="utf-8") as f:
            for einzeln in INCLUDE.findall(f.read()):
                ergebnis.append((e["directory"], befehl, einzeln))
    return ergebnis


def woerter(text):
    return set(WORT.findall(NICHT_CODE.sub(" ", text)))


def verlust(alt, neu):
    """What a reader of a header could lean on and the new text no longer gives: None when
    nothing, ALLES when an include line went (what it brought is unknown here), else the names
    that went."""
    if set(JEDES_INCLUDE.findall(alt)) - set(JEDES_INCLUDE.findall(neu)):
        return ALLES
    return woerter(alt) - woerter(neu) or None


ALLES = frozenset(["*"])


def geaendert_seit(wurzel, ref):
    """(files changed since `ref`, committed or not, as absolute paths; per changed header that
    lost something, what it lost, as `verlust` says), or (None, {}) without `ref`."""
    if not ref:
        return None, {}
    basis = subprocess.run(
        ["git", "merge-base", ref, "HEAD"], cwd=wurzel, capture_output=True, text=True
    )
    if basis.returncode != 0:
        return None, {}
    basis = basis.stdout.strip()
    namen = subprocess.run(
        ["git", "diff", "--name-only", basis],
        cwd=wurzel,
        capture_output=True,
        text=True,
        check=True,
    ).stdout.split()
    dateien = set()
    verloren = {}
    for n in namen:
        pfad = os.path.join(wurzel, n)
        dateien.add(pfad)
        if not pfad.endswith(".h"):
            continue
        dateien.add(pfad[:-2] + ".cpp")
        alt = subprocess.run(
            ["git", "show", f"{basis}:{n}"], cwd=wurzel, capture_output=True, text=True
        )
        if alt.returncode != 0:
            continue  # new: nothing of it was there to lean on
        try:
            with open(pfad, encoding="utf-8") as f:
                neu = f.read()
        except OSError:
            neu = ""  # removed
        weg = verlust(alt.stdout, neu)
        if weg:
            verloren[pfad] = weg
    return dateien, verloren


def nennt(pfad, namen, wortmerker):
    """Whether the file's code uses one of `namen`."""
    worte = wortmerker.get(pfad)
    if worte is None:
        try:
            with open(pfad, encoding="utf-8", errors="replace") as f:
                worte = woerter(f.read())
        except OSError:
            worte = set()
        wortmerker[pfad] = worte
    return not worte.isdisjoint(namen)


def liest_verlorenes(quelle, gelesen, wurzel, verloren, wortmerker):
    """Whether a file that passed before read a header that lost what the file, or another
    header of the project it read, still uses."""
    koepfe = [p.replace("@", wurzel, 1) for p in gelesen if p.startswith("@")]
    for kopf in koepfe:
        weg = verloren.get(kopf)
        if weg is None:
            continue
        if weg is ALLES:
            return True
        if any(nennt(p, weg, wortmerker) for p in [quelle] + koepfe if p != kopf):
            return True
    return False


def pruefe(auftrag, wurzel, speicher, merker, geaendert, verloren, wortmerker):
    ordner, befehl, quelle = auftrag
    # Paths inside the clone are kept relative to it, so that another clone finds them.
    schluessel = ("\0".join(befehl) + "\0" + quelle).replace(wurzel, "@")
    with open(quelle, "rb") as f:
        kopf = hashlib.sha1(schluessel.encode() + f.read()).hexdigest()
    eintrag = os.path.join(speicher, kopf[:2], kopf)
    try:
        with open(eintrag, encoding="utf-8") as f:
            gelesen = json.load(f)
        if all(datei_hash(p.replace("@", wurzel, 1), merker) == h for p, h in gelesen.items()):
            return quelle, True, "", 0.0
        if (
            geaendert is not None
            and quelle not in geaendert
            and not liest_verlorenes(quelle, gelesen, wurzel, verloren, wortmerker)
        ):
            return quelle, True, "", 0.0
    except (OSError, ValueError):
        if geaendert is not None and quelle not in geaendert:
            return quelle, True, "", 0.0
    with tempfile.TemporaryDirectory() as tmp:
        abh = os.path.join(tmp, "abh.d")
        start = time.monotonic()
        lauf = subprocess.run(
            befehl + ["-fsyntax-only", "-MD", "-MF", abh, "-MT", "x", quelle],
            cwd=ordner,
            capture_output=True,
            text=True,
        )
        dauer = time.monotonic() - start
        if lauf.returncode != 0:
            return quelle, False, lauf.stdout + lauf.stderr, dauer
        with open(abh, encoding="utf-8") as f:
            text = f.read().replace("\\\n", " ")
    koepfe = text.split(":", 1)[1].split()
    stand = {}
    for p in koepfe:
        p = os.path.normpath(os.path.join(ordner, p))
        # The precompiled header's text stands for it; the binary may differ per build.
        if p.endswith(".gch"):
            continue
        stand[p.replace(wurzel, "@", 1) if p.startswith(wurzel) else p] = datei_hash(p, merker)
    os.makedirs(os.path.dirname(eintrag), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", dir=os.path.dirname(eintrag), delete=False) as f:
        json.dump(stand, f)
    os.replace(f.name, eintrag)
    return quelle, True, "", dauer


def main():
    argumente = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumente.add_argument("build")
    argumente.add_argument("-j", type=int, default=2)
    argumente.add_argument("--seit", help="check only what can have broken since this ref")
    a = argumente.parse_args()
    cache = os.environ.get("CCACHE_DIR") or os.path.expanduser("~/.cache/ccache")
    speicher = os.path.join(os.path.dirname(cache.rstrip("/")), "quorvane-einzeln")
    wurzel = os.path.dirname(os.path.dirname(os.path.abspath(__file__))) + os.sep
    liste = auftraege(a.build)
    geaendert, verloren = geaendert_seit(wurzel, a.seit)
    merker = {}
    wortmerker = {}
    fehler = 0
    cpu = 0.0
    geprueft = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.j) as pool:
        for quelle, ok, ausgabe, dauer in pool.map(
            lambda x: pruefe(x, wurzel, speicher, merker, geaendert, verloren, wortmerker), liste
        ):
            cpu += dauer
            geprueft += dauer > 0
            if not ok:
                fehler += 1
                print(f"Einzeln nicht übersetzbar: {quelle}\n{ausgabe}", file=sys.stderr)
    kinder = resource.getrusage(resource.RUSAGE_CHILDREN)
    print(
        f"Einzeln übersetzt: {len(liste)} Dateien, {geprueft} neu geprüft"
        f" ({cpu:.0f} s Laufzeit, {kinder.ru_utime + kinder.ru_stime:.0f} s Rechenzeit),"
        f" {fehler} fehlerhaft"
    )
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
