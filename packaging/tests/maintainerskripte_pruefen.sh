#!/usr/bin/env bash
# Runs the package's postinst and postrm on a scratch root (DPKG_ROOT, as dpkg --root does)
# and checks the shared folder's owner and mode and that removal keeps the pupils' data.
# Usage: maintainerskripte_pruefen.sh <folder with postinst and postrm>   (exit 77 = skipped)
set -euo pipefail
skripte=$1

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: chown auf root:root braucht root"
    exit 77
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 755 "$tmp" # so that another account can reach the folder below
r=$tmp/wurzel
mkdir -p "$r/etc" "$r/var/lib"
printf 'root:x:0:\nanna:x:1000:\n' >"$r/etc/group"
cp "$r/etc/group" "$tmp/group.vorher"
gastgeber_vorher=$(cat /etc/group; ls -ld /var/lib/quadrimundo 2>/dev/null || true)

fehler=0
falsch() {
    echo "FEHLER: $*"
    fehler=1
}
ordner=$r/var/lib/quadrimundo
rechte() { stat -c '%a %u %g' "$ordner"; }

# First installation: writable for everyone, without the sticky bit, which would stop pupils
# from replacing each other's files.
DPKG_ROOT=$r sh "$skripte/postinst" configure ""
[ -d "$ordner" ] || falsch "Ordner fehlt"
[ "$(rechte)" = "777 0 0" ] || falsch "Ordner hat $(rechte), erwartet 777 0 0"
cmp -s "$r/etc/group" "$tmp/group.vorher" || falsch "postinst hat die Gruppen verändert"

# An upgrade repairs owner and mode, also a setgid or sticky bit left from elsewhere, and
# keeps the data.
echo daten >"$ordner/highscore.dat"
for vorher in 0700 3775 1777; do
    chown 1000:1000 "$ordner"
    chmod "$vorher" "$ordner"
    DPKG_ROOT=$r sh "$skripte/postinst" configure "1.0.0"
    [ "$(rechte)" = "777 0 0" ] || falsch "Aktualisierung nach $vorher ergibt $(rechte)"
done
[ -f "$ordner/highscore.dat" ] || falsch "Aktualisierung hat die Daten gelöscht"

# Another account replaces a file it does not own, as the program saves: new file, rename.
if command -v setpriv >/dev/null; then
    # shellcheck disable=SC2016 # expanded by the inner shell
    setpriv --reuid=1000 --regid=1000 --clear-groups \
        sh -c 'echo neu >"$1/.neu" && mv -f "$1/.neu" "$1/highscore.dat"' _ "$ordner" ||
        falsch "ein anderes Konto kann eine Datei im Ordner nicht ersetzen"
    [ "$(cat "$ordner/highscore.dat")" = neu ] || falsch "Datei nicht ersetzt"
fi

# Removing keeps the data; purging keeps a folder with data and takes an empty one.
DPKG_ROOT=$r sh "$skripte/postrm" remove
[ -f "$ordner/highscore.dat" ] || falsch "remove hat die Daten gelöscht"
DPKG_ROOT=$r sh "$skripte/postrm" purge
[ -f "$ordner/highscore.dat" ] || falsch "purge hat die Daten gelöscht"
rm -f "$ordner/highscore.dat"
DPKG_ROOT=$r sh "$skripte/postrm" purge
[ ! -e "$ordner" ] || falsch "purge lässt den leeren Ordner stehen"
cmp -s "$r/etc/group" "$tmp/group.vorher" || falsch "postrm hat die Gruppen verändert"

gastgeber_nachher=$(cat /etc/group; ls -ld /var/lib/quadrimundo 2>/dev/null || true)
[ "$gastgeber_vorher" = "$gastgeber_nachher" ] || falsch "das echte System wurde verändert"

exit $fehler
