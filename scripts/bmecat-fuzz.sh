#!/usr/bin/env bash
# Fuzzes the BMEcat catalogue reader with AddressSanitizer and UBSan
# (the asan preset's checks, every finding fatal) for a number of executions, seeded with the
# sample files in tests/daten:
#   scripts/bmecat-fuzz.sh [executions]
# Only the reader and the driver are compiled instrumented, into a
# folder of their own; the record codec comes from the ci build's kern library, the Qt libraries
# are the system's.
set -euo pipefail
cd "$(dirname "$0")/.."
kern=build/ci/src/kern/libkern.a
[[ -f $kern ]] || { echo "erst bauen: cmake --build --preset ci --target kern" >&2; exit 1; }
laeufe=${1:-1000000}
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
flags=(-std=gnu++20 -O1 -g -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer
    -DQT_NO_CAST_FROM_ASCII -Isrc -Ibuild/ci/src/kern/generiert $(pkg-config --cflags Qt6Core))
g++ "${flags[@]}" -fPIC tests/fuzz/BmecatFuzz.cpp src/logik/preislisten/Bmecat.cpp \
    build/ci/src/models/libmodels.a "$kern" \
    -o "$ziel/bmecat_fuzz" $(pkg-config --libs Qt6Core simdjson)
ASAN_OPTIONS=detect_leaks=0 "$ziel/bmecat_fuzz" "$laeufe" tests/daten/bmecat/*.xml
