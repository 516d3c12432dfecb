#!/usr/bin/env bash
# Walks the whole road of one conversion with real key presses, as a person
# does: the about box, Ctrl+S, the input file's path, the planner, the kind
# of output with its number of waypoints, the output file's path, Finish;
# then compares the written file byte for byte with the file worked out by
# hand and ends the program with Alt+F4. Runs on an X server of its own.
# Usage: rovak_e2e_wizard.sh path/to/rovak
set -uo pipefail

rovak="${1:?path to the rovak program}"
export NO_AT_BRIDGE=1
daten="$(cd "$(dirname "$0")/../data/app" && pwd)"

ordner=$(mktemp -d)
pid=""
aufraeumen() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  xserver_beenden
  rm -rf "$ordner"
}
trap aufraeumen EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

. "$(dirname "$0")/fenster.sh"
eigener_xserver || fail "no X server"

# Keys for the page now shown; the wizard changes pages on Return.
tasten() {
  xdotool "$@"
  sleep 0.3
}

# A name with a blank and an "&", as files are often named.
eingabe="$ordner/Route & Co.txt"
ausgabe="$ordner/Waypoint & Plus.txt"
cp "$daten/mapguide.txt" "$eingabe" || fail "cannot copy the input"

"$rovak" &
pid=$!

box=$(fenster 'ber rovak$') || fail "no about box"
xdotool windowfocus --sync "$box" || fail "cannot focus the about box"
xdotool key Return
haupt=$(fenster '^Rovak$') || fail "no main window after Return"
xdotool windowfocus --sync "$haupt" || fail "cannot focus the main window"
xdotool key ctrl+s
wizard=$(fenster '^ROVAK Assistent$') || fail "no wizard after Ctrl+S"
xdotool windowfocus --sync "$wizard" || fail "cannot focus the wizard"
sleep 0.3

# Page 1: the name field has the focus.
tasten type --delay 20 "$eingabe"
tasten key Return
# Page 2: the focus is on the preselected Reiseplaner/Travelcenter 6.02;
# two down is map+guide 6, Space selects it.
tasten key Down Down space
tasten key Return
# Page 3: from Track up to Routenbeschreibung, then the number field.
tasten key Up space Tab ctrl+a
tasten type 3
tasten key Return
# Page 4: the name field, and Finish.
tasten type --delay 20 "$ausgabe"
tasten key Return

for _ in $(seq 100); do
  sichtbar '^ROVAK Assistent$' || break
  sleep 0.1
done
sichtbar '^ROVAK Assistent$' && fail "the wizard is still open after Finish"

# The file is written at the end of the run.
for _ in $(seq 100); do
  cmp -s "$daten/mapguide6-route3.txt" "$ausgabe" && break
  sleep 0.1
done
cmp "$daten/mapguide6-route3.txt" "$ausgabe" || fail "the written file differs from mapguide6-route3.txt"
cmp -s "$daten/mapguide.txt" "$eingabe" || fail "the input file changed"

beenden_mit_alt_f4 "$haupt"
echo "PASS"
