#!/bin/sh
# How long a signed-in planner waits at a start for his project list, in the application itself:
# a home of 200 projects in step with the cloud is made once by the start benchmark, copied into
# a throw-away HOME for each run, and the program started under Xvfb on the given cores. The
# program logs one "[Start] Projektliste gezeichnet nach … ms" line once the window has painted
# the list; each run prints it.
#
#   scripts/liste-am-start.sh [build folder] [cores] [runs] [largest project in MB]
#   scripts/liste-am-start.sh build/ci 13,14 5 3
#
# With QV_ANZEIGE set (e.g. QV_ANZEIGE=:76) the runs use that X server, already running,
# instead of starting one of their own for each run. With QV_HEIM naming a folder the home is
# kept there and taken again by the next call, so two builds can be timed on the same home.
set -eu
. "$(dirname "$0")/startheim.sh"

bau=${1:-build/ci}
kerne=${2:-0,1}
laeufe=${3:-5}
mb=${4:-3}
programm=$bau/src/app/quorvane
bench=$bau/bench/bench_start
for noetig in "$programm" "$bench"; do
    [ -x "$noetig" ] || { echo "nicht gebaut: $noetig" >&2; exit 1; }
done
anzeige=${QV_ANZEIGE:-}
if [ -z "$anzeige" ]; then
    command -v xvfb-run >/dev/null || { echo "xvfb-run fehlt (apt-get install xvfb)" >&2; exit 1; }
fi

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT INT TERM
heim=${QV_HEIM:-$arbeit/rechner}
startheim_bereit "$heim" "$bench" "$mb" "$arbeit/bench.txt"

i=0
while [ "$i" -lt "$laeufe" ]; do
    i=$((i + 1))
    lauf=$arbeit/lauf
    startheim_lauf "$heim" "$lauf"
    if [ -n "$anzeige" ]; then
        HOME=$lauf XDG_DATA_HOME=$lauf/data XDG_CONFIG_HOME=$lauf/config \
            XDG_CACHE_HOME=$lauf/cache DISPLAY=$anzeige \
            setsid taskset -c "$kerne" "$programm" >"$lauf.log" 2>&1 &
    else
        HOME=$lauf XDG_DATA_HOME=$lauf/data XDG_CONFIG_HOME=$lauf/config \
            XDG_CACHE_HOME=$lauf/cache \
            setsid taskset -c "$kerne" xvfb-run -a -s '-screen 0 1600x1000x24' "$programm" \
            >"$lauf.log" 2>&1 &
    fi
    gruppe=$!
    # the line, or 30 s without it; then the program, its display and their children end
    startheim_gezeichnet "$lauf.log" 30 || true
    kill -TERM "-$gruppe" 2>/dev/null || true
    wait "$gruppe" 2>/dev/null || true
    zeile=$(grep -m1 '\[Start\] Projektliste gezeichnet' "$lauf.log" || true)
    echo "Lauf $i: ${zeile:-keine Messung (siehe Protokoll unten)}"
    [ -n "$zeile" ] || tail -20 "$lauf.log"
done
