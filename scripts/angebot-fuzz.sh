#!/usr/bin/env bash
# Fuzzes the quote-PDF reader's text analysis with AddressSanitizer and UBSan (the asan preset's
# checks, every finding fatal, float-cast-overflow among them) for a while:
#   scripts/angebot-fuzz.sh [seconds]
# Only the reader, the number reading and the driver are compiled instrumented, into a folder of
# their own; the Qt libraries are the system's.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-120}
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
flags=(-std=gnu++20 -O1 -g -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer
    -DQT_NO_CAST_FROM_ASCII -Isrc $(pkg-config --cflags Qt6Core Qt6Gui Qt6Concurrent))
# The PDF file itself is opened by Qt's module; the driver feeds the page text, so the module's
# opener is stubbed.
cat >"$ziel/ohne_pdf.cpp" <<'CPP'
#include "logik/austausch/QtPdfModul.h"
namespace qtpdf {
std::unique_ptr<Dokument> oeffne(const QString &, Ladefehler &f) { f = Ladefehler::unbekannt; return {}; }
const Modul *modul() { return nullptr; }
QString fehltText() { return {}; }
}
CPP
g++ "${flags[@]}" -fPIC tests/fuzz/AngebotFuzz.cpp src/logik/scan/PdfAnalyse.cpp src/kern/Zahl.cpp src/kern/Runden.cpp \
    "$ziel/ohne_pdf.cpp" -o "$ziel/angebot_fuzz" $(pkg-config --libs Qt6Core Qt6Gui Qt6Concurrent)
ASAN_OPTIONS=detect_leaks=0 "$ziel/angebot_fuzz" "$sekunden"
