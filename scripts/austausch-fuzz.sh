#!/usr/bin/env bash
# Fuzzes the STEP/IFC and DXF readers with AddressSanitizer and UBSan for a while:
#   scripts/austausch-fuzz.sh [seconds]
# The readers and the driver are compiled instrumented; the rest comes from the ci build.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-120}
bau=build/ci
cmake --build "$bau" --target logik >/dev/null
ziel=$(mktemp -d)
flags=(-std=gnu++20 -O1 -g -fsanitize=address,undefined -fno-omit-frame-pointer
    -DQT_NO_CAST_FROM_ASCII -Isrc -I"$bau/src/kern/generiert" -I/usr/include/polyclipping
    $(pkg-config --cflags Qt6Core Qt6Gui))
quellen=(tests/fuzz/AustauschFuzz.cpp src/logik/austausch/StepDatei.cpp
    src/logik/austausch/IfcImport.cpp src/logik/austausch/DxfImport.cpp)
g++ "${flags[@]}" -fPIC "${quellen[@]}" -o "$ziel/austausch_fuzz" \
    "$bau/src/logik/liblogik.a" "$bau/src/plattform/libplattform.a" \
    "$bau/src/models/libmodels.a" "$bau/src/kern/libkern.a" \
    $(pkg-config --libs Qt6Core Qt6Gui Qt6Concurrent Qt6Sql Qt6Network) -lpolyclipping -lsimdjson -lzip
"$ziel/austausch_fuzz" "$sekunden" tests/daten/austausch/klein.ifc tests/daten/austausch/klein.dxf
rm -rf "$ziel"
