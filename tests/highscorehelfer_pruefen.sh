#!/usr/bin/env bash
# The hall of fame's helper, built for a probe folder, installed there as the package does
# (setuid and setgid to an account of its own), called by a pupil and a teacher through
# setpriv: bad input of every field is refused with nothing written, two helpers racing lose
# no entry, a pupil saves through it but can neither open the file for writing nor its lock
# at all, cannot stop it with a signal, and its read locks on every file it can open do not
# slow a save; a teacher swapping the files for links while pupils save changes nothing else.
# Usage: highscorehelfer_pruefen.sh <helper> <probe folder compiled into it> <testschreiber>
#        (exit 77 = skipped)
set -euo pipefail
helfer_bau=$1
ordner=$2 # absolute, as compiled into the helper
sperrer=$3

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: die Rechte des Helfers einzurichten braucht root"
    exit 77
fi
if ! command -v setpriv >/dev/null; then
    echo "SKIP: setpriv fehlt"
    exit 77
fi
basis=$(dirname "$ordner")
mkdir -p "$basis"
# Other accounts must reach the probe folder.
p=$basis
while [ "$p" != / ]; do
    if [ "$(($(stat -c '%#a' "$p") & 01))" = 0 ]; then
        echo "SKIP: $p ist für andere Benutzer nicht zugänglich"
        exit 77
    fi
    p=$(dirname "$p")
done

LEHRER=47001     # the teachers' group, owning the folder
PUNKTE=47002     # the helper's group and user
SCHUELER=47100
LEHRKRAFT=47101
schueler() { setpriv --reuid=$SCHUELER --regid=$SCHUELER --clear-groups "$@"; }
lehrer() { setpriv --reuid=$LEHRKRAFT --regid=$LEHRKRAFT --groups=$LEHRER "$@"; }

rm -rf "$ordner" "$basis/helfer"
mkdir -p "$ordner"
sperrer_pid=
aufraeumen() {
    if [ -n "$sperrer_pid" ]; then
        kill "$sperrer_pid" 2>/dev/null || true
        wait "$sperrer_pid" 2>/dev/null || true
    fi
    rm -rf "$ordner" "$basis/helfer" "$basis/vorher" "$basis/ausgabe" "$basis/ziel"
}
trap aufraeumen EXIT
chown 0:$LEHRER "$ordner"
chmod 2775 "$ordner"
hs=$ordner/highscore.dat
sperre=$ordner/highscore.sperre
for _ in $(seq 210); do printf 'Leer%22s0' ''; done >"$hs"
: >"$sperre"
chown 0:$PUNKTE "$hs" "$sperre"
chmod 0664 "$hs"
chmod 0660 "$sperre"
helfer=$basis/helfer
install -o $PUNKTE -g $PUNKTE -m 6755 "$helfer_bau" "$helfer"

fehler=0
falsch() {
    echo "FEHLER: $*"
    fehler=1
}
hex() { printf '%s' "$1" | od -An -tx1 -v | tr -d ' \n'; }
name24() { printf '%-24s' "$1"; }
eintrag() { dd if="$hs" bs=27 skip=$(($1 - 1)) count=1 status=none; }

# Bad input of every field: refused, and nothing written.
cp "$hs" "$basis/vorher"
gut=$(hex "$(name24 Anna)")
while IFS='|' read -r wer befehl; do
    status=0
    # shellcheck disable=SC2086 # the fields are split on purpose
    $wer "$helfer" $befehl >/dev/null 2>&1 || status=$?
    [ "$status" -ne 0 ] || falsch "angenommen: $wer $befehl"
    cmp -s "$hs" "$basis/vorher" || { falsch "geschrieben bei: $wer $befehl"; cp "$basis/vorher" "$hs"; }
done <<EOF
schueler|
schueler|loeschen
schueler|eintragen 1 $gut
schueler|eintragen 1 $gut 5 6
schueler|eintragen 0 $gut 5
schueler|eintragen 2 $gut 5
schueler|eintragen 211 $gut 5
schueler|eintragen 01 $gut 5
schueler|eintragen +1 $gut 5
schueler|eintragen -1 $gut 5
schueler|eintragen 1x $gut 5
schueler|eintragen 1 ${gut:2} 5
schueler|eintragen 1 ${gut}41 5
schueler|eintragen 1 ${gut:2}zz 5
schueler|eintragen 1 ${gut:2}4 5
schueler|eintragen 1 00${gut:2} 5
schueler|eintragen 1 $gut 1000
schueler|eintragen 1 $gut -1
schueler|eintragen 1 $gut 05
schueler|eintragen 1 $gut 5a
schueler|eintragen 1 $gut 99999999999
schueler|leeren
lehrer|leeren 1
EOF

# A pupil saves through the helper, and learns the place reached.
# "Jörg" in ISO 8859-1.
platz=$(schueler "$helfer" eintragen 4 "$(hex J)f6$(hex "$(printf 'rg%20s' '')")" 500) ||
    falsch "ein Schüler kann nicht eintragen"
[ "$platz" = 1 ] || falsch "Platz '$platz' statt 1"
[ "$(eintrag 4)" = "$(printf 'J\366rg%20s500' '')" ] || falsch "Eintrag 4 ist '$(eintrag 4)'"
platz=$(schueler "$helfer" eintragen 7 "$gut" 0)
[ "$platz" = 4 ] || falsch "0 Punkte erreichen Platz '$platz'"
[ "$(stat -c '%s %u %g %a' "$hs")" = "5670 0 $PUNKTE 664" ] || falsch "highscore.dat ist jetzt $(stat -c '%s %u %g %a' "$hs")"

