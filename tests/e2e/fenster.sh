# The X server, window look-ups and the end of the program, shared by the
# key-press tests; sourced, not run.

. "$(dirname "${BASH_SOURCE[0]}")/../eigene-anzeige.sh"

# Prints the id of the visible window whose title matches the regex $1,
# waiting up to 15 s for it.
fenster() {
  local id
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

sichtbar() {
  [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]
}

# Ends the program (process $pid) with Alt+F4 on its main window $1; fails
# unless it has exited with 0 within 10 s.
beenden_mit_alt_f4() {
  xdotool windowfocus --sync "$1" || fail "cannot focus the main window"
  xdotool key alt+F4
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "program still running after Alt+F4"
  local rc=0
  wait "$pid" || rc=$?
  pid=""
  [ "$rc" -eq 0 ] || fail "exit code $rc"
}
