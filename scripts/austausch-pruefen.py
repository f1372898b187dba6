#!/usr/bin/env python3
"""Checks exported trade files against the formats' layouts, with nothing of our own reader.

  x84 FILE        a priced GAEB DA XML bid (phase 84): read with Python's generic XML parser;
                  the namespace and phase, the bidder as contractor (CTR/Address/Name1), the
                  nesting of sections and items with the IDs and section sums (Totals/Total)
                  the phase's schema asks for, the numbers as the format writes them (point as
                  decimal mark, three decimals for quantities, two for amounts), every line
                  amount against quantity × unit price and the bill's sum against the lines.
  datanorm FILE   a DATANORM 4 file: the head record by character position (128 characters,
                  date, version "04", currency) as wholesalers' files lay it out, then the A, B
                  and T records field by field, every text key of an A record answered by T
                  records.

  --erwartet JSON  compares what the file says, read here, with the articles or items the
                  exporter was given (a list of objects, see pruefe_* below).

Prints one line per finding and exits 1 when there is any; prints a short summary otherwise.
Usage: scripts/austausch-pruefen.py (x84|datanorm) FILE [--erwartet JSON]
"""

import datetime
import json
import re
import sys
import xml.etree.ElementTree as ET
from decimal import ROUND_HALF_UP, Decimal

MENGE = re.compile(r"^-?\d+\.\d{3}$")
BETRAG = re.compile(r"^-?\d+\.\d{2}$")
NAMENSRAUM = re.compile(r"^http://www\.gaeb\.de/GAEB_DA_XML/DA84/3\.[0-9]$")


def lokal(element):
    return element.tag.split("}", 1)[-1]


def kinder(element, name):
    # a missing element has no children: its own absence is the finding
    return [k for k in element if lokal(k) == name] if element is not None else []


def kind(element, name):
    gefunden = kinder(element, name)
    return gefunden[0] if gefunden else None


def text(element):
    return "".join(element.itertext()).strip() if element is not None else None


