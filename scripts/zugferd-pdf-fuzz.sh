#!/usr/bin/env bash
# Fuzzes the scan for an embedded e-invoice in PDFs with AddressSanitizer and UBSan (the asan
# preset's checks, every finding fatal) for a number of executions:
#   scripts/zugferd-pdf-fuzz.sh [executions]
# Only the scan and the driver are compiled instrumented, into a folder of their own; Qt and
# zlib are the system's. The seeds are built by the driver.
set -euo pipefail
cd "$(dirname "$0")/.."
laeufe=${1:-1000000}
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
flags=(-std=gnu++20 -O1 -g -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer
    -DQT_NO_CAST_FROM_ASCII -Isrc $(pkg-config --cflags Qt6Core))
g++ "${flags[@]}" -fPIC tests/fuzz/ZugferdPdfFuzz.cpp src/logik/erechnung/ZugferdPdf.cpp \
    -o "$ziel/zugferd_pdf_fuzz" $(pkg-config --libs Qt6Core) -lz
ASAN_OPTIONS=detect_leaks=0 "$ziel/zugferd_pdf_fuzz" "$laeufe"
