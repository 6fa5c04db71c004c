#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what it holds and what it needs.
# Usage: paket_pruefen.sh <build folder>     (exit 77 = skipped)
set -euo pipefail
bau=$1

for werkzeug in cpack dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$werkzeug" >/dev/null; then
        echo "SKIP: $werkzeug fehlt"
        exit 77
    fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() {
    echo "FEHLER: $*"
    fehler=1
}

if ! cpack -G DEB --config "$bau/CPackConfig.cmake" -B "$tmp/paket" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log"
    exit 1
fi
deb=$(find "$tmp/paket" -maxdepth 1 -name 'quadrimundo_*.deb')
[ -n "$deb" ] || { cat "$tmp/cpack.log"; echo "FEHLER: kein .deb erzeugt"; exit 1; }
echo "Paket: $(basename "$deb")"

# Files in their places.
dpkg-deb -c "$deb" | awk '{ print $6 $7 $8 }' >"$tmp/inhalt"
for pfad in \
    ./usr/bin/quadrimundo-\>../libexec/quadrimundo/quadrimundo \
    ./usr/libexec/quadrimundo/quadrimundo \
    ./usr/libexec/quadrimundo/quadrimundo-highscore \
    ./usr/libexec/quadrimundo/velmora.url \
    ./usr/share/applications/quadrimundo.desktop \
    ./usr/share/metainfo/de.velmora.Quadrimundo.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/quadrimundo.svg \
    ./usr/share/quadrimundo/handbuch/benutzerhandbuch.html; do
    grep -qxF -- "$pfad" "$tmp/inhalt" || falsch "$pfad fehlt im Paket"
done
for kante in 16 22 24 32 48 64 128 256; do
    grep -qxF "./usr/share/icons/hicolor/${kante}x${kante}/apps/quadrimundo.png" "$tmp/inhalt" ||
        falsch "Symbol ${kante}x${kante} fehlt"
done
# The shared folder is the maintainer script's: as a package file dpkg would own it and
# could take it away together with the pupils' data.
grep -q '^\./var/' "$tmp/inhalt" && falsch "das Paket enthält Dateien unter /var"

# Control data: dependencies from the shared libraries, the maintainer scripts.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for paket in qt6-qpa-plugins passwd libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    [[ ", $depends," == *", $paket"[\ ,]* ]] || falsch "Depends ohne $paket"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-translations-l10n" ] || falsch "Recommends"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || falsch "Architecture"
dpkg-deb -e "$deb" "$tmp/control"
for skript in postinst postrm; do
    [ -x "$tmp/control/$skript" ] || falsch "$skript fehlt oder ist nicht ausführbar"
done

# The unpacked files themselves.
dpkg-deb -x "$deb" "$tmp/wurzel"
url=$(sed -n 's/^URL=//p' "$tmp/wurzel/usr/libexec/quadrimundo/velmora.url")
[ "$url" = "file:///usr/share/quadrimundo/handbuch/benutzerhandbuch.html" ] || falsch "velmora.url zeigt auf '$url'"
[ -f "$tmp/wurzel${url#file://}" ] || falsch "das Handbuch, auf das velmora.url zeigt, fehlt"
[ -x "$tmp/wurzel/usr/libexec/quadrimundo/quadrimundo" ] || falsch "Programm nicht ausführbar"
if command -v file >/dev/null; then
    file -b "$tmp/wurzel/usr/share/icons/hicolor/48x48/apps/quadrimundo.png" | grep -q '48 x 48' ||
        falsch "48x48-Symbol hat nicht 48 x 48 Pixel"
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$tmp/wurzel/usr/share/applications/quadrimundo.desktop" || falsch "desktop-Datei ungültig"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$tmp/wurzel/usr/share/metainfo/de.velmora.Quadrimundo.metainfo.xml" >"$tmp/as.log" 2>&1 ||
        { cat "$tmp/as.log"; falsch "Metainfo ungültig"; }
fi

exit $fehler