# But cannot open the file for writing, nor the lock at all.
if schueler sh -c ': >>"$1"' _ "$hs" 2>/dev/null; then falsch "ein Schüler kann highscore.dat schreiben"; fi
if schueler sh -c ': <"$1"' _ "$sperre" 2>/dev/null; then falsch "ein Schüler kann die Sperre öffnen"; fi

# Two helpers racing, each with 35 entries in classes of their own: none is lost.
cp "$basis/vorher" "$hs"
for seite in 0 1; do
    (
        for i in $(seq 0 34); do
            k=$((seite * 35 + i))
            schueler "$helfer" eintragen $((3 * k + 1)) "$(hex "$(name24 "Rennen $k")")" $((k + 1)) >/dev/null
        done
    ) &
    rennen[$seite]=$!
done
wait "${rennen[0]}" "${rennen[1]}"
for k in $(seq 0 69); do
    [ "$(eintrag $((3 * k + 1)))" = "$(printf '%-24s%3d' "Rennen $k" $((k + 1)))" ] || { falsch "Eintrag von Klasse $k verloren"; break; }
done

# A pupil's read locks on every file it can open do not slow a save.
# Started directly, not through a function: $! must be the process itself.
setpriv --reuid=$SCHUELER --regid=$SCHUELER --clear-groups "$sperrer" sperren lesen "$hs" "$sperre" "$ordner" >"$basis/ausgabe" &
sperrer_pid=$!
for _ in $(seq 100); do grep -q bereit "$basis/ausgabe" 2>/dev/null && break; sleep 0.05; done
grep -q 'bereit 1' "$basis/ausgabe" || falsch "der Sperrer hält nicht genau highscore.dat: $(cat "$basis/ausgabe")"
anfang=$(date +%s%N)
schueler "$helfer" eintragen 208 "$gut" 7 >/dev/null || falsch "Eintrag unter fremder Lesesperre gescheitert"
dauer=$((($(date +%s%N) - anfang) / 1000000))
[ "$dauer" -lt 1000 ] || falsch "Eintrag unter fremder Lesesperre dauerte $dauer ms"
kill "$sperrer_pid"
wait "$sperrer_pid" 2>/dev/null || true
sperrer_pid=

# A helper waiting for another one's lock cannot be stopped by the pupil who started it.
"$sperrer" sperren schreiben "$sperre" >"$basis/ausgabe" &
sperrer_pid=$!
for _ in $(seq 100); do grep -q bereit "$basis/ausgabe" 2>/dev/null && break; sleep 0.05; done
setpriv --reuid=$SCHUELER --regid=$SCHUELER --clear-groups "$helfer" eintragen 1 "$gut" 3 >/dev/null &
wartender=$!
sleep 0.3
if schueler kill -STOP "$wartender" 2>/dev/null; then
    falsch "ein Schüler kann den Helfer anhalten"
    kill -CONT "$wartender"
fi
kill "$sperrer_pid"
wait "$sperrer_pid" 2>/dev/null || true
sperrer_pid=
wait "$wartender" || falsch "der Helfer scheiterte nach dem Warten"

# A teacher, who may rename the folder's entries, races pupils' saves by swapping the hall of
# fame and the lock for links to another file the helper's group could write: it stays unchanged.
ziel=$basis/ziel
printf 'unberuehrt' >"$ziel"
chown 0:$PUNKTE "$ziel"
chmod 0664 "$ziel"
setpriv --reuid=$LEHRKRAFT --regid=$LEHRKRAFT --groups=$LEHRER perl -e '
    my ($ordner, $ziel) = @ARGV;
    for (;;) {
        for my $name ("highscore.dat", "highscore.sperre") {
            rename("$ordner/$name", "$ordner/$name.echt") or next;
            symlink($ziel, "$ordner/$name");
            rename("$ordner/$name.echt", "$ordner/$name");
        }
    }' "$ordner" "$ziel" &
tauscher=$!
for i in $(seq 30); do
    schueler "$helfer" eintragen $((3 * i + 1)) "$gut" 1 >/dev/null 2>&1 || true
done
kill "$tauscher"
wait "$tauscher" 2>/dev/null || true
for name in highscore.dat highscore.sperre; do
    if [ -e "$ordner/$name.echt" ]; then mv -f "$ordner/$name.echt" "$ordner/$name"; fi
done
[ "$(cat "$ziel")" = unberuehrt ] || falsch "der Helfer schrieb durch einen untergeschobenen Verweis"
[ "$(stat -c '%s %u %g %a' "$hs")" = "5670 0 $PUNKTE 664" ] || falsch "highscore.dat nach dem Tauschen: $(stat -c '%s %u %g %a' "$hs")"

# "leeren" only for the teachers.
if schueler "$helfer" leeren 2>/dev/null; then falsch "ein Schüler kann die Ruhmeshalle leeren"; fi
lehrer "$helfer" leeren || falsch "eine Lehrkraft kann die Ruhmeshalle nicht leeren"
[ "$(eintrag 4)" = "$(printf 'Leer%22s0' '')" ] || falsch "leeren hat nicht geleert"

# Only the files as installed: a link or a file of another owner in their place is refused.
mv "$hs" "$hs.echt"
ln -s "$basis/vorher" "$hs"
if schueler "$helfer" eintragen 1 "$gut" 9 2>/dev/null; then falsch "Helfer schreibt durch einen Verweis"; fi
rm "$hs"
cp "$basis/vorher" "$hs"
chown $LEHRKRAFT:$PUNKTE "$hs"
if schueler "$helfer" eintragen 1 "$gut" 9 2>/dev/null; then falsch "Helfer schreibt eine Datei, die nicht root gehört"; fi
cmp -s "$hs" "$basis/vorher" || falsch "die fremde Datei wurde verändert"

exit $fehler
