#!/usr/bin/env bash
# Runs the package's postinst and postrm on a scratch root (DPKG_ROOT, as dpkg --root does;
# the groups go into its etc/group) and checks the shared folder after an installation and
# after an upgrade from the old layout (everything writable for everybody), that removal keeps
# the school's data, and that a group member racing the whole postinst cannot make it change
# a file outside the folder.
# Usage: maintainerskripte_pruefen.sh <folder with postinst and postrm>   (exit 77 = skipped)
set -euo pipefail
skripte=$1

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: chown auf root braucht root"
    exit 77
fi
for werkzeug in groupadd perl setpriv; do
    if ! command -v "$werkzeug" >/dev/null; then
        echo "SKIP: $werkzeug fehlt"
        exit 77
    fi
done

tmp=$(mktemp -d)
angreifer=
aufraeumen() {
    if [ -n "$angreifer" ]; then
        kill "$angreifer" 2>/dev/null || true
        wait "$angreifer" 2>/dev/null || true
    fi
    rm -rf "$tmp"
}
trap aufraeumen EXIT
chmod 755 "$tmp" # so that other accounts can reach the folder below
r=$tmp/wurzel
mkdir -p "$r/etc" "$r/var/lib" "$r/usr/libexec/quadrimundo"
printf 'root:x:0:\nanna:x:1000:\n' >"$r/etc/group"
printf 'root:*::\nanna:*::\n' >"$r/etc/gshadow"
printf 'root:x:0:0:root:/root:/bin/sh\n' >"$r/etc/passwd"
printf 'root:*:19000:0:99999:7:::\n' >"$r/etc/shadow"
printf 'programm' >"$r/usr/libexec/quadrimundo/quadrimundo-highscore"
chmod 755 "$r/usr/libexec/quadrimundo/quadrimundo-highscore"
gastgeber_vorher=$(cat /etc/group /etc/passwd; ls -ld /var/lib/quadrimundo 2>/dev/null || true)

fehler=0
falsch() {
    echo "FEHLER: $*"
    fehler=1
}
postinst() { DPKG_ROOT=$r perl "$skripte/postinst" configure "$@"; }
ordner=$r/var/lib/quadrimundo
ini=$ordner/Einstellungen.ini
hs=$ordner/highscore.dat
rechte() { stat -c '%a %u %g' "$1"; }
einstellung() { sed -n 's/^Highscoredatei=//p' "$ini"; }
leer=$(for _ in $(seq 210); do printf 'Leer%22s0' ''; done)

# First installation.
postinst ""
[ "$(grep -c '^quadrimundo:' "$r/etc/group")" = 1 ] || falsch "Gruppe quadrimundo nicht angelegt"
[ "$(grep -c '^quadrimundo-punkte:' "$r/etc/group")" = 1 ] || falsch "Gruppe quadrimundo-punkte nicht angelegt"
gid=$(awk -F: '$1 == "quadrimundo" { print $3 }' "$r/etc/group")
pgid=$(awk -F: '$1 == "quadrimundo-punkte" { print $3 }' "$r/etc/group")
puid=$(awk -F: '$1 == "quadrimundo-punkte" { print $3 }' "$r/etc/passwd")
[ -n "$puid" ] && [ "$puid" != 0 ] || falsch "Benutzer quadrimundo-punkte nicht angelegt"
[ "$(rechte "$ordner")" = "2775 0 $gid" ] || falsch "Ordner hat $(rechte "$ordner"), erwartet 2775 0 $gid"
[ "$(rechte "$hs")" = "664 0 $pgid" ] || falsch "highscore.dat hat $(rechte "$hs")"
[ "$(cat "$hs")" = "$leer" ] || falsch "highscore.dat hält nicht 210 leere Einträge"
[ "$(rechte "$ordner/highscore.sperre")" = "660 0 $pgid" ] || falsch "highscore.sperre hat $(rechte "$ordner/highscore.sperre")"
[ "$(rechte "$ordner/Einstellungen.sperre")" = "660 0 $gid" ] ||
    falsch "Einstellungen.sperre hat $(rechte "$ordner/Einstellungen.sperre")"
