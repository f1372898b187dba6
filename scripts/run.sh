#!/usr/bin/env bash
# Installs what is missing, configures, builds and starts Quorvane.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${QUORVANE_PRESET:-dev}"

scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target quorvane

programm="build/$preset/src/app/quorvane"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY gesetzt)."
    echo "Ohne Bildschirm startet Quorvane unter Xvfb so:"
    echo "    xvfb-run -a -s '-screen 0 1600x1000x24' $programm"
    exit 1
fi
exec "$programm" "$@"
