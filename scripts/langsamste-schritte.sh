#!/usr/bin/env bash
# Prints the slowest build steps of the last build in a build folder (from Ninja's log).
# Usage: scripts/langsamste-schritte.sh build/ci [anzahl]
set -euo pipefail
ordner="${1:?Build-Ordner fehlt}"
anzahl="${2:-15}"
log="$ordner/.ninja_log"
[ -f "$log" ] || { echo "Kein Ninja-Log in $ordner" >&2; exit 0; }
# Columns: start and end in ms, mtime, output, hash; a step run twice counts with its last run.
awk -F'\t' 'NR > 1 { dauer[$4] = $2 - $1 } END { for (z in dauer) printf "%8.1f s  %s\n", dauer[z] / 1000, z }' "$log" \
    | sort -rn | head -n "$anzahl"
awk -F'\t' 'NR > 1 { dauer[$4] = $2 - $1 } END { for (z in dauer) s += dauer[z]; printf "Summe aller Schritte: %.0f s\n", s / 1000 }' "$log"
