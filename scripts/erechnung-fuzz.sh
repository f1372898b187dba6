#!/usr/bin/env bash
# Fuzzes the e-invoice reader (UBL and CII) with AddressSanitizer and UBSan (the asan preset's
# checks, every finding fatal, float-cast-overflow among them) for a while:
#   scripts/erechnung-fuzz.sh [seconds]
# Only the reader, the money reading and the driver are compiled instrumented, into a folder of
# their own; the Qt libraries are the system's. The seeds are small cases of the official test
# suite in both syntaxes.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-120}
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
flags=(-std=gnu++20 -O1 -g -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer
    -DQT_NO_CAST_FROM_ASCII -Isrc $(pkg-config --cflags Qt6Core))
g++ "${flags[@]}" -fPIC tests/fuzz/ERechnungFuzz.cpp src/logik/erechnung/RechnungsXmlLeser.cpp \
    src/kern/Geld.cpp src/kern/Runden.cpp src/kern/Zahl.cpp -o "$ziel/erechnung_fuzz" $(pkg-config --libs Qt6Core)
saaten=tests/daten/erechnung/testsuite
ASAN_OPTIONS=detect_leaks=0 "$ziel/erechnung_fuzz" "$sekunden" \
    "$saaten/01.02a-INVOICE_ubl.xml" "$saaten/01.02a-INVOICE_uncefact.xml" \
    "$saaten/01.04a-INVOICE_ubl.xml" "$saaten/01.04a-INVOICE_uncefact.xml"