def pruefe_x84(pfad, erwartet):
    befunde = []
    roh = open(pfad, "rb").read()
    try:
        roh.decode("utf-8")
    except UnicodeDecodeError as f:
        return [f"kein UTF-8: {f}"], {}
    try:
        wurzel = ET.fromstring(roh)
    except ET.ParseError as f:
        return [f"kein wohlgeformtes XML: {f}"], {}
    if lokal(wurzel) != "GAEB":
        return ["Wurzel ist nicht GAEB"], {}
    raum = wurzel.tag[1:].split("}", 1)[0] if wurzel.tag.startswith("{") else ""
    if not NAMENSRAUM.match(raum):
        befunde.append(f"Namensraum {raum!r} ist nicht der von DA84 3.x")
    info = kind(wurzel, "GAEBInfo")
    if info is None or not text(kind(info, "Version")):
        befunde.append("GAEBInfo/Version fehlt")
    elif not raum.endswith("/" + text(kind(info, "Version"))):
        befunde.append("GAEBInfo/Version passt nicht zum Namensraum")
    if kind(wurzel, "PrjInfo") is None:
        befunde.append("PrjInfo fehlt")
    award = kind(wurzel, "Award")
    if award is None:
        return befunde + ["Award fehlt"], {}
    if text(kind(award, "DP")) != "84":
        befunde.append(f"Award/DP ist {text(kind(award, 'DP'))!r}, nicht 84")
    ctr = kind(award, "CTR")
    if ctr is None or not text(kind(kind(ctr, "Address"), "Name1")):
        befunde.append("Award/CTR/Address/Name1 fehlt")
    boq = kind(award, "BoQ")
    body = kind(boq, "BoQBody") if boq is not None else None
    if body is None:
        return befunde + ["Award/BoQ/BoQBody fehlt"], {}

    positionen = {}
    summe = Decimal(0)

    def item(i, praefix):
        nonlocal summe
        nr = i.get("RNoPart", "").strip()
        if not nr:
            befunde.append(f"Item unter {praefix or 'BoQBody'} ohne RNoPart")
        oz = f"{praefix}.{nr}" if praefix else nr
        if oz in positionen:
            befunde.append(f"Ordnungszahl {oz} doppelt")
        if not i.get("ID"):
            befunde.append(f"{oz}: Item ohne ID")
        beschreibung = kind(i, "Description")
        werte = {n: text(kind(i, n)) for n in ("Qty", "QU", "UP", "IT")}
        for n, muster in (("Qty", MENGE), ("UP", BETRAG), ("IT", BETRAG)):
            if werte[n] is not None and not muster.match(werte[n]):
                befunde.append(f"{oz}: {n} {werte[n]!r} nicht im Zahlenformat des Formats")
        if werte["IT"] is not None and (werte["Qty"] is None or werte["UP"] is None):
            befunde.append(f"{oz}: IT ohne Qty und UP")
        if werte["Qty"] and werte["UP"] and werte["IT"] and MENGE.match(werte["Qty"]):
            soll = (Decimal(werte["Qty"]) * Decimal(werte["UP"])).quantize(
                Decimal("0.01"), rounding=ROUND_HALF_UP
            )
            if Decimal(werte["IT"]) != soll:
                befunde.append(f"{oz}: IT {werte['IT']} ist nicht Qty × UP = {soll}")
            summe += Decimal(werte["IT"])
        kurz = ""
        if beschreibung is not None:
            for e in beschreibung.iter():
                if lokal(e) in ("TextOutlTxt", "OutlineSpec"):
                    kurz = text(e)
                    break
        positionen[oz] = {**werte, "kurztext": kurz}

    def koerper(b, praefix):
        for k in b:
            name = lokal(k)
            if name == "BoQCtgy":
                nr = k.get("RNoPart", "").strip() or text(kind(k, "RNoPart"))
                if not nr:
                    befunde.append(f"BoQCtgy unter {praefix or 'BoQBody'} ohne RNoPart")
                oz = f"{praefix}.{nr}" if praefix else nr
                if not k.get("ID"):
                    befunde.append(f"Abschnitt {oz}: ohne ID")
                vorher = summe
                for u in kinder(k, "BoQBody"):
                    koerper(u, oz)
                gesamt = text(kind(kind(k, "Totals"), "Total"))
                if gesamt is None or not BETRAG.match(gesamt):
                    befunde.append(f"Abschnitt {oz}: Totals/Total {gesamt!r} fehlt oder falsch")
                elif Decimal(gesamt) != summe - vorher:
                    befunde.append(f"Abschnitt {oz}: Total {gesamt} ist nicht {summe - vorher}")
                if kind(k, "Item") is not None:
                    befunde.append(f"Abschnitt {oz}: Item ohne Itemlist")
            elif name == "Itemlist":
                for i in k:
                    if lokal(i) != "Item":
                        befunde.append(f"{lokal(i)} in einer Itemlist")
                    else:
                        item(i, praefix)
            elif name == "Item":
                befunde.append(f"Item unter {praefix or 'BoQBody'} ohne Itemlist")

    koerper(body, "")
    gesamt = text(kind(kind(kind(boq, "BoQInfo"), "Totals"), "Total"))
    if gesamt is None or not BETRAG.match(gesamt):
        befunde.append(f"BoQInfo/Totals/Total {gesamt!r} fehlt oder falsch")
    elif Decimal(gesamt) != summe:
        befunde.append(f"BoQInfo/Totals/Total {gesamt} ist nicht die Summe {summe}")
    if erwartet is not None:
        for soll in erwartet:
            ist = positionen.get(soll["oz"])
            if ist is None:
                befunde.append(f"{soll['oz']}: Position fehlt")
                continue
            for feld in ("Qty", "QU", "UP", "IT", "kurztext"):
                if feld in soll and soll[feld] != ist[feld]:
                    befunde.append(f"{soll['oz']}: {feld} {ist[feld]!r}, erwartet {soll[feld]!r}")
        if len(erwartet) != len(positionen):
            befunde.append(f"{len(positionen)} Positionen, erwartet {len(erwartet)}")
    return befunde, {"Positionen": len(positionen), "Summe IT": str(summe)}


def datanorm_text(roh):
    # the format's own code page is 850; a file that is valid UTF-8 throughout is taken as such
    try:
        return roh.decode("utf-8"), "UTF-8"
    except UnicodeDecodeError:
        return roh.decode("cp850"), "CP850"


