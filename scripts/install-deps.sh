#!/usr/bin/env bash
# Installs the Debian 12 packages Quorvane needs to build, check, test and run; only those
# missing.
set -euo pipefail

pakete=(
    cmake ninja-build g++ ccache mold pkg-config
    # links the program with the code its start runs laid out first (quorvane_start_zuerst, cmake/QuorvaneOptionen.cmake);
    # valgrind writes that list (scripts/startfolge-erfassen.sh)
    lld valgrind
    # the check that compiles every file on its own (scripts/einzeln-pruefen.py)
    python3
    # the format check of .ci/run
    clang-format
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev qt6-svg-dev qt6-pdf-dev qt6-multimedia-dev
    libqt6opengl6-dev libgl-dev
    nlohmann-json3-dev libsimdjson-dev libtinygltf-dev qtkeychain-qt6-dev zlib1g-dev libzip-dev libpolyclipping-dev libqpdf-dev
    # the check values of the bytes a process keeps in its spill file
    libxxhash-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    # the 3D frame benchmark's peer: Mesa's software OpenGL (llvmpipe) through EGL
    libegl-dev libgles-dev libgl1-mesa-dri
    # fsync as a no-op for the test programs (tests/CMakeLists.txt)
    libeatmydata1
    xvfb xauth imagemagick fonts-dejavu-core fonts-material-design-icons-iconfont
    # the application shows the icon font to its own process as its TrueType file only
    libfontconfig-dev
    # independent PDF readers for the tests of generated PDFs
    poppler-utils qpdf
    # the norm areas' icons are emoji
    fonts-noto-color-emoji
    # an independent DXF reader for the tests of exported drawings
    python3-ezdxf
    # the published XRechnung and EN 16931 rules (XSLT 2.0) run over the written e-invoices
    default-jre-headless libsaxonhe-java
    # an independent IFC reader for the tests of exported building models
    assimp-utils
    # AAC encoder for the voice reference recording
    gstreamer1.0-libav
    # Qt's own dialogs and buttons in German
    qt6-translations-l10n
    # the company server: client library, and the engine for the tests' throw-away cluster
    libpq-dev postgresql-15
    # the server's sign-in lock-out module (server/anmeldesperre), built with PGXS; the server
    # headers include GSSAPI's
    make postgresql-server-dev-15 libkrb5-dev
)

fehlend=()
for p in "${pakete[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        fehlend+=("$p")
    fi
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    als_root=()
elif command -v sudo >/dev/null 2>&1; then
    als_root=(sudo)
else
    echo "Fehlende Pakete: ${fehlend[*]}" >&2
    echo "Bitte als root ausführen oder sudo installieren." >&2
    exit 1
fi

echo "Installiere: ${fehlend[*]}"
export DEBIAN_FRONTEND=noninteractive
"${als_root[@]}" apt-get update -qq
"${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}" >/dev/null
