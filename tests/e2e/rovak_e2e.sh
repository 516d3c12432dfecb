#!/usr/bin/env bash
# Starts the built program the way a person meets it and drives it with real
# key presses: the about box comes first and alone, Return dismisses it, the
# main window "Rovak" appears with its icon, Alt+F4 ends the program with
# exit code 0. Runs on an X server of its own, so no desktop interferes.
# Usage: rovak_e2e.sh path/to/rovak
set -uo pipefail

rovak="${1:?path to the rovak program}"
export NO_AT_BRIDGE=1

. "$(dirname "$0")/fenster.sh"

pid=""
aufraeumen() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  xserver_beenden
}
trap aufraeumen EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

eigener_xserver || fail "no X server"

"$rovak" &
pid=$!

# The caption is "Über rovak"; the pattern avoids the non-ASCII letter.
box=$(fenster 'ber rovak$') || fail "no about box"
sichtbar '^Rovak$' && fail "main window visible while the about box is up"

xdotool windowfocus --sync "$box" || fail "cannot focus the about box"
xdotool key Return
haupt=$(fenster '^Rovak$') || fail "no main window after Return"
sichtbar 'ber rovak$' && fail "about box still up"

xprop -id "$haupt" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "main window has no 32 x 32 icon"

beenden_mit_alt_f4 "$haupt"
echo "PASS"
