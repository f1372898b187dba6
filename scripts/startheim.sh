# Sourced by the scripts that start the program on a home of 200 projects in step with the cloud
# (scripts/liste-am-start.sh, scripts/startfolge-erfassen.sh).
#
# startheim_bereit <home> <bench_start> <largest project in MB> <log>: the home, made once by
# the start benchmark where the folder holds none yet.
startheim_bereit() {
    [ -d "$1/anwendungsdaten" ] ||
        QV_BENCH_HEIM=$1 "$2" --benchmark_filter="StartBisListeGezeichnet/$3/" >"$4"
}

# startheim_lauf <home> <run folder>: a fresh copy of the home, laid out under the run folder
# as the program finds its own when HOME and the XDG folders point there.
startheim_lauf() {
    rm -rf "$2"
    mkdir -p "$2/data/Quorvane" "$2/Documents"
    cp -r "$1/anwendungsdaten" "$2/data/Quorvane/Quorvane"
    cp -r "$1/dokumente/." "$2/Documents/"
}

# startheim_gezeichnet <log> <seconds>: waits until the program's log says the list was painted,
# at most the given seconds; answers whether it did.
startheim_gezeichnet() {
    warten=0
    while [ "$warten" -lt $(($2 * 10)) ] && ! grep -q '\[Start\] Projektliste gezeichnet' "$1"; do
        sleep 0.1
        warten=$((warten + 1))
    done
    grep -q '\[Start\] Projektliste gezeichnet' "$1"
}
