#!/usr/bin/env bash
# Fuzzes the price list reader (delimited text and workbooks) with AddressSanitizer and UBSan
# (the asan preset's checks, every finding fatal) for a number of executions:
#   scripts/preislisten-fuzz.sh [executions]
# The reader, the archive unpacking it uses and the driver are compiled instrumented, into a
# folder of their own; the money and error helpers come from the ci build's kern library, the
# Qt libraries and libzip are the system's.
set -euo pipefail
cd "$(dirname "$0")/.."
kern=build/ci/src/kern/libkern.a
[[ -f $kern ]] || { echo "erst bauen: cmake --build --preset ci --target kern" >&2; exit 1; }
laeufe=${1:-1000000}
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
flags=(-std=gnu++20 -O1 -g -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer
    -DQT_NO_CAST_FROM_ASCII -Isrc -Ibuild/ci/src/kern/generiert $(pkg-config --cflags Qt6Core libzip))
g++ "${flags[@]}" -fPIC tests/fuzz/PreislistenFuzz.cpp src/logik/preislisten/Preislisten.cpp \
    src/logik/preislisten/XlsxTabelle.cpp src/plattform/archiv/ZipPaket.cpp \
    src/plattform/archiv/ZipArchiv.cpp src/logik/austausch/ZipSchreiber.cpp "$kern" \
    -o "$ziel/preislisten_fuzz" $(pkg-config --libs Qt6Core libzip simdjson)
ASAN_OPTIONS=detect_leaks=0 "$ziel/preislisten_fuzz" "$laeufe"