def pruefe_datanorm(pfad, erwartet):
    befunde = []
    inhalt, kodierung = datanorm_text(open(pfad, "rb").read())
    if not inhalt.endswith("\r\n"):
        befunde.append("der letzte Satz endet nicht mit CR LF")
    saetze = inhalt.split("\r\n")
    if saetze and saetze[-1] == "":
        saetze.pop()
    for n, s in enumerate(saetze, 1):
        if "\n" in s or "\r" in s:
            befunde.append(f"Satz {n}: Zeilenumbruch ohne CR LF")
    if not saetze or not saetze[0].startswith("V "):
        return befunde + ["der erste Satz ist kein V-Satz"], {}
    v = saetze[0]
    if len(v) != 128:
        befunde.append(f"V-Satz hat {len(v)} Zeichen, nicht 128")
    try:
        datetime.datetime.strptime(v[2:8], "%d%m%y")
    except ValueError:
        befunde.append(f"V-Satz: Datum {v[2:8]!r} nicht TTMMJJ")
    if v[123:125] != "04":
        befunde.append(f"V-Satz: Version an 124–125 ist {v[123:125]!r}, nicht 04")
    if not re.fullmatch(r"[A-Z]{3}", v[125:128]):
        befunde.append(f"V-Satz: Währung an 126–128 ist {v[125:128]!r}")

    artikel = {}
    reihenfolge = []
    schluessel = {}
    texte = {}
    for n, s in enumerate(saetze[1:], 2):
        f = s.split(";")
        art = f[0]
        if art == "A":
            if len(f) < 13:
                befunde.append(f"Satz {n}: A-Satz mit {len(f)} Feldern, mindestens 13")
                continue
            if f[1] not in ("N", "A", "L", "X"):
                befunde.append(f"Satz {n}: Verarbeitungskennzeichen {f[1]!r}")
            if not f[2] or len(f[2]) > 15:
                befunde.append(f"Satz {n}: Artikelnummer {f[2]!r} leer oder länger als 15")
            for i in (4, 5):
                if len(f[i]) > 40:
                    befunde.append(f"Satz {n}: Kurztext {i - 3} länger als 40 Zeichen")
            if f[6] not in ("1", "2"):
                befunde.append(f"Satz {n}: Preiskennzeichen {f[6]!r} nicht 1 oder 2")
            if f[7] not in ("0", "1", "2", "3"):
                befunde.append(f"Satz {n}: Preiseinheit {f[7]!r} nicht 0 bis 3")
            if not re.fullmatch(r"\d+", f[9]):
                befunde.append(f"Satz {n}: Preis {f[9]!r} nicht in ganzen Cent")
                continue
            stueck = 10 ** int(f[7]) if f[7] in ("0", "1", "2", "3") else 1
            artikel[f[2]] = {
                "artikelnummer": f[2],
                "kurztext1": f[4],
                "kurztext2": f[5],
                "einheit": f[8],
                "centJeStueck": int(f[9]) / stueck,
                "rabattGruppe": f[10],
                "warenGruppe": f[11],
                "ean": "",
                "alternativNummer": "",
            }
            reihenfolge.append(f[2])
            if f[12].strip():
                schluessel[f[2]] = f[12].strip()
        elif art == "B":
            if len(f) < 10:
                befunde.append(f"Satz {n}: B-Satz mit {len(f)} Feldern, mindestens 10")
                continue
            if f[2] not in artikel:
                befunde.append(f"Satz {n}: B-Satz zu Artikel {f[2]!r} ohne A-Satz davor")
                continue
            artikel[f[2]]["alternativNummer"] = f[4].strip()
            # the EAN stands in one of the fields after the two reserved ones; a 0 means none
            for feld in f[7:10]:
                if re.fullmatch(r"\d{8}|\d{13}", feld.strip()):
                    artikel[f[2]]["ean"] = feld.strip()
        elif art == "T":
            if len(f) < 7:
                befunde.append(f"Satz {n}: T-Satz mit {len(f)} Feldern")
                continue
            zeilen = texte.setdefault(f[2], [])
            for nummer, zeile in ((f[4], f[6]), (f[7] if len(f) > 7 else "", f[9] if len(f) > 9 else "")):
                if nummer and not nummer.isdigit():
                    befunde.append(f"Satz {n}: Textzeilen-Nummer {nummer!r}")
                if len(zeile) > 40:
                    befunde.append(f"Satz {n}: Textzeile länger als 40 Zeichen")
                if zeile:
                    zeilen.append(zeile.strip())
        elif art not in ("P", "R", "D", "E", "W", "S", "G", "K", "C", "J", "Z", ""):
            befunde.append(f"Satz {n}: unbekannte Satzart {art!r}")
    for nummer, k in schluessel.items():
        if k not in texte:
            befunde.append(f"Artikel {nummer}: Textschlüssel {k} ohne T-Satz")
        else:
            artikel[nummer]["langtext"] = "\n".join(texte[k])
    if erwartet is not None:
        if [a["artikelnummer"] for a in erwartet] != reihenfolge:
            befunde.append(f"Artikel {reihenfolge}, erwartet {[a['artikelnummer'] for a in erwartet]}")
        for soll in erwartet:
            ist = artikel.get(soll["artikelnummer"])
            if ist is None:
                continue
            for feld, wert in soll.items():
                if feld == "centJeStueck":
                    if abs(ist[feld] - wert) > 0.5:
                        befunde.append(f"{soll['artikelnummer']}: {ist[feld]} Cent, erwartet {wert}")
                elif ist.get(feld) != wert:
                    befunde.append(
                        f"{soll['artikelnummer']}: {feld} {ist.get(feld)!r}, erwartet {wert!r}"
                    )
    return befunde, {"Kodierung": kodierung, "Artikel": len(artikel), "Textschlüssel": len(schluessel)}


def main(argv):
    if len(argv) not in (3, 5) or argv[1] not in ("x84", "datanorm"):
        print(__doc__, file=sys.stderr)
        return 2
    erwartet = None
    if len(argv) == 5:
        if argv[3] != "--erwartet":
            print(__doc__, file=sys.stderr)
            return 2
        erwartet = json.load(open(argv[4], encoding="utf-8"))
    pruefe = pruefe_x84 if argv[1] == "x84" else pruefe_datanorm
    befunde, zahlen = pruefe(argv[2], erwartet)
    for b in befunde:
        print(f"{argv[2]}: {b}")
    if befunde:
        return 1
    print(f"{argv[2]}: in Ordnung — " + ", ".join(f"{k} {v}" for k, v in zahlen.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
