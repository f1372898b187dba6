#!/usr/bin/env bash
# Fuzzes the STEP/IFC, DXF, EULUMDAT and project-file readers with AddressSanitizer and UBSan
# (the asan preset's checks, every finding fatal) for a while, and passes what they offer through
# the project list and the luminaire table and back as the next start reads them:
#   scripts/austausch-fuzz.sh [seconds]
# The readers and the driver are compiled instrumented; the rest (the stores among it) comes from
# the ci build.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-120}
bau=build/ci
cmake --build "$bau" --target provider >/dev/null
ziel=$(mktemp -d)
flags=(-std=gnu++20 -O1 -g -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer
    -DQT_NO_CAST_FROM_ASCII -Isrc -I"$bau/src/kern/generiert" -I/usr/include/polyclipping
    $(pkg-config --cflags Qt6Core Qt6Gui Qt6Sql Qt6Concurrent))
quellen=(tests/fuzz/AustauschFuzz.cpp src/logik/austausch/StepDatei.cpp
    src/logik/austausch/IfcImport.cpp src/logik/austausch/RaumRaster.cpp
    src/logik/austausch/Speicherprobe.cpp src/logik/austausch/WandUebernahme.cpp
    src/logik/austausch/DxfImport.cpp
    src/logik/austausch/DxfRaster.cpp src/logik/austausch/ProjektDateiLeser.cpp
    src/logik/eulumdat/LdtParser.cpp)
# linked as the ci build links the provider layer's tests, without the test framework
bibliotheken=$(grep -A3 "^build tests/provider/test_provider:" "$bau/build.ninja" \
    | sed -n 's/.*LINK_LIBRARIES = //p' | tr ' ' '\n' | grep -v -e testhilfen -e gtest -e gmock \
    | sed "s|^src/|$bau/src/|")
g++ "${flags[@]}" -fPIC "${quellen[@]}" -o "$ziel/austausch_fuzz" $bibliotheken
QT_QPA_PLATFORM=offscreen "$ziel/austausch_fuzz" "$sekunden" tests/daten/austausch/klein.ifc tests/daten/austausch/klein.dxf \
    tests/daten/austausch/klein.qvz tests/daten/eulumdat/symmetrie_isym1.ldt
rm -rf "$ziel"
