#!/usr/bin/env bash
# Installs into a DESTDIR, starts the installed program offscreen, checks that it stays up
# for a few seconds, ends it.
# Usage: installiert_starten.sh <build folder>     (exit 77 = skipped)
set -euo pipefail
bau=$1

# The program would use an existing machine-wide folder; a test must not write there.
if [ -e /var/lib/quadrimundo ]; then
    echo "SKIP: /var/lib/quadrimundo existiert auf diesem Rechner"
    exit 77
fi

tmp=$(mktemp -d)
pid=
aufraeumen() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid" 2>/dev/null || true
    fi
    rm -rf "$tmp"
}
trap aufraeumen EXIT

DESTDIR=$tmp/wurzel cmake --install "$bau" --prefix /usr >"$tmp/install.log" 2>&1 ||
    { cat "$tmp/install.log"; exit 1; }
programm=$tmp/wurzel/usr/bin/quadrimundo
if [ ! -L "$programm" ] || [ ! -x "$programm" ]; then
    echo "FEHLER: $programm fehlt"
    exit 1
fi
[ -f "$tmp/wurzel/usr/libexec/quadrimundo/velmora.url" ] || { echo "FEHLER: velmora.url fehlt"; exit 1; }

# A scratch home and working folder: settings and the default highscore file land there.
mkdir -p "$tmp/home" "$tmp/arbeit" "$tmp/laufzeit"
chmod 700 "$tmp/laufzeit"
cd "$tmp/arbeit"
HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share \
    XDG_RUNTIME_DIR=$tmp/laufzeit QT_QPA_PLATFORM=offscreen \
    "$programm" >"$tmp/ausgabe.log" 2>&1 &
pid=$!

sleep 4
if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    pid=
    cat "$tmp/ausgabe.log"
    echo "FEHLER: das installierte Programm endete nach weniger als 4 s (Status $status)"
    exit 1
fi
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "Das installierte Programm lief 4 s und wurde beendet."
