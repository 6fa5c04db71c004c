#!/usr/bin/env bash
# Runs the package's postinst and postrm on a scratch root (DPKG_ROOT, as dpkg --root does)
# and checks the shared folder, its group and that removal keeps the pupils' data.
# Usage: maintainerskripte_pruefen.sh <folder with postinst and postrm>   (exit 77 = skipped)
set -euo pipefail
skripte=$1

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: die Gruppenverwaltung (groupadd --prefix) braucht root"
    exit 77
fi
for werkzeug in groupadd usermod groupdel; do
    if ! "$werkzeug" --help 2>&1 | grep -q -- '--prefix'; then
        echo "SKIP: $werkzeug kennt --prefix nicht"
        exit 77
    fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
r=$tmp/wurzel
mkdir -p "$r/etc" "$r/var/lib"
cat >"$r/etc/passwd" <<'ENDE'
root:x:0:0:root:/root:/bin/bash
daemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin
anna:x:1000:1000:Anna:/home/anna:/bin/bash
ben:x:1001:1001:Ben:/home/ben:/bin/sh
dienst:x:1002:1002:Dienst:/srv:/usr/sbin/nologin
nobody:x:65534:65534:nobody:/nonexistent:/usr/sbin/nologin
ENDE
cat >"$r/etc/group" <<'ENDE'
root:x:0:
daemon:x:1:
anna:x:1000:
ben:x:1001:
dienst:x:1002:
nogroup:x:65534:
ENDE
gastgeber_vorher=$(getent group quadrimundo || true; ls -ld /var/lib/quadrimundo 2>/dev/null || true)

fehler=0
falsch() {
    echo "FEHLER: $*"
    fehler=1
}
gruppe() { grep '^quadrimundo:' "$r/etc/group" || true; }
ordner=$r/var/lib/quadrimundo

# First installation.
DPKG_ROOT=$r sh "$skripte/postinst" configure ""
zeile=$(gruppe)
echo "Gruppe: $zeile"
gid=$(echo "$zeile" | cut -d: -f3)
if [ -z "$gid" ] || [ "$gid" -ge 1000 ]; then
    falsch "keine Systemgruppe quadrimundo"
fi
mitglieder=",$(echo "$zeile" | cut -d: -f4),"
for b in anna ben; do
    [[ $mitglieder == *",$b,"* ]] || falsch "$b ist nicht in der Gruppe"
done
for b in root daemon dienst nobody; do
    [[ $mitglieder == *",$b,"* ]] && falsch "$b sollte nicht in der Gruppe sein"
done
[ -d "$ordner" ] || falsch "Ordner fehlt"
[ "$(stat -c '%a %u %g' "$ordner")" = "2775 0 $gid" ] ||
    falsch "Ordner hat $(stat -c '%a %u %g' "$ordner"), erwartet 2775 0 $gid"

# An upgrade keeps group and members as the admin left them; no second group line.
echo "carla:x:1003:1003:Carla:/home/carla:/bin/bash" >>"$r/etc/passwd"
chmod 0700 "$ordner"
DPKG_ROOT=$r sh "$skripte/postinst" configure "1.0.0"
[ "$(grep -c '^quadrimundo:' "$r/etc/group")" = 1 ] || falsch "Gruppe doppelt angelegt"
[[ ",$(gruppe | cut -d: -f4)," == *",carla,"* ]] && falsch "Aktualisierung nimmt neue Konten auf"
[ "$(stat -c '%a' "$ordner")" = 2775 ] || falsch "Aktualisierung stellt die Rechte nicht wieder her"

# Removing keeps the data; purging keeps a folder with data, and takes an empty one and
# then the group.
echo daten >"$ordner/highscore.dat"
DPKG_ROOT=$r sh "$skripte/postrm" remove
[ -f "$ordner/highscore.dat" ] || falsch "remove hat die Daten gelöscht"
DPKG_ROOT=$r sh "$skripte/postrm" purge
[ -f "$ordner/highscore.dat" ] || falsch "purge hat die Daten gelöscht"
[ -n "$(gruppe)" ] || falsch "purge hat die Gruppe der verbliebenen Daten gelöscht"
rm "$ordner/highscore.dat"
DPKG_ROOT=$r sh "$skripte/postrm" purge
[ ! -e "$ordner" ] || falsch "purge lässt den leeren Ordner stehen"
[ -z "$(gruppe)" ] || falsch "purge lässt die Gruppe stehen"

gastgeber_nachher=$(getent group quadrimundo || true; ls -ld /var/lib/quadrimundo 2>/dev/null || true)
[ "$gastgeber_vorher" = "$gastgeber_nachher" ] || falsch "das echte System wurde verändert"

exit $fehler
