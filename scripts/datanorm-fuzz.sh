#!/usr/bin/env bash
# Fuzzes the DATANORM reader with AddressSanitizer and UBSan (the asan preset's checks, every
# finding fatal) for a number of executions, seeded with the sample files in tests/daten:
#   scripts/datanorm-fuzz.sh [executions]
# Only the reader, its record and the driver are compiled instrumented, into a folder of their
# own; the Qt libraries are the system's.
set -euo pipefail
cd "$(dirname "$0")/.."
laeufe=${1:-1000000}
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
flags=(-std=gnu++20 -O1 -g -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer
    -DQT_NO_CAST_FROM_ASCII -Isrc $(pkg-config --cflags Qt6Core))
g++ "${flags[@]}" -fPIC tests/fuzz/DatanormFuzz.cpp src/logik/datanorm/DatanormParser.cpp \
    src/logik/datanorm/DatanormZeichen.cpp src/models/datanorm/DatanormArtikelZeile.cpp \
    -o "$ziel/datanorm_fuzz" $(pkg-config --libs Qt6Core)
ASAN_OPTIONS=detect_leaks=0 "$ziel/datanorm_fuzz" "$laeufe" tests/daten/datanorm/*.001