[ "$(rechte "$ini")" = "664 0 $gid" ] || falsch "Einstellungen.ini hat $(rechte "$ini")"
[ "$(einstellung)" = /var/lib/quadrimundo/highscore.dat ] || falsch "Highscoredatei ist '$(einstellung)'"
[ "$(rechte "$r/usr/libexec/quadrimundo/quadrimundo-highscore")" = "6755 $puid $pgid" ] ||
    falsch "Helfer hat $(rechte "$r/usr/libexec/quadrimundo/quadrimundo-highscore")"
ueberall=$(find "$ordner" -perm /o+w)
[ -z "$ueberall" ] || falsch "für alle beschreibbar: $ueberall"
[ -z "$(find "$r/var/lib" -maxdepth 1 -name '.quadrimundo-neu*')" ] || falsch "Arbeitsordner blieb liegen"

# Configuring again changes nothing a teacher set; a file he saved goes back to root, and the
# password places to the group alone.
printf '[Software\\Quadrimundo]\r\nHighscoredatei=/srv/schule/highscore.dat\r\n' >"$ini"
printf '[x]\n' >"$ordner/Win.ini"
chown 1001:"$gid" "$ini" "$ordner/Win.ini"
chmod 0664 "$ordner/Win.ini"
postinst "2.0.0"
[ "$(grep -c '^quadrimundo:' "$r/etc/group")" = 1 ] || falsch "Gruppe doppelt angelegt"
[ "$(grep -c '^quadrimundo-punkte:' "$r/etc/passwd")" = 1 ] || falsch "Benutzer doppelt angelegt"
[ "$(einstellung)" = $'/srv/schule/highscore.dat\r' ] || falsch "gesetzte Highscoredatei überschrieben"
[ "$(rechte "$ini")" = "664 0 $gid" ] || falsch "Einstellungen.ini eines Lehrers: $(rechte "$ini")"
[ "$(rechte "$ordner/Win.ini")" = "660 0 $gid" ] || falsch "Win.ini: $(rechte "$ordner/Win.ini")"

# Upgrade from the old layout: folder 0777 and files 0666 of a pupil, the setting empty; a
# symbolic and a hard link to files outside, planted by a pupil, are not followed.
chown 1000:1000 "$ordner"
chmod 0777 "$ordner"
chmod g-s "$ordner"
printf '[Software\\Quadrimundo]\nMaxVersuche=20\nHighscoredatei=\n' >"$ini"
printf 'daten' >"$hs"
printf 'geheim' >"$tmp/fremd"
printf 'geheim' >"$tmp/fremd2"
chmod 600 "$tmp/fremd" "$tmp/fremd2"
ln -s "$tmp/fremd" "$ordner/Quadrimundo.ini"
ln "$tmp/fremd2" "$ordner/hart"
for d in "$ini" "$hs" "$ordner/Win.ini"; do
    chown 1000:1000 "$d"
    chmod 0666 "$d"
done
postinst "1.0.0"
[ "$(rechte "$ordner")" = "2775 0 $gid" ] || falsch "Ordner nach Aktualisierung: $(rechte "$ordner")"
[ "$(rechte "$ini")" = "664 0 $gid" ] || falsch "Einstellungen.ini nach Aktualisierung: $(rechte "$ini")"
[ "$(rechte "$ordner/Win.ini")" = "660 0 $gid" ] || falsch "Win.ini nach Aktualisierung: $(rechte "$ordner/Win.ini")"
[ "$(rechte "$hs")" = "664 0 $pgid" ] || falsch "highscore.dat nach Aktualisierung: $(rechte "$hs")"
[ "$(cat "$hs")" = daten ] || falsch "Aktualisierung hat die Highscores verändert"
[ "$(einstellung)" = /var/lib/quadrimundo/highscore.dat ] || falsch "leere Highscoredatei nicht gesetzt"
grep -qx 'MaxVersuche=20' "$ini" || falsch "Aktualisierung hat andere Einstellungen verloren"
[ "$(rechte "$tmp/fremd") $(rechte "$tmp/fremd2")" = "600 0 0 600 0 0" ] ||
    falsch "eine Datei außerhalb wurde über einen Verweis verändert"

# A pupil reads but writes nothing; a teacher creates and replaces files.
lehrer() { setpriv --reuid=1001 --regid=1001 --groups="$gid" "$@"; }
schueler() { setpriv --reuid=1000 --regid=1000 --clear-groups "$@"; }
schueler cat "$hs" >/dev/null || falsch "ein Schüler kann highscore.dat nicht lesen"
if schueler sh -c 'printf neu | dd of="$1" conv=notrunc status=none' _ "$hs" 2>/dev/null; then
    falsch "ein Schüler kann highscore.dat schreiben"
fi
for d in highscore.sperre Einstellungen.sperre Win.ini; do
    if schueler sh -c ': <"$1"' _ "$ordner/$d" 2>/dev/null; then
        falsch "ein Schüler kann $d öffnen"
    fi
done
if schueler sh -c ': >"$1/neu"' _ "$ordner" 2>/dev/null; then
    falsch "ein Schüler kann im Ordner Dateien anlegen"
fi
lehrer sh -c ': >"$1/neu" && mv -f "$1/neu" "$1/Win.ini"' _ "$ordner" ||
    falsch "ein Mitglied der Gruppe kann keine Datei ersetzen"
[ "$(stat -c %g "$ordner/Win.ini")" = "$gid" ] || falsch "neue Datei ohne die Gruppe des Ordners"

# A group member races 20 whole runs: every entry of the folder that is no link becomes one to
# a root-only file as soon as it is seen, the old entry moved aside; a link is swapped back for
# the file it replaced, so each data file flips between file and link all the time; and names
# the script might create are planted as links in advance.
printf 'nur root' >"$tmp/geheim"
chmod 600 "$tmp/geheim"
vorher_geheim=$(rechte "$tmp/geheim"; cat "$tmp/geheim")
# Started directly, not through a function: $! must be the attacker itself.
setpriv --reuid=1001 --regid=1001 --groups="$gid" perl -e '
    my ($ordner, $ziel) = @ARGV;
    for (;;) {
        opendir(my $d, $ordner) or next;
        my @namen = grep { !/^\.\.?$/ && !/\.weg$/ } readdir($d);
        closedir($d);
        push @namen, qw(highscore.dat highscore.sperre Einstellungen.sperre Einstellungen.ini Passwort.ini);
        for my $name (@namen) {
            my $pfad = "$ordner/$name";
            if (-l $pfad) {
                rename("$pfad.weg", $pfad);
            } else {
                rename($pfad, "$pfad.weg") if -e _;
                symlink($ziel, $pfad);
            }
        }
    }' "$ordner" "$tmp/geheim" &
angreifer=$!
sleep 0.2
for lauf in $(seq 20); do
    postinst "1.0.0" 2>/dev/null || falsch "postinst scheiterte im Lauf $lauf"
    [ "$(rechte "$tmp/geheim"; cat "$tmp/geheim")" = "$vorher_geheim" ] ||
        { falsch "Lauf $lauf: die Datei nur für root wurde verändert"; break; }
done
kill "$angreifer"
wait "$angreifer" 2>/dev/null || true
angreifer=
[ "$(rechte "$ordner")" = "2775 0 $gid" ] || falsch "Ordner nach dem Angriff: $(rechte "$ordner")"
[ -z "$(find "$r/var/lib" -maxdepth 1 -name '.quadrimundo-neu*')" ] || falsch "Arbeitsordner blieb liegen"
# Configuring once more without the attacker restores a usable folder.
find "$ordner" -mindepth 1 -type l -delete
postinst "1.0.0"
[ "$(rechte "$hs")" = "664 0 $pgid" ] || falsch "highscore.dat nach dem Angriff: $(rechte "$hs")"

# Removing keeps the data; purging keeps a folder with data and takes an empty one (its locks
# are no data).
DPKG_ROOT=$r sh "$skripte/postrm" remove
[ -f "$hs" ] || falsch "remove hat die Daten gelöscht"
DPKG_ROOT=$r sh "$skripte/postrm" purge
[ -f "$hs" ] || falsch "purge hat die Daten gelöscht"
find "$ordner" -mindepth 1 ! -name '*.sperre' -delete
DPKG_ROOT=$r sh "$skripte/postrm" purge
[ ! -e "$ordner" ] || falsch "purge lässt den leeren Ordner stehen"

gastgeber_nachher=$(cat /etc/group /etc/passwd; ls -ld /var/lib/quadrimundo 2>/dev/null || true)
[ "$gastgeber_vorher" = "$gastgeber_nachher" ] || falsch "das echte System wurde verändert"

exit $fehler
